/*
 * Converts between logical and device pixels for images that carry a device pixel ratio. Each
 * function returns its input unchanged at ratio 1, and rounding uses std::lround.
 */
#include "view/device_pixels.h"

#include <cmath>

namespace orv {

namespace {

int Scaled(int logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

}  // namespace

QSize LogicalSize(const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  if (ratio == 1.0) return image.size();
  // A 300 x 200 image at ratio 2 is 150 x 100 logical pixels.
  return {static_cast<int>(std::lround(image.width() / ratio)), static_cast<int>(std::lround(image.height() / ratio))};
}

QRect DeviceRect(const QImage& image, QRect logical) {
  const qreal ratio = image.devicePixelRatio();
  if (ratio == 1.0) return logical;
  const int left = Scaled(logical.left(), ratio);
  const int top = Scaled(logical.top(), ratio);
  // Scaling both edges, instead of the width, keeps neighbours tiling without gaps: at 1.5,
  // logical x = 1 (width 1) becomes device left 2, width 1, and x = 2 starts at device 3.
  return {left, top, Scaled(logical.left() + logical.width(), ratio) - left,
          Scaled(logical.top() + logical.height(), ratio) - top};
}

QRectF SourceRect(const QImage& image, QRect logical) {
  const qreal ratio = image.devicePixelRatio();
  // Left unrounded, for drawing from fractional source rectangles.
  return {logical.left() * ratio, logical.top() * ratio, logical.width() * ratio, logical.height() * ratio};
}

void FillLogicalPixel(QImage& image, QPoint logical, QRgb colour) {
  // Clipping to the image skips device pixels that fall outside it.
  const QRect block = DeviceRect(image, QRect(logical, QSize(1, 1))).intersected(image.rect());
  for (int y = block.top(); y <= block.bottom(); ++y)
    for (int x = block.left(); x <= block.right(); ++x) image.setPixel(x, y, colour);
}

QImage AtPixelRatio(const QImage& picture, QSize logical, qreal ratio) {
  if (picture.isNull() || ratio == 1.0 || logical.isEmpty()) return picture;
  const QSize pixels(Scaled(logical.width(), ratio), Scaled(logical.height(), ratio));
  // A picture already at the device size is only tagged with the ratio, not rescaled.
  QImage out = picture.size() == pixels
                   ? picture
                   : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  out.setDevicePixelRatio(ratio);
  return out;
}

}  // namespace orv
