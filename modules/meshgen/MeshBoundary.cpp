// Boundary discretisation: the lines of a region divided into mesh points and a closed
// counter-clockwise loop of edges, a line shared with a region meshed earlier divided only once;
// the free nodes and lines of the model; the small geometric tests of the triangulation.

#include "MeshGen.h"
#include "MeshMath.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velt::meshgen {

namespace {

bool Doubled(int kind) { return kind == kKindMixed || kind == kKindQuads; }

std::int64_t CellIndex(double v, double cell) {
  const double c = std::floor(v / cell);
  if (std::isnan(c)) return 0;
  return static_cast<std::int64_t>(std::clamp(c, -1e15, 1e15));
}
std::uint64_t CellKey(std::int64_t i, std::int64_t j) {
  return static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(j);
}
std::uint64_t CellKey(double x, double y, double cell) {
  return CellKey(CellIndex(x, cell), CellIndex(y, cell));
}
Point At(const Model& model, int node) { return {model.Node(node).x, model.Node(node).y}; }
double Angle(Point p, Point c) { return std::atan2(p.y - c.y, p.x - c.x); }

// Arc division when the wanted length gives too few segments: 2, 4 from a half turn, 6 from
// three quarters.
int AngleRule(double theta) {
  const double pi = Pi();
  if (theta >= 1.5 * pi) return 6;
  if (theta >= pi) return 4;
  return 2;
}

// Segments of a circle of radius r for a wanted chord length h: the nearest whole number of
// chords, at least 4 (a wanted length above the diameter gives 2, raised to 4).
int CircleSegments(double h, double r) {
  const double v = std::min(1.0, h / (2 * r));
  if (!(v > 0)) return INT_MAX;
  return std::max(4, RoundCount(Pi() / std::asin(v)));
}

// The points already lying on a line, in ascending order of its parameter (equal ones in the
// order of entry), with their numbers. A box test keeps the cost of the far points low.
void GatherPoints(const Model& model, const LineRecord& line, const PointList& points,
                  std::vector<double>& params, std::vector<std::int32_t>& numbers) {
  params.clear();
  numbers.clear();
  double x0 = -HUGE_VAL, x1 = HUGE_VAL, y0 = -HUGE_VAL, y1 = HUGE_VAL;
  const double margin = 0.01 * model.scale;
  if (line.kind == kLineStraight) {
    const Point a = At(model, line.start), b = At(model, line.end);
    x0 = std::min(a.x, b.x) - margin, x1 = std::max(a.x, b.x) + margin;
    y0 = std::min(a.y, b.y) - margin, y1 = std::max(a.y, b.y) + margin;
  } else if (line.centre >= 1) {
    const Point c = At(model, line.centre);
    const double r = line.radius + margin;
    x0 = c.x - r, x1 = c.x + r, y0 = c.y - r, y1 = c.y + r;
  }
  std::vector<std::pair<double, std::int32_t>> on;
  for (int k = 1; k <= points.Count(); ++k) {
    const Point& p = points[k];
    if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1 || points.Retired(k)) continue;
    const OnLine o = PointOnLine(model, line, p);
    if (o.result != 0) on.emplace_back(o.t, k);
  }
  std::stable_sort(on.begin(), on.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [t, k] : on) params.push_back(t), numbers.push_back(k);
}

// The points of the table lying on a straight line strictly between its end nodes: a node where
// an anchor or a beam ends on the line, the points of a line lying along it. Their parameters,
// ascending.
std::vector<double> PointsInsideSegment(const Model& model, const LineRecord& line,
                                        const PointList& points) {
  std::vector<double> params;
  std::vector<std::int32_t> numbers;
  GatherPoints(model, line, points, params, numbers);
  const Point s = At(model, line.start), e = At(model, line.end);
  std::vector<double> inside;
  for (std::size_t i = 0; i < params.size(); ++i) {
    const Point& p = points[numbers[i]];
    if (PointsCoincide(p, s, model.scale) || PointsCoincide(p, e, model.scale)) continue;
    if (params[i] <= 0 || params[i] >= 1) continue;
    if (inside.empty() || !PointsCoincide({s.x + inside.back() * (e.x - s.x), s.y + inside.back() * (e.y - s.y)},
                                          p, model.scale))
      inside.push_back(params[i]);
  }
  return inside;
}

// True when the stretch of a segment around `mid` is part of a line divided already: its
// points are then the ones gathered, and no point goes between them.
bool OnDividedLine(const Model& model, const LineRecord& self, Point mid) {
  for (const LineRecord& other : model.lines)
    if (&other != &self && other.divided && other.number != 0 &&
        PointOnLine(model, other, mid).result == 1)
      return true;
  return false;
}

// A region that becomes quadrilaterals takes over a line an earlier region divided with every
// second point: it is triangulated with twice the length and the conversion halves the edges
// again. The points left out go to the skipped list, so that the triangulation does not use them
// as corners. A line the region divided itself (a hole's side shared with another hole or with
// the outer boundary) is taken as it is. Answers the number of segments.
int TakeOverDividedLine(const Model& model, const LineRecord& line, const RegionRecord& region,
                        std::vector<double>& params, std::vector<std::int32_t>& numbers,
                        std::vector<std::int32_t>& skipped) {
  int n = static_cast<int>(params.size()) - 1;
  if (!Doubled(region.kind) || (model.meshing != 0 && line.divided_in == model.meshing)) return n;
  n /= 2;
  std::vector<double> kept;
  for (int i = 0; i < n; ++i) {
    if (static_cast<int>(skipped.size()) < kMaxSkipped) skipped.push_back(numbers[2 * i + 1]);
    kept.push_back(params[2 * i]);
  }
  params = std::move(kept);
  return n;
}

// Adds the chain of points `pt(1) .. pt(n - 1)` between the points S and E with its edges.
template <class PointAt>
int AddChain(PointList& points, EdgeTable& edges, double scale, Point s, Point e, int n,
             PointAt pt) {
  int previous = std::abs(AddPoint(points, s.x, s.y, scale));
  if (previous == 0) return -1;
  for (int i = 1; i < n; ++i) {
    const Point p = pt(i);
    const int k = std::abs(AddPoint(points, p.x, p.y, scale));
    if (k == 0 || AddEdge(edges, previous, k) < 0) return -1;
    previous = k;
  }
  const int last = std::abs(AddPoint(points, e.x, e.y, scale));
  if (last == 0 || AddEdge(edges, previous, last) < 0) return -1;
  return 0;
}

// Turns the edges into one counter-clockwise loop, starting at the topmost point. Edges that do
// not make one closed loop through that point, all of them, give -1 instead of an endless walk.
int OrientLoop(EdgeTable& table, const PointList& points) {
  auto& edges = table.edges;
  if (edges.size() < 2) return -1;
  const double pi = Pi();
  int top = edges[0].first;
  for (const auto& [a, b] : edges) {
    if (points[a].y > points[top].y) top = a;
    if (points[b].y > points[top].y) top = b;
  }
  int first = -1, second = -1;
  for (int i = 0; i < static_cast<int>(edges.size()) && second < 0; ++i)
    if (edges[i].first == top || edges[i].second == top) (first < 0 ? first : second) = i;
  if (second < 0) return -1;
  auto other = [&](int i, int p) { return edges[i].first == p ? edges[i].second : edges[i].first; };
  const int n1 = other(first, top), n2 = other(second, top);
  auto direction = [&](int n) {
    const double a = Angle(points[n], points[top]);
    return std::fabs(a - pi) < 1e-5 ? -pi : a;
  };
  // The interior lies below the topmost point: leaving it westwards keeps the interior left.
  int out = first, in = second, target = n2;
  if (!(direction(n1) < direction(n2))) out = second, in = first, target = n1;
  const int start = other(out, top);
  edges[out] = {top, start};
  edges[in] = {target, top};
  int current = start, used = out;
  std::size_t walked = 2;  // the two edges at the topmost point
  for (; current != target; ++walked) {
    if (walked >= edges.size()) return -1;
    int next = -1;
    for (int i = 0; i < static_cast<int>(edges.size()) && next < 0; ++i)
      if (i != used && (edges[i].first == current || edges[i].second == current)) next = i;
    if (next < 0) return -1;
    const int to = other(next, current);
    edges[next] = {current, to};
    current = to;
    used = next;
  }
  // Edges left beside the loop (a stray line in the region's list) would reach the
  // triangulation unoriented.
  return walked == edges.size() ? 0 : -1;
}

}  // namespace

int FindPoint(PointList& points, double x, double y, double tol) {
  const double limit = 2.5e-11 * tol * tol;
  const double cell = 5e-6 * tol;
  // Cells as wide as the coincidence distance: a coincident point lies in one of the nine
  // around (x, y). Points entered with another tolerance (or none yet) start the hash again.
  if (points.cell != cell || static_cast<int>(points.cell_previous.size()) != points.Count()) {
    points.cell = cell;
    points.cell_last.clear();
    points.cell_previous.clear();
    points.cell_last.reserve(2 * kMaxPoints);
    points.cell_previous.reserve(kMaxPoints);
    for (int k = 0; k < points.Count(); ++k) {
      const Point& p = points.points[k];
      const auto key = CellKey(p.x, p.y, cell);
      auto [it, fresh] = points.cell_last.emplace(key, k);
      points.cell_previous.push_back(fresh ? -1 : it->second);
      it->second = k;
    }
  }
  if (cell > 0) {
    const std::int64_t cx = CellIndex(x, cell), cy = CellIndex(y, cell);
    int found = -1;
    for (std::int64_t i = cx - 1; i <= cx + 1; ++i)
      for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        const auto it = points.cell_last.find(CellKey(i, j));
        if (it == points.cell_last.end()) continue;
        for (int k = it->second; k >= 0; k = points.cell_previous[k]) {
          const double dx = points.points[k].x - x, dy = points.points[k].y - y;
          // The earliest coincident point, as a scan of the table in order would find.
          if (dx * dx + dy * dy < limit && (found < 0 || k < found)) found = k;
        }
      }
    return found;
  }
  for (int k = 0; k < points.Count(); ++k) {
    const double dx = points.points[k].x - x, dy = points.points[k].y - y;
    if (dx * dx + dy * dy < limit) return k;
  }
  return -1;
}

int AddPoint(PointList& points, double x, double y, double tol) {
  const int found = FindPoint(points, x, y, tol);
  if (found >= 0) return -(found + 1);
  const double cell = 5e-6 * tol;
  if (points.Count() >= kMaxPoints) return 0;
  points.points.push_back({x, y});
  const int k = points.Count() - 1;
  if (cell > 0) {
    auto [it, fresh] = points.cell_last.emplace(CellKey(x, y, cell), k);
    points.cell_previous.push_back(fresh ? -1 : it->second);
    it->second = k;
  } else {
    points.cell_previous.push_back(-1);
  }
  return points.Count();
}

int AddEdge(EdgeTable& table, int a, int b) {
  if (static_cast<int>(table.edges.size()) >= kMaxEdges) return -1;
  table.edges.emplace_back(a, b);
  return 0;
}

std::vector<double> DistributeAlongSegment(const Model& model, const std::vector<double>& targets,
                                           Point start, double length, Point d, double h,
                                           int kind) {
  std::vector<double> t{0.0};
  while (t.back() < 1) {
    if (static_cast<int>(t.size()) > kMaxDistribution) return {};
    const double tk = t.back();
    // Fixed-point iteration: the step is the size wanted halfway along it.
    double guess = tk + h;
    for (int evaluations = 0; evaluations < 51;) {
      const double m = (guess + tk) / 2;
      const double s =
          LocalElementSize(model, targets, h, kind, start.x + m * d.x, start.y + m * d.y);
      ++evaluations;
      const double next = tk + s / (length + 1e-5);
      const bool settled = std::fabs(next - guess) <= 0.01;
      guess = next;
      if (settled) break;
    }
    // A step that does not advance would never reach the end.
    if (!(guess > tk)) return {};
    t.push_back(guess);
  }
  // Snap the end to whichever of the last two parameters lies closer to 1 (the later on a tie).
  int n = static_cast<int>(t.size()) - 1;
  if (n >= 2 && 1 - t[n - 1] < t[n] - 1) --n;
  t.resize(n + 1);
  const double end = t[n];
  for (double& v : t) v /= end;
  t[n] = 1;
  return t;
}

bool IsDegenerateSegment(const Model& model, const LineRecord& line) {
  if (line.kind != kLineStraight) return false;
  const Point a = At(model, line.start), b = At(model, line.end);
  const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  return len2 < 2.5e-11 * model.scale * model.scale;
}

OnLine PointOnLine(const Model& model, const LineRecord& line, Point p) {
  const double scale = model.scale;
  const double pi = Pi();
  OnLine r;
  if (line.kind == kLineStraight) {
    const Point a = At(model, line.start), b = At(model, line.end);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 < 2.5e-11 * scale * scale) return {-1, 0};
    r.t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    Point q{a.x + r.t * dx, a.y + r.t * dy};
    if (r.t <= 0) q = a;
    if (r.t >= 1) q = b;
    const double d2 = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
    r.result = d2 < 2.5e-11 * scale * scale ? 1 : 0;
    return r;
  }
  if (line.kind == kLineArc) {
    const Point c = At(model, line.centre), s = At(model, line.start), e = At(model, line.end);
    const double R = line.radius;
    if (std::fabs(std::hypot(p.x - c.x, p.y - c.y) - R) >= 0.005 * scale) return r;
    const double delta = 5e-6 * scale / R;
    auto angle = [&](Point q) {
      const double a = Angle(q, c);
      return std::fabs(a + pi) < 1e-7 ? pi : a;
    };
    double as = angle(s) - delta;
    if (as <= -pi) as += 2 * pi;
    double ae = angle(e) + delta;
    if (ae > pi) ae -= 2 * pi;
    const double ap = angle(p);
    if (ae > as) {
      r.t = (ap - as) / (ae - as);
      r.result = as < ap && ap < ae ? 1 : 0;
    } else if (as < ap && ap <= pi) {  // a point at the angle pi itself lies on the arc
      r.t = (ap - as) / (2 * pi + ae - as);
      r.result = 1;
    } else if (ap <= -pi || ap >= ae) {
      r.result = 0;
    } else {
      r.t = (ap - as + 2 * pi) / (2 * pi + ae - as);
      r.result = 1;
    }
    return r;
  }
  if (line.kind == kLineCircle) {
    const Point c = At(model, line.centre);
    r.t = Angle(p, c);
    r.result = std::fabs(std::hypot(p.x - c.x, p.y - c.y) - line.radius) < 5e-6 * scale ? 1 : 0;
    return r;
  }
  return {-1, 0};
}

int DiscretiseRegionBoundary(Model& model, const RegionRecord& region,
                             const std::vector<std::int32_t>& line_list, PointList& points,
                             EdgeTable& edges, std::vector<std::int32_t>& skipped) {
  const double scale = model.scale;
  const double pi = Pi();
  edges.Clear();
  const std::vector<double> targets = LineTargetLengths(model, region.h, region.kind);
  std::vector<double> params;
  std::vector<std::int32_t> numbers;
  params.reserve(kMaxDistribution + 1);
  numbers.reserve(kMaxDistribution + 1);

  for (int pos = region.first_line; pos >= 1 && pos <= region.last_line; ++pos) {
    LineRecord& line = model.lines[line_list[pos - 1] - 1];
    if (line.kind == kLineStraight) {
      // Every point would lie on a segment whose ends coincide: the region cannot be bounded.
      if (IsDegenerateSegment(model, line)) return -1;
      const Point s = At(model, line.start), e = At(model, line.end);
      const Point d{e.x - s.x, e.y - s.y};
      int n = 0;
      if (line.divided) {
        GatherPoints(model, line, points, params, numbers);
        if (params.size() < 2) return -1;
        n = TakeOverDividedLine(model, line, region, params, numbers, skipped);
      } else if (line.length != 0 && line.reach == 0 && region.kind == kKindStructured) {
        n = line.divisions;
        params.clear();
        for (int i = 0; i <= n; ++i) params.push_back(static_cast<double>(i) / n);
        line.divided = 1, line.divided_in = model.meshing;
      } else {
        // Points already lying inside the line divide it: each stretch between them is
        // distributed on its own, so that they become vertices of the boundary.
        const std::vector<double> stops = PointsInsideSegment(model, line, points);
        params.assign(1, 0.0);
        double t0 = 0;
        for (std::size_t k = 0; k <= stops.size(); ++k) {
          const double t1 = k < stops.size() ? stops[k] : 1.0;
          const Point a{s.x + t0 * d.x, s.y + t0 * d.y};
          const Point span{(t1 - t0) * d.x, (t1 - t0) * d.y};
          if (!stops.empty() &&
              OnDividedLine(model, line, {a.x + span.x / 2, a.y + span.y / 2})) {
            params.push_back(t1);
          } else {
            const std::vector<double> sub = DistributeAlongSegment(
                model, targets, a, std::hypot(span.x, span.y), span, region.h, region.kind);
            if (sub.empty()) return -1;
            for (std::size_t i = 1; i < sub.size(); ++i) params.push_back(t0 + sub[i] * (t1 - t0));
          }
          if (params.size() > static_cast<std::size_t>(kMaxDistribution) + 1) return -1;
          t0 = t1;
        }
        params.back() = 1.0;
        n = static_cast<int>(params.size()) - 1;
        line.divided = 1, line.divided_in = model.meshing;
      }
      if (n > kMaxDistribution) return -1;
      if (AddChain(points, edges, scale, s, e, n, [&](int i) {
            return Point{s.x + params[i] * d.x, s.y + params[i] * d.y};
          }) < 0)
        return -1;
    } else if (line.kind == kLineArc) {
      if (line.radius < 5e-6 * scale) return -1;
      const Point s = At(model, line.start), e = At(model, line.end), c = At(model, line.centre);
      const double R = line.radius;
      double theta = Angle(e, c) - Angle(s, c);
      if (theta < 0) theta += 2 * pi;
      int n = 0;
      if (line.divided) {
        GatherPoints(model, line, points, params, numbers);
        if (params.size() < 2) return -1;
        n = TakeOverDividedLine(model, line, region, params, numbers, skipped);
      } else {
        double ha = 0;
        if (line.length != 0) {
          ha = Doubled(region.kind) ? 2 * line.length : line.length;
        } else {
          const double mid = (Angle(s, c) + Angle(e, c)) / 2;
          ha = (LocalElementSize(model, targets, region.h, region.kind, s.x, s.y) +
                LocalElementSize(model, targets, region.h, region.kind, e.x, e.y) +
                LocalElementSize(model, targets, region.h, region.kind, c.x + R * std::cos(mid),
                                 c.y + R * std::sin(mid))) /
               3;
        }
        if (ha < 2 * R && ha > 0) {
          n = RoundCount(theta / (2 * std::asin(std::min(1.0, ha / (2 * R)))));
          if (Doubled(region.kind))
            n = std::max(n, 2);
          else if (n < 2)
            n = AngleRule(theta);
        } else {
          n = Doubled(region.kind) ? 2 : AngleRule(theta);
        }
        params.clear();
        for (int i = 0; i <= n && n <= kMaxDistribution; ++i)
          params.push_back(static_cast<double>(i) / n);
        line.divided = 1, line.divided_in = model.meshing;
      }
      if (n > kMaxDistribution) return -1;
      const double a0 = Angle(s, c);
      if (AddChain(points, edges, scale, s, e, n, [&](int i) {
            const double phi = a0 + params[i] * theta;
            return Point{c.x + R * std::cos(phi), c.y + R * std::sin(phi)};
          }) < 0)
        return -1;
    } else if (line.kind == kLineCircle) {
      if (line.radius < 5e-6 * scale) return -1;
      const Point c = At(model, line.centre);
      const double R = line.radius;
      double hc = line.length != 0 ? (Doubled(region.kind) ? 2 * line.length : line.length)
                                   : region.h;
      const int n = CircleSegments(hc, R);
      if (n > kMaxPoints) return -1;
      auto pt = [&](int i) {
        const double a = line.start_angle + i * 2 * pi / n;
        return Point{c.x + R * std::cos(a), c.y + R * std::sin(a)};
      };
      const int first = std::abs(AddPoint(points, pt(0).x, pt(0).y, scale));
      if (first == 0) return -1;
      int previous = first;
      for (int i = 1; i < n; ++i) {
        const int k = std::abs(AddPoint(points, pt(i).x, pt(i).y, scale));
        if (k == 0 || AddEdge(edges, previous, k) < 0) return -1;
        previous = k;
      }
      if (AddEdge(edges, previous, first) < 0) return -1;
      line.divided = 1, line.divided_in = model.meshing;
    }
  }
  return OrientLoop(edges, points);
}

int AddFreePointsAndLines(Model& model, PointList& points) {
  const double scale = model.scale;
  const double pi = Pi();
  for (NodeRecord& node : model.nodes) {
    if (node.number > 0) {
      if (AddPoint(points, node.x, node.y, scale) == 0) return -1;
    } else {
      node.number = -node.number;
    }
  }
  if (model.regions.empty()) return 0;
  const RegionRecord& first = model.regions.front();
  const std::vector<double> targets =
      LineTargetLengths(model, Doubled(first.kind) ? 2 * first.h : first.h, first.kind);
  auto add = [&](Point p) { return AddPoint(points, p.x, p.y, scale) != 0; };

  for (const LineRecord& line : model.lines) {
    // A free line naming a region that does not exist has nothing to be meshed with.
    if (line.free_region <= 0 || line.free_region > static_cast<int>(model.regions.size()))
      continue;
    const RegionRecord& r = model.regions[line.free_region - 1];
    if (line.kind == kLineStraight) {
      const Point s = At(model, line.start), e = At(model, line.end);
      const Point d{e.x - s.x, e.y - s.y};
      double hl = line.length != 0 ? line.length : r.h;
      if (Doubled(r.kind)) hl *= 2;
      const std::vector<double> t =
          DistributeAlongSegment(model, targets, s, std::hypot(d.x, d.y), d, hl, r.kind);
      if (t.empty()) return -1;
      if (!add(s)) return -1;
      for (std::size_t i = 1; i + 1 < t.size(); ++i)
        if (!add({s.x + t[i] * d.x, s.y + t[i] * d.y})) return -1;
      if (!add(e)) return -1;
    } else if (line.kind == kLineCircle) {
      if (line.radius < 5e-6 * scale) return -1;
      const Point c = At(model, line.centre);
      const double R = line.radius;
      int n = 4;
      if (r.h <= R * std::sqrt(2.0)) {
        const double v = std::min(1.0, r.h / (2 * R));
        // The even number nearest to the chord count.
        n = v > 0 ? std::max(4, 2 * SaturatedInt(std::floor((pi / std::asin(v) + 1) / 2)))
                  : INT_MAX;
      }
      if (n > kMaxPoints) return -1;
      for (int i = 0; i < n; ++i)
        if (!add({c.x + R * std::cos(i * 2 * pi / n), c.y + R * std::sin(i * 2 * pi / n)}))
          return -1;
    } else if (line.kind == kLineArc) {
      const Point s = At(model, line.start), e = At(model, line.end), c = At(model, line.centre);
      const double R = std::hypot(s.x - c.x, s.y - c.y);
      if (R < 5e-6 * scale) return -1;
      const double ha = std::fabs(line.length) < 5e-6 ? r.h : line.length;
      double theta = Angle(e, c) - Angle(s, c);
      if (theta < 0) theta += 2 * pi;
      int n = AngleRule(theta);
      if (ha < 2 * R && ha > 0) {
        n = RoundCount(theta / (2 * std::asin(std::min(1.0, ha / (2 * R)))));
        if (n < 2) n = AngleRule(theta);
      }
      if (n > kMaxPoints) return -1;
      if (!add(s)) return -1;
      const double a0 = Angle(s, c);
      for (int i = 1; i < n; ++i)
        if (!add({c.x + R * std::cos(a0 + i * theta / n), c.y + R * std::sin(a0 + i * theta / n)}))
          return -1;
      if (!add(e)) return -1;
    }
  }
  return 0;
}

int AddPointsWhereHolesJoinLines(const Model& model, PointList& points, double near) {
  const double scale = model.scale;
  const double pi = Pi();
  const int line_count = static_cast<int>(model.lines.size());
  auto line_at = [&](int number) -> const LineRecord* {
    return number >= 1 && number <= line_count && model.Line(number).number != 0 ? &model.Line(number) : nullptr;
  };
  for (const RegionRecord& r : model.regions) {
    if (!Doubled(r.kind) || r.holes.empty()) continue;
    std::vector<const LineRecord*> outline;
    for (int k = r.first_line; k >= 1 && k <= r.last_line; ++k)
      if (const LineRecord* l = line_at(model.region_lines[k - 1]);
          l && l->kind == kLineStraight && !IsDegenerateSegment(model, *l))
        outline.push_back(l);
    for (int h : r.holes) {
      const RegionRecord& hole = model.holes[h];
      for (int k = hole.first_line; k >= 1 && k <= hole.last_line; ++k) {
        const LineRecord* l = line_at(model.hole_lines[k - 1]);
        if (!l || l->kind != kLineCircle || l->centre < 1 || l->radius < 5e-6 * scale) continue;
        // The circle's vertices as the region's division will place them.
        const double hc = 2 * (l->length != 0 ? l->length : r.h);
        const int n = CircleSegments(hc, l->radius);
        if (n < 3 || n > kMaxEdges) continue;
        const Point c = At(model, l->centre);
        std::vector<Point> v(n);
        for (int i = 0; i < n; ++i) {
          const double a = l->start_angle + i * 2 * pi / n;
          v[i] = {c.x + l->radius * std::cos(a), c.y + l->radius * std::sin(a)};
        }
        const double len = std::hypot(v[1].x - v[0].x, v[1].y - v[0].y);
        // Each vertex's foot on the nearest line of the outline; a foot near an end of the line
        // is the end node itself, which is a vertex of every division already.
        struct Foot {
          Point p;
          double d2 = HUGE_VAL;
          bool inside = false;
        };
        std::vector<Foot> foot(n);
        for (int i = 0; i < n; ++i)
          for (const LineRecord* o : outline) {
            const Point a = At(model, o->start), b = At(model, o->end);
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double t = ((v[i].x - a.x) * dx + (v[i].y - a.y) * dy) / l2;
            const double margin = 0.1 * len / std::sqrt(l2);
            const bool inside = t > margin && t < 1 - margin;
            const Point f = inside ? Point{a.x + t * dx, a.y + t * dy} : t < 0.5 ? a : b;
            const double d2 = (f.x - v[i].x) * (f.x - v[i].x) + (f.y - v[i].y) * (f.y - v[i].y);
            if (d2 < foot[i].d2) foot[i] = {f, d2, inside};
          }
        // The vertices that will join the outline: those nearer than `near` of their edge, and
        // beside them those that leave a wedge under 30 degrees with the outline there (the rules
        // of JoinHolesToOuter); a foot across the hole, on another side of it, is no wedge.
        std::vector<char> joins(n, 0);
        for (int i = 0; i < n; ++i) joins[i] = foot[i].d2 < near * near * len * len;
        for (bool again = true; again;) {
          again = false;
          for (int i = 0; i < n; ++i) {
            if (joins[i] || foot[i].d2 == HUGE_VAL) continue;
            for (int j : {(i + 1) % n, (i + n - 1) % n}) {
              if (!joins[j]) continue;
              const double pw2 = (foot[j].p.x - v[i].x) * (foot[j].p.x - v[i].x) + (foot[j].p.y - v[i].y) * (foot[j].p.y - v[i].y);
              const double ff2 = (foot[j].p.x - foot[i].p.x) * (foot[j].p.x - foot[i].p.x) + (foot[j].p.y - foot[i].p.y) * (foot[j].p.y - foot[i].p.y);
              if (foot[i].d2 < 0.25 * pw2 && ff2 < pw2) joins[i] = again = true;
            }
          }
        }
        // A point already near the foot (a node inside the line, the foot of another hole) takes
        // its place, so that the line gets no stretch much shorter than the hole's edges.
        for (int i = 0; i < n; ++i) {
          if (!joins[i] || !foot[i].inside) continue;
          bool taken = false;
          for (int q = 1; q <= points.Count() && !taken; ++q) {
            const double dx = points[q].x - foot[i].p.x, dy = points[q].y - foot[i].p.y;
            taken = dx * dx + dy * dy < 0.01 * len * len;
          }
          if (!taken && AddPoint(points, foot[i].p.x, foot[i].p.y, scale) == 0) return -1;
        }
      }
    }
  }
  return 0;
}

namespace {

double SegmentDistance2(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return qx * qx + qy * qy;
}

std::uint64_t EdgeKey(int a, int b) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

}  // namespace

std::vector<std::pair<std::int32_t, std::int32_t>> JoinHolesToOuter(
    EdgeTable& outer, std::vector<EdgeTable>& inner, const PointList& points,
    std::vector<std::int32_t>& skipped, double near) {
  std::vector<std::pair<std::int32_t, std::int32_t>> shared;
  auto& out = outer.edges;
  for (std::size_t h = 0; h < inner.size();) {
    auto& hole = inner[h].edges;
    if (hole.empty() || out.empty()) {
      ++h;
      continue;
    }
    std::unordered_map<int, int> on_outer;  // outer vertex -> its outgoing outer edge
    for (std::size_t i = 0; i < out.size(); ++i) on_outer.emplace(std::abs(out[i].first), static_cast<int>(i));
    // The shortest hole edge at each hole vertex sets how near counts as touching.
    std::unordered_map<int, double> reach;
    for (auto [a, b] : hole) {
      const Point& p = points[std::abs(a)];
      const Point& q = points[std::abs(b)];
      const double len = std::hypot(q.x - p.x, q.y - p.y);
      for (int v : {std::abs(a), std::abs(b)}) {
        auto [it, fresh] = reach.emplace(v, len);
        if (!fresh) it->second = std::min(it->second, len);
      }
    }
    struct Near {
      double line2 = HUGE_VAL, vertex2 = HUGE_VAL;
      int vertex = 0;
    };
    auto nearest = [&](int v) {
      const Point& p = points[v];
      Near n;
      for (auto [a, b] : out) {
        const Point& pa = points[std::abs(a)];
        n.line2 = std::min(n.line2, SegmentDistance2(p, pa, points[std::abs(b)]));
        const double d2 = (pa.x - p.x) * (pa.x - p.x) + (pa.y - p.y) * (pa.y - p.y);
        if (d2 < n.vertex2) n.vertex2 = d2, n.vertex = std::abs(a);
      }
      return n;
    };
    // A hole vertex nearly on the outer boundary moves to the outer vertex next to it.
    std::unordered_map<int, int> moved;
    for (const auto& [v, len] : reach) {
      if (on_outer.count(v)) continue;
      const Near n = nearest(v);
      if (n.line2 < near * near * len * len && n.vertex2 < 0.36 * len * len) moved[v] = n.vertex;
    }
    // Beside a vertex that touches, the hole leaves the outer boundary in a wedge; a wedge
    // narrower than 30 degrees would hold only slivers, so its far vertex moves too, but only
    // onto an outer vertex within half its edge: a vertex further off would take the strip of
    // the region between the hole and the next outer vertex into the hole.
    auto outer_at = [&](int v) {
      if (auto it = moved.find(v); it != moved.end()) return it->second;
      return on_outer.count(v) ? v : 0;
    };
    for (bool again = !moved.empty(); again;) {
      again = false;
      for (auto [a, b] : hole) {
        int p = outer_at(std::abs(a)), w = std::abs(b);
        if (p == 0 || outer_at(w) != 0) {
          p = outer_at(std::abs(b)), w = std::abs(a);
          if (p == 0 || outer_at(w) != 0) continue;
        }
        const Point& P = points[p];
        const Point& W = points[w];
        const double pw2 = (W.x - P.x) * (W.x - P.x) + (W.y - P.y) * (W.y - P.y);
        const Near n = nearest(w);
        if (n.line2 < 0.25 * pw2 && n.vertex2 < 0.25 * pw2) {
          moved[w] = n.vertex;
          again = true;
        }
      }
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    for (auto [a, b] : hole) {
      int p = std::abs(a), q = std::abs(b);
      if (auto it = moved.find(p); it != moved.end()) p = it->second;
      if (auto it = moved.find(q); it != moved.end()) q = it->second;
      if (p == q) continue;
      // An edge between two outer vertices that are not neighbours follows the outer chain
      // between them, so that each of its pieces meets its outer twin.
      if (on_outer.count(p) && on_outer.count(q)) {
        std::vector<int> chain{q};
        for (int at = q; chain.size() <= 4 && at != p;) {
          at = std::abs(out[on_outer[at]].second);
          if (!on_outer.count(at)) break;
          chain.push_back(at);
        }
        if (chain.size() > 2 && chain.back() == p) {
          for (std::size_t k = chain.size() - 1; k > 0; --k) edges.emplace_back(chain[k], chain[k - 1]);
          continue;
        }
      }
      edges.emplace_back(p, q);
    }
    for (const auto& [v, to] : moved)
      if (static_cast<int>(skipped.size()) < kMaxSkipped) skipped.push_back(v);
    // Edges the hole shares with the outer boundary, in opposite directions, bound nothing.
    std::unordered_map<std::uint64_t, int> outer_edge;
    for (std::size_t i = 0; i < out.size(); ++i)
      outer_edge.emplace(EdgeKey(std::abs(out[i].first), out[i].second), static_cast<int>(i));
    std::vector<char> gone(out.size(), 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> kept;
    for (auto [p, q] : edges) {
      const auto it = outer_edge.find(EdgeKey(q, p));
      if (it != outer_edge.end() && !gone[it->second]) {
        gone[it->second] = 1;
        shared.emplace_back(q, p);
        continue;
      }
      kept.emplace_back(p, q);
    }
    if (kept.size() == edges.size()) {
      hole = std::move(edges);
      ++h;
      continue;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> joined;
    for (std::size_t i = 0; i < out.size(); ++i)
      if (!gone[i]) joined.push_back(out[i]);
    joined.insert(joined.end(), kept.begin(), kept.end());
    out = std::move(joined);
    inner.erase(inner.begin() + static_cast<std::ptrdiff_t>(h));
  }
  return shared;
}

bool PointsCoincide(Point p, Point q, double h) {
  return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) < 2.5e-11 * h * h;
}

bool SegmentsCross(Point p1, Point p2, Point p3, Point p4) {
  const Point d1{p2.x - p1.x, p2.y - p1.y}, d2{p4.x - p3.x, p4.y - p3.y};
  const double c = d2.x * d1.y - d2.y * d1.x;
  const double l1 = d1.x * d1.x + d1.y * d1.y, l2 = d2.x * d2.x + d2.y * d2.y;
  if (!(c * c / (l1 * l2) >= 1e-5)) return false;  // nearly parallel (or degenerate)
  const double s = ((p3.y - p1.y) * d2.x - (p3.x - p1.x) * d2.y) / c;
  const double u = ((p3.y - p1.y) * d1.x - (p3.x - p1.x) * d1.y) / c;
  return s >= 1e-5 && s <= 0.99999 && u >= 1e-5 && u <= 0.99999;
}

void SortPointsByKey(int first, int last, std::vector<KeyedPoint>& table) {
  while (first < last) {
    const double pivot = table[(first + last) / 2].key;
    int i = first, j = last;
    while (i <= j) {
      while (table[i].key < pivot) ++i;
      while (table[j].key > pivot) --j;
      if (i <= j) std::swap(table[i++], table[j--]);
    }
    // The smaller side by recursion, the larger by the loop: the depth stays logarithmic.
    if (j - first < last - i) {
      if (first < j) SortPointsByKey(first, j, table);
      first = i;
    } else {
      if (i < last) SortPointsByKey(i, last, table);
      last = j;
    }
  }
}

std::pair<int, int> KeyRange(int n, const std::vector<KeyedPoint>& sorted, double v, double tol) {
  auto search = [&](double bound) {
    int lo = 0, hi = n - 1, probe = 0;
    while (lo <= hi) {
      probe = (lo + hi) / 2;
      if (sorted[probe].key > bound)
        hi = probe - 1;
      else
        lo = probe + 1;
    }
    return probe;
  };
  return {search(v - tol), search(v + tol)};
}

}  // namespace velt::meshgen
