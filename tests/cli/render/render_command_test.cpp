// The render command, checked on the pictures it writes: the size asked for,
// cards where the first Spider pile lies, and one line and status 2 for
// every way the command line or the output can be wrong.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../run_cli.h"
#include "support/temp_dir.h"

namespace orv::cli {
namespace {

std::vector<std::string> RenderArgs(const test::TempDir& dir, std::vector<std::string> options) {
  std::vector<std::string> args = {"render", "18", "1234567890123", "--out", dir / "table.png"};
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

// The table's shading changes only downwards, and nothing of Spider reaches
// the right edge at 1280 pixels: a pixel unlike the right edge of its row
// shows a card, a symbol or a pile.
bool ShowsTable(const QImage& picture, int x, int y) {
  return picture.pixel(x, y) == picture.pixel(picture.width() - 1, y);
}

TEST(RenderCommand, WritesTheAskedSizeWithTheFirstPileInPlace) {
  struct Case {
    std::vector<std::string> options;
    QSize pixels;
  };
  const Case cases[] = {
      {{}, {1280, 800}},
      {{"--size", "1280x800", "--scale", "2"}, {2560, 1600}},
      {{"--scale", "3"}, {3840, 2400}},
  };
  // The top card of the first pile, left of its picture and below its index;
  // and the table under the piles.
  const QPoint pile(225, 200), below(225, 400);
  for (const auto& c : cases) {
    test::TempDir dir;
    const Result r = RunCli(RenderArgs(dir, c.options));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QImage picture(QString::fromStdString(dir / "table.png"));
    ASSERT_EQ(picture.width(), c.pixels.width()) << ::testing::PrintToString(c.options);
    ASSERT_EQ(picture.height(), c.pixels.height()) << ::testing::PrintToString(c.options);
    const int scale = c.pixels.width() / 1280;
    EXPECT_FALSE(ShowsTable(picture, pile.x() * scale, pile.y() * scale)) << ::testing::PrintToString(c.options);
    EXPECT_TRUE(ShowsTable(picture, below.x() * scale, below.y() * scale)) << ::testing::PrintToString(c.options);
  }
}

// The lowest row and the leftmost column that show anything but table.
QPoint TableExtent(const QImage& picture) {
  QPoint extent(picture.width(), 0);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (!ShowsTable(picture, x, y)) extent = {std::min(extent.x(), x), y};
  return extent;
}

TEST(RenderCommand, ForcedCardSizesGrowTheTableInOrder) {
  test::TempDir dir;
  QPoint former(1280, 0);
  for (const char* letter : {"L", "M", "B", "S", "X"}) {
    const Result r = RunCli(RenderArgs(dir, {"--card-size", letter}));
    ASSERT_EQ(r.status, 0) << r.err;
    const QPoint extent = TableExtent(QImage(QString::fromStdString(dir / "table.png")));
    // Centred piles: larger cards reach further left and further down.
    EXPECT_LT(extent.x(), former.x()) << letter;
    EXPECT_GT(extent.y(), former.y()) << letter;
    former = extent;
  }
}

TEST(RenderCommand, RefusesWithOneLineAndStatusTwo) {
  test::TempDir dir;
  // A program folder with the catalogue but no pictures.
  test::TempDir bare;
  std::ifstream built(test::ProgramDir() + "GAMES.DAT", std::ios::binary);
  bare.Write("GAMES.DAT", std::string(std::istreambuf_iterator<char>(built), std::istreambuf_iterator<char>()));

  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
    std::string programFolder = test::ProgramDir();
  };
  const Case cases[] = {
      {{"render", "17", "1"}, "not in the catalogue"},
      {{"render", "abc", "1"}, "not a game number"},
      {{"render", "18", "12a"}, "not a deal number"},
      {{"render", "18", "12345678901234"}, "not a deal number"},
      {{"render", "18"}, "expects GAME and DEAL"},
      {{"render", "18", "1", "2"}, "expects GAME and DEAL"},
      {{"render", "18", "1", "--size", "1280"}, "--size expects WxH"},
      {{"render", "18", "1", "--size", "1280x"}, "--size expects WxH"},
      {{"render", "18", "1", "--size", "x800"}, "--size expects WxH"},
      {{"render", "18", "1", "--size", "-1280x800"}, "--size expects WxH"},
      {{"render", "18", "1", "--size", "639x480"}, "--size expects WxH"},
      {{"render", "18", "1", "--size", "3841x800"}, "--size expects WxH"},
      {{"render", "18", "1", "--size", "99999999999x800"}, "--size expects WxH"},
      {{"render", "18", "1", "--size"}, "--size expects WxH"},
      {{"render", "18", "1", "--card-size", "Q"}, "--card-size expects one of"},
      {{"render", "18", "1", "--card-size", "b"}, "--card-size expects one of"},
      {{"render", "18", "1", "--card-size", "BS"}, "--card-size expects one of"},
      {{"render", "18", "1", "--scale", "0"}, "--scale expects"},
      {{"render", "18", "1", "--scale", "5"}, "--scale expects"},
      {{"render", "18", "1", "--scale", "1.5"}, "--scale expects"},
      {{"render", "18", "1", "--scale", "+2"}, "--scale expects"},
      {{"render", "18", "1", "--out"}, "--out expects"},
      {{"render", "18", "1", "--colour", "red"}, "unknown option"},
      {{"render", "18", "1", "--out", dir / "no folder/table.png"}, "cannot write"},
      {{"render", "18", "1", "--out", dir.path()}, "cannot write"},
      {{"render", "18", "1", "--out", dir / "t.png"}, "SOL.RGF", bare.path()},
      {{"render", "18", "1", "--out", dir / "t.png"}, "GAMES.DAT", dir.path()},
  };
  for (const auto& c : cases) {
    const Result r = RunCli(c.args, c.programFolder);
    const std::string what = ::testing::PrintToString(c.args);
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_EQ(r.out, "") << what;
    EXPECT_EQ(r.err.rfind("orvane-cli render: ", 0), 0u) << what << '\n' << r.err;
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << what << '\n' << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": one line\n" << r.err;
  }
  // Nothing half-written is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 0);
}

}  // namespace
}  // namespace orv::cli
