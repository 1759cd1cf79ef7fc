// Speed of the polygon routines on outlines of 10^4 vertices, each beside the same operation of
// Boost.Geometry on the same points: clipping a segment by a star, the intersection of two convex
// polygons, inward offsets and point-in-polygon queries. Each pair reports the area or length it
// produced, so the two can be seen to agree.

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <random>

#include "HXOPoly.h"

namespace bg = boost::geometry;

namespace velt {
namespace {

constexpr int kVertices = 10000;

using BPoint = bg::model::d2::point_xy<double>;
// Counter-clockwise and closed (the first point repeated), as our outlines are ordered.
using BPolygon = bg::model::polygon<BPoint, false, true>;
using BMultiPolygon = bg::model::multi_polygon<BPolygon>;
using BLine = bg::model::linestring<BPoint>;
using BMultiLine = bg::model::multi_linestring<BLine>;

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

BPolygon ToBoost(const THXPolygon& Poly) {
  BPolygon B;
  for (const TXYPt& P : Pts(Poly)) B.outer().push_back({P.X, P.Y});
  B.outer().push_back(B.outer().front());
  return B;
}

// Total length of the pieces a clipping produced: consecutive pairs of points.
double PieceLength(const TXYPtList& Pieces) {
  const auto P = Pts(Pieces);
  double L = 0;
  for (size_t I = 0; I + 1 < P.size(); I += 2) L += std::hypot(P[I + 1].X - P[I].X, P[I + 1].Y - P[I].Y);
  return L;
}

const TXYPt kCutA{-150, 0.5}, kCutB{150, 0.5};

void ClipSegmentByStar(benchmark::State& State) {
  const THXPolygon Poly = Star(kVertices, 100, 60);
  double Length = 0;
  for (auto _ : State) {
    std::unique_ptr<TXYPtList> Pieces;
    benchmark::DoNotOptimize(LinePolygonIntersections(Poly, kCutA, kCutB, 1, Pieces, 0));
    Length = Pieces ? PieceLength(*Pieces) : 0;
  }
  State.counters["length"] = Length;
}
BENCHMARK(ClipSegmentByStar)->Unit(benchmark::kMillisecond);

void BoostClipSegmentByStar(benchmark::State& State) {
  const BPolygon Poly = ToBoost(Star(kVertices, 100, 60));
  const BLine Cut{{kCutA.X, kCutA.Y}, {kCutB.X, kCutB.Y}};
  double Length = 0;
  for (auto _ : State) {
    BMultiLine Pieces;
    bg::intersection(Cut, Poly, Pieces);
    Length = bg::length(Pieces);
  }
  State.counters["length"] = Length;
}
BENCHMARK(BoostClipSegmentByStar)->Unit(benchmark::kMillisecond);

void ConvexIntersectionOfTwoRegularPolygons(benchmark::State& State) {
  THXPolygon A = Regular(kVertices, 100);
  THXPolygon B = Regular(kVertices, 100, 50, 20);
  double Area = 0;
  for (auto _ : State) {
    std::unique_ptr<THXPolygon> Result;
    benchmark::DoNotOptimize(A.ConvexIntersection(B, Result));
    Area = Result ? Result->Area() : 0;
  }
  State.counters["area"] = Area;
}
BENCHMARK(ConvexIntersectionOfTwoRegularPolygons)->Unit(benchmark::kMillisecond);

void BoostConvexIntersectionOfTwoRegularPolygons(benchmark::State& State) {
  const BPolygon A = ToBoost(Regular(kVertices, 100));
  const BPolygon B = ToBoost(Regular(kVertices, 100, 50, 20));
  double Area = 0;
  for (auto _ : State) {
    BMultiPolygon Result;
    bg::intersection(A, B, Result);
    Area = bg::area(Result);
  }
  State.counters["area"] = Area;
}
BENCHMARK(BoostConvexIntersectionOfTwoRegularPolygons)->Unit(benchmark::kMillisecond);

void OffsetInwardConvexRegular(benchmark::State& State) {
  THXPolygon Poly = Regular(kVertices, 100);
  for (auto _ : State) {
    std::unique_ptr<THXPolygon> Result;
    double Closing = 1;
    benchmark::DoNotOptimize(Poly.OffsetInwardConvex(Closing, Result, 1));
  }
}
BENCHMARK(OffsetInwardConvexRegular)->Unit(benchmark::kMillisecond);

// The checked offset also tests its result for self-crossings.
void OffsetInwardCheckedStar(benchmark::State& State) {
  THXPolygon Poly = Star(kVertices, 100, 99);
  double Area = 0;
  for (auto _ : State) {
    std::unique_ptr<THXPolygon> Result;
    double Closing = 0.01;
    benchmark::DoNotOptimize(Poly.OffsetInward(Closing, Result, 0.01));
    Area = Result ? Result->Area() : 0;
  }
  State.counters["area"] = Area;
}
BENCHMARK(OffsetInwardCheckedStar)->Unit(benchmark::kMillisecond);

// Boost's buffer with mitred joins and no miter limit to speak of builds the same outline.
void BoostOffsetInwardStar(benchmark::State& State) {
  const BPolygon Poly = ToBoost(Star(kVertices, 100, 99));
  const bg::strategy::buffer::distance_symmetric<double> Distance(-0.01);
  const bg::strategy::buffer::join_miter Join(1e6);
  const bg::strategy::buffer::end_flat End;
  const bg::strategy::buffer::point_square Circle;
  const bg::strategy::buffer::side_straight Side;
  double Area = 0;
  for (auto _ : State) {
    BMultiPolygon Result;
    bg::buffer(Poly, Result, Distance, Side, Join, End, Circle);
    Area = bg::area(Result);
  }
  State.counters["area"] = Area;
}
BENCHMARK(BoostOffsetInwardStar)->Unit(benchmark::kMillisecond);

std::vector<TXYPt> Queries() {
  std::mt19937 Random(7);
  std::uniform_real_distribution<double> Coordinate(-110, 110);
  std::vector<TXYPt> Q(256);
  for (TXYPt& P : Q) P = {Coordinate(Random), Coordinate(Random)};
  return Q;
}

void PointInPolygonQueries(benchmark::State& State) {
  const THXPolygon Poly = Star(kVertices, 100, 60);
  const std::vector<TXYPt> Q = Queries();
  size_t I = 0;
  for (auto _ : State) benchmark::DoNotOptimize(Poly.ContainsPoint(Q[I++ % Q.size()]));
  State.SetItemsProcessed(State.iterations());  // items per second = queries per second
  size_t Inside = 0;
  for (const TXYPt& P : Q) Inside += Poly.ContainsPoint(P) == 0;
  State.counters["inside"] = static_cast<double>(Inside);
}
BENCHMARK(PointInPolygonQueries)->Unit(benchmark::kMicrosecond);

void BoostPointInPolygonQueries(benchmark::State& State) {
  const BPolygon Poly = ToBoost(Star(kVertices, 100, 60));
  std::vector<BPoint> Q;
  for (const TXYPt& P : Queries()) Q.push_back({P.X, P.Y});
  size_t I = 0;
  for (auto _ : State) benchmark::DoNotOptimize(bg::within(Q[I++ % Q.size()], Poly));
  State.SetItemsProcessed(State.iterations());
  size_t Inside = 0;
  for (const BPoint& P : Q) Inside += bg::within(P, Poly);
  State.counters["inside"] = static_cast<double>(Inside);
}
BENCHMARK(BoostPointInPolygonQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velt
