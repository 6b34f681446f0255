#include "view/table_surface.h"

#include <string>

#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/table_layout.h"
#include "view/backgrounds.h"
#include "drawing_fixture.h"

namespace orv {
namespace {

constexpr int kFaceDownStep = 8;
constexpr int kFaceUpStep = 20;
constexpr QPoint kFirstPile{20, 150};
constexpr QPoint kStock{300, 20};

// A small table on a 400 x 400 screen: two tableau piles fanned downwards
// and the stock; no foundations or reserves.
class TableSurfaceTest : public test::DrawingTest {
 protected:
  TableSurfaceTest() {
    engine.session.Put(sr::GameNumber, "1");
    GameParameters& p = engine.game.params;
    p.Set(P::TableauCount, 2);
    p.Set(P::TableauKind, 1);
    p.Set(P::Deals, -1);
    p.Set(P::RedealType, 1);
    TableGeometry& g = engine.geometry;
    ResetPilePositions(g);
    g.faceDownStepY = kFaceDownStep;
    g.faceUpStepY = kFaceUpStep;
    PlaceTableau(0, kFirstPile);
    PlaceTableau(1, kFirstPile + QPoint(200, 0));
    g.stockX[0] = static_cast<std::int16_t>(kStock.x());
    g.stockY[0] = static_cast<std::int16_t>(kStock.y());
    g.stockRecords[0] = {g.stockX[0], g.stockY[0], g.stockY[0]};
    for (size_t i = 1; i < 3; ++i) g.stockRecords[i].x = kHiddenPileX;
    surface.Resize({400, 400});
    engine.view = &surface;
  }

  void PlaceTableau(int pile, QPoint at) {
    engine.geometry.tableauX[static_cast<size_t>(pile)] = static_cast<std::int16_t>(at.x());
    engine.geometry.tableauY[static_cast<size_t>(pile)] = static_cast<std::int16_t>(at.y());
  }
  // Cards by number, each "0" (face down) or "1" (face up).
  void SetPile(PileRef ref, std::initializer_list<std::pair<int, const char*>> cards) {
    std::string text;
    for (auto [card, flag] : cards) {
      text += IntToFixed(card, 3);
      engine.game.table.SetFaceFlag(card, flag);
    }
    engine.game.table.SetPile(ref, text);
  }
  QRgb FaceColour(int card) { return test::Centre(Pictures().Face(CardFaceIndex(card))); }
  QRgb Table(QPoint at) const { return surface.TableBuffer().pixel(at); }
  QRgb Background() const { return surface.BackgroundBuffer().pixel(0, 0); }

  TableSurface surface{engine, Pictures()};
};

TEST_F(TableSurfaceTest, EveryCardLiesAtItsPlaceFaceOrBackByItsFlag) {
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  engine.events.TableChanged();

  struct Case {
    QPoint at;
    QRgb colour;
    const char* what;
  };
  const QPoint second = kFirstPile + QPoint(0, kFaceDownStep);
  const QPoint third = second + QPoint(0, kFaceUpStep);
  const Case cases[] = {
      {kFirstPile + QPoint(35, 3), test::kBackColour, "the face-down bottom card shows the back"},
      {second + QPoint(35, 3), FaceColour(2), "the face-up card one face-down step lower"},
      {third + QPoint(35, 48), FaceColour(3), "the top card whole"},
      {kFirstPile, Background(), "the bottom card's top-left corner is rounded"},
      {third + QPoint(70, 95), Background(), "the top card's bottom-right corner is rounded"},
      {third + QPoint(35, 96), Background(), "nothing below the top card"},
      {kFirstPile + QPoint(200 + 35, 48), Background(), "the empty pile with base rank 0 shows no picture here"},
  };
  for (const auto& c : cases) EXPECT_EQ(Table(c.at), c.colour) << c.what;
}

TEST_F(TableSurfaceTest, TheTableauIsPaintedRowByRowUnlessDealtPileByPile) {
  // Two overlapping fans: the second pile starts 40 pixels right of the first.
  PlaceTableau(1, kFirstPile + QPoint(40, 0));
  SetPile(TableauRef(0), {{1, "1"}, {2, "1"}});
  SetPile(TableauRef(1), {{5, "1"}});
  // Inside the first pile's second card and the second pile's only card.
  const QPoint overlap = kFirstPile + QPoint(50, kFaceUpStep + 5);
  struct Case {
    int pileByPile;
    int shown;
  };
  for (const Case c : {Case{0, 2}, Case{1, 5}}) {
    engine.game.params.Set(P::DealPileByPile, c.pileByPile);
    engine.events.TableChanged();
    EXPECT_EQ(Table(overlap), FaceColour(c.shown)) << "pile by pile " << c.pileByPile;
  }
}

TEST_F(TableSurfaceTest, StockShowsItsSymbolWhenEmptyAndItsBackWhenStacked) {
  engine.events.TableChanged();
  EXPECT_EQ(Table(kStock + QPoint(35, 48)), test::kStockUpColour);

  engine.game.params.Set(P::StockFaceDown, 1);
  std::string forty;
  for (int card = 1; card <= 40; ++card) forty += IntToFixed(card, 3);
  engine.game.table.SetPile(kStockPile, forty);
  engine.events.PileChanged(kStockPile);
  // Forty cards stand six pixels up and left, with their edge below and right.
  EXPECT_EQ(Table(kStock - QPoint(6, 6) + QPoint(2, 2)), test::kBackColour);
  EXPECT_EQ(Table(kStock + QPoint(70, 48)), test::VerticalEdgeColour(15));
  EXPECT_EQ(engine.geometry.StockX(0), kStock.x() - 6);
}

TEST_F(TableSurfaceTest, ARedrawnPileKeepsNoTraceOfTheCardThatLeft) {
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  engine.events.TableChanged();
  const QPoint third = kFirstPile + QPoint(0, kFaceDownStep + kFaceUpStep);
  ASSERT_EQ(Table(third + QPoint(35, 90)), FaceColour(3));

  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}});
  engine.events.PileChanged(TableauRef(0));
  const QPoint second = kFirstPile + QPoint(0, kFaceDownStep);
  EXPECT_EQ(Table(third + QPoint(35, 90)), Background()) << "where the card lay below the new top";
  EXPECT_EQ(Table(second + QPoint(35, 48)), FaceColour(2)) << "the new top card whole";
  EXPECT_EQ(Table(second + QPoint(70, 95)), Background()) << "the new top card rounded";

  // Emptied, the pile shows the background (base rank 0 has no picture here).
  engine.game.table.SetPile(TableauRef(0), "");
  engine.events.PileChanged(TableauRef(0));
  EXPECT_EQ(Table(kFirstPile + QPoint(35, 20)), Background());
}

TEST_F(TableSurfaceTest, APileTheErasedAreaTouchedIsPaintedAgain) {
  // The second pile starts just inside the first pile's erase margin.
  PlaceTableau(1, kFirstPile + QPoint(72, 0));
  SetPile(TableauRef(0), {{1, "1"}, {2, "1"}});
  SetPile(TableauRef(1), {{5, "1"}});
  engine.events.TableChanged();
  const QPoint neighbour = kFirstPile + QPoint(72, 40);
  ASSERT_EQ(Table(neighbour), FaceColour(5));

  SetPile(TableauRef(0), {{1, "1"}});
  engine.events.PileChanged(TableauRef(0));
  EXPECT_EQ(Table(neighbour), FaceColour(5));
  EXPECT_EQ(Table(kFirstPile + QPoint(35, kFaceUpStep + 90)), Background());
}

TEST_F(TableSurfaceTest, DamagedPilesAndNamesPaintNothingAndNeverFail) {
  engine.events.TableChanged();
  const QImage before = surface.TableBuffer();
  engine.game.table.SetPile(TableauRef(0), "000999");
  surface.RedrawPileChange("Fila01");
  surface.RedrawPileChange("Nothing");
  surface.DrawPileCards("Fila40");
  surface.DrawPile("Dest99");
  EXPECT_EQ(surface.TableBuffer(), before);
}

TEST_F(TableSurfaceTest, PresentingCopiesTheExposedPartOfTheTable) {
  SetPile(TableauRef(0), {{3, "1"}});
  engine.events.TableChanged();
  QImage window(500, 500, QImage::Format_RGB32);
  window.fill(Qt::black);
  {
    QPainter painter(&window);
    surface.PresentTable(painter, QRect(0, 150, 100, 100));
    surface.PresentTable(painter, QRect(420, 0, 80, 80));
  }
  EXPECT_EQ(window.pixel(kFirstPile + QPoint(35, 40)), FaceColour(3));
  EXPECT_EQ(window.pixel(kFirstPile + QPoint(35, -10)), qRgb(0, 0, 0)) << "outside the exposed part";
  EXPECT_EQ(window.pixel(425, 10), Background()) << "inside the picture's 430 pixels";
  EXPECT_EQ(window.pixel(490, 10), kDefaultBackgroundColour) << "beyond the picture";
}

// The same table on a HiDPI screen: places stay logical, every logical
// pixel becomes a block of device pixels, and nothing is left unpainted
// between neighbouring blocks at a ratio that is no whole number.
TEST_F(TableSurfaceTest, AtAnyRatioCardsAndCornersLandOnTheirDevicePixels) {
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  const QPoint third = kFirstPile + QPoint(0, kFaceDownStep + kFaceUpStep);
  for (qreal ratio : {2.0, 1.5}) {
    surface.Resize({400, 400}, ratio);
    engine.events.TableChanged();
    const QImage& table = surface.TableBuffer();
    ASSERT_EQ(table.size(), (QSizeF(430, 430) * ratio).toSize());
    struct Case {
      QPoint at;
      QRgb colour;
    };
    const Case cases[] = {
        {kFirstPile + QPoint(35, 3), test::kBackColour},  {third + QPoint(35, 48), FaceColour(3)},
        {third + QPoint(2, 95), FaceColour(3)},           {third + QPoint(70, 95), Background()},
        {third + QPoint(35, 96), Background()},           {kFirstPile, Background()},
    };
    for (const auto& c : cases)
      EXPECT_TRUE(test::BlockIs(table, c.at, c.colour)) << "ratio " << ratio << " at " << c.at.x() << "," << c.at.y();
    // The top card's face, every device pixel of it but the rounded corners.
    const QRect face = QRect(third, QSize(71, 96)).adjusted(0, 2, 0, -2);
    for (int y = face.top(); y <= face.bottom(); ++y)
      for (int x = face.left(); x <= face.right(); ++x)
        ASSERT_NE(table.pixel(QPointF(QPointF(x, y) * ratio).toPoint()), Background()) << ratio << " " << x << "," << y;
  }
}

TEST_F(TableSurfaceTest, AtRatioTwoPresentingCopiesTheExposedDevicePixels) {
  surface.Resize({400, 400}, 2);
  SetPile(TableauRef(0), {{3, "1"}});
  engine.events.TableChanged();
  QImage window(1000, 1000, QImage::Format_RGB32);
  window.setDevicePixelRatio(2);
  window.fill(Qt::black);
  {
    QPainter painter(&window);
    surface.PresentTable(painter, QRect(0, 150, 100, 100));
    surface.PresentTable(painter, QRect(420, 0, 80, 80));
  }
  // The window's device pixels are the table's, one for one.
  const QRect exposed(0, 300, 200, 200);
  for (int y = exposed.top(); y <= exposed.bottom(); y += 7)
    for (int x = exposed.left(); x <= exposed.right(); x += 7)
      ASSERT_EQ(window.pixel(x, y), surface.TableBuffer().pixel(x, y)) << x << "," << y;
  EXPECT_TRUE(test::BlockIs(window, kFirstPile + QPoint(35, 40), FaceColour(3)));
  EXPECT_TRUE(test::BlockIs(window, kFirstPile + QPoint(0, 95), Background())) << "the card's rounded corner";
  EXPECT_TRUE(test::BlockIs(window, kFirstPile + QPoint(35, -1), qRgb(0, 0, 0))) << "outside the exposed part";
  EXPECT_TRUE(test::BlockIs(window, {100, 200}, qRgb(0, 0, 0))) << "outside the exposed part";
  EXPECT_TRUE(test::BlockIs(window, {429, 10}, Background())) << "inside the picture's 430 pixels";
  EXPECT_TRUE(test::BlockIs(window, {430, 10}, kDefaultBackgroundColour)) << "beyond the picture";
}

}  // namespace
}  // namespace orv
