// Saving and opening a terrain document whose generated model holds 10^6 triangles and 10^5 grid
// points (1000 polylines of 100 points), beside a plain memcpy of the same bytes in the same run.
// Both report bytes per second; their ratio is the cost of the document's stream over the copy.
#include "Riruz_Base.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

TTRData& Document() {
  static TTRData* d = [] {
    auto* doc = new TTRData;
    doc->ModelVygenerovan = true;
    doc->Trojuhelniky.resize(1);
    doc->Trojuhelniky[0].resize(1000000);
    for (std::size_t i = 0; i < doc->Trojuhelniky[0].size(); ++i) {
      const double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000);
      doc->Trojuhelniky[0][i] = {{{x, y, 100}, {x + 1, y, 100.5}, {x, y + 1, 101}}};
    }
    doc->SitRozhrani.resize(1);
    for (int line = 0; line < 1000; ++line) {
      TPole3DBodu points(100);
      for (int k = 0; k < 100; ++k) points[k] = {double(k), double(line), 100.0 + k * 0.01};
      doc->SitRozhrani[0].push_back(std::move(points));
    }
    return doc;
  }();
  return *d;
}

std::int64_t StoredSize() {
  TMemoryStream s;
  WriteObject(s, &Document(), 0);
  return s.GetSize();
}

void BM_SaveAndOpen(benchmark::State& state) {
  TTRData& doc = Document();
  TMemoryStream s;
  for (auto _ : state) {
    s.SetSize(0);
    s.SetPosition(0);
    WriteObject(s, &doc, 0);
    s.SetPosition(0);
    auto read = ReadObject(s, 0);
    benchmark::DoNotOptimize(read.get());
  }
  state.SetBytesProcessed(state.iterations() * s.GetSize());
}
BENCHMARK(BM_SaveAndOpen)->Unit(benchmark::kMillisecond);

// The same bytes copied twice (once for the save, once for the open).
void BM_MemcpyReference(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(StoredSize());
  std::vector<std::uint8_t> a(n, 1), b(n), c(n);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), n);
    std::memcpy(c.data(), b.data(), n);
    benchmark::DoNotOptimize(c.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_MemcpyReference)->Unit(benchmark::kMillisecond);

}  // namespace

