// The help bundle: the one the build wrote from the delivered catalogue, and
// the builder's pages and checks on small fixtures.
#include "helpfile/help_builder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/help_topics.h"
#include "platform/help_bundle.h"
#include "support/temp_dir.h"

namespace orv::helpfile {
namespace {

using Texts = std::vector<std::string>;

gamesdat::CompileResult DeliveredCatalogue() {
  std::vector<std::string> errors;
  const std::vector<std::string> folder{ORVANE_CATALOGUE_DIR};
  const auto sources = gamesdat::ReadSources(folder, errors);
  EXPECT_TRUE(errors.empty());
  return gamesdat::CompileCatalogue(sources);
}

// The words of a text, one blank between each.
std::string Words(std::string_view text) {
  std::string words;
  for (size_t i = 0; i < text.size();) {
    const size_t start = text.find_first_not_of(" \t\r\n", i);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
    words += (words.empty() ? "" : " ") + std::string(text.substr(start, end - start));
    i = end;
  }
  return words;
}

bool Links(const HelpTopic& page, int topic) {
  return page.html.find("href=\"" + HelpTopicEntryName(topic) + "\"") != std::string::npos;
}

TEST(HelpBundleBuilt, HoldsTheRulesOfEveryCatalogueGameUnderItsName) {
  const auto catalogue = DeliveredCatalogue();
  ASSERT_TRUE(catalogue.ok());
  ASSERT_FALSE(catalogue.games.empty());
  std::string error;
  const auto bundle = HelpBundle::Open(test::ProgramDir() + std::string(kHelpFileName), error);
  ASSERT_NE(bundle, nullptr) << error << " (the build writes the help file beside the program)";
  const HelpTopic* contents = bundle->Find(kContentsTopic);
  ASSERT_NE(contents, nullptr);
  for (const int page : {kHowToPlayTopic, kCommandsTopic, kOpenGameTopic}) {
    ASSERT_NE(bundle->Find(page), nullptr) << page;
    EXPECT_TRUE(Links(*contents, page)) << page;
  }
  for (const auto& game : catalogue.games) {
    SCOPED_TRACE(game.name);
    const HelpTopic* rules = bundle->Find(*RulesTopic(game.number));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->title, game.name);
    EXPECT_TRUE(Links(*contents, rules->number));
    // The rules as the player reads them: the catalogue's words, whatever
    // the line breaks and the markup around them.
    EXPECT_NE(rules->text.find(Words(game.rules)), std::string::npos) << rules->text;
  }
  EXPECT_EQ(bundle->topics().size(), 4 + catalogue.games.size());
}

TEST(HelpBuilder, RulesPageEscapesTheTextAndKeepsItsParagraphs) {
  gamesdat::CompiledGame game;
  game.number = 18;
  game.name = "Kings & <Queens>";
  game.rules = "Build down; A < 2 & \"K\"\nstill the first paragraph.\n\n  \nThe second.";
  const HelpTopic page = RulesPage(game);
  EXPECT_EQ(page.number, 3018);
  EXPECT_EQ(page.title, game.name);
  EXPECT_EQ(PageTitle(page.html), game.name);
  EXPECT_NE(page.html.find("<h1>Kings &amp; &lt;Queens&gt;</h1>\n"
                           "<p>Build down; A &lt; 2 &amp; &quot;K&quot; still the first paragraph.</p>\n"
                           "<p>The second.</p>\n"),
            std::string::npos)
      << page.html;
}

HelpTopic Page(int number, std::string body) {
  return {number, "Page " + std::to_string(number), "<title>t</title>" + std::move(body), {}};
}

gamesdat::CompiledGame Game(int number, std::string name) {
  gamesdat::CompiledGame game;
  game.number = number;
  game.name = std::move(name);
  game.rules = "Rules.";
  return game;
}

TEST(HelpBuilder, ContentsListTheGamesByNameAndEveryLinkLeadsToATopic) {
  const std::string contents = "<a href=\"2.html\">How</a>" + std::string(kGamesListMarker);
  const auto good = BuildHelpTopics({Page(1, contents), Page(2, "<a href='1.html#top'>back</a>")},
                                    std::vector{Game(18, "Spider"), Game(182, "Forty"), Game(183, "Acme")});
  ASSERT_TRUE(good.ok()) << good.errors.front();
  EXPECT_NE(good.topics[0].html.find("<ul>\n<li><a href=\"3183.html\">Acme</a></li>\n"
                                     "<li><a href=\"3182.html\">Forty</a></li>\n"
                                     "<li><a href=\"3018.html\">Spider</a></li>\n</ul>"),
            std::string::npos)
      << good.topics[0].html;

  struct Case {
    const char* what;
    std::vector<HelpTopic> pages;
    std::vector<gamesdat::CompiledGame> games;
    Texts errors;
  };
  const Case cases[] = {
      {"no contents", {Page(2, "")}, {}, {"there is no contents page, 1.html"}},
      {"contents without the games' place",
       {Page(1, "<a href=\"2.html\">How</a>"), Page(2, "")},
       {Game(18, "Spider")},
       {"the contents page has no place for the games, <!-- rules topics -->",
        "the contents do not lead to topic 3018"}},
      {"a page the contents miss",
       {Page(1, contents), Page(2, ""), Page(3, "")},
       {},
       {"the contents do not lead to topic 3"}},
      {"a link to no topic",
       {Page(1, contents), Page(2, "<a href=\"4.html\">x</a> <a href=\"http://example.org/\">web</a>")},
       {},
       {"topic 2 links to topic 4, which the help does not hold",
        "topic 2 links to something that is no topic, which the help does not hold"}},
      {"a custom game",
       {Page(1, contents), Page(2, "")},
       {Game(8001, "Mine")},
       {"game 8001 is numbered as a custom game"}},
  };
  for (const auto& c : cases) {
    const auto build = BuildHelpTopics(c.pages, c.games);
    EXPECT_EQ(build.errors, c.errors) << c.what;
  }
}

TEST(HelpBuilder, ReadsPagesNamedByTheirTopicsWithTitles) {
  test::TempDir dir;
  dir.Write("help/2.html", "<html><head><title> How  to\nplay </title></head></html>");
  dir.Write("help/1.html", "<TITLE>Contents &amp; index</TITLE>");
  dir.Write("help/3.html", "<h1>no title</h1>");
  dir.Write("help/notes.txt", "");
  dir.Write("help/3001.html", "<title>Rules</title>");
  dir.Write("help/4015.html", "<title>Choosing a game</title>");  // a dialog's page, above the rules
  std::vector<std::string> errors;
  const auto pages = ReadHelpPages(dir / "help", errors);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].number, 1);
  EXPECT_EQ(pages[0].title, "Contents & index");
  EXPECT_EQ(pages[1].number, 2);
  EXPECT_EQ(pages[1].title, "How to play");
  EXPECT_EQ(pages[2].number, 4015);
  std::sort(errors.begin(), errors.end());
  EXPECT_EQ(errors, (Texts{dir / "help/3.html: the page has no <title>",
                           dir / "help/3001.html: topics 3000 to 3999 are the games' rules",
                           dir / "help/notes.txt: a help page is named by its topic number, \"N.html\""}));
}

}  // namespace
}  // namespace orv::helpfile
