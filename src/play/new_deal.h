// A new deal of the current game: the rules' state, histories and piles
// start afresh, a deal number is drawn and dealt, and the view draws the
// table before the score reads it.
#pragma once

#include "play/engine.h"

namespace orv {

// Deals the current game (its parameters loaded) from a newly drawn deal
// number and tells the view the whole table changed.
void DealNewGame(Engine& engine);
// The same from the deal number the session record holds (a restart, or a
// deal asked for by number).
void DealCurrentGame(Engine& engine);

}  // namespace orv
