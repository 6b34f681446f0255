// The help windows. Each named window ("proc" for the main help, "rules"
// for the rules of the games) is one top-level window, made at its first
// use and reused afterwards: a topic browser beside the index of every
// topic, which a search field narrows to the topics holding its words.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QTextBrowser>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace orv {

class Engine;
class HelpBundle;
class Host;

// Shows the bundle's topics; links name topics ("3018.html").
class HelpBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HelpBrowser(const HelpBundle& bundle, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  const HelpBundle& bundle_;
};

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // `bundle` must outlive the window.
  explicit HelpWindow(const HelpBundle& bundle);

  void ShowTopic(int topic);
  // The topic shown; 0 before the first.
  int CurrentTopic() const;

  HelpBrowser* browser() const { return browser_; }
  QLineEdit* searchField() const { return search_; }
  QListWidget* indexList() const { return index_; }

 private:
  void FillIndex();
  void FilterIndex(const QString& query);
  void TopicShown(int topic);

  const HelpBundle& bundle_;
  HelpBrowser* browser_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* index_ = nullptr;
};

// F1 and the Rules button pass this for the game being played.
inline constexpr int kCurrentGame = -1;

// What the main window calls. The help file is read at the first request;
// a missing or damaged file is reported then (and again at each request
// until it reads) and the program goes on without help.
class HelpService {
 public:
  HelpService(Host& host, std::string helpPath);
  ~HelpService();
  HelpService(const HelpService&) = delete;
  HelpService& operator=(const HelpService&) = delete;

  // Help > Contents: the contents topic in the main help window.
  void ShowContents();
  // A topic in the named window, which is brought to the front.
  void ShowTopic(int topic, std::string_view window);
  // The rules topic of a catalogue game (kCurrentGame: the engine's current
  // game) in the rules window; custom games and no game show nothing.
  void ShowRules(const Engine& engine, int game = kCurrentGame);

  // A window shown so far, nullptr before.
  HelpWindow* Window(std::string_view name) const;

 private:
  const HelpBundle* Bundle();

  Host& host_;
  const std::string path_;
  std::unique_ptr<HelpBundle> bundle_;  // outlives the windows that show it
  std::map<std::string, std::unique_ptr<HelpWindow>, std::less<>> windows_;
};

}  // namespace orv
