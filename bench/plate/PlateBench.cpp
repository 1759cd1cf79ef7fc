// Speed of the plate's load distribution: the intersection of four-node mesh elements with a load
// polygon of 20 vertices (not convex), beside Boost.Geometry's intersection of the same pairs, and
// the distribution kernels (linear area loads over element pieces, a partial trapezoid along a
// node chain). Each reports the area or force it produced, so the pairs can be seen to agree.

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <memory>
#include <vector>

#include "DS_ZatUtils.h"
#include "NRPoly.h"
#include "NRPolyW.h"

namespace bg = boost::geometry;

namespace velt::plate {
namespace {

using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, true>;  // counter-clockwise, closed
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;

// A 20 × 20 grid of slightly skewed quadrilaterals over [0, 10]², counter-clockwise.
std::vector<TXYPolygon> Elements() {
  std::vector<TXYPolygon> elements;
  const int n = 20;
  const double h = 10.0 / n;
  auto node = [&](int i, int j) {
    const double skew = (i > 0 && i < n && j > 0 && j < n) ? 0.15 * h * std::sin(i * 1.7 + j * 0.9) : 0;
    return TXYPt{i * h + skew, j * h - skew};
  };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) elements.push_back({node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)});
  return elements;
}

// A star of 20 vertices about the grid's centre.
TXYPolygon Load() {
  TXYPolygon p;
  for (int k = 0; k < 20; ++k) {
    const double a = 2 * M_PI * k / 20, r = k % 2 ? 2.5 : 4.5;
    p.push_back({5 + r * std::cos(a), 5 + r * std::sin(a)});
  }
  return p;
}

double Area(const TXYPolygon& P) {
  double s = 0;
  for (std::size_t i = 0; i < P.size(); ++i) s += P[i].X * P[(i + 1) % P.size()].Y - P[i].Y * P[(i + 1) % P.size()].X;
  return std::fabs(s) / 2;
}

BPolygon ToBoost(const TXYPolygon& P) {
  BPolygon b;
  for (const TXYPt& p : P) b.outer().push_back({p.X, p.Y});
  b.outer().push_back(b.outer().front());
  return b;
}

void ElementLoadIntersections(benchmark::State& State) {
  const std::vector<TXYPolygon> elements = Elements();
  const TXYPolygon load = Load();
  const double tol = 1e-8;
  double area = 0;
  for (auto _ : State) {
    area = 0;
    for (const TXYPolygon& e : elements)
      for (const TXYPolygon& piece : IntersectPolygons(e, load, tol)) area += Area(piece);
    benchmark::DoNotOptimize(area);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(elements.size()));
  State.counters["area"] = area;
}
BENCHMARK(ElementLoadIntersections)->Unit(benchmark::kMillisecond);

void BoostElementLoadIntersections(benchmark::State& State) {
  std::vector<BPolygon> elements;
  for (const TXYPolygon& e : Elements()) elements.push_back(ToBoost(e));
  const BPolygon load = ToBoost(Load());
  double area = 0;
  for (auto _ : State) {
    area = 0;
    for (const BPolygon& e : elements) {
      BMultiPolygon out;
      bg::intersection(e, load, out);
      area += bg::area(out);
    }
    benchmark::DoNotOptimize(area);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(elements.size()));
  State.counters["area"] = area;
}
BENCHMARK(BoostElementLoadIntersections)->Unit(benchmark::kMillisecond);

void LinearAreaKernel(benchmark::State& State) {
  std::vector<std::unique_ptr<THXPolygon>> pieces;
  for (const TXYPolygon& e : Elements()) pieces.push_back(std::make_unique<THXPolygon>(std::span<const TXYPt>(e)));
  double force = 0;
  for (auto _ : State) {
    force = 0;
    for (const auto& piece : pieces) {
      auto parts = LinearAreaResultants(*piece, {0, 0}, -2, {10, 0}, 3, {0, 10}, 1);
      for (std::int32_t i = 0; i < parts->GetCount(); ++i) force += static_cast<TVysledniceBod*>(parts->GetItem(i))->Value;
    }
    benchmark::DoNotOptimize(force);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(pieces.size()));
  State.counters["force"] = force;  // the integral of -2 + 0.5x + 0.3y over [0, 10]²: 200
}
BENCHMARK(LinearAreaKernel)->Unit(benchmark::kMillisecond);

void PartialTrapezoidKernel(benchmark::State& State) {
  TXYPtList chain;
  for (int k = 0; k <= 50; ++k) chain.Add({0.2 * k, 0.01 * k * k});
  double force = 0;
  for (auto _ : State) {
    auto shares = LinePartialTrapezoidToNodes(chain, 2, -1, 6, 1.5);
    force = 0;
    for (std::int32_t i = 0; i < shares->GetCount(); ++i) force += static_cast<TVysledniceUzel*>(shares->GetItem(i))->Value;
    benchmark::DoNotOptimize(force);
  }
  State.SetItemsProcessed(State.iterations());
  State.counters["force"] = force;  // 6 × (2 - 1) / 2 = 3
}
BENCHMARK(PartialTrapezoidKernel);

}  // namespace
}  // namespace velt::plate
