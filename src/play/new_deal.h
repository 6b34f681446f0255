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

// How the first table of a run is dealt. A deal asked for by number (on the
// command line) is already in the session record and must not be replaced
// by a drawn one.
struct FirstDeal {
  bool asked = false;
};
// DealCurrentGame for an asked deal, DealNewGame otherwise.
void DealFirstGame(Engine& engine, FirstDeal first);

}  // namespace orv
