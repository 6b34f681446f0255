// The help file's topic numbers and window names. The rules of catalogue
// game n are topic n + 3000; custom games have no rules topic.
#pragma once

#include <optional>
#include <string_view>

namespace orv {

inline constexpr std::string_view kHelpFileName = "tavrelin.hlp";

// The two help windows: the main help window and the one for game rules.
inline constexpr std::string_view kHelpWindowMain = "proc";
inline constexpr std::string_view kHelpWindowRules = "rules";

inline constexpr int kContentsTopic = 1;
inline constexpr int kHowToPlayTopic = 2;
inline constexpr int kCommandsTopic = 3;
inline constexpr int kFirstRulesTopic = 3000;
// The rules of the catalogue's games 0-999; the dialogs' pages lie above.
inline constexpr int kLastRulesTopic = 3999;
inline constexpr int kOpenGameTopic = 4015;  // the game selection dialog

// The rules topic of a game; nullopt for custom games and for no game (-1).
std::optional<int> RulesTopic(int gameNumber);

}  // namespace orv
