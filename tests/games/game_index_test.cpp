// The selection dialog's data: the index sorted by name, the groups filled
// from the catalogue and the ratings, and the texts of a game's preview.
#include "games/game_index.h"

#include <set>

#include <gtest/gtest.h>

#include "common/text.h"

namespace orv {
namespace {

// An unscrambled catalogue line: group, "Original games" flag, number,
// "Games for Children" flag, wide screen, "New games" flag, name.
std::string Line(int group, bool original, int number, bool children, bool isNew, std::string_view name) {
  return IntToFixed(group, 3) + (original ? "1" : " ") + IntToFixed(number, 3) + (children ? "1" : " ") + "0" +
         (isNew ? "1" : "0") + std::string(name);
}

const std::vector<std::string> kCatalogue{
    Line(8, false, 18, false, false, "Spider"),
    Line(5, true, 20, false, true, "klondike"),
    "",
    Line(6, false, 7, true, true, "Golf"),
    Line(5, true, 120, false, false, "FreeCell (wrong group)"),
    Line(15, false, 300, false, true, "Adding Up"),
};

TEST(GameIndexLines, SortByNameWithoutRegardToCaseAndCarryTheFlags) {
  const auto lines = BuildGameIndexLines(kCatalogue);
  ASSERT_EQ(lines.size(), 5u) << "the blank line holds no game";
  std::vector<std::string> names;
  for (const auto& line : lines) {
    EXPECT_EQ(line.size(), 59u);
    names.push_back(ReadIndexLine(line).name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Adding Up", "FreeCell (wrong group)", "Golf", "klondike", "Spider"}));

  const IndexedGame klondike = ReadIndexLine(lines[3]);
  EXPECT_EQ(klondike.group, 5);
  EXPECT_EQ(klondike.number, 20);
  EXPECT_TRUE(klondike.isNew);
  EXPECT_TRUE(klondike.original);
  EXPECT_FALSE(klondike.forChildren);
  const IndexedGame golf = ReadIndexLine(lines[2]);
  EXPECT_EQ(golf.number, 7);
  EXPECT_TRUE(golf.forChildren);
  EXPECT_FALSE(golf.original);
  EXPECT_TRUE(golf.isNew);
}

std::vector<int> Members(int code, const std::map<int, GameRatings>& ratings = {}) {
  std::vector<int> numbers;
  for (const IndexedGame& g : GroupMembers(code, BuildGameIndexLines(kCatalogue), ratings)) numbers.push_back(g.number);
  return numbers;
}

TEST(GroupMembers, TypeFlagAndFeatureGroupsListTheirGamesByName) {
  // Ratings: game time, difficulty, skill, chance of winning.
  const std::map<int, GameRatings> ratings{
      {18, {0, 2, 0, 4}}, {20, {1, 0, 2, 1}}, {7, {2, 0, 4, 0}}, {300, {2, 1, 3, 0}}};
  struct Case {
    int code;
    std::vector<int> games;
  };
  const Case cases[] = {
      {-202030, {120, 20}},     // "Klondike type": group 5
      {-202050, {18}},          // "Spider type": group 8
      {-202080, {300}},         // "Adding games type": group 15
      {-202160, {}},            // "Stripped Deck games type": nobody
      {node::kNewGames, {300, 7, 20}},
      {node::kOriginalGames, {120, 20}},
      {node::kChildrenGames, {7}},
      {-203010, {300, 7}},      // quick (2)
      {-203030, {18}},          // long (0)
      {-204010, {7, 20}},       // easy (0)
      {-205050, {7}},           // chance only (4)
      {-205010, {18}},          // difficult (0)
      {-206050, {300, 7}},      // very high chance (0)
      {-206010, {18}},          // very low chance (4)
      {-206030, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsCatalogueGroup(c.code)) << c.code;
    EXPECT_EQ(IsFeatureGroup(c.code), c.code <= -203000 && c.code > -207000) << c.code;
    EXPECT_EQ(Members(c.code, ratings), c.games) << c.code;
  }
  // A game without ratings (120) is in no feature group; the custom games
  // and the groups of groups list no catalogue games.
  EXPECT_EQ(Members(-204010), std::vector<int>{});
  for (const int code : {node::kCustomGames, node::kGameType, -2030, node::kOtherGroups})
    EXPECT_FALSE(IsCatalogueGroup(code)) << code;
}

TEST(GroupTree, EveryFamilyHasItsTypeGroupAndEveryLeafIsFilledFromSomewhere) {
  std::set<int> families;
  for (const GroupIcon& icon : GroupIconTable()) families.insert(icon.group);
  EXPECT_EQ(families.size(), 27u);
  const auto tree = GroupTree();
  std::set<int> codes;
  int typeGroups = 0;
  for (size_t i = 0; i < tree.size(); ++i) {
    EXPECT_TRUE(codes.insert(tree[i].code).second) << "code " << tree[i].code << " twice";
    if (tree[i].parent >= 0) {
      EXPECT_LT(tree[i].parent, static_cast<int>(i)) << "parents come first";
    }
    if (tree[i].parent == 1) ++typeGroups;
    if (IsLeafGroup(static_cast<int>(i))) {
      EXPECT_TRUE(IsCatalogueGroup(tree[i].code) || tree[i].code == node::kCustomGames) << tree[i].text;
    }
  }
  EXPECT_EQ(typeGroups, 26);
  // Each family's type group lists exactly that family.
  std::vector<std::string> lines;
  for (int group = 2; group <= 27; ++group)
    lines.push_back(PadRight("Game " + std::to_string(group), 50) + IntToFixed(group, 3) + IntToFixed(group, 3) + "000");
  std::set<int> listed;
  for (const GroupNode& g : tree)
    if (g.parent == 1) {
      const auto members = GroupMembers(g.code, lines, {});
      ASSERT_EQ(members.size(), 1u) << g.text;
      EXPECT_TRUE(listed.insert(members[0].group).second) << g.text;
    }
  EXPECT_EQ(listed.size(), 26u);
}

TEST(DescribeGame, DecksRedealsAndChanceTexts) {
  // 497-502, 378, 16.
  struct Case {
    std::vector<int> values;
    const char* decks;
    const char* chance;
    const char* redeals;
  };
  const Case cases[] = {
      {{2, 1, 1, 2, 123, 1000, 104, -1}, "2", "Medium (123 in 1000  -  12.3%)", "Unlimited"},
      {{2, 1, 1, 3, 2, 3, 60, 0}, "1", "Low (2 in 3  -  66.7%)", "0"},
      {{2, 1, 1, 0, 1, 2, 52, 1}, "1", "Very high (1 in 2  -  50%)", "0"},
      {{2, 1, 1, 4, 5, 0, 52, 3}, "1", "Very low", "2"},
      {{2, 1, 1, 1, -99, -99, 156, 2}, "3", "High", "1"},
  };
  for (const Case& c : cases) {
    const PreviewFacts facts = DescribeGame(c.values, false);
    EXPECT_EQ(facts.decks, c.decks);
    EXPECT_EQ(facts.ratings[3], c.chance);
    EXPECT_EQ(facts.redeals, c.redeals);
  }
  const PreviewFacts rated = DescribeGame(std::vector<int>{0, 2, 4, 1, 0, 0, 52, 0}, false);
  EXPECT_EQ(rated.ratings, (std::array<std::string, 4>{"Long", "Hard", "Chance only", "High"}));
  EXPECT_EQ(rated.pictures,
            (std::array<std::string_view, 4>{"PROG_TIME_LONG", "PROG_DIFF_HARD", "PROG_SKILL_CHANCEONLY", "PROG_CHAN_HIGH"}));
  // A value outside its list, as a missing line reads.
  const PreviewFacts missing = DescribeGame(std::vector<int>{-99, 3, 5, -1, 0, 0, 52, 0}, false);
  for (size_t row = 0; row < 4; ++row) {
    EXPECT_EQ(missing.ratings[row], kUnratedText);
    EXPECT_EQ(missing.pictures[row], kCustomRatingPicture);
  }
}

TEST(DescribeGame, ACustomGameShowsItsBaseGamesDecksAndItsOwnRedeals) {
  CustomGameEntry entry{PadRight("Spider with redeals", 50), "8001", "0018", "001  3 "};
  const std::vector<std::string> lines{CustomGameLine(entry)};
  EXPECT_EQ(lines[0], "80010018  3");
  const CustomLineFacts found = FindCustomGameLine(lines, 8001);
  EXPECT_EQ(found.baseGame, 18);
  ASSERT_TRUE(found.redeals);
  // The base game (Spider) has two decks and no redeals of its own.
  const PreviewFacts facts = DescribeGame(std::vector<int>{0, 1, 1, 3, 0, 0, 104, 0}, true, *found.redeals);
  EXPECT_EQ(facts.decks, "2");
  EXPECT_EQ(facts.redeals, "2");
  for (size_t row = 0; row < 4; ++row) {
    EXPECT_EQ(facts.ratings[row], "Customized game");
    EXPECT_EQ(facts.pictures[row], "PROG_DISABLED");
  }
  // A number no line holds previews game 0 with unlimited redeals; a
  // definition without a count keeps the base game's.
  const CustomLineFacts unknown = FindCustomGameLine(lines, 8002);
  EXPECT_EQ(unknown.baseGame, 0);
  EXPECT_EQ(unknown.redeals, -1);
  EXPECT_EQ(FindCustomGameLine({"80020005   "}, 8002).redeals, std::nullopt);
}

TEST(NameMatches, AnyPartOfTheNameWithoutRegardToCase) {
  EXPECT_TRUE(NameMatches("Spider (2 suits)", "SPID"));
  EXPECT_TRUE(NameMatches("Spider (2 suits)", "2 su"));
  EXPECT_TRUE(NameMatches("Spider", ""));
  EXPECT_FALSE(NameMatches("Spider", "spiders"));
}

}  // namespace
}  // namespace orv
