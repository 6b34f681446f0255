// The player's pointer and keys on the table, turned into intents: a press
// picks up a card or a run, the pointer carries its picture, the release
// drops it on the pile it overlaps most (or it flies back); a double or
// right click sends a card to the best pile; a press on the stock deals;
// the right button peeks at a covered card; Space clicks the stock. This
// only turns pixels into intents (play/intents.h) and shows what came of
// them: the rules decide everything else.
#pragma once

#include <optional>
#include <string_view>

#include "cards/hit_test.h"
#include "play/engine.h"
#include "play/intents.h"
#include "play/pointer_button.h"
#include "rules/validation.h"

namespace orv {

class PointerPlay {
 public:
  explicit PointerPlay(Engine& engine) : engine_(engine) {}

  // Window coordinates; each returns true when the table changed.
  bool PointerDown(PointerButton button, bool ctrl, int x, int y);
  bool PointerDown(PointerButton button, int x, int y) { return PointerDown(button, false, x, y); }
  // A press on what a hit test found, as PointerDown goes on after its own
  // hit test (tools press a named card of a named pile this way).
  bool Press(PointerButton button, bool ctrl, const Hit& hit);
  void PointerMove(int x, int y);
  bool PointerUp(int x, int y);
  // The window's double click, between the first release and the second
  // press; it sends the card of the first press.
  bool DoubleClick();
  // A character typed while the table has the focus.
  bool KeyPress(char key);

  // Cards are carried: the pointer shows the closed hand, and further
  // presses wait for the release.
  bool Carrying() const { return held_.has_value(); }
  // Where the carried picture is, window coordinates (for tests and tools).
  CarriedRect CarriedPicture() const { return dragRect_; }

  // Sends a card as a double click, a right click or a single-click game
  // does; true when it moved.
  bool SendCard(SendKind kind, const Hit& hit);

 private:
  Hit HitAt(int x, int y, bool includeEmpty) const;
  bool PickUp(const Hit& hit, const Lift& lift);
  bool Peek(const Hit& hit);
  // The carried card let go: onto the piles or into the places under its
  // picture, the largest overlap first.
  bool Drop(const Lift& lift);
  bool DropInPlace(const Lift& lift);
  // A refusal the player is told of: its beep (or the covered card shown
  // instead) and its notice.
  void Tell(const IntentVerdict& verdict, const Hit& hit);
  void ReturnCard();
  bool OverStock(int x, int y) const;
  // The carried picture on the table's scrolled plane.
  CarriedRect CarriedOnTable() const;

  Engine& engine_;
  std::optional<Lift> held_;
  int pressX_ = 0, pressY_ = 0;
  int grabX_ = 0, grabY_ = 0;
  bool dragMoved_ = false;
  bool doubleClickHandled_ = false;  // the press that follows a double click is its own
  bool peekShown_ = false;
  CarriedRect dragRect_;
};

}  // namespace orv
