#include "play/new_deal.h"

#include "deal/deal.h"
#include "play/autoplay_switch.h"
#include "records/score.h"
#include "rules/history.h"

namespace orv {

void DealNewGame(Engine& engine) {
  NewDealNumber(engine.game);
  DealCurrentGame(engine);
}

void DealFirstGame(Engine& engine, FirstDeal first) {
  if (first.asked) DealCurrentGame(engine);
  else DealNewGame(engine);
}

void DealCurrentGame(Engine& engine) {
  Game& g = engine.game;
  g.pileRules.Restore(g.params);
  g.state = RuleState{};
  ApplyAutoplayMode(engine);
  ClearHistories(g);
  g.table.ClearPiles();
  engine.session.Put(sr::Score, "0");
  Deal(g, engine.events);
  engine.view->TableDealt();
  // Scores that read the finished layout run once the table is drawn.
  g.state.dealFinished = true;
  UpdateScore(g);
}

}  // namespace orv
