// The program's window while a stage runs: the solver module computes a lined opening (20 x 10)
// on the calculation thread under the progress window, as "Výpočet" runs it, and a timer on the
// main thread measures how long the event loop keeps it waiting. The largest wait is the figure:
// the window answers the user within it (the target: no wait above 100 ms).

#include "Brenzo_DataVypocet.h"
#include "Brenzo_Dlg_Progress.h"
#include "StageModels.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "fem_progress_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

void BM_EventLoopDuringStage(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  // The solver module in a registry of the benchmark's own, as an installation has it.
  setenv("VELT_REGISTRY_DIR", dir.filePath("registry").toUtf8().constData(), 1);
  const std::string bin = VELT_BIN_DIR;
  if (std::system((bin + "/veltregsvr " + bin + "/libSolvra.so > /dev/null").c_str()) != 0) {
    state.SkipWithError("the solver module could not be registered");
    return;
  }
  const std::string input = dir.filePath("o.in").toStdString(), output = dir.filePath("o.out").toStdString();
  std::ofstream(input) << velt::fesolver::test::LinedOpeningStage(20, 10);
  TBrenzoDataVypocet settings;
  double worst_ms = 0, stage_s = 0;
  long ticks = 0;
  std::int32_t result = -1;
  for (auto _ : state) {
    QElapsedTimer since_last, stage;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      worst_ms = std::max(worst_ms, since_last.nsecsElapsed() / 1e6);
      since_last.restart();
      ++ticks;
    });
    since_last.start();
    stage.start();
    probe.start();
    result = ShowCalculationProgress("Výpočet MKP", 0, &settings, input, output);
    probe.stop();
    stage_s = stage.nsecsElapsed() / 1e9;
  }
  if (result != 0) state.SkipWithError("the stage did not end normally");
  state.counters["stage_s"] = stage_s;
  state.counters["worst_wait_ms"] = worst_ms;
  state.counters["timer_ticks"] = static_cast<double>(ticks);
}

BENCHMARK(BM_EventLoopDuringStage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
