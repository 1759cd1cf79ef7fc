/*
 * Computes stiffness, equivalent loads and tractions of interfaces by integrating the displacement
 * jump between two facing sides. The stiffness, load and stress routines build the frame of side
 * one once, then take each point's B matrix and weight from PointAt and hand them to the material
 * and load routines. Loads gathered in Rp by Interface_EquivForces are subtracted in
 * Interface_StressSetup to form the residual R, so they have to be gathered first. The stress
 * routine commits tractions and jumps to the integration points only on a final update.
 */
#include "Interface.h"

#include "RunContext.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemLoad.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

bool Spatial(const Element& e) { return e.definition->mode == kInterface3D; }

// The local frame of side one: rows tangential (one or two) and normal, `n` x `n`.
struct Frame {
  int n = 0;
  double T[9] = {};
  double J = 0;     // plane: half the length of side one
  double area2 = 0;  // space: twice the area of side one
  double c = 0, s = 0;
};

// Nodes 0 and 1 are the ends of side one, also on three-node lines. The normal is the tangent
// turned a quarter to the left: a side from (0, 0) to (3, 4) gives J = 2.5, tangent (0.6, 0.8) and
// normal (-0.8, 0.6).
Frame PlaneFrame(const Element& e) {
  Frame f;
  f.n = 2;
  const Node &a = *e.node[0], &b = *e.node[1];
  const double L = std::hypot(b.x - a.x, b.y - a.y);
  if (!(L > 0)) FE_STOP(Format("Function InterfaceFrame() : element #%d has sides of zero length ", e.number));
  f.J = L / 2;
  f.c = (b.x - a.x) / L;
  f.s = (b.y - a.y) / L;
  const double T[4] = {f.c, f.s, -f.s, f.c};
  std::copy(T, T + 4, f.T);
  return f;
}

Frame SpatialFrame(const Element& e) {
  Frame f;
  f.n = 3;
  const Node &p1 = *e.node[0], &p2 = *e.node[1], &p3 = *e.node[2];
  const double t1[3] = {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z}, t2[3] = {p3.x - p1.x, p3.y - p1.y, p3.z - p1.z};
  const double cr[3] = {t1[1] * t2[2] - t1[2] * t2[1], t1[2] * t2[0] - t1[0] * t2[2], t1[0] * t2[1] - t1[1] * t2[0]};
  f.area2 = std::sqrt(cr[0] * cr[0] + cr[1] * cr[1] + cr[2] * cr[2]);
  const double l1 = std::sqrt(t1[0] * t1[0] + t1[1] * t1[1] + t1[2] * t1[2]);
  if (!(f.area2 > 0) || !(l1 > 0))
    FE_STOP(Format("Function InterfaceFrame() : element #%d has sides of zero area ", e.number));
  const double nx = cr[0] / f.area2, ny = cr[1] / f.area2, nz = cr[2] / f.area2;
  const double ex = t1[0] / l1, ey = t1[1] / l1, ez = t1[2] / l1;
  const double T[9] = {ex, ey, ez, -nz * ey, nz * ex, nx * ey - ny * ex, nx, ny, nz};
  std::copy(T, T + 9, f.T);
  return f;
}

Frame FrameOf(const Element& e) { return Spatial(e) ? SpatialFrame(e) : PlaneFrame(e); }

// Nodal (Lobatto) integration along the plane sides; three inner points on the triangles.
constexpr double kXi2[2] = {-1.0, 1.0}, kW2[2] = {1.0, 1.0};
// The points coincide with the nodes, so each point couples just one facing pair. They run end,
// middle, end, while the nodes run end, end, middle. The weights sum to 2, which times J gives the
// side length.
constexpr double kXi3[3] = {-1.0, 0.0, 1.0}, kW3[3] = {0.3333333333333333, 1.3333333333333333, 0.3333333333333333};
constexpr double kTri[3][2] = {{0.16666666666, 0.1666666666}, {0.16666666666, 0.6666666666666}, {0.66666666666666, 0.1666666666}};
// Three of these sum to one half, which times the doubled area gives the area.
constexpr double kTriWeight = 0.16666666666666;

int PointCount(const Element& e) { return Spatial(e) ? 3 : e.definition->num_nodes / 2; }

// The matrices of one integration point: B (n x d), for the spatial type H (n x d, the
// mid-surface displacement), the point's position and its integration factor.
struct Point {
  std::vector<double> B, H;
  double x = 0, y = 0, z = 0, factor = 0;
};

// Nodes are numbered side one first, then side two, with node a + h facing node a. Columns of cell
// components are counted in d but stay zero.
Point PointAt(const Element& e, const Frame& f, int ip) {
  Point p;
  const int n = f.n, k = n, h = e.definition->num_nodes / 2;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  std::vector<double> N(h);
  double w;
  if (Spatial(e)) {
    const double xi = kTri[ip][0], eta = kTri[ip][1];
    N = {1 - xi - eta, xi, eta};
    w = kTriWeight * f.area2;
  } else if (h == 2) {
    const double xi = kXi2[ip];
    N = {(1 - xi) / 2, (1 + xi) / 2};
    w = kW2[ip] * f.J;
  } else {
    // The bubble pulls the end functions to zero at the middle: at xi = 0 they are 0.5 - 0.5 and
    // the third is 1.
    const double xi = kXi3[ip], bubble = 1 - xi * xi;
    N = {(1 - xi) / 2 - bubble / 2, (1 + xi) / 2 - bubble / 2, bubble};
    w = kW3[ip] * f.J;
  }
  p.B.assign(static_cast<size_t>(n) * d, 0.0);
  if (Spatial(e)) p.H.assign(static_cast<size_t>(n) * d, 0.0);
  for (int a = 0; a < h; ++a) {
    const Node& node = *e.node[a];
    // The position follows side one alone and must be complete before the axisymmetric factor
    // below uses it as the radius.
    p.x += N[a] * node.x;
    p.y += N[a] * node.y;
    p.z += N[a] * node.z;
    for (int r = 0; r < n; ++r)
      for (int j = 0; j < k; ++j) {
        // The opposite signs make B times u the jump from side one to side two, turned into the
        // local frame, so an equal motion of both sides gives no strain.
        p.B[static_cast<size_t>(r) * d + a * k + j] = -N[a] * f.T[r * n + j];
        p.B[static_cast<size_t>(r) * d + (a + h) * k + j] = N[a] * f.T[r * n + j];
      }
    if (Spatial(e))
      for (int j = 0; j < k; ++j) {
        // H takes the mean of both sides and stays in global axes, unlike B.
        p.H[static_cast<size_t>(j) * d + a * k + j] = N[a] / 2;
        p.H[static_cast<size_t>(j) * d + (a + h) * k + j] = N[a] / 2;
      }
  }
  // An axisymmetric point is weighted by its radius, which makes the integral one per radian; a
  // plane point is weighted by the thickness.
  if (Spatial(e))
    p.factor = w;
  else
    p.factor = w * (e.definition->mode == kAxiInterface ? p.x : e.material->t);
  return p;
}

void Place(IntPoint& point, const Point& p) {
  point.x = p.x;
  point.y = p.y;
  point.z = p.z;
}

void Stiffness(Element& e, bool elastic, bool packed) {
  const Frame f = FrameOf(e);
  const int d = e.definition->num_dofs + auxiliary->num_cell_components, n = f.n;
  e.stiffmat.assign(packed ? static_cast<size_t>(d) * (d + 1) / 2 : static_cast<size_t>(d) * d, 0.0);
  std::vector<double> D(static_cast<size_t>(n) * n);
  for (int ip = 0; ip < PointCount(e); ++ip) {
    const Point p = PointAt(e, f, ip);
    IntPoint& point = e.int_points.at(ip);
    Place(point, p);
    std::fill(D.begin(), D.end(), 0.0);
    GetD(e, point, D.data(), elastic);
    if (packed)
      AddBtDB_Sym(e, D.data(), p.B.data(), p.factor);
    else
      AddBtDB_Full(e, D.data(), p.B.data(), p.factor);
  }
}

}  // namespace

void Interface_ElementSetup(Element& e) { Stiffness(e, false, problem->solution_flags & kSymmetric); }

void Interface_EquivForces(Element& e) {
  Problem& p = *problem;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  e.eq_force.assign(d, 0.0);
  // Rp is enlarged but not cleared here: the loads of successive calls add up in it, while
  // eq_force starts from zero each time.
  if (e.Rp.size() < static_cast<size_t>(d)) e.Rp.resize(d, 0.0);
  if (p.load_type == 8) {
    // This builds the elastic stiffness in packed form whatever the solution flags say, and it
    // replaces any stiffness the element held before.
    Stiffness(e, true, true);
    PrescribedDisplacementLoading(e);
    return;
  }
  // Nothing but prescribed displacements loads a plane interface.
  if (!Spatial(e)) return;
  if (p.load_type != 0 && p.load_type != 1)
    FE_STOP(Format("Function EquivForces : unsupported type of load %d\n", p.load_type));
  const Frame f = FrameOf(e);
  const int n = f.n;
  std::vector<double> D(static_cast<size_t>(n) * n), r(d);
  for (int ip = 0; ip < PointCount(e); ++ip) {
    const Point pt = PointAt(e, f, ip);
    IntPoint& point = e.int_points.at(ip);
    Place(point, pt);
    std::fill(D.begin(), D.end(), 0.0);
    std::fill(r.begin(), r.end(), 0.0);
    GetD(e, point, D.data(), false);
    if (p.load_type == 0)
      CreepLoading(e, point, D.data(), pt.B.data(), r.data());
    else
      ThermalLoading(e, point, D.data(), pt.H.data(), pt.B.data(), r.data());
    for (int j = 0; j < d; ++j) {
      e.Rp[j] += pt.factor * r[j];
      e.eq_force[j] += pt.factor * r[j];
    }
  }
}

void Interface_StressSetup(Element& e) {
  Problem& p = *problem;
  const Frame f = FrameOf(e);
  const int n = f.n, k = n, d = e.definition->num_dofs + auxiliary->num_cell_components;
  const double eta = p.eta;
  e.energy = 0.0;
  e.eq_force.assign(d, 0.0);
  std::vector<double> u(d, 0.0);
  for (int a = 0; a < e.definition->num_nodes; ++a)
    for (int j = 0; j < k && j < static_cast<int>(e.node[a]->du.size()); ++j) u[a * k + j] = e.node[a]->du[j] * eta;
  const bool final_update = p.solution_flags & kFinalUpdate;
  // Newton-Raphson and the K0 procedure carry the pore stress of the step; arc length scales
  // the whole of it.
  const bool arc_length = p.solution_method == 0;
  std::vector<double> delta(n), q(n), ds(n), r(d);
  for (int ip = 0; ip < PointCount(e); ++ip) {
    const Point pt = PointAt(e, f, ip);
    IntPoint& point = e.int_points.at(ip);
    Place(point, pt);
    if (point.stress.size() < static_cast<size_t>(n)) point.stress.resize(n, 0.0);
    std::fill(delta.begin(), delta.end(), 0.0);
    std::copy(point.stress.begin(), point.stress.begin() + n, q.begin());
    if (eta != 0.0) {
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < d; ++j) delta[i] += pt.B[static_cast<size_t>(i) * d + j] * u[j];
      if (final_update) {
        if (point.strain.size() < static_cast<size_t>(n)) point.strain.resize(n, 0.0);
        for (int i = 0; i < n; ++i) point.strain[i] += delta[i];
      }
      StressUpdate(e, point, q.data(), delta.data());
      // On this exit the forces of the points already done remain in eq_force, and R is not
      // refreshed.
      if (p.status == 3) return;
      if (final_update) {
        // An interface that has failed in tension and is open gives up its whole traction.
        const bool opened = (point.state & 4) && std::fabs(point.plastic_state[2] - 1.0) < 1.0e-10;
        // The change has to be formed before the stored stress is overwritten below, since the
        // energy is half its product with delta.
        for (int i = 0; i < n; ++i) ds[i] = opened ? q[i] : q[i] - point.stress[i];
        if (!point.stress_pore.empty()) {
          for (int i = 0; i < n; ++i) {
            if (!arc_length)
              ds[i] -= i < static_cast<int>(point.dstress_pore.size()) ? point.dstress_pore[i] : 0.0;
            else
              ds[i] -= p.forceddisp_factor * point.stress_pore[i];
          }
        }
        std::copy(q.begin(), q.end(), point.stress.begin());
        double work = 0;
        for (int i = 0; i < n; ++i) work += ds[i] * delta[i];
        e.energy += 0.5 * work * pt.factor;
      }
    }
    if (!point.stress_pore.empty()) {
      const double scale = arc_length ? p.lambda : 1.0;
      // The pore part is applied after the stored stress was written, so point.stress does not
      // include it. With q = -50, a pore stress of -20 and scale 1, the nodal forces come from
      // -30.
      for (int i = 0; i < n && i < static_cast<int>(point.stress_pore.size()); ++i) q[i] -= scale * point.stress_pore[i];
    }
    MultiplyBt(pt.B.data(), q.data(), r.data(), d, n);
    for (int j = 0; j < d; ++j) e.eq_force[j] += pt.factor * r[j];
  }
  if (eta != 0.0) {
    e.R.resize(d, 0.0);
    for (int j = 0; j < d; ++j) e.R[j] = e.eq_force[j] - (j < static_cast<int>(e.Rp.size()) ? e.Rp[j] : 0.0);
  }
}

// The smoothed stress is read in the order xx, yy, xy, and fewer than three components leave the
// point unchanged. On a side along x, the stress (10, 20, 5) adds 5 to the tangential and 20 to
// the normal traction. A second call would add them again.
void InterfaceInitialTractions(Element& e, Node& node, IntPoint& point) {
  const std::vector<double>& s = node.smoothed.stress;
  if (s.size() < 3) return;
  const Frame f = PlaneFrame(e);
  const double nx = -f.s, ny = f.c;
  const double tx = s[0] * nx + s[2] * ny, ty = s[2] * nx + s[1] * ny;
  if (point.stress.size() < 2) point.stress.resize(2, 0.0);
  point.stress[0] += f.c * tx + f.s * ty;
  point.stress[1] += -f.s * tx + f.c * ty;
}

}  // namespace velt::fesolver
