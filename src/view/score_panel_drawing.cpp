#include "view/score_panel_drawing.h"

#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QString>

#include "games/families.h"

namespace orv {

namespace {

constexpr int kFontPoints = 8;
constexpr int kEstimatedCharWidth = 6;  // where no fonts are loaded
constexpr int kPanelTextLeft = 7;
constexpr int kPanelLineTops[] = {5, 21, 41};
constexpr int kPanelRightMargin = 10;
constexpr int kArrowPen = 3;
constexpr QRgb kShadowLine = qRgb(64, 64, 64);

bool FontsLoaded() { return QGuiApplication::instance() != nullptr; }

QFont PanelFont(bool bold = false) {
  QFont font("Tahoma");
  font.setPointSize(kFontPoints);
  font.setBold(bold);
  return font;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TableAnnotation AnnotationFor(const GameParameters& params) {
  const FamilyRecord& family = FamilyOf(params);
  if (family.panel == FamilyPanel::Poker) return TableAnnotation::PokerPanel;
  if (family.noPlayArrow || params[P::FoundationRule] == 72) return TableAnnotation::None;
  if (family.panel == FamilyPanel::RowSums) return TableAnnotation::RowSums;
  constexpr int kArrowStyle = 172;
  return params[P::TableauStyle] == kArrowStyle ? TableAnnotation::PlayArrow : TableAnnotation::None;
}

int TextLineHeight(bool standardDpi) { return standardDpi ? 16 : 17; }

int TextWidth(std::string_view text) {
  if (!FontsLoaded()) return kEstimatedCharWidth * static_cast<int>(text.size());
  return QFontMetrics(PanelFont()).horizontalAdvance(Text(text));
}

int HalfRounded(int difference) { return static_cast<int>(std::lround(difference / 2.0)); }

void DrawScoreBox(QImage& target, QRect box, std::string_view text, bool centred) {
  if (target.isNull() || box.isEmpty()) return;
  QPainter painter(&target);
  painter.fillRect(box, Qt::white);
  painter.setPen(QColor::fromRgb(kShadowLine));
  painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
  painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
  if (!FontsLoaded() || text.empty()) return;
  painter.setPen(Qt::black);
  painter.setFont(PanelFont());
  const QRect inside = box.adjusted(0, 0, -1, -1);
  painter.drawText(inside, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, Text(text));
}

void DrawPokerPanelLines(QImage& target, QRect panel, const PokerPanelLines& lines) {
  if (target.isNull() || panel.isEmpty()) return;
  QPainter painter(&target);
  const int width = panel.width() - kPanelRightMargin - kPanelTextLeft;
  const int height = kPanelLineTops[1] - kPanelLineTops[0];  // one line of text
  const auto line = [&](int k) {
    const QRect area(panel.left() + kPanelTextLeft, panel.top() + kPanelLineTops[k], width, height);
    painter.fillRect(area, Qt::white);
    return area;
  };
  const QRect hand = line(0), points = line(1), total = line(2);
  if (!FontsLoaded()) return;
  painter.setPen(Qt::black);
  const int flags = Qt::AlignLeft | Qt::AlignTop;
  painter.setFont(PanelFont(true));
  painter.drawText(hand, flags, Text(lines.hand));
  QRect labelDrawn;
  painter.drawText(total, flags, Text(lines.label), &labelDrawn);
  painter.setFont(PanelFont());
  painter.drawText(points, flags, Text(lines.points));
  painter.drawText(total.adjusted(labelDrawn.width(), 0, 0, 0), flags, Text(lines.total));
}

void DrawPlayArrow(QImage& target, int x, int middle, int x2) {
  if (target.isNull()) return;
  QPainter painter(&target);
  painter.setPen(QPen(Qt::white, kArrowPen));
  painter.drawLine(x, middle, x2, middle);
  const int tip = x2 - 2, back = x2 - 12;
  painter.drawLine(tip, middle - 1, back, middle - 6);
  painter.drawLine(tip, middle, back, middle + 5);
}

}  // namespace orv
