// The players dialog offscreen: names added with the button or the Insert
// key, a rename the results files follow, a deletion with the Delete key.
#include "shell/players_dialog.h"

#include <deque>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/recording_host.h"
#include "play/engine.h"
#include "records/results.h"
#include "records/statistics.h"
#include "settings/settings.h"
#include "support/player_results.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

namespace orv {
namespace {

class PlayersDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_TRUE(engine);
    ASSERT_TRUE(EnsureResultsFiles(host, engine->folders.data, "Player 1"));
    dialog = std::make_unique<PlayersDialog>(*engine, nullptr, [this](std::string_view caption, std::string_view) {
      captions.emplace_back(caption);
      if (answers.empty()) return std::optional<std::string>();
      auto answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }

  QStringList Shown() const {
    QStringList names;
    for (int i = 0; i < dialog->list()->count(); ++i) names << dialog->list()->item(i)->text();
    return names;
  }
  QString Selected() const {
    return dialog->list()->currentItem() != nullptr ? dialog->list()->currentItem()->text() : QString();
  }
  void Choose(const QString& name) {
    const auto found = dialog->list()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    dialog->list()->setCurrentItem(found.front());
  }
  long long Wins(std::string_view player) const { return test::WinsOf(engine->folders.data, player); }
  std::string User(int number) const { return engine->Settings().ReadString(kUsersSection, PlayerKey(number), ""); }

  test::TestApplication qt;
  RecordingHost host;
  test::TempDir program;
  test::TempDir home;
  std::unique_ptr<Engine> engine;
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> captions;
  std::unique_ptr<PlayersDialog> dialog;
};

TEST_F(PlayersDialogTest, OpensOnTheCurrentPlayerWithDeleteDisabled) {
  EXPECT_EQ(Shown(), (QStringList{"Player 1", "Player 2", "Player 3"}));
  EXPECT_EQ(Selected(), "Player 1");
  EXPECT_TRUE(dialog->editButton()->isEnabled());
  EXPECT_TRUE(dialog->selectButton()->isEnabled());
  EXPECT_FALSE(dialog->deleteButton()->isEnabled());
  Choose("Player 2");
  EXPECT_TRUE(dialog->deleteButton()->isEnabled());
}

TEST_F(PlayersDialogTest, TheNewButtonAndTheInsertKeyAddAndCancelSavesTheList) {
  answers = {"Zed", "Amy"};
  QTest::mouseClick(dialog->newButton(), Qt::LeftButton);
  EXPECT_EQ(Selected(), "Zed");
  QTest::keyClick(dialog->list(), Qt::Key_Insert);
  EXPECT_EQ(Selected(), "Amy");
  EXPECT_EQ(captions, (std::vector<std::string>{"Add a player", "Add a player"}));
  EXPECT_EQ(Shown(), (QStringList{"Amy", "Player 1", "Player 2", "Player 3", "Zed"}));
  EXPECT_EQ(User(1), "Player 1") << "nothing is saved before the dialog closes";

  QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(User(1), "Amy");
  EXPECT_EQ(User(5), "Zed");
  EXPECT_EQ(engine->Settings().ReadString(kPreferenceSection, "UserDefault", ""), "Player 1");
}

TEST_F(PlayersDialogTest, ARenameTakesTheResultsAlongAndTheNewNameCanBeChosen) {
  ASSERT_EQ(RecordResult(host, engine->folders.data, {18, "Player 2", true, true}, false), RecordOutcome::Recorded);
  dialog->show();
  Choose("Player 2");
  answers = {"Ann"};
  QTest::mouseClick(dialog->editButton(), Qt::LeftButton);
  EXPECT_EQ(captions, std::vector<std::string>{"Edit a player"});
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Player renamed."});
  EXPECT_EQ(Shown(), (QStringList{"Ann", "Player 1", "Player 3"}));
  EXPECT_EQ(Selected(), "Ann");
  EXPECT_EQ(Wins("Ann"), 1);
  EXPECT_EQ(Wins("Player 2"), 0);
  EXPECT_GE(dialog->workedLines(), 0) << "the counter ran";
  EXPECT_FALSE(dialog->workingLabel()->isVisible()) << "and is hidden once the files are renamed";

  // No game is in progress: the new player is taken without a question.
  QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(engine->session.Get(sr::PlayerName), "Ann");
  EXPECT_EQ(engine->Settings().ReadString(kPreferenceSection, "UserDefault", ""), "Ann");
  EXPECT_EQ(User(1), "Ann");
}

TEST_F(PlayersDialogTest, TheDeleteKeyRemovesAPlayerButNotTheCurrentOne) {
  ASSERT_EQ(RecordResult(host, engine->folders.data, {18, "Player 3", true, true}, false), RecordOutcome::Recorded);
  dialog->show();
  QTest::keyClick(dialog->list(), Qt::Key_Delete);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"It is impossible to delete the selected player."});

  Choose("Player 3");
  QTest::keyClick(dialog->list(), Qt::Key_Delete);
  EXPECT_EQ(host.messages.back().kind, "confirm");
  EXPECT_EQ(Shown(), (QStringList{"Player 1", "Player 2"}));
  EXPECT_EQ(Selected(), "Player 1");
  EXPECT_FALSE(dialog->deleteButton()->isEnabled());
  EXPECT_EQ(Wins("Player 3"), 0);
  // The close box saves as Cancel does.
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(User(3), "");
}

}  // namespace
}  // namespace orv
