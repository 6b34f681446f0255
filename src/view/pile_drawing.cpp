#include "view/pile_drawing.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QPainter>

#include "cards/card_table.h"
#include "games/families.h"
#include "view/card_pictures.h"
#include "view/device_pixels.h"

namespace orv {

namespace {

PileSymbol Named(std::string name) { return {PileSymbol::Kind::Named, std::move(name)}; }

// The picture of a base rank shared by foundations and empty tableau piles:
// a rank, the letter codes that stand for one, or nullopt for no rank.
std::optional<PileSymbol> RankSymbol(int base) {
  switch (base) {
    case 1: case 58: case 81: case 85: return Named("FoundationA");
    case 2: case 90: return Named("Foundation2");
    case 13: case 64: case 84: return Named("Foundation13");
    case 94: return PileSymbol{};  // the background itself
    default: break;
  }
  if (base >= 3 && base <= 12) return Named("Foundation" + std::to_string(base));
  return std::nullopt;
}

PileSymbol StockSymbol(const GameParameters& params, const StockState& stock) {
  if (UsesFamilyStockSymbol(params[P::Family])) return {PileSymbol::Kind::FamilyStock, ""};
  const int r = stock.dealCounter;
  const int deals = params[P::Deals];
  const bool redealsLeft = r < deals || deals == -1;
  if (params[P::RedealType] >= 1 && redealsLeft) return Named("StockUp");
  if (stock.stockEmpty && stock.wasteCards < 2) return Named("StockStop");
  return Named(r < deals || deals < 0 ? "StockUp" : "StockStop");
}

PileSymbol WasteSymbol(const GameParameters& params, const StockState& stock) {
  const int hasStock = params[P::HasStock];
  if (hasStock == 1) return Named("StockVisible");
  const int deals = params[P::Deals];
  if (deals == 0) return Named("StockStop");
  if (params[P::RedealType] < 1 || hasStock != 0) return {};
  return Named(stock.dealCounter >= deals && deals != -1 ? "StockStop" : "StockUp");
}

PileSymbol ReserveSymbol(const GameParameters& params, int index) {
  const int rule = params[P::ReserveRule + index];
  if (rule == 4) return Named("Position");
  // The first reserve's rule speaks for all of them here.
  if (params[P::ReserveRule] == 9) return {PileSymbol::Kind::SpecialReserve, ""};
  if (params[P::ReserveRule] == 8) return Named("Foundation13");
  switch (rule) {
    case 88: return Named("Foundation11");
    case 89: case 119: return Named("Foundation12");
    case 90: return Named("Foundation13");
    case 107: return Named("FoundationA");
    default: return Named("EmptyPosition");
  }
}

bool InList(int index, int count) { return index >= 0 && index < count; }

}  // namespace

PileSymbol ChoosePileSymbol(SymbolType type, int index, const GameParameters& params, const StockState& stock) {
  // A pile outside its list would read another pile group's parameters.
  if (type == SymbolType::Foundation && !InList(index, kFoundationPiles)) return {};
  if (type == SymbolType::Reserve && !InList(index, kReservePiles)) return {};
  if (type == SymbolType::Tableau && !InList(index, kTableauPiles)) return {};
  switch (type) {
    case SymbolType::Stock: return StockSymbol(params, stock);
    case SymbolType::Waste: return WasteSymbol(params, stock);
    case SymbolType::Foundation:
      if (params[P::FoundationRule + index] == 10) return Named("Foundation12");
      return RankSymbol(params[P::FoundationBaseRank + index]).value_or(Named("Foundation"));
    case SymbolType::Reserve: return ReserveSymbol(params, index);
    case SymbolType::Tableau: {
      const int base = params[P::TableauBaseRank + index];
      return RankSymbol(base).value_or(Named(base != 0 ? "FirstTableauAll" : "Position"));
    }
    case SymbolType::SecondWaste: return Named("StockVisible");
    case SymbolType::Selection: break;
  }
  return {};
}

void DrawPileSymbol(QImage& target, CardPictures& pictures, const PileSymbol& symbol, QPoint at) {
  QImage picture;
  switch (symbol.kind) {
    case PileSymbol::Kind::None: return;
    case PileSymbol::Kind::Named: picture = pictures.LoadSymbol(symbol.name); break;
    case PileSymbol::Kind::FamilyStock: picture = pictures.LoadFamilyStockSymbol(); break;
    case PileSymbol::Kind::SpecialReserve: picture = pictures.SpecialReserve(); break;
  }
  if (picture.isNull() || target.isNull() || IsHiddenX(at.x())) return;
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(at, picture);
}

int PileEdgeDepth(int cards, int limit, bool preview) {
  int depth = 0;
  if (cards == 2) depth = 1;
  else if (cards > 2) depth = cards / (preview ? 28 : 7) + 1;
  return std::clamp(depth, 0, std::max(limit, 0));
}

void DrawPileEdge(QImage& target, const CardPictures& pictures, const QImage& background, const PileEdge& edge,
                  QPoint& stored, bool forced) {
  const int d = PileEdgeDepth(edge.cards, edge.limit);
  const QPoint shifted = edge.layout - QPoint(d, d);
  if (shifted == stored && !forced) return;
  stored = shifted;
  if (target.isNull() || IsHiddenX(edge.layout.x())) return;

  const int x = edge.layout.x();
  const int y = edge.layout.y();
  const int cw = edge.card.width;
  const int ch = edge.card.height;
  const QImage& horizontal = pictures.HorizontalEdge();
  const QImage& vertical = pictures.VerticalEdge();
  QPainter painter(&target);
  // The edge pictures are 16 pixels deep; the strip nearest their far side
  // is the thinnest.
  const QRect bottomStrip(0, 15 - d, cw + 11, d + 1);
  const QRect rightStrip(15 - d, 0, d + 1, ch + 13);
  painter.drawImage(QPoint(x - 13, y + ch - d - 1), horizontal, SourceRect(horizontal, bottomStrip));
  painter.drawImage(QPoint(x + cw - d - 1, y - 13), vertical, SourceRect(vertical, rightStrip));

  // A thinner pile than before uncovers the strips above and to the left.
  const int h = edge.limit;
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QRect above(x - h, y - h, cw + h + 1, h - d + 1);
  const QRect left(x - h, y - h + 1, h - d + 1, ch + h);
  for (const QRect& strip : {above, left})
    painter.drawImage(strip.topLeft(), background, SourceRect(background, strip));
}

}  // namespace orv
