#include "T6s.h"

#include "RunContext.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemLoad.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

constexpr int kNodes = 6;
constexpr int kPoints = 7;

// Seven-point triangle rule; the weights sum to 1 and are scaled by the point's det J / 2. The
// values are kept at thirteen digits as the stored results were always computed with them.
const double kXi[kPoints] = {0.1012865073235, 0.7974269853531, 0.1012865073235, 0.4701420641051,
                             0.4701420641051, 0.0597158717898, 0.3333333333333};
const double kEta[kPoints] = {0.1012865073235, 0.1012865073235, 0.7974269853531, 0.0597158717898,
                              0.4701420641051, 0.4701420641051, 0.3333333333333};
const double kWeight[kPoints] = {0.1259391805448, 0.1259391805448, 0.1259391805448, 0.1323941527885,
                                 0.1323941527885, 0.1323941527885, 0.225};

double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// The work of one element at one integration point. Its arrays keep their room from point to
// point and element to element (one Work per thread), so that the loops do not allocate.
struct Work {
  int n = 0, d = 0;
  double N[kNodes] = {}, dNdx[kNodes] = {}, dNdy[kNodes] = {};
  double detJ = 0, x = 0, y = 0, weight = 0;
  std::vector<double> H, HT, B, D;
};

Work& Geometry(const Element& e, int point) {
  thread_local Work w;
  w.x = w.y = 0;
  w.n = e.definition->num_components;
  w.d = e.definition->num_dofs + auxiliary->num_cell_components;
  w.weight = kWeight[point];
  const double xi = kXi[point], eta = kEta[point], c = 1 - xi - eta;
  const double N[kNodes] = {c * (2 * c - 1), xi * (2 * xi - 1), eta * (2 * eta - 1), 4 * c * xi, 4 * xi * eta,
                            4 * c * eta};
  const double dxi[kNodes] = {4 * (xi + eta) - 3, 4 * xi - 1, 0, 4 - 4 * (2 * xi + eta), 4 * eta, -4 * eta};
  const double deta[kNodes] = {4 * (xi + eta) - 3, 0, 4 * eta - 1, -4 * xi, 4 * xi, 4 - 4 * (xi + 2 * eta)};
  double P[kNodes][kNodes] = {};
  for (int i = 0; i < kNodes; ++i)
    for (int j = 0; j < kNodes; ++j)
      if (i != j) P[i][j] = deta[j] * dxi[i] - dxi[j] * deta[i];
  double xs[kNodes], ys[kNodes];
  for (int k = 0; k < kNodes; ++k) xs[k] = e.node[k]->x, ys[k] = e.node[k]->y;
  double detJ = 0;
  for (int i = 0; i < kNodes; ++i)
    for (int k = 0; k < kNodes; ++k) detJ += xs[k] * P[k][i] * ys[i];
  // Checked at every point: a misplaced midside node can fold part of a valid corner triangle.
  if (!(detJ > 0)) FE_STOP(Format("Function GetJacobian : element #%d has a negative jacobian ", e.number));
  w.detJ = detJ;
  for (int i = 0; i < kNodes; ++i) {
    double sx = 0, sy = 0;
    for (int k = 0; k < kNodes; ++k) sx += xs[k] * P[k][i], sy += ys[k] * P[k][i];
    w.dNdy[i] = sx / detJ;
    w.dNdx[i] = -sy / detJ;
    w.N[i] = N[i];
    w.x += N[i] * xs[i];
    w.y += N[i] * ys[i];
  }
  w.H.assign(2 * static_cast<size_t>(w.d), 0.0);
  w.HT.assign(static_cast<size_t>(w.d) * 2, 0.0);
  for (int k = 0; k < kNodes; ++k) {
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
  for (int k = 0; k < kNodes; ++k) {
    w.B[2 * k] = w.dNdx[k];
    w.B[d + 2 * k + 1] = w.dNdy[k];
    w.B[2 * d + 2 * k] = w.dNdy[k];
    w.B[2 * d + 2 * k + 1] = w.dNdx[k];
    if (w.n == 4 && e.definition->mode == kAxisymmetric) w.B[3 * d + 2 * k] = w.N[k] / w.x;
  }
}

// Weight times radius (axisymmetric) or thickness, times the point's area factor.
double PointFactor(const Element& e, const Work& w) {
  const double a = e.definition->mode == kAxisymmetric ? w.x : e.material->t;
  return w.weight * a * (w.detJ / 2);
}

void Stiffness(Element& e, bool elastic, bool packed) {
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  e.stiffmat.assign(packed ? static_cast<size_t>(d) * (d + 1) / 2 : static_cast<size_t>(d) * d, 0.0);
  for (int i = 0; i < kPoints; ++i) {
    Work& w = Geometry(e, i);
    IntPoint& p = e.int_points.at(i);
    StorePoint(p, w);
    FillB(e, w);
    w.D.assign(static_cast<size_t>(w.n) * w.n, 0.0);
    GetD(e, p, w.D.data(), elastic);
    if (packed)
      AddBtDB_Sym(e, w.D.data(), w.B.data(), PointFactor(e, w));
    else
      AddBtDB_Full(e, w.D.data(), w.B.data(), PointFactor(e, w));
  }
}

}  // namespace

void T6s_ElementSetup(Element& e) { Stiffness(e, false, problem->solution_flags & kSymmetric); }

void T6s_EquivForces(Element& e) {
  Problem& p = *problem;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  e.eq_force.assign(d, 0.0);
  if (e.Rp.size() < static_cast<size_t>(d)) e.Rp.resize(d, 0.0);
  if (p.load_type == 5) {
    for (const PointLoad* load : e.cforces) {
      double N[kNodes];
      GetNodalValues_Element(e, load->x, load->y, N);
      const double h = Factor(load->history);
      for (int j = 0; j < kNodes; ++j)
        for (int c = 0; c < e.definition->node_dofs[j] && c < 2; ++c) {
          const double v = N[j] * load->value[c] * h;
          e.eq_force[2 * j + c] += v;
          e.Rp[2 * j + c] += v;
        }
    }
    return;
  }
  if (p.load_type == 8) {
    Stiffness(e, true, true);
    PrescribedDisplacementLoading(e);
    e.stiffmat.clear();
    e.stiffmat.shrink_to_fit();
    return;
  }
  switch (p.load_type) {
    case 0: case 1: case 2: case 3: case 4: case 9: case 10: break;
    default: FE_STOP(Format("Error in subroutine: EquivForces - unsupported type of load. Element #%d\n", e.number));
  }
  std::vector<double> r(d);
  for (int i = 0; i < kPoints; ++i) {
    Work& w = Geometry(e, i);
    IntPoint& point = e.int_points.at(i);
    StorePoint(point, w);
    FillB(e, w);
    const double f = PointFactor(e, w);
    std::fill(r.begin(), r.end(), 0.0);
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
      default: K0GravityLoading(e, point, w.H.data()); break;
    }
    for (int j = 0; j < d; ++j) {
      e.Rp[j] += f * r[j];
      e.eq_force[j] += f * r[j];
    }
  }
}

void T6s_StressSetup(Element& e) {
  Problem& p = *problem;
  const int d = e.definition->num_dofs + auxiliary->num_cell_components;
  const double eta = p.eta;
  thread_local std::vector<double> u, r;
  u.assign(d, 0.0);
  for (int k = 0; k < kNodes; ++k)
    for (int j = 0; j < 2; ++j)
      if (static_cast<size_t>(j) < e.node[k]->du.size()) u[2 * k + j] = eta * e.node[k]->du[j];
  e.eq_force.assign(d, 0.0);
  e.energy = 0;
  r.resize(d);
  for (int ip = 0; ip < kPoints; ++ip) {
    Work& w = Geometry(e, ip);
    IntPoint& point = e.int_points.at(ip);
    StorePoint(point, w);
    FillB(e, w);
    // A failed return leaves the later points as they were; the step is repeated anyway.
    if (!SolidPointStressSetup(e, point, w.B.data(), w.n, d, u, PointFactor(e, w), r)) return;
  }
  if (eta != 0) {
    e.R.resize(d, 0.0);
    for (int j = 0; j < d; ++j) e.R[j] = e.eq_force[j] - (j < static_cast<int>(e.Rp.size()) ? e.Rp[j] : 0.0);
  }
}

void T6s_AverageFieldSetup(Element& e, int field_type, double* values, int length, double* measure) {
  for (int i = 0; i < length; ++i) values[i] = 0;
  *measure = 0;
  if (field_type < 0 || field_type > 3)
    FE_STOP(Format("Function InitSmoothed : unsupported problem field type %d ", field_type));
  const int n = std::min(e.definition->num_components, length);
  for (int ip = 0; ip < kPoints; ++ip) {
    const Work& w = Geometry(e, ip);
    const double a = w.weight * w.detJ / 2;
    *measure += a;
    const std::vector<double>& v = *IntPointField(e.int_points.at(ip), field_type);
    for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) values[i] += a * v[i];
  }
  for (int i = 0; i < n; ++i) values[i] /= *measure;
}

namespace {

// The weights that carry the seven point values to the six nodes. Stresses and strains of the
// quadratic triangle vary linearly over it, so the points' values are fitted by the linear field
// a + b ξ + c η in the rule's own weighted least squares (the projection onto linear fields,
// exact for a linear field) and that field is evaluated at the corners and midside nodes.
// An element mean put at every node would be off by half the element's change of the field.
struct NodeExtrapolation {
  double W[kNodes][kPoints] = {};
  NodeExtrapolation() {
    double M[3][3] = {};
    for (int i = 0; i < kPoints; ++i) {
      const double phi[3] = {1, kXi[i], kEta[i]};
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) M[r][c] += kWeight[i] * phi[r] * phi[c];
    }
    // The inverse of the symmetric 3 x 3 moment matrix by its cofactors.
    double C[3][3];
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
        C[c][r] = M[r1][c1] * M[r2][c2] - M[r1][c2] * M[r2][c1];
      }
    const double det = M[0][0] * C[0][0] + M[0][1] * C[1][0] + M[0][2] * C[2][0];
    const double node_xi[kNodes] = {0, 1, 0, 0.5, 0.5, 0}, node_eta[kNodes] = {0, 0, 1, 0, 0.5, 0.5};
    for (int k = 0; k < kNodes; ++k) {
      const double at[3] = {1, node_xi[k], node_eta[k]};
      for (int i = 0; i < kPoints; ++i) {
        const double phi[3] = {1, kXi[i], kEta[i]};
        double v = 0;
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c) v += at[r] * C[r][c] * phi[c];
        W[k][i] = kWeight[i] * v / det;
      }
    }
  }
};

}  // namespace

void T6s_Smoothing(Element& e) {
  const int type = problem->field_type;
  if (type < 0 || type > 3) FE_STOP(Format("Error in soubroutine: SmoothedFieldsSetup. Element #%d\n", e.number));
  static const NodeExtrapolation extrapolation;
  const int n = e.definition->num_components;
  for (int k = 0; k < kNodes; ++k) {
    std::vector<double>& s = *SmoothedNodeField(*e.node[k], type);
    if (s.size() < static_cast<size_t>(n)) s.resize(n, 0.0);
    for (int ip = 0; ip < kPoints; ++ip) {
      // Plastic and creep strains are absent at points that have none: they count as zero.
      const std::vector<double>& v = *IntPointField(e.int_points.at(ip), type);
      for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i) s[i] += extrapolation.W[k][ip] * v[i];
    }
  }
}

void FL3_FaceEquivForces(Face& face) {
  const int kind = problem->load_type;
  if (kind != 6 && kind != 7) FE_STOP(Format("Error in subroutine: FaceEquivForces. Face #%d\n", face.number));
  Node* nodes[3] = {face.node[0], face.node[1], face.node[2]};
  for (Node* node : nodes) node->face_force[0] = node->face_force[1] = 0;
  if (kind == 6) {
    for (const PointLoad* load : face.cforces) {
      double N[3];
      GetNodalValues_Face(face, load->x, load->y, load->z, N);
      const double h = Factor(load->history);
      for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 2; ++c) nodes[k]->face_force[c] += h * N[k] * load->value[c];
    }
    return;
  }
  if (!face.distributed) return;
  const DistributedLoad& load = *face.distributed;
  const double h = Factor(load.history);
  auto value = [&](size_t i) { return i < load.value.size() ? h * load.value[i] : 0.0; };
  const double q[6] = {value(0), value(1), value(3), value(4), value(6), value(7)};
  const double J = std::hypot(nodes[1]->x - nodes[0]->x, nodes[1]->y - nodes[0]->y) / 2;
  const bool axisymmetric = face.definition->name == "FL3A";
  const double xs[3] = {-0.774596669241483, 0.0, 0.774596669241483};
  const double ws[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
  double r[6] = {};
  for (int g = 0; g < 3; ++g) {
    const double xi = xs[g];
    const double N[3] = {(1 - xi) / 2 - (1 - xi * xi) / 2, (1 + xi) / 2 - (1 - xi * xi) / 2, 1 - xi * xi};
    const double rho = axisymmetric ? N[0] * nodes[0]->x + N[1] * nodes[1]->x + N[2] * nodes[2]->x : 1.0;
    const double s = rho * ws[g] * J;
    // H^T H q for H = [[N1, 0, N2, 0, N3, 0], [0, N1, 0, N2, 0, N3]].
    double qx = 0, qy = 0;
    for (int k = 0; k < 3; ++k) qx += N[k] * q[2 * k], qy += N[k] * q[2 * k + 1];
    for (int k = 0; k < 3; ++k) r[2 * k] += N[k] * qx * s, r[2 * k + 1] += N[k] * qy * s;
  }
  for (int k = 0; k < 3; ++k) nodes[k]->face_force[0] += r[2 * k], nodes[k]->face_force[1] += r[2 * k + 1];
}

}  // namespace velt::fesolver
