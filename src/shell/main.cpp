// Start-up: the engine first (data folder, settings, catalogue), then the
// window. A missing definitions file ends the program after its message; an
// unexpected error anywhere ends it through the error boundary.
#include <QApplication>
#include <QPixmap>

#include <memory>

#include "platform/files.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "play/program_folder.h"
#include "play/sounds.h"
#include "settings/settings.h"
#include "shell/advanced_form.h"
#include "shell/error_boundary.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"

namespace {

int RunProgram(orv::ErrorBoundary& boundary) {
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

  // The splash shows while the window is built.
  QPixmap splashPicture;
  if (const auto bytes = resources->Picture("SPLASH"))
    splashPicture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()));
  orv::SplashWindow splash(splashPicture);
  splash.show();
  splash.repaint();
  QApplication::processEvents();
  if (engine->Settings().ReadString(orv::kPreferenceSection, "Sounds_Splash", "Y") == "Y")
    orv::PlaySoundOnce(*engine, "Splash", true);
  orv::WriteVersionFileOnce(engine->folders.program);
  orv::RemoveOldInstallationFiles(engine->folders.program);

  // A preference is written the moment it changes; closing saves the
  // window's place, and so does an unexpected error.
  orv::MainWindow window(*engine, resources.get());
  host.SetMainWindow(&window);
  boundary.saveData = [&window] { window.SaveWindowKeys(); };
  window.RestoreWindowState();
  splash.hide();
  window.repaint();
  // An event handler may have failed already; the player has been told.
  if (boundary.Failed()) return orv::kUnexpectedErrorStatus;
  const int status = QApplication::exec();
  boundary.saveData = nullptr;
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
