#include "view/card_motion.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>

#include "view/card_pictures.h"
#include "view/device_pixels.h"

namespace orv {

namespace {

constexpr int kLiftOffset = 9;
constexpr int kShadowBand = 7;

void Advance(int& value, int target, int step) {
  value = value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// Every second logical pixel black in a band, the pattern fixed to the
// picture so that a moving run keeps the same dots.
void DitherBlack(QImage& target, QRect band) {
  band = band.intersected(LogicalRect(target));
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if ((x + y) % 2 == 0) FillLogicalPixel(target, {x, y}, qRgb(0, 0, 0));
}

}  // namespace

int FlightStep(int distance, bool smallSteps) {
  const double d = std::abs(distance);
  if (d == 0) return 0;
  int step = static_cast<int>(d / (d / 50 * 100 / 6.25 * 4 / 100 + 4) + 0.5);
  if (smallSteps) step = static_cast<int>(0.9 * step);
  return std::clamp(step, 1, static_cast<int>(d));
}

std::vector<QPoint> FlightPoints(QPoint from, QPoint to, FlightOptions options) {
  const QPoint end = options.lift ? to - QPoint(kLiftOffset, kLiftOffset) : to;
  const bool vertical = std::abs(end.y() - from.y()) > std::abs(end.x() - from.x());
  const int majorStart = vertical ? from.y() : from.x();
  const int majorEnd = vertical ? end.y() : end.x();
  const int minorStart = vertical ? from.x() : from.y();
  const int minorEnd = vertical ? end.x() : end.y();
  const int majorDistance = std::abs(majorEnd - majorStart);
  const int step = FlightStep(majorDistance, options.smallSteps);

  std::vector<QPoint> points;
  int major = majorStart;
  while (major != majorEnd) {
    Advance(major, majorEnd, step);
    const int percent = static_cast<int>(std::abs(major - majorStart) * 100.0 / majorDistance + 0.5);
    const int minor = minorStart + (minorEnd - minorStart) * percent / 100;
    points.push_back(vertical ? QPoint(minor, major) : QPoint(major, minor));
  }
  if (options.lift) {
    points.push_back(end);
    points.push_back(to);
  }
  if (points.empty() || points.back() != to) points.push_back(to);
  return points;
}

int FlightStepDelay(int speed, bool smallSteps, bool modernSystem) {
  if (speed <= 0) return 0;
  if (smallSteps) return modernSystem ? speed / 2 : speed / 4;
  return speed;
}

QImage RunPicture(const std::vector<QImage>& cards, int stepY) {
  int width = 0;
  int height = 0;
  qreal ratio = 1.0;
  for (size_t i = 0; i < cards.size(); ++i) {
    const QSize size = LogicalSize(cards[i]);
    width = std::max(width, size.width());
    height = std::max(height, static_cast<int>(i) * stepY + size.height());
    // As sharp as the sharpest card.
    ratio = std::max(ratio, cards[i].devicePixelRatio());
  }
  if (width == 0 || height == 0) return {};
  QImage run((QSizeF(width, height) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  run.setDevicePixelRatio(ratio);
  run.fill(Qt::transparent);
  QPainter painter(&run);
  for (size_t i = 0; i < cards.size(); ++i) painter.drawImage(QPoint(0, static_cast<int>(i) * stepY), cards[i]);
  return run;
}

QRect DrawLiftedBlock(QImage& target, const QImage& block, QPoint at, bool shadowed, int cardHeight,
                      const CardPictures& pictures) {
  if (block.isNull() || target.isNull()) return {};
  const QRect rect(at, LogicalSize(block));
  // Right and bottom as exclusive edges: the shadow starts just outside.
  const int right = rect.left() + rect.width();
  const int bottom = rect.top() + rect.height();
  const bool run = rect.height() > cardHeight;
  {
    QPainter painter(&target);
    painter.drawImage(at, block);
    if (shadowed && !run) {
      painter.drawImage(QPoint(right, rect.top() + kLiftOffset - 2), pictures.RightShadow());
      painter.drawImage(QPoint(rect.left() + kLiftOffset - 1, bottom), pictures.BottomShadow());
    }
  }
  if (!shadowed) return rect;
  if (run) {
    DitherBlack(target, QRect(right, rect.top() + kShadowBand, kShadowBand, rect.height() - kShadowBand));
    DitherBlack(target, QRect(rect.left() + kShadowBand + 1, bottom, rect.width() - 1, kShadowBand));
  } else {
    // The shadow pictures leave the outer corner open; two dots close it.
    FillLogicalPixel(target, QPoint(right, bottom), qRgb(0, 0, 0));
    FillLogicalPixel(target, QPoint(right + 1, bottom + 1), qRgb(0, 0, 0));
  }
  return rect;
}

}  // namespace orv
