// A full redraw of the results layer into a 1920 x 1080 picture: iso-areas of 12 bands over the
// deformed mesh with its edges, then the displacement vector at every node, as the analysis mode
// repaints after a zoom, in one drawing pass. Meshes of 10^4 and 6·10^4 three-node triangles on a structured grid.

#include "MeshModuleRegistry.h"
#include "ResultsScene.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "fem_results_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

void BM_ResultsRedraw1920x1080(benchmark::State& State) {
  App();
  static velt::bench::MeshModuleRegistry Registry;
  const int nx = static_cast<int>(State.range(0)), ny = static_cast<int>(State.range(1));
  velt::bench::ResultsScene scene(nx, ny);
  QImage image(1920, 1080, QImage::Format_RGB32);
  TCanvas canvas(&image);
  velt::TDrawWorld world(&canvas, nullptr, velt::TDeviceParams{0, 96, 96});
  world.SetDeviceRect(TRect{0, 0, 1920, 1080}, TXYRect{});
  world.FitWorldRect(scene.Extent(), 0, 0, nullptr, nullptr);
  for (auto _ : State) {
    image.fill(Qt::white);
    // One drawing pass over the whole picture, as the view's repaint makes it.
    world.BeginDraw(world.GetWorldRect(), velt::dtDirect);
    scene.Draw(world);
    world.EndDraw(velt::dtDirect);
    benchmark::DoNotOptimize(image.constBits());
  }
  State.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
  State.counters["triangles"] = static_cast<double>(scene.Triangles());
}
BENCHMARK(BM_ResultsRedraw1920x1080)->Args({100, 50})->Args({200, 150})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
