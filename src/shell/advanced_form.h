// The base of every dialog of the program: the dialogs are designed for
// "Tahoma"; where it is not installed they take the desktop's own dialog
// font, checked once per run.
#pragma once

#include <QDialog>

namespace orv {

class AdvancedForm : public QDialog {
  Q_OBJECT
 public:
  explicit AdvancedForm(QWidget* parent = nullptr);

  // Whether "Tahoma" is installed (names compared without regard to case).
  static bool TahomaInstalled();
};

// The about box: name and version, what the program is, and the credits
// and licences of the card decks and icons.
class AboutBox : public AdvancedForm {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

// The picture shown while the program starts; it does not follow the
// desktop's font size.
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SplashWindow(const QPixmap& picture);
};

}  // namespace orv
