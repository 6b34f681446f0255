// The scores a few game families keep by rules of their own and show on
// panels of their own: the poker grid, the partial score of the three-card
// game, the memory games' end summary and the boxes of the two adding
// games. Only the figures and texts live here; the table draws them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace orv {

class Game;

// ---- The poker grid (FamilyPanel::Poker) ----

struct PokerHandValue {
  int points = 0;
  std::string_view name;  // empty for no hand
};
// Five card numbers as one poker hand. Straights that wrap round the King
// (J-Q-K-A-2 and the like) count only within a flush.
PokerHandValue PokerHand(const std::array<int, 5>& cards);

inline constexpr int kPokerGridSide = 5;
// A complete row or column of the grid with its hand.
struct PokerLine {
  std::array<int, 5> piles{};  // 0-based tableau piles
  std::array<int, 5> cards{};
  PokerHandValue hand;
};
// The rows (piles 1-5, 6-10, ...), then the columns (1, 6, 11, 16, 21; ...)
// whose five piles all hold a card.
std::vector<PokerLine> CompletePokerLines(const Game& g);
// The points of every complete line.
int PokerTotal(const Game& g);

// The three lines of the poker panel: the hand's name, its points, and the
// label (bold) followed by the total.
struct PokerPanelLines {
  std::string hand;
  std::string points;
  std::string label;
  std::string total;
};
// A new hand with the total counted so far.
PokerPanelLines PokerPanelText(std::string_view hand, int points, int total);
// The total alone, once the new hands have been shown.
PokerPanelLines PokerPanelText(int total);

// ---- The partial score (FamilyPanel::PartialScore) ----

// Ace to 9 count their rank, 10 and the court cards 0, a joker 100; no card 0.
int PartialCardValue(int card);
// Up to three cards of `codes`, `step` characters apart: the first two add
// up (less 10 above 9); a third is added and a sum above 9 gives 0.
int PartialScore(std::string_view codes, int step);
// " Partial Score: 7    (max score = 9)" for the first three cards of `codes`.
std::string PartialScoreText(std::string_view codes);
inline constexpr std::string_view kTransferHintLines[] = {" Click on the Waste", " to transfer the cards."};
// -N plus the partial score of every group of cards that reached the
// second waste, read from the undo history and the pile as it stands.
int ThreePileScore(const Game& g);

// ---- The adding games ----

// "Sum = 33": the target of row `row` (0-3) of the row sums.
std::string RowSumText(const Game& g, int row);
// Which of the 13 columns of the columns of thirty show their total: those whose four
// places all hold cards that add up to 30.
std::array<bool, 13> ColumnTotalsShown(const Game& g);
inline constexpr std::string_view kColumnTotalText = "30";

// ---- The memory games (FamilyRecord::memoryEnd) ----

bool HasMemoryEnd(int family);
// The figures of the end dialog for the game as it ends.
MemoryEndFigures MemoryEnd(const Game& g, bool won);

}  // namespace orv
