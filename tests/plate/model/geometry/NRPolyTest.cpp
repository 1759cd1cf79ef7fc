// The tolerant predicates and the polygon intersection: the tolerance edge cases, the special
// configurations (inside, identical, touching, corner overlap, a load crossing an element twice)
// and random convex pairs against an independent Sutherland–Hodgman clip.
#include "NRPoly.h"
#include "NRPolyW.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using namespace velt;
using namespace velt::plate;

// Shoelace formula: positive for a counter-clockwise polygon, negative for a clockwise one. Tests
// that leave out fabs check the direction of a piece along with its size.
double SignedArea(const TXYPolygon& P) {
  double s = 0;
  for (std::size_t i = 0; i < P.size(); ++i) s += P[i].X * P[(i + 1) % P.size()].Y - P[i].Y * P[(i + 1) % P.size()].X;
  return s / 2;
}

bool operator==(const TXYPt& A, const TXYPt& B) { return A.X == B.X && A.Y == B.Y; }
// Compares exactly and index by index, without tolerance. The same outline started at another
// vertex or listed the other way round counts as different, which the tests of vertex order depend
// on.
bool Same(const TXYPolygon& A, const TXYPolygon& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i)
    if (!(A[i] == B[i])) return false;
  return true;
}

// Counter-clockwise from the lower left corner, provided X0 < X1 and Y0 < Y1.
TXYPolygon Rect(double X0, double Y0, double X1, double Y1) { return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}; }

TEST(PlatePolygonPredicates, CoincidenceAndSnapping) {
  const double tol = 1e-3;
  // Puts (d, d) at a distance of 0.8·tol from the origin. The checks below show that the limit
  // itself no longer coincides, and that the true distance counts rather than each coordinate
  // separately.
  const double d = 0.8 * tol / std::sqrt(2.0);
  EXPECT_TRUE(PointsCoincide({0, 0}, {d, d}, tol));
  EXPECT_FALSE(PointsCoincide({0, 0}, {tol, 0}, tol));
  EXPECT_FALSE(PointsCoincide({0, 0}, {0.75 * tol, 0.75 * tol}, tol));  // 1.06·tol apart

  // Crossing within 1e-10 of the end of the first segment: exactly 1.
  const TSegmentIntersection x = IntersectSegments({{0, 0}, {1, 0}}, {{1 - 1e-10, -1}, {1 - 1e-10, 1}}, 1e-9);
  // Kind 2 is a single common point; the next test shows 1 for none and 3 for a shared stretch. TB
  // is 0.5 because the second segment runs from -1 to 1 and is crossed at 0.
  EXPECT_EQ(x.Kind, 2);
  EXPECT_EQ(x.TA, 1.0);
  EXPECT_EQ(x.TB, 0.5);
  // -2e-9 lies too far from 0 to be snapped and comes back unchanged, while 5e-10 becomes exactly
  // 0.
  EXPECT_EQ(SnapParameter(-2e-9), -2e-9);
  EXPECT_EQ(SnapParameter(5e-10), 0.0);
}

TEST(PlatePolygonPredicates, CollinearSegments) {
  const double tol = 1e-9;
  // Collinear segments that share just an end point give a point, not a stretch of zero length.
  const TSegmentIntersection end = IntersectSegments({{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, tol);
  EXPECT_EQ(end.Kind, 2);
  // The stretch from x = 1 to x = 2 is the second half of the first segment (0.5 to 1) and the
  // first half of the second (0 to 0.5).
  const TSegmentIntersection piece = IntersectSegments({{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, tol);
  EXPECT_EQ(piece.Kind, 3);
  EXPECT_EQ(piece.TA, 0.5);
  EXPECT_EQ(piece.TA2, 1.0);
  EXPECT_EQ(piece.TB, 0.0);
  EXPECT_EQ(piece.TB2, 0.5);
  EXPECT_EQ(piece.P.X, 1);
  EXPECT_EQ(piece.P2.X, 2);
  // The same segment run backwards: TA and TA2 still go from 0 to 1, following the first segment's
  // direction.
  const TSegmentIntersection reversed = IntersectSegments({{0, 0}, {2, 1}}, {{2, 1}, {0, 0}}, tol);
  EXPECT_EQ(reversed.Kind, 3);
  EXPECT_EQ(reversed.TA, 0);
  EXPECT_EQ(reversed.TA2, 1);
  EXPECT_EQ(IntersectSegments({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, tol).Kind, 1);
}

TEST(PlatePolygonPredicates, PointInPolygonAndValidity) {
  const double tol = 1e-9;
  // A square with a notch down to the vertex (2, 2): the ray from (1, 2) passes that vertex.
  const TXYPolygon notched{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
  struct Case {
    TXYPt p;
    bool inside;
  };
  // Points on the boundary count as inside: (2, 0) on an edge, (4, 4) at a vertex, (3, 3) on the
  // notch's edge. (2, 3) and (2, 2.5) lie in the notch, within the outline's extent but outside
  // the polygon.
  for (const Case& c : {Case{{1, 2}, true}, Case{{3, 2}, true}, Case{{2, 3}, false}, Case{{2, 0}, true},
                        Case{{4, 4}, true}, Case{{3, 3}, true}, Case{{5, 1}, false}, Case{{2, 2.5}, false}})
    EXPECT_EQ(PointInPolygon(c.p, notched, NotComputedBox(), tol), c.inside) << c.p.X << "," << c.p.Y;

  EXPECT_TRUE(IsValidPolygon({{0, 0}, {1, 0}, {0, 1}}, tol));
  // Polygons are listed open: repeating the first vertex at the end makes them invalid.
  EXPECT_FALSE(IsValidPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, tol));
  EXPECT_FALSE(IsValidPolygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, tol));  // bow-tie
  EXPECT_FALSE(IsValidPolygon({{0, 0}, {1, 0}}, tol));
  EXPECT_TRUE(IsValidPolygon(notched, tol));
  EXPECT_EQ(PolygonOrientation(Rect(0, 0, 1, 1)), 1);
  // Direction 1 is counter-clockwise and 2 clockwise. The triangle is clockwise, so 1 reverses the
  // whole list and 2 returns it untouched.
  EXPECT_TRUE(Same(OrientPolygon(1, {{0, 0}, {0, 1}, {1, 0}}), {{1, 0}, {0, 1}, {0, 0}}));
  EXPECT_TRUE(Same(OrientPolygon(2, {{0, 0}, {0, 1}, {1, 0}}), {{0, 0}, {0, 1}, {1, 0}}));
}

TXYPtList List(const TXYPolygon& P) { return TXYPtList(std::span<const TXYPt>(P)); }

TXYPolygon Piece(const TWRCollection& C, std::int32_t I) {
  const auto* list = static_cast<const TXYPtList*>(C.GetItem(I));
  TXYPolygon p;
  // Walks the list's own index range, both ends included, instead of assuming that it starts at 0.
  for (std::int32_t k = list->GetBaseIndex(); k <= list->GetLastIndex(); ++k) p.push_back(list->GetPoint(k));
  return p;
}

TEST(PlatePolygonIntersection, WholeInputsComeBackInTheirOwnOrder) {
  const TXYPolygon element{{1, 1}, {1, 2}, {2, 2}, {2, 1}};  // clockwise
  const THXPolygon outline{std::span<const TXYPt>(element)};
  auto inside = IntersectPolygonLists(outline, List(Rect(0, 0, 5, 5)));
  ASSERT_TRUE(inside);
  ASSERT_EQ(inside->GetCount(), 1);
  // The element lies wholly inside the load and keeps its clockwise order; it is not turned round
  // as cut pieces are.
  EXPECT_TRUE(Same(Piece(*inside, 0), element));

  const TXYPolygon load{{1.2, 1.2}, {1.8, 1.2}, {1.5, 1.8}};
  auto small = IntersectPolygonLists(outline, List(load));
  ASSERT_TRUE(small);
  EXPECT_TRUE(Same(Piece(*small, 0), load));

  // Identical outlines, the load listed from another vertex and the other way round.
  auto same = IntersectPolygonLists(outline, List({{2, 2}, {1, 2}, {1, 1}, {2, 1}}));
  ASSERT_TRUE(same);
  ASSERT_EQ(same->GetCount(), 1);
  // With equal outlines it is the element's listing that comes back, not the load's.
  EXPECT_TRUE(Same(Piece(*same, 0), element));
}

TEST(PlatePolygonIntersection, TouchingGivesNothing) {
  const THXPolygon element{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Contact without area gives a null result rather than an empty collection, so callers must test
  // the pointer before asking for a count.
  EXPECT_FALSE(IntersectPolygonLists(element, List(Rect(1, 0, 2, 1))));      // a shared edge
  EXPECT_FALSE(IntersectPolygonLists(element, List(Rect(1, 0.25, 2, 0.5))));  // part of an edge
  EXPECT_FALSE(IntersectPolygonLists(element, List(Rect(1, 1, 2, 2))));      // a shared vertex
  EXPECT_FALSE(IntersectPolygonLists(element, List(Rect(3, 3, 4, 4))));      // apart
  // The gap of 1e-6 is a thousand times the tolerance, so the rectangles are truly apart; this
  // function returns an empty vector instead of null.
  EXPECT_TRUE(IntersectPolygons(Rect(0, 0, 1, 1), Rect(1 + 1e-6, 0, 2, 1), 1e-9).empty());
}

TEST(PlatePolygonIntersection, CornerOverlapAndALoadCrossingTwice) {
  const THXPolygon element{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  auto corner = IntersectPolygonLists(element, List(Rect(1, 1, 3, 3)));
  ASSERT_TRUE(corner);
  ASSERT_EQ(corner->GetCount(), 1);
  const TXYPolygon overlap = Piece(*corner, 0);
  ASSERT_EQ(overlap.size(), 4u);
  EXPECT_NEAR(SignedArea(overlap), 1.0, 1e-12);
  // The first vertex of a cut piece is not fixed, so the corners are checked against the square
  // from (1, 1) to (2, 2) rather than in order.
  for (const TXYPt& p : overlap) EXPECT_TRUE(p.X >= 1 && p.X <= 2 && p.Y >= 1 && p.Y <= 2);

  // A U whose two arms (x 0.25..0.75 and 1.25..1.75) reach down across the element's top edge.
  const TXYPolygon u{{0.25, 1.5}, {0.25, 3}, {1.75, 3}, {1.75, 1.5}, {1.25, 1.5}, {1.25, 2.5}, {0.75, 2.5}, {0.75, 1.5}};
  auto arms = IntersectPolygonLists(element, List(u));
  ASSERT_TRUE(arms);
  ASSERT_EQ(arms->GetCount(), 2);
  double total = 0;
  for (std::int32_t i = 0; i < 2; ++i) {
    const TXYPolygon p = Piece(*arms, i);
    // Each arm is 0.5 wide and reaches from y = 1.5 to the element's edge at y = 2, so 0.5 x 0.5 =
    // 0.25. The U is listed clockwise, yet its pieces must come out counter-clockwise, since the
    // area is compared with its sign.
    EXPECT_NEAR(SignedArea(p), 0.25, 1e-12);
    total += SignedArea(p);
  }
  EXPECT_NEAR(total, 0.5, 1e-12);
}

TEST(PlatePolygonIntersection, InvalidPolygonsAreRefused) {
  const THXPolygon element{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  try {
    // The load repeats its first vertex, which is reported as 437; the bow-tie element further
    // down is reported as 436, so the number tells which argument was bad.
    IntersectPolygonLists(element, List({{0, 0}, {2, 0}, {2, 2}, {0, 0}}));
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("NRPoly (437)"), std::string::npos) << e.what();
  }
  try {
    IntersectPolygonLists(THXPolygon{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, List(Rect(0, 0, 1, 1)));
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("NRPoly (436)"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(IsValidPolygonList(nullptr));
  const TXYPtList square = List(Rect(0, 0, 1, 1));
  EXPECT_TRUE(IsValidPolygonList(&square));
  // The tolerance is 1e-9 times the size but never below 1e-9: 10 gives 1e-8, while 0.1 stays at
  // 1e-9.
  EXPECT_EQ(ToleranceFromSize(10), 1e-9 * 10);
  EXPECT_EQ(ToleranceFromSize(0.1), 1e-9);
  // Both lists together span 3 by 4, whose diagonal is 5, hence 5e-9.
  EXPECT_DOUBLE_EQ(PointListPairTolerance(List(Rect(0, 0, 3, 1)), List(Rect(1, 2, 2, 4))), 5e-9);
}

TEST(PlatePolygonIntersection, EdgesAndVerticesOnTheOtherBoundary) {
  struct Case {
    TXYPolygon load;
    double area;
  };
  const TXYPolygon element = Rect(0, 0, 2, 2);
  // The first triangle has area 2 and loses a tip of 0.5 beyond x = 2. The next diamond only
  // touches at (2, 1). The one after it passes through all four corners and so holds the whole
  // element, and the last, of area 4, loses a tip of 0.5 above and below.
  for (const Case& c : {Case{Rect(1, 0, 3, 1), 1.0}, Case{Rect(0, 0, 2, 1), 2.0}, Case{Rect(-1, -1, 1, 3), 2.0},
                        Case{{{1, 0}, {3, 1}, {1, 2}}, 1.5}, Case{{{2, 1}, {3, 0}, {4, 1}, {3, 2}}, 0.0},
                        Case{{{-1, 1}, {1, -1}, {3, 1}, {1, 3}}, 4.0}, Case{{{0, 1}, {1, -1}, {2, 1}, {1, 3}}, 3.0}}) {
    double area = 0;
    for (const TXYPolygon& piece : IntersectPolygons(element, c.load, 1e-9)) {
      area += std::fabs(SignedArea(piece));
    }
    EXPECT_NEAR(area, c.area, 1e-12) << c.load[0].X << "," << c.load[0].Y;
  }
}

// The convex Clip clipped to the convex, counter-clockwise Window.
TXYPolygon SutherlandHodgman(TXYPolygon Clip, const TXYPolygon& Window) {
  for (std::size_t e = 0; e < Window.size() && !Clip.empty(); ++e) {
    const TXYPt a = Window[e], b = Window[(e + 1) % Window.size()];
    // Positive to the left of the edge from a to b, which is the inner side only when the window
    // runs counter-clockwise.
    auto side = [&](const TXYPt& p) { return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X); };
    TXYPolygon out;
    for (std::size_t i = 0; i < Clip.size(); ++i) {
      const TXYPt p = Clip[i], q = Clip[(i + 1) % Clip.size()];
      const double sp = side(p), sq = side(q);
      if (sp >= 0) out.push_back(p);
      if ((sp >= 0) != (sq >= 0)) {
        // The signs differ here, so the divisor cannot be zero. With sp = 1 and sq = -3 the
        // crossing lies at t = 0.25 from p to q.
        const double t = sp / (sp - sq);
        out.push_back({p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t});
      }
    }
    // What one window edge leaves is the input for the next; the loop ends early once nothing is
    // left.
    Clip = std::move(out);
  }
  return Clip;
}

// Points on an ellipse with half-axes r and 0.8·r, taken by rising angle, so the polygon is convex
// and counter-clockwise and can serve as a clip window. Angles that fall almost together can give
// an invalid polygon, so callers check it before use.
TXYPolygon RandomConvex(std::mt19937& Random, int N) {
  std::uniform_real_distribution<double> u(0, 1);
  const double cx = 4 * u(Random), cy = 4 * u(Random), r = 0.5 + 2 * u(Random);
  std::vector<double> angles;
  for (int i = 0; i < N; ++i) angles.push_back(2 * M_PI * u(Random));
  std::sort(angles.begin(), angles.end());
  TXYPolygon p;
  for (double a : angles) p.push_back({cx + r * std::cos(a), cy + r * 0.8 * std::sin(a)});
  return p;
}

TEST(PlatePolygonIntersection, RandomConvexPairsMatchAnIndependentClip) {
  // The fixed seed repeats the same trials on each run, so the trial number printed on a failure
  // can be found again.
  std::mt19937 random(437);
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    // The first polygon has 3 or 4 vertices, the second 4 to 20.
    const TXYPolygon a = RandomConvex(random, 3 + trial % 2), b = RandomConvex(random, 4 + trial % 17);
    const double tol = 1e-9 * 10;
    if (!IsValidPolygon(a, tol) || !IsValidPolygon(b, tol) || std::fabs(SignedArea(a)) < 1e-3) continue;
    const double expected = std::fabs(SignedArea(SutherlandHodgman(b, a)));
    double area = 0;
    for (const TXYPolygon& piece : IntersectPolygons(a, b, tol)) area += std::fabs(SignedArea(piece));
    EXPECT_NEAR(area, expected, 1e-9) << trial;
    ++compared;
  }
  // Guards against the filter above skipping so many pairs that the test would pass with little
  // compared.
  EXPECT_GT(compared, 300);
}

// Star-shaped loads of 20 vertices (not convex) against convex elements: the clip of a simple
// polygon by a convex window has the right area even where its output runs along the window.
TEST(PlatePolygonIntersection, RandomStarLoadsMatchTheClipInArea) {
  std::mt19937 random(20);
  std::uniform_real_distribution<double> u(0, 1);
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const TXYPolygon element = RandomConvex(random, 4);
    TXYPolygon star;
    const double cx = 4 * u(random), cy = 4 * u(random);
    for (int k = 0; k < 20; ++k) {
      // The jitter stays below 0.8 of a step, so the angles keep rising and the outline goes once
      // round its centre without crossing itself.
      const double a = 2 * M_PI * (k + 0.8 * u(random)) / 20, r = 0.3 + 2.5 * u(random);
      star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    const double tol = 1e-8;
    if (!IsValidPolygon(element, tol) || !IsValidPolygon(star, tol) || std::fabs(SignedArea(element)) < 1e-3) continue;
    // The star is the polygon being cut and the element the window, because only the window has to
    // be convex.
    const double expected = std::fabs(SignedArea(SutherlandHodgman(star, element)));
    double area = 0;
    for (const TXYPolygon& piece : IntersectPolygons(element, star, tol)) {
      EXPECT_GT(SignedArea(piece), 0) << trial;
      area += std::fabs(SignedArea(piece));
    }
    EXPECT_NEAR(area, expected, 1e-9) << trial;
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

// Two star-shaped polygons (neither convex): the area of A ∩ B is the sum over A's fan of
// triangles about its centre of each triangle's clip of B.
TEST(PlatePolygonIntersection, RandomStarPairsMatchTheTriangleClipsInArea) {
  std::mt19937 random(21);
  std::uniform_real_distribution<double> u(0, 1);
  // Hands the centre back as well, since the fan of triangles below needs it.
  auto star = [&](TXYPt& Centre, int N) {
    Centre = {4 * u(random), 4 * u(random)};
    TXYPolygon p;
    for (int k = 0; k < N; ++k) {
      const double a = 2 * M_PI * (k + 0.8 * u(random)) / N, r = 0.3 + 2.5 * u(random);
      p.push_back({Centre.X + r * std::cos(a), Centre.Y + r * std::sin(a)});
    }
    return p;
  };
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    TXYPt ca, cb;
    const TXYPolygon a = star(ca, 6 + trial % 7), b = star(cb, 12);
    const double tol = 1e-8;
    if (!IsValidPolygon(a, tol) || !IsValidPolygon(b, tol)) continue;
    double expected = 0;
    // The triangles from the centre to each edge do not overlap and together fill the star. Each
    // is convex and counter-clockwise, so it is a valid window even though the star is not.
    for (std::size_t i = 0; i < a.size(); ++i)
      expected += std::fabs(SignedArea(SutherlandHodgman(b, {ca, a[i], a[(i + 1) % a.size()]})));
    double area = 0;
    for (const TXYPolygon& piece : IntersectPolygons(a, b, tol)) area += std::fabs(SignedArea(piece));
    EXPECT_NEAR(area, expected, 1e-9) << trial;
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

// Elements and loads on a unit grid, so that vertices fall on the other outline and edges run
// along each other: rectangles against convex grid polygons.
TEST(PlatePolygonIntersection, GridAlignedPairsMatchTheClipInArea) {
  std::mt19937 random(22);
  std::uniform_int_distribution<int> c(0, 4);
  int compared = 0;
  for (int trial = 0; trial < 600; ++trial) {
    int x0 = c(random), x1 = c(random), y0 = c(random), y1 = c(random);
    if (x0 == x1 || y0 == y1) continue;
    // Ordering the corners keeps Rect counter-clockwise, as the clip window requires.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const TXYPolygon element = Rect(x0, y0, x1, y1);
    // A convex load: the hull of a few grid points.
    std::vector<TXYPt> pts;
    for (int k = 0; k < 6; ++k) pts.push_back({double(c(random)), double(c(random))});
    std::sort(pts.begin(), pts.end(), [](const TXYPt& a, const TXYPt& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    auto cross = [](const TXYPt& o, const TXYPt& a, const TXYPt& b) { return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X); };
    TXYPolygon hull;
    // The first pass builds the lower chain from left to right, the second the upper chain from
    // the reversed points, which gives a counter-clockwise hull. Popping at a cross product of 0
    // also drops repeated points and points along an edge.
    for (int pass = 0; pass < 2; ++pass) {
      // Keeps the second pass from removing vertices that belong to the first chain.
      const std::size_t start = hull.size();
      for (const TXYPt& p : pts) {
        while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
        hull.push_back(p);
      }
      // The last point of each chain is the first of the next and would otherwise appear twice.
      hull.pop_back();
      std::reverse(pts.begin(), pts.end());
    }
    const double tol = 1e-8;
    // Grid points that all coincide or lie on one line leave fewer than three hull vertices.
    if (hull.size() < 3 || !IsValidPolygon(hull, tol)) continue;
    const double expected = std::fabs(SignedArea(SutherlandHodgman(hull, element)));
    double area = 0;
    for (const TXYPolygon& piece : IntersectPolygons(element, hull, tol)) area += std::fabs(SignedArea(piece));
    EXPECT_NEAR(area, expected, 1e-9) << trial << " element " << x0 << y0 << x1 << y1;
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

}  // namespace
