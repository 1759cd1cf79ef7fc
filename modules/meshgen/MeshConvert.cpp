// Conversion of triangles into quadrilaterals.

#include "MeshConvert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velt::meshgen {

namespace {

struct Stop {
  std::string message;
};

[[noreturn]] void Fail(const std::string& what) { throw Stop{"324 converter: " + what + "\n"}; }

struct Edge {
  int t1 = 0, t2 = 0;  // triangles on both sides, t2 = 0 on the boundary
  int s1 = 0, s2 = 0;  // its side number in each (side k lies opposite corner k)
  int a = 0, b = 0;    // end nodes
  int mid = 0;         // the new midpoint node
  double quality = 0;  // of the quadrilateral with the neighbour; 0 boundary, -1 other label
};

struct Tri {
  std::array<int, 3> edges{};  // sorted by quality, best first
  std::array<int, 3> side{};   // edge of side 1..3 at 0..2
  int shared = 0;              // the edge shared with its partner
  int mark = 0;                // corner of the two-quadrilateral split
};

class Converter {
 public:
  Converter(const ConverterInput& in, ConverterOutput& out) : in_(in), out_(out) {}

  void Run() {
    Check();
    Arcs();
    Edges();
    for (int t = 1; t <= in_.triangle_count; ++t) SortEdges(t);
    for (int t = 1; t <= in_.triangle_count; ++t)
      if (!tri_[t].shared) PairFrom(t);
    if (in_.second_pass) MarkTwoQuadSplits();
    Build();
    if (in_.second_pass) Smooth();
    Untangle();
  }

 private:
  int Corner(int t, int k) const { return in_.triangles[t - 1][(k - 1) % 3]; }  // k = 1.. any
  int Other(int e, int t) const { return edges_[e].t1 == t ? edges_[e].t2 : edges_[e].t1; }
  int Best(int t) const { return tri_[t].edges[0]; }

  void Check() {
    if (in_.triangle_count <= 0) Fail("Unexpected combination of quadrilaterals and triangles");
    if (static_cast<int>(in_.x.size()) <= in_.node_count ||
        static_cast<int>(in_.y.size()) <= in_.node_count)
      Fail("Coordinates not supplied");
    if (static_cast<int>(in_.triangles.size()) < in_.triangle_count)
      Fail("Triangles not supplied");
    if (in_.lines.empty()) Fail("Invalid number of boundary lines");
    for (const ConverterLine& l : in_.lines)
      if (l.kind < 0 || l.kind > 2) Fail("Invalid boundary line type detected");
  }

  void Arcs() {
    arcs_.assign(in_.lines.size(), {});
    for (std::size_t i = 0; i < in_.lines.size(); ++i) {
      const ConverterLine& l = in_.lines[i];
      if (l.kind != 2) continue;
      const double sx = X(l.nodes[0]), sy = Y(l.nodes[0]), mx = X(l.nodes[1]), my = Y(l.nodes[1]);
      const double ex = X(l.nodes[2]), ey = Y(l.nodes[2]);
      double cx = (sx + 2 * mx + ex) / 4, cy = (sy + 2 * my + ey) / 4;
      const double d = 2 * ((sx - mx) * (my - ey) - (sy - my) * (mx - ex));
      if (std::fabs(d) > 1e-10) {
        const double s2 = sx * sx + sy * sy, m2 = mx * mx + my * my, e2 = ex * ex + ey * ey;
        cx = (s2 * (my - ey) + m2 * (ey - sy) + e2 * (sy - my)) / d;
        cy = (s2 * (ex - mx) + m2 * (sx - ex) + e2 * (mx - sx)) / d;
      }
      arcs_[i] = {cx, cy, std::hypot(mx - cx, my - cy)};
    }
  }
  double X(int node) const {
    if (node < 1 || node > in_.node_count) Fail("Mesh inconsistency detected");
    return in_.x[node];
  }
  double Y(int node) const {
    if (node < 1 || node > in_.node_count) Fail("Mesh inconsistency detected");
    return in_.y[node];
  }

  void Edges() {
    const int n = in_.node_count, t = in_.triangle_count;
    std::vector<std::vector<int>> at(n + 1);
    std::size_t uses = 0;
    for (int k = 1; k <= t; ++k)
      for (int c = 1; c <= 3; ++c) {
        const int node = Corner(k, c);
        if (node < 1 || node > n) Fail("Mesh inconsistency detected");
        at[node].push_back(k);
        ++uses;
      }
    if (uses != 3u * static_cast<std::size_t>(t)) Fail("Mesh inconsistency detected");
    tri_.assign(t + 1, {});
    edges_.assign(1, {});
    for (int k = 1; k <= t; ++k)
      for (int s = 1; s <= 3; ++s) {
        if (tri_[k].side[s - 1]) continue;
        Edge e;
        e.t1 = k, e.s1 = s, e.a = Corner(k, s + 1), e.b = Corner(k, s + 2);
        for (int u : at[e.a]) {
          if (u == k) continue;
          for (int c = 1; c <= 3 && !e.t2; ++c)
            if (Corner(u, c) == e.b) e.t2 = u;
          if (e.t2) break;
        }
        const int number = static_cast<int>(edges_.size());
        if (e.t2) {
          // The side of the neighbour that holds both end nodes lies opposite its third corner.
          for (int c = 1; c <= 3; ++c)
            if (Corner(e.t2, c) != e.a && Corner(e.t2, c) != e.b) e.s2 = c;
          if (in_.labels[k - 1] == in_.labels[e.t2 - 1]) {
            const int p1 = Corner(k, s), p2 = Corner(e.t2, e.s2);
            e.quality = PairQuality(X(p1), Y(p1), X(p2), Y(p2), X(e.a), Y(e.a), X(e.b), Y(e.b));
          } else {
            e.quality = -1.0;
          }
          if (e.s2 >= 1 && !tri_[e.t2].side[e.s2 - 1]) tri_[e.t2].side[e.s2 - 1] = number;
        }
        tri_[k].side[s - 1] = number;
        edges_.push_back(e);
      }
    for (int k = 1; k <= t; ++k) tri_[k].edges = tri_[k].side;
  }

  // Best first; of equal edges the earlier stays first.
  void SortEdges(int t) {
    auto& e = tri_[t].edges;
    auto q = [&](int i) { return edges_[e[i]].quality; };
    if (q(1) > q(0)) std::swap(e[0], e[1]);
    if (q(2) > q(1)) std::swap(e[1], e[2]);
    if (q(1) > q(0)) std::swap(e[0], e[1]);
  }

  void Join(int t, int u, int e) {
    tri_[t].shared = tri_[u].shared = e;
    for (int v : {t, u})
      for (int f : tri_[v].edges) {
        if (f == e || !(edges_[f].quality > 0)) continue;
        edges_[f].quality = 0;
        const int w = Other(f, v);
        if (w == 0) continue;
        auto& list = tri_[w].edges;
        auto it = std::find(list.begin(), list.end(), f);
        if (it != list.end()) std::rotate(it, it + 1, list.end());
      }
  }

  // Matching on mutual best edges: a triangle whose best neighbour prefers another first lets
  // that neighbour find its partner, then looks again. An explicit stack keeps long chains off
  // the call stack; a chain that closes on itself (equal qualities) pairs where it closes.
  void PairFrom(int start) {
    std::vector<int> stack{start};
    std::vector<char>& on = on_stack_;
    on.resize(tri_.size(), 0);
    on[start] = 1;
    while (!stack.empty()) {
      const int t = stack.back();
      auto pop = [&] {
        on[t] = 0;
        stack.pop_back();
      };
      if (tri_[t].shared) {
        pop();
        continue;
      }
      const int e = Best(t);
      const int u = Other(e, t);
      if (edges_[e].quality < 0.75 || u == 0 || tri_[u].shared) {
        pop();
        continue;
      }
      if (Best(u) == e || on[u]) {
        Join(t, u, e);
        pop();
        continue;
      }
      on[u] = 1;
      stack.push_back(u);
    }
  }

  int Partner(int t) const { return tri_[t].shared ? Other(tri_[t].shared, t) : 0; }

  void MarkTwoQuadSplits() {
    for (int t = 1; t <= in_.triangle_count; ++t) {
      if (tri_[t].shared) continue;
      for (int k = 1; k <= 3 && !tri_[t].mark; ++k) {
        const int node = Corner(t, k);
        const int e1 = tri_[t].side[k % 3], e2 = tri_[t].side[(k + 1) % 3];  // sides k+1, k+2
        const int n1 = Other(e1, t), n2 = Other(e2, t);
        if (!n1 || !n2 || !tri_[n1].shared || !tri_[n2].shared) continue;
        const Edge &p1 = edges_[tri_[n1].shared], &p2 = edges_[tri_[n2].shared];
        if ((p1.a != node && p1.b != node) || (p2.a != node && p2.b != node)) continue;
        const int m1 = Partner(n1), m2 = Partner(n2);
        bool share = false;
        for (int f : tri_[m1].side)
          for (int g : tri_[m2].side)
            if (f == g && f != tri_[m1].shared && f != tri_[m2].shared) share = true;
        if (share) tri_[t].mark = k;
      }
    }
  }

  int NewNode(double x, double y, int line) {
    out_.x.push_back(x), out_.y.push_back(y), out_.node_line.push_back(line);
    return ++out_.node_count;
  }

  bool IsLineEnd(int node) const {
    for (const ConverterLine& l : in_.lines) {
      if (l.kind == 1 && (l.nodes[0] == node || l.nodes[1] == node)) return true;
      if (l.kind == 2 && (l.nodes[0] == node || l.nodes[2] == node)) return true;
    }
    return false;
  }

  // True when both nodes' lines are known and no line holds them both.
  bool OnNoCommonLine(int a, int b) const {
    if (static_cast<int>(in_.node_lines.size()) <= std::max(a, b)) return false;
    const auto& la = in_.node_lines[a];
    const auto& lb = in_.node_lines[b];
    if (la.empty() || lb.empty()) return false;
    for (int line : la)
      if (std::find(lb.begin(), lb.end(), line) != lb.end()) return false;
    return true;
  }

  int LineOf(int a, int b) const {
    const int la = in_.node_line[a], lb = in_.node_line[b];
    char text[96];
    for (auto [node, line] : {std::pair{a, la}, std::pair{b, lb}})
      if (line <= 0) {
        std::snprintf(text, sizeof text, "Boundary node %d is not classified on any boundary line", node);
        Fail(text);
      }
    int answer = 0;
    if (la == lb) answer = la;
    else if (OnNoCommonLine(a, b)) {
      // Nodes that share no line: the side runs from the point of a line that a hole vertex
      // moved onto to the hole's next vertex. It is straight, and its midpoint the chord's.
      answer = in_.lines[la - 1].kind != 2 ? la : lb;
    } else if (!IsLineEnd(a)) answer = la;
    else if (!IsLineEnd(b)) answer = lb;
    else {
      for (std::size_t i = 0; i < in_.lines.size() && !answer; ++i) {
        const ConverterLine& l = in_.lines[i];
        if (l.kind != 1 && l.kind != 2) continue;
        const int s = l.nodes[0], e = l.kind == 1 ? l.nodes[1] : l.nodes[2];
        if ((s == a && e == b) || (s == b && e == a)) answer = static_cast<int>(i) + 1;
      }
      // Two line ends joined by a side of a line that ends at neither: a tunnel touching a line
      // at a corner leaves such a side. The side lies on the line both of its nodes lie on.
      if (!answer && static_cast<int>(in_.node_lines.size()) > std::max(a, b))
        for (int line : in_.node_lines[a])
          if (!answer && std::find(in_.node_lines[b].begin(), in_.node_lines[b].end(), line) != in_.node_lines[b].end())
            answer = line;
      // On no common line the side is a chord across the narrow wedge a tunnel leaves beside a
      // line it nearly touches: its midpoint is the chord's, as on a straight line.
      if (!answer && !in_.node_lines.empty())
        for (int line : {la, lb})
          if (!answer && in_.lines[line - 1].kind != 2) answer = line;
      if (!answer) Fail("Boundary line search failure");
    }
    if (answer > static_cast<int>(in_.lines.size())) {
      std::snprintf(text, sizeof text, "Invalid boundary line index (%d) detected", answer);
      Fail(text);
    }
    return answer;
  }

  int Midpoint(int e) {
    Edge& edge = edges_[e];
    if (edge.mid) return edge.mid;
    const double mx = (in_.x[edge.a] + in_.x[edge.b]) / 2, my = (in_.y[edge.a] + in_.y[edge.b]) / 2;
    if (edge.t2 && edge.quality >= -0.5) return edge.mid = NewNode(mx, my, 0);
    const int line = LineOf(edge.a, edge.b);
    // A line of kind 0 has no shape of its own: its midpoint is the chord's, as on a straight line.
    if (in_.lines[line - 1].kind != 2) return edge.mid = NewNode(mx, my, line);
    const Arc& c = arcs_[line - 1];
    double fa = std::atan2(in_.y[edge.a] - c.y, in_.x[edge.a] - c.x);
    double fb = std::atan2(in_.y[edge.b] - c.y, in_.x[edge.b] - c.x);
    if (std::fabs(fa - fb) > 3.14159265) (fa < fb ? fa : fb) += 6.2831853;
    const double f = (fa + fb) / 2;
    return edge.mid = NewNode(c.x + c.r * std::cos(f), c.y + c.r * std::sin(f), line);
  }

  void Quad(int a, int b, int c, int d, std::int32_t label) {
    out_.quads.push_back({a, b, c, d});
    out_.labels.push_back(label);
  }

  void Build() {
    const int n = in_.node_count;
    out_.node_count = n;
    out_.x.assign(in_.x.begin(), in_.x.begin() + n + 1);
    out_.y.assign(in_.y.begin(), in_.y.begin() + n + 1);
    out_.node_line.assign(in_.node_line.begin(), in_.node_line.begin() + n + 1);
    std::vector<char> done(in_.triangle_count + 1, 0);
    for (int t = 1; t <= in_.triangle_count; ++t) {
      if (done[t]) continue;
      done[t] = 1;
      const std::int32_t label = in_.labels[t - 1];
      const Tri& tr = tri_[t];
      if (tr.shared) {
        const int u = Other(tr.shared, t);
        done[u] = 1;
        const Edge& s = edges_[tr.shared];
        const int k = s.t1 == t ? s.s1 : s.s2;
        const int o = Corner(u, s.t1 == t ? s.s2 : s.s1);
        const std::array<int, 4> v{Corner(t, k), Corner(t, k + 1), o, Corner(t, k + 2)};
        // The pair's outer edges in its counter-clockwise order.
        std::array<int, 4> e{tr.side[(k + 1) % 3], 0, 0, tr.side[k % 3]};
        // In the neighbour, the edge from v1 to o lies opposite the corner v3 and the edge from o
        // to v3 opposite v1.
        for (int c = 1; c <= 3; ++c) {
          if (Corner(u, c) == v[3]) e[1] = tri_[u].side[c - 1];
          if (Corner(u, c) == v[1]) e[2] = tri_[u].side[c - 1];
        }
        std::array<int, 4> m{};
        for (int i = 0; i < 4; ++i) m[i] = Midpoint(e[i]);
        double cx = 0, cy = 0;
        for (int p : v) cx += in_.x[p] / 4, cy += in_.y[p] / 4;
        const int centre = NewNode(cx, cy, 0);
        for (int i = 0; i < 4; ++i) Quad(centre, m[(i + 3) % 4], v[i], m[i], label);
      } else {
        // Midpoint of the side from corner j to corner j+1 lies on side j+2.
        std::array<int, 3> m{};
        for (int j = 1; j <= 3; ++j) m[j - 1] = Midpoint(tr.side[(j + 1) % 3]);
        if (tr.mark) {
          const int k = tr.mark;
          const int i = Corner(t, k), a = Corner(t, k + 1), b = Corner(t, k + 2);
          const int mia = m[(k - 1) % 3], mab = m[k % 3], mbi = m[(k + 1) % 3];
          Quad(i, mia, a, mab, label);
          Quad(i, mab, b, mbi, label);
        } else {
          double cx = 0, cy = 0;
          for (int j = 1; j <= 3; ++j) cx += in_.x[Corner(t, j)], cy += in_.y[Corner(t, j)];
          const int g = NewNode(cx * 0.3333333333333333, cy * 0.3333333333333333, 0);
          for (int j = 1; j <= 3; ++j)
            Quad(g, m[(j + 1) % 3], Corner(t, j), m[(j - 1) % 3], label);
        }
      }
    }
  }

  void Smooth() {
    const int first = in_.node_count + 1, last = out_.node_count;
    if (first > last) return;
    std::vector<std::vector<int>> near(last - first + 1);
    for (const auto& q : out_.quads)
      for (int i = 0; i < 4; ++i) {
        const int p = q[i];
        if (p < first || out_.node_line[p] != 0) continue;
        auto& list = near[p - first];
        for (int adj : {q[(i + 1) % 4], q[(i + 3) % 4]})
          if (std::find(list.begin(), list.end(), adj) == list.end()) list.push_back(adj);
        list.push_back(q[(i + 2) % 4]);
      }
    for (int p = first; p <= last; ++p) {
      const auto& list = near[p - first];
      if (list.empty()) continue;
      double x = 0, y = 0;
      for (int q : list) x += out_.x[q], y += out_.y[q];
      out_.x[p] = x / static_cast<double>(list.size());
      out_.y[p] = y / static_cast<double>(list.size());
    }
  }

  // True when some corner of the quadrilateral does not turn left.
  bool Folded(const std::array<int, 4>& q) const {
    for (int i = 0; i < 4; ++i) {
      const int p = q[i], n = q[(i + 1) % 4], o = q[(i + 3) % 4];
      const double ux = out_.x[n] - out_.x[p], uy = out_.y[n] - out_.y[p];
      const double vx = out_.x[o] - out_.x[p], vy = out_.y[o] - out_.y[p];
      if (!(ux * vy - uy * vx > 0)) return true;
    }
    return false;
  }

  // A midpoint placed on an arc moves into the triangle beside it by the arc's sagitta; where the
  // triangle is narrow there, or the smoothing has drawn an inner node towards the arc, the
  // quadrilateral at the corner folds. A new inner node of a folded quadrilateral moves to the
  // centroid of the region where every quadrilateral around it turns left at every corner, when
  // there is one; quadrilaterals that are not folded keep their nodes where they are.
  void Untangle() {
    const int first = in_.node_count + 1, last = out_.node_count;
    if (first > last) return;
    std::vector<std::vector<int>> around(last - first + 1);
    auto free = [&](int p) { return p >= first && out_.node_line[p] == 0; };
    for (std::size_t q = 0; q < out_.quads.size(); ++q)
      for (int p : out_.quads[q])
        if (free(p)) around[p - first].push_back(static_cast<int>(q));
    for (int round = 0; round < 4; ++round) {
      bool moved = false;
      for (const auto& q : out_.quads) {
        if (!Folded(q)) continue;
        for (int p : q)
          if (free(p) && Folded(q) && Relocate(p, around[p - first])) moved = true;
      }
      if (!moved) break;
    }
  }

  // Moves node p to the centroid of the points from which each of its quadrilaterals turns left
  // at every corner. False, leaving it in place, when there are none.
  bool Relocate(int p, const std::vector<int>& quads) {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int q : quads)
      for (int c : out_.quads[q]) {
        x0 = std::min(x0, out_.x[c]), x1 = std::max(x1, out_.x[c]);
        y0 = std::min(y0, out_.y[c]), y1 = std::max(y1, out_.y[c]);
      }
    std::vector<std::pair<double, double>> region{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Keeps the part of the region to the left of the line from s to e.
    auto clip = [&](int s, int e) {
      const double sx = out_.x[s], sy = out_.y[s], dx = out_.x[e] - sx, dy = out_.y[e] - sy;
      std::vector<std::pair<double, double>> kept;
      for (std::size_t i = 0; i < region.size(); ++i) {
        const auto [ax, ay] = region[i];
        const auto [bx, by] = region[(i + 1) % region.size()];
        const double da = dx * (ay - sy) - dy * (ax - sx), db = dx * (by - sy) - dy * (bx - sx);
        if (da >= 0) kept.emplace_back(ax, ay);
        if ((da >= 0) != (db >= 0)) {
          const double t = da / (da - db);
          kept.emplace_back(ax + t * (bx - ax), ay + t * (by - ay));
        }
      }
      region.swap(kept);
    };
    for (int q : quads) {
      const auto& c = out_.quads[q];
      int i = 0;
      while (c[i] != p) ++i;
      const int a = c[(i + 1) % 4], v = c[(i + 2) % 4], b = c[(i + 3) % 4];
      // The corners at a, at b and at p itself turn left.
      clip(a, v);
      clip(v, b);
      clip(a, b);
    }
    double a2 = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < region.size(); ++i) {
      const auto [ax, ay] = region[i];
      const auto [bx, by] = region[(i + 1) % region.size()];
      const double w = ax * by - bx * ay;
      a2 += w, cx += (ax + bx) * w, cy += (ay + by) * w;
    }
    if (!(a2 > 1e-12 * (x1 - x0) * (y1 - y0))) return false;
    const double ox = out_.x[p], oy = out_.y[p];
    out_.x[p] = cx / (3 * a2), out_.y[p] = cy / (3 * a2);
    for (int q : quads)
      if (Folded(out_.quads[q])) {
        out_.x[p] = ox, out_.y[p] = oy;
        return false;
      }
    return true;
  }

  struct Arc {
    double x = 0, y = 0, r = 0;
  };
  const ConverterInput& in_;
  ConverterOutput& out_;
  std::vector<Arc> arcs_;
  std::vector<Edge> edges_;
  std::vector<Tri> tri_;
  std::vector<char> on_stack_;
};

}  // namespace

double PairQuality(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  const double a1 = (x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1);
  const double a2 = (x4 - x2) * (y1 - y2) - (y4 - y2) * (x1 - x2);
  if (!(a1 > 0 && a2 > 0)) return 0;
  auto l2 = [](double ax, double ay, double bx, double by) {
    return (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
  };
  return 2 * (a1 + a2) /
         (l2(x1, y1, x3, y3) + l2(x3, y3, x2, y2) + l2(x2, y2, x4, y4) + l2(x4, y4, x1, y1));
}

std::string ConvertToQuadrilaterals(const ConverterInput& in, ConverterOutput& out) {
  out = ConverterOutput{};
  try {
    Converter(in, out).Run();
  } catch (const Stop& stop) {
    out = ConverterOutput{};
    return stop.message;
  } catch (const std::bad_alloc&) {
    out = ConverterOutput{};
    return "324 converter: Memory allocation error\n";
  }
  return {};
}

}  // namespace velt::meshgen
