// Which pile and which card lie under a point of the table. Pointer play
// asks here before it picks up, sends or peeks at a card; the answers
// follow the card places, so a card is hit where it is drawn.
#pragma once

#include <string>

#include "cards/card_table.h"
#include "cards/game.h"
#include "cards/table_geometry.h"

namespace orv {

// A pile and card under a point. The rectangle's bounds are inclusive: the
// card's own box for a tableau or reserve card, the box that was hit for
// the stock group and the foundations. Nothing hit: empty name, card 0,
// rectangle (0, 0, 0, 0).
struct Hit {
  std::string pile;  // "Mazzo", "Fila03", "Dest01", "Appogg02", ...
  int card = 0;      // 0 for an empty pile or a gap
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Hit&) const = default;
};

// The pile under (x, y), y scrolled as the card places give it: the stock
// group, the tableau, the foundations, then the reserves. A pile that shows
// no card at the point counts only with `includeEmpty` (the stock group and
// the foundations always count).
Hit HitTest(const Game& game, const TableGeometry& geometry, int x, int y, bool includeEmpty);

// The card of one pile under (x, y) and its top-left corner; card 0 when
// no card of the pile lies there.
struct CardUnder {
  int card = 0;
  int x = 0, y = 0;
  bool operator==(const CardUnder&) const = default;
};
CardUnder CardUnderPoint(const Game& game, const TableGeometry& geometry, PileRef pile, int x, int y);

}  // namespace orv
