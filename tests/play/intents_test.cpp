// The one door into the rules: a judged intent changes nothing, a refused
// one says why, and an accepted one acts with what follows it. Small
// hand-placed tables; the whole catalogue is swept from the command line's
// tests.
#include "play/intents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/families.h"
#include "play/pointer_play.h"
#include "rules/stock_fixture.h"

namespace orv {
namespace {

using test::Card;

// The code of the first family whose record has `flag` set.
int FamilyWhere(bool FamilyRecord::*flag) {
  for (const FamilyRecord& f : FamilyRecords())
    if (f.*flag) return f.code;
  return 0;
}

class IntentsTest : public test::StockTest {
 protected:
  IntentsTest() {
    e.play.inProgress = true;
    e.game.state.dealFinished = true;
    e.session.Put(sr::RightClickToFoundations, "Y");
    e.session.Put(sr::RightClickToTableaus, "Y");
  }
  std::string Board() const { return test::DescribeBoard(e.game.table); }
};

// Judging reads the table only; an accepted intent acts and names the piles
// it changed; a refused one leaves the table and tells its notice.
TEST_F(IntentsTest, AJudgedIntentChangesNothingAndARefusalSaysWhy) {
  KlondikeStock(1, -1);
  Deal("Mazzo: 2Sd 3Sd\nFila01: KH\nFila02: QS\nFila03: 9D");
  const std::string dealt = Board();
  const Intent good = Intent::Drop(Card("QS"), TableauRef(0));
  const Intent bad = Intent::Drop(Card("9D"), TableauRef(0));
  EXPECT_TRUE(JudgeIntent(e, good).ok);
  EXPECT_FALSE(JudgeIntent(e, bad).ok);
  EXPECT_TRUE(JudgeIntent(e, Intent::Stock()).ok);
  EXPECT_EQ(Board(), dealt);
  EXPECT_EQ(e.game.undo.Entries(), 0);

  const IntentResult refused = ApplyIntent(e, bad);
  EXPECT_FALSE(refused.acted);
  EXPECT_TRUE(refused.changed.empty());
  EXPECT_EQ(Board(), dealt);

  const IntentResult moved = ApplyIntent(e, good);
  EXPECT_TRUE(moved.acted);
  EXPECT_TRUE(moved.moved);
  EXPECT_EQ(moved.changed, (std::vector<PileRef>{TableauRef(0), TableauRef(1)}));
  EXPECT_EQ(Show({"Fila01", "Fila02"}), "Fila01: KH QS\nFila02:\n");
}

// While the stock holds cards, tableau rule 129 holds every drop on the
// tableau back, and says so; the same drop is taken once the stock is out.
TEST_F(IntentsTest, TheStockFirstRuleHoldsTableauDropsBackAndSaysSo) {
  KlondikeStock(1, -1);
  SetEach(P::TableauRule, 7, 129);  // in suit, up or down, once the stock is out
  Deal("Mazzo: 2Sd\nFila01: KH\nFila02: QH");
  const IntentVerdict v = JudgeIntent(e, Intent::Drop(Card("QH"), TableauRef(0)));
  EXPECT_FALSE(v.ok);
  EXPECT_TRUE(v.heldBack);
  EXPECT_EQ(v.notice, kTableauHeldBackMessage);
  Deal("Mazzo:\nFila01: KH\nFila02: QH");
  EXPECT_TRUE(JudgeIntent(e, Intent::Drop(Card("QH"), TableauRef(0))).ok);
}

// A click on the empty stock turns the waste back at once, from the command
// line's intent and from Space alike: the press arms the stock and the
// release over it runs what was armed (before, the release armed it again
// and a second click was needed).
TEST_F(IntentsTest, AClickOnTheEmptyStockTurnsTheWasteBackAtOnce) {
  KlondikeStock(1, -1);
  PointerPlay play(e);
  for (const bool bySpace : {false, true}) {
    SCOPED_TRACE(bySpace ? "Space" : "intent");
    Deal("Mazzo:\nMazzo_Vis: 4S 3S 2S\nFila01: KH");
    e.game.state = RuleState{};
    e.game.state.dealFinished = true;
    EXPECT_TRUE(JudgeIntent(e, Intent::Stock()).ok);
    EXPECT_TRUE(bySpace ? play.KeyPress(' ') : ApplyIntent(e, Intent::Stock()).acted);
    EXPECT_EQ(Show({"Mazzo", "Mazzo_Vis"}), "Mazzo: 2Sd 3Sd 4Sd\nMazzo_Vis:\n");
    EXPECT_FALSE(e.game.state.stockPressed);
  }
}

// A card the game never lets the pointer pick up is not dropped anywhere,
// but its right click sends it, and the legal list offers that click.
TEST_F(IntentsTest, ACardThatIsNeverPickedUpIsSentByItsClick) {
  KlondikeStock(1, -1);
  Set(P::Family, FamilyWhere(&FamilyRecord::tableauNeverPickedUp));
  ASSERT_NE(e.game.params[P::Family], 0);
  Set(P::FoundationCount, 1);
  Deal("Dest01: AH\nFila01: 2H\nFila02: 9S");
  EXPECT_FALSE(JudgeIntent(e, Intent::Drop(Card("2H"), FoundationRef(0))).ok);
  const Intent click = Intent::Press(TableauRef(0), Card("2H"), PointerButton::Right);
  const std::vector<Intent> legal = LegalIntents(e);
  EXPECT_NE(std::find(legal.begin(), legal.end(), click), legal.end());
  EXPECT_TRUE(ApplyIntent(e, click).acted);
  EXPECT_EQ(Show({"Dest01", "Fila01"}), "Dest01: AH 2H\nFila01:\n");
}

}  // namespace
}  // namespace orv
