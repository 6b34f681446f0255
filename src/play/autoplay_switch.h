// The player's autoplay switch (the "Auto&play" menu item, F7 and the two
// toolbar buttons) and how it is remembered: once for all games, per game,
// or switched on at every new game, as "AutoPlay_All_Games" says.
#pragma once

#include "platform/profile.h"

namespace orv {

class Engine;

enum class AutoplayMode : int {
  OneForAllGames = 1,  // "AutoPlay" in the preferences
  PerGame = 2,         // section "Autoplay" of the settings file
  OnAtEveryGame = 3,
};

// The switch remembered for a game: on unless "N" was stored for it. Games
// share the text "Games", one character per game number; a custom game
// (above 7999) has a key "Cust_" + its 4-digit number of its own.
bool GameAutoplayFlag(const ProfileFile& settings, int game);
// Remembers the switch for a game; a "Games" text too short for the game
// is first padded with "Y" (on), so the games between keep their default.
void StoreGameAutoplay(const ProfileFile& settings, int game, bool on);

// Brings the switch to what the mode asks for the current game: the game's
// own remembered state per game, on for every new game, or left as it is
// when one switch serves all games. The window calls it at start-up, when
// the game changes and before each new deal. A game that offers no
// autoplay leaves the switch as it is.
void ApplyAutoplayMode(Engine& e);

// The menu item, F7 and the buttons: turns the switch over and remembers it
// as the mode says. Switched on during a game, autoplay runs at once (the
// window ends the game afterwards when it is won). Nothing happens in a
// game that offers no autoplay. The cards moved.
int ToggleAutoplay(Engine& e);

}  // namespace orv
