// Every legal move of a position: each card that may be lifted is lifted
// once and offered to every pile in play. Pointer play's drop highlighting,
// autoplay, hints and the command-line player all ask here.
#include <array>
#include <span>

#include "cards/game.h"
#include "rules/validation.h"

namespace orv {

namespace {
constexpr PileGroup kLiftGroups[] = {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve};
constexpr PileGroup kDropGroups[] = {PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve};
}  // namespace

bool FirstMoveMustGoHome(const Game& g) {
  return g.params[P::FirstMoveToFoundation] == 1 && g.state.movesMade == 0;
}

std::vector<LegalMove> LegalMoves(const Game& g) {
  std::array<PileRef, kFoundationPiles + kTableauPiles + kReservePiles> targetList;
  size_t targetCount = 0;
  for (PileGroup group : kDropGroups)
    for (int i = 0; i < g.table.InPlay(group); ++i) targetList[targetCount++] = {group, i};
  const std::span<const PileRef> targets(targetList.data(), targetCount);
  const bool mustGoHome = FirstMoveMustGoHome(g);

  std::vector<LegalMove> moves;
  moves.reserve(32);
  for (PileGroup group : kLiftGroups)
    for (int i = 0; i < PileCount(group); ++i) {
      const PileRef from{group, i};
      const std::string& pile = g.table.At(from);
      for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) {
        const int card = CardAt(pile, pos);
        // Face-down cards (and codes that are no card) are never lifted.
        if (g.table.IsFaceDown(card)) continue;
        std::optional<Lift> lift = LiftCard(g, card);
        if (!lift) continue;
        // Carried alone when it is the top of the pile it is taken from.
        lift->single = pos + 2 == pile.size();
        for (const PileRef& to : targets)
          if (to != from && !HeldBackByFirstMoveRule(mustGoHome, group, to.group) && CanDropOn(g, *lift, to))
            moves.push_back({card, to});
      }
    }
  return moves;
}

}  // namespace orv
