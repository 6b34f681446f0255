// The places a script plays the real window by: every legal action of every
// catalogue game has its line, a press at the centre of a click's box hits
// the card the click names (the arranged piles of the pyramids and the rows
// included), and each line's action is taken back by render's --moves.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card_places.h"
#include "cards/hit_test.h"
#include "cards/table_layout.h"
#include "cli_host.h"
#include "run_cli.h"
#include "play/engine.h"
#include "play/intents.h"
#include "support/temp_dir.h"
#include "table_play.h"

namespace orv::cli {
namespace {

constexpr const char* kDeal = "1234567890123";

// A table as the conformance test's window shows it: 1100x700 on a
// 1280x800 screen, large cards.
void LayOut(Engine& e) {
  SetCardSteps(e.geometry, e.game.params, "L");
  LayoutArea area;
  area.top = 0;
  area.bottom = 699;
  area.width = 1100;
  area.height = 740;
  area.screenWidth = 1280;
  area.screenHeight = 800;
  LayoutTable(e.geometry, e.game.params, area);
}

// The game dealt afresh on that table.
void Open(Engine& e, int game) {
  ASSERT_TRUE(LoadGame(e, game));
  LayOut(e);
  e.session.Put(sr::DealNumber, kDeal);
  DealCurrentGame(e);
  // A card moved off a foundation would be played back at once, which
  // changes nothing.
  e.game.autoplay = false;
}

struct Line {
  std::string action;  // as --moves takes it
  std::string pile;    // click and stock: the pile pressed
  int card = 0;
  int box[4] = {};
};

// The lines of the actions, and the piles the file shows.
std::vector<Line> ActionLines(const Engine& e, std::set<std::string>& shown) {
  std::ostringstream out;
  PrintPlaces(e, out);
  std::istringstream in(out.str());
  std::vector<Line> lines;
  for (std::string text; std::getline(in, text);) {
    std::vector<std::string> w;
    std::istringstream words(text);
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() < 5) continue;
    if (w[0] == "pile") {
      shown.insert(w[1]);
      continue;
    }
    Line line;
    if (w[0] == "move") {
      // move CARD FROM TARGET [PLACE] box [place box]
      const bool place = w.size() == 13;
      line.action = w[1] + ':' + w[3] + (place ? ':' + w[4] : "");
      line.card = std::stoi(w[1]);
      for (int k = 0; k < 4; ++k) line.box[k] = std::stoi(w[static_cast<size_t>(place ? 5 + k : 4 + k)]);
    } else {
      for (size_t k = 0; k + 4 < w.size(); ++k) line.action += (k ? " " : "") + w[k];
      line.pile = w[0] == "stock" ? "Mazzo" : w[1];
      line.card = w[0] == "stock" ? -1 : std::stoi(w[2]);
      for (int k = 0; k < 4; ++k) line.box[k] = std::stoi(w[w.size() - 4 + static_cast<size_t>(k)]);
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(ClickPlaces, EveryLegalActionHasALineWhoseClickHitsItsCardAndWhichRenderTakesBack) {
  QuietEngine quiet;
  Engine& e = quiet.engine;
  CliHost& host = quiet.host;
  ASSERT_TRUE(e.catalogue.Load(host));
  int clicks = 0, arranged = 0;
  for (const int game : e.catalogue.GameNumbers()) {
    SCOPED_TRACE("game " + std::to_string(game));
    Open(e, game);
    std::mt19937 rng(static_cast<unsigned>(game));
    // The deal, then a few random actions in.
    for (int step = 0; step < 6; ++step) {
      std::set<std::string> shown;
      const std::vector<Line> lines = ActionLines(e, shown);
      // A click on a pile the window does not show has no place (Decade's
      // empty waste, pressed where the stock lies); every other action has.
      size_t reachable = 0;
      for (const Intent& intent : LegalActions(e))
        reachable += intent.kind != IntentKind::Press || shown.contains(PileName(intent.pile)) ? 1 : 0;
      EXPECT_EQ(lines.size(), reachable) << "step " << step;
      for (const Line& line : lines) {
        if (line.pile.empty()) continue;
        ++clicks;
        const CardPlaces places(e.game.table, e.geometry, e.game.params, e.game.session);
        arranged += places.SpreadOf(ParsePileName(line.pile)) == CardPlaces::Spread::Arranged ? 1 : 0;
        const Hit hit = HitTest(e.game, e.geometry, (line.box[0] + line.box[2]) / 2, (line.box[1] + line.box[3]) / 2,
                                false);
        EXPECT_EQ(hit.pile, line.pile) << "step " << step << ": " << line.action;
        if (line.card >= 0) {
          EXPECT_EQ(hit.card, line.card) << "step " << step << ": " << line.action;
        }
      }
      if (lines.empty()) break;
      const std::string position = PositionText(e);
      // At the deal, --moves takes every line back; later, the one chosen.
      if (step == 0) {
        for (const Line& line : lines) {
          EXPECT_TRUE(PlayAction(e, line.action)) << line.action;
          Open(e, game);
          ASSERT_EQ(PositionText(e), position);
        }
      }
      const Line& chosen = lines[rng() % lines.size()];
      if (!PlayAction(e, chosen.action)) {
        ADD_FAILURE() << "step " << step << ": " << chosen.action;
        break;
      }
    }
  }
  EXPECT_GT(clicks, 500);
  EXPECT_GT(arranged, 50) << "the pyramids' and the rows' cards are clicked";
}

// The forms --moves takes, and what it refuses without acting.
TEST(ClickPlaces, PlayActionReadsColonsAndSpacesAndRefusesTheMalformed) {
  QuietEngine quiet;
  Engine& e = quiet.engine;
  ASSERT_TRUE(OpenGame(e, 300, kDeal));
  const std::string dealt = PositionText(e);
  for (const char* bad : {"", "click", "click:Fila07", "click:Fila07:1", "click:Nowhere:000", "click:Fila07:000:left",
                          "12:Fila01", "012:Nowhere", "012:Fila01:0", "012:Fila01:x", "stock:1", "undo:undo"}) {
    EXPECT_FALSE(PlayAction(e, bad)) << bad;
    EXPECT_EQ(PositionText(e), dealt) << bad;
  }
  std::vector<Intent> clicks;
  for (const Intent& intent : LegalActions(e))
    if (intent.kind == IntentKind::Press) clicks.push_back(intent);
  ASSERT_FALSE(clicks.empty());
  std::string colons = ActionText(clicks.front());
  for (char& c : colons) c = c == ' ' ? ':' : c;
  EXPECT_TRUE(PlayAction(e, colons)) << colons;
  EXPECT_NE(PositionText(e), dealt);
}

}  // namespace
}  // namespace orv::cli
