#include "rules/autoplay.h"

#include "cards/events.h"
#include "cards/game.h"
#include "records/win.h"
#include "rules/automatic.h"
#include "rules/destination.h"
#include "rules/execute.h"
#include "rules/history.h"
#include "rules/pile_facts.h"

namespace orv {

namespace {

constexpr DestinationOptions kHomeOnly{.autoplay = true, .foundations = true, .tableau = false, .reserves = false};

// Each round sends at least one card home, so a game ends within as many
// rounds as it has cards; the bound only guards against a damaged game.
constexpr int kMostRounds = kCardCount + 1;

bool Stopped(const Game& g) { return g.state.autoplayStop; }

// Sends the top card of `pile` home; 1 when it went.
int SendTopHome(Game& g, Events& ev, PileRef pile) {
  const int top = TopOf(g.table.At(pile));
  if (!IsCard(top) || g.table.IsFaceDown(top)) return 0;
  const Lift lift{top, 0, 1, pile, true};
  if (!SendToDestination(g, ev, lift, kHomeOnly).valid()) return 0;
  if (IsWon(g)) RequestAutoplayStop(g);
  return 1;
}

int SweepReserves(Game& g, Events& ev) {
  int moved = 0;
  for (int sweep = 0; sweep < kMostRounds && !Stopped(g); ++sweep) {
    int now = 0;
    for (int k = 0; k < facts::ReservesInPlay(g) && !Stopped(g); ++k) now += SendTopHome(g, ev, ReserveRef(k));
    moved += now;
    if (now == 0) break;
  }
  return moved;
}

// A face-down top is turned up first where the game and the player want it;
// the turn joins the step before it, as after the player's own moves.
void TurnUpBeforeSending(Game& g, Events& ev, int pile) {
  const int top = TopOf(facts::TableauPile(g, pile));
  if (!IsCard(top) || !g.table.IsFaceDown(top)) return;
  if (!g.session.IsNotNo(sr::AutomaticFaceUp) || g.params[P::AutoplayTurnsUpFirst] != 1) return;
  TurnFaceUp(g, ev, top, pile);
  DropNewestEntries(g, 1);
}

int Round(Game& g, Events& ev) {
  int moved = SweepReserves(g, ev);
  if (!Stopped(g) && g.params[P::WasteLocked] == 0) moved += SendTopHome(g, ev, kWastePile);
  for (int k = 0; k < facts::TableauInPlay(g) && !Stopped(g); ++k) {
    TurnUpBeforeSending(g, ev, k);
    moved += SendTopHome(g, ev, TableauRef(k));
  }
  return moved;
}

}  // namespace

bool AutoplayOffered(const Game& g) { return g.params[P::AutoplayAvailable] != 0; }

int AutoplayToFoundations(Game& g, Events& ev) {
  if (!AutoplayRuns(g) || !g.state.dealFinished || Stopped(g)) return 0;
  int moved = 0;
  for (int round = 0; round < kMostRounds && !Stopped(g); ++round) {
    const int now = Round(g, ev);
    moved += now;
    if (now == 0) break;
  }
  return moved;
}

int RunAutoplay(Game& g, Events& ev) {
  int moved = 0;
  for (int round = 0; round < kMostRounds && !Stopped(g); ++round) {
    const int home = AutoplayToFoundations(g, ev);
    moved += home;
    if (home == 0) break;
    moved += FillGaps(g, ev);
  }
  return moved;
}

int AfterPlayerMove(Game& g, Events& ev) {
  if (Stopped(g)) return 0;
  return FillGaps(g, ev) + RunAutoplay(g, ev);
}

void RequestAutoplayStop(Game& g) { g.state.autoplayStop = true; }

}  // namespace orv
