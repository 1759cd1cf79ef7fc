/*
 * Builds a triangulated terrain model with one or more surfaces and derives lines and volumes from
 * it. FromTriangulation makes the model, SetSurfaces adds deeper surfaces and water tables from
 * boreholes, and TModelIndex lays a grid over the triangles so that points, sections and overlaps
 * find theirs without a full scan. GridLines and ComputeVolumes work through such an index, while
 * Contours walks the triangles directly. The index and the volumes need counter-clockwise
 * triangles, and an index must be built anew when the model's points or triangles change.
 */
#include "TerrainModel.h"

#include "Predicates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

namespace velt::terrain {

TModel TModel::FromTriangulation(const TTriangulation& T) {
  TModel m;
  const auto& vertices = T.Vertices();
  // Maps a vertex of the triangulation to its place in the model, -1 while unused. Points are thus
  // added in the order the triangles first meet them, and vertices in no finite triangle are left
  // out.
  std::vector<std::int32_t> map(vertices.size(), -1);
  const std::vector<std::int32_t> finite = T.FiniteTriangles();
  for (std::int32_t id : finite) {
    const auto& t = T.Triangles()[static_cast<std::size_t>(id)];
    std::array<std::int32_t, 3> tri{};
    for (int i = 0; i < 3; ++i) {
      std::int32_t& to = map[static_cast<std::size_t>(t.V[i])];
      if (to < 0) {
        to = static_cast<std::int32_t>(m.Points.size());
        m.Points.push_back(vertices[static_cast<std::size_t>(t.V[i])]);
        const bool input = t.V[i] < T.InputCount();
        m.PointKind.push_back(input ? 1 : 2);
        // Keeps the 1-based position in the input, or 0 for a vertex that was not in it;
        // SetSurfaces uses this to get from a triangle corner back to its borehole.
        m.Number.push_back(input ? t.V[i] + 1 : 0);
      }
      tri[static_cast<std::size_t>(i)] = to;
    }
    m.Triangles.push_back(tri);
    for (int i = 0; i < 3; ++i) {
      const std::int32_t a = t.V[(i + 1) % 3], b = t.V[(i + 2) % 3];
      // Each breakline once: from the side where it runs upwards in index order, or from the
      // only side inside the hull.
      if (!t.Constrained[i]) continue;
      const bool otherFinite = T.IsFinite(t.N[i]);
      // The two triangles at an inner edge see it as (a, b) and (b, a), and only one of them
      // passes a < b. On the border there is no second triangle, so the edge is taken whichever
      // way it runs.
      if (a < b || !otherFinite) m.Breaklines.push_back({map[static_cast<std::size_t>(a)], map[static_cast<std::size_t>(b)]});
    }
  }
  m.Heights.resize(m.Points.size());
  for (std::size_t i = 0; i < m.Points.size(); ++i) m.Heights[i] = m.Points[i].Z;
  return m;
}

// ---- Index -------------------------------------------------------------------------------------

TModelIndex::TModelIndex(const TModel& M) : FModel(M) {
  const auto& p = M.Points;
  if (p.empty() || M.Triangles.empty()) {
    FStart.assign(2, 0);
    return;
  }
  double minX = p[0].X, maxX = minX, minY = p[0].Y, maxY = minY;
  for (const TVertex& v : p) {
    minX = std::min(minX, v.X);
    maxX = std::max(maxX, v.X);
    minY = std::min(minY, v.Y);
    maxY = std::max(maxY, v.Y);
  }
  const double w = std::max(maxX - minX, 1e-9), h = std::max(maxY - minY, 1e-9);
  const double cells = std::max(1.0, static_cast<double>(M.Triangles.size()));
  // Aims at about one cell per triangle. A box of 200 by 100 with 5000 triangles gives sqrt(20000
  // / 5000) = 2, hence 101 by 51 cells.
  FCell = std::sqrt(w * h / cells);
  if (!(FCell > 0) || !std::isfinite(FCell)) FCell = std::max(w, h);
  FNX = static_cast<std::int32_t>(std::min(4096.0, std::floor(w / FCell) + 1));
  FNY = static_cast<std::int32_t>(std::min(4096.0, std::floor(h / FCell) + 1));
  // Worked out again because the counts were rounded and capped at 4096, and the cells must still
  // cover the whole box. The small factor keeps the largest coordinates inside despite rounding.
  FCell = std::max(w / FNX, h / FNY) * (1.0 + 1e-12);
  FMinX = minX;
  FMinY = minY;
  const std::size_t ncell = static_cast<std::size_t>(FNX) * static_cast<std::size_t>(FNY);
  std::vector<std::int32_t> count(ncell + 1, 0);
  auto range = [&](std::size_t t, std::int32_t& x0, std::int32_t& x1, std::int32_t& y0, std::int32_t& y1) {
    const auto& tri = M.Triangles[t];
    double ax = p[static_cast<std::size_t>(tri[0])].X, bx = ax, ay = p[static_cast<std::size_t>(tri[0])].Y, by = ay;
    for (int i = 1; i < 3; ++i) {
      ax = std::min(ax, p[static_cast<std::size_t>(tri[static_cast<std::size_t>(i)])].X);
      bx = std::max(bx, p[static_cast<std::size_t>(tri[static_cast<std::size_t>(i)])].X);
      ay = std::min(ay, p[static_cast<std::size_t>(tri[static_cast<std::size_t>(i)])].Y);
      by = std::max(by, p[static_cast<std::size_t>(tri[static_cast<std::size_t>(i)])].Y);
    }
    x0 = CellX(ax);
    x1 = CellX(bx);
    y0 = CellY(ay);
    y1 = CellY(by);
  };
  // Two passes fill one flat array. The first counts the items of each cell one place further on,
  // and the running sum turns the counts into starts: 2, 0, 3 become 0, 2, 2, 5. Cell c then owns
  // FItems from FStart[c] up to, but not including, FStart[c + 1].
  for (std::size_t t = 0; t < M.Triangles.size(); ++t) {
    std::int32_t x0, x1, y0, y1;
    range(t, x0, x1, y0, y1);
    for (std::int32_t y = y0; y <= y1; ++y)
      for (std::int32_t x = x0; x <= x1; ++x) ++count[static_cast<std::size_t>(y) * FNX + x + 1];
  }
  for (std::size_t c = 0; c < ncell; ++c) count[c + 1] += count[c];
  FStart = count;
  FItems.assign(static_cast<std::size_t>(count[ncell]), 0);
  std::vector<std::int32_t> fill(count.begin(), count.end() - 1);
  for (std::size_t t = 0; t < M.Triangles.size(); ++t) {
    std::int32_t x0, x1, y0, y1;
    range(t, x0, x1, y0, y1);
    for (std::int32_t y = y0; y <= y1; ++y)
      for (std::int32_t x = x0; x <= x1; ++x)
        FItems[static_cast<std::size_t>(fill[static_cast<std::size_t>(y) * FNX + x]++)] = static_cast<std::int32_t>(t);
  }
  FStamp.assign(M.Triangles.size(), 0);
}

std::int32_t TModelIndex::CellX(double X) const {
  const double c = std::floor((X - FMinX) / FCell);
  // Clamped while still a double, since converting a value outside the range of int is undefined.
  // Positions outside the grid therefore land in a border cell.
  return static_cast<std::int32_t>(std::clamp(c, 0.0, static_cast<double>(FNX - 1)));
}

std::int32_t TModelIndex::CellY(double Y) const {
  const double c = std::floor((Y - FMinY) / FCell);
  return static_cast<std::int32_t>(std::clamp(c, 0.0, static_cast<double>(FNY - 1)));
}

// A point is inside when it lies on or to the left of all three edges, which works only for
// counter-clockwise triangles. A point on a shared edge or corner belongs to every triangle that
// meets there.
bool TModelIndex::Inside(std::int32_t T, double X, double Y) const {
  const auto& tri = FModel.Triangles[static_cast<std::size_t>(T)];
  const TVertex &a = FModel.Points[static_cast<std::size_t>(tri[0])], &b = FModel.Points[static_cast<std::size_t>(tri[1])],
                &c = FModel.Points[static_cast<std::size_t>(tri[2])];
  return Orient2D(a.X, a.Y, b.X, b.Y, X, Y) >= 0 && Orient2D(b.X, b.Y, c.X, c.Y, X, Y) >= 0 &&
         Orient2D(c.X, c.Y, a.X, a.Y, X, Y) >= 0;
}

// The box test is needed because CellX and CellY would move an outside point into a border cell.
// One cell is enough to search, as a triangle is listed in every cell its bounding box touches. On
// a shared edge the lowest triangle number wins, since the lists were filled in rising order.
std::int32_t TModelIndex::Find(double X, double Y) const {
  if (FItems.empty() || !std::isfinite(X) || !std::isfinite(Y)) return -1;
  if (X < FMinX || Y < FMinY || X > FMinX + FCell * FNX || Y > FMinY + FCell * FNY) return -1;
  const std::size_t cell = static_cast<std::size_t>(CellY(Y)) * FNX + CellX(X);
  for (std::int32_t k = FStart[cell]; k < FStart[cell + 1]; ++k) {
    const std::int32_t t = FItems[static_cast<std::size_t>(k)];
    if (Inside(t, X, Y)) return t;
  }
  return -1;
}

// Interpolates with barycentric weights. Corners (0, 0), (4, 0), (0, 4) with values 10, 14, 18
// give the point (1, 1) a det of 16 and both weights 0.25, so 10 + 1 + 2 = 13. Outside the
// triangle the plane is simply extended, which ComputeVolumes uses. The triangle must not have
// zero area.
double PlaneValue(const TModel& M, std::int32_t T, std::int32_t Value, double X, double Y) {
  const auto& tri = M.Triangles[static_cast<std::size_t>(T)];
  const TVertex &a = M.Points[static_cast<std::size_t>(tri[0])], &b = M.Points[static_cast<std::size_t>(tri[1])],
                &c = M.Points[static_cast<std::size_t>(tri[2])];
  const double za = M.Height(static_cast<std::size_t>(tri[0]), Value),
               zb = M.Height(static_cast<std::size_t>(tri[1]), Value),
               zc = M.Height(static_cast<std::size_t>(tri[2]), Value);
  const double det = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
  const double wb = ((X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (Y - a.Y)) / det;
  const double wc = ((b.X - a.X) * (Y - a.Y) - (X - a.X) * (b.Y - a.Y)) / det;
  return za + wb * (zb - za) + wc * (zc - za);
}

bool TModelIndex::HeightAt(std::int32_t Value, double X, double Y, double& Z) const {
  const std::int32_t t = Find(X, Y);
  if (t < 0) return false;
  Z = PlaneValue(FModel, t, Value, X, Y);
  return true;
}

// Also gives triangles that only come near the box, so callers must test or clip each one. A
// triangle listed in several cells is added once, because its stamp then equals this call's
// number. The stamps change although the method is const, so two threads must not query one index
// at the same time.
void TModelIndex::Candidates(double X1, double Y1, double X2, double Y2, std::vector<std::int32_t>& Out) const {
  Out.clear();
  if (FItems.empty()) return;
  // After a wrap to 0, old stamps could match the numbers of new calls, so all are cleared and
  // counting starts again at 1.
  if (++FStampValue == 0) {
    std::fill(FStamp.begin(), FStamp.end(), 0u);
    FStampValue = 1;
  }
  const std::int32_t x0 = CellX(std::min(X1, X2)), x1 = CellX(std::max(X1, X2));
  const std::int32_t y0 = CellY(std::min(Y1, Y2)), y1 = CellY(std::max(Y1, Y2));
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * FNX + x;
      for (std::int32_t k = FStart[cell]; k < FStart[cell + 1]; ++k) {
        const std::int32_t t = FItems[static_cast<std::size_t>(k)];
        if (FStamp[static_cast<std::size_t>(t)] == FStampValue) continue;
        FStamp[static_cast<std::size_t>(t)] = FStampValue;
        Out.push_back(t);
      }
    }
}

// Cuts the segment by each triangle it may cross, sorts the parts along the segment and joins them
// into pieces. Pieces are filled even when the answer is false; true means that the model covers
// the segment from end to end.
bool TModelIndex::Section(std::int32_t Value, double X1, double Y1, double X2, double Y2,
                          std::vector<std::vector<TSectionPoint>>& Pieces) const {
  Pieces.clear();
  const double dx = X2 - X1, dy = Y2 - Y1, length = std::hypot(dx, dy);
  struct TPart {
    double T0, T1;
    std::int32_t Tri;
  };
  std::vector<TPart> parts;
  std::vector<std::int32_t> candidates, all;
  // The cells along the segment, in short boxes.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / FCell)));
  // One box around a long slanting segment would take in many cells far from it; boxes about one
  // cell long keep the candidates few. Neighbouring boxes repeat triangles, hence the sort and
  // unique below.
  for (int s = 0; s < steps; ++s) {
    const double ta = static_cast<double>(s) / steps, tb = static_cast<double>(s + 1) / steps;
    Candidates(X1 + ta * dx, Y1 + ta * dy, X1 + tb * dx, Y1 + tb * dy, candidates);
    all.insert(all.end(), candidates.begin(), candidates.end());
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  for (std::int32_t t : all) {
    const auto& tri = FModel.Triangles[static_cast<std::size_t>(t)];
    double t0 = 0.0, t1 = 1.0;
    bool empty = false;
    for (int i = 0; i < 3 && !empty; ++i) {
      const TVertex& a = FModel.Points[static_cast<std::size_t>(tri[static_cast<std::size_t>(i)])];
      const TVertex& b = FModel.Points[static_cast<std::size_t>(tri[static_cast<std::size_t>((i + 1) % 3)])];
      // Inside: left of a->b: f(t) = cross(b - a, p(t) - a) >= 0, linear in t.
      const double f0 = (b.X - a.X) * (Y1 - a.Y) - (b.Y - a.Y) * (X1 - a.X);
      // f0 and f1 belong to the two ends. With -2 and 6 the segment enters at -2 / -8 = 0.25 and
      // t0 rises; with 6 and -2 it leaves at 6 / 8 = 0.75 and t1 falls. Just one of them is
      // negative in these cases, so the divisor is not 0.
      const double f1 = (b.X - a.X) * (Y2 - a.Y) - (b.Y - a.Y) * (X2 - a.X);
      if (f0 < 0 && f1 < 0) empty = true;
      else if (f0 < 0) t0 = std::max(t0, f0 / (f0 - f1));
      else if (f1 < 0) t1 = std::min(t1, f0 / (f0 - f1));
    }
    if (!empty && t1 > t0) parts.push_back({t0, t1, t});
  }
  std::sort(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) { return a.T0 < b.T0; });
  const double tolerance = 1e-12;
  bool complete = true;
  double reached = 0.0;
  auto point = [&](double t, std::int32_t tri) {
    const double x = X1 + t * dx, y = Y1 + t * dy;
    return TSectionPoint{x, y, PlaneValue(FModel, tri, Value, x, y), t * length};
  };
  for (const TPart& p : parts) {
    // A part that starts beyond the reached point marks a gap: with reached at 0.4 and T0 at 0.6 a
    // new piece begins. Otherwise only the part's end is added, as the piece already runs up to
    // its start.
    if (Pieces.empty() || p.T0 > reached + tolerance) {
      if (p.T0 > reached + tolerance) complete = false;
      Pieces.push_back({point(p.T0, p.Tri)});
    } else if (p.T1 <= reached + tolerance) {
      continue;
    }
    Pieces.back().push_back(point(p.T1, p.Tri));
    reached = std::max(reached, p.T1);
  }
  if (Pieces.empty() || reached < 1.0 - tolerance) complete = false;
  if (!parts.empty() && parts.front().T0 > tolerance) complete = false;
  return complete;
}

// ---- Lines ---------------------------------------------------------------------------------------

std::vector<TModelLine> Contours(const TModel& M, std::int32_t Value, double Step) {
  std::vector<TModelLine> out;
  if (!(Step > 0) || M.Triangles.empty()) return out;
  // Segments per level, keyed by the crossed edges.
  struct TSegment {
    std::uint64_t E0, E1;
    TPoint3 P0, P1;
  };
  std::unordered_map<std::int64_t, std::vector<TSegment>> levels;
  auto key = [](std::int32_t a, std::int32_t b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
  };
  for (const auto& tri : M.Triangles) {
    double z[3];
    for (int i = 0; i < 3; ++i) z[i] = M.Height(static_cast<std::size_t>(tri[static_cast<std::size_t>(i)]), Value);
    const double lo = std::min({z[0], z[1], z[2]}), hi = std::max({z[0], z[1], z[2]});
    const double k0 = std::ceil(lo / Step), k1 = std::floor(hi / Step);
    if (!(k1 - k0 < 1e6)) continue;
    for (double k = k0; k <= k1; k += 1.0) {
      const double level = k * Step;
      bool above[3];
      // A corner exactly on the level counts as above. A crossed triangle then has exactly two
      // crossed edges, and a contour through a corner needs no case of its own.
      for (int i = 0; i < 3; ++i) above[i] = z[i] >= level;
      if (above[0] == above[1] && above[1] == above[2]) continue;
      TSegment s{};
      int found = 0;
      for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (above[i] == above[j]) continue;
        // From the lower vertex index, so that both triangles at the edge give the same point.
        int from = i, to = j;
        if (tri[static_cast<std::size_t>(from)] > tri[static_cast<std::size_t>(to)]) std::swap(from, to);
        const TVertex &a = M.Points[static_cast<std::size_t>(tri[static_cast<std::size_t>(from)])],
                      &b = M.Points[static_cast<std::size_t>(tri[static_cast<std::size_t>(to)])];
        // With heights 1 and 4 at the ends, level 2 is crossed at t = 1 / 3. The ends lie on
        // different sides of the level, so the divisor is not 0.
        const double t = (level - z[from]) / (z[to] - z[from]);
        const TPoint3 p{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), level};
        if (found == 0) {
          s.E0 = key(tri[static_cast<std::size_t>(i)], tri[static_cast<std::size_t>(j)]);
          s.P0 = p;
        } else {
          s.E1 = key(tri[static_cast<std::size_t>(i)], tri[static_cast<std::size_t>(j)]);
          s.P1 = p;
        }
        ++found;
      }
      if (found == 2) levels[static_cast<std::int64_t>(k)].push_back(s);
    }
  }
  std::vector<std::int64_t> order;
  for (const auto& [k, segments] : levels) order.push_back(k);
  std::sort(order.begin(), order.end());
  for (std::int64_t k : order) {
    const auto& segments = levels[k];
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      at[segments[i].E0].push_back(i);
      at[segments[i].E1].push_back(i);
    }
    std::vector<char> used(segments.size(), 0);
    // Finds an unused segment that continues at an edge. -1 ends the chain, either at the border
    // or when a closed contour is back at its start.
    auto other = [&](std::uint64_t edge, std::size_t from) -> std::int64_t {
      for (std::size_t s : at[edge])
        if (s != from && !used[s]) return static_cast<std::int64_t>(s);
      return -1;
    };
    for (std::size_t start = 0; start < segments.size(); ++start) {
      if (used[start]) continue;
      used[start] = 1;
      std::vector<TPoint3> forward{segments[start].P0, segments[start].P1};
      // Extend from the P1 end, then from the P0 end.
      for (int side = 0; side < 2; ++side) {
        // A closed contour is finished by the first side: it comes round to the edge of P0 and
        // adds that point again. Both triangles at the edge compute the same point, so front and
        // back are equal and SmoothLines sees a closed line.
        std::uint64_t edge = side == 0 ? segments[start].E1 : segments[start].E0;
        std::size_t from = start;
        std::vector<TPoint3> more;
        for (;;) {
          const std::int64_t n = other(edge, from);
          if (n < 0) break;
          const TSegment& s = segments[static_cast<std::size_t>(n)];
          used[static_cast<std::size_t>(n)] = 1;
          if (s.E0 == edge) {
            more.push_back(s.P1);
            edge = s.E1;
          } else {
            more.push_back(s.P0);
            edge = s.E0;
          }
          from = static_cast<std::size_t>(n);
        }
        if (side == 0) {
          forward.insert(forward.end(), more.begin(), more.end());
        } else {
          std::reverse(more.begin(), more.end());
          forward.insert(forward.begin(), more.begin(), more.end());
        }
      }
      TModelLine line;
      line.Kind = 2;
      // Flags the levels whose number divides by 5, counted from height 0: with Step 2 these are
      // 0, 10, 20 and so on.
      line.Flags = (k % 5 == 0) ? 1 : 0;
      line.Surface = Value + 1;
      line.Points = std::move(forward);
      out.push_back(std::move(line));
    }
  }
  return out;
}

// Cuts the surface at whole multiples of Step, first at fixed X and then at fixed Y, across the
// model's bounding box. The answer of Section is not used, since a gap only splits a grid line
// into pieces.
std::vector<TModelLine> GridLines(const TModelIndex& Index, std::int32_t Value, double Step) {
  std::vector<TModelLine> out;
  const TModel& m = Index.Model();
  if (!(Step > 0) || m.Points.empty()) return out;
  double minX = m.Points[0].X, maxX = minX, minY = m.Points[0].Y, maxY = minY;
  for (const TVertex& v : m.Points) {
    minX = std::min(minX, v.X);
    maxX = std::max(maxX, v.X);
    minY = std::min(minY, v.Y);
    maxY = std::max(maxY, v.Y);
  }
  std::vector<std::vector<TModelIndex::TSectionPoint>> pieces;
  auto add = [&]() {
    for (auto& piece : pieces) {
      if (piece.size() < 2) continue;
      TModelLine line;
      line.Kind = 1;
      line.Surface = Value + 1;
      for (const auto& p : piece) line.Points.push_back({p.X, p.Y, p.Z});
      out.push_back(std::move(line));
    }
  };
  const double lines = (maxX - minX) / Step + (maxY - minY) / Step;
  if (!(lines < 1e5)) return out;
  // k is counted and multiplied, so positions do not drift by repeated adding. With minX 103 and
  // Step 25, k starts at ceil(4.12) = 5 and the first line lies at 125.
  for (double k = std::ceil(minX / Step); k * Step <= maxX; k += 1.0) {
    Index.Section(Value, k * Step, minY, k * Step, maxY, pieces);
    add();
  }
  for (double k = std::ceil(minY / Step); k * Step <= maxY; k += 1.0) {
    Index.Section(Value, minX, k * Step, maxX, k * Step, pieces);
    add();
  }
  return out;
}

// Cuts corners: each side is replaced by the points at a quarter and three quarters of it, so 0
// and 4 give 1 and 3. An open line keeps its ends and doubles its points with each pass, so 3
// points become 24 after the three passes of Level 2. Levels other than 1 and 2 change nothing.
void SmoothLines(std::vector<TModelLine>& Lines, std::int32_t Level) {
  const int passes = Level == 1 ? 1 : Level == 2 ? 3 : 0;
  for (TModelLine& line : Lines) {
    for (int pass = 0; pass < passes && line.Points.size() >= 3; ++pass) {
      const auto& p = line.Points;
      const bool closed = p.front().X == p.back().X && p.front().Y == p.back().Y;
      std::vector<TPoint3> q;
      if (!closed) q.push_back(p.front());
      for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const TPoint3 &a = p[i], &b = p[i + 1];
        q.push_back({0.75 * a.X + 0.25 * b.X, 0.75 * a.Y + 0.25 * b.Y, 0.75 * a.Z + 0.25 * b.Z});
        q.push_back({0.25 * a.X + 0.75 * b.X, 0.25 * a.Y + 0.75 * b.Y, 0.25 * a.Z + 0.75 * b.Z});
      }
      if (closed) q.push_back(q.front());
      else q.push_back(p.back());
      line.Points = std::move(q);
    }
  }
}

// ---- Surfaces from boreholes ------------------------------------------------------------------

void SetSurfaces(TModel& M, const std::vector<TBorehole>& Boreholes, std::int32_t Surfaces, bool Water1, bool Water2) {
  Surfaces = std::max<std::int32_t>(1, Surfaces);
  // The water tables to store: those asked for and found in at least one borehole. The later
  // search for the nearest borehole with the table therefore has one to find.
  std::vector<int> waterUsed;
  for (int w = 0; w < 2; ++w) {
    if (!(w == 0 ? Water1 : Water2)) continue;
    bool any = false;
    for (const TBorehole& b : Boreholes) any = any || (w == 0 ? b.Water1 : b.Water2) >= 0;
    if (any) waterUsed.push_back(w);
  }
  const std::int32_t values = Surfaces + static_cast<std::int32_t>(waterUsed.size());
  std::vector<double> heights(M.Points.size() * static_cast<std::size_t>(values));
  // Depth value d of borehole b: the depth of surface d + 1 (0 the terrain), then the waters.
  auto depth = [&](const TBorehole& b, std::int32_t d) -> double {
    if (d < Surfaces) {
      double sum = 0;
      // Thicknesses add up from the top, and a negative one counts as 0: with 2, -1 and 3 the
      // depths below the terrain are 2, 2 and 5.
      for (std::int32_t k = 0; k < d && k < static_cast<std::int32_t>(b.Thickness.size()); ++k)
        sum += std::max(0.0, b.Thickness[static_cast<std::size_t>(k)]);
      return sum;
    }
    const int w = waterUsed[static_cast<std::size_t>(d - Surfaces)];
    return w == 0 ? b.Water1 : b.Water2;
  };
  // The boreholes' own triangulation carries the depths.
  TModel holes;
  std::unique_ptr<TModelIndex> index;
  std::vector<TVertex> positions;
  for (const TBorehole& b : Boreholes) positions.push_back({b.X, b.Y, 0.0});
  TTriangulation t;
  // With fewer than three boreholes, or when the build fails, index stays empty and every point
  // takes its nearest borehole.
  if (Boreholes.size() >= 3 && t.Build(positions, {})) {
    holes = TModel::FromTriangulation(t);
    index = std::make_unique<TModelIndex>(holes);
  }
  for (std::size_t p = 0; p < M.Points.size(); ++p) {
    const TVertex& v = M.Points[p];
    double* out = &heights[p * static_cast<std::size_t>(values)];
    out[0] = v.Z;
    if (Boreholes.empty()) {
      for (std::int32_t d = 1; d < values; ++d) out[d] = v.Z;
      continue;
    }
    const std::int32_t tri = index ? index->Find(v.X, v.Y) : -1;
    double w[3] = {0, 0, 0};
    std::size_t ids[3] = {0, 0, 0};
    if (tri >= 0) {
      const auto& tr = holes.Triangles[static_cast<std::size_t>(tri)];
      const TVertex &a = holes.Points[static_cast<std::size_t>(tr[0])], &b = holes.Points[static_cast<std::size_t>(tr[1])],
                    &c = holes.Points[static_cast<std::size_t>(tr[2])];
      const double det = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
      w[1] = ((v.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (v.Y - a.Y)) / det;
      w[2] = ((b.X - a.X) * (v.Y - a.Y) - (v.X - a.X) * (b.Y - a.Y)) / det;
      // The same weights as in PlaneValue, worked out once for all depths of the point; together
      // they make 1.
      w[0] = 1.0 - w[1] - w[2];
      // Number is 1-based in the order of positions, which must therefore stay the order of
      // Boreholes.
      for (int i = 0; i < 3; ++i) ids[i] = static_cast<std::size_t>(holes.Number[static_cast<std::size_t>(tr[static_cast<std::size_t>(i)])] - 1);
    } else {
      std::size_t best = 0;
      double bestD = std::numeric_limits<double>::infinity();
      for (std::size_t k = 0; k < Boreholes.size(); ++k) {
        const double d = std::hypot(Boreholes[k].X - v.X, Boreholes[k].Y - v.Y);
        if (d < bestD) {
          bestD = d;
          best = k;
        }
      }
      w[0] = 1.0;
      ids[0] = best;
    }
    for (std::int32_t d = 1; d < values; ++d) {
      // A borehole without the water table takes the others' mean weight away from it.
      double sum = 0, weight = 0;
      for (int i = 0; i < 3; ++i) {
        if (w[i] == 0) continue;
        const double value = depth(Boreholes[ids[i]], d);
        // With weights 0.5, 0.3, 0.2 and water depths 2, -1, 4 the sum is 1.8 and the weight 0.7,
        // which gives a depth of about 2.57.
        if (d >= Surfaces && value < 0) continue;
        sum += w[i] * value;
        weight += w[i];
      }
      if (weight == 0) {
        // Only boreholes without this water table around: the nearest one that has it.
        double bestD = std::numeric_limits<double>::infinity();
        for (const TBorehole& b : Boreholes) {
          const double value = depth(b, d), dist = std::hypot(b.X - v.X, b.Y - v.Y);
          if (value >= 0 && dist < bestD) {
            bestD = dist;
            sum = value;
          }
        }
        weight = 1;
      }
      const double dep = sum / weight;
      double z = v.Z - dep;
      // Keeps a surface from rising above the one over it, which is why d must run upwards. A
      // water table is held to the terrain only.
      if (d < Surfaces) z = std::min(z, out[d - 1]);
      else z = std::min(z, v.Z);
      out[d] = z;
    }
  }
  M.Surfaces = Surfaces;
  M.WaterTables = static_cast<std::int32_t>(waterUsed.size());
  M.Heights = std::move(heights);
}

// ---- Volumes -----------------------------------------------------------------------------------

namespace {

// A convex polygon whose vertices carry values linear over it.
struct TPolyVertex {
  double X, Y;
  // Room for 38 surfaces, the bottom level and the modified terrain. Clip fills only the first
  // Count values of a new corner, so nothing beyond them may be read.
  std::array<double, 40> V;
};
using TPolygon = std::vector<TPolyVertex>;

// Keeps the part where Sign * (A . values + B . position) >= 0 of a linear function given per vertex.
template <class F>
TPolygon Clip(const TPolygon& P, F&& Value, std::size_t Count) {
  // Walks round the polygon, keeps the corners with a value of 0 or more and adds a new one
  // wherever the sign changes. Fewer than three corners may remain, so callers test the size
  // before integrating.
  TPolygon out;
  const std::size_t n = P.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TPolyVertex &a = P[i], &b = P[(i + 1) % n];
    const double fa = Value(a), fb = Value(b);
    if (fa >= 0) out.push_back(a);
    if ((fa >= 0) != (fb >= 0)) {
      const double t = fa / (fa - fb);
      TPolyVertex c;
      c.X = a.X + t * (b.X - a.X);
      c.Y = a.Y + t * (b.Y - a.Y);
      for (std::size_t k = 0; k < Count; ++k) c.V[k] = a.V[k] + t * (b.V[k] - a.V[k]);
      out.push_back(c);
    }
  }
  return out;
}

// Splits the polygon into a fan of triangles from its first corner. Area times the mean of the
// corner values is exact for a linear function, and counter-clockwise order makes the areas
// positive.
template <class F>
double Integrate(const TPolygon& P, F&& Value) {
  double sum = 0;
  for (std::size_t i = 1; i + 1 < P.size(); ++i) {
    const TPolyVertex &a = P[0], &b = P[i], &c = P[i + 1];
    const double area = 0.5 * ((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y));
    sum += area * (Value(a) + Value(b) + Value(c)) / 3.0;
  }
  return sum;
}

// The integral of max(0, f) over the polygon.
template <class F>
double PositivePart(const TPolygon& P, F&& Value, std::size_t Count) {
  const TPolygon q = Clip(P, Value, Count);
  return q.size() < 3 ? 0.0 : Integrate(q, Value);
}

}  // namespace

// Cuts each triangle of Modified with the base triangles near it. Over one overlap all heights are
// linear, so the integrals need no sampling. Ground covered by only one of the models adds
// nothing, and of Modified only value 0 is used.
TVolumes ComputeVolumes(const TModelIndex& Base, const TModel& Modified, double BaseLevel) {
  const TModel& base = Base.Model();
  TVolumes out;
  const std::int32_t surfaces = std::min<std::int32_t>(base.Surfaces, 38);
  out.Cut.assign(static_cast<std::size_t>(surfaces), 0.0);
  // Vertex values: surfaces 0..s-1 of the base, s the bottom level, s + 1 the modified terrain.
  const std::size_t count = static_cast<std::size_t>(surfaces) + 2;
  const std::size_t iBase = static_cast<std::size_t>(surfaces), iMod = iBase + 1;
  std::vector<std::int32_t> candidates;
  for (std::size_t c = 0; c < Modified.Triangles.size(); ++c) {
    const auto& ct = Modified.Triangles[c];
    const TVertex &m0 = Modified.Points[static_cast<std::size_t>(ct[0])], &m1 = Modified.Points[static_cast<std::size_t>(ct[1])],
                  &m2 = Modified.Points[static_cast<std::size_t>(ct[2])];
    Base.Candidates(std::min({m0.X, m1.X, m2.X}), std::min({m0.Y, m1.Y, m2.Y}), std::max({m0.X, m1.X, m2.X}),
                    std::max({m0.Y, m1.Y, m2.Y}), candidates);
    const TVertex* mc[3] = {&m0, &m1, &m2};
    for (std::int32_t b : candidates) {
      const auto& bt = base.Triangles[static_cast<std::size_t>(b)];
      TPolygon poly(3);
      for (int i = 0; i < 3; ++i) {
        const std::size_t v = static_cast<std::size_t>(bt[static_cast<std::size_t>(i)]);
        TPolyVertex& pv = poly[static_cast<std::size_t>(i)];
        pv.X = base.Points[v].X;
        pv.Y = base.Points[v].Y;
        for (std::int32_t s = 0; s < surfaces; ++s) pv.V[static_cast<std::size_t>(s)] = base.Height(v, s);
        // Reads the lowest surface, so the loop above must have filled it. The minimum keeps the
        // bottom of the deepest layer from lying above its top.
        pv.V[iBase] = std::min(BaseLevel, pv.V[iBase - 1]);
        // The base corner may lie outside the modified triangle. The extended plane is still right
        // there, because the clipping below interpolates back to points inside.
        pv.V[iMod] = PlaneValue(Modified, static_cast<std::int32_t>(c), 0, pv.X, pv.Y);
      }
      for (int i = 0; i < 3 && poly.size() >= 3; ++i) {
        const TVertex &a = *mc[i], &e = *mc[(i + 1) % 3];
        poly = Clip(poly, [&](const TPolyVertex& p) { return (e.X - a.X) * (p.Y - a.Y) - (e.Y - a.Y) * (p.X - a.X); },
                    count);
      }
      if (poly.size() < 3) continue;
      out.Fill += PositivePart(poly, [&](const TPolyVertex& p) { return p.V[iMod] - p.V[0]; }, count);
      for (std::int32_t k = 0; k < surfaces; ++k) {
        // The deepest layer has iBase as its bottom, so it ends at the level stored there and not
        // at a further surface.
        const std::size_t top = static_cast<std::size_t>(k), bottom = static_cast<std::size_t>(k) + 1;
        // Layer k above the modified terrain: max(0, top - max(bottom, modified)).
        const TPolygon high = Clip(poly, [&](const TPolyVertex& p) { return p.V[iMod] - p.V[bottom]; }, count);
        const TPolygon low = Clip(poly, [&](const TPolyVertex& p) { return p.V[bottom] - p.V[iMod]; }, count);
        double v = 0;
        if (high.size() >= 3) v += PositivePart(high, [&](const TPolyVertex& p) { return p.V[top] - p.V[iMod]; }, count);
        if (low.size() >= 3) v += PositivePart(low, [&](const TPolyVertex& p) { return p.V[top] - p.V[bottom]; }, count);
        out.Cut[static_cast<std::size_t>(k)] += v;
      }
    }
  }
  return out;
}

}  // namespace velt::terrain
