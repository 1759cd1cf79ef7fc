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

namespace {

// The points in square cells, stored cell by cell: the triangulation's points never move.
class CellTable {
 public:
  CellTable(const PointList& points, double cell) {
    const int np = points.Count();
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int q = 1; q <= np; ++q) {
      x0 = std::min(x0, points[q].x), x1 = std::max(x1, points[q].x);
      y0 = std::min(y0, points[q].y), y1 = std::max(y1, points[q].y);
    }
    if (np == 0) x0 = y0 = x1 = y1 = 0;
    x0_ = x0, y0_ = y0;
    cell_ = cell > 0 ? cell : 1;
    // About one point per cell at most, and a few million cells whatever the region's shape.
    while (((x1 - x0) / cell_ + 1) * ((y1 - y0) / cell_ + 1) > std::max(4.0 * np, 1024.0)) cell_ *= 2;
    nx_ = std::max(1, SaturatedInt((x1 - x0) / cell_) + 1);
    ny_ = std::max(1, SaturatedInt((y1 - y0) / cell_) + 1);
    start_.assign(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
    for (int q = 1; q <= np; ++q) ++start_[Index(CellX(points[q].x), CellY(points[q].y)) + 1];
    for (std::size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
    items_.resize(np);
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    for (int q = 1; q <= np; ++q) items_[fill[Index(CellX(points[q].x), CellY(points[q].y))]++] = q;
  }
  double Cell() const { return cell_; }
  int CellX(double x) const { return Clamp((x - x0_) / cell_, nx_); }
  int CellY(double y) const { return Clamp((y - y0_) / cell_, ny_); }
  int Nx() const { return nx_; }
  int Ny() const { return ny_; }
  template <class F>
  void ForEachIn(int ix, int iy, F&& f) const {
    const std::size_t i = Index(ix, iy);
    for (int k = start_[i]; k < start_[i + 1]; ++k) f(items_[k]);
  }

 private:
  static int Clamp(double v, int n) {
    if (!(v > 0)) return 0;
    return v >= n - 1 ? n - 1 : static_cast<int>(v);
  }
  std::size_t Index(int ix, int iy) const { return static_cast<std::size_t>(iy) * nx_ + ix; }
  double x0_ = 0, y0_ = 0, cell_ = 1;
  int nx_ = 1, ny_ = 1;
  std::vector<int> start_, items_;
};

// The front: its entries in order in a linked list (the last one is the next base, and an entry
// keeps its place when it changes), and each point's entries leaving it.
class Front {
 public:
  explicit Front(int np) : out_(np + 1, -1) {}
  int Count() const { return count_; }
  int Last() const { return tail_; }
  int A(int s) const { return slots_[s].a; }
  int B(int s) const { return slots_[s].b; }
  double LongestEdge() const { return longest_; }
  int Append(int a, int b, const PointList& points) {
    int s;
    if (free_ >= 0) {
      s = free_;
      free_ = slots_[s].next;
    } else {
      s = static_cast<int>(slots_.size());
      slots_.emplace_back();
    }
    slots_[s].prev = tail_, slots_[s].next = -1;
    if (tail_ >= 0) slots_[tail_].next = s;
    else head_ = s;
    tail_ = s;
    ++count_;
    Link(s, a, b, points);
    return s;
  }
  void Change(int s, int a, int b, const PointList& points) {
    Unlink(s);
    Link(s, a, b, points);
  }
  void Remove(int s) {
    Unlink(s);
    Slot& e = slots_[s];
    if (e.prev >= 0) slots_[e.prev].next = e.next;
    else head_ = e.next;
    if (e.next >= 0) slots_[e.next].prev = e.prev;
    else tail_ = e.prev;
    e.next = free_;
    free_ = s;
    --count_;
  }
  // The entry (a, b) other than `except`, -1 when there is none.
  int Find(int a, int b, int except) const {
    for (int s = out_[a]; s >= 0; s = slots_[s].out_next)
      if (s != except && slots_[s].b == b) return s;
    return -1;
  }
  template <class F>
  void ForEachFrom(int a, F&& f) const {
    for (int s = out_[a]; s >= 0; s = slots_[s].out_next) f(slots_[s].b);
  }

 private:
  struct Slot {
    int a = 0, b = 0, prev = -1, next = -1, out_prev = -1, out_next = -1;
  };
  void Link(int s, int a, int b, const PointList& points) {
    Slot& e = slots_[s];
    e.a = a, e.b = b;
    e.out_prev = -1, e.out_next = out_[a];
    if (out_[a] >= 0) slots_[out_[a]].out_prev = s;
    out_[a] = s;
    longest_ = std::max(longest_, std::hypot(points[b].x - points[a].x, points[b].y - points[a].y));
  }
  void Unlink(int s) {
    Slot& e = slots_[s];
    if (e.out_prev >= 0) slots_[e.out_prev].out_next = e.out_next;
    else out_[e.a] = e.out_next;
    if (e.out_next >= 0) slots_[e.out_next].out_prev = e.out_prev;
  }
  std::vector<Slot> slots_;
  std::vector<int> out_;
  int head_ = -1, tail_ = -1, free_ = -1, count_ = 0;
  double longest_ = 0;
};

}  // namespace

int AdvancingFront(const PointList& points, const EdgeTable& outer,
                   const std::vector<EdgeTable>& inner, ElementList& elements, int region, double h,
                   const std::vector<std::int32_t>& skipped, int expected,
                   I2DGenProgress* progress) {
  const int np = points.Count();
  // The x order of the points decides between candidates on one circle: the first one wins.
  std::vector<KeyedPoint> sorted(np);
  for (int i = 0; i < np; ++i) sorted[i] = {i + 1, points[i + 1].x};
  if (np > 1) SortPointsByKey(0, np - 1, sorted);
  std::vector<int> rank(np + 1, 0);
  for (int i = 0; i < np; ++i) rank[sorted[i].number] = i;
  std::vector<char> skip(np + 1, 0);
  for (int s : skipped)
    if (s >= 1 && s <= np) skip[s] = 1;

  Front front(np);
  bool overflow = false;
  ForEachEdge(outer, inner, [&](int a, int b) {
    if (front.Count() >= kMaxEdges) overflow = true;
    else front.Append(a, b, points);
  });
  if (overflow) return -1;
  const CellTable cells(points, h);
  const double cell = cells.Cell();

  const int first_element = elements.Count();
  while (front.Count() > 0) {
    const int base = front.Last();
    const int a = front.A(base), b = front.B(base);
    const Point A = points[a], B = points[b];
    const Point M{(A.x + B.x) / 2, (A.y + B.y) / 2}, D{B.x - A.x, B.y - A.y};
    const double dlen2 = D.x * D.x + D.y * D.y;
    const double wx = std::fabs(D.x) / 2 + 10 * h, wy = std::fabs(D.y) / 2 + 10 * h;
    auto InBox = [&](const Point& p) {
      return std::fabs(p.x - M.x) <= wx && std::fabs(p.y - M.y) <= wy;
    };
    // Twice the triangle's area with the point, or 0 for a point that may not be a corner here:
    // outside the box, skipped, an end of the base, or not clearly left of it.
    auto Area = [&](int c) -> double {
      if (skip[c] || c == a || c == b) return 0;
      const Point P = points[c];
      if (!InBox(P)) return 0;
      const double cross = D.x * (P.y - A.y) - D.y * (P.x - A.x);
      if (!(cross > 0)) return 0;
      const double plen2 = (P.x - A.x) * (P.x - A.x) + (P.y - A.y) * (P.y - A.y);
      if (!(cross * cross >= 1e-8 * dlen2 * plen2)) return 0;
      return cross;
    };
    // Whether A-P or B-P properly crosses a front edge with both ends in the box. Such an edge
    // starts within its own length of the triangle ABP.
    auto Crosses = [&](int c) {
      const Point P = points[c];
      const double reach = front.LongestEdge();
      const int ix0 = cells.CellX(std::min({A.x, B.x, P.x}) - reach), ix1 = cells.CellX(std::max({A.x, B.x, P.x}) + reach);
      const int iy0 = cells.CellY(std::min({A.y, B.y, P.y}) - reach), iy1 = cells.CellY(std::max({A.y, B.y, P.y}) + reach);
      bool crosses = false;
      for (int iy = iy0; iy <= iy1 && !crosses; ++iy)
        for (int ix = ix0; ix <= ix1 && !crosses; ++ix)
          cells.ForEachIn(ix, iy, [&](int p) {
            if (crosses || !InBox(points[p])) return;
            front.ForEachFrom(p, [&](int q) {
              if (crosses || !InBox(points[q])) return;
              crosses = SegmentsCross(A, P, points[p], points[q]) || SegmentsCross(B, P, points[p], points[q]);
            });
          });
      return crosses;
    };

    // The third corner by the Delaunay rule: the candidate whose circle with A and B holds no
    // other; of candidates on one circle the first in x order. Cells are visited ring by ring
    // from the base's midpoint, and the search stops once a ring lies beyond the circle.
    int c = 0;
    Point O{};
    double r2 = 0;
    auto Consider = [&](int cand) {
      const double score = Area(cand);
      if (score == 0) return;
      const Point P = points[cand];
      if (c != 0) {
        const double d2 = (P.x - O.x) * (P.x - O.x) + (P.y - O.y) * (P.y - O.y);
        if (!(d2 / r2 < 0.99999)) {
          // Not inside the circle: it still wins a tie when it comes first in x order and the
          // present corner is not inside its own circle.
          if (!(rank[cand] < rank[c])) return;
          const double t = ((P.x - A.x) * (P.x - B.x) + (P.y - A.y) * (P.y - B.y)) / (2 * score);
          const Point Q{M.x - t * D.y, M.y + t * D.x};
          const Point C = points[c];
          const double q2 = (Q.x - A.x) * (Q.x - A.x) + (Q.y - A.y) * (Q.y - A.y);
          if ((C.x - Q.x) * (C.x - Q.x) + (C.y - Q.y) * (C.y - Q.y) < 0.99999 * q2) return;
        }
      }
      if (Crosses(cand)) return;
      c = cand;
      const double t = ((P.x - A.x) * (P.x - B.x) + (P.y - A.y) * (P.y - B.y)) / (2 * score);
      O = {M.x - t * D.y, M.y + t * D.x};
      r2 = (O.x - A.x) * (O.x - A.x) + (O.y - A.y) * (O.y - A.y);
    };
    const int cx = cells.CellX(M.x), cy = cells.CellY(M.y);
    const int bx0 = cells.CellX(M.x - wx), bx1 = cells.CellX(M.x + wx);
    const int by0 = cells.CellY(M.y - wy), by1 = cells.CellY(M.y + wy);
    const int rings = std::max({cx - bx0, bx1 - cx, cy - by0, by1 - cy});
    const double om_limit = 1.0001;
    for (int k = 0; k <= rings; ++k) {
      if (c != 0 && k >= 2) {
        const double om = std::hypot(O.x - M.x, O.y - M.y);
        if ((k - 1) * cell > om + om_limit * std::sqrt(r2)) break;
      }
      for (int iy = cy - k; iy <= cy + k; ++iy) {
        if (iy < by0 || iy > by1) continue;
        const bool edge_row = iy == cy - k || iy == cy + k;
        for (int ix = cx - k; ix <= cx + k; ix += edge_row ? 1 : 2 * k) {
          if (ix >= bx0 && ix <= bx1) cells.ForEachIn(ix, iy, Consider);
          if (k == 0) break;
        }
      }
    }
    if (c == 0) return -1;

    const int bc = front.Find(b, c, base), ca = front.Find(c, a, base);
    if (bc < 0 && ca < 0) {
      if (front.Count() >= kMaxEdges) return -1;
      front.Change(base, a, c, points);
      front.Append(c, b, points);
    } else if (bc < 0) {
      front.Change(ca, c, b, points);
      front.Remove(base);
    } else if (ca < 0) {
      front.Change(bc, a, c, points);
      front.Remove(base);
    } else {
      front.Remove(base);
      front.Remove(bc);
      front.Remove(ca);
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
