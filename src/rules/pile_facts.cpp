#include "rules/pile_facts.h"


#include "cards/game.h"
#include "rules/validation.h"

namespace orv {

namespace facts {

CardSpot FindCard(const Game& g, int card) {
  const CardPosition spot = g.table.Find(card);
  if (!spot.found()) return {};
  const int k = spot.pile.index;
  int location = kAtNowhere;
  switch (spot.pile.group) {
    case PileGroup::Stock: location = k == 0 ? kAtStock : kAtWaste; break;
    case PileGroup::Foundation: location = -(k + 1); break;
    case PileGroup::Tableau: location = k + 1; break;
    case PileGroup::Reserve: location = -(k + 21); break;
    case PileGroup::None: break;
  }
  return {location, &g.table.At(spot.pile), spot.place, spot.pile};
}

int TableauInPlay(const Game& g) { return g.table.InPlay(PileGroup::Tableau); }
int FoundationsInPlay(const Game& g) { return g.table.InPlay(PileGroup::Foundation); }
int ReservesInPlay(const Game& g) { return g.table.InPlay(PileGroup::Reserve); }

const std::string& TableauPile(const Game& g, int k) { return g.table.Tableau(k); }
const std::string& FoundationPile(const Game& g, int k) { return g.table.Foundation(k); }
const std::string& ReservePile(const Game& g, int k) { return g.table.Reserve(k); }

int TopOrEmpty(const std::string& pile) {
  const size_t count = CodeCount(pile);
  return count == 0 ? -1 : CardAt(pile, 3 * count - 2);
}

int BottomCard(const std::string& pile) {
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
    if (const int n = CardAt(pile, pos); IsCard(n)) return n;
  return 0;
}

int EmptyTableauPiles(const Game& g) {
  int empty = 0;
  for (int k = 0; k < TableauInPlay(g); ++k) empty += TableauPile(g, k).empty() ? 1 : 0;
  return empty;
}

bool AnyTableauEmpty(const Game& g, int first, int last) {
  for (int k = first; k <= last; ++k)
    if (TableauPile(g, k).empty()) return true;
  return false;
}

bool AnyTableauEmpty(const Game& g) { return AnyTableauEmpty(g, 0, TableauInPlay(g) - 1); }

int EmptyReserves(const Game& g) {
  int empty = 0;
  for (int k = 0; k < ReservesInPlay(g); ++k) empty += ReservePile(g, k).empty() ? 1 : 0;
  return empty;
}

bool StockOrWasteHoldsCards(const Game& g) {
  return !g.table.Stock(0).empty() || !g.table.Stock(1).empty();
}

}  // namespace facts

int CardLocation(const Game& g, int card) { return facts::FindCard(g, card).location; }

bool IsTopOfTableauOrReserve(const Game& g, int card) {
  if (g.table.IsTopOfTableau(card)) return true;
  if (card < 1 || card > kCardCount) return false;
  for (int k = 0; k < facts::ReservesInPlay(g); ++k)
    if (facts::TopOrEmpty(facts::ReservePile(g, k)) == card) return true;
  return false;
}

}  // namespace orv
