#include "records/results.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "common/scramble.h"
#include "common/text.h"
#include "platform/files.h"
#include "platform/recording_host.h"
#include "records/result_values.h"
#include "records/section_file.h"
#include "records/statistics.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

// The filler digits are fixed so that a file's bytes can be compared.
const RandomDigit kFour = [] { return 4; };

class ResultsTest : public ::testing::Test {
 protected:
  RecordOutcome Record(int game, const std::string& player, bool won, bool counted = true, bool disabled = false) {
    return RecordResult(host, dir.path(), GameResult{game, player, won, counted}, disabled, kFour);
  }
  std::vector<GameTally> Games(const std::string& player) const {
    return ReadPlayerStatistics(dir.path(), player).games;
  }
  std::string Stored(const std::string& player, const std::string& key) const {
    return FindSectionValues(dir / "Stat_uni.dat", player, {key})[0].value_or("<missing>");
  }

  test::TempDir dir;
  RecordingHost host;
};

TEST_F(ResultsTest, RecordedGamesReadBackPerPlayer) {
  // Trailing blanks are the session record's padding, not the name.
  for (bool won : {true, false, true, true}) EXPECT_EQ(Record(12, "Bob                ", won), RecordOutcome::Recorded);
  EXPECT_EQ(Record(0, "Bob", false), RecordOutcome::Recorded);
  EXPECT_EQ(Record(7999, "Bob", false), RecordOutcome::Recorded);
  EXPECT_EQ(Record(12, "Ann", false), RecordOutcome::Recorded);

  EXPECT_EQ(Games("Bob"), (std::vector<GameTally>{{0, 0, 1}, {12, 3, 1}, {7999, 0, 1}}));
  EXPECT_EQ(Games("Ann"), (std::vector<GameTally>{{12, 0, 1}}));
  const auto stats = ReadPlayerStatistics(dir.path(), "Bob");
  EXPECT_FALSE(stats.damaged);
  EXPECT_EQ(stats.totals.won, 3);
  EXPECT_EQ(stats.totals.lost, 3);
  EXPECT_TRUE(host.messages.empty());

  const std::string text = dir.Read("Stat_uni.dat");
  EXPECT_EQ(text.rfind("[Bob]\r\nGW-0012=", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n[Ann]\r\nGW-0012="), std::string::npos) << text;
}

TEST_F(ResultsTest, AFirstWinStoresBothValuesWithTheirLayoutAndChecksums) {
  ASSERT_EQ(Record(12, "Bob", true), RecordOutcome::Recorded);
  const std::string won = UnscrambleWithKey(Stored("Bob", "GW-0012"), kResultsKey);
  const std::string lost = UnscrambleWithKey(Stored("Bob", "GL-0012"), kResultsKey);
  // Count 000001 between the filler digits, then the checksum.
  EXPECT_EQ(won.substr(0, 10), "4004004014");
  EXPECT_EQ(lost.substr(0, 10), "4400400400");
  EXPECT_EQ(won.substr(10), IntToFixed(ResultChecksum("GW-0012" + won.substr(0, 10)), 6));
  EXPECT_EQ(lost.substr(10), IntToFixed(ResultChecksum("GL-0012" + lost.substr(0, 10)), 6));
  EXPECT_NE(lost.substr(10), "000000");
}

TEST_F(ResultsTest, AnyChangedCharacterResetsTheFileWithTheMessage) {
  for (const char* key : {"GW-0012", "GL-0012"})
    for (int at = 0; at < kResultValueSize; ++at) {
      test::TempDir d;
      RecordingHost h;
      ASSERT_EQ(RecordResult(h, d.path(), {12, "Bob", true, true}, false, kFour), RecordOutcome::Recorded);
      ASSERT_EQ(RecordResult(h, d.path(), {5, "Ann", true, true}, false, kFour), RecordOutcome::Recorded);
      std::string value = FindSectionValues(d / "Stat_uni.dat", "Bob", {key})[0].value();
      value[static_cast<size_t>(at)] = static_cast<char>(value[static_cast<size_t>(at)] + 1);
      ASSERT_TRUE(WriteSectionValue(h, d / "Stat_uni.dat", "Bob", key, value));
      h.messages.clear();
      h.pointerChanges.clear();

      EXPECT_EQ(RecordResult(h, d.path(), {12, "Bob", false, true}, false, kFour), RecordOutcome::Reset)
          << key << " character " << at + 1;
      EXPECT_FALSE(d.Exists("Stat_uni.dat")) << key << " character " << at + 1;
      EXPECT_EQ(h.Texts(), std::vector<std::string>{std::string(kResultsCorruptMessage)});
      EXPECT_EQ(h.waitedMs, 2000);
      EXPECT_EQ(h.pointerChanges, (std::vector<Pointer>{Pointer::Hourglass, Pointer::Arrow}));
    }
}

TEST_F(ResultsTest, TheStatisticsReportADamagedValueWithoutChangingTheFile) {
  ASSERT_EQ(Record(12, "Bob", true), RecordOutcome::Recorded);
  std::string value = Stored("Bob", "GL-0012");
  value[3] = static_cast<char>(value[3] + 2);
  ASSERT_TRUE(WriteSectionValue(host, dir / "Stat_uni.dat", "Bob", "GL-0012", value));
  const std::string before = dir.Read("Stat_uni.dat");
  const auto stats = ReadPlayerStatistics(dir.path(), "Bob");
  EXPECT_TRUE(stats.damaged);
  EXPECT_NE(stats.problem.find("GL-0012"), std::string::npos) << stats.problem;
  EXPECT_EQ(dir.Read("Stat_uni.dat"), before);
}

TEST_F(ResultsTest, OnlyCountedGamesWithStatisticsOnAreRecorded) {
  struct Case {
    const char* name;
    int game;
    const char* player;
    bool counted, disabled;
  };
  const Case cases[] = {
      {"first custom game", 8000, "Bob", true, false},
      {"last custom game", 9999, "Bob", true, false},
      {"no game", -1, "Bob", true, false},
      {"not dealt by New game", 12, "Bob", false, false},
      {"statistics switched off", 12, "Bob", true, true},
      {"no player", 12, "   ", true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Record(c.game, c.player, true, c.counted, c.disabled), RecordOutcome::NotRecorded) << c.name;
    EXPECT_FALSE(dir.Exists("Stat_uni.dat")) << c.name;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResultsTest, AFailedRewriteKeepsTheOldCountsReadable) {
  ASSERT_EQ(Record(12, "Bob", true), RecordOutcome::Recorded);
  const std::string before = dir.Read("Stat_uni.dat");
  // A file the rewrite may not replace stands for any rewrite that stops
  // before its final rename.
  ASSERT_EQ(::chmod((dir / "Stat_uni.dat").c_str(), 0444), 0);
  EXPECT_EQ(Record(12, "Bob", true), RecordOutcome::WriteFailed);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Error in deleting the file: " + (dir / "Stat_uni.dat")});
  EXPECT_EQ(dir.Read("Stat_uni.dat"), before);
  EXPECT_EQ(Games("Bob"), (std::vector<GameTally>{{12, 1, 0}}));
}

TEST_F(ResultsTest, WritingKeepsEveryOtherLineAndAddsMissingKeysToTheirSection) {
  dir.Write("Stat_glo.dat", "[Version]\r\nVOvS=0300\r\n\r\n[Bob]\r\nA=1\r\n\r\n[Bobby]\r\nA=2\r\n");
  ASSERT_TRUE(WriteSectionValues(host, dir / "Stat_glo.dat", "Bob", {{"A", "7"}, {"B", "8"}}));
  ASSERT_TRUE(WriteSectionValue(host, dir / "Stat_glo.dat", "Cy", "A", "9"));
  EXPECT_EQ(dir.Read("Stat_glo.dat"),
            "[Version]\r\nVOvS=0300\r\n\r\n[Bob]\r\nA=7\r\nB=8\r\n\r\n[Bobby]\r\nA=2\r\n[Cy]\r\nA=9\r\n");
  EXPECT_EQ(ReadSectionValues(dir / "Stat_glo.dat", "Bobby", {"A", "B"}, {"x", "y"}),
            (std::vector<std::string>{"2", "y"}));
  EXPECT_EQ(ReadSectionValues(dir / "missing.dat", "Bob", {"A"}, {"x"}), std::vector<std::string>{"x"});
}

class PlayerResultsTest : public ResultsTest {
 protected:
  // A results log line with the player in columns 82-111.
  static std::string LogLine(const std::string& player, const std::string& outcome) {
    std::string line = "  0312" + std::string(19, ' ') + "0018" + std::string(52, ' ');
    return line + PadRight(player, 30) + " " + outcome;
  }
  void SetUp() override {
    for (bool won : {true, false}) {
      Record(18, "Bob", won);
      Record(18, "Bobby", true);
    }
    ASSERT_TRUE(EnsureResultsFiles(host, dir.path(), "Bob"));
    dir.Write("STAT.DAT", "[Version]\r\nVersion=0300\r\n[18]\r\nBob=1\r\nBobby=2\r\n");
    dir.Write("Stat_log.dat", LogLine("Bob", "Won") + "\r\n" + LogLine("Bobby", "Lost") + "\r\n");
    dir.Write("Stat_prg_Bob.dat", "digest");
  }
};

TEST_F(PlayerResultsTest, EnsuringCreatesHeadersAndTheDigestOfTheLog) {
  test::TempDir d;
  d.Write("Stat_log.dat", LogLine("Bob", "Won") + "\r\n" + LogLine("Bobby", "Lost") + "\r\n" + LogLine("Bob", "Lost"));
  ASSERT_TRUE(EnsureResultsFiles(host, d.path(), "Bob"));
  EXPECT_EQ(d.Read("STAT.DAT"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(d.Read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(d.Read("Stat_glo.dat"), "[Version]\r\nVOvS=0300\r\n");
  // Game 0018 -> 0+33, 18+33; columns 3-6 "0312" -> 3+33, 12+100 (won) or 12+50.
  EXPECT_EQ(d.Read("Stat_prg_Bob.dat"), std::string("!3$p!3$>"));
}

TEST_F(PlayerResultsTest, ARenamedPlayerKeepsTheResultsAndNamesAlikeAreLeftAlone) {
  std::vector<int> progress;
  ASSERT_TRUE(RenamePlayerInResults(host, dir.path(), "Bob ", "Alice", [&](int n) { progress.push_back(n); }));
  EXPECT_EQ(Games("Alice"), (std::vector<GameTally>{{18, 1, 1}}));
  EXPECT_TRUE(Games("Bob").empty());
  EXPECT_EQ(Games("Bobby"), (std::vector<GameTally>{{18, 2, 0}}));
  EXPECT_EQ(dir.Read("STAT.DAT"), "[Version]\r\nVersion=0300\r\n[18]\r\nAlice=1\r\nBobby=2\r\n");
  EXPECT_EQ(dir.Read("Stat_log.dat"), LogLine("Alice", "Won") + "\r\n" + LogLine("Bobby", "Lost") + "\r\n");
  EXPECT_FALSE(dir.Exists("Stat_prg_Bob.dat"));
  EXPECT_EQ(dir.Read("Stat_prg_Alice.dat"), "digest");
  EXPECT_EQ(progress.front(), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PlayerResultsTest, RenamingWithoutResultsFilesChangesNothing) {
  test::TempDir empty;
  EXPECT_TRUE(RenamePlayerInResults(host, empty.path(), "Bob", "Alice"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(empty.Exists("Stat_uni.dat"));
}

TEST_F(PlayerResultsTest, ADeletedPlayerLeavesNoResultsForANewPlayerOfTheName) {
  ASSERT_TRUE(DeletePlayerResults(host, dir.path(), "Bob"));
  EXPECT_TRUE(Games("Bob").empty());
  EXPECT_EQ(Games("Bobby"), (std::vector<GameTally>{{18, 2, 0}}));
  EXPECT_EQ(dir.Read("STAT.DAT"),
            "[Version]\r\nVersion=0300\r\n[18]\r\nBob=000000 000000 000000 000000 000000 000000 000000000000 "
            "000000000000\r\nBobby=2\r\n");
  EXPECT_EQ(dir.Read("Stat_log.dat"), LogLine("Bobby", "Lost") + "\r\n");
  EXPECT_FALSE(dir.Exists("Stat_prg_Bob.dat"));
  // A new player of the old name starts from nothing.
  EXPECT_EQ(Record(18, "Bob", true), RecordOutcome::Recorded);
  EXPECT_EQ(Games("Bob"), (std::vector<GameTally>{{18, 1, 0}}));
}

// Each file of a folder with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadFileBytes(entry.path().string()).value_or("<unreadable>");
  return files;
}

// An engine built without a data folder passes an empty one. The folder the
// process runs in holds results files of the same names, some missing, one
// of an old version: none is created, changed or removed, and no message is
// shown for it.
TEST_F(PlayerResultsTest, WithoutADataFolderTheCurrentFolderIsNeverTouched) {
  const test::TempDir here;
  here.Write("Stat_uni.dat", dir.Read("Stat_uni.dat"));
  here.Write("STAT.DAT", dir.Read("STAT.DAT"));
  here.Write("Stat_log.dat", dir.Read("Stat_log.dat"));
  here.Write("STAT_SCR.DAT", "[Version]\r\nVersion=0200\r\n0123 Bob\r\n");
  here.Write("Cfg.dat", "[Preference]\r\nCards_Animate=S\r\n");
  const auto before = FolderFiles(here.path());
  const test::CurrentFolder inHere(here.path());
  const ProfileFile settings(here / "Cfg.dat");
  struct Case {
    const char* name;
    std::function<bool()> call;  // true when the call reported the error
  };
  const Case cases[] = {
      {"record",
       [&] {
         return RecordResult(host, "", {18, "Bob", true, true}, false, kFour) == RecordOutcome::NoDataFolder;
       }},
      {"ensure", [&] { return !EnsureResultsFiles(host, "", "Bob"); }},
      {"rename", [&] { return !RenamePlayerInResults(host, "", "Bob", "Alice"); }},
      {"delete", [&] { return !DeletePlayerResults(host, "", "Bob"); }},
      {"upgrade",
       [&] {
         UpgradeScoreFile(host, "", settings);
         return true;
       }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.call()) << c.name;
    EXPECT_EQ(FolderFiles(here.path()), before) << c.name;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ResultsTest, AnOldScoreFileIsUpgradedOnce) {
  dir.Write("STAT_SCR.DAT", "[Version]\r\nVersion=0200\r\n0123 score\r\nother\r\n");
  dir.Write("Cfg.dat", "[Preference]\r\nCards_Animate=S\r\nConfirmQuit=N\r\n");
  const ProfileFile settings(dir / "Cfg.dat");
  UpgradeScoreFile(host, dir.path(), settings);
  const std::string upgraded = "[Version]\r\nVersion=0300\r\n\r\n" + PadRight("0123 score", 89) + " x\r\nother\r\n";
  EXPECT_EQ(dir.Read("STAT_SCR.DAT"), upgraded);
  EXPECT_EQ(settings.ReadString("Preference", "Cards_Animate", ""), "Y");
  EXPECT_EQ(settings.ReadString("Preference", "ConfirmQuit", ""), "N");
  UpgradeScoreFile(host, dir.path(), settings);
  EXPECT_EQ(dir.Read("STAT_SCR.DAT"), upgraded);
}

}  // namespace
}  // namespace orv
