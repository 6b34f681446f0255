// An unexpected exception ends the program through the one boundary: one
// message, saved data, an exit status, and never an abort.
#include "shell/error_boundary.h"

#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr const char* kMustClose = "Orvane 2003 met an unexpected error and must close.\r";

// A widget whose handler runs whatever the test gives it. The handler takes
// an event of the program's own: a key or mouse event would also pass, but
// Qt, built without exceptions, keeps a guard pointer on their way that an
// exception leaves unreleased, and the leak check would report Qt's 16 bytes.
class FailingWidget : public QWidget {
 public:
  explicit FailingWidget(std::function<void()> onEvent) : onEvent_(std::move(onEvent)) {}

 protected:
  void customEvent(QEvent*) override { onEvent_(); }

 private:
  std::function<void()> onEvent_;
};

QEvent* Poke() { return new QEvent(QEvent::User); }

class ErrorBoundaryTest : public ::testing::Test {
 protected:
  // What happened, in order: "save" and "report: TEXT".
  std::vector<std::string> log;
  ErrorBoundary boundary{[this](std::string_view text) { log.push_back("report: " + std::string(text)); }};
  int argc = 1;
  char name[7] = "orvane";
  char* argv[2] = {name, nullptr};
  Application app{argc, argv, boundary};
};

TEST_F(ErrorBoundaryTest, AThrowingHandlerEndsTheEventLoopAfterOneReport) {
  boundary.saveData = [this] { log.push_back("save"); };
  FailingWidget widget([] { throw std::runtime_error("pile 41 does not exist"); });
  QCoreApplication::postEvent(&widget, Poke());
  QCoreApplication::postEvent(&widget, Poke());
  // Without the boundary's exit the loop would run on. This ends it one round
  // of posted events later, with a status the test refuses: an event posted
  // while a round runs waits for the next round, which the boundary's exit
  // never lets come.
  QMetaObject::invokeMethod(
      &app, [] { QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(99); }, Qt::QueuedConnection); },
      Qt::QueuedConnection);

  EXPECT_EQ(QApplication::exec(), kUnexpectedErrorStatus);
  const std::vector<std::string> expected = {
      "save", std::string("report: ") + kMustClose + "pile 41 does not exist\r\rYour settings have been saved."};
  EXPECT_EQ(log, expected);
}

TEST_F(ErrorBoundaryTest, SavingThatFailsTooIsReportedNotThrown) {
  boundary.saveData = [] { throw std::runtime_error("disk full"); };
  FailingWidget widget([] { throw std::logic_error("bad pile"); });
  QEvent poke(QEvent::User);

  EXPECT_FALSE(QCoreApplication::sendEvent(&widget, &poke));
  EXPECT_TRUE(boundary.Failed());
  const std::vector<std::string> expected = {
      std::string("report: ") + kMustClose + "bad pile\r\rSome of your settings could not be saved: disk full"};
  EXPECT_EQ(log, expected);
}

TEST_F(ErrorBoundaryTest, StartUpThatThrowsEndsWithTheReportAndTheStatus) {
  struct Case {
    const char* name;
    std::function<int()> program;
    int status;
    const char* reported;  // after the first line; null when nothing is reported
  };
  const Case cases[] = {
      {"ends normally", [] { return 1; }, 1, nullptr},
      {"std exception", []() -> int { throw std::out_of_range("vector::_M_range_check"); }, kUnexpectedErrorStatus,
       "vector::_M_range_check"},
      {"empty what()", []() -> int { throw std::runtime_error(""); }, kUnexpectedErrorStatus, "An unknown error."},
      {"not an exception", []() -> int { throw 42; }, kUnexpectedErrorStatus, "An unknown error."},
  };
  for (const auto& c : cases) {
    std::vector<std::string> reports;
    ErrorBoundary startUp([&](std::string_view text) { reports.push_back(std::string(text)); });
    // The program's objects are gone once the exception has left it: their
    // saving must not run.
    bool saved = false;
    startUp.saveData = [&] { saved = true; };

    EXPECT_EQ(startUp.Run(c.program), c.status) << c.name;
    EXPECT_FALSE(saved) << c.name;
    std::vector<std::string> expected;
    if (c.reported) expected.push_back(kMustClose + std::string(c.reported) + "\r\rYour settings have been saved.");
    EXPECT_EQ(reports, expected) << c.name;
  }
}

}  // namespace
}  // namespace orv
