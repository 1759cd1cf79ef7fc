/*
 * Computes stiffness, equivalent loads and stress updates of two-node and three-node beams, plane
 * or axisymmetric. Except for point loads, an operation takes the straight-line geometry, builds
 * the matrices of each Gauss point and sums weighted products into stiffmat or eq_force. Loads go
 * to eq_force for the caller, to dRp as the last increment and to Rp as the running total.
 * Rotations released by hinges are condensed out of stiffmat and eq_force, so the stress update
 * first recovers them from the uncondensed stiffness and dRp. Beam_ElementSetup leaves stiffmat in
 * place; the other routines free what they build.
 */
#include "Beam.h"

#include "RunContext.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemLoad.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

bool Axisymmetric(const Element& e) { return e.definition->mode == kAxiBeam; }
bool ThreeNode(const Element& e) { return e.definition->num_nodes == 3; }

// The element's straight line from node 1 to node 2; the middle node of a three-node beam does
// not change it.
struct Geometry {
  double L = 0, c = 0, s = 0, phi = 0;
};

Geometry LineGeometry(const Element& e) {
  Geometry g;
  const double dx = e.node[1]->x - e.node[0]->x, dy = e.node[1]->y - e.node[0]->y;
  g.L = std::hypot(dx, dy);
  g.c = dx / g.L;
  g.s = dy / g.L;
  // Only the two-node beam reads phi, the ratio of bending to shear flexibility, so a three-node
  // one skips these material checks. EIz = 1000, k·G·A = 3000 and L = 2 give phi = 12000 / 12000 =
  // 1.
  if (!ThreeNode(e)) {
    // A missing shear factor means 1.0 and is kept so that later operations agree.
    Material& m = const_cast<Material&>(*e.material);
    if (m.ea == 0) FE_STOP(Format("Element %d has 0.0 for Young's modulus (E)", e.number));
    if (m.ga == 0) FE_STOP(Format("Element %d has 0.0 for shear modulus (G)", e.number));
    if (m.a == 0) FE_STOP(Format("Element %d has 0.0 for crossectional area (A)", e.number));
    if (m.iz == 0) FE_STOP(Format("Element %d has 0.0 for moment of inertia (Iz)", e.number));
    if (m.k == 0) m.k = 1.0;
    g.phi = 12 * m.ea * m.iz / (m.k * m.ga * m.a * g.L * g.L);
  }
  return g;
}

// The matrices of one integration point: B (n x d), H (3 x d: axial, rotation, transverse),
// HT (d x 3: global U, rotation, global V), the point's position and its integration factor.
struct Point {
  int n = 0, d = 0;
  double x = 0, y = 0, factor = 0;
  std::vector<double> B, H, HT;
};

constexpr double kGauss2[2] = {-0.577350269189626, 0.577350269189626};
constexpr double kGauss3[3] = {-0.774596669241483, 0.0, 0.774596669241483};
constexpr double kWeight3[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};

int PointCount(const Element& e) { return ThreeNode(e) ? 3 : 2; }

// HT row of one global DOF from its local shares in u, w and the rotation.
void SetHT(Point& p, const Geometry& g, int dof, double u, double w, double theta) {
  // Turns local shares into global ones: global U is c·u - s·w and global V is s·u + c·w. The
  // rotation is the same in both systems.
  p.HT[dof * 3 + 0] = g.c * u - g.s * w;
  p.HT[dof * 3 + 1] = theta;
  p.HT[dof * 3 + 2] = g.s * u + g.c * w;
}

// Works on x from 0 to 1 along the beam; the first Gauss point lies at (1 - 0.57735) / 2 = 0.2113.
// Columns for the cell unknowns keep the zeros they are assigned.
Point TwoNodePoint(const Element& e, const Geometry& g, int ip) {
  Point p;
  p.n = e.definition->num_components;
  p.d = e.definition->num_dofs + auxiliary->num_cell_components;
  p.B.assign(static_cast<size_t>(p.n) * p.d, 0.0);
  p.H.assign(3 * static_cast<size_t>(p.d), 0.0);
  p.HT.assign(static_cast<size_t>(p.d) * 3, 0.0);
  const double x = (kGauss2[ip] + 1) / 2, L = g.L, F = g.phi, mu = 1 / (1 + F);
  p.x = (1 - x) * e.node[0]->x + x * e.node[1]->x;
  p.y = (1 - x) * e.node[0]->y + x * e.node[1]->y;
  // Coefficients of (w1, θ1, w2, θ2) in the rotation and the transverse displacement, and their
  // derivatives with respect to x; exact for a prismatic shear-deformable beam.
  const double Ntw[2] = {-6 * (x - x * x) * mu / L, 6 * (x - x * x) * mu / L};
  const double Ntt[2] = {(1 + F - (4 + F) * x + 3 * x * x) * mu, (3 * x * x - (2 - F) * x) * mu};
  const double Nww[2] = {(1 + F - F * x - 3 * x * x + 2 * x * x * x) * mu, (3 * x * x + F * x - 2 * x * x * x) * mu};
  const double Nwt[2] = {L * (x * (1 + F / 2) - x * x * (2 + F / 2) + x * x * x) * mu,
                         L * (-(F / 2) * x - (1 - F / 2) * x * x + x * x * x) * mu};
  const double dNtw[2] = {-6 * (1 - 2 * x) * mu / L, 6 * (1 - 2 * x) * mu / L};
  const double dNtt[2] = {(-(4 + F) + 6 * x) * mu, (6 * x - (2 - F)) * mu};
  const double dNww[2] = {(-F - 6 * x + 6 * x * x) * mu, (6 * x + F - 6 * x * x) * mu};
  const double dNwt[2] = {L * ((1 + F / 2) - 2 * x * (2 + F / 2) + 3 * x * x) * mu,
                          L * (-F / 2 - 2 * (1 - F / 2) * x + 3 * x * x) * mu};
  const double Nu[2] = {1 - x, x};
  const int d = p.d;
  const double c = g.c, s = g.s;
  for (int i = 0; i < 2; ++i) {
    const int U = 3 * i, V = 3 * i + 1, T = 3 * i + 2;
    const double sign = i == 0 ? -1 : 1;
    p.B[U] = sign * c / L;
    p.B[V] = sign * s / L;
    // Row 1 is the curvature, the negative derivative of the rotation. The factors -s and c
    // express the transverse displacement through global U and V.
    p.B[d + U] = -(1 / L) * dNtw[i] * -s;
    p.B[d + V] = -(1 / L) * dNtw[i] * c;
    p.B[d + T] = -(1 / L) * dNtt[i];
    // Slope minus rotation. The terms in x cancel, which leaves the constant -phi·mu/L for node 1:
    // with phi = 1 and L = 2 that is -0.25. With phi = 0 the shear strain vanishes. A change to
    // one shape function without its partners breaks this.
    const double shear = dNww[i] / L - Ntw[i];
    p.B[2 * d + U] = shear * -s;
    p.B[2 * d + V] = shear * c;
    p.B[2 * d + T] = dNwt[i] / L - Ntt[i];
    if (Axisymmetric(e)) {
      p.B[3 * d + U] = Nu[i] / p.x;
      p.B[4 * d + V] = -(c / p.x) * Ntw[i];
      p.B[4 * d + T] = -(c / p.x) * Ntt[i];
    }
    // Local order (u, w, θ) per node.
    p.H[U] = Nu[i];
    p.H[d + V] = Ntw[i];
    p.H[d + T] = Ntt[i];
    p.H[2 * d + V] = Nww[i];
    p.H[2 * d + T] = Nwt[i];
    SetHT(p, g, U, c * Nu[i], -s * Nww[i], -s * Ntw[i]);
    SetHT(p, g, V, s * Nu[i], c * Nww[i], c * Ntw[i]);
    SetHT(p, g, T, 0, Nwt[i], Ntt[i]);
  }
  // Both Gauss weights are 1 and the half length is the Jacobian. In the axisymmetric case the
  // radius is a further factor, so the integral covers one radian.
  p.factor = L * 1.0 / 2 * (Axisymmetric(e) ? p.x : 1.0);
  return p;
}

Point ThreeNodePoint(const Element& e, const Geometry& g, int ip) {
  Point p;
  p.n = e.definition->num_components;
  p.d = e.definition->num_dofs + auxiliary->num_cell_components;
  p.B.assign(static_cast<size_t>(p.n) * p.d, 0.0);
  p.H.assign(3 * static_cast<size_t>(p.d), 0.0);
  p.HT.assign(static_cast<size_t>(p.d) * 3, 0.0);
  const double xi = kGauss3[ip], J = g.L / 2, c = g.c, s = g.s;
  // The order is node 1 at ξ = -1, node 2 at ξ = 1 and the middle node last. The Jacobian is half
  // the straight length, which supposes the third node at mid-length.
  const double N[3] = {xi * (xi - 1) / 2, xi * (xi + 1) / 2, 1 - xi * xi};
  const double dN[3] = {xi - 0.5, xi + 0.5, -2 * xi};
  // The linear rotation field that agrees with the quadratic one at ξ = ±1/√3 keeps the shear
  // strain from locking.
  const double M[3] = {(1.0 / 3 - xi) / 2, (xi + 1.0 / 3) / 2, 2.0 / 3};
  for (int a = 0; a < 3; ++a) p.x += N[a] * e.node[a]->x, p.y += N[a] * e.node[a]->y;
  const int d = p.d;
  for (int a = 0; a < 3; ++a) {
    const int U = 3 * a, V = 3 * a + 1, T = 3 * a + 2;
    p.B[U] = c * dN[a] / J;
    p.B[V] = s * dN[a] / J;
    p.B[d + T] = -dN[a] / J;
    p.B[2 * d + U] = -s * dN[a] / J;
    p.B[2 * d + V] = c * dN[a] / J;
    // The shear row uses M in place of N for the rotation. The entries of M add up to 1, so a
    // uniform rotation is still reproduced exactly.
    p.B[2 * d + T] = -M[a];
    if (Axisymmetric(e)) {
      p.B[3 * d + U] = M[a] / p.x;
      p.B[4 * d + T] = c * M[a] / p.x;
    }
    p.H[U] = N[a];
    p.H[d + T] = N[a];
    p.H[2 * d + V] = N[a];
    p.HT[U * 3 + 0] = N[a];
    p.HT[V * 3 + 2] = N[a];
    p.HT[T * 3 + 1] = N[a];
  }
  p.factor = J * kWeight3[ip] * (Axisymmetric(e) ? p.x : 1.0);
  return p;
}

Point PointAt(const Element& e, const Geometry& g, int ip) {
  return ThreeNode(e) ? ThreeNodePoint(e, g, ip) : TwoNodePoint(e, g, ip);
}

// stiffmat = Σ factor BᵀDB over the points, packed when the global matrix is symmetric.
void Stiffness(Element& e, bool elastic, bool packed) {
  const Geometry g = LineGeometry(e);
  const int d = e.definition->num_dofs + auxiliary->num_cell_components, n = e.definition->num_components;
  // The matrix is rebuilt from zero with all DOFs, hinged ones included; condensation is a
  // separate step for the caller.
  e.stiffmat.assign(packed ? static_cast<size_t>(d) * (d + 1) / 2 : static_cast<size_t>(d) * d, 0.0);
  std::vector<double> D(static_cast<size_t>(n) * n);
  for (int ip = 0; ip < PointCount(e); ++ip) {
    Point p = PointAt(e, g, ip);
    IntPoint& point = e.int_points.at(ip);
    point.x = p.x;
    point.y = p.y;
    std::fill(D.begin(), D.end(), 0.0);
    GetD(e, point, D.data(), elastic);
    if (packed)
      AddBtDB_Sym(e, D.data(), p.B.data(), p.factor);
    else
      AddBtDB_Full(e, D.data(), p.B.data(), p.factor);
  }
}

void FreeStiffness(Element& e) {
  e.stiffmat.clear();
  e.stiffmat.shrink_to_fit();
}

// Expects the layout that Stiffness writes when packed follows kSymmetric, so it must not be used
// on the matrix built for load kind 8.
double StiffnessAt(const Element& e, int i, int j) {
  const int m = e.definition->num_dofs + auxiliary->num_cell_components;
  if (!(problem->solution_flags & kSymmetric)) return e.stiffmat[static_cast<size_t>(i) * m + j];
  if (i > j) std::swap(i, j);
  // Row i starts after the shorter and shorter rows above it. With m = 6, entry (2, 4) is at 12 -
  // 1 + 2 = 13.
  return e.stiffmat[static_cast<size_t>(i) * m - static_cast<size_t>(i) * (i - 1) / 2 + (j - i)];
}

}  // namespace

void Beam_ElementSetup(Element& e) {
  Stiffness(e, false, problem->solution_flags & kSymmetric);
  static_condensation(e);
}

// Replaces eq_force and dRp with the current load and adds dRp to Rp, so a second call for the
// same load counts twice in Rp. dRp keeps its hinge entries, which BeamHingeRotations needs later,
// whereas condensation changes eq_force.
void Beam_EquivForces(Element& e) {
  Problem& p = *problem;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  e.eq_force.assign(d, 0.0);
  e.dRp.assign(d, 0.0);
  if (e.Rp.size() < static_cast<size_t>(d)) e.Rp.resize(d, 0.0);
  if (p.load_type == 5) {
    std::vector<double> N(e.definition->num_nodes);
    for (const PointLoad* load : e.cforces) {
      GetNodalValues_Element(e, load->x, load->y, N.data());
      const double h = Factor(load->history);
      // Each load component is shared out by the shape values at the load's position: a force of
      // 10 with N = (0.75, 0.25) gives 7.5 and 2.5.
      for (int k = 0; k < e.definition->num_nodes; ++k)
        for (int j = 0; j < 3; ++j) {
          const double v = load->value[j] * N[k] * h;
          e.eq_force[3 * k + j] += v;
          e.dRp[3 * k + j] += v;
        }
    }
    for (int j = 0; j < d; ++j) e.Rp[j] += e.dRp[j];
    return;
  }
  if (p.load_type == 8) {
    // The elastic matrix, packed whatever the symmetry flag says, serves the prescribed
    // displacements. A two-node beam then gets the same matrix as in Beam_ElementSetup, so that
    // its hinges are condensed with that one.
    Stiffness(e, true, true);
    PrescribedDisplacementLoading(e);
    if (!ThreeNode(e)) {
      Stiffness(e, false, p.solution_flags & kSymmetric);
      static_condensation(e);
    }
    FreeStiffness(e);
    return;
  }
  if (p.load_type != 1 && p.load_type != 2 && p.load_type != 9)
    FE_STOP(Format("Error in subroutine: EquivForces - unsupported type of load. Element #%d\n", e.number));
  const Geometry g = LineGeometry(e);
  const int n = e.definition->num_components;
  std::vector<double> r(d), D(static_cast<size_t>(n) * n);
  for (int ip = 0; ip < PointCount(e); ++ip) {
    Point pt = PointAt(e, g, ip);
    IntPoint& point = e.int_points.at(ip);
    point.x = pt.x;
    point.y = pt.y;
    std::fill(r.begin(), r.end(), 0.0);
    switch (p.load_type) {
      case 1:
        std::fill(D.begin(), D.end(), 0.0);
        GetD(e, point, D.data(), true);
        ThermalLoading(e, point, D.data(), pt.H.data(), pt.B.data(), r.data());
        break;
      case 2: GravityLoading(e, pt.HT.data(), r.data(), 3); break;
      default: UnloadingLoading(e, point, pt.HT.data(), pt.B.data(), r.data(), 3); break;
    }
    for (int j = 0; j < d; ++j) {
      e.dRp[j] += pt.factor * r[j];
      e.eq_force[j] += pt.factor * r[j];
    }
  }
  for (int j = 0; j < d; ++j) e.Rp[j] += e.dRp[j];
  // Called for its effect on eq_force: the condensation needs the stiffness to move the load on a
  // released rotation to the remaining DOFs. The matrix itself is then dropped.
  Beam_ElementSetup(e);
  FreeStiffness(e);
}

// Finds the released rotations from their own equilibrium rows, K_hh·d_h = f·dRp_h - ΣK_hj·d_j.
// Needs the uncondensed stiffmat and the other entries of d, and solves for at most two hinges.
void BeamHingeRotations(Element& e, double* d) {
  const int m = e.definition->num_dofs + auxiliary->num_cell_components;
  std::vector<int> hinges;
  for (int j = 0; j < m && j < static_cast<int>(e.LM.size()); ++j)
    if (e.LM[j] == -3) hinges.push_back(j);
  if (hinges.empty()) return;
  // The hinge entries are zeroed first so that the sums below hold known displacements only; the
  // coupling between two hinges enters through a12 and a21 instead.
  for (int h : hinges) d[h] = 0;
  const double f = problem->forceddisp_factor;
  double rhs[2] = {};
  for (size_t k = 0; k < hinges.size() && k < 2; ++k) {
    const int h = hinges[k];
    double r = 0;
    for (int j = 0; j < m; ++j) r -= StiffnessAt(e, h, j) * d[j];
    rhs[k] = (h < static_cast<int>(e.dRp.size()) ? e.dRp[h] : 0.0) * f + r;
  }
  if (hinges.size() == 1) {
    // With K_hh = 4, one coupling term 2 · 0.01 and no load, rhs is -0.02 and the rotation becomes
    // -0.005.
    const int h = hinges[0];
    d[h] = rhs[0] / StiffnessAt(e, h, h);
    return;
  }
  const int h1 = hinges[0], h2 = hinges[1];
  const double a11 = StiffnessAt(e, h1, h1), a12 = StiffnessAt(e, h1, h2), a21 = StiffnessAt(e, h2, h1),
               a22 = StiffnessAt(e, h2, h2);
  const double det = a11 * a22 - a12 * a21;
  d[h1] = (a22 * rhs[0] - a12 * rhs[1]) / det;
  d[h2] = (-a21 * rhs[0] + a11 * rhs[1]) / det;
}

// Forms strains from the displacement increment, updates the stresses and integrates them into
// internal forces. Outside the final update the stored stress and strain keep their values, so an
// iteration can be repeated from the same state.
void Beam_StressSetup(Element& e) {
  Problem& p = *problem;
  const int m = e.definition->num_dofs + auxiliary->num_cell_components, n = e.definition->num_components;
  const double eta = p.eta;
  std::vector<double> d(m, 0.0);
  for (int k = 0; k < e.definition->num_nodes; ++k)
    for (int j = 0; j < 3 && j < static_cast<int>(e.node[k]->du.size()); ++j) d[3 * k + j] = e.node[k]->du[j] * eta;
  // The order matters: the hinge rotations need the full matrix, the strains need the rotations,
  // and the condensation of eq_force at the end uses this matrix again.
  Stiffness(e, false, p.solution_flags & kSymmetric);
  BeamHingeRotations(e, d.data());
  e.eq_force.assign(m, 0.0);
  const Geometry g = LineGeometry(e);
  const bool final_update = p.solution_flags & kFinalUpdate;
  std::vector<double> r(m);
  for (int ip = 0; ip < PointCount(e); ++ip) {
    Point pt = PointAt(e, g, ip);
    IntPoint& point = e.int_points.at(ip);
    point.x = pt.x;
    point.y = pt.y;
    if (point.stress.size() < static_cast<size_t>(n)) point.stress.resize(n, 0.0);
    // q is a working copy that starts from the stored stress. With eta = 0 it goes unchanged into
    // the internal forces.
    std::vector<double> q(point.stress.begin(), point.stress.begin() + n);
    if (eta != 0) {
      std::vector<double> de(n, 0.0);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) de[i] += pt.B[static_cast<size_t>(i) * m + j] * d[j];
      if (final_update) {
        if (point.strain.size() < static_cast<size_t>(n)) point.strain.resize(n, 0.0);
        for (int i = 0; i < n; ++i) point.strain[i] += de[i];
      }
      StressUpdate(e, point, q.data(), de.data());
      if (final_update)
        for (int i = 0; i < n; ++i) point.stress[i] = q[i];
    }
    MultiplyBt(pt.B.data(), q.data(), r.data(), m, n);
    for (int j = 0; j < m; ++j) e.eq_force[j] += pt.factor * r[j];
  }
  if (eta != 0) {
    e.R.resize(m, 0.0);
    // The residual is taken before condensation, while eq_force and Rp both still hold their hinge
    // entries. With eta = 0, R keeps its previous value.
    for (int j = 0; j < m; ++j) e.R[j] = e.eq_force[j] - (j < static_cast<int>(e.Rp.size()) ? e.Rp[j] : 0.0);
  }
  static_condensation(e);
  FreeStiffness(e);
}

}  // namespace velt::fesolver
