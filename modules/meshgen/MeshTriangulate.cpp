// Interior points of a region and its advancing-front triangulation.

#include "MeshGen.h"
#include "MeshMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velt::meshgen {

namespace {

void Progress(I2DGenProgress* progress, double value) {
  if (progress) progress->ProgressTo(value);
}

// The boundary lists of a region: the outer one first, then its inner ones.
template <class F>
void ForEachEdge(const EdgeTable& outer, const std::vector<EdgeTable>& inner, F&& f) {
  for (auto [a, b] : outer.edges) f(std::abs(a), std::abs(b));
  for (const EdgeTable& t : inner)
    for (auto [a, b] : t.edges) f(std::abs(a), std::abs(b));
}

// A bucket grid over the points, answering "every point within r of P" exactly as a scan of the
// whole table would: points outside the grid's box sit in its border cells, and a query's cell
// range is clamped the same way.
class PointGrid {
 public:
  PointGrid(double x0, double y0, double x1, double y1, double cell) : x0_(x0), y0_(y0) {
    cell_ = cell > 0 ? cell : 1;
    // Keep the grid to a few million cells whatever the region's shape.
    while (((x1 - x0) / cell_ + 1) * ((y1 - y0) / cell_ + 1) > 4e6) cell_ *= 2;
    nx_ = std::max(1, SaturatedInt((x1 - x0) / cell_) + 1);
    ny_ = std::max(1, SaturatedInt((y1 - y0) / cell_) + 1);
    cells_.resize(static_cast<std::size_t>(nx_) * ny_);
  }
  void Add(int number, Point p) { cells_[Index(CellX(p.x), CellY(p.y))].push_back(number); }
  template <class F>
  bool AnyWithin(Point p, double r, F&& rejects) const {
    const int ix0 = CellX(p.x - r), ix1 = CellX(p.x + r), iy0 = CellY(p.y - r), iy1 = CellY(p.y + r);
    for (int iy = iy0; iy <= iy1; ++iy)
      for (int ix = ix0; ix <= ix1; ++ix)
        for (int q : cells_[Index(ix, iy)])
          if (rejects(q)) return true;
    return false;
  }

 private:
  int Clamp(double v, int n) const {
    if (!(v > 0)) return 0;
    return v >= n - 1 ? n - 1 : static_cast<int>(v);
  }
  int CellX(double x) const { return Clamp((x - x0_) / cell_, nx_); }
  int CellY(double y) const { return Clamp((y - y0_) / cell_, ny_); }
  std::size_t Index(int ix, int iy) const { return static_cast<std::size_t>(iy) * nx_ + ix; }
  double x0_, y0_, cell_;
  int nx_ = 1, ny_ = 1;
  std::vector<std::vector<int>> cells_;
};

// No value of the size field exceeds this: it is a weighted mean of h, the line targets and the
// source lengths (clamped to 8h, or a line's own length where the field answers it unclamped).
double SizeBound(const Model& model, const std::vector<double>& targets, double h) {
  double b = 8 * h;
  for (double t : targets) b = std::max(b, t);
  for (const LineRecord& l : model.lines) b = std::max(b, 2 * std::fabs(l.length));
  return b;
}

}  // namespace

void ReverseLoop(EdgeTable& edges) {
  for (auto& [a, b] : edges.edges) {
    const int first = std::abs(a);
    a = b;
    b = first;
  }
}

int GenerateInteriorPoints(const Model& model, double h, int kind, const EdgeTable& outer,
                           const std::vector<EdgeTable>& inner, PointList& points,
                           I2DGenProgress* progress) {
  const std::vector<double> targets = LineTargetLengths(model, h, kind);
  if (outer.edges.empty()) return 0;
  double ymin = HUGE_VAL, ymax = -HUGE_VAL, xmin = HUGE_VAL, xmax = -HUGE_VAL;
  for (auto [a, b] : outer.edges) {
    const Point& p = points[std::abs(a)];
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
  }
  const double dy = 0.1 * h;
  if (!(dy > 0)) return 0;
  const int n = RoundCount((ymax - ymin) / dy) - 1;
  if (n < 1) return 0;
  const double margin = ((ymax - ymin) - (n - 1) * dy) / 2;
  const double tau = 5e-6 * model.scale;

  std::vector<double> size(kMaxPoints + 1, -1.0);
  auto Size = [&](int q) {
    if (size[q] < 0) size[q] = LocalElementSize(model, targets, h, kind, points[q].x, points[q].y);
    return size[q];
  };
  const double bound = SizeBound(model, targets, h);
  PointGrid grid(xmin, ymin, xmax, ymax, h);
  for (int q = 1; q <= points.Count(); ++q) grid.Add(q, points[q]);

  std::vector<double> crossings;
  crossings.reserve(4000);
  for (int k = 0; k < n; ++k) {
    double y = ymin + margin + k * dy;
    // A row through a boundary vertex moves up a little and is intersected again.
    for (bool again = true; again;) {
      again = false;
      crossings.clear();
      bool overflow = false;
      ForEachEdge(outer, inner, [&](int a, int b) {
        if (again || overflow) return;
        const Point p1 = points[a], p2 = points[b];
        if (std::fabs(p1.y - y) < tau || std::fabs(p2.y - y) < tau) {
          y += 0.01 * margin;
          again = true;
          return;
        }
        if (std::fabs(p2.y - p1.y) < tau) return;
        const double t = (y - p1.y) / (p2.y - p1.y);
        if (t < 0 || t > 1) return;
        if (crossings.size() >= 4000) {
          overflow = true;
          return;
        }
        const double x = p1.x + t * (p2.x - p1.x);
        crossings.insert(std::upper_bound(crossings.begin(), crossings.end(), x), x);
      });
      if (overflow) return -1;
    }
    for (std::size_t c = 0; c + 1 < crossings.size(); c += 2) {
      const double xa = crossings[c], xb = crossings[c + 1];
      const double length = xb - xa;
      if (length == 0) continue;
      const std::vector<double> s = DistributeAlongSegment(model, targets, {xa, y}, length,
                                                           {length, 0}, h, kind);
      if (s.empty()) return -1;
      const int m = static_cast<int>(s.size()) - 1;
      for (int i = 1; i < m; ++i) {
        // Alternate above and below the row, which breaks exact alignments of points.
        const Point p{xa + s[i] * length, y + ((i - 1) % 2 == 0 ? 0.001 : -0.001) * h};
        const double sp = LocalElementSize(model, targets, h, kind, p.x, p.y);
        const double reach = std::sqrt(0.2) * (sp + bound) * (1 + 1e-9);
        const bool rejected = grid.AnyWithin(p, reach, [&](int q) {
          const double dx = p.x - points[q].x, dyq = p.y - points[q].y;
          const double sum = Size(q) + sp;
          return dx * dx + dyq * dyq < 0.2 * sum * sum;
        });
        if (rejected) continue;
        const int added = AddPoint(points, p.x, p.y, model.scale);
        if (added == 0) return -1;
        if (added > 0) {
          size[added] = sp;
          grid.Add(added, p);
        }
      }
    }
    Progress(progress, 10 + std::floor(30.0 * (k + 1) / n));
  }
  return 0;
}

int AdvancingFront(const PointList& points, const EdgeTable& outer,
                   const std::vector<EdgeTable>& inner, ElementList& elements, int region, double h,
                   const std::vector<std::int32_t>& skipped, int expected,
                   I2DGenProgress* progress) {
  const int np = points.Count();
  std::vector<KeyedPoint> sorted(np);
  for (int i = 0; i < np; ++i) sorted[i] = {i + 1, points[i + 1].x};
  if (np > 1) SortPointsByKey(0, np - 1, sorted);
  std::vector<char> skip(np + 1, 0);
  for (int s : skipped)
    if (s >= 1 && s <= np) skip[s] = 1;

  std::vector<std::pair<int, int>> front;
  front.reserve(kMaxEdges);
  bool overflow = false;
  ForEachEdge(outer, inner, [&](int a, int b) {
    if (static_cast<int>(front.size()) >= kMaxEdges) overflow = true;
    else front.emplace_back(a, b);
  });
  if (overflow) return -1;

  const int first_element = elements.Count();
  std::vector<std::pair<int, int>> near;  // front edges with both ends in the search box
  while (!front.empty()) {
    // Plain names, not a structured binding: the lambdas below capture them.
    const int a = front.back().first, b = front.back().second;
    const Point A = points[a], B = points[b];
    const Point M{(A.x + B.x) / 2, (A.y + B.y) / 2}, D{B.x - A.x, B.y - A.y};
    const double dlen = std::hypot(D.x, D.y);
    const double wx = std::fabs(D.x) / 2 + 10 * h, wy = std::fabs(D.y) / 2 + 10 * h;
    auto InBox = [&](const Point& p) {
      return std::fabs(p.x - M.x) <= wx && std::fabs(p.y - M.y) <= wy;
    };
    near.clear();
    for (auto [p, q] : front)
      if (InBox(points[std::abs(p)]) && InBox(points[q])) near.emplace_back(std::abs(p), q);

    // The cheap part of a candidate's score: 0 for a point that may not be a corner here.
    auto Area = [&](int c) -> double {
      if (skip[c] || c == a || c == b) return 0;
      const Point P = points[c];
      if (std::fabs(P.y - M.y) > wy) return 0;
      const double cross = D.x * (P.y - A.y) - D.y * (P.x - A.x);
      const double plen = std::hypot(P.x - A.x, P.y - A.y);
      if (!(cross / (dlen * plen) >= 0.0001)) return 0;
      return cross;
    };
    auto Crosses = [&](int c) {
      const Point P = points[c];
      for (auto [p, q] : near) {
        if (SegmentsCross(A, P, points[p], points[q])) return true;
        if (SegmentsCross(B, P, points[p], points[q])) return true;
      }
      return false;
    };
    const auto lo = std::lower_bound(sorted.begin(), sorted.end(), M.x - wx,
                                     [](const KeyedPoint& k, double v) { return k.key < v; });
    const auto hi = std::upper_bound(sorted.begin(), sorted.end(), M.x + wx,
                                     [](double v, const KeyedPoint& k) { return v < k.key; });
    int c = 0;
    Point O{};
    double r2 = 0;
    for (auto it = lo; it != hi; ++it) {
      const int cand = it->number;
      const double score = Area(cand);
      if (score == 0) continue;
      const Point P = points[cand];
      if (c != 0) {
        const double d2 = (P.x - O.x) * (P.x - O.x) + (P.y - O.y) * (P.y - O.y);
        if (!(d2 / r2 < 0.99999)) continue;
      }
      if (Crosses(cand)) continue;
      c = cand;
      const double t = ((P.x - A.x) * (P.x - B.x) + (P.y - A.y) * (P.y - B.y)) / (2 * score);
      O = {M.x - t * D.y, M.y + t * D.x};
      r2 = (O.x - A.x) * (O.x - A.x) + (O.y - A.y) * (O.y - A.y);
    }
    if (c == 0) return -1;

    int bc = -1, ca = -1;
    const int base = static_cast<int>(front.size()) - 1;
    for (int i = 0; i < base; ++i) {
      const int p = std::abs(front[i].first), q = front[i].second;
      if (bc < 0 && p == b && q == c) bc = i;
      if (ca < 0 && p == c && q == a) ca = i;
    }
    if (bc < 0 && ca < 0) {
      if (static_cast<int>(front.size()) >= kMaxEdges) return -1;
      front[base] = {a, c};
      front.emplace_back(c, b);
    } else if (bc < 0) {
      front[ca] = {c, b};
      front.pop_back();
    } else if (ca < 0) {
      front[bc] = {a, c};
      front.pop_back();
    } else {
      front.pop_back();
      front.erase(front.begin() + std::max(bc, ca));
      front.erase(front.begin() + std::min(bc, ca));
    }
    if (elements.Count() >= kMaxElements) return -1;
    Element e;
    e.nodes[0] = a, e.nodes[1] = b, e.nodes[2] = c;
    e.region = region;
    elements.elements.push_back(e);
    // A region of no area expects no elements: the bar then stays where it is.
    if (expected > 0)
      Progress(progress, 40 + std::floor(55.0 * (elements.Count() - first_element) / expected));
  }
  return 0;
}

}  // namespace velt::meshgen
