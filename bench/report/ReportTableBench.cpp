// Printing a long table of results (one row per node of a large mesh) to PDF: laying the rows out
// on pages, each kept whole under the repeated header, must grow about linearly with the rows.
#include "ReportUi.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "report_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

// A section title and a table of node results: number, two coordinates, two displacements and
// three stresses, with a two-line header.
velt::report::Body NodeTable(int rows) {
  using velt::report::Writer;
  velt::report::Body body;
  Writer writer(&body);
  writer.WriteLine("Výsledky masív");
  const std::int32_t args[4] = {0, 0, 1, 1};
  writer.BeginTable(args);
  writer.SetColumnCount(8);
  const char* heads[8] = {"Uzel", "x", "z", "ux", "uz", "\\Ss\\S_x", "\\Ss\\S_z", "\\St\\S_xz"};
  for (int c = 0; c < 8; ++c) writer.SetColumn(c, c == 0 ? "12345" : "-1234.56", c == 0 ? 1 : 3);
  writer.BeginRow();
  for (const char* head : heads) {
    writer.BeginCell();
    writer.WriteText(head);
    writer.EndCell();
  }
  writer.EndRow();
  writer.BeginRow();
  for (const char* unit : {"", "[m]", "[m]", "[mm]", "[mm]", "[kPa]", "[kPa]", "[kPa]"}) {
    writer.BeginCell();
    writer.WriteText(unit);
    writer.EndCell();
  }
  writer.EndRow();
  writer.EndHeader();
  char text[32];
  for (int r = 0; r < rows; ++r) {
    writer.BeginRow();
    for (int c = 0; c < 8; ++c) {
      writer.BeginCell();
      if (c == 0)
        std::snprintf(text, sizeof text, "%d", r + 1);
      else
        std::snprintf(text, sizeof text, "%.2f", (r % 997) * 0.37 - c * 12.5);
      writer.WriteText(text);
      writer.EndCell();
    }
    writer.EndRow();
  }
  writer.EndTable();
  writer.Flush();
  return body;
}

void BM_PrintNodeTable(benchmark::State& state) {
  App();
  const velt::report::Body body = NodeTable(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) pages = velt::report::WriteReportPdf(body, dir.filePath("table.pdf"), nullptr, "Uzly");
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintNodeTable)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
