// May this card (with the cards above it) be lifted, and may it be placed on
// a given pile? The one statement of every building rule: pointer play,
// autoplay, the deal's post-moves and hints all ask here. Every check is
// const and changes nothing: what the player holds is a value, a Lift.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cards/card_table.h"

namespace orv {

class Game;

// What the player holds: a card lifted with every card above it.
struct Lift {
  int card = 0;         // the card pressed: the run's bottom card
  int runTop = 0;       // the run's top card when lifted from a tableau pile; 0 otherwise
  int length = 1;       // real cards carried (gaps in between do not count)
  PileRef from;         // the pile it comes from; invalid for a card that lies nowhere
  bool single = true;   // the card was the top code of its pile: one card is carried
};

// A card carried alone from wherever it lies (the deal's post-moves, the
// Draw): never a run, so no pile is its own.
inline Lift SingleCard(int card) { return Lift{card, 0, 1, {}, true}; }

// A check's answer, with what the player must be told along with it (the
// caller reports it; a check never does).
struct Verdict {
  bool ok = false;
  std::string_view notice;  // empty when there is nothing to tell
  Verdict(bool accepted = false, std::string_view note = {}) : ok(accepted), notice(note) {}  // NOLINT: a bool is a verdict
  explicit operator bool() const { return ok; }
  bool operator==(bool accepted) const { return ok == accepted; }
};

// Where a card lies: -99 stock, -98 waste, -(k+1) foundation k, k+1 tableau
// pile k, -(k+21) reserve k, 0 nowhere (second waste included). Foundations
// are searched before tableau piles; a card is found anywhere in a pile.
int CardLocation(const Game& g, int card);

// The arguments of the core placement rule. `top` is the target's top card
// (-1 for an empty pile), `card` the card placed (a run's bottom card).
struct Placement {
  int top = -1;
  int card = 0;
  int base = 0;         // the target's empty-pile base rank
  bool play = true;     // a player's move (clear for deal and run checks)
  int pile = 0;         // 0-based index of the target pile
  bool wrap = false;    // the tableau wrap flag (> 0); always set for foundations
  bool foundation = false;
  int rule = 0;         // building rule code
  int direction = 0;    // 0 down, 1 up, 2 both
  int firstBase = 0;    // foundation 0's base for tableau piles, the own base for foundations
  bool single = true;   // one card is carried, not a run (the empty-pile code 86 asks)
};

// The placement of `card` on `top` (-1 empty) under a pile's own parameters,
// as CanMoveToTableau and CanMoveToFoundation check it; the first base is
// foundation 0's base for tableau piles.
Placement TableauPlacement(const Game& g, int tableau, int top, int card, bool play);
Placement FoundationPlacement(const Game& g, int foundation, int top, int card, bool play);

// A card that is no card (outside 1-212) is never placed.
Verdict CanPlaceCard(const Game& g, const Placement& p);
// The ordinary rule of codes 0-3 (and of the special codes that end in it),
// with the suit condition of `p.rule`.
Verdict OrdinaryRule(const Game& g, const Placement& p);
// The balance rule of the empty-foundation codes 81, 84, 85 and 90. A card
// of the group without a suit is counted nowhere and noticed as
// "Error suit - 1".
Verdict BalanceRule(const Game& g, int code, int card);

// Dispatchers for a drop of what is held on a pile; a reference to no pile,
// or to the stock row, is refused, and so is every pile beyond the game's
// count of piles in play. Foundations take single cards only. A tableau
// pile whose top is the held run's top (its own pile) refuses it; with no
// run held every pile is open, empty ones included.
Verdict CanDropOn(const Game& g, const Lift& lift, PileRef pile);
Verdict CanMoveToFoundation(const Game& g, const Lift& lift, int foundation);
Verdict CanMoveToTableau(const Game& g, const Lift& lift, int tableau);
bool CanMoveToReserve(const Game& g, const Lift& lift, int reserve);

// Every adjacent pair of the run starting at `bottom` builds on the target
// tableau pile's rule (by the game's run check mode). A gap inside the run
// breaks it; run check values without a meaning check nothing, like 0.
bool IsMovableRun(const Game& g, int bottom, int tableau);
// The pick-up limit allows the run from `card` to its pile's top.
bool CanLiftRun(const Game& g, int card, bool targetEmpty);
bool IsTopOfTableauOrReserve(const Game& g, int card);
// The outer-end rule of the half-row games: rows of ten piles, and the piles
// from the card's pile out to its half-row's end must be empty. Reserves
// 0-9 form one row, 10 and 11 the start of the next; other cards are free.
bool IsAtOuterEnd(const Game& g, int card);

// What may be lifted: the one question pointer play asks when a card is
// pressed (face-down cards, tableau runs, reserves, foundations, waste).
// Empty when the card may not be lifted.
std::optional<Lift> LiftCard(const Game& g, int card);
inline bool CanLift(const Game& g, int card) { return LiftCard(g, card).has_value(); }

// Until the first move of a game that opens by taking a tableau card home,
// nothing else moves: true while that rule waits for its move.
bool FirstMoveMustGoHome(const Game& g);
// Whether that rule holds back a move from one kind of pile to another.
// The second form takes FirstMoveMustGoHome read once for many moves.
inline bool HeldBackByFirstMoveRule(bool mustGoHome, PileGroup from, PileGroup to) {
  return mustGoHome && !(from == PileGroup::Tableau && to == PileGroup::Foundation);
}
inline bool HeldBackByFirstMoveRule(const Game& g, PileGroup from, PileGroup to) {
  return HeldBackByFirstMoveRule(FirstMoveMustGoHome(g), from, to);
}

// One legal move: a card (with what lies above it) onto a pile.
struct LegalMove {
  int card = 0;
  PileRef target;
  bool operator==(const LegalMove&) const = default;
};
// Every card that may be lifted, offered to every foundation, tableau pile
// and reserve in play other than its own, in the order of the piles (stock
// row, foundations, tableau, reserves, each from the bottom), targets in the
// same order.
std::vector<LegalMove> LegalMoves(const Game& g);

}  // namespace orv
