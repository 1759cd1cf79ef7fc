#include "CamClay.h"

#include "RunContext.h"
#include "share/Problem.h"
#include "solvers/Invariants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velt::fesolver {

namespace {

constexpr double kTolerance = 1e-10;

enum : int { kYielded = 0x2, kLoading = 0x8 };

// The law's constants at one point, from the material and the void ratio the point holds now.
struct Law {
  int n = 0;
  const Projections& pq;
  double M = 0, nu = 0, kappa_s = 0, lambda_s = 0, theta = 0;

  Law(const Element& e, const IntPoint& p)
      : n(e.definition->num_components), pq(GetMatrices_PQm(e.definition->mode, e.number)) {
    const Material& m = *e.material;
    M = m.mcs;
    nu = m.nua;
    kappa_s = m.kappa / (1 + p.void_ratio);
    lambda_s = m.lambda / (1 + p.void_ratio);
    theta = 1 / (lambda_s - kappa_s);
  }
  double Mean(const double* s) const {
    double p = 0;
    for (int i = 0; i < n; ++i) p += pq.m[i] * s[i];
    return p;
  }
  double J(const double* s) const {
    std::vector<double> tmp(n);
    return SqrtJ2(s, tmp.data(), pq.P.data(), n);
  }
  double F(double p, double J, double pc) const { return J * J / (M * M) + p * (p + pc); }
  // Gradient of F, which is also the flow direction.
  std::vector<double> Normal(const double* s, double pc) const {
    const double p = Mean(s);
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i) {
      double Ps = 0;
      for (int j = 0; j < n; ++j) Ps += pq.P[i * n + j] * s[j];
      out[i] = (2 * p + pc) * pq.m[i] + Ps / (M * M);
    }
    return out;
  }
};

}  // namespace

void StressUpdate_CamClay(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  Problem& pr = *problem;
  if (e.material->mcs == 0) FE_STOP(Format("Element %d has 0.0 for slope of the critical state line (Mcs)", e.number));
  const Law law(e, point);  // from the void ratio the previous update left
  const int n = law.n;
  const double pcn = point.precons_pressure;

  // The void ratio follows the committed total strain; compaction (negative volume strain)
  // closes the pores.
  double ev = 0;
  for (int i = 0; i < n && i < static_cast<int>(point.strain.size()); ++i) ev += law.pq.m[i] * point.strain[i];
  ev *= 3;
  point.void_ratio = e.material->e_in + (1 + e.material->e_in) * ev;

  // Elastic predictor.
  std::vector<double> D(static_cast<size_t>(n) * n), dsigma(n, 0.0), trial(n);
  GetD(e, point, D.data(), true);
  const double f = pr.forceddisp_factor;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) dsigma[i] += D[i * n + j] * dstrain[j];
    double s = dsigma[i];
    if (i < static_cast<int>(point.stress.size())) s += point.stress[i];
    if (i < static_cast<int>(point.stress_in.size())) s += f * point.stress_in[i];
    trial[i] = stress[i] = s;
  }
  const double ptr = law.Mean(trial.data()), Jtr = law.J(trial.data());
  const double pn = point.stress.size() >= static_cast<size_t>(n) ? law.Mean(point.stress.data()) : 0.0;
  const double K = std::max(-pn / law.kappa_s, point.bulk_modulus);
  const double G = 1.5 * K * (1 - 2 * law.nu) / (1 + law.nu);
  const bool commit = pr.solution_flags & kFinalUpdate;

  if (law.F(ptr, Jtr, pcn) <= kTolerance) {
    if (commit) {
      if (point.state & kYielded) {
        // An elastic step from a yielded point should move inside the surface; an increment
        // pointing outwards means the previous step ended off its loading path.
        if ((pr.solution_flags & kFirstIteration) && (point.state & kLoading) &&
            point.stress.size() >= static_cast<size_t>(n)) {
          const std::vector<double> nc = law.Normal(point.stress.data(), pcn);
          double x = 0;
          for (int i = 0; i < n; ++i) x += nc[i] * dsigma[i];
          if (std::fabs(x) > kTolerance && x > 0)
            FE_WARN(Format("Function LoadingConditionPlastic: unloading with incorrect direction, element #%d ", e.number));
        }
        point.state &= ~kLoading;
      }
      point.plastic_state[1] = 0;
    }
    return;
  }

  // Local Newton iteration on (pc, dlambda).
  const double M2 = law.M * law.M, th = law.theta;
  double pc = pcn, dl = 0, p = ptr, J = Jtr;
  double R1 = 0, R2 = law.F(ptr, Jtr, pcn);
  int count = 0;
  // A residual that is not a number never counts as converged: the step fails at the limit.
  while (!(std::sqrt(R1 * R1 + R2 * R2) <= pr.ystol)) {
    const double c = 2 * ptr + pc, d = 2 * K * dl + 1, ex = pcn * std::exp(-th * dl * c / d), t = pc + 2 * p;
    const double H11 = 1 + ex * th * dl / d, H12 = ex * c * th / (d * d);
    const double H21 = p - dl * K * t / d, H22 = -t * K * t / d - 2 * J * J / (M2 * (dl + M2 / (2 * G)));
    const double det = H11 * H22 - H12 * H21;
    pc -= (H22 * R1 - H12 * R2) / det;
    dl -= (H11 * R2 - H21 * R1) / det;
    J = Jtr / (1 + 2 * G * dl / M2);
    p = (ptr - K * dl * pc) / (1 + 2 * K * dl);
    R1 = pc - pcn * std::exp(-th * dl * (2 * ptr + pc) / (1 + 2 * K * dl));
    R2 = law.F(p, J, pc);
    if (++count > pr.maxysiterations) {
      pr.status = 3;
      return;  // the output still holds the trial stress
    }
  }

  // The deviator shrinks by the same factor as J; the mean stress is the converged p.
  const double shrink = 1 + 2 * G * dl / M2;
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += law.pq.P[i * n + j] * law.pq.Q[j * n + j] * trial[j];
    stress[i] = 3 * p * law.pq.m[i] + s / shrink;
  }
  if (commit) {
    const std::vector<double> nv = law.Normal(stress, pc);
    point.state |= kYielded | kLoading;
    point.plastic_state[1] = dl;
    point.bulk_modulus = K;
    point.precons_pressure = pc;
    point.plastic_state[0] = pc * p * th * (2 * p + pc);
    if (point.strain_pl.size() < static_cast<size_t>(n)) point.strain_pl.resize(n, 0.0);
    for (int i = 0; i < n; ++i) point.strain_pl[i] += dl * nv[i];
  }
}

void TangentOperator_CamClay(const Element& e, IntPoint& point, double* D) {
  if (problem->solution_flags & kUpdateNone) return;
  if ((point.state & (kYielded | kLoading)) != (kYielded | kLoading)) return;
  const Law law(e, point);
  const int n = law.n;
  if (point.stress.size() < static_cast<size_t>(n)) return;
  const std::vector<double> nv = law.Normal(point.stress.data(), point.precons_pressure);
  std::vector<double> Dn(n, 0.0), nD(n, 0.0);
  double d = point.plastic_state[0];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      Dn[i] += D[i * n + j] * nv[j];
      nD[j] += nv[i] * D[i * n + j];
    }
  for (int i = 0; i < n; ++i) d += nv[i] * Dn[i];
  if (std::fabs(d) > kTolerance)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) D[i * n + j] -= Dn[i] * nD[j] / d;
}

}  // namespace velt::fesolver
