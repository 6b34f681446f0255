// The ingredients the special rules are written from: rank steps, suits,
// pile contents, where a card comes from, foundation groups and grids.
#include <cstdlib>

#include "rules/special_rules_internal.h"

namespace orv::special {

Move::Move(const Game& game, const Placement& placement)
    : g(game), p(placement), R(CardRank(placement.top)), m(CardRank(placement.card)), empty(R < 1),
      k(placement.pile) {
  if (empty) R = -1;  // a gap on top is an empty place, not a rank-0 card
}

bool StepPlusMinusOne(int R, int m, bool wrap) {
  if (Up(R, m) || Down(R, m)) return true;
  return wrap && (AceOnKing(R, m) || KingOnAce(R, m));
}

int RankPlus(int rank, int step) { return ((rank - 1 + step) % 13 + 13) % 13 + 1; }

bool StepUpWrapped(int R, int m, int step) {
  return R >= 1 && R <= 13 && m >= 1 && m <= 13 && m == RankPlus(R, step);
}

bool SameSuit(int a, int b) { return CardSuit(a) >= 0 && CardSuit(a) == CardSuit(b); }

bool SameColour(int a, int b) {
  return CardSuit(a) >= 0 && CardSuit(b) >= 0 && IsRedCard(a) == IsRedCard(b);
}

bool AlternateColour(int a, int b) {
  return CardSuit(a) >= 0 && CardSuit(b) >= 0 && IsRedCard(a) != IsRedCard(b);
}


const std::string& TargetPile(const Move& mv) {
  return mv.p.foundation ? FoundationPile(mv.g, mv.k) : TableauPile(mv.g, mv.k);
}

const std::string& WastePile(const Game& g) { return g.table.Stock(1); }
int Cards(const std::string& pile) { return static_cast<int>(CodeCount(pile)); }

bool StockEmpty(const Game& g) { return g.table.Stock(0).empty(); }
bool WasteEmpty(const Game& g) { return WastePile(g).empty(); }
int WasteCards(const Game& g) { return Cards(WastePile(g)); }

bool AllReservesEmpty(const Game& g) {
  for (const std::string& reserve : g.table.piles().reserves)
    if (!reserve.empty()) return false;
  return true;
}

int FoundationsHolding(const Game& g, int atLeast) {
  int n = 0;
  for (const std::string& foundation : g.table.piles().foundations)
    if (Cards(foundation) >= atLeast) ++n;
  return n;
}

int TableauSource(const Game& g, int card) {
  const int at = CardLocation(g, card);
  return facts::OnTableau(at) ? facts::TableauIndex(at) : -1;
}

int ReserveSource(const Game& g, int card) {
  const int at = CardLocation(g, card);
  return facts::OnReserve(at) ? facts::ReserveIndex(at) : -1;
}

bool IsFromTableau(const Game& g, int card) { return TableauSource(g, card) >= 0; }
bool IsFromReserve(const Game& g, int card) { return ReserveSource(g, card) >= 0; }

bool IsFromFoundation(const Game& g, int card) { return facts::OnFoundation(CardLocation(g, card)); }
bool IsFromWaste(const Game& g, int card) { return CardLocation(g, card) == facts::kAtWaste; }

bool FromTableauRange(const Game& g, int card, int first, int last) {
  const int from = TableauSource(g, card);
  return from >= first && from <= last;
}

bool DistinctSuitsInGroup(const Game& g, int first, int size, int card) {
  if (CardSuit(card) < 0) return false;
  for (int i = first; i < first + size; ++i) {
    const std::string& foundation = FoundationPile(g, i);
    if (!foundation.empty() && SameSuit(BottomCard(foundation), card)) return false;
  }
  return true;
}

namespace {
struct Cell {
  int row;
  int column;
};
Cell CellOf(int pile, int width) { return {pile / width, pile % width}; }
}  // namespace

bool GridNeighbour(int from, int to, int width) {
  if (width <= 0 || from < 0 || to < 0) return false;
  const Cell a = CellOf(from, width), b = CellOf(to, width);
  return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

bool GridNeighbourOrDiagonal(int from, int to, int width) {
  if (width <= 0 || from < 0 || to < 0 || from == to) return false;
  const Cell a = CellOf(from, width), b = CellOf(to, width);
  return std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1;
}

int GridJumpedPile(int from, int to, int width) {
  if (width <= 0 || from < 0 || to < 0) return -1;
  const Cell a = CellOf(from, width), b = CellOf(to, width);
  const bool inRow = a.row == b.row && std::abs(a.column - b.column) == 2;
  const bool inColumn = a.column == b.column && std::abs(a.row - b.row) == 2;
  return inRow || inColumn ? (from + to) / 2 : -1;
}

bool Ordinary(const Move& mv) {
  const Verdict v = OrdinaryRule(mv.g, mv.p);
  if (!v.notice.empty()) mv.notice = v.notice;
  return v.ok;
}

bool OrdinaryWithSuit(const Move& mv, int suitCode) {
  Placement p = mv.p;
  p.rule = suitCode;
  const Verdict v = OrdinaryRule(mv.g, p);
  if (!v.notice.empty()) mv.notice = v.notice;
  return v.ok;
}

}  // namespace orv::special
