/*
 * Shows help topics from a HelpBundle. HelpBrowser serves each page from the bundle by the topic
 * number parsed from the link's file name. HelpWindow places that browser beside a sorted title
 * index and a search field that hides the titles the bundle's search does not return. HelpService
 * opens the bundle on first need, keeps one HelpWindow per name in a map and sends contents, topic
 * and rules requests to them. Index clicks, buttons and links all go through setSource, and its
 * sourceChanged signal updates the window title and index selection.
 */
#include "shell/help_window.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "games/help_topics.h"
#include "platform/help_bundle.h"
#include "platform/host.h"
#include "play/engine.h"

namespace orv {

namespace {

constexpr int kTopicRole = Qt::UserRole;

// "3018.html" (or a path ending so) -> 3018; 0 for anything else.
int TopicOf(const QUrl& url) {
  // For example, "pages/3018.html" gives "3018.html"; chopping the five characters of ".html"
  // leaves "3018", which parses to 3018, while "intro.html" fails toInt and gives 0.
  QString file = url.fileName();
  if (!file.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)) return 0;
  file.chop(5);
  bool ok = false;
  const int topic = file.toInt(&ok);
  return ok ? topic : 0;
}

QUrl TopicUrl(int topic) { return QUrl(QString::fromStdString(HelpTopicEntryName(topic))); }

QString MissingTopicPage(int topic) {
  return QStringLiteral("<html><body><p>The help file has no topic %1.</p></body></html>").arg(topic);
}

}  // namespace

HelpBrowser::HelpBrowser(const HelpBundle& bundle, QWidget* parent) : QTextBrowser(parent), bundle_(bundle) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Any other resource type gets an empty QVariant.
  if (type != QTextDocument::HtmlResource) return {};  // the pages hold no pictures
  const int topic = TopicOf(name);
  if (const HelpTopic* found = bundle_.Find(topic)) return QString::fromStdString(found->html);
  // A link to a number the bundle lacks, including 0 from an unparsable name, shows a short page
  // naming it instead of an empty view.
  return MissingTopicPage(topic);
}

HelpWindow::HelpWindow(const HelpBundle& bundle) : bundle_(bundle) {
  browser_ = new HelpBrowser(bundle, this);
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(QStringLiteral("Search"));
  search_->setClearButtonEnabled(true);
  index_ = new QListWidget(this);
  FillIndex();

  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  auto* back = new QPushButton(QStringLiteral("&Back"), this);
  auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
  // Both start disabled; the backwardAvailable and forwardAvailable connections below enable them
  // as the history grows.
  back->setEnabled(false);
  forward->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();

  auto* side = new QWidget(this);
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addWidget(search_);
  sideLayout->addWidget(index_);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(side);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  // The stretch factor gives any extra width to the browser; the sizes are only the starting
  // split.
  splitter->setSizes({200, 500});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter);
  resize(760, 560);

  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(kContentsTopic); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // Title and index selection follow every source change, including back, forward and links inside
  // a page.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { TopicShown(TopicOf(url)); });
  connect(search_, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
  connect(index_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
  // A click and an activation can both fire for the same item; ShowTopic ignores the topic already
  // shown, so the page is not loaded twice.
  connect(index_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicRole).toInt()); });
}

void HelpWindow::ShowTopic(int topic) {
  // Comparing numbers, not URLs, means any link form naming the shown topic counts as the same
  // page.
  if (topic != CurrentTopic()) browser_->setSource(TopicUrl(topic));
}

int HelpWindow::CurrentTopic() const { return TopicOf(browser_->source()); }

// The index lists the titles alphabetically, as a book's index would.
void HelpWindow::FillIndex() {
  for (const HelpTopic& topic : bundle_.topics()) {
    auto* item = new QListWidgetItem(QString::fromStdString(topic.title), index_);
    item->setData(kTopicRole, topic.number);
  }
  // sortItems orders by title text, ascending, after all items are added.
  index_->sortItems();
}

void HelpWindow::FilterIndex(const QString& query) {
  const auto found = bundle_.Search(query.toStdString());
  for (int row = 0; row < index_->count(); ++row) {
    QListWidgetItem* item = index_->item(row);
    const int topic = item->data(kTopicRole).toInt();
    // Each index row scans the whole search result, so the cost grows with rows times matches.
    const bool shown = std::any_of(found.begin(), found.end(), [&](const HelpTopic* t) { return t->number == topic; });
    item->setHidden(!shown);
  }
}

void HelpWindow::TopicShown(int topic) {
  const HelpTopic* shown = bundle_.Find(topic);
  // A topic the bundle lacks, or 0, titles the window "Help".
  setWindowTitle(shown ? QString::fromStdString(shown->title) : QStringLiteral("Help"));
  for (int row = 0; row < index_->count(); ++row) {
    QListWidgetItem* item = index_->item(row);
    // Each row holding the number becomes current in turn, so with duplicate numbers the last one
    // stays selected; a topic missing from the index leaves the selection as it was.
    if (item->data(kTopicRole).toInt() == topic) index_->setCurrentItem(item);
  }
}

HelpService::HelpService(Host& host, std::string helpPath) : host_(host), path_(std::move(helpPath)) {}

HelpService::~HelpService() = default;

const HelpBundle* HelpService::Bundle() {
  if (!bundle_) {
    std::string error;
    bundle_ = HelpBundle::Open(path_, error);
    // A failed open leaves bundle_ null, so every later request tries to read the file again and
    // reports again.
    if (!bundle_) host_.ShowError(error);
  }
  return bundle_.get();
}

void HelpService::ShowContents() {
  ShowTopic(kContentsTopic, kHelpWindowMain);
  // The search field gets the focus only once the window exists, which needs a readable bundle and
  // a contents topic.
  if (HelpWindow* window = Window(kHelpWindowMain)) window->searchField()->setFocus();
}

void HelpService::ShowTopic(int topic, std::string_view name) {
  const HelpBundle* bundle = Bundle();
  if (!bundle) return;
  // The topic is checked before any window is made, so an unknown number never creates an empty
  // window.
  if (!bundle->Find(topic)) {
    host_.ShowMessage("The help file has no topic " + std::to_string(topic) + ".");
    return;
  }
  // operator[] inserts an empty pointer for a new name; the window is made here, and bundle_
  // outlives it as the window requires.
  auto& window = windows_[std::string(name)];
  if (!window) window = std::make_unique<HelpWindow>(*bundle);
  window->ShowTopic(topic);
  window->show();
  window->raise();
  window->activateWindow();
}

void HelpService::ShowRules(const Engine& engine, int game) {
  // Nothing is shown when RulesTopic gives no topic for the game.
  if (const auto topic = RulesTopic(game == kCurrentGame ? engine.CurrentGame() : game))
    ShowTopic(*topic, kHelpWindowRules);
}

HelpWindow* HelpService::Window(std::string_view name) const {
  // The transparent std::less<> comparator lets a string_view look up the map without building a
  // std::string.
  const auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->second.get();
}

}  // namespace orv
