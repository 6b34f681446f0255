#include "shell/table_widget.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "cards/table_layout.h"
#include "play/engine.h"
#include "view/table_surface.h"

namespace orv {

namespace {

constexpr int kRelayoutRetryMs = 50;  // a resize during an animation waits this long per try

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

TableWidget::TableWidget(Engine& engine, TableSurface& surface, QWidget* parent)
    : QWidget(parent), engine_(engine), surface_(surface), play_(engine) {
  // Every pixel comes from the surface: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Space reaches the table.
  setFocusPolicy(Qt::StrongFocus);
  surface_.SetChangedHandler([this](QRect area) { update(area); });
  surface_.SetRefreshHandler([this](QRect area) { repaint(area); });
  surface_.SetLayoutHandler([this] {
    ResizeBuffers();
    LayOut();
  });
  qApp->installEventFilter(this);
}

TableWidget::~TableWidget() {
  qApp->removeEventFilter(this);
  surface_.SetChangedHandler({});
  surface_.SetRefreshHandler({});
  surface_.SetLayoutHandler({});
  surface_.SetAnimationsShown(false);
}

void TableWidget::LayOut() {
  const ScreenMetrics screen = engine_.host.Screen();
  LayoutArea area;
  area.top = 0;
  area.bottom = height() - 1;
  area.width = width();
  area.height = window()->frameGeometry().height();
  area.screenWidth = screen.width;
  area.screenHeight = screen.height;
  area.shadowOffset = engine_.session.IsYes(sr::CardsShadowed) ? kShadowOffset : 0;
  LayoutTable(engine_.geometry, engine_.game.params, area);
}

void TableWidget::ResizeBuffers() {
  const ScreenMetrics screen = engine_.host.Screen();
  const QSize size(screen.width, screen.height);
  // Nothing is painted coarser than one device pixel per logical one.
  const qreal ratio = std::max<qreal>(devicePixelRatioF(), 1.0);
  if (surface_.TableBuffer().isNull() || surface_.DevicePixelRatio() != ratio ||
      surface_.TableBuffer().size() != (QSizeF(size + QSize(TableSurface::kBufferMargin, TableSurface::kBufferMargin)) * ratio).toSize())
    surface_.Resize(size, ratio);
}

void TableWidget::RelayoutAndRedraw() {
  // A table in motion keeps its layout until the cards have landed.
  if (surface_.Animating()) {
    if (!relayoutPending_) {
      relayoutPending_ = true;
      QTimer::singleShot(kRelayoutRetryMs, this, [this] {
        relayoutPending_ = false;
        RelayoutAndRedraw();
      });
    }
    return;
  }
  ResizeBuffers();
  LayOut();
  surface_.DrawTable();
  update();
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
  const PointerButton button = event->button() == Qt::RightButton    ? PointerButton::Right
                               : event->button() == Qt::MiddleButton ? PointerButton::Middle
                                                                      : PointerButton::Left;
  const QPoint at = event->position().toPoint();
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  const bool moved = play_.PointerDown(button, ctrl, at.x(), at.y());
  emit Pressed();
  if (moved) emit Moved();
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  play_.PointerMove(at.x(), at.y());
  if (play_.Carrying() && !closedHand_) {
    closedHand_ = true;
    emit CarryingChanged(true);
  }
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (closedHand_) {
    closedHand_ = false;
    emit CarryingChanged(false);
  }
  const QPoint at = event->position().toPoint();
  if (play_.PointerUp(at.x(), at.y())) emit Moved();
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The double click comes in place of the second press: it sends the
  // card, then the press runs and finds the send already done.
  if (event->button() == Qt::LeftButton && play_.DoubleClick()) emit Moved();
  mousePressEvent(event);
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    if (play_.KeyPress(' ')) emit Moved();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  surface_.PaintWindow(painter, event->rect());
}

bool TableWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      if (surface_.DevicePixelRatio() != std::max<qreal>(devicePixelRatioF(), 1.0)) RelayoutAndRedraw();
      break;
    default: break;
  }
  return QWidget::event(event);
}

void TableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RelayoutAndRedraw();
}

void TableWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  surface_.SetAnimationsShown(true);
  if (shownBefore_) return;
  shownBefore_ = true;
  // The first deal was laid out before the window had its final size; once
  // the window shows, it is laid out for that size and dealt before the
  // player's eyes.
  QTimer::singleShot(0, this, [this] {
    if (surface_.Animating()) return;
    ResizeBuffers();
    LayOut();
    surface_.TableDealt();
  });
}

void TableWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  surface_.SetAnimationsShown(false);
}

bool TableWidget::eventFilter(QObject* watched, QEvent* event) {
  if (surface_.Animating() && IsInput(event->type())) return true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace orv
