// Smoothing of the whole mesh: free points move towards a weighted mean of their neighbours,
// points on straight model lines slide along them, everything else keeps its place.

#include "MeshGen.h"
#include "MeshMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace velt::meshgen {

namespace {

int Corners(const Element& e) { return e.nodes[3] != 0 ? 4 : 3; }

double Rating(const Element& e, const PointList& points) {
  const Point& a = points[e.nodes[0]];
  const Point& b = points[e.nodes[1]];
  const Point& c = points[e.nodes[2]];
  if (Corners(e) == 3) return TriangleQuality(a, b, c);
  return QuadCornerQuality(a, b, c, points[e.nodes[3]]);
}

}  // namespace

int SmoothMesh(const Model& model, PointList& points, ElementList& elements, int sweeps,
               I2DGenProgress* progress) {
  auto Progress = [&](double v) {
    if (progress) progress->ProgressTo(v);
  };
  const int n = points.Count();
  std::vector<int> status(n + 1, 0);  // 0 free, -1 fixed, k > 0 sliding on straight line k
  for (int i = 1; i <= n; ++i)
    for (const NodeRecord& node : model.nodes)
      if (PointsCoincide(points[i], {node.x, node.y}, model.scale)) {
        status[i] = -1;
        break;
      }
  for (const Element& e : elements.elements) {
    const bool smoothed = e.region >= 1 && e.region <= static_cast<int>(model.regions.size()) &&
                          model.regions[e.region - 1].smoothing;
    if (!smoothed)
      for (int k = 0; k < Corners(e); ++k) status[e.nodes[k]] = -1;
  }
  Progress(5);
  for (const LineRecord& line : model.lines)
    for (int i = 1; i <= n; ++i) {
      if (status[i] != 0) continue;
      if (PointOnLine(model, line, points[i]).result == 1)
        status[i] = line.kind == kLineStraight ? line.number : -1;
    }
  Progress(10);
  std::vector<Point> direction(model.lines.size());
  for (const LineRecord& line : model.lines) {
    if (line.kind != kLineStraight || line.start < 1 || line.end < 1) continue;
    const NodeRecord &s = model.Node(line.start), &e = model.Node(line.end);
    const double len = std::hypot(e.x - s.x, e.y - s.y);
    if (len > 0) direction[line.number - 1] = {(e.x - s.x) / len, (e.y - s.y) / len};
  }
  Progress(15);
  // The elements at every point; a point may be used by any number of them.
  std::vector<std::vector<int>> used(n + 1);
  for (int j = 0; j < elements.Count(); ++j) {
    const Element& e = elements.elements[j];
    for (int k = 0; k < Corners(e); ++k) used[e.nodes[k]].push_back(j);
  }
  Progress(80);

  std::vector<Point> backup;
  double previous = 0;
  for (int sweep = 1; sweep <= sweeps; ++sweep) {
    backup = points.points;
    for (int i = 1; i <= n; ++i) {
      if (status[i] == -1 || used[i].empty()) continue;
      double tx = 0, ty = 0;
      for (int j : used[i]) {
        const Element& e = elements.elements[j];
        const int k = Corners(e);
        int at = 0;
        while (e.nodes[at] != i) ++at;
        const Point& prev = points[e.nodes[(at + k - 1) % k]];
        const Point& next = points[e.nodes[(at + 1) % k]];
        if (k == 3) {
          tx += 2 * (prev.x + next.x), ty += 2 * (prev.y + next.y);
        } else {
          const Point& opp = points[e.nodes[(at + 2) % 4]];
          tx += prev.x + next.x + 2 * opp.x, ty += prev.y + next.y + 2 * opp.y;
        }
      }
      const double count = 4.0 * static_cast<double>(used[i].size());
      Point& p = points.points[i - 1];
      Point d{tx / count - p.x, ty / count - p.y};
      if (status[i] > 0) {
        const LineRecord& line = model.Line(status[i]);
        const Point u = direction[status[i] - 1];
        const double along = d.x * u.x + d.y * u.y;
        d = {along * u.x, along * u.y};
        const OnLine on = PointOnLine(model, line, {p.x + 0.9 * d.x, p.y + 0.9 * d.y});
        if (on.result != 1 || on.t < 0.03 || on.t > 0.97) d = {0, 0};
      }
      p.x += 0.9 * d.x;
      p.y += 0.9 * d.y;
    }
    Progress(80 + std::floor(20.0 * sweep / sweeps));
    double sum = 0;
    bool inverted = false;
    for (const Element& e : elements.elements) {
      const double q = Rating(e, points);
      if (q == 0) inverted = true;
      sum += q;
    }
    const double mean = elements.Count() > 0 ? sum / elements.Count() : 0;
    // A sweep that turns an element inside out, or makes the mesh worse on average, is undone
    // and ends the smoothing with the best mesh so far.
    if (inverted || (sweep > 1 && mean < previous)) {
      points.points = backup;
      break;
    }
    previous = mean;
  }
  return 0;
}

}  // namespace velt::meshgen

namespace velt::meshgen {

namespace {

// The smallest corner angle of an element (radians), or -1 when a corner does not turn left.
double SmallestAngle(const Element& e, const PointList& points, int moved, Point at) {
  const int k = Corners(e);
  double least = HUGE_VAL;
  for (int i = 0; i < k; ++i) {
    auto pt = [&](int j) { return e.nodes[j] == moved ? at : points[e.nodes[j]]; };
    const Point p = pt(i), n = pt((i + 1) % k), o = pt((i + k - 1) % k);
    const double ux = n.x - p.x, uy = n.y - p.y, vx = o.x - p.x, vy = o.y - p.y;
    const double cross = ux * vy - uy * vx;
    if (!(cross > 0)) return -1;
    least = std::min(least, std::atan2(cross, ux * vx + uy * vy));
  }
  return least;
}

}  // namespace

int ImproveConvertedAngles(const Model& model, PointList& points, ElementList& elements, int sweeps) {
  const int n = points.Count();
  auto converted = [&](const Element& e) {
    if (e.region < 1 || e.region > static_cast<int>(model.regions.size())) return false;
    const int kind = model.regions[e.region - 1].kind;
    return kind == kKindMixed || kind == kKindQuads;
  };
  // Free: used by elements of converted regions only, inside the mesh (no edge of it on the
  // mesh's boundary), on no model line and at no model node.
  std::vector<char> free(n + 1, 1);
  std::vector<std::vector<int>> used(n + 1);
  std::map<std::pair<int, int>, int> edge_use;
  for (int j = 0; j < elements.Count(); ++j) {
    const Element& e = elements.elements[j];
    const int k = Corners(e);
    for (int i = 0; i < k; ++i) {
      const int p = e.nodes[i], q = e.nodes[(i + 1) % k];
      used[p].push_back(j);
      if (!converted(e)) free[p] = 0;
      ++edge_use[{std::min(p, q), std::max(p, q)}];
    }
  }
  for (const auto& [edge, count] : edge_use)
    if (count != 2) free[edge.first] = free[edge.second] = 0;
  for (int i = 1; i <= n; ++i) {
    if (!free[i] || used[i].empty()) {
      free[i] = 0;
      continue;
    }
    for (const NodeRecord& node : model.nodes)
      if (PointsCoincide(points[i], {node.x, node.y}, model.scale)) free[i] = 0;
    for (const LineRecord& line : model.lines)
      if (free[i] && line.number != 0 && PointOnLine(model, line, points[i]).result == 1) free[i] = 0;
  }
  int moves = 0;
  for (int sweep = 0; sweep < sweeps; ++sweep) {
    bool moved = false;
    for (int i = 1; i <= n; ++i) {
      if (!free[i]) continue;
      auto worst = [&](Point at) {
        double w = HUGE_VAL;
        for (int j : used[i]) w = std::min(w, SmallestAngle(elements.elements[j], points, i, at));
        return w;
      };
      // The centre of the point's neighbours, and points on the way there.
      double cx = 0, cy = 0;
      int count = 0;
      for (int j : used[i]) {
        const Element& e = elements.elements[j];
        for (int k = 0; k < Corners(e); ++k)
          if (e.nodes[k] != i) cx += points[e.nodes[k]].x, cy += points[e.nodes[k]].y, ++count;
      }
      const Point p = points[i];
      const Point c{cx / count, cy / count};
      double best = worst(p);
      Point chosen = p;
      for (double t : {1.0, 0.75, 0.5, 0.25}) {
        const Point q{p.x + t * (c.x - p.x), p.y + t * (c.y - p.y)};
        const double w = worst(q);
        if (w > best + 1e-9) best = w, chosen = q;
      }
      // Where a corner stays under 20 degrees: steps in eight directions, shorter and shorter,
      // while one of them helps.
      if (best < 20 * Pi() / 180) {
        double reach = 0;
        for (int j : used[i]) {
          const Element& e = elements.elements[j];
          for (int k = 0; k < Corners(e); ++k)
            reach = std::max(reach, std::hypot(points[e.nodes[k]].x - p.x, points[e.nodes[k]].y - p.y));
        }
        for (double step = 0.1 * reach; step > 0.01 * reach; step /= 2)
          for (int tries = 0, better = 1; better && tries < 4; ++tries) {
            better = 0;
            const Point from = chosen;
            for (int d = 0; d < 8; ++d) {
              const Point q{from.x + step * std::cos(d * Pi() / 4), from.y + step * std::sin(d * Pi() / 4)};
              const double w = worst(q);
              if (w > best + 1e-9) best = w, chosen = q, better = 1;
            }
          }
      }
      if (chosen.x != p.x || chosen.y != p.y) {
        points.points[i - 1] = chosen;
        moved = true;
        ++moves;
      }
    }
    if (!moved) break;
  }
  points.ForgetCells();
  return moves;
}

}  // namespace velt::meshgen

namespace velt::meshgen {

int FlipMixedTriangles(const Model& model, const PointList& points, ElementList& elements, double floor) {
  auto mixed = [&](const Element& e) {
    return Corners(e) == 3 && e.region >= 1 && e.region <= static_cast<int>(model.regions.size()) &&
           model.regions[e.region - 1].kind == kKindMixed;
  };
  auto least = [&](const Element& e) { return SmallestAngle(e, points, 0, {}); };
  // A side lying on a model line divides the region's ground as the caller drew it.
  auto on_line = [&](int p, int q) {
    const Point m{(points[p].x + points[q].x) / 2, (points[p].y + points[q].y) / 2};
    for (const LineRecord& line : model.lines)
      if (line.number != 0 && PointOnLine(model, line, m).result == 1) return true;
    return false;
  };
  int flips = 0;
  for (int pass = 0; pass < 20; ++pass) {
    // Each side of a triangle: its directed edge -> (triangle, the corner opposite).
    std::map<std::pair<int, int>, std::pair<int, int>> side;
    for (int j = 0; j < elements.Count(); ++j) {
      const Element& e = elements.elements[j];
      if (!mixed(e)) continue;
      for (int k = 0; k < 3; ++k) side[{e.nodes[k], e.nodes[(k + 1) % 3]}] = {j, e.nodes[(k + 2) % 3]};
    }
    std::vector<char> touched(elements.Count(), 0);
    int flipped = 0;
    for (const auto& [edge, mine] : side) {
      const auto [a, b] = edge;
      if (a > b) continue;
      const auto other = side.find({b, a});
      if (other == side.end()) continue;
      const auto [t1, c] = mine;
      const auto [t2, d] = other->second;
      if (touched[t1] || touched[t2]) continue;
      Element& e1 = elements.elements[t1];
      Element& e2 = elements.elements[t2];
      if (e1.region != e2.region) continue;
      const double before = std::min(least(e1), least(e2));
      if (!(before < floor)) continue;
      // The other diagonal of the quadrilateral a, d, b, c.
      Element n1 = e1, n2 = e2;
      n1.nodes = {a, d, c};
      n2.nodes = {d, b, c};
      const double after = std::min(least(n1), least(n2));
      if (!(after > before + 1e-6) || on_line(a, b)) continue;
      e1 = n1, e2 = n2;
      touched[t1] = touched[t2] = 1;
      ++flipped;
    }
    flips += flipped;
    if (flipped == 0) break;
  }
  return flips;
}

}  // namespace velt::meshgen
