#include "view/table_marks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include "cards/card.h"
#include "games/families.h"
#include "view/device_pixels.h"

namespace orv {

namespace {

constexpr int kSuitOffsetX = 48;  // the suit picture, right of the text

constexpr std::array<QRgb, 15> kMarkColours{
    qRgb(0, 0, 0),       qRgb(0, 0, 255),     qRgb(0, 255, 255),   qRgb(0, 255, 0),   qRgb(255, 185, 220),
    qRgb(255, 70, 70),   qRgb(255, 255, 128), qRgb(0, 0, 160),     qRgb(0, 128, 128), qRgb(0, 128, 64),
    qRgb(255, 128, 255), qRgb(128, 0, 64),    qRgb(128, 128, 0),   qRgb(128, 0, 0),   qRgb(192, 192, 192),
};

void DrawDots(QImage& target, QRect area, QRgb colour) {
  const QRect inside = area.intersected(LogicalRect(target));
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const bool cornerX = x == area.left() || x == area.right();
      const bool cornerY = y == area.top() || y == area.bottom();
      // The overlay's corners stay clear, so the rounding shows through.
      if (cornerX && cornerY) continue;
      if ((x - area.left()) % 2 == 0 && (y - area.top()) % 2 == 0) FillLogicalPixel(target, {x, y}, colour);
    }
}

Qt::BrushStyle HatchStyle(FoundationMark mark) {
  switch (mark) {
    case FoundationMark::Solid: return Qt::SolidPattern;
    case FoundationMark::BackwardDiagonals: return Qt::BDiagPattern;
    case FoundationMark::Cross: return Qt::CrossPattern;
    case FoundationMark::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

}  // namespace

QColor MarkColour(int index) {
  if (index < 0 || index >= static_cast<int>(kMarkColours.size())) return QColor(kMarkColours[0]);
  return QColor(kMarkColours[static_cast<size_t>(index)]);
}

bool IsFoundationComplete(const GameParameters& params, int foundation, int cards) {
  int complete = params[P::FoundationCompleteCount + foundation];
  if (complete == -1) complete = params[P::FoundationMaxCards];
  return cards == complete;
}

void DrawFoundationMark(QImage& target, QRect card, int markType, int colourIndex) {
  if (target.isNull() || card.isEmpty()) return;
  const QRect area = card.adjusted(1, 1, 0, 0);
  const QColor colour = MarkColour(colourIndex);
  const auto mark = static_cast<FoundationMark>(markType);
  if (mark == FoundationMark::Dots) {
    DrawDots(target, area, colour.rgb());
    return;
  }
  const Qt::BrushStyle style = HatchStyle(mark);
  if (style == Qt::NoBrush) return;
  // Hatch patterns are laid in device pixels: drawn at one pixel per
  // logical pixel first, each line is as wide as a logical pixel on a
  // HiDPI picture too.
  const QRect shown = area.intersected(LogicalRect(target));
  if (shown.isEmpty()) return;
  QImage hatch(shown.size(), QImage::Format_ARGB32_Premultiplied);
  hatch.fill(Qt::transparent);
  {
    QPainter painter(&hatch);
    painter.setBrushOrigin(area.topLeft() - shown.topLeft());
    painter.fillRect(hatch.rect(), QBrush(colour, style));
  }
  QPainter(&target).drawImage(shown.topLeft(), hatch);
}

std::vector<int> SelectionOrder(int family, std::string_view selection) {
  std::vector<int> cards;
  for (size_t pos = 1; pos + 2 <= selection.size(); pos += 3)
    if (const int card = CardAt(selection, pos); IsCard(card)) cards.push_back(card);
  if (FamilyRecordOf(family).selectionNewestFirst) std::reverse(cards.begin(), cards.end());
  return cards;
}

void MarkSelectedCard(QImage& target, QRect card, CardCorners corners, const CornerPictures& from) {
  const QRect inside = DeviceRect(target, card).intersected(target.rect());
  if (inside.isEmpty()) return;
  // A corner that shows the card below keeps it: that card is not selected.
  std::vector<std::pair<QPoint, QRgb>> kept;
  for (const CornerPixel& p : CornerPixelsOf(card, corners)) {
    if (p.source != CornerSource::Target) continue;
    const QRect block = DeviceRect(target, QRect(p.at, QSize(1, 1))).intersected(target.rect());
    for (int y = block.top(); y <= block.bottom(); ++y)
      for (int x = block.left(); x <= block.right(); ++x) kept.emplace_back(QPoint(x, y), target.pixel(x, y));
  }
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) target.setPixel(x, y, ~target.pixel(x, y) | 0xFF000000u);
  RoundCorners(target, card, corners, from);
  for (const auto& [at, colour] : kept) target.setPixel(at, colour);
}

JokerMarker FindJokerMarker(const PileLists& piles, int foundations) {
  const int count = std::clamp(foundations, 0, kFoundationPiles);
  JokerMarker marker;
  marker.foundation = count;
  size_t position = 1;
  for (int i = 0; i < count && !marker.found; ++i) {
    const std::string& pile = piles.foundations[static_cast<size_t>(i)];
    const size_t codes = CodeCount(pile);
    position = codes * 3 + 1;
    for (size_t k = 0; k < codes; ++k) {
      if (!IsJoker(CardAt(pile, k * 3 + 1))) continue;
      marker = {0, i, true, 0, -1};
      position = k * 3 + 1;
      if (k == 0) {
        marker.value = codes == 1 ? 14 : CardRank(CardAt(pile, 4)) - 1;
        if (codes > 1) marker.suit = CardSuit(CardAt(pile, 4));
      } else {
        const int below = CardAt(pile, k * 3 - 2);
        marker.value = CardRank(below) + 1;
        marker.suit = CardSuit(CardAt(pile, 1));
        if (CardRank(below) == 13 && codes < 14) marker.value = 1;
      }
      break;
    }
  }
  if (count == 0) position = 1;
  marker.key = 100 * marker.foundation + static_cast<int>(position) + 100;
  return marker;
}

std::string JokerMarkerText(int value, bool standardDpi) {
  if (value < 1 || value > 13) return "";
  const std::string label = RankLabel(value);
  std::string equals = " = ";
  if (label.size() == 2) equals = "=";
  else if (label == "Q") equals = "= ";
  return (standardDpi ? "Joker" : "J") + equals + label;
}

void DrawJokerMarker(QImage& target, QRect box, const std::string& text, const QImage& suitPicture) {
  if (target.isNull() || box.isEmpty()) return;
  QPainter painter(&target);
  painter.fillRect(box, Qt::white);
  painter.setPen(Qt::black);
  painter.drawLine(box.left() + 1, box.bottom(), box.right(), box.bottom());
  painter.drawLine(box.right(), box.bottom(), box.right(), box.top() + 1);
  // Fonts need the application; a tool without one gets the box alone.
  if (QGuiApplication::instance() != nullptr) {
    QFont font("Tahoma");
    font.setPointSize(8);
    painter.setFont(font);
    const QRect textArea(box.left() + 2, box.top(), kSuitOffsetX - 2, box.height() - 1);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(text));
  }
  if (!suitPicture.isNull()) painter.drawImage(box.topLeft() + QPoint(kSuitOffsetX, 2), suitPicture);
}

QRect JokerMarkerBox(int foundationX, int firstFoundationY, int cardWidth, bool standardDpi) {
  return {foundationX + cardWidth / 2 - 29, firstFoundationY - 20, 59, standardDpi ? 16 : 17};
}

}  // namespace orv
