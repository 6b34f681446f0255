/*
 * Tests HelpBundle by writing small archives with ResourceWriter into a temporary folder and
 * opening them with HelpBundle::Open, then checking topic order, lookup, search and error
 * messages. The index.txt entry lists one topic per line as a number, a tab and a title, and each
 * number names an entry of that number plus ".html". HtmlText is tested on its own, with no
 * archive, as the step that turns a page's markup into the text that Search looks through and that
 * a topic's text field holds.
 */
#include "platform/help_bundle.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resource_writer.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

using Numbers = std::vector<int>;

// One archive entry: the name it is stored under and its raw bytes.
struct Entry {
  std::string name;
  std::string bytes;
};

// A bundle of these entries in dir/tavrelin.hlp; returns its path.
std::string WriteBundle(const test::TempDir& dir, const std::vector<Entry>& entries) {
  ResourceWriter w;
  // A refused entry fails the calling test and is named in the message, but writing goes on so the
  // later Open still runs.
  for (const auto& e : entries) EXPECT_TRUE(w.AddFile(e.name, e.bytes)) << e.name;
  EXPECT_TRUE(w.Save(dir / "tavrelin.hlp"));
  // The path is returned even when saving failed, so the caller's Open still runs on it and
  // reports the outcome.
  return dir / "tavrelin.hlp";
}

// Topic numbers need not be consecutive: 3018 follows 2. Page 1 holds a title, a style, a link and
// a comment so that the search cases can check which of them count as text.
const std::vector<Entry> kSample = {
    {"index.txt", "1\tContents\n2\tHow to play\n3018\tSpider\n"},
    {"1.html", "<html><head><title>Contents</title><style>p { color: teal }</style></head>"
               "<body><p><a href=\"2.html\">How to play</a></p><!-- hidden remark --></body></html>"},
    {"2.html", "<p>Drag a card; <b>double</b>-click sends it to a foundation. Kings &amp; Queens.</p>"},
    {"3018.html", "<h1>Spider</h1><p>Build down regardless of suit.</p>"},
};

// Keeps the order Search returns, so each expected list also checks that results follow the index
// order.
Numbers Found(const HelpBundle& bundle, std::string_view query) {
  Numbers numbers;
  for (const HelpTopic* topic : bundle.Search(query)) numbers.push_back(topic->number);
  return numbers;
}

TEST(HelpBundle, ReadsTopicsInIndexOrderWithTitlesAndText) {
  test::TempDir dir;
  std::string error;
  // Open fills error only when it returns null, which is why the message is streamed only on that
  // assertion.
  const auto bundle = HelpBundle::Open(WriteBundle(dir, kSample), error);
  ASSERT_NE(bundle, nullptr) << error;
  Numbers order;
  for (const auto& topic : bundle->topics()) order.push_back(topic.number);
  EXPECT_EQ(order, (Numbers{1, 2, 3018}));
  const HelpTopic* spider = bundle->Find(3018);
  ASSERT_NE(spider, nullptr);
  EXPECT_EQ(spider->title, "Spider");
  EXPECT_EQ(spider->html, kSample[3].bytes);
  // The heading and the paragraph are joined by a single space, so a block tag separates words.
  EXPECT_EQ(spider->text, "Spider Build down regardless of suit.");
  // Only the numbers listed in the index are found; 3 is not a prefix match for 3018.
  EXPECT_EQ(bundle->Find(3), nullptr);
}

TEST(HelpBundle, SearchFindsTopicsHoldingEveryWordOfTheirTextOrTitle) {
  test::TempDir dir;
  std::string error;
  const auto bundle = HelpBundle::Open(WriteBundle(dir, kSample), error);
  ASSERT_NE(bundle, nullptr) << error;
  struct Case {
    std::string query;
    Numbers found;
  };
  // Each query must give exactly the listed topics. The "how" case shows topic 1 matching through
  // its link text and topic 2 through its title.
  const Case cases[] = {
      {"regardless", {3018}},              // a word of the text only
      {"FOUNDATION", {2}},                 // any case
      {"doub", {2}},                       // part of a word, as the player types it
      {"double-click", {2}},               // the bold word joins its neighbour
      {"suit down", {3018}},               // every word, in any order
      {"suit drag", {}},                   // words of two topics: neither holds both
      {"how", {1, 2}},                     // a title, and a link's text
      {"kings & queens", {2}},             // entities read as their characters
      {"href", {}},                        // markup is not text
      {"teal", {}},                        // nor is a style
      {"remark", {}},                      // nor a comment
      {"  ", {1, 2, 3018}},                // nothing asked: every topic
  };
  // The query is quoted so that a blank query such as "  " stays visible in the failure message.
  for (const auto& c : cases) EXPECT_EQ(Found(*bundle, c.query), c.found) << '"' << c.query << '"';
}

TEST(HelpBundle, MissingOrDamagedFileGivesItsMessage) {
  // A valid two-topic index, shared by the cases that damage only the pages or append a duplicate
  // line.
  const std::string index = "1\tContents\n2\tHow to play\n";
  const Entry one{"1.html", "<p>one</p>"}, two{"2.html", "<p>two</p>"};
  struct Case {
    const char* what;
    std::vector<Entry> entries;  // empty: no archive at all
    std::string detail;          // empty: the file cannot be loaded
  };
  const Case cases[] = {
      {"no index", {one, two}, "its index cannot be read"},
      {"index line without a tab", {{"index.txt", "1\tContents\n2 How to play\n"}, one, two},
       "line 2 of its index names no topic"},
      {"index line without a number", {{"index.txt", "one\tContents\n"}, one}, "line 1 of its index names no topic"},
      {"index line without a title", {{"index.txt", "1\t \n"}, one}, "line 1 of its index names no topic"},
      {"topic listed twice", {{"index.txt", index + "1\tAgain\n"}, one, two}, "topic 1 is listed twice"},
      {"listed topic missing", {{"index.txt", index}, one}, "topic 2 cannot be read"},
      {"empty index", {{"index.txt", "\n"}, one}, "it holds no topics"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = WriteBundle(dir, c.entries);
    std::string error;
    EXPECT_EQ(HelpBundle::Open(path, error), nullptr);
    EXPECT_EQ(error, "The help file " + path + " is damaged: " + c.detail + ".");
  }
  // A file that is not an archive and a path with no file both give the shorter message, without
  // the "damaged" wording.
  test::TempDir dir;
  dir.Write("tavrelin.hlp", "not a zip archive at all");
  for (const std::string& path : {dir / "tavrelin.hlp", dir / "absent.hlp"}) {
    std::string error;
    EXPECT_EQ(HelpBundle::Open(path, error), nullptr);
    EXPECT_EQ(error, "Can't find/load " + path);
  }
}

TEST(HelpBundle, HtmlTextIsWhatTheReaderSees) {
  struct Case {
    std::string html;
    std::string text;
  };
  // Runs of whitespace become one space and the ends are trimmed. Block tags such as p separate
  // words, but inline tags do not, so "<b>Sp</b>ider" reads "Spider". Unknown entities and a bare
  // ampersand stay as written, and an unfinished tag or comment is dropped up to the end.
  const Case cases[] = {
      {"<p>one</p><p>two</p>", "one two"},
      {"<b>Sp</b>ider <A HREF='x'>web</A>", "Spider web"},
      {"<head><title>T</title></head><body>\n  body\ttext \n</body>", "body text"},
      {"<script>if (a < b) x();</script>after", "after"},
      {"&lt;&#65;&#x42;&gt; &unknown; & alone", "<AB> &unknown; & alone"},
      {"&#8212;&#1114112;", "\xE2\x80\x94\xEF\xBF\xBD"},  // beyond Unicode: the replacement character
      {"text <p unfinished", "text"},
      {"<!-- never closed", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlText(c.html), c.text) << c.html;
}

}  // namespace
}  // namespace orv
