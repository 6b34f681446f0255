// Start-up: the command line, the engine (data folder, settings, catalogue),
// the splash, then the window. A missing definitions file ends the program
// after its message; an unexpected error anywhere ends it through the error
// boundary.
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/resource_module.h"
#include "play/command_line.h"
#include "play/engine.h"
#include "play/program_folder.h"
#include "play/sounds.h"
#include "settings/settings.h"
#include "shell/advanced_form.h"
#include "shell/error_boundary.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "view/table_surface.h"

namespace {

int CommandLineError(std::string_view text) {
  std::cerr << "orvane: " << text << '\n';
  return orv::kCommandLineErrorStatus;
}

// ORVANE_QUIT_AFTER_DRAW=1 ends the program once the table has first been
// painted and no cards move any more, for the start-up timing script in
// bench/. The quit is asked of the main loop, which an animation's own
// waits are not: it waits for the animation to end.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(const orv::MainWindow& window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !asked_) {
      asked_ = true;
      QuitWhenStill();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void QuitWhenStill() {
    QTimer::singleShot(kCheckMs, this, [this] {
      if (window_.surface() != nullptr && window_.surface()->Animating()) QuitWhenStill();
      else QCoreApplication::quit();
    });
  }
  static constexpr int kCheckMs = 5;
  const orv::MainWindow& window_;
  bool asked_ = false;
};

int RunProgram(orv::ErrorBoundary& boundary, const orv::CommandLine& options) {
  QApplication::setApplicationName(QStringLiteral("Orvane 2003"));

  orv::QtHost host;
  // A folder, game or deal the program cannot follow ends it before any window.
  std::string dataFolder;
  if (options.dataFolder) {
    const auto usable = orv::UsableDataFolder(*options.dataFolder);
    if (!usable) return CommandLineError("cannot create or write the data folder '" + *options.dataFolder + "'");
    dataFolder = *usable;
  }
  auto engine = orv::StartEngine(host, orv::ExecutableFolder(), orv::UserDataHome(), dataFolder);
  if (!engine) return 1;
  if (const std::string error = orv::ApplyCommandLine(*engine, options); !error.empty()) return CommandLineError(error);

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
  // A run told what to play (or timed to its first drawing) goes straight to
  // the table; any other run offers the game list first.
  const bool quitAfterDraw = qEnvironmentVariableIntValue("ORVANE_QUIT_AFTER_DRAW") == 1;
  orv::MainWindow window(*engine, resources.get(),
                         orv::FirstDeal{.asked = options.deal.has_value(),
                                        .offerChoice = !options.game && !options.deal && !quitAfterDraw});
  QuitAfterFirstPaint quitAfterFirstPaint(window);
  host.SetMainWindow(&window);
  boundary.saveData = [&window] { window.SaveWindowKeys(); };
  if (quitAfterDraw && window.centralWidget()) window.centralWidget()->installEventFilter(&quitAfterFirstPaint);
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
  // Read before Qt starts, so that --help and --version need no display.
  // Qt's own options are not taken; its environment variables
  // (QT_QPA_PLATFORM, QT_SCALE_FACTOR) do the same.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  const orv::ParsedCommandLine command = orv::ParseCommandLine(args);
  if (!command.error.empty()) return CommandLineError(command.error);
  if (command.options.action == orv::CommandLine::Action::Help) {
    std::cout << orv::CommandLineUsage();
    return 0;
  }
  if (command.options.action == orv::CommandLine::Action::Version) {
    std::cout << orv::VersionText() << '\n';
    return 0;
  }

  orv::ErrorBoundary boundary;
  // Outlives the program inside, so that a failure there still shows its box.
  std::unique_ptr<orv::Application> app;
  return boundary.Run([&] {
    app = std::make_unique<orv::Application>(argc, argv, boundary);
    return RunProgram(boundary, command.options);
  });
}
