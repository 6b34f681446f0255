#include "shell/error_boundary.h"

#include <QMessageBox>

#include <cstdio>
#include <exception>

#include "shell/qt_host.h"

namespace orv {

std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    if (*e.what()) return e.what();
  } catch (...) {
  }
  return "An unknown error.";
}

void ShowUnexpectedError(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r') c = '\n';
  std::fprintf(stderr, "%s\n", line.c_str());
  // Before the application object exists (or after it is gone) there is no
  // window to show; standard error has to do.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QMessageBox::critical(nullptr, QStringLiteral("Orvane 2003"), QtHost::ToDisplayText(text));
}

int ErrorBoundary::Run(const std::function<int()>& program) noexcept {
  try {
    const int status = program();
    return failed_ ? kUnexpectedErrorStatus : status;
  } catch (...) {
    saveData = nullptr;
    return Fail(CurrentExceptionText());
  }
}

int ErrorBoundary::Fail(std::string_view what) noexcept {
  if (failed_) return kUnexpectedErrorStatus;
  // Set first: saving or the message box may fail again, or run events that do.
  failed_ = true;
  try {
    std::string text = "Orvane 2003 met an unexpected error and must close.\r";
    text += what;
    text += "\r\r";
    try {
      if (saveData) saveData();
      text += "Your settings have been saved.";
    } catch (...) {
      text += "Some of your settings could not be saved: " + CurrentExceptionText();
    }
    report_(text);
  } catch (...) {
    // Out of memory, or the message itself failed: a fixed line is all that is left.
    std::fputs("Orvane 2003 met an unexpected error and must close.\n", stderr);
  }
  // Ends the event loop when it runs; start-up checks Failed() before it starts one.
  QCoreApplication::exit(kUnexpectedErrorStatus);
  return kUnexpectedErrorStatus;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    boundary_.Fail(CurrentExceptionText());
    return false;
  }
}

}  // namespace orv
