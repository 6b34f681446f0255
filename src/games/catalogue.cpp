/*
 * Holds the catalogue of games read from the [Sect1] section of the definitions file, one
 * unscrambled line per column, and answers lookups on it by game number or name. Load must run
 * first: every other catalogue lookup reads only gameList_, and a failed Load leaves it empty.
 * Each line carries fixed-width fields for group, game number, a screen flag and name, and blank
 * lines stay as empty entries so later games keep their columns. Numbers from kFirstCustomGame up
 * are custom games, resolved through the custom games file to a catalogue base game. PopularGames
 * rereads the definitions file on each call.
 */
#include "games/catalogue.h"

#include <algorithm>

#include "common/scramble.h"
#include "common/text.h"
#include "games/definitions_file.h"
#include "platform/files.h"

namespace orv {

namespace {
// Catalogue line fields (1-based, after unscrambling).
constexpr int kGroupPos = 1, kGroupWidth = 3;
// The number field spans characters 5 to 7, so a usable line has at least 7 characters; the group
// field at 1 to 3 lies within that span.
constexpr int kNumberPos = 5, kNumberWidth = 3;
// A single character; only "1" marks a game that CheckScreenForGame refuses on a narrow screen.
constexpr int kNeeds800Pos = 9;
constexpr int kNamePos = 11, kNameWidth = 50;
// Catalogue numbers stop well below kFirstCustomGame, so the catalogue and custom ranges never
// meet.
constexpr int kLastGame = 999;
constexpr int kFirstGroup = 2, kLastGroup = 27;

// Screens narrower than this many pixels are checked against each game's flag; screens 650 or
// wider always pass.
constexpr int kNarrowScreen = 650;

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

std::optional<int> LineGameNumber(std::string_view line) {
  return games::NumberField(Mid(line, kNumberPos, kNumberWidth), 0, kLastGame);
}

std::optional<int> LineGroup(std::string_view line) {
  return games::NumberField(Mid(line, kGroupPos, kGroupWidth), kFirstGroup, kLastGroup);
}

std::string LineName(std::string_view line) { return TrimRight(Mid(line, kNamePos, kNameWidth)); }

// Names sort as a player reads them: without regard to case, file order kept
// for equal names.
bool NameLess(const std::string& a, const std::string& b) { return ToLowerAscii(a) < ToLowerAscii(b); }

// Why a catalogue line cannot be used, or empty when it can. Blank lines are
// kept as places that hold no game, so that the columns keep their positions.
std::string CatalogueLineFault(std::string_view line) {
  if (IsBlankLine(line)) return {};
  // Example: kNumberPos 5 plus width 3 minus 1 gives 7, so a six-character line is refused while a
  // seven-character one goes on to the number check.
  if (static_cast<int>(line.size()) < kNumberPos + kNumberWidth - 1) return "the catalogue line is too short to hold a game number";
  if (!LineGameNumber(line)) return "the game number is not a number from 0 to " + std::to_string(kLastGame);
  if (!LineGroup(line))
    return "the group code is not a number from " + std::to_string(kFirstGroup) + " to " + std::to_string(kLastGroup);
  return {};
}
}  // namespace

Catalogue::Catalogue(std::string programFolder, std::string dataFolder)
    : programFolder_(std::move(programFolder)), dataFolder_(std::move(dataFolder)) {}

std::optional<int> ParseGameNumber(std::string_view text) {
  const auto game = ParseInt(text);
  if (!game || *game < 0 || *game > kLastGame) return std::nullopt;
  return static_cast<int>(*game);
}

// The files were named on a system that ignores case; any spelling is found.
std::string Catalogue::DefinitionsPath() const { return ResolvePath(programFolder_, kDefinitionsFileName); }
std::string Catalogue::CustomGamesPath() const { return ResolvePath(dataFolder_, kCustomGamesFileName); }

bool Catalogue::Load(Host& host) {
  gameList_.clear();
  const std::string path = DefinitionsPath();
  const auto lines = games::ReadLines(path);
  if (!lines) {
    games::ReportMissingFile(host, path);
    return false;
  }
  bool found = false;
  std::vector<std::string> list;
  for (const auto& line : games::SectionLines(*lines, "[Sect1]", &found)) {
    // A line left blank by an editor holds no game but keeps its place.
    std::string text = IsBlankLine(line.text) ? std::string() : Unscramble(line.text);
    if (std::string fault = CatalogueLineFault(text); !fault.empty()) {
      // lineNumber counts lines of the whole file from 1, so the message points into the file, not
      // into the section.
      games::ReportDamagedDefinitions(host, path, "line " + std::to_string(line.lineNumber) + ": " + fault);
      return false;
    }
    list.push_back(std::move(text));
  }
  if (!found) {
    games::ReportDamagedDefinitions(host, path, "the catalogue section [Sect1] is missing");
    return false;
  }
  // The list is built apart and moved in only after every line and the section check pass, so a
  // damaged file never leaves a partial catalogue.
  gameList_ = std::move(list);
  return true;
}

int Catalogue::FindGameColumn(int game) const {
  // Custom numbers never have a column, and negative numbers are refused too, so the index used
  // below is never negative.
  if (game < 0 || game >= kFirstCustomGame) return -1;
  const auto size = static_cast<int>(gameList_.size());
  // Fast path: when the catalogue is numbered by position, game 42 sits in column 42 and is found
  // without a scan; otherwise the scan returns the first column holding that number.
  if (game < size && LineGameNumber(gameList_[static_cast<size_t>(game)]) == game) return game;
  for (int c = 0; c < size; ++c)
    if (LineGameNumber(gameList_[static_cast<size_t>(c)]) == game) return c;
  return -1;
}

std::string Catalogue::GameName(int game, std::string_view callerText) const {
  // Custom names live in the custom games file, not in the catalogue, so the caller passes the
  // text it already has.
  if (game >= kFirstCustomGame) return std::string(callerText);
  const int c = FindGameColumn(game);
  return c < 0 ? std::string() : LineName(gameList_[static_cast<size_t>(c)]);
}

int Catalogue::GameGroup(int game) const {
  // Every custom game reports kCustomGroup (800), outside the 2 to 27 catalogue range.
  if (game >= kFirstCustomGame) return kCustomGroup;
  const int c = FindGameColumn(game);
  if (c < 0) return -1;
  return LineGroup(gameList_[static_cast<size_t>(c)]).value_or(-1);
}

int Catalogue::FindGameByName(std::string_view name) const {
  // Only trailing blanks are ignored: a name typed with leading blanks is
  // another name.
  const std::string wanted = ToLowerAscii(TrimRight(name));
  for (const auto& line : gameList_) {
    if (IsBlankLine(line)) continue;
    // The first matching line in file order wins; only catalogue names are compared, and custom
    // games are never searched here.
    if (ToLowerAscii(LineName(line)) == wanted) return LineGameNumber(line).value_or(-1);
  }
  return -1;
}

NamedGame Catalogue::ResolveRememberedGame(int game) const {
  if (game >= kFirstCustomGame) {
    // A custom number not in the file comes back with baseGame -1, which FindGameColumn refuses,
    // so it also resolves to no game.
    const CustomGame custom = FindCustomGame(game);
    if (FindGameColumn(custom.baseGame) < 0) return {};
    return {game, custom.name};
  }
  if (FindGameColumn(game) < 0) return {};
  return {game, GameName(game)};
}

std::vector<std::string> Catalogue::AllGameNames() const {
  std::vector<std::string> names;
  for (const auto& line : gameList_)
    if (!IsBlankLine(line)) names.push_back(LineName(line));
  // ListCustomGames pads names to 50 characters, so they are trimmed to match catalogue names; a
  // missing custom file simply adds nothing.
  if (auto custom = ListCustomGames())
    for (const auto& entry : *custom) names.push_back(TrimRight(entry.name));
  // The stable sort keeps catalogue names ahead of equal custom names, since the catalogue names
  // were added first.
  std::stable_sort(names.begin(), names.end(), NameLess);
  return names;
}

std::vector<int> Catalogue::GameNumbers() const {
  std::vector<int> numbers;
  for (const auto& line : gameList_)
    if (const auto number = LineGameNumber(line)) numbers.push_back(*number);
  return numbers;
}

std::vector<int> Catalogue::PopularGames() const {
  std::vector<int> numbers;
  const auto lines = games::ReadLines(DefinitionsPath());
  if (!lines) return numbers;
  // Lines that are not numbers from 0 to 999 after unscrambling, blank ones included, are skipped
  // without a report; a missing file gives an empty list.
  for (const auto& line : ReadSection(*lines, "[SectS]"))
    if (auto number = games::NumberField(Unscramble(line), 0, kLastGame)) numbers.push_back(*number);
  return numbers;
}

bool Catalogue::CheckScreenForGame(Host& host, int game) const {
  if (host.Screen().width >= kNarrowScreen) return true;
  // A custom game is judged by its base game's flag; an unknown game or base game passes.
  const int catalogueGame = game >= kFirstCustomGame ? FindCustomGame(game).baseGame : game;
  const int c = FindGameColumn(catalogueGame);
  if (c < 0) return true;
  const std::string& line = gameList_[static_cast<size_t>(c)];
  // Example: on a 640-pixel screen, a game whose ninth character is "1" gets the message and
  // false; any other character lets it start.
  if (Mid(line, kNeeds800Pos, 1) != "1") return true;
  host.ShowMessage("Your video card's display is 640x480 pixels.\rYou can't play: " + LineName(line) + "\r" +
                   "Please set your screen resolution to 800x600 pixels or higher.");
  return false;
}

}  // namespace orv
