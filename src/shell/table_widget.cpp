#include "shell/table_widget.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "cards/table_layout.h"
#include "play/engine.h"
#include "view/table_surface.h"

namespace orv {

namespace {
constexpr int kShadowOffset = 9;  // how far a shadowed card's shadow reaches
}

TableWidget::TableWidget(Engine& engine, TableSurface& surface, QWidget* parent)
    : QWidget(parent), engine_(engine), surface_(surface) {
  // Every pixel comes from the surface: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.SetChangedHandler([this](QRect area) { update(area); });
}

TableWidget::~TableWidget() { surface_.SetChangedHandler({}); }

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
  MarkHiddenFoundations(engine_.geometry, engine_.game);
}

void TableWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  surface_.PresentTable(painter, event->rect());
}

bool TableWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      FollowPixelRatio();
      break;
    default: break;
  }
  return QWidget::event(event);
}

void TableWidget::FollowPixelRatio() {
  // The surface paints nothing coarser than one device pixel per logical one.
  const qreal ratio = std::max<qreal>(devicePixelRatioF(), 1.0);
  if (ratio == surface_.DevicePixelRatio()) return;
  const ScreenMetrics screen = engine_.host.Screen();
  surface_.Resize(QSize(screen.width, screen.height), ratio);
  surface_.DrawTable();
}

void TableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
  surface_.DrawTable();
}

}  // namespace orv
