// The two cribbage panels over the table: the information panel, shown
// exactly while a cribbage game lies on the table, and the score panel with
// its table of hand values, which nothing fills yet and so stays hidden.
#pragma once

#include <QFrame>
#include <QWidget>

namespace orv {

class CribbagePanels {
 public:
  // Both panels start hidden, as children of `table`.
  explicit CribbagePanels(QWidget* table);

  // After every full repaint of the table: the information panel follows
  // the game's family (at the table's top right corner); the score panel is
  // hidden with it, and at the start of every cribbage game.
  void Follow(int family);

  QFrame* information() const { return information_; }
  QFrame* score() const { return score_; }

 private:
  QWidget* table_;
  QFrame* information_;
  QFrame* score_;
};

}  // namespace orv
