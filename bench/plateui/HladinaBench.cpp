// 2·10^5 triangles of a structured grid with a smooth field that crosses many levels, cut into
// the 19 bands of 20 levels: by the plate's level objects (area output, the buffers emptied after
// each element as the drawing does) and, as the reference, by the finite-element program's face
// cutting of the same triangles at the same levels.

#include "THladina.h"
#include "YMIsoHladiny.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using velt::plate::THladina;
using velt::plate::THladiny;

struct Triangles {
  std::vector<TXYZPt> Corners;  // three per triangle; Z holds the value
  double Min = 0, Max = 0;
};

const Triangles& Mesh() {
  static const Triangles t = [] {
    Triangles m;
    const int nx = 400, ny = 250;  // 2·nx·ny = 2·10^5 triangles
    auto point = [](int i, int j) {
      const double x = 0.25 * i, y = 0.25 * j;
      return TXYZPt{x, y, std::sin(0.07 * x) * std::cos(0.05 * y) + 0.01 * x};
    };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const TXYZPt a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
        for (const TXYZPt& p : {a, b, c, a, c, d}) m.Corners.push_back(p);
      }
    const auto [lo, hi] = std::minmax_element(m.Corners.begin(), m.Corners.end(),
                                              [](const TXYZPt& p, const TXYZPt& q) { return p.Z < q.Z; });
    m.Min = lo->Z;
    m.Max = hi->Z;
    return m;
  }();
  return t;
}

std::vector<double> LevelValues(const Triangles& M) {
  std::vector<double> v;
  for (int i = 0; i < 20; ++i) v.push_back(M.Min + (M.Max - M.Min) * i / 19.0);
  return v;
}

void BM_THladina20Levels(benchmark::State& State) {
  const Triangles& m = Mesh();
  THladiny levels;
  for (double v : LevelValues(m)) levels.push_back(std::make_unique<THladina>(v));
  const std::size_t count = m.Corners.size() / 3;
  std::int64_t points = 0;
  for (auto _ : State) {
    for (std::size_t t = 0; t < count; ++t) {
      const TXYZPt* c = &m.Corners[3 * t];
      velt::plate::CutTriangle(c[0], c[1], c[2], levels, velt::plate::boArea);
      for (auto& level : levels) {
        points += level->Body.GetCount();
        level->Body.SetCount(0);
      }
    }
  }
  benchmark::DoNotOptimize(points);
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(count));
  State.counters["triangles"] = static_cast<double>(count);
}
BENCHMARK(BM_THladina20Levels)->Unit(benchmark::kMillisecond);

void BM_FaceCutting20Levels(benchmark::State& State) {
  const Triangles& m = Mesh();
  const std::vector<double> boundaries = LevelValues(m);
  const std::size_t count = m.Corners.size() / 3;
  TPolygon corners(3);
  std::vector<double> values(3);
  TPoleIsoPloch plochy;
  TPoleIsolinii linie;
  std::int64_t pieces = 0;
  for (auto _ : State) {
    for (std::size_t t = 0; t < count; ++t) {
      for (int k = 0; k < 3; ++k) {
        corners[k] = m.Corners[3 * t + k];
        values[k] = corners[k].Z;
      }
      plochy.clear();
      linie.clear();
      CutFace(corners, values, boundaries, true, plochy, linie);
      pieces += static_cast<std::int64_t>(plochy.size());
    }
  }
  benchmark::DoNotOptimize(pieces);
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(count));
  State.counters["triangles"] = static_cast<double>(count);
}
BENCHMARK(BM_FaceCutting20Levels)->Unit(benchmark::kMillisecond);

}  // namespace
