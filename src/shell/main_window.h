// The main window: the card table of the current game, or, while no game
// is current, a short text saying so.
#pragma once

#include <memory>

#include <QMainWindow>

#include "play/new_deal.h"

namespace orv {

class CardPictures;
class Engine;
class ResourceModule;
class TableSurface;
class View;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `imageModule` ("SOL.RGF") must outlive the window. The first table is
  // dealt as `firstDeal` says (DealFirstGame).
  MainWindow(Engine& engine, const ResourceModule* imageModule, FirstDeal firstDeal = {});
  ~MainWindow() override;

 private:
  void ShowSummary();
  void StartTable(const ResourceModule* imageModule);
  QString Summary() const;

  Engine& engine_;
  FirstDeal firstDeal_;
  std::unique_ptr<CardPictures> pictures_;
  std::unique_ptr<TableSurface> surface_;
  View* formerView_ = nullptr;
};

}  // namespace orv
