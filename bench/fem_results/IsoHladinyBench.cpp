// Iso-areas of a 12-level scale over the largest mesh the generator makes: 6·10^4 six-node
// triangles on a structured grid, each face given by its six boundary nodes (corners and
// midside nodes in turn), with a smooth field that crosses many levels.

#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

class Field : public IVysledkyVUzlech {
 public:
  std::vector<double> V;
  double HodnotaVUzlu(std::int32_t Uzel) override { return V[static_cast<std::size_t>(Uzel)]; }
};

struct Mesh {
  TPoleIsoHladinPloch Faces = std::make_shared<std::vector<TIsoHladinyPlochy>>();
  Field Values;
};

Mesh MakeMesh(int Nx, int Ny) {
  Mesh M;
  const int Cols = 2 * Nx + 1, Rows = 2 * Ny + 1;
  std::vector<TXYZPt> Points;
  for (int J = 0; J < Rows; ++J)
    for (int I = 0; I < Cols; ++I) {
      const double X = 0.5 * I, Y = 0.5 * J;
      Points.push_back({X, Y, 0.0});
      M.Values.V.push_back(std::sin(0.07 * X) * std::cos(0.05 * Y) + 0.01 * X);
    }
  auto Node = [Cols](int I, int J) { return J * Cols + I; };
  auto Add = [&](std::initializer_list<std::int32_t> Nodes) {
    TIsoHladinyPlochy F;
    for (std::int32_t N : Nodes) {
      F.Uzly.push_back(N);
      F.Body.push_back(Points[static_cast<std::size_t>(N)]);
    }
    M.Faces->push_back(std::move(F));
  };
  for (int J = 0; J < Ny; ++J)
    for (int I = 0; I < Nx; ++I) {
      const int X = 2 * I, Y = 2 * J;
      Add({Node(X, Y), Node(X + 1, Y), Node(X + 2, Y), Node(X + 1, Y + 1), Node(X, Y + 2), Node(X, Y + 1)});
      Add({Node(X + 2, Y), Node(X + 2, Y + 1), Node(X + 2, Y + 2), Node(X + 1, Y + 2), Node(X, Y + 2),
           Node(X + 1, Y + 1)});
    }
  return M;
}

void BM_IsoAreas12Bands(benchmark::State& State) {
  Mesh M = MakeMesh(200, 150);  // 6·10^4 triangles
  const auto [Lo, Hi] = std::minmax_element(M.Values.V.begin(), M.Values.V.end());
  TSkalaBarev Scale(true);
  Scale.Setup(12, *Hi, *Lo);
  TIsoHladiny Iso;
  Iso.SetScale(&Scale);
  Iso.SetSource(&M.Values);
  Iso.SetFaces(M.Faces);
  for (auto _ : State) {
    Iso.Recompute();
    benchmark::DoNotOptimize(M.Faces->front().IsoPlochy.data());
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(M.Faces->size()));
  State.counters["faces"] = static_cast<double>(M.Faces->size());
  State.counters["levels"] = Scale.LevelCount();
}
BENCHMARK(BM_IsoAreas12Bands)->Unit(benchmark::kMillisecond);

}  // namespace
