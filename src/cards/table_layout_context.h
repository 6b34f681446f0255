// The values one run of the table layout shares between its steps. Only
// the layout's own files include this.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "cards/table_layout.h"

namespace orv::layout {

inline constexpr int kTableauSlots = 40;
inline constexpr int kFoundationSlots = 16;
inline constexpr int kReserveSlots = 12;
inline constexpr int kStock = 0, kWaste = 1, kSecondWaste = 2;

// A value written into a 16-bit position field; far-off values stop at the
// field's limits instead of wrapping round onto the table.
inline std::int16_t Short(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

struct Context {
  TableGeometry& g;
  const GameParameters& p;
  const LayoutArea& area;
  std::optional<int> retryStart;  // left start of style "002" after an overlap

  int cw = 0, ch = 0;   // card size
  int top = 0;          // T
  bool narrow = false;  // a low window
  bool lowScreen = false;  // SH below 500
  int m = 0;            // margin
  int width = 0;        // W
  int height = 0;       // H
  int sideGap = 0;      // w
  int leftMin = 0;      // Lmin
  int xmin2 = 0;
  std::array<int, 7> rows{};  // standard rows 1-6 (index 0 unused)
  std::array<int, 4> c4{};    // the centred four-row set
  int tableauGap = 0;  // g

  // Counts clamped to the pile arrays.
  int tableauCount = 0, foundationCount = 0, reserveCount = 0, stockPiles = 0;

  // Screen-dependent choices "a/b": the first on a window (or screen) at
  // least 500 pixels high.
  int ByWindow(int tall, int low) const { return narrow ? low : tall; }
  int ByScreen(int tall, int low) const { return lowScreen ? low : tall; }

  // The standard row a row digit names.
  int Row(int digit) const;
  // The first decimal digit of a row-digit parameter.
  int RowDigit(int param) const;

  void SetTableau(int i, int x, int y) {
    if (i < 0 || i >= kTableauSlots) return;
    g.tableauX[static_cast<size_t>(i)] = Short(x);
    g.tableauY[static_cast<size_t>(i)] = Short(y);
  }
  void SetFoundation(int i, int x, int y) {
    if (i < 0 || i >= kFoundationSlots) return;
    g.foundationX[static_cast<size_t>(i)] = Short(x);
    g.foundationY[static_cast<size_t>(i)] = Short(y);
  }
  void SetReserve(int i, int x, int y) {
    if (i < 0 || i >= kReserveSlots) return;
    g.reserveX[static_cast<size_t>(i)] = Short(x);
    g.reserveY[static_cast<size_t>(i)] = Short(y);
  }
  void SetStock(int i, int x, int y) {
    g.stockX[static_cast<size_t>(i)] = Short(x);
    g.stockY[static_cast<size_t>(i)] = Short(y);
  }
  int TX(int i) const { return i >= 0 && i < kTableauSlots ? g.tableauX[static_cast<size_t>(i)] : kUnsetTableauX; }
  int TY(int i) const { return i >= 0 && i < kTableauSlots ? g.tableauY[static_cast<size_t>(i)] : kUnsetTableauX; }
  int FX(int i) const { return g.foundationX[static_cast<size_t>(i)]; }
  int FY(int i) const { return g.foundationY[static_cast<size_t>(i)]; }
  int SX(int i) const { return g.stockX[static_cast<size_t>(i)]; }
  int SY(int i) const { return g.stockY[static_cast<size_t>(i)]; }
};

// Places every pile when the tableau style is a whole-table style; false
// when it is not one.
bool PlaceWholeTable(Context& c);

}  // namespace orv::layout
