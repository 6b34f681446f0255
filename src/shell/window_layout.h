// The placement rules of the main window's toolbar row and the keys the
// window maps itself in full-screen mode, where it has no menu bar.
#pragma once

#include <Qt>

namespace orv {

struct PanelInput {
  int windowWidth = 0;
  bool restoreShown = false;  // full screen: the restore button stands at the right end
  int restoreWidth = 0;
  int timeWidth = 0;
  int scoreWidth = 0;
  bool timeWanted = true;
  bool scoreWanted = true;
  int lastButtonRight = 0;  // the right edge of the toolbar's last button
};

struct PanelPlacement {
  int restoreLeft = 0;
  int timeLeft = 0;
  int scoreLeft = 0;
  bool timeShown = false;
  bool scoreShown = false;
};

// The time panel 15 pixels from the right end, the score panel 5 pixels
// left of it (or in its place when the time is not shown). A panel that
// would come within 3 pixels of the toolbar's buttons stays hidden.
PanelPlacement ArrangePanels(const PanelInput& in);

enum class WindowCommand {
  None,
  NewGame,
  OpenGame,
  Players,
  Undo,
  Redo,
  Autoplay,
  FullScreen,
  StatisticsKey,
  Customize,
  Rules,
};

// The command a key runs in full-screen mode; other keys run nothing.
WindowCommand FullScreenKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace orv
