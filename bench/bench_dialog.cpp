// The game selection dialog with the whole catalogue: made and shown for
// the first time (the index, the tree pictures, the preview pictures, the
// list of every game and the current game's preview), and one change of
// the highlighted game, which rereads the ratings and the miniature and
// draws them.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QTreeWidget>

#include "platform/resource_module.h"
#include "shell/open_game_dialog.h"
#include "spider_game.h"

namespace orv {
namespace {

constexpr int kKlondike = 20;

struct DialogBench {
  DialogBench() : app(argc, argv) {}
  bool Open(benchmark::State& state) {
    module = ResourceModule::Open(ORVANE_PROGRAM_DIR "/SOL.RGF");
    if (!module) state.SkipWithError("no SOL.RGF beside the benchmarks");
    return module != nullptr;
  }

  int argc = 1;
  char name[13] = "bench_dialog";
  char* argv[2] = {name, nullptr};
  QApplication app;
  bench::SpiderGame spider;
  std::unique_ptr<ResourceModule> module;
};

void BM_OpenGameDialogFirstShow(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  DialogBench bench;
  if (!bench.Open(state)) return;
  for (auto _ : state) {
    OpenGameDialog dialog(bench.spider.e, bench.module.get());
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.previewImage().constBits());
    dialog.hide();
  }
}
BENCHMARK(BM_OpenGameDialogFirstShow)->Unit(benchmark::kMillisecond);

void BM_OpenGameDialogSelectionChange(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  DialogBench bench;
  if (!bench.Open(state)) return;
  OpenGameDialog dialog(bench.spider.e, bench.module.get());
  dialog.show();
  QApplication::processEvents();
  QTreeWidget* all = dialog.view(kAllGamesView);
  QTreeWidgetItem* games[] = {dialog.FindNode(kAllGamesView, bench::kSpider), dialog.FindNode(kAllGamesView, kKlondike)};
  int next = 0;
  for (auto _ : state) {
    next = 1 - next;
    all->setCurrentItem(games[next]);
    benchmark::DoNotOptimize(dialog.previewImage().constBits());
  }
}
BENCHMARK(BM_OpenGameDialogSelectionChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
