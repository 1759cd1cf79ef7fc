/*
 * Computes stiffness, loads and stresses of one-dimensional bars, in closed form for the plain bar
 * and over two points for the cracked one. The Work functions check and collect the material
 * values that the stiffness and stress routines start from. Loads on the plain bar leave an
 * initial stress in its integration point, which the stress routine adds scaled by
 * forceddisp_factor, so loads must be applied before stresses are updated.
 */
#include "Rod.h"

#include "RunContext.h"
#include "elements/misc/ElemLoad.h"
#include "share/Problem.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

double Du(const Node& n, size_t j) { return j < n.du.size() ? n.du[j] : 0.0; }

bool Symmetric() { return problem->solution_flags & kSymmetric; }

// Upper triangle row by row when the global matrix is symmetric, the full matrix otherwise.
void Store(Element& e, const std::vector<double>& K, int d, bool packed) {
  e.stiffmat.clear();
  // When packed, the plain bar's k, -k, -k, k is stored as k, -k, k.
  for (int i = 0; i < d; ++i)
    for (int j = packed ? i : 0; j < d; ++j) e.stiffmat.push_back(K[i * d + j]);
}

struct Bar {
  double E = 0, A = 0, alpha = 0, L = 0;
};

Bar R1DWork(const Element& e) {
  const Material& m = *e.material;
  if (m.ea == 0) FE_STOP(Format("Anchor %d has 0.0 for Young's modulus (E)", e.number));
  if (m.a == 0) FE_STOP(Format("Anchor %d has 0.0 for crossectional area (A)", e.number));
  if (problem->problem_type == 1 && m.ax == 0)
    FE_STOP(Format("Anchor %d has 0.0 for coefficient of thermal expansion (alpha)", e.number));
  return {m.ea, m.a, m.ax, std::fabs(e.node[1]->x - e.node[0]->x)};
}

void R1DStiffness(Element& e, bool packed) {
  const Bar b = R1DWork(e);
  const double k = b.E * b.A / b.L;
  Store(e, {k, -k, -k, k}, 2, packed);
}

// The bar over its two points, each of weight J = L/2; B is taken per unit length, so that the
// stiffness is EA/L whatever the length.
struct CrackBar {
  double E = 0, A = 0, Tc = 0, J = 0, L = 0;
  bool cracked = false;
  // B of point i over (u1, w1, u2, w2).
  std::vector<double> B(int i) const {
    // At the second point of the cracked element w does not strain the bar, so there it acts only
    // through the first point and the crack spring.
    const double a = cracked && i == 1 ? 0.0 : 1.0;
    return {-1 / L, -a / L, 1 / L, a / L};
  }
};

CrackBar Rc1DWork(const Element& e) {
  const Material& m = *e.material;
  if (m.tc11 == 0) FE_STOP(Format("Element %d has 0.0 for Crack stiffness (Tc)", e.number));
  if (m.ea == 0) FE_STOP(Format("Element %d has 0.0 for Young's modulus (E)", e.number));
  if (m.a == 0) FE_STOP(Format("Element %d has 0.0 for crossectional area (A)", e.number));
  const double L = std::fabs(e.node[1]->x - e.node[0]->x);
  return {m.ea, m.a, m.tc11, L / 2, L, Rc1DCrackElement(e)};
}

void Rc1DStiffness(Element& e, bool packed) {
  const CrackBar c = Rc1DWork(e);
  std::vector<double> K(16, 0.0);
  for (int i = 0; i < 2; ++i) {
    const std::vector<double> B = c.B(i);
    // Each point adds half: with L = 2 and EA = 4 it gives 1 * 4 * 0.25 = 1 on the diagonal, and
    // both together give EA / L = 2. In the cracked element the w terms get 1 from the bar.
    for (int r = 0; r < 4; ++r)
      for (int s = 0; s < 4; ++s) K[r * 4 + s] += c.J * c.E * c.A * B[r] * B[s];
  }
  // The spring acts on the mean of w1 and w2, so each of these entries is a quarter of Tc.
  // Rc1D_StressSetup must keep the same split, or its forces no longer match this stiffness.
  if (c.cracked)
    for (int r : {1, 3})
      for (int s : {1, 3}) K[r * 4 + s] += c.Tc / 4;
  Store(e, K, 4, packed);
}

}  // namespace

// The crack is tied to element number 2, here for stiffness and stress alike.
bool Rc1DCrackElement(const Element& element) { return element.number == 2; }

void R1D_ElementSetup(Element& e) { R1DStiffness(e, Symmetric()); }

void R1D_EquivForces(Element& e) {
  Problem& p = *problem;
  e.eq_force.assign(2 + auxiliary->num_cell_components, 0.0);
  if (p.load_type == 8) {
    // The stiffness is packed here whatever the solution flags say, and it replaces the one stored
    // before.
    R1DStiffness(e, true);
    PrescribedDisplacementLoading(e);
    return;
  }
  const Bar b = R1DWork(e);
  IntPoint& point = e.int_points.at(0);
  double s = 0;
  if (p.load_type == 1) {
    // A bar held at both ends and heated by the mean of its nodal temperatures.
    double T[2] = {};
    // A node without a temperature load counts as zero. With E * alpha = 2, temperatures of 10 and
    // 30 give s = -40.
    for (int k = 0; k < 2; ++k)
      if (const TemperatureLoad* t = e.node[k]->temperature) T[k] = t->t * Factor(t->history);
    s = -b.E * b.alpha * (T[0] + T[1]) / 2;
  } else if (p.load_type == 4) {
    s = e.istress ? e.istress->value[0] * Factor(e.istress->history) : 0.0;
  } else {
    FE_STOP(Format("Error in subroutine: EquivForces - unsupported type of load. Element #%d\n", e.number));
  }
  point.stress_in.resize(1, 0.0);
  // Successive loads add up in the point, while eq_force holds this load alone.
  point.stress_in[0] += s;
  e.eq_force[0] = -s * b.A;
  e.eq_force[1] = s * b.A;
}

void R1D_StressSetup(Element& e) {
  Problem& p = *problem;
  const Bar b = R1DWork(e);
  IntPoint& point = e.int_points.at(0);
  point.stress.resize(1, 0.0);
  point.stress_in.resize(1, 0.0);
  const double u1 = p.eta * Du(*e.node[0], 0), u2 = p.eta * Du(*e.node[1], 0);
  double sigma = point.stress[0];
  if (p.eta != 0.0) {
    sigma += b.E * (u2 - u1) / b.L + point.stress_in[0] * p.forceddisp_factor;
    // Without the final-update flag the forces follow the new stress but the stored one stays, so
    // the next evaluation starts from the same state.
    if (p.solution_flags & kFinalUpdate) point.stress[0] = sigma;
  }
  e.eq_force.assign(2 + auxiliary->num_cell_components, 0.0);
  e.eq_force[0] = -sigma * b.A;
  e.eq_force[1] = sigma * b.A;
}

void Rc1D_ElementSetup(Element& e) { Rc1DStiffness(e, Symmetric()); }

void Rc1D_EquivForces(Element& e) {
  e.eq_force.assign(4 + auxiliary->num_cell_components, 0.0);
  if (problem->load_type == 8) {
    Rc1DStiffness(e, true);
    PrescribedDisplacementLoading(e);
  }
}

void Rc1D_StressSetup(Element& e) {
  Problem& p = *problem;
  const CrackBar c = Rc1DWork(e);
  const double d[4] = {p.eta * Du(*e.node[0], 0), p.eta * Du(*e.node[0], 1), p.eta * Du(*e.node[1], 0),
                       p.eta * Du(*e.node[1], 1)};
  e.eq_force.assign(4 + auxiliary->num_cell_components, 0.0);
  for (int i = 0; i < 2; ++i) {
    IntPoint& point = e.int_points.at(i);
    point.stress.resize(1, 0.0);
    point.stress_in.resize(1, 0.0);
    const std::vector<double> B = c.B(i);
    double sigma = point.stress[0];
    if (p.eta != 0.0) {
      double strain = 0;
      for (int k = 0; k < 4; ++k) strain += B[k] * d[k];
      sigma += c.E * strain + point.stress_in[0] * p.forceddisp_factor;
      if (p.solution_flags & kFinalUpdate) point.stress[0] = sigma;
    }
    for (int k = 0; k < 4; ++k) e.eq_force[k] += sigma * c.J * c.A * B[k];
  }
  if (c.cracked && p.eta != 0.0) {
    // With Tc = 8 and w of 0.1 and 0.3, F is 1.6 and each node gets 0.8, the same as Tc / 4 * (0.1
    // + 0.3) from the stiffness.
    const double F = c.Tc * (d[1] + d[3]) / 2;
    e.eq_force[1] += F / 2;
    e.eq_force[3] += F / 2;
  }
}

}  // namespace velt::fesolver
