#include "games/game_index.h"

#include <algorithm>
#include <cstdio>

#include "common/text.h"
#include "games/definitions_file.h"

namespace orv {

namespace {

// Catalogue line fields (1-based, after unscrambling).
constexpr int kGroupPos = 1, kGroupWidth = 3;
constexpr int kOriginalPos = 4;
constexpr int kNumberPos = 5, kNumberWidth = 3;
constexpr int kChildrenPos = 8;
constexpr int kNewPos = 10;
constexpr int kNamePos = 11, kNameWidth = 50;

// Index line fields.
constexpr int kIndexGroupPos = 51, kIndexNumberPos = 54, kIndexNewPos = 57, kIndexOriginalPos = 58,
              kIndexChildrenPos = 59;

// Type groups are -2020 * 100 - k.
constexpr int TypeCode(int k) { return -2020 * 100 - k; }

constexpr GroupNode kTree[] = {
    {node::kCustomGames, "Customized games", -1, "F_TREE1", "F_TREE2"},
    {node::kGameType, "Game Type", -1, "D_TREE1", "D_TREE2"},
    {TypeCode(80), "Adding games type", 1, "TREE1", "TREE2"},
    {TypeCode(5), "Baker's Dozen type", 1, "TREE1", "TREE2"},
    {TypeCode(100), "Beleaguered Castle type", 1, "TREE1", "TREE2"},
    {TypeCode(10), "Canfield type", 1, "TREE1", "TREE2"},
    {TypeCode(180), "Faerie Queen type", 1, "TREE1", "TREE2"},
    {TypeCode(15), "Fan games type", 1, "TREE1", "TREE2"},
    {TypeCode(190), "Flower Garden type", 1, "TREE1", "TREE2"},
    {TypeCode(20), "Forty Thieves type", 1, "TREE1", "TREE2"},
    {TypeCode(170), "Four Seasons type", 1, "TREE1", "TREE2"},
    {TypeCode(25), "FreeCell type", 1, "TREE1", "TREE2"},
    {TypeCode(30), "Klondike type", 1, "TREE1", "TREE2"},
    {TypeCode(130), "Mathematical games", 1, "TREE1", "TREE2"},
    {TypeCode(90), "Memory games type", 1, "TREE1", "TREE2"},
    {TypeCode(150), "Non-Builders games", 1, "TREE1", "TREE2"},
    {TypeCode(35), "Pairing games type", 1, "TREE1", "TREE2"},
    {TypeCode(70), "Puzzle games type", 1, "TREE1", "TREE2"},
    {TypeCode(110), "Queen of Italy type", 1, "TREE1", "TREE2"},
    {TypeCode(40), "Row games type", 1, "TREE1", "TREE2"},
    {TypeCode(45), "Simple games type", 1, "TREE1", "TREE2"},
    {TypeCode(140), "Sir Tommy type", 1, "TREE1", "TREE2"},
    {TypeCode(200), "Sly Fox type", 1, "TREE1", "TREE2"},
    {TypeCode(50), "Spider type", 1, "TREE1", "TREE2"},
    {TypeCode(120), "Yukon type", 1, "TREE1", "TREE2"},
    {TypeCode(55), "One-Deck games type", 1, "TREE1", "TREE2"},
    {TypeCode(60), "Two-Deck games type", 1, "TREE1", "TREE2"},
    {TypeCode(160), "Stripped Deck games type", 1, "TREE1", "TREE2"},
    {node::kFeatures, "Games by Features", -1, "I_TREE1", "I_TREE2"},
    {-2030, "by Game Time", 28, "TREE1", "TREE2"},
    {-203010, "Quick", 29, "TREE1", "TREE2"},
    {-203020, "Medium", 29, "TREE1", "TREE2"},
    {-203030, "Long", 29, "TREE1", "TREE2"},
    {-2040, "by Difficulty Level", 28, "TREE1", "TREE2"},
    {-204010, "Easy", 33, "TREE1", "TREE2"},
    {-204020, "Medium", 33, "TREE1", "TREE2"},
    {-204030, "Hard", 33, "TREE1", "TREE2"},
    {-2050, "by Skill or Chance", 28, "TREE1", "TREE2"},
    {-205050, "Chance only", 37, "TREE1", "TREE2"},
    {-205040, "Mostly chance", 37, "TREE1", "TREE2"},
    {-205030, "Moderate", 37, "TREE1", "TREE2"},
    {-205020, "Mostly skill", 37, "TREE1", "TREE2"},
    {-205010, "Difficult", 37, "TREE1", "TREE2"},
    {-2060, "by Chance of Winning", 28, "TREE1", "TREE2"},
    {-206010, "Very low", 43, "TREE1", "TREE2"},
    {-206020, "Low", 43, "TREE1", "TREE2"},
    {-206030, "Medium", 43, "TREE1", "TREE2"},
    {-206040, "High", 43, "TREE1", "TREE2"},
    {-206050, "Very high", 43, "TREE1", "TREE2"},
    {node::kOtherGroups, "Other Groups", -1, "T_TREE1", "T_TREE2"},
    {node::kOriginalGames, "Original games", 49, "TREE1", "TREE2"},
    {node::kChildrenGames, "Games for Children", 49, "TREE1", "TREE2"},
    {node::kNewGames, "New games", -1, "C_TREE1", "C_TREE2"},
};

// The family each "Game Type" group lists.
struct TypeGroup {
  int code;
  int group;
};
constexpr TypeGroup kTypeGroups[] = {
    {TypeCode(80), 15},  {TypeCode(5), 12},   {TypeCode(100), 17}, {TypeCode(10), 2},   {TypeCode(180), 25},
    {TypeCode(15), 11},  {TypeCode(190), 26}, {TypeCode(20), 3},   {TypeCode(170), 24}, {TypeCode(25), 4},
    {TypeCode(30), 5},   {TypeCode(130), 20}, {TypeCode(90), 16},  {TypeCode(150), 22}, {TypeCode(35), 6},
    {TypeCode(70), 14},  {TypeCode(110), 18}, {TypeCode(40), 13},  {TypeCode(45), 7},   {TypeCode(140), 21},
    {TypeCode(200), 27}, {TypeCode(50), 8},   {TypeCode(120), 19}, {TypeCode(55), 9},   {TypeCode(60), 10},
    {TypeCode(160), 23},
};

// A feature group: which rating (0-3 of GameRatings) holds which value.
struct FeatureGroup {
  int code;
  int rating;
  int value;
};
// The values index the rating texts: game time "Long", "Medium", "Quick";
// difficulty "Easy", "Medium", "Hard"; skill "Difficult" ... "Chance only";
// chance of winning "Very high" ... "Very low".
constexpr FeatureGroup kFeatureGroups[] = {
    {-203010, 0, 2}, {-203020, 0, 1}, {-203030, 0, 0},                                    // game time
    {-204010, 1, 0}, {-204020, 1, 1}, {-204030, 1, 2},                                    // difficulty
    {-205010, 2, 0}, {-205020, 2, 1}, {-205030, 2, 2}, {-205040, 2, 3}, {-205050, 2, 4},  // skill
    {-206050, 3, 0}, {-206040, 3, 1}, {-206030, 3, 2}, {-206020, 3, 3}, {-206010, 3, 4},  // chance
};

constexpr GroupIcon kGroupIcons[] = {
    {2, "TREE5_CANFIELD_TYPE"},          {3, "TREE5_FORTYTHIEVES_TYPE"},  {4, "TREE5_FREECELL_TYPE"},
    {5, "TREE5_KLONDIKE_TYPE"},          {6, "TREE5_PAIRING_TYPE"},       {7, "TREE5_SIMPLEGAMES_TYPE"},
    {8, "TREE5_SPIDER_TYPE"},            {9, "TREE5_1DECK_TYPE"},         {10, "TREE5_2DECK_TYPE"},
    {11, "TREE5_FAN_TYPE"},              {12, "TREE5_BAKERSDOZEN_TYPE"},  {13, "TREE5_ROW_TYPE"},
    {14, "TREE5_PUZZLE_TYPE"},           {15, "TREE5_ADDITION_TYPE"},     {16, "TREE5_MEMORY_TYPE"},
    {17, "TREE5_BELEAGUEREDCASTLE_TYPE"}, {18, "TREE5_QUEENOFITALY_TYPE"}, {19, "TREE5_YUKON_TYPE"},
    {20, "TREE5_MATHEMATICAL_TYPE"},     {21, "TREE5_SIRTOMMY_TYPE"},     {22, "TREE5_NONBUILDERS_TYPE"},
    {23, "TREE5_STRIPPEDDECK_TYPE"},     {24, "TREE5_FOURSEASONS_TYPE"},  {25, "TREE5_FAERIEQUEEN_TYPE"},
    {26, "TREE5_FLOWERGARDEN_TYPE"},     {27, "TREE5_SLYFOX_TYPE"},       {kCustomGroup, "TREE5_CUSTOMIZED_GAMES"},
};

struct RatingRow {
  std::span<const std::string_view> texts;
  std::span<const std::string_view> pictures;
};
constexpr std::string_view kTimeTexts[] = {"Long", "Medium", "Quick"};
constexpr std::string_view kTimePictures[] = {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
constexpr std::string_view kDifficultyTexts[] = {"Easy", "Medium", "Hard"};
constexpr std::string_view kDifficultyPictures[] = {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
constexpr std::string_view kSkillTexts[] = {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"};
constexpr std::string_view kSkillPictures[] = {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
                                               "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY"};
constexpr std::string_view kChanceTexts[] = {"Very high", "High", "Medium", "Low", "Very low"};
constexpr std::string_view kChancePictures[] = {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM",
                                                "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"};
const RatingRow kRatingRows[] = {{kTimeTexts, kTimePictures},
                                 {kDifficultyTexts, kDifficultyPictures},
                                 {kSkillTexts, kSkillPictures},
                                 {kChanceTexts, kChancePictures}};

constexpr int kDeckCards = 52;
constexpr int kUnlimitedDeals = -1;

}  // namespace

std::span<const GroupNode> GroupTree() { return kTree; }

bool IsLeafGroup(int index) {
  return std::none_of(std::begin(kTree), std::end(kTree), [index](const GroupNode& g) { return g.parent == index; });
}

std::span<const GroupIcon> GroupIconTable() { return kGroupIcons; }

const GroupIcon* FindGroupIcon(int group) {
  for (const GroupIcon& icon : kGroupIcons)
    if (icon.group == group) return &icon;
  return nullptr;
}

std::vector<std::string> BuildGameIndexLines(const std::vector<std::string>& gameList) {
  std::vector<std::string> lines;
  lines.reserve(gameList.size());
  for (const auto& line : gameList) {
    if (Trim(line).empty()) continue;
    lines.push_back(PadRight(Mid(line, kNamePos, kNameWidth), kNameWidth) + PadRight(Mid(line, kGroupPos, kGroupWidth), 3) +
                    PadRight(Mid(line, kNumberPos, kNumberWidth), 3) + PadRight(Mid(line, kNewPos, 1), 1) +
                    PadRight(Mid(line, kOriginalPos, 1), 1) + PadRight(Mid(line, kChildrenPos, 1), 1));
  }
  std::sort(lines.begin(), lines.end(),
            [](const std::string& a, const std::string& b) { return ToLowerAscii(a) < ToLowerAscii(b); });
  return lines;
}

IndexedGame ReadIndexLine(std::string_view line) {
  IndexedGame g;
  g.name = TrimRight(Mid(line, 1, kNameWidth));
  g.group = games::NumberField(Mid(line, kIndexGroupPos, 3)).value_or(-1);
  g.number = games::NumberField(Mid(line, kIndexNumberPos, 3)).value_or(-1);
  g.isNew = Mid(line, kIndexNewPos, 1) == "1";
  g.original = Mid(line, kIndexOriginalPos, 1) == "1";
  g.forChildren = Mid(line, kIndexChildrenPos, 1) == "1";
  return g;
}

bool IsFeatureGroup(int code) {
  return std::any_of(std::begin(kFeatureGroups), std::end(kFeatureGroups),
                     [code](const FeatureGroup& f) { return f.code == code; });
}

bool IsCatalogueGroup(int code) {
  if (code == node::kNewGames || code == node::kOriginalGames || code == node::kChildrenGames) return true;
  return IsFeatureGroup(code) || std::any_of(std::begin(kTypeGroups), std::end(kTypeGroups),
                                             [code](const TypeGroup& t) { return t.code == code; });
}

std::vector<IndexedGame> GroupMembers(int code, const std::vector<std::string>& indexLines,
                                      const std::map<int, GameRatings>& ratings) {
  const TypeGroup* type = nullptr;
  for (const TypeGroup& t : kTypeGroups)
    if (t.code == code) type = &t;
  const FeatureGroup* feature = nullptr;
  for (const FeatureGroup& f : kFeatureGroups)
    if (f.code == code) feature = &f;

  std::vector<IndexedGame> members;
  for (const auto& line : indexLines) {
    IndexedGame g = ReadIndexLine(line);
    bool in = false;
    if (code == node::kNewGames) in = g.isNew;
    else if (code == node::kOriginalGames) in = g.original;
    else if (code == node::kChildrenGames) in = g.forChildren;
    else if (type != nullptr) in = g.group == type->group;
    else if (feature != nullptr) {
      const auto found = ratings.find(g.number);
      in = found != ratings.end() && found->second[static_cast<size_t>(feature->rating)] == feature->value;
    }
    if (in) members.push_back(std::move(g));
  }
  return members;
}

std::string CustomGameLine(const CustomGameEntry& entry) {
  return PadRight(entry.number, 4) + PadRight(entry.baseGame, 4) + PadRight(Mid(entry.definition, 4, 3), 3);
}

CustomLineFacts FindCustomGameLine(const std::vector<std::string>& lines, int number) {
  for (const auto& line : lines) {
    if (games::NumberField(Mid(line, 1, 4)) != number) continue;
    // A definition without a redeal count keeps the base game's own.
    return {games::NumberField(Mid(line, 5, 4)).value_or(0), games::NumberField(Mid(line, 9, 3))};
  }
  return {};
}

std::string RedealsText(int deals) {
  if (deals == kUnlimitedDeals) return "Unlimited";
  if (deals == 0) return "0";
  return std::to_string(deals - 1);
}

std::string PercentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", percent);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

PreviewFacts DescribeGame(std::span<const int> values, bool custom, int customRedeals) {
  const auto value = [&values](size_t i) { return i < values.size() ? values[i] : -99; };
  PreviewFacts facts;
  facts.decks = std::to_string(value(6) / kDeckCards);
  if (custom) {
    facts.ratings.fill(std::string(kCustomRatingText));
    facts.pictures.fill(kCustomRatingPicture);
    facts.redeals = RedealsText(customRedeals);
    return facts;
  }
  for (size_t row = 0; row < facts.ratings.size(); ++row) {
    const int v = value(row);
    const RatingRow& texts = kRatingRows[row];
    if (v >= 0 && static_cast<size_t>(v) < texts.texts.size()) {
      facts.ratings[row] = std::string(texts.texts[static_cast<size_t>(v)]);
      facts.pictures[row] = texts.pictures[static_cast<size_t>(v)];
    } else {
      facts.ratings[row] = std::string(kUnratedText);
      facts.pictures[row] = kCustomRatingPicture;
    }
  }
  // The chance is followed by the test that measured it, when there was one.
  const int won = value(4), sample = value(5);
  if (sample > 0 && won >= 0)
    facts.ratings[3] += " (" + std::to_string(won) + " in " + std::to_string(sample) + "  -  " +
                        PercentText(100.0 * won / sample) + "%)";
  facts.redeals = RedealsText(value(7));
  return facts;
}

bool NameMatches(std::string_view name, std::string_view text) {
  return ToLowerAscii(name).find(ToLowerAscii(text)) != std::string::npos;
}

}  // namespace orv
