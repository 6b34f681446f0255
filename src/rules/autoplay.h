// Play the rules make on their own after the player's moves: autoplay sends
// every card that can go home to the foundations, round after round, and the
// game's gap-filling rule deals cards into emptied piles. Both move cards
// through ExecuteMove, so the score, the sounds, the flights and undo follow
// as for the player's moves.
#pragma once

namespace orv {

class Game;
class Events;

// The game offers autoplay at all (the menu item and the buttons are
// enabled); whether it runs also needs the player's switch, Game::autoplay.
bool AutoplayOffered(const Game& g);

// Rounds of sending cards home, until a round moves nothing: the reserves
// (swept again while a sweep moved something), the waste's top card, then
// each tableau pile's top card, turning a face-down top up first where the
// game and the player's setting say so. Does nothing unless autoplay runs,
// the deal is finished and no stop was asked for; a move that wins the game
// asks for the stop itself. The cards moved.
int AutoplayToFoundations(Game& g, Events& ev);

// One pass of the game's gap-filling rule: cards dealt into the empty piles
// join the history step of the move before them. The cards dealt.
int FillGaps(Game& g, Events& ev);

// Autoplay to the foundations, then gap filling and autoplay in turn while
// autoplay moves something: what the window runs when the player switches
// autoplay on during a game, and after the deal. The cards moved.
int RunAutoplay(Game& g, Events& ev);

// What follows every move of the player (a drop, a send, a stock click):
// the gaps are filled and, when autoplay runs, RunAutoplay. The cards moved.
int AfterPlayerMove(Game& g, Events& ev);

// The end of a game calls this: automatic play stops after the move it is
// making and does not start again until the next deal.
void RequestAutoplayStop(Game& g);

}  // namespace orv
