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

// Pages down through the table and paints after each page: Whole paints the whole grid as the
// screen shows it (bars, row buttons, scroll bars), otherwise only the cell area's own content.
void PaintWhilePaging(benchmark::State& state, bool whole) {
  App();
  LargeTable t;
  TCells* cells = t.grid.Cells();
  QWidget* target = whole ? static_cast<QWidget*>(&t.grid) : cells;
  QImage image(target->size(), QImage::Format_ARGB32_Premultiplied);
  const QWidget::RenderFlags flags =
      whole ? QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren)
            : QWidget::RenderFlags(QWidget::DrawWindowBackground);
  long long paints = 0;
  t.reads = 0;
  for (auto _ : state) {
    int top = cells->TopRow() + cells->VisibleRows();
    if (top > cells->MaxTopRow()) top = 0;
    cells->ScrollTo(0, top);
    target->render(&image, QPoint(), QRegion(), flags);
    ++paints;
  }
  state.counters["paints/s"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kIsRate);
  state.counters["reads/paint"] = static_cast<double>(t.reads) / static_cast<double>(paints);
  state.counters["rows shown"] = cells->ShownRows();
}

void BM_PaintCellAreaWhilePaging(benchmark::State& state) { PaintWhilePaging(state, false); }
void BM_PaintWholeGridWhilePaging(benchmark::State& state) { PaintWhilePaging(state, true); }
BENCHMARK(BM_PaintCellAreaWhilePaging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWholeGridWhilePaging)->Unit(benchmark::kMillisecond);

}  // namespace
