// The player's statistics: for every game played, how often it was played,
// won and lost and the share won, sortable by any column, with the totals
// beneath.
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "shell/advanced_form.h"

namespace orv {

class Engine;

class StatisticsDialog : public AdvancedForm {
  Q_OBJECT
 public:
  StatisticsDialog(const Engine& engine, QWidget* parent = nullptr);

  const QTableWidget* table() const { return table_; }
  QString TotalsText() const { return totals_->text(); }

 private:
  QTableWidget* table_ = nullptr;
  QLabel* totals_ = nullptr;
};

}  // namespace orv
