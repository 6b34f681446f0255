// Painting one card or back onto an image, with the corner rounding that
// makes the rectangular pictures look like rounded cards: before a picture
// lands, its corner pixels are replaced by what lies beneath.
#pragma once

#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "cards/card_table.h"

namespace orv {

class CardPictures;

// Where a corner's pixels come from.
enum class CornerSource {
  Target,      // what the target held before the card landed (the card below)
  Background,  // the clean background picture
  Table,       // the table picture as shown
  Silver,      // (192,192,192): the side of a stacked pile
};

struct CardCorners {
  CornerSource topLeft;
  CornerSource topRight;
  CornerSource bottomLeft;
  CornerSource bottomRight;
  bool operator==(const CardCorners&) const = default;
};

// The corners of a card of a pile: tableau fans to the right (kinds 2 and
// 6) show the card on their left through the left corners, the fan to the
// left (kind 10) the mirror; every other pile shows the card below through
// the top corners and the background through the bottom ones. `stacked`
// (stock group, edged foundations, a deal origin) gives the bottom-right
// corner the silver side of the pile.
CardCorners CornersForPile(PileGroup group, int kind, bool stacked);
// The bottom card of a pile, or a pile of one card.
inline constexpr CardCorners kLoneCardCorners{CornerSource::Background, CornerSource::Background,
                                              CornerSource::Background, CornerSource::Background};

// The pictures the corners are read from, in the target's coordinates and
// at its device pixel ratio. A null table means the target is the table
// picture itself; a missing picture or a pixel outside it leaves the
// card's own pixel.
struct CornerPictures {
  const QImage* background = nullptr;
  const QImage* table = nullptr;
};

// Logical pixels replaced at each corner: the corner and its two edge
// neighbours, or the corner alone on the smallest cards ("L", 25 pixels
// wide). On a HiDPI picture each is its whole block of device pixels.
int CornerPixelCount(int cardWidth);

// The logical pixels replaced at the corners of `card`, each with its
// source.
struct CornerPixel {
  QPoint at;
  CornerSource source;
};
std::vector<CornerPixel> CornerPixelsOf(QRect card, CardCorners corners);

// Paints `picture` at `at` with rounded corners; returns the painted
// rectangle in logical pixels (empty when the picture is null).
QRect DrawCardPicture(QImage& target, const QImage& picture, QPoint at, CardCorners corners,
                      const CornerPictures& from);
// Rounds the corners of a card already on the target (a card that became
// the lone card of its pile, an inverted selection). Target corners stand
// for nothing here and are left alone.
void RoundCorners(QImage& target, QRect card, CardCorners corners, const CornerPictures& from);

// A face-up card by number; a number with no face (the gap code, a damaged
// code) paints nothing.
QRect DrawCard(QImage& target, const CardPictures& pictures, int card, QPoint at, CardCorners corners,
               const CornerPictures& from);
// The current back; a place off the table (x or y below -9999) paints nothing.
QRect DrawCardBack(QImage& target, const CardPictures& pictures, QPoint at, CardCorners corners,
                   const CornerPictures& from);

}  // namespace orv
