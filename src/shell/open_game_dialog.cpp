#include "shell/open_game_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/text.h"
#include "games/definitions_file.h"
#include "games/help_topics.h"
#include "games/preview_file.h"
#include "platform/files.h"
#include "play/engine.h"
#include "play/players.h"
#include "records/statistics.h"
#include "settings/game_lists.h"
#include "settings/settings.h"
#include "view/preview_drawing.h"

namespace orv {

namespace {

constexpr int kCodeRole = Qt::UserRole;
constexpr int kIconRole = Qt::UserRole + 1;  // the tree picture's name
constexpr int kSmallScreenHeight = 500;
constexpr int kSmallScreenLift = 9;
constexpr int kDefaultTreeNum = -30;
constexpr int kNoGame = -1;
constexpr std::array<const char*, kViewCount> kViewNames{"All games", "Groups", "Popular", "Favorites", "Recent"};
constexpr std::array<const char*, 4> kRatingCaptions{"Game time:", "Difficulty level:", "Skill level:",
                                                     "Chance of winning:"};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int CodeOf(const QTreeWidgetItem* item) { return item != nullptr ? item->data(0, kCodeRole).toInt() : kNoGame; }

QTreeWidgetItem* NewNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text, int code) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
  item->setText(0, text);
  item->setData(0, kCodeRole, code);
  return item;
}

// Every node of a tree in its order, collapsed branches included.
template <typename F>
void ForEachNode(QTreeWidget* tree, F&& visit) {
  std::vector<QTreeWidgetItem*> stack;
  for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) stack.push_back(tree->topLevelItem(i));
  while (!stack.empty()) {
    QTreeWidgetItem* item = stack.back();
    stack.pop_back();
    visit(item);
    for (int i = item->childCount() - 1; i >= 0; --i) stack.push_back(item->child(i));
  }
}

int AbsoluteIndex(QTreeWidget* tree, const QTreeWidgetItem* wanted) {
  int index = 0, found = -1;
  ForEachNode(tree, [&](QTreeWidgetItem* item) {
    if (item == wanted) found = index;
    ++index;
  });
  return found;
}

bool IsPlaceholder(const QTreeWidgetItem* item) {
  return item != nullptr && CodeOf(item) == node::kPlaceholder && item->childCount() == 0;
}

}  // namespace

QPoint CentredDialogPlace(QSize dialog, QSize screen) {
  QPoint place((screen.width() - dialog.width()) / 2, (screen.height() - dialog.height()) / 2);
  if (screen.height() < kSmallScreenHeight) place.ry() -= kSmallScreenLift;
  return place;
}

OpenGameDialog::OpenGameDialog(Engine& engine, const ResourceModule* imageModule, QWidget* parent,
                               ChooseFavorite chooseFavorite)
    : AdvancedForm(parent), engine_(engine), module_(imageModule), chooseFavorite_(std::move(chooseFavorite)) {
  setWindowTitle(tr("Open a game"));
  BuildControls();
  // Selections made while a view fills do not start previews.
  viewsEnabled_ = false;
  for (QTreeWidget* tree : views_) tree->setEnabled(false);

  const ProfileFile settings = engine_.Settings();
  const long long treeNum = settings.ReadInteger(kPreferenceSection, "Game_TreeNum", kDefaultTreeNum);
  if (treeNum < 0) reopenGroup_ = static_cast<int>(treeNum);
  previewOption_ = settings.ReadString(kPreferenceSection, "Open_Preview_Game", "Y") == "Y";
  wonLost_->setChecked(settings.ReadString(kPreferenceSection, "Open_Show_Won_Lost", "N") == "Y");

  indexLines_ = BuildGameIndexLines(engine_.catalogue.GameList());
  const QString prefix = settings.ReadString(kPreferenceSection, "ToolBar_XP", "Y") == "Y" ? "" : "2000_";
  rules_->setIcon(Icon(prefix + "TB_RULES_SMALL"));
  painter_ = std::make_unique<PreviewPainter>(module_);
  preview_ = painter_->background().copy();
  picture_->setPixmap(QPixmap::fromImage(preview_));

  // The group tree is fixed; each leaf group waits with a placeholder.
  QTreeWidget* groups = views_[kGameGroupsView];
  std::vector<QTreeWidgetItem*> made;
  const auto tree = GroupTree();
  for (size_t i = 0; i < tree.size(); ++i) {
    const GroupNode& g = tree[i];
    QTreeWidgetItem* parentItem = g.parent >= 0 ? made[static_cast<size_t>(g.parent)] : nullptr;
    QTreeWidgetItem* item = NewNode(groups, parentItem, Q(g.text), g.code);
    QIcon icon = Icon(Q(g.icon));
    const QIcon& selected = Icon(Q(g.selectedIcon));
    for (const QSize& size : selected.availableSizes()) icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    item->setIcon(0, icon);
    made.push_back(item);
    if (IsLeafGroup(static_cast<int>(i)))
      NewNode(groups, item, Q(g.code == node::kNewGames ? kNewGamesPlaceholderText : kPlaceholderText),
              node::kPlaceholder);
  }

  const ScreenMetrics screen = engine_.host.Screen();
  adjustSize();
  move(CentredDialogPlace(size(), QSize(screen.width, screen.height)));
}

OpenGameDialog::~OpenGameDialog() = default;

void OpenGameDialog::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  // The list side: the label, the search field, the view bar, the views.
  auto* listSide = new QVBoxLayout;
  columns->addLayout(listSide, 1);
  auto* select = new QLabel(tr("Select a game:"), this);
  listSide->addWidget(select);
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(tr("Find a game by name"));
  search_->setClearButtonEnabled(true);
  listSide->addWidget(search_);
  viewBar_ = new QTabBar(this);
  for (const char* name : kViewNames) viewBar_->addTab(tr(name));
  viewBar_->setExpanding(false);
  viewBar_->setDrawBase(false);
  listSide->addWidget(viewBar_);
  for (int i = 0; i < kViewCount; ++i) {
    auto* tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(i == kGameGroupsView);
    tree->setUniformRowHeights(true);
    tree->setMinimumSize(250, 300);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->hide();
    listSide->addWidget(tree, 1);
    views_[static_cast<size_t>(i)] = tree;
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { SelectionChanged(item); });
    connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
      BusyPointer busy(engine_.host);
      ExpandGroupNode(item, kNoGame);
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { NodeDoubleClicked(item); });
    connect(tree, &QWidget::customContextMenuRequested, this, [this, i](const QPoint& at) { ShowNodeMenu(i, at); });
  }
  listSide->setStretch(listSide->count() - 1, 1);

  // The preview side: the toolbar with "Rules", the game panel or the
  // no-selection picture.
  auto* previewSide = new QVBoxLayout;
  columns->addLayout(previewSide);
  auto* tools = new QHBoxLayout;
  rules_ = new QToolButton(this);
  rules_->setText(tr("Rules"));
  rules_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tools->addWidget(rules_);
  tools->addStretch();
  previewSide->addLayout(tools);

  previewArea_ = new QStackedWidget(this);
  auto* nothing = new QLabel(tr("Select a game to see\nits table and its ratings."), previewArea_);
  nothing->setAlignment(Qt::AlignCenter);
  nothing->setAutoFillBackground(true);
  QPalette white = nothing->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, QColor(90, 90, 90));
  nothing->setPalette(white);
  previewArea_->addWidget(nothing);

  auto* panel = new QWidget(previewArea_);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  name_ = new QLabel(panel);
  QFont bold = name_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  name_->setFont(bold);
  panelLayout->addWidget(name_);
  picture_ = new QLabel(panel);
  picture_->setFixedSize(kPreviewWidth, kPreviewHeight);
  panelLayout->addWidget(picture_);
  auto* rows = new QFormLayout;
  decks_ = new QLabel(panel);
  rows->addRow(tr("Decks:"), decks_);
  for (size_t r = 0; r < ratings_.size(); ++r) {
    auto* row = new QHBoxLayout;
    ratingPictures_[r] = new QLabel(panel);
    ratings_[r] = new QLabel(panel);
    row->addWidget(ratingPictures_[r]);
    row->addWidget(ratings_[r], 1);
    rows->addRow(tr(kRatingCaptions[r]), row);
  }
  redeals_ = new QLabel(panel);
  rows->addRow(tr("Redeals:"), redeals_);
  panelLayout->addLayout(rows);
  panelLayout->addStretch();
  previewArea_->addWidget(panel);
  previewArea_->setFixedWidth(kPreviewWidth);
  previewSide->addWidget(previewArea_, 1);

  // The player who plays, and whether the tree shows the won state.
  auto* playerRow = new QHBoxLayout;
  auto* playerLabel = new QLabel(tr("&Player:"), this);
  players_ = new QComboBox(this);
  playerLabel->setBuddy(players_);
  playerRow->addWidget(playerLabel);
  playerRow->addWidget(players_, 1);
  previewSide->addLayout(playerRow);
  wonLost_ = new QCheckBox(tr("&Show won and lost"), this);
  previewSide->addWidget(wonLost_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("Cancel"), this);
  buttons->addWidget(ok_);
  buttons->addSpacing(5);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  connect(ok_, &QPushButton::clicked, this, &OpenGameDialog::Confirm);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(rules_, &QToolButton::clicked, this, &OpenGameDialog::ShowRulesOfSelection);
  connect(viewBar_, &QTabBar::currentChanged, this, [this](int index) {
    if (!viewsEnabled_ || views_[static_cast<size_t>(index)]->isVisibleTo(this)) return;
    ShowView(index);
    FillView(index, engine_.CurrentGame());
    views_[static_cast<size_t>(index)]->setFocus();
    ShowPreview(true);
  });
  connect(search_, &QLineEdit::textChanged, this, &OpenGameDialog::Search);
  connect(players_, &QComboBox::currentIndexChanged, this, [this] { PlayerChanged(); });
  connect(wonLost_, &QCheckBox::toggled, this, [this] { RefreshAllWonState(); });
}

const QIcon& OpenGameDialog::Icon(const QString& name) {
  const auto found = icons_.find(name);
  if (found != icons_.end()) return found->second;
  const QImage image = ModulePicture(module_, name.toStdString());
  return icons_[name] = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

std::string OpenGameDialog::selectedPlayer() const {
  if (players_->currentIndex() >= 0) return players_->currentText().toStdString();
  return TrimRight(engine_.session.Get(sr::PlayerName));
}

void OpenGameDialog::showEvent(QShowEvent* event) {
  AdvancedForm::showEvent(event);
  RunShowingSteps();
}

void OpenGameDialog::RunShowingSteps() {
  BusyPointer busy(engine_.host);
  confirmed_ = false;
  const int current = engine_.CurrentGame();
  int v = static_cast<int>(engine_.Settings().ReadInteger(kPreferenceSection, "Game_TreeType", kAllGamesView));
  // A view the settings do not name (-1 after a game remembered without the
  // dialog) opens all the games.
  if (v < 0 || v >= kViewCount) v = kAllGamesView;

  if (v == kGameGroupsView && reopenGroup_ != 0) {
    QTreeWidget* groups = views_[kGameGroupsView];
    if (QTreeWidgetItem* group = FindNode(kGameGroupsView, reopenGroup_)) {
      ExpandGroupNode(group, current);
      group->setExpanded(true);
    }
    if (current >= kFirstCustomGame && groups->currentItem() == nullptr)
      if (QTreeWidgetItem* custom = FindNode(kGameGroupsView, node::kCustomGames)) {
        ExpandGroupNode(custom, current);
        custom->setExpanded(true);
      }
  }
  reopenGroup_ = 0;

  // Every game shows again (the field's clear button follows its text).
  search_->clear();
  FillPlayers();
  // A player chosen at an earlier showing that was cancelled is forgotten:
  // the lists and won state are the current player's again.
  if (selectedPlayer() != listedPlayer_) PlayerChanged();
  ShowView(v);
  FillView(v, current);
  QTreeWidget* shown = views_[static_cast<size_t>(v)];
  shown->setFocus();
  // The list opens where its chosen game is, also after a search had
  // scrolled it.
  if (QTreeWidgetItem* item = shown->currentItem()) shown->scrollToItem(item, QAbstractItemView::PositionAtCenter);

  viewsEnabled_ = true;
  for (QTreeWidget* tree : views_) tree->setEnabled(true);
  ShowPreview(false);
}

void OpenGameDialog::FillView(int view, int select) {
  QTreeWidget* tree = views_[static_cast<size_t>(view)];
  switch (view) {
    case kAllGamesView:
      if (tree->topLevelItemCount() == 0) FillAllGames(nullptr, select);
      break;
    case kPopularView:
      if (tree->topLevelItemCount() == 0) FillPopularGames(select);
      break;
    case kRecentsView: FillRecents(); break;
    default: break;
  }
}

QTreeWidgetItem* OpenGameDialog::AddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& name, int code,
                                             int group) {
  QTreeWidgetItem* item = NewNode(tree, parent, name, code);
  if (FindGroupIcon(group) != nullptr) SetGameIcon(code, group, item);
  return item;
}

void OpenGameDialog::AddIndexGames(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<IndexedGame>& games,
                                   int select) {
  if (parent != nullptr && IsPlaceholder(parent->child(0))) delete parent->takeChild(0);
  for (const IndexedGame& g : games) {
    QTreeWidgetItem* item = AddGameNode(tree, parent, Q(g.name), g.number, g.group);
    if (g.number == select) tree->setCurrentItem(item);
  }
}

void OpenGameDialog::FillAllGames(QTreeWidgetItem* parent, int select) {
  std::vector<IndexedGame> games;
  for (const auto& line : indexLines_) games.push_back(ReadIndexLine(line));
  AddIndexGames(parent != nullptr ? parent->treeWidget() : views_[kAllGamesView], parent, games, select);
}

void OpenGameDialog::FillGroup(QTreeWidgetItem* node, int select) {
  const int code = CodeOf(node);
  if (IsFeatureGroup(code) && !ratingsRead_) {
    ratingsRead_ = true;
    if (const auto values = engine_.catalogue.ReadEveryGameValues(kRatingParameters))
      for (const auto& [game, v] : *values) gameRatings_[game] = {v[0], v[1], v[2], v[3]};
  }
  AddIndexGames(node->treeWidget(), node, GroupMembers(code, indexLines_, gameRatings_), select);
}

void OpenGameDialog::FillPopularGames(int select) {
  // The index is sorted by name already.
  const std::vector<int> popular = engine_.catalogue.PopularGames();
  std::vector<IndexedGame> games;
  for (const auto& line : indexLines_) {
    IndexedGame g = ReadIndexLine(line);
    if (std::find(popular.begin(), popular.end(), g.number) != popular.end()) games.push_back(std::move(g));
  }
  AddIndexGames(views_[kPopularView], nullptr, games, select);
}

QString OpenGameDialog::NodeName(int game) const {
  if (game >= kFirstCustomGame) return Q(engine_.catalogue.FindCustomGame(game).name);
  return Q(engine_.catalogue.GameName(game));
}

void OpenGameDialog::FillGameList(int view, const std::vector<int>& games, bool placeholder) {
  QTreeWidget* tree = views_[static_cast<size_t>(view)];
  const int selected = CodeOf(tree->currentItem());
  tree->setUpdatesEnabled(false);
  tree->clear();
  for (const int game : games) {
    const QString name = NodeName(game);
    if (name.isEmpty()) continue;  // a game no longer in the collection
    QTreeWidgetItem* item = AddGameNode(tree, nullptr, name, game, engine_.catalogue.GameGroup(game));
    if (game == selected) tree->setCurrentItem(item);
  }
  if (placeholder) {
    QTreeWidgetItem* item = NewNode(tree, nullptr, Q(kFavoritesPlaceholderText), node::kFavoritesPlaceholder);
    item->setIcon(0, Icon("N_TREE5"));
  }
  tree->setUpdatesEnabled(true);
}

void OpenGameDialog::FillFavorites() {
  RefreshCustomGames();
  FillGameList(kFavoritesView, ReadGameList(engine_.Settings(), kFavoritesSection, selectedPlayer()), true);
}

void OpenGameDialog::FillRecents() {
  FillGameList(kRecentsView, ReadGameList(engine_.Settings(), kRecentGamesSection, selectedPlayer()), false);
}

void OpenGameDialog::RefreshCustomGames() {
  QTreeWidgetItem* custom = FindNode(kGameGroupsView, node::kCustomGames);
  if (custom == nullptr) {
    engine_.host.ShowMessage("Node not found");
    return;
  }
  while (custom->childCount() > 0) delete custom->takeChild(custom->childCount() - 1);
  FillCustomGames(custom, kNoGame);
}

void OpenGameDialog::FillCustomGames(QTreeWidgetItem* node, int select) {
  customLines_.clear();
  const auto games = engine_.catalogue.ListCustomGames();
  if (IsPlaceholder(node->child(0))) delete node->takeChild(0);
  if (node->childCount() > 0 && CodeOf(node->child(0)) == node::kCustomHowTo) delete node->takeChild(0);
  QTreeWidget* tree = node->treeWidget();
  if (!games || games->empty()) {
    NewNode(tree, node, Q(kCustomHowToText), node::kCustomHowTo)->setIcon(0, Icon("N_TREE5"));
    return;
  }
  for (const CustomGameEntry& entry : *games) {
    const int number = games::NumberField(entry.number).value_or(kNoGame);
    QTreeWidgetItem* item = NewNode(tree, node, Q(TrimRight(entry.name)), number);
    SetGameIcon(number, kCustomGroup, item);
    customLines_.push_back(CustomGameLine(entry));
    if (number == select) tree->setCurrentItem(item);
  }
}

void OpenGameDialog::ExpandGroupNode(QTreeWidgetItem* node, int select) {
  const int code = CodeOf(node);
  if (node == nullptr || code >= 0 || node->childCount() == 0 || !IsPlaceholder(node->child(0))) return;
  if (code == node::kAllGames) FillAllGames(node, select);
  else if (code == node::kCustomGames) FillCustomGames(node, select);
  else if (IsCatalogueGroup(code)) FillGroup(node, select);
}

void OpenGameDialog::ReadWonStates() {
  wonStates_.clear();
  const PlayerStatistics stats = ReadPlayerStatistics(engine_.folders.data, selectedPlayer());
  for (const GameTally& t : stats.games)
    wonStates_[t.game] = t.won > 0 ? WonState::Won : t.played() > 0 ? WonState::NeverWon : WonState::NeverPlayed;
}

void OpenGameDialog::SetGameIcon(int game, int group, QTreeWidgetItem* item) {
  const GroupIcon* family = FindGroupIcon(group);
  if (family == nullptr) return;
  QString name = Q(family->name);
  if (wonLost_->isChecked()) {
    const auto found = wonStates_.find(game);
    const WonState state = found != wonStates_.end() ? found->second : WonState::NeverPlayed;
    name += Q(kWonStateSuffixes[static_cast<size_t>(state)]);
  }
  item->setIcon(0, Icon(name));
  item->setData(0, kIconRole, name);
}

QString OpenGameDialog::IconName(const QTreeWidgetItem* item) { return item->data(0, kIconRole).toString(); }

void OpenGameDialog::RefreshWonState(int game) {
  if (!wonLost_->isChecked()) return;
  const int group = engine_.catalogue.GameGroup(game);
  if (FindGroupIcon(group) == nullptr) return;
  ReadWonStates();
  for (QTreeWidget* tree : views_)
    ForEachNode(tree, [&](QTreeWidgetItem* item) {
      if (CodeOf(item) == game) SetGameIcon(game, group, item);
    });
}

void OpenGameDialog::RefreshAllWonState() {
  BusyPointer busy(engine_.host);
  ReadWonStates();
  for (QTreeWidget* tree : views_)
    ForEachNode(tree, [&](QTreeWidgetItem* item) {
      const int code = CodeOf(item);
      if (code >= 0) SetGameIcon(code, engine_.catalogue.GameGroup(code), item);
    });
}

QTreeWidgetItem* OpenGameDialog::FindNode(int view, int code) const {
  QTreeWidgetItem* found = nullptr;
  ForEachNode(views_[static_cast<size_t>(view)], [&](QTreeWidgetItem* item) {
    // The features group shares the placeholders' code: a group is meant.
    if (found == nullptr && CodeOf(item) == code && !IsPlaceholder(item)) found = item;
  });
  return found;
}

OpenGameDialog::SelectionInfo OpenGameDialog::SelectedGameInfo() const {
  SelectionInfo info;
  for (int v = 0; v < kViewCount; ++v) {
    QTreeWidget* tree = views_[static_cast<size_t>(v)];
    if (tree->isHidden()) continue;
    QTreeWidgetItem* item = tree->currentItem();
    if (item == nullptr || !item->isSelected() || item->isHidden()) return info;
    info.code = CodeOf(item);
    info.text = item->text(0);
    info.view = v;
    info.absoluteIndex = AbsoluteIndex(tree, item);
    info.parentCode = item->parent() != nullptr ? CodeOf(item->parent()) : -1;
    return info;
  }
  return info;
}

void OpenGameDialog::ShowView(int view) {
  for (int v = 0; v < kViewCount; ++v) views_[static_cast<size_t>(v)]->setVisible(v == view);
  const QSignalBlocker quiet(viewBar_);
  viewBar_->setCurrentIndex(view);
}

bool OpenGameDialog::gamePanelShown() const { return previewArea_->currentIndex() == 1; }

void OpenGameDialog::ShowPreview(bool hourglass) {
  if (!isVisible()) return;
  std::optional<BusyPointer> busy;
  if (hourglass) busy.emplace(engine_.host);
  const SelectionInfo info = SelectedGameInfo();
  if (info.code < 0) {
    previewArea_->setCurrentIndex(0);
    ok_->setEnabled(false);
    rules_->setEnabled(false);
    return;
  }
  previewArea_->setCurrentIndex(1);
  name_->setText(info.text);

  int game = info.code;
  bool custom = false;
  std::optional<int> customRedeals;
  if (info.code >= kFirstCustomGame) {
    custom = true;
    if (customLines_.empty()) RefreshCustomGames();
    const CustomLineFacts facts = FindCustomGameLine(customLines_, info.code);
    game = facts.baseGame;
    customRedeals = facts.redeals;
  }
  std::vector<int> values =
      engine_.catalogue.ReadGameValues(game, kPreviewParameters).value_or(std::vector<int>(kPreviewParameters.size(), -99));
  const PreviewFacts facts = DescribeGame(values, custom, customRedeals.value_or(values[7]));
  decks_->setText(Q(facts.decks));
  for (size_t r = 0; r < ratings_.size(); ++r) {
    ratings_[r]->setText(Q(facts.ratings[r]));
    const QIcon& icon = Icon(Q(facts.pictures[r]));
    ratingPictures_[r]->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(icon.availableSizes().value(0)));
  }
  redeals_->setText(Q(facts.redeals));
  ok_->setEnabled(true);
  rules_->setEnabled(true);
  if (previewOption_) DrawPreviewPicture(game);
}

void OpenGameDialog::DrawPreviewPicture(int game) {
  const auto lines = games::ReadLines(ResolvePath(engine_.folders.program, kPreviewFileName));
  QImage work(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
  painter_->Draw(work, lines.value_or(std::vector<std::string>{}), game, engine_.host.Screen().bitsPerPixel <= 8);
  preview_ = work;
  picture_->setPixmap(QPixmap::fromImage(preview_));
}

void OpenGameDialog::Confirm() {
  const SelectionInfo info = SelectedGameInfo();
  if (info.code < 0) {
    engine_.host.ShowMessage("Open a game");
    if (info.view >= 0) views_[static_cast<size_t>(info.view)]->setFocus();
    return;
  }
  chosenGame_ = info.code;
  chosenName_ = info.text.toStdString();
  if (!engine_.catalogue.CheckScreenForGame(engine_.host, chosenGame_)) return;
  const ProfileFile settings = engine_.Settings();
  settings.WriteInteger(kPreferenceSection, "Game", chosenGame_);
  settings.WriteString(kPreferenceSection, "Game_Name", chosenName_);
  settings.WriteInteger(kPreferenceSection, "Game_TreeNum", info.parentCode);
  settings.WriteInteger(kPreferenceSection, "Game_TreePos", info.absoluteIndex);
  settings.WriteInteger(kPreferenceSection, "Game_TreeType", info.view);
  settings.WriteString(kPreferenceSection, "Open_Show_Won_Lost", wonLost_->isChecked() ? "Y" : "N");
  hide();
  QApplication::processEvents();
  confirmed_ = true;
  accept();
}

void OpenGameDialog::ShowRulesOfSelection() {
  const SelectionInfo info = SelectedGameInfo();
  if (info.code < 0) engine_.host.ShowMessage("Select a game");
  else if (showRules_) showRules_(info.code);
  if (info.view >= 0) views_[static_cast<size_t>(info.view)]->setFocus();
}

void OpenGameDialog::SelectionChanged(QTreeWidgetItem* item) {
  if (!viewsEnabled_) return;
  BusyPointer busy(engine_.host);
  ExpandGroupNode(item, kNoGame);
  ShowPreview(true);
}

void OpenGameDialog::NodeDoubleClicked(QTreeWidgetItem* item) {
  const int code = CodeOf(item);
  if (code >= 0) Confirm();
  else if (code == node::kFavoritesPlaceholder) FavoritesCommand();
}

void OpenGameDialog::FavoritesCommand() {
  std::vector<IndexedGame> games;
  for (const auto& line : indexLines_) games.push_back(ReadIndexLine(line));
  const int suggested = engine_.CurrentGame();
  int game = kNoGame;
  if (chooseFavorite_) {
    game = chooseFavorite_(games, suggested);
  } else {
    QStringList names;
    int current = 0;
    for (const IndexedGame& g : games) {
      if (g.number == suggested) current = static_cast<int>(names.size());
      names << Q(g.name);
    }
    bool ok = false;
    const QString name =
        QInputDialog::getItem(this, tr("Add a favorite"), tr("Game to add to the favorites:"), names, current, false, &ok);
    const qsizetype at = names.indexOf(name);
    if (ok && at >= 0) game = games[static_cast<size_t>(at)].number;
  }
  if (game >= 0) AddToFavorites(game);
}

void OpenGameDialog::AddToFavorites(int game) {
  AddFavorite(engine_.Settings(), selectedPlayer(), game);
  FillFavorites();
  if (views_[kFavoritesView]->isVisibleTo(this))
    if (QTreeWidgetItem* item = FindNode(kFavoritesView, game)) views_[kFavoritesView]->setCurrentItem(item);
}

void OpenGameDialog::RemoveFromFavorites(int game) {
  RemoveFavorite(engine_.Settings(), selectedPlayer(), game);
  FillFavorites();
  ShowPreview(false);
}

void OpenGameDialog::ShowNodeMenu(int view, const QPoint& at) {
  QTreeWidget* tree = views_[static_cast<size_t>(view)];
  QTreeWidgetItem* item = tree->itemAt(at);
  const int code = CodeOf(item);
  if (item == nullptr || code < 0) return;
  tree->setCurrentItem(item);
  const std::vector<int> favorites = ReadGameList(engine_.Settings(), kFavoritesSection, selectedPlayer());
  const bool favorite = std::find(favorites.begin(), favorites.end(), code) != favorites.end();
  QMenu menu(this);
  QAction* play = menu.addAction(tr("&Play"));
  QAction* rules = menu.addAction(tr("&Rules"));
  menu.addSeparator();
  QAction* toggle = menu.addAction(favorite ? tr("Remove from &favorites") : tr("Add to &favorites"));
  QAction* chosen = menu.exec(tree->viewport()->mapToGlobal(at));
  if (chosen == play) Confirm();
  else if (chosen == rules) ShowRulesOfSelection();
  else if (chosen == toggle) favorite ? RemoveFromFavorites(code) : AddToFavorites(code);
}

void OpenGameDialog::Search(const QString& text) {
  QTreeWidget* all = views_[kAllGamesView];
  if (!text.isEmpty() && !all->isVisibleTo(this)) {
    ShowView(kAllGamesView);
    FillView(kAllGamesView, kNoGame);
  }
  QTreeWidgetItem* first = nullptr;
  const std::string wanted = text.toStdString();
  for (int i = 0; i < all->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = all->topLevelItem(i);
    const bool match = NameMatches(item->text(0).toStdString(), wanted);
    item->setHidden(!match);
    if (match && first == nullptr) first = item;
  }
  if (text.isEmpty()) {
    if (QTreeWidgetItem* item = all->currentItem()) all->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    return;
  }
  if (first != nullptr) all->setCurrentItem(first);
  else all->setCurrentItem(nullptr);
  ShowPreview(true);
}

void OpenGameDialog::FillPlayers() {
  const QSignalBlocker quiet(players_);
  players_->clear();
  const std::string current = TrimRight(engine_.session.Get(sr::PlayerName));
  for (const std::string& name : ReadPlayers(engine_.Settings())) {
    players_->addItem(Q(name));
    if (name == current) players_->setCurrentIndex(players_->count() - 1);
  }
  if (TrimRight(players_->currentText().toStdString()) != current) players_->setCurrentIndex(-1);
}

void OpenGameDialog::PlayerChanged() {
  // The lists and the won state are the chosen player's.
  listedPlayer_ = selectedPlayer();
  FillFavorites();
  FillRecents();
  if (wonLost_->isChecked()) RefreshAllWonState();
}

void OpenGameDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && showHelp_) {
    showHelp_(kOpenGameTopic);
    return;
  }
  // From the search field, the arrow keys walk the list it filters.
  if (search_->hasFocus() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
    views_[kAllGamesView]->setFocus();
    QApplication::sendEvent(views_[kAllGamesView], event);
    return;
  }
  AdvancedForm::keyPressEvent(event);
}

}  // namespace orv
