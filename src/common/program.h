// The program's name and version as the player sees them in titles,
// messages and menu captions.
#pragma once

#include <string>
#include <string_view>

namespace orv {

inline constexpr std::string_view kProgramName = "Orvane 2003";
inline constexpr std::string_view kProgramVersion = "1.6";

// Menu captions and messages name the program through "[Program]": the
// first one is replaced by the program's name, later ones stay as written.
std::string ExpandPlaceholders(std::string_view text);

// "Orvane 2003 1.6  [Spider] - Ann - deal 1234567890123": the game name at
// most 50 characters, then who plays and the deal number (each left out
// when empty).
std::string WindowTitle(std::string_view gameName, std::string_view player = {}, std::string_view deal = {});

}  // namespace orv
