// Start-up: the engine first (data folder, settings, catalogue), then the
// window. A missing definitions file ends the program after its message; an
// unexpected error anywhere ends it through the error boundary.
#include <QApplication>
#include <QScreen>

#include <memory>

#include "platform/files.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "shell/error_boundary.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"

namespace {

int RunProgram(const orv::ErrorBoundary& boundary) {
  QApplication::setApplicationName(QStringLiteral("Orvane 2003"));

  orv::QtHost host;
  auto engine = orv::StartEngine(host, orv::ExecutableFolder(), orv::UserDataHome());
  if (!engine) return 1;

  // Pictures, cursors and sounds: without them the program cannot go on.
  const std::string modulePath = orv::ResolvePath(engine->folders.program, "SOL.RGF");
  auto resources = orv::ResourceModule::Open(modulePath);
  if (!resources) {
    host.ShowError(orv::CannotLoadModuleMessage(modulePath));
    return 1;
  }
  host.SetResources(resources.get());

  // Closing saves nothing of its own yet: a preference is written the moment
  // it changes. Whatever closing comes to save belongs in boundary.saveData
  // too, so that an unexpected error keeps it as well.
  orv::MainWindow window(*engine, resources.get());
  host.SetMainWindow(&window);
  const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
  window.resize(screen.width() - 150, screen.height() - 150);
  window.move(50, 50);
  window.show();
  // An event handler may have failed already; the player has been told.
  if (boundary.Failed()) return orv::kUnexpectedErrorStatus;
  const int status = QApplication::exec();
  host.SetResources(nullptr);
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  orv::ErrorBoundary boundary;
  // Outlives the program inside, so that a failure there still shows its box.
  std::unique_ptr<orv::Application> app;
  return boundary.Run([&] {
    app = std::make_unique<orv::Application>(argc, argv, boundary);
    return RunProgram(boundary);
  });
}
