// The player's pointer and keys on the table, turned into moves. So far the
// stock: a left press on it deals as the game says, a release over an
// armed stock turns the waste back or redeals, and Space does the same as
// a click on the stock.
#pragma once

#include "play/engine.h"

namespace orv {

enum class PointerButton { Left, Right, Middle };

class PointerPlay {
 public:
  explicit PointerPlay(Engine& engine) : engine_(engine) {}

  // Window coordinates; true when the table changed.
  bool PointerDown(PointerButton button, int x, int y);
  bool PointerUp(int x, int y);
  // A character typed while the table has the focus.
  bool KeyPress(char key);

 private:
  bool OverStock(int x, int y) const;
  bool ClickStock();
  // The button comes up after a press that armed the stock.
  bool ReleaseStock(bool overStock);

  Engine& engine_;
};

}  // namespace orv
