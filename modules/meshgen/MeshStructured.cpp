// The structured quadrilateral scheme: the check that a four-sided region with matching
// divisions of opposite sides qualifies, and its grid of quadrilaterals.

#include "MeshGen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velt::meshgen {

namespace {

// The four boundary lines chained into a closed loop.
struct Chain {
  std::array<int, 4> line{};     // line numbers
  std::array<bool, 4> forward{};  // false where the loop runs against the line's direction
  std::array<int, 4> start{};    // node at which the loop enters the side
};

// Side 1 is the first line, taken forwards. The checker prefers a line starting at the current
// node over one ending there; the mesher takes the first line in list order that touches it.
bool ChainSides(const Model& model, const RegionRecord& region, bool prefer_forward, Chain& chain) {
  const auto& list = model.region_lines;
  if (region.last_line - region.first_line != 3 || region.first_line < 1) return false;
  std::array<int, 4> lines{};
  for (int k = 0; k < 4; ++k) lines[k] = list[region.first_line - 1 + k];
  for (int k = 0; k < 4; ++k) {
    const LineRecord& l = model.Line(lines[k]);
    if (l.kind != kLineStraight && l.kind != kLineArc) return false;
  }
  std::array<bool, 4> used{true, false, false, false};
  chain.line[0] = lines[0];
  chain.forward[0] = true;
  chain.start[0] = model.Line(lines[0]).start;
  int e = model.Line(lines[0]).end;
  for (int side = 1; side < 4; ++side) {
    int pick = -1;
    bool fwd = true;
    for (int k = 0; k < 4 && pick < 0; ++k) {
      if (used[k]) continue;
      const LineRecord& l = model.Line(lines[k]);
      if (l.start == e) pick = k, fwd = true;
      else if (!prefer_forward && l.end == e) pick = k, fwd = false;
    }
    if (pick < 0 && prefer_forward)
      for (int k = 0; k < 4 && pick < 0; ++k)
        if (!used[k] && model.Line(lines[k]).end == e) pick = k, fwd = false;
    // Lines that do not close a loop of four sides give no grid.
    if (pick < 0) return false;
    used[pick] = true;
    const LineRecord& l = model.Line(lines[pick]);
    chain.line[side] = lines[pick];
    chain.forward[side] = fwd;
    chain.start[side] = e;
    e = fwd ? l.end : l.start;
  }
  return e == chain.start[0];
}

}  // namespace

bool QualifiesForStructuredScheme(Model& model, const RegionRecord& region, const PointList& points) {
  if (!region.candidate) return false;
  const std::vector<double> targets = LineTargetLengths(model, region.h, region.kind);
  Chain chain;
  if (!ChainSides(model, region, true, chain)) return false;
  // A corner with a densification of its own would spoil the grid.
  for (int side = 0; side < 4; ++side) {
    const double length = model.Node(chain.start[side]).length;
    if (length != 0 && length != region.h) return false;
  }
  std::array<int, 4> count{};
  for (int side = 0; side < 4; ++side) {
    const LineRecord& l = model.Line(chain.line[side]);
    if (IsDegenerateSegment(model, l)) return false;
    if (l.divided == 1) {
      int n = 0;
      for (int k = 1; k <= points.Count(); ++k)
        if (PointOnLine(model, l, points[k]).result != 0) ++n;
      count[side] = n - 1;
    } else if (std::fabs(l.length) > 1e-9 && std::fabs(l.reach) < 1e-9) {
      count[side] = l.divisions;
    } else if (l.kind == kLineArc) {
      return false;
    } else {
      const NodeRecord& s = model.Node(l.start);
      const NodeRecord& e = model.Node(l.end);
      const Point d{e.x - s.x, e.y - s.y};
      const std::vector<double> t = DistributeAlongSegment(
          model, targets, {s.x, s.y}, std::hypot(d.x, d.y), d, region.h, region.kind);
      if (t.empty()) return false;
      count[side] = static_cast<int>(t.size()) - 1;
    }
  }
  return count[0] == count[2] && count[1] == count[3];
}

int StructuredQuadMesh(Model& model, const RegionRecord& region, PointList& points,
                       ElementList& elements) {
  Chain chain;
  if (!ChainSides(model, region, false, chain)) return -1;
  // Each side's points in the loop's direction.
  std::array<std::vector<Point>, 4> side;
  bool arc_across = false;
  for (int k = 0; k < 4; ++k) {
    LineRecord& l = model.lines[chain.line[k] - 1];
    if (IsDegenerateSegment(model, l)) return -1;
    l.divided = 1;
    std::vector<std::pair<double, Point>> on;
    for (int p = 1; p <= points.Count(); ++p) {
      const OnLine r = PointOnLine(model, l, points[p]);
      if (r.result == 0) continue;
      auto pos = std::upper_bound(on.begin(), on.end(), r.t,
                                  [](double t, const auto& item) { return t < item.first; });
      on.insert(pos, {r.t, points[p]});
    }
    for (const auto& item : on) side[k].push_back(item.second);
    if (!chain.forward[k]) std::reverse(side[k].begin(), side[k].end());
    if ((k == 1 || k == 3) && l.kind == kLineArc) arc_across = true;
  }
  const int n1 = static_cast<int>(side[0].size()), n2 = static_cast<int>(side[1].size());
  const int n3 = static_cast<int>(side[2].size()), n4 = static_cast<int>(side[3].size());
  if (n1 != n3 || n2 != n4 || n1 < 2 || n2 < 2) return -1;

  // Row i runs from side 2 (i = 0) to side 4, column j from side 1 (j = 0) to side 3. Grid lines
  // join corresponding points of sides 1 and 3, or of sides 2 and 4 when one of those is an arc,
  // so that the arc's own points are kept.
  auto grid_point = [&](int i, int j) {
    Point a, b;
    double f;
    if (!arc_across) {
      a = side[0][n1 - 1 - i];
      b = side[2][i];
      f = static_cast<double>(j) / (n4 - 1);
    } else {
      a = side[1][j];
      b = side[3][n4 - 1 - j];
      f = static_cast<double>(i) / (n3 - 1);
    }
    return Point{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
  };
  std::vector<int> number(static_cast<std::size_t>(n3) * n4);
  for (int i = 0; i < n3; ++i)
    for (int j = 0; j < n4; ++j) {
      const Point g = grid_point(i, j);
      const int k = std::abs(AddPoint(points, g.x, g.y, model.scale));
      if (k == 0) return -1;
      number[static_cast<std::size_t>(i) * n4 + j] = k;
    }
  auto at = [&](int i, int j) { return number[static_cast<std::size_t>(i) * n4 + j]; };
  for (int i = 0; i + 1 < n3; ++i)
    for (int j = 0; j + 1 < n4; ++j) {
      if (elements.Count() >= kMaxElements) return -1;
      const Point a = points[at(i, j)], b = points[at(i + 1, j)], c = points[at(i + 1, j + 1)];
      const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
      Element e;
      e.node_count = 4;
      e.region = region.number;
      if (turn > 0)
        e.nodes = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      else
        e.nodes = {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)};
      elements.elements.push_back(e);
    }
  return 0;
}

}  // namespace velt::meshgen
