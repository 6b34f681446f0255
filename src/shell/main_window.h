// The main window: menus, the toolbar row with the time and score panels,
// the card table of the current game, and a status bar for the long hints.
// It starts the remembered game (Spider when none is remembered), keeps
// its place and size in the settings, and can fill the screen.
#pragma once

#include <memory>

#include <QMainWindow>

#include "play/new_deal.h"
#include "shell/game_toolbar.h"

class QAction;
class QTimer;

namespace orv {

class CardPictures;
class CribbagePanels;
class Engine;
class HelpService;
class OpenGameDialog;
class ResourceModule;
class TableSurface;
class TableWidget;
class View;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `imageModule` ("SOL.RGF") must outlive the window. The first table is
  // dealt as `firstDeal` says (DealFirstGame).
  MainWindow(Engine& engine, const ResourceModule* imageModule, FirstDeal firstDeal = {});
  ~MainWindow() override;

  // Places the window as it was left (maximized, or at its place and size;
  // full screen when it was) and shows it.
  void RestoreWindowState();
  // Writes the window's place, size and state to the settings.
  void SaveWindowKeys();

  void NewGameCommand();
  // Plays the deal in progress again from its start.
  void RestartDealCommand();
  void UndoCommand();
  void RedoCommand();
  void ToggleAutoplay();
  void ToggleFullScreen();
  // The rules of a game (-1: the current one) in the help's rules window.
  void ShowRules(int game = -1);
  void ShowContents();
  void ShowAbout();
  void ShowStatistics();
  // The players dialog; after a change of player the new player chooses a
  // game.
  void ShowPlayers();
  // "&Open a game...": the game selection dialog; its choice starts.
  void OpenGameCommand();
  // Enables the commands that need a game (with the Undo, Redo and
  // Autoplay buttons).
  void EnableGameCommands(bool enabled);
  void SetUndoButtons(bool enabled);
  void SetAutoplayButtons(bool enabled);
  void UpdateTitle();
  void ArrangePanels();
  void SetToolbarStyle(GameToolbar::Style style, bool persist);
  void ShowTimePanel(bool shown);
  void ShowScorePanel(bool shown);

  bool IsFullScreen() const { return fullScreen_; }
  bool FirstActivationPending() const { return firstActivationPending_; }
  GameToolbar* toolbar() const { return toolbar_; }
  // The game selection dialog, made at its first use; null before.
  OpenGameDialog* openGameDialog() const { return openDialog_.get(); }
  HelpService& help() const { return *help_; }
  TableSurface* surface() const { return surface_.get(); }
  CribbagePanels* cribbage() const { return cribbage_.get(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QMenu* createPopupMenu() override { return nullptr; }

 private:
  void BuildCommands();
  void BuildMenus();
  void BuildToolbar();
  void ApplyCursor(bool carrying = false);
  // Builds the table of the current game and deals it, unless it is dealt.
  void StartTable(bool deal = true);
  void ShowSummary();
  void FirstActivation();
  void OfferFirstChoice();
  bool CloseQuery();
  void CloseWindow();
  void ShowToolbarMenu(const QPoint& at);
  void RefreshUndoButtons();
  // After a move, an undo or a deal: the buttons, the score and the time.
  void AfterTableChange();
  void RefreshPanels();

  Engine& engine_;
  const ResourceModule* module_;
  FirstDeal firstDeal_;
  std::unique_ptr<CardPictures> pictures_;
  std::unique_ptr<TableSurface> surface_;
  TableWidget* table_ = nullptr;
  std::unique_ptr<CribbagePanels> cribbage_;
  View* formerView_ = nullptr;
  GameToolbar* toolbar_ = nullptr;
  std::unique_ptr<HelpService> help_;
  std::unique_ptr<OpenGameDialog> openDialog_;
  bool gameWasRunning_ = false;     // a game's end refreshes its won state in the dialog
  bool choosingFirstGame_ = false;  // the start's choice: the untouched deal under it is not recorded

  QAction* newGame_ = nullptr;
  QAction* restart_ = nullptr;
  QAction* openGame_ = nullptr;
  QAction* players_ = nullptr;
  QAction* exit_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* autoplay_ = nullptr;
  QAction* statistics_ = nullptr;
  QAction* customize_ = nullptr;
  QAction* fullScreenAction_ = nullptr;
  QAction* rules_ = nullptr;
  QAction* contents_ = nullptr;
  QAction* about_ = nullptr;

  bool firstActivationPending_ = true;
  bool fullScreen_ = false;
  bool statusBarWasVisible_ = false;
  Qt::WindowStates stateBeforeFullScreen_;
  bool closing_ = false;
  QTimer* clock_ = nullptr;
};

}  // namespace orv
