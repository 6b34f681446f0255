#include "view/table_marks.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "cards/card.h"
#include "picture_fixture.h"

namespace orv {
namespace {

using test::Solid;

constexpr QRgb kWhite = qRgb(255, 255, 255);

TEST(MarkColourTest, FifteenColoursAndBlackForAnyOther) {
  struct Case {
    int index;
    QRgb colour;
  };
  const Case cases[] = {
      {0, qRgb(0, 0, 0)},       {1, qRgb(0, 0, 255)},     {4, qRgb(255, 185, 220)}, {5, qRgb(255, 70, 70)},
      {7, qRgb(0, 0, 160)},     {9, qRgb(0, 128, 64)},    {11, qRgb(128, 0, 64)},   {14, qRgb(192, 192, 192)},
      {15, qRgb(0, 0, 0)},      {-1, qRgb(0, 0, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkColour(c.index).rgb(), c.colour) << c.index;
}

TEST(FoundationCompleteTest, OwnCountOrTheGamesMaximum) {
  GameParameters params;
  params.Set(P::FoundationMaxCards, 13);
  params.Set(P::FoundationCompleteCount + 0, -1);
  params.Set(P::FoundationCompleteCount + 1, 26);
  EXPECT_TRUE(IsFoundationComplete(params, 0, 13));
  EXPECT_FALSE(IsFoundationComplete(params, 0, 12));
  EXPECT_TRUE(IsFoundationComplete(params, 1, 26));
  EXPECT_FALSE(IsFoundationComplete(params, 1, 13));
}

// Marks a card at (10, 10) on white; the colour's pixels inside the card.
std::set<std::pair<int, int>> Marked(int type, QImage* out = nullptr) {
  QImage target = Solid(100, 120, kWhite);
  DrawFoundationMark(target, QRect(10, 10, 71, 96), type, 1);
  std::set<std::pair<int, int>> marked;
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x)
      if (target.pixel(x, y) == qRgb(0, 0, 255)) marked.insert({x, y});
  if (out != nullptr) *out = target;
  return marked;
}

TEST(FoundationMarkTest, SolidMarkLeavesTheLeftColumnAndTopRow) {
  const auto marked = Marked(2);
  EXPECT_EQ(marked.size(), 70u * 95u);
  EXPECT_FALSE(marked.contains({10, 50}));
  EXPECT_FALSE(marked.contains({40, 10}));
  EXPECT_TRUE(marked.contains({11, 11}));
  EXPECT_TRUE(marked.contains({80, 105}));
  EXPECT_FALSE(marked.contains({81, 105}));
}

TEST(FoundationMarkTest, DotsEverySecondPixelWithTheCornersClear) {
  const auto marked = Marked(1);
  EXPECT_TRUE(marked.contains({13, 11}));
  EXPECT_TRUE(marked.contains({13, 13}));
  EXPECT_FALSE(marked.contains({12, 11}));
  EXPECT_FALSE(marked.contains({13, 12}));
  EXPECT_FALSE(marked.contains({11, 11}));  // the overlay's corner
  EXPECT_FALSE(marked.contains({10, 10}));
}

TEST(FoundationMarkTest, HatchesArePartialAndDifferFromEachOther) {
  std::vector<std::set<std::pair<int, int>>> hatches;
  for (int type : {3, 4, 5}) {
    hatches.push_back(Marked(type));
    EXPECT_GT(hatches.back().size(), 200u) << type;
    EXPECT_LT(hatches.back().size(), 70u * 95u / 2) << type;
    for (auto [x, y] : hatches.back()) {
      ASSERT_TRUE(x >= 11 && x <= 80 && y >= 11 && y <= 105) << type << ": " << x << "," << y;
    }
  }
  EXPECT_NE(hatches[0], hatches[1]);
  EXPECT_NE(hatches[1], hatches[2]);
  EXPECT_NE(hatches[0], hatches[2]);
  // Cross hatch: whole horizontal lines; backward diagonals: none.
  auto hasFullRow = [](const std::set<std::pair<int, int>>& pixels) {
    for (int y = 11; y <= 105; ++y) {
      int count = 0;
      for (int x = 11; x <= 80; ++x) count += pixels.contains({x, y}) ? 1 : 0;
      if (count == 70) return true;
    }
    return false;
  };
  EXPECT_FALSE(hasFullRow(hatches[0]));
  EXPECT_TRUE(hasFullRow(hatches[1]));
}

// The pattern keeps to the card: a card half off the picture shows the
// same part of its mark as it would on a larger picture.
TEST(FoundationMarkTest, ACardPartlyOffThePictureShowsItsPartOfTheMark) {
  for (int type : {1, 2, 3, 4, 5}) {
    QImage cut = Solid(60, 60, kWhite);
    QImage whole = Solid(200, 200, kWhite);
    DrawFoundationMark(cut, QRect(-30, -45, 71, 96), type, 1);
    DrawFoundationMark(whole, QRect(70, 55, 71, 96), type, 1);
    EXPECT_EQ(cut, whole.copy(100, 100, 60, 60)) << type;
  }
}

TEST(FoundationMarkTest, NoMarkOrAnUnknownOnePaintsNothing) {
  for (int type : {0, 6, -1}) EXPECT_TRUE(Marked(type).empty()) << type;
  QImage none;
  DrawFoundationMark(none, QRect(10, 10, 71, 96), 2, 1);
}

TEST(SelectionTest, OrderOfTheSelectedCards) {
  struct Case {
    int family;
    const char* selection;
    std::vector<int> order;
  };
  const Case cases[] = {
      {3, "001014027", {1, 14, 27}},
      {67, "001014027", {27, 14, 1}},
      {3, "001x14000027", {1, 27}},  // damaged codes and gaps are no cards
      {3, "00", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SelectionOrder(c.family, c.selection), c.order) << c.selection;
}

TEST(SelectionTest, SelectedCardIsInvertedWithItsCornersRoundedAgain) {
  QImage target = Solid(100, 120, qRgb(200, 100, 50));
  const QImage background = Solid(100, 120, qRgb(0, 128, 0));
  MarkSelectedCard(target, QRect(10, 10, 71, 96), kLoneCardCorners, CornerPictures{&background, nullptr});
  EXPECT_EQ(target.pixel(40, 50), qRgb(55, 155, 205));
  EXPECT_EQ(target.pixel(10, 10), qRgb(0, 128, 0));
  EXPECT_EQ(target.pixel(80, 105), qRgb(0, 128, 0));
  EXPECT_EQ(target.pixel(81, 50), qRgb(200, 100, 50));
  // Partly off the picture: the visible part only.
  MarkSelectedCard(target, QRect(60, 100, 71, 96), kLoneCardCorners, CornerPictures{});
  EXPECT_EQ(target.pixel(99, 119), qRgb(55, 155, 205));
}

TEST(SelectionTest, SelectedCardOnAnotherKeepsTheCardBelowAtItsTopCorners) {
  // A card lying on another, drawn: the card below shows through its top
  // corners, the table through the bottom ones. That card below is not
  // selected: its pixels stay, and marking twice gives the card back.
  const QRect card(10, 10, 71, 96);
  const CardCorners corners = CornersForPile(PileGroup::Foundation, 0, false);
  const QImage background = Solid(100, 120, qRgb(0, 128, 0));
  QImage target = Solid(100, 120, qRgb(200, 100, 50));
  for (const CornerPixel& p : CornerPixelsOf(card, corners))
    target.setPixel(p.at, p.source == CornerSource::Target ? qRgb(1, 2, 3) : qRgb(0, 128, 0));
  const QImage drawn = target;
  MarkSelectedCard(target, card, corners, CornerPictures{&background, nullptr});
  EXPECT_EQ(target.pixel(10, 10), qRgb(1, 2, 3));
  EXPECT_EQ(target.pixel(79, 10), qRgb(1, 2, 3));
  EXPECT_EQ(target.pixel(10, 105), qRgb(0, 128, 0));
  EXPECT_EQ(target.pixel(40, 50), qRgb(55, 155, 205));
  MarkSelectedCard(target, card, corners, CornerPictures{&background, nullptr});
  EXPECT_TRUE(target == drawn);
}

// Card numbers by rank and suit (0 hearts ... 3 spades) of the first deck.
int Card(int rank, int suit) { return suit * 13 + rank; }
std::string Pile(std::initializer_list<int> cards) {
  std::string pile;
  for (int card : cards) pile += CardCode(card);
  return pile;
}
constexpr int kJoker = kFirstJoker;

TEST(JokerMarkerTest, JokerStandsForTheCardItReplaces) {
  struct Case {
    std::string foundation;
    bool found;
    int value, suit;
    const char* text;
  };
  const std::string fourClubs = Pile({Card(1, 2), Card(2, 2), Card(3, 2), Card(4, 2)});
  const Case cases[] = {
      // Above a Jack, a 9 and a 4: the suit of the pile's bottom card.
      {Pile({Card(9, 1), Card(10, 1), Card(11, 0), kJoker}), true, 12, 1, "Joker= Q"},
      {Pile({Card(9, 3), kJoker}), true, 10, 3, "Joker=10"},
      {fourClubs + CardCode(kJoker), true, 5, 2, "Joker = 5"},
      // Alone, it stands for nothing yet; with a 5 on it, for the 4 of the 5's suit.
      {Pile({kJoker}), true, 14, -1, ""},
      {Pile({kJoker, Card(5, 2)}), true, 4, 2, "Joker = 4"},
      // Above a King on a short pile it starts again at the Ace.
      {Pile({Card(13, 0), kJoker}), true, 1, 0, "Joker = A"},
      {"", false, 0, -1, ""},
  };
  for (const auto& c : cases) {
    PileLists piles;
    piles.foundations[1] = c.foundation;
    const JokerMarker marker = FindJokerMarker(piles, 4);
    SCOPED_TRACE(c.foundation);
    EXPECT_EQ(marker.found, c.found);
    if (!c.found) continue;
    EXPECT_EQ(marker.foundation, 1);
    EXPECT_EQ(marker.value, c.value);
    EXPECT_EQ(marker.suit, c.suit);
    EXPECT_EQ(JokerMarkerText(marker.value, true), c.text);
  }
}

TEST(JokerMarkerTest, KeyTellsWhereTheJokerLies) {
  PileLists piles;
  piles.foundations[0] = Pile({Card(1, 0)});
  piles.foundations[1] = Pile({Card(1, 1), Card(2, 1), kJoker});
  EXPECT_EQ(FindJokerMarker(piles, 2).key, 100 * 1 + 7 + 100);
  // None on the foundations in play: past the last code of the last one.
  EXPECT_EQ(FindJokerMarker(piles, 1).key, 100 * 1 + 4 + 100);
  EXPECT_FALSE(FindJokerMarker(piles, 1).found);
  // A damaged count reads the lists it has.
  EXPECT_TRUE(FindJokerMarker(piles, 99).found);
  EXPECT_EQ(FindJokerMarker(piles, -3).key, 101);
  // A damaged code below the joker is no card: no suit to show.
  piles.foundations[0] = "0x1" + CardCode(kJoker);
  const JokerMarker damaged = FindJokerMarker(piles, 2);
  EXPECT_TRUE(damaged.found);
  EXPECT_EQ(damaged.foundation, 0);
  EXPECT_EQ(damaged.suit, -1);
}

TEST(JokerMarkerTest, TextAwayFromNinetySixDotsPerInchAndBox) {
  EXPECT_EQ(JokerMarkerText(12, false), "J= Q");
  EXPECT_EQ(JokerMarkerText(10, false), "J=10");
  EXPECT_EQ(JokerMarkerText(13, false), "J = K");
  for (int value : {0, 14, -1}) EXPECT_EQ(JokerMarkerText(value, true), "") << value;
  EXPECT_EQ(JokerMarkerBox(100, 50, 71, true), QRect(106, 30, 59, 16));
  EXPECT_EQ(JokerMarkerBox(100, 50, 71, false), QRect(106, 30, 59, 17));
}

// Text needs the application's fonts.
class JokerMarkerDrawingTest : public ::testing::Test {
 protected:
  int argc = 1;
  char name[7] = "orvane";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
};

// The text's pixels depend on the fonts installed; the box does not.
TEST_F(JokerMarkerDrawingTest, MarkerBoxIsWhiteWithItsShadowLinesAndTheSuit) {
  QImage target = Solid(120, 60, qRgb(0, 128, 0));
  const QRect box = JokerMarkerBox(20, 50, 71, true);
  DrawJokerMarker(target, box, JokerMarkerText(12, true), Solid(9, 9, qRgb(255, 0, 0)));
  EXPECT_EQ(target.pixel(box.left(), box.top()), kWhite);
  EXPECT_EQ(target.pixel(box.left(), box.bottom()), kWhite);
  EXPECT_EQ(target.pixel(box.left() + 1, box.bottom()), qRgb(0, 0, 0));
  EXPECT_EQ(target.pixel(box.right(), box.top()), kWhite);
  EXPECT_EQ(target.pixel(box.right(), box.top() + 1), qRgb(0, 0, 0));
  EXPECT_EQ(target.pixel(box.left() + 48, box.top() + 2), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(box.left() - 1, box.top()), qRgb(0, 128, 0));
  EXPECT_EQ(target.pixel(box.right() + 1, box.bottom()), qRgb(0, 128, 0));
}

}  // namespace
}  // namespace orv
