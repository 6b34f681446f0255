// The distribution of the deck order over the piles, in the fixed order of
// the deal: foundations first, then the special tableau piles, the stock,
// the waste, the tableau, the second waste and the reserves; then the
// foundation base ranks, the family rules, the post-deal moves and the
// special deal types.
#include "deal/deal.h"

#include <algorithm>

#include "cards/events.h"
#include "cards/game.h"
#include "games/families.h"

namespace orv {

bool TakeCard(DeckOrder& deck, int card) {
  const auto it = std::find(deck.begin(), deck.end(), card);
  if (card == 0 || it == deck.end()) return false;
  deck.erase(it);
  return true;
}

int TakeFirstCard(DeckOrder& deck) {
  return TakeFirstCard(deck, [](int) { return true; });
}

int BaseRankOf(int card) { return IsJoker(card) ? kJokerBaseRank : CardRank(card); }

void DealCards(Game& g, DeckOrder& deck, int n, PileGroup group, int index) {
  if (n >= 1501 && n <= 1504) {
    const int joker = kFirstJoker + n - 1501;
    if (TakeCard(deck, joker)) g.table.AppendCardCode(group, index, joker, "1");
    return;
  }
  if (n >= 1001 && n <= 1499) {
    const int rank = n - 1000;
    const int card = TakeFirstCard(deck, [rank](int c) { return CardRank(c) == rank; });
    if (card != 0) g.table.AppendCardCode(group, index, card, "0");
    return;
  }
  if (n > 1000 || n <= 0) return;  // 1500 and codes past 1504 name no card
  const auto count = std::min(static_cast<size_t>(n), deck.size());
  for (size_t i = 0; i < count; ++i) g.table.AppendCardCode(group, index, deck[i], "0");
  deck.erase(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
}

namespace deal {

void TurnAllUp(Game& g, const std::string& pile) {
  g.table.SetFaceFlags(pile, static_cast<int>(CodeCount(pile)), "1");
}

const std::string& PileOf(const Game& g, PileGroup group, int index) { return g.table.At(PileRef{group, index}); }

namespace {

// Deals a counted pile and sets its face flags by its face-up mode.
void DealPile(Game& g, DeckOrder& deck, int n, PileGroup group, int index, int faceMode) {
  DealCards(g, deck, n, group, index);
  const std::string pile = PileOf(g, group, index);  // a copy: flags are set by card
  g.table.SetFaceFlags(pile, faceMode, "1");
}

// Steps that need a tableau pile's count: those above 1000 go before the
// stock, the plain counts after the waste.
void DealTableau(Game& g, DeckOrder& deck, bool special) {
  for (int k = 0; k < kTableauPiles; ++k) {
    const int n = g.params[P::TableauDealt + k];
    if (special ? n > 1000 : (n >= 1 && n <= 1000))
      DealPile(g, deck, n, PileGroup::Tableau, k, g.params[P::TableauFaceUp + k]);
  }
}

void DealStockAndWastes(Game& g, DeckOrder& deck) {
  DealCards(g, deck, g.params[P::StockCards], PileGroup::Stock, 0);
  if (g.params[P::StockFaceDown] == 0) TurnAllUp(g, PileOf(g, PileGroup::Stock, 0));
  if (g.params[P::WasteCards] > 0) {
    DealCards(g, deck, g.params[P::WasteCards], PileGroup::Stock, 1);
    TurnAllUp(g, PileOf(g, PileGroup::Stock, 1));
  }
}

void DealSecondWasteAndReserves(Game& g, DeckOrder& deck) {
  DealCards(g, deck, g.params[P::SecondWasteCards], PileGroup::Stock, 2);
  TurnAllUp(g, PileOf(g, PileGroup::Stock, 2));
  for (int k = 0; k < kReservePiles; ++k) {
    const int n = g.params[P::ReserveDealt + k];
    if (n > 0) DealPile(g, deck, n, PileGroup::Reserve, k, g.params[P::ReserveFaceUp + k]);
  }
}

// The card named by parameter 359 lies face up on the second waste.
void SecondWasteCard(Game& g, DeckOrder& deck) {
  int card = g.params[P::SecondWasteCard];
  if (card == 0) return;
  if (card > 100) card -= 100;
  // Taken from the deck order, so that it is not dealt a second time.
  if (TakeCard(deck, card)) g.table.AppendCardCode(PileGroup::Stock, 2, card, "1");
}

// FamilyRecord::heartsCouple: the king of hearts lies under the stock, its queen face up on
// the first tableau pile.
void HeartsCouple(Game& g, DeckOrder& deck) {
  constexpr int kQueen = 12, kKing = 13;
  auto take = [&](int card) { return TakeCard(deck, card) || g.table.RemoveCard(card) != kNowhere; };
  if (take(kKing)) {
    g.table.EditPile(kStockPile, [](std::string& stock) { stock.insert(0, CardCode(kKing)); });
    g.table.SetFaceFlag(kKing, g.params[P::StockFaceDown] == 0 ? "1" : "0");
  }
  if (take(kQueen)) g.table.AppendCardCode(PileGroup::Tableau, 0, kQueen, "1");
}

// Tableau kind 8 keeps an unfilled place after every card of the first pile.
void SpreadFirstPile(Game& g) {
  const std::string& pile = PileOf(g, PileGroup::Tableau, 0);
  std::string spread;
  for (size_t pos = 0; pos + 3 <= pile.size(); pos += 3) spread += pile.substr(pos, 3) + std::string(kGapCode);
  g.table.SetPile(TableauRef(0), spread);
}

}  // namespace
}  // namespace deal

void DealFrom(Game& g, Events& ev, DeckOrder& deck) {
  using namespace deal;
  g.state.dealtSuit = -1;
  g.state.targetTotals = {};

  ReduceDeckForDealType(g, deck);
  PrefillFoundations(g, deck);
  if (g.params[P::DealType] == kAcesToGapsRoyalFoundations)
    std::erase_if(deck, [](int card) { return CardRank(card) >= 11 && CardRank(card) <= 13; });
  if (g.params[P::FoundationBaseMode] == kBaseSameRankEverywhere) SameRankFoundations(g, deck);
  SecondWasteCard(g, deck);

  DealTableau(g, deck, true);
  DealStockAndWastes(g, deck);
  DealTableau(g, deck, false);
  DealSecondWasteAndReserves(g, deck);

  BaseRanksByMode(g, deck);
  TableauBaseBelowFoundation(g);
  if (g.params[P::FirstFoundationCard] == 1) {
    if (const int card = TakeFirstCard(deck); card != 0) g.table.AppendCardCode(PileGroup::Foundation, 0, card, "1");
  }
  if (FamilyOf(g.params).acesFromReserveAndWaste) AcesFromReserveAndWaste(g);
  PostDealMoves(g, ev);
  if (FamilyOf(g.params).heartsCouple) HeartsCouple(g, deck);
  ApplyDealType(g, ev, deck);
  if (g.params[P::TableauKind] == 8) SpreadFirstPile(g);
}

void Deal(Game& g, Events& ev) {
  DeckOrder deck;
  GameNumberCardsArray(g, ev, deck);
  DealFrom(g, ev, deck);
}

}  // namespace orv
