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

MainWindow::MainWindow(Engine& engine, const ResourceModule* imageModule, FirstDeal firstDeal)
    : engine_(engine), firstDeal_(firstDeal) {
  setWindowTitle(QStringLiteral("Orvane 2003"));
  if (engine_.CurrentGame() < 0) ShowSummary();
  else StartTable(imageModule);
}

MainWindow::~MainWindow() {
  // The engine outlives the window: it must not announce changes to a
  // surface that is gone.
  if (surface_) engine_.view = formerView_;
}

void MainWindow::StartTable(const ResourceModule* imageModule) {
  pictures_ = std::make_unique<CardPictures>(engine_, imageModule);
  surface_ = std::make_unique<TableSurface>(engine_, *pictures_);
  ChooseCardSize(engine_, *pictures_);
  const ScreenMetrics screen = engine_.host.Screen();
  surface_->Resize(QSize(screen.width, screen.height));

  auto* table = new TableWidget(engine_, *surface_, this);
  setCentralWidget(table);
  formerView_ = engine_.view;
  engine_.view = surface_.get();
  // Laid out for the size the window has now; showing it lays out again.
  table->LayOut();
  DealFirstGame(engine_, firstDeal_);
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
