/*
 * Tests how Catalogue reads the game definitions file and the custom games file, and how it
 * answers lookups by number, column, name, group and screen width. Each fixture test writes
 * GAMES.DAT, and data/GAM_CUST.DAT where needed, into a temporary directory. It then builds a
 * Catalogue over that directory, loads it through a RecordingHost, and checks both the answers and
 * the messages the host recorded. Catalogue and popular-game lines go through Scramble before they
 * are written, and one bad line is expected to fail the whole load with a single message.
 */
#include "games/catalogue.h"

#include <gtest/gtest.h>

#include "common/scramble.h"
#include "definitions_fixture.h"
#include "platform/recording_host.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

using test::CatalogueLine;
using test::DefinitionsText;
using test::FixtureGame;
using test::JoinLines;

// Each test gets a new fixture instance, so files and recorded messages never carry over from one
// test to the next.
class CatalogueTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  RecordingHost host;

  // The program directory holds GAMES.DAT, and custom games are read from the data subdirectory
  // below it.
  Catalogue Make() const { return Catalogue(dir.path(), dir / "data/"); }
  // Gives parameter 24 the value 1 in every game's column. A failed load marks the test as failed
  // without stopping it, so the checks that follow still run.
  Catalogue Loaded(const std::vector<FixtureGame>& games, const std::vector<int>& popular = {}) {
    dir.Write("GAMES.DAT", DefinitionsText(games, {{24, std::vector<int>(games.size(), 1)}}, popular));
    Catalogue catalogue = Make();
    EXPECT_TRUE(catalogue.Load(host));
    return catalogue;
  }
  // Lines are separated by carriage returns. The line number counts from the first line of the
  // file, section headers included.
  std::string DamagedText(int line, std::string_view detail) const {
    return "The game definitions file is damaged:\r" + (dir / "GAMES.DAT") + "\rline " + std::to_string(line) + ": " +
           std::string(detail) + "\rPlease reinstall the program.";
  }
};

// A line opens the section when it starts with the whole header, so "[Sect1] trailing" opens it
// but "[Sect11]" and "[sect1]" do not. Lines before the first header and lines under other headers
// are left out, while blank lines inside the section are kept.
TEST(ReadSection, CollectsEveryOccurrenceUpToTheNextBracket) {
  const std::vector<std::string> lines{"junk", "[Sect1]", "a", "", "b", "[Other]", "x",   "[Sect1]",
                                       "c",    "[sect1]", "d", "[Sect1] trailing",   "e", "[Sect11]", "f"};
  struct Case {
    const char* header;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"[Sect1]", {"a", "", "b", "c", "e"}},  // "[Sect11]" is another section
      {"[Other]", {"x"}},
      {"[sect1]", {"d"}},
      {"[Missing]", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadSection(lines, c.header), c.expected) << c.header;
}

TEST_F(CatalogueTest, MissingFileShowsTheErrorAndFails) {
  Catalogue catalogue = Make();
  EXPECT_FALSE(catalogue.Load(host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, "error");
  EXPECT_EQ(host.messages[0].title, "Error");
  // The expected text names the full path, built from the same directory the catalogue was given.
  EXPECT_EQ(host.messages[0].text, "Cannot find file:\r" + (dir / "GAMES.DAT") +
                                        "\rCopy the file into the directory that above is specified\r"
                                        "or reinstall the program.");
  EXPECT_TRUE(catalogue.GameList().empty());
}

TEST_F(CatalogueTest, FindsTheFileWhateverItsCase) {
  dir.Write("games.dat", DefinitionsText({{8, 18, "Spider"}}, {}));
  Catalogue catalogue = Make();
  EXPECT_TRUE(catalogue.Load(host));
  EXPECT_EQ(catalogue.GameName(18), "Spider");
  // Finding the file under another case must not produce any message.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CatalogueTest, DamagedCatalogueLineNamesFileAndLine) {
  struct Case {
    std::string line;  // unscrambled
    const char* detail;
  };
  const Case cases[] = {
      {"008 01", "the catalogue line is too short to hold a game number"},
      {"008 0x8 00Spider", "the game number is not a number from 0 to 999"},
      {"008 -12 00Spider", "the game number is not a number from 0 to 999"},
      {"0x8 018 00Spider", "the group code is not a number from 2 to 27"},
      {"028 018 00Spider", "the group code is not a number from 2 to 27"},
      {"-08 018 00Spider", "the group code is not a number from 2 to 27"},
  };
  // Each case rewrites the file and builds a new catalogue. One bad line rejects the whole load,
  // so even the valid first game is not listed.
  for (const auto& c : cases) {
    host.messages.clear();
    dir.Write("GAMES.DAT", JoinLines({"[Sect1]", Scramble(CatalogueLine({8, 1, "Fine"})), Scramble(c.line), "[Sect2]"}));
    Catalogue catalogue = Make();
    EXPECT_FALSE(catalogue.Load(host)) << c.line;
    ASSERT_EQ(host.messages.size(), 1u) << c.line;
    EXPECT_EQ(host.messages[0].kind, "error");
    EXPECT_EQ(host.messages[0].text, DamagedText(3, c.detail));
    EXPECT_TRUE(catalogue.GameList().empty()) << c.line;
  }
}

// A [Sect2] section alone does not satisfy the loader, and the message must name the missing
// catalogue section.
TEST_F(CatalogueTest, FileWithoutCatalogueSectionIsDamaged) {
  dir.Write("GAMES.DAT", JoinLines({"[Sect2]", "0024"}));
  Catalogue catalogue = Make();
  EXPECT_FALSE(catalogue.Load(host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("[Sect1] is missing"), std::string::npos);
}

// Empty and all-blank lines stay in the game list as empty entries, so Nine sits at column 3 after
// Seven and the two blank lines. These entries match no name search and are left out of the sorted
// name list.
TEST_F(CatalogueTest, BlankLinesHoldNoGameButKeepTheirPlace) {
  dir.Write("GAMES.DAT", JoinLines({"[Sect1]", Scramble(CatalogueLine({8, 7, "Seven"})), "", "   ",
                                    Scramble(CatalogueLine({8, 9, "Nine"})), "[Sect2]"}));
  Catalogue catalogue = Make();
  ASSERT_TRUE(catalogue.Load(host));
  EXPECT_EQ(catalogue.GameList().size(), 4u);
  EXPECT_EQ(catalogue.FindGameColumn(9), 3);
  EXPECT_EQ(catalogue.FindGameByName(""), -1);
  EXPECT_EQ(catalogue.AllGameNames(), (std::vector<std::string>{"Nine", "Seven"}));
}

// A number is first tried as a column: if that column holds the game, it wins; otherwise the list
// is searched from the top. Traced: 18 hits column 18 directly although column 2 also holds 18.
// Column 3 holds 50, so 3 is searched for and found at column 1. 100 lies beyond the 19 columns
// and is found at column 0. 99, -1 and 8000-range numbers find nothing.
TEST_F(CatalogueTest, FindGameColumnPrefersTheDirectHitThenSearches) {
  std::vector<FixtureGame> games;
  for (int i = 0; i < 19; ++i) games.push_back({8, 100 + i, "Filler " + std::to_string(i)});
  games[2].number = 18;  // a first match that the direct hit must win over
  games[18].number = 18;
  games[1].number = 3;   // position 3 holds another game: search
  games[4].number = 3;
  games[3].number = 50;
  const Catalogue catalogue = Loaded(games);
  struct Case {
    int game;
    int column;
  };
  const Case cases[] = {{18, 18}, {3, 1}, {50, 3}, {100, 0}, {99, -1}, {-1, -1}, {8000, -1}, {8018, -1}};
  for (const auto& c : cases) EXPECT_EQ(catalogue.FindGameColumn(c.game), c.column) << c.game;
}

// Listed games answer from their catalogue line. Unlisted numbers, negative ones included, give an
// empty name and group -1. 8000 and 8500 return the caller's text and group 800 without any custom
// file present.
TEST_F(CatalogueTest, NameAndGroupOfCatalogueAndCustomGames) {
  const Catalogue catalogue = Loaded({{8, 18, "Spider"}, {27, 5, "Sly Fox"}});
  struct Case {
    int game;
    const char* name;
    int group;
  };
  const Case cases[] = {
      {18, "Spider", 8}, {5, "Sly Fox", 27}, {7, "", -1}, {-3, "", -1}, {8500, "caller's text", 800}, {8000, "caller's text", 800},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(catalogue.GameName(c.game, "caller's text"), c.name) << c.game;
    EXPECT_EQ(catalogue.GameGroup(c.game), c.group) << c.game;
  }
}

// Catalogue numbers resolve from the catalogue alone. A custom number resolves only when
// GAM_CUST.DAT lists it and its base game appears in the catalogue.
TEST_F(CatalogueTest, RememberedGameIsWhatTheCatalogueOrTheCustomFileHolds) {
  const Catalogue catalogue = Loaded({{8, 18, "Spider"}, {27, 5, "Sly Fox"}});
  struct Case {
    int game;
    int number;  // -1: no game
    const char* name;
  };
  const Case withoutCustomFile[] = {
      {18, 18, "Spider"}, {5, 5, "Sly Fox"}, {7, -1, ""}, {-1, -1, ""}, {8001, -1, ""}, {9999, -1, ""},
  };
  for (const auto& c : withoutCustomFile) {
    const NamedGame got = catalogue.ResolveRememberedGame(c.game);
    EXPECT_EQ(got.number, c.number) << c.game;
    EXPECT_EQ(got.name, c.name) << c.game;
  }
  // The custom file is written after Load, and the lookups below still see it.
  dir.Write("data/GAM_CUST.DAT", test::CustomGamesText({{8001, "My Spider", 18, ""}, {8002, "Orphan", 77, ""}}));
  const Case withCustomFile[] = {
      {8001, 8001, "My Spider"}, {8002, -1, ""},  // its base game is not listed
      {8003, -1, ""}, {18, 18, "Spider"},
  };
  for (const auto& c : withCustomFile) {
    const NamedGame got = catalogue.ResolveRememberedGame(c.game);
    EXPECT_EQ(got.number, c.number) << c.game;
    EXPECT_EQ(got.name, c.name) << c.game;
  }
}

// Case and trailing blanks of the query are ignored, but leading blanks are not, and only whole
// names match. When two names differ only in case, the first listed game, 18, wins over 30.
TEST_F(CatalogueTest, FindGameByNameIgnoresCaseAndTrailingBlanksOnly) {
  const Catalogue catalogue = Loaded({{8, 18, "Spider"}, {8, 24, "Spider Two"}, {8, 30, "spider"}});
  struct Case {
    const char* name;
    int game;
  };
  const Case cases[] = {
      {"Spider", 18}, {"spider  ", 18}, {"SPIDER", 18}, {"  spider  ", -1}, {"spider two", 24}, {"Spid", -1}, {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(catalogue.FindGameByName(c.name), c.game) << '"' << c.name << '"';
}

TEST_F(CatalogueTest, PopularGamesInFileOrder) {
  const Catalogue catalogue = Loaded({{8, 18, "Spider"}}, {18, 5, 240});
  EXPECT_EQ(catalogue.PopularGames(), (std::vector<int>{18, 5, 240}));
}

// PopularGames reads the file itself, without Load. A line counts when it is a whole number from 0
// to 999 once its surrounding blanks are set aside, so "x1", "-5" and "1000" are dropped. An empty
// file yields no games.
TEST_F(CatalogueTest, PopularGamesSkipLinesThatHoldNoNumber) {
  dir.Write("GAMES.DAT", JoinLines({"[Sect1]", "[SectS]", Scramble("18"), "", Scramble("x1"), Scramble(" 7 "),
                                    Scramble("-5"), Scramble("1000"), Scramble("999")}));
  EXPECT_EQ(Make().PopularGames(), (std::vector<int>{18, 7, 999}));
  dir.Write("GAMES.DAT", "");
  EXPECT_TRUE(Make().PopularGames().empty());
}

// Custom names join the catalogue names, and the sort ignores case, so "aces up" comes before
// "Klondike" and "zed" comes last.
TEST_F(CatalogueTest, AllGameNamesMixesCatalogueAndCustomGamesSorted) {
  dir.Write("data/GAM_CUST.DAT", test::CustomGamesText({{8001, "zed", 18, ""}, {8002, "My Spider", 18, ""}}));
  const Catalogue catalogue = Loaded({{8, 18, "Spider"}, {9, 1, "aces up"}, {5, 2, "Klondike"}});
  EXPECT_EQ(catalogue.AllGameNames(), (std::vector<std::string>{"aces up", "Klondike", "My Spider", "Spider", "zed"}));
}

TEST_F(CatalogueTest, NarrowScreenRefusesGamesThatNeedTheWiderOne) {
  dir.Write("data/GAM_CUST.DAT", test::CustomGamesText({{8001, "My Spider", 18, ""}}));
  const Catalogue catalogue = Loaded({{8, 18, "Spider", true}, {7, 5, "Small"}});
  struct Case {
    int width;
    int game;
    bool passes;
  };
  // Flagged games are refused below 650 pixels of width. The refusal is one message whose text
  // names 640x480 even at width 649. Custom game 8001 takes the flag of its base game 18, and
  // unflagged or unknown numbers pass at 640.
  const Case cases[] = {
      {640, 18, false}, {649, 18, false}, {650, 18, true}, {800, 18, true},
      {640, 5, true},                                   // no wide-screen flag
      {640, 8001, false},                               // a custom game is judged by its base game
      {640, 777, true},  {640, 8009, true},             // unknown games pass
  };
  for (const auto& c : cases) {
    host.messages.clear();
    host.screen.width = c.width;
    EXPECT_EQ(catalogue.CheckScreenForGame(host, c.game), c.passes) << c.width << " " << c.game;
    if (c.passes) {
      EXPECT_TRUE(host.messages.empty()) << c.width << " " << c.game;
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].kind, "message");
      EXPECT_EQ(host.messages[0].text,
                "Your video card's display is 640x480 pixels.\rYou can't play: Spider\r"
                "Please set your screen resolution to 800x600 pixels or higher.");
    }
  }
}

}  // namespace
}  // namespace orv
