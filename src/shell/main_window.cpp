/*
 * Builds and runs the main window. It creates the menu and toolbar commands, the toolbar's time
 * and score panels, and either a card table for the engine's current game or a plain notice when
 * no game can start. Most game commands first check that a table exists and is not animating, then
 * call into the engine's play functions, then go through AfterTableChange to refresh the title,
 * the Undo, Redo and Autoplay states and the panels. While a table exists, its surface replaces
 * the engine's view, and the destructor puts the former view back. The first activation prepares
 * the results files and may offer the game list; closing waits for animations, saves the window's
 * place and ends the game.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "common/program.h"
#include "games/help_topics.h"
#include "platform/files.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "play/autoplay_switch.h"
#include "play/game_life.h"
#include "play/new_deal.h"
#include "play/sounds.h"
#include "records/results.h"
#include "rules/autoplay.h"
#include "rules/history.h"
#include "settings/settings.h"
#include "settings/window_state.h"
#include "shell/advanced_form.h"
#include "shell/cribbage_panels.h"
#include "shell/help_window.h"
#include "shell/open_game_dialog.h"
#include "shell/players_dialog.h"
#include "shell/statistics_dialog.h"
#include "shell/table_widget.h"
#include "shell/window_layout.h"
#include "view/card_pictures.h"
#include "view/table_surface.h"

namespace orv {

namespace {

// The game that starts while no other is remembered.
constexpr int kFirstGame = 18;
constexpr int kCloseRetryMs = 100;  // a close or the first game list waits this long per try for an animation
// These two cursor setting values map to the system's own pointers, not to a picture from the
// image module, and ApplyCursor never adds the closed-hand offset to either of them.
constexpr int kDefaultCursor = 10;
constexpr int kHandCursor = 30;
// The widths of the status bar's six panels.
constexpr std::array<int, 6> kStatusPanels{77, 23, 57, 350, 94, 10};

// Menu captions can carry placeholders such as [Program], which ExpandPlaceholders fills in before
// the text becomes a QString.
QString Caption(const char* caption) { return QString::fromStdString(ExpandPlaceholders(caption)); }

// The program's pointers by their setting value.
const char* CursorName(int value) {
  // Any value not listed gives null, and ApplyCursor then falls back to the default pointer; 11 to
  // 15 plus ten give 21 to 25, the values ApplyCursor reaches while cards are carried.
  switch (value) {
    case 11: return "CUR_ARROW2A";
    case 12: return "CUR_RIGHT_HAND1A";
    case 13: return "CUR_RIGHT_HAND2A";
    case 14: return "CUR_LEFT_HAND1A";
    case 15: return "CUR_LEFT_HAND2A";
    case 20: return "CUR_ARROW1B";
    case 21: return "CUR_ARROW2B";
    case 22: return "CUR_RIGHT_HAND1B";
    case 23: return "CUR_RIGHT_HAND2B";
    case 24: return "CUR_LEFT_HAND1B";
    case 25: return "CUR_LEFT_HAND2B";
    default: return nullptr;
  }
}

}  // namespace

// Order matters: the commands must exist before the menus and the toolbar place them, and
// StartTable runs before UpdateTitle so the title can include the deal number once a surface
// exists.
MainWindow::MainWindow(Engine& engine, const ResourceModule* imageModule, FirstDeal firstDeal)
    : engine_(engine),
      module_(imageModule),
      firstDeal_(firstDeal),
      help_(std::make_unique<HelpService>(engine.host, ResolvePath(engine.folders.program, kHelpFileName))) {
  BuildCommands();
  BuildMenus();
  BuildToolbar();
  // The status bar carries the long hints; nothing shows it yet.
  for (const int width : kStatusPanels) {
    // Each panel is a fixed-width label parented to the status bar, which owns and deletes it.
    auto* panel = new QLabel(statusBar());
    panel->setFixedWidth(width);
    statusBar()->addWidget(panel);
  }
  statusBar()->hide();
  ApplyCursor();
  StartTable();
  UpdateTitle();
  // The time panel follows the clock of the game in play.
  clock_ = new QTimer(this);
  clock_->setInterval(kClockTickMs);
  // Each tick advances the engine's game clock first and only then copies its formatted text, so
  // the label shows this tick's value.
  connect(clock_, &QTimer::timeout, this, [this] {
    ClockTick(engine_);
    toolbar_->timeLabel()->setText(QString::fromStdString(engine_.play.timeText));
  });
  clock_->start();
}

// formerView_ only holds something once StartTable has swapped the engine's view, which is why the
// restore depends on surface_.
MainWindow::~MainWindow() {
  // The engine outlives the window: it must not announce changes to a
  // surface that is gone.
  if (surface_) engine_.view = formerView_;
  // The table widget lets go of the surface as it goes: before the surface.
  delete takeCentralWidget();
}

void MainWindow::BuildCommands() {
  // Each command is a QAction owned by the window; an empty key sequence leaves it without a
  // shortcut, and the hint becomes the status tip shown in the status bar when that is visible.
  const auto make = [this](const char* caption, QKeySequence key, const char* hint) {
    auto* action = new QAction(Caption(caption), this);
    if (!key.isEmpty()) action->setShortcut(key);
    action->setStatusTip(tr(hint));
    // Shortcuts stay alive while the menu bar is hidden.
    addAction(action);
    return action;
  };
  newGame_ = make("&New game", Qt::Key_F2, "Deal a new game");
  restart_ = make("&Restart this deal", {}, "Play this deal again from its start");
  openGame_ = make("&Open a game...", QKeySequence(Qt::CTRL | Qt::Key_F12), "Choose a game to play");
  players_ = make("&Players...", QKeySequence(Qt::CTRL | Qt::Key_L), "Choose who plays");
  exit_ = make("E&xit", {}, "Leave the program");
  undo_ = make("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), "Take back the last move");
  redo_ = make("&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), "Make the move taken back again");
  autoplay_ = make("Auto&play", Qt::Key_F7, "Send cards to the foundations by themselves");
  statistics_ = make("&Statistics...", {}, "Games played, won and lost");
  customize_ = make("C&ustomize...", QKeySequence(Qt::CTRL | Qt::Key_U), "Change the cards, the table and the sounds");
  fullScreenAction_ = make("&Full screen", Qt::Key_F11, "Fill the screen with the table");
  rules_ = make("&Rules", Qt::Key_F1, "The rules of this game");
  contents_ = make("&Contents", {}, "Help on playing and on every game");
  about_ = make("A&bout [Program]...", {}, "The program's version and credits");

  // Autoplay's check mark starts from the game's flag; full screen's mark is kept in step by
  // ToggleFullScreen.
  autoplay_->setCheckable(true);
  autoplay_->setChecked(engine_.game.autoplay);
  fullScreenAction_->setCheckable(true);
  // Its dialog comes later: until then the command cannot be chosen.
  customize_->setEnabled(false);

  connect(newGame_, &QAction::triggered, this, &MainWindow::NewGameCommand);
  connect(restart_, &QAction::triggered, this, &MainWindow::RestartDealCommand);
  // Exit goes through close(), so it passes closeEvent and the same close query as the window's
  // own close button.
  connect(exit_, &QAction::triggered, this, &QWidget::close);
  connect(undo_, &QAction::triggered, this, &MainWindow::UndoCommand);
  connect(redo_, &QAction::triggered, this, &MainWindow::RedoCommand);
  connect(autoplay_, &QAction::triggered, this, [this] { ToggleAutoplay(); });
  connect(fullScreenAction_, &QAction::triggered, this, [this] { ToggleFullScreen(); });
  // The lambda drops triggered's checked flag, which would otherwise convert to an int and reach
  // ShowRules as game 0 instead of the default -1 for the current game.
  connect(rules_, &QAction::triggered, this, [this] { ShowRules(); });
  connect(contents_, &QAction::triggered, this, &MainWindow::ShowContents);
  connect(about_, &QAction::triggered, this, &MainWindow::ShowAbout);
  connect(statistics_, &QAction::triggered, this, &MainWindow::ShowStatistics);
  connect(players_, &QAction::triggered, this, &MainWindow::ShowPlayers);
  connect(openGame_, &QAction::triggered, this, &MainWindow::OpenGameCommand);
}

void MainWindow::BuildMenus() {
  // The menus only place the actions built in BuildCommands; those actions are also added to the
  // window itself.
  QMenu* file = menuBar()->addMenu(tr("&File"));
  // Beside the other ways to start a game; in the Game menu its R would
  // clash with Redo's.
  file->addActions({newGame_, openGame_, restart_});
  file->addSeparator();
  file->addAction(players_);
  file->addSeparator();
  file->addAction(exit_);
  QMenu* game = menuBar()->addMenu(tr("&Game"));
  game->addActions({undo_, redo_});
  game->addSeparator();
  game->addAction(autoplay_);
  game->addSeparator();
  game->addAction(statistics_);
  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  tools->addActions({customize_, fullScreenAction_});
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addActions({rules_, contents_});
  help->addSeparator();
  help->addAction(about_);
}

void MainWindow::BuildToolbar() {
  toolbar_ = new GameToolbar(module_, this);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  // The panels follow the toolbar's own width, which the window's layout
  // settles after the window's resize.
  toolbar_->installEventFilter(this);
  // The tooltip setting is read once here; buttons built while it was off keep empty tooltips.
  const bool tips = engine_.session.IsYes(sr::ShowToolTips);
  const auto button = [&](QAction* action, const char* picture, const char* hint, bool explicitDisabled) {
    toolbar_->AddCommand(action, picture, explicitDisabled);
    // widgetForAction can return null for an action without a button, so the tooltip is set only
    // when a button exists.
    if (QWidget* w = toolbar_->widgetForAction(action)) w->setToolTip(tips ? tr(hint) : QString());
  };
  button(newGame_, "NEW", "New", false);
  button(openGame_, "OPEN", "Open", false);
  button(restart_, "RESTART", "Restart", true);
  toolbar_->addSeparator();
  button(undo_, "UNDO", "Undo", true);
  button(redo_, "REDO", "Redo", true);
  button(autoplay_, "AUTOPLAY", "Autoplay", true);
  toolbar_->addSeparator();
  button(statistics_, "STAT", "Statistics", false);
  button(rules_, "RULES", "Rules", false);
  toolbar_->addSeparator();
  button(exit_, "EXIT", "Exit", false);
  toolbar_->AddMenuPicture(players_, "MN_PLAYERS", false);
  toolbar_->AddMenuPicture(customize_, "MN_CUSTOMIZE", false);

  // Large and flat come from the startup values already loaded, while the newer look is read from
  // the settings; any value other than N counts as yes, so a missing key gives the default Y.
  const ProfileFile settings = engine_.Settings();
  GameToolbar::Style style;
  style.large = engine_.startup.toolbarLarge;
  style.flat = engine_.startup.toolbarFlat;
  style.newer = settings.ReadString(kPreferenceSection, "ToolBar_XP", "Y") != "N";
  toolbar_->ApplyStyle(style);
  toolbar_->setVisible(settings.ReadString(kPreferenceSection, "ToolBar_Visible", "Y") != "N");

  connect(toolbar_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowToolbarMenu(toolbar_->mapToGlobal(at)); });
  connect(toolbar_->restoreButton(), &QToolButton::clicked, this, [this] { ToggleFullScreen(); });
  // Each panel gets a one-item menu; only when that item is chosen is the panel hidden, and the
  // choice is saved through ShowTimePanel or ShowScorePanel.
  const auto hideMenu = [this](QWidget* panel, const QString& caption, bool time) {
    connect(panel, &QWidget::customContextMenuRequested, this, [this, panel, caption, time](const QPoint& at) {
      QMenu menu;
      QAction* hide = menu.addAction(caption);
      // exec returns null when the menu is dismissed, which also differs from hide and leaves the
      // panel as it is.
      if (menu.exec(panel->mapToGlobal(at)) != hide) return;
      if (time) ShowTimePanel(false);
      else ShowScorePanel(false);
    });
  };
  hideMenu(toolbar_->timePanel(), tr("&Hide"), true);
  hideMenu(toolbar_->scorePanel(), tr("Hide"), false);
}

// The menu is rebuilt on each request from the toolbar's current style, so its checked items match
// what is shown at that moment.
void MainWindow::ShowToolbarMenu(const QPoint& at) {
  QMenu menu;
  const GameToolbar::Style style = toolbar_->style();
  // Each choice keeps two of the three style flags as they were captured and changes one; both
  // items of a pair are checkable, with the current setting checked.
  const auto choice = [&](const QString& caption, bool checked, auto apply) {
    QAction* a = menu.addAction(caption);
    a->setCheckable(true);
    a->setChecked(checked);
    connect(a, &QAction::triggered, this, apply);
    return a;
  };
  // Example: with large false, flat true and newer true, picking Large icons applies {true, true,
  // true} and persists it.
  choice(tr("Large icons"), style.large, [this, style] { SetToolbarStyle({true, style.flat, style.newer}, true); });
  choice(tr("Small icons"), !style.large, [this, style] { SetToolbarStyle({false, style.flat, style.newer}, true); });
  menu.addSeparator();
  choice(tr("Flat button"), style.flat, [this, style] { SetToolbarStyle({style.large, true, style.newer}, true); });
  choice(tr("No flat button"), !style.flat, [this, style] { SetToolbarStyle({style.large, false, style.newer}, true); });
  menu.addSeparator();
  choice(tr("XP style"), style.newer, [this, style] { SetToolbarStyle({style.large, style.flat, true}, true); });
  choice(tr("Win 98 style"), !style.newer, [this, style] { SetToolbarStyle({style.large, style.flat, false}, true); });
  menu.addSeparator();
  QAction* time = menu.addAction(tr("Show time"));
  // Show time is offered only while the time panel is hidden; hiding is done from the panel's own
  // menu.
  time->setEnabled(!engine_.session.IsYes(sr::ShowTime));
  connect(time, &QAction::triggered, this, [this] { ShowTimePanel(true); });
  QAction* score = menu.addAction(tr("Show score"));
  score->setEnabled(!engine_.session.IsYes(sr::ShowScore));
  connect(score, &QAction::triggered, this, [this] { ShowScorePanel(true); });
  menu.exec(at);
}

void MainWindow::SetToolbarStyle(GameToolbar::Style style, bool persist) {
  // before is taken ahead of ApplyStyle, so that only the flags that changed are written to the
  // settings.
  const GameToolbar::Style before = toolbar_->style();
  toolbar_->ApplyStyle(style);
  if (persist) {
    const ProfileFile settings = engine_.Settings();
    if (style.large != before.large) settings.WriteString(kPreferenceSection, "ToolBar_Large", style.large ? "Y" : "N");
    if (style.flat != before.flat) settings.WriteString(kPreferenceSection, "ToolBar_Flat", style.flat ? "Y" : "N");
    if (style.newer != before.newer) settings.WriteString(kPreferenceSection, "ToolBar_XP", style.newer ? "Y" : "N");
    // The startup copies of large and flat are updated so later reads agree with what was written.
    engine_.startup.toolbarLarge = style.large;
    engine_.startup.toolbarFlat = style.flat;
  }
  // Button sizes change with the style, so the panels are placed again.
  ArrangePanels();
}

void MainWindow::ShowTimePanel(bool shown) {
  // The session value is what ArrangePanels reads; the settings key keeps the choice for the next
  // start.
  engine_.session.Put(sr::ShowTime, shown ? "Y" : "N");
  engine_.Settings().WriteString(kPreferenceSection, "Show_Time", shown ? "Y" : "N");
  ArrangePanels();
}

void MainWindow::ShowScorePanel(bool shown) {
  engine_.session.Put(sr::ShowScore, shown ? "Y" : "N");
  engine_.Settings().WriteString(kPreferenceSection, "Show_Score", shown ? "Y" : "N");
  ArrangePanels();
}

// The positions come from orv::ArrangePanels, fed with the widths of the toolbar, its last button
// and each panel, and with which panels are wanted; this method only applies the result.
void MainWindow::ArrangePanels() {
  // Guards calls that arrive before BuildToolbar has set toolbar_.
  if (toolbar_ == nullptr) return;
  QWidget* time = toolbar_->timePanel();
  QWidget* score = toolbar_->scorePanel();
  QToolButton* restore = toolbar_->restoreButton();
  PanelInput in;
  in.windowWidth = toolbar_->width();
  in.restoreShown = fullScreen_;
  in.restoreWidth = restore->width();
  in.timeWidth = time->width();
  in.scoreWidth = score->width();
  in.timeWanted = engine_.session.IsYes(sr::ShowTime);
  in.scoreWanted = engine_.session.IsYes(sr::ShowScore);
  in.lastButtonRight = toolbar_->LastButtonRight();
  const PanelPlacement out = orv::ArrangePanels(in);
  // Both panels share one vertical offset that centres the time panel in the toolbar's height; for
  // example, a 30-pixel toolbar and a 20-pixel panel give a top of 5.
  const int top = (toolbar_->height() - time->height()) / 2;
  restore->setVisible(fullScreen_);
  if (fullScreen_) restore->move(out.restoreLeft, (toolbar_->height() - restore->height()) / 2);
  time->move(out.timeLeft, top);
  score->move(out.scoreLeft, top);
  // A hidden toolbar hides its panels too, whatever the placement allowed.
  time->setVisible(out.timeShown && toolbar_->isVisible());
  score->setVisible(out.scoreShown && toolbar_->isVisible());
}

void MainWindow::ApplyCursor(bool carrying) {
  // A missing or non-numeric setting falls back to the default pointer.
  int value = static_cast<int>(ParseIntOr(engine_.session.Get(sr::Cursor), kDefaultCursor));
  // The closed hand of each pointer while cards are carried.
  constexpr int kClosedHand = 10;
  // Example: a setting of 13 becomes 23 while cards are carried; the default pointer and the
  // system hand have no closed form and stay as they are.
  if (carrying && value != kDefaultCursor && value != kHandCursor) value += kClosedHand;
  if (value == kDefaultCursor) {
    unsetCursor();
    return;
  }
  if (value == kHandCursor) {
    setCursor(Qt::PointingHandCursor);
    return;
  }
  const char* name = CursorName(value);
  // A missing name, a missing image module or no such cursor in the module gives nullopt.
  const auto cursor = name != nullptr && module_ != nullptr ? module_->Cursor(name) : std::nullopt;
  QPixmap picture;
  // A cursor whose PNG data does not load also falls back to the default pointer rather than
  // showing an empty one.
  if (!cursor || !picture.loadFromData(reinterpret_cast<const uchar*>(cursor->png.data()),
                                       static_cast<uint>(cursor->png.size()))) {
    unsetCursor();
    return;
  }
  // hotX and hotY give the pointer's active point within the picture.
  setCursor(QCursor(picture, cursor->hotX, cursor->hotY));
}

void MainWindow::StartTable(bool deal) {
  // With no game remembered the player would choose one; until the choice
  // can be offered, the first game of the collection starts.
  if (engine_.CurrentGame() < 0) {
    // An empty name means the catalogue has no such game, and the session is left as it was.
    const std::string name = engine_.catalogue.GameName(kFirstGame);
    if (!name.empty()) {
      engine_.session.Put(sr::GameNumber, std::to_string(kFirstGame));
      engine_.session.Put(sr::GameName, name);
      // If the game fails to load, the session is put back to no game: the number is reset to -1
      // and the name emptied, so the check below shows the notice.
      if (!engine_.LoadCurrentGame()) {
        engine_.game.params.Clear();
        engine_.session.Put(sr::GameNumber, IntToFixed(-1, 4));
        engine_.session.Put(sr::GameName, "");
      }
    }
  }
  // Without a game there is no table: the central widget becomes a notice and the game commands
  // are disabled.
  if (engine_.CurrentGame() < 0) {
    ShowSummary();
    EnableGameCommands(false);
    return;
  }
  // The surface is handed *pictures_, so the pictures are made first; both live as long as the
  // window.
  pictures_ = std::make_unique<CardPictures>(engine_, module_);
  surface_ = std::make_unique<TableSurface>(engine_, *pictures_);
  // The ratio first, so the pictures are loaded once, at the screen's pixels.
  const ScreenMetrics screen = engine_.host.Screen();
  // The surface is sized to the whole screen, not to the window.
  surface_->Resize(QSize(screen.width, screen.height), devicePixelRatioF());

  // setCentralWidget gives the window ownership of table_, which is why the destructor takes it
  // back and deletes it before the surface goes.
  table_ = new TableWidget(engine_, *surface_, this);
  setCentralWidget(table_);
  cribbage_ = std::make_unique<CribbagePanels>(table_);
  // After each drawing of the table, the cribbage panels follow the current game's family
  // parameter.
  surface_->SetTableDrawnHandler([this] { cribbage_->Follow(engine_.game.params[P::Family]); });
  connect(table_, &TableWidget::Moved, this, &MainWindow::AfterTableChange);
  connect(table_, &TableWidget::Pressed, this, &MainWindow::RefreshPanels);
  // Carrying cards switches the pointer to its closed form and back.
  connect(table_, &TableWidget::CarryingChanged, this, [this](bool carrying) { ApplyCursor(carrying); });
  // The engine's previous view is kept so the destructor can restore it; from here on, the engine
  // reports table changes to this surface.
  formerView_ = engine_.view;
  engine_.view = surface_.get();
  // Laid out for the size the window has now; showing it lays out again.
  // A deal lays the table out for its game itself.
  if (deal) {
    DealFirstGame(engine_, firstDeal_);
  } else {
    surface_->GameChanged();
    engine_.view->TableChanged();
  }
  EnableGameCommands(true);
  RefreshPanels();
}

void MainWindow::ShowSummary() {
  // Shown when no game could start; when a table later takes its place, setCentralWidget deletes
  // this label.
  auto* label = new QLabel(tr("<h1>Orvane 2003</h1><p>No game is chosen yet.</p>"), this);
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

void MainWindow::RestoreWindowState() {
  // The geometry is set before showing so a normal window opens at its saved place; full screen is
  // switched on last, so it records the maximized or normal state as the one to return to.
  const WindowState state = ReadWindowState(engine_.Settings(), engine_.host.Screen());
  setGeometry(state.left, state.top, state.width, state.height);
  if (state.maximized) showMaximized();
  else showNormal();
  if (state.fullScreen) ToggleFullScreen();
  ArrangePanels();
}

void MainWindow::UpdateTitle() {
  const QString title = QString::fromStdString(
      WindowTitle(engine_.session.Get(sr::GameName), TrimRight(engine_.session.Get(sr::PlayerName)),
                  surface_ != nullptr ? TrimRight(engine_.session.Get(sr::DealNumber)) : std::string()));
  // The title is set only when it differs, so the many table changes do not reset an unchanged
  // title.
  if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::EnableGameCommands(bool enabled) {
  // Disabling also clears Undo and Redo outright; enabling lets the game's history decide.
  for (QAction* a : {newGame_, restart_, rules_}) a->setEnabled(enabled);
  SetAutoplayButtons(enabled);
  if (enabled) RefreshUndoButtons();
  else SetUndoButtons(false);
}

void MainWindow::SetUndoButtons(bool enabled) {
  undo_->setEnabled(enabled);
  redo_->setEnabled(enabled);
}

void MainWindow::RefreshUndoButtons() {
  // A finished game is not played on: nothing to take back.
  const bool game = engine_.CurrentGame() >= 0 && engine_.play.inProgress;
  undo_->setEnabled(game && engine_.game.undo.Entries() > 0);
  redo_->setEnabled(game && engine_.game.redo.Entries() > 0);
}

void MainWindow::SetAutoplayButtons(bool enabled) {
  // A game without autoplay offers neither the menu item nor the buttons.
  autoplay_->setEnabled(enabled && engine_.CurrentGame() >= 0 && AutoplayOffered(engine_.game));
  // The check mark mirrors the game's autoplay flag, even while the item is disabled.
  autoplay_->setChecked(engine_.game.autoplay);
}

void MainWindow::NewGameCommand() {
  // Ignored without a table or while cards move, so a deal never starts in the middle of an
  // animation.
  if (surface_ == nullptr || surface_->Animating()) return;
  orv::NewGameCommand(engine_);
  AfterTableChange();
}

void MainWindow::RestartDealCommand() {
  if (surface_ == nullptr || surface_->Animating()) return;
  orv::RestartDealCommand(engine_);
  AfterTableChange();
}

void MainWindow::AfterTableChange() {
  // A game that ended shows its new result in the game list.
  if (gameWasRunning_ && !engine_.play.inProgress && openDialog_) openDialog_->RefreshWonState(engine_.CurrentGame());
  gameWasRunning_ = engine_.play.inProgress;
  UpdateTitle();  // a new deal has a new number
  RefreshUndoButtons();
  SetAutoplayButtons(true);
  RefreshPanels();
}

void MainWindow::RefreshPanels() {
  toolbar_->timeLabel()->setText(QString::fromStdString(engine_.play.timeText));
  // The score is trimmed on both sides for display.
  toolbar_->scoreLabel()->setText(QString::fromStdString(TrimLeft(TrimRight(engine_.session.Get(sr::Score)))));
}

void MainWindow::UndoCommand() {
  if (surface_ == nullptr || surface_->Animating()) return;
  // A finished game has no moves to take back, matching the disabled buttons.
  if (!engine_.play.inProgress) return;
  Undo(engine_.game, engine_.events);
  AfterTableChange();
}

void MainWindow::RedoCommand() {
  if (surface_ == nullptr || surface_->Animating()) return;
  if (!engine_.play.inProgress) return;
  Redo(engine_.game, engine_.events);
  AfterTableChange();
}

void MainWindow::ToggleAutoplay() {
  // While cards move the toggle is refused, and the check mark Qt already flipped on the trigger
  // is put back.
  if (surface_ == nullptr || surface_->Animating()) {
    autoplay_->setChecked(engine_.game.autoplay);
    return;
  }
  orv::ToggleAutoplay(engine_);
  // The check mark follows the switch, also when the game kept it.
  autoplay_->setChecked(engine_.game.autoplay);
  RefreshUndoButtons();
}

void MainWindow::ToggleFullScreen() {
  // Entering full screen records the window state and the status bar's visibility so that leaving
  // restores both; with the menu bar hidden, keyPressEvent maps the commands' keys.
  fullScreen_ = !fullScreen_;
  fullScreenAction_->setChecked(fullScreen_);
  if (fullScreen_) {
    stateBeforeFullScreen_ = windowState();
    statusBarWasVisible_ = statusBar()->isVisible();
    menuBar()->hide();
    statusBar()->hide();
    showFullScreen();
  } else {
    menuBar()->show();
    statusBar()->setVisible(statusBarWasVisible_);
    // Restoring the saved state brings back maximized or normal, whichever the window was before.
    setWindowState(stateBeforeFullScreen_);
    show();
  }
  ArrangePanels();
  activateWindow();
  raise();
}

// The default of -1 asks the help for the current game's rules.
void MainWindow::ShowRules(int game) { help_->ShowRules(engine_, game); }

void MainWindow::ShowContents() { help_->ShowContents(); }

void MainWindow::ShowStatistics() {
  // With statistics disabled in the startup values, only a message is shown.
  if (engine_.startup.disableStatistics) {
    engine_.host.ShowMessage(
        "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.");
    return;
  }
  StatisticsDialog dialog(engine_, this);
  dialog.exec();
}

void MainWindow::ShowPlayers() {
  // Unlike the game commands, the dialog may open without a table.
  if (surface_ && surface_->Animating()) return;
  PlayersDialog dialog(engine_, this);
  dialog.exec();
  // The player's name is part of the title, so the title is refreshed whatever the dialog did.
  UpdateTitle();
  update();
  if (!dialog.steps().newGameAgreed()) return;
  // The new player chooses a game (the list shows that player's marks);
  // declining it, the new player plays a new deal of the game on the table.
  OpenGameCommand();
  if (!engine_.play.inProgress && surface_ != nullptr && engine_.CurrentGame() >= 0) {
    StartGame(engine_, {.counted = true});
    AfterTableChange();
  }
}

void MainWindow::OpenGameCommand() {
  if (surface_ && surface_->Animating()) return;
  // The dialog is made once and kept, so later openings reuse it and AfterTableChange can refresh
  // its won marks.
  if (!openDialog_) {
    openDialog_ = std::make_unique<OpenGameDialog>(engine_, module_, this);
    openDialog_->SetRulesHandler([this](int game) { ShowRules(game); });
    openDialog_->SetHelpHandler([this](int topic) { help_->ShowTopic(topic, kHelpWindowMain); });
  }
  // The dialog may change the session's player name while it is open; the name is put back
  // afterwards, and only a confirmed choice passes its player on to PlayGame.
  const std::string player = engine_.session.Get(sr::PlayerName);
  openDialog_->exec();
  engine_.session.Put(sr::PlayerName, player);
  if (openDialog_->confirmed()) {
    openDialog_->ClearChoice();
    const int game = openDialog_->chosenGame();
    const std::string chosenPlayer = openDialog_->selectedPlayer();
    // The deal under the start's list, left without a move, is not recorded
    // when another game or player replaces it.
    const bool replaced = game != engine_.CurrentGame() || chosenPlayer != TrimRight(player);
    // The deal is marked as not counted only during the first-start choice, and only when it is in
    // progress with no move made.
    if (choosingFirstGame_ && replaced && engine_.play.inProgress && engine_.game.state.movesMade == 0)
      engine_.play.counted = false;
    // Without a table yet (no game could start), the chosen game's deal is
    // shown on a new one.
    if (PlayGame(engine_, game, chosenPlayer, true, false) && surface_ == nullptr) StartTable(false);
    UpdateTitle();
    if (surface_ != nullptr) AfterTableChange();
  }
  // Whether the choice was declined or failed, with no current game the game commands stay off.
  if (engine_.CurrentGame() < 0) EnableGameCommands(false);
  // The dialog covered the table's marks; the keys go to the table again.
  update();
  activateWindow();
}

void MainWindow::ShowAbout() {
  PlaySoundOnce(engine_, "About", true);
  AboutBox box(this);
  box.exec();
}

bool MainWindow::event(QEvent* event) {
  // FirstActivation clears the pending flag, so whichever comes first, the activation or the
  // delayed show handler, runs it and the other does nothing.
  if (event->type() == QEvent::WindowActivate && firstActivationPending_) FirstActivation();
  // Without a window manager a window may never be activated: showing it
  // counts as the first activation then.
  if (event->type() == QEvent::Show && firstActivationPending_)
    QTimer::singleShot(0, this, [this] {
      if (firstActivationPending_) FirstActivation();
    });
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The base result is returned, so the toolbar still gets the event itself.
  if (watched == toolbar_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) ArrangePanels();
  return QMainWindow::eventFilter(watched, event);
}

// Runs once, on the first activation or show; the results files use the player name already in the
// session.
void MainWindow::FirstActivation() {
  firstActivationPending_ = false;
  UpdateTitle();
  // The results files of this player, and an older score file brought up
  // to date.
  UpgradeScoreFile(engine_.host, engine_.folders.data, engine_.Settings());
  EnsureResultsFiles(engine_.host, engine_.folders.data, TrimRight(engine_.session.Get(sr::PlayerName)));
  ArrangePanels();
  update();
  // The choice is posted rather than called, so the activation finishes before a modal dialog
  // opens.
  if (firstDeal_.offerChoice) QTimer::singleShot(0, this, &MainWindow::OfferFirstChoice);
}

void MainWindow::OfferFirstChoice() {
  // The dealing cards land first.
  if (surface_ && surface_->Animating()) {
    // Retries every kCloseRetryMs until the surface stops animating.
    QTimer::singleShot(kCloseRetryMs, this, &MainWindow::OfferFirstChoice);
    return;
  }
  // The flag is set only for this one call, so OpenGameCommand can tell the start's choice from
  // later ones.
  choosingFirstGame_ = true;
  OpenGameCommand();
  choosingFirstGame_ = false;
}

void MainWindow::SaveWindowKeys() {
  WindowState state;
  // In full screen, maximized is read from the state saved on entering it, because the window's
  // own state is full screen then.
  const bool maximized = fullScreen_ ? stateBeforeFullScreen_.testFlag(Qt::WindowMaximized) : isMaximized();
  // normalGeometry is the unmaximized place and size, so a maximized window still saves the place
  // it returns to.
  const QRect normal = normalGeometry();
  state.left = normal.x();
  state.top = normal.y();
  state.width = normal.width();
  state.height = normal.height();
  state.maximized = maximized;
  state.fullScreen = fullScreen_;
  SaveWindowState(engine_.Settings(), state);
}

bool MainWindow::CloseQuery() {
  // The window keys are saved before the checks, so they are written even when the close is
  // postponed or refused.
  SaveWindowKeys();

  // Cards in motion land first; the close comes back once they have.
  if (surface_ && surface_->Animating()) {
    // close() is posted again after kCloseRetryMs and passes through closeEvent and this query
    // once more.
    QTimer::singleShot(kCloseRetryMs, this, &QWidget::close);
    return false;
  }
  // Any value other than N asks the user; a missing key means no confirmation.
  if (engine_.Settings().ReadString(kPreferenceSection, "ConfirmQuit", "N") != "N")
    return engine_.host.Confirm(ExpandPlaceholders("Exit [Program]?"));
  return true;
}

void MainWindow::CloseWindow() {
  hide();
  // A game left unfinished counts as lost.
  EndGame(engine_);
  StopSound(engine_);
  // Autoplay is saved only when the startup value is 1, and it is taken from the check mark.
  if (engine_.startup.autoplayAllGames == 1)
    engine_.Settings().WriteString(kPreferenceSection, "AutoPlay", autoplay_->isChecked() ? "Y" : "N");
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // closing_ makes the close run once: a repeated close event after it is neither queried nor
  // ignored.
  if (closing_ || !CloseQuery()) {
    // A refused or postponed close is ignored so the window stays open.
    if (!closing_) event->ignore();
    return;
  }
  closing_ = true;
  CloseWindow();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (!fullScreen_) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // Without a menu bar the window maps its keys itself.
  switch (FullScreenKey(event->key(), event->modifiers())) {
    case WindowCommand::NewGame: NewGameCommand(); break;
    case WindowCommand::Undo:
      // Each mapped command is run only while its action is enabled, as it would be from the menu.
      if (undo_->isEnabled()) UndoCommand();
      break;
    case WindowCommand::Redo:
      if (redo_->isEnabled()) RedoCommand();
      break;
    case WindowCommand::Autoplay:
      if (autoplay_->isEnabled()) ToggleAutoplay();
      break;
    case WindowCommand::FullScreen: ToggleFullScreen(); break;
    case WindowCommand::StatisticsKey:
      if (engine_.startup.disableStatistics) ShowStatistics();
      break;
    case WindowCommand::Rules: ShowRules(); break;
    case WindowCommand::OpenGame:
    case WindowCommand::Players:
    case WindowCommand::Customize:
    // Keys for the dialog commands and unmapped keys go on to the base class.
    case WindowCommand::None: QMainWindow::keyPressEvent(event); break;
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  // The panels are placed here, and again when the toolbar's own resize arrives through
  // eventFilter.
  QMainWindow::resizeEvent(event);
  ArrangePanels();
}

}  // namespace orv
