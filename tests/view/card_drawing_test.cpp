#include "view/card_drawing.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace orv {
namespace {

using test::Solid;

constexpr QRgb kCard = qRgb(250, 250, 240);
constexpr QRgb kBelow = qRgb(10, 90, 10);        // what the target held
constexpr QRgb kBackground = qRgb(0, 128, 0);  // the clean table
constexpr QRgb kTable = qRgb(70, 0, 70);         // the table picture as shown
constexpr QRgb kSilver = qRgb(192, 192, 192);

// A card dropped at (10, 10) on a target over its own background and
// table pictures.
struct Scene {
  QImage target = Solid(120, 140, kBelow);
  QImage background = Solid(120, 140, kBackground);
  QImage table = Solid(120, 140, kTable);
  CornerPictures from{&background, &table};
};

TEST(CardCornersTest, EachPileShowsWhatLiesBeneathItsCorners) {
  using enum CornerSource;
  struct Case {
    PileGroup group;
    int kind;
    bool stacked;
    QRgb topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      // A vertical fan: the card above shows through the top, the table through the bottom.
      {PileGroup::Tableau, 1, false, kBelow, kBelow, kBackground, kBackground},
      {PileGroup::Reserve, 0, false, kBelow, kBelow, kBackground, kBackground},
      // The side of a stacked pile is silver.
      {PileGroup::Stock, 0, true, kBelow, kBelow, kBackground, kSilver},
      {PileGroup::Foundation, 0, true, kBelow, kBelow, kBackground, kSilver},
      // Fans to the right show the card on the left; the fan to the left the mirror.
      {PileGroup::Tableau, 2, false, kBelow, kTable, kBelow, kTable},
      {PileGroup::Tableau, 6, false, kBelow, kTable, kBelow, kTable},
      {PileGroup::Tableau, 10, false, kTable, kBelow, kTable, kBelow},
      // Only tableau piles fan sideways this way.
      {PileGroup::Reserve, 2, false, kBelow, kBelow, kBackground, kBackground},
  };
  for (const auto& c : cases) {
    Scene s;
    const QRect card = DrawCardPicture(s.target, Solid(71, 96, kCard), {10, 10},
                                       CornersForPile(c.group, c.kind, c.stacked), s.from);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.group) << " kind " << c.kind << " stacked " << c.stacked);
    ASSERT_EQ(card, QRect(10, 10, 71, 96));
    // Each corner: the corner pixel and its two edge neighbours; the one inside stays card.
    EXPECT_EQ(s.target.pixel(10, 10), c.topLeft);
    EXPECT_EQ(s.target.pixel(11, 10), c.topLeft);
    EXPECT_EQ(s.target.pixel(10, 11), c.topLeft);
    EXPECT_EQ(s.target.pixel(11, 11), kCard);
    EXPECT_EQ(s.target.pixel(80, 10), c.topRight);
    EXPECT_EQ(s.target.pixel(80, 11), c.topRight);
    EXPECT_EQ(s.target.pixel(79, 11), kCard);
    EXPECT_EQ(s.target.pixel(10, 105), c.bottomLeft);
    EXPECT_EQ(s.target.pixel(11, 105), c.bottomLeft);
    EXPECT_EQ(s.target.pixel(11, 104), kCard);
    EXPECT_EQ(s.target.pixel(80, 105), c.bottomRight);
    EXPECT_EQ(s.target.pixel(79, 105), c.bottomRight);
    EXPECT_EQ(s.target.pixel(80, 104), c.bottomRight);
    EXPECT_EQ(s.target.pixel(79, 104), kCard);
  }
}

// At ratio 2 a card covers exactly its doubled rectangle, and each
// replaced corner pixel is a whole 2 x 2 block showing, device pixel by
// device pixel, what lies beneath: here a target whose every device pixel
// differs.
TEST(CardCornersTest, AtRatioTwoCardsCoverTheirDoubledRectangleAndCornersAreWholeBlocks) {
  const auto detail = [](int x, int y) { return qRgb(x, y, 7); };
  QImage target = test::Painted(240, 280, detail);
  target.setDevicePixelRatio(2);
  const QImage background = test::SolidAt(2, 120, 140, kBackground);
  const QImage card = test::SolidAt(2, 71, 96, kCard);
  const QRect drawn = DrawCardPicture(target, card, {10, 10}, CornersForPile(PileGroup::Stock, 0, true),
                                      CornerPictures{&background, nullptr});
  EXPECT_EQ(drawn, QRect(10, 10, 71, 96));

  struct Case {
    QPoint device;
    QRgb colour;
    const char* what;
  };
  const Case cases[] = {
      {{19, 40}, detail(19, 40), "left of the card"},
      {{162, 40}, detail(162, 40), "right of the card"},
      {{40, 19}, detail(40, 19), "above the card"},
      {{40, 212}, detail(40, 212), "below the card"},
      {{20, 24}, kCard, "the card's left column"},
      {{159, 209}, kCard, "just inside the bottom-right corner block"},
  };
  for (const auto& c : cases) EXPECT_EQ(target.pixel(c.device), c.colour) << c.what;
  // Top corners show the card below, at its full resolution.
  for (QPoint logical : {QPoint(10, 10), QPoint(11, 10), QPoint(10, 11), QPoint(80, 10), QPoint(79, 10)})
    for (int dy : {0, 1})
      for (int dx : {0, 1}) {
        const QPoint d = 2 * logical + QPoint(dx, dy);
        EXPECT_EQ(target.pixel(d), detail(d.x(), d.y())) << d.x() << "," << d.y();
      }
  EXPECT_TRUE(test::BlockIs(target, {11, 11}, kCard));
  EXPECT_TRUE(test::BlockIs(target, {10, 105}, kBackground));
  EXPECT_TRUE(test::BlockIs(target, {11, 105}, kBackground));
  EXPECT_TRUE(test::BlockIs(target, {80, 105}, kSilver));
  EXPECT_TRUE(test::BlockIs(target, {80, 104}, kSilver));
  EXPECT_TRUE(test::BlockIs(target, {79, 104}, kCard));
}

TEST(CardCornersTest, SmallestCardsLoseOnlyTheCornerPixel) {
  Scene s;
  DrawCardPicture(s.target, Solid(25, 32, kCard), {10, 10}, kLoneCardCorners, s.from);
  EXPECT_EQ(s.target.pixel(10, 10), kBackground);
  EXPECT_EQ(s.target.pixel(11, 10), kCard);
  EXPECT_EQ(s.target.pixel(10, 11), kCard);
  EXPECT_EQ(s.target.pixel(34, 41), kBackground);
  EXPECT_EQ(s.target.pixel(33, 41), kCard);
}

TEST(CardCornersTest, LoneCardRoundedAgainstTheBackgroundAfterTheCardBelowLeft) {
  Scene s;
  DrawCardPicture(s.target, Solid(71, 96, kCard), {10, 10}, CornersForPile(PileGroup::Tableau, 1, false), s.from);
  ASSERT_EQ(s.target.pixel(10, 10), kBelow);
  RoundCorners(s.target, QRect(10, 10, 71, 96), kLoneCardCorners, s.from);
  for (QPoint p : {QPoint(10, 10), QPoint(80, 10), QPoint(10, 105), QPoint(80, 105)})
    EXPECT_EQ(s.target.pixel(p), kBackground) << p.x() << "," << p.y();
  EXPECT_EQ(s.target.pixel(11, 11), kCard);
}

TEST(CardCornersTest, CardsPartlyOffThePictureOrWithoutPicturesNeverFail) {
  Scene s;
  // Half off the top-left; the background is missing: the card keeps its own corners.
  DrawCardPicture(s.target, Solid(71, 96, kCard), {-30, -40}, kLoneCardCorners, CornerPictures{});
  EXPECT_EQ(s.target.pixel(0, 0), kCard);
  EXPECT_EQ(s.target.pixel(40, 55), kCard);
  EXPECT_EQ(s.target.pixel(41, 55), kBelow);
  EXPECT_TRUE(DrawCardPicture(s.target, QImage(), {10, 10}, kLoneCardCorners, s.from).isEmpty());
  QImage none;
  EXPECT_TRUE(DrawCardPicture(none, Solid(71, 96, kCard), {10, 10}, kLoneCardCorners, s.from).isEmpty());
}

class DrawCardTest : public test::DrawingTest {};

TEST_F(DrawCardTest, CardNumbersPickTheirFaceAndOtherNumbersPaintNothing) {
  Scene s;
  DrawCard(s.target, Pictures(), 1, {10, 10}, kLoneCardCorners, s.from);
  EXPECT_EQ(s.target.pixel(40, 50), test::CellColour(0, 0, 0));  // ace of hearts
  DrawCard(s.target, Pictures(), 2 * 52 + 27, {10, 10}, kLoneCardCorners, s.from);
  EXPECT_EQ(s.target.pixel(40, 50), test::CellColour(2, 0, 0));  // an ace of clubs of the third deck
  DrawCard(s.target, Pictures(), 212, {10, 10}, kLoneCardCorners, s.from);
  EXPECT_EQ(s.target.pixel(40, 50), qRgb(9, 9, 9));  // a joker

  for (int card : {0, -5, 213, 999}) {
    Scene empty;
    EXPECT_TRUE(DrawCard(empty.target, Pictures(), card, {10, 10}, kLoneCardCorners, empty.from).isEmpty()) << card;
    EXPECT_EQ(empty.target.pixel(40, 50), kBelow) << card;
  }
}

TEST_F(DrawCardTest, BackIsRoundedAndNotPaintedOffTheTable) {
  Scene s;
  const QRect back = DrawCardBack(s.target, Pictures(), {10, 10}, CornersForPile(PileGroup::Stock, 0, true), s.from);
  EXPECT_EQ(back, QRect(10, 10, 71, 96));
  EXPECT_EQ(s.target.pixel(40, 50), test::kBackColour);
  EXPECT_EQ(s.target.pixel(80, 105), kSilver);

  for (QPoint off : {QPoint(-10000, 10), QPoint(10, -10000)}) {
    Scene hidden;
    EXPECT_TRUE(DrawCardBack(hidden.target, Pictures(), off, kLoneCardCorners, hidden.from).isEmpty());
    EXPECT_TRUE(DrawCard(hidden.target, Pictures(), 1, off, kLoneCardCorners, hidden.from).isEmpty());
  }
}

}  // namespace
}  // namespace orv
