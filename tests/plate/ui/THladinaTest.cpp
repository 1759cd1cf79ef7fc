#include "THladina.h"

#include "DS_LineValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace velt::plate;

THladiny Levels(std::initializer_list<double> Values) {
  THladiny l;
  for (double v : Values) l.push_back(std::make_unique<THladina>(v));
  return l;
}

// The polygons of a band's area output, split at the separators.
std::vector<std::vector<TXYZPt>> Polygons(const THladina& Level) {
  std::vector<std::vector<TXYZPt>> out(1);
  for (std::int32_t i = 0; i < Level.Body.GetCount(); ++i) {
    const TXYZPt& p = Level.Point(i);
    if (IsPolygonSeparator(p))
      out.emplace_back();
    else
      out.back().push_back(p);
  }
  EXPECT_TRUE(out.back().empty()) << "a polygon without its separator";
  out.pop_back();
  return out;
}

double Shoelace(const std::vector<TXYZPt>& P) {
  double a = 0;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const TXYZPt& p = P[i];
    const TXYZPt& q = P[(i + 1) % P.size()];
    a += p.X * q.Y - q.X * p.Y;
  }
  return a / 2;
}

double BandArea(const THladina& Level) {
  double a = 0;
  for (const auto& p : Polygons(Level)) a += Shoelace(p);
  return a;
}

bool Same(const TXYZPt& P, const TXYZPt& Q) {
  return std::fabs(P.X - Q.X) < 1e-12 && std::fabs(P.Y - Q.Y) < 1e-12 && std::fabs(P.Z - Q.Z) < 1e-12;
}

TEST(IsoLevels, ACornerOnALevelBelongsToBothBands) {
  // Values 0, 5, 10 at (0,0), (1,0), (0,1): the level 5 runs from (1,0) to (0,0.5).
  const TXYZPt a{0, 0, 0}, b{1, 0, 5}, c{0, 1, 10};
  THladiny l = Levels({0, 5, 10});
  CutTriangle(a, b, c, l, boArea);
  const auto lower = Polygons(*l[0]), upper = Polygons(*l[1]);
  ASSERT_EQ(lower.size(), 1u);
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_NEAR(Shoelace(lower[0]), 0.25, 1e-12);
  EXPECT_NEAR(Shoelace(upper[0]), 0.25, 1e-12);
  for (const auto* band : {&lower[0], &upper[0]})
    EXPECT_TRUE(std::any_of(band->begin(), band->end(), [&](const TXYZPt& p) { return Same(p, b); }));
  EXPECT_EQ(l[2]->Body.GetCount(), 0);

  // Line output: each band gets the level-5 line between the same two points.
  THladiny lines = Levels({0, 5, 10});
  CutTriangle(a, b, c, lines, boLines);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(lines[i]->Body.GetCount(), 2) << i;
    for (int k = 0; k < 2; ++k) {
      const TXYZPt& p = lines[i]->Point(k);
      EXPECT_TRUE(Same(p, {1, 0, 5}) || Same(p, {0, 0.5, 5})) << p.X << ' ' << p.Y;
    }
  }
}

TEST(IsoLevels, ATriangleTouchingABandAtACornerGivesItThatPoint) {
  // The smallest value 5 lies on the upper level of band 0, the largest 5 on the lower level of
  // band 1 of the other triangle: each band gets the corner as a piece of no area.
  THladiny l = Levels({0, 5, 10});
  CutTriangle({0, 0, 5}, {1, 0, 8}, {0, 1, 9}, l, boArea);
  const auto below = Polygons(*l[0]);
  ASSERT_EQ(below.size(), 1u);
  for (const TXYZPt& p : below[0]) EXPECT_TRUE(Same(p, {0, 0, 5}));
  ASSERT_EQ(Polygons(*l[1]).size(), 1u);

  THladiny lines = Levels({0, 5, 10});
  CutTriangle({0, 0, 5}, {1, 0, 1}, {0, 1, 2}, lines, boLines);
  ASSERT_EQ(lines[1]->Body.GetCount(), 2);
  EXPECT_TRUE(Same(lines[1]->Point(0), {0, 0, 5}) && Same(lines[1]->Point(1), {0, 0, 5}));
  EXPECT_EQ(lines[0]->Body.GetCount(), 0);  // the whole triangle lies in band 0
}

TEST(IsoLevels, AFlatTriangleLiesWhollyInItsBand) {
  const TXYZPt a{0, 0, 3}, b{2, 0, 3}, c{0, 2, 3};
  THladiny l = Levels({0, 10});
  CutTriangle(a, b, c, l, boArea);
  const auto band = Polygons(*l[0]);
  ASSERT_EQ(band.size(), 1u);
  ASSERT_EQ(band[0].size(), 3u);
  EXPECT_TRUE(Same(band[0][0], a) && Same(band[0][1], b) && Same(band[0][2], c));
  THladiny lines = Levels({0, 10});
  CutTriangle(a, b, c, lines, boLines);
  EXPECT_EQ(lines[0]->Body.GetCount(), 0);
}

TEST(IsoLevels, EqualValuesOnAnEdgeGiveTheCornerItself) {
  const TXYZPt p{1, 2, 5}, q{3, 4, 5};
  const TXYZPt e = LevelPointOnEdge(p, q, 5);
  EXPECT_TRUE(Same(e, q));
  EXPECT_TRUE(Same(LevelPointOnEdge(p, {3, 4, 5 + 1e-21}, 5), {3, 4, 5}));
  EXPECT_TRUE(Same(LevelPointOnEdge({0, 0, 0}, {4, 0, 8}, 2), {1, 0, 2}));
  EXPECT_TRUE(Same(LevelPointOnEdge({0, 0, 0}, {4, 0, 8}, 9), {4, 0, 9}));  // beyond the edge

  // A whole cut with a corner a hair above a level stays finite.
  THladiny l = Levels({-1, 0, 1});
  CutTriangle({0, 0, 0}, {1, 0, 1e-21}, {0, 1, 1e-21}, l, boArea);
  for (const auto& level : l)
    for (std::int32_t i = 0; i < level->Body.GetCount(); ++i) EXPECT_TRUE(std::isfinite(level->Point(i).Y));
  EXPECT_NEAR(BandArea(*l[0]) + BandArea(*l[1]), 0.5, 1e-12);
}

TEST(IsoLevels, AQuadrilateralIsCutAroundItsCentre) {
  THladiny l = Levels({0, 10});
  CutQuadrilateral({0, 0, 0}, {2, 0, 0}, {2, 2, 10}, {0, 2, 10}, l, boArea);
  const auto band = Polygons(*l[0]);
  ASSERT_EQ(band.size(), 4u);
  for (const auto& t : band) {
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(Same(t[2], {1, 1, 5}));
    EXPECT_NEAR(Shoelace(t), 1.0, 1e-12);
  }
}

// The field linear over the triangle through the corners (independent of the cutting).
double Linear(const TXYZPt (&T)[3], double X, double Y) {
  const double d = (T[1].X - T[0].X) * (T[2].Y - T[0].Y) - (T[2].X - T[0].X) * (T[1].Y - T[0].Y);
  const double l1 = ((X - T[0].X) * (T[2].Y - T[0].Y) - (T[2].X - T[0].X) * (Y - T[0].Y)) / d;
  const double l2 = ((T[1].X - T[0].X) * (Y - T[0].Y) - (X - T[0].X) * (T[1].Y - T[0].Y)) / d;
  return (1 - l1 - l2) * T[0].Z + l1 * T[1].Z + l2 * T[2].Z;
}

TEST(IsoLevels, RandomElementsBandAreasSumToTheElementAndLinesLieOnTheirLevels) {
  std::mt19937 rng(131);
  std::uniform_real_distribution<double> coord(-5, 5), value(-20, 20);
  for (int round = 0; round < 300; ++round) {
    TXYZPt t[3];
    for (TXYZPt& p : t) p = {coord(rng), coord(rng), value(rng)};
    // Counter-clockwise, so that the polygons' areas come out positive.
    if ((t[1].X - t[0].X) * (t[2].Y - t[0].Y) - (t[2].X - t[0].X) * (t[1].Y - t[0].Y) < 0) std::swap(t[1], t[2]);
    std::vector<double> v{-21, 21};
    for (int i = 0; i < 6; ++i) v.push_back(value(rng));
    v.push_back(t[1].Z);  // a level through a corner
    std::sort(v.begin(), v.end());
    THladiny l;
    for (double x : v) l.push_back(std::make_unique<THladina>(x));
    CutTriangle(t[0], t[1], t[2], l, boArea);
    double sum = 0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      const double a = BandArea(*l[i]);
      EXPECT_GE(a, -1e-9);
      sum += a;
    }
    const std::vector<TXYZPt> tri(t, t + 3);
    EXPECT_NEAR(sum, Shoelace(tri), 1e-9 * (1 + Shoelace(tri))) << round;

    THladiny lines;
    for (double x : v) lines.push_back(std::make_unique<THladina>(x));
    CutTriangle(t[0], t[1], t[2], lines, boLines);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const THladina& level = *lines[i];
      EXPECT_EQ(level.Body.GetCount() % 2, 0);
      for (std::int32_t k = 0; k < level.Body.GetCount(); ++k) {
        const TXYZPt& p = level.Point(k);
        EXPECT_TRUE(p.Z == v[i] || p.Z == v[i + 1]);
        EXPECT_NEAR(Linear(t, p.X, p.Y), p.Z, 1e-9) << round;
      }
    }
  }

  // Convex quadrilaterals: the four triangles around the centre cover the element.
  for (int round = 0; round < 100; ++round) {
    const double cx = coord(rng), cy = coord(rng);
    TXYZPt q[4];
    for (int i = 0; i < 4; ++i) {
      const double angle = (i + 0.8 * std::uniform_real_distribution<double>(0, 1)(rng)) * M_PI / 2;
      const double r = 1 + std::uniform_real_distribution<double>(0, 1)(rng);
      q[i] = {cx + r * std::cos(angle), cy + r * std::sin(angle), value(rng)};
    }
    THladiny l = Levels({-20, -7, 0, 3, 12, 20});
    CutQuadrilateral(q[0], q[1], q[2], q[3], l, boArea);
    double sum = 0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) sum += BandArea(*l[i]);
    EXPECT_NEAR(sum, Shoelace({q, q + 4}), 1e-9) << round;
  }
}

TEST(IsoLevels, ValuesInsideElements) {
  // A skewed parallelogram P0 + s·a + t·b: the quadrilateral rule is the bilinear interpolation
  // (1−s)(1−t)·z0 + s(1−t)·z1 + s·t·z2 + (1−s)·t·z3 in the parallelogram's own coordinates.
  const TXYPt p0{1, 1}, a{3, 1}, b{1, 2};
  const TXYPt quad[4] = {p0, {p0.X + a.X, p0.Y + a.Y}, {p0.X + a.X + b.X, p0.Y + a.Y + b.Y}, {p0.X + b.X, p0.Y + b.Y}};
  const double z[4] = {2, -1, 7, 4};
  for (double s : {0.1, 0.5, 0.77})
    for (double t : {0.05, 0.5, 0.9}) {
      const TXYPt p{p0.X + s * a.X + t * b.X, p0.Y + s * a.Y + t * b.Y};
      const double expected = (1 - s) * (1 - t) * z[0] + s * (1 - t) * z[1] + s * t * z[2] + (1 - s) * t * z[3];
      EXPECT_NEAR(InterpolateInQuad(quad, nullptr, p, z), expected, 1e-12) << s << ' ' << t;
    }
  // A point on a corner gets the corner's value exactly.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(InterpolateInQuad(quad, nullptr, quad[i], z), z[i]);
  const TXYPt tri[3] = {{0, 0}, {4, 1}, {1, 3}};
  const double tz[3] = {0.1, 0.2, 0.3};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(InterpolateInTriangle(tri, nullptr, tri[i], tz), tz[i]);
}

}  // namespace
