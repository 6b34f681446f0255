// The deals the window asks for directly, each a start of a game: a new
// counted deal, the deal number held, and the first table of a run.
#pragma once

#include "play/engine.h"

namespace orv {

// Deals the current game from a newly drawn deal number; its result counts.
void DealNewGame(Engine& engine);
// The same from the deal number the session record holds, not counted:
// the tools replay deals with it.
void DealCurrentGame(Engine& engine);

// How the first table of a run is dealt. A deal asked for by number (on the
// command line) is already in the session record and must not be replaced
// by a drawn one.
struct FirstDeal {
  bool asked = false;
  // The first activation offers the game selection dialog (a run started
  // without a game or deal named on the command line).
  bool offerChoice = false;
};
// The asked deal or a drawn one; either counts in the player's results.
void DealFirstGame(Engine& engine, FirstDeal first);

}  // namespace orv
