#include "helpfile/help_builder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "common/text.h"
#include "games/help_topics.h"
#include "platform/resource_writer.h"

namespace orv::helpfile {

namespace {

namespace fs = std::filesystem;

std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The rules text's paragraphs: a blank line ends one, other line breaks
// are blanks inside it.
std::vector<std::string> Paragraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  std::string current;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty()) {
      if (!current.empty()) paragraphs.push_back(std::move(current));
      current.clear();
      continue;
    }
    if (!current.empty()) current += ' ';
    current += trimmed;
  }
  if (!current.empty()) paragraphs.push_back(std::move(current));
  return paragraphs;
}

std::string Page(std::string_view title, std::string_view body) {
  return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escape(title) +
         "</title>\n</head>\n<body>\n" + std::string(body) + "</body>\n</html>\n";
}

std::string Link(int topic, std::string_view text) {
  return "<a href=\"" + HelpTopicEntryName(topic) + "\">" + Escape(text) + "</a>";
}

// The list the contents show of the rules topics, by game name.
std::string GamesList(std::span<const gamesdat::CompiledGame> games) {
  std::vector<const gamesdat::CompiledGame*> byName;
  for (const auto& game : games) byName.push_back(&game);
  std::sort(byName.begin(), byName.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
  std::string list = "<ul>\n";
  for (const auto* game : byName)
    if (const auto topic = RulesTopic(game->number)) list += "<li>" + Link(*topic, game->name) + "</li>\n";
  return list + "</ul>";
}

// The topics a page links to; a link that is no topic (another file, a web
// address) gives -1.
std::vector<int> LinkedTopics(std::string_view html) {
  static const std::regex kHref(R"re(href\s*=\s*["']([^"']*)["'])re", std::regex::icase);
  static const std::regex kTopic(R"re(([0-9]{1,5})\.html(#.*)?)re");
  std::vector<int> topics;
  const std::string text(html);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kHref); it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1].str();
    if (target.starts_with('#')) continue;  // a place on the same page
    std::smatch m;
    topics.push_back(std::regex_match(target, m, kTopic) ? std::stoi(m[1].str()) : -1);
  }
  return topics;
}

void CheckLinks(const std::vector<HelpTopic>& topics, std::vector<std::string>& errors) {
  std::set<int> numbers;
  for (const auto& topic : topics) numbers.insert(topic.number);
  std::set<int> fromContents;
  for (const auto& topic : topics) {
    for (int target : LinkedTopics(topic.html)) {
      if (!numbers.count(target))
        errors.push_back("topic " + std::to_string(topic.number) + " links to " +
                         (target < 0 ? std::string("something that is no topic") : "topic " + std::to_string(target)) +
                         ", which the help does not hold");
      if (topic.number == kContentsTopic) fromContents.insert(target);
    }
  }
  if (!numbers.count(kContentsTopic)) return;  // reported already
  for (int number : numbers)
    if (number != kContentsTopic && !fromContents.count(number))
      errors.push_back("the contents do not lead to topic " + std::to_string(number));
}

}  // namespace

std::string PageTitle(std::string_view html) {
  static const std::regex kTitle(R"re(<title[^>]*>([^<]*)</title)re", std::regex::icase);
  const std::string text(html);
  std::smatch m;
  if (!std::regex_search(text, m, kTitle)) return {};
  // As the reader sees it: entities decoded, blanks collapsed.
  return HtmlText(m[1].str());
}

std::vector<HelpTopic> ReadHelpPages(const std::string& folder, std::vector<std::string>& errors) {
  static const std::regex kPageName(R"re(([1-9][0-9]{0,3})\.html)re");
  std::vector<HelpTopic> pages;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string where = entry.path().string();
    std::smatch m;
    if (!entry.is_regular_file(ec) || !std::regex_match(name, m, kPageName)) {
      errors.push_back(where + ": a help page is named by its topic number, \"N.html\"");
      continue;
    }
    HelpTopic page;
    page.number = std::stoi(m[1].str());
    if (page.number >= kFirstRulesTopic && page.number <= kLastRulesTopic) {
      errors.push_back(where + ": topics " + std::to_string(kFirstRulesTopic) + " to " +
                       std::to_string(kLastRulesTopic) + " are the games' rules");
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
      errors.push_back(where + ": cannot be read");
      continue;
    }
    page.html = bytes.str();
    page.title = PageTitle(page.html);
    if (page.title.empty()) {
      errors.push_back(where + ": the page has no <title>");
      continue;
    }
    pages.push_back(std::move(page));
  }
  if (ec) errors.push_back(folder + ": cannot be read");
  std::sort(pages.begin(), pages.end(), [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
  return pages;
}

HelpTopic RulesPage(const gamesdat::CompiledGame& game) {
  std::string body = "<h1>" + Escape(game.name) + "</h1>\n";
  for (const auto& paragraph : Paragraphs(game.rules)) body += "<p>" + Escape(paragraph) + "</p>\n";
  body += "<p>See also: " + Link(kHowToPlayTopic, "How to play") + ", " + Link(kContentsTopic, "Contents") + "</p>\n";
  HelpTopic topic;
  topic.number = RulesTopic(game.number).value_or(0);
  topic.title = game.name;
  topic.html = Page(game.name, body);
  topic.text = HtmlText(topic.html);
  return topic;
}

HelpBuild BuildHelpTopics(std::vector<HelpTopic> pages, std::span<const gamesdat::CompiledGame> games) {
  HelpBuild build;
  auto contents =
      std::find_if(pages.begin(), pages.end(), [](const HelpTopic& page) { return page.number == kContentsTopic; });
  const size_t marker = contents == pages.end() ? std::string::npos : contents->html.find(kGamesListMarker);
  if (contents == pages.end())
    build.errors.push_back("there is no contents page, " + HelpTopicEntryName(kContentsTopic));
  else if (marker == std::string::npos)
    build.errors.push_back("the contents page has no place for the games, " + std::string(kGamesListMarker));
  else
    contents->html.replace(marker, kGamesListMarker.size(), GamesList(games));
  for (auto& page : pages) page.text = HtmlText(page.html);
  build.topics = std::move(pages);
  for (const auto& game : games) {
    if (!RulesTopic(game.number)) {
      build.errors.push_back("game " + std::to_string(game.number) + " is numbered as a custom game");
      continue;
    }
    if (game.name.find_first_of("\t\r\n") != std::string::npos) {
      build.errors.push_back("game " + std::to_string(game.number) + ": a name on more than one line");
      continue;
    }
    build.topics.push_back(RulesPage(game));
  }
  CheckLinks(build.topics, build.errors);
  return build;
}

bool SaveHelpBundle(std::span<const HelpTopic> topics, const std::string& path) {
  ResourceWriter bundle;
  if (!bundle.AddFile(kHelpIndexEntry, FormatHelpIndex(topics))) return false;
  for (const auto& topic : topics)
    if (!bundle.AddFile(HelpTopicEntryName(topic.number), topic.html)) return false;
  return bundle.Save(path);
}

}  // namespace orv::helpfile
