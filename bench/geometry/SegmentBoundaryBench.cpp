// Classifications per second of the point-in-region test on closed boundaries of 10, 100 and
// 1000 pieces, half of them arcs (of both senses), beside Boost.Geometry's within on the polygon
// of 2,000 chords that follows the same boundary. Both report the share of the same 4,096 points
// they find inside, so the two can be seen to agree up to the points between the chords and arcs.

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "KVSegLin.h"

namespace bg = boost::geometry;

namespace {

using velt::fem::TSegment;
using velt::fem::TSegmentArray;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false, true>;
constexpr double kPi = std::numbers::pi;

// N pieces between the vertices of a regular N-gon on the unit circle, walked counter-clockwise:
// even pieces straight, odd pieces arcs, alternately along the unit circle (counter-clockwise,
// bulging out) and about the centre mirrored over the chord (clockwise, bulging in).
TSegmentArray Boundary(int N) {
  auto vertex = [N](int I) { return TXYPt{std::cos(2 * kPi * I / N), std::sin(2 * kPi * I / N)}; };
  TSegmentArray b{TSegment{0, vertex(0), {0, 0}, 0, true}};
  for (int i = 0; i < N; ++i) {
    const TXYPt a = vertex(i), e = vertex(i + 1);
    if (i % 2 == 0) {
      b.push_back(TSegment{1, e, {0, 0}, 0, true});
    } else if (i % 4 == 1) {
      b.push_back(TSegment{2, e, {0, 0}, 1, true});
    } else {
      b.push_back(TSegment{2, e, {a.X + e.X, a.Y + e.Y}, 1, false});
    }
  }
  return b;
}

BPolygon Chords(const TSegmentArray& B, int Chords) {
  int arcs = 0;
  for (const TSegment& s : B) arcs += s.Kind == 2;
  const int perArc = std::max(1, (Chords - static_cast<int>(B.size()) + 1 + arcs) / std::max(arcs, 1));
  BPolygon poly;
  TXYPt prev = B.front().P;
  bg::append(poly.outer(), BPoint(prev.X, prev.Y));
  for (std::size_t i = 1; i < B.size(); ++i) {
    const TSegment& s = B[i];
    if (s.Kind == 2) {
      const double a0 = std::atan2(prev.Y - s.Centre.Y, prev.X - s.Centre.X);
      double sweep = std::atan2(s.P.Y - s.Centre.Y, s.P.X - s.Centre.X) - a0;
      if (s.Positive && sweep <= 0) sweep += 2 * kPi;
      if (!s.Positive && sweep >= 0) sweep -= 2 * kPi;
      for (int k = 1; k < perArc; ++k) {
        const double a = a0 + sweep * k / perArc;
        bg::append(poly.outer(), BPoint(s.Centre.X + s.Radius * std::cos(a), s.Centre.Y + s.Radius * std::sin(a)));
      }
    }
    bg::append(poly.outer(), BPoint(s.P.X, s.P.Y));
    prev = s.P;
  }
  return poly;
}

std::vector<TXYPt> Points() {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> d(-1.2, 1.2);
  std::vector<TXYPt> p(4096);
  for (TXYPt& q : p) q = TXYPt{d(random), d(random)};
  return p;
}

void BM_PointInSegments(benchmark::State& State) {
  const TSegmentArray b = Boundary(static_cast<int>(State.range(0)));
  const std::vector<TXYPt> points = Points();
  double inside = 0;
  for (const TXYPt& p : points) inside += velt::fem::PointInSegments(b, p) > 0;
  State.counters["inside"] = inside / static_cast<double>(points.size());
  std::size_t i = 0;
  for (auto _ : State) benchmark::DoNotOptimize(velt::fem::PointInSegments(b, points[i++ & 4095]));
  State.SetItemsProcessed(State.iterations());
}

void BM_BoostWithinChords(benchmark::State& State) {
  const BPolygon poly = Chords(Boundary(static_cast<int>(State.range(0))), 2000);
  const std::vector<TXYPt> points = Points();
  double inside = 0;
  for (const TXYPt& p : points) inside += bg::within(BPoint(p.X, p.Y), poly);
  State.counters["inside"] = inside / static_cast<double>(points.size());
  std::size_t i = 0;
  for (auto _ : State) {
    const TXYPt& p = points[i++ & 4095];
    benchmark::DoNotOptimize(bg::within(BPoint(p.X, p.Y), poly));
  }
  State.counters["chords"] = static_cast<double>(poly.outer().size() - 1);
  State.SetItemsProcessed(State.iterations());
}

BENCHMARK(BM_PointInSegments)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_BoostWithinChords)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
