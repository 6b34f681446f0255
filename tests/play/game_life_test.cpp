// The life of one game: its clock, the question before it is abandoned,
// and how its end is recorded.
#include "play/game_life.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/recording_host.h"
#include "play/new_deal.h"
#include "records/statistics.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

ClockTime At(int hour, int minute, int second) {
  ClockTime t;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

TEST(ClockTextTest, ShowsTheTimeSinceTheStartAlsoPastMidnight) {
  struct Case {
    ClockTime start, now;
    const char* shown;
  };
  const Case cases[] = {
      {At(10, 0, 0), At(10, 0, 0), "0:00:00"},
      {At(10, 0, 0), At(11, 2, 3), "1:02:03"},
      {At(0, 0, 0), At(23, 59, 59), "23:59:59"},
      // Over midnight the formula loses a second.
      {At(23, 59, 50), At(0, 0, 10), "0:00:19"},
      {At(22, 0, 0), At(1, 0, 0), "2:59:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.start, c.now), c.shown);
}

TEST(ClockTextTest, ElapsedSecondsReadsTheTimeShownAndZeroForAnythingElse) {
  const std::pair<const char*, int> cases[] = {
      {"0:00:19", 19}, {"1:02:03", 3723}, {"23:59:59", 86399}, {"0:00:00", 0},    {"", 0},
      {"abc", 0},      {"1:60:00", 0},    {"1:02", 0},         {"1:02:03:04", 0}, {"::", 0},
      {"-1:00:00", 0}, {"1:02:0x", 0},    {"1.02.03", 0},      {"123:00:00", 0},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(ElapsedSeconds(text), seconds) << '"' << text << '"';
}

// Records which way the table was drawn, in order ('g' the game laid out,
// 'p' a pile, 't' the table, 'd' a dealt table), and how many tableau piles
// the game had when its table was laid out.
class DrawnTables : public View {
 public:
  void PileChanged(std::string_view) override { log += 'p'; }
  void TableChanged() override {
    ++changed;
    log += 't';
  }
  void TableDealt() override {
    ++dealt;
    log += 'd';
  }
  void GameChanged() override {
    ++games;
    log += 'g';
    if (game != nullptr) laidOutTableaux = game->params[P::TableauCount];
  }
  int changed = 0, dealt = 0, games = 0;
  std::string log;
  const Game* game = nullptr;
  int laidOutTableaux = -1;
};

// Spider (game 18) of the definitions file, with the default players.
class GameLifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->CurrentGame(), kSpider);
    ASSERT_EQ(Player(), "Player 1");
    engine->view = &view;
    // Spider's autoplay would move cards after the deal; most tests look
    // elsewhere.
    engine->game.autoplay = false;
  }

  Engine& e() { return *engine; }
  std::string Player() const { return engine->session.Get(sr::PlayerName); }
  std::string DealNumber() const { return engine->session.Get(sr::DealNumber); }
  GameTally Tally(int game = kSpider, std::string_view player = "Player 1") const {
    for (const GameTally& t : ReadPlayerStatistics(engine->folders.data, player).games)
      if (t.game == game) return t;
    return GameTally{game};
  }
  GameTally Expect(long long won, long long lost, int game = kSpider) const { return GameTally{game, won, lost}; }
  int Confirms() const {
    int n = 0;
    for (const auto& m : host.messages) n += m.kind == "confirm";
    return n;
  }
  void ClearTable() { engine->game.table.ClearPiles(); }

  static constexpr int kSpider = 18;
  static constexpr int kSpiderOneSuit = 180;
  RecordingHost host;
  test::TempDir program;
  test::TempDir home;
  std::unique_ptr<Engine> engine;
  DrawnTables view;
};

TEST_F(GameLifeTest, ANewGameDealsAfreshAndStartsTheClock) {
  host.clock = At(9, 30, 0);
  ASSERT_TRUE(NewGameCommand(e()));
  EXPECT_TRUE(e().play.inProgress);
  EXPECT_TRUE(e().play.counted);
  EXPECT_TRUE(e().play.clockRunning);
  EXPECT_EQ(e().play.timeText, "0:00:00");
  EXPECT_TRUE(e().game.state.dealFinished);
  EXPECT_EQ(view.dealt, 1);
  EXPECT_TRUE(host.messages.empty()) << "no game was in progress: nothing to ask";

  host.clock = At(9, 31, 5);
  ClockTick(e());
  EXPECT_EQ(e().play.timeText, "0:01:05");
  EXPECT_EQ(ElapsedSeconds(e().play.timeText), 65);
}

TEST_F(GameLifeTest, TheQuestionBeforeAbandoningKeepsOrEndsTheGame) {
  e().session.Put(sr::ConfirmQuitGame, "Y");
  host.clock = At(9, 30, 0);
  ASSERT_TRUE(NewGameCommand(e()));
  const std::string deal = DealNumber();

  host.confirmAnswer = false;
  host.clock = At(9, 40, 0);
  EXPECT_FALSE(NewGameCommand(e()));
  ASSERT_EQ(host.Texts(), std::vector<std::string>{"Quit this game?"});
  EXPECT_TRUE(e().play.inProgress);
  EXPECT_EQ(DealNumber(), deal);
  EXPECT_TRUE(e().play.clockRunning);
  ClockTick(e());
  EXPECT_EQ(e().play.timeText, "0:10:00") << "the clock kept its start";
  EXPECT_EQ(Tally(), Expect(0, 0));

  host.confirmAnswer = true;
  EXPECT_TRUE(NewGameCommand(e()));
  EXPECT_EQ(Confirms(), 2);
  EXPECT_EQ(Tally(), Expect(0, 1)) << "the abandoned game counts as lost";
  EXPECT_NE(DealNumber(), deal);
  EXPECT_TRUE(e().play.inProgress);
}

TEST_F(GameLifeTest, WithoutTheSettingAnAbandonedGameIsRecordedWithoutAsking) {
  ASSERT_TRUE(NewGameCommand(e()));
  ASSERT_TRUE(NewGameCommand(e()));
  EXPECT_EQ(Confirms(), 0);
  EXPECT_EQ(Tally(), Expect(0, 1));
}

TEST_F(GameLifeTest, AWonGameIsRecordedOnceAndTheNextNewGameAsksNothing) {
  e().session.Put(sr::ConfirmQuitGame, "Y");
  host.clock = At(9, 0, 0);
  ASSERT_TRUE(NewGameCommand(e()));
  EXPECT_FALSE(CheckForWin(e())) << "a dealt table is not won";
  ClearTable();
  host.clock = At(9, 12, 34);
  const int waited = host.waitedMs;
  host.sounds.clear();
  host.messages.clear();
  ASSERT_TRUE(CheckForWin(e()));
  EXPECT_FALSE(e().play.inProgress);
  EXPECT_FALSE(e().play.won);
  EXPECT_FALSE(e().play.clockRunning);
  EXPECT_EQ(e().play.timeText, "0:12:34") << "the clock shows when the game ended";
  EXPECT_TRUE(e().game.state.autoplayStop);
  EXPECT_EQ(host.waitedMs - waited, kBeforeWinMs);
  EXPECT_EQ(host.sounds, std::vector<std::string>{"Won"});
  EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string(kWonMessage)});
  EXPECT_EQ(Tally(), Expect(1, 0));

  EXPECT_FALSE(CheckForWin(e())) << "an ended game is not won again";
  EXPECT_FALSE(EndGame(e()));
  ASSERT_TRUE(NewGameCommand(e()));
  EXPECT_EQ(Confirms(), 0);
  EXPECT_EQ(Tally(), Expect(1, 0));
  EXPECT_TRUE(e().play.inProgress);
}

TEST_F(GameLifeTest, AGameWithATargetScoreIsJudgedByItsScoreWhateverEndsIt) {
  struct Case {
    const char* score;
    bool won;
  };
  for (const Case c : {Case{"200", true}, Case{"150", true}, Case{"149", false}}) {
    ASSERT_TRUE(NewGameCommand(e()));
    e().game.params.Set(P::TargetScore, 150);
    e().session.Put(sr::Score, c.score);
    const GameTally before = Tally();
    EXPECT_EQ(EndGame(e()), c.won) << c.score;
    EXPECT_EQ(Tally(), Expect(before.won + c.won, before.lost + !c.won)) << c.score;
  }
}

TEST_F(GameLifeTest, TheEndOfAMemoryGameIsSummedUpWithItsVerdict) {
  struct Case {
    int family;
    const char* score;
    const char* page;  // empty: no summary
    bool won;
  };
  const Case cases[] = {
      {37, "150", "Pairs", true},
      {39, "-20", "Concentration", false},
      {36, "0", "Ace-To-King", false},
      {35, "150", "", true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(NewGameCommand(e()));
    e().game.params.Set(P::Family, c.family);
    e().game.params.Set(P::TargetScore, 100);
    e().session.Put(sr::Score, c.score);
    host.memoryEnds.clear();
    EXPECT_EQ(EndGame(e()), c.won) << c.family;
    if (*c.page == '\0') {
      EXPECT_TRUE(host.memoryEnds.empty()) << c.family;
      continue;
    }
    ASSERT_EQ(host.memoryEnds.size(), 1u) << c.family;
    EXPECT_EQ(host.memoryEnds[0].page, c.page);
    EXPECT_EQ(host.memoryEnds[0].won, c.won) << c.family;
    EXPECT_EQ(host.memoryEnds[0].total, c.score);
    EXPECT_EQ(host.memoryEnds[0].target, "100)");
  }
}

TEST_F(GameLifeTest, ANewGameAfterAWinByScoreShowsTheWinAndDealsOnlyWhenAskedAgain) {
  ASSERT_TRUE(NewGameCommand(e()));
  e().game.params.Set(P::TargetScore, 150);
  e().session.Put(sr::Score, "200");
  EXPECT_FALSE(NewGameCommand(e()));
  EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string(kWonMessage)});
  EXPECT_EQ(Tally(), Expect(1, 0));
  EXPECT_FALSE(e().play.inProgress);
  EXPECT_TRUE(NewGameCommand(e()));
  EXPECT_TRUE(e().play.inProgress);
}

TEST_F(GameLifeTest, OnlyCountedGamesAreRecordedAndOnlyWhileStatisticsAreOn) {
  struct Case {
    bool counted;
    bool statisticsOff;
    long long recorded;
  };
  for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
    e().startup.disableStatistics = c.statisticsOff;
    ASSERT_TRUE(StartGame(e(), {.counted = c.counted}));
    const GameTally before = Tally();
    EXPECT_FALSE(EndGame(e()));
    EXPECT_EQ(Tally().lost - before.lost, c.recorded) << c.counted << c.statisticsOff;
    EXPECT_FALSE(e().play.inProgress);
  }
}

TEST_F(GameLifeTest, RestartingReplaysTheDealAndEveryAttemptCounts) {
  ASSERT_TRUE(NewGameCommand(e()));
  const std::string deal = DealNumber();
  const std::string firstPile = e().game.table.Tableau(0);
  e().game.table.ClearPiles();
  ASSERT_TRUE(RestartDealCommand(e()));
  EXPECT_EQ(DealNumber(), deal);
  EXPECT_EQ(e().game.table.Tableau(0), firstPile);
  EXPECT_EQ(Tally(), Expect(0, 1));
  EXPECT_TRUE(e().play.counted);
  EXPECT_FALSE(EndGame(e()));
  EXPECT_EQ(Tally(), Expect(0, 2));
}

TEST_F(GameLifeTest, EndingWhenNoGameIsInProgressDoesNothing) {
  EXPECT_FALSE(EndGame(e()));
  e().play.won = true;
  EXPECT_FALSE(EndGame(e()));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(Tally(), Expect(0, 0));
}

TEST_F(GameLifeTest, NothingIsAbandonedWhileTheWinIsCelebrated) {
  ASSERT_TRUE(NewGameCommand(e()));
  const std::string deal = DealNumber();
  e().play.animating = true;
  EXPECT_FALSE(ConfirmAbandon(e()));
  EXPECT_FALSE(NewGameCommand(e()));
  EXPECT_EQ(DealNumber(), deal);
  EXPECT_TRUE(e().play.inProgress);
}

TEST_F(GameLifeTest, TheDealWaitsBeforeAutoplayOnlyWhenAutoplayRuns) {
  struct Case {
    int offered;
    bool switchedOn;
    int waited;
  };
  for (const Case c : {Case{1, true, kAutoplayAfterDealMs}, Case{1, false, 0}, Case{0, true, 0}}) {
    e().game.params.Set(P::AutoplayAvailable, c.offered);
    e().game.autoplay = c.switchedOn;
    const int before = host.waitedMs;
    ASSERT_TRUE(StartGame(e(), {.counted = true}));
    EXPECT_EQ(host.waitedMs - before, c.waited) << c.offered << c.switchedOn;
  }
}

TEST_F(GameLifeTest, TheDealIsShownBeingDealtOnlyWhenAskedAndAllowed) {
  struct Case {
    bool animate;
    const char* setting;
    bool skip;
    int dealt, changed;
  };
  const Case cases[] = {
      {true, "Y", false, 1, 0},
      {true, "N", false, 0, 1},
      {false, "Y", false, 0, 1},
      {true, "Y", true, 0, 0},
  };
  for (const Case& c : cases) {
    view.dealt = view.changed = 0;
    e().session.Put(sr::DealAnimation, c.setting);
    ASSERT_TRUE(StartGame(e(), {.animate = c.animate, .skipDrawing = c.skip}));
    EXPECT_EQ(view.dealt, c.dealt) << c.animate << c.setting << c.skip;
    EXPECT_EQ(view.changed, c.changed) << c.animate << c.setting << c.skip;
    EXPECT_TRUE(e().game.state.dealFinished);
  }
}

TEST_F(GameLifeTest, PlayingAnotherGameForAnotherPlayerRecordsTheOldOneFirst) {
  ASSERT_TRUE(NewGameCommand(e()));
  EXPECT_FALSE(PlayGame(e(), kSpider, "Player 1", true, true)) << "the same game and player go on";
  EXPECT_FALSE(PlayGame(e(), 7, "Player 2", true, true)) << "a game the catalogue lacks";
  EXPECT_EQ(e().CurrentGame(), kSpider);
  EXPECT_EQ(Player(), "Player 1");

  ASSERT_TRUE(PlayGame(e(), kSpiderOneSuit, "Player 2", true, true));
  EXPECT_EQ(Tally(kSpider, "Player 1"), Expect(0, 1, kSpider));
  EXPECT_EQ(e().CurrentGame(), kSpiderOneSuit);
  EXPECT_EQ(e().session.Get(sr::GameName), "Spider (1 suit)");
  EXPECT_EQ(Player(), "Player 2");
  EXPECT_EQ(view.games, 2) << "the new game, then the game chosen";
  EXPECT_TRUE(e().play.inProgress);
  EXPECT_TRUE(e().play.counted);
  const ProfileFile settings = e().Settings();
  EXPECT_EQ(settings.ReadString("Preference", "UserDefault", ""), "Player 2");
  EXPECT_EQ(settings.ReadString("Preference", "Game", ""), "180");
  EXPECT_EQ(settings.ReadString("Preference", "Game_Name", ""), "Spider (1 suit)");

  // Not remembered: the settings keep the last game remembered.
  ASSERT_TRUE(PlayGame(e(), kSpider, "Player 2", false, false));
  EXPECT_EQ(Tally(kSpiderOneSuit, "Player 2"), Expect(0, 1, kSpiderOneSuit));
  EXPECT_EQ(settings.ReadString("Preference", "Game", ""), "180");
  EXPECT_FALSE(e().play.counted);
}

TEST_F(GameLifeTest, EveryWayAGameStartsLaysTheTableOutForItBeforeACardShows) {
  constexpr int kKlondike = 20;
  view.game = &e().game;
  const struct {
    const char* name;
    std::function<bool()> start;
    int tableaux;  // of the game laid out
  } cases[] = {
      {"new game", [&] { return NewGameCommand(e()); }, 10},
      {"another game from the list", [&] { return PlayGame(e(), kKlondike, "Player 1", true, true); }, 7},
      {"restart this deal", [&] { return RestartDealCommand(e()); }, 7},
      {"another player", [&] { return PlayGame(e(), kKlondike, "Player 2", true, true); }, 7},
      {"the first deal", [&] { DealFirstGame(e(), {}); return e().play.inProgress; }, 7},
      {"back to the first game", [&] { return PlayGame(e(), kSpider, "Player 2", true, true); }, 10},
  };
  for (const auto& c : cases) {
    view.log.clear();
    view.laidOutTableaux = -1;
    ASSERT_TRUE(c.start()) << c.name;
    ASSERT_FALSE(view.log.empty()) << c.name;
    EXPECT_EQ(view.log.front(), 'g') << c.name << ": drawn before it was laid out: " << view.log;
    EXPECT_EQ(view.log.find('g', 1), std::string::npos) << c.name << ": laid out twice: " << view.log;
    EXPECT_EQ(view.laidOutTableaux, c.tableaux) << c.name;
  }
  view.log.clear();
  ASSERT_TRUE(StartGame(e(), {.skipDrawing = true}));
  EXPECT_EQ(view.log.find('g'), std::string::npos) << "a caller that draws lays out itself";
}

TEST_F(GameLifeTest, AGameLoadedKnowsItsHiddenFoundationsWithoutATable) {
  // Spider's eight foundations are on the table; the rest are not in play.
  ASSERT_TRUE(e().SetCurrentGame(kSpider));
  for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(e().game.hiddenFoundations[i]) << i;
  for (size_t i = 8; i < kFoundationPiles; ++i) EXPECT_TRUE(e().game.hiddenFoundations[i]) << i;
}

// An engine built without a data folder (as tests and tools build it) has
// nowhere to keep settings and results: a game played to its end, another
// abandoned and a change of player leave nothing in the folder the process
// runs in, and the end is not told as an error.
TEST(GameLifeWithoutDataFolder, PlayingLeavesTheCurrentFolderEmpty) {
  const test::TempDir here;
  const test::CurrentFolder inHere(here.path());
  RecordingHost host;
  Engine e(host, Folders{test::ProgramDir(), {}});
  ASSERT_TRUE(e.catalogue.Load(host));
  ASSERT_TRUE(PlayGame(e, 18, "Player 1", true, true));
  e.game.table.ClearPiles();
  ASSERT_TRUE(CheckForWin(e));
  ASSERT_TRUE(NewGameCommand(e));
  ASSERT_TRUE(PlayGame(e, 180, "Player 2", true, true));
  EXPECT_FALSE(EndGame(e)) << "ended unfinished: lost";
  EXPECT_TRUE(std::filesystem::is_empty(here.path()));
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{std::string(kWonMessage), std::string(kQuitGameQuestion)}));
}

}  // namespace
}  // namespace orv
