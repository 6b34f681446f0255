/*
 * Builds two raised frames with a filled background as hidden children of the table widget and
 * fills each with a grid of fixed labels: an information panel with deals remaining, the score to
 * win and a tip, and a score panel laid out as a table of hand values. Follow is where this file
 * shows or hides them; it looks up the panel kind of the game's family and places the information
 * panel at the table's top right.
 */
#include "shell/cribbage_panels.h"

#include <QGridLayout>
#include <QLabel>

#include "games/families.h"

namespace orv {

namespace {

constexpr int kMargin = 10;

QFrame* Panel(QWidget* table) {
  auto* panel = new QFrame(table);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->hide();
  return panel;
}

QLabel* Add(QGridLayout* grid, const char* text, int row, int column) {
  auto* label = new QLabel(QString::fromLatin1(text));
  grid->addWidget(label, row, column);
  return label;
}

void FillInformation(QFrame* panel) {
  auto* grid = new QGridLayout(panel);
  Add(grid, "Deals remaining:", 0, 0);
  // The empty value cell is the only label given an object name, since Add's returned pointer is
  // not kept anywhere.
  Add(grid, "", 0, 1)->setObjectName("dealsRemaining");
  Add(grid, "Score to win:", 1, 0);
  Add(grid, "61", 1, 1);
  Add(grid, "Tips:", 2, 0);
  Add(grid, "Lay away two cards from the Hand to the Crib", 2, 1)->setWordWrap(true);
}

void FillScore(QFrame* panel) {
  auto* grid = new QGridLayout(panel);
  const char* columns[] = {"Value", "Hand", "Crib", "Total"};
  // Headings start at column 1, leaving column 0 free for the row captions.
  for (int c = 0; c < 4; ++c) Add(grid, columns[c], 0, c + 1);
  const std::pair<const char*, const char*> rows[] = {
      {"Fifteen:", "2"}, {"Pair:", "2"}, {"Run:", "1"}, {"Flush:", "4 (5)"}, {"His Nobs:", "1"},
  };
  int row = 1;
  for (const auto& [caption, value] : rows) {
    Add(grid, caption, row, 0);
    Add(grid, value, row, 1);
    ++row;
  }
  // The three total rows follow the five value rows, at rows 6, 7 and 8, with captions only.
  for (const char* caption : {"Total previous:", "Total current:", "Total:"}) Add(grid, caption, row++, 0);
}

}  // namespace

CribbagePanels::CribbagePanels(QWidget* table) : table_(table), information_(Panel(table)), score_(Panel(table)) {
  FillInformation(information_);
  FillScore(score_);
}

void CribbagePanels::Follow(int family) {
  const bool shown = FamilyRecordOf(family).panel == FamilyPanel::Cribbage;
  // The score panel is hidden on every call, whatever the family.
  score_->hide();
  if (!shown) {
    information_->hide();
    return;
  }
  // Sizing first makes width() the fitted width: on an 800-pixel table a 300-pixel panel lands at
  // x = 800 - 300 - 10 = 490, 10 pixels down.
  information_->adjustSize();
  information_->move(table_->width() - information_->width() - kMargin, kMargin);
  information_->show();
  information_->raise();
}

}  // namespace orv
