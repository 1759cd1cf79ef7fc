// Cutting faces at the levels of a scale: the rules of one triangle on small fixtures, faces of
// more corners around their centroid, the object that cuts a face table, and random triangles
// checked against the exact linear interpolation of their corner values.

#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

bool Same(const TXYZPt& A, const TXYZPt& B) { return A.X == B.X && A.Y == B.Y && A.Z == B.Z; }

// Twice the signed area in the xy plane, taken about the first point to keep cancellation small.
double Area2(const TPolygon& P) {
  double S = 0.0;
  for (std::size_t I = 1; I + 1 < P.size(); ++I) {
    const TXYZPt& A = P[I];
    const TXYZPt& B = P[I + 1];
    S += (A.X - P[0].X) * (B.Y - P[0].Y) - (B.X - P[0].X) * (A.Y - P[0].Y);
  }
  return S;
}

const TPolygon kTriangle{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}};

TEST(IsoHladinyTest, OneBandHoldsTheWholeTriangleWithoutLines) {
  TPoleIsoPloch areas;
  TPoleIsolinii lines;
  CutFace(kTriangle, {1.0, 2.0, 3.0}, {-1e99, 0.0, 10.0, 1e99}, true, areas, lines);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].Pasmo, 1);
  ASSERT_EQ(areas[0].Plocha.size(), 3u);
  for (int K = 0; K < 3; ++K) EXPECT_TRUE(Same(areas[0].Plocha[K], kTriangle[K]));
  EXPECT_TRUE(areas[0].Linie.empty());
  // Level mode sees no crossing either.
  CutFace(kTriangle, {1.0, 2.0, 3.0}, {0.0, 10.0}, false, areas, lines);
  EXPECT_TRUE(lines.empty());
}

TEST(IsoHladinyTest, ACornerOnALevelBelongsToBothBands) {
  // Corner 0 sits on level 1; band 0 is [0, 1], band 1 is [1, 2].
  TPoleIsoPloch areas;
  TPoleIsolinii lines;
  CutFace(kTriangle, {1.0, 0.5, 1.5}, {0.0, 1.0, 2.0}, true, areas, lines);
  ASSERT_EQ(areas.size(), 2u);
  for (const TIsoPlocha& a : areas) {
    SCOPED_TRACE(a.Pasmo);
    EXPECT_TRUE(std::any_of(a.Plocha.begin(), a.Plocha.end(), [](const TXYZPt& p) { return Same(p, kTriangle[0]); }));
    // The shared segment runs from corner 0 to the middle of edge 1-2 (value 1 there).
    ASSERT_EQ(a.Linie.size(), 2u);
    TPolygon seg = a.Linie;
    std::sort(seg.begin(), seg.end(), [](const TXYZPt& p, const TXYZPt& q) { return p.X < q.X; });
    EXPECT_TRUE(Same(seg[0], kTriangle[0]));
    EXPECT_DOUBLE_EQ(seg[1].X, 2.0);
    EXPECT_DOUBLE_EQ(seg[1].Y, 1.0);
  }
  EXPECT_DOUBLE_EQ(Area2(areas[0].Plocha) + Area2(areas[1].Plocha), Area2(kTriangle));
}

TEST(IsoHladinyTest, EqualValuesOnACrossedEdgeGiveItsSecondCorner) {
  // Corner 0 lies below the band, corners 1 and 2 inside; the edges to corner 0 differ by less
  // than 1e-20, so no proportion exists and the crossing falls back to the edge's second corner.
  TPolygon polygon, line;
  const TXYZPt P[3] = {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}};
  const double V[3] = {0.0, 5e-21, 5e-21};
  CutTriangle(P, V, 1e-21, 1.0, true, polygon, line);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_TRUE(Same(line[0], P[2]));  // edge from corner 2 to corner 0
  EXPECT_TRUE(Same(line[1], P[0]));  // edge from corner 0 to corner 1
  ASSERT_EQ(polygon.size(), 4u);
  EXPECT_TRUE(Same(polygon[0], P[1]));
  EXPECT_TRUE(Same(polygon[1], P[2]));
}

TEST(IsoHladinyTest, FacesOfMoreCornersAreCutAroundTheirCentroid) {
  // A unit square with values x + y: centroid value 1, so the band [0.5, 1.5] holds part of all
  // four fan triangles, and the bands below 0.5 and above 1.5 one triangle's corner each.
  const TPolygon square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  TPoleIsoPloch areas;
  TPoleIsolinii lines;
  CutFace(square, {0.0, 1.0, 2.0, 1.0}, {-1e99, 0.5, 1.5, 1e99}, true, areas, lines);
  std::int32_t perBand[3] = {0, 0, 0};
  double area[3] = {0, 0, 0};
  for (const TIsoPlocha& a : areas) {
    ++perBand[a.Pasmo];
    area[a.Pasmo] += Area2(a.Plocha) / 2.0;
  }
  EXPECT_EQ(perBand[1], 4);
  EXPECT_EQ(perBand[0], 2);  // the corner at 0 touches the two fan triangles that share it
  EXPECT_EQ(perBand[2], 2);
  // x + y < 0.5 cuts the corner triangle of legs 0.5: area 0.125; likewise above 1.5.
  EXPECT_NEAR(area[0], 0.125, 1e-15);
  EXPECT_NEAR(area[2], 0.125, 1e-15);
  EXPECT_NEAR(area[1], 0.75, 1e-15);
}

class Values : public IVysledkyVUzlech {
 public:
  std::vector<double> V;
  double HodnotaVUzlu(std::int32_t Uzel) override { return V.at(static_cast<std::size_t>(Uzel)); }
};

TEST(IsoHladinyTest, TheObjectCutsItsTableOnlyWhenEverythingIsThere) {
  TSkalaBarev scale(true);
  scale.Setup(12, 1.1, 0.0);
  Values source;
  source.V = {-5.0, -4.0, -3.0, 7.0, 8.0, 9.0};
  auto faces = std::make_shared<std::vector<TIsoHladinyPlochy>>(2);
  (*faces)[0].Body = kTriangle;
  (*faces)[0].Uzly = {0, 1, 2};
  (*faces)[1].Body = kTriangle;
  (*faces)[1].Uzly = {3, 4, 5};

  TIsoHladiny iso;
  iso.SetFaces(faces);
  iso.SetScale(&scale);
  EXPECT_FALSE(iso.Computed());
  iso.SetSource(&source);
  ASSERT_TRUE(iso.Computed());
  // Below the scale: band 0, painted in the under colour; above it: the top band, over colour.
  ASSERT_EQ((*faces)[0].IsoPlochy.size(), 1u);
  EXPECT_EQ((*faces)[0].IsoPlochy[0].Pasmo, 0);
  EXPECT_EQ(scale.ColourWithSentinels((*faces)[0].IsoPlochy[0].Pasmo), scale.UnderColour());
  ASSERT_EQ((*faces)[1].IsoPlochy.size(), 1u);
  EXPECT_EQ((*faces)[1].IsoPlochy[0].Pasmo, scale.LevelCount());
  EXPECT_EQ(scale.ColourWithSentinels((*faces)[1].IsoPlochy[0].Pasmo), scale.OverColour());

  // A level-mode scale gives segments instead of areas; the old results go.
  TSkalaBarev levels(false);
  levels.Setup(12, 1.1, 0.0);
  source.V = {0.0, 1.1, 0.55, 0.0, 0.0, 0.0};
  iso.SetScale(&levels);
  EXPECT_TRUE((*faces)[0].IsoPlochy.empty());
  // Levels 0..1.1 with corner 0 and 1 on the end levels: every band is crossed.
  EXPECT_EQ((*faces)[0].IsoLinie.size(), 11u);
  // Face 1 lies on level 0, so band 0 sees all of it and yields no crossing.
  EXPECT_TRUE((*faces)[1].IsoLinie.empty());

  TSkalaBarev flat(true);
  flat.Setup(12, 1.0, 1.0);
  iso.SetScale(&flat);
  EXPECT_FALSE(iso.Computed());
  iso.ClearFaces();
  EXPECT_FALSE(iso.Ready());
  EXPECT_TRUE((*faces)[1].IsoLinie.empty());
}

// The analysis frame lets an iso-area object and an iso-line object cut the same face table: the
// second cut must leave the first one's pieces alone.
TEST(IsoHladinyTest, ABandAndALevelObjectShareOneTable) {
  TSkalaBarev bands(true), levels(false);
  bands.Setup(12, 1.1, 0.0);
  levels.Setup(12, 1.1, 0.0);
  Values source;
  source.V = {0.0, 1.1, 0.55};
  auto faces = std::make_shared<std::vector<TIsoHladinyPlochy>>(1);
  (*faces)[0].Body = kTriangle;
  (*faces)[0].Uzly = {0, 1, 2};
  TIsoHladiny areas, lines;
  for (TIsoHladiny* iso : {&areas, &lines}) iso->SetSource(&source);
  areas.SetScale(&bands);
  lines.SetScale(&levels);
  areas.SetFaces(faces);
  const std::size_t pieces = (*faces)[0].IsoPlochy.size();
  ASSERT_GT(pieces, 1u);
  lines.SetFaces(faces);
  EXPECT_EQ((*faces)[0].IsoPlochy.size(), pieces);
  EXPECT_EQ((*faces)[0].IsoLinie.size(), 11u);
  // Cutting the areas again keeps the lines.
  areas.Recompute();
  EXPECT_EQ((*faces)[0].IsoPlochy.size(), pieces);
  EXPECT_EQ((*faces)[0].IsoLinie.size(), 11u);
}

// Random triangles with random corner values, some of them exactly on levels. The values are
// linear over the triangle, so each point's value follows from its barycentric coordinates.
TEST(IsoHladinyTest, RandomTrianglesAreCoveredExactlyByPiecesInTheirBands) {
  std::mt19937 rng(20261218);
  std::uniform_real_distribution<double> coord(-10.0, 10.0), value(-3.0, 3.0);
  const std::vector<double> levels{-2.0, -1.25, -0.5, 0.0, 0.75, 1.5, 2.5};
  std::vector<double> bounds{-1e99};
  bounds.insert(bounds.end(), levels.begin(), levels.end());
  bounds.push_back(1e99);

  int checked = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    TPolygon tri(3);
    double V[3];
    for (int k = 0; k < 3; ++k) {
      tri[static_cast<std::size_t>(k)] = {coord(rng), coord(rng), coord(rng)};
      V[k] = value(rng);
      if (rng() % 4 == 0) V[k] = levels[rng() % levels.size()];
    }
    const double full = Area2(tri);
    // Slivers are left out: their barycentric coordinates cannot be checked to 1e-12.
    double longest = 0.0;
    for (int k = 0; k < 3; ++k) {
      const TXYZPt &a = tri[static_cast<std::size_t>(k)], &b = tri[static_cast<std::size_t>((k + 1) % 3)];
      longest = std::max(longest, (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y));
    }
    if (std::fabs(full) < 0.2 * longest) continue;
    ++checked;
    // Barycentric coordinates of p in the xy plane.
    auto bary = [&](const TXYZPt& p, double b[3]) {
      const TXYZPt &a = tri[0], &q = tri[1], &c = tri[2];
      b[1] = ((p.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (p.Y - a.Y)) / full;
      b[2] = ((q.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (q.Y - a.Y)) / full;
      b[0] = 1.0 - b[1] - b[2];
    };
    auto valueAt = [&](const TXYZPt& p) {
      double b[3];
      bary(p, b);
      return b[0] * V[0] + b[1] * V[1] + b[2] * V[2];
    };

    // A line point must lie on an edge of the triangle where the value interpolated along that
    // edge is one of the two levels: the exact place of the level on the edge.
    auto onLevel = [&](const TXYZPt& p, double lo, double hi) {
      for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const TXYZPt &A = tri[static_cast<std::size_t>(a)], &B = tri[static_cast<std::size_t>(b)];
        const double dx = A.X - B.X, dy = A.Y - B.Y, dz = A.Z - B.Z;
        const double len2 = dx * dx + dy * dy + dz * dz;
        const double t = ((p.X - B.X) * dx + (p.Y - B.Y) * dy + (p.Z - B.Z) * dz) / len2;
        const double ex = B.X + t * dx - p.X, ey = B.Y + t * dy - p.Y, ez = B.Z + t * dz - p.Z;
        if (t < -1e-12 || t > 1 + 1e-12 || ex * ex + ey * ey + ez * ez > 1e-24 * len2) continue;
        const double v = V[b] + t * (V[a] - V[b]);
        if (std::fabs(v - lo) <= 1e-12 || std::fabs(v - hi) <= 1e-12) return true;
      }
      return false;
    };

    TPoleIsoPloch areas;
    TPoleIsolinii none;
    CutFace(tri, {V[0], V[1], V[2]}, bounds, true, areas, none);
    double sum = 0.0;
    std::vector<int> seen(bounds.size(), 0);
    for (const TIsoPlocha& a : areas) {
      const double lo = bounds[static_cast<std::size_t>(a.Pasmo)], hi = bounds[static_cast<std::size_t>(a.Pasmo) + 1];
      ASSERT_EQ(++seen[static_cast<std::size_t>(a.Pasmo)], 1) << "one piece per band and triangle";
      const double s = Area2(a.Plocha);
      EXPECT_GE(s * (full > 0 ? 1 : -1), -1e-12 * std::fabs(full)) << "same orientation as the triangle";
      sum += s;
      for (const TXYZPt& p : a.Plocha) {
        double b[3];
        bary(p, b);
        for (double x : b) EXPECT_GE(x, -1e-12);
        const double v = valueAt(p);
        EXPECT_GE(v, lo - 1e-12);
        EXPECT_LE(v, hi + 1e-12);
        // The third coordinate is interpolated with the same weights.
        EXPECT_NEAR(p.Z, b[0] * tri[0].Z + b[1] * tri[1].Z + b[2] * tri[2].Z, 1e-11);
      }
      ASSERT_EQ(a.Linie.size() % 2, 0u);
      for (const TXYZPt& p : a.Linie) EXPECT_TRUE(onLevel(p, lo, hi)) << valueAt(p) << " in " << lo << ".." << hi;
    }
    EXPECT_NEAR(sum, full, 1e-12 * std::fabs(full));

    // Level mode: segments only, every point on one of the two levels of its band.
    TPoleIsoPloch unused;
    TPoleIsolinii lines;
    CutFace(tri, {V[0], V[1], V[2]}, levels, false, unused, lines);
    EXPECT_TRUE(unused.empty());
    for (const TIsoLinie& l : lines) {
      ASSERT_EQ(l.Linie.size() % 2, 0u);
      const double lo = levels[static_cast<std::size_t>(l.Pasmo)], hi = levels[static_cast<std::size_t>(l.Pasmo) + 1];
      for (const TXYZPt& p : l.Linie) EXPECT_TRUE(onLevel(p, lo, hi)) << valueAt(p);
    }
  }
  EXPECT_GT(checked, 500);  // the shape filter leaves enough triangles to mean something
}

}  // namespace
