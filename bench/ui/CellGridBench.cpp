// Painting a full-HD screen of a large table: the grid asks the form for every visible cell on
// every paint, so a screen must be painted well within a frame (16 ms) and ask for no more cells
// than it shows.
#include "RCCells.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "ui_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

struct LargeTable {
  TCellGrid grid;
  TFloatEditCell cell;
  long long reads = 0;

  LargeTable() {
    grid.resize(1920, 1080);
    for (int i = 0; i < 10; ++i) {
      TColumn* c = grid.Columns().Add();
      c->SetEnabled(true);
      c->SetCell(&cell);
    }
    grid.OnDataEnabled = [](TCustomCellGrid*, int, int column) { return column != 3; };
    grid.OnDataRead = [this](TCustomCellGrid*, int row, int column, TCell*) {
      ++reads;
      cell.SetValue(row * 0.25 + column);
    };
    grid.Rows().SetCount(100000);
    grid.SetMode(cmTable);
    grid.show();
  }
};

// One paint of the whole cell area after moving down by a page, as paging through the table.
void BM_PaintScreenWhilePaging(benchmark::State& state) {
  App();
  LargeTable t;
  TCells* cells = t.grid.Cells();
  QImage target(cells->size(), QImage::Format_ARGB32_Premultiplied);
  long long paints = 0;
  t.reads = 0;
  for (auto _ : state) {
    int top = cells->TopRow() + cells->VisibleRows();
    if (top > cells->MaxTopRow()) top = 0;
    cells->ScrollTo(0, top);
    cells->render(&target);
    ++paints;
  }
  state.counters["paints/s"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kIsRate);
  state.counters["reads/paint"] = static_cast<double>(t.reads) / static_cast<double>(paints);
  state.counters["rows shown"] = cells->ShownRows();
}
BENCHMARK(BM_PaintScreenWhilePaging)->Unit(benchmark::kMillisecond);

}  // namespace
