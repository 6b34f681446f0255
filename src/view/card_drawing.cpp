#include "view/card_drawing.h"

#include <array>
#include <vector>

#include <QPainter>

#include "cards/card.h"
#include "cards/table_geometry.h"
#include "view/card_pictures.h"
#include "view/device_pixels.h"

namespace orv {

namespace {

constexpr int kSmallestCardWidth = 25;
constexpr QRgb kSilver = qRgb(192, 192, 192);

}  // namespace

std::vector<CornerPixel> CornerPixelsOf(QRect card, CardCorners corners) {
  const int count = CornerPixelCount(card.width());
  const int left = card.left();
  const int right = card.right();
  const int top = card.top();
  const int bottom = card.bottom();
  // Corner, then the neighbour along the horizontal edge, then along the vertical one.
  const std::array<std::array<QPoint, 3>, 4> pixels{{
      {QPoint(left, top), QPoint(left + 1, top), QPoint(left, top + 1)},
      {QPoint(right, top), QPoint(right - 1, top), QPoint(right, top + 1)},
      {QPoint(left, bottom), QPoint(left + 1, bottom), QPoint(left, bottom - 1)},
      {QPoint(right, bottom), QPoint(right - 1, bottom), QPoint(right, bottom - 1)},
  }};
  const std::array<CornerSource, 4> sources{corners.topLeft, corners.topRight, corners.bottomLeft,
                                            corners.bottomRight};
  std::vector<CornerPixel> out;
  for (size_t c = 0; c < 4; ++c)
    for (int k = 0; k < count; ++k) out.push_back({pixels[c][static_cast<size_t>(k)], sources[c]});
  return out;
}

namespace {

const QImage* SourcePicture(CornerSource source, const QImage& target, const CornerPictures& from) {
  switch (source) {
    case CornerSource::Target: return &target;
    case CornerSource::Background: return from.background;
    case CornerSource::Table: return from.table != nullptr ? from.table : &target;
    case CornerSource::Silver: return nullptr;
  }
  return nullptr;
}

struct Replacement {
  QPoint at;  // a device pixel of the target
  QRgb colour;
};

// One logical corner pixel is a block of device pixels: each takes the
// device pixel beneath it, so a detailed card or picture below shows
// through at full resolution.
void ReadCorner(const CornerPixel& p, const QImage& target, const CornerPictures& from,
                std::vector<Replacement>& out) {
  const QRect block = DeviceRect(target, QRect(p.at, QSize(1, 1)));
  const QImage* picture = SourcePicture(p.source, target, from);
  if (p.source != CornerSource::Silver && picture == nullptr) return;
  for (int y = block.top(); y <= block.bottom(); ++y)
    for (int x = block.left(); x <= block.right(); ++x) {
      if (p.source == CornerSource::Silver) out.push_back({{x, y}, kSilver});
      else if (picture->valid(x, y)) out.push_back({{x, y}, picture->pixel(x, y)});
    }
}

std::vector<Replacement> ReadCorners(QRect card, CardCorners corners, const QImage& target,
                                     const CornerPictures& from, bool includeTarget) {
  std::vector<Replacement> out;
  for (const CornerPixel& p : CornerPixelsOf(card, corners)) {
    if (p.source == CornerSource::Target && !includeTarget) continue;
    ReadCorner(p, target, from, out);
  }
  return out;
}

void WriteCorners(QImage& target, const std::vector<Replacement>& replacements) {
  for (const Replacement& r : replacements)
    if (target.valid(r.at)) target.setPixel(r.at, r.colour);
}

bool OffTable(QPoint at) { return IsHiddenX(at.x()) || at.y() < -9999; }

}  // namespace

CardCorners CornersForPile(PileGroup group, int kind, bool stacked) {
  using enum CornerSource;
  if (group == PileGroup::Tableau && (kind == 2 || kind == 6)) return {Target, Table, Target, Table};
  if (group == PileGroup::Tableau && kind == 10) return {Table, Target, Table, Target};
  if (stacked) return {Target, Target, Background, Silver};
  return {Target, Target, Background, Background};
}

int CornerPixelCount(int cardWidth) { return cardWidth == kSmallestCardWidth ? 1 : 3; }

QRect DrawCardPicture(QImage& target, const QImage& picture, QPoint at, CardCorners corners,
                      const CornerPictures& from) {
  if (picture.isNull() || target.isNull()) return {};
  const QRect card(at, LogicalSize(picture));
  // Read before painting: the target's corners are the card below.
  const std::vector<Replacement> replacements = ReadCorners(card, corners, target, from, true);
  {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, picture);
  }
  WriteCorners(target, replacements);
  return card;
}

void RoundCorners(QImage& target, QRect card, CardCorners corners, const CornerPictures& from) {
  if (target.isNull() || card.isEmpty()) return;
  WriteCorners(target, ReadCorners(card, corners, target, from, false));
}

QRect DrawCard(QImage& target, const CardPictures& pictures, int card, QPoint at, CardCorners corners,
               const CornerPictures& from) {
  const int face = CardFaceIndex(card);
  if (face < 0 || OffTable(at)) return {};
  return DrawCardPicture(target, pictures.Face(face), at, corners, from);
}

QRect DrawCardBack(QImage& target, const CardPictures& pictures, QPoint at, CardCorners corners,
                   const CornerPictures& from) {
  if (OffTable(at)) return {};
  return DrawCardPicture(target, pictures.Back(), at, corners, from);
}

}  // namespace orv
