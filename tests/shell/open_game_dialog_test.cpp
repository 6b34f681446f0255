// The game selection dialog offscreen, on the built definitions file,
// miniatures and image module: the views and their groups, the preview's
// texts and picture, the settings OK writes, the refusals, favourites and
// recent games across a restart, the search field and the won state.
#include "shell/open_game_dialog.h"

#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/text.h"
#include "games/help_topics.h"
#include "platform/recording_host.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "play/game_life.h"
#include "records/results.h"
#include "settings/settings.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

namespace orv {
namespace {

// Catalogue game codes used by every test; the tests tie them to the names shown, such as "Spider"
// for 18 and "Klondike" for 20.
constexpr int kSpider = 18, kKlondike = 20, kGolf = 302, kWestcliff = 33;

class OpenGameDialogTest : public ::testing::Test {
 protected:
  // Each test gets fresh temporary folders: the definitions files are copied into the program
  // folder, the image module comes from the built program's folder, and a first start must make
  // Spider the current game.
  void SetUp() override {
    ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
    ASSERT_TRUE(program.CopyFromProgram("solp.dat"));
    module = ResourceModule::Open(test::ProgramDir() + "SOL.RGF");
    ASSERT_TRUE(module) << "the build writes SOL.RGF beside the program";
    Restart();
    ASSERT_EQ(engine->CurrentGame(), kSpider);
  }
  // A new run of the program on the same folders.
  void Restart() {
    // The dialog is built on a reference to the engine, so it goes first; resetting the engine
    // first would leave the dialog pointing at a freed engine.
    dialog.reset();
    engine.reset();
    // Started again on the same program and home folders, so settings, favourites and results
    // written by the previous run are read back.
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_TRUE(engine);
  }
  OpenGameDialog& Open() {
    // The callback answers the dialog's question of which game to add to favourites with
    // favoriteAnswer. Assigning a new dialog destroys any earlier one, so each Open reads the
    // settings as they stand.
    dialog = std::make_unique<OpenGameDialog>(*engine, module.get(), nullptr, [this](const auto&, int) {
      return favoriteAnswer;
    });
    dialog->show();
    // Work queued by showing runs from the event loop; processing events lets it finish before the
    // test reads the views.
    QApplication::processEvents();
    return *dialog;
  }
  std::string Preference(const char* key) const { return engine->Settings().ReadString(kPreferenceSection, key, "<none>"); }
  void SetPreference(const char* key, std::string_view value) const {
    engine->Settings().WriteString(kPreferenceSection, key, value);
  }
  // The codes of a view's top-level nodes, or of a node's children.
  static std::vector<int> Codes(QTreeWidget* tree, QTreeWidgetItem* parent = nullptr) {
    // Hidden items are skipped, so after a search only the games still shown are counted.
    std::vector<int> codes;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
      QTreeWidgetItem* item = parent ? parent->child(i) : tree->topLevelItem(i);
      if (!item->isHidden()) codes.push_back(item->data(0, Qt::UserRole).toInt());
    }
    return codes;
  }
  int CurrentCode(int view) const {
    QTreeWidgetItem* item = dialog->view(view)->currentItem();
    // -100 is returned when no item is current, so a comparison with a game code fails instead of
    // dereferencing null.
    return item ? item->data(0, Qt::UserRole).toInt() : -100;
  }
  // Opens a group of the group tree and selects its child `index`.
  QTreeWidgetItem* SelectInGroup(int group, int index) {
    QTreeWidgetItem* node = dialog->FindNode(kGameGroupsView, group);
    EXPECT_TRUE(node != nullptr);
    if (!node) return nullptr;
    node->setExpanded(true);
    QTreeWidgetItem* child = node->child(index);
    dialog->view(kGameGroupsView)->setCurrentItem(child);
    return child;
  }
  void Select(int view, int game) {
    QTreeWidgetItem* item = dialog->FindNode(view, game);
    ASSERT_TRUE(item != nullptr) << game;
    dialog->view(view)->setCurrentItem(item);
  }

  test::TestApplication qt;
  RecordingHost host;
  test::TempDir program;
  test::TempDir home;
  std::unique_ptr<ResourceModule> module;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<OpenGameDialog> dialog;
  int favoriteAnswer = -1;
};

TEST_F(OpenGameDialogTest, OpensOnAllGamesWithTheCurrentGameAndOkWritesTheChoice) {
  Open();
  // Only one view is visible at a time; with no stored tree type the dialog opens on all games.
  for (int v = 0; v < kViewCount; ++v) EXPECT_EQ(dialog->view(v)->isVisible(), v == kAllGamesView) << v;
  EXPECT_EQ(dialog->viewBar()->currentIndex(), kAllGamesView);
  // Every catalogue game, by name.
  const std::vector<int> all = Codes(dialog->view(kAllGamesView));
  EXPECT_EQ(all.size(), engine->catalogue.GameNumbers().size());
  // Names are lowered before sorting, so the check holds for a case-insensitive alphabetical
  // order.
  QStringList names;
  for (int i = 0; i < dialog->view(kAllGamesView)->topLevelItemCount(); ++i)
    names << dialog->view(kAllGamesView)->topLevelItem(i)->text(0).toLower();
  QStringList sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);

  EXPECT_EQ(CurrentCode(kAllGamesView), kSpider);
  EXPECT_TRUE(dialog->gamePanelShown());
  EXPECT_EQ(dialog->nameLabel()->text(), "Spider");
  EXPECT_EQ(dialog->decksLabel()->text(), "2");
  EXPECT_EQ(dialog->redealsLabel()->text(), "0");
  EXPECT_TRUE(dialog->okButton()->isEnabled());

  // OK writes the choice and hides the dialog; the stored tree position is Spider's index in that
  // sorted list of names.
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
  EXPECT_TRUE(dialog->confirmed());
  EXPECT_EQ(dialog->chosenGame(), kSpider);
  EXPECT_EQ(dialog->chosenName(), "Spider");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Preference("Game"), "18");
  EXPECT_EQ(Preference("Game_Name"), "Spider");
  EXPECT_EQ(Preference("Game_TreeType"), "0");
  EXPECT_EQ(Preference("Game_TreeNum"), "-1");
  EXPECT_EQ(Preference("Game_TreePos"), std::to_string(names.indexOf("spider")));
  EXPECT_EQ(Preference("Open_Show_Won_Lost"), "N");
}

TEST_F(OpenGameDialogTest, ANewGamesEntryWritesItsGroupAndTheGroupReopensOnIt) {
  // Tree type 1 opens the dialog on the group tree.
  SetPreference("Game_TreeType", "1");
  Open();
  EXPECT_TRUE(dialog->view(kGameGroupsView)->isVisible());
  QTreeWidgetItem* chosen = SelectInGroup(node::kNewGames, 0);
  ASSERT_TRUE(chosen);
  const int game = chosen->data(0, Qt::UserRole).toInt();
  const QString name = chosen->text(0);
  ASSERT_GE(game, 0) << "the group was filled";
  EXPECT_EQ(dialog->nameLabel()->text(), chosen->text(0));
  dialog->Confirm();
  ASSERT_TRUE(dialog->confirmed());
  EXPECT_EQ(Preference("Game_TreeNum"), "-2080");
  EXPECT_EQ(Preference("Game_TreeType"), "1");
  // The node's place counting every node of the tree, closed groups too.
  const int place = std::stoi(Preference("Game_TreePos"));
  EXPECT_GT(place, 50);

  // The next run reopens "New games" on the game played.
  ASSERT_TRUE(engine->SetCurrentGame(game));
  engine->Settings().WriteInteger(kPreferenceSection, "Game", game);
  Restart();
  Open();
  EXPECT_EQ(CurrentCode(kGameGroupsView), game);
  EXPECT_EQ(dialog->nameLabel()->text(), name);
}

TEST_F(OpenGameDialogTest, TypeAndFeatureGroupsListTheirGames) {
  SetPreference("Game_TreeType", "1");
  Open();
  // Group nodes are found by negative codes; every game under Klondike type must report the same
  // catalogue group, 5.
  QTreeWidgetItem* klondikeType = dialog->FindNode(kGameGroupsView, -202030);
  ASSERT_TRUE(klondikeType);
  EXPECT_EQ(klondikeType->text(0), "Klondike type");
  klondikeType->setExpanded(true);
  const std::vector<int> klondikes = Codes(dialog->view(kGameGroupsView), klondikeType);
  EXPECT_GE(klondikes.size(), 3u);
  EXPECT_NE(std::find(klondikes.begin(), klondikes.end(), kKlondike), klondikes.end());
  for (const int game : klondikes) EXPECT_EQ(engine->catalogue.GameGroup(game), 5) << game;

  // "Quick": exactly the games whose game time rating is 2.
  QTreeWidgetItem* quick = dialog->FindNode(kGameGroupsView, -203010);
  ASSERT_TRUE(quick);
  quick->setExpanded(true);
  std::vector<int> listed = Codes(dialog->view(kGameGroupsView), quick);
  std::vector<int> expected;
  // Each game's value under 497 is read; the games equal to 2 form the expected list, and both
  // lists are sorted so the tree's order does not matter.
  const int rating[] = {497};
  for (const int game : engine->catalogue.GameNumbers())
    if (engine->catalogue.ReadGameValues(game, rating)->at(0) == 2) expected.push_back(game);
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(listed, expected);

  // The flag groups of the catalogue source.
  QTreeWidgetItem* children = dialog->FindNode(kGameGroupsView, node::kChildrenGames);
  children->setExpanded(true);
  const std::vector<int> forChildren = Codes(dialog->view(kGameGroupsView), children);
  EXPECT_NE(std::find(forChildren.begin(), forChildren.end(), kGolf), forChildren.end());
  QTreeWidgetItem* original = dialog->FindNode(kGameGroupsView, node::kOriginalGames);
  original->setExpanded(true);
  const std::vector<int> originals = Codes(dialog->view(kGameGroupsView), original);
  EXPECT_NE(std::find(originals.begin(), originals.end(), kSpider), originals.end());
}

TEST_F(OpenGameDialogTest, ACustomGameShowsItsBaseGamesDecksAndItsOwnRedeals) {
  // Based on Spider (two decks), with "  3" deals: two redeals.
  std::string file = "Custom games\r\n";
  file += "8001" + PadRight("Spider redealt", 50) + "0018\r\n001  3\r\n";
  for (int i = 0; i < 28; ++i) file += "\r\n";
  std::ofstream(engine->folders.data + "GAM_CUST.DAT", std::ios::binary) << file;
  SetPreference("Game_TreeType", "1");
  Open();
  QTreeWidgetItem* custom = SelectInGroup(node::kCustomGames, 0);
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->text(0), "Spider redealt");
  EXPECT_EQ(custom->data(0, Qt::UserRole).toInt(), 8001);
  EXPECT_EQ(dialog->decksLabel()->text(), "2");
  // Custom games show a fixed text in all four rating rows, while the deck count comes from the
  // base game.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(dialog->ratingLabel(row)->text(), "Customized game") << row;
  EXPECT_EQ(dialog->redealsLabel()->text(), "2");
}

TEST_F(OpenGameDialogTest, WithoutAGameSelectedOkAndRulesTellThePlayer) {
  SetPreference("Game_TreeType", "1");
  Open();
  std::vector<int> rulesShown;
  dialog->SetRulesHandler([&](int game) { rulesShown.push_back(game); });
  // A group node is current, not a game: the game panel hides and OK is disabled.
  dialog->view(kGameGroupsView)->setCurrentItem(dialog->FindNode(kGameGroupsView, node::kGameType));
  EXPECT_FALSE(dialog->gamePanelShown());
  EXPECT_FALSE(dialog->okButton()->isEnabled());
  dialog->Confirm();
  dialog->ShowRulesOfSelection();
  // Confirm and the rules request each tell the player through the host, in call order; neither
  // closes the dialog nor reaches the rules handler.
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"Open a game", "Select a game"}));
  EXPECT_FALSE(dialog->confirmed());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(rulesShown.empty());

  // Once a game is selected the rules handler receives its code.
  SelectInGroup(node::kNewGames, 0);
  dialog->ShowRulesOfSelection();
  ASSERT_EQ(rulesShown.size(), 1u);
  EXPECT_EQ(rulesShown[0], CurrentCode(kGameGroupsView));

  // F1 is the dialog's own help topic.
  int topic = 0;
  dialog->SetHelpHandler([&](int shown) { topic = shown; });
  QTest::keyClick(dialog.get(), Qt::Key_F1);
  EXPECT_EQ(topic, kOpenGameTopic);
}

TEST_F(OpenGameDialogTest, AWideGameOnANarrowScreenIsRefusedAndNothingWritten) {
  // On a 640 by 480 screen Westcliff is refused: one message, the dialog stays open and Game stays
  // unwritten, while Klondike is accepted on the same screen.
  host.screen.width = 640;
  host.screen.height = 480;
  Open();
  Select(kAllGamesView, kWestcliff);
  dialog->Confirm();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("You can't play: Westcliff"), std::string::npos);
  EXPECT_FALSE(dialog->confirmed());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Preference("Game"), "<none>");
  Select(kAllGamesView, kKlondike);
  dialog->Confirm();
  EXPECT_TRUE(dialog->confirmed());
  EXPECT_EQ(Preference("Game"), "20");
}

TEST(CentredDialogPlace, CentresAndLiftsOnAScreenUnder500PixelsHigh) {
  struct Case {
    QSize screen;
    QPoint place;
  };
  const Case cases[] = {
      {{1024, 768}, {212, 184}},
      {{640, 500}, {20, 50}},
      {{640, 480}, {20, 31}},  // 9 pixels above the centred 40
      {{601, 401}, {0, -9}},
  };
  // The dialog is 600 by 400: on 1024 by 768 the halves give 212 and 184. At 500 high the centred
  // 50 stays; under 500 the top rises by 9, so 401 high centres at 0 and lands at -9.
  for (const Case& c : cases) EXPECT_EQ(CentredDialogPlace(QSize(600, 400), c.screen), c.place) << c.screen.height();
}

TEST_F(OpenGameDialogTest, ThePreviewDrawsEachGameUnlessTheOptionIsOff) {
  Open();
  const QImage spider = dialog->previewImage();
  Select(kAllGamesView, kKlondike);
  const QImage klondike = dialog->previewImage();
  EXPECT_NE(spider, klondike);
  EXPECT_EQ(dialog->nameLabel()->text(), "Klondike");

  // The second Open reads the option afresh; with it off, the texts still follow the selection
  // while the picture keeps what it showed.
  SetPreference("Open_Preview_Game", "N");
  Open();
  const QImage before = dialog->previewImage();
  Select(kAllGamesView, kGolf);
  EXPECT_EQ(dialog->nameLabel()->text(), "Golf");
  EXPECT_EQ(dialog->decksLabel()->text(), "1");
  EXPECT_FALSE(dialog->ratingLabel(0)->text().isEmpty());
  EXPECT_EQ(dialog->previewImage(), before) << "the picture keeps what it showed";
}

TEST_F(OpenGameDialogTest, FavoritesAndRecentGamesSurviveARestart) {
  Open();
  dialog->ShowView(kFavoritesView);
  // The view is emptied so the list starts from the placeholder alone; added games go in before
  // it.
  dialog->view(kFavoritesView)->clear();
  // The placeholder's double click asks which game to add.
  dialog->AddToFavorites(kGolf);
  QTreeWidget* favorites = dialog->view(kFavoritesView);
  EXPECT_EQ(Codes(favorites), (std::vector<int>{kGolf, node::kFavoritesPlaceholder}));
  // What the placeholder's question will answer.
  favoriteAnswer = kKlondike;
  QTreeWidgetItem* placeholder = dialog->FindNode(kFavoritesView, node::kFavoritesPlaceholder);
  emit favorites->itemDoubleClicked(placeholder, 0);
  EXPECT_EQ(Codes(favorites), (std::vector<int>{kGolf, kKlondike, node::kFavoritesPlaceholder}));
  dialog->RemoveFromFavorites(kGolf);
  EXPECT_EQ(Codes(favorites), (std::vector<int>{kKlondike, node::kFavoritesPlaceholder}));

  // Games played: each one becomes the most recent.
  for (const int game : {kGolf, kKlondike, kSpider}) ASSERT_TRUE(PlayGame(*engine, game, "Player 1", true, false));
  Restart();
  SetPreference("Game_TreeType", "3");
  Open();
  EXPECT_EQ(Codes(dialog->view(kFavoritesView)), (std::vector<int>{kKlondike, node::kFavoritesPlaceholder}));
  dialog->viewBar()->setCurrentIndex(kRecentsView);
  EXPECT_TRUE(dialog->view(kRecentsView)->isVisible());
  EXPECT_EQ(Codes(dialog->view(kRecentsView)), (std::vector<int>{kSpider, kKlondike, kGolf}));

  // Another player has lists of his own.
  dialog->playersList()->setCurrentIndex(dialog->playersList()->findText("Player 2"));
  EXPECT_EQ(dialog->selectedPlayer(), "Player 2");
  EXPECT_EQ(Codes(dialog->view(kFavoritesView)), (std::vector<int>{node::kFavoritesPlaceholder}));
  EXPECT_EQ(Codes(dialog->view(kRecentsView)), (std::vector<int>{}));

  // Cancelled, the choice of player is forgotten: the next showing lists
  // the current player's games again.
  dialog->reject();
  dialog->show();
  QApplication::processEvents();
  EXPECT_EQ(dialog->selectedPlayer(), "Player 1");
  EXPECT_EQ(Codes(dialog->view(kFavoritesView)), (std::vector<int>{kKlondike, node::kFavoritesPlaceholder}));
  EXPECT_EQ(Codes(dialog->view(kRecentsView)), (std::vector<int>{kSpider, kKlondike, kGolf}));
}

TEST_F(OpenGameDialogTest, TheSearchFieldFiltersAllGamesAndEnterPlaysTheFirstMatch) {
  SetPreference("Game_TreeType", "2");
  Open();
  // The search runs on each key typed and ignores case, and it shows the all-games view whatever
  // tree type is stored.
  QTest::keyClicks(dialog->searchField(), "SPID");
  EXPECT_TRUE(dialog->view(kAllGamesView)->isVisible()) << "the search shows every game";
  const std::vector<int> shown = Codes(dialog->view(kAllGamesView));
  EXPECT_GE(shown.size(), 4u);
  for (const int game : shown)
    EXPECT_NE(ToLowerAscii(engine->catalogue.GameName(game)).find("spid"), std::string::npos) << game;
  EXPECT_EQ(dialog->nameLabel()->text(), dialog->view(kAllGamesView)->currentItem()->text(0));

  dialog->searchField()->clear();
  // The text matches as one piece of a name, so only La Belle Lucie is left; it is current, so
  // Return confirms it.
  QTest::keyClicks(dialog->searchField(), "belle l");
  ASSERT_EQ(Codes(dialog->view(kAllGamesView)).size(), 1u);
  EXPECT_EQ(dialog->nameLabel()->text(), "La Belle Lucie");
  QTest::keyClick(dialog->searchField(), Qt::Key_Return);
  EXPECT_TRUE(dialog->confirmed());
  EXPECT_EQ(dialog->chosenName(), "La Belle Lucie");

  // Nothing matches: nothing to play.
  Open();
  QTest::keyClicks(dialog->searchField(), "zzz");
  EXPECT_TRUE(Codes(dialog->view(kAllGamesView)).empty());
  EXPECT_FALSE(dialog->okButton()->isEnabled());
}

TEST_F(OpenGameDialogTest, TheWonStateShowsInTheTreePictures) {
  // The results files must exist before results are recorded; Spider's result is won, Klondike's
  // is not.
  ASSERT_TRUE(EnsureResultsFiles(host, engine->folders.data, "Player 1"));
  RecordResult(host, engine->folders.data, {kSpider, "Player 1", true, true}, false);
  RecordResult(host, engine->folders.data, {kKlondike, "Player 1", false, true}, false);
  Open();
  const auto icon = [this](int game) { return OpenGameDialog::IconName(dialog->FindNode(kAllGamesView, game)); };
  // Unchecked, an icon shows only the game's type; checked, it adds WIN, NOWIN or, for Golf with
  // no result, NOPLAYED.
  EXPECT_EQ(icon(kSpider), "TREE5_SPIDER_TYPE");
  dialog->wonLostBox()->setChecked(true);
  EXPECT_EQ(icon(kSpider), "TREE5_SPIDER_TYPE_WIN");
  EXPECT_EQ(icon(kKlondike), "TREE5_KLONDIKE_TYPE_NOWIN");
  EXPECT_EQ(icon(kGolf), "TREE5_PAIRING_TYPE_NOPLAYED");

  // A game's end shows in its node.
  RecordResult(host, engine->folders.data, {kKlondike, "Player 1", true, true}, false);
  // A new result shows only once RefreshWonState is called for that game; Confirm then stores the
  // checked box as "Y".
  dialog->RefreshWonState(kKlondike);
  EXPECT_EQ(icon(kKlondike), "TREE5_KLONDIKE_TYPE_WIN");
  dialog->Confirm();
  EXPECT_EQ(Preference("Open_Show_Won_Lost"), "Y");
}

}  // namespace
}  // namespace orv
