#include "common/program.h"

namespace orv {

namespace {
constexpr std::string_view kPlaceholder = "[Program]";
constexpr size_t kTitleNameLength = 50;  // the session record's room for the game name
}  // namespace

std::string ExpandPlaceholders(std::string_view text) {
  std::string out(text);
  if (const size_t at = out.find(kPlaceholder); at != std::string::npos)
    out.replace(at, kPlaceholder.size(), kProgramName);
  return out;
}

std::string WindowTitle(std::string_view gameName, std::string_view player, std::string_view deal) {
  std::string title(kProgramName);
  title += ' ';
  title += kProgramVersion;
  // Two blanks before the bracket, as the title has always read.
  title += "  [";
  title += gameName.substr(0, kTitleNameLength);
  title += ']';
  // Players sharing the program see whose results the game counts for.
  if (!player.empty()) {
    title += " - ";
    title += player;
  }
  // The deal on the table, so that it can be played again or reported.
  if (!deal.empty()) {
    title += " - deal ";
    title += deal;
  }
  return title;
}

}  // namespace orv
