// The games played by clicking cards: pairs and groups chosen one card at a
// time that leave the table together, pyramid cards taken once uncovered,
// cards clicked onto a golf pile, cards moved into the gaps of a grid, and
// face-down cards turned two at a time in the memory games. The intents'
// door (play/intents.h) hands these presses here once it has judged them;
// the rules say what may stand (rules/selection_rules.h) and ExecuteMove
// changes the piles, except in the gap games, which rewrite their rows
// directly.
#pragma once

#include <string_view>
#include <vector>

#include "cards/hit_test.h"
#include "play/engine.h"
#include "play/pointer_button.h"

namespace orv {

// The question of the one exchange that family 71 allows.
inline constexpr std::string_view kExchangeQuestion =
    "Would you like to exchange the position of these two cards?\rYou may perform this action only once during a game.";
inline constexpr std::string_view kNoTableauSpace = "No tableau space to fill.";
// The pause before unmatched memory cards turn back, so the player sees them.
inline constexpr int kMemoryShowMs = 200;
// The second card of an exchange starts after the first.
inline constexpr int kExchangeStaggerMs = 50;

class SelectionPlay {
 public:
  explicit SelectionPlay(Engine& engine) : engine_(engine) {}

  // A press of a selection game on the card `hit` names (card 0 for an
  // empty pile). True when the table or the selection changed.
  bool Press(PointerButton button, const Hit& hit);

  // Pairing games: one click toggles the card in the selection.
  bool SelectionPress(PointerButton button, PileRef pile, int card);
  // Pyramid games: the card toggles in a selection of at most two.
  bool PyramidSelect(int card);
  // The completed selection leaves the table.
  void CompleteSelection();

  // Gap games: the card moves into the gap at `place` (0-based) of tableau
  // row `row`; `dropped` when it arrives carried by the pointer.
  bool GapMove(int card, int row, int place, bool dropped);
  // The first gap that takes the card.
  bool AutoGapMove(int card);

  // Accordion: the pile of the clicked card goes onto the pile one or three
  // places before it; the left button tries one place first, the right three.
  bool PileBackPress(PointerButton button, int pressed);

  // Memory games: a face-down tableau card turned by the player.
  bool MemoryTurn(int card, int pile);
  bool SequenceTurn(int card, int pile);

  // Family 71: the single cards of two tableau piles change places.
  void ExchangeCards(int a, int b);
  // Family 75: the piles close up towards the first after a removal.
  void CompactTableau();
  // Family 71, the empty stock: the last piles move into the empty ones.
  bool FillFromEnd();

 private:
  Game& game() { return engine_.game; }
  bool PyramidPress(PointerButton button, PileRef pile, int card);
  bool GolfPress(PointerButton button, PileRef pile, int card);
  bool StockPress(PileRef pile);
  bool Toggle(int card);
  bool OfferExchange(const std::vector<int>& selection);
  void ExchangeFirstCards(const std::vector<int>& selection);
  void WriteSelection(const std::vector<int>& selection);
  void TurnBackAfterMiss();
  void AfterMemoryPress();
  void MovePile(int from, int to);
  void CheckWin();

  Engine& engine_;
};

}  // namespace orv
