#include <gtest/gtest.h>

#include <sstream>

#include "run_cli.h"
#include "platform/recording_host.h"
#include "records/results.h"
#include "records/section_file.h"
#include "support/temp_dir.h"

namespace orv::cli {
namespace {

class StatsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("Cfg.dat", "[Preference]\r\nUserDefault=Bob\r\n");
    for (bool won : {true, true, false}) Record(18, "Bob", won);
    Record(2, "Bob", false);
    Record(18, "Ann", true);
  }
  void Record(int game, const std::string& player, bool won) {
    ASSERT_EQ(RecordResult(host, dir.path(), {game, player, won, true}, false), RecordOutcome::Recorded);
  }

  test::TempDir dir;
  RecordingHost host;
};

TEST_F(StatsCommandTest, PrintsTheCurrentPlayersTableWithTotals) {
  const Result r = RunCli({"stats", "--data-folder", dir.path()});
  EXPECT_EQ(r.status, 0) << r.err;
  // Names come from the catalogue: the check is on the numbers.
  std::istringstream lines(r.out);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream s(line);
    for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  ASSERT_EQ(rows.size(), 4u) << r.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"game", "name", "played", "won", "lost", "won%"}));
  EXPECT_EQ(rows[1][0], "2");
  EXPECT_EQ((std::vector<std::string>(rows[1].begin() + 2, rows[1].end())),
            (std::vector<std::string>{"1", "0", "1", "0.0"}));
  EXPECT_EQ(rows[2][0], "18");
  EXPECT_FALSE(rows[2][1].empty());
  EXPECT_EQ((std::vector<std::string>(rows[2].begin() + 2, rows[2].end())),
            (std::vector<std::string>{"3", "2", "1", "66.7"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"total", "", "4", "2", "2", "50.0"}));

  const Result ann = RunCli({"stats", "--data-folder", dir.path(), "--player", "Ann"});
  EXPECT_EQ(ann.status, 0);
  EXPECT_NE(ann.out.find("\ntotal\t\t1\t1\t0\t100.0\n"), std::string::npos) << ann.out;
}

TEST_F(StatsCommandTest, ADamagedFileIsStatusOneAndLeftAsItWas) {
  std::string value = FindSectionValues(dir / "Stat_uni.dat", "Bob", {"GW-0018"})[0].value();
  value[5] = static_cast<char>(value[5] + 1);
  ASSERT_TRUE(WriteSectionValue(host, dir / "Stat_uni.dat", "Bob", "GW-0018", value));
  const std::string before = dir.Read("Stat_uni.dat");
  const Result r = RunCli({"stats", "--data-folder", dir.path()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find("is damaged"), std::string::npos) << r.err;
  EXPECT_EQ(dir.Read("Stat_uni.dat"), before);
  // Another player's counts are still readable.
  EXPECT_EQ(RunCli({"stats", "--data-folder", dir.path(), "--player", "Ann"}).status, 0);
}

TEST_F(StatsCommandTest, BadCommandLinesAreStatusTwo) {
  dir.Write("file", "x");
  const std::vector<std::vector<std::string>> lines = {
      {"stats", "--verbose"},
      {"stats", "--player"},
      {"stats", "--data-folder", dir / "file"},
  };
  for (const auto& args : lines) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_TRUE(r.out.empty()) << args.back();
    EXPECT_EQ(r.err.rfind("orvane-cli stats: ", 0), 0u) << r.err;
  }
}

}  // namespace
}  // namespace orv::cli
