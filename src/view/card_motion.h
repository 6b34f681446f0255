// Cards in motion: the path of a flying card and the picture of a lifted
// card or run with its shadow.
#pragma once

#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

namespace orv {

class CardPictures;

// Pixels a flight advances per step along its longer axis, over a distance
// of `distance` pixels: short flights take small steps, long ones speed
// up. The small-step option (the deal) takes nine tenths of that. Never 0
// while there is a distance left, so a flight always arrives.
int FlightStep(int distance, bool smallSteps);

struct FlightOptions {
  bool lift = false;  // the card flies lifted 9 pixels up-left and settles
  bool smallSteps = false;
};
// Every point the card is shown at, in order, ending at `to`.
std::vector<QPoint> FlightPoints(QPoint from, QPoint to, FlightOptions options);

// The wait between steps in milliseconds for a move speed setting of
// `speed`; the small steps wait half as long (a quarter on older systems).
int FlightStepDelay(int speed, bool smallSteps, bool modernSystem);

// The picture of a moving run: each card `stepY` below the one before.
QImage RunPicture(const std::vector<QImage>& cards, int stepY);

// Paints a lifted card or run at `at`, with its shadow when `shadowed`: a
// single card (no taller than `cardHeight`) casts the two shadow pictures,
// a taller run a dithered black band. Returns the block's rectangle.
QRect DrawLiftedBlock(QImage& target, const QImage& block, QPoint at, bool shadowed, int cardHeight,
                      const CardPictures& pictures);

}  // namespace orv
