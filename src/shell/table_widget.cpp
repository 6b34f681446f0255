#include "shell/table_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "cards/table_layout.h"
#include "play/engine.h"
#include "view/table_surface.h"

namespace orv {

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

void TableWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
  surface_.DrawTable();
}

}  // namespace orv
