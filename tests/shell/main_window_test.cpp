// The main window on the built definitions file and image module: the
// table is dealt and shown at start-up, and follows the window's size.
#include "shell/main_window.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "cards/card_places.h"
#include "common/text.h"
#include "games/help_topics.h"
#include "platform/files.h"
#include "platform/recording_host.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "play/game_life.h"
#include "records/results.h"
#include "records/statistics.h"
#include "rules/validation.h"
#include "settings/settings.h"
#include "shell/help_window.h"
#include "shell/open_game_dialog.h"
#include "shell/players_dialog.h"
#include "shell/statistics_dialog.h"
#include "shell/table_widget.h"
#include "support/temp_dir.h"
#include "support/test_application.h"
#include "view/card_pictures.h"
#include "view/table_surface.h"

namespace orv {
namespace {

// The screen's device pixel ratio, set before the application starts.
struct ScaleFactor {
  // The scale factor must be in the environment before the application object exists. The fixture
  // declares `scale` before `qt`, so it is constructed first.
  explicit ScaleFactor(const char* factor) {
    if (factor) qputenv("QT_SCALE_FACTOR", factor);
    else qunsetenv("QT_SCALE_FACTOR");
  }
  // Members are destroyed in reverse order, so the variable is removed after the application is
  // gone and cannot reach the next fixture.
  ~ScaleFactor() { qunsetenv("QT_SCALE_FACTOR"); }
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue and the help file are copied into the temporary program folder, while SOL.RGF
    // is opened where the build wrote it.
    ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
    ASSERT_TRUE(program.CopyFromProgram("tavrelin.hlp"));
    module = ResourceModule::Open(test::ProgramDir() + "SOL.RGF");
    ASSERT_TRUE(module) << "the build writes SOL.RGF beside the program";
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_TRUE(engine);
  }

  // Whether a card covers the widget's pixel: the background's bands run
  // across the whole width, so the right edge shows the bare table.
  static bool CardAt(const QImage& shown, QPoint at) {
    // Because the bands run the full width, a pixel that differs from the last pixel of its row
    // must belong to a card. Two equal pixels mean bare table.
    return shown.pixel(at) != shown.pixel(shown.width() - 1, at.y());
  }
  QPoint LastPileCentre() const {
    const TableGeometry& g = engine->geometry;
    const int last = engine->game.params[P::TableauCount] - 1;
    // The point lies half a card in from the pile's left edge and one card height below its top.
    // It is taken from the engine's geometry, which moves as the window is resized.
    return {g.TableauX(last) + g.cardWidth / 2, g.TableauY(last) + g.cardHeight};
  }

  // TEST_F uses the default, which leaves the scale unset; HiDpiWindowTest passes "2".
  explicit MainWindowTest(const char* scaleFactor = nullptr) : scale(scaleFactor) {}

  ScaleFactor scale;
  test::TestApplication qt;
  RecordingHost host;
  test::TempDir program;
  test::TempDir home;
  std::unique_ptr<ResourceModule> module;
  std::unique_ptr<Engine> engine;
};

TEST_F(MainWindowTest, StartUpDealsTheCurrentGameAndShowsItsTable) {
  ASSERT_EQ(engine->session.Get(sr::GameName), "Spider");
  auto window = std::make_unique<MainWindow>(*engine, module.get());
  window->resize(1000, 650);
  window->show();
  QApplication::processEvents();

  // After Spider's deal, 50 cards remain in the stock.
  EXPECT_EQ(CodeCount(engine->game.table.Stock(0)), 50u);
  EXPECT_TRUE(engine->game.state.dealFinished);
  const QPoint wide = LastPileCentre();
  const QImage shown = window->centralWidget()->grab().toImage();
  EXPECT_TRUE(CardAt(shown, wide)) << "the last pile's cards";
  // Three card heights below the point is bare table in this window.
  EXPECT_FALSE(CardAt(shown, wide + QPoint(0, 3 * engine->geometry.cardHeight))) << "the table below them";

  // A narrower window draws the piles closer together.
  window->resize(800, 650);
  QApplication::processEvents();
  const QPoint narrow = LastPileCentre();
  // The geometry is recomputed for 800 pixels, so the last pile moves left of where it was at
  // 1000.
  ASSERT_LT(narrow.x(), wide.x());
  const QImage resized = window->centralWidget()->grab().toImage();
  EXPECT_TRUE(CardAt(resized, narrow));

  // Gone, the window leaves the engine nothing to draw on.
  window.reset();
  // With the window destroyed, a table change must reach nothing drawn; the call only has to
  // return.
  engine->events.TableChanged();
}

// A deal asked for by number is the one dealt, not replaced by a drawn one.
TEST_F(MainWindowTest, AnAskedDealIsDealtByItsNumber) {
  engine->session.Put(sr::DealNumber, "1234567890123");
  // With `asked` set, the 13-digit deal number already in the session is dealt and kept.
  MainWindow window(*engine, module.get(), FirstDeal{.asked = true});
  EXPECT_EQ(engine->session.Get(sr::DealNumber), "1234567890123");
  EXPECT_EQ(CodeCount(engine->game.table.Stock(0)), 50u);
}

TEST_F(MainWindowTest, WithNoGameRememberedSpiderStartsAndTheTitleNamesIt) {
  // -1 written at the game number's width of 4, with an empty name, leaves no remembered game. The
  // window falls back to Spider, number 18.
  engine->session.Put(sr::GameNumber, IntToFixed(-1, 4));
  engine->session.Put(sr::GameName, "");
  MainWindow window(*engine, module.get());
  EXPECT_EQ(engine->CurrentGame(), 18);
  EXPECT_EQ(CodeCount(engine->game.table.Stock(0)), 50u) << "dealt";
  EXPECT_EQ(window.windowTitle().toStdString(),
            "Orvane 2003 1.6  [Spider] - Player 1 - deal " + engine->session.Get(sr::DealNumber));
}

// A game chosen while another is on the table is laid out, sized and drawn
// as if the program had started with it: the table equals, pixel for pixel,
// the same deal of that game dealt at start-up.
TEST_F(MainWindowTest, AGameChosenAfterAnotherShowsTheTableItStartsWith) {
  const struct {
    int before, after;
    const char* name;
  } cases[] = {
      {20, 18, "Spider after Klondike"},
      {18, 200, "FreeCell after Spider"},
      {302, 300, "Pyramid after Golf"},
      {300, 20, "Klondike after Pyramid"},
  };
  const std::string deal = "1234567890123";
  const auto shown = [](MainWindow& window) {
    QApplication::processEvents();
    return window.centralWidget()->grab().toImage();
  };
  for (const auto& c : cases) {
    // The "after" game is dealt first in a window of its own. Its image is kept, and that window
    // is destroyed at the end of the block.
    ASSERT_TRUE(engine->SetCurrentGame(c.after)) << c.name;
    engine->session.Put(sr::DealNumber, deal);
    QImage fresh;
    {
      MainWindow window(*engine, module.get(), FirstDeal{.asked = true});
      window.resize(1000, 650);
      window.show();
      fresh = shown(window);
    }
    ASSERT_TRUE(engine->SetCurrentGame(c.before)) << c.name;
    MainWindow window(*engine, module.get(), FirstDeal{.asked = true});
    window.resize(1000, 650);
    window.show();
    shown(window);
    // As the game list plays a choice; the deal held is replayed.
    ASSERT_TRUE(PlayGame(*engine, c.after, "Player 1", false, false)) << c.name;
    EXPECT_EQ(engine->session.Get(sr::DealNumber), deal);
    const QImage switched = shown(window);
    ASSERT_EQ(switched.size(), fresh.size()) << c.name;
    EXPECT_TRUE(switched == fresh) << c.name << ": the table differs from the game started afresh";
  }
}

TEST_F(MainWindowTest, TheWindowComesBackWhereItWasClosed) {
  const ProfileFile settings = engine->Settings();
  // Not maximized, so the rectangle set below is the one saved when the window closes.
  settings.WriteString(kPreferenceSection, "MainWindowState_Maximized", "N");
  {
    MainWindow window(*engine, module.get());
    window.RestoreWindowState();
    QApplication::processEvents();
    EXPECT_FALSE(window.isMaximized());
    window.setGeometry(70, 90, 900, 640);
    QApplication::processEvents();
    // close() returns true and writes the state, which the reads below find as width 900, height
    // 640 and Full_Screen "N".
    EXPECT_TRUE(window.close());
  }
  EXPECT_EQ(settings.ReadString(kPreferenceSection, "MainWindowState_Maximized", ""), "N");
  EXPECT_EQ(settings.ReadInteger(kPreferenceSection, "MainWindowState_Width", 0), 900);
  EXPECT_EQ(settings.ReadInteger(kPreferenceSection, "MainWindowState_Height", 0), 640);
  EXPECT_EQ(settings.ReadString(kPreferenceSection, "Full_Screen", ""), "N");

  MainWindow again(*engine, module.get());
  again.RestoreWindowState();
  QApplication::processEvents();
  // The new window restores 900×640 as its normal size; the position is not compared.
  EXPECT_EQ(again.normalGeometry().size(), QSize(900, 640));
}

TEST_F(MainWindowTest, ExitAskedAndCancelledKeepsTheWindow) {
  // With ConfirmQuit set, closing asks first. A "no" from the host keeps the window open, and a
  // later "yes" lets it close.
  engine->Settings().WriteString(kPreferenceSection, "ConfirmQuit", "Y");
  MainWindow window(*engine, module.get());
  window.show();
  host.confirmAnswer = false;
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().text, "Exit Orvane 2003?");
  host.confirmAnswer = true;
  EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, TheClassicStyleRebuildsThePicturesAndIsRemembered) {
  MainWindow window(*engine, module.get());
  window.show();
  QAction* undo = nullptr;
  for (QAction* a : window.toolbar()->actions())
    if (a->text() == "&Undo") undo = a;
  ASSERT_NE(undo, nullptr);
  // The Undo icon is drawn at 32×32 before and after the change. The images must differ, the
  // toolbar's `newer` flag must be off, and ToolBar_XP must read "N".
  const QImage newer = undo->icon().pixmap(32, 32).toImage();
  window.SetToolbarStyle({true, true, false}, true);
  const QImage classic = undo->icon().pixmap(32, 32).toImage();
  EXPECT_NE(newer, classic);
  EXPECT_EQ(engine->Settings().ReadString(kPreferenceSection, "ToolBar_XP", ""), "N");
  EXPECT_FALSE(window.toolbar()->style().newer);
}

TEST_F(MainWindowTest, F2DealsANewGame) {
  MainWindow window(*engine, module.get());
  window.show();
  QApplication::processEvents();
  const std::string first = engine->session.Get(sr::DealNumber);
  // F2 deals again, which draws a new deal number.
  QTest::keyClick(&window, Qt::Key_F2);
  EXPECT_NE(engine->session.Get(sr::DealNumber), first);
}

TEST_F(MainWindowTest, TheFirstActivationPreparesTheResultsFiles) {
  MainWindow window(*engine, module.get());
  // The statistics file does not exist until the window is first activated, which happens on show.
  EXPECT_FALSE(FileExists(engine->folders.data + std::string(kGameStatsFile)));
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(window.FirstActivationPending());
  EXPECT_TRUE(FileExists(engine->folders.data + std::string(kGameStatsFile)));
}

TEST_F(MainWindowTest, TheStatisticsListThePlayersGamesSortableWithTotals) {
  // Trailing spaces are trimmed from the stored name before results are recorded under it.
  const std::string player = TrimRight(engine->session.Get(sr::PlayerName));
  const auto record = [&](int game, bool won) {
    ASSERT_EQ(RecordResult(host, engine->folders.data, {game, player, won, true}, false), RecordOutcome::Recorded);
  };
  record(18, true);
  record(18, true);
  for (int i = 0; i < 10; ++i) record(18, false);
  for (int i = 0; i < 3; ++i) record(180, false);

  StatisticsDialog dialog(*engine);
  const QTableWidget& table = *dialog.table();
  ASSERT_EQ(table.rowCount(), 2);
  const auto row = [&](int r) {
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c) cells << table.item(r, c)->text();
    return cells.join('|');
  };
  // Spider: 2 won and 10 lost, 12 played, and 2/12 = 16.7% won. Game 180 adds a row with 3 losses.
  EXPECT_EQ(row(0), "Spider|12|2|10|16.7");
  // By losses as numbers: 10 before 3.
  const_cast<QTableWidget&>(table).sortByColumn(3, Qt::DescendingOrder);
  EXPECT_EQ(row(0), "Spider|12|2|10|16.7");
  EXPECT_EQ(row(1), "Spider (1 suit)|3|0|3|0.0");
  // Totals: 12 + 3 = 15 played, 2 won, 13 lost, and 2/15 = 13.3% won.
  EXPECT_EQ(dialog.TotalsText(), "Total: 15 played, 2 won, 13 lost, 13.3% won");

  // Switched off, the statistics only say so.
  engine->startup.disableStatistics = true;
  MainWindow window(*engine, module.get());
  window.ShowStatistics();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_TRUE(host.messages.back().text.starts_with("The Statistics are disabled."));
}

// Answers the next modal dialog of type T once it shows (a modal dialog
// runs its own event loop, so the answer must be waiting for it).
template <typename T, typename F>
void AnswerModal(F answer) {
  // The timer fires every 10 ms. It acts only when the active modal widget is a visible T, then
  // stops and deletes itself before answering. Each call therefore answers one dialog.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(dialog);
  });
  poll->start(10);
}

TEST_F(MainWindowTest, AnotherPlayerChosenInThePlayersDialogChoosesAGame) {
  // The player data file is copied in before the window is built, and the Players action must then
  // be enabled.
  ASSERT_TRUE(program.CopyFromProgram("solp.dat"));
  MainWindow window(*engine, module.get());
  QAction* players = nullptr;
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == "&Players...") players = a;
  ASSERT_NE(players, nullptr);
  ASSERT_TRUE(players->isEnabled());
  struct Case {
    int choice;  // -1: the game list is cancelled
    const char* player;
    int game;
  };
  // Game 20 shows as Klondike. Player 3 cancels the game list, so game 20 from the first case
  // stays current.
  for (const Case c : {Case{20, "Player 2", 20}, Case{-1, "Player 3", 20}}) {
    const std::string deal = engine->session.Get(sr::DealNumber);
    // Both answers are queued before the action runs. Each poll waits for its own dialog type, so
    // the order follows the dialogs: players first, then the game list.
    AnswerModal<PlayersDialog>([&](PlayersDialog* dialog) {
      dialog->list()->setCurrentItem(dialog->list()->findItems(c.player, Qt::MatchExactly).value(0));
      QTest::mouseClick(dialog->selectButton(), Qt::LeftButton);
    });
    // The new player is offered the game list.
    bool offered = false;
    AnswerModal<OpenGameDialog>([&](OpenGameDialog* dialog) {
      offered = true;
      EXPECT_EQ(dialog->selectedPlayer(), c.player);
      if (c.choice < 0) return dialog->reject();
      dialog->view(kAllGamesView)->setCurrentItem(dialog->FindNode(kAllGamesView, c.choice));
      dialog->Confirm();
    });
    players->trigger();
    EXPECT_TRUE(offered);
    EXPECT_EQ(engine->session.Get(sr::PlayerName), c.player);
    EXPECT_EQ(engine->CurrentGame(), c.game);
    EXPECT_EQ(window.windowTitle().toStdString(), std::string("Orvane 2003 1.6  [Klondike] - ") + c.player +
                                                       " - deal " + engine->session.Get(sr::DealNumber));
    // Declining the list, the new player gets a new deal of the game.
    EXPECT_TRUE(engine->play.inProgress);
    EXPECT_TRUE(engine->play.counted);
    EXPECT_NE(engine->session.Get(sr::DealNumber), deal);
  }
}

TEST_F(MainWindowTest, TheGameOnTheTableChosenFirstIsPlayedOnAndCounts) {
  ASSERT_TRUE(program.CopyFromProgram("solp.dat"));
  // With `offerChoice`, the first activation offers the game list over the Spider already dealt.
  MainWindow window(*engine, module.get(), FirstDeal{.offerChoice = true});
  bool offered = false;
  AnswerModal<OpenGameDialog>([&](OpenGameDialog* dialog) {
    offered = true;
    dialog->Confirm();  // Spider, the game dealt under the list
  });
  const std::string deal = engine->session.Get(sr::DealNumber);
  window.show();
  // The list appears only once the window is shown and activated, so the wait lasts up to 10
  // seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return offered; }, 10000));
  QApplication::processEvents();
  EXPECT_EQ(engine->CurrentGame(), 18);
  EXPECT_EQ(engine->session.Get(sr::DealNumber), deal) << "the same deal goes on";
  EXPECT_TRUE(engine->play.inProgress);
  EXPECT_TRUE(engine->play.counted);
}

TEST_F(MainWindowTest, TheFirstChoiceLeavesTheUntouchedDealUnrecordedAndALaterOneRecordsIt) {
  ASSERT_TRUE(program.CopyFromProgram("solp.dat"));
  MainWindow window(*engine, module.get(), FirstDeal{.offerChoice = true});
  const auto choose = [](int game) {
    AnswerModal<OpenGameDialog>([game](OpenGameDialog* dialog) {
      dialog->view(kAllGamesView)->setCurrentItem(dialog->FindNode(kAllGamesView, game));
      dialog->Confirm();
    });
  };
  // The first activation offers the list over the dealt Spider.
  choose(20);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine->CurrentGame() == 20; }, 10000));
  EXPECT_EQ(window.windowTitle().toStdString(),
            "Orvane 2003 1.6  [Klondike] - Player 1 - deal " + engine->session.Get(sr::DealNumber));
  EXPECT_TRUE(engine->play.inProgress);
  // Leaving the untouched first deal records nothing for Spider.
  EXPECT_TRUE(ReadPlayerStatistics(engine->folders.data, "Player 1").games.empty()) << "Spider was not played";

  // Later the game left for another counts as lost, as with a new game.
  choose(18);
  // A later choice leaves a game that was already under way, and it counts as one loss of game 20.
  window.OpenGameCommand();
  EXPECT_EQ(engine->CurrentGame(), 18);
  const auto games = ReadPlayerStatistics(engine->folders.data, "Player 1").games;
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].game, 20);
  EXPECT_EQ(games[0].lost, 1);
}

TEST_F(MainWindowTest, AClickOnTheStockDealsARowAndUndoTakesItBack) {
  MainWindow window(*engine, module.get());
  window.resize(1000, 700);
  window.show();
  QApplication::processEvents();
  QWidget* table = window.centralWidget();
  const TableGeometry& g = engine->geometry;
  // The centre of the stock's card, in the table widget's coordinates.
  const QPoint stock(g.StockX(0) + g.cardWidth / 2, g.StockY(0) + g.cardHeight / 2);
  const auto stockCards = [&] { return CodeCount(engine->game.table.Stock(0)); };
  ASSERT_EQ(stockCards(), 50u);

  QTest::mouseClick(table, Qt::LeftButton, {}, stock);
  // One click deals one card to each of the ten piles: the stock goes from 50 to 40, and pile 9
  // ends with 6 cards.
  EXPECT_EQ(stockCards(), 40u) << "a row of ten";
  EXPECT_EQ(CodeCount(engine->game.table.At(TableauRef(9))), 6u);
  // A click beside the stock deals nothing.
  QTest::mouseClick(table, Qt::LeftButton, {}, stock + QPoint(0, 3 * g.cardHeight));
  EXPECT_EQ(stockCards(), 40u);
  // Space acts like a click on the stock: 40 goes down to 30.
  QTest::keyClick(table, Qt::Key_Space);
  EXPECT_EQ(stockCards(), 30u) << "Space clicks the stock";

  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  // Two undos take back both deals, from 30 back to 50.
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(stockCards(), 50u);
  // An empty stock: Space finds nothing to deal.
  engine->game.table.SetPile(kStockPile, "");
  QTest::keyClick(table, Qt::Key_Space);
  EXPECT_TRUE(engine->game.table.Stock(0).empty());
}

// The pointer in the real window on a fixed Spider deal: moves found by
// the rules, cards pressed where the layout placed them.
class WindowPlayTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // A fixed deal, dealt as asked, so the piles are the same on every run.
    engine->session.Put(sr::DealNumber, "1234567890123");
    window = std::make_unique<MainWindow>(*engine, module.get(), FirstDeal{.asked = true});
    window->resize(1100, 760);
    window->show();
    QApplication::processEvents();
    table = window->centralWidget();
  }
  // The centre of pile k's top card, window coordinates.
  QPoint TopCardCentre(int k) const {
    // The place comes from the same CardPlaces as the layout. Subtracting scrollY turns table
    // coordinates into window coordinates.
    const CardPlaces places(engine->game.table, engine->geometry, engine->game.params, engine->session);
    const std::string name = PileName(TableauRef(k));
    return {places.CardX(name, k, 0, false) + engine->geometry.cardWidth / 2,
            places.CardY(name, k, 0, false) - engine->geometry.scrollY + engine->geometry.cardHeight / 2};
  }
  // A top card with a tableau pile that takes it (`takes`) or refuses it.
  std::pair<int, int> TableauPair(bool takes) const {
    const Game& g = engine->game;
    // The 10×10 pairs are scanned in order, and the first match is returned. Only a single top
    // card that can be lifted counts, and CanDropOn's verdict must equal `takes`. The result is
    // -1,-1 when no pair fits.
    for (int from = 0; from < 10; ++from)
      for (int to = 0; to < 10; ++to) {
        const std::optional<Lift> lift = LiftCard(g, TopOf(g.table.Tableau(from)));
        if (from != to && lift && lift->single && CanDropOn(g, *lift, TableauRef(to)).ok == takes) return {from, to};
      }
    return {-1, -1};
  }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(table, Qt::LeftButton, {}, from);
    // The pointer passes the midpoint before the target, so the table sees movement while the
    // button is held.
    QTest::mouseMove(table, (from + to) / 2);
    QTest::mouseMove(table, to);
    QTest::mouseRelease(table, Qt::LeftButton, {}, to);
  }
  QAction* MenuAction(const QString& caption) const {
    // Every menu in the bar is searched for an exact caption, ampersand included. The first match
    // wins, and nullptr means none.
    for (QAction* menu : window->menuBar()->actions())
      for (QAction* a : menu->menu()->actions())
        if (a->text() == caption) return a;
    return nullptr;
  }
  size_t Cards(int k) const { return CodeCount(engine->game.table.Tableau(k)); }

  std::unique_ptr<MainWindow> window;
  QWidget* table = nullptr;
};

TEST_F(WindowPlayTest, ADraggedCardLandsWhereItMayAndFliesBackWhereItMayNot) {
  const auto [from, to] = TableauPair(true);
  ASSERT_GE(from, 0) << "this deal has a move between two piles";
  const int card = TopOf(engine->game.table.Tableau(from));
  Drag(TopCardCentre(from), TopCardCentre(to));
  EXPECT_EQ(TopOf(engine->game.table.Tableau(to)), card);
  EXPECT_TRUE(MenuAction("&Undo")->isEnabled());

  const auto [source, refusing] = TableauPair(false);
  ASSERT_GE(source, 0);
  const std::string before = engine->game.table.Tableau(source);
  // A 120×160 area centred on the top card is captured before the refused drag and compared after
  // it.
  const QRect sourceArea(TopCardCentre(source) - QPoint(60, 80), QSize(120, 160));
  const QImage shown = table->grab(sourceArea).toImage();
  Drag(TopCardCentre(source), TopCardCentre(refusing));
  EXPECT_EQ(engine->game.table.Tableau(source), before);
  EXPECT_EQ(table->grab(sourceArea).toImage(), shown) << "the card is back where it was";
  // After the refused drop the table's cursor matches the window's again.
  EXPECT_EQ(table->cursor().shape(), window->cursor().shape()) << "the open hand again";
}

TEST_F(WindowPlayTest, APressOnTheTableShowsTheClockAtOnce) {
  ClockTime later = engine->play.start;
  later.second += 7;
  // The host clock is set 7 seconds after the game's start. A press near the table's bottom-left
  // corner must show "0:00:07" right away.
  host.clock = later;
  QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(5, table->height() - 5));
  EXPECT_EQ(window->toolbar()->timeLabel()->text().toStdString(), "0:00:07") << "not a second later";
}

TEST_F(WindowPlayTest, RightAndDoubleClicksSendAndTheMenuTakesBackAndRedoes) {
  const auto [from, to] = TableauPair(true);
  ASSERT_GE(from, 0);
  const size_t cards = Cards(from);
  const QPoint card = TopCardCentre(from);
  // TableauPair(true) found a pile that takes this card, so a right click sends it there and the
  // source loses one card.
  QTest::mouseClick(table, Qt::RightButton, {}, card);
  EXPECT_EQ(Cards(from), cards - 1) << "sent by the right button";

  QAction* undo = MenuAction("&Undo");
  QAction* redo = MenuAction("&Redo");
  ASSERT_TRUE(undo && redo);
  undo->trigger();
  EXPECT_EQ(Cards(from), cards);
  // After an undo, Redo is enabled and sends the card again. The last undo restores the pile for
  // the double-click part.
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  EXPECT_EQ(Cards(from), cards - 1);
  undo->trigger();

  // The window's double click: press, release, double click, release.
  engine->session.Put(sr::DoubleClickToTableaus, "Y");
  // This is the event order a real double click produces, so the window sees the same sequence.
  QTest::mouseClick(table, Qt::LeftButton, {}, card);
  QTest::mouseDClick(table, Qt::LeftButton, {}, card);
  QTest::mouseRelease(table, Qt::LeftButton, {}, card);
  EXPECT_EQ(Cards(from), cards - 1) << "sent by the double click";
}

TEST_F(WindowPlayTest, AutoplaySendsCardsHomeAfterMovesOnlyWhileItIsOn) {
  // Spider's own foundations take only whole runs: here they take each
  // suit up from the ace, as a building game's do.
  GameParameters& p = engine->game.params;
  // All eight foundations are set to start at rank 1 and go upward with rule 0, with autoplay made
  // available.
  p.Set(P::AutoplayAvailable, 1);
  for (int k = 0; k < 8; ++k) {
    p.Set(P::FoundationBaseRank + k, 1);
    p.Set(P::FoundationDirection + k, 1);
    p.Set(P::FoundationRule + k, 0);
  }
  window->SetAutoplayButtons(true);
  QAction* autoplay = MenuAction("Auto&play");
  ASSERT_TRUE(autoplay && autoplay->isEnabled());
  const auto [from, to] = TableauPair(true);
  ASSERT_GE(from, 0);
  // An ace lies on top of a pile the move does not touch.
  const int other = from != 0 && to != 0 ? 0 : (from != 1 && to != 1 ? 1 : 2);
  const int ace = 40;  // the ace of spades, under the pile's cards at the start
  engine->game.table.RemoveCard(ace);
  // The ace is taken from wherever it lies and put on top of that pile. TableChanged then tells
  // the view.
  engine->game.table.AppendCardCode(PileGroup::Tableau, other, ace, "1");
  engine->events.TableChanged();

  // Autoplay may be on by default, so it is switched off before the first move.
  if (autoplay->isChecked()) autoplay->trigger();
  ASSERT_FALSE(engine->game.autoplay);
  Drag(TopCardCentre(from), TopCardCentre(to));
  EXPECT_EQ(TopOf(engine->game.table.Tableau(other)), ace) << "autoplay is off";

  autoplay->trigger();
  EXPECT_TRUE(engine->game.autoplay);
  // Switching autoplay on sends the ace to foundation 0 at once, without another move.
  EXPECT_EQ(TopOf(engine->game.table.Foundation(0)), ace) << "switched on, it plays at once";
}

TEST_F(MainWindowTest, F1ShowsTheRulesOfTheGameInPlay) {
  MainWindow window(*engine, module.get());
  window.show();
  QApplication::processEvents();
  QTest::keyClick(&window, Qt::Key_F1);
  const HelpWindow* rules = window.help().Window(kHelpWindowRules);
  ASSERT_NE(rules, nullptr);
  // F1 opens the rules of the current game, 18, as topic 3018.
  EXPECT_EQ(rules->CurrentTopic(), 3018);
  EXPECT_TRUE(host.messages.empty());
}

class HiDpiWindowTest : public MainWindowTest {
 protected:
  HiDpiWindowTest() : MainWindowTest("2") {}
};

TEST_F(HiDpiWindowTest, OnARatioTwoScreenTheTableIsShownAtItsDevicePixels) {
  auto window = std::make_unique<MainWindow>(*engine, module.get());
  window->resize(1000, 650);
  window->show();
  QApplication::processEvents();
  ASSERT_EQ(window->devicePixelRatioF(), 2.0);

  const QImage shown = window->centralWidget()->grab().toImage();
  ASSERT_EQ(shown.devicePixelRatio(), 2.0);
  const QPoint pile = LastPileCentre();
  // The grabbed image is in device pixels at ratio 2, so each logical point is doubled before it
  // is looked up.
  EXPECT_TRUE(CardAt(shown, 2 * pile)) << "the last pile's cards at the doubled place";
  EXPECT_FALSE(CardAt(shown, 2 * (pile + QPoint(0, 3 * engine->geometry.cardHeight)))) << "the table below them";
  // A card's face is drawn at the device pixels, not a pixel-doubled
  // picture: somewhere on it neighbouring device pixels of a block differ.
  const QRect card(2 * QPoint(engine->geometry.TableauX(0), engine->geometry.TableauY(0)),
                   QSize(2 * engine->geometry.cardWidth, 2 * engine->geometry.cardHeight));
  bool finer = false;
  // The card is scanned in steps of 2. Each block's top-left pixel is compared with its right and
  // lower neighbours, which would be equal everywhere in a pixel-doubled picture.
  for (int y = card.top(); y < card.bottom() && !finer; y += 2)
    for (int x = card.left(); x < card.right() && !finer; x += 2)
      finer = shown.pixel(x, y) != shown.pixel(x + 1, y) || shown.pixel(x, y) != shown.pixel(x, y + 1);
  EXPECT_TRUE(finer);
}

TEST_F(HiDpiWindowTest, MovedToAScreenOfAnotherRatioTheTableFollows) {
  CardPictures pictures(*engine, module.get());
  pictures.LoadCardSettings();
  TableSurface surface(*engine, pictures);
  surface.Resize({800, 600});
  TableWidget table(*engine, surface);
  // The screen-change event is sent straight to the widget, which must make the surface take the
  // ratio of 2.
  QEvent moved(QEvent::ScreenChangeInternal);
  QApplication::sendEvent(&table, &moved);
  EXPECT_EQ(surface.DevicePixelRatio(), 2.0);
  const ScreenMetrics screen = host.Screen();
  const int margin = TableSurface::kBufferMargin;
  // The buffer is twice the screen plus the margin on each axis, and the card back is twice the
  // card size.
  EXPECT_EQ(surface.TableBuffer().size(), 2 * QSize(screen.width + margin, screen.height + margin));
  EXPECT_EQ(pictures.Back().size(), QSize(2 * engine->geometry.cardWidth, 2 * engine->geometry.cardHeight));
}

}  // namespace
}  // namespace orv
