// How much of a core a program's window takes while the user does nothing: a window with a
// toolbar drop-down and a drawing view with its cross-hair (both watched by the mouse monitor),
// shown, then left alone in its event loop for 10 s. The process's CPU time comes from /proc (the
// run times of its threads); cpu_percent is the share of one core over those 10 s. Whole program
// windows are measured by tools/idle-cpu.

#include "ProcessCpu.h"
#include "RCHooks.h"
#include "RCToolbars.h"
#include "SchemaViewTestUtil.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "ui_idle_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

void RunEventLoopFor(int Milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void BM_IdleWindow(benchmark::State& State) {
  App();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* drop = new TDropDown97(&window);
  drop->SetItems({"1:100", "1:200", "1:500"});
  layout->addWidget(drop);
  velt::test::SquaresSchema schema;
  auto* view = new velt::TSchemaView(&window);
  view->SetSchema(&schema);
  view->SetCursorId(velt::crXYCross);
  layout->addWidget(view);
  window.resize(640, 480);
  window.show();
  RunEventLoopFor(1000);  // shown, laid out and painted
  double percent = 0;
  for (auto _ : State) {
    const double before = velt::bench::ProcessCpuSeconds();
    RunEventLoopFor(10000);
    percent = 100 * (velt::bench::ProcessCpuSeconds() - before) / 10;
  }
  State.counters["cpu_percent"] = percent;
  State.counters["monitor_polling"] = MouseMonitor().Polling() ? 1 : 0;
  view->SetSchema(nullptr);
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
