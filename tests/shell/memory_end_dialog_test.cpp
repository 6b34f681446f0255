// The memory games' end dialog: its caption, its page and its figures.
#include "shell/memory_end_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/test_application.h"

namespace orv {
namespace {

class MemoryEndDialogTest : public ::testing::Test {
 protected:
  test::TestApplication qt;
};

// One set of figures serves both verdicts; the loop changes only won, so every figure below is
// expected the same for a won and a lost game.
TEST_F(MemoryEndDialogTest, ThePageOfTheGameShowsItsFiguresBesideTheVerdict) {
  MemoryEndFigures pairs;
  pairs.won = true;
  pairs.page = "Pairs";
  pairs.grid = "Grid: 6 x 4";
  pairs.eachMatch = 10;
  pairs.eachMiss = "-2";
  pairs.matches = 12;
  pairs.misses = 3;
  pairs.matchTotal = 120;
  pairs.missTotal = -6;
  pairs.total = "62";
  pairs.target = "50)";
  struct Case {
    bool won;
    const char* caption;
    QColor mark;
  };
  // Each verdict decides the window caption and the mark colour, and both passes check all four
  // pages, OK alone and the same values.
  for (const Case c : {Case{true, "Game Won", QColor(0, 160, 0)}, Case{false, "Game Lost", QColor(200, 0, 0)}}) {
    pairs.won = c.won;
    MemoryEndDialog dialog(pairs);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    EXPECT_EQ(dialog.MarkColour(), c.mark);
    ASSERT_EQ(dialog.notebook()->count(), 4);
    EXPECT_EQ(dialog.notebook()->tabText(dialog.notebook()->currentIndex()), "Pairs");
    // start is never set in the figures; its expected -52 agrees with the total less both
    // sub-totals, 62 − 120 − (−6). Texts such as "50)" are expected shown exactly as given.
    const std::pair<const char*, const char*> values[] = {
        {"eachMatch", "10"}, {"matches", "12"}, {"matchTotal", "120"}, {"eachMiss", "-2"}, {"misses", "3"},
        {"missTotal", "-6"}, {"start", "-52"},  {"total", "62"},       {"target", "50)"},  {"grid", "Grid: 6 x 4"},
    };
    for (const auto& [value, text] : values) EXPECT_EQ(dialog.Value(value), text) << value;
    // OK is the only button.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
  }
  // A copy with another page and an empty grid: the notebook opens on that page, index 3 of the 4,
  // and the grid value is empty.
  MemoryEndFigures concentration = pairs;
  concentration.page = "Concentration";
  concentration.grid.clear();
  MemoryEndDialog dialog(concentration);
  EXPECT_EQ(dialog.notebook()->currentIndex(), 3);
  EXPECT_EQ(dialog.Value("grid"), "");
}

}  // namespace
}  // namespace orv
