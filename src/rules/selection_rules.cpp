#include "rules/selection_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "cards/game.h"
#include "games/families.h"
#include "rules/history.h"
#include "rules/pile_facts.h"
#include "rules/row_games.h"
#include "rules/validation.h"

namespace orv {

namespace {

constexpr int kGridWidth = 5;  // the grid games lay their piles out five to a row
constexpr int kJack = 11, kQueen = 12, kKing = 13;
constexpr int kSecondDeckOffset = 52;

using Cards = std::vector<int>;

int Rank(int card) { return CardRank(card); }
bool IsNumberCard(int card) { return Rank(card) <= 10; }  // a 10 counts with the numbers unless a family says otherwise
int Value(int card) { return std::min(Rank(card), 10); }

int RankTotal(const Cards& cards) {
  return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, int c) { return sum + Rank(c); });
}
int CountIf(const Cards& cards, auto pred) { return static_cast<int>(std::count_if(cards.begin(), cards.end(), pred)); }
bool AllSameRank(const Cards& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](int c) { return Rank(c) == Rank(cards.front()); });
}
bool AllFaceUp(const Game& g, const Cards& cards) {
  return std::none_of(cards.begin(), cards.end(), [&](int c) { return g.table.IsFaceDown(c); });
}
// No rank is chosen twice among the cards `pred` picks.
bool DistinctRanks(const Cards& cards, auto pred) {
  std::array<int, 14> seen{};
  for (int c : cards)
    if (pred(c) && ++seen[static_cast<size_t>(Rank(c) % 14)] > 1) return false;
  return true;
}

int TableauOf(const Game& g, int card) { return TableauPileOf(g, card); }

bool IsWasteTop(const Game& g, int card) { return TopOf(g.table.Stock(1)) == card; }

// Two cards of one rank, each the top card of a pile (the waste's too where
// the family allows it).
SelectionVerdict TopPairOfRank(const Game& g, const Cards& s, bool wasteToo) {
  for (int c : s)
    if (!IsTopOfTableauOrReserve(g, c) && !(wasteToo && IsWasteTop(g, c))) return {};
  if (s.size() > 2 || !AllSameRank(s)) return {};
  return {true, s.size() == 2};
}

SelectionVerdict AdjacentPair(const Game& g, const Cards& s) {
  if (s.size() > 2) return {};
  if (s.size() < 2) return {true, false};
  const int a = TableauOf(g, s[0]), b = TableauOf(g, s[1]);
  const bool ok = Rank(s[0]) == Rank(s[1]) && a >= 0 && b >= 0 && GridNeighbours(a, b);
  return {ok, ok};
}

// Decade: the cards must lie side by side in the line, so a stretch with a
// card left out between never totals.
SelectionVerdict TensOfValue(const Game& g, const Cards& s) {
  if (!OnConsecutivePlaces(g, s)) return {};
  const int total = std::accumulate(s.begin(), s.end(), 0, [](int sum, int c) { return sum + Value(c); });
  return {true, s.size() >= 2 && (total == 10 || total == 20 || total == 30)};
}

// Royal Marriage: one card, or two side by side, lying between two cards of
// one suit or one rank leave the line. The couple itself never leaves.
SelectionVerdict BetweenAMatch(const Game& g, const Cards& s) {
  constexpr int kQueenOfHearts = 12, kKingOfHearts = 13;
  if (s.size() > 2 || !OnConsecutivePlaces(g, s)) return {};
  if (std::any_of(s.begin(), s.end(), [](int c) { return c == kQueenOfHearts || c == kKingOfHearts; })) return {};
  if (s.empty()) return {true, false};
  int first = RowPlaceOf(g, s.front()), last = first;
  for (int c : s) {
    first = std::min(first, RowPlaceOf(g, c));
    last = std::max(last, RowPlaceOf(g, c));
  }
  const int before = RowPlaceTop(g, first - 1), after = RowPlaceTop(g, last + 1);
  const bool match = IsCard(before) && IsCard(after) && (CardSuit(before) == CardSuit(after) || Rank(before) == Rank(after));
  return {true, match};
}

SelectionVerdict FaceUpPair(const Game& g, const Cards& s) {
  if (!AllFaceUp(g, s) || s.size() > 2 || !AllSameRank(s)) return {};
  return {true, s.size() == 2};
}

// Number cards in pairs totalling `pairTotal`, or one of each court rank
// from `firstCourt` up to the King; the two never mix.
SelectionVerdict NumbersOrCourts(const Cards& s, int lastNumber, int pairTotal, int firstCourt, size_t maxCards) {
  const auto number = [&](int c) { return Rank(c) <= lastNumber; };
  const int numbers = CountIf(s, number);
  const int courts = static_cast<int>(s.size()) - numbers;
  if ((numbers > 0 && courts > 0) || numbers > 2 || s.size() > maxCards) return {};
  if (!DistinctRanks(s, [&](int c) { return !number(c); })) return {};
  const bool pair = numbers == 2 && RankTotal(s) == pairTotal;
  const bool royals = courts == kKing - firstCourt + 1;
  return {true, pair || royals};
}

SelectionVerdict EighteenWithCourt(const Cards& s) {
  const auto court = [](int c) { return Rank(c) > 10; };
  const auto ace = [](int c) { return Rank(c) == 1; };
  const int courts = CountIf(s, court);
  if (s.size() > 4 || courts > 1 || static_cast<int>(s.size()) - courts > 3) return {};
  if (CountIf(s, ace) > 0 && s.size() > 1) return {};
  if (!DistinctRanks(s, [](int) { return true; })) return {};
  if (s.size() == 1 && ace(s[0])) return {true, true};
  int others = 0;
  for (int c : s) others += court(c) ? 0 : Rank(c);
  const bool complete = s.size() == 4 && courts == 1 && others == 18;
  return {true, complete};
}

// Number cards that add up to the court card's rank, from the tableau and
// the foundations.
SelectionVerdict CourtTotal(const Cards& s) {
  if (s.empty()) return {true, false};
  int courts = 0, numbers = 0;
  for (int c : s) (IsNumberCard(c) ? numbers : courts) += Rank(c);
  if (courts > kKing) return {};
  return {true, numbers != 0 && numbers == courts};
}

SelectionVerdict FifteensOrTens(const Cards& s, int target) {
  const auto number = [](int c) { return Rank(c) <= 9; };
  const int numbers = CountIf(s, number);
  if (numbers > 0 && numbers < static_cast<int>(s.size())) return {};
  if (numbers == 0 && !AllSameRank(s)) return {};
  if (target == 10 && numbers > 2) return {};
  if (numbers == 0) return {true, s.size() == 4};
  const bool complete = (target == 15 && RankTotal(s) == 15) || (target == 10 && numbers == 2 && RankTotal(s) == 10);
  return {true, complete};
}

SelectionVerdict PairTotal(const Cards& s, int target) {
  if (s.size() > 2) return {};
  return {true, RankTotal(s) == target};
}

// The piles of the chained-pairs family lie in rows of seven; the two cards
// must lie two piles apart within the first 21 piles.
SelectionVerdict TwoApart(const Game& g, const Cards& s) {
  if (!AllFaceUp(g, s) || s.size() > 2) return {};
  if (s.size() < 2) return {true, false};
  const int a = TableauOf(g, s[0]) + 1, b = TableauOf(g, s[1]) + 1;
  const bool ok = a > 0 && b > 0 && Rank(s[0]) == Rank(s[1]) && std::abs(a - b) == 2 && std::max(a, b) <= 21;
  return {ok, ok};
}

SelectionVerdict InLineTotalling(const Game& g, const Cards& s, int total, bool (*inLine)(int, int)) {
  if (s.size() < 2) return {true, false};
  if (s.size() > 2) return {};
  const int a = TableauOf(g, s[0]), b = TableauOf(g, s[1]);
  const bool ok = a >= 0 && b >= 0 && inLine(a, b) && RankTotal(s) == total;
  return {ok, ok};
}

SelectionVerdict Thirteens(const Game& g, const Cards& s) {
  if (s.size() == 1) return {true, Rank(s[0]) == kKing};
  if (s.size() >= 3) return {true, false};  // accepted, but they never leave together
  return InLineTotalling(g, s, 13, LayoutInLine);
}

bool GapAt(const std::string& pile, int place) {
  return place < 0 || static_cast<size_t>(place) >= CodeCount(pile) || !IsCard(CardAt(pile, 3 * place + 1));
}

int CodeAt(const std::string& pile, int place) {
  if (place < 0 || static_cast<size_t>(place) >= CodeCount(pile)) return 0;
  return CardAt(pile, 3 * static_cast<size_t>(place) + 1);
}

bool Follows(int lower, int higher) {
  return IsCard(lower) && IsCard(higher) && CardSuit(lower) == CardSuit(higher) && Rank(lower) + 1 == Rank(higher);
}

}  // namespace

std::vector<int> SelectedCards(const Game& g) {
  const std::string& pile = g.table.At(kSelectionPile);
  std::vector<int> cards;
  for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
    if (const int c = CardAt(pile, pos); IsCard(c)) cards.push_back(c);
  return cards;
}

CardPosition FindOnTable(const Game& g, int card) {
  const CardTable& table = g.table;
  // The table's index knows where a card lies; a pile outside the search,
  // or the selection listing the card too, leaves it to the scan below.
  if (const CardPosition at = table.Find(card); at.found()) {
    const bool searched =
        at.pile.group == PileGroup::Stock ? at.pile.index < 2 : at.pile.index < table.InPlay(at.pile.group);
    if (searched && !(at.pile == kSelectionPile && KeepsSelection(g))) return at;
  }
  for (const PileGroup group : {PileGroup::Stock, PileGroup::Tableau, PileGroup::Foundation, PileGroup::Reserve}) {
    const int count = group == PileGroup::Stock ? 2 : table.InPlay(group);
    for (int k = 0; k < count; ++k) {
      const PileRef ref{group, k};
      if (ref == kSelectionPile && KeepsSelection(g)) continue;
      const std::string& pile = table.At(ref);
      for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
        if (CardAt(pile, pos) == card) return {ref, pos / 3};
    }
  }
  return {};
}

int TableauPileOf(const Game& g, int card) {
  const CardPosition at = FindOnTable(g, card);
  return at.pile.group == PileGroup::Tableau ? at.pile.index : -1;
}

std::string SelectionText(const std::vector<int>& cards) {
  std::string text;
  for (int c : cards) text += CardCode(c);
  return text;
}

bool PlaysBySelection(const Game& g) {
  return g.params[P::SelectionGame] != 0 || PlaysByClicking(FamilyOf(g.params));
}

bool HoldsChosenCards(const Game& g, PileRef pile) {
  return (pile == kSelectionPile && KeepsSelection(g)) ||
         (pile == ReserveRef(0) && FamilyOf(g.params).press == FamilyPress::Sequence);
}

bool SelectionTakesPile(const Game& g, PileRef pile) {
  const FamilyRecord& family = FamilyOf(g.params);
  if (family.pairs == PairRule::Ignored) return false;
  switch (pile.group) {
    case PileGroup::Tableau: return true;
    case PileGroup::Foundation: return family.anyPressSelects;
    case PileGroup::Reserve: return family.selectsReserveAndWaste;
    case PileGroup::Stock: return family.selectsReserveAndWaste && pile == kWastePile;
    default: return false;
  }
}

SelectionVerdict JudgeSelection(const Game& g, const std::vector<int>& s, int /*clicked*/, bool added) {
  const int target = g.params[P::SelectionGame];
  switch (FamilyOf(g.params).pairs) {
    case PairRule::NeighboursSameRank: return AdjacentPair(g, s);
    case PairRule::TopPairOfRank: return TopPairOfRank(g, s, false);
    case PairRule::TopPairWithWaste: return TopPairOfRank(g, s, true);
    case PairRule::Tens: return TensOfValue(g, s);
    case PairRule::BetweenAMatch: return BetweenAMatch(g, s);
    case PairRule::FaceUpPair: return FaceUpPair(g, s);
    case PairRule::ElevensFaceUp: return AllFaceUp(g, s) ? NumbersOrCourts(s, 10, 11, kJack, 3) : SelectionVerdict{};
    case PairRule::Elevens: return NumbersOrCourts(s, 10, 11, kJack, 3);
    case PairRule::Nines: return NumbersOrCourts(s, 9, 9, 10, 4);
    case PairRule::EighteenWithCourt: return EighteenWithCourt(s);
    case PairRule::CourtTotal: return !added && s.empty() ? SelectionVerdict{true, false} : CourtTotal(s);
    case PairRule::FifteensOrTens: return FifteensOrTens(s, target);
    case PairRule::PairTotal: return PairTotal(s, target);
    case PairRule::TwoApart: return TwoApart(g, s);
    case PairRule::SwapFirstCards: return {s.size() <= 2, s.size() == 2};
    case PairRule::FourteensInLine: return s.size() > 2 ? SelectionVerdict{} : InLineTotalling(g, s, 14, GridInLine);
    case PairRule::ThirteensInLayout: return Thirteens(g, s);
    // Their selections are refused as a whole: no rule completes them.
    case PairRule::Refused: return {};
    case PairRule::Total:
    case PairRule::Ignored: break;
  }
  return {true, !s.empty() && RankTotal(s) == target};
}

bool GridNeighbours(int a, int b) {
  if (a == b) return false;
  return std::abs(a % kGridWidth - b % kGridWidth) <= 1 && std::abs(a / kGridWidth - b / kGridWidth) <= 1;
}

bool GridInLine(int a, int b) {
  return a != b && (a % kGridWidth == b % kGridWidth || a / kGridWidth == b / kGridWidth);
}

bool LayoutInLine(int a, int b) {
  static const std::vector<std::vector<int>> kLines = {
      {0, 1, 2},     {3, 4, 5, 6, 7},     {8, 9, 10, 11, 12},  {13, 14, 15, 16, 17}, {18, 19, 20},
      {3, 8, 13},    {0, 4, 9, 14, 18},   {1, 5, 10, 15, 19},  {2, 6, 11, 16, 20},   {7, 12, 17}};
  if (a == b) return false;
  return std::any_of(kLines.begin(), kLines.end(), [&](const std::vector<int>& line) {
    return std::find(line.begin(), line.end(), a) != line.end() && std::find(line.begin(), line.end(), b) != line.end();
  });
}

bool IsUncovered(const Game& g, int card, const std::vector<int>& selection) {
  const int row = TableauOf(g, card);
  if (row < 0) return false;
  const int place = static_cast<int>(FindOnTable(g, card).place);
  const int rows = facts::TableauInPlay(g);
  bool clear = true;
  for (int k = row + 1; k < rows && clear; ++k)
    for (size_t p = 0; p < CodeCount(g.table.Tableau(k)); ++p) clear = clear && GapAt(g.table.Tableau(k), static_cast<int>(p));
  if (clear) return true;
  const std::string& next = g.table.Tableau(row + 1);
  if (FamilyOf(g.params).chosenCoverFrees) {
    int covers = 0;
    bool coverChosen = false;
    for (int p : {place, place + 1})
      if (!GapAt(next, p)) {
        ++covers;
        const int over = CodeAt(next, p);
        coverChosen = std::find(selection.begin(), selection.end(), over) != selection.end();
      }
    return covers == 0 || (covers == 1 && coverChosen);
  }
  // Rows that grow lie with each card over two of the row before; rows that
  // shrink the other way round.
  if (g.params.Pile(P::TableauDealt, 1) < g.params.Pile(P::TableauDealt, 2)) return GapAt(next, place) && GapAt(next, place + 1);
  return GapAt(next, place) && (place == 0 || GapAt(next, place - 1));
}

bool PyramidComplete(int family, const std::vector<int>& selection) {
  return RankTotal(selection) == FamilyRecordOf(family).pyramidTotal;
}

bool GolfTakes(const Game& g, int card) {
  const int top = TopOf(g.table.Stock(2));
  if (!IsCard(top)) return true;  // nothing to build on yet
  const int a = Rank(card), b = Rank(top);
  const bool kingAce = (a == 1 && b == kKing) || (a == kKing && b == 1);
  return std::abs(a - b) == 1 || (kingAce && FamilyOf(g.params).golfWraps);
}

bool GapTakes(const Game& g, int card, int row, int place) {
  const std::string& pile = g.table.Tableau(row);
  if (!IsCard(card) || place < 0 || static_cast<size_t>(place) >= CodeCount(pile) || !GapAt(pile, place)) return false;
  switch (FamilyOf(g.params).gaps) {
    case GapRule::AfterLowerOfSuit: return place == 0 ? Rank(card) == 2 : Follows(CodeAt(pile, place - 1), card);
    case GapRule::BesideNeighbour: {
      // The rows run on into one another, the last back into the first.
      const int rows = facts::TableauInPlay(g);
      const int last = static_cast<int>(CodeCount(pile)) - 1;
      const std::string& before = g.table.Tableau(row == 0 ? rows - 1 : row - 1);
      const std::string& after = g.table.Tableau(row + 1 >= rows ? 0 : row + 1);
      const int left = place > 0 ? CodeAt(pile, place - 1) : CodeAt(before, static_cast<int>(CodeCount(before)) - 1);
      const int right = place < last ? CodeAt(pile, place + 1) : CodeAt(after, 0);
      return Follows(left, card) || Follows(card, right);
    }
    case GapRule::Any: return true;
    case GapRule::None: return false;
  }
  return false;
}

std::optional<GapSpot> FirstGapFor(const Game& g, int card) {
  for (int row = 0; row < facts::TableauInPlay(g); ++row)
    for (size_t place = 0; place < CodeCount(g.table.Tableau(row)); ++place)
      if (GapTakes(g, card, row, static_cast<int>(place))) return GapSpot{row, static_cast<int>(place)};
  return std::nullopt;
}

bool MemoryMatch(int family, int a, int b) {
  if (!IsCard(a) || !IsCard(b)) return false;
  return FamilyRecordOf(family).memorySameCard ? std::abs(a - b) == kSecondDeckOffset : Rank(a) == Rank(b);
}

}  // namespace orv
