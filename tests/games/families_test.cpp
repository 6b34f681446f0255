#include "games/families.h"

#include <set>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The questions the play asks, over the families whose presses differ.
TEST(FamilyQuestions, AnswerByWhatEachFamilyPlays) {
  struct Case {
    int code;
    bool pyramid, golf, gaps, memory;
    bool clicking;     // played by clicking whatever parameter 41 says
    bool tableauOwn;   // a tableau press is no pick-up
    bool stockJoins;   // the stock's card joins a chosen card
    bool wasteOwn;     // a waste press is the family's own
    bool dropsOwn;     // a dragged card is dropped by the family's rule
  };
  const Case cases[] = {
      {0, false, false, false, false, false, false, false, false, false},
      {2, false, true, false, false, true, true, false, false, false},
      {12, false, true, false, false, true, true, false, false, false},
      {15, false, true, false, false, true, true, false, false, false},
      // The pyramids keep their choice on foundation 1, so the stock's card
      // may join it; 4 and 67 take the waste's card too.
      {3, true, false, false, false, true, true, true, false, false},
      {4, true, false, false, false, true, true, true, true, false},
      {67, true, false, false, false, true, true, true, true, false},
      // A pyramid with no rule of its own keeps no choice: its stock deals.
      {33, true, false, false, false, true, true, false, false, false},
      {32, false, false, true, false, true, true, false, false, true},
      {46, false, false, true, false, true, true, false, false, true},
      {74, false, false, true, false, true, true, false, false, true},
      {36, false, false, false, true, true, true, false, false, false},
      {37, false, false, false, true, true, true, false, false, false},
      {39, false, false, false, true, true, true, false, false, false},
      {19, false, false, false, false, true, true, false, false, true},
      {61, false, false, false, false, true, false, false, true, false},
      {64, false, false, false, false, true, false, false, false, false},
      // Pairing families select by parameter 41, not by their family.
      {8, false, false, false, false, false, false, false, false, false},
      {71, false, false, false, false, false, false, false, false, false},
      {76, false, false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const FamilyRecord& f = FamilyRecordOf(c.code);
    EXPECT_EQ(IsPyramidFamily(f), c.pyramid) << c.code;
    EXPECT_EQ(IsGolfFamily(f), c.golf) << c.code;
    EXPECT_EQ(IsGapFamily(f), c.gaps) << c.code;
    EXPECT_EQ(IsMemoryFamily(f), c.memory) << c.code;
    EXPECT_EQ(PlaysByClicking(f), c.clicking) << c.code;
    EXPECT_EQ(TableauPressIsOwn(f), c.tableauOwn) << c.code;
    EXPECT_EQ(StockJoinsSelection(f), c.stockJoins) << c.code;
    EXPECT_EQ(WastePressIsOwn(f), c.wasteOwn) << c.code;
    EXPECT_EQ(DropsAreOwn(f), c.dropsOwn) << c.code;
  }
}

TEST(FamilyRecords, CodesWithoutARecordPlayByTheGeneralRules) {
  for (const int code : {0, 5, 6, 60, 78, 255, -1, 1000}) {
    const FamilyRecord& f = FamilyRecordOf(code);
    EXPECT_EQ(f.code, 0) << code;
    EXPECT_EQ(f.press, FamilyPress::Drag) << code;
    EXPECT_EQ(f.win, WinTest::General) << code;
    EXPECT_EQ(f.score, ScoreKind::General) << code;
    EXPECT_EQ(f.panel, FamilyPanel::None) << code;
  }
}

TEST(FamilyRecords, EachCodeFindsItsOwnRecordThroughTheParameter) {
  std::set<int> codes;
  for (const FamilyRecord& f : FamilyRecords()) {
    EXPECT_TRUE(codes.insert(f.code).second) << "two records for " << f.code;
    GameParameters p;
    p.Set(P::Family, f.code);
    EXPECT_EQ(&FamilyOf(p), &f) << f.code;
  }
  EXPECT_GT(codes.size(), 50u);
}

// What one field of a record says must hold with the fields that play it
// out: a record that sets one without the other is half a family.
TEST(FamilyRecords, FieldsThatBelongTogetherComeTogether) {
  const auto implies = [](bool a, bool b) { return !a || b; };
  for (const FamilyRecord& f : FamilyRecords()) {
    SCOPED_TRACE(f.code);
    EXPECT_TRUE(implies(f.selectionOnFoundation, IsPyramidFamily(f) && f.pyramidTotal > 0))
        << "a selection kept on foundation 1 is a pyramid's, and one that leaves";
    EXPECT_TRUE(implies(f.pyramidTotal > 0, f.selectionOnFoundation));
    EXPECT_EQ(f.wasteInPyramid, f.win == WinTest::ClearedToGaps)
        << "the rows of a pyramid that plays the waste keep their places as gaps";
    EXPECT_TRUE(implies(f.wasteInPyramid || f.pyramidTopCardsOnly || f.chosenCoverFrees, f.selectionOnFoundation));
    EXPECT_EQ(f.gaps != GapRule::None, IsGapFamily(f));
    EXPECT_TRUE(implies(IsGapFamily(f), f.ownRightButton)) << "the right button moves a card into the first gap";
    EXPECT_TRUE(implies(f.golfWraps || f.golfAnyButton, IsGolfFamily(f)));
    EXPECT_TRUE(implies(f.memorySameCard, f.press == FamilyPress::Memory));
    EXPECT_TRUE(implies(IsMemoryFamily(f), f.memoryEnd != MemoryEndPage::None));
    EXPECT_TRUE(implies(f.pairs != PairRule::Total || f.stock != SelectionStock::Own || f.anyLeftPressSelects ||
                            f.offersExchange,
                        f.press == FamilyPress::Pairs))
        << "pairing fields only in pairing families";
    // The panels show what the score and the win test count.
    EXPECT_EQ(f.panel == FamilyPanel::ColumnTotals, f.score == ScoreKind::ColumnsOfThirty);
    EXPECT_EQ(f.panel == FamilyPanel::RowSums, f.win == WinTest::RowTargets);
    EXPECT_EQ(f.panel == FamilyPanel::Poker, f.score == ScoreKind::Poker);
    EXPECT_EQ(f.panel == FamilyPanel::PartialScore, f.score == ScoreKind::ThreePile);
    EXPECT_TRUE(implies(f.score == ScoreKind::Poker, f.scoreIgnoresMoves));
  }
}

}  // namespace
}  // namespace orv
