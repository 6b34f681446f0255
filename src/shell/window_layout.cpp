#include "shell/window_layout.h"

namespace orv {

namespace {
constexpr int kPanelMargin = 15;      // from the right end to the last panel
constexpr int kPanelGap = 5;          // between the two panels
constexpr int kButtonClearance = 3;   // a panel keeps this far right of the buttons
constexpr int kRestoreMargin = 10;    // the restore button from the right edge
}  // namespace

PanelPlacement ArrangePanels(const PanelInput& in) {
  PanelPlacement out;
  // The toolbar reports its final width in every resize, also while a
  // maximized window is still being shown: no guess from the screen needed.
  int right = in.windowWidth;
  if (in.restoreShown) {
    out.restoreLeft = right - kRestoreMargin - in.restoreWidth;
    right = out.restoreLeft - kPanelGap;
  }
  out.timeLeft = right - in.timeWidth - kPanelMargin;
  out.scoreLeft = in.timeWanted ? out.timeLeft - in.scoreWidth - kPanelGap : right - in.scoreWidth - kPanelMargin;
  out.timeShown = in.timeWanted && out.timeLeft > in.lastButtonRight + kButtonClearance;
  out.scoreShown = in.scoreWanted && out.scoreLeft > in.lastButtonRight + kButtonClearance;
  return out;
}

WindowCommand FullScreenKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  switch (key) {
    case Qt::Key_F2: return ctrl ? WindowCommand::None : WindowCommand::NewGame;
    case Qt::Key_F12: return ctrl && !shift ? WindowCommand::OpenGame : WindowCommand::None;
    case Qt::Key_L: return ctrl ? WindowCommand::Players : WindowCommand::None;
    case Qt::Key_Z: return ctrl ? WindowCommand::Undo : WindowCommand::None;
    case Qt::Key_Y: return ctrl ? WindowCommand::Redo : WindowCommand::None;
    case Qt::Key_U: return ctrl ? WindowCommand::Customize : WindowCommand::None;
    case Qt::Key_F7: return WindowCommand::Autoplay;
    case Qt::Key_F11: return WindowCommand::FullScreen;
    case Qt::Key_F4:
    case Qt::Key_F5:
    case Qt::Key_F9: return WindowCommand::StatisticsKey;
    case Qt::Key_F1: return WindowCommand::Rules;
    default: return WindowCommand::None;
  }
}

}  // namespace orv
