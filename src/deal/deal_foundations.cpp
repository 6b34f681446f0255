// The cards the deal lays on the foundations and the base ranks that follow
// from them: a foundation started with a card builds from that card's rank.
#include <algorithm>

#include "deal/deal.h"
#include "cards/game.h"
#include "games/families.h"

namespace orv::deal {

namespace {

int FoundationsInPlay(const Game& g) { return std::clamp(g.params[P::FoundationCount], 0, kFoundationPiles); }

int Base(const Game& g, int k) { return g.params[P::FoundationBaseRank + k]; }
void SetBase(Game& g, int k, int rank) { g.params.Set(P::FoundationBaseRank + k, rank); }

// A rank moved round the ring ace..king; other base codes (a joker's -2,
// "any", letter codes) stay as they are.
int ShiftRank(int base, int delta) {
  if (base < 1 || base > 13 || delta == 0) return base;
  return delta > 0 ? NextRank(base) : PrevRank(base);
}

int BottomCard(const std::string& pile) { return pile.empty() ? 0 : CardAt(pile, 1); }
int FoundationBottom(const Game& g, int k) { return BottomCard(PileOf(g, PileGroup::Foundation, k)); }

void ToFoundation(Game& g, int k, int card) { g.table.AppendCardCode(PileGroup::Foundation, k, card, "1"); }

// The first card (unfilled places passed over), left in the order.
int FirstCard(const DeckOrder& deck) {
  const auto it = std::find_if(deck.begin(), deck.end(), [](int c) { return c != 0; });
  return it == deck.end() ? 0 : *it;
}

// True when no foundation below k starts with a card for which `same` holds.
template <typename Same>
bool DiffersFromLower(Game& g, int k, Same same) {
  for (int j = 0; j < k; ++j)
    if (const int bottom = FoundationBottom(g, j); bottom != 0 && same(bottom)) return false;
  return true;
}

// The initial card of foundation k for code x, taken from the deck order;
// 0 for codes that lay no card now. A card the order no longer holds is not
// laid, so that no card is ever dealt twice.
int TakeInitialCard(Game& g, DeckOrder& deck, int k, int x) {
  auto named = [&](int card) { return TakeCard(deck, card) ? card : 0; };
  switch (x) {
    case kFirstCardPlusSuits: {
      const int deckCards = g.params[P::DeckCards];
      int card = FirstCard(deck);
      if (card == 0) return 0;
      card += 13 * (k + 1);
      // Wrapped onto 1..deckCards: a multiple of the deck size stays its last card.
      if (deckCards > 0 && card > deckCards) card = (card - 1) % deckCards + 1;
      return named(card);
    }
    case kAcesThenHome: case kAcesThenHomeFromOwnPile: return named(13 * k + 1);
    case kKingsAndAcesThenHomeByGroup: return named(k <= 3 ? 13 * (k + 1) : 13 * k - 51);
    case kBaseOfFoundationZero: case kAcesHomeRefilledFromStock: case kRanksTwoToNine: case kReserveAcesHomeRefilled:
      return 0;
    case kFirstCardOfOrder: return TakeFirstCard(deck);
    case kFirstOfNewSuit:
      return TakeFirstCard(deck, [&](int c) {
        return DiffersFromLower(g, k, [c](int b) { return CardSuit(b) == CardSuit(c); });
      });
    case kFirstOfNewRank:
      return TakeFirstCard(deck, [&](int c) {
        return CardRank(c) != 13 && DiffersFromLower(g, k, [c](int b) { return CardRank(b) == CardRank(c); });
      });
    default: break;
  }
  if (x >= 51 && x <= 63) return TakeFirstCard(deck, [x](int c) { return CardRank(c) == x - 50; });
  if (x > 99) return named(x - 100);
  return named(13 * k + x);
}

}  // namespace

void PrefillFoundations(Game& g, DeckOrder& deck) {
  for (int k = 0; k < FoundationsInPlay(g); ++k) {
    const int x = g.params[P::FoundationInitialCard + k];
    if (x == 0) continue;
    if (x == kBaseOfFoundationZero) SetBase(g, k, Base(g, 0));
    if (const int card = TakeInitialCard(g, deck, k, x); card != 0) {
      ToFoundation(g, k, card);
      SetBase(g, k, BaseRankOf(card));
    }
  }
  if (g.params[P::FoundationInitialCard] == kRanksTwoToNine) {
    for (int k = 0; k < 8; ++k) {
      const int rank = k + 2;
      if (const int card = TakeFirstCard(deck, [rank](int c) { return CardRank(c) == rank; }); card != 0) {
        ToFoundation(g, k, card);
        SetBase(g, k, rank);
      }
    }
  }
  if (FamilyOf(g.params).doubledFoundations) {
    const int half = FoundationsInPlay(g) / 2;
    for (int k = half; k < FoundationsInPlay(g); ++k) {
      int base = 2 * Base(g, k - half);
      if (base > 13) base -= 13;
      SetBase(g, k, base == 0 ? 13 : base);
    }
  }
}

void SameRankFoundations(Game& g, DeckOrder& deck) {
  const int first = TakeFirstCard(deck);
  if (first == 0) return;
  ToFoundation(g, 0, first);
  const int rank = CardRank(first);
  // Only foundations in play take the others: a card on a hidden pile
  // would be out of the game.
  for (int k = 1; k < FoundationsInPlay(g); ++k) {
    const int card = TakeFirstCard(deck, [rank](int c) { return CardRank(c) == rank; });
    if (card == 0) break;
    ToFoundation(g, k, card);
  }
  for (int k = 0; k < kFoundationPiles; ++k) SetBase(g, k, BaseRankOf(first));
}

void BaseRanksByMode(Game& g, DeckOrder& deck) {
  const int mode = g.params[P::FoundationBaseMode];
  auto dealTo = [&](int k) {
    const int card = TakeFirstCard(deck);
    if (card != 0) ToFoundation(g, k, card);
    return card;
  };
  switch (mode) {
    case kBaseFromFirstCard:
      if (const int card = dealTo(0); card != 0)
        for (int k = 0; k < kFoundationPiles; ++k) SetBase(g, k, BaseRankOf(card));
      break;
    case kBaseFromFoundationZero:
      for (int k = 0; k < FoundationsInPlay(g); ++k) dealTo(k);
      if (const int bottom = FoundationBottom(g, 0); bottom != 0)
        for (int k = 0; k < FoundationsInPlay(g); ++k) SetBase(g, k, BaseRankOf(bottom));
      break;
    case kBaseAboveReserveBottoms:
      for (int k = 0; k < std::min(FoundationsInPlay(g), kReservePiles); ++k)
        if (const int bottom = BottomCard(PileOf(g, PileGroup::Reserve, k)); bottom != 0)
          SetBase(g, k, ShiftRank(BaseRankOf(bottom), 1));
      break;
    case kBaseSplitAtFour:
      if (const int card = dealTo(0); card != 0)
        for (int k = 0; k < 8; ++k) SetBase(g, k, ShiftRank(BaseRankOf(card), k < 4 ? 0 : 1));
      break;
    case kBaseDescending:
      if (const int card = dealTo(0); card != 0) {
        SetBase(g, 0, BaseRankOf(card));
        for (int k = 1; k < kFoundationPiles; ++k) SetBase(g, k, ShiftRank(Base(g, k - 1), -1));
      }
      break;
    case kBaseByCardPlace: {
      // A joker has no place in this layout: it stays in the deck order.
      const int card = TakeFirstCard(deck, [](int c) { return !IsJoker(c); });
      if (card == 0) break;
      const int rank = CardRank(card);
      if (rank == 11) g.table.AppendCardCode(PileGroup::Tableau, 0, card, "1");
      else ToFoundation(g, rank == 12 ? 10 : rank == 13 ? 11 : rank - 1, card);
      g.state.dealtSuit = static_cast<std::int16_t>(CardSuit(card));
      break;
    }
    case kBaseAroundFoundationFour:
      if (const int card = dealTo(4); card != 0) {
        const int rank = BaseRankOf(card);
        SetBase(g, 4, rank);
        for (int k = 0; k < 4; ++k) SetBase(g, k, ShiftRank(rank, 1));
        for (int k = 5; k < 9; ++k) SetBase(g, k, ShiftRank(rank, -1));
      }
      break;
    default: break;
  }
}

void TableauBaseBelowFoundation(Game& g) {
  // Below a base that is no rank ("any", a letter code) any card may start.
  const int base = Base(g, 0);
  const int below = base >= 1 && base <= 13 ? PrevRank(base) : -1;
  constexpr int kBelowFoundationBase = 91;  // the tableau base code the deal resolves
  for (int k = 0; k < kTableauPiles; ++k)
    if (g.params[P::TableauBaseRank + k] == kBelowFoundationBase) g.params.Set(P::TableauBaseRank + k, below);
}

void AcesFromReserveAndWaste(Game& g) {
  std::string reserve = PileOf(g, PileGroup::Reserve, 0);
  std::string kept;
  int acesHome = 0;
  for (size_t pos = 0; pos + 3 <= reserve.size(); pos += 3) {
    const int card = CardAt(reserve, pos + 1);
    // The aces go on after the cards already there, so none is lost.
    if (CardRank(card) == 1 && acesHome + 1 < kFoundationPiles) ToFoundation(g, ++acesHome, card);
    else kept += reserve.substr(pos, 3);
  }
  reserve = kept;

  const std::string waste = PileOf(g, PileGroup::Stock, 1);
  std::string left;
  bool aceOnFirst = false;
  int refilled = 0;
  for (size_t pos = 0; pos + 3 <= waste.size(); pos += 3) {
    const int card = CardAt(waste, pos + 1);
    if (aceOnFirst && refilled == acesHome) left += waste.substr(pos, 3);
    else if (!aceOnFirst && CardRank(card) == 1) {
      ToFoundation(g, 0, card);
      aceOnFirst = true;
    } else if (refilled < acesHome) {
      reserve += waste.substr(pos, 3);
      ++refilled;
    } else {
      left += waste.substr(pos, 3);
    }
  }
  g.table.SetPile(ReserveRef(0), reserve);
  g.table.SetPile(kWastePile, left);
  TurnAllUp(g, reserve);
}

}  // namespace orv::deal
