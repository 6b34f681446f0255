// The card moves: to a foundation, a tableau pile, a reserve, the waste and
// the second waste.
#include <string>

#include "cards/events.h"
#include "cards/game.h"
#include "rules/automatic.h"
#include "rules/execute.h"
#include "rules/execute_internal.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/special_rules_internal.h"
#include "rules/validation.h"
#include "games/families.h"

namespace orv::exec {

namespace {

constexpr int kGapKeepingTableau = 12;  // tableau kind whose piles keep fixed places
constexpr int kJumpRule = 71;           // a card jumps over another, which is captured

// A number that is no card would append a gap code to the target.
bool IsCardNumber(int n) { return n >= 1 && n <= kCardCount; }

// The pile a location code names; invalid for nowhere.
PileRef PileAt(int location) {
  if (location == facts::kAtStock) return {PileGroup::Stock, 0};
  if (location == facts::kAtWaste) return {PileGroup::Stock, 1};
  if (facts::OnTableau(location)) return {PileGroup::Tableau, facts::TableauIndex(location)};
  if (facts::OnFoundation(location)) return {PileGroup::Foundation, facts::FoundationIndex(location)};
  if (facts::OnReserve(location)) return {PileGroup::Reserve, facts::ReserveIndex(location)};
  return {};
}

// Takes the card and every card above it off a tableau pile or a reserve;
// the codes, bottom first. Anywhere else only the card itself moves.
std::string TakeRun(Game& g, int card, int location) {
  const facts::CardSpot spot = facts::FindCard(g, card);
  const bool stacked = facts::OnTableau(location) || facts::OnReserve(location);
  const PileRef ref = stacked ? PileAt(location) : PileRef{};
  if (g.table.Pile(ref) == nullptr || !spot.found()) {
    g.table.RemoveCard(card);
    return CardCode(card);
  }
  const size_t from = 3 * spot.place;
  std::string run = g.table.At(ref).substr(from);
  g.table.EditPile(ref, [&](std::string& pile) { pile.erase(from); });
  return run;
}

// Grid games: the card jumped over goes to the second waste in the same step.
void CaptureJumpedCard(Game& g, Events& ev, int from, int target) {
  if (g.params[P::TableauRule + target] != kJumpRule || !facts::OnTableau(from)) return;
  const int over = special::GridJumpedPile(facts::TableauIndex(from), target, g.params[P::GridWidth]);
  if (over < 0 || over >= kTableauPiles) return;
  const int captured = facts::TopOrEmpty(facts::TableauPile(g, over));
  if (captured <= 0) return;
  if (ExecuteFollowUpMove(g, ev, captured, kToSecondWaste)) DropNewestEntries(g, 1);
}

// A card laid on a single card that does not belong at the pile's base
// changes places with it, in the families that exchange a misplaced card.
void ExchangeWithSource(Game& g, int from, int target, int card) {
  if (!FamilyOf(g.params).exchangesMisplacedCard) return;
  const PileRef to = TableauRef(target);
  const std::string& pile = g.table.At(to);
  if (pile.size() != 6) return;
  const int bottom = CardAt(pile, 1);
  if (CardRank(bottom) == g.params[P::TableauBaseRank + target]) return;
  const PileRef source = PileAt(from);
  if (g.table.Pile(source) == nullptr || source == to) return;  // nowhere to send the card back
  const std::string sentBack = pile.substr(0, 3);
  g.table.EditPile(source, [&](std::string& s) { s += sentBack; });
  g.table.SetPile(to, CardCode(card));
}

}  // namespace

Outcome ToFoundation(Game& g, Events& ev, int card, int foundation, bool byAutoplay) {
  if (!IsCardNumber(card)) return {};
  RecordPosition(g, g.undo);
  const facts::CardSpot spot = facts::FindCard(g, card);
  const bool keepPlace = g.params[P::TableauKind] == kGapKeepingTableau && facts::OnTableau(spot.location);
  const PileRef source = spot.ref;
  const Location from = keepPlace ? g.table.LeaveGap(card) : g.table.RemoveCard(card);
  g.table.AppendCardCode(PileGroup::Foundation, foundation, card, "1");
  ev.CardFlown(card, source, FoundationRef(foundation));
  if (byAutoplay)
    ev.Sound("Autoplay", sr::SoundsAutoplay);
  else
    ev.Sound("Foundation", sr::SoundsFoundation);
  return {true, from == kInTableau};
}

Outcome ToTableau(Game& g, Events& ev, int card, int pile, bool single) {
  if (!IsCardNumber(card)) return {};
  RecordPosition(g, g.undo);
  const facts::CardSpot spot = facts::FindCard(g, card);
  const int from = spot.location;
  const PileRef source = spot.ref;
  std::string run;
  if (single) {
    g.table.RemoveCard(card);
    run = CardCode(card);
  } else {
    run = TakeRun(g, card, from);
  }
  for (size_t pos = 1; pos + 2 <= run.size(); pos += 3)
    g.table.AppendCardCode(PileGroup::Tableau, pile, CardAt(run, pos), "1");
  ev.CardFlown(card, source, TableauRef(pile));

  const bool fromTableau = facts::OnTableau(from);
  if (fromTableau) RemoveCompletedRun(g, ev, facts::TableauIndex(from));
  RemoveCompletedRun(g, ev, pile);
  CaptureJumpedCard(g, ev, from, pile);
  ExchangeWithSource(g, from, pile, card);
  ev.Sound("Tableau", sr::SoundsTableau);
  return {true, fromTableau};
}

Outcome ToReserve(Game& g, Events& ev, int card, int reserve) {
  if (!IsCardNumber(card)) return {};
  RecordPosition(g, g.undo);
  const PileRef source = g.table.Find(card).pile;
  const Location from = g.table.RemoveCard(card);
  g.table.AppendCardCode(PileGroup::Reserve, reserve, card, "1");
  ev.CardFlown(card, source, ReserveRef(reserve));
  ev.Sound("Tableau", sr::SoundsTableau);
  return {true, from == kInTableau};
}

// "Eddy" has no setting of its own: it follows the sounds switch alone.
Outcome ToWastePile(Game& g, Events& ev, int card, int entry) {
  if (!IsCardNumber(card)) return {};
  RecordPosition(g, g.undo);
  const PileRef source = g.table.Find(card).pile;
  const Location from = g.table.RemoveCard(card);
  g.table.AppendCardCode(PileGroup::Stock, entry, card, "1");
  ev.CardFlown(card, source, PileRef{PileGroup::Stock, entry});
  if (entry == 2 && FamilyOf(g.params).eddySound) ev.Sound("Eddy", sr::SoundsEnabled);
  return {true, from == kInTableau};
}

}  // namespace orv::exec
