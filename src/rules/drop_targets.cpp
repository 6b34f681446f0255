// Where a lifted card (or run) may be dropped: one check per kind of pile.
// Piles that are not in play refuse everything, so a stray index can never
// open a pile the table does not show.
#include "cards/game.h"
#include "rules/pile_facts.h"
#include "rules/validation.h"
#include "games/families.h"

namespace orv {

namespace {
using namespace facts;

constexpr int kNoTableauLimit = -1;
constexpr int kFreeCellsAndColumnsPlusOne = -5;  // the pick-up limit that counts the target column

// Foundation rule codes with checks of their own before the placement rule.
constexpr int kQueenStartsRule = 10;
constexpr int kLedFromTableauRule = 22;
constexpr int kDoubleDeckRule = 20;  // no card limit but one of 52
constexpr int kUnlimitedRule = 29;

// 22: not an ace, and a tableau top of the card's suit still outranks it
// (an ace counting as the highest).
bool SuitStillLedOnTableau(const Game& g, int card) {
  if (CardRank(card) == 1) return false;
  for (int k = 0; k < TableauInPlay(g); ++k) {
    const int top = TopOrEmpty(TableauPile(g, k));
    if (!IsCard(top) || CardSuit(top) != CardSuit(card)) continue;
    if (CardRank(top) > CardRank(card) || CardRank(top) == 1) return true;
  }
  return false;
}

// A non-empty tableau pile takes cards only on a face-up top and below its
// card limit.
bool OpenToBuilding(const Game& g, const std::string& pile, int top) {
  if (g.table.IsFaceDown(top) && !FamilyOf(g.params).buildsOnFaceDown) return false;
  const int limit = g.params[P::TableauMaxCards];
  return limit == kNoTableauLimit || static_cast<int>(CodeCount(pile)) < limit;
}

bool OtherColourOnTop(const std::string& pile, int card) {
  const int top = TopOrEmpty(pile);
  return IsCard(top) && IsRedCard(top) != IsRedCard(card);
}

bool SameSuitOneBelowOnTop(const std::string& pile, int card) {
  const int top = TopOrEmpty(pile);
  return IsCard(top) && CardSuit(top) == CardSuit(card) && CardRank(top) + 1 == CardRank(card);
}

// 119: the queen joins the suit foundation k was started with.
bool QueenOfFoundationSuit(const Game& g, int k, int card) {
  const int bottom = k < kFoundationPiles ? BottomCard(FoundationPile(g, k)) : 0;
  return CardRank(card) == 12 && bottom != 0 && CardSuit(bottom) == CardSuit(card);
}

int ReserveCards(const Game& g, int k) { return static_cast<int>(CodeCount(ReservePile(g, k))); }

// Reserve rule codes (parameter 335 + k); any other code takes a single card
// on an empty reserve.
enum ReserveRule : int {
  kClosed = 4,
  kKingsWhileFirstUnderThree = 8,
  kCourtCard = 9,
  kAnything = 12,
  kSingleWhileFirstUnderFive = 13,
  kNotFromTableau = 81,
  kFromWaste = 85,
  kJack = 88,
  kQueen = 89,
  kKing = 90,
  kOuterEndOnEmpty = 103,
  kAcesAlternating = 107,
  kQueenOfFoundationSuit = 119,
  kSuitUpByOne = 145,
};
}  // namespace

Verdict CanDropOn(const Game& g, const Lift& lift, PileRef pile) {
  switch (pile.group) {
    case PileGroup::Foundation: return CanMoveToFoundation(g, lift, pile.index);
    case PileGroup::Tableau: return CanMoveToTableau(g, lift, pile.index);
    case PileGroup::Reserve: return CanMoveToReserve(g, lift, pile.index);
    default: return false;
  }
}

Verdict CanMoveToFoundation(const Game& g, const Lift& lift, int foundation) {
  const int card = lift.card;
  if (foundation < 0 || foundation >= FoundationsInPlay(g) || !IsCard(card)) return false;
  if (!lift.single) return false;  // foundations take single cards only
  const std::string& pile = FoundationPile(g, foundation);
  const int rule = g.params[P::FoundationRule + foundation];
  if (rule == kQueenStartsRule) return pile.empty() && CardRank(card) == 12;
  if (rule == kLedFromTableauRule) return SuitStillLedOnTableau(g, card);

  const int count = static_cast<int>(CodeCount(pile));
  const bool uncapped = rule == kDoubleDeckRule || rule == kUnlimitedRule;
  if (!uncapped && count >= g.params[P::FoundationMaxCards]) return false;
  if (rule == kDoubleDeckRule && count >= 52) return false;
  return CanPlaceCard(g, FoundationPlacement(g, foundation, TopOrEmpty(pile), card, true));
}

Verdict CanMoveToTableau(const Game& g, const Lift& lift, int tableau) {
  const int card = lift.card;
  if (tableau < 0 || tableau >= TableauInPlay(g) || !IsCard(card)) return false;
  const std::string& pile = TableauPile(g, tableau);
  const int top = TopOrEmpty(pile);
  if (!pile.empty() && !OpenToBuilding(g, pile, top)) return false;

  const bool run = !lift.single;
  Placement placement = TableauPlacement(g, tableau, top, card, true);
  placement.single = lift.single;
  Verdict v = CanPlaceCard(g, placement);
  if (run && !pile.empty() && g.params[P::TableauRule + tableau] == 34) v.ok = false;
  if (v.ok && run && g.params[P::RunCheck] != 0) v.ok = IsMovableRun(g, card, tableau);
  if (v.ok && run && pile.empty() && g.params[P::PickUpLimit] == kFreeCellsAndColumnsPlusOne)
    v.ok = CanLiftRun(g, card, true);
  // The run's own pile never takes it back. An empty pile has no top to
  // match, and must stay open to the next card sent or filled in.
  if (IsCard(top) && top == lift.runTop) v.ok = false;
  return v;
}

bool CanMoveToReserve(const Game& g, const Lift& lift, int reserve) {
  const int card = lift.card;
  if (reserve < 0 || reserve >= ReservesInPlay(g) || !IsCard(card)) return false;
  const std::string& pile = ReservePile(g, reserve);
  const bool empty = pile.empty();
  const bool single = lift.single;
  const int rank = CardRank(card);
  switch (g.params[P::ReserveRule + reserve]) {
    case kClosed: return false;
    case kKingsWhileFirstUnderThree: return single && rank == 13 && ReserveCards(g, 0) < 3;
    case kAnything: return true;
    case kFromWaste: return CardLocation(g, card) == kAtWaste;
    case kSingleWhileFirstUnderFive: return single && ReserveCards(g, 0) < 5;
    case kJack: return single && empty && rank == 11;
    case kQueen: return single && empty && rank == 12;
    case kKing: return single && empty && rank == 13;
    case kOuterEndOnEmpty: return empty && IsAtOuterEnd(g, card);
    case kAcesAlternating: return rank == 1 && (empty || OtherColourOnTop(pile, card));
    case kQueenOfFoundationSuit: return empty && QueenOfFoundationSuit(g, reserve, card);
    case kSuitUpByOne: return empty || SameSuitOneBelowOnTop(pile, card);
    case kCourtCard: return single && empty && IsCourtCard(card);
    case kNotFromTableau: return single && empty && !OnTableau(CardLocation(g, card));
    default: return single && empty;
  }
}

}  // namespace orv
