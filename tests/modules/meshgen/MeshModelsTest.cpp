// Models as engineers draw them on their first day: a node where an anchor or a beam ends on a
// layer interface, an excavation at the model's edge, a half model cut on its symmetry line, a
// tunnel tangent to a layer line, and a table of seeded random layered models. Every mesh is
// checked on the handed-back points and elements alone.

#include "MockShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace velt::meshgen::test {
namespace {

// Length of the edges used by one element only: the boundary of the meshed union. A seam
// between two regions whose points differ on its two sides shows up here too.
double BoundaryLength(const MockData& d, const Outcome& o) {
  std::map<std::pair<int, int>, int> used;
  for (const Quad& q : o.elements)
    for (int k = 0; k < q.Count(); ++k) ++used[{q.n[k], q.n[(k + 1) % q.Count()]}];
  double length = 0;
  for (auto [e, c] : used)
    if (!used.count({e.second, e.first}))
      length += std::hypot(d.BX[e.second] - d.BX[e.first], d.BY[e.second] - d.BY[e.first]);
  return length;
}

// The mesh point a model node became, -1 when none.
int PointOf(const MockData& d, int node) { return d.Nodes[node].BodSite; }

bool Uses(const std::vector<Quad>& elements, int point) {
  for (const Quad& q : elements)
    for (int k = 0; k < q.Count(); ++k)
      if (q.n[k] == point) return true;
  return false;
}

void ExpectSoundMesh(const MockData& d, const Outcome& o, double area, double area_tol, double boundary) {
  ASSERT_EQ(o.code, 0);
  EXPECT_TRUE(o.report.all_ccw);
  EXPECT_EQ(o.report.overused_edges, 0);
  EXPECT_NEAR(o.report.area, area, area_tol * area);
  if (boundary > 0) {
    EXPECT_NEAR(BoundaryLength(d, o), boundary, 1e-9 * boundary);
  }
  EXPECT_GE(o.report.min_angle, 20.0);
}

TEST(EngineersModels, ANodeInsideALayerLineBecomesAVertexOnBothSides) {
  struct Case {
    const char* what;
    bool split_above;  // the upper layer is cut by a vertical line from the node
    bool anchor;       // a free line (an anchor) runs from the node into the upper layer
  };
  for (const Case c : {Case{"lone node", false, false}, Case{"anchor", false, true},
                       Case{"layer boundary ending on the line", true, false}, Case{"both", true, true}}) {
    SCOPED_TRACE(c.what);
    MockData d;
    const int below = Polygon(d, {{0, 0}, {20, 0}, {20, 5}, {0, 5}}, 1.0);
    const int node = NodeAt(d, 8, 5);
    std::vector<int> above;
    if (c.split_above) {
      above.push_back(Polygon(d, {{0, 5}, {8, 5}, {8, 10}, {0, 10}}, 1.0));
      above.push_back(Polygon(d, {{8, 5}, {20, 5}, {20, 10}, {8, 10}}, 1.0));
    } else {
      above.push_back(Polygon(d, {{0, 5}, {20, 5}, {20, 10}, {0, 10}}, 1.0));
    }
    if (c.anchor) {
      const int line = AddStraight(d, node, AddNode(d, 14.3, 8.7));
      d.Lines[line].Tag = above.back();
    }
    const Outcome o = Generate(d);
    ExpectSoundMesh(d, o, 200, 1e-9, 60);
    ASSERT_GE(PointOf(d, node), 0);
    EXPECT_DOUBLE_EQ(d.BX[PointOf(d, node)], 8);
    EXPECT_DOUBLE_EQ(d.BY[PointOf(d, node)], 5);
    EXPECT_TRUE(Uses(OfRegion(d, o, below), PointOf(d, node)));
    EXPECT_TRUE(Uses(OfRegion(d, o, above.front()), PointOf(d, node)));
    EXPECT_NEAR(CheckMesh(d.BX, d.BY, OfRegion(d, o, below)).area, 100, 1e-9 * 100);
  }
}

TEST(EngineersModels, AHoleOnTheOuterBoundaryJoinsTheOuterLoop) {
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(kSiteNames[s]);
    {
      SCOPED_TRACE("excavation at the model's edge");
      MockData d;
      const int r = Polygon(d, {{0, 0}, {20, 0}, {20, 10}, {12, 10}, {6, 10}, {0, 10}}, 1.0, kSites[s]);
      Polygon(d, {{6, 10}, {6, 7}, {12, 7}, {12, 10}}, 1.0, kSites[s], r);
      const Outcome o = Generate(d);
      ExpectSoundMesh(d, o, 200 - 18, 1e-9, 20 + 10 + 8 + 3 + 6 + 3 + 6 + 10);
    }
    {
      SCOPED_TRACE("half model cut on its symmetry line");
      // The symmetry line is one model line; the half tunnel's own line lies along part of it.
      MockData d;
      const int r = Polygon(d, {{0, 0}, {15, 0}, {15, 10}, {0, 10}}, 0.8, kSites[s]);
      const std::vector<XY> half{{0, 3}, {2, 3.5}, {3, 5}, {2, 6.5}, {0, 7}};
      Polygon(d, half, 0.8, kSites[s], r);
      double a2 = 0, rim = 0;
      for (std::size_t i = 0; i + 1 < half.size(); ++i) {
        a2 += half[i].first * half[i + 1].second - half[i + 1].first * half[i].second;
        rim += std::hypot(half[i + 1].first - half[i].first, half[i + 1].second - half[i].second);
      }
      const Outcome o = Generate(d);
      ExpectSoundMesh(d, o, 150 - a2 / 2, 1e-9, 15 + 10 + 15 + 3 + rim + 3);
    }
  }
}

TEST(EngineersModels, TwoExcavationsSharingAWallAreOneHole) {
  // Quadrilateral regions divide their boundaries at twice the length: the second hole takes
  // the shared wall's points from the first as they are, so that the walls meet.
  for (int s = 0; s < 3; ++s)
    for (double height : {4.0, 5.0}) {
      SCOPED_TRACE(std::string(kSiteNames[s]) + ", wall " + std::to_string(height));
      MockData d;
      const int r = Polygon(d, {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 1.0, kSites[s]);
      Polygon(d, {{5, 3}, {10, 3}, {10, 3 + height}, {5, 3 + height}}, 1.0, kSites[s], r);
      Polygon(d, {{10, 3}, {15, 3}, {15, 3 + height}, {10, 3 + height}}, 1.0, kSites[s], r);
      const Outcome o = Generate(d);
      ExpectSoundMesh(d, o, 200 - 10 * height, 1e-9, 60 + 20 + 2 * height);
    }
}

TEST(EngineersModels, ATunnelTangentToALayerLineKeepsTheQualityFloors) {
  for (int s : {0, 2})
  for (double h : {1.0, 0.7, 0.5, 0.4})
    for (double cy : {5.0, 3.0}) {  // touching the layer line above, or the model's base
      SCOPED_TRACE(std::string(kSiteNames[s]) + ", h " + std::to_string(h) + ", centre at " + std::to_string(cy));
      MockData d;
      const int below = Polygon(d, {{0, 0}, {30, 0}, {30, 8}, {0, 8}}, h, kSites[s]);
      const int above = Polygon(d, {{0, 8}, {30, 8}, {30, 16}, {0, 16}}, h, kSites[s]);
      Circle(d, 15, cy, 3, h, below, kSites[s]);
      const Outcome o = Generate(d);
      // The tunnel's outline is a polygon in the circle that keeps to it within a few per cent
      // of its area.
      ExpectSoundMesh(d, o, 480 - 9 * M_PI, 0.002, 0);
      EXPECT_NEAR(CheckMesh(d.BX, d.BY, OfRegion(d, o, above)).area, 240, 1e-9 * 240);
    }
}

TEST(EngineersModels, ATunnelNearlyTouchingALineAtOneOfItsPointsLeavesNoSliver) {
  // A tunnel outline of 20 sides at element length 1 (each side 1 long), its top vertex near the
  // layer line's point at x = 15: on the line 0.08 beside it, or 0.32 straight below it (a
  // triangle there would have 17.7 degrees). The vertex joins that point; the layer above must
  // neither take it as a point of the line nor as a corner.
  const double r = 1 / (2 * std::sin(M_PI / 20));
  struct Case {
    const char* what;
    double x, gap;
  };
  for (const Case c : {Case{"on the line beside its point", 15.08, 0}, Case{"below its point", 15, 0.32}})
    for (bool renumber : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (renumber ? ", renumbered" : ""));
      MockData d;
      d.Renumbering = renumber ? VARIANT_TRUE : VARIANT_FALSE;
      const int below = Polygon(d, {{0, 0}, {30, 0}, {30, 8}, {0, 8}}, 1.0);
      const int above = Polygon(d, {{0, 8}, {30, 8}, {30, 16}, {0, 16}}, 1.0);
      Circle(d, c.x, 8 - c.gap - r, r, 1.0, below);
      const Outcome o = Generate(d);
      ExpectSoundMesh(d, o, 480 - M_PI * r * r, 0.02, 0);
      EXPECT_NEAR(CheckMesh(d.BX, d.BY, OfRegion(d, o, above)).area, 240, 1e-9 * 240);
      // Every point of the layer line belongs to an element.
      int interface = -1;
      for (std::size_t i = 0; i < d.Lines.size(); ++i)
        if (d.Lines[i].Kind == 0 && d.Nodes[d.Lines[i].Start].Y == 8 && d.Nodes[d.Lines[i].End].Y == 8)
          interface = static_cast<int>(i);
      ASSERT_GE(interface, 0);
      ASSERT_FALSE(d.Lines[interface].Body.empty());
      for (int p : d.Lines[interface].Body) EXPECT_TRUE(Uses(o.elements, p)) << "point " << p;
    }
}

// A seeded random layered model: two to four layers between sloping interfaces, nodes inside
// the interfaces (some with an anchor into the layer above), tunnels inside a layer or tangent
// to its lines, and an excavation at the surface.
struct RandomModel {
  MockData d;
  double area = 0;         // exact for the polygons
  double curved_area = 0;  // the tunnels', which their outlines approximate
  bool tangent = false;    // a tunnel touches or nearly touches a line
  std::vector<int> line_nodes;
  // Points of a layer halfway between a tunnel's crown (or invert) and the layer's line above
  // (or below) it: its soil, whatever the tunnel beside it.
  struct Strip {
    XY point;
    int layer;
    double thickness;  // in element lengths
  };
  std::vector<Strip> strips;
  // Each region's ground: its outline less its excavation and its tunnels' circles.
  struct Ground {
    std::vector<XY> outline;
    std::vector<std::vector<XY>> pits;
    std::vector<std::pair<XY, double>> tunnels;  // centre, radius
  };
  std::map<int, Ground> ground;
  std::string what;
};

double PolygonArea(const std::vector<XY>& p) {
  double a2 = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    a2 += p[i].first * p[(i + 1) % p.size()].second - p[(i + 1) % p.size()].first * p[i].second;
  return a2 / 2;
}
double SegmentDistance(XY p, XY a, XY b) {
  const double dx = b.first - a.first, dy = b.second - a.second;
  const double t = std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(a.first + t * dx - p.first, a.second + t * dy - p.second);
}

RandomModel MakeRandomModel(unsigned seed) {
  std::mt19937 random(seed);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  auto chance = [&](double p) { return uniform(0, 1) < p; };
  auto round = [](double v) { return std::round(v * 1000) / 1000; };
  RandomModel m;
  const double width = round(uniform(20, 50)), top = round(uniform(12, 25)), xm = round(uniform(0.3, 0.7) * width);
  const int layers = 2 + static_cast<int>(random() % 3);
  // Interface k runs through x = 0, xm, width; 0 is the base, `layers` the horizontal surface.
  std::vector<std::vector<XY>> interfaces;
  for (int k = 0; k <= layers; ++k) {
    if (k == 0 || k == layers) {
      const double y = k == 0 ? 0 : top;
      interfaces.push_back({{0, y}, {xm, y}, {width, y}});
      continue;
    }
    const double base = top * k / layers, band = 0.25 * top / layers;
    interfaces.push_back({{0, round(base + uniform(-band, band))}, {xm, round(base + uniform(-band, band))},
                          {width, round(base + uniform(-band, band))}});
  }
  const double h = round(uniform(0.7, 1.4) * std::sqrt(width * top / 900));
  const T2DGenTypSite site = kSites[random() % 3];
  m.what = std::to_string(layers) + " layers, h " + std::to_string(h).substr(0, 5) + ", " +
           kSiteNames[site == ts_JenTrojuhelniky ? 0 : site == ts_Smisena ? 1 : 2];
  // An excavation at the surface of the top layer.
  const bool excavation = chance(0.3);
  const double ea = round(uniform(0.15, 0.4) * width), eb = round(ea + uniform(0.1, 0.25) * width);
  double min_top_thickness = HUGE_VAL;
  for (int i = 0; i < 3; ++i) min_top_thickness = std::min(min_top_thickness, top - interfaces[layers - 1][i].second);
  const double depth = round(0.4 * min_top_thickness);
  std::vector<int> regions;
  for (int k = 0; k < layers; ++k) {
    std::vector<XY> outline(interfaces[k].begin(), interfaces[k].end());
    std::vector<XY> upper(interfaces[k + 1].rbegin(), interfaces[k + 1].rend());
    if (k == layers - 1 && excavation) upper = {{width, top}, {eb, top}, {ea, top}, {0, top}};
    outline.insert(outline.end(), upper.begin(), upper.end());
    // The base's middle node sits on a straight line: drop it from the base polygon's corners
    // only when it would make a zero-length edge (never here).
    regions.push_back(Polygon(m.d, outline, h, site));
    m.ground[regions.back()].outline = outline;
    m.area += PolygonArea(outline);
  }
  if (excavation) {
    Polygon(m.d, {{ea, top}, {ea, top - depth}, {eb, top - depth}, {eb, top}}, h, site, regions.back());
    m.ground[regions.back()].pits.push_back({{ea, top}, {ea, top - depth}, {eb, top - depth}, {eb, top}});
    m.area -= (eb - ea) * depth;
    m.what += ", excavation";
  }
  // Nodes inside interface lines, some with an anchor into the layer above.
  std::vector<char> anchored(layers, 0);
  for (int k = 1; k < layers; ++k) {
    if (!chance(0.6)) continue;
    const int seg = static_cast<int>(random() % 2);
    const XY a = interfaces[k][seg], b = interfaces[k][seg + 1];
    const double t = uniform(0.25, 0.75);
    const double x = a.first + t * (b.first - a.first);
    const double y = a.second + (x - a.first) / (b.first - a.first) * (b.second - a.second);
    const int node = AddNode(m.d, x, y);
    m.line_nodes.push_back(node);
    if (chance(0.5)) {
      const double up = 0.5 * std::min({interfaces[k + 1][0].second - interfaces[k][0].second,
                                        interfaces[k + 1][1].second - interfaces[k][1].second,
                                        interfaces[k + 1][2].second - interfaces[k][2].second});
      const int line = AddStraight(m.d, node, AddNode(m.d, x + uniform(-0.3, 0.3) * up, y + up));
      m.d.Lines[line].Tag = regions[k];
      anchored[k] = 1;
    }
  }
  m.what += ", " + std::to_string(m.line_nodes.size()) + " nodes on lines";
  // Tunnels in layers without anchors: inside, or tangent to the nearest line of the layer.
  for (int k = 0; k < layers; ++k) {
    if (anchored[k] || (k == layers - 1 && excavation) || !chance(0.5)) continue;
    const XY c{round(uniform(0.3, 0.7) * width), 0};
    auto y_at = [&](int i) {
      const auto& l = interfaces[i];
      const int s = c.first < xm ? 0 : 1;
      return l[s].second + (c.first - l[s].first) / (l[s + 1].first - l[s].first) * (l[s + 1].second - l[s].second);
    };
    const double y0 = y_at(k), y1 = y_at(k + 1);
    const XY centre{c.first, round(y0 + uniform(0.4, 0.6) * (y1 - y0))};
    double clear = HUGE_VAL;
    for (int i : {k, k + 1})
      for (int s = 0; s < 2; ++s) clear = std::min(clear, SegmentDistance(centre, interfaces[i][s], interfaces[i][s + 1]));
    const bool tangent = chance(0.4);
    const double r = tangent ? clear : std::min(clear - 0.5 * h, round(uniform(0.2, 0.4) * (y1 - y0)));
    if (r < 1.5 * h) continue;
    Circle(m.d, centre.first, centre.second, r, h, regions[k], site);
    m.ground[regions[k]].tunnels.push_back({centre, r});
    for (const auto& [edge, side] : {std::pair{y1, 1.0}, std::pair{y0, -1.0}})
      m.strips.push_back({{centre.first, (centre.second + side * r + edge) / 2}, regions[k],
                          (side * (edge - centre.second) - r) / h});
    m.curved_area += M_PI * r * r;
    m.what += tangent ? ", tangent tunnel" : ", tunnel";
    m.tangent = m.tangent || clear - r < h;
  }
  return m;
}

bool Inside(const std::vector<XY>& polygon, XY p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const auto [xi, yi] = polygon[i];
    const auto [xj, yj] = polygon[j];
    if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// Every element's centroid lies in the ground of the region whose soil it carries: inside the
// region's outline, outside its excavation, and outside the polygon of the mesh points that lie
// on each of its tunnels' circles (the tunnel as meshed).
void ExpectElementsInTheirGround(const RandomModel& m, const Outcome& o) {
  for (const auto& [region, g] : m.ground) {
    std::vector<std::vector<XY>> tunnels;
    for (const auto& [c, r] : g.tunnels) {
      std::vector<std::pair<double, XY>> on;
      for (std::size_t i = 0; i < m.d.BX.size(); ++i) {
        const double dx = m.d.BX[i] - c.first, dy = m.d.BY[i] - c.second;
        if (std::fabs(std::hypot(dx, dy) - r) < 1e-6 * r) on.push_back({std::atan2(dy, dx), {m.d.BX[i], m.d.BY[i]}});
      }
      std::sort(on.begin(), on.end());
      tunnels.emplace_back();
      for (const auto& [a, p] : on) tunnels.back().push_back(p);
    }
    int wrong = 0;
    for (const Quad& q : OfRegion(m.d, o, region)) {
      XY c{0, 0};
      for (int k = 0; k < q.Count(); ++k) c.first += m.d.BX[q.n[k]] / q.Count(), c.second += m.d.BY[q.n[k]] / q.Count();
      bool in = Inside(g.outline, c);
      for (const auto& pit : g.pits) in = in && !Inside(pit, c);
      for (const auto& t : tunnels) in = in && (t.size() < 3 || !Inside(t, c));
      if (!in && ++wrong <= 3) ADD_FAILURE() << "region " << region << ": element centred at " << c.first << ", " << c.second << " lies outside its ground";
    }
  }
}

// The smallest corner angle each mesh kind keeps (degrees). Triangles come from the advancing
// front directly; mixed and quadrilateral meshes from triangles of twice the length, whose
// conversion and split leave narrower corners where a strip beside a tunnel is thin. Points
// on the lines there slide along them, quadrilaterals turn their sides, and a mixed mesh, free
// to use triangles, turns their diagonals, takes out points about such corners and joins the
// two triangles that split a narrow wedge into one quadrilateral: every kind keeps the same
// floor.
double AngleFloor(const RandomModel&) { return 20.0; }

bool Covers(const MockData& d, const std::vector<Quad>& elements, XY p) {
  for (const Quad& q : elements) {
    bool in = false;
    for (int i = 0, j = q.Count() - 1; i < q.Count(); j = i++) {
      const double xi = d.BX[q.n[i]], yi = d.BY[q.n[i]], xj = d.BX[q.n[j]], yj = d.BY[q.n[j]];
      if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi) in = !in;
    }
    if (in) return true;
  }
  return false;
}

// A strip beside a tunnel at least `thickest` element lengths thick keeps elements of its layer.
// (A hole vertex nearer a line than 0.3 of its doubled edge joins it, so thinner strips of a
// converted region may go to the tunnel.)
void ExpectStripsKept(const RandomModel& m, const Outcome& o, double thickest) {
  for (const RandomModel::Strip& s : m.strips)
    if (s.thickness >= thickest) {
      EXPECT_TRUE(Covers(m.d, OfRegion(m.d, o, s.layer), s.point))
          << "layer " << s.layer << " at " << s.point.first << ", " << s.point.second << ", " << s.thickness << " h";
    }
}

// Every handed-back point is a corner of an element, the point of a model node or a point of a
// line: a point that nothing refers to would reach a solver as a node without stiffness.
void ExpectEveryPointReferredTo(const MockData& d, const Outcome& o) {
  std::vector<char> referred(d.BX.size(), 0);
  for (const Quad& q : o.elements)
    for (int k = 0; k < q.Count(); ++k) referred[q.n[k]] = 1;
  for (const auto& n : d.Nodes)
    if (n.BodSite >= 0) referred[n.BodSite] = 1;
  for (const auto& l : d.Lines)
    for (int p : l.Body) referred[p] = 1;
  const auto loose = std::count(referred.begin(), referred.end(), 0);
  EXPECT_EQ(loose, 0);
}

TEST(EngineersModels, TwoHundredRandomLayeredModelsMesh) {
  std::printf("%4s  %-80s %5s %9s %9s\n", "seed", "model", "code", "elements", "min angle");
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RandomModel m = MakeRandomModel(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + m.what);
    const Outcome o = Generate(m.d);
    std::printf("%4u  %-80s %5d %9zu %9.1f\n", seed, m.what.c_str(), o.code, o.elements.size(), o.report.min_angle);
    ASSERT_EQ(o.code, 0);
    EXPECT_TRUE(o.report.all_ccw);
    EXPECT_EQ(o.report.overused_edges, 0);
    // A tunnel's outline is a polygon inside its circle, of at least four sides: the meshed area
    // lies between the model's with round tunnels and that with squares in them, less the
    // narrow wedges beside a tunnel that touches or nearly touches a line (they are the tunnel's).
    EXPECT_GE(o.report.area, m.area - (m.tangent ? 1.2 : 1.0) * m.curved_area - 1e-9 * m.area);
    EXPECT_LE(o.report.area, m.area - 2 / M_PI * m.curved_area + 1e-9 * m.area);
    for (int node : m.line_nodes) EXPECT_TRUE(Uses(o.elements, PointOf(m.d, node)));
    ExpectStripsKept(m, o, 0.9);
    EXPECT_GE(o.report.min_angle, AngleFloor(m));
    ExpectEveryPointReferredTo(m.d, o);
  }
}

// Layered models whose tunnel, touching a line of its layer, drew its outline out to the layer's
// other line, vertex after vertex: the strip between the tunnel and that line (0.6 to 0.85 of an
// element thick) had no elements, and its layer lost the ground there.
TEST(EngineersModels, AStripBetweenATunnelAndTheNextLayerLineKeepsItsLayer) {
  for (unsigned seed : {818u, 998u, 1063u, 1489u}) {
    RandomModel m = MakeRandomModel(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + m.what);
    const Outcome o = Generate(m.d);
    ASSERT_EQ(o.code, 0);
    EXPECT_TRUE(o.report.all_ccw);
    EXPECT_EQ(o.report.overused_edges, 0);
    const auto kept = std::count_if(m.strips.begin(), m.strips.end(), [](const RandomModel::Strip& s) { return s.thickness >= 0.6; });
    EXPECT_GE(kept, 1);
    ExpectStripsKept(m, o, 0.6);
  }
}

// Quadrilateral and mixed meshes let elements of a layer into a tunnel beside it in 45 of the
// seeds 1 to 2000 (14, 71, 133, 170, 178, 223, ...): a tunnel vertex near the layer's line moved
// onto the line's nearest vertex, up to 0.6 of its doubled edge aside, and a small tunnel so lost
// part of its outline to the layer's elements. The seeds run in blocks of 400, each a test of its
// own: meshing them takes the time, and one block stays well inside a test's time limit.
constexpr unsigned kSeedBlock = 400;
class EngineersModelsSeeds : public ::testing::TestWithParam<unsigned> {};

TEST_P(EngineersModelsSeeds, EveryElementLiesInTheGroundOfItsRegion) {
  for (unsigned seed = GetParam(); seed < GetParam() + kSeedBlock; ++seed) {
    RandomModel m = MakeRandomModel(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + m.what);
    const Outcome o = Generate(m.d);
    ASSERT_EQ(o.code, 0);
    ExpectElementsInTheirGround(m, o);
    EXPECT_GE(o.report.min_angle, AngleFloor(m));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds1To2000, EngineersModelsSeeds, ::testing::Values(1u, 401u, 801u, 1201u, 1601u),
                         [](const ::testing::TestParamInfo<unsigned>& I) {
                           return "From" + std::to_string(I.param) + "To" + std::to_string(I.param + kSeedBlock - 1);
                         });

// Mixed and quadrilateral meshes whose thin strips beside a tunnel held slivers: a split
// quadrilateral of 2.6 degrees (seed 98), quadrilaterals of 1.4 and 12.9 degrees (1122, 121),
// and stretches of a layer line much shorter than the tunnel's edges (450, 455, 567, 1691);
// mixed meshes with corners of 11.25 to 20 degrees in the wedge where a tunnel touches a line
// (441, 1221, 1579) and in the strips beside it (the other mixed seeds); quadrilateral meshes
// with corners of 11.25 to 17.3 degrees there (1, 315, 404, 1205, 1229, 1449, 1505, 1591, 1838,
// 1953); a tunnel vertex moved onto a line that slid along it, taking ground from the
// tunnel (1512); and the wedge of 30 to 34 degrees between a line and the chord from such a
// vertex, split into two corners of 16 to 20 degrees, or a fan of narrow corners about a tunnel
// vertex (mixed 741, 1660, 1800, 1916; quadrilaterals 1, 1154, 1449).
TEST(EngineersModels, MixedAndQuadrilateralMeshesKeepTheirAngleFloor) {
  for (unsigned seed : {1u, 98u, 121u, 192u, 254u, 315u, 404u, 409u, 441u, 450u, 455u, 456u, 567u, 586u, 600u,
                        710u, 741u, 745u, 753u, 835u, 841u, 912u, 936u, 992u, 1059u, 1122u, 1154u, 1178u, 1205u,
                        1212u, 1221u, 1229u, 1242u, 1394u, 1449u, 1501u, 1505u, 1507u, 1512u, 1574u, 1579u, 1591u,
                        1599u, 1654u, 1660u, 1662u, 1677u, 1688u, 1691u, 1699u, 1703u, 1789u, 1800u, 1809u, 1838u,
                        1867u, 1916u, 1953u}) {
    RandomModel m = MakeRandomModel(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + m.what);
    ASSERT_NE(m.d.Regions.front().TypSite, ts_JenTrojuhelniky);
    const Outcome o = Generate(m.d);
    ASSERT_EQ(o.code, 0);
    EXPECT_TRUE(o.report.all_ccw);
    EXPECT_EQ(o.report.overused_edges, 0);
    EXPECT_GE(o.report.min_angle, AngleFloor(m));
    ExpectElementsInTheirGround(m, o);
  }
}

}  // namespace
}  // namespace velt::meshgen::test
