#pragma once
// Independent checks of a finished mesh: orientation, covered area, edge use and angles, computed
// from the coordinates alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace velt::meshgen::test {

struct Quad {
  std::array<int, 4> n{};  // 0-based; n[3] = -1 for a triangle
  int Count() const { return n[3] < 0 ? 3 : 4; }
};

struct MeshReport {
  bool all_ccw = true;
  double area = 0;
  double min_angle = 180;  // degrees, over all element corners
  double max_aspect = 0;   // longest edge over shortest height (1: equilateral, square)
  int boundary_edges = 0;  // edges used by one element
  int overused_edges = 0;  // edges used by more than two elements, or twice in one direction
};

inline MeshReport CheckMesh(const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<Quad>& elements) {
  MeshReport r;
  std::map<std::pair<int, int>, int> directed;
  for (const Quad& e : elements) {
    const int k = e.Count();
    double a2 = 0, longest = 0;
    for (int i = 0; i < k; ++i) {
      const int p = e.n[i], q = e.n[(i + 1) % k], o = e.n[(i + k - 1) % k];
      a2 += x[p] * y[q] - x[q] * y[p];
      const double ux = x[q] - x[p], uy = y[q] - y[p], vx = x[o] - x[p], vy = y[o] - y[p];
      const double cross = ux * vy - uy * vx;
      if (cross <= 0) r.all_ccw = false;
      const double angle = std::atan2(cross, ux * vx + uy * vy) * 180 / std::acos(-1.0);
      r.min_angle = std::min(r.min_angle, angle);
      longest = std::max(longest, std::hypot(ux, uy));
      ++directed[{p, q}];
    }
    r.area += a2 / 2;
    // Shortest height: the least distance from a corner to a side it is not on.
    double height = HUGE_VAL;
    for (int i = 0; i < k; ++i) {
      const int p = e.n[i], q = e.n[(i + 1) % k];
      const double len = std::hypot(x[q] - x[p], y[q] - y[p]);
      for (int j = 0; j < k; ++j) {
        const int c = e.n[j];
        if (c == p || c == q) continue;
        const double d = std::fabs((x[q] - x[p]) * (y[c] - y[p]) - (y[q] - y[p]) * (x[c] - x[p])) / len;
        if (k == 3) height = std::min(height, d);
        else height = std::min(height, std::max(d, 0.0));
      }
    }
    if (k == 4) {
      // A quadrilateral's height across each pair of opposite sides: the larger corner distance.
      height = HUGE_VAL;
      for (int i = 0; i < 4; ++i) {
        const int p = e.n[i], q = e.n[(i + 1) % 4];
        const double len = std::hypot(x[q] - x[p], y[q] - y[p]);
        double d = 0;
        for (int j : {(i + 2) % 4, (i + 3) % 4})
          d = std::max(d, std::fabs((x[q] - x[p]) * (y[e.n[j]] - y[p]) - (y[q] - y[p]) * (x[e.n[j]] - x[p])) / len);
        height = std::min(height, d);
      }
    }
    r.max_aspect = std::max(r.max_aspect, longest / height * (k == 3 ? std::sqrt(3.0) / 2 : 1.0));
  }
  for (auto [edge, count] : directed) {
    if (count > 1) ++r.overused_edges;
    if (!directed.count({edge.second, edge.first})) ++r.boundary_edges;
  }
  return r;
}

}  // namespace velt::meshgen::test
