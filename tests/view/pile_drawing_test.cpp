#include "view/pile_drawing.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace orv {

void PrintTo(const PileSymbol& symbol, std::ostream* out) {
  *out << "kind " << static_cast<int>(symbol.kind) << " \"" << symbol.name << "\"";
}

namespace {

using test::Solid;
using Kind = PileSymbol::Kind;

PileSymbol Named(const char* name) { return {Kind::Named, name}; }

GameParameters With(std::vector<std::pair<int, int>> values) {
  GameParameters params;
  for (auto [n, v] : values) params.Set(n, v);
  return params;
}

TEST(PileSymbolTest, StockShowsWhetherAnotherDealIsLeft) {
  struct Case {
    int deals, redealType, dealCounter;
    bool stockEmpty;
    int wasteCards;
    const char* symbol;
  };
  const Case cases[] = {
      // Redeal by clicking the empty waste: up while deals remain or are unlimited.
      {3, 1, 2, true, 0, "StockUp"},
      {-1, 1, 9, true, 0, "StockUp"},
      {3, 1, 3, true, 5, "StockStop"},
      {3, 1, 3, true, 1, "StockStop"},
      // Turned back by clicking the stock.
      {3, 0, 3, true, 0, "StockStop"},
      {3, 0, 2, true, 0, "StockStop"},  // nothing left to turn back
      {3, 0, 2, true, 5, "StockUp"},
      {-1, 0, 7, false, 5, "StockUp"},
      {1, 0, 1, true, 9, "StockStop"},
  };
  for (const auto& c : cases) {
    const GameParameters params = With({{P::Deals, c.deals}, {P::RedealType, c.redealType}});
    EXPECT_EQ(ChoosePileSymbol(SymbolType::Stock, 0, params, {c.dealCounter, c.stockEmpty, c.wasteCards}),
              Named(c.symbol))
        << c.deals << " deals, redeal " << c.redealType << ", deal " << c.dealCounter << ", waste " << c.wasteCards;
  }
  for (int family : {8, 45, 71})  // the families with a stock picture of their own
    EXPECT_EQ(ChoosePileSymbol(SymbolType::Stock, 0, With({{P::Family, family}}), {}),
              (PileSymbol{Kind::FamilyStock, ""}));
}

TEST(PileSymbolTest, WasteAndSecondWaste) {
  struct Case {
    int hasStock, deals, redealType, dealCounter;
    PileSymbol symbol;
  };
  const Case cases[] = {
      {1, 3, 1, 1, Named("StockVisible")},
      {0, 0, 1, 1, Named("StockStop")},
      {0, 3, 0, 1, PileSymbol{}},
      {0, 3, 1, 2, Named("StockUp")},
      {0, 3, 1, 3, Named("StockStop")},
      {0, -1, 1, 50, Named("StockUp")},
      {2, 3, 1, 1, PileSymbol{}},  // a damaged stock flag shows nothing
  };
  for (const auto& c : cases) {
    const GameParameters params =
        With({{P::HasStock, c.hasStock}, {P::Deals, c.deals}, {P::RedealType, c.redealType}});
    EXPECT_EQ(ChoosePileSymbol(SymbolType::Waste, 0, params, {c.dealCounter, true, 0}), c.symbol)
        << c.hasStock << " " << c.deals << " " << c.redealType << " " << c.dealCounter;
  }
  EXPECT_EQ(ChoosePileSymbol(SymbolType::SecondWaste, 0, {}, {}), Named("StockVisible"));
  EXPECT_EQ(ChoosePileSymbol(SymbolType::Selection, 0, {}, {}), PileSymbol{});
}

TEST(PileSymbolTest, FoundationsAndEmptyTableauPilesShowTheirBaseRank) {
  struct Case {
    int base;
    PileSymbol foundation;
    PileSymbol tableau;
  };
  const Case cases[] = {
      {1, Named("FoundationA"), Named("FoundationA")},   {58, Named("FoundationA"), Named("FoundationA")},
      {81, Named("FoundationA"), Named("FoundationA")},  {85, Named("FoundationA"), Named("FoundationA")},
      {2, Named("Foundation2"), Named("Foundation2")},   {90, Named("Foundation2"), Named("Foundation2")},
      {3, Named("Foundation3"), Named("Foundation3")},   {12, Named("Foundation12"), Named("Foundation12")},
      {13, Named("Foundation13"), Named("Foundation13")}, {64, Named("Foundation13"), Named("Foundation13")},
      {84, Named("Foundation13"), Named("Foundation13")}, {94, PileSymbol{}, PileSymbol{}},
      {-1, Named("Foundation"), Named("FirstTableauAll")}, {91, Named("Foundation"), Named("FirstTableauAll")},
      {0, Named("Foundation"), Named("Position")},
  };
  for (const auto& c : cases) {
    // The third pile of each: its own entry is read.
    const GameParameters params = With({{P::FoundationBaseRank + 2, c.base}, {P::TableauBaseRank + 2, c.base}});
    EXPECT_EQ(ChoosePileSymbol(SymbolType::Foundation, 2, params, {}), c.foundation) << c.base;
    EXPECT_EQ(ChoosePileSymbol(SymbolType::Tableau, 2, params, {}), c.tableau) << c.base;
  }
  // Building rule 10 overrides the base rank.
  const GameParameters ruleTen = With({{P::FoundationRule + 2, 10}, {P::FoundationBaseRank + 2, 1}});
  EXPECT_EQ(ChoosePileSymbol(SymbolType::Foundation, 2, ruleTen, {}), Named("Foundation12"));
}

TEST(PileSymbolTest, ReservesShowTheirRule) {
  struct Case {
    int firstRule;  // the first reserve's rule speaks for every reserve in two cases
    int ownRule;
    PileSymbol symbol;
  };
  const Case cases[] = {
      {0, 4, Named("Position")},         {9, 4, Named("Position")},
      {9, 0, PileSymbol{Kind::SpecialReserve, ""}}, {8, 88, Named("Foundation13")},
      {0, 88, Named("Foundation11")},    {0, 89, Named("Foundation12")},
      {0, 119, Named("Foundation12")},   {0, 90, Named("Foundation13")},
      {0, 107, Named("FoundationA")},    {0, 1, Named("EmptyPosition")},
  };
  for (const auto& c : cases) {
    const GameParameters params = With({{P::ReserveRule, c.firstRule}, {P::ReserveRule + 3, c.ownRule}});
    EXPECT_EQ(ChoosePileSymbol(SymbolType::Reserve, 3, params, {}), c.symbol) << c.firstRule << " " << c.ownRule;
  }
}

TEST(PileSymbolTest, PilesOutsideTheListsHaveNoSymbol) {
  // Foundation -1 would read the parameter before the base ranks.
  const GameParameters params = With({{P::FoundationBaseRank - 1, 1}, {P::ReserveRule + 12, 107}});
  EXPECT_EQ(ChoosePileSymbol(SymbolType::Foundation, -1, params, {}), PileSymbol{});
  EXPECT_EQ(ChoosePileSymbol(SymbolType::Reserve, 12, params, {}), PileSymbol{});
  EXPECT_EQ(ChoosePileSymbol(SymbolType::Tableau, 9999, params, {}), PileSymbol{});
  EXPECT_EQ(ChoosePileSymbol(static_cast<SymbolType>(42), 0, {}, {}), PileSymbol{});
}

TEST(PileEdgeDepthTest, GrowsWithTheCardsUpToTheGroupsLimit) {
  struct Case {
    int cards, limit;
    bool preview;
    int depth;
  };
  const Case cases[] = {
      {0, 15, false, 0},  {1, 15, false, 0},  {2, 15, false, 1},   {3, 15, false, 1},  {7, 15, false, 2},
      {40, 15, false, 6}, {98, 15, false, 15}, {200, 15, false, 15}, {104, 2, false, 2}, {2, 2, false, 1},
      {40, 15, true, 2},  {200, 15, true, 8},  {-3, 15, false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PileEdgeDepth(c.cards, c.limit, c.preview), c.depth) << c.cards << " " << c.limit << " " << c.preview;
}

TEST(PileEdgeDepthTest, FoundationsInARowHaveNoEdge) {
  for (int kind : {0, 1, 3, 4, 5, 6, 8, 13}) EXPECT_TRUE(FoundationHasEdge(kind)) << kind;
  for (int kind : {2, 7}) EXPECT_FALSE(FoundationHasEdge(kind)) << kind;
}

constexpr QRgb kTable = qRgb(0, 100, 0);
constexpr QRgb kBackground = qRgb(0, 128, 0);

class PileDrawingTest : public test::DrawingTest {
 protected:
  QImage target = Solid(300, 300, kTable);
  QImage background = Solid(300, 300, kBackground);
};

TEST_F(PileDrawingTest, FortyCardStockIsDrawnSixPixelsUpAndLeftWithItsEdge) {
  struct Case {
    QPoint at;
    QRgb colour;
  };
  const Case cases[] = {
      // The vertical strip: 7 columns ending at the card's right edge, the thinnest outermost.
      {{170, 150}, test::VerticalEdgeColour(15)},
      {{164, 150}, test::VerticalEdgeColour(9)},
      {{163, 150}, kTable},
      // The horizontal strip along the bottom.
      {{120, 195}, test::HorizontalEdgeColour(15)},
      {{120, 189}, test::HorizontalEdgeColour(9)},
      {{120, 188}, kTable},
      // What a thicker stock covered, above and left of this one, is clean again.
      {{86, 150}, kBackground},
      {{120, 86}, kBackground},
      {{120, 95}, kTable},
  };
  // On a HiDPI picture every logical pixel is a whole block of device pixels.
  for (qreal ratio : {1.0, 2.0}) {
    QImage onScreen = test::SolidAt(ratio, 300, 300, kTable);
    const QImage clean = test::SolidAt(ratio, 300, 300, kBackground);
    QPoint stored(100, 100);
    DrawPileEdge(onScreen, Pictures(), clean, {{100, 100}, 40, kStockEdgeLimit, {71, 96}}, stored, false);
    EXPECT_EQ(stored, QPoint(94, 94));
    for (const auto& c : cases) EXPECT_TRUE(test::BlockIs(onScreen, c.at, c.colour)) << "ratio " << ratio;
  }
}

TEST_F(PileDrawingTest, FoundationStopsAtTwoPixelsAndAPileInPlaceIsNotRepainted) {
  QPoint stored(0, 0);
  const PileEdge foundation{{100, 100}, 104, kFoundationEdgeLimit, {71, 96}};
  DrawPileEdge(target, Pictures(), background, foundation, stored, false);
  EXPECT_EQ(stored, QPoint(98, 98));
  EXPECT_EQ(target.pixel(170, 150), test::VerticalEdgeColour(15));
  EXPECT_EQ(target.pixel(168, 150), test::VerticalEdgeColour(13));
  EXPECT_EQ(target.pixel(167, 150), kTable);

  target.fill(kTable);
  DrawPileEdge(target, Pictures(), background, foundation, stored, false);
  EXPECT_EQ(target.pixel(170, 150), kTable);
  DrawPileEdge(target, Pictures(), background, foundation, stored, true);
  EXPECT_EQ(target.pixel(170, 150), test::VerticalEdgeColour(15));
}

TEST_F(PileDrawingTest, SymbolsArePaintedFromTheirPictures) {
  struct Case {
    PileSymbol symbol;
    QRgb colour;
  };
  const Case cases[] = {
      {Named("StockUp"), test::kStockUpColour},
      {{Kind::FamilyStock, ""}, test::kFamilyStockColour},
      {{Kind::SpecialReserve, ""}, test::kSpecialReserveColour},
      {{}, kTable},
      {Named("Foundation14"), kTable},  // no such symbol
  };
  for (const auto& c : cases) {
    target.fill(kTable);
    DrawPileSymbol(target, Pictures(), c.symbol, {20, 30});
    EXPECT_EQ(target.pixel(20, 30), c.colour) << c.symbol.name;
    EXPECT_EQ(target.pixel(90, 125), c.colour) << c.symbol.name;
    EXPECT_EQ(target.pixel(91, 125), kTable) << c.symbol.name;
  }
  target.fill(kTable);
  DrawPileSymbol(target, Pictures(), Named("StockUp"), {-10000, 30});
  EXPECT_EQ(target.pixel(0, 30), kTable);
}

}  // namespace
}  // namespace orv
