// Whole generation runs through the caller's interfaces, checked on the handed-back mesh alone:
// orientation, covered area, edge use, shared boundaries, angles, and defined failures.

#include "MockShapes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace velt::meshgen::test {
namespace {


// Two extremes of the element list. A model with one node and no region counts as a successful run
// with an empty result, and a mesh of triangles marks the unused fourth corner of each element
// with -1. The second model also checks what the run writes back to the region, its lines and its
// nodes.
TEST(Generation, NoRegionGivesAnEmptyMeshAndATriangleHasNoFourthNode) {
  MockData empty;
  AddNode(empty, 0, 0);
  const Outcome none = Generate(empty);
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(empty.Generovano, VARIANT_TRUE);
  EXPECT_TRUE(none.elements.empty());

  MockData d;
  Polygon(d, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 1.0);
  const Outcome o = Generate(d);
  ASSERT_EQ(o.code, 0);
  for (const Quad& q : o.elements) EXPECT_EQ(q.n[3], -1);
  EXPECT_EQ(d.Regions[0].Vysledne, so_Gen);
  // The model has a single region, so that region's own element list has to account for the whole
  // mesh.
  EXPECT_EQ(d.Regions[0].Prvky.size(), o.elements.size());
  // Each line's points run from its start node to its end node along it.
  for (const MockLine& l : d.Lines) {
    // Both ends must be present. The assertion also ends the test before front() and back() could
    // be called on an empty list.
    ASSERT_GE(l.Body.size(), 2u);
    // Compared without a tolerance: a line's end point has to carry the node's coordinates
    // unchanged, so that lines meeting in a node get the very same position.
    EXPECT_EQ(d.BX[l.Body.front()], d.Nodes[l.Start].X);
    EXPECT_EQ(d.BY[l.Body.front()], d.Nodes[l.Start].Y);
    EXPECT_EQ(d.BX[l.Body.back()], d.Nodes[l.End].X);
    EXPECT_EQ(d.BY[l.Body.back()], d.Nodes[l.End].Y);
  }
  for (const MockNode& n : d.Nodes) {
    // BodSite indexes BX and BY just below, so a node that became no mesh point (-1) has to stop
    // the test here.
    ASSERT_GE(n.BodSite, 0);
    EXPECT_EQ(d.BX[n.BodSite], n.X);
    EXPECT_EQ(d.BY[n.BodSite], n.Y);
  }
}

TEST(Generation, RegionsAreMeshedInPassOrderAndTheirMessagesSaySo) {
  // Region 1 asks for triangles, regions 2 and 3 for quadrilaterals (five-sided: no grid).
  MockData d;
  Polygon(d, {{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1.0);
  Polygon(d, {{3, 0}, {6, 0}, {6, 3}, {4.5, 4}, {3, 3}}, 1.0, ts_JenCtyruhelniky);
  Polygon(d, {{6, 0}, {9, 0}, {9, 3}, {7.5, 4}, {6, 3}}, 1.0, ts_JenCtyruhelniky);
  const Outcome o = Generate(d);
  ASSERT_EQ(o.code, 0);
  std::vector<std::string> regions;
  for (const std::string& t : o.texts)
    if (t.starts_with("    1")) regions.push_back(t);
  // The second number runs 2, 3, 1: the two quadrilateral regions come first, in the order they
  // were added, and the triangle region last although it was added first. Comparing whole vectors
  // pins the number of these messages as well as their order.
  EXPECT_EQ(regions, (std::vector<std::string>{"    1    2    2    3    3", "    1    3    2    3    3",
                                               "    1    1    2    3    3"}));
}

TEST(Generation, AdjacentHolesAreMeshedAroundAsOne) {
  MockData d;
  const int r = Polygon(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0);
  // The last argument is the region this polygon is cut out of. Both holes name the same region
  // and have the side from (5, 3) to (5, 6) in common.
  Polygon(d, {{2, 3}, {5, 3}, {5, 6}, {2, 6}}, 1.0, ts_JenTrojuhelniky, r);
  Polygon(d, {{5, 3}, {8, 3}, {8, 6}, {5, 6}}, 1.0, ts_JenTrojuhelniky, r);
  const Outcome o = Generate(d);
  ASSERT_EQ(o.code, 0);
  // Each hole is 3 x 3, so 82 of the 100 remain; the tolerance is relative to those 82.
  EXPECT_NEAR(o.report.area, 100 - 18, 1e-9 * 82);
  EXPECT_TRUE(o.report.all_ccw);
  EXPECT_EQ(o.report.overused_edges, 0);
  // No element reaches into the joined hole: no point of x = 5 between y = 3 and 6 but its ends.
  for (const Quad& q : o.elements)
    for (int k = 0; k < q.Count(); ++k) {
      const double x = d.BX[q.n[k]], y = d.BY[q.n[k]];
      EXPECT_FALSE(std::fabs(x - 5) < 1e-9 && y > 3 + 1e-9 && y < 6 - 1e-9);
    }
}

// The left region takes each element kind in turn while the right one stays with triangles, so the
// common line is checked between like and unlike neighbours.
TEST(Generation, NeighbouringRegionsWithAHoleCoverTheirAreaAndShareTheirLine) {
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(kSiteNames[s]);
    MockData d;
    const int left = Polygon(d, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, 0.6, kSites[s]);
    Polygon(d, {{1.5, 1.5}, {3.5, 1.5}, {3.5, 3}, {1.5, 3}}, 0.6, kSites[s], left);
    const int right = Polygon(d, {{5, 0}, {9, 0}, {9, 5}, {5, 5}}, 0.6, ts_JenTrojuhelniky);
    const Outcome o = Generate(d);
    ASSERT_EQ(o.code, 0);
    EXPECT_TRUE(o.report.all_ccw);
    EXPECT_EQ(o.report.overused_edges, 0);
    // The left region is 5 x 5 = 25, its hole 2 x 1.5 = 3 and the right region 4 x 5 = 20.
    EXPECT_NEAR(o.report.area, 25 - 3 + 20, 1e-9 * 42);
    // The left region alone, 25 - 3. The total above would not show ground that had passed from
    // one region to the other.
    EXPECT_NEAR(CheckMesh(d.BX, d.BY, OfRegion(d, o, left)).area, 22, 1e-9 * 22);
    // The points on the common line x = 5 are the same for both regions.
    auto on_line = [&](int region) {
      std::set<int> pts;
      for (const Quad& q : OfRegion(d, o, region))
        for (int k = 0; k < q.Count(); ++k)
          if (std::fabs(d.BX[q.n[k]] - 5) < 1e-9) pts.insert(q.n[k]);
      return pts;
    };
    // The sets hold point numbers, not coordinates: two points at the same place with different
    // numbers would look joined but make the sets differ.
    EXPECT_EQ(on_line(left), on_line(right));
    // 5 / 0.6 is about 8.3, and eight divisions already give nine points.
    EXPECT_GE(on_line(left).size(), 9u);
    // The boundary of the union is the only edge used once: outer 28 and hole 7 in length.
    double boundary = 0;
    std::map<std::pair<int, int>, int> used;
    // Edges are counted with their direction. Two counter-clockwise elements run through their
    // common edge in opposite directions, so an edge whose reverse is absent lies on the boundary.
    for (const Quad& q : o.elements)
      for (int k = 0; k < q.Count(); ++k) ++used[{q.n[k], q.n[(k + 1) % q.Count()]}];
    for (auto [e, c] : used)
      if (!used.count({e.second, e.first})) boundary += std::hypot(d.BX[e.second] - d.BX[e.first], d.BY[e.second] - d.BY[e.first]);
    // The outline is 2 x (9 + 5) = 28 and the hole 2 x (2 + 1.5) = 7. If the regions did not share
    // their edges on x = 5, those edges would be added from both sides and the sum would come out
    // too long.
    EXPECT_NEAR(boundary, 28 + 7, 1e-9);
  }
}

TEST(Generation, AGridBeyondTheTablesEndsTheRunInsteadOfLeavingHoles) {
  // A four-sided patch of quadrilaterals divided 300 x 300: the grid needs 90,601 points.
  MockData d;
  const int r = Polygon(d, {{0, 0}, {30, 0}, {30, 30}, {0, 30}}, 0.1, ts_JenCtyruhelniky);
  // The division is set by count on each line: 300 parts a side make 301 x 301 = 90,601 grid
  // points.
  for (MockLine& l : d.Lines) l.Typ = dl_Poctem, l.Pocet = 300;
  const Outcome o = Generate(d);
  EXPECT_EQ(o.code, kStructuredStopped);
  EXPECT_EQ(d.Generovano, VARIANT_FALSE);
  // A stopped run must hand back no partial mesh, neither in the model's list nor in the region's.
  EXPECT_TRUE(d.Prvky.empty());
  EXPECT_TRUE(d.Regions[r].Prvky.empty());
}

TEST(Generation, RandomPolygonsWithHolesAreCoveredExactly) {
  // The fixed seed repeats the same shapes with a given standard library. The generator runs on
  // through both loops, so each element kind gets its own polygon, and adding or dropping a draw
  // changes the shapes after it.
  std::mt19937 random(45);
  std::uniform_real_distribution<double> radius(6, 10), hole(1, 2.5), unit(0, 1);
  for (int trial = 0; trial < 4; ++trial)
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE("polygon " + std::to_string(trial) + ", " + kSiteNames[s]);
      // A star-shaped outline about the origin and a hole about it, both with random corners.
      const int n = 5 + trial * 2, m = 3 + trial;
      std::vector<XY> outer, inner;
      double area = 0;
      for (int k = 0; k < n; ++k) {
        // The random part is at most 0.3 of a step, so the angles keep rising and the outline
        // cannot cross itself. Neighbours are at most 1.3 steps apart: with five corners that is
        // 93.6 degrees, and a side between two corners at radius 6 still passes about 4.1 from the
        // origin, clear of the hole's largest radius of 2.5.
        const double a = 2 * M_PI * (k + 0.3 * unit(random)) / n, r = radius(random);
        outer.emplace_back(std::round(r * std::cos(a) * 100) / 100, std::round(r * std::sin(a) * 100) / 100);
      }
      for (int k = 0; k < m; ++k) {
        const double a = 2 * M_PI * (k + 0.3 * unit(random)) / m, r = hole(random);
        inner.emplace_back(std::round(r * std::cos(a) * 100) / 100, std::round(r * std::sin(a) * 100) / 100);
      }
      // Twice the signed area by the cross products of successive corners. Both outlines run
      // counter-clockwise, so both sums are positive and the hole's is subtracted. The corners
      // were rounded beforehand, so this is the area of exactly the polygons handed to the
      // generator.
      for (const auto* p : {&outer, &inner}) {
        double a2 = 0;
        for (std::size_t i = 0; i < p->size(); ++i)
          a2 += (*p)[i].first * (*p)[(i + 1) % p->size()].second - (*p)[(i + 1) % p->size()].first * (*p)[i].second;
        area += (p == &outer ? 1 : -1) * a2 / 2;
      }
      MockData d;
      const int r = Polygon(d, outer, 0.8, kSites[s]);
      Polygon(d, inner, 0.8, kSites[s], r);
      const Outcome o = Generate(d);
      ASSERT_EQ(o.code, 0);
      EXPECT_TRUE(o.report.all_ccw);
      EXPECT_EQ(o.report.overused_edges, 0);
      EXPECT_NEAR(o.report.area, area, 1e-9 * area);
    }
}

TEST(Generation, QualityOfTypicalModels) {
  struct Model {
    const char* what;
    std::function<void(MockData&, T2DGenTypSite)> build;
    double area;  // 0 where a curved boundary makes the meshed area differ
  };
  const std::vector<Model> models = {
      {"square", [](MockData& d, T2DGenTypSite s) { Polygon(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0, s); }, 100},
      {"L-shape", [](MockData& d, T2DGenTypSite s) { Polygon(d, {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 8}, {0, 8}}, 0.8, s); }, 39},
      {"three-layer slope",
       [](MockData& d, T2DGenTypSite s) {
         Polygon(d, {{0, 0}, {30, 0}, {30, 4}, {0, 4}}, 1.5, s);
         Polygon(d, {{0, 4}, {30, 4}, {30, 8}, {0, 8}}, 1.5, s);
         // Up to y = 10 this layer is 30 x 2 = 60. Above it stand a block of 10 x 4 = 40 and,
         // under the slope from (18, 10) to (10, 14), a triangle of 8 x 4 / 2 = 16.
         Polygon(d, {{0, 8}, {30, 8}, {30, 10}, {18, 10}, {10, 14}, {0, 14}}, 1.5, s);
       },
       120 + 120 + 60 + 40 + 16},
      {"square with a tunnel",
       [](MockData& d, T2DGenTypSite s) {
         const int r = Polygon(d, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, 1.0, s);
         Circle(d, 10, 10, 3, 1.0, r, s);
       },
       0},
  };
  std::printf("%-22s %-15s %9s %12s %9s\n", "model", "mesh", "elements", "min angle", "aspect");
  for (const Model& m : models)
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE(std::string(m.what) + ", " + kSiteNames[s]);
      MockData d;
      m.build(d, kSites[s]);
      const Outcome o = Generate(d);
      ASSERT_EQ(o.code, 0);
      const MeshReport& r = o.report;
      std::printf("%-22s %-15s %9zu %12.1f %9.2f\n", m.what, kSiteNames[s], o.elements.size(), r.min_angle, r.max_aspect);
      EXPECT_TRUE(r.all_ccw);
      EXPECT_EQ(r.overused_edges, 0);
      if (m.area > 0) {
        EXPECT_NEAR(r.area, m.area, 1e-9 * m.area);
      }
      // Floors: triangles (and the triangles a mixed mesh keeps) 20 degrees, quadrilateral
      // corners 30 degrees; no element longer than three times its height.
      EXPECT_GE(r.min_angle, s == 2 ? 30.0 : 20.0);
      EXPECT_LE(r.max_aspect, 3.0);
    }
}

TEST(Generation, AFullCirclesPointListIsClosed) {
  MockData d;
  Circle(d, 0, 0, 2, 0.5, -1);
  const Outcome o = Generate(d);
  ASSERT_EQ(o.code, 0);
  const std::vector<std::int32_t>& body = d.Lines[0].Body;
  // Three distinct points and the repeated first one are the least a closed outline can have;
  // body[1] below relies on this too.
  ASSERT_GE(body.size(), 4u);
  EXPECT_EQ(body.front(), body.back());
  // One point fewer in the set than in the list means that the closing point is the only repeated
  // one.
  EXPECT_EQ(std::set<int>(body.begin(), body.end()).size(), body.size() - 1);
  // It begins at the start angle 0, that is at (2, 0), and runs counter-clockwise.
  EXPECT_NEAR(d.BX[body[0]], 2, 1e-9);
  EXPECT_NEAR(d.BY[body[0]], 0, 1e-9);
  EXPECT_GT(d.BY[body[1]], 0);
}

TEST(Generation, RenumberingNeverWidensTheProfile) {
  // low[i] becomes the smallest point number found in an element together with point i, or i
  // itself. The profile adds i - low[i] + 1 over the points, and the band is the largest
  // difference within an element. A lone triangle on points 0, 1 and 5 gives these three points 1,
  // 2 and 6, and a band of 5.
  auto profile = [](const MockData& d, const Outcome& o) {
    std::vector<int> low(d.BX.size());
    for (std::size_t i = 0; i < low.size(); ++i) low[i] = static_cast<int>(i);
    int band = 0;
    for (const Quad& q : o.elements)
      for (int a = 0; a < q.Count(); ++a)
        for (int b = 0; b < q.Count(); ++b) {
          low[q.n[a]] = std::min(low[q.n[a]], q.n[b]);
          // Each pair is visited in both orders, so the signed difference is enough.
          band = std::max(band, q.n[a] - q.n[b]);
        }
    long long p = static_cast<long long>(low.size());
    for (std::size_t i = 0; i < low.size(); ++i) p += static_cast<long long>(i) - low[i];
    return std::pair{p, band};
  };
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(kSiteNames[s]);
    MockData plain, renumbered;
    for (MockData* d : {&plain, &renumbered}) {
      const int r = Polygon(*d, {{0, 0}, {12, 0}, {12, 6}, {0, 6}}, 0.7, kSites[s]);
      Polygon(*d, {{4, 2}, {8, 2}, {6, 4}}, 0.7, kSites[s], r);
    }
    // The two models are built alike and differ in this flag alone, so a difference in the results
    // comes from the renumbering.
    renumbered.Renumbering = VARIANT_TRUE;
    const Outcome a = Generate(plain), b = Generate(renumbered);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(b.code, 0);
    // Renumbering may change point numbers but not the mesh: the element count and the area have
    // to stay.
    EXPECT_EQ(a.elements.size(), b.elements.size());
    EXPECT_NEAR(a.report.area, b.report.area, 1e-9);
    EXPECT_TRUE(b.report.all_ccw);
    EXPECT_LE(profile(renumbered, b).first, profile(plain, a).first);
    EXPECT_LE(profile(renumbered, b).second, profile(plain, a).second);
    // The comparisons above also hold when no number changes; this message shows that the
    // renumbering step was reported.
    EXPECT_NE(std::find(b.texts.begin(), b.texts.end(), "    6    0    0    0    0"), b.texts.end());
  }
}

// Either outcome is accepted for each case. What is pinned is that the results agree: code 0 comes
// with a sound mesh and the flag set, and another code must be negative, with the flag cleared and
// no elements.
TEST(Generation, DegenerateModelsEndInAValidMeshOrADefinedFailure) {
  struct Case {
    const char* what;
    std::function<void(MockData&)> build;
  };
  const std::vector<Case> cases = {
      {"sliver 10 x 0.001", [](MockData& d) { Polygon(d, {{0, 0}, {10, 0}, {10, 0.001}, {0, 0.001}}, 1.0); }},
      {"points 1e-7 off a line", [](MockData& d) { Polygon(d, {{0, 0}, {5, 1e-7}, {10, 0}, {10, 5}, {0, 5}}, 1.0); }},
      {"hole along the outer edge",
       [](MockData& d) {
         const int r = Polygon(d, {{0, 0}, {4, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0);
         // The hole's lower side covers half of the outer line from (0, 0) to (4, 0): it ends in
         // that line's node at x = 4 but begins at x = 2, where the outer outline has no node.
         Polygon(d, {{2, 0}, {4, 0}, {4, 3}, {2, 3}}, 1.0, ts_JenTrojuhelniky, r);
       }},
      {"hole touching at a vertex",
       [](MockData& d) {
         const int r = Polygon(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0);
         // The corner (10, 5) lies inside the outer side x = 10, again with no node of the outline
         // there.
         Polygon(d, {{10, 5}, {7, 6}, {7, 4}}, 1.0, ts_JenTrojuhelniky, r);
       }},
      {"two holes sharing an edge",
       [](MockData& d) {
         const int r = Polygon(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0, ts_JenCtyruhelniky);
         Polygon(d, {{2, 2}, {5, 2}, {5, 5}, {2, 5}}, 1.0, ts_JenCtyruhelniky, r);
         Polygon(d, {{5, 2}, {8, 2}, {8, 5}, {5, 5}}, 1.0, ts_JenCtyruhelniky, r);
       }},
      {"zero-area region", [](MockData& d) { Polygon(d, {{0, 0}, {5, 0}, {10, 0}}, 1.0); }},
      {"arc radius below the coincidence distance",
       [](MockData& d) {
         const int r = Polygon(d, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0);
         Circle(d, 5, 5, 1e-7, 1.0, r);
       }},
      {"10^5 elements asked for", [](MockData& d) { Polygon(d, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0.33); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MockData d;
    c.build(d);
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = Generate(d);
    // The time is only printed; no limit is checked.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-45s code %3d, %6zu elements, %.1f s\n", c.what, o.code, o.elements.size(), seconds);
    if (o.code == 0) {
      EXPECT_TRUE(o.report.all_ccw);
      EXPECT_EQ(o.report.overused_edges, 0);
      EXPECT_EQ(d.Generovano, VARIANT_TRUE);
    } else {
      EXPECT_LT(o.code, 0);
      EXPECT_EQ(d.Generovano, VARIANT_FALSE);
      EXPECT_TRUE(d.Prvky.empty());
    }
  }
}

}  // namespace
}  // namespace velt::meshgen::test
