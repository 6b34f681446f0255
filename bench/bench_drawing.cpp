// Painting the table: a full repaint of a dealt Spider table at 1920x1080
// with the real pictures, as a new deal, an undo or a resize asks for it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "cards/table_layout.h"
#include "platform/resource_module.h"
#include "spider_game.h"
#include "view/card_pictures.h"
#include "view/card_size.h"
#include "view/table_surface.h"

namespace orv {
namespace {

void BM_DrawTableSpider1920(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "bench_drawing";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  bench::SpiderGame spider;
  Engine& e = spider.e;
  const auto module = ResourceModule::Open(ORVANE_PROGRAM_DIR "/SOL.RGF");
  if (!module) {
    state.SkipWithError("no SOL.RGF beside the benchmarks");
    return;
  }
  CardPictures pictures(e, module.get());
  ChooseCardSize(e, pictures);
  TableSurface surface(e, pictures);
  surface.Resize({1920, 1080});
  LayoutArea area;
  area.bottom = 1079;
  area.width = 1920;
  area.height = 1080;
  area.screenWidth = 1920;
  area.screenHeight = 1080;
  LayoutTable(e.geometry, e.game.params, area);
  for (auto _ : state) {
    surface.DrawTable();
    benchmark::DoNotOptimize(surface.TableBuffer().constBits());
  }
}
BENCHMARK(BM_DrawTableSpider1920)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
