#include "view/card_motion.h"

#include <vector>

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace orv {
namespace {

using test::Solid;

TEST(FlightStepTest, ShortFlightsCrawlAndLongOnesSpeedUp) {
  struct Case {
    int distance;
    bool smallSteps;
    int step;
  };
  const Case cases[] = {
      {10, false, 2},   {500, false, 48}, {100, false, 19}, {1000, false, 60},
      {10, true, 1},    {500, true, 43},
      // Never a standstill while there is a distance left, never past it.
      {1, false, 1},    {2, true, 1},     {0, false, 0},    {-500, false, 48},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlightStep(c.distance, c.smallSteps), c.step) << c.distance << (c.smallSteps ? " small" : "");
}

TEST(FlightPointsTest, LongerAxisLeadsAndTheOtherFollowsInProportion) {
  // 100 across in steps of 19; 30 down in proportion, truncated.
  const std::vector<QPoint> across = FlightPoints({0, 0}, {100, 30}, {});
  const std::vector<QPoint> expected{{19, 5}, {38, 11}, {57, 17}, {76, 22}, {95, 28}, {100, 30}};
  EXPECT_EQ(across, expected);

  // Up and to the left: the vertical axis leads when strictly longer.
  const std::vector<QPoint> up = FlightPoints({200, 200}, {190, 100}, {});
  ASSERT_FALSE(up.empty());
  EXPECT_EQ(up.front(), QPoint(199, 181));  // -1.9 truncates toward the start
  EXPECT_EQ(up.back(), QPoint(190, 100));

  // A tie goes to the horizontal axis.
  EXPECT_EQ(FlightPoints({0, 0}, {40, 40}, {}).front(), QPoint(9, 9));
}

TEST(FlightPointsTest, LiftedCardsLandNinePixelsUpLeftThenSettle) {
  const std::vector<QPoint> points = FlightPoints({0, 0}, {109, 9}, {.lift = true});
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points[points.size() - 3], QPoint(100, 0));
  EXPECT_EQ(points[points.size() - 2], QPoint(100, 0));
  EXPECT_EQ(points.back(), QPoint(109, 9));
  // The flight itself keeps to the lifted line.
  for (size_t i = 0; i + 1 < points.size(); ++i) EXPECT_EQ(points[i].y(), 0) << i;
}

TEST(FlightPointsTest, AFlightWithNoDistanceStillArrives) {
  EXPECT_EQ(FlightPoints({5, 5}, {5, 5}, {}), std::vector<QPoint>{QPoint(5, 5)});
  EXPECT_EQ(FlightPoints({0, 0}, {1, 0}, {.smallSteps = true}), std::vector<QPoint>{QPoint(1, 0)});
}

TEST(FlightStepDelayTest, SmallStepsWaitLess) {
  struct Case {
    int speed;
    bool smallSteps, modern;
    int delay;
  };
  const Case cases[] = {
      {10, false, true, 10}, {10, true, true, 5}, {10, true, false, 2}, {0, false, true, 0}, {-4, true, true, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlightStepDelay(c.speed, c.smallSteps, c.modern), c.delay) << c.speed << c.smallSteps << c.modern;
}

constexpr QRgb kTable = qRgb(255, 255, 255);
constexpr QRgb kCard = qRgb(240, 240, 200);
constexpr QRgb kBlack = qRgb(0, 0, 0);

class LiftedBlockTest : public test::DrawingTest {
 protected:
  QImage target = Solid(300, 300, kTable);
};

TEST_F(LiftedBlockTest, OneCardCastsTheShadowPicturesAndClosesTheCorner) {
  const QRect block = DrawLiftedBlock(target, Solid(71, 96, kCard), {20, 20}, true, 96, Pictures());
  EXPECT_EQ(block, QRect(20, 20, 71, 96));
  // Right strip from 7 below the top, bottom strip from 8 right of the left edge.
  EXPECT_EQ(target.pixel(91, 27), test::kRightShadowColour);
  EXPECT_EQ(target.pixel(91, 26), kTable);
  EXPECT_EQ(target.pixel(28, 116), test::kBottomShadowColour);
  EXPECT_EQ(target.pixel(27, 116), kTable);
  EXPECT_EQ(target.pixel(91, 116), kBlack);
  EXPECT_EQ(target.pixel(92, 117), kBlack);
  EXPECT_EQ(target.pixel(90, 115), kCard);
}

TEST_F(LiftedBlockTest, RunCastsADitheredBandAndNoShadowWhenOff) {
  const QImage run = RunPicture({Solid(71, 96, kCard), Solid(71, 96, kCard)}, 20);
  ASSERT_EQ(run.size(), QSize(71, 116));
  DrawLiftedBlock(target, run, {20, 20}, true, 96, Pictures());
  // Right band: x 91-97 from y 27; every second pixel black.
  EXPECT_EQ(target.pixel(91, 27), kBlack);
  EXPECT_EQ(target.pixel(92, 27), kTable);
  EXPECT_EQ(target.pixel(97, 27), kBlack);
  EXPECT_EQ(target.pixel(98, 27), kTable);
  EXPECT_EQ(target.pixel(91, 25), kTable);
  // Bottom band: from x 28, rows 136-142.
  EXPECT_EQ(target.pixel(28, 136), kBlack);
  EXPECT_EQ(target.pixel(29, 136), kTable);
  EXPECT_EQ(target.pixel(26, 136), kTable);
  EXPECT_EQ(target.pixel(28, 142), kBlack);
  EXPECT_EQ(target.pixel(28, 144), kTable);
  // Not the shadow pictures of a single card.
  EXPECT_NE(target.pixel(92, 28), test::kRightShadowColour);

  QImage plain = Solid(300, 300, kTable);
  DrawLiftedBlock(plain, Solid(71, 96, kCard), {20, 20}, false, 96, Pictures());
  EXPECT_EQ(plain.pixel(91, 27), kTable);
  EXPECT_EQ(plain.pixel(91, 116), kTable);
  EXPECT_EQ(plain.pixel(90, 115), kCard);
}

TEST_F(LiftedBlockTest, NothingToLiftPaintsNothing) {
  EXPECT_TRUE(DrawLiftedBlock(target, QImage(), {20, 20}, true, 96, Pictures()).isEmpty());
  EXPECT_TRUE(RunPicture({}, 20).isNull());
  EXPECT_EQ(target.pixel(91, 116), kTable);
}

}  // namespace
}  // namespace orv
