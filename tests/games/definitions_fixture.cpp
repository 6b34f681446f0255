/*
 * Builds the text of the game definitions file and the custom games file for tests.
 * DefinitionsText joins three sections. [Sect1] holds one scrambled catalogue line per game,
 * [Sect2] one line per parameter number with a value for each game column, and [SectS] the
 * scrambled popular numbers. CustomGamesText writes one 30-line block per custom game.
 * DefaultValue feeds both the matrix and DefaultParameters, so parameters a test leaves alone
 * match the defaults it compares against.
 */
#include "definitions_fixture.h"

#include <algorithm>
#include <set>

#include "common/scramble.h"
#include "common/text.h"
#include "games/parameters.h"

namespace orv::test {

// Group and number take three digits each, followed by the wide-screen flag, a 0 and the name
// padded to 50. For example, {8, 18, "Spider"} gives "008 018 00Spider" followed by blanks.
std::string CatalogueLine(const FixtureGame& game) {
  return IntToFixed(game.group, 3) + " " + IntToFixed(game.number, 3) + " " + (game.needs800 ? "1" : "0") + "0" +
         PadRight(game.name, 50);
}

// Right-aligns the value in ten characters, so 52 becomes eight blanks followed by 52.
std::string ValueField(int value) {
  const std::string text = std::to_string(value);
  return Repeat(' ', 10 - static_cast<int>(text.size())) + text;
}

// The parameter number stays in clear text, while the no-column field and each column field are
// scrambled separately.
std::string MatrixLine(int number, const std::vector<std::string>& fields, std::string_view noColumn) {
  std::string line = IntToFixed(number, 4) + " " + Scramble(noColumn) + " ";
  for (size_t c = 0; c < fields.size(); ++c) line += (c ? " " : "") + Scramble(fields[c]);
  return line;
}

std::vector<std::string> CatalogueSection(const std::vector<FixtureGame>& games) {
  std::vector<std::string> lines{"[Sect1]"};
  for (const auto& g : games) lines.push_back(Scramble(CatalogueLine(g)));
  return lines;
}

int DefaultValue(int number) { return number == P::DeckCards ? 52 : 0; }

GameParameters DefaultParameters() {
  GameParameters params;
  for (int n = 0; n < kParameterCount; ++n) params.Set(n, DefaultValue(n));
  return params;
}

// The column count grows to the longest value list. Any column or parameter without a given value
// gets its default, so every parameter number gets exactly one line.
std::vector<std::string> MatrixSection(const FixtureValues& values, size_t columns) {
  for (const auto& entry : values) columns = std::max(columns, entry.second.size());
  std::vector<std::string> lines{"[Sect2]"};
  for (int number = 0; number < kParameterCount; ++number) {
    const auto given = values.find(number);
    std::vector<std::string> fields;
    for (size_t c = 0; c < columns; ++c)
      fields.push_back(ValueField(given != values.end() && c < given->second.size() ? given->second[c]
                                                                                     : DefaultValue(number)));
    lines.push_back(MatrixLine(number, fields, ValueField(DefaultValue(number))));
  }
  return lines;
}

// Appends a new [Sect2] header, then the default line of each parameter number not yet present in
// `lines`. A line counts as present when its first four characters parse as a number. The index
// number + 1 skips the header held at all[0].
std::vector<std::string> CompleteMatrix(std::vector<std::string> lines, size_t columns) {
  std::set<int> given;
  for (const auto& line : lines)
    if (auto number = ParseInt(line.substr(0, 4)); number && line.size() >= 4) given.insert(static_cast<int>(*number));
  lines.push_back("[Sect2]");
  const std::vector<std::string> all = MatrixSection({}, columns);
  for (int number = 0; number < kParameterCount; ++number)
    if (!given.count(number)) lines.push_back(all[static_cast<size_t>(number) + 1]);
  return lines;
}

std::vector<std::string> PopularSection(const std::vector<int>& games) {
  std::vector<std::string> lines{"[SectS]"};
  for (int g : games) lines.push_back(Scramble(std::to_string(g)));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string DefinitionsText(const std::vector<FixtureGame>& games, const FixtureValues& values,
                            const std::vector<int>& popular) {
  std::vector<std::string> lines = CatalogueSection(games);
  for (auto& l : MatrixSection(values, games.size())) lines.push_back(std::move(l));
  for (auto& l : PopularSection(popular)) lines.push_back(std::move(l));
  return JoinLines(lines);
}

// Each block holds a line made of the four-digit number, the name padded to 50 and the four-digit
// base game. Then come the definition line and 28 filler lines, 30 lines in all.
std::string CustomGamesText(const std::vector<FixtureCustomGame>& games) {
  std::vector<std::string> lines{"custom games"};
  for (const auto& g : games) {
    lines.push_back(IntToFixed(g.number, 4) + PadRight(g.name, 50) + IntToFixed(g.baseGame, 4));
    lines.push_back(g.definition);
    for (int i = 0; i < 28; ++i) lines.push_back("rules editor line " + std::to_string(i));
  }
  return JoinLines(lines);
}

}  // namespace orv::test

namespace orv {
// GoogleTest finds this overload in namespace orv and uses it to print a GameParameters in failure
// messages, listing only non-zero parameters as number=value.
void PrintTo(const GameParameters& params, std::ostream* out) {
  *out << "{";
  for (int n = 0; n < kParameterCount; ++n)
    if (params[n] != 0) *out << " " << n << "=" << params[n];
  *out << " }";
}
}  // namespace orv
