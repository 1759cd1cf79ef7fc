#include "ElemStress.h"

#include "RunContext.h"
#include "elements/misc/ElemMisc.h"
#include "elements/material/Viscoelastic.h"
#include "elements/material/plastic/Boer.h"
#include "elements/material/plastic/CamClay.h"
#include "elements/material/plastic/Contact.h"
#include "elements/material/plastic/DoubleHook.h"
#include "elements/material/plastic/DruckerPrager.h"
#include "elements/material/plastic/Mises.h"
#include "elements/material/plastic/MohrCoulomb.h"
#include "share/Problem.h"
#include "solvers/Invariants.h"

#include <cmath>
#include <utility>
#include <vector>

namespace velt::fesolver {

namespace {

// The chains of a viscoelastic law for the current step: their time factors and moduli.
struct ViscoContext {
  const Viscoelastic* v = nullptr;
  double t = 0, dt = 0, q = 1, modulus = 0;
};

ViscoContext InitGlobal(const Element& e) {
  const Material& m = *e.material;
  if (m.flow_kind != 0 && m.flow_kind != 1)
    FE_STOP(Format("Function InitGlobal: Unknown compliance function. Element #%d\n", e.number));
  if (m.law != kKelvin && m.law != kMaxwell && m.law != kLeonov)
    FE_STOP(Format("Function InitGlobalVisco: Unsupported type of Viscoelastic law for Element #%d", e.number));
  return {&m.viscoelastic, problem->current_time, problem->time_increment, m.flow_kind == 0 ? 1.0 : 2.0 / 3.0,
          m.viscoelastic.modulus};
}

// exp(-x) and the share l = (1 - exp(-x)) / x of chain i over the step. The chain times are
// scaled as in the incremental modulus and the creep load, so that the three agree on one unit.
std::pair<double, double> ChainFactors(const ViscoContext& c, int i) {
  const double tau = 0.014732466 * c.v->time_mu.at(i);
  const double x = std::pow(c.t / tau, c.q) - std::pow((c.t - c.dt) / tau, c.q);
  double l = x > 0.001 ? (1 - std::exp(-x)) / x : 1 - x / 2 + x * x / 6;
  if (l < 1e-10) l = 1;
  return {std::exp(-x), l};
}

// stress = D dstrain + f stress_in with the law's viscoelastic matrix.
std::vector<double> ViscousIncrement(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  const int n = e.definition->num_components;
  std::vector<double> D(static_cast<size_t>(n) * n);
  GetD(e, point, D.data(), true);
  const double f = problem->forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += D[i * n + j] * dstrain[j];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    stress[i] = s;
  }
  return D;
}

// x = D^-1 b by Gauss elimination with partial pivoting.
std::vector<double> SolveDense(std::vector<double> A, std::vector<double> b, int n) {
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(A[r * n + c]) > std::fabs(A[piv * n + c])) piv = r;
    for (int k = 0; k < n; ++k) std::swap(A[c * n + k], A[piv * n + k]);
    std::swap(b[c], b[piv]);
    for (int r = c + 1; r < n; ++r) {
      const double f = A[r * n + c] / A[c * n + c];
      for (int k = c; k < n; ++k) A[r * n + k] -= f * A[c * n + k];
      b[r] -= f * b[c];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    for (int k = r + 1; k < n; ++k) b[r] -= A[r * n + k] * b[k];
    b[r] /= A[r * n + r];
  }
  return b;
}

void AddCommitted(const IntPoint& point, double* stress, int n) {
  for (int i = 0; i < n && i < static_cast<int>(point.stress.size()); ++i) stress[i] += point.stress[i];
}

}  // namespace

void StressUpdate_Kelvin(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  const ViscoContext c = InitGlobal(e);
  const int n = e.definition->num_components;
  const std::vector<double> D = ViscousIncrement(e, point, stress, dstrain);
  if (problem->solution_flags & kFirstIteration) {
    const std::vector<double> strain = SolveDense(D, std::vector<double>(stress, stress + n), n);
    for (int i = 0; i < c.v->num_mu; ++i) {
      const auto [decay, l] = ChainFactors(c, i);
      std::vector<double>& row = point.strain_mu.at(i);
      for (int k = 0; k < n && k < static_cast<int>(row.size()); ++k)
        row[k] = decay * row[k] + l * strain[k] * c.modulus / c.v->Cmu.at(i);
    }
  }
  AddCommitted(point, stress, n);
}

void StressUpdate_Maxwell(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  const ViscoContext c = InitGlobal(e);
  const int n = e.definition->num_components;
  ViscousIncrement(e, point, stress, dstrain);
  if (problem->solution_flags & kFirstIteration) {
    const double f = problem->forceddisp_factor;
    for (int i = 0; i < c.v->num_mu; ++i) {
      const auto [decay, l] = ChainFactors(c, i);
      std::vector<double>& row = point.stress_mu.at(i);
      for (int k = 0; k < n && k < static_cast<int>(row.size()); ++k) {
        const double ck = stress[k] - (k < static_cast<int>(point.dstress_cr.size()) ? f * point.dstress_cr[k] : 0.0);
        row[k] = decay * row[k] + ck * c.v->Emu.at(i) * l / c.modulus;
      }
    }
  }
  AddCommitted(point, stress, n);
}

void SU_Leonov(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  InitGlobal(e);
  const Material& m = *e.material;
  const int n = e.definition->num_components;
  std::vector<double> D(static_cast<size_t>(n) * n);
  GetD(e, point, D.data(), true);
  const double f = problem->forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += D[i * n + j] * dstrain[j];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    if (i < static_cast<int>(point.stress.size())) s += point.stress[i];
    stress[i] = s;
  }
  if (!(problem->solution_flags & kFirstIteration)) return;
  const int mode = e.definition->mode;
  if (mode != kPlaneStrain && mode != kPlaneStress && mode != kAxisymmetric && mode != kSolid3D)
    FE_STOP(Format("Error in subroutine: SU_Leonov - unsupported type of Element #%d ", e.number));
  const Projections& pq = GetMatrices_PQm(mode, e.number);
  // Eyring shift of the chain times by the shear and mean stress.
  const double tau0 = m.eyring[1], beta = m.eyring[2];
  if (tau0 == 0) FE_STOP(Format("Material %s has 0.0 for the Eyring stress (tau0)", m.name.c_str()));
  double sm = 0, ss = 0;
  std::vector<double> Ps(n, 0.0);
  for (int i = 0; i < n; ++i) {
    sm += pq.m[i] * stress[i];
    for (int j = 0; j < n; ++j) Ps[i] += pq.P[i * n + j] * stress[j];
  }
  for (int i = 0; i < n; ++i) ss += stress[i] * Ps[i];
  const double x = std::sqrt(std::fabs(ss) / 2) / tau0;
  // x / sinh x tends to 1 without shear stress.
  const double a = (x < 1e-8 ? 1.0 : x / std::sinh(x)) / std::exp(beta * sm / tau0);
  point.visco_state[2] = a;
  GetLeonovShearModulus(e, point);
  // The deviatoric strain increment with true shear entries.
  std::vector<double> Pd(n, 0.0), dev(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) Pd[i] += pq.P[i * n + j] * dstrain[j];
  for (int i = 0; i < n; ++i) dev[i] = pq.Q[i * n + i] * Pd[i];
  if (mode == kSolid3D)
    for (int i = 3; i < 6; ++i) dev[i] /= 2;
  else
    dev[2] /= 2;
  const Viscoelastic& v = m.viscoelastic;
  for (int i = 0; i < v.num_mu && i < static_cast<int>(point.stress_mu.size()); ++i) {
    const double y = problem->time_increment / (a * v.time_mu.at(i));
    double l = y > 0.001 ? (1 - std::exp(-y)) / y : 1 - y / 2 + y * y / 6;
    if (l < 1e-10) l = 1;
    std::vector<double>& row = point.stress_mu[i];
    for (int k = 0; k < n && k < static_cast<int>(row.size()); ++k)
      row[k] = std::exp(-y) * row[k] + 2 * v.Gmu.at(i) * l * dev[k];
  }
}

void ElasticStressUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain) {
  const int n = element.definition->num_components;
  std::vector<double> D(static_cast<size_t>(n) * n);
  GetD(element, point, D.data(), true);
  const double f = problem->forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += D[i * n + j] * dstrain[j];
    if (i < static_cast<int>(point.stress.size())) s += point.stress[i];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    stress[i] = s;
  }
}

void StressUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain) {
  switch (element.material->law) {
    case kElastic: return ElasticStressUpdate(element, point, stress, dstrain);
    case kMohrCoulomb: return StressUpdate_MohrCoulomb(element, point, stress, dstrain);
    case kDoubleHook: return StressUpdate_DoubleHook(element, point, stress, dstrain);
    case kKelvin: return StressUpdate_Kelvin(element, point, stress, dstrain);
    case kMaxwell: return StressUpdate_Maxwell(element, point, stress, dstrain);
    case kLeonov: return SU_Leonov(element, point, stress, dstrain);
    case kMises: return StressUpdate_Mises(element, point, stress, dstrain);
    case kDruckerPrager: return StressUpdate_DruckerPrager(element, point, stress, dstrain);
    case kBoer: return StressUpdate_Boer(element, point, stress, dstrain);
    case kCamClay: return StressUpdate_CamClay(element, point, stress, dstrain);
    case kContactMC: return StressUpdate_ContactMC(element, point, stress, dstrain);
    case kContactJoint: return StressUpdate_ContactJoint(element, point, stress, dstrain);
    default:
      FE_STOP(Format("Internal error in subroutine: StressUpdate - Unsupported material type. Element #%d\n",
                     element.number));
  }
}

namespace {

// The point's state at the start of the load step, when the driver keeps one and the law's
// update depends only on the strain increment from there: the viscous laws step their chains in
// the first iteration of a step and keep their own incremental update.
const IntPoint* StepStart(const Element& e, const IntPoint& point) {
  if (e.step_points.size() != e.int_points.size() || e.int_points.empty()) return nullptr;
  const int law = e.material ? e.material->law : -1;
  if (law == kKelvin || law == kMaxwell || law == kLeonov) return nullptr;
  const std::ptrdiff_t k = &point - e.int_points.data();
  if (k < 0 || k >= static_cast<std::ptrdiff_t>(e.int_points.size())) return nullptr;
  return &e.step_points[static_cast<size_t>(k)];
}

// The stress update of an iterate from the converged state: the law is given the whole strain
// increment of the step so far (the state the last iterate left is the start state plus that
// increment less this iteration's), and the step's initial stresses in full. The point itself
// becomes the result only in the final update, so no iterate's yielding outlives the next one.
void StressUpdateFromStepStart(const Element& e, IntPoint& point, const IntPoint& start, double* stress,
                               const double* de, int n, bool final_update) {
  Problem& p = *problem;
  // A scratch point kept between calls: assigning into it reuses its vectors' storage.
  static thread_local IntPoint work;
  work = start;
  double step[6] = {};  // a solid point has at most six components
  for (int i = 0; i < n && i < 6; ++i) {
    const double now = i < static_cast<int>(point.strain.size()) ? point.strain[i] : 0.0;
    const double was = i < static_cast<int>(start.strain.size()) ? start.strain[i] : 0.0;
    step[i] = now - was + (final_update ? 0.0 : de[i]);
  }
  work.strain = point.strain;
  if (work.stress.size() < static_cast<size_t>(n)) work.stress.resize(n, 0.0);
  for (int i = 0; i < n; ++i) stress[i] = work.stress[i];
  const double share = p.forceddisp_factor;
  p.forceddisp_factor = p.step_initial_share;
  StressUpdate(e, work, stress, step);
  p.forceddisp_factor = share;
  if (p.status == 3 || !final_update) return;
  // The caller stores the new stress and counts its work against the last iterate's.
  work.stress.swap(point.stress);
  point = work;
}

}  // namespace

bool SolidPointStressSetup(Element& e, IntPoint& point, const double* B, int n, int d, const std::vector<double>& u,
                           double f, std::vector<double>& r) {
  Problem& p = *problem;
  const bool final_update = p.solution_flags & kFinalUpdate;
  if (point.stress.size() < static_cast<size_t>(n)) point.stress.resize(n, 0.0);
  // Work arrays of the calling thread: the update runs at every point of every iteration.
  thread_local std::vector<double> sigma, de, ds;
  sigma.assign(point.stress.begin(), point.stress.begin() + n);
  de.assign(n, 0.0);
  if (p.eta != 0) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < d; ++j) de[i] += B[i * d + j] * u[j];
    if (final_update) {
      if (point.strain.size() < static_cast<size_t>(n)) point.strain.resize(n, 0.0);
      for (int i = 0; i < n; ++i) point.strain[i] += de[i];
    }
    if (const IntPoint* start = StepStart(e, point))
      StressUpdateFromStepStart(e, point, *start, sigma.data(), de.data(), n, final_update);
    else
      StressUpdate(e, point, sigma.data(), de.data());
    if (p.status == 3) return false;
    if (final_update) {
      ds.resize(n);
      for (int i = 0; i < n; ++i) ds[i] = sigma[i] - point.stress[i];
      if (p.solution_method != 0) {
        for (int i = 0; i < n && i < static_cast<int>(point.dstress_pore.size()); ++i) ds[i] -= point.dstress_pore[i];
      } else {
        for (int i = 0; i < n && i < static_cast<int>(point.stress_pore.size()); ++i)
          ds[i] -= p.forceddisp_factor * point.stress_pore[i];
      }
      for (int i = 0; i < n; ++i) point.stress[i] = sigma[i];
      double work = 0;
      for (int i = 0; i < n; ++i) work += ds[i] * de[i];
      e.energy += 0.5 * work * f;
    }
  }
  const double pore_scale = p.solution_method == 0 ? p.lambda : 1.0;
  for (int i = 0; i < n && i < static_cast<int>(point.stress_pore.size()); ++i)
    sigma[i] -= pore_scale * point.stress_pore[i];
  r.assign(d, 0.0);
  MultiplyBt(B, sigma.data(), r.data(), d, n);
  for (int j = 0; j < d; ++j) e.eq_force[j] += f * r[j];
  return true;
}

}  // namespace velt::fesolver
