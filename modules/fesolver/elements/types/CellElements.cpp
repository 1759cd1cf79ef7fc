/*
 * Computes loads, stiffness, stresses and volume-weighted field values of periodic cell elements
 * with a single integration point. Each call first evaluates the element at its centroid through
 * Point, which picks the shape by the definition's mode and also writes the centroid into the
 * first integration point. The bodies after it serve both shapes and rely on the matrices and
 * counts in that result. Load type, flags and step factor come from the global problem and
 * auxiliary objects, so these must be set before a call. Stresses and strains persist in the
 * integration point between calls.
 */
#include "CellElements.h"

#include "RunContext.h"
#include "T4s.h"
#include "elements/material/ElemStress.h"
#include "elements/misc/ElemLoad.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// The element's point at its centroid: B (n x d, cell columns included), N as the first row of
// the shape-function matrix, the point factor f and, for the tetrahedron, the strain
// transformation into its local axes.
struct Cell {
  bool tet = false;
  int n = 0, d = 0, m = 0, nodal = 0;
  std::vector<double> B, N, T;  // T: 6 x 6
  double f = 0;
  double E[6] = {};  // the current load case's strain in the element's axes
};

void Guard(const Element& e, const char* routine) {
  if (e.definition->mode == kPlaneStress)
    FE_STOP(Format("Function %s() : Plane stress not supported, element #%d ", routine, e.number));
}

const LoadCase* CurrentLoadCase() {
  const auto& cases = problem->loadcases;
  const int c = problem->current_loadcase;
  return c >= 0 && c < static_cast<int>(cases.size()) ? &cases[c] : nullptr;
}

Cell Triangle(Element& e) {
  Cell c;
  c.n = 4;
  c.m = auxiliary->num_cell_components;
  c.nodal = 6;
  c.d = e.definition->num_dofs + c.m;
  // The triangle's four strain rows carry at most four cell components.
  if (c.m > 4) FE_STOP(Format("Function GetElementDofs() : element #%d cannot carry %d cell components ", e.number, c.m));
  double xs[3], ys[3];
  for (int k = 0; k < 3; ++k) xs[k] = e.node[k]->x, ys[k] = e.node[k]->y;
  const double detJ = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0]);
  // This is twice the signed area: nodes listed clockwise or on one line stop here, and the
  // negated test stops a NaN as well.
  if (!(detJ > 0)) FE_STOP(Format("Function GetJacobian : element #%d has negative jacobian ", e.number));
  const double dNdx[3] = {(ys[1] - ys[2]) / detJ, (ys[2] - ys[0]) / detJ, (ys[0] - ys[1]) / detJ};
  const double dNdy[3] = {(xs[2] - xs[1]) / detJ, (xs[0] - xs[2]) / detJ, (xs[1] - xs[0]) / detJ};
  const int d = c.d;
  // Rows are xx, yy, shear and out-of-plane; the last has no nodal terms, since in plane strain
  // the nodes cannot strain that direction.
  c.B.assign(4 * static_cast<size_t>(d), 0.0);
  c.N.assign(d, 0.0);
  for (int k = 0; k < 3; ++k) {
    c.B[2 * k] = dNdx[k];
    c.B[d + 2 * k + 1] = dNdy[k];
    c.B[2 * d + 2 * k] = dNdy[k];
    c.B[2 * d + 2 * k + 1] = dNdx[k];
    c.N[2 * k] = 1.0 / 3;
  }
  // Each cell component adds directly to the strain row of the same index: with d = 9 and m = 3
  // the ones sit at B[6], B[16] and B[26].
  for (int k = 0; k < c.m; ++k) c.B[k * d + 6 + k] = 1;
  c.f = 1.0 * (detJ / 2);
  IntPoint& p = e.int_points.at(0);
  p.x = (xs[0] + xs[1] + xs[2]) / 3;
  p.y = (ys[0] + ys[1] + ys[2]) / 3;
  if (const LoadCase* lc = CurrentLoadCase())
    for (int i = 0; i < 4; ++i) c.E[i] = lc->strain[i];
  return c;
}

Cell Tetrahedron(Element& e) {
  Cell c;
  c.tet = true;
  c.n = 6;
  c.m = auxiliary->num_cell_components;
  c.nodal = 12;
  c.d = e.definition->num_dofs + c.m;
  const TetGeometry g = GetTetGeometry(e);
  std::vector<double> temp = TetStrainMatrix(g, c.d);
  for (int k = 0; k < c.m && k < 6; ++k) temp[k * c.d + 12 + k] = 1;
  c.T.assign(36, 0.0);
  StrainTransformation6(e, c.T.data());
  c.B.assign(6 * static_cast<size_t>(c.d), 0.0);
  // The strain matrix is assembled in global axes and rotated whole, so the cell columns turn into
  // the local axes along with the nodal ones. The load case's strain below needs the same
  // rotation.
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < 6; ++k)
      for (int j = 0; j < c.d; ++j) c.B[i * c.d + j] += c.T[i * 6 + k] * temp[k * c.d + j];
  c.N.assign(c.d, 0.0);
  for (int k = 0; k < 4; ++k) c.N[3 * k] = g.N[k];
  c.f = 1.0 * g.volume;
  IntPoint& p = e.int_points.at(0);
  p.x = g.x, p.y = g.y, p.z = g.z;
  if (const LoadCase* lc = CurrentLoadCase())
    for (int i = 0; i < 6; ++i)
      for (int k = 0; k < 6; ++k) c.E[i] += c.T[i * 6 + k] * lc->strain[k];
  return c;
}

Cell Point(Element& e) { return e.definition->mode == kSolid3D ? Tetrahedron(e) : Triangle(e); }

void EquivForces(Element& e, const char* unsupported) {
  Problem& p = *problem;
  Cell c = Point(e);
  e.eq_force.assign(c.d, 0.0);
  IntPoint& point = e.int_points.at(0);
  std::vector<double> r(c.d, 0.0), D(static_cast<size_t>(c.n) * c.n, 0.0);
  switch (p.load_type) {
    case 0: GetD(e, point, D.data(), true); CreepLoading(e, point, D.data(), c.B.data(), r.data()); break;
    case 1: GetD(e, point, D.data(), true); ThermalLoading(e, point, D.data(), c.N.data(), c.B.data(), r.data()); break;
    case 4: InitialStressLoading(e, point, c.B.data(), r.data()); break;
    case 11: GetD(e, point, D.data(), true); AverageStrainLoading(e, D.data(), c.B.data(), c.E, r.data()); break;
    default: FE_STOP(Format(unsupported, p.load_type));
  }
  for (int j = 0; j < c.d; ++j) e.eq_force[j] += c.f * r[j];
}

void ElementSetup(Element& e) {
  Cell c = Point(e);
  std::vector<double> D(static_cast<size_t>(c.n) * c.n, 0.0);
  GetD(e, e.int_points.at(0), D.data(), false);
  const size_t d = static_cast<size_t>(c.d);
  const bool packed = problem->solution_flags & kSymmetric;
  // Packed storage keeps one triangle: d = 9 takes 45 entries instead of 81. The routine chosen
  // below must match the size allocated here.
  e.stiffmat.assign(packed ? d * (d + 1) / 2 : d * d, 0.0);
  if (packed)
    AddBtDB_Sym(e, D.data(), c.B.data(), c.f);
  else
    AddBtDB_Full(e, D.data(), c.B.data(), c.f);
}

void StressSetup(Element& e) {
  Problem& p = *problem;
  Cell c = Point(e);
  const int per_node = c.tet ? 3 : 2;
  std::vector<double> u(c.d, 0.0);
  for (int k = 0; k < static_cast<int>(e.node.size()); ++k)
    for (int j = 0; j < per_node; ++j)
      if (static_cast<size_t>(j) < e.node[k]->du.size()) u[per_node * k + j] = p.eta * e.node[k]->du[j];
  e.eq_force.assign(c.d, 0.0);
  e.energy = 0;
  IntPoint& point = e.int_points.at(0);
  point.stress.resize(std::max<size_t>(point.stress.size(), c.n), 0.0);
  point.strain.resize(std::max<size_t>(point.strain.size(), c.n), 0.0);
  std::vector<double> sigma(point.stress.begin(), point.stress.begin() + c.n), de(c.n, 0.0);
  if (p.eta != 0) {
    for (int i = 0; i < c.n; ++i)
      for (int j = 0; j < c.nodal; ++j) de[i] += c.B[i * c.d + j] * u[j];
    const bool commit = p.solution_flags & kFinalUpdate;
    if (commit) {
      // The load case's cell strain joins the increment only when the final update falls in the
      // first iteration; adding it in later ones would count it again.
      if (p.solution_flags & kFirstIteration) {
        const LoadCase* lc = CurrentLoadCase();
        const double scale = lc && p.periodic == 2 ? Factor(lc->history) : 1.0;
        for (int i = 0; i < c.n; ++i) de[i] += c.E[i] * scale;
      }
      // Mode 2 keeps just the latest increment as the strain, while the other modes accumulate.
      for (int i = 0; i < c.n; ++i) point.strain[i] = p.solution_mode == 2 ? de[i] : point.strain[i] + de[i];
    }
    StressUpdate(e, point, sigma.data(), de.data());
    // Status 3 leaves before the new stress is stored and before the nodal forces are integrated.
    if (p.status == 3) return;
    if (commit) {
      double work = 0;
      for (int i = 0; i < c.n; ++i) {
        // The stress change must be taken before the next line overwrites the old stress. A change
        // of 10 over a strain of 0.002 with f = 0.5 gives an energy of 0.5 * 0.02 * 0.5 = 0.005.
        work += (sigma[i] - point.stress[i]) * de[i];
        point.stress[i] = sigma[i];
      }
      e.energy = 0.5 * work * c.f;
    }
  }
  std::vector<double> r(c.d, 0.0);
  // This runs over all d columns, so the entries behind the nodal ones receive the global stress
  // times the volume, the force that belongs to the cell strain. With eta zero the stored stress
  // is used.
  MultiplyBt(c.B.data(), sigma.data(), r.data(), c.d, c.n);
  for (int j = 0; j < c.d; ++j) e.eq_force[j] += c.f * r[j];
}

// The values are the field times the volume, with the volume returned in measure, so contributions
// of several elements can be summed and divided by their summed measures.
void AverageFieldSetup(Element& e, int field_type, double* values, int length, double* measure) {
  for (int i = 0; i < length; ++i) values[i] = 0;
  const Cell c = Point(e);
  *measure = c.f;
  const IntPoint& point = e.int_points.at(0);
  const std::vector<double>* field = field_type == 0 ? &point.strain : field_type == 1 ? &point.stress : nullptr;
  if (!field) FE_STOP(Format("Function InitSmoothed : unsupported problem field type %d ", field_type));
  std::vector<double> v(c.n, 0.0);
  for (int i = 0; i < c.n && i < static_cast<int>(field->size()); ++i) v[i] = (*field)[i];
  if (c.tet) {
    // Back to global axes: strains by the transposed stress transformation, stresses by the
    // transposed strain transformation.
    std::vector<double> T = c.T;
    // With doubled shear strains, the inverse of the strain transformation is the transpose of the
    // stress transformation. The two differ only in their off-diagonal blocks, hence the doubling
    // and halving here.
    if (field_type == 0)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) T[i * 6 + 3 + j] *= 2, T[(3 + i) * 6 + j] /= 2;
    std::vector<double> g(6, 0.0);
    for (int i = 0; i < 6; ++i)
      for (int k = 0; k < 6; ++k) g[i] += T[k * 6 + i] * v[k];
    v = g;
  }
  // A shorter buffer cuts off the last components; a longer one keeps the zeros set at the start.
  for (int i = 0; i < c.n && i < length; ++i) values[i] = *measure * v[i];
}

}  // namespace

void T3p_EquivForces(Element& e) {
  Guard(e, "EquivForces");
  EquivForces(e, "Function EquivForces : unsupported type of load %d ");
}
void T3p_ElementSetup(Element& e) {
  Guard(e, "ElementSetup");
  ElementSetup(e);
}
void T3p_StressSetup(Element& e) {
  Guard(e, "StressSetup");
  StressSetup(e);
}
void T3p_AverageFieldSetup(Element& e, int field_type, double* values, int length, double* measure) {
  if (e.definition->mode == kPlaneStress)
    FE_STOP(Format("Function AverageFieldSetup() : Plane stress not supported. Element #%d ", e.number));
  AverageFieldSetup(e, field_type, values, length, measure);
}
// These share the triangle's bodies: the tetrahedron is chosen by the mode kSolid3D, not by which
// function is called.
void T4p_EquivForces(Element& e) { EquivForces(e, "Function EquivForces : unsupported type of load %d\n"); }
void T4p_ElementSetup(Element& e) { ElementSetup(e); }
void T4p_StressSetup(Element& e) { StressSetup(e); }
void T4p_AverageFieldSetup(Element& e, int field_type, double* values, int length, double* measure) {
  AverageFieldSetup(e, field_type, values, length, measure);
}

}  // namespace velt::fesolver
