// The render command, checked on the pictures it writes: the size asked for,
// cards where the first Spider pile lies, the places it lists against the
// picture and the legal moves, and one line and status 2 for every way the
// command line or the output can be wrong.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "../run_cli.h"
#include "cards/table_layout.h"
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

// One line of a places file: "pile NAME CARD box", "move CARD FROM TARGET box",
// "click PILE CARD box" or "stock box" (with the stock's top card).
struct Place {
  std::string kind, card, from, target;
  QRect box;
};

std::vector<Place> ReadPlaces(const std::string& text) {
  std::vector<Place> places;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Place p;
    int left = 0, top = 0, right = 0, bottom = 0;
    words >> p.kind;
    if (p.kind == "pile") words >> p.from >> p.card;
    else if (p.kind == "move") words >> p.card >> p.from >> p.target;
    else if (p.kind == "click") words >> p.from >> p.card;
    else if (p.kind == "stock") p.card = "000";
    else ADD_FAILURE() << "not a place: " << line;
    words >> left >> top >> right >> bottom;
    EXPECT_TRUE(words && words.peek() == std::char_traits<char>::eof()) << "not a place: " << line;
    EXPECT_TRUE(p.card.size() == 3 && p.card.find_first_not_of("0123456789") == std::string::npos) << line;
    p.box = QRect(QPoint(left, top), QPoint(right, bottom));
    places.push_back(p);
  }
  return places;
}

const Place* PileLine(const std::vector<Place>& places, const std::string& name) {
  for (const auto& p : places)
    if (p.kind == "pile" && p.from == name) return &p;
  return nullptr;
}

// Renders Spider (1 suit) as a window of 1100x671 table pixels and 740
// outer pixels shows it on a 1280x800 screen; the places and the picture.
std::vector<Place> RenderPlaces(const test::TempDir& dir, const std::string& moves = "") {
  std::vector<std::string> args = {"render", "180", "1234567890123", "--size", "1100x671", "--screen", "1280x800",
                                   "--window-height", "740", "--places", dir / "places.txt",
                                   "--out", dir / "table.png"};
  if (!moves.empty()) args.insert(args.end(), {"--moves", moves});
  const Result r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return ReadPlaces(dir.Read("places.txt"));
}

TEST(RenderCommand, PlacesBoxTheCardsWhereThePictureShowsThem) {
  test::TempDir dir;
  const std::vector<Place> places = RenderPlaces(dir);
  const QImage picture(QString::fromStdString(dir / "table.png"));
  ASSERT_EQ(picture.size(), QSize(1100, 671));
  // The stock, eight foundations and ten tableau piles.
  ASSERT_EQ(std::count_if(places.begin(), places.end(), [](const Place& p) { return p.kind == "pile"; }), 19);
  ASSERT_NE(PileLine(places, "Mazzo"), nullptr);
  const QSize card = places.front().box.size();
  for (const auto& p : places) {
    EXPECT_EQ(p.box.size(), card) << p.kind << ' ' << p.from << ' ' << p.card;
    EXPECT_TRUE(picture.rect().contains(p.box)) << p.kind << ' ' << p.from << ' ' << p.card;
  }
  // Nothing of Spider reaches the left edge, so the pixel there is the
  // table of its row: a tableau pile's top card covers its box's lower
  // middle, and past its shadow the table shows again.
  auto table = [&](QPoint at) { return picture.pixel(at) == picture.pixel(0, at.y()); };
  for (const auto& p : places) {
    if (p.kind != "pile" || !p.from.starts_with("Fila")) continue;
    EXPECT_FALSE(table({p.box.center().x(), p.box.bottom() - 2})) << p.from;
    EXPECT_TRUE(table({p.box.center().x(), p.box.bottom() + 2 * kShadowOffset})) << p.from;
  }
}

TEST(RenderCommand, PlacesListTheLegalMovesFromTheirCards) {
  test::TempDir dir;
  const std::vector<Place> places = RenderPlaces(dir);
  std::set<std::string> listed;
  for (const auto& p : places) {
    if (p.kind != "move") continue;
    listed.insert(p.card + ' ' + p.target);
    // The lifted card lies in its pile's column, at or above the top card.
    const Place* from = PileLine(places, p.from);
    ASSERT_NE(from, nullptr) << p.from;
    EXPECT_EQ(p.box.left(), from->box.left()) << p.card;
    EXPECT_LE(p.box.top(), from->box.top()) << p.card;
  }
  std::istringstream in("legal\n");
  std::ostringstream out, err;
  ASSERT_EQ(cli::Run({"play", "180", "1234567890123"}, test::ProgramDir(), in, out, err), 0) << err.str();
  std::set<std::string> legal;
  std::istringstream answer(out.str());
  for (std::string line; std::getline(answer, line);)
    if (line != "stock") legal.insert(line);
  ASSERT_FALSE(legal.empty());
  EXPECT_EQ(listed, legal);

  // Played with --moves, the first move's card tops its target.
  const Place& first = *std::find_if(places.begin(), places.end(), [](const Place& p) { return p.kind == "move"; });
  const std::vector<Place> after = RenderPlaces(dir, first.card + ":" + first.target);
  ASSERT_NE(PileLine(after, first.target), nullptr);
  EXPECT_EQ(PileLine(after, first.target)->card, first.card);
  EXPECT_NE(PileLine(after, first.from)->card, first.card);
  // And a click on the stock taken back leaves the table as it was.
  test::TempDir again;
  EXPECT_EQ(RenderPlaces(again, "stock,undo").size(), places.size());
  EXPECT_EQ(again.Read("places.txt"), [&] {
    test::TempDir fresh;
    RenderPlaces(fresh);
    return fresh.Read("places.txt");
  }());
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
      {{"render", "18", "1", "--screen", "1280"}, "--screen expects WxH"},
      {{"render", "18", "1", "--size", "1280x800", "--screen", "1024x768"}, "larger than the screen"},
      {{"render", "18", "1", "--window-height", "479"}, "--window-height expects"},
      {{"render", "18", "1", "--window-height", "tall"}, "--window-height expects"},
      {{"render", "18", "1", "--moves"}, "--moves expects"},
      {{"render", "18", "1", "--moves", "045"}, "refuses '045'"},
      {{"render", "18", "1", "--moves", "999:Fila01"}, "refuses '999:Fila01'"},
      {{"render", "18", "1", "--moves", "stock,stoke"}, "refuses 'stoke'"},
      {{"render", "18", "1", "--places"}, "--places expects"},
      {{"render", "18", "1", "--places", dir / "no folder/p.txt"}, "cannot write"},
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
