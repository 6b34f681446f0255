/*
 * Reads and writes the main window's place, size and two flags in the preference section. Reading
 * takes one snapshot and gives each missing key its default. Saving writes the place and size only
 * for a window that is not maximized, so the last normal geometry survives a maximized session.
 */
#include "settings/window_state.h"

#include "settings/settings.h"

namespace orv {

namespace {
constexpr int kDefaultPlace = 50;
constexpr int kScreenMargin = 150;  // a new window leaves this much of the screen free
}  // namespace

WindowState ReadWindowState(const ProfileFile& settings, const ScreenMetrics& screen) {
  // All six keys are read from this one snapshot.
  const ProfileSnapshot keys = settings.Snapshot();
  const auto number = [&](const char* key, int fallback) {
    return static_cast<int>(keys.ReadInteger(kPreferenceSection, key, fallback));
  };
  WindowState s;
  s.left = number("MainWindowState_Left", kDefaultPlace);
  s.top = number("MainWindowState_Top", kDefaultPlace);
  // On a 1920 by 1080 screen, a missing width and height become 1770 by 930.
  s.width = number("MainWindowState_Width", screen.width - kScreenMargin);
  s.height = number("MainWindowState_Height", screen.height - kScreenMargin);
  // Any stored value but "Y" reads as not maximized, and only "Y" turns full screen on.
  s.maximized = keys.ReadString(kPreferenceSection, "MainWindowState_Maximized", "Y") == "Y";
  s.fullScreen = keys.ReadString(kPreferenceSection, "Full_Screen", "N") == "Y";
  return s;
}

void SaveWindowState(const ProfileFile& settings, const WindowState& state) {
  // A maximized window's geometry is not written.
  if (state.maximized) {
    settings.WriteString(kPreferenceSection, "MainWindowState_Maximized", "Y");
  } else {
    settings.WriteString(kPreferenceSection, "MainWindowState_Maximized", "N");
    settings.WriteInteger(kPreferenceSection, "MainWindowState_Left", state.left);
    settings.WriteInteger(kPreferenceSection, "MainWindowState_Top", state.top);
    settings.WriteInteger(kPreferenceSection, "MainWindowState_Width", state.width);
    settings.WriteInteger(kPreferenceSection, "MainWindowState_Height", state.height);
  }
  settings.WriteString(kPreferenceSection, "Full_Screen", state.fullScreen ? "Y" : "N");
}

}  // namespace orv
