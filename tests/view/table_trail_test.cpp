// What the player's presses leave on the table picture: after every action
// the picture painted step by step must equal the table painted afresh from
// the piles as they stand. A card that left a pile and still shows, a mark
// left on a card no longer chosen, or a selection that never shows all make
// the two differ.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/card_places.h"
#include "cards/table_layout.h"
#include "common/text.h"
#include "games/families.h"
#include "platform/recording_host.h"
#include "platform/resource_module.h"
#include "play/game_life.h"
#include "play/intents.h"
#include "play/pointer_play.h"
#include "rules/history.h"
#include "support/temp_dir.h"
#include "view/card_pictures.h"
#include "view/card_size.h"
#include "view/table_surface.h"

namespace orv {
namespace {

constexpr int kWidth = 1100, kHeight = 672;

std::string Colour(QRgb c) {
  return "(" + std::to_string(qRed(c)) + "," + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c)) + ")";
}

// Where picture `a` and the top-left of `b` differ: empty when they are
// alike, else how many pixels, the rectangle around them and the first
// pixel's two colours.
std::string Difference(const QImage& a, const QImage& b) {
  if (a.width() > b.width() || a.height() > b.height()) return "sizes differ";
  if (a.format() == b.format() && a.depth() == 32) {
    const auto bytes = static_cast<size_t>(a.width()) * 4;
    int y = 0;
    while (y < a.height() && std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) == 0) ++y;
    if (y == a.height()) return {};
  }
  int count = 0;
  QRect around;
  std::string first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (p == q) continue;
      if (count++ == 0)
        first = " first " + std::to_string(x) + "," + std::to_string(y) + " " + Colour(p) + " against " + Colour(q);
      around |= QRect(x, y, 1, 1);
    }
  if (count == 0) return {};
  return std::to_string(count) + " pixels in " + std::to_string(around.width()) + "x" +
         std::to_string(around.height()) + "+" + std::to_string(around.x()) + "+" + std::to_string(around.y()) + first;
}

// One action of the player, as the pointer gives it: a press on a card of a
// pile, a click on the stock, or an undo.
struct Action {
  const char* pile;  // "Mazzo" clicks the stock; "undo" takes the last move back
  int card = 0;
};

class TableTrailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program.CopyFromProgram("GAMES.DAT"));
    module = ResourceModule::Open(test::ProgramDir() + "SOL.RGF");
    ASSERT_TRUE(module) << "the build writes SOL.RGF beside the program";
    engine = StartEngine(host, program.path(), home.path());
    ASSERT_TRUE(engine);
    engine->session.Put(sr::DealAnimation, "N");
  }

  // Deals `game` with `deal` on a table laid out as the window lays it out.
  void Deal(int game, const char* deal) {
    ASSERT_TRUE(engine->SetCurrentGame(game));
    pictures = std::make_unique<CardPictures>(*engine, module.get());
    surface = std::make_unique<TableSurface>(*engine, *pictures);
    surface->Resize(QSize(kWidth, kHeight));
    // As in the window: cards fly, and each flight lands on the table.
    surface->SetAnimationsShown(true);
    fresh.reset();
    freshPictures.reset();
    surface->SetLayoutHandler([this] {
      LayoutArea area;
      area.bottom = kHeight - 1;
      area.width = kWidth;
      area.height = kHeight;
      area.screenWidth = kWidth;
      area.screenHeight = kHeight;
      LayoutTable(engine->geometry, engine->game.params, area);
    });
    engine->view = surface.get();
    engine->session.Put(sr::DealNumber, deal);
    ASSERT_TRUE(StartGame(*engine, {}));
    pointer = std::make_unique<PointerPlay>(*engine);
  }

  void Act(const Action& a) {
    const std::string pile = a.pile;
    if (pile == "undo") {
      Undo(engine->game, engine->events);
      return;
    }
    if (pile == "Mazzo") {
      const TableGeometry& g = engine->geometry;
      const int x = g.stockX[0] + g.cardWidth / 2, y = g.stockY[0] + g.cardHeight / 2 - g.scrollY;
      pointer->PointerDown(PointerButton::Left, x, y);
      pointer->PointerUp(x, y);
      return;
    }
    pointer->Press(PointerButton::Left, false, Hit{pile, a.card});
    pointer->PointerUp(-1, -1);
  }

  // The table as a full repaint shows it now; with `ownPictures`, from
  // card pictures made for the game as it stands, as the command-line
  // renderer makes them.
  const QImage& Afresh(bool ownPictures) {
    if (ownPictures) {
      freshPictures = std::make_unique<CardPictures>(*engine, module.get());
      ChooseCardSize(*engine, *freshPictures);
      fresh.reset();
    }
    if (!fresh) {
      fresh = std::make_unique<TableSurface>(*engine, freshPictures ? *freshPictures : *pictures);
      fresh->Resize(QSize(kWidth, kHeight));
    }
    fresh->DrawTable();
    return fresh->TableBuffer();
  }

  // The picture painted step by step is the one painted afresh, and the
  // window shows nothing over it. TRAIL_DUMP names a folder that then gets
  // the two pictures of the first difference, for a look.
  void ExpectAlike(const std::string& after, bool ownPictures = false) {
    const QImage& afresh = Afresh(ownPictures);
    const std::string table = Difference(surface->TableBuffer(), afresh);
    EXPECT_EQ(table, "") << "after " << after;
    const std::string shown = table.empty() ? Difference(surface->WindowPicture(), afresh) : "";
    EXPECT_EQ(shown, "") << "the window shows more than the table after " << after;
    const char* folder = std::getenv("TRAIL_DUMP");
    if ((table.empty() && shown.empty()) || folder == nullptr || dumped) return;
    dumped = true;
    surface->TableBuffer().save(QString("%1/step.png").arg(folder));
    afresh.save(QString("%1/fresh.png").arg(folder));
  }

  int argc = 1;
  char name[7] = "orvane";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
  RecordingHost host;
  test::TempDir program;
  test::TempDir home;
  std::unique_ptr<ResourceModule> module;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<CardPictures> pictures;
  std::unique_ptr<TableSurface> surface;
  std::unique_ptr<CardPictures> freshPictures;
  std::unique_ptr<TableSurface> fresh;  // the same table painted afresh
  std::unique_ptr<PointerPlay> pointer;
  bool dumped = false;
  // A second engine the walks try their intents on.
  RecordingHost scoutHost;
  test::TempDir scoutHome;
  NullView unseen;
  std::unique_ptr<Engine> scout;
};

TEST_F(TableTrailTest, PyramidPairsLeaveNoCardAndNoMarkBehind) {
  // Pyramid, deal 1: 3 and 10 of clubs, 5 of clubs and 8 of spades, a card
  // from the stock, its 6 of clubs with the 7 of diamonds, then the queen of
  // clubs and the ace of hearts; a choice made and let go; an undo.
  constexpr int kPyramid = 300;
  Deal(kPyramid, "1");
  const std::vector<Action> actions = {
      {"Fila07", 29}, {"Fila07", 36}, {"Fila07", 31}, {"Fila07", 47}, {"Mazzo"},
      {"Mazzo_Vis", 32}, {"Fila07", 20}, {"Fila06", 38}, {"Fila07", 1},
      {"Fila06", 37}, {"Fila06", 37}, {"undo"},
  };
  int step = 0;
  for (const Action& a : actions) {
    const std::string before = engine->game.table.At(FoundationRef(0));
    Act(a);
    ++step;
    ExpectAlike("step " + std::to_string(step) + " (" + a.pile + " " + std::to_string(a.card) + "), chosen before: '" +
                before + "'");
  }
  EXPECT_GT(engine->game.undo.Entries(), 0u) << "the pairs were made";
}

// A seeded random walk through one game of every family: the window's own
// intents, chosen among those that act, with an undo or a redo now and
// then. Each game's walk is the same on every run.
struct Walk {
  int game;
  const char* name;
};
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.game << " " << walk.name; }

// One game of each family of the catalogue (the test below keeps it so).
constexpr Walk kWalks[] = {
    // The building games, told apart by their parameters.
    {20, "Klondike"}, {18, "Spider"}, {200, "FreeCell"}, {40, "Canfield"}, {210, "Four Seasons"},
    {100, "Scorpion"}, {270, "Grandfather's Clock"}, {144, "Bisley"}, {80, "Forty Thieves"}, {60, "Yukon"},
    {220, "Beleaguered Castle"}, {250, "Sir Tommy"}, {240, "Fan"},
    // One game of every other family.
    {120, "Aces Up"}, {235, "Faerie Queen"}, {272, "Contradance"}, {300, "Pyramid"}, {302, "Golf"},
    {303, "Putt Putt"}, {304, "Black Hole"}, {305, "Monte Carlo"}, {306, "Simple Pairs"}, {308, "Isabel"},
    {320, "Elevens"}, {321, "Thirteens"}, {322, "Tens"}, {324, "Eighteens"}, {325, "Fourteen Out"},
    {326, "Quatorze"}, {340, "Concentration"}, {341, "Memory"}, {360, "Gaps"}, {362, "Poker Squares"},
    {380, "Calculation"}, {381, "Betsy Ross"}, {410, "Accordion"}, {411, "Decade"}, {412, "Royal Marriage"},
    {421, "Tower of Hanoy"}, {431, "Patriarchs"}, {432, "Grandfather"}, {440, "Royal Parade"},
    {441, "Virginia Reel"},
};

std::string Describe(const Intent& i) {
  const std::string pile = i.pile.valid() ? PileName(i.pile) : "-";
  switch (i.kind) {
    case IntentKind::Press:
      return "press " + pile + " " + std::to_string(i.card) + (i.button == PointerButton::Right ? " right" : "");
    case IntentKind::Drop:
      return "drop " + std::to_string(i.card) + " on " + pile + (i.place >= 0 ? " at " + std::to_string(i.place) : "");
    case IntentKind::Send: return "send " + pile + " " + std::to_string(i.card);
    case IntentKind::Stock: return "stock";
    case IntentKind::StockRelease: return "stock release over " + pile;
  }
  return "?";
}

class TableTrailWalk : public TableTrailTest, public ::testing::WithParamInterface<Walk> {
 protected:
  // Where the window shows `card` of `pile` (0: the pile's top or its
  // empty place), as a hit test finds it.
  Hit HitFor(PileRef pile, int card) const {
    const CardPlaces places(engine->game.table, engine->geometry, engine->game.params, engine->session);
    const std::string name = PileName(pile);
    const std::string& cards = engine->game.table.At(pile);
    int above = 0;
    if (card != 0)
      for (size_t pos = cards.size(); pos >= 3 && CardAt(cards, pos - 2) != card; pos -= 3) ++above;
    Hit hit{name, card};
    hit.left = places.CardX(name, pile.index, above, false);
    hit.top = places.CardY(name, pile.index, above, false);
    hit.right = hit.left + engine->geometry.cardWidth;
    hit.bottom = hit.top + engine->geometry.cardHeight;
    return hit;
  }

  // The intent as the window's pointer gives it where it can: a press and
  // its release on the card, a click on a stock that shows; a drop after
  // the cards were picked up, as a drag does.
  void Play(const Intent& intent) {
    const TableGeometry& g = engine->geometry;
    switch (intent.kind) {
      case IntentKind::Press: {
        const Hit hit = HitFor(intent.pile, intent.card);
        pointer->Press(intent.button, intent.ctrl, hit);
        pointer->PointerUp(hit.left + 5, hit.top + 5 - g.scrollY);
        return;
      }
      case IntentKind::Stock:
        if (!IsHiddenX(g.stockX[0])) {
          const int x = g.stockX[0] + g.cardWidth / 2, y = g.stockY[0] + g.cardHeight / 2 - g.scrollY;
          pointer->PointerDown(PointerButton::Left, x, y);
          pointer->PointerUp(x, y);
          return;
        }
        break;
      case IntentKind::Drop: PickUpFor(intent); break;
      default: break;
    }
    ApplyIntent(*engine, intent);
  }

  // The piles in play and which of their cards lie face down.
  static std::string State(const Engine& e) {
    const CardTable& table = e.game.table;
    std::string state;
    for (PileGroup group : {PileGroup::Stock, PileGroup::Foundation, PileGroup::Reserve, PileGroup::Tableau})
      for (int i = 0; i < (group == PileGroup::Stock ? kStockPiles : table.InPlay(group)); ++i) {
        const std::string& cards = table.At({group, i});
        state += cards + "|";
        for (size_t pos = 1; pos + 2 <= cards.size(); pos += 3)
          state += table.IsFaceDown(CardAt(cards, pos)) ? 'd' : 'u';
        state += "|";
      }
    return state;
  }

  // The scout engine, on the position of `game`.
  Engine& Scout(const Game& game) {
    if (!scout) {
      scout = StartEngine(scoutHost, program.path(), scoutHome.path());
      EXPECT_TRUE(scout && scout->SetCurrentGame(engine->CurrentGame()));
      scout->view = &unseen;
    }
    Game& trial = scout->game;
    trial.table = game.table;
    trial.state = game.state;
    trial.undo = game.undo;
    trial.redo = game.redo;
    trial.autoplay = game.autoplay;
    trial.hiddenFoundations = game.hiddenFoundations;
    scout->play.inProgress = engine->play.inProgress;
    return *scout;
  }

  // Whether the intent, tried on a copy of `game`, changes the piles.
  bool MovesCards(const Game& game, const Intent& intent) {
    Engine& trial = Scout(game);
    const std::string before = State(trial);
    ApplyIntent(trial, intent);
    return State(trial) != before;
  }

  // An intent that moves cards, tried from `start` on; else one after which
  // another does (the first card of a pair chosen); nullopt when neither.
  std::optional<size_t> Mover(const std::vector<Intent>& intents, size_t start) {
    const size_t n = intents.size();
    for (size_t k = 0; k < n; ++k)
      if (MovesCards(engine->game, intents[(start + k) % n])) return (start + k) % n;
    for (size_t k = 0; k < n; ++k) {
      Engine& trial = Scout(engine->game);
      ApplyIntent(trial, intents[(start + k) % n]);
      const Game after(trial.game);
      for (const Intent& next : LegalIntents(trial))
        if (MovesCards(after, next)) return (start + k) % n;
    }
    return std::nullopt;
  }

  // A drop comes after the window picked the cards up, as a drag does.
  void PickUpFor(const Intent& drop) {
    Intent press = Intent::Press(engine->game.table.Find(drop.card).pile, drop.card);
    press.pressOnly = true;
    const std::optional<Lift> lift = PressPicksUp(*engine, press);
    if (!lift) return;
    const Hit hit = HitFor(lift->from, lift->card);
    const int top = hit.top - engine->geometry.scrollY;
    surface->PickUp(lift->card, hit.pile, hit.left, top, true);
    surface->MoveCarried(hit.left + 40, top + 40);
  }
};

TEST_P(TableTrailWalk, EveryStepLeavesTheTableAsAFreshPaint) {
  const Walk& walk = GetParam();
  // TRAIL_DEAL walks another deal, to look further.
  const char* deal = std::getenv("TRAIL_DEAL") != nullptr ? std::getenv("TRAIL_DEAL") : "7";
  // Dealt card by card, as the window deals.
  engine->session.Put(sr::DealAnimation, "Y");
  Deal(walk.game, deal);
  if (HasFailure()) return;
  SCOPED_TRACE(std::to_string(walk.game) + " " + walk.name);
  ExpectAlike("the deal");
  std::mt19937 random(static_cast<unsigned>(walk.game) + static_cast<unsigned>(std::atoi(deal)));
  constexpr int kSteps = 30;
  int acted = 0;
  for (int step = 1; step <= kSteps; ++step) {
    const unsigned roll = random() % 10;
    std::string what;
    if (roll == 0 && Undo(engine->game, engine->events)) {
      what = "undo";
    } else if (roll == 1 && Redo(engine->game, engine->events)) {
      what = "redo";
    } else {
      const std::vector<Intent> intents = LegalIntents(*engine);
      if (intents.empty()) {
        if (!Undo(engine->game, engine->events)) break;
        what = "undo (nothing else acts)";
      } else {
        // Mostly what moves cards (or leads to it), else any choice.
        size_t pick = random() % intents.size();
        if (roll < 8)
          if (const std::optional<size_t> mover = Mover(intents, pick)) pick = *mover;
        const Intent& intent = intents[pick];
        what = Describe(intent);
        const std::string before = State(*engine);
        Play(intent);
        if (State(*engine) != before) ++acted;
      }
    }
    ExpectAlike("step " + std::to_string(step) + ": " + what);
    if (HasFailure()) return;  // the first difference tells; the rest follow from it
  }
  EXPECT_GT(acted, 0) << "the walk played something";
  // The deal played again: nothing of the walk stays, no selection shows.
  ASSERT_TRUE(RestartDealCommand(*engine));
  ExpectAlike("the deal restarted");
  // Another game chosen on the same table: its own layout, card size and
  // pictures, nothing of this one.
  const auto next =
      std::find_if(std::begin(kWalks), std::end(kWalks), [&](const Walk& w) { return w.game == walk.game; }) + 1;
  const Walk& other = next == std::end(kWalks) ? kWalks[0] : *next;
  ASSERT_TRUE(engine->SetCurrentGame(other.game));
  ASSERT_TRUE(StartGame(*engine, {}));
  ExpectAlike("game " + std::to_string(other.game) + " chosen", true);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TableTrailWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::to_string(info.param.game); });

TEST_F(TableTrailTest, TheWalksCoverEveryFamilyOfTheCatalogue) {
  std::set<int> walked;
  for (const Walk& walk : kWalks) {
    ASSERT_TRUE(engine->SetCurrentGame(walk.game)) << walk.game;
    walked.insert(engine->game.params[P::Family]);
  }
  std::map<int, int> missing;  // family, its first game
  for (const std::string& line : engine->catalogue.GameList()) {
    const int number = static_cast<int>(ParseIntOr(Mid(line, 5, 3), -1));
    if (!engine->SetCurrentGame(number)) continue;
    const int family = engine->game.params[P::Family];
    if (!walked.contains(family)) missing.try_emplace(family, number);
  }
  std::string list;
  for (const auto& [family, game] : missing) list += " " + std::to_string(family) + ":" + std::to_string(game);
  EXPECT_EQ(list, "") << "families (and a game of each) no walk plays";
}

}  // namespace
}  // namespace orv
