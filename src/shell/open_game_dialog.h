// "Open a game": the game selection dialog. Five views list the games (all
// of them by name, a tree of groups, the popular games, the player's
// favourites and recent games); the highlighted game's preview shows its
// miniature and ratings. The dialog starts nothing: its caller reads the
// choice after it closed.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "games/game_index.h"
#include "shell/advanced_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orv {

class Engine;
class PreviewPainter;
class ResourceModule;

inline constexpr int kViewCount = 5;
enum ViewIndex { kAllGamesView = 0, kGameGroupsView = 1, kPopularView = 2, kFavoritesView = 3, kRecentsView = 4 };

// Where the dialog stands: centred on the screen, 9 pixels higher on a
// screen less than 500 pixels high.
QPoint CentredDialogPlace(QSize dialog, QSize screen);

class OpenGameDialog : public AdvancedForm {
  Q_OBJECT
 public:
  // Asks which game to add to the favourites (the placeholder's double
  // click); -1 adds none. Tests answer in place of the list dialog.
  using ChooseFavorite = std::function<int(const std::vector<IndexedGame>& games, int suggested)>;

  OpenGameDialog(Engine& engine, const ResourceModule* imageModule, QWidget* parent = nullptr,
                 ChooseFavorite chooseFavorite = {});
  ~OpenGameDialog() override;

  // The choice, read by the caller after the dialog closed.
  int chosenGame() const { return chosenGame_; }
  const std::string& chosenName() const { return chosenName_; }
  bool confirmed() const { return confirmed_; }
  void ClearChoice() { confirmed_ = false; }
  // The player chosen in the dialog (the current player when none is).
  std::string selectedPlayer() const;

  // Shows "Rules" of a game; the window installs its help.
  void SetRulesHandler(std::function<void(int)> handler) { showRules_ = std::move(handler); }
  void SetHelpHandler(std::function<void(int)> handler) { showHelp_ = std::move(handler); }

  // The tree pictures follow a game's result (after a game ended) or every
  // result (after a change of player), when the won state is shown.
  void RefreshWonState(int game);
  void RefreshAllWonState();

  struct SelectionInfo {
    int code = -1;  // -1: nothing selected
    QString text;
    int view = -1;
    int absoluteIndex = -1;
    int parentCode = -1;  // -1 at the top level
  };
  SelectionInfo SelectedGameInfo() const;
  void ShowView(int view);
  void ShowPreview(bool hourglass);
  void DrawPreviewPicture(int game);
  // OK: checks the choice, writes it to the settings and closes.
  void Confirm();
  void ShowRulesOfSelection();

  // For the tests: the parts a player sees.
  QTreeWidget* view(int index) const { return views_[static_cast<size_t>(index)]; }
  QTreeWidgetItem* FindNode(int view, int code) const;
  QLineEdit* searchField() const { return search_; }
  QLabel* nameLabel() const { return name_; }
  QLabel* decksLabel() const { return decks_; }
  QLabel* ratingLabel(int row) const { return ratings_[static_cast<size_t>(row)]; }
  QLabel* ratingPicture(int row) const { return ratingPictures_[static_cast<size_t>(row)]; }
  QLabel* redealsLabel() const { return redeals_; }
  const QImage& previewImage() const { return preview_; }
  bool gamePanelShown() const;
  QPushButton* okButton() const { return ok_; }
  QToolButton* rulesButton() const { return rules_; }
  QComboBox* playersList() const { return players_; }
  QCheckBox* wonLostBox() const { return wonLost_; }
  QTabBar* viewBar() const { return viewBar_; }
  // The families' tree picture as SetGameIcon last chose it ("TREE5_...").
  static QString IconName(const QTreeWidgetItem* item);

  // The favourites: a game added or taken away, for the selected player.
  void AddToFavorites(int game);
  void RemoveFromFavorites(int game);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  // A picture of the image module as an icon, loaded at its first use.
  const QIcon& Icon(const QString& name);
  void RunShowingSteps();
  void FillView(int view, int select);
  QTreeWidgetItem* AddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& name, int code, int group);
  // Games of the index under `parent` (the top level when null), replacing
  // its placeholder.
  void AddIndexGames(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<IndexedGame>& games, int select);
  void FillAllGames(QTreeWidgetItem* parent, int select);
  void FillGroup(QTreeWidgetItem* node, int select);
  void FillPopularGames(int select);
  void FillFavorites();
  void FillRecents();
  void FillGameList(int view, const std::vector<int>& games, bool placeholder);
  void RefreshCustomGames();
  void FillCustomGames(QTreeWidgetItem* node, int select);
  void ExpandGroupNode(QTreeWidgetItem* node, int select);
  void SetGameIcon(int game, int group, QTreeWidgetItem* item);
  void SelectionChanged(QTreeWidgetItem* item);
  void NodeDoubleClicked(QTreeWidgetItem* item);
  void ShowNodeMenu(int view, const QPoint& at);
  void FavoritesCommand();
  void Search(const QString& text);
  void FillPlayers();
  void PlayerChanged();
  QString NodeName(int game) const;
  // Every result of the selected player, read once per refresh.
  void ReadWonStates();

  Engine& engine_;
  const ResourceModule* module_;
  ChooseFavorite chooseFavorite_;
  std::function<void(int)> showRules_;
  std::function<void(int)> showHelp_;
  std::unique_ptr<PreviewPainter> painter_;

  std::vector<std::string> indexLines_;
  std::vector<std::string> customLines_;
  std::map<int, GameRatings> gameRatings_;
  bool ratingsRead_ = false;
  std::map<int, WonState> wonStates_;
  std::string listedPlayer_;  // whose favourites, recent games and won state are shown

  std::array<QTreeWidget*, kViewCount> views_{};
  bool viewsEnabled_ = false;
  QTabBar* viewBar_ = nullptr;
  QLineEdit* search_ = nullptr;
  QStackedWidget* previewArea_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* decks_ = nullptr;
  std::array<QLabel*, 4> ratings_{};
  std::array<QLabel*, 4> ratingPictures_{};
  QLabel* redeals_ = nullptr;
  QImage preview_;
  QToolButton* rules_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QComboBox* players_ = nullptr;
  QCheckBox* wonLost_ = nullptr;
  std::map<QString, QIcon> icons_;

  int reopenGroup_ = 0;  // a group code to reopen at the first showing; 0: none
  bool previewOption_ = true;
  int chosenGame_ = -1;
  std::string chosenName_;
  bool confirmed_ = false;
};

}  // namespace orv
