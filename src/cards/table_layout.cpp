#include "cards/table_layout.h"

#include <cmath>
#include <string>

#include "cards/card.h"
#include "cards/table_layout_context.h"

namespace orv {

namespace layout {

int Context::RowDigit(int param) const {
  const std::string text = std::to_string(p[param]);
  return text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
}

// Digit 0 counts as 1. A digit that names no row (above 6, or a damaged
// negative value) gives row 1, so that the pile stays on the table.
int Context::Row(int digit) const {
  if (digit < 1 || digit > 6) digit = 1;
  return rows[static_cast<size_t>(digit)];
}

namespace {

constexpr int kRetryWiden = 85;  // the slot box reaches this far either side
constexpr int kEdgeSample = 50;  // a reserve's side is tested every 50 pixels

bool StockStyleIs(const Context& c, int style) { return c.p[P::StockStyle] == style; }
bool StockUnderTableau(const Context& c) { return StockStyleIs(c, 4) || c.p[P::SecondWasteStyle] == 4; }

// The area, the values derived from it and the rows.
void Measure(Context& c) {
  const LayoutArea& a = c.area;
  c.cw = c.g.cardWidth;
  c.ch = c.g.cardHeight;
  c.top = a.top;
  c.narrow = a.height < 500;
  c.lowScreen = a.screenHeight < 500;
  c.m = c.narrow ? 5 : 10;
  c.width = a.width - 2 - (c.narrow ? 10 : 0);
  c.height = a.bottom - a.top;
  c.tableauCount = std::clamp(c.p[P::TableauCount], 0, kTableauSlots);
  c.foundationCount = std::clamp(c.p[P::FoundationCount], 0, kFoundationSlots);
  c.reserveCount = std::clamp(c.p[P::ReserveCount], 0, kReserveSlots);
  c.stockPiles = std::clamp(c.p[P::StockGroupPiles], 0, 2);

  c.sideGap = c.lowScreen && c.p[P::FoundationCount] > 4 && c.p[P::StockGroupPiles] > 1 ? 5 : 15;
  c.leftMin = c.width >= 650 ? 5 : 3;
  if (c.p[P::StockGroupPiles] > 0) {
    c.leftMin += a.shadowOffset;
    const int s = c.p[P::StockStyle];
    if (s == 3 || s == 4 || s == 5 || s == 16 || s == 19 || c.p[P::SecondWasteStyle] == 4) c.leftMin += 15;
  }
  c.xmin2 = c.lowScreen ? 10 : 20;
  c.g.scrollY = 0;

  const int ch = c.ch, m = c.m;
  const int stockDigit = c.RowDigit(P::StockRow);
  auto& r = c.rows;
  r[1] = c.top + m + (stockDigit == 1 ? 15 : 0);
  r[2] = r[1] + ch + m + (stockDigit == 2 || StockStyleIs(c, 3) ? 15 : 0);
  r[3] = r[2] + ch + m;
  r[4] = r[3] + ch + m;
  // Hwin > 0.8 SH, kept in integers.
  r[5] = 10 * a.height > 8 * a.screenHeight ? a.height - ch - a.statusAllowance - 50
                                            : a.screenHeight - ch - a.statusAllowance - 30;
  r[6] = r[2] + (r[3] - r[2]) / 2;
  if (c.p[P::TableauStyle] == 15) {
    r[1] = c.top + 15;
    r[2] = r[1] + ch + 5;
    r[3] = r[2] + ch + 5;
  }
  c.c4[0] = std::max(c.top + (c.height - 4 * ch - 30) / 2, c.top + 2);
  for (size_t k = 1; k < 4; ++k) c.c4[k] = c.c4[k - 1] + ch + 10;
}

void TableauRowFrom(Context& c, int x0, int y, int step) {
  for (int i = 0; i < c.tableauCount; ++i) c.SetTableau(i, x0 + i * step, y);
}

// "001", "014", "015": the row spread over the width.
void PlaceSpread(Context& c, int style, int y) {
  const int n = c.tableauCount, cw = c.cw;
  int g = std::clamp((c.width - n * cw) / (n + 1), 4, 20);
  if (n > 8 && g > 14) g = 14;
  if (style == 1 && StockUnderTableau(c)) g = std::max(g, 15);
  int x0 = (c.width - n * cw - (n - 1) * g) / 2;
  if (x0 < c.leftMin) {
    if (style == 1) {
      x0 = c.leftMin;
    } else {
      // The gap gives up what the start lacks, spread over the gaps.
      if (n > 1) g = std::clamp(g - static_cast<int>(std::trunc(double(c.leftMin - x0) / (n - 1) + 0.99)), 4, 20);
      const bool narrowScreen = c.area.screenWidth < 650;
      if (narrowScreen && style == 15 && n == 10) {
        x0 = 15;
        g = 3;
      } else {
        x0 = narrowScreen && (c.p[P::FoundationCount] == 8 || n == 10) ? c.leftMin - 2 : c.leftMin;
      }
    }
  }
  c.tableauGap = g;
  // Stock-group piles standing above the first columns keep 15 pixels apart.
  const int wide = style != 1 && StockUnderTableau(c) && g < 15 && c.stockPiles > 0 ? c.stockPiles - 1 : 0;
  int x = x0;
  for (int i = 0; i < n; ++i) {
    c.SetTableau(i, x, y);
    x += cw + (i < wide ? 15 : g);
  }
}

// "003", "011", "012", "021": room for one or two columns at the left.
void PlaceWithRoom(Context& c, int style, int y) {
  const int n = c.tableauCount, cw = c.cw;
  const bool oneColumn = style == 3 || style == 12;
  const int k = oneColumn ? 1 : 2, j = oneColumn ? 2 : 1;
  if (oneColumn && c.lowScreen && c.sideGap > 10) {
    c.sideGap = 10;
    c.leftMin = 15;
  }
  const int w = c.sideGap;
  int g = (c.width - (n + k) * cw - j * w - 15 * k) / (n + 4);
  if (g < 4) g = 4;
  if (g > 20) g = 15;
  if (style == 21) g = 4;
  int x0 = (c.width - 15 * k - j * w - (n + k) * cw - n * g) / 2;
  const int f = c.p[P::FoundationCount];
  if (f < 8 || (f == 8 && k == 1))
    x0 = std::max(x0, c.leftMin);
  else
    x0 = std::max(x0, c.lowScreen ? -4 : 1);
  x0 += k * (cw + 15) + j * w;
  if (style == 11 || style == 12) x0 += w;
  c.tableauGap = g;
  TableauRowFrom(c, x0, y, cw + g);
}

// "018" and "010": rows of horizontally fanned piles. `rowY` gives the y of
// row k (0-based).
template <typename RowY>
void PlaceRows(Context& c, int x0, int g, RowY rowY) {
  const int n = c.tableauCount, rowCount = c.p[P::TableauRows];
  // A damaged row count of 0 would divide by zero: one row then.
  const int perRow = std::max(n / std::max(rowCount, 1), 1);
  int x = x0, row = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      if (rowCount != 1 && i % perRow == 0) {
        x = x0;
        ++row;
      } else {
        x += c.cw + g;
      }
    }
    c.SetTableau(i, x, rowY(row));
  }
}

// The general tableau styles (all but "020", which follows the
// foundations).
void PlaceTableau(Context& c) {
  const int style = c.p[P::TableauStyle], n = c.tableauCount, cw = c.cw;
  const int digit = c.RowDigit(P::TableauRow);
  const int y = c.Row(digit);
  c.g.tableauY[0] = Short(y);  // whatever the style places
  switch (style) {
    case 1:
    case 14:
    case 15: PlaceSpread(c, style, y); break;
    case 2: {
      const int g = c.width >= 650 ? 10 : 5;
      const int x0 = std::max(c.retryStart.value_or((c.width - n * cw - (n - 1) * g) / 2), c.leftMin);
      c.tableauGap = g;
      TableauRowFrom(c, x0, y, cw + g);
      break;
    }
    case 3:
    case 11:
    case 12:
    case 21: PlaceWithRoom(c, style, y); break;
    case 13: TableauRowFrom(c, c.lowScreen ? 8 : 48, y, cw + 4); break;
    case 18: {
      const int perRow = std::max(n / std::max(c.p[P::TableauRows], 1), 1);
      const int g = std::max((c.width - perRow * cw - 2) / (perRow + 1), cw * 3 / 2);
      // Rows go down the centred four-row set from the row the digit names.
      const int first = digit >= 1 && digit <= 6 ? digit - 1 : 0;  // as Row() reads digits
      PlaceRows(c, c.lowScreen ? 15 : c.leftMin + 10, g,
                [&](int row) { return c.c4[0] + (first + row) * (c.ch + 10); });
      break;
    }
    case 10:
      // Every row on the standard rows by its index, the first pile too
      // (on row 1, as the stock group and the foundations are): on the
      // centred three-row set it would stand apart from the rest of its row.
      PlaceRows(c, 15, cw * 85 / 100, [&](int row) {
        return row < 4 ? c.rows[static_cast<size_t>(row + 1)] : c.rows[4] + (row - 3) * (c.ch + c.m);
      });
      break;
    default: break;  // "020" waits for the foundations; others place nothing
  }
}

// The stock group, mostly relative to the first tableau columns.
void PlaceStockGroup(Context& c) {
  if (c.stockPiles == 0) return;
  const int y = c.Row(c.RowDigit(P::StockRow));
  const int x0 = c.TX(0), x1 = c.TX(1), cw = c.cw, w = c.sideGap;
  const bool stock = c.p[P::HasStock] == 1, waste = c.p[P::HasWaste] == 1;
  c.g.stockY[kStock] = Short(y);
  auto put = [&](int slot, int x) { c.SetStock(slot, x, y); };
  switch (c.p[P::StockStyle]) {
    case 4:
      if (stock && waste) {
        put(kStock, x0);
        put(kWaste, x1);
      } else if (waste) {
        put(kWaste, x0);
      } else if (stock) {
        put(kStock, x0);
      }
      break;
    case 5:
      for (int i = 0; i < c.stockPiles; ++i) put(i, c.leftMin + i * (c.leftMin + cw));
      break;
    case 3:
      put(kStock, x0 - cw - 2 * w);
      if (waste) c.SetStock(kWaste, c.SX(kStock), c.Row(2));
      break;
    case 11:
      put(kWaste, x0 - cw - 3 * w);
      put(kStock, c.SX(kWaste) - cw - w);
      break;
    case 13: {
      const int shadow = c.area.shadowOffset;
      int a = shadow > 1 ? shadow / 2 : shadow;
      if (c.lowScreen && c.p[P::FoundationCount] == 8 && c.p[P::StockGroupPiles] > 1) a = -3;
      put(kStock, a + 15);
      if (c.stockPiles == 2) put(kWaste, a + 15 + cw + 15);
      break;
    }
    case 16:
    case 19: put(stock ? kStock : kWaste, x0 - cw - (c.p[P::StockStyle] == 16 ? 2 : 4) * w); break;
    case 21: {
      const int e = !c.lowScreen || c.p[P::FoundationCount] < 5 ? 5 : 0;
      put(kWaste, x0 - cw - w);
      put(kStock, c.SX(kWaste) - cw - e - 15);
      break;
    }
    case 23:
      if (stock && waste) {
        put(kStock, x0);
        put(kWaste, x0 + cw + 18);
      }
      break;
    default: break;
  }
}

int LastTableauX(const Context& c) { return c.tableauCount > 0 ? c.TX(c.tableauCount - 1) : kUnsetTableauX; }

// The foundations.
void PlaceFoundations(Context& c) {
  const int f = c.foundationCount, n = c.tableauCount, cw = c.cw;
  if (f == 0) return;
  const int style = c.p[P::FoundationStyle];
  int y = c.Row(c.RowDigit(P::FoundationRow));
  const int s = std::max(c.tableauGap / 3, 4);
  const int xLast = LastTableauX(c);
  // Foundation i at x(i); those without a place keep the marker's x.
  auto each = [&](auto x) {
    for (int i = 0; i < f; ++i) {
      const std::optional<int> at = x(i);
      c.SetFoundation(i, at.value_or(c.FX(i)), y);
    }
  };
  auto aboveColumn = [&](int column) -> std::optional<int> {
    if (column < 0 || column >= kTableauSlots) return std::nullopt;
    return c.TX(column);
  };
  auto fromLast = [&](int step) { return [=](int i) -> std::optional<int> { return xLast - (f - 1 - i) * step; }; };
  switch (style) {
    case 13:
      if (c.lowScreen) {
        each(fromLast(cw + 2));
        break;
      }
      [[fallthrough]];
    case 7: each([&](int i) { return aboveColumn(n - f + i); }); break;
    case 9: each(fromLast(s + cw)); break;
    case 22: each([&](int i) { return aboveColumn(i); }); break;
    case 1: {
      const int e = std::max((c.width - f * cw - 2) / (f + 1), 1);
      each([&](int i) -> std::optional<int> { return e + i * (cw + e); });
      break;
    }
    case 2: {
      const int e = std::max(c.tableauGap / 2, 4);
      const int first = (c.width - f * cw - (f - 1) * e) / 2;
      each([&](int i) -> std::optional<int> { return first + i * (cw + e); });
      break;
    }
    case 8: {
      const int last = c.width - cw - c.leftMin - 5;
      each([&](int i) -> std::optional<int> { return last - (f - 1 - i) * (c.leftMin + cw); });
      break;
    }
    case 17: {
      const int d = !c.lowScreen ? 17 : (c.p[P::FoundationCount] == 8 && c.p[P::StockGroupPiles] > 1 ? 4 : 7);
      const int e = c.lowScreen ? 3 : 4;
      const int first = (c.p[P::HasWaste] == 1 ? c.SX(kWaste) : c.SX(kStock)) + cw + d;
      y = c.SY(kStock);
      each([&](int i) -> std::optional<int> { return first + i * (cw + e); });
      break;
    }
    default: each([](int) -> std::optional<int> { return std::nullopt; }); break;
  }
}

// Tableau style "020", centred under the foundations.
void PlaceTableauUnderFoundations(Context& c) {
  const int f = c.foundationCount, n = c.tableauCount, cw = c.cw;
  if (c.p[P::TableauStyle] != 20 || f == 0) return;
  const int x0 = c.FX(0) + (c.FX(f - 1) + cw - c.FX(0) - n * cw - 10 * n + 10) / 2;
  TableauRowFrom(c, x0, c.Row(c.RowDigit(P::TableauRow)), cw + 10);
}

// The reserves and the second waste.
void PlaceReserves(Context& c) {
  const int p = c.reserveCount, n = c.tableauCount, cw = c.cw, w = c.sideGap;
  const int y = c.Row(c.RowDigit(P::ReserveRow));
  const int x0 = c.TX(0);
  auto column = [&](int first, int i) {
    if (first + i >= 0) c.SetReserve(i, c.TX(first + i), y);
  };
  if (p > 0) {
    const int s = std::max(c.tableauGap / 3, 4);
    switch (c.p[P::ReserveStyle]) {
      case 6:
        for (int i = 0; i < p; ++i) c.SetReserve(i, x0 + i * (s + cw), y);
        break;
      case 4:
        for (int i = 0; i < p; ++i) column(0, i);
        break;
      case 5:
        for (int i = 0; i < p; ++i) c.SetReserve(i, c.leftMin + i * (c.leftMin + cw), y);
        break;
      case 7:
        for (int i = 0; i < p; ++i) column(n - p, i);
        break;
      case 11: c.SetReserve(0, c.SX(kWaste), y); break;
      case 12: c.SetReserve(0, n > 7 ? x0 - cw - w * 3 / 2 : x0 - cw - 3 * w, y); break;
      case 23: c.SetReserve(0, c.SX(kStock), y); break;
      default: break;
    }
  }
  if (c.p[P::SecondWasteInPlay] <= 0) return;
  int digit = c.RowDigit(P::SecondWasteRow);
  if (digit < 1 || digit > 6) digit = 1;  // as Row() reads digits
  switch (c.p[P::SecondWasteStyle]) {
    case 16: {
      // Row digit 1 points at the row above row 1; that row is taken as one
      // card and 20 pixels higher, which puts the pile on row 1 itself.
      const int above = digit == 1 ? c.rows[1] - c.ch - 20 : c.Row(digit - 1);
      c.SetStock(kSecondWaste, c.SX(kStock), above + c.ch + 20);
      break;
    }
    case 6: c.SetStock(kSecondWaste, c.TX(1), c.Row(digit)); break;
    case 7: c.SetStock(kSecondWaste, LastTableauX(c), c.Row(digit)); break;
    default: break;
  }
}

// Whether the last reserve meets a tableau slot (widened sideways); the
// retry start when it does.
std::optional<int> ReserveOverlap(const Context& c) {
  if (c.p[P::ReserveStyle] != 5 || c.reserveCount == 0) return std::nullopt;
  const size_t last = static_cast<size_t>(c.reserveCount - 1);
  const int left = c.g.reserveX[last], top = c.g.reserveY[last];
  const int right = left + c.cw, bottom = top + c.ch;
  for (int i = 0; i < kTableauSlots; ++i) {
    const int sl = c.TX(i) - kRetryWiden, sr = c.TX(i) + c.cw + kRetryWiden;
    const int st = c.TY(i), sb = c.TY(i) + c.ch;
    auto inside = [&](int x, int y) { return x >= sl && x <= sr && y >= st && y <= sb; };
    bool meets = inside(left, top) || inside(right, top) || inside(left, bottom) || inside(right, bottom);
    for (const int x : {left, right})
      if (x >= sl && x <= sr)
        for (int y = top; y <= bottom && !meets; y += kEdgeSample) meets = y >= st && y <= sb;
    if (meets) {
      const int start = right + 86;
      return start < 1 ? c.leftMin : start;
    }
  }
  return std::nullopt;
}

// One pass over every group; the retry start of style "002" when the last
// reserve met the tableau.
std::optional<int> RunOnce(TableGeometry& geometry, const GameParameters& params, const LayoutArea& area,
                           std::optional<int> retryStart) {
  ResetPilePositions(geometry);
  Context c{geometry, params, area, retryStart};
  Measure(c);
  if (PlaceWholeTable(c)) return std::nullopt;
  PlaceTableau(c);
  PlaceStockGroup(c);
  PlaceFoundations(c);
  PlaceTableauUnderFoundations(c);
  PlaceReserves(c);
  const auto overlap = ReserveOverlap(c);
  if (geometry.stockY[kWaste] == kUnsetStockX) geometry.stockY[kWaste] = geometry.stockY[kStock];
  return overlap;
}

// The copies the partial redraws read, and the scroll offset.
void Record(TableGeometry& g, int scroll) {
  auto record = [&](int x, int y) { return TableGeometry::PileRecord{Short(x), Short(y - scroll), Short(y)}; };
  for (size_t i = 0; i < g.stockRecords.size(); ++i) g.stockRecords[i] = record(g.stockX[i], g.stockY[i]);
  for (size_t i = 0; i < g.foundationRecords.size(); ++i)
    g.foundationRecords[i] = record(g.foundationX[i], g.foundationY[i]);
  g.scrollY = Short(scroll);
}

}  // namespace
}  // namespace layout

void ResetPilePositions(TableGeometry& g) {
  g.stockX.fill(kUnsetStockX);
  g.stockY.fill(kUnsetStockX);
  g.foundationX.fill(kUnsetFoundationX);
  g.foundationY.fill(kUnsetFoundationX);
  g.tableauX.fill(kUnsetTableauX);
  g.tableauY.fill(kUnsetTableauX);
  g.reserveX.fill(kUnsetReserveX);
  g.reserveY.fill(kUnsetReserveX);
}

void LayoutTable(TableGeometry& geometry, const GameParameters& params, const LayoutArea& area) {
  // A reserve that meets the tableau moves a style "002" row right of it;
  // once only, as no other style would move and the layout would repeat
  // without end.
  if (const auto retry = layout::RunOnce(geometry, params, area, std::nullopt))
    layout::RunOnce(geometry, params, area, retry);
  layout::Record(geometry, area.scrollPosition);
  geometry.fanBottom = layout::Short(std::max(area.bottom, 0));
  // The arrangement keeps its own copy of the origins and steps it starts
  // from: a copied geometry must not reach back into this one. Every change
  // of card size or window runs the layout again.
  TableGeometry origins = geometry;
  origins.specialArrangement = nullptr;
  const int columns = params[P::SerpentineColumns], screenWidth = area.screenWidth;
  geometry.specialArrangement = [origins, columns, screenWidth](int kind, std::string_view pile, int chars,
                                                                int pileIndex) {
    return ArrangeSpecialPile(origins, columns, screenWidth, kind, pile, chars, pileIndex);
  };
}

SpecialPlace ArrangeSpecialPile(const TableGeometry& g, int serpentineColumns, int screenWidth, int kind,
                                std::string_view pile, int chars, int pileIndex) {
  const int cw = g.cardWidth, ch = g.cardHeight;
  const int m = std::clamp(chars, 0, static_cast<int>(pile.size()));
  SpecialPlace place;
  if (kind == 8) {
    // Places are counted by the gaps before them; rows run alternately
    // left to right and right to left.
    const int stepX = cw + g.specialStepX;
    int gaps = 0;
    for (int pos = 1; pos < m; pos += 3) {
      place.code = CardAt(pile, static_cast<size_t>(pos));
      if (place.code == 0) ++gaps;
    }
    int columns = serpentineColumns == -1 && stepX > 0 ? screenWidth / stepX : serpentineColumns;
    columns = std::max(columns, 1);  // a damaged count still makes one column
    const int row = gaps / columns, column = gaps % columns;
    int offset = stepX * column;
    if ((row + 1) % 2 == 0) offset = stepX * (columns - 1) - offset;
    place.x = g.tableauX[0] + offset;
    place.y = g.tableauY[0] + (ch + g.specialStepY) * row;
    return place;
  }
  // Kind 9: cards side by side, the card that ends at character m in place
  // (m - 1) / 3, so the first card lies at the pile's origin.
  const size_t index = static_cast<size_t>(std::clamp(pileIndex, 0, layout::kTableauSlots - 1));
  const int n = std::max(m - 1, 0) / 3;
  place.x = g.tableauX[index] + n * (cw + 2);
  place.y = g.tableauY[index];
  const size_t pos = static_cast<size_t>(3 * n + 1);
  place.code = pos + 2 <= pile.size() ? CardAt(pile, pos) : 0;
  return place;
}

std::array<bool, kFoundationPiles> HiddenFoundations(const GameParameters& params) {
  // Any size would do; the medium cards on a common screen are the ones the
  // layout's styles were drawn for.
  constexpr std::string_view kReferenceSize = "M";
  constexpr int kReferenceWidth = 1024, kReferenceHeight = 768;
  TableGeometry geometry;
  geometry.SetCardSize(kReferenceSize);
  SetCardSteps(geometry, params, kReferenceSize);
  LayoutArea area;
  area.bottom = kReferenceHeight - 1;
  area.width = kReferenceWidth;
  area.height = kReferenceHeight;
  area.screenWidth = kReferenceWidth;
  area.screenHeight = kReferenceHeight;
  LayoutTable(geometry, params, area);
  std::array<bool, kFoundationPiles> hidden{};
  for (size_t i = 0; i < hidden.size(); ++i) hidden[i] = IsHiddenX(geometry.foundationX[i]);
  return hidden;
}

}  // namespace orv
