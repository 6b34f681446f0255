// What the engine asks of the table on the screen. The engine changes pile
// strings and tells the view; the view never decides a rule.
#pragma once

#include <string_view>

namespace orv {

class View {
 public:
  virtual ~View() = default;
  // A pile's content changed and its picture must follow.
  virtual void PileChanged(std::string_view pileName) = 0;
  // The whole table changed (an undo, a redeal).
  virtual void TableChanged() = 0;
  // A new deal lies on the table: a view may show it being dealt.
  virtual void TableDealt() { TableChanged(); }
  // A game is about to be dealt (another game, or a new deal of the same):
  // the card size, the table's layout and its pictures follow it first.
  virtual void GameChanged() {}
  // A card, with the cards now above it, moved between two piles (`from`
  // empty when it lay nowhere); the piles announce their change after it.
  virtual void CardFlown(int /*card*/, std::string_view /*from*/, std::string_view /*to*/) {}

  // The cards the player carries with the pointer, window coordinates.
  // `PickUp` shows `card` and the cards above it in `pile` as one picture
  // at (left, top), with a shadow when `shadowed`, and the pile without them;
  // the pile itself is not changed. A move of the card then starts where
  // the picture is.
  virtual void PickUp(int /*card*/, std::string_view /*pile*/, int /*left*/, int /*top*/, bool /*shadowed*/) {}
  virtual void MoveCarried(int /*left*/, int /*top*/) {}
  // The carried cards go back onto their pile, flying there when `fly`.
  virtual void ReturnCarried(std::string_view /*pile*/, bool /*fly*/) {}
  // A covered card shown whole at (left, top) while the button is held;
  // the table is not changed.
  virtual void ShowPeek(int /*card*/, int /*left*/, int /*top*/) {}
  virtual void HidePeek() {}
};

// The view of a program without a table (tools, tests that do not look).
class NullView : public View {
 public:
  void PileChanged(std::string_view) override {}
  void TableChanged() override {}
};

}  // namespace orv
