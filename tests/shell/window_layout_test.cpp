#include "shell/window_layout.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ArrangePanels, PanelsStandAtTheRightEndUnlessTheyWouldMeetTheButtons) {
  PanelInput base;
  base.windowWidth = 1000;
  base.timeWidth = 100;
  base.scoreWidth = 80;
  base.lastButtonRight = 400;
  struct Case {
    const char* what;
    PanelInput in;
    PanelPlacement out;
  };
  auto with = [&](auto change) {
    PanelInput in = base;
    change(in);
    return in;
  };
  const Case cases[] = {
      {"both", base, {0, 885, 800, true, true}},
      {"no time: the score takes its place", with([](PanelInput& in) { in.timeWanted = false; }),
       {0, 885, 905, false, true}},
      {"no score", with([](PanelInput& in) { in.scoreWanted = false; }), {0, 885, 800, true, false}},
      {"narrow: both would meet the buttons", with([](PanelInput& in) { in.windowWidth = 600; }),
       {0, 485, 400, true, false}},
      {"narrower still", with([](PanelInput& in) { in.windowWidth = 500; }), {0, 385, 300, false, false}},
      {"full screen: left of the restore button",
       with([](PanelInput& in) {
         in.restoreShown = true;
         in.restoreWidth = 50;
       }),
       {940, 820, 735, true, true}},
  };
  for (const Case& c : cases) {
    const PanelPlacement p = ArrangePanels(c.in);
    EXPECT_EQ(p.timeLeft, c.out.timeLeft) << c.what;
    EXPECT_EQ(p.scoreLeft, c.out.scoreLeft) << c.what;
    EXPECT_EQ(p.timeShown, c.out.timeShown) << c.what;
    EXPECT_EQ(p.scoreShown, c.out.scoreShown) << c.what;
    if (c.in.restoreShown) {
      EXPECT_EQ(p.restoreLeft, c.out.restoreLeft) << c.what;
    }
  }
}

TEST(FullScreenKey, MapsTheKeysOfTheTableAndNothingElse) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    WindowCommand command;
  };
  const Case cases[] = {
      {Qt::Key_F2, Qt::NoModifier, WindowCommand::NewGame},
      {Qt::Key_F2, Qt::ControlModifier, WindowCommand::None},
      {Qt::Key_F12, Qt::ControlModifier, WindowCommand::OpenGame},
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, WindowCommand::None},
      {Qt::Key_F12, Qt::NoModifier, WindowCommand::None},
      {Qt::Key_L, Qt::ControlModifier, WindowCommand::Players},
      {Qt::Key_L, Qt::NoModifier, WindowCommand::None},
      {Qt::Key_Z, Qt::ControlModifier, WindowCommand::Undo},
      {Qt::Key_Y, Qt::ControlModifier, WindowCommand::Redo},
      {Qt::Key_F7, Qt::NoModifier, WindowCommand::Autoplay},
      {Qt::Key_F11, Qt::NoModifier, WindowCommand::FullScreen},
      {Qt::Key_F4, Qt::NoModifier, WindowCommand::StatisticsKey},
      {Qt::Key_F9, Qt::NoModifier, WindowCommand::StatisticsKey},
      {Qt::Key_U, Qt::ControlModifier, WindowCommand::Customize},
      {Qt::Key_F1, Qt::NoModifier, WindowCommand::Rules},
      {Qt::Key_Space, Qt::NoModifier, WindowCommand::None},
  };
  for (const Case& c : cases) EXPECT_EQ(FullScreenKey(c.key, c.modifiers), c.command) << c.key << " " << c.modifiers;
}

}  // namespace
}  // namespace orv
