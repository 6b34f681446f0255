// Every game of the delivered catalogue, dealt and laid out in a wide
// window: the centre of each tableau pile's top card hits that pile and
// that card. It needs dealt tables, hence its place beside the deal sweep.
#include <gtest/gtest.h>

#include <string>

#include "cards/card_places.h"
#include "cards/hit_test.h"
#include "cards/table_layout.h"
#include "common/text.h"
#include "deal/deal.h"
#include "play/engine.h"
#include "platform/recording_host.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

constexpr int kDealsPerGame = 20;

TEST(HitTestSweep, EveryDealtCatalogueGameHitsEachTableauTopCardAtItsCentre) {
  RecordingHost host;
  test::TempDir data;
  Engine e(host, Folders{test::ProgramDir(), data.path()});
  ASSERT_TRUE(e.catalogue.Load(host));
  ASSERT_FALSE(e.catalogue.GameList().empty());
  e.game.random.Seed(20030517);
  const LayoutArea area{60, 760, 0, 1280, 800, 1280, 800, 9, 0};
  int piles = 0;

  for (const std::string& line : e.catalogue.GameList()) {
    const int number = static_cast<int>(ParseIntOr(Mid(line, 5, 3), -1));
    e.game.params.Clear();
    ASSERT_TRUE(e.catalogue.LoadGameParameters(host, number, e.game.params, e.game.pileRules)) << line;
    TableGeometry g;
    g.SetCardSize("B");
    SetCardSteps(g, e.game.params, "B");
    LayoutTable(g, e.game.params, area);
    const CardPlaces places(e.game.table, g, e.game.params, e.session);
    for (int deal = 0; deal < kDealsPerGame; ++deal) {
      e.game.pileRules.Restore(e.game.params);
      e.game.table.ClearPiles();
      const std::string dealNumber = NewDealNumber(e.game);
      Deal(e.game, e.events);
      for (int i = 0; i < e.game.table.InPlay(PileGroup::Tableau); ++i) {
        const std::string name = PileName(TableauRef(i));
        const int card = e.game.table.TopCard(name);
        if (card == 0) continue;
        const int x = places.CardX(name, i, 0, false) + g.cardWidth / 2;
        const int y = places.CardY(name, i, 0, false) + g.cardHeight / 2;
        const Hit hit = HitTest(e.game, g, x, y, false);
        EXPECT_EQ(hit.pile, name) << line << ", deal " << dealNumber;
        EXPECT_EQ(hit.card, card) << line << ", deal " << dealNumber << ", " << name;
        ++piles;
      }
    }
  }
  EXPECT_GT(piles, 0);
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace orv
