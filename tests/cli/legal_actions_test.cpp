// The list of legal actions over the whole catalogue: at the deal of every
// game, each listed action acts, and a game where any press, drop or stock
// click acts lists something. The games played by clicking are held to it
// as much as the building games.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cards/events.h"
#include "cards/game.h"
#include "cli_host.h"
#include "run_cli.h"
#include "play/engine.h"
#include "play/intents.h"
#include "rules/execute.h"
#include "rules/stock.h"
#include "support/temp_dir.h"
#include "table_play.h"

namespace orv::cli {
namespace {

constexpr const char* kDeal = "2718281828459";

// Everything a player could try on the table: a press of either button on
// every card of every pile and on every pile itself, a drop of every card
// on every pile (into every place of a row too), and the stock.
std::vector<Intent> EveryTry(const Engine& e) {
  std::vector<Intent> tries{Intent::Stock()};
  std::vector<int> cards;
  std::vector<PileRef> piles;
  for (const PileGroup group : {PileGroup::Stock, PileGroup::Foundation, PileGroup::Tableau, PileGroup::Reserve})
    for (int i = 0; i < PileCount(group); ++i) {
      const PileRef ref{group, i};
      const std::string& pile = e.game.table.At(ref);
      if (group != PileGroup::Stock && i >= e.game.table.InPlay(group) && pile.empty()) continue;
      piles.push_back(ref);
      for (const PointerButton button : {PointerButton::Left, PointerButton::Right})
        tries.push_back(Intent::Press(ref, 0, button));
      for (size_t pos = 1; pos + 2 <= pile.size(); pos += 3)
        if (const int card = CardAt(pile, pos); IsCard(card)) {
          cards.push_back(card);
          for (const PointerButton button : {PointerButton::Left, PointerButton::Right})
            tries.push_back(Intent::Press(ref, card, button));
        }
    }
  for (const int card : cards)
    for (const PileRef& pile : piles) {
      tries.push_back(Intent::Drop(card, pile));
      if (pile.group == PileGroup::Tableau)
        for (int place = 0; place < static_cast<int>(CodeCount(e.game.table.At(pile))); ++place)
          tries.push_back(Intent::Drop(card, pile, place));
    }
  return tries;
}

TEST(LegalActions, AtEveryCatalogueDealEachListedActionActsAndNoGameWithAMoveListsNone) {
  QuietEngine quiet;
  Engine& e = quiet.engine;
  CliHost& host = quiet.host;
  ASSERT_TRUE(e.catalogue.Load(host));
  const std::vector<int> games = e.catalogue.GameNumbers();
  ASSERT_GT(games.size(), 100u);
  int clickGames = 0;
  for (const int game : games) {
    SCOPED_TRACE("game " + std::to_string(game));
    ASSERT_TRUE(OpenGame(e, game, kDeal));
    e.game.autoplay = false;
    const std::vector<Intent> legal = LegalActions(e);
    const std::string dealt = PositionText(e);
    for (const Intent& action : legal) {
      EXPECT_TRUE(ApplyIntent(e, action).acted) << ActionText(action);
      DealCurrentGame(e);
      e.game.autoplay = false;
      ASSERT_EQ(PositionText(e), dealt);
    }
    bool anyActs = false;
    for (const Intent& attempt : EveryTry(e)) {
      if (!ApplyIntent(e, attempt).acted) {
        ASSERT_EQ(PositionText(e), dealt) << "a refused action changed the table: " << ActionText(attempt);
        continue;
      }
      anyActs = true;
      DealCurrentGame(e);
      e.game.autoplay = false;
      break;
    }
    EXPECT_EQ(!legal.empty(), anyActs);
    for (const Intent& action : legal) clickGames += action.kind == IntentKind::Press ? 1 : 0;
  }
  EXPECT_GT(clickGames, 30) << "the games played by clicking list their clicks";
}

// The list is the play command's: every line of `legal` is taken back by a
// command (a move by `move`), and acts.
TEST(LegalActions, EveryListedLineIsACommandThePlayCommandTakes) {
  for (const char* game : {"300", "305", "302", "360", "340", "410", "18", "431"}) {
    SCOPED_TRACE(game);
    std::istringstream in("legal\n");
    std::ostringstream out, err;
    if (cli::Run({"play", game, kDeal}, test::ProgramDir(), in, out, err) != 0) {
      ADD_FAILURE() << err.str();
      continue;
    }
    std::istringstream lines(out.str());
    int listed = 0;
    for (std::string line; std::getline(lines, line); ++listed) {
      const std::string command = line.starts_with("click ") || line == "stock" ? line : "move " + line;
      std::istringstream again("legal\n" + command + "\n");
      std::ostringstream answer, errors;
      ASSERT_EQ(cli::Run({"play", game, kDeal}, test::ProgramDir(), again, answer, errors), 0);
      const std::string text = answer.str();
      EXPECT_NE(text.find("\nok\n", out.str().size() - 1), std::string::npos) << command << "\n" << text;
    }
    EXPECT_GT(listed, 0);
  }
}

// What a stock click would do, told from the parameters, agrees with the
// click itself tried on a copy of the game, along random play of every
// catalogue game.
TEST(StockClickWouldAct, AgreesWithAClickTriedOnACopy) {
  QuietEngine quiet;
  Engine& e = quiet.engine;
  CliHost& host = quiet.host;
  ASSERT_TRUE(e.catalogue.Load(host));
  int told = 0;
  for (const int game : e.catalogue.GameNumbers()) {
    SCOPED_TRACE("game " + std::to_string(game));
    ASSERT_TRUE(OpenGame(e, game, kDeal));
    e.game.autoplay = false;
    std::mt19937 rng(static_cast<unsigned>(game));
    for (int step = 0; step < 40; ++step) {
      if (const std::optional<bool> acts = StockClickWouldAct(e.game)) {
        ++told;
        SessionRecord session = e.session;
        Game copy(session);
        copy.params = e.game.params;
        copy.table = e.game.table;
        copy.state = e.game.state;
        copy.undo = e.game.undo;
        copy.random = e.game.random;
        NullEvents events;
        StockClick(copy, events);
        if (copy.state.stockPressed) ExecuteMove(copy, events, 1, command::kTurn);
        const bool changed = !(copy.table.piles() == e.game.table.piles()) ||
                             copy.table.cards().FaceFlags() != e.game.table.cards().FaceFlags();
        ASSERT_EQ(*acts, changed) << "step " << step;
      }
      const std::vector<Intent> legal = LegalActions(e);
      if (legal.empty()) break;
      ApplyIntent(e, legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(rng)]);
    }
  }
  EXPECT_GT(told, 3000);
}

}  // namespace
}  // namespace orv::cli
