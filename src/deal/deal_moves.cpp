// Cards the deal sends straight to the foundations. They follow the same
// rules as the player's moves (the foundations are asked, never bypassed),
// score like them, and are recorded in no history: they are part of the deal.
#include <algorithm>
#include <array>
#include <functional>

#include "deal/deal.h"
#include "cards/events.h"
#include "cards/game.h"
#include "records/score.h"
#include "rules/validation.h"

namespace orv {

namespace {

using deal::PileOf;

int InPlay(const Game& g, PileGroup group) {
  switch (group) {
    case PileGroup::Tableau: return std::clamp(g.params[P::TableauCount], 0, kTableauPiles);
    case PileGroup::Reserve: return std::clamp(g.params[P::ReserveCount], 0, kReservePiles);
    case PileGroup::Foundation: return std::clamp(g.params[P::FoundationCount], 0, kFoundationPiles);
    default: return 0;
  }
}

// Looks at a place (pile, row); true when the place changed and must be
// looked at again.
using PlaceStep = std::function<bool(int pile, size_t row)>;

// Visits the places of a pile group in the order the cards were dealt: pile
// by pile from the bottom card, or row by row across the piles.
void ScanPlaces(Game& g, PileGroup group, const PlaceStep& step) {
  const int piles = InPlay(g, group);
  auto rows = [&](int k) { return CodeCount(PileOf(g, group, k)); };
  if (g.params[P::DealPileByPile] != 0) {
    for (int k = 0; k < piles; ++k)
      for (size_t row = 0; row < rows(k);)
        if (!step(k, row)) ++row;
    return;
  }
  for (size_t row = 0;; ++row) {
    bool placesLeft = false;
    for (int k = 0; k < piles; ++k)
      while (row < rows(k)) {
        placesLeft = true;
        if (!step(k, row)) break;
      }
    if (!placesLeft) return;
  }
}

// A card the deal may play: a face-up card (a face-down card is unknown to
// the player and cannot be played).
int PlayableCard(Game& g, PileGroup group, int pile, size_t row) {
  const int card = CardAt(PileOf(g, group, pile), 3 * row + 1);
  return card > 0 && !g.table.IsFaceDown(card) ? card : 0;
}

// The foundations post-deal code 95 offers: 0-3 for n = 0-3, 4-7 for
// n = 6-9, all eight otherwise.
std::array<int, 2> GroupOfFour(int n) {
  if (n >= 0 && n <= 3) return {0, 3};
  if (n >= 6 && n <= 9) return {4, 7};
  return {0, 7};
}

// Codes 96 and 98: aces go home and the last card of the stock (of the
// waste once the stock is empty) takes the ace's place, face up.
void AcesHomeRefilled(Game& g, Events& ev, PileGroup group) {
  const int last = InPlay(g, PileGroup::Foundation) - 1;
  ScanPlaces(g, group, [&](int k, size_t row) {
    const int card = PlayableCard(g, group, k, row);
    const PileRef pile{group, k};
    if (CardRank(card) != 1 || !SendToFoundation(g, ev, pile, 3 * row, 0, last)) return false;
    for (const PileRef source : {kStockPile, kWastePile}) {
      const std::string& codes = g.table.At(source);
      if (CodeCount(codes) == 0) continue;
      const size_t top = 3 * (CodeCount(codes) - 1);
      const int refill = CardAt(codes, top + 1);
      const std::string code = codes.substr(top, 3);
      g.table.EditPile(pile, [&](std::string& s) { s.insert(3 * row, code); });
      g.table.EditPile(source, [top](std::string& s) { s.resize(top); });
      g.table.SetFaceFlag(refill, "1");
      break;
    }
    return true;
  });
}

}  // namespace

bool SendToFoundation(Game& g, Events& ev, PileRef pile, size_t offset, int first, int last) {
  const int card = CardAt(g.table.At(pile), offset + 1);
  if (card <= 0) return false;
  for (int f = std::max(first, 0); f <= std::min(last, kFoundationPiles - 1); ++f) {
    const Verdict v = CanMoveToFoundation(g, SingleCard(card), f);
    if (!v.notice.empty()) ev.Message(v.notice);
    if (!v.ok) continue;
    g.table.EditPile(pile, [offset](std::string& s) { s.erase(offset, 3); });
    g.table.AppendCardCode(PileGroup::Foundation, f, card, "1");
    AddToScore(g, 1);
    return true;
  }
  return false;
}

void TableauCardsToFoundations(Game& g, Events& ev, int code) {
  const int last = InPlay(g, PileGroup::Foundation) - 1;
  const bool pileByPile = g.params[P::DealPileByPile] != 0;
  ScanPlaces(g, PileGroup::Tableau, [&](int k, size_t row) {
    if (PlayableCard(g, PileGroup::Tableau, k, row) == 0) return false;
    std::array<int, 2> range = {0, last};
    if (code == kAcesThenHomeFromOwnPile) range[0] = k;
    if (code == kKingsAndAcesThenHomeByGroup) range = GroupOfFour(pileByPile ? static_cast<int>(row) : k);
    // The cards above close up: the place holds the next card now.
    return SendToFoundation(g, ev, TableauRef(k), 3 * row, range[0], std::min(range[1], last));
  });
}

void PostDealMoves(Game& g, Events& ev) {
  const int code = g.params[P::FoundationInitialCard];
  switch (code) {
    case kAcesThenHome: case kAcesThenHomeFromOwnPile: case kKingsAndAcesThenHomeByGroup: TableauCardsToFoundations(g, ev, code); break;
    case kAcesHomeRefilledFromStock: AcesHomeRefilled(g, ev, PileGroup::Tableau); break;
    case kReserveAcesHomeRefilled: {
      // The reserves' aces are judged by the ordinary rule, not by the
      // foundations' own codes.
      std::array<int, kFoundationPiles> rules{};
      for (int k = 0; k < kFoundationPiles; ++k) {
        rules[static_cast<size_t>(k)] = g.params[P::FoundationRule + k];
        g.params.Set(P::FoundationRule + k, 0);
      }
      AcesHomeRefilled(g, ev, PileGroup::Reserve);
      for (int k = 0; k < kFoundationPiles; ++k) g.params.Set(P::FoundationRule + k, rules[static_cast<size_t>(k)]);
      break;
    }
    default: break;
  }
}

}  // namespace orv
