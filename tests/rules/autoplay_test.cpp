// Autoplay to the foundations: the rounds, when it runs, the foundations it
// leaves to the player, the stop, undo, and random play that checks every
// card it sends home.
#include "rules/autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "execute_fixture.h"
#include "rules/destination.h"
#include "rules/stock.h"
#include "support/recording_events.h"

namespace orv::test {
namespace {

class AutoplayTest : public ExecuteTest {
 protected:
  void SetUp() override {
    KlondikeRules();
    Set(P::ReserveCount, 1);
    Set(P::AutoplayAvailable, 1);
    Set(P::AutoplayTurnsUpFirst, 1);
    SetAutomaticFaceUp(true);
    e.game.autoplay = true;
    e.game.state.dealFinished = true;
  }
  int Home(Events& ev) { return AutoplayToFoundations(e.game, ev); }
  int Home() { return Home(e.events); }
};

// Reserve 1 holds AH on 2H: both go in the first sweep. AC leaves 2C face
// down; the next round turns it up and sends it home in the same step.
constexpr const char* kChains = "Fila01: 3H\nFila02: 2Cd AC\nFila03: 4H\nAppogg01: 2H AH\nMazzo_Vis: 5H";
constexpr const char* kChainsHome = "Dest01: AH 2H 3H 4H 5H\nDest02: AC 2C";

TEST_F(AutoplayTest, RoundsGoOnUntilNothingMoves) {
  Deal(kChains);
  RecordingEvents ev;
  EXPECT_EQ(Home(ev), 7);
  EXPECT_EQ(Board(), Expected(kChainsHome));
  // Each card flies home from its own pile, in the order of the rounds.
  std::vector<int> flown;
  for (const auto& f : ev.flights) {
    EXPECT_EQ(f.to.group, PileGroup::Foundation);
    flown.push_back(f.card);
  }
  const std::vector<int> order = {Card("AH"), Card("2H"), Card("3H"), Card("AC"), Card("4H"), Card("5H"), Card("2C")};
  EXPECT_EQ(flown, order);
  EXPECT_EQ(std::count(ev.sounds.begin(), ev.sounds.end(), "Autoplay"), 7);
  EXPECT_EQ(std::count(ev.sounds.begin(), ev.sounds.end(), "Foundation"), 0);
  EXPECT_EQ(Home(), 0) << "a second run finds nothing";
}

// Every card home is a step of its own; the turn-up joins the step before it.
TEST_F(AutoplayTest, RepeatedUndoTakesEveryCardBack) {
  Deal(kChains);
  const std::string before = Board();
  ASSERT_EQ(Home(), 7);
  EXPECT_EQ(e.game.undo.Entries(), 7);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(Undo(e.game, e.events)) << i;
  EXPECT_EQ(Board(), before);
  EXPECT_FALSE(Undo(e.game, e.events));
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(Redo(e.game, e.events)) << i;
  EXPECT_EQ(Board(), Expected(kChainsHome));
}

TEST_F(AutoplayTest, RunsOnlyWhenOfferedSwitchedOnDealtAndNotStopped) {
  struct Case {
    const char* name;
    int offered;
    bool on, dealt, stopped;
    int moved;
  };
  const Case cases[] = {
      {"all set", 1, true, true, false, 1},
      {"the player's switch off", 1, false, true, false, 0},
      {"the game offers none", 0, true, true, false, 0},
      {"the deal still being drawn", 1, true, false, false, 0},
      {"the end of the game asked to stop", 1, true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(P::AutoplayAvailable, c.offered);
    e.game.autoplay = c.on;
    e.game.state.dealFinished = c.dealt;
    e.game.state.autoplayStop = c.stopped;
    Deal("Fila01: 9S AH");
    EXPECT_EQ(RunAutoplay(e.game, e.events), c.moved);
    EXPECT_EQ(Board(), Expected(c.moved ? "Fila01: 9S\nDest01: AH" : "Fila01: 9S AH"));
  }
}

// A face-down top is left alone unless both the game and the player's
// setting turn it up.
TEST_F(AutoplayTest, TurnsUpOnlyWhereTheGameAndThePlayerSaySo) {
  struct Case {
    int parameter44;
    bool automaticFaceUp;
    int moved;
  };
  for (const Case c : {Case{1, true, 1}, Case{0, true, 0}, Case{1, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.parameter44 << c.automaticFaceUp);
    Set(P::AutoplayTurnsUpFirst, c.parameter44);
    SetAutomaticFaceUp(c.automaticFaceUp);
    Deal("Fila01: 9S AHd");
    EXPECT_EQ(Home(), c.moved);
    EXPECT_EQ(Board(), Expected(c.moved ? "Fila01: 9S\nDest01: AH" : "Fila01: 9S AHd"));
  }
}

// The waste of the games that lock it is never played from.
TEST_F(AutoplayTest, ALockedWasteKeepsItsCard) {
  Set(P::WasteLocked, 1);
  Deal("Mazzo_Vis: AH");
  EXPECT_EQ(Home(), 0);
}

// Foundations that all take the rank of the first one started: which rank
// that is the player decides; once one is started autoplay fills the rest.
TEST_F(AutoplayTest, LeavesTheFirstFoundationOfMatchingGamesToThePlayer) {
  struct Case {
    const char* name;
    int base;   // of every foundation
    int first;  // of foundation 1
    const char* board;
    const char* after;
  };
  const Case cases[] = {
      {"none started", 92, 92, "Fila01: 5S\nFila02: 7H", "Fila01: 5S\nFila02: 7H"},
      {"none started, the first from a reserve", 93, 93, "Fila01: 5S\nAppogg01: 7H", "Fila01: 5S\nAppogg01: 7H"},
      {"one started", 92, 92, "Fila01: 5S\nFila02: 7H\nDest01: 5C", "Fila02: 7H\nDest01: 5C\nDest02: 5S"},
      {"foundation 1 of another kind", 92, 1, "Fila01: AS\nFila02: 7H", "Fila02: 7H\nDest01: AS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetEach(P::FoundationBaseRank, 4, c.base);
    Set(P::FoundationBaseRank, c.first);
    Deal(c.board);
    AutoplayToFoundations(e.game, e.events);
    EXPECT_EQ(Board(), Expected(c.after));
  }
  // A card the player sends still starts a foundation.
  SetEach(P::FoundationBaseRank, 4, 92);
  Deal("Fila01: 5S\nFila02: 7H");
  const PileRef went = SendToDestination(e.game, e.events, Lift{Card("7H"), 0, 1, TableauRef(1), true}, {});
  EXPECT_EQ(went, FoundationRef(0));
}

TEST_F(AutoplayTest, TheMoveThatWinsStopsAutoplayUntilTheNextDeal) {
  Set(P::TableauCount, 1);
  Set(P::ReserveCount, 0);
  Set(P::FoundationCount, 1);
  Set(P::GapFillRule, 3);
  e.game.state.movesMade = 1;
  Deal("Fila01: 2H AH");
  EXPECT_EQ(Home(), 2);
  EXPECT_TRUE(e.game.state.autoplayStop);
  // Nothing moves on the finished table, not even a gap fill.
  Deal("Mazzo: 3Hd\nFila01: 2H AH");
  EXPECT_EQ(AfterPlayerMove(e.game, e.events), 0);
  EXPECT_EQ(Board(), Expected("Mazzo: 3Hd\nFila01: 2H AH"));
}

TEST_F(AutoplayTest, AStopAskedForMidRunEndsIt) {
  // The end of a game arrives with a card's flight.
  class StopOnFirstFlight : public NullEvents {
   public:
    explicit StopOnFirstFlight(Game& g) : g_(g) {}
    void CardFlown(int, PileRef, PileRef) override { RequestAutoplayStop(g_); }

   private:
    Game& g_;
  } ev(e.game);
  Deal(kChains);
  EXPECT_EQ(RunAutoplay(e.game, ev), 1);
  EXPECT_EQ(Board(), Expected("Fila01: 3H\nFila02: 2Cd AC\nFila03: "
                              "4H\nAppogg01: 2H\nMazzo_Vis: 5H\nDest01: AH"));
}

// The order every send tries the piles in: foundations, tableau piles with
// cards, empty ones, reserves, the waste; never the card's own pile nor a
// foundation placed off the table.
TEST_F(AutoplayTest, DestinationOrder) {
  Set(P::TableauCount, 4);
  Set(P::FoundationCount, 3);
  Set(P::ReserveCount, 2);
  e.game.hiddenFoundations[1] = true;
  Deal("Fila01: 9S\nFila03: 5D 4C\nFila04: 8H\nDest03: AH");
  const Lift fromPile3{Card("4C"), 0, 1, TableauRef(2), true};
  const Lift run{Card("5D"), Card("4C"), 2, TableauRef(2), false};
  const std::vector<PileRef> all = {FoundationRef(0), FoundationRef(2), TableauRef(0), TableauRef(3),
                                    TableauRef(1),    ReserveRef(0),    ReserveRef(1), kWastePile};
  EXPECT_EQ(DestinationOrder(e.game, fromPile3, {}), all);
  EXPECT_EQ(DestinationOrder(e.game, run, {}),
            (std::vector<PileRef>{TableauRef(0), TableauRef(3), TableauRef(1), kWastePile}));
  EXPECT_EQ(DestinationOrder(e.game, fromPile3, {.autoplay = true, .tableau = false, .reserves = false}),
            (std::vector<PileRef>{FoundationRef(0), FoundationRef(2)}));
  Set(P::SendToNonEmptyFoundations, 1);
  EXPECT_EQ(DestinationOrder(e.game, fromPile3, {.tableau = false, .reserves = false}),
            std::vector<PileRef>{FoundationRef(2)});
}

// Checks each card autoplay sends home against the card it lands on, as the
// foundation's own rule would have checked the move.
class FoundationWitness : public NullEvents {
 public:
  explicit FoundationWitness(const Game& g) : g_(g) {}
  void CardFlown(int card, PileRef, PileRef to) override {
    if (to.group != PileGroup::Foundation) return;
    const std::string& pile = g_.table.Foundation(to.index);
    const int below = CodeCount(pile) < 2 ? -1 : CardAt(pile, pile.size() - 5);
    if (!CanPlaceCard(g_, FoundationPlacement(g_, to.index, below, card, true)))
      faults.push_back(CardCode(card) + " on " + PileName(to));
    ++sent;
  }
  std::vector<std::string> faults;
  int sent = 0;

 private:
  const Game& g_;
};

std::string Census(const CardTable& table) {
  std::vector<int> cards;
  const auto add = [&](const std::string& pile) {
    for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) cards.push_back(CardAt(pile, pos));
  };
  const PileLists& p = table.piles();
  for (const std::string& pile : p.stock) add(pile);
  for (const std::string& pile : p.foundations) add(pile);
  for (const std::string& pile : p.tableau) add(pile);
  for (const std::string& pile : p.reserves) add(pile);
  std::sort(cards.begin(), cards.end());
  std::string text;
  for (int c : cards) text += CardCode(c);
  return text;
}

// A click on the stock as the pointer makes it: the release performs what
// the press on an empty stock only armed.
bool ClickStock(Game& g, Events& ev) {
  bool moved = StockClick(g, ev);
  if (g.state.stockPressed) moved = ExecuteMove(g, ev, 0, command::kTurn) || moved;
  g.state.stockPressed = false;
  return moved;
}

// Random Klondike with autoplay on and the stock filling gaps: every card
// autoplay sends home is one the foundation takes, no card is lost, and the
// undo history walks back to the deal.
TEST_F(AutoplayTest, RandomPlaySendsOnlyCardsTheFoundationsTake) {
  Set(P::ReserveCount, 0);
  Set(P::HasStock, 1);
  Set(P::HasWaste, 1);
  Set(P::StockTurnCount, 1);
  Set(P::Deals, -1);
  Set(P::StockFaceDown, 1);
  Set(P::GapFillRule, 3);
  int sentHome = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    e.game.table.ClearPiles();
    e.game.undo.Clear();
    e.game.redo.Clear();
    e.game.state = RuleState{};
    e.game.state.dealFinished = true;
    size_t next = 0;
    for (int k = 0; k < 7; ++k)
      for (int i = 0; i <= k; ++i) {
        const int card = deck[next++];
        e.game.table.AppendCardCode(PileGroup::Tableau, k, card, i == k ? "1" : "0");
      }
    while (next < deck.size()) e.game.table.AppendCardCode(PileGroup::Stock, 0, deck[next++], "0");
    const std::string dealt = Board();
    const std::string census = Census(e.game.table);

    FoundationWitness witness(e.game);
    for (int action = 0; action < 200 && !e.game.state.autoplayStop; ++action) {
      const std::vector<LegalMove> moves = LegalMoves(e.game);
      bool moved = false;
      if (!moves.empty() && rng() % 4 != 0) {
        const LegalMove m = moves[rng() % moves.size()];
        const std::optional<Lift> lift = LiftCard(e.game, m.card);
        ASSERT_TRUE(lift.has_value());
        Lift carried = *lift;
        carried.single = TopOf(e.game.table.At(carried.from)) == m.card;
        moved = ExecuteMove(e.game, witness, carried, m.target);
      } else {
        moved = ClickStock(e.game, witness);
      }
      if (moved) AfterPlayerMove(e.game, witness);
      ASSERT_EQ(Census(e.game.table), census) << "after action " << action;
    }
    EXPECT_EQ(witness.faults, std::vector<std::string>{});
    sentHome += witness.sent;
    while (Undo(e.game, e.events)) {
    }
    EXPECT_EQ(Board(), dealt);
  }
  EXPECT_GT(sentHome, 50) << "the random games sent too few cards home to prove anything";
}

}  // namespace
}  // namespace orv::test
