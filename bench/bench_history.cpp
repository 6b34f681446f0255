// Every move records the whole position before it changes the table, and
// every follow-up move records and drops one more; Undo writes a position
// back. Measured on a freshly dealt two-deck Spider table.
#include <benchmark/benchmark.h>

#include "rules/history.h"
#include "spider_game.h"

namespace orv {
namespace {

// What a follow-up move costs the history: one entry recorded, then dropped.
void BM_RecordAndDropPosition(benchmark::State& state) {
  bench::SpiderGame spider;
  for (auto _ : state) {
    RecordPosition(spider.e.game, spider.e.game.undo);
    DropNewestEntries(spider.e.game, 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordAndDropPosition);

// Undo then Redo: each records the position it leaves and writes one back.
void BM_UndoRedo(benchmark::State& state) {
  bench::SpiderGame spider;
  RecordPosition(spider.e.game, spider.e.game.undo);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Undo(spider.e.game, spider.e.events));
    benchmark::DoNotOptimize(Redo(spider.e.game, spider.e.events));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedo);

}  // namespace
}  // namespace orv
