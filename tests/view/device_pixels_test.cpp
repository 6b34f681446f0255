#include "view/device_pixels.h"

#include <functional>

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "view/card_drawing.h"
#include "view/card_motion.h"
#include "view/table_marks.h"

namespace orv {
namespace {

constexpr QRgb kCard = qRgb(240, 240, 200);

// A table whose every pixel differs, so that a block painted one device
// pixel off, or a pixel left out, shows.
QImage Table(qreal ratio) {
  const QImage logical = test::Painted(160, 170, [](int x, int y) { return qRgb(x, y, (x + y) % 7); });
  if (ratio == 1.0) return logical;
  QImage doubled = logical.scaled(logical.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  doubled.setDevicePixelRatio(2);
  return doubled;
}

QImage Doubled(const QImage& picture) {
  return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

class DevicePixelsTest : public test::DrawingTest {};

// Everything drawn pixel by pixel (dots, dither, hatches, inversion,
// corners, shadows) gives at ratio 2 exactly the ratio-1 picture with
// every pixel doubled.
TEST_F(DevicePixelsTest, PixelPatternsAtRatioTwoAreTheRatioOnePatternsDoubled) {
  const QRect card(20, 30, 71, 96);
  struct Case {
    const char* what;
    std::function<void(QImage&)> paint;
  };
  const Case cases[] = {
      {"dotted foundation mark", [&](QImage& t) { DrawFoundationMark(t, card, 1, 5); }},
      {"solid foundation mark", [&](QImage& t) { DrawFoundationMark(t, card, 2, 5); }},
      {"backward diagonals", [&](QImage& t) { DrawFoundationMark(t, card, 3, 1); }},
      {"cross", [&](QImage& t) { DrawFoundationMark(t, card, 4, 1); }},
      {"diagonal cross", [&](QImage& t) { DrawFoundationMark(t, card, 5, 1); }},
      {"selected card", [&](QImage& t) {
         const QImage background = t;
         MarkSelectedCard(t, card, kLoneCardCorners, CornerPictures{&background, nullptr});
       }},
      {"lifted card with its shadow", [&](QImage& t) {
         DrawLiftedBlock(t, test::SolidAt(t.devicePixelRatio(), 71, 96, kCard), card.topLeft(), true, 96,
                         Pictures());
       }},
      {"lifted run with its dithered shadow", [&](QImage& t) {
         const QImage one = test::SolidAt(t.devicePixelRatio(), 71, 96, kCard);
         DrawLiftedBlock(t, RunPicture({one, one}, 20), card.topLeft(), true, 96, Pictures());
       }},
  };
  for (const auto& c : cases) {
    QImage one = Table(1);
    QImage two = Table(2);
    c.paint(one);
    c.paint(two);
    ASSERT_EQ(two.size(), QSize(320, 340)) << c.what;
    EXPECT_TRUE(two == Doubled(one).convertToFormat(two.format())) << c.what;
  }
}

TEST(DeviceRectTest, NeighbouringLogicalPixelsMeetWithoutGapOrOverlap) {
  for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    const QImage image = test::SolidAt(ratio, 40, 10, 0);
    int expectedLeft = 0;
    for (int x = 0; x < 40; ++x) {
      const QRect block = DeviceRect(image, QRect(x, 0, 1, 1));
      EXPECT_EQ(block.left(), expectedLeft) << ratio << " " << x;
      EXPECT_GE(block.width(), 1) << ratio << " " << x;
      expectedLeft = block.left() + block.width();
    }
    EXPECT_EQ(expectedLeft, image.width()) << ratio;
  }
}

}  // namespace
}  // namespace orv
