// Speed of the polygon routines on outlines of 10^4 vertices: clipping a segment by a polygon,
// the intersection of two convex polygons, inward offsets, and point-in-polygon queries.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "HXOPoly.h"

namespace velt {
namespace {

constexpr int kVertices = 10000;

// A regular polygon (convex) of N vertices about (CX, CY).
THXPolygon Regular(int N, double Radius, double CX = 0, double CY = 0) {
  std::vector<TXYPt> P;
  P.reserve(static_cast<size_t>(N));
  for (int I = 0; I < N; ++I) {
    const double A = 2 * M_PI * I / N;
    P.push_back({CX + Radius * std::cos(A), CY + Radius * std::sin(A)});
  }
  return THXPolygon(P);
}

// A star of N vertices with alternating radii: not convex, many crossings for a cutting line.
THXPolygon Star(int N, double Outer, double Inner) {
  std::vector<TXYPt> P;
  for (int I = 0; I < N; ++I) {
    const double A = 2 * M_PI * I / N, R = I % 2 == 0 ? Outer : Inner;
    P.push_back({R * std::cos(A), R * std::sin(A)});
  }
  return THXPolygon(P);
}

void ClipSegmentByStar(benchmark::State& State) {
  const THXPolygon Poly = Star(kVertices, 100, 60);
  for (auto _ : State) {
    std::unique_ptr<TXYPtList> Pieces;
    benchmark::DoNotOptimize(LinePolygonIntersections(Poly, {-150, 0.5}, {150, 0.5}, 1, Pieces, 0));
    benchmark::DoNotOptimize(Pieces.get());
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(ClipSegmentByStar)->Unit(benchmark::kMillisecond);

void ConvexIntersectionOfTwoRegularPolygons(benchmark::State& State) {
  THXPolygon A = Regular(kVertices, 100);
  THXPolygon B = Regular(kVertices, 100, 50, 20);
  for (auto _ : State) {
    std::unique_ptr<THXPolygon> Result;
    benchmark::DoNotOptimize(A.ConvexIntersection(B, Result));
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(ConvexIntersectionOfTwoRegularPolygons)->Unit(benchmark::kMillisecond)->Iterations(2);

void OffsetInwardConvexRegular(benchmark::State& State) {
  THXPolygon Poly = Regular(kVertices, 100);
  for (auto _ : State) {
    std::unique_ptr<THXPolygon> Result;
    double Closing = 1;
    benchmark::DoNotOptimize(Poly.OffsetInwardConvex(Closing, Result, 1));
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(OffsetInwardConvexRegular)->Unit(benchmark::kMillisecond);

// The checked offset also tests its result for self-crossings, which is quadratic.
void OffsetInwardCheckedStar(benchmark::State& State) {
  THXPolygon Poly = Star(kVertices, 100, 99);
  for (auto _ : State) {
    std::unique_ptr<THXPolygon> Result;
    double Closing = 0.01;
    benchmark::DoNotOptimize(Poly.OffsetInward(Closing, Result, 0.01));
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(OffsetInwardCheckedStar)->Unit(benchmark::kMillisecond)->Iterations(2);

void PointInPolygonQueries(benchmark::State& State) {
  const THXPolygon Poly = Star(kVertices, 100, 60);
  std::mt19937 Random(7);
  std::uniform_real_distribution<double> Coordinate(-110, 110);
  std::vector<TXYPt> Queries(256);
  for (TXYPt& Q : Queries) Q = {Coordinate(Random), Coordinate(Random)};
  size_t I = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(Poly.ContainsPoint(Queries[I++ % Queries.size()]));
  }
  State.SetItemsProcessed(State.iterations());  // items per second = queries per second
}
BENCHMARK(PointInPolygonQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velt
