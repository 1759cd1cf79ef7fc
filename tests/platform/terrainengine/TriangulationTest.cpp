// The triangulation against what holds of every constrained Delaunay triangulation: Euler's
// count of triangles, the empty circumcircle except behind a breakline, every breakline an edge.
#include "Predicates.h"
#include "Triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

using velt::terrain::TTriangulation;
using velt::terrain::TVertex;

std::vector<TVertex> RandomPoints(int N, unsigned Seed) {
  std::mt19937 random(Seed);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  std::vector<TVertex> points;
  for (int i = 0; i < N; ++i) points.push_back({u(random), u(random), 0.0});
  return points;
}

// True when the open segments pq and ab cross.
bool Cross(const TVertex& p, const TVertex& q, const TVertex& a, const TVertex& b) {
  using velt::terrain::Orient2D;
  const double o1 = Orient2D(p.X, p.Y, q.X, q.Y, a.X, a.Y), o2 = Orient2D(p.X, p.Y, q.X, q.Y, b.X, b.Y);
  const double o3 = Orient2D(a.X, a.Y, b.X, b.Y, p.X, p.Y), o4 = Orient2D(a.X, a.Y, b.X, b.Y, q.X, q.Y);
  return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

struct TChecked {
  int Triangles = 0;
  int Violations = 0;
};

// Every vertex inside a triangle's circumcircle must be hidden from the triangle's centroid by a
// breakline.
TChecked Check(const TTriangulation& T) {
  TChecked out;
  const auto& v = T.Vertices();
  std::vector<std::pair<TVertex, TVertex>> breaklines;
  for (const auto& t : T.Triangles()) {
    if (!t.Alive) continue;
    for (int i = 0; i < 3; ++i) {
      const int a = t.V[(i + 1) % 3], b = t.V[(i + 2) % 3];
      if (t.Constrained[i] && a >= 0 && b >= 0) breaklines.push_back({v[a], v[b]});
    }
  }
  std::set<int> used;
  for (int id : T.FiniteTriangles()) {
    const auto& t = T.Triangles()[id];
    for (int k : t.V) used.insert(k);
  }
  for (int id : T.FiniteTriangles()) {
    ++out.Triangles;
    const auto& t = T.Triangles()[id];
    const TVertex &a = v[t.V[0]], &b = v[t.V[1]], &c = v[t.V[2]];
    EXPECT_GT(velt::terrain::Orient2D(a.X, a.Y, b.X, b.Y, c.X, c.Y), 0);
    const TVertex g{(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3, 0};
    for (int k : used) {
      if (velt::terrain::InCircle(a.X, a.Y, b.X, b.Y, c.X, c.Y, v[k].X, v[k].Y) <= 0) continue;
      bool hidden = false;
      for (const auto& [p, q] : breaklines) hidden = hidden || Cross(g, v[k], p, q);
      if (!hidden) ++out.Violations;
    }
  }
  return out;
}

TEST(Triangulation, RandomPointsGiveTwoNMinusHullMinusTwoEmptyCircleTriangles) {
  for (unsigned seed : {1u, 2u, 3u}) {
    TTriangulation t;
    const auto points = RandomPoints(300, seed);
    ASSERT_TRUE(t.Build(points, {}));
    const TChecked c = Check(t);
    EXPECT_EQ(c.Triangles, 2 * 300 - t.HullVertexCount() - 2);
    EXPECT_EQ(c.Violations, 0);
  }
}

TEST(Triangulation, GridWithDuplicatesAndCocircularPoints) {
  // A square grid: every cell's four corners lie on one circle, the exact predicates decide.
  std::vector<TVertex> points;
  for (int i = 0; i < 15; ++i)
    for (int j = 0; j < 15; ++j) points.push_back({i * 0.1, j * 0.1, 0.0});
  points.push_back({points[48].X, points[48].Y, 7.0});  // a duplicate in plan keeps the first point
  TTriangulation t;
  ASSERT_TRUE(t.Build(points, {}));
  EXPECT_EQ(t.VertexOfInput(225), t.VertexOfInput(3 * 15 + 3));
  const TChecked c = Check(t);
  // 225 vertices, 56 on the hull (collinear hull vertices count): 2n - h - 2.
  EXPECT_EQ(t.HullVertexCount(), 56);
  EXPECT_EQ(c.Triangles, 2 * 225 - 56 - 2);
  EXPECT_EQ(c.Violations, 0);
}

TEST(Triangulation, BreaklinesBecomeEdgesAndCrossingOnesMeet) {
  auto points = RandomPoints(400, 7);
  std::vector<std::pair<int, int>> lines;
  // Long breaklines, some crossing each other, one through a vertex exactly.
  points.push_back({1, 1, 0});
  points.push_back({99, 99, 10});
  points.push_back({1, 99, 0});
  points.push_back({99, 1, 10});
  points.push_back({50, 10, 0});
  points.push_back({50, 90, 0});
  points.push_back({50, 50, 0});
  lines = {{400, 401}, {402, 403}, {404, 405}, {10, 20}, {30, 40}};
  TTriangulation t;
  ASSERT_TRUE(t.Build(points, lines));
  const TChecked c = Check(t);
  EXPECT_EQ(c.Violations, 0);
  const int n = static_cast<int>(t.Vertices().size());  // no duplicates here; crossings add vertices
  EXPECT_EQ(c.Triangles, 2 * n - t.HullVertexCount() - 2);
  // The two diagonals and the vertical line all pass through the vertex (50, 50): no vertex is
  // added there, and each of them is a chain of breakline edges through it.
  EXPECT_GE(static_cast<int>(t.Vertices().size()), 407);
  int at = 0;
  for (int id = 0; id < static_cast<int>(t.Triangles().size()); ++id) {
    const auto& tr = t.Triangles()[id];
    if (!tr.Alive) continue;
    for (int i = 0; i < 3; ++i)
      if (tr.Constrained[i] && (tr.V[(i + 1) % 3] == 406 || tr.V[(i + 2) % 3] == 406)) ++at;
  }
  EXPECT_EQ(at, 2 * 6);  // six breakline edges at the vertex, each seen from both sides
}

// Every point of every input breakline lies on a breakline edge of the mesh.
void ExpectBreaklinesCovered(const TTriangulation& T, const std::vector<TVertex>& Points,
                             const std::vector<std::pair<int, int>>& Lines) {
  const auto& v = T.Vertices();
  std::vector<std::pair<TVertex, TVertex>> edges;
  for (const auto& t : T.Triangles()) {
    if (!t.Alive) continue;
    for (int i = 0; i < 3; ++i)
      if (t.Constrained[i]) edges.push_back({v[t.V[(i + 1) % 3]], v[t.V[(i + 2) % 3]]});
  }
  for (const auto& [a, b] : Lines) {
    for (double s : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      const double x = Points[a].X + s * (Points[b].X - Points[a].X), y = Points[a].Y + s * (Points[b].Y - Points[a].Y);
      double best = 1e300;
      for (const auto& [p, q] : edges) {
        const double dx = q.X - p.X, dy = q.Y - p.Y, len2 = dx * dx + dy * dy;
        const double u = std::clamp(((x - p.X) * dx + (y - p.Y) * dy) / len2, 0.0, 1.0);
        best = std::min(best, std::hypot(p.X + u * dx - x, p.Y + u * dy - y));
      }
      EXPECT_LT(best, 1e-9) << a << "-" << b << " at " << s;
    }
  }
}

TEST(Triangulation, ManyCrossingBreaklinesAndBreaklinesThroughGridVertices) {
  // Long random breaklines crossing each other often.
  {
    auto points = RandomPoints(600, 11);
    std::vector<std::pair<int, int>> lines;
    for (int i = 0; i < 60; ++i) lines.emplace_back(i, 599 - i);
    TTriangulation t;
    ASSERT_TRUE(t.Build(points, lines));
    const TChecked c = Check(t);
    EXPECT_EQ(c.Violations, 0);
    EXPECT_EQ(c.Triangles, 2 * static_cast<int>(t.Vertices().size()) - t.HullVertexCount() - 2);
    EXPECT_GT(static_cast<int>(t.Vertices().size()), 600);  // the crossings became vertices
    ExpectBreaklinesCovered(t, points, lines);
  }
  // A grid with breaklines along rows, columns and diagonals through its vertices.
  {
    std::vector<TVertex> points;
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) points.push_back({double(i), double(j), 0.0});
    const std::vector<std::pair<int, int>> lines = {{0, 143}, {11, 132}, {5 * 12, 5 * 12 + 11}, {3, 3 + 11 * 12},
                                                    {1, 12 * 11 + 10}};
    TTriangulation t;
    ASSERT_TRUE(t.Build(points, lines));
    const TChecked c = Check(t);
    EXPECT_EQ(c.Violations, 0);
    EXPECT_EQ(c.Triangles, 2 * static_cast<int>(t.Vertices().size()) - t.HullVertexCount() - 2);
    ExpectBreaklinesCovered(t, points, lines);
  }
}

TEST(Triangulation, RandomBreaklinesOverScatteredAndGridPoints) {
  // Many long breaklines between random points: crossings, crossings near other crossings,
  // breaklines through grid vertices and along each other. Every result is a valid constrained
  // Delaunay triangulation (each edge that is no breakline locally Delaunay) with every breakline
  // covered.
  for (unsigned seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0, 100);
    const int n = 20 + static_cast<int>(random() % 300);
    const bool grid = seed % 3 == 0;
    std::vector<TVertex> points;
    for (int i = 0; i < n; ++i)
      points.push_back(grid ? TVertex{double(random() % 20), double(random() % 20), 0.0} : TVertex{u(random), u(random), 0.0});
    std::vector<std::pair<int, int>> lines;
    const int count = static_cast<int>(random() % 60);
    for (int k = 0; k < count; ++k) lines.emplace_back(static_cast<int>(random() % n), static_cast<int>(random() % n));
    TTriangulation t;
    if (!t.Build(points, lines)) continue;
    const auto& v = t.Vertices();
    std::set<int> used;
    int triangles = 0;
    for (int id : t.FiniteTriangles()) {
      const auto& tr = t.Triangles()[id];
      ++triangles;
      for (int k : tr.V) used.insert(k);
      ASSERT_GT(velt::terrain::Orient2D(v[tr.V[0]].X, v[tr.V[0]].Y, v[tr.V[1]].X, v[tr.V[1]].Y, v[tr.V[2]].X, v[tr.V[2]].Y), 0);
      for (int i = 0; i < 3; ++i) {
        const int nb = tr.N[i];
        if (tr.Constrained[i] || !t.IsFinite(nb)) continue;
        const auto& o = t.Triangles()[nb];
        int q = -1;
        for (int k : o.V)
          if (k != tr.V[(i + 1) % 3] && k != tr.V[(i + 2) % 3]) q = k;
        EXPECT_LE(velt::terrain::InCircle(v[tr.V[0]].X, v[tr.V[0]].Y, v[tr.V[1]].X, v[tr.V[1]].Y, v[tr.V[2]].X,
                                          v[tr.V[2]].Y, v[q].X, v[q].Y),
                  0);
      }
    }
    EXPECT_EQ(triangles, 2 * static_cast<int>(used.size()) - t.HullVertexCount() - 2);
    std::vector<std::pair<int, int>> proper;
    for (const auto& [a, b] : lines)
      if (points[a].X != points[b].X || points[a].Y != points[b].Y) proper.emplace_back(a, b);
    ExpectBreaklinesCovered(t, points, proper);
  }
}

}  // namespace
