// Point location through the quad tree over a mesh of about 10^5 triangles: look-ups per second,
// and the time to build the tree.

#include <benchmark/benchmark.h>

#include <random>

#include "MeshFixtures.h"

namespace velt::fem {
namespace {

// 224 x 224 cells of two triangles: 100352 triangles over [0, 1000]^2.
const test::TTriangles& Mesh() {
  static const test::TTriangles M = test::GridMesh(224, 1000, 42);
  return M;
}

void BM_QuadTreeFindElement(benchmark::State& State) {
  const TQuadTreeNode Root(&Mesh(), true, 5, 8);
  std::mt19937 Gen(7);
  std::uniform_real_distribution<double> U(0, 1000);
  std::vector<TXYPt> Points(4096);
  for (TXYPt& P : Points) P = {U(Gen), U(Gen)};
  std::size_t I = 0;
  std::int64_t Found = 0;
  for (auto _ : State) {
    Found += Root.FindElementAt(Points[I++ & 4095]) >= 0;
  }
  benchmark::DoNotOptimize(Found);
  State.SetItemsProcessed(State.iterations());
  State.counters["found"] = benchmark::Counter(static_cast<double>(Found) / static_cast<double>(State.iterations()));
}
BENCHMARK(BM_QuadTreeFindElement);

void BM_QuadTreeBuild(benchmark::State& State) {
  for (auto _ : State) {
    TQuadTreeNode Root(&Mesh(), true, 5, 8);
    benchmark::DoNotOptimize(Root.Size());
  }
}
BENCHMARK(BM_QuadTreeBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velt::fem
