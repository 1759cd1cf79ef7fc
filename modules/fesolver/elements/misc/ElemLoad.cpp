/*
 * Turns element loads into equivalent nodal forces, mostly for one integration point per call. The
 * usual path takes its sizes from SetupLoadContext, builds a stress vector s of n components and
 * projects it with BtS into R. R is overwritten, so the caller must weight and sum it between
 * points. The initial, thermal, pore-pressure and creep loads also add to totals kept in the
 * point, so calling one twice counts it twice. Creep passes its time factors through the
 * file-level visco, which InitGlobalVisco must fill before a CreepLoad function runs.
 * PrescribedDisplacementLoading instead handles a whole element and uses up its stiffness matrix.
 */
#include "ElemLoad.h"

#include "RunContext.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"

#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

// The bounds-checked at() makes a bad history index throw instead of scaling a load by stray
// memory.
double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// R = B^T s over the d columns.
void BtS(const double* B, const double* s, double* R, int n, int d) {
  for (int j = 0; j < d; ++j) {
    double sum = 0;
    for (int r = 0; r < n; ++r) sum += B[r * d + j] * s[r];
    R[j] = sum;
  }
}

// s = D e.
std::vector<double> DTimes(const double* D, const std::vector<double>& e, int n) {
  std::vector<double> s(n, 0.0);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) s[r] += D[r * n + c] * e[c];
  return s;
}

// An empty or short vector is first grown with zeros, so a point needs no setup before its first
// load. Entries beyond n stay as they are.
void AddInto(std::vector<double>& v, const std::vector<double>& s, int n) {
  if (v.size() < static_cast<size_t>(n)) v.resize(n, 0.0);
  for (int i = 0; i < n; ++i) v[i] += s[i];
}

// The shape value of element node i in the first row of N.
double ShapeValue(const Element& e, const double* N, int i) {
  // For the third node (i = 2) with 2 DOFs this reads column 4.
  return N[i * e.definition->node_dofs[i]];
}

// Time factors of the viscous chains, set by InitGlobalVisco for the point being loaded.
struct ViscoContext {
  int num_mu = 0;
  const double* time_mu = nullptr;
  double t = 0, dt = 0, q = 1;
};
// One copy serves the whole file and is overwritten for every point. Its time_mu points into the
// material's own vector, which must not be resized while the creep functions run.
ViscoContext visco;

// Growth of (t / tau)^q over the step that ends at t. With q = 1, t = 3 tau and dt = tau it is 3 -
// 2 = 1, which the callers turn into a share of 1 - exp(-1) = 0.632. For the fractional q, t - dt
// must not be negative, or pow returns NaN.
double ChainIncrement(int i) {
  const double tau = 0.014732466 * visco.time_mu[i];
  const double a = std::pow(visco.t / tau, visco.q);
  const double b = std::pow((visco.t - visco.dt) / tau, visco.q);
  return a - b;
}

}  // namespace

LoadContext SetupLoadContext(const Element& element) {
  const ElementDefinition& d = *element.definition;
  // The cell unknowns count as extra columns after the element's DOFs: 12 DOFs and 3 cell
  // components give d = 15. B and NT must be built with the same d, because it is their row stride
  // or row count.
  return {d.num_nodes, d.num_components, d.num_dofs + auxiliary->num_cell_components};
}

void GravityLoading(const Element& element, const double* NT, double* R, int dim) {
  const LoadContext c = SetupLoadContext(element);
  std::vector<double> g(dim, 0.0);
  // Gravity acts along the last axis, y for dim 2 and z for dim 3. Its direction comes from the
  // sign of the value.
  g[dim - 1] = element.gravity->value * Factor(element.gravity->history);
  for (int j = 0; j < c.d; ++j) {
    double sum = 0;
    for (int k = 0; k < dim; ++k) sum += NT[j * dim + k] * g[k];
    R[j] = sum;
  }
}

void InitialStressLoading(const Element& element, IntPoint& point, const double* B, double* R) {
  const LoadContext c = SetupLoadContext(element);
  const double m = Factor(element.istress->history);
  std::vector<double> s(c.n);
  for (int i = 0; i < c.n; ++i) s[i] = element.istress->value[i] * m;
  // The point accumulates the stress, while R below is formed from this load's share alone.
  AddInto(point.stress_in, s, c.n);
  BtS(B, s.data(), R, c.n, c.d);
}

void ThermalLoading(const Element& element, IntPoint& point, const double* D, const double* N,
                    const double* B, double* R) {
  const LoadContext c = SetupLoadContext(element);
  // t is the temperature at the point and t2 the interpolated gradient term gt, which the beam
  // modes alone use. Nodes without a temperature load count as zero.
  double t = 0, t2 = 0;
  for (int i = 0; i < c.num_nodes; ++i) {
    const TemperatureLoad* load = element.node[i]->temperature;
    if (!load) continue;
    const double nm = ShapeValue(element, N, i) * Factor(load->history);
    t += nm * load->t;
    t2 += nm * load->gt;
  }
  const Material& m = *element.material;
  // The strains are the negative of the free expansion, so s is the stress that holds the point in
  // place: ax = 1e-5 and t = 30 give e[0] = -3e-4. Shear entries stay 0.
  std::vector<double> e(c.n, 0.0);
  switch (element.definition->mode) {
    case kBeam:
      e[0] = -m.ax * t;
      e[1] = -m.ax * t2;
      break;
    case kAxiBeam:
      e[0] = -m.ax * t;
      e[1] = -m.ax * t2;
      e[3] = -m.ay * t;
      break;
    case kPlaneStrain:
    case kAxisymmetric:
      e[0] = -m.ax * t;
      e[1] = -m.ay * t;
      // In these modes the out-of-plane normal component has index 3, and index 2 is the shear.
      e[3] = -m.az * t;
      break;
    case kPlaneStress:
      e[0] = -m.ax * t;
      e[1] = -m.ay * t;
      break;
    case kSolid3D:
      e[0] = -m.ax * t;
      e[1] = -m.ay * t;
      e[2] = -m.az * t;
      break;
    default:
      FE_STOP(Format("Internal Error: in function ThermalLoading - unknown element type. Element #%d", element.number));
  }
  const std::vector<double> s = DTimes(D, e, c.n);
  AddInto(point.stress_in, s, c.n);
  BtS(B, s.data(), R, c.n, c.d);
}

void PorePressureLoading(const Element& element, IntPoint& point, const double* N, const double* B, double* R) {
  const LoadContext c = SetupLoadContext(element);
  double p = 0;
  for (int i = 0; i < c.num_nodes; ++i) {
    const ScalarLoad* load = element.node[i]->porepressure;
    if (load) p += ShapeValue(element, N, i) * load->value * Factor(load->history);
  }
  // Pore pressure acts on normal components alone, so shear entries keep their 0. For an interface
  // that leaves just component 1.
  std::vector<double> s(c.n, 0.0);
  switch (element.definition->mode) {
    case kPlaneStrain:
    case kAxisymmetric:
      s[0] = s[1] = s[3] = p;
      break;
    case kPlaneInterface:
      s[1] = p;
      break;
    case kSolid3D:
      s[0] = s[1] = s[2] = p;
      break;
    default:
      FE_STOP(Format("Internal Error: in function PorePressureLoading - unsupported element type. Element #%d",
                     element.number));
  }
  AddInto(point.stress_pore, s, c.n);
  // stress_pore sums up over calls, whereas dstress_pore is replaced and holds the latest
  // contribution.
  point.dstress_pore = s;
  BtS(B, s.data(), R, c.n, c.d);
}

// Replaces the point's stress instead of adding to it, and applies the nodal values without a time
// factor. The vertical stress sv goes to index 1 in the plane modes and index 2 in solids, the
// horizontal ones get k0 times it: k0 = 0.5 and sv = -100 give {-50, -100, 0, -50}.
void K0GravityLoading(const Element& element, IntPoint& point, const double* N) {
  const LoadContext c = SetupLoadContext(element);
  double sv = 0;
  for (int i = 0; i < c.num_nodes; ++i)
    if (const ScalarLoad* load = element.node[i]->k0gravity) sv += ShapeValue(element, N, i) * load->value;
  const double k0 = element.material->k0;
  switch (element.definition->mode) {
    case kPlaneStrain:
    case kAxisymmetric:
      point.stress = {k0 * sv, sv, 0, k0 * sv};
      break;
    case kSolid3D:
      point.stress = {k0 * sv, k0 * sv, sv, 0, 0, 0};
      break;
    default:
      FE_STOP(Format("Internal Error: in function K0GravityLoading - unsupported element type. Element #%d",
                     element.number));
  }
  // Has to follow the switch, since the Cam clay setup reads the vertical stress just written.
  if (element.material->law == kCamClay) InitCAMclayModel(element, point);
}

void PrescribedDisplacementLoading(Element& element) {
  const LoadContext c = SetupLoadContext(element);
  const ElementDefinition& def = *element.definition;
  const int m = c.d;
  if (element.stiffmat.size() < static_cast<size_t>(m) * (m + 1) / 2)
    FE_STOP(Format("Function PrescribedDisplacementLoading() : element #%d has no stiffness matrix ", element.number));
  // Entries with no forced displacement stay 0, including the cell unknowns at the end, which the
  // node loop does not reach.
  std::vector<double> u(m, 0.0);
  int k = 0;
  for (int i = 0; i < def.num_nodes; ++i) {
    const VectorLoad* load = element.node[i]->forced_disp;
    for (int j = 0; j < def.node_dofs[i]; ++j, ++k)
      if (load && j < 6) u[k] = load->value[j] * Factor(load->history);
  }
  // Row r of the packed upper triangle starts after the rows above it.
  auto at = [m, &element](int r, int col) {
    if (col < r) std::swap(r, col);
    // With m = 4, row 2 starts at 2 * 4 - 1 = 7, so entry (2, 3) is at index 8. The swap above
    // maps a lower-triangle request to its mirror entry.
    const long start = static_cast<long>(r) * m - static_cast<long>(r) * (r - 1) / 2;
    return element.stiffmat[start + (col - r)];
  };
  if (element.eq_force.size() < static_cast<size_t>(m)) element.eq_force.resize(m, 0.0);
  for (int j = 0; j < m && j < static_cast<int>(element.LM.size()); ++j) {
    // Rows marked -1 keep whatever force they had. The others are assigned -K u, not added to, so
    // a force stored there earlier is lost.
    if (element.LM[j] == -1) continue;
    double sum = 0;
    for (int col = 0; col < m; ++col) sum += at(j, col) * u[col];
    element.eq_force[j] = -sum;
  }
  element.stiffmat.clear();
  // clear() alone would keep the memory reserved. Once the matrix is gone, a second call stops at
  // the size check until the stiffness is built again.
  element.stiffmat.shrink_to_fit();
}

// R becomes B^T s - N^T g: the forces of the stress the point carries, less its own weight. With
// kTotalStressUnloading the pore part is subtracted from the stress first. A point whose stress
// vector is still empty counts as unstressed.
void UnloadingLoading(const Element& element, const IntPoint& point, const double* NT, const double* B,
                      double* R, int dim) {
  const LoadContext c = SetupLoadContext(element);
  std::vector<double> g(dim, 0.0);
  g[dim - 1] = element.unloading->value;
  std::vector<double> s(c.n, 0.0);
  for (int i = 0; i < c.n && i < static_cast<int>(point.stress.size()); ++i) s[i] = point.stress[i];
  if ((element.flags & kTotalStressUnloading) && !point.stress_pore.empty())
    for (int i = 0; i < c.n && i < static_cast<int>(point.stress_pore.size()); ++i) s[i] -= point.stress_pore[i];
  BtS(B, s.data(), R, c.n, c.d);
  for (int j = 0; j < c.d; ++j) {
    double f = 0;
    for (int k = 0; k < dim; ++k) f += NT[j * dim + k] * g[k];
    R[j] -= f;
  }
}

void AverageStrainLoading(const Element& element, const double* D, const double* B, const double* eps, double* R) {
  const LoadContext c = SetupLoadContext(element);
  const auto& cases = problem->loadcases;
  const int lc = problem->current_loadcase;
  if (lc < 0 || lc >= static_cast<int>(cases.size()))
    FE_STOP(Format("Function AverageStrainLoading() : no load case #%d ", lc));
  const double m = Factor(cases[lc].history);
  std::vector<double> v(c.n);
  // The minus sign gives the stress that opposes the prescribed average strain. It goes into R
  // alone and leaves the point's stress_in unchanged.
  for (int i = 0; i < c.n; ++i) v[i] = -m * eps[i];
  const std::vector<double> s = DTimes(D, v, c.n);
  BtS(B, s.data(), R, c.n, c.d);
}

void InitGlobalVisco(const Element& element, IntPoint& point) {
  const Material& m = *element.material;
  std::fill(point.dstress_cr.begin(), point.dstress_cr.end(), 0.0);
  // Limits the chain count to the times actually stored, so that ChainIncrement cannot read past
  // the end of time_mu.
  visco.num_mu = std::min<int>(m.viscoelastic.num_mu, static_cast<int>(m.viscoelastic.time_mu.size()));
  visco.time_mu = m.viscoelastic.time_mu.data();
  visco.t = problem->current_time;
  visco.dt = problem->time_increment;
  if (m.flow_kind == 0)
    visco.q = 1;
  else if (m.flow_kind == 1)
    visco.q = 0.6666666666666666;
  else
    FE_STOP(Format("Error in function InitGlobalVisco: unknown relaxation function for material %s\n", m.name.c_str()));
}

// Each chain releases the share w of its stored strain, near 0 for a short step and approaching 1
// for a long one. The sum is added to the creep strain, and -D c becomes the step's stress change.
// strain_mu itself is only read.
void CreepLoad_Kelvin(IntPoint& point, const double* D, int n) {
  std::vector<double> c(n, 0.0);
  for (int i = 0; i < visco.num_mu && i < static_cast<int>(point.strain_mu.size()); ++i) {
    const double w = 1 - std::exp(-ChainIncrement(i));
    for (int k = 0; k < n; ++k) c[k] += w * point.strain_mu[i][k];
  }
  AddInto(point.strain_cr, c, n);
  const std::vector<double> s = DTimes(D, c, n);
  point.dstress_cr.assign(n, 0.0);
  for (int k = 0; k < n; ++k) point.dstress_cr[k] = -s[k];
}

void CreepLoad_Maxwell(IntPoint& point, const double* D, int n) {
  // InvertMatrix works on arrays of row pointers, so the flat D is copied into rows. The chains
  // store stresses here, and the inverse turns their released share into creep strain.
  std::vector<std::vector<double>> rows(n, std::vector<double>(n)), inv(n, std::vector<double>(n));
  std::vector<double*> A(n), Ainv(n);
  for (int r = 0; r < n; ++r) {
    for (int k = 0; k < n; ++k) rows[r][k] = D[r * n + k];
    A[r] = rows[r].data();
    Ainv[r] = inv[r].data();
  }
  InvertMatrix(A.data(), Ainv.data(), n);
  std::vector<double> c(n, 0.0);
  for (int i = 0; i < visco.num_mu && i < static_cast<int>(point.stress_mu.size()); ++i) {
    const double w = 1 - std::exp(-ChainIncrement(i));
    for (int r = 0; r < n; ++r)
      for (int k = 0; k < n; ++k) c[r] += w * inv[r][k] * point.stress_mu[i][k];
  }
  AddInto(point.strain_cr, c, n);
  const std::vector<double> s = DTimes(D, c, n);
  point.dstress_cr.assign(n, 0.0);
  for (int k = 0; k < n; ++k) point.dstress_cr[k] = -s[k];
}

void CreepLoad_Leonov(const Element& element, IntPoint& point) {
  const int n = element.definition->num_components;
  std::vector<double> qinv;
  switch (element.definition->mode) {
    case kPlaneStrain:
    case kAxisymmetric:
      // The factor 2 on shear entries yields engineering shear strains, and the normal entries
      // take 1.
      qinv = {1, 1, 2, 1};
      break;
    case kPlaneStress:
      qinv = {1, 1, 2};
      break;
    case kSolid3D:
      qinv = {1, 1, 1, 2, 2, 2};
      break;
    default:
      FE_STOP(Format("Error in subroutine: CreepLoad_Leonov - unsupported type of Element #%d ", element.number));
  }
  point.dstress_cr.assign(n, 0.0);
  // CreepLoading does not fill visco_state, so it must already hold at least three entries, with G
  // and a nonzero because both are divisors.
  const double a = point.visco_state[2], G = point.visco_state[1];
  std::vector<double> c(n, 0.0);
  for (int i = 0; i < visco.num_mu && i < static_cast<int>(point.stress_mu.size()); ++i) {
    // This law uses the step length scaled by a, not ChainIncrement, so q and the total time play
    // no part. With w = 0.5, G = 100 and a chain stress of 10, a normal strain grows by 0.025, a
    // shear strain by 0.05, and the stress changes by -5.
    const double w = 1 - std::exp(-visco.dt / (a * visco.time_mu[i]));
    for (int k = 0; k < n; ++k) {
      c[k] += w / (2 * G) * qinv[k] * point.stress_mu[i][k];
      point.dstress_cr[k] -= w * point.stress_mu[i][k];
    }
  }
  AddInto(point.strain_cr, c, n);
}

void CreepLoading(const Element& element, IntPoint& point, const double* D, const double* B, double* R) {
  const LoadContext c = SetupLoadContext(element);
  // Sizing must come first, because InitGlobalVisco zeroes just the entries that exist.
  if (point.dstress_cr.size() < static_cast<size_t>(c.n)) point.dstress_cr.resize(c.n, 0.0);
  InitGlobalVisco(element, point);
  switch (element.material->law) {
    case kKelvin:
      CreepLoad_Kelvin(point, D, c.n);
      break;
    case kMaxwell:
      CreepLoad_Maxwell(point, D, c.n);
      break;
    case kLeonov:
      CreepLoad_Leonov(element, point);
      break;
    default:
      FE_STOP(Format("Function CreepLoading : element #%d : unknown material law", element.number));
  }
  AddInto(point.stress_in, point.dstress_cr, c.n);
  // The released stress enters stress_in as a negative change, while the nodal forces need the
  // opposite sign: a change of -5 loads the element with +5.
  std::vector<double> minus(c.n);
  for (int i = 0; i < c.n; ++i) minus[i] = -point.dstress_cr[i];
  BtS(B, minus.data(), R, c.n, c.d);
}

void InitCAMclayModel(const Element& element, IntPoint& point) {
  const Material& m = *element.material;
  if (m.mcs == 0) FE_STOP(Format("Element %d has 0.0 for slope of the critical state line (Mcs)", element.number));
  if (m.kappa == 0) FE_STOP(Format("Material %s has 0.0 for kappa modulus (kappa)", m.name.c_str()));
  if (m.lambda == 0) FE_STOP(Format("Material %s has 0.0 for lambda modulus (kappa)", m.name.c_str()));
  double sv = 0;
  switch (element.definition->mode) {
    case kPlaneStrain:
    case kAxisymmetric:
      sv = point.stress.at(1);
      break;
    case kSolid3D:
      sv = point.stress.at(2);
      break;
    default:
      FE_STOP(Format("Internal Error: in function InitCAMclayModel - unsupported element type. Element #%d",
                     element.number));
  }
  const double k0 = m.k0, M = m.mcs;
  // Size of the Cam clay ellipse through the K0 stress, q^2 / (M^2 p) + p with p = -sv (1 + 2 k0)
  // / 3 and q = -sv (1 - k0), times ocr. Compression is negative, so sv = -100 with k0 = 0.5, M =
  // 1 and ocr = 1 gives 100 * (0.375 + 0.667) = 104.2.
  const double pc = -m.ocr * sv * (3 * (1 - k0) * (1 - k0) / (M * M * (2 * k0 + 1)) + (2 * k0 + 1) / 3);
  // A larger pressure already stored is kept, so repeating the setup cannot lower it.
  point.precons_pressure = std::max(point.precons_pressure, pc);
  point.bulk_modulus = point.precons_pressure / m.kappa / (1 + point.void_ratio);
}

}  // namespace velt::fesolver
