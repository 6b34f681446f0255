#include "play/pointer_play.h"

#include "cards/hit_test.h"
#include "rules/autoplay.h"
#include "rules/execute.h"
#include "rules/stock.h"

namespace orv {

bool PointerPlay::OverStock(int x, int y) const {
  // The layout's places are scrolled; the window's points are not.
  const Hit hit = HitTest(engine_.game, engine_.geometry, x, y + engine_.geometry.scrollY, true);
  return ParsePileName(hit.pile) == kStockPile;
}

bool PointerPlay::ClickStock() {
  Game& g = engine_.game;
  const bool moved = StockClick(g, engine_.events);
  if (moved) AfterPlayerMove(g, engine_.events);
  return moved;
}

bool PointerPlay::PointerDown(PointerButton button, int x, int y) {
  // Nothing to play before the deal has finished.
  if (!engine_.game.state.dealFinished || engine_.CurrentGame() < 0) return false;
  if (button != PointerButton::Left || !OverStock(x, y)) return false;
  return ClickStock();
}

bool PointerPlay::ReleaseStock(bool overStock) {
  Game& g = engine_.game;
  if (!g.state.stockPressed) return false;
  g.state.stockPressed = false;
  // An armed stock acts only when the button comes up over it again.
  const bool moved = overStock && ExecuteMove(g, engine_.events, 1, command::kTurn);
  engine_.events.PileChanged(kStockPile);  // no longer shown pressed
  if (moved) AfterPlayerMove(g, engine_.events);
  return moved;
}

bool PointerPlay::PointerUp(int x, int y) {
  return engine_.game.state.stockPressed && ReleaseStock(OverStock(x, y));
}

bool PointerPlay::KeyPress(char key) {
  if (key != ' ' || !engine_.game.state.dealFinished || engine_.CurrentGame() < 0) return false;
  // Space is a whole click: press and release over the stock.
  const bool pressed = ClickStock();
  return ReleaseStock(true) || pressed;
}

}  // namespace orv
