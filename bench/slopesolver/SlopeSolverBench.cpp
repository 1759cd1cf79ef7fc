// One solver call as the reinforced-slope program makes it many times over in a search: five
// interfaces, a water line, ten reinforcement layers and a circle of 21 vertices. Counter: calls
// per second (processor time), and the call's result code and factor as a check of the case.

#include "SlopeFixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using velt::slopesolver::test::SlopeFixture;

SlopeFixture ReinforcedSlope() {
  SlopeFixture s;
  s.interfaces = {{{0, 0}, {10, 0}, {20, 10}, {40, 10}}};
  for (int i = 1; i <= 4; ++i) {
    const double d = 2.0 * i;
    s.interfaces.push_back({{0, -d}, {12, 1 - d}, {25, 9 - d}, {40, 9.5 - d}});
  }
  s.soils = {{30, 5, 18, 20}, {28, 8, 19, 21}, {26, 12, 19, 21}, {32, 0, 20, 21}, {24, 20, 20, 22}};
  s.water = {{0, -1}, {20, 3}, {40, 6}};
  for (int i = 0; i <= 20; ++i) {
    const double a = (240.0 + 4.75 * i) * std::numbers::pi / 180.0;
    s.slip.push_back({20.0 + 21.0 * std::cos(a), 22.0 + 21.0 * std::sin(a)});
  }
  for (int j = 0; j < 10; ++j) {
    const double y = 0.5 + 0.95 * j;
    s.reinf.push_back({40, 10 + y, 34 + y, y, 1, 0.8, 0});
  }
  s.fsinit = 1.3;
  return s;
}

void BM_SolverCall(benchmark::State& state) {
  SlopeFixture s = ReinforcedSlope();
  s.Pack();
  int code = 0;
  for (auto _ : state) {
    code = s.Solve(false);
    benchmark::DoNotOptimize(code);
    benchmark::ClobberMemory();
  }
  state.counters["calls_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
  state.counters["code"] = code;
  state.counters["FS"] = s.FS;
}
BENCHMARK(BM_SolverCall);

}  // namespace
