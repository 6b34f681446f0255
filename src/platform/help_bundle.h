// The help bundle ("tavrelin.hlp"): a zip archive of HTML topics named by
// their numbers ("1.html", "3018.html") and the index "index.txt", one line
// per topic in contents order: the topic number, a tab, the title. The help
// windows read it whole; it is small, and a damaged file is found at once
// rather than in the middle of reading.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

inline constexpr std::string_view kHelpIndexEntry = "index.txt";

struct HelpTopic {
  int number = 0;
  std::string title;
  std::string html;
  std::string text;  // HtmlText(html), for searching
};

// "3018.html".
std::string HelpTopicEntryName(int topic);

// The index entry's text for these topics, in the order given. A title may
// not hold a tab or a line break (the tool checks before writing).
std::string FormatHelpIndex(std::span<const HelpTopic> topics);

// What a reader sees of a page: the body without tags, comments, styles and
// scripts, entities decoded, runs of blanks as one blank.
std::string HtmlText(std::string_view html);

class HelpBundle {
 public:
  // Reads the whole bundle. A missing, unreadable or damaged file gives
  // nullptr and the message for the player in `error`.
  static std::unique_ptr<HelpBundle> Open(const std::string& path, std::string& error);

  // In contents order.
  const std::vector<HelpTopic>& topics() const { return topics_; }
  const HelpTopic* Find(int number) const;

  // The topics whose title or text holds every word of `query` (as a word
  // or part of one, without regard to case), in contents order; a blank
  // query finds every topic.
  std::vector<const HelpTopic*> Search(std::string_view query) const;

 private:
  explicit HelpBundle(std::vector<HelpTopic> topics) : topics_(std::move(topics)) {}
  std::vector<HelpTopic> topics_;
};

// "The help file PATH is damaged: DETAIL."
std::string DamagedHelpFileMessage(std::string_view path, std::string_view detail);

}  // namespace orv
