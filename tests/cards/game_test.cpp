#include "cards/game.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A copy of a game (a trial move, a search) must read its own parameters
// and index its own piles: a table still tied to the original would count
// the original's piles and find cards where the copy no longer has them.
TEST(Game, ACopyKeepsItsOwnParametersAndPiles) {
  SessionRecord session;
  Game original(session);
  original.params.Set(P::TableauCount, 10);
  original.table.SetPile(TableauRef(0), "007008");

  Game copy(original);
  copy.params.Set(P::TableauCount, 3);
  copy.table.SetPile(TableauRef(0), {});
  copy.table.SetPile(TableauRef(2), "007");

  EXPECT_EQ(original.table.InPlay(PileGroup::Tableau), 10);
  EXPECT_EQ(copy.table.InPlay(PileGroup::Tableau), 3);
  EXPECT_EQ(original.table.Find(7).pile, TableauRef(0));
  EXPECT_EQ(copy.table.Find(7).pile, TableauRef(2));
  EXPECT_FALSE(copy.table.Find(8).found());
  EXPECT_EQ(&copy.session, &original.session);  // the program's one record
}

}  // namespace
}  // namespace orv
