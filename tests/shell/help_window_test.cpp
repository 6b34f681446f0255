// The help windows on the help file the build writes: topics open in their
// named windows, links and the index lead to topics, and a missing or
// damaged file is reported without a window.
#include "shell/help_window.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "games/help_topics.h"
#include "platform/recording_host.h"
#include "platform/resource_writer.h"
#include "play/engine.h"
#include "support/temp_dir.h"
#include "support/test_application.h"

namespace orv {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  // The program directory is joined straight to the file name, so it must end with a path
  // separator.
  std::string BuiltHelpFile() const { return test::ProgramDir() + std::string(kHelpFileName); }

  // The titles of the index entries the search field leaves visible.
  static std::vector<std::string> VisibleIndex(const HelpWindow& window) {
    std::vector<std::string> titles;
    // Rows are walked in list order, and rows the search field has hidden are skipped.
    for (int row = 0; row < window.indexList()->count(); ++row) {
      const QListWidgetItem* item = window.indexList()->item(row);
      if (!item->isHidden()) titles.push_back(item->text().toStdString());
    }
    return titles;
  }

  // The middle of the first place the browser shows `text`, in its viewport.
  static QPoint WhereShown(const QTextBrowser& browser, const QString& text) {
    // find() returns a cursor that selects the match, or a null cursor when the text is not shown.
    // The check reports that case, but a point is still returned.
    QTextCursor found = browser.document()->find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    // The cursor is moved one character into the match, so the rectangle's centre lies on the text
    // rather than at its left edge.
    found.setPosition(found.selectionStart() + 1);
    return browser.cursorRect(found).center();
  }

  static void Click(QWidget* widget, QPoint at) {
    // The press and release are sent straight to the widget at the same point, with no event loop
    // in between; the global position comes from the widget's own mapping.
    const QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }

  test::TestApplication qt;
  RecordingHost host;
};

TEST_F(HelpWindowTest, RulesOpenInTheRulesWindowWhichIsReused) {
  HelpService help(host, BuiltHelpFile());
  help.ShowTopic(3018, kHelpWindowRules);
  HelpWindow* rules = help.Window(kHelpWindowRules);
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_EQ(rules->CurrentTopic(), 3018);
  EXPECT_EQ(rules->windowTitle().toStdString(), "Spider");
  EXPECT_TRUE(rules->browser()->toPlainText().contains("Build down on the tableau regardless of suit."));
  EXPECT_EQ(help.Window(kHelpWindowMain), nullptr) << "the main help window stays closed";

  // Closing only hides the window: the service hands back the same object and shows it again.
  rules->close();
  help.ShowTopic(3182, kHelpWindowRules);
  EXPECT_EQ(help.Window(kHelpWindowRules), rules);
  EXPECT_TRUE(rules->isVisible()) << "a closed window comes back";
  EXPECT_EQ(rules->CurrentTopic(), 3182);

  // The contents open in a second window, so the rules window is left on topic 3182.
  help.ShowContents();
  HelpWindow* main = help.Window(kHelpWindowMain);
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main, rules);
  EXPECT_EQ(main->CurrentTopic(), kContentsTopic);
  EXPECT_EQ(rules->CurrentTopic(), 3182) << "the rules window keeps its topic";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(HelpWindowTest, ShowRulesTakesTheCurrentGameAndSkipsCustomGames) {
  test::TempDir program, home;
  // The engine reads the game catalogue from the program folder, so GAMES.DAT is copied there
  // first.
  ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
  const auto engine = StartEngine(host, program.path(), home.path());
  ASSERT_TRUE(engine);
  ASSERT_EQ(engine->CurrentGame(), 18);

  HelpService help(host, BuiltHelpFile());
  // Game 8001 has no rules topic, so nothing opens. For the games shown, the topic is 3000 plus
  // the game number: the current game 18 gives 3018, and 183 gives 3183.
  help.ShowRules(*engine, 8001);
  EXPECT_EQ(help.Window(kHelpWindowRules), nullptr) << "custom games have no rules topic";
  help.ShowRules(*engine);
  ASSERT_NE(help.Window(kHelpWindowRules), nullptr);
  EXPECT_EQ(help.Window(kHelpWindowRules)->CurrentTopic(), 3018);
  help.ShowRules(*engine, 183);
  EXPECT_EQ(help.Window(kHelpWindowRules)->CurrentTopic(), 3183);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(HelpWindowTest, LinksAndTheIndexLeadToTopics) {
  HelpService help(host, BuiltHelpFile());
  help.ShowContents();
  HelpWindow* window = help.Window(kHelpWindowMain);
  ASSERT_NE(window, nullptr);
  // The window is sized and events are processed so that the text is laid out before link
  // positions are measured.
  window->resize(900, 700);
  QApplication::processEvents();

  QTextBrowser* browser = window->browser();
  const QPoint link = WhereShown(*browser, QStringLiteral("Spider (2 suits)"));
  // The link's target "3181.html" is the file of topic 3181, which is reached by clicking it.
  ASSERT_EQ(browser->anchorAt(link).toStdString(), "3181.html");
  Click(browser->viewport(), link);
  EXPECT_EQ(window->CurrentTopic(), 3181);
  EXPECT_EQ(window->indexList()->currentItem()->text().toStdString(), "Spider (2 suits)") << "the index follows";
  // Going back in the browser's history returns to the contents and updates the current topic as
  // well.
  browser->backward();
  EXPECT_EQ(window->CurrentTopic(), kContentsTopic);

  window->searchField()->setText(QStringLiteral("Ctrl+F12"));
  EXPECT_EQ(VisibleIndex(*window),
            (std::vector<std::string>{"Choosing a game", "Commands and keys", "How to play", "Orvane 2003 Help"}));
  window->searchField()->setText(QStringLiteral("Wisp"));
  EXPECT_EQ(VisibleIndex(*window), (std::vector<std::string>{"Orvane 2003 Help", "Will o' the Wisp"})) << "the contents list it";
  QListWidgetItem* wisp = window->indexList()->findItems(QStringLiteral("Will o' the Wisp"), Qt::MatchExactly).value(0);
  ASSERT_NE(wisp, nullptr);
  // Emitting the signal stands for a double click or Enter on the entry.
  emit window->indexList()->itemActivated(wisp);
  EXPECT_EQ(window->CurrentTopic(), 3183);
  window->searchField()->clear();
  // With the field cleared, every row shows again.
  EXPECT_EQ(VisibleIndex(*window).size(), static_cast<size_t>(window->indexList()->count()));
}

TEST_F(HelpWindowTest, MissingOrDamagedHelpFileIsReportedAndShowsNoWindow) {
  test::TempDir dir;
  // The file starts with the zip local-header signature, but nothing after it forms an archive.
  dir.Write("not-a-zip.hlp", "PK\x03\x04 and then nothing a zip reader could use");
  // A readable archive that holds only the contents page, so its index is missing.
  ResourceWriter indexLost;
  ASSERT_TRUE(indexLost.AddFile("1.html", "<p>Contents</p>"));
  ASSERT_TRUE(indexLost.Save(dir / "damaged.hlp"));
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {dir / "tavrelin.hlp", "Can't find/load " + dir / "tavrelin.hlp"},
      {dir / "not-a-zip.hlp", "Can't find/load " + dir / "not-a-zip.hlp"},
      {dir / "damaged.hlp", "The help file " + dir / "damaged.hlp" + " is damaged: its index cannot be read."},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    HelpService help(host, c.path);
    help.ShowTopic(3018, kHelpWindowRules);
    help.ShowContents();
    EXPECT_EQ(help.Window(kHelpWindowRules), nullptr);
    EXPECT_EQ(help.Window(kHelpWindowMain), nullptr);
    // Two requests give two messages, so a failed load is not remembered and hushed.
    ASSERT_EQ(host.messages.size(), 2u) << "each request tells the player again";
    EXPECT_EQ(host.messages[0].kind, "error");
    EXPECT_EQ(host.messages[0].text, c.message);
  }

  host.messages.clear();
  HelpService help(host, BuiltHelpFile());
  // The real help file opens, but topic 4242 is not in it, so only the missing topic is reported.
  help.ShowTopic(4242, kHelpWindowMain);
  EXPECT_EQ(help.Window(kHelpWindowMain), nullptr);
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"The help file has no topic 4242."}));
}

}  // namespace
}  // namespace orv
