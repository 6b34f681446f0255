// Marks painted over cards: completed foundations, the selection of the
// pairing games, and the value a joker on a foundation stands for.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

#include "cards/card_table.h"
#include "games/parameters.h"
#include "view/card_drawing.h"

namespace orv {

// Foundation mark types ("HighLights_Foundations_Mark").
enum class FoundationMark {
  None = 0,
  Dots = 1,  // every second pixel in the colour, the card showing between
  Solid = 2,
  BackwardDiagonals = 3,
  Cross = 4,
  DiagonalCross = 5,
};

// The fifteen mark colours ("HighLights_Foundations_Color"); an index
// outside the table gives black.
QColor MarkColour(int index);

// A foundation holding as many cards as a complete one of the game.
bool IsFoundationComplete(const GameParameters& params, int foundation, int cards);

// Marks a complete foundation's top card `card`, leaving its left column
// and top row as they are. An unknown type paints nothing.
void DrawFoundationMark(QImage& target, QRect card, int markType, int colourIndex);

// The selected cards (kept on the first foundation) in the order they are
// marked: some families mark them from the last to the first
// (FamilyRecord::selectionNewestFirst). Damaged codes
// are left out.
std::vector<int> SelectionOrder(int family, std::string_view selection);
// Inverts the selected card at `card`, then rounds its corners again; the
// corners that show the card below (Target) keep it as it was.
void MarkSelectedCard(QImage& target, QRect card, CardCorners corners, const CornerPictures& from);

// A joker on a foundation and the card it stands for.
struct JokerMarker {
  int key = 0;         // tells one joker position from another
  int foundation = 0;  // where the joker lies (the foundation count when none)
  bool found = false;
  int value = 0;  // 1-13; 14 when it stands for nothing yet
  int suit = -1;
};
// The first joker on the first `foundations` foundations, bottom up.
JokerMarker FindJokerMarker(const PileLists& piles, int foundations);
// "Joker= Q", "Joker=10", "Joker = 5" ("J" for "Joker" away from 96 pixels
// per inch); empty for a value that is no rank.
std::string JokerMarkerText(int value, bool standardDpi);
// The marker box above foundation `foundationX`, in window coordinates.
QRect JokerMarkerBox(int foundationX, int firstFoundationY, int cardWidth, bool standardDpi);
// A white box with a shadow line inside its bottom and right edges, the
// text in "Tahoma" 8 points and the suit picture at its right.
void DrawJokerMarker(QImage& target, QRect box, const std::string& text, const QImage& suitPicture);

}  // namespace orv
