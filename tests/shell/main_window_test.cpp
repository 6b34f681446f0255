// The main window on the built definitions file and image module: the
// table is dealt and shown at start-up, and follows the window's size.
#include "shell/main_window.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/text.h"
#include "platform/recording_host.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(test::ProgramDir() + "GAMES.DAT", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    program.Write("GAMES.DAT", bytes.str());
    module = ResourceModule::Open(test::ProgramDir() + "SOL.RGF");
    ASSERT_TRUE(module) << "the build writes SOL.RGF beside the program";
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_TRUE(engine);
  }

  // Whether a card covers the widget's pixel: the background's bands run
  // across the whole width, so the right edge shows the bare table.
  static bool CardAt(const QImage& shown, QPoint at) {
    return shown.pixel(at) != shown.pixel(shown.width() - 1, at.y());
  }
  QPoint LastPileCentre() const {
    const TableGeometry& g = engine->geometry;
    const int last = engine->game.params[P::TableauCount] - 1;
    return {g.TableauX(last) + g.cardWidth / 2, g.TableauY(last) + g.cardHeight};
  }

  int argc = 1;
  char name[7] = "orvane";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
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

  EXPECT_EQ(CodeCount(engine->game.table.Stock(0)), 50u);
  EXPECT_TRUE(engine->game.state.dealFinished);
  const QPoint wide = LastPileCentre();
  const QImage shown = window->centralWidget()->grab().toImage();
  EXPECT_TRUE(CardAt(shown, wide)) << "the last pile's cards";
  EXPECT_FALSE(CardAt(shown, wide + QPoint(0, 3 * engine->geometry.cardHeight))) << "the table below them";

  // A narrower window draws the piles closer together.
  window->resize(800, 650);
  QApplication::processEvents();
  const QPoint narrow = LastPileCentre();
  ASSERT_LT(narrow.x(), wide.x());
  const QImage resized = window->centralWidget()->grab().toImage();
  EXPECT_TRUE(CardAt(resized, narrow));

  // Gone, the window leaves the engine nothing to draw on.
  window.reset();
  engine->events.TableChanged();
}

// A deal asked for by number is the one dealt, not replaced by a drawn one.
TEST_F(MainWindowTest, AnAskedDealIsDealtByItsNumber) {
  engine->session.Put(sr::DealNumber, "1234567890123");
  MainWindow window(*engine, module.get(), FirstDeal{.asked = true});
  EXPECT_EQ(engine->session.Get(sr::DealNumber), "1234567890123");
  EXPECT_EQ(CodeCount(engine->game.table.Stock(0)), 50u);
}

TEST_F(MainWindowTest, WithNoGameCurrentTheWindowSaysSo) {
  engine->session.Put(sr::GameNumber, IntToFixed(-1, 4));
  MainWindow window(*engine, module.get());
  const auto* label = qobject_cast<QLabel*>(window.centralWidget());
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text().contains("No game is chosen yet."));
  EXPECT_TRUE(engine->game.table.Stock(0).empty()) << "nothing is dealt";
}

}  // namespace
}  // namespace orv
