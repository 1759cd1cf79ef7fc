/*
 * Brings a trial stress outside the surface back in one step along the normal taken at the trial
 * stress. The final update stores the modulus H and the multiplier in plastic_state and the grown
 * hardening variable in mises_state; the tangent reads plastic_state and the stored stress. Other
 * updates leave these alone, so repeated iterations start from the same hardening.
 */
#include "Mises.h"

#include "Plasticity.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <cmath>

namespace velt::fesolver {

namespace {

constexpr double kTolerance = 1e-10;
const double kSqrt3 = std::sqrt(3.0);
const double kRate = std::sqrt(1.0 / 3.0);  // k: rate of the hardening variable per unit multiplier

// n = P s / (2 J); a stress without deviator has no direction (n = 0).
double Normal(const Projections& pq, const double* s, double* nv) {
  double Ps[6];
  const double J = SqrtJ(pq, s, Ps);
  for (int i = 0; i < pq.n; ++i) nv[i] = J > 0 ? Ps[i] / (2 * J) : 0.0;
  return J;
}

}  // namespace

double MisesFactor(const Material& m) {
  // Later tests win when several bits are set: cone_fit = 3 gives 1, cone_fit = 5 gives 0.0966.
  double b = 0.0966;  // bestfit, also the material's default option
  if (m.cone_fit & 1) b = 0.0866;
  if (m.cone_fit & 2) b = 1;
  if (m.cone_fit & 4) b = 0.0966;
  return b;
}

void StressUpdate_Mises(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  PlasticUpdate u(e, point, stress, dstrain);
  const Material& m = *e.material;
  const int n = u.n;
  const double b = MisesFactor(m), H = m.h / (b * kSqrt3);
  // The surface starts at J = y / sqrt 3 (uniaxial yield at y) and grows with kappa / b.
  const double radius0 = point.mises_state[0] / kSqrt3, kappa0 = point.mises_state[1];
  auto yield = [&](const double* s, double lambda) {
    return SqrtJ(u.pq, s) - radius0 - (kappa0 + lambda * m.h * kRate) / b;
  };
  const double Ftr = yield(u.trial.data(), 0);
  if (!(Ftr > kTolerance)) {
    ElasticCommit(
        u, true, [&](const double* s, double* nv) { Normal(u.pq, s, nv); }, kTolerance, SourceName(__FILE__),
        __LINE__);
    return;
  }
  std::array<double, 6> nv{}, Dn{};
  Normal(u.pq, u.trial.data(), nv.data());
  double nDn = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) Dn[i] += u.D[i * n + j] * nv[j];
    nDn += nv[i] * Dn[i];
  }
  // H is the fall of the yield value per unit lambda from hardening alone. With Ftr = 6, nDn =
  // 2000 and H = 1000, lambda is 0.002: 4 comes from the stress and 2 from the growth of the
  // surface.
  const double lambda = Ftr / (nDn + H);
  for (int i = 0; i < n; ++i) stress[i] = u.trial[i] - lambda * Dn[i];
  // A failed return leaves before anything is stored, so the point keeps its last state.
  if (yield(stress, lambda) > problem->ystol) {
    problem->status = 3;
    return;
  }
  if (!u.commit) return;
  point.state |= kStateYielded | kStateLoading;
  point.plastic_state[0] = H;
  point.plastic_state[1] = lambda;
  point.mises_state[1] = kappa0 + lambda * m.h * kRate;
  for (int i = 0; i < n; ++i) point.strain_pl[i] += lambda * nv[i];
}

void TangentOperator_Mises(const Element& e, IntPoint& point, double* D) {
  if (problem->solution_flags & kUpdateNone) return;
  // A point that yielded once but is now unloading has only the first bit and keeps the elastic D.
  if ((point.state & (kStateYielded | kStateLoading)) != (kStateYielded | kStateLoading)) return;
  const Projections& pq = GetMatrices_PQm(e.definition->mode, e.number);
  if (point.stress.size() < static_cast<size_t>(pq.n)) return;
  double nv[6];
  if (!(Normal(pq, point.stress.data(), nv) > 0)) return;
  AlgorithmicTangent(D, pq.n, nv, nv, point.stress.data(), pq, point.plastic_state[1], point.plastic_state[0],
                     kTolerance);
}

}  // namespace velt::fesolver
