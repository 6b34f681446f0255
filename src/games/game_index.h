// What the game selection dialog lists and shows, without its windows: the
// catalogue index sorted by name, the fixed group tree and the games of each
// group, the custom game lines, and the texts of a game's preview (decks,
// ratings, chance of winning, redeals).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/catalogue.h"

namespace orv {

// Node codes of the selection trees. Games carry their numbers (0 on);
// negative codes are groups and placeholders.
namespace node {
inline constexpr int kPlaceholder = -1;            // "nil": the group is not filled yet
inline constexpr int kFavoritesPlaceholder = -2;   // "(Double click to add a game)"
inline constexpr int kCustomHowTo = -3;            // "(How to customize a game)"
inline constexpr int kAllGames = -30;              // fills with every game when expanded
inline constexpr int kCustomGames = -2070;
inline constexpr int kGameType = -2020;
inline constexpr int kFeatures = -1;               // shares the placeholder's code
inline constexpr int kOtherGroups = -2090;
inline constexpr int kNewGames = -2080;
inline constexpr int kOriginalGames = -209010;
inline constexpr int kChildrenGames = -209020;
}  // namespace node

inline constexpr std::string_view kPlaceholderText = "nil";
inline constexpr std::string_view kNewGamesPlaceholderText = "Nil";
inline constexpr std::string_view kFavoritesPlaceholderText = "(Double click to add a game)";
inline constexpr std::string_view kCustomHowToText = "(How to customize a game)";

// One group of the group tree, in display order; `parent` is the index of
// its parent in GroupTree() (-1 at the top level).
struct GroupNode {
  int code;
  std::string_view text;
  int parent;
  std::string_view icon;          // closed
  std::string_view selectedIcon;  // selected
};
std::span<const GroupNode> GroupTree();
// Whether the group has no subgroups (it starts with a placeholder child).
bool IsLeafGroup(int index);

// The 27 known group codes (the families 2-27 and the custom games' 800)
// with the names of their tree pictures.
struct GroupIcon {
  int group;
  std::string_view name;  // "TREE5_..."; the won states add "_WIN", "_NOWIN", "_NOPLAYED"
};
std::span<const GroupIcon> GroupIconTable();
const GroupIcon* FindGroupIcon(int group);

// How a game stands for a player, for its tree picture.
enum class WonState { NeverPlayed = 0, Won = 1, NeverWon = 2 };
inline constexpr std::array<std::string_view, 3> kWonStateSuffixes{"_NOPLAYED", "_WIN", "_NOWIN"};

// The catalogue index: per game, characters 1-50 the name, 51-53 the group
// code, 54-56 the number, 57 the "New games" flag, 58 the "Original games"
// flag and 59 the "Games for Children" flag; sorted without regard to case,
// so by name first.
std::vector<std::string> BuildGameIndexLines(const std::vector<std::string>& gameList);

struct IndexedGame {
  std::string name;  // trailing blanks removed
  int group = -1;
  int number = -1;
  bool isNew = false;
  bool original = false;
  bool forChildren = false;
};
IndexedGame ReadIndexLine(std::string_view line);

// The ratings of one game: game time, difficulty, skill, chance of winning.
using GameRatings = std::array<int, 4>;
inline constexpr std::array<int, 4> kRatingParameters{497, 498, 499, 500};

// Whether a leaf group lists games of the catalogue (every group but the
// custom games, whose members come from the custom games file).
bool IsCatalogueGroup(int code);
// Whether a group lists games by their ratings (GroupMembers needs them).
bool IsFeatureGroup(int code);
// The games of a catalogue group in the order of `indexLines`. `ratings`
// holds the four ratings of each game by number; a game without them is in
// no feature group.
std::vector<IndexedGame> GroupMembers(int code, const std::vector<std::string>& indexLines,
                                      const std::map<int, GameRatings>& ratings);

// A custom game as the preview finds it: characters 1-4 its number, 5-8 the
// game it is based on, 9-11 characters 4-6 of its definition (the redeals).
std::string CustomGameLine(const CustomGameEntry& entry);
struct CustomLineFacts {
  int baseGame = 0;
  // -1 (unlimited) when no line matches; nullopt when the definition keeps
  // the base game's own count.
  std::optional<int> redeals = -1;
};
CustomLineFacts FindCustomGameLine(const std::vector<std::string>& lines, int number);

// The parameters the preview reads, in this order: 497-502, the deck size
// and the redeals.
inline constexpr std::array<int, 8> kPreviewParameters{497, 498, 499, 500, 501, 502, 378, 16};

// The rows of a game's preview.
struct PreviewFacts {
  std::string decks;
  std::array<std::string, 4> ratings;         // game time, difficulty, skill, chance
  std::array<std::string_view, 4> pictures;   // "PROG_..." of each row
  std::string redeals;
};
inline constexpr std::string_view kCustomRatingText = "Customized game";
inline constexpr std::string_view kCustomRatingPicture = "PROG_DISABLED";
inline constexpr std::string_view kUnratedText = "Not rated";

// `values` as read for kPreviewParameters (a missing value reads -99). A
// custom game shows its own redeals (`customRedeals`) and no ratings.
PreviewFacts DescribeGame(std::span<const int> values, bool custom, int customRedeals = 0);
// 0 shows "0", -1 "Unlimited", any other count one less (the first deal is
// not a redeal).
std::string RedealsText(int deals);
// A percentage with at most one decimal, without a trailing ".0".
std::string PercentText(double percent);

// The search field's test: the name holds `text` anywhere, without regard
// to case; an empty text matches every name.
bool NameMatches(std::string_view name, std::string_view text);

}  // namespace orv
