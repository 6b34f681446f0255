/*
 * Gives dialogs a common font and builds the about box and the splash window. The base dialog sets
 * its font once, so child widgets inherit it. The about box shows a rich-text label with the
 * program name and version above an OK button. The splash window is a frameless, top-most window
 * that shows its picture, or the program name when the picture is missing. It takes the fixed size
 * of its content and is centred on its screen.
 */
#include "shell/advanced_form.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "common/program.h"

namespace orv {

bool AdvancedForm::TahomaInstalled() {
  // The static lambda runs once, so the font list is scanned only on the first call, matching the
  // family name without regard to case.
  static const bool installed = [] {
    for (const QString& family : QFontDatabase::families())
      if (family.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) == 0) return true;
    return false;
  }();
  return installed;
}

AdvancedForm::AdvancedForm(QWidget* parent) : QDialog(parent) {
  // Children take the dialog's font unless they set their own.
  QFont font = TahomaInstalled() ? QFont(QStringLiteral("Tahoma"), 8) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  setFont(font);
}

AboutBox::AboutBox(QWidget* parent) : AdvancedForm(parent) {
  setWindowTitle(QString::fromUtf8(ExpandPlaceholders("About [Program]")));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(this);
  text->setTextFormat(Qt::RichText);
  text->setWordWrap(true);
  // The label itself opens no links.
  text->setOpenExternalLinks(false);
  // %1 takes the program name and %2 the version. Each is passed with its explicit length because
  // a string_view's data need not end in NUL.
  text->setText(
      tr("<h2>%1</h2><p>Version %2</p>"
         "<p>Solitaire card games for the desktop: one rules engine deals and plays every game of the "
         "collection, reproducibly from a 13-digit deal number.</p>"
         "<h3>Credits</h3>"
         "<table cellspacing='4'>"
         "<tr><th align='left'>Card set</th><th align='left'>Deck</th><th align='left'>Licence</th></tr>"
         "<tr><td>001 (classic)</td><td>Anglo (gnome-cards-data)</td>"
         "<td>GPL-3+ &copy; 1998&ndash;2011 J. Blandford, A. Carlsson, N. Roberts, C. Persch</td></tr>"
         "<tr><td>003 (legible at small sizes)</td><td>Nicu White (kdegames-card-data-kf5)</td>"
         "<td>GPL-2+ &copy; 1996&ndash;2013 The KDE project</td></tr>"
         "<tr><td>004</td><td>Dondorf (kdegames-card-data-kf5)</td>"
         "<td>GPL-2+ &copy; 1996&ndash;2013 The KDE project</td></tr>"
         "<tr><td>Children's Card Set</td><td>Penguins (kdegames-card-data-kf5)</td>"
         "<td>GPL-3+ &copy; DJ Delorie, M. Oberhumer, M. Woehlke</td></tr>"
         "</table>"
         "<p>Original Tux artwork created by Larry Ewing, Simon Budig and Anja Gerwinski.</p>"
         "<p>Toolbar, menu and tree icons are rendered from the Breeze icon theme (LGPL-3+). Backs, "
         "backgrounds, pile pictures, cursors and sounds are the program's own. The picture and sound "
         "modules contain GPL artwork and are distributed under the GPL-3.</p>")
          .arg(QString::fromUtf8(kProgramName.data(), static_cast<int>(kProgramName.size())),
               QString::fromUtf8(kProgramVersion.data(), static_cast<int>(kProgramVersion.size()))));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // OK accepts the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setMinimumWidth(520);
}

SplashWindow::SplashWindow(const QPixmap& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(this);
  if (picture.isNull()) {
    // Without its picture the splash still says what is starting.
    label->setText(QString::fromUtf8(kProgramName.data(), static_cast<int>(kProgramName.size())));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(320, 120);
  } else {
    label->setPixmap(picture);
  }
  layout->addWidget(label);
  // The size is fixed only after the label is added, so it follows the picture, or the 320 by 120
  // minimum for the text.
  setFixedSize(sizeHint());
  // For a 1920 by 1080 screen at the origin, the centre is (959, 539). A 320 by 120 splash has its
  // rect centre at (159, 59), so it moves to (800, 480). Without a screen, the window is not
  // moved.
  if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
}

}  // namespace orv
