// The toolbar row of the main window: the command buttons in a large or a
// small size, flat or raised, in the newer or the classic picture style;
// the time and score panels at its right end; and the restore button of
// full-screen mode. The pictures come from the image module.
#pragma once

#include <vector>

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace orv {

class ResourceModule;

class GameToolbar : public QToolBar {
  Q_OBJECT
 public:
  struct Style {
    bool large = true;
    bool flat = true;
    bool newer = true;  // false: the classic pictures ("2000_")
  };

  // `module` must outlive the toolbar; without it the buttons have no pictures.
  GameToolbar(const ResourceModule* module, QWidget* parent);

  // A button for `action` whose pictures are "TB_" + `picture` + size, with
  // "_DIS" pictures for the disabled state where `explicitDisabled`.
  void AddCommand(QAction* action, const char* picture, bool explicitDisabled);
  // The menu items' small pictures follow the toolbar's style too.
  void AddMenuPicture(QAction* action, const char* name, bool styled);

  void ApplyStyle(Style style);
  Style style() const { return style_; }

  QLabel* timeLabel() const { return timeLabel_; }
  QLabel* scoreLabel() const { return scoreLabel_; }
  QWidget* timePanel() const { return timePanel_; }
  QWidget* scorePanel() const { return scorePanel_; }
  QToolButton* restoreButton() const { return restore_; }
  // The right edge of the last command button.
  int LastButtonRight() const;

 private:
  struct Command {
    QAction* action;
    const char* picture;
    bool explicitDisabled;
  };
  struct MenuPicture {
    QAction* action;
    const char* name;
    bool styled;
  };
  QPixmap Picture(const QString& name) const;
  QIcon CommandIcon(const Command& c) const;
  void RebuildPictures();
  QWidget* MakePanel(const QString& caption, QLabel*& value);

  const ResourceModule* module_;
  Style style_;
  std::vector<Command> commands_;
  std::vector<MenuPicture> menuPictures_;
  QWidget* timePanel_ = nullptr;
  QWidget* scorePanel_ = nullptr;
  QLabel* timeLabel_ = nullptr;
  QLabel* scoreLabel_ = nullptr;
  QToolButton* restore_ = nullptr;
};

}  // namespace orv
