// Small read-only questions about the piles that the building rules keep
// asking: where a card lies, what lies above it, how many piles are empty.
#pragma once

#include <cstddef>
#include <string>

#include "cards/card_table.h"

namespace orv {

class Game;

namespace facts {

// The codes of CardLocation.
inline constexpr int kAtStock = -99;
inline constexpr int kAtWaste = -98;
inline constexpr int kAtNowhere = 0;

inline bool OnTableau(int location) { return location >= 1 && location <= 40; }
inline bool OnFoundation(int location) { return location >= -16 && location <= -1; }
inline bool OnReserve(int location) { return location >= -32 && location <= -21; }
// The 0-based pile index of a tableau, foundation or reserve location.
inline int TableauIndex(int location) { return location - 1; }
inline int FoundationIndex(int location) { return -location - 1; }
inline int ReserveIndex(int location) { return -location - 21; }

// A card's pile (by location code) and its place there (0-based, counted in codes from the
// bottom). `pile` is null for a card that lies nowhere.
struct CardSpot {
  int location = kAtNowhere;
  const std::string* pile = nullptr;
  size_t place = 0;
  PileRef ref;  // the same pile as a reference

  bool found() const { return pile != nullptr; }
};
CardSpot FindCard(const Game& g, int card);

// Pile entries clamped to the lists, so a damaged count cannot reach past them.
int TableauInPlay(const Game& g);
int FoundationsInPlay(const Game& g);
int ReservesInPlay(const Game& g);

const std::string& TableauPile(const Game& g, int k);
const std::string& FoundationPile(const Game& g, int k);
const std::string& ReservePile(const Game& g, int k);

// The top card of a pile for the placement rule: -1 for an empty pile, 0
// for a gap on top.
int TopOrEmpty(const std::string& pile);
// The first real card from the bottom; 0 when the pile holds none.
int BottomCard(const std::string& pile);

int EmptyTableauPiles(const Game& g);
// Tableau piles first..last (inclusive; an index past the list reads as an
// empty pile) hold one empty pile at least; without a range, the piles in play.
bool AnyTableauEmpty(const Game& g, int first, int last);
bool AnyTableauEmpty(const Game& g);
int EmptyReserves(const Game& g);
bool StockOrWasteHoldsCards(const Game& g);

}  // namespace facts
}  // namespace orv
