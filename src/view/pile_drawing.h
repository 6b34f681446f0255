// What stands in an empty pile, and the thickness edge of stacked piles.
#pragma once

#include <string>

#include <QImage>
#include <QPoint>

#include "cards/table_geometry.h"
#include "games/parameters.h"

namespace orv {

class CardPictures;

enum class SymbolType {
  Stock = 1,
  Waste = 2,
  Foundation = 3,
  Selection = 4,  // the selection games' empty place: no picture
  Reserve = 5,
  Tableau = 6,
  SecondWaste = 7,
};

struct PileSymbol {
  enum class Kind {
    None,            // the background shows
    Named,           // a symbol picture by name
    FamilyStock,     // the stock picture a few families have of their own
    SpecialReserve,  // the reserve picture of reserve rule 9
  };
  Kind kind = Kind::None;
  std::string name;
  bool operator==(const PileSymbol&) const = default;
};

// What the stock needs to know of the game under way.
struct StockState {
  int dealCounter = 1;  // 1 after the deal, raised by every redeal
  bool stockEmpty = true;
  int wasteCards = 0;
};

// The symbol of an empty pile; `index` is 0-based for foundations, reserves
// and tableau piles. A pile outside its list has no symbol.
PileSymbol ChoosePileSymbol(SymbolType type, int index, const GameParameters& params, const StockState& stock);

// Paints the symbol opaque at `at`; a symbol without a picture paints nothing.
void DrawPileSymbol(QImage& target, CardPictures& pictures, const PileSymbol& symbol, QPoint at);

// Pile thickness.
inline constexpr int kStockEdgeLimit = 15;
inline constexpr int kFoundationEdgeLimit = 2;
// The pixels a pile of `cards` grows up and to the left, at most `limit`;
// the game selection preview stacks four times as many cards per pixel.
int PileEdgeDepth(int cards, int limit, bool preview = false);

// Foundations lying in a row (kinds 2 and 7) show no thickness.
inline bool FoundationHasEdge(int kind) { return kind != 2 && kind != 7; }

struct PileEdge {
  QPoint layout;  // the pile's place from the table layout
  int cards = 0;
  int limit = kStockEdgeLimit;
  CardSize card{71, 96};
};

// Paints the edge of a stacked pile and clears what a thicker pile would
// have covered. `stored` is where the pile was last drawn; it becomes the
// layout place moved up-left by the depth. Nothing is painted when the
// pile stays where it was, unless `forced`.
void DrawPileEdge(QImage& target, const CardPictures& pictures, const QImage& background, const PileEdge& edge,
                  QPoint& stored, bool forced);

}  // namespace orv
