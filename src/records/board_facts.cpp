#include "records/board_facts.h"

#include <algorithm>

#include "cards/game.h"

namespace orv::board {

namespace {

// The card at 0-based place i.
int CardAtPlace(std::string_view pile, int i) { return CardAt(pile, 3 * static_cast<size_t>(i) + 1); }

bool ContinuesInSuit(int below, int card) {
  return below > 0 && card > 0 && CardSuit(card) == CardSuit(below) && CardRank(card) == CardRank(below) + 1;
}

}  // namespace

int TableauInPlay(const Game& g) { return g.table.InPlay(PileGroup::Tableau); }
int FoundationsInPlay(const Game& g) { return g.table.InPlay(PileGroup::Foundation); }
int ReservesInPlay(const Game& g) { return g.table.InPlay(PileGroup::Reserve); }

const std::string& Tableau(const Game& g, int k) { return g.table.Tableau(k); }
const std::string& Foundation(const Game& g, int k) { return g.table.Foundation(k); }
const std::string& Reserve(const Game& g, int k) { return g.table.Reserve(k); }
const std::string& StockPile(const Game& g, int k) { return g.table.Stock(k); }

int CardsOnTableau(const Game& g, int first, int last) {
  int n = 0;
  for (int k = first; k <= last; ++k) n += CardsIn(Tableau(g, k));
  return n;
}

int CardsOnFoundations(const Game& g, int first, int last) {
  int n = 0;
  for (int k = first; k <= last; ++k) n += CardsIn(Foundation(g, k));
  return n;
}

int PlacesToOrder(std::string_view row) { return std::max(CardsIn(row) - 1, 1); }

int OrderedPlaces(std::string_view row) {
  if (CardRank(CardAtPlace(row, 0)) != 2) return 0;
  int ordered = 1;
  while (ordered < PlacesToOrder(row) && ContinuesInSuit(CardAtPlace(row, ordered - 1), CardAtPlace(row, ordered)))
    ++ordered;
  return ordered;
}

Column ColumnAt(const Game& g, int place) {
  Column c;
  for (int row = 0; row < kColumnRows; ++row) {
    // A place the row does not reach reads as a gap, as a damaged code does.
    const int card = CardAtPlace(Tableau(g, row), place - 1);
    if (card == 0) {
      if (!c.onlyGaps) c.spoiled = true;
      continue;
    }
    c.onlyGaps = false;
    c.rankSum += CardRank(card);
  }
  return c;
}

bool HoldsNineDownToAce(std::string_view pile) {
  constexpr int kNine = 9;
  if (CardsIn(pile) != kNine) return false;
  for (int i = 0; i < kNine; ++i)
    if (CardRank(CardAtPlace(pile, i)) != kNine - i) return false;
  return true;
}

}  // namespace orv::board
