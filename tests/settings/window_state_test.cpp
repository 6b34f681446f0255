/*
 * Checks the main window's place as saved to and read from the "Preference" section.
 * ReadWindowState works out defaults from the screen size whenever a key is missing or unreadable.
 * SaveWindowState writes the left, top, width, height, maximized and full-screen values in that
 * order. A maximized save changes only the flag and keeps the normal rectangle.
 */
#include "settings/window_state.h"

#include <array>

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

class WindowStateTest : public ::testing::Test {
 protected:
  ProfileFile Settings() const { return ProfileFile(dir / "Cfg.dat"); }
  std::string Key(const char* key) const { return Settings().ReadString(kPreferenceSection, key, "<none>"); }

  test::TempDir dir;
  // A 1280×1024 screen; the defaults below are derived from these two numbers.
  ScreenMetrics screen{1280, 1024, 32, 1, 96};
};

// The default window sits at 50,50 with a size 150 smaller than the screen on each axis: 1280 −
// 150 = 1130 and 1024 − 150 = 874.
TEST_F(WindowStateTest, AFirstStartOpensMaximizedOverTheScreenLessItsMargin) {
  const WindowState s = ReadWindowState(Settings(), screen);
  EXPECT_EQ(s.left, 50);
  EXPECT_EQ(s.top, 50);
  EXPECT_EQ(s.width, 1130);
  EXPECT_EQ(s.height, 874);
  EXPECT_TRUE(s.maximized);
  EXPECT_FALSE(s.fullScreen);
}

TEST_F(WindowStateTest, ANormalWindowComesBackWhereItWasAndAMaximizedOneKeepsItsPlace) {
  SaveWindowState(Settings(), {120, 80, 900, 700, false, true});
  WindowState s = ReadWindowState(Settings(), screen);
  EXPECT_EQ((std::array{s.left, s.top, s.width, s.height}), (std::array{120, 80, 900, 700}));
  EXPECT_FALSE(s.maximized);
  EXPECT_TRUE(s.fullScreen);

  // Maximized: the flag alone changes, the normal place stays for later.
  SaveWindowState(Settings(), {0, 0, 1280, 1000, true, false});
  s = ReadWindowState(Settings(), screen);
  EXPECT_TRUE(s.maximized);
  EXPECT_FALSE(s.fullScreen);
  EXPECT_EQ((std::array{s.left, s.top, s.width, s.height}), (std::array{120, 80, 900, 700}));
  EXPECT_EQ(Key("MainWindowState_Maximized"), "Y");
}

TEST_F(WindowStateTest, DamagedNumbersFallBackToTheDefaults) {
  // Left=abc and an empty Width fall back to 50 and 1130 one key at a time, while the readable
  // Maximized=N is still honoured.
  dir.Write("Cfg.dat", "[Preference]\nMainWindowState_Maximized=N\nMainWindowState_Left=abc\nMainWindowState_Width=\n");
  const WindowState s = ReadWindowState(Settings(), screen);
  EXPECT_FALSE(s.maximized);
  EXPECT_EQ(s.left, 50);
  EXPECT_EQ(s.width, 1130);
}

}  // namespace
}  // namespace orv
