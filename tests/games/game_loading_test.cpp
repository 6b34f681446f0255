/*
 * Tests how the catalogue loads one game's column of the parameter matrix from a definitions file
 * that the fixture writes into a temporary directory, and how it reports damage through a
 * recording host. Each test writes GAMES.DAT (catalogue, matrix and popular sections) and reloads
 * the catalogue. It then calls LoadGameParameters into parameters prefilled with junk. A success
 * must overwrite every entry; a refusal must leave every entry 0 and produce exactly one error
 * message. Further tests cover ReadGameValues with its -99 for unreadable values, the pile rule
 * backup, the session record, and files of arbitrary bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "common/scramble.h"
#include "definitions_fixture.h"
#include "games/catalogue.h"
#include "platform/recording_host.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

using test::CatalogueSection;
using test::FixtureGame;
using test::FixtureValues;
using test::JoinLines;
using test::MatrixLine;
using test::ValueField;

// Column 0 is game 18, column 1 game 3.
const std::vector<FixtureGame> kGames{{8, 18, "Spider"}, {8, 3, "Three"}};

// Every entry gets a distinct value 1000 + n, which differs from every default the fixture writes
// (0, or 52 for the deck). An entry the loader failed to set or clear therefore makes the
// comparison fail.
GameParameters Junk() {
  GameParameters p;
  for (int n = 0; n < kParameterCount; ++n) p.Set(n, 1000 + n);
  return p;
}

// A fixture game's parameters with these values.
GameParameters With(std::initializer_list<std::pair<int, int>> values) {
  // Starts from the fixture defaults, so expectations include the 52-card deck that unstated
  // values get. Pairs are applied in order, so a repeated number keeps its last value.
  GameParameters p = test::DefaultParameters();
  for (auto [n, v] : values) p.Set(n, v);
  return p;
}

// Each test gets a fresh directory. The catalogue reads GAMES.DAT from the directory itself and
// the custom games file from its "data/" subdirectory. The member order matters: the catalogue is
// built from dir, so dir must be declared first.
class GameLoadingTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  RecordingHost host;
  Catalogue catalogue{dir.path(), dir / "data/"};

  // The catalogue, then these matrix lines as they are: the matrix may be
  // incomplete.
  void WriteSparse(const std::vector<std::string>& matrixLines, const std::vector<FixtureGame>& games = kGames) {
    std::vector<std::string> lines = CatalogueSection(games);
    lines.insert(lines.end(), matrixLines.begin(), matrixLines.end());
    dir.Write("GAMES.DAT", JoinLines(lines));
    ASSERT_TRUE(catalogue.Load(host));
  }
  // The lines, and after them default lines for every parameter they leave out.
  void WriteLines(const std::vector<std::string>& matrixLines, const std::vector<FixtureGame>& games = kGames) {
    // CompleteMatrix adds default lines for every parameter the test leaves out. A matrix with
    // gaps would otherwise be refused as damaged.
    WriteSparse(test::CompleteMatrix(matrixLines, games.size()), games);
  }
  // Two columns, one per entry of kGames: column 0 is game 18 and column 1 is game 3.
  void WriteValues(const FixtureValues& values) { WriteLines(test::MatrixSection(values, kGames.size())); }

  // Loads into parameters full of junk, so that a stale entry would show.
  GameParameters Load(int game, bool expectOk = true) {
    // The backup is discarded here; only the returned parameters and the result are checked.
    GameParameters params = Junk();
    PileRuleBackup backup;
    EXPECT_EQ(catalogue.LoadGameParameters(host, game, params, backup), expectOk) << game;
    return params;
  }
};

TEST_F(GameLoadingTest, LoadsTheGamesColumnAndClearsTheRest) {
  // Parameter 502 is 0 in game 18's column, which is the default, so that game's expectation lists
  // only three values.
  WriteValues({{16, {-1, 2}}, {24, {1, 3}}, {375, {10, 8}}, {502, {0, 32767}}});
  EXPECT_EQ(Load(18), With({{16, -1}, {24, 1}, {375, 10}}));
  EXPECT_EQ(Load(3), With({{16, 2}, {24, 3}, {375, 8}, {502, 32767}}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameLoadingTest, ValueFieldsMayBePaddedOnEitherSide) {
  struct Case {
    const char* field;  // unscrambled
    int value;
  };
  // A field is 10 characters wide. Leading spaces, trailing spaces, both, and leading zeros all
  // read as the number, at both ends of the 16-bit range.
  const Case cases[] = {
      {"        10", 10}, {"10        ", 10}, {"  -7      ", -7}, {"     32767", 32767}, {"    -32768", -32768}, {"0000000005", 5},
  };
  for (const auto& c : cases) {
    // Only column 0 (game 18) carries the field under test; column 1 holds a plain 0.
    WriteLines({"[Sect2]", MatrixLine(P::TargetScore, {c.field, ValueField(0)})});
    EXPECT_EQ(Load(18)[P::TargetScore], c.value) << '"' << c.field << '"';
  }
}

TEST_F(GameLoadingTest, LaterSectionsOverrideEarlierLines) {
  // The second [Sect2], after the popular section, sets parameter 24 again to 5. Parameter 16,
  // given only in the first section, keeps its 2.
  WriteLines({"[Sect2]", MatrixLine(24, {ValueField(1), ValueField(0)}), MatrixLine(16, {ValueField(2), ValueField(0)}),
              "[SectS]", Scramble("18"), "[Sect2]", MatrixLine(24, {ValueField(5), ValueField(0)})});
  EXPECT_EQ(Load(18), With({{24, 5}, {16, 2}}));
}

TEST_F(GameLoadingTest, NumbersOutsideTheVectorAreSkippedWhole) {
  WriteLines({"[Sect2]", MatrixLine(0, {ValueField(4), ValueField(0)}), MatrixLine(502, {ValueField(6), ValueField(0)}),
              MatrixLine(503, {"not a num!"}), MatrixLine(9999, {}), MatrixLine(-1, {ValueField(7)}), ""});
  EXPECT_EQ(Load(18), With({{0, 4}, {502, 6}}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameLoadingTest, GameOutsideTheCatalogueReadsTheFieldAtSix) {
  // Games 999 and 8009 have no catalogue column, so each line's field at characters 6-15 is read
  // instead. A field there that is not a number (parameter 16), or a line too short to hold one
  // ("0017"), leaves the default 0 without a message.
  WriteLines({"[Sect2]", MatrixLine(24, {ValueField(1), ValueField(3)}, ValueField(77)),
              MatrixLine(P::ScoreOffset, {ValueField(10), ValueField(8)}, "  -5      "),
              MatrixLine(16, {ValueField(2), ValueField(2)}, "no number!"), "0017"});
  EXPECT_EQ(Load(999), With({{24, 77}, {P::ScoreOffset, -5}}));
  EXPECT_EQ(Load(8009), With({{24, 77}, {P::ScoreOffset, -5}}));  // a custom game nobody defined
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameLoadingTest, OnlyThisGamesFieldMustBeANumber) {
  // Game 3 reads column 1 only, so the damaged field in column 0 goes unnoticed.
  WriteLines({"[Sect2]", MatrixLine(24, {"damaged!!!", ValueField(3)})});
  EXPECT_EQ(Load(3), With({{24, 3}}));
}

TEST_F(GameLoadingTest, DamagedMatrixLineIsReportedAndLeavesNothingLoaded) {
  const std::string good = MatrixLine(16, {ValueField(2), ValueField(2)});
  const std::string full = MatrixLine(24, {ValueField(1), ValueField(2)});
  struct Case {
    std::string line;
    const char* detail;
  };
  // A blank field counts as "not a number". 40000 and -32769 lie just outside the 16-bit range.
  // Cutting one character off the line leaves column 1 only 9 characters, which is "too short".
  const Case cases[] = {
      {MatrixLine(24, {ValueField(1), "      1x  "}), "parameter 0024: this game's value is not a number"},
      {MatrixLine(24, {ValueField(1), "          "}), "parameter 0024: this game's value is not a number"},
      {MatrixLine(24, {ValueField(1), ValueField(40000)}), "parameter 0024: this game's value 40000 is out of range"},
      {MatrixLine(24, {ValueField(1), ValueField(-32769)}), "parameter 0024: this game's value -32769 is out of range"},
      {MatrixLine(24, {ValueField(1)}), "parameter 0024: the line is too short to hold this game's value"},
      {full.substr(0, full.size() - 1), "parameter 0024: the line is too short to hold this game's value"},
      {"00x4" + full.substr(4), "the parameter number is not a number"},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    // Valid lines stand both before and after the damaged one. The expected all-zero result shows
    // that even the values read before the damage are not kept.
    WriteLines({"[Sect2]", good, c.line, good});
    GameParameters params = Junk();
    PileRuleBackup backup;
    EXPECT_FALSE(catalogue.LoadGameParameters(host, 3, params, backup)) << c.detail;
    EXPECT_EQ(params, GameParameters{}) << c.detail;
    ASSERT_EQ(host.messages.size(), 1u) << c.detail;
    EXPECT_EQ(host.messages[0].kind, "error");
    EXPECT_EQ(host.messages[0].title, "Error");
    // The catalogue takes lines 1-3, so the damaged line is line 6.
    EXPECT_EQ(host.messages[0].text, "The game definitions file is damaged:\r" + (dir / "GAMES.DAT") + "\rline 6: " +
                                         c.detail + "\rPlease reinstall the program.");
  }
}

// A file cut short loses its last parameter lines; the game would then be
// dealt with 0 for every value it lost.
TEST_F(GameLoadingTest, MatrixWithoutALineForEveryParameterIsDamaged) {
  // Index 0 is the "[Sect2]" header, so parameter n sits at index 1 + n. For example, without(250,
  // 253) erases parameters 250 to 502, which is 503 - 250 = 253 lines.
  const std::vector<std::string> full = test::MatrixSection({{375, {10, 8}}}, kGames.size());
  auto without = [&](int number, int count) {
    std::vector<std::string> lines = full;
    const auto first = lines.begin() + 1 + number;  // after the header
    lines.erase(first, first + count);
    return lines;
  };
  std::vector<std::string> blanked = full;
  // A blank line in place of a parameter counts as a missing line, not as a line with no value.
  blanked[1 + 375] = "";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* detail;
  };
  // For "a header only", the count starts at 0001 because parameter 0 is optional. So 502
  // parameters are reported missing, not 503.
  const Case cases[] = {
      {"cut after 0249", without(250, 253), "no line for parameter 0250 (253 parameters are missing)"},
      {"one line lost", without(375, 1), "no line for parameter 0375"},
      {"the last line lost", without(502, 1), "no line for parameter 0502"},
      {"a line left blank", blanked, "no line for parameter 0375"},
      {"a header only", {"[Sect2]"}, "no line for parameter 0001 (502 parameters are missing)"},
  };
  for (const auto& c : cases) {
    // Game 999 has no column and still fails. The completeness check applies to the matrix as a
    // whole, not to one game's column.
    for (int game : {18, 3, 999}) {
      host.messages.clear();
      WriteSparse(c.lines);
      EXPECT_EQ(Load(game, false), GameParameters{}) << c.name;
      ASSERT_EQ(host.messages.size(), 1u) << c.name;
      EXPECT_EQ(host.messages[0].text, "The game definitions file is damaged:\r" + (dir / "GAMES.DAT") +
                                           "\rthe parameter section [Sect2] has " + c.detail +
                                           "\rPlease reinstall the program.")
          << c.name;
    }
  }
  // Parameter 0 belongs to no rule: a matrix may start at parameter 1.
  host.messages.clear();
  // Only the line for parameter 0 is removed, so the matrix starts at parameter 1.
  WriteSparse(without(0, 1));
  EXPECT_EQ(Load(18), With({{375, 10}}));
  EXPECT_TRUE(host.messages.empty());
}

// Wherever the cut falls, a game is loaded whole or refused with one
// message: its values never come half from the file and half as zeros.
TEST_F(GameLoadingTest, DefinitionsFileCutShortIsNeverPlayedHalfLoaded) {
  // Game 18 is listed as popular, which writes a [SectS] after the matrix. matrixEnd is where the
  // matrix text stops.
  const std::string text = test::DefinitionsText(kGames, {{375, {10, 8}}, {378, {104, 52}}}, {18});
  const size_t matrixEnd = text.find("[SectS]");
  struct Case {
    const char* name;
    size_t cut;
    bool loads18, loads3;
  };
  // Take the cut at matrixEnd - 3: it drops the final "\r\n" and the last character of parameter
  // 502's line. Column 0's field is still whole, so game 18 loads. Column 1 is one character
  // short, so game 3 is refused.
  const Case cases[] = {
      {"in half", text.size() / 2, false, false},
      {"at a line end in the matrix", text.find("\r\n", text.size() / 2) + 2, false, false},
      {"inside the last value of the matrix", matrixEnd - 3, true, false},  // only column 1 is short
      {"after the matrix", matrixEnd, true, true},
  };
  for (const auto& c : cases) {
    dir.Write("GAMES.DAT", text.substr(0, c.cut));
    // Every cut leaves the catalogue section at the start of the file intact, so loading the
    // catalogue still succeeds.
    ASSERT_TRUE(catalogue.Load(host)) << c.name;
    for (int game : {18, 3}) {
      host.messages.clear();
      const bool loads = game == 18 ? c.loads18 : c.loads3;
      const GameParameters params = Load(game, loads);
      if (loads) {
        EXPECT_EQ(params, game == 18 ? With({{375, 10}, {378, 104}}) : With({{375, 8}, {378, 52}})) << c.name;
        EXPECT_TRUE(host.messages.empty()) << c.name;
      } else {
        EXPECT_EQ(params, GameParameters{}) << c.name;
        ASSERT_EQ(host.messages.size(), 1u) << c.name;
        // rfind with position 0 returns 0 only when the text starts with this prefix.
        EXPECT_EQ(host.messages[0].text.rfind("The game definitions file is damaged:\r" + (dir / "GAMES.DAT") + "\r", 0),
                  0u)
            << c.name;
      }
    }
  }
}

TEST_F(GameLoadingTest, ValueOutsideItsDocumentedRangeRefusesTheGame) {
  struct Case {
    int number;
    int value;
    const char* detail;  // after "parameter "; nullptr: the value is allowed
  };
  // The detail carries the four-digit number, the rule's name and, for per-pile rules, the 1-based
  // pile. For example, TableauBaseRank + 2 is reported as pile 3.
  const Case cases[] = {
      {P::TableauCount, -7, "0375 tableau_count is -7, allowed 0 to 40"},
      {P::TableauCount, 41, "0375 tableau_count is 41, allowed 0 to 40"},
      {P::FoundationCount, 17, "0374 foundation_count is 17, allowed 0 to 16"},
      {P::ReserveCount, -1, "0376 reserve_count is -1, allowed 0 to 12"},
      {P::DeckCards, 100, "0378 deck_cards is 100, allowed 52, 104, 156 or 208"},
      {P::DeckCards, 0, "0378 deck_cards is 0, allowed 52, 104, 156 or 208"},
      {P::StockTurnCount, -1, "0024 stock_turn_count is -1, allowed 0 to 99"},
      {P::RunCheck, 5, "0002 run_check is 5, allowed 0, 1, 10, 11 or 12"},
      {P::TableauBaseRank + 2, 120, "0137 tableau_base_rank of pile 3 is 120, allowed -1 to 99"},
      {P::FoundationDirection + 15, 3, "0086 foundation_direction of pile 16 is 3, allowed 0 to 2"},
      {P::TableauFaceUp + 39, -4, "0461 tableau_face_up of pile 40 is -4, allowed -3 to 212"},
      // The ends of the ranges, and numbers no rule reads.
      {P::TableauCount, 0, nullptr},
      {P::TableauCount, 40, nullptr},
      {P::DeckCards, 208, nullptr},
      {P::TableauFaceUp + 39, -3, nullptr},
      {P::Deals, -1, nullptr},
      {P::RunCheck, 12, nullptr},
      {12, -32768, nullptr},
      {0, 32767, nullptr},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    // Only game 18's column holds the value: game 3 stays playable.
    WriteValues({{c.number, {c.value, test::DefaultValue(c.number)}}});
    // The load is expected to succeed only in the cases that carry no detail.
    const GameParameters loaded = Load(18, c.detail == nullptr);
    EXPECT_EQ(Load(3), test::DefaultParameters()) << c.number;
    if (!c.detail) {
      EXPECT_EQ(loaded[c.number], c.value) << c.number;
      EXPECT_TRUE(host.messages.empty()) << c.number;
      continue;
    }
    EXPECT_EQ(loaded, GameParameters{}) << c.detail;
    ASSERT_EQ(host.messages.size(), 1u) << c.detail;
    EXPECT_EQ(host.messages[0].text, "The game definitions file is damaged:\r" + (dir / "GAMES.DAT") +
                                         "\rgame 18 \"Spider\": parameter " + c.detail +
                                         "\rPlease reinstall the program.");
  }
}

TEST_F(GameLoadingTest, RefusalNamesTheGameWhoseColumnHoldsTheValue) {
  // Game 18's column holds -7 tableau piles; game 3's holds a valid 8.
  WriteValues({{P::TableauCount, {-7, 8}}});
  dir.Write("data/GAM_CUST.DAT", test::CustomGamesText({{8001, "My Spider", 18, ""}}));
  struct Case {
    int game;
    const char* label;
  };
  // Custom game 8001 is based on game 18, so it reads game 18's column. Its refusal names both the
  // custom number and the base game.
  const Case cases[] = {{18, "game 18 \"Spider\""}, {8001, "game 8001, based on game 18 \"Spider\""}};
  for (const auto& c : cases) {
    host.messages.clear();
    EXPECT_EQ(Load(c.game, false), GameParameters{}) << c.game;
    ASSERT_EQ(host.messages.size(), 1u) << c.game;
    EXPECT_NE(host.messages[0].text.find(std::string("\r") + c.label + ": parameter 0375 tableau_count is -7"),
              std::string::npos)
        << host.messages[0].text;
  }
}

TEST_F(GameLoadingTest, MissingFileOrMatrixIsReported) {
  // The file has a popular section but no matrix.
  WriteSparse({"[SectS]"});
  EXPECT_EQ(Load(18, false), GameParameters{});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("[Sect2] is missing"), std::string::npos);

  host.messages.clear();
  // The catalogue was loaded before the file was removed. The load still fails with "Cannot find
  // file", which shows that LoadGameParameters reads the file again on each call.
  std::remove((dir / "GAMES.DAT").c_str());
  EXPECT_EQ(Load(18, false), GameParameters{});
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text.rfind("Cannot find file:\r" + (dir / "GAMES.DAT") + "\r", 0), 0u);
}

TEST_F(GameLoadingTest, CurrentGameComesFromTheSessionRecord) {
  WriteValues({{24, {1, 3}}});
  SessionRecord record;
  // The game number is stored as text. "3" selects column 1, whose parameter 24 is 3.
  record.Put(sr::GameNumber, "3");
  GameParameters params;
  PileRuleBackup backup;
  ASSERT_TRUE(catalogue.LoadGameParameters(host, record, params, backup));
  EXPECT_EQ(params[24], 3);
}

TEST_F(GameLoadingTest, BackupTakenAtLoadUndoesTheDealsChanges) {
  // All of these values go into game 18's column; game 3's column stays 0.
  WriteValues({{24, {1, 0}}, {55, {1, 0}}, {70, {13, 0}}, {135, {5, 0}}, {136, {-1, 0}}, {174, {91, 0}}});
  GameParameters params;
  PileRuleBackup backup;
  ASSERT_TRUE(catalogue.LoadGameParameters(host, 18, params, backup));
  const GameParameters loaded = params;

  // What a deal does to the base ranks, and a change the backup must not undo.
  params.SetPile(P::TableauBaseRank, 1, 12);
  params.SetPile(P::TableauBaseRank, 40, 3);
  params.SetPile(P::FoundationBaseRank, 1, 7);
  params.SetPile(P::FoundationBaseRank, 16, 0);
  params.Set(24, 9);
  backup.Restore(params);

  GameParameters expected = loaded;
  expected.Set(24, 9);
  EXPECT_EQ(params, expected);
}

TEST_F(GameLoadingTest, ReadGameValuesFindsEachParameterByItsNumber) {
  // Parameter numbers -5 and 9 have no line in either matrix, so they read as -99.
  const int wanted[] = {3, 0, -5, 9, 1, 2};
  // The matrix may start at parameter 0 or at parameter 1.
  auto sparse = [](const FixtureValues& values) {
    std::vector<std::string> lines{"[Sect2]"};
    for (const auto& [number, columns] : values)
      lines.push_back(MatrixLine(number, {ValueField(columns[0]), ValueField(columns[1])}));
    return lines;
  };
  WriteSparse(sparse({{0, {10, 20}}, {1, {5, 6}}, {2, {10, 11}}, {3, {12, 13}}}));
  // Take game 3, which is column 1. Parameter 3 gives 13, 0 gives 20, -5 and 9 give -99, 1 gives 6
  // and 2 gives 11.
  EXPECT_EQ(catalogue.ReadGameValues(3, wanted), (std::vector<int>{13, 20, -99, -99, 6, 11}));
  EXPECT_EQ(catalogue.ReadGameValues(18, wanted), (std::vector<int>{12, 10, -99, -99, 5, 10}));
  // Every game at once reads the same values.
  EXPECT_EQ(catalogue.ReadEveryGameValues(wanted),
            (std::map<int, std::vector<int>>{{3, {13, 20, -99, -99, 6, 11}}, {18, {12, 10, -99, -99, 5, 10}}}));
  // Without a line for parameter 0, the second wanted entry also becomes -99.
  WriteSparse(sparse({{1, {5, 6}}, {2, {10, 11}}, {3, {12, 13}}}));
  EXPECT_EQ(catalogue.ReadGameValues(3, wanted), (std::vector<int>{13, -99, -99, -99, 6, 11}));
  // A negative line number is no parameter, even when one is asked for.
  WriteSparse({"[Sect2]", MatrixLine(-5, {ValueField(1), ValueField(2)})});
  EXPECT_EQ(catalogue.ReadGameValues(3, wanted), (std::vector<int>(6, -99)));
}

TEST_F(GameLoadingTest, ReadGameValuesGivesMinus99ForAnUnreadableValue) {
  // Parameter 375 of game 3 is a number, but no game may have -7 tableau piles.
  WriteSparse({"[Sect2]", MatrixLine(1, {ValueField(1), "   bad    "}), MatrixLine(2, {ValueField(1)}),
               MatrixLine(375, {ValueField(10), ValueField(-7)})});
  const int wanted[] = {1, 2, 375};
  EXPECT_EQ(catalogue.ReadGameValues(3, wanted), (std::vector<int>{-99, -99, -99}));
  EXPECT_EQ(catalogue.ReadGameValues(18, wanted), (std::vector<int>{1, 1, 10}));
  EXPECT_EQ(catalogue.ReadEveryGameValues(wanted),
            (std::map<int, std::vector<int>>{{3, {-99, -99, -99}}, {18, {1, 1, 10}}}));
  EXPECT_TRUE(host.messages.empty());

  std::remove((dir / "GAMES.DAT").c_str());
  // A missing file gives no vector at all, as opposed to a vector of -99s.
  EXPECT_EQ(catalogue.ReadGameValues(18, wanted), std::nullopt);
  EXPECT_EQ(catalogue.ReadEveryGameValues(wanted), std::nullopt);
}

// Whatever the bytes, every operation returns, and a failure is always told.
TEST_F(GameLoadingTest, ArbitraryBytesNeverCrash) {
  // A fixed seed makes the noise the same on every run. About 256 in 300 draws add a random byte,
  // and the rest add newlines or section headers, so the parser enters its section handling.
  std::mt19937 random(2003);
  std::string noise;
  for (int i = 0; i < 20000; ++i) {
    const unsigned r = random() % 300;
    if (r < 256) noise.push_back(static_cast<char>(r));
    else if (r < 280) noise += "\n";
    else if (r < 290) noise += "\n[Sect1]\n";
    else noise += "\n[Sect2]\n";
  }
  const std::string cases[] = {
      "",
      std::string("\0\xff\r\n[Sect1]\n\x01", 12),
      "[Sect1]\r\n[Sect2]\r\n",
      "[Sect1]\n" + Scramble("008 018 10Spider") + "\n[Sect2]\n0024\n0375" + std::string(5000, 'P') + "\n",
      "[Sect1]\n" + Scramble("008 018 10Spider") + "\n[Sect2]\n" + std::string(100000, '9') + "\n",
      noise,
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    host.messages.clear();
    dir.Write("GAMES.DAT", cases[i]);
    // The same bytes also serve as the custom games file, so custom game lookups parse them too.
    dir.Write("data/GAM_CUST.DAT", cases[i]);
    Catalogue c(dir.path(), dir / "data/");
    const bool loaded = c.Load(host);
    // Loading the catalogue must show a message exactly when it fails.
    EXPECT_EQ(host.messages.size(), loaded ? 0u : 1u) << "case " << i;
    // The games include one in the catalogue, game 0, one in the custom range and -1.
    for (int game : {18, 0, 8000, -1}) {
      host.messages.clear();
      GameParameters params;
      PileRuleBackup backup;
      const bool ok = c.LoadGameParameters(host, game, params, backup);
      EXPECT_EQ(host.messages.size(), ok ? 0u : 1u) << "case " << i << " game " << game;
      if (!ok) {
        EXPECT_EQ(params, GameParameters{});
      }
    }
    const int wanted[] = {1, 375};
    // The results below are ignored; these calls only have to return.
    c.ReadGameValues(18, wanted);
    c.PopularGames();
    c.AllGameNames();
    // A screen width is set before CheckScreenForGame, which is given the host.
    host.screen.width = 640;
    c.CheckScreenForGame(host, 18);
  }
}

}  // namespace
}  // namespace orv
