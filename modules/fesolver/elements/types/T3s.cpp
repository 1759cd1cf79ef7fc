/*
 * Computes the stiffness, equivalent loads, stresses and field averages of a three-node triangle
 * from one integration point at its centroid, and the nodal loads of its two-node edge. Geometry
 * builds a Work with shape values and derivatives, FillB turns them into the strain matrix and
 * PointFactor gives the volume factor; stiffness, stresses and the integrated loads pass through
 * them in that order. Results land in the element (stiffmat, eq_force, Rp, R) or in its nodes. The
 * current problem and the auxiliary data are read as shared globals, so both must be set before a
 * call.
 */
#include "T3s.h"

#include "RunContext.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemLoad.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

// A negative history turns into a huge index in the cast, so at() throws for it just as for one
// past the end.
double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// The work of one element at its single integration point (centroid, weight 1).
struct Work {
  int n = 0, d = 0;
  double N[3] = {}, dNdx[3] = {}, dNdy[3] = {};
  double detJ = 0, x = 0, y = 0;
  // Row-major: H is 2 x d, HT its d x 2 transpose, B is n x d and D is n x n. Geometry leaves B
  // and D empty.
  std::vector<double> H, HT, B, D;
};

Work Geometry(const Element& e) {
  Work w;
  w.n = e.definition->num_components;
  // Cell components sit behind the nodal unknowns; their columns in H, HT and B stay zero, since
  // the node loops end at column 5.
  w.d = e.definition->num_dofs + auxiliary->num_cell_components;
  const double xi = 1.0 / 3, eta = 1.0 / 3;
  const double N[3] = {1 - xi - eta, xi, eta}, dxi[3] = {-1, 1, 0}, deta[3] = {-1, 0, 1};
  // P[i][j] = dxi_i deta_j - dxi_j deta_i. Summing x_k P[k][i] y_i gives detJ, and leaving out one
  // coordinate gives the derivatives times detJ. Nodes (0,0), (2,0), (0,1) give detJ = 2, twice
  // the area of 1.
  double P[3][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (i != j) P[i][j] = deta[j] * dxi[i] - dxi[j] * deta[i];
  double xs[3], ys[3];
  for (int k = 0; k < 3; ++k) xs[k] = e.node[k]->x, ys[k] = e.node[k]->y;
  double detJ = 0;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) detJ += xs[k] * P[k][i] * ys[i];
  // Clockwise nodes give a negative value and collinear ones zero. The negated test also stops on
  // NaN, and it has to precede the divisions by detJ.
  if (!(detJ > 0)) FE_STOP(Format("Function GetJacobian : element #%d has a negative jacobian ", e.number));
  w.detJ = detJ;
  for (int i = 0; i < 3; ++i) {
    double sx = 0, sy = 0;
    for (int k = 0; k < 3; ++k) sx += xs[k] * P[k][i], sy += ys[k] * P[k][i];
    w.dNdy[i] = sx / detJ;
    w.dNdx[i] = -sy / detJ;
    w.N[i] = N[i];
    w.x += N[i] * xs[i];
    w.y += N[i] * ys[i];
  }
  w.H.assign(2 * static_cast<size_t>(w.d), 0.0);
  w.HT.assign(static_cast<size_t>(w.d) * 2, 0.0);
  for (int k = 0; k < 3; ++k) {
    w.H[2 * k] = w.H[w.d + 2 * k + 1] = N[k];
    w.HT[(2 * k) * 2] = w.HT[(2 * k + 1) * 2 + 1] = N[k];
  }
  return w;
}

void StorePoint(IntPoint& p, const Work& w) {
  p.x = w.x;
  p.y = w.y;
}

void FillB(const Element& e, Work& w) {
  const int d = w.d;
  w.B.assign(static_cast<size_t>(w.n) * d, 0.0);
  for (int k = 0; k < 3; ++k) {
    w.B[2 * k] = w.dNdx[k];
    w.B[d + 2 * k + 1] = w.dNdy[k];
    // Both derivatives enter the third row with factor 1, so it yields the engineering shear
    // strain du/dy + dv/dx.
    w.B[2 * d + 2 * k] = w.dNdy[k];
    w.B[2 * d + 2 * k + 1] = w.dNdx[k];
    // Hoop strain u / r at the centroid radius. A four-component element in another mode keeps
    // this row at zero.
    if (w.n == 4 && e.definition->mode == kAxisymmetric) w.B[3 * d + 2 * k] = w.N[k] / w.x;
  }
}

// Weight times radius (axisymmetric) or thickness, times the area.
double PointFactor(const Element& e, const Work& w) {
  // No 2 pi appears, so axisymmetric forces and stiffness are per radian.
  const double a = e.definition->mode == kAxisymmetric ? w.x : e.material->t;
  return 1.0 * a * (w.detJ / 2);
}

void Stiffness(Element& e, bool elastic, bool packed) {
  Work w = Geometry(e);
  IntPoint& p = e.int_points.at(0);
  StorePoint(p, w);
  FillB(e, w);
  w.D.assign(static_cast<size_t>(w.n) * w.n, 0.0);
  GetD(e, p, w.D.data(), elastic);
  const int d = w.d;
  // For d = 6 the packed triangle holds 21 values and the full matrix 36; the size must match the
  // Add routine chosen below.
  e.stiffmat.assign(packed ? static_cast<size_t>(d) * (d + 1) / 2 : static_cast<size_t>(d) * d, 0.0);
  if (packed)
    AddBtDB_Sym(e, w.D.data(), w.B.data(), PointFactor(e, w));
  else
    AddBtDB_Full(e, w.D.data(), w.B.data(), PointFactor(e, w));
}

}  // namespace

void T3s_ElementSetup(Element& e) { Stiffness(e, false, problem->solution_flags & kSymmetric); }

void T3s_EquivForces(Element& e) {
  Problem& p = *problem;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  e.eq_force.assign(d, 0.0);
  // Rp gathers load over successive calls and is grown but not cleared here, while eq_force holds
  // the current load alone.
  if (e.Rp.size() < static_cast<size_t>(d)) e.Rp.resize(d, 0.0);
  if (p.load_type == 5) {
    for (const PointLoad* load : e.cforces) {
      double N[3];
      GetNodalValues_Element(e, load->x, load->y, N);
      // Point loads are forces already, so they are shared out by shape values without thickness,
      // radius or area.
      const double h = Factor(load->history);
      for (int j = 0; j < 3; ++j)
        for (int c = 0; c < e.definition->node_dofs[j] && c < 2; ++c) {
          const double v = N[j] * load->value[c] * h;
          e.eq_force[2 * j + c] += v;
          e.Rp[2 * j + c] += v;
        }
    }
    return;
  }
  if (p.load_type == 8) {
    // Prescribed displacements need the elastic stiffness in packed form, whatever the solution
    // flags say; it is built before the loading call and dropped after it.
    Stiffness(e, true, true);
    PrescribedDisplacementLoading(e);
    e.stiffmat.clear();
    e.stiffmat.shrink_to_fit();
    return;
  }
  Work w = Geometry(e);
  IntPoint& point = e.int_points.at(0);
  StorePoint(point, w);
  FillB(e, w);
  const double f = PointFactor(e, w);
  std::vector<double> r(d, 0.0);
  auto elastic = [&] {
    w.D.assign(static_cast<size_t>(w.n) * w.n, 0.0);
    GetD(e, point, w.D.data(), true);
  };
  switch (p.load_type) {
    case 0: elastic(); CreepLoading(e, point, w.D.data(), w.B.data(), r.data()); break;
    case 1: elastic(); ThermalLoading(e, point, w.D.data(), w.H.data(), w.B.data(), r.data()); break;
    case 2: GravityLoading(e, w.HT.data(), r.data(), 2); break;
    case 3: PorePressureLoading(e, point, w.H.data(), w.B.data(), r.data()); break;
    case 4: InitialStressLoading(e, point, w.B.data(), r.data()); break;
    case 9: UnloadingLoading(e, point, w.HT.data(), w.B.data(), r.data(), 2); break;
    // r is not handed over, so it stays zero and the closing loop adds nothing to Rp for this
    // load.
    case 10: K0GravityLoading(e, point, w.H.data()); break;
    default: FE_STOP(Format("Error in subroutine: EquivForces - unsupported type of load. Element #%d\n", e.number));
  }
  for (int j = 0; j < d; ++j) {
    e.Rp[j] += f * r[j];
    e.eq_force[j] = f * r[j];
  }
}

void T3s_StressSetup(Element& e) {
  Problem& p = *problem;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  const double eta = p.eta;
  std::vector<double> u(d, 0.0);
  // A node whose du is shorter than two entries counts as unmoved in the missing directions.
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 2; ++j)
      if (static_cast<size_t>(j) < e.node[k]->du.size()) u[2 * k + j] = eta * e.node[k]->du[j];
  e.eq_force.assign(d, 0.0);
  e.energy = 0;
  Work w = Geometry(e);
  IntPoint& point = e.int_points.at(0);
  StorePoint(point, w);
  FillB(e, w);
  std::vector<double> r;
  // On failure the function leaves before R is formed, so R keeps its former content.
  if (!SolidPointStressSetup(e, point, w.B.data(), w.n, d, u, PointFactor(e, w), r)) return;
  if (eta != 0) {
    e.R.resize(d, 0.0);
    // Residual of internal force against the gathered load; entries beyond the end of Rp count as
    // zero load.
    for (int j = 0; j < d; ++j) e.R[j] = e.eq_force[j] - (j < static_cast<int>(e.Rp.size()) ? e.Rp[j] : 0.0);
  }
}

void T3s_AverageFieldSetup(Element& e, int field_type, double* values, int length, double* measure) {
  for (int i = 0; i < length; ++i) values[i] = 0;
  const Work w = Geometry(e);
  *measure = w.detJ / 2;
  const std::vector<double>* v = IntPointField(e.int_points.at(0), field_type);
  if (!v) FE_STOP(Format("Function InitSmoothed : unsupported problem field type %d ", field_type));
  const int n = e.definition->num_components;
  // The one point's value is already the element mean. Entries beyond the components or the stored
  // field keep the zero set above.
  for (int i = 0; i < n && i < length && i < static_cast<int>(v->size()); ++i) values[i] = (*v)[i];
}

void T3s_Smoothing(Element& e) {
  const int type = problem->field_type;
  const std::vector<double>* v = IntPointField(e.int_points.at(0), type);
  if (!v) FE_STOP(Format("Error in soubroutine: SmoothedFieldsSetup. Element #%d\n", e.number));
  // An absent field leaves the nodal arrays untouched, without even sizing them.
  if (v->empty()) return;
  const int n = e.definition->num_components;
  for (int k = 0; k < 3; ++k) {
    std::vector<double>& s = *SmoothedNodeField(*e.node[k], type);
    if (s.size() < static_cast<size_t>(n)) s.resize(n, 0.0);
    // Adds the plain point value to each node; no weight or count is kept here, so s is a sum over
    // the calls made.
    for (int i = 0; i < n && i < static_cast<int>(v->size()); ++i) s[i] += (*v)[i];
  }
}

void FL2_FaceEquivForces(Face& face) {
  const int kind = problem->load_type;
  if (kind != 6 && kind != 7) FE_STOP(Format("Error in subroutine: FaceEquivForces. Face #%d\n", face.number));
  Node& a = *face.node[0];
  Node& b = *face.node[1];
  // Cleared before any early return, so an unloaded face leaves zeros. The next face sharing a
  // node clears it again, so the forces must be collected face by face.
  for (Node* node : {&a, &b}) node->face_force[0] = node->face_force[1] = 0;
  if (kind == 6) {
    for (const PointLoad* load : face.cforces) {
      double N[2];
      GetNodalValues_Face(face, load->x, load->y, load->z, N);
      const double h = Factor(load->history);
      for (int c = 0; c < 2; ++c) {
        a.face_force[c] += h * N[0] * load->value[c];
        b.face_force[c] += h * N[1] * load->value[c];
      }
    }
    return;
  }
  if (!face.distributed) return;
  const DistributedLoad& load = *face.distributed;
  const double h = Factor(load.history);
  auto value = [&](size_t i) { return i < load.value.size() ? h * load.value[i] : 0.0; };
  // Values come three per node; the third of each (indices 2 and 5) is skipped, and missing ones
  // read as zero.
  const double q[4] = {value(0), value(1), value(3), value(4)};
  const double J = std::hypot(b.x - a.x, b.y - a.y) / 2;
  const bool axisymmetric = face.definition->name == "FL2A";
  double r[4] = {};
  // Two Gauss points integrate cubics exactly, enough for N times N times a linear radius. With
  // length 2 and a load rising from 0 at a to 3 at b, the nodes get 1 and 2.
  for (double xi : {-0.577350269189626, 0.577350269189626}) {
    const double N1 = (1 - xi) / 2, N2 = (1 + xi) / 2;
    const double rho = axisymmetric ? N1 * a.x + N2 * b.x : 1.0;
    const double s = rho * J * 1.0;
    // H^T H q for H = [[N1, 0, N2, 0], [0, N1, 0, N2]].
    const double qx = N1 * q[0] + N2 * q[2], qy = N1 * q[1] + N2 * q[3];
    r[0] += N1 * qx * s;
    r[1] += N1 * qy * s;
    r[2] += N2 * qx * s;
    r[3] += N2 * qy * s;
  }
  a.face_force[0] += r[0];
  a.face_force[1] += r[1];
  b.face_force[0] += r[2];
  b.face_force[1] += r[3];
}

}  // namespace velt::fesolver
