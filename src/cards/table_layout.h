// The table layout: a position for every pile from the game's placement
// codes, the card size and the size of the window. Plain arithmetic; the
// window fills a LayoutArea and redraws after the layout has run.
#pragma once

#include "cards/game.h"
#include "cards/table_geometry.h"
#include "games/parameters.h"

namespace orv {

// What the layout takes from the window and the screen, in pixels.
struct LayoutArea {
  int top = 0;              // lower edge of the toolbar band (+2 with both separator lines)
  int bottom = 0;           // top of the status bar, else the client height - 1
  int statusAllowance = 0;  // twice the status bar's height when shown, else 0
  int width = 0;            // client width without a visible vertical scroll bar
  int height = 0;           // the window's outer height
  int screenWidth = 0;
  int screenHeight = 0;
  int shadowOffset = 0;     // kShadowOffset when cards are shadowed, else 0
  int scrollPosition = 0;   // the vertical scroll bar's position (0 while hidden)
};

// How far a shadowed card's shadow reaches; the layout leaves that much more
// room beside the stock.
inline constexpr int kShadowOffset = 9;

// Markers of the slots no rule placed; any x below -9999 is off the table.
inline constexpr int kUnsetStockX = kHiddenPileX;
inline constexpr int kUnsetFoundationX = -10001;
inline constexpr int kUnsetTableauX = -10002;
inline constexpr int kUnsetReserveX = -10003;

// Puts every pile position (x and y) back to its group's marker.
void ResetPilePositions(TableGeometry& geometry);

// Places every pile of the game. The card size and the fan steps are taken
// from `geometry` (set them first); every slot starts from its marker, so a
// pile no rule places stays off the table. Also installs the arrangement of
// tableau kinds 8 and 9 and sets the scroll offset and the pile records.
void LayoutTable(TableGeometry& geometry, const GameParameters& params, const LayoutArea& area);

// The place of a card of the one-pile arrangements (kinds 8 and 9), from
// the pile origins and steps of `geometry`; y unscrolled. `chars` is the
// part of the pile string considered.
SpecialPlace ArrangeSpecialPile(const TableGeometry& geometry, int serpentineColumns, int screenWidth, int kind,
                                std::string_view pile, int chars, int pileIndex);

// The foundations no placement rule of the game puts on the table: the runs
// collected for them go to the second waste. A function of the parameters
// alone, laid out once at a reference size, so the rules never depend on the
// window: a narrow window that pushes a pile left of the edge hides nothing.
std::array<bool, kFoundationPiles> HiddenFoundations(const GameParameters& params);

}  // namespace orv
