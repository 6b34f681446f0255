// Where the main window stood when the program last closed: its place and
// size, whether it was maximized, and whether it filled the screen.
#pragma once

#include "platform/host.h"
#include "platform/profile.h"

namespace orv {

struct WindowState {
  int left = 50;
  int top = 50;
  int width = 0;
  int height = 0;
  bool maximized = true;
  bool fullScreen = false;
};

// Missing keys take their defaults: (50, 50), the screen less 150 pixels
// each way, maximized, not full screen.
WindowState ReadWindowState(const ProfileFile& settings, const ScreenMetrics& screen);

// A maximized window keeps the place it had before: only the flag is
// written, so that the window returns there when it is restored.
void SaveWindowState(const ProfileFile& settings, const WindowState& state);

}  // namespace orv
