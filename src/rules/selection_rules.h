// The rules of the games played by clicking cards rather than dragging
// them: which selections of cards may stand and which leave the table
// (pairing games), which pyramid card is free, which card a golf pile or a
// gap takes, and when two turned cards of a memory game match. Every check
// is const: the play that acts on them lives above.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card_table.h"

namespace orv {

class Game;

// The selection of the pairing and pyramid games: the cards clicked so far,
// in order, kept on foundation 0.
inline const PileRef kSelectionPile = FoundationRef(0);
std::vector<int> SelectedCards(const Game& g);
// Where a card lies, its mark in the selection aside; not found for a card
// that lies nowhere else (the second waste counts as nowhere).
CardPosition FindOnTable(const Game& g, int card);
// The 0-based tableau pile of a card; -1 when it lies elsewhere.
int TableauPileOf(const Game& g, int card);
std::string SelectionText(const std::vector<int>& cards);

// The game is played by clicking cards (a selection total, or a family that
// selects, golfs, fills gaps or turns memory cards).
bool PlaysBySelection(const Game& g);
// The pile lists cards that also lie elsewhere: the selection, and the run
// of the sequence game (FamilyPress::Sequence) on reserve 1.
bool HoldsChosenCards(const Game& g, PileRef pile);

// What a family's rule says of a selection just toggled.
struct SelectionVerdict {
  bool valid = false;     // it may stand: the clicked card keeps its state
  bool complete = false;  // the cards leave the table together
};

// Judges `selection` (already toggled) after a click on `clicked`; `added`
// tells whether the click put the card in or took it out.
SelectionVerdict JudgeSelection(const Game& g, const std::vector<int>& selection, int clicked, bool added);

// Whether a click on this pile's card takes part in the family's selection
// at all (most families take tableau cards only).
bool SelectionTakesPile(const Game& g, PileRef pile);

// Placement on the 5-wide grid of the tableau: the eight neighbours, and
// the same row or column (0-based pile indexes).
bool GridNeighbours(int a, int b);
bool GridInLine(int a, int b);
// The lines of the 21-place layout (PairRule::ThirteensInLayout).
bool LayoutInLine(int a, int b);

// Pyramid: no card of the row above lies over the card. `selection` frees a
// card whose only cover is already chosen, where the family says so.
bool IsUncovered(const Game& g, int card, const std::vector<int>& selection);
// The pyramid selection leaves the table: its ranks reach the family's
// total (14 for a pair of top cards, else 13, a King alone included).
bool PyramidComplete(int family, const std::vector<int>& selection);

// Golf: the card may go onto the second waste's top card.
bool GolfTakes(const Game& g, int card);

// Gap games: the gap at `place` (0-based) of tableau row `row` takes `card`.
bool GapTakes(const Game& g, int card, int row, int place);
struct GapSpot {
  int row = 0;
  int place = 0;
  bool operator==(const GapSpot&) const = default;
};
// The first gap, row by row from the left, that takes the card.
std::optional<GapSpot> FirstGapFor(const Game& g, int card);

// Memory: two face-up cards are a pair (the same card of two decks, or the
// same rank, as the family says).
bool MemoryMatch(int family, int a, int b);

}  // namespace orv
