// The players: the names a player may take, the list kept in the settings,
// and the steps of the players dialog with what the player reads.
#include "play/players.h"

#include <deque>

#include <gtest/gtest.h>

#include "play/engine.h"
#include "play/game_life.h"
#include "platform/recording_host.h"
#include "records/results.h"
#include "records/statistics.h"
#include "settings/game_lists.h"
#include "settings/settings.h"
#include "support/player_results.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

constexpr int kSpider = 18;

TEST(PlayerListTest, ATypedNameIsRefusedWhenEmptyForbiddenOrTaken) {
  const PlayerList list({"Cy", "ann", "Bob"}, "Bob");
  ASSERT_EQ(list.names(), (std::vector<std::string>{"ann", "Bob", "Cy"})) << "alphabetical, whatever the case";
  struct Case {
    const char* typed;
    int editing;
    std::string_view refusal;
  };
  const Case cases[] = {
      {"", -1, kNameEmptyMessage},
      {"   ", -1, kNameEmptyMessage},
      {"a/b", -1, kNameForbiddenMessage},
      {"a\\b", -1, kNameForbiddenMessage},
      {"C:", -1, kNameForbiddenMessage},
      {"*?", -1, kNameForbiddenMessage},
      {"say \"hi\"", -1, kNameForbiddenMessage},
      {"<me>", -1, kNameForbiddenMessage},
      {"a|b", -1, kNameForbiddenMessage},
      {"Bob", -1, kNameExistsMessage},
      {"Bob  ", -1, kNameExistsMessage},
      {"ANN", -1, kNameExistsMessage},  // one digest file would serve both
      {"Dee", -1, {}},
      {"Bob", 1, {}},                  // unchanged
      {"BOB", 1, {}},                  // the same player, new case
      {"Cy", 1, kNameExistsMessage},   // another player's name
      {"", 1, kNameEmptyMessage},
  };
  for (const Case& c : cases) EXPECT_EQ(list.Refusal(c.typed, c.editing), c.refusal) << c.typed << " " << c.editing;
}

TEST(PlayerListTest, AHandEditedNameWithAForbiddenCharacterIsNotAcceptedUnchanged) {
  const PlayerList list({"Ann", "B/b"}, "Ann");
  EXPECT_EQ(list.FirstInvalid(), 1);
  EXPECT_EQ(list.Refusal("B/b", 1), kNameForbiddenMessage);
  EXPECT_EQ(PlayerList({"Ann"}, "Ann").FirstInvalid(), -1);
}

// The players dialog's steps on Spider with the default players; the
// entry dialog answers from a script.
class PlayersStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_NE(engine, nullptr);
    engine->game.autoplay = false;
    ASSERT_TRUE(EnsureResultsFiles(host, engine->folders.data, "Player 1"));
  }

  PlayersSteps Steps() {
    return PlayersSteps(*engine, [this](std::string_view caption, std::string_view text) {
      asked.emplace_back(std::string(caption) + ": " + std::string(text));
      if (answers.empty()) return std::optional<std::string>();
      auto answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  void Select(PlayersSteps& steps, std::string_view name) {
    steps.SetSelected(steps.list().IndexOf(name));
    ASSERT_EQ(steps.list().names()[steps.selected()], name);
  }
  std::string Setting(std::string_view section, std::string_view key) const {
    return engine->Settings().ReadString(section, key, "<none>");
  }
  std::string Player() const { return engine->session.Get(sr::PlayerName); }
  void Win(std::string_view player) {
    ASSERT_EQ(RecordResult(host, engine->folders.data, {kSpider, std::string(player), true, true}, false),
              RecordOutcome::Recorded);
  }
  long long Wins(std::string_view player) const { return test::WinsOf(engine->folders.data, player); }

  RecordingHost host;
  test::TempDir program;
  test::TempDir home;
  std::unique_ptr<Engine> engine;
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> asked;
};

TEST_F(PlayersStepsTest, TheListOpensOnTheCurrentPlayerWhoCannotBeDeleted) {
  PlayersSteps steps = Steps();
  EXPECT_EQ(steps.list().names(), (std::vector<std::string>{"Player 1", "Player 2", "Player 3"}));
  EXPECT_EQ(steps.selected(), 0);
  EXPECT_TRUE(steps.CanEdit());
  EXPECT_FALSE(steps.CanDelete());
  steps.Delete();
  EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string(kCannotDeleteMessage)});
  EXPECT_EQ(steps.list().names().size(), 3U);
  steps.SetSelected(-1);
  EXPECT_FALSE(steps.CanEdit());
  EXPECT_FALSE(steps.CanDelete());
  EXPECT_FALSE(steps.Select());
  EXPECT_EQ(host.Texts().back(), kSelectPlayerMessage);
}

TEST_F(PlayersStepsTest, AddingAsksAgainUntilTheNameIsGoodAndKeepsWhatWasTyped) {
  answers = {"", "a/b", "player 2", "  Zed  "};
  PlayersSteps steps = Steps();
  steps.Add();
  EXPECT_EQ(asked, (std::vector<std::string>{"Add a player: ", "Add a player: ", "Add a player: a/b",
                                             "Add a player: player 2"}));
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{std::string(kNameEmptyMessage), std::string(kNameForbiddenMessage),
                                                    std::string(kNameExistsMessage)}));
  EXPECT_EQ(steps.list().names().back(), "Zed");
  EXPECT_EQ(steps.selected(), 3);
  // Cancel adds nothing.
  steps.Add();
  EXPECT_EQ(steps.list().names().size(), 4U);
}

TEST_F(PlayersStepsTest, ATwentyFirstPlayerIsListedButOnlyTheFirstTwentyAreSaved) {
  for (int i = 1; i <= kMaxPlayers; ++i)
    engine->Settings().WriteString(kUsersSection, PlayerKey(i), "P" + std::to_string(100 + i));
  engine->session.Put(sr::PlayerName, "P101");
  answers = {"Aaron"};
  PlayersSteps steps = Steps();
  steps.Add();
  ASSERT_EQ(steps.list().names().size(), 21U);
  EXPECT_EQ(steps.list().names().back(), "P120");
  ASSERT_TRUE(steps.Close());
  EXPECT_EQ(Setting("Users", "User001"), "Aaron");
  EXPECT_EQ(Setting("Users", "User002"), "P101");
  EXPECT_EQ(Setting("Users", "User020"), "P119");
  EXPECT_EQ(Setting("Preference", "UserDefault"), "P101");
}

TEST_F(PlayersStepsTest, AnUnchangedEditStillRenamesAndSaysSo) {
  Win("Player 2");
  answers = {"Player 2"};
  PlayersSteps steps = Steps();
  Select(steps, "Player 2");
  steps.Edit();
  EXPECT_EQ(asked, std::vector<std::string>{"Edit a player: Player 2"});
  EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string(kPlayerRenamedMessage)});
  EXPECT_TRUE(steps.list().changed());
  EXPECT_EQ(Wins("Player 2"), 1);
}

TEST_F(PlayersStepsTest, TheCurrentPlayerRenamedKeepsResultsGameAndPlace) {
  Win("Player 1");
  ASSERT_TRUE(NewGameCommand(*engine));
  AddFavorite(engine->Settings(), "Player 1", 20);
  answers = {"Zoe"};
  PlayersSteps steps = Steps();
  steps.Edit();
  EXPECT_EQ(steps.list().names().back(), "Zoe");
  EXPECT_EQ(steps.selected(), 2) << "the renamed entry stays selected where the order puts it";
  EXPECT_EQ(steps.list().current(), "Zoe");
  EXPECT_FALSE(steps.CanDelete());
  EXPECT_EQ(Wins("Zoe"), 1);
  EXPECT_EQ(Wins("Player 1"), 0);
  // The favourites and recent games follow the name.
  EXPECT_EQ(ReadGameList(engine->Settings(), kFavoritesSection, "Zoe"), std::vector<int>{20});
  EXPECT_EQ(ReadGameList(engine->Settings(), kRecentGamesSection, "Zoe"), std::vector<int>{engine->CurrentGame()});
  EXPECT_TRUE(ReadGameList(engine->Settings(), kRecentGamesSection, "Player 1").empty());
  // The game in progress ends under the name the results now have.
  EXPECT_EQ(Player(), "Zoe");
  EXPECT_TRUE(engine->play.inProgress);

  ASSERT_TRUE(steps.Close());
  EXPECT_EQ(Setting("Preference", "UserDefault"), "Zoe");
  EXPECT_EQ(Setting("Users", "User003"), "Zoe");
  EXPECT_TRUE(engine->play.inProgress);
}

TEST_F(PlayersStepsTest, DeletingAsksFirstThenRemovesTheResultsAndSelectsTheFirst) {
  Win("Player 3");
  AddFavorite(engine->Settings(), "Player 3", 20);
  PlayersSteps steps = Steps();
  Select(steps, "Player 3");
  host.confirmAnswer = false;
  steps.Delete();
  EXPECT_EQ(host.Texts(), std::vector<std::string>{std::string(kDeleteQuestion)});
  EXPECT_EQ(steps.list().names().size(), 3U);
  EXPECT_EQ(Wins("Player 3"), 1);

  host.confirmAnswer = true;
  steps.Delete();
  EXPECT_EQ(steps.list().names(), (std::vector<std::string>{"Player 1", "Player 2"}));
  EXPECT_EQ(steps.selected(), 0);
  EXPECT_EQ(Wins("Player 3"), 0);
  EXPECT_TRUE(ReadGameList(engine->Settings(), kFavoritesSection, "Player 3").empty());
  ASSERT_TRUE(steps.Close());
  EXPECT_EQ(Setting("Users", "User002"), "Player 2");
  EXPECT_EQ(Setting("Users", "User003"), "");
}

TEST_F(PlayersStepsTest, SelectingTheCurrentPlayerLeavesTheGameAlone) {
  engine->session.Put(sr::ConfirmQuitGame, "Y");
  ASSERT_TRUE(NewGameCommand(*engine));
  const std::string deal = engine->session.Get(sr::DealNumber);
  PlayersSteps steps = Steps();
  ASSERT_TRUE(steps.Select());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(steps.newGameAgreed());
  EXPECT_TRUE(engine->play.inProgress);
  EXPECT_EQ(engine->session.Get(sr::DealNumber), deal);
  EXPECT_EQ(ReadPlayerStatistics(engine->folders.data, "Player 1").games.size(), 0U);
}

TEST_F(PlayersStepsTest, AnotherPlayerIsAskedForAndTheAbandonedGameIsLostByTheFormer) {
  engine->session.Put(sr::ConfirmQuitGame, "Y");
  ASSERT_TRUE(NewGameCommand(*engine));
  PlayersSteps steps = Steps();
  Select(steps, "Player 2");
  host.confirmAnswer = false;
  EXPECT_FALSE(steps.Select());
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Start a new game for player Player 2?"});
  EXPECT_EQ(Player(), "Player 1");
  EXPECT_TRUE(engine->play.inProgress);

  host.confirmAnswer = true;
  ASSERT_TRUE(steps.Select());
  EXPECT_TRUE(steps.newGameAgreed());
  EXPECT_FALSE(engine->play.inProgress);
  EXPECT_EQ(Player(), "Player 2");
  EXPECT_EQ(Setting("Preference", "UserDefault"), "Player 2");
  const PlayerStatistics former = ReadPlayerStatistics(engine->folders.data, "Player 1");
  ASSERT_EQ(former.games.size(), 1U);
  EXPECT_EQ(former.games[0].lost, 1);
  EXPECT_TRUE(home.Exists("Orvane Quillmere/" + PlayerDigestFileName("Player 2")));
}

TEST_F(PlayersStepsTest, AHandEditedBadNameBlocksSelectAndCloseUntilRenamed) {
  engine->Settings().WriteString(kUsersSection, PlayerKey(4), "Bad/Name");
  PlayersSteps steps = Steps();
  Select(steps, "Player 2");
  const std::string blocked = std::string(kRenameForbiddenMessage) + "Bad/Name";
  // Kept unchanged, then cancelled: nothing closes.
  answers = {"Bad/Name", std::nullopt};
  EXPECT_FALSE(steps.Select());
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{blocked, std::string(kNameForbiddenMessage)}));
  EXPECT_EQ(steps.list().names()[steps.selected()], "Bad/Name");
  EXPECT_FALSE(steps.Close());
  EXPECT_EQ(asked.back(), "Edit a player: Bad/Name");
  EXPECT_EQ(Setting("Users", "User004"), "Bad/Name");

  answers = {"Good Name"};
  EXPECT_FALSE(steps.Close()) << "the rename leaves the dialog open";
  EXPECT_EQ(host.Texts().back(), kPlayerRenamedMessage);
  ASSERT_TRUE(steps.Close());
  EXPECT_EQ(Setting("Users", "User001"), "Good Name");
  EXPECT_EQ(Setting("Users", "User004"), "Player 3");
  EXPECT_EQ(Player(), "Player 1");
}

}  // namespace
}  // namespace orv
