// Builds the help bundle "tavrelin.hlp": the hand-written topics of
// data/help and one rules topic per catalogue game, written from the game's
// rules text. The contents topic gets the list of rules topics where it
// holds the marker kGamesListMarker.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamesdat/catalogue_compiler.h"
#include "platform/help_bundle.h"

namespace orv::helpfile {

inline constexpr std::string_view kGamesListMarker = "<!-- rules topics -->";

// The pages of a folder: every "N.html" file is topic N, titled by its
// <title>. Other files, and pages without a title, add an error.
std::vector<HelpTopic> ReadHelpPages(const std::string& folder, std::vector<std::string>& errors);

// A page's <title>, blanks collapsed; empty when it has none.
std::string PageTitle(std::string_view html);

// The rules topic of a game: its name as title and heading, its rules text
// with paragraphs kept (a blank line starts a new one) and HTML escaped.
HelpTopic RulesPage(const gamesdat::CompiledGame& game);

struct HelpBuild {
  std::vector<HelpTopic> topics;  // the pages in number order, then the games'
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

// Adds the rules topics to the pages, fills in the contents' list of them
// and checks that every link leads to a topic and that the contents lead to
// every topic.
HelpBuild BuildHelpTopics(std::vector<HelpTopic> pages, std::span<const gamesdat::CompiledGame> games);

// Writes the bundle, the index and every topic, replacing `path` in one step
// so that the program never reads half a file.
bool SaveHelpBundle(std::span<const HelpTopic> topics, const std::string& path);

}  // namespace orv::helpfile
