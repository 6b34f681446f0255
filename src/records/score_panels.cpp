/*
 * Works out the poker grid hands, the partial scores of the three-pile game, the row and column
 * totals and the end-of-game memory figures that the score panels show and the family score
 * formulas add up. PokerHand rates five cards, and CompletePokerLines applies it to each full row
 * and column of the grid, which PokerTotal sums. PartialScore reduces two or three cards to one
 * digit, and ThreePileScore replays the undo history of the second waste to add one partial score
 * per new batch of cards. MemoryEnd gathers the counts for the memory games' end page from the
 * piles and the stored score.
 */
#include "records/score_panels.h"

#include <algorithm>
#include <map>

#include "cards/game.h"
#include "games/families.h"
#include "records/board_facts.h"
#include "records/score.h"

namespace orv {

using namespace board;

namespace {

constexpr int kAce = 1, kTen = 10, kJack = 11, kQueen = 12, kKing = 13;
// Far above any other card's value.
constexpr int kJokerPartialValue = 100;
// The start shown on every memory end page.
constexpr int kMemoryStart = -52;

using Ranks = std::array<int, 5>;

bool RanksAre(const Ranks& sorted, Ranks wanted) { return sorted == wanted; }

// True when each rank is one above the one before; on sorted ranks {3,4,5,6,7} passes and
// {1,10,11,12,13} does not.
bool Consecutive(const Ranks& r) {
  for (size_t i = 1; i < r.size(); ++i)
    if (r[i] != r[i - 1] + 1) return false;
  return true;
}

// The card of a grid pile: its first code.
int GridCard(const Game& g, int pile) { return CardAt(Tableau(g, pile), 1); }

}  // namespace

// Ranks are sorted and counted per rank; the flush test compares each suit with the first card's.
PokerHandValue PokerHand(const std::array<int, 5>& cards) {
  Ranks r{};
  std::map<int, int> ofRank;
  bool flush = true;
  for (size_t i = 0; i < cards.size(); ++i) {
    r[i] = CardRank(cards[i]);
    ++ofRank[r[i]];
    flush = flush && CardSuit(cards[i]) == CardSuit(cards[0]);
  }
  std::sort(r.begin(), r.end());
  const bool broadway = RanksAre(r, {kAce, kTen, kJack, kQueen, kKing});
  // Only a flush may turn the corner from the King to the Ace and on.
  const bool wrapping = RanksAre(r, {kAce, 2, kJack, kQueen, kKing}) || RanksAre(r, {kAce, 2, 3, kQueen, kKing}) ||
                        RanksAre(r, {kAce, 2, 3, 4, kKing});
  // Tests run from the highest hand down and the first that holds returns; a wrapping run without
  // a flush is no straight and falls through to the pair tests.
  if (flush && broadway) return {100, "Royal Flush"};
  if (flush && (Consecutive(r) || wrapping)) return {75, "Straight Flush"};
  if (flush) return {20, "Flush"};
  if (broadway || Consecutive(r)) return {15, "Straight"};
  int pairs = 0, threes = 0;
  // A rank with exactly three and another with exactly two make a full house, e.g. 5,5,9,9,9
  // scores 25.
  for (const auto& [rank, count] : ofRank) {
    // Two decks can give five of a rank: four of them are there all the same.
    if (count >= 4) return {50, "Four of a Kind"};
    pairs += count == 2 ? 1 : 0;
    threes += count == 3 ? 1 : 0;
  }
  if (threes == 1 && pairs == 1) return {25, "Full House"};
  if (threes == 1) return {10, "Three of a Kind"};
  if (pairs == 2) return {5, "Two Pair"};
  if (pairs == 1) return {2, "One Pair"};
  // No hand scores the default value.
  return {};
}

std::vector<PokerLine> CompletePokerLines(const Game& g) {
  std::vector<PokerLine> lines;
  // A line starts at pile `first` and steps by `stride`: rows step by 1 from row times the side,
  // columns by the side from the column's pile.
  const auto add = [&](int first, int stride) {
    PokerLine line;
    for (int k = 0; k < kPokerGridSide; ++k) {
      const int pile = first + k * stride;
      line.piles[static_cast<size_t>(k)] = pile;
      line.cards[static_cast<size_t>(k)] = GridCard(g, pile);
      // A line with an empty place is dropped whole, so only complete lines are rated.
      if (line.cards[static_cast<size_t>(k)] <= 0) return;
    }
    line.hand = PokerHand(line.cards);
    lines.push_back(line);
  };
  for (int row = 0; row < kPokerGridSide; ++row) add(row * kPokerGridSide, 1);
  for (int column = 0; column < kPokerGridSide; ++column) add(column, kPokerGridSide);
  return lines;
}

int PokerTotal(const Game& g) {
  int total = 0;
  for (const PokerLine& line : CompletePokerLines(g)) total += line.hand.points;
  return total;
}

PokerPanelLines PokerPanelText(std::string_view hand, int points, int total) {
  return {std::string(hand), std::to_string(points) + " points", "Total", ": " + std::to_string(total) + " points"};
}

PokerPanelLines PokerPanelText(int total) { return {"", "", "Total", ": " + std::to_string(total) + " points"}; }

// Aces to nines count their rank, tens and court cards 0, a joker 100.
int PartialCardValue(int card) {
  if (IsJoker(card)) return kJokerPartialValue;
  const int rank = CardRank(card);
  return rank >= kAce && rank < kTen ? rank : 0;
}

// `step` is the width of one card in `codes`. Two cards over 9 lose 10: 7 and 8 give 5. A third
// card, taken when the text is longer than eight characters, that carries the value over 9 gives
// 0: 5 and then 6 give 0.
int PartialScore(std::string_view codes, int step) {
  const auto at = [&](int k) { return PartialCardValue(CardAt(codes, static_cast<size_t>(k * step + 1))); };
  int value = at(0) + (codes.size() >= 6 ? at(1) : 0);
  if (value > 9) value -= 10;
  if (codes.size() > 8) {
    value += at(2);
    if (value > 9) value = 0;
  }
  return value;
}

std::string PartialScoreText(std::string_view codes) {
  // The panel reads three-character card codes.
  return " Partial Score: " + std::to_string(PartialScore(codes, 3)) + "    (max score = 9)";
}

int ThreePileScore(const Game& g) {
  // The undo history holds each position's second waste as a line of
  // four characters a card (the code and its face flag).
  constexpr size_t kLineStep = 4;
  constexpr size_t kStockLines = 3, kSecondWasteLine = 2;
  // The score starts at minus the deck's cards.
  int score = -g.params[P::DeckCards];
  const std::vector<std::string>& stockLines = g.undo.groups[0];
  std::string previous;
  // Group 0 of the undo history stores three stock lines per position, the second waste at offset
  // 2 of each; an unchanged waste is skipped, and only the cards added since the last recorded
  // waste are scored, one partial score per batch.
  for (size_t at = kSecondWasteLine; at < stockLines.size(); at += kStockLines) {
    const std::string& recorded = stockLines[at];
    if (recorded == previous) continue;
    if (recorded.size() > previous.size())
      score += PartialScore(std::string_view(recorded).substr(previous.size()), static_cast<int>(kLineStep));
    previous = recorded;
  }
  const std::string& now = StockPile(g, 2);
  // Recorded lines use four characters a card and the live pile three: 8 recorded characters are 2
  // cards, so the first 6 characters of the live waste are already scored.
  const size_t held = previous.size() / kLineStep * 3;
  if (now.size() > held) score += PartialScore(std::string_view(now).substr(held), 3);
  return score;
}

std::string RowSumText(const Game& g, int row) {
  const auto& totals = g.state.targetTotals;
  // A row outside the stored totals shows 0.
  const int total = row >= 0 && row < static_cast<int>(totals.size()) ? totals[static_cast<size_t>(row)] : 0;
  return "Sum = " + std::to_string(total);
}

std::array<bool, 13> ColumnTotalsShown(const Game& g) {
  std::array<bool, kColumnCount> shown{};
  for (int place = 0; place < kColumnCount; ++place) {
    int sum = 0;
    bool whole = true;
    // A column is whole when each row pile holds a card at that place; the loop stops at the first
    // gap.
    for (int row = 0; row < kColumnRows && whole; ++row) {
      const int card = CardAt(Tableau(g, row), 3 * static_cast<size_t>(place) + 1);
      whole = card > 0;
      sum += CardRank(card);
    }
    // Only a whole column whose ranks add up to kColumnTarget is shown.
    shown[static_cast<size_t>(place)] = whole && sum == kColumnTarget;
  }
  return shown;
}

bool HasMemoryEnd(int family) { return FamilyRecordOf(family).memoryEnd != MemoryEndPage::None; }

MemoryEndFigures MemoryEnd(const Game& g, bool won) {
  MemoryEndFigures f;
  f.won = won;
  f.misses = g.state.missCount;
  // Second-waste cards taken two at a time: 12 cards make 6 pairs.
  const int pairs = CardsIn(StockPile(g, 2)) / 2;
  switch (FamilyOf(g.params).memoryEnd) {
    case MemoryEndPage::Pairs: {
      f.page = "Pairs";
      f.matches = pairs;
      f.eachMatch = 10;
      f.eachMiss = "-2";
      f.missTotal = -2 * f.misses;
      static constexpr std::array<const char*, 3> kGrids{"Grid: 4 x 3", "Grid: 6 x 4", "Grid: 8 x 5"};
      const int piles = TableauInPlay(g);
      // Only 3 to 5 piles name a grid; other counts leave the grid text as it was.
      if (piles >= 3 && piles <= 5) f.grid = kGrids[static_cast<size_t>(piles - 3)];
      break;
    }
    case MemoryEndPage::AceToKing:
      f.page = "Ace-To-King";
      f.matches = SequenceCount(Reserve(g, 0));
      f.eachMatch = 15;
      f.eachMiss = "-1";
      f.missTotal = -f.misses;
      break;
    case MemoryEndPage::ForgetMeNot: {
      f.page = "Forget me not";
      // A pile matches when its first card is the same card of the second
      // deck as the first card of its foundation.
      constexpr int kPiles = 10, kDeck = 52;
      for (int k = 0; k < kPiles; ++k) {
        const int card = CardAt(Tableau(g, k), 1), home = CardAt(Foundation(g, k), 1);
        // The second deck's copy of a card is its number plus 52; every pile of the ten that does
        // not match counts as a miss.
        f.matches += card > 0 && home > 0 && card == home + kDeck ? 1 : 0;
      }
      f.eachMatch = 10;
      f.eachMiss = "0";
      f.misses = kPiles - f.matches;
      f.missTotal = 0;
      break;
    }
    // A family without its own page is shown as Concentration.
    case MemoryEndPage::None:
    case MemoryEndPage::Concentration:
      f.page = "Concentration";
      f.matches = pairs;
      f.eachMatch = 7;
      f.eachMiss = "-1";
      f.missTotal = -f.misses;
      break;
  }
  // E.g. 6 pairs at 10 points each give 60.
  f.matchTotal = f.matches * f.eachMatch;
  f.start = std::to_string(kMemoryStart);
  // The total is the stored score, not a sum of the figures on this page.
  f.total = std::to_string(StoredScore(g));
  f.target = std::to_string(g.params[P::TargetScore]) + ")";
  return f;
}

}  // namespace orv
