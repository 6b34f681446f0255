// The selection dialog's miniature: the gradient it stands on, the small
// pictures cut from the module, and a preview file line drawn in place.
#include "view/preview_drawing.h"

#include <gtest/gtest.h>

#include "games/preview_file.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

class PreviewDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module = ResourceModule::Open(test::ProgramDir() + "SOL.RGF");
    ASSERT_TRUE(module) << "the build writes SOL.RGF into " << test::ProgramDir();
    painter = std::make_unique<PreviewPainter>(module.get());
  }
  static QImage Blank() {
    QImage image(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }

  std::unique_ptr<ResourceModule> module;
  std::unique_ptr<PreviewPainter> painter;
};

TEST(PreviewBackground, RunsFromGreenAtTheTopToBlackAtTheBottom) {
  const QImage image = PreviewBackground();
  ASSERT_EQ(image.size(), QSize(kPreviewWidth, kPreviewHeight));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 127, 0)) << "the top band reaches the top edge";
  EXPECT_EQ(image.pixelColor(kPreviewWidth - 1, kPreviewHeight - 1), QColor(0, 0, 0));
  // Band i spans from bottom - (i + 1) * h / 256 to bottom - i * h / 256.
  EXPECT_EQ(image.pixelColor(10, kPreviewHeight - 1 - 100 * kPreviewHeight / 256), QColor(0, 50, 0));
  int last = 256;
  for (int y = 0; y < kPreviewHeight; ++y) {
    const QColor c = image.pixelColor(5, y);
    EXPECT_EQ(c.red(), 0);
    EXPECT_EQ(c.blue(), 0);
    EXPECT_LE(c.green(), last) << "darker downwards, at " << y;
    last = c.green();
  }
}

TEST_F(PreviewDrawingTest, EveryCodeHasItsPictureAtTheSmallestCardSize) {
  for (int code = 1; code <= kPreviewLastCode; ++code) {
    const QImage& picture = painter->Picture(code);
    ASSERT_FALSE(picture.isNull()) << "code " << code;
    if (code <= kPreviewStockStop + 3) {
      EXPECT_EQ(picture.size(), QSize(kPreviewCardWidth, kPreviewCardHeight)) << code;
    }
  }
  EXPECT_TRUE(painter->Picture(0).isNull());
  EXPECT_TRUE(painter->Picture(100).isNull());
  // The ace of hearts and the king of spades are different cards.
  EXPECT_NE(painter->Picture(1), painter->Picture(52));
}

TEST_F(PreviewDrawingTest, ALineDrawsItsPicturesOffsetIntoThePreview) {
  // Game 2's line puts the card back (54) at (10, 20) and the ace of hearts
  // at (200, 100); line 0 and 1 hold nothing for their games.
  const std::vector<std::string> lines{"", "", EncodePreviewLine({{kPreviewBack, 10, 20}, {1, 200, 100}})};
  QImage preview = Blank();
  EXPECT_TRUE(painter->Draw(preview, lines, 2));
  const QImage& back = painter->Picture(kPreviewBack);
  const QPoint middle(kPreviewCardWidth / 2, kPreviewCardHeight / 2);
  EXPECT_EQ(preview.pixel(QPoint(10 + kPreviewOffsetX, 20 + kPreviewOffsetY) + middle), back.pixel(middle));
  const QImage& ace = painter->Picture(1);
  EXPECT_EQ(preview.pixel(QPoint(200 + kPreviewOffsetX, 100 + kPreviewOffsetY) + middle), ace.pixel(middle));
  EXPECT_EQ(preview.pixelColor(150, 5), PreviewBackground().pixelColor(150, 5)) << "the gradient elsewhere";
}

TEST_F(PreviewDrawingTest, WithoutALineTheBackgroundShowsAndFewColoursArePlainGreen) {
  QImage preview = Blank();
  EXPECT_FALSE(painter->Draw(preview, {}, 5));
  EXPECT_EQ(preview.pixelColor(0, kPreviewHeight - 1), QColor(0, 0, 0)) << "the white is painted over";
  QImage plain = Blank();
  EXPECT_FALSE(painter->Draw(plain, {"x"}, 0, true));
  EXPECT_EQ(plain.pixelColor(0, kPreviewHeight - 1), QColor(0, 128, 0));
  EXPECT_EQ(plain.pixelColor(kPreviewWidth - 1, 0), QColor(0, 128, 0));
}

}  // namespace
}  // namespace orv
