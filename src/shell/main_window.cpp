#include "shell/main_window.h"

#include <QLabel>
#include <QPalette>

#include "play/engine.h"
#include "play/new_deal.h"
#include "shell/table_widget.h"
#include "view/card_pictures.h"
#include "view/card_size.h"
#include "view/table_surface.h"

namespace orv {

MainWindow::MainWindow(Engine& engine, const ResourceModule* imageModule) : engine_(engine) {
  setWindowTitle(QStringLiteral("Orvane 2003"));
  if (engine_.CurrentGame() < 0) ShowSummary();
  else StartTable(imageModule);
}

MainWindow::~MainWindow() {
  // The engine outlives the window: it must not announce changes to a
  // surface that is gone.
  if (surface_) engine_.view = formerView_;
  // The table widget lets go of the surface as it goes: before the surface.
  delete takeCentralWidget();
}

void MainWindow::StartTable(const ResourceModule* imageModule) {
  pictures_ = std::make_unique<CardPictures>(engine_, imageModule);
  surface_ = std::make_unique<TableSurface>(engine_, *pictures_);
  // The ratio first, so the pictures are loaded once, at the screen's pixels.
  const ScreenMetrics screen = engine_.host.Screen();
  surface_->Resize(QSize(screen.width, screen.height), devicePixelRatioF());
  ChooseCardSize(engine_, *pictures_);

  auto* table = new TableWidget(engine_, *surface_, this);
  setCentralWidget(table);
  formerView_ = engine_.view;
  engine_.view = surface_.get();
  // Laid out for the size the window has now; showing it lays out again.
  table->LayOut();
  DealNewGame(engine_);
}

void MainWindow::ShowSummary() {
  auto* label = new QLabel(Summary(), this);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setTextFormat(Qt::RichText);
  label->setAutoFillBackground(true);
  QPalette felt = label->palette();
  felt.setColor(QPalette::Window, QColor(0, 110, 45));
  felt.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(felt);
  setCentralWidget(label);
}

QString MainWindow::Summary() const {
  return tr("<h1>Orvane 2003</h1><p>No game is chosen yet.</p>");
}

}  // namespace orv
