// Places and sizes on the table are logical pixels; the pictures they are
// painted into may hold several device pixels per logical one (a HiDPI
// screen). The painter scales by itself; code that touches pixels or gives
// drawImage a source rectangle goes through these.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace orv {

// The size of `image` in logical pixels.
QSize LogicalSize(const QImage& image);
inline QRect LogicalRect(const QImage& image) { return {QPoint(0, 0), LogicalSize(image)}; }

// The device pixels of `image` a logical rectangle covers. The edges are
// rounded, so neighbouring rectangles meet without a gap or an overlap at
// any ratio; the result may reach outside the image.
QRect DeviceRect(const QImage& image, QRect logical);

// A logical rectangle as the source rectangle drawImage takes: in the
// image's own pixels.
QRectF SourceRect(const QImage& image, QRect logical);

// Sets every device pixel of one logical pixel; parts outside the image are
// left out.
void FillLogicalPixel(QImage& image, QPoint logical, QRgb colour);

// `picture` at `ratio` device pixels per logical one: scaled smoothly to
// exactly `logical` times the ratio and marked with the ratio, so that
// drawImage at a logical point covers the logical rectangle. Ratio 1 keeps
// the picture as it is.
QImage AtPixelRatio(const QImage& picture, QSize logical, qreal ratio);

}  // namespace orv
