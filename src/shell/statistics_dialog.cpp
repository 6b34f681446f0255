#include "shell/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/text.h"
#include "play/engine.h"
#include "records/statistics.h"

namespace orv {

namespace {

enum Column { kGame, kPlayed, kWon, kLost, kWonShare, kColumns };

// A cell that shows its text and sorts by its number: "10" after "9".
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(double value, const QString& text) : QTableWidgetItem(text), value_(value) {
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    const auto* number = dynamic_cast<const NumberItem*>(&other);
    return number != nullptr ? value_ < number->value_ : QTableWidgetItem::operator<(other);
  }

 private:
  double value_;
};

QTableWidgetItem* Number(double value, const QString& text) { return new NumberItem(value, text); }

QString Share(long long won, long long played) { return QString::number(WinPercentage(won, played), 'f', 1); }

}  // namespace

StatisticsDialog::StatisticsDialog(const Engine& engine, QWidget* parent) : AdvancedForm(parent) {
  const std::string player = TrimRight(engine.session.Get(sr::PlayerName));
  setWindowTitle(tr("Statistics"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Player: %1").arg(QString::fromStdString(player)), this));

  const PlayerStatistics stats = ReadPlayerStatistics(engine.folders.data, player);
  table_ = new QTableWidget(this);
  table_->setColumnCount(kColumns);
  table_->setHorizontalHeaderLabels({tr("Game"), tr("Played"), tr("Won"), tr("Lost"), tr("Won %")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setRowCount(static_cast<int>(stats.games.size()));
  int row = 0;
  for (const GameTally& t : stats.games) {
    auto* name = new QTableWidgetItem(QString::fromStdString(engine.catalogue.GameName(t.game)));
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table_->setItem(row, kGame, name);
    table_->setItem(row, kPlayed, Number(static_cast<double>(t.played()), QString::number(t.played())));
    table_->setItem(row, kWon, Number(static_cast<double>(t.won), QString::number(t.won)));
    table_->setItem(row, kLost, Number(static_cast<double>(t.lost), QString::number(t.lost)));
    table_->setItem(row, kWonShare, Number(WinPercentage(t.won, t.played()), Share(t.won, t.played())));
    ++row;
  }
  // Filled first, sorted after: sorting while filling would move the rows
  // under the cells being set.
  table_->setSortingEnabled(true);
  table_->sortByColumn(kGame, Qt::AscendingOrder);
  table_->horizontalHeader()->setSectionResizeMode(kGame, QHeaderView::Stretch);
  layout->addWidget(table_);

  const GameTally& all = stats.totals;
  totals_ = new QLabel(this);
  if (stats.damaged)
    totals_->setText(tr("The results file is damaged: %1").arg(QString::fromStdString(stats.problem)));
  else
    totals_->setText(tr("Total: %1 played, %2 won, %3 lost, %4% won")
                         .arg(all.played())
                         .arg(all.won)
                         .arg(all.lost)
                         .arg(Share(all.won, all.played())));
  layout->addWidget(totals_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(480, 360);
}

}  // namespace orv
