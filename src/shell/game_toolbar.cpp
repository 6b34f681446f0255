/*
 * Builds the main window's toolbar. The constructor makes the time and score panels and the hidden
 * restore button. AddCommand and AddMenuPicture record actions with their picture base names.
 * ApplyStyle sizes the bar, buttons and panels for the chosen style, then reloads every picture.
 * Pictures are looked up by name in the resource module, with a prefix for the classic set and
 * _SMALL or _LARGE suffixes, and ApplyStyle is the only place icons are set. So it must run after
 * the commands are added, because it only touches buttons already recorded.
 */
#include "shell/game_toolbar.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "platform/resource_module.h"
#include "view/preview_drawing.h"

namespace orv {

namespace {

constexpr int kLargeBarHeight = 50;  // flat; a raised bar is 2 pixels taller
constexpr int kSmallBarHeight = 27;
constexpr int kLargeButtonWidth = 50;
constexpr int kNarrowScreenButtonWidth = 46;  // on screens narrower than 650 pixels
constexpr int kNarrowScreen = 650;
constexpr int kLargePanelHeight = 24;
constexpr int kSmallPanelHeight = 20;

// The newer pictures have no prefix; the classic set's names carry "2000_" in front.
QString Prefix(bool newer) { return newer ? QString() : QStringLiteral("2000_"); }

}  // namespace

GameToolbar::GameToolbar(const ResourceModule* module, QWidget* parent) : QToolBar(parent), module_(module) {
  setMovable(false);
  setFloatable(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // MakePanel assigns timeLabel_ and scoreLabel_ through its reference parameter, so the labels
  // exist only after these two calls.
  timePanel_ = MakePanel(tr("Time:"), timeLabel_);
  scorePanel_ = MakePanel(tr("Score:"), scoreLabel_);
  timeLabel_->setText(QStringLiteral("0:00:00"));
  scoreLabel_->setText(QStringLiteral("0"));
  restore_ = new QToolButton(this);
  restore_->setToolTip(tr("Restore"));
  restore_->setAutoRaise(true);
  restore_->hide();
}

QWidget* GameToolbar::MakePanel(const QString& caption, QLabel*& value) {
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(6, 0, 6, 0);
  layout->setSpacing(4);
  layout->addWidget(new QLabel(caption, panel));
  value = new QLabel(panel);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The minimum width fits "00:00:00" in the toolbar's font, so a growing time does not widen the
  // panel until it passes that width.
  value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")));
  layout->addWidget(value);
  panel->setContextMenuPolicy(Qt::CustomContextMenu);
  return panel;
}

void GameToolbar::AddCommand(QAction* action, const char* picture, bool explicitDisabled) {
  addAction(action);
  // Only the base name is stored; the icon is built by RebuildPictures, so a command added after
  // ApplyStyle stays without a picture until the next ApplyStyle.
  commands_.push_back({action, picture, explicitDisabled});
}

void GameToolbar::AddMenuPicture(QAction* action, const char* name, bool styled) {
  menuPictures_.push_back({action, name, styled});
}

QPixmap GameToolbar::Picture(const QString& name) const {
  // The top-left pixel's colour is the picture's transparent colour.
  const QImage image = ModulePicture(module_, name.toStdString());
  // A missing or unreadable picture gives a null pixmap instead of an error.
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QIcon GameToolbar::CommandIcon(const Command& c) const {
  QIcon icon;
  const QString prefix = Prefix(style_.newer);
  // Both sizes go into one icon so Qt can pick the one nearest the icon size; a newer-style
  // picture named X loads TB_X_SMALL and TB_X_LARGE.
  for (const char* size : {"_SMALL", "_LARGE"}) {
    const QString name = prefix + QStringLiteral("TB_") + c.picture + size;
    icon.addPixmap(Picture(name), QIcon::Normal);
    // A disabled button shows its own picture rather than a greyed one.
    if (c.explicitDisabled) icon.addPixmap(Picture(name + QStringLiteral("_DIS")), QIcon::Disabled);
  }
  return icon;
}

void GameToolbar::RebuildPictures() {
  for (const Command& c : commands_) c.action->setIcon(CommandIcon(c));
  for (const MenuPicture& m : menuPictures_) {
    // Unstyled menu pictures keep one name in both styles; styled ones take the classic prefix
    // when style_.newer is false.
    const QString name = (m.styled ? Prefix(style_.newer) : QString()) + m.name;
    m.action->setIcon(QIcon(Picture(name)));
  }
  // The restore button takes a single picture, in the size the style asks for.
  const QString restore = Prefix(style_.newer) + QStringLiteral("TB_RESTORE_AFTER_F11") +
                          (style_.large ? QStringLiteral("_LARGE") : QStringLiteral("_SMALL"));
  restore_->setIcon(QIcon(Picture(restore)));
}

void GameToolbar::ApplyStyle(Style style) {
  style_ = style;
  const int picture = style.large ? 32 : 16;
  setIconSize(QSize(picture, picture));
  // A large raised bar is 50 + 2 = 52 pixels high; a small flat bar is 27.
  setFixedHeight((style.large ? kLargeBarHeight : kSmallBarHeight) + (style.flat ? 0 : 2));
  // Without a window on a screen, a width of 1024 is assumed, which counts as wide.
  const int screenWidth = window() != nullptr && window()->screen() != nullptr ? window()->screen()->size().width() : 1024;
  const int buttonWidth = screenWidth < kNarrowScreen ? kNarrowScreenButtonWidth : kLargeButtonWidth;
  for (const Command& c : commands_) {
    // widgetForAction gives null for an action that has no widget on this bar, and the cast skips
    // widgets that are not tool buttons.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(c.action))) {
      button->setAutoRaise(style.flat);
      if (style.large) button->setFixedWidth(buttonWidth);
      else button->setFixedSize(24, 23);
    }
  }
  restore_->setAutoRaise(style.flat);
  restore_->setIconSize(iconSize());
  // height() is the fixed height set above, so on a large flat bar the restore button is 46 pixels
  // tall and as wide as the command buttons.
  restore_->setFixedSize(style.large ? QSize(buttonWidth, height() - 4) : QSize(24, 23));
  const int panelHeight = style.large ? kLargePanelHeight : kSmallPanelHeight;
  for (QWidget* panel : {timePanel_, scorePanel_}) {
    panel->setFixedHeight(panelHeight);
    // adjustSize refits each panel's width to its new height and contents.
    panel->adjustSize();
  }
  // Pictures come last because CommandIcon and RebuildPictures read style_, which now holds the
  // new style.
  RebuildPictures();
}

int GameToolbar::LastButtonRight() const {
  int right = 0;
  for (const Command& c : commands_)
    if (const QWidget* button = widgetForAction(c.action); button != nullptr && button->isVisible())
      right = std::max(right, button->geometry().right());
  return right;
}

}  // namespace orv
