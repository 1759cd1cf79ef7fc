/*
 * Computes stiffness, equivalent loads and stresses of a four-node tetrahedron from one point at
 * its centroid, and the nodal loads of its triangular face. GetTetGeometry supplies shape values,
 * derivatives and volume, TetStrainMatrix arranges the derivatives by strain component, and Setup
 * joins both with the interpolation matrices and records the point's position. Stiffness, stresses
 * and the integrated loads all start from Setup and scale by the volume. The current problem and
 * auxiliary data are shared globals that must be set first.
 */
#include "T4s.h"

#include "RunContext.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemLoad.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"

#include <cmath>

namespace velt::fesolver {

namespace {

double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// Length of the element vectors: nodal unknowns followed by the cell components, whose columns
// stay zero in the matrices built here.
int Dofs(const Element& e) { return e.definition->num_dofs + auxiliary->num_cell_components; }

// f = w V with the single point's weight 1.
struct Work {
  TetGeometry g;
  int d = 0;
  std::vector<double> H, HT, B, D;
  double f = 0;
};

Work Setup(Element& e) {
  Work w;
  w.g = GetTetGeometry(e);
  w.d = Dofs(e);
  w.f = 1.0 * w.g.volume;
  w.H.assign(3 * static_cast<size_t>(w.d), 0.0);
  w.HT.assign(static_cast<size_t>(w.d) * 3, 0.0);
  for (int k = 0; k < 4; ++k)
    for (int c = 0; c < 3; ++c) {
      // H is 3 x d and HT its transpose, both row-major. Node 2 in y uses column 7, so its value
      // goes to H[d + 7] and HT[22].
      w.H[c * w.d + 3 * k + c] = w.g.N[k];
      w.HT[(3 * k + c) * 3 + c] = w.g.N[k];
    }
  w.B = TetStrainMatrix(w.g, w.d);
  IntPoint& p = e.int_points.at(0);
  p.x = w.g.x, p.y = w.g.y, p.z = w.g.z;
  return w;
}

void Stiffness(Element& e, bool elastic, bool packed) {
  Work w = Setup(e);
  w.D.assign(36, 0.0);
  GetD(e, e.int_points.at(0), w.D.data(), elastic);
  const size_t d = static_cast<size_t>(w.d);
  // For d = 12 this is 78 packed values or 144 full ones; AddBtDB_Sym and AddBtDB_Full each get
  // the size that fits.
  e.stiffmat.assign(packed ? d * (d + 1) / 2 : d * d, 0.0);
  if (packed)
    AddBtDB_Sym(e, w.D.data(), w.B.data(), w.f);
  else
    AddBtDB_Full(e, w.D.data(), w.B.data(), w.f);
}

}  // namespace

TetGeometry GetTetGeometry(const Element& e) {
  static const double dxi[3][4] = {{-1, 1, 0, 0}, {-1, 0, 1, 0}, {-1, 0, 0, 1}};
  TetGeometry g;
  double J[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k) {
      const Node& n = *e.node[k];
      // Rows of J are the natural directions and columns x, y, z, so dN/dx follows from inv times
      // the natural derivatives.
      J[i][0] += dxi[i][k] * n.x;
      J[i][1] += dxi[i][k] * n.y;
      J[i][2] += dxi[i][k] * n.z;
    }
  const double det = J[0][0] * J[1][1] * J[2][2] + J[0][1] * J[1][2] * J[2][0] + J[0][2] * J[1][0] * J[2][1] -
                     J[0][2] * J[1][1] * J[2][0] - J[0][0] * J[1][2] * J[2][1] - J[0][1] * J[1][0] * J[2][2];
  // A flat tetrahedron has no inverse Jacobian: its derivatives would be infinite.
  if (!(std::fabs(det) > 0) || !std::isfinite(det))
    FE_STOP(Format("Function GetJacobian : element #%d has a negative jacobian ", e.number));
  // The absolute value accepts either node order. Corners at the origin and at 1 on each axis give
  // det = 1 and a volume of 1/6.
  g.volume = std::fabs(det) / 6;
  double inv[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Cyclic indices give the cofactors with their signs included, and taking rows from j and
      // columns from i does the transposing. The division uses the signed det, so the derivatives
      // stay right for either node order.
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      inv[i][j] = (J[i1][j1] * J[i2][j2] - J[i1][j2] * J[i2][j1]) / det;
    }
  const double N[4] = {0.25, 0.25, 0.25, 0.25};
  for (int k = 0; k < 4; ++k) {
    double* out[3] = {&g.dNdx[k], &g.dNdy[k], &g.dNdz[k]};
    for (int r = 0; r < 3; ++r) *out[r] = inv[r][0] * dxi[0][k] + inv[r][1] * dxi[1][k] + inv[r][2] * dxi[2][k];
    g.N[k] = N[k];
    g.x += N[k] * e.node[k]->x;
    g.y += N[k] * e.node[k]->y;
    g.z += N[k] * e.node[k]->z;
  }
  return g;
}

// d must be at least 12, as the loop writes columns 0 to 11 whatever d is. The shear rows hold
// both derivatives with factor 1, giving engineering shear strains.
std::vector<double> TetStrainMatrix(const TetGeometry& g, int d) {
  std::vector<double> B(6 * static_cast<size_t>(d), 0.0);
  for (int k = 0; k < 4; ++k) {
    const int c = 3 * k;
    B[0 * d + c] = g.dNdx[k];
    B[1 * d + c + 1] = g.dNdy[k];
    B[2 * d + c + 2] = g.dNdz[k];
    B[3 * d + c + 1] = g.dNdz[k];
    B[3 * d + c + 2] = g.dNdy[k];
    B[4 * d + c] = g.dNdz[k];
    B[4 * d + c + 2] = g.dNdx[k];
    B[5 * d + c] = g.dNdy[k];
    B[5 * d + c + 1] = g.dNdx[k];
  }
  return B;
}

void T4s_ElementSetup(Element& e) { Stiffness(e, false, problem->solution_flags & kSymmetric); }

void T4s_EquivForces(Element& e) {
  Problem& p = *problem;
  const int d = Dofs(e);
  e.eq_force.assign(d, 0.0);
  // Rp keeps the sum of the loads applied so far, whereas eq_force restarts from zero on each
  // call.
  if (e.Rp.size() < static_cast<size_t>(d)) e.Rp.resize(d, 0.0);
  if (p.load_type == 8) {
    // Handled apart because this load works from the assembled elastic stiffness instead of a
    // vector at the point; the matrix is emptied afterwards.
    Stiffness(e, true, true);
    PrescribedDisplacementLoading(e);
    e.stiffmat.clear();
    return;
  }
  const int kind = p.load_type;
  // Rejects other kinds before any geometry is computed, which is why the default branch of the
  // switch below can stand for 9 alone.
  if (kind != 0 && kind != 1 && kind != 2 && kind != 3 && kind != 4 && kind != 9)
    FE_STOP(Format("Function EquivForces : unsupported type of load %d\n", kind));
  Work w = Setup(e);
  IntPoint& point = e.int_points.at(0);
  std::vector<double> r(d, 0.0);
  auto elastic = [&] {
    w.D.assign(36, 0.0);
    GetD(e, point, w.D.data(), true);
  };
  switch (kind) {
    case 0: elastic(); CreepLoading(e, point, w.D.data(), w.B.data(), r.data()); break;
    case 1: elastic(); ThermalLoading(e, point, w.D.data(), w.H.data(), w.B.data(), r.data()); break;
    case 2: GravityLoading(e, w.HT.data(), r.data(), 3); break;
    case 3: PorePressureLoading(e, point, w.H.data(), w.B.data(), r.data()); break;
    case 4: InitialStressLoading(e, point, w.B.data(), r.data()); break;
    default: UnloadingLoading(e, point, w.HT.data(), w.B.data(), r.data(), 3); break;
  }
  for (int j = 0; j < d; ++j) {
    e.Rp[j] += w.f * r[j];
    e.eq_force[j] += w.f * r[j];
  }
}

void T4s_StressSetup(Element& e) {
  Problem& p = *problem;
  const int d = Dofs(e);
  std::vector<double> u(d, 0.0);
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 3; ++j)
      if (static_cast<size_t>(j) < e.node[k]->du.size()) u[3 * k + j] = p.eta * e.node[k]->du[j];
  e.eq_force.assign(d, 0.0);
  e.energy = 0;
  Work w = Setup(e);
  std::vector<double> r;
  // A false result skips the residual, leaving R as it was.
  if (!SolidPointStressSetup(e, e.int_points.at(0), w.B.data(), 6, d, u, w.f, r)) return;
  if (p.eta != 0) {
    e.R.resize(d, 0.0);
    for (int j = 0; j < d; ++j) e.R[j] = e.eq_force[j] - (j < static_cast<int>(e.Rp.size()) ? e.Rp[j] : 0.0);
  }
}

void FP3_FaceEquivForces(Face& face) {
  if (problem->load_type != 7) FE_STOP(Format("Error in subroutine: FaceEquivForces. Face #%d\n", face.number));
  // Clearing comes before the test for a load, so a face without one ends with zero forces at its
  // nodes.
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c) face.node[k]->face_force[c] = 0;
  if (!face.distributed) return;
  const DistributedLoad& load = *face.distributed;
  const double h = Factor(load.history);
  double q[9];
  // Three global components per node, node after node; a shorter list is filled up with zeros.
  for (size_t i = 0; i < 9; ++i) q[i] = i < load.value.size() ? h * load.value[i] : 0.0;
  const Node &a = *face.node[0], &b = *face.node[1], &c = *face.node[2];
  const double r1[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, r2[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
  const double n[3] = {r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2], r1[0] * r2[1] - r1[1] * r2[0]};
  // Half the length of the cross product, so the order of the face nodes has no effect on the
  // forces.
  const double area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
  // One point at the centroid, weight 1: H^T H q.
  const double N[3] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
  for (int comp = 0; comp < 3; ++comp) {
    double at_point = 0;
    for (int l = 0; l < 3; ++l) at_point += N[l] * q[3 * l + comp];
    // Each node receives a third of the mean load times the area, wherever the load is
    // concentrated. With x loads 3, 0, 0 and area 2 the mean is 1 and each node gets 2/3, in total
    // 2.
    for (int k = 0; k < 3; ++k) face.node[k]->face_force[comp] += N[k] * at_point * area * 1.0;
  }
}

}  // namespace velt::fesolver
