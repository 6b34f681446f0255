// The whole catalogue at work: the legal moves of a dealt Klondike, FreeCell
// and Spider table (hints and autoplay ask for them), every legal action of
// those and of a dealt Pyramid and Golf, a press on a Pyramid card, and what
// start-up spends reading the catalogue and one game's rules.
#include <benchmark/benchmark.h>

#include "games/catalogue.h"
#include "platform/recording_host.h"
#include "play/intents.h"
#include "play/pointer_play.h"
#include "rules/validation.h"
#include "spider_game.h"

namespace orv {
namespace {

constexpr int kKlondike = 20;
constexpr int kFreeCell = 200;
constexpr int kPyramid = 300;
constexpr int kGolf = 302;

void BM_LegalMovesDealt(benchmark::State& state) {
  const bench::CatalogueGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(LegalMoves(game.e.game));
}
BENCHMARK(BM_LegalMovesDealt)->Arg(kKlondike)->Arg(kFreeCell)->Arg(bench::kSpider)->Unit(benchmark::kMicrosecond);

// Every action that would act at the deal, the stock click and the games
// played by clicking included: what the command line's legal list, the
// soak and a solver ask for at every step.
void BM_LegalIntentsDealt(benchmark::State& state) {
  const bench::CatalogueGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(LegalIntents(game.e));
}
BENCHMARK(BM_LegalIntentsDealt)
    ->Arg(kKlondike)
    ->Arg(kFreeCell)
    ->Arg(bench::kSpider)
    ->Arg(kPyramid)
    ->Arg(kGolf)
    ->Unit(benchmark::kMicrosecond);

// A press that selects an uncovered card of the pyramid's base, and the
// press that lets it go again, so the table stays as dealt.
void BM_PyramidSelectionPress(benchmark::State& state) {
  bench::CatalogueGame game(kPyramid);
  Engine& e = game.e;
  e.play.inProgress = true;
  PointerPlay play(e);
  int pile = -1;
  for (int k = e.game.table.InPlay(PileGroup::Tableau) - 1; k >= 0 && pile < 0; --k)
    if (!e.game.table.Tableau(k).empty()) pile = k;
  if (pile < 0) {
    state.SkipWithError("the pyramid was not dealt");
    return;
  }
  Hit hit;
  hit.pile = PileName(TableauRef(pile));
  hit.card = TopOf(e.game.table.Tableau(pile));
  const std::string before = e.game.table.Tableau(pile);
  for (auto _ : state) benchmark::DoNotOptimize(play.Press(PointerButton::Left, false, hit));
  if (e.game.table.Tableau(pile) != before) state.SkipWithError("the press moved cards: not a selection toggle");
}
BENCHMARK(BM_PyramidSelectionPress)->Unit(benchmark::kMicrosecond);

// Start-up: the catalogue of the definitions file, then the rules of one game.
void BM_LoadCatalogueAndGame(benchmark::State& state) {
  RecordingHost host;
  const std::string folder = std::string(ORVANE_PROGRAM_DIR) + "/";
  GameParameters params;
  PileRuleBackup backup;
  for (auto _ : state) {
    Catalogue catalogue(folder, folder);
    if (!catalogue.Load(host)) {
      state.SkipWithError("GAMES.DAT is missing beside the program");
      return;
    }
    params.Clear();
    benchmark::DoNotOptimize(catalogue.LoadGameParameters(host, bench::kSpider, params, backup));
  }
  Catalogue catalogue(folder, folder);
  if (catalogue.Load(host)) state.counters["games"] = static_cast<double>(catalogue.GameList().size());
}
BENCHMARK(BM_LoadCatalogueAndGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orv
