#include "PlateRecovery.h"

#include "PlateElements.h"
#include "PlateSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace velt::platesolver {
namespace {

// Two edge sides meeting at a node within this angle make one smooth edge there.
const double kSmoothEdgeCos = std::cos(10.0 * 3.14159265358979323846 / 180.0);
// ... and within this one a straight edge.
const double kStraightEdgeCos = std::cos(0.5 * 3.14159265358979323846 / 180.0);

void ElementXy(const PlateModel& m, const PlateElement& e, double* xy) {
  for (int i = 0; i < e.Count(); ++i) {
    xy[2 * i] = m.nodes[e.n[i] - 1].x;
    xy[2 * i + 1] = m.nodes[e.n[i] - 1].y;
  }
}

void ElementU(const PlateElement& e, const std::vector<double>& u, double* ue) {
  for (int i = 0; i < e.Count(); ++i)
    for (int d = 0; d < 3; ++d) ue[3 * i + d] = u[3 * static_cast<std::size_t>(e.n[i] - 1) + d];
}

// A least-squares polynomial of the three moments over a patch, in coordinates about its centre
// scaled by its size: complete quadratic where the samples allow it, else linear.
struct PatchFit {
  double x0 = 0, y0 = 0, scale = 1;
  int terms = 0;
  double c[6][3] = {};

  static int Basis(double x, double y, double* b) {
    b[0] = 1;
    b[1] = x;
    b[2] = y;
    b[3] = x * x;
    b[4] = x * y;
    b[5] = y * y;
    return 6;
  }
  void At(double x, double y, double* mo) const {
    double b[6];
    Basis((x - x0) / scale, (y - y0) / scale, b);
    for (int a = 0; a < 3; ++a) {
      mo[a] = 0;
      for (int k = 0; k < terms; ++k) mo[a] += c[k][a] * b[k];
    }
  }
};

// Solves the normal equations of `terms` unknowns for three right-hand sides; false when they are
// (nearly) singular.
bool SolveNormal(int terms, double (*a)[6], double (*rhs)[3], double (*x)[3]) {
  double largest = 0;
  for (int i = 0; i < terms; ++i) largest = std::max(largest, std::fabs(a[i][i]));
  if (!(largest > 0)) return false;
  int order[6];
  for (int i = 0; i < terms; ++i) order[i] = i;
  for (int col = 0; col < terms; ++col) {
    int pivot = col;
    for (int r = col + 1; r < terms; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (!(std::fabs(a[pivot][col]) > 1e-10 * largest)) return false;
    if (pivot != col) {
      std::swap_ranges(a[col], a[col] + 6, a[pivot]);
      std::swap_ranges(rhs[col], rhs[col] + 3, rhs[pivot]);
    }
    for (int r = col + 1; r < terms; ++r) {
      const double f = a[r][col] / a[col][col];
      for (int k = col; k < terms; ++k) a[r][k] -= f * a[col][k];
      for (int k = 0; k < 3; ++k) rhs[r][k] -= f * rhs[col][k];
    }
  }
  for (int i = terms - 1; i >= 0; --i)
    for (int k = 0; k < 3; ++k) {
      double v = rhs[i][k];
      for (int j = i + 1; j < terms; ++j) v -= a[i][j] * x[j][k];
      x[i][k] = v / a[i][i];
    }
  return true;
}

}  // namespace

NodalForceRecovery::NodalForceRecovery(const PlateModel& m, const PlateSystem& s)
    : m_(m), s_(s), node_elements_(m.nodes.size()), edge_(m.nodes.size()) {
  const std::size_t nn = m.nodes.size();
  for (std::size_t ei = 0; ei < m.elements.size(); ++ei)
    for (int i = 0; i < m.elements[ei].Count(); ++i) node_elements_[m.elements[ei].n[i] - 1].push_back(ei);

  // Edge sides: the sides of one element only, with their outward normals.
  struct SideUse {
    int count = 0;
    std::int32_t a = 0, b = 0;  // 0-based, in the element's order
    bool clockwise = false;
  };
  std::map<std::pair<std::int32_t, std::int32_t>, SideUse> sides;
  for (const auto& e : m.elements) {
    const int k = e.Count();
    double area = 0;
    for (int i = 0; i < k; ++i) {
      const PlateNode& p = m.nodes[e.n[i] - 1];
      const PlateNode& q = m.nodes[e.n[(i + 1) % k] - 1];
      area += p.x * q.y - q.x * p.y;
    }
    for (int i = 0; i < k; ++i) {
      const std::int32_t a = e.n[i] - 1, b = e.n[(i + 1) % k] - 1;
      SideUse& use = sides[{std::min(a, b), std::max(a, b)}];
      ++use.count;
      use.a = a;
      use.b = b;
      use.clockwise = area < 0;
    }
  }
  struct EdgeSide {
    std::int32_t other;
    double nx, ny, length;
  };
  std::vector<std::vector<EdgeSide>> at(nn);
  for (const auto& [key, use] : sides) {
    if (use.count != 1) continue;
    const PlateNode& p = m.nodes[use.a];
    const PlateNode& q = m.nodes[use.b];
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0)) continue;
    const double sign = use.clockwise ? -1 : 1;
    at[use.a].push_back({use.b, sign * dy / len, -sign * dx / len, len});
    at[use.b].push_back({use.a, sign * dy / len, -sign * dx / len, len});
  }

  // Consecutive nodes of a model line: an edge that follows one line is smooth at its inner nodes
  // however coarsely an arc is broken.
  std::set<std::array<std::int32_t, 3>> along_line;
  for (const auto& line : m.lines) {
    const auto& n = line.nodes;
    for (std::size_t k = 1; k + 1 < n.size(); ++k) {
      along_line.insert({n[k] - 1, std::min(n[k - 1], n[k + 1]) - 1, std::max(n[k - 1], n[k + 1]) - 1});
    }
    if (n.size() > 3 && n.front() == n.back())
      along_line.insert({n[0] - 1, std::min(n[1], n[n.size() - 2]) - 1, std::max(n[1], n[n.size() - 2]) - 1});
  }
  std::vector<char> on_beam(nn, 0);
  for (const auto& b : m.beams)
    for (auto node : m.lines[b.line - 1].nodes) on_beam[node - 1] = 1;

  for (std::size_t i = 0; i < nn; ++i) {
    EdgeNode& e = edge_[i];
    const std::size_t d = 3 * i;
    e.free_to_turn = s.codes[d + 1] > 0 && s.codes[d + 2] > 0 && s.spring_index[d + 1] < 0 &&
                     s.spring_index[d + 2] < 0 && !on_beam[i];
    e.held_in_w = s.codes[d] < 0 || s.spring_index[d] >= 0;
    if (at[i].empty()) continue;
    if (at[i].size() != 2) {
      e.normals = -1;
      continue;
    }
    const EdgeSide &a = at[i][0], &b = at[i][1];
    e.prev = a.other;
    e.next = b.other;
    e.tributary = (a.length + b.length) / 2;
    const auto key = std::array<std::int32_t, 3>{static_cast<std::int32_t>(i), std::min(a.other, b.other),
                                                 std::max(a.other, b.other)};
    if (a.nx * b.nx + a.ny * b.ny > kSmoothEdgeCos || along_line.count(key)) {
      const double nx = a.nx + b.nx, ny = a.ny + b.ny, len = std::sqrt(nx * nx + ny * ny);
      if (!(len > 0)) {
        e.normals = -1;
        continue;
      }
      e.normals = 1;
      e.n[0][0] = nx / len;
      e.n[0][1] = ny / len;
      e.straight = a.nx * b.nx + a.ny * b.ny > kStraightEdgeCos;
    } else {
      e.normals = 2;
      e.n[0][0] = a.nx;
      e.n[0][1] = a.ny;
      e.n[1][0] = b.nx;
      e.n[1][1] = b.ny;
    }
  }
}

void NodalForceRecovery::Recover(int lc, const std::vector<double>& u,
                                 const std::vector<NodeReaction>& reactions,
                                 std::vector<NodeForces>& forces) const {
  const std::size_t nn = m_.nodes.size();
  const bool deformation = m_.load_case_codes[lc] == 2;
  std::vector<char> moment_load(nn, 0);
  std::vector<double> node_force(nn, 0.0);
  if (!deformation)
    for (const auto& l : m_.nodal_loads) {
      if (l.lc != lc) continue;
      if (l.mx != 0 || l.my != 0) moment_load[l.node - 1] = 1;
      node_force[l.node - 1] += l.pz;
    }

  // The patch fit of an inner node, made when an edge node first asks for it.
  std::vector<std::optional<PatchFit>> fits(nn);
  std::vector<char> fitted(nn, 0);
  auto fit_of = [&](std::size_t node) -> const std::optional<PatchFit>& {
    if (fitted[node]) return fits[node];
    fitted[node] = 1;
    struct Sample {
      double x, y, mo[3];
    };
    std::vector<Sample> samples;
    for (auto ei : node_elements_[node]) {
      const PlateElement& e = m_.elements[ei];
      double xy[8], ue[12], pq[8];
      ElementXy(m_, e, xy);
      ElementU(e, u, ue);
      PlateSamplePoints(e.Count(), pq);
      const int points = e.Count() == 3 ? 3 : 4;
      for (int k = 0; k < points; ++k) {
        Sample smp;
        double pos[2];
        PlateMomentsAt(e.Count(), xy, s_.rigidity[e.macro - 1], ue, pq[2 * k], pq[2 * k + 1], smp.mo, pos);
        smp.x = pos[0];
        smp.y = pos[1];
        samples.push_back(smp);
      }
    }
    PatchFit f;
    f.x0 = m_.nodes[node].x;
    f.y0 = m_.nodes[node].y;
    f.scale = 0;
    for (const Sample& smp : samples) f.scale = std::max(f.scale, std::hypot(smp.x - f.x0, smp.y - f.y0));
    if (!(f.scale > 0)) return fits[node];
    for (int terms : {6, 3}) {
      if (samples.size() < static_cast<std::size_t>(terms == 6 ? 9 : 3)) continue;
      double a[6][6] = {}, rhs[6][3] = {};
      for (const Sample& smp : samples) {
        double b[6];
        PatchFit::Basis((smp.x - f.x0) / f.scale, (smp.y - f.y0) / f.scale, b);
        for (int i = 0; i < terms; ++i) {
          for (int j = 0; j < terms; ++j) a[i][j] += b[i] * b[j];
          for (int k = 0; k < 3; ++k) rhs[i][k] += b[i] * smp.mo[k];
        }
      }
      if (SolveNormal(terms, a, rhs, f.c)) {
        f.terms = terms;
        fits[node] = f;
        break;
      }
    }
    return fits[node];
  };

  // Moments at the nodes of edges free to turn.
  std::vector<NodeForces> out = forces;
  for (std::size_t i = 0; i < nn; ++i) {
    const EdgeNode& e = edge_[i];
    if (e.normals <= 0 || !e.free_to_turn || moment_load[i]) continue;
    double sum[3] = {0, 0, 0};
    int count = 0;
    std::set<std::size_t> inner;
    for (auto ei : node_elements_[i]) {
      const PlateElement& el = m_.elements[ei];
      for (int k = 0; k < el.Count(); ++k) {
        const std::size_t j = static_cast<std::size_t>(el.n[k] - 1);
        if (edge_[j].normals == 0) inner.insert(j);
      }
    }
    for (std::size_t j : inner) {
      const std::optional<PatchFit>& f = fit_of(j);
      if (!f) continue;
      double mo[3];
      f->At(m_.nodes[i].x, m_.nodes[i].y, mo);
      for (int a = 0; a < 3; ++a) sum[a] += mo[a];
      ++count;
    }
    double mx = forces[i].mx, my = forces[i].my, mxy = forces[i].mxy;
    if (count > 0) {
      mx = sum[0] / count;
      my = sum[1] / count;
      mxy = sum[2] / count;
    }
    // No moment across the edge (across both edges at a corner), and none along a straight edge
    // held in w, which stays straight: the least change of the tensor that gives it.
    double dir[2][2] = {{e.n[0][0], e.n[0][1]}, {e.n[1][0], e.n[1][1]}};
    int dirs = e.normals;
    if (dirs == 1 && e.straight && e.held_in_w && edge_[e.prev].held_in_w && edge_[e.next].held_in_w) {
      dir[1][0] = -e.n[0][1];
      dir[1][1] = e.n[0][0];
      dirs = 2;
    }
    auto mnn = [&](const double* n) { return n[0] * n[0] * mx + n[1] * n[1] * my + 2 * n[0] * n[1] * mxy; };
    double lambda[2] = {mnn(dir[0]), 0};
    if (dirs == 2) {
      const double c = dir[0][0] * dir[1][0] + dir[0][1] * dir[1][1], c2 = c * c, det = 1 - c2 * c2;
      const double r0 = lambda[0], r1 = mnn(dir[1]);
      lambda[0] = (r0 - c2 * r1) / det;
      lambda[1] = (r1 - c2 * r0) / det;
    }
    for (int k = 0; k < dirs; ++k) {
      mx -= lambda[k] * dir[k][0] * dir[k][0];
      my -= lambda[k] * dir[k][1] * dir[k][1];
      mxy -= lambda[k] * dir[k][0] * dir[k][1];
    }
    out[i].mx = mx;
    out[i].my = my;
    out[i].mxy = mxy;
  }

  // Shear forces from the equilibrium: first through the moments averaged at the nodes, each
  // element's (bi)linear field of them differentiated at its nodes and the node taking the mean.
  std::vector<int> counter(nn, 0);
  for (auto& f : out) f.qx = f.qy = 0;
  for (const auto& el : m_.elements) {
    const int nodes = el.Count();
    double xy[8];
    ElementXy(m_, el, xy);
    for (int c = 0; c < nodes; ++c) {
      double nx[4], ny[4], g[6] = {0, 0, 0, 0, 0, 0};
      ShapeGradientsAtNode(nodes, xy, c, nx, ny);
      for (int k = 0; k < nodes; ++k) {
        const NodeForces& f = out[el.n[k] - 1];
        const double mo[3] = {f.mx, f.my, f.mxy};
        for (int a = 0; a < 3; ++a) {
          g[a] += nx[k] * mo[a];
          g[3 + a] += ny[k] * mo[a];
        }
      }
      NodeForces& f = out[el.n[c] - 1];
      f.qx += g[0] + g[5];  // ∂mx/∂x + ∂mxy/∂y
      f.qy += g[2] + g[4];  // ∂mxy/∂x + ∂my/∂y
      ++counter[el.n[c] - 1];
    }
  }
  for (std::size_t i = 0; i < nn; ++i)
    if (counter[i] > 0) {
      out[i].qx /= counter[i];
      out[i].qy /= counter[i];
    }
  // Then, at an inner node whose patch is one plate, through the curvature of the rotations
  // themselves: a quadratic fitted to the nodal rotations of the patch gives
  // q_x = D (βx,xx + (1 − ν)/2 βx,yy + (1 + ν)/2 βy,xy), q_y likewise. On a coarse mesh the
  // first estimate errs above the plate's shear and the second below it (on a square of four
  // elements a side, +10 % and −5 % at a quarter of the span); the node takes their mean.
  for (std::size_t i = 0; i < nn; ++i) {
    if (edge_[i].normals != 0 || node_elements_[i].empty()) continue;
    const std::int32_t macro = m_.elements[node_elements_[i].front()].macro;
    std::set<std::size_t> patch;
    bool one_plate = true;
    for (auto ei : node_elements_[i]) {
      const PlateElement& el = m_.elements[ei];
      one_plate = one_plate && el.macro == macro;
      for (int k = 0; k < el.Count(); ++k) patch.insert(static_cast<std::size_t>(el.n[k] - 1));
    }
    if (!one_plate || patch.size() < 7) continue;
    const PlateNode& o = m_.nodes[i];
    double scale = 0;
    for (std::size_t j : patch) scale = std::max(scale, std::hypot(m_.nodes[j].x - o.x, m_.nodes[j].y - o.y));
    if (!(scale > 0)) continue;
    double a[6][6] = {}, rhs[6][3] = {}, c[6][3];
    for (std::size_t j : patch) {
      double b[6];
      PatchFit::Basis((m_.nodes[j].x - o.x) / scale, (m_.nodes[j].y - o.y) / scale, b);
      const double beta[2] = {u[3 * j + 2], -u[3 * j + 1]};  // βx = θy, βy = −θx
      for (int p = 0; p < 6; ++p) {
        for (int q = 0; q < 6; ++q) a[p][q] += b[p] * b[q];
        rhs[p][0] += b[p] * beta[0];
        rhs[p][1] += b[p] * beta[1];
      }
    }
    if (!SolveNormal(6, a, rhs, c)) continue;
    const Rigidity& r = s_.rigidity[macro - 1];
    const double s2 = scale * scale;
    const double bx_xx = 2 * c[3][0] / s2, bx_xy = c[4][0] / s2, bx_yy = 2 * c[5][0] / s2;
    const double by_xx = 2 * c[3][1] / s2, by_xy = c[4][1] / s2, by_yy = 2 * c[5][1] / s2;
    const double qx = r.d0 * (bx_xx + (1 - r.nu) / 2 * bx_yy + (1 + r.nu) / 2 * by_xy);
    const double qy = r.d0 * (by_yy + (1 - r.nu) / 2 * by_xx + (1 + r.nu) / 2 * bx_xy);
    out[i].qx = (out[i].qx + qx) / 2;
    out[i].qy = (out[i].qy + qy) / 2;
  }

  // Across an edge held in w: the reaction per length, without the loads standing on the edge
  // itself, less the change of the twisting moment along the edge.
  std::vector<const NodeReaction*> reaction(nn, nullptr);
  for (const auto& r : reactions) reaction[r.node] = &r;
  for (std::size_t i = 0; i < nn; ++i) {
    const EdgeNode& e = edge_[i];
    if (e.normals != 1 || !e.held_in_w || !reaction[i] || !(e.tributary > 0)) continue;
    if (!edge_[e.prev].held_in_w || !edge_[e.next].held_in_w) continue;
    const double nx = e.n[0][0], ny = e.n[0][1], tx = -ny, ty = nx;
    auto mnt = [&](std::int32_t j) {
      const NodeForces& f = out[j];
      return nx * tx * f.mx + ny * ty * f.my + (nx * ty + ny * tx) * f.mxy;
    };
    const PlateNode &p = m_.nodes[e.prev], &q = m_.nodes[e.next], &o = m_.nodes[i];
    const double sp = (p.x - o.x) * tx + (p.y - o.y) * ty, sq = (q.x - o.x) * tx + (q.y - o.y) * ty;
    if (!(std::fabs(sq - sp) > 0)) continue;
    const double twist = (mnt(e.next) - mnt(e.prev)) / (sq - sp);
    const double qn = (reaction[i]->rz + node_force[i]) / e.tributary - twist;
    const double qt = out[i].qx * tx + out[i].qy * ty;
    out[i].qx = qn * nx + qt * tx;
    out[i].qy = qn * ny + qt * ty;
  }
  forces = std::move(out);
}

}  // namespace velt::platesolver
