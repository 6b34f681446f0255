#include "records/win.h"

#include <array>
#include <string>

#include "cards/deal_number.h"
#include "cards/game.h"
#include "records/board_facts.h"
#include "games/families.h"
#include "records/score.h"

namespace orv {

using namespace board;

namespace {

// Every tableau pile first..last (0-based, inclusive) passes the test.
template <typename Test>
bool EveryTableau(const Game& g, int first, int last, Test test) {
  for (int k = first; k <= last; ++k)
    if (!test(Tableau(g, k))) return false;
  return true;
}

template <typename Test>
bool EveryTableauInPlay(const Game& g, Test test) {
  return EveryTableau(g, 0, TableauInPlay(g) - 1, test);
}

template <typename Test>
bool EveryFoundation(const Game& g, int first, int last, Test test) {
  for (int k = first; k <= last; ++k)
    if (!test(Foundation(g, k))) return false;
  return true;
}

bool StockEmpty(const Game& g) { return IsEmpty(StockPile(g, 0)); }
bool StockAndWasteEmpty(const Game& g) { return StockEmpty(g) && IsEmpty(StockPile(g, 1)); }

auto Holds(int cards) {
  return [cards](std::string_view pile) { return CardsIn(pile) == cards; };
}
bool Empty(std::string_view pile) { return IsEmpty(pile); }
bool NotEmpty(std::string_view pile) { return !IsEmpty(pile); }
bool OnlyGaps(std::string_view pile) { return pile.find_first_not_of('0') == std::string_view::npos; }

// The card of a pile that holds exactly one; 0 otherwise (a lone gap code
// is no card).
int SingleCard(std::string_view pile) { return CardsIn(pile) == 1 ? CardAt(pile, 1) : 0; }

bool KingQueenJack(std::string_view pile) {
  return CardsIn(pile) == 3 && CardRank(CardAt(pile, 1)) == 13 && CardRank(CardAt(pile, 4)) == 12 &&
         CardRank(CardAt(pile, 7)) == 11;
}

bool RowInOrder(std::string_view row) { return OrderedPlaces(row) == PlacesToOrder(row); }
bool SingleAce(std::string_view pile) { return CardRank(SingleCard(pile)) == 1; }

// A line of places (tableau kind 8) ends each place with a gap code.
int PlacesInLine(std::string_view pile) {
  int places = 0;
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3) places += CardAt(pile, pos) == 0 ? 1 : 0;
  return places;
}

// Stock, waste, the tableau and the reserves in play cleared; `gapsLeft`:
// the tableau keeps its places, so its piles may hold gap codes.
bool GeneralTest(const Game& g, bool gapsLeft) {
  const bool cleared = gapsLeft ? EveryTableauInPlay(g, OnlyGaps) : EveryTableauInPlay(g, Empty);
  if (!cleared || !StockAndWasteEmpty(g)) return false;
  for (int k = 0; k < ReservesInPlay(g); ++k)
    if (!IsEmpty(Reserve(g, k))) return false;
  return true;
}

// Single cards on piles 1-16 whose rows of four add up to the
// four totals the deal set.
bool RowsMeetTargets(const Game& g) {
  constexpr int kRowPiles = 4;
  for (size_t row = 0; row < g.state.targetTotals.size(); ++row) {
    int sum = 0;
    for (int k = 0; k < kRowPiles; ++k) {
      const int card = SingleCard(Tableau(g, static_cast<int>(row) * kRowPiles + k));
      if (card == 0) return false;
      sum += CardRank(card);
    }
    if (sum != g.state.targetTotals[row]) return false;
  }
  return true;
}

// Single cards on foundations 1-5 adding up to the deal's total.
bool FoundationsMeetTarget(const Game& g) {
  constexpr int kTargetFoundations = 5;
  int sum = 0;
  for (int k = 0; k < kTargetFoundations; ++k) {
    const int card = SingleCard(Foundation(g, k));
    if (card == 0) return false;
    sum += CardRank(card);
  }
  return sum == TargetTotalOfDeal(g.session.Get(sr::DealNumber));
}

// Every column adds up to thirty or holds nothing but gaps.
bool ColumnsSettled(const Game& g) {
  for (int place = 1; place <= kColumnCount; ++place) {
    const Column c = ColumnAt(g, place);
    if (!c.onlyGaps && !ColumnAddsUp(c)) return false;
  }
  return true;
}

}  // namespace

bool IsWon(const Game& g) {
  const GameParameters& p = g.params;
  switch (FamilyOf(p).win) {
    case WinTest::General: return GeneralTest(g, false);
    case WinTest::ClearedToGaps: return GeneralTest(g, true);
    case WinTest::EveryTableauHoldsCards: return EveryTableauInPlay(g, NotEmpty);
    // Accordion: the whole line gathered on one pile.
    case WinTest::LineGathered: return StockAndWasteEmpty(g) && PlacesInLine(Tableau(g, 0)) == 1;
    case WinTest::FourOrFewerOnFirst: return StockEmpty(g) && CardsIn(Tableau(g, 0)) <= 4;
    case WinTest::OneCardEach: return StockAndWasteEmpty(g) && EveryTableauInPlay(g, Holds(1));
    case WinTest::SingleAces: return StockEmpty(g) && EveryTableauInPlay(g, SingleAce);
    case WinTest::RowsInOrder: return EveryTableauInPlay(g, RowInOrder);
    case WinTest::TargetScore: return StoredScore(g) >= p[P::TargetScore];
    case WinTest::FoundationsCleared: return EveryFoundation(g, 1, FoundationsInPlay(g) - 1, Empty);
    case WinTest::NineDownToAce: return CountTableau(g, HoldsNineDownToAce) > 0;
    case WinTest::OwnEnd: return false;
    case WinTest::FourPilesLeft: return CountTableau(g, NotEmpty) == 4;
    case WinTest::FourOnFirst24: return EveryTableau(g, 0, 23, Holds(4));
    case WinTest::EightOnReserve:
      return StockAndWasteEmpty(g) && EveryTableauInPlay(g, Empty) && CardsIn(Reserve(g, 0)) == 8;
    case WinTest::StockEmpty: return StockEmpty(g);
    case WinTest::RowTargets: return RowsMeetTargets(g);
    case WinTest::FoundationTarget: return FoundationsMeetTarget(g);
    case WinTest::FirstNineCleared: return StockEmpty(g) && EveryTableau(g, 0, 8, Empty);
    case WinTest::FirstThreeCleared: return StockEmpty(g) && EveryTableau(g, 0, 2, Empty);
    case WinTest::StockAndWasteEmpty: return StockAndWasteEmpty(g);
    case WinTest::FiveEach: return EveryTableauInPlay(g, Holds(5));
    case WinTest::KingQueenJack:
      return StockAndWasteEmpty(g) && EveryFoundation(g, 0, FoundationsInPlay(g) - 1, Holds(10)) &&
             EveryTableauInPlay(g, KingQueenJack);
    case WinTest::ColumnsOfThirty: return ColumnsSettled(g);
  }
  return false;
}

int TargetTotalOfDeal(std::string_view dealNumber) {
  constexpr std::array<int, 5> kPositions = {3, 5, 8, 10, 12};
  const DealDigits digits = ParseDealNumber(dealNumber);

  std::array<bool, 10> used{};
  int total = 0;
  for (const int pos : kPositions) {
    int digit = digits[static_cast<size_t>(pos - 1)];
    // At most four digits come before, so a free one is always found.
    while (used[static_cast<size_t>(digit)]) digit = (digit + 1) % 10;
    used[static_cast<size_t>(digit)] = true;
    total += digit == 0 ? 10 : digit;
  }
  return total;
}

}  // namespace orv
