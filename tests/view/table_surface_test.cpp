/*
 * Tests TableSurface drawing on a small table of two tableau piles and a stock, laid out by hand
 * at fixed places on a 400 x 400 screen. Each test follows the same order: it sets pile contents
 * and face flags through the fixture, fires an engine event (TableChanged, PileChanged, CardFlown)
 * or calls the surface directly, and then samples pixels of TableBuffer or WindowPicture. Expected
 * colours come from the test card pictures, so each check says which card, back or background lies
 * at a point. The checks cover placement, paint order, redraw traces, animations, selections,
 * marks and device pixel ratios.
 */
#include "view/table_surface.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/table_layout.h"
#include "view/backgrounds.h"
#include "drawing_fixture.h"

namespace orv {
namespace {

// Vertical offsets between fanned cards. With the first pile at y 150, a face-down bottom card
// puts the next card at 158, and a face-up card there puts the third at 178.
constexpr int kFaceDownStep = 8;
constexpr int kFaceUpStep = 20;
// The second tableau pile is placed 200 pixels to the right, at (220, 150), unless a test moves
// it.
constexpr QPoint kFirstPile{20, 150};
constexpr QPoint kStock{300, 20};

// A small table on a 400 x 400 screen: two tableau piles fanned downwards
// and the stock; no foundations or reserves.
// Where two pictures differ first: empty when they are alike.
std::string Difference(const QImage& a, const QImage& b) {
  // The size check comes first so the loop never reads outside `b`.
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + QString::number(a.pixel(x, y), 16).toStdString() +
               " against " + QString::number(b.pixel(x, y), 16).toStdString();
  // An empty result means the pictures are alike, so tests compare it with "".
  return {};
}

// Fixture whose engine, pictures and host come from DrawingTest. Pile places are set in the
// constructor, before any event reaches the surface.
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
    // Only stock 0 gets a real record. Records 1 and 2 are put at kHiddenPileX.
    for (size_t i = 1; i < 3; ++i) g.stockRecords[i].x = kHiddenPileX;
    // The buffers are sized before the engine is given this surface as its view, so the first
    // event already draws into 400 x 400 buffers.
    surface.Resize({400, 400});
    engine.view = &surface;
  }

  // Coordinates are narrowed to std::int16_t, the type of the geometry arrays.
  void PlaceTableau(int pile, QPoint at) {
    engine.geometry.tableauX[static_cast<size_t>(pile)] = static_cast<std::int16_t>(at.x());
    engine.geometry.tableauY[static_cast<size_t>(pile)] = static_cast<std::int16_t>(at.y());
  }
  // Cards by number, each "0" (face down) or "1" (face up).
  void SetPile(PileRef ref, std::initializer_list<std::pair<int, const char*>> cards) {
    std::string text;
    for (auto [card, flag] : cards) {
      // Each card becomes a three-digit code, so cards 1, 2, 3 give "001002003". The face flag is
      // stored per card before the pile text is set.
      text += IntToFixed(card, 3);
      engine.game.table.SetFaceFlag(card, flag);
    }
    engine.game.table.SetPile(ref, text);
  }
  // The centre pixel of a card's own face picture serves as that card's reference colour in every
  // check.
  QRgb FaceColour(int card) { return test::Centre(Pictures().Face(CardFaceIndex(card))); }
  QRgb Table(QPoint at) const { return surface.TableBuffer().pixel(at); }
  // The colour at (0,0) of the background buffer, which the table tests use as "nothing drawn
  // here".
  QRgb Background() const { return surface.BackgroundBuffer().pixel(0, 0); }
  // The part of the table picture the 400 x 400 window shows.
  QImage Shown() const { return surface.TableBuffer().copy(0, 0, 400, 400); }
  // A card moved as the rules move it: the piles change, then the flight
  // and the changed piles are announced.
  void Move(int card, PileRef from, PileRef to) {
    // The piles change before the flight is announced, so when CardFlown and the two PileChanged
    // events reach the surface, the piles are already in their final state.
    engine.game.table.RemoveCard(card);
    engine.game.table.AppendCardCode(to.group, to.index, card, "1");
    engine.events.CardFlown(card, from, to);
    engine.events.PileChanged(from);
    engine.events.PileChanged(to);
  }

  // Declared after the base-class members it uses, so engine and Pictures() exist when it is
  // built.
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
  // The first pile's bottom card is at (20,150), the second card at (20,158) and the third at
  // (20,178). Cards are 71 x 96, so (35,48) is a centre and (70,95) a bottom-right corner.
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
  // Every case is checked even after a failure, and `what` names the one that failed.
  for (const auto& c : cases) EXPECT_EQ(Table(c.at), c.colour) << c.what;
}

// Pile 1 moves to (60,150), so its card 5 spans x 60..130 and y 150..245. Card 2 of pile 0 spans x
// 20..90 and y 170..265.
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

// With no cards in the stock, its place shows the stock symbol colour.
TEST_F(TableSurfaceTest, StockShowsItsSymbolWhenEmptyAndItsBackWhenStacked) {
  engine.events.TableChanged();
  EXPECT_EQ(Table(kStock + QPoint(35, 48)), test::kStockUpColour);

  engine.game.params.Set(P::StockFaceDown, 1);
  std::string forty;
  // Codes "001" to "040", forty face-down cards after StockFaceDown is set.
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
  // The third card sits at (20,178), so (55,268) lies on its lower part, below where card 2 ends
  // at y 253.
  const QPoint third = kFirstPile + QPoint(0, kFaceDownStep + kFaceUpStep);
  ASSERT_EQ(Table(third + QPoint(35, 90)), FaceColour(3));

  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}});
  engine.events.PileChanged(TableauRef(0));
  const QPoint second = kFirstPile + QPoint(0, kFaceDownStep);
  // After card 3 leaves, that point must show the background and not a stale copy of card 3.
  EXPECT_EQ(Table(third + QPoint(35, 90)), Background()) << "where the card lay below the new top";
  EXPECT_EQ(Table(second + QPoint(35, 48)), FaceColour(2)) << "the new top card whole";
  EXPECT_EQ(Table(second + QPoint(70, 95)), Background()) << "the new top card rounded";

  // Emptied, the pile shows the background (base rank 0 has no picture here).
  engine.game.table.SetPile(TableauRef(0), "");
  engine.events.PileChanged(TableauRef(0));
  // An empty pile text empties the pile.
  EXPECT_EQ(Table(kFirstPile + QPoint(35, 20)), Background());
}

// Pile 1 starts at x 92, just past pile 0's right edge at x 90, where erasing pile 0 reaches it.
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
  // The neighbour's card 5 must be painted again after pile 0's area was erased.
  EXPECT_EQ(Table(neighbour), FaceColour(5));
  // The point (55,260) is where card 2 lay, below card 1's bottom at y 245.
  EXPECT_EQ(Table(kFirstPile + QPoint(35, kFaceUpStep + 90)), Background());
}

TEST_F(TableSurfaceTest, AGapInAPileThatKeepsItsPlacesShowsTheTable) {
  engine.game.params.Set(P::TableauKind, 12);
  engine.game.table.SetFaceFlag(1, "1");
  engine.game.table.SetFaceFlag(3, "1");
  // Code "000" keeps an empty slot between cards 1 and 3. Slots then lie at y 150, 170 and 190.
  engine.game.table.SetPile(TableauRef(0), "001000003");
  engine.events.TableChanged();
  const QPoint gap = kFirstPile + QPoint(0, kFaceUpStep);
  const QPoint third = gap + QPoint(0, kFaceUpStep);
  EXPECT_EQ(Table(kFirstPile + QPoint(35, 5)), FaceColour(1)) << "the card above the gap keeps its strip";
  EXPECT_EQ(Table(gap + QPoint(35, 5)), Background()) << "the gap's strip";
  EXPECT_EQ(Table(third + QPoint(35, 48)), FaceColour(3)) << "the card below the gap whole";
}

// Covers a card code of 999 and zero, pile names that do not exist or are out of range, and the
// drawing calls made on them. The table buffer must stay pixel-for-pixel as it was.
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

// PaintWindow copies only the given rectangle. (55,190) lies in the first rectangle, (55,140) lies
// above it, and (390,10) and (420,10) lie in the second, inside and beyond the 400-pixel screen.
TEST_F(TableSurfaceTest, PaintingCopiesTheExposedPartOfTheWindowPicture) {
  SetPile(TableauRef(0), {{3, "1"}});
  engine.events.TableChanged();
  QImage window(500, 500, QImage::Format_RGB32);
  window.fill(Qt::black);
  {
    QPainter painter(&window);
    surface.PaintWindow(painter, QRect(0, 150, 100, 100));
    surface.PaintWindow(painter, QRect(380, 0, 80, 80));
  }
  EXPECT_EQ(window.pixel(kFirstPile + QPoint(35, 40)), FaceColour(3));
  EXPECT_EQ(window.pixel(kFirstPile + QPoint(35, -10)), qRgb(0, 0, 0)) << "outside the exposed part";
  EXPECT_EQ(window.pixel(390, 10), Background()) << "inside the screen";
  EXPECT_EQ(window.pixel(420, 10), kDefaultBackgroundColour) << "beyond the screen";
}

// The refresh handler runs at each animation step and counts the steps where the window picture
// differs from the table picture. All of them must differ, since the flying card is drawn only on
// the window.
TEST_F(TableSurfaceTest, AFlyingCardShowsOnTheWindowAloneUntilItLands) {
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  SetPile(TableauRef(1), {{5, "1"}});
  engine.events.TableChanged();
  surface.SetAnimationsShown(true);
  int steps = 0;
  int stepsWithTheCardOnTheWindowOnly = 0;
  surface.SetRefreshHandler([&](QRect) {
    ++steps;
    if (!Difference(surface.WindowPicture(), Shown()).empty()) ++stepsWithTheCardOnTheWindowOnly;
  });
  Move(3, TableauRef(0), TableauRef(1));

  EXPECT_GT(steps, 3);
  EXPECT_EQ(stepsWithTheCardOnTheWindowOnly, steps) << "the pile it joins shows it once it is there";
  // The recording host sums the time the animation waited between steps.
  EXPECT_GT(host.waitedMs, 0);
  // Card 3 lands on card 5 in pile 1, one face-up step below (220,150).
  const QPoint landed = kFirstPile + QPoint(200, kFaceUpStep);
  EXPECT_EQ(Table(landed + QPoint(35, 48)), FaceColour(3));
  EXPECT_EQ(Table(kFirstPile + QPoint(35, kFaceDownStep + kFaceUpStep + 90)), Background()) << "gone from its pile";
  EXPECT_EQ(Difference(surface.WindowPicture(), Shown()), "");
}

// Each action runs with animation off and on. The action must wait only when shown, leave the
// window equal to the table and stop animating. When shown, it is repeated without animation and
// the final pictures are compared.
TEST_F(TableSurfaceTest, EveryAnimationEndsInThePictureThatIsPaintedAtOnce) {
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  SetPile(TableauRef(1), {{5, "1"}});
  SetPile(kStockPile, {{7, "0"}, {8, "0"}});
  engine.game.params.Set(P::StockFaceDown, 1);

  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a deal", [&] { surface.DrawTable(true); }},
      {"a card flight", [&] { Move(3, TableauRef(0), TableauRef(1)); }},
      {"a nudge", [&] { surface.NudgeCard("Fila01"); }},
  };
  for (const Case& c : cases) {
    for (const bool shown : {false, true}) {
      host.waitedMs = 0;
      // The piles are reset and drawn with animation off, so only `act` can animate.
      SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
      SetPile(TableauRef(1), {{5, "1"}});
      surface.SetAnimationsShown(false);
      engine.events.TableChanged();
      surface.SetAnimationsShown(shown);
      c.act();
      const QImage after = Shown();
      EXPECT_EQ(host.waitedMs > 0, shown) << c.what << " waits only where it is seen";
      EXPECT_EQ(Difference(surface.WindowPicture(), after), "") << c.what;
      EXPECT_FALSE(surface.Animating()) << c.what;
      if (!shown) continue;
      // The same end as without the animation.
      surface.SetAnimationsShown(false);
      SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
      SetPile(TableauRef(1), {{5, "1"}});
      engine.events.TableChanged();
      c.act();
      EXPECT_EQ(Difference(Shown(), after), "") << c.what;
    }
  }
}

// TableDealt plays the "Shuffle" sound once. It must refresh more than twice per dealt card, which
// shows each card is dealt separately.
TEST_F(TableSurfaceTest, TheDealShufflesAndDealsEveryCardOnItsOwn) {
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  SetPile(TableauRef(1), {{5, "1"}});
  SetPile(kStockPile, {{7, "0"}});
  surface.SetAnimationsShown(true);
  int refreshes = 0;
  surface.SetRefreshHandler([&](QRect) { ++refreshes; });
  engine.view->TableDealt();
  EXPECT_EQ(host.sounds, std::vector<std::string>{"Shuffle"});
  EXPECT_GT(refreshes, 4 * 2) << "several steps for each of the four cards";

  // Without the deal animation the table is simply painted.
  SetSession({{sr::DealAnimation, "N"}});
  host.sounds.clear();
  refreshes = 0;
  engine.view->TableDealt();
  EXPECT_EQ(refreshes, 0);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(TableSurfaceTest, TheMovingPictureLeavesNoTraceAndLandsWhereDropped) {
  SetPile(TableauRef(0), {{2, "1"}});
  engine.events.TableChanged();
  SetSession({{sr::CardsShadowed, "Y"}});
  // Card 3 is not on the table; the drag image is built from its picture alone.
  surface.PrepareDragImage(3);
  const QPoint first(100, 20);
  const QPoint second(250, 250);
  surface.MoveDragImage(first);
  EXPECT_EQ(surface.WindowPicture().pixel(first + QPoint(35, 48)), FaceColour(3));
  // With CardsShadowed set, a shadow shows 3 pixels right of the card's 71-pixel width while it is
  // carried.
  EXPECT_EQ(surface.WindowPicture().pixel(first + QPoint(71 + 3, 48)), test::kRightShadowColour) << "lifted";
  surface.MoveDragImage(second);
  // The region 0..240 covers the first place but not the second, so the dragged image must be
  // fully erased there.
  EXPECT_EQ(Difference(surface.WindowPicture().copy(0, 0, 240, 240), Shown().copy(0, 0, 240, 240)), "") << "the first place is clean";
  EXPECT_EQ(Table(second + QPoint(35, 48)), Background()) << "not on the table yet";
  // The second argument drops the card, so it is drawn on the table and the window again matches
  // the table.
  surface.MoveDragImage(second, true);
  EXPECT_EQ(Table(second + QPoint(35, 48)), FaceColour(3));
  EXPECT_EQ(Difference(surface.WindowPicture(), Shown()), "") << "dropped without a shadow";
}

TEST_F(TableSurfaceTest, SelectedCardsShowInvertedUntilTheSelectionLetsThemGo) {
  // In this family, the text of foundation 0 acts as the current selection of cards.
  engine.game.params.Set(P::Family, 3);
  engine.game.params.Set(P::FoundationCount, 1);
  SetPile(TableauRef(0), {{2, "1"}, {3, "1"}});
  SetPile(TableauRef(1), {{5, "1"}});
  engine.events.TableChanged();
  const QPoint three = kFirstPile + QPoint(35, kFaceUpStep + 48);
  const QPoint five = kFirstPile + QPoint(200 + 35, 48);
  // Inverted colour: bitwise NOT of the face colour, with the alpha byte forced back to opaque.
  const QRgb inverted3 = ~FaceColour(3) | 0xFF000000u;
  const QRgb inverted5 = ~FaceColour(5) | 0xFF000000u;

  struct Step {
    const char* selection;
    QRgb three;
    QRgb five;
  };
  const Step steps[] = {
      {"003", inverted3, FaceColour(5)},
      {"003005", inverted3, inverted5},  // the 3 stays marked, not turned back
      {"005", FaceColour(3), inverted5},
      {"", FaceColour(3), FaceColour(5)},
  };
  for (const Step& step : steps) {
    // Each step replaces the whole selection. Cards that leave it must return to their face
    // colour, and cards that stay must not be inverted twice.
    engine.game.table.SetPile(FoundationRef(0), step.selection);
    engine.events.PileChanged(FoundationRef(0));
    EXPECT_EQ(Table(three), step.three) << "selection " << step.selection;
    EXPECT_EQ(Table(five), step.five) << "selection " << step.selection;
  }
}

// Foundation 1 holds a selection only in the games that keep one there:
// the pairing games and the pyramids that choose their cards one by one.
TEST_F(TableSurfaceTest, OnlyAGameThatKeepsASelectionOnFoundationOneMarksIt) {
  struct Case {
    int family, selectionGame;
    bool marked;
  };
  const Case cases[] = {
      {3, 0, true}, {4, 0, true}, {67, 0, true}, {14, 1, true},
      {33, 0, false},  // a pyramid with no rule of its own: foundation 1 is a foundation
      {0, 0, false},
  };
  // The table is drawn with an empty foundation 0 first, so only the later PileChanged can add a
  // mark.
  for (const Case& c : cases) {
    engine.game.params.Set(P::Family, c.family);
    engine.game.params.Set(P::SelectionGame, c.selectionGame);
    engine.game.params.Set(P::FoundationCount, 1);
    SetPile(TableauRef(0), {{2, "1"}, {3, "1"}});
    SetPile(TableauRef(1), {{5, "1"}});
    engine.game.table.SetPile(FoundationRef(0), "");
    engine.events.TableChanged();
    const QPoint three = kFirstPile + QPoint(35, kFaceUpStep + 48);
    engine.game.table.SetPile(FoundationRef(0), "003");
    engine.events.PileChanged(FoundationRef(0));
    const QRgb inverted3 = ~FaceColour(3) | 0xFF000000u;
    EXPECT_EQ(Table(three), c.marked ? inverted3 : FaceColour(3)) << "family " << c.family;
  }
}

TEST_F(TableSurfaceTest, CompleteFoundationsAreMarkedAsTheSettingsSay) {
  engine.game.params.Set(P::FoundationCount, 1);
  engine.game.params.Set(P::FoundationCompleteCount, 1);
  engine.geometry.foundationX[0] = 20;
  engine.geometry.foundationY[0] = 20;
  engine.geometry.foundationRecords[0] = {20, 20, 20};
  SetPile(FoundationRef(0), {{4, "1"}});
  WriteSetting("HighLights_Foundations_Color", "5");
  struct Case {
    int mark;
    QRgb centre;
  };
  // With mark 0 the foundation's card shows its own face colour. With mark 2 and the colour
  // setting written above, its centre shows qRgb(255, 70, 70).
  for (const Case c : {Case{0, FaceColour(4)}, Case{2, qRgb(255, 70, 70)}}) {
    engine.startup.highlightsFoundationsMark = c.mark;
    engine.events.TableChanged();
    EXPECT_EQ(Table(QPoint(20 + 35, 20 + 48)), c.centre) << "mark " << c.mark;
  }
}

// The same table on a HiDPI screen: places stay logical, every logical
// pixel becomes a block of device pixels, and nothing is left unpainted
// between neighbouring blocks at a ratio that is no whole number.
TEST_F(TableSurfaceTest, AtAnyRatioCardsAndCornersLandOnTheirDevicePixels) {
  // Pixel checks go through test::BlockIs, which takes a logical point and its colour.
  SetPile(TableauRef(0), {{1, "0"}, {2, "1"}, {3, "1"}});
  const QPoint third = kFirstPile + QPoint(0, kFaceDownStep + kFaceUpStep);
  for (qreal ratio : {2.0, 1.5}) {
    surface.Resize({400, 400}, ratio);
    engine.events.TableChanged();
    const QImage& table = surface.TableBuffer();
    // The buffer is 430 x 430 logical pixels times the ratio, so at 1.5 it is 645 x 645 device
    // pixels.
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

TEST_F(TableSurfaceTest, AtRatioTwoPaintingCopiesTheExposedDevicePixels) {
  surface.Resize({400, 400}, 2);
  SetPile(TableauRef(0), {{3, "1"}});
  engine.events.TableChanged();
  // 1000 device pixels at ratio 2 make a 500 x 500 logical window, larger than the 400-pixel
  // screen.
  QImage window(1000, 1000, QImage::Format_RGB32);
  window.setDevicePixelRatio(2);
  window.fill(Qt::black);
  {
    QPainter painter(&window);
    surface.PaintWindow(painter, QRect(0, 150, 100, 100));
    surface.PaintWindow(painter, QRect(380, 0, 80, 80));
  }
  // The window's device pixels are the table's, one for one.
  const QRect exposed(0, 300, 200, 200);
  for (int y = exposed.top(); y <= exposed.bottom(); y += 7)
    for (int x = exposed.left(); x <= exposed.right(); x += 7)
      ASSERT_EQ(window.pixel(x, y), surface.TableBuffer().pixel(x, y)) << x << "," << y;
  EXPECT_TRUE(test::BlockIs(window, kFirstPile + QPoint(35, 40), FaceColour(3)));
  EXPECT_TRUE(test::BlockIs(window, kFirstPile + QPoint(0, 95), Background())) << "the card's rounded corner";
  // The point (55,149) is one logical row above the exposed rectangle.
  EXPECT_TRUE(test::BlockIs(window, kFirstPile + QPoint(35, -1), qRgb(0, 0, 0))) << "outside the exposed part";
  EXPECT_TRUE(test::BlockIs(window, {100, 200}, qRgb(0, 0, 0))) << "outside the exposed part";
  EXPECT_TRUE(test::BlockIs(window, {399, 10}, Background())) << "inside the screen";
  // At x 400 the point lies just past the screen, so it shows the default background colour.
  EXPECT_TRUE(test::BlockIs(window, {400, 10}, kDefaultBackgroundColour)) << "beyond the screen";
}

}  // namespace
}  // namespace orv
