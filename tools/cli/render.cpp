#include "render.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <memory>

#include "cards/table_layout.h"
#include "cli_host.h"
#include "platform/files.h"
#include "platform/resource_module.h"
#include "play/engine.h"
#include "settings/settings.h"
#include "table_play.h"
#include "view/card_pictures.h"
#include "view/card_size.h"
#include "view/table_surface.h"

namespace orv::cli {

namespace {

// Fonts and pictures need a QGuiApplication; only this command makes one.
// Without QT_QPA_PLATFORM it runs offscreen, so no display is needed. Qt's
// own notes (the offscreen platform's missing runtime folder) would break the
// rule of one line per error on standard error; only its critical messages
// pass.
class GuiApplication {
 public:
  GuiApplication() {
    formerHandler_ = qInstallMessageHandler(&OnlyCritical);
    if (QCoreApplication::instance()) return;
    argc_ = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? 3 : 1;
    app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
  }
  ~GuiApplication() {
    app_.reset();
    qInstallMessageHandler(formerHandler_);
  }
  GuiApplication(const GuiApplication&) = delete;
  GuiApplication& operator=(const GuiApplication&) = delete;

 private:
  static void OnlyCritical(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && formerHandler_) formerHandler_(type, context, text);
  }

  static inline QtMessageHandler formerHandler_ = nullptr;
  char name_[11] = "orvane-cli";
  char platformOption_[10] = "-platform";
  char platform_[10] = "offscreen";
  std::array<char*, 4> argv_{name_, platformOption_, platform_, nullptr};
  int argc_ = 1;
  std::unique_ptr<QGuiApplication> app_;
};

// A size asked for is drawn as it is, even where the window would play the
// game smaller on this screen.
void ForceCardSize(Engine& e, CardPictures& pictures, const std::string& letter) {
  pictures.SetCardSize(letter);
  pictures.LoadCardSettings();
  SetCardSteps(e.geometry, e.game.params, letter);
}

// As the window lays out its table: the table widget's size, the window's
// outer height and the screen's size.
void LayOut(Engine& e, const RenderOptions& o) {
  LayoutArea area;
  area.top = 0;
  area.bottom = o.height - 1;
  area.width = o.width;
  area.height = o.windowHeight;
  area.screenWidth = o.screenWidth;
  area.screenHeight = o.screenHeight;
  area.shadowOffset = e.session.IsYes(sr::CardsShadowed) ? kShadowOffset : 0;
  LayoutTable(e.geometry, e.game.params, area);
}

bool WritePlaces(const Engine& e, const std::string& path) {
  std::ofstream out(path);
  PrintPlaces(e, out);
  out.close();
  return !out.fail();
}

}  // namespace

int RenderTable(const RenderOptions& asked, const std::string& programFolder, std::ostream& err) {
  RenderOptions o = asked;
  if (o.screenWidth == 0) o.screenWidth = o.width;
  if (o.screenHeight == 0) o.screenHeight = o.height;
  if (o.windowHeight == 0) o.windowHeight = o.height;
  CliHost host(err, "orvane-cli render: ");
  host.SetScreen({o.screenWidth, o.screenHeight, 32, 1});
  // The table as a new player sees it: the default settings, in a data
  // folder of its own that never touches the player's.
  QTemporaryDir data;
  if (!data.isValid()) {
    host.ShowError("cannot make a temporary data folder: " + data.errorString().toStdString());
    return 2;
  }
  Engine e(host, Folders{programFolder, WithTrailingSlash(data.path().toStdString())});
  e.startup = ReadStartupSettings(host, e.Settings(), e.session);
  if (!LoadGame(e, o.game)) return 2;

  GuiApplication app;
  const std::string modulePath = ResolvePath(programFolder, "SOL.RGF");
  const auto resources = ResourceModule::Open(modulePath);
  if (!resources) {
    host.ShowError(CannotLoadModuleMessage(modulePath));
    return 2;
  }
  // The window's order: pictures, surface, card size, surface size, layout,
  // then the deal, which draws the whole table.
  CardPictures pictures(e, resources.get());
  TableSurface surface(e, pictures);
  if (o.cardSize.empty()) ChooseCardSize(e, pictures);
  else ForceCardSize(e, pictures, o.cardSize);
  surface.Resize(QSize(o.screenWidth, o.screenHeight), o.scale);
  LayOut(e, o);
  View* const formerView = e.view;
  e.view = &surface;
  e.session.Put(sr::DealNumber, o.deal);
  DealCurrentGame(e);
  e.view = formerView;
  // Played unseen, then drawn once as the table stands.
  for (const std::string& action : o.moves)
    if (!PlayAction(e, action)) {
      host.ShowError("the game refuses '" + action + "'");
      return 2;
    }
  if (!o.moves.empty()) surface.DrawTable();
  if (!o.places.empty() && !WritePlaces(e, o.places)) {
    host.ShowError("cannot write " + o.places);
    return 2;
  }

  // What the window shows from its top-left corner, at device pixels.
  const QSize visible = (QSizeF(o.width, o.height) * surface.DevicePixelRatio()).toSize();
  const QImage picture = surface.TableBuffer().copy(QRect(QPoint(0, 0), visible));
  if (picture.isNull()) {
    host.ShowError("no memory for a picture of " + std::to_string(visible.width()) + "x" +
                   std::to_string(visible.height()) + " pixels");
    return 2;
  }
  QImageWriter writer(QString::fromStdString(o.out), "png");
  if (!writer.write(picture)) {
    host.ShowError("cannot write " + o.out + ": " + writer.errorString().toStdString());
    return 2;
  }
  return 0;
}

}  // namespace orv::cli
