// The program's one error boundary. An exception nobody expected, whether it
// escapes start-up or an event handler, ends here: what can be saved is
// saved, the player reads one plain message, and the program closes with a
// status instead of aborting.
#pragma once

#include <QApplication>

#include <functional>
#include <string>
#include <string_view>

namespace orv {

// The exit status of a program closed by an unexpected error.
inline constexpr int kUnexpectedErrorStatus = 3;

// The text of the exception being handled; call it inside a catch block.
std::string CurrentExceptionText();

// The program's way of telling the player: an error box when a window can be
// shown, and the same text on standard error.
void ShowUnexpectedError(std::string_view text);

class ErrorBoundary {
 public:
  using Report = std::function<void(std::string_view text)>;

  explicit ErrorBoundary(Report report = ShowUnexpectedError) : report_(std::move(report)) {}
  ErrorBoundary(const ErrorBoundary&) = delete;
  ErrorBoundary& operator=(const ErrorBoundary&) = delete;

  // What a normal close would save, run before the message. Set it only for
  // as long as what it saves is alive.
  std::function<void()> saveData;

  // Runs the program (start-up and the event loop) and returns its exit
  // status. An exception escaping `program` has already destroyed what
  // `saveData` would save, so it is dropped before the failure is reported.
  int Run(const std::function<int()>& program) noexcept;

  // The one place an unexpected error ends: the first call saves what it
  // can, tells the player, and asks the event loop to end with
  // kUnexpectedErrorStatus; later calls (the program is closing already)
  // only return that status.
  int Fail(std::string_view what) noexcept;

  bool Failed() const { return failed_; }

 private:
  Report report_;
  bool failed_ = false;
};

// The program's application object: an exception thrown by an event
// handler is caught here, before it unwinds through Qt's event loop, and
// handed to the boundary.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv, ErrorBoundary& boundary) : QApplication(argc, argv), boundary_(boundary) {}

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  ErrorBoundary& boundary_;
};

}  // namespace orv
