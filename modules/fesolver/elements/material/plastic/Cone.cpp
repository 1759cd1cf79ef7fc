#include "Cone.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <array>
#include <cmath>

namespace velt::fesolver {

namespace {

const double kSqrt3 = std::sqrt(3.0);

// A hardened value never passes its residual value: rising towards it, the residual value is an
// upper bound; falling towards it, a lower one. Moving away from it, nothing bounds the value.
double Bound(double start, double value, double residual) {
  if ((start <= residual && value > residual) || (start >= residual && value < residual)) return residual;
  return value;
}

}  // namespace

int ConeOption(const Material& m) {
  int option = 1;
  if (m.cone_choice & 1) option = 1;
  if (m.cone_choice & 2) option = 2;
  if (m.cone_choice & 4) option = 4;
  return option;
}

double ConeCoefficient(int option, double x) {
  const double s = std::sin(x);
  if (option == 2) return 2 * kSqrt3 * s / (3 + s);
  if (option == 4) return kSqrt3 * s / std::sqrt(3 + s * s);
  return 2 * kSqrt3 * s / (3 - s);
}

double ConeCoefficientSlope(int option, double x) {
  const double s = std::sin(x), c = std::cos(x);
  if (option == 2) return 6 * kSqrt3 * c / ((3 + s) * (3 + s));
  if (option == 4) return 3 * kSqrt3 * c / std::pow(3 + s * s, 1.5);
  return 6 * kSqrt3 * c / ((3 - s) * (3 - s));
}

ConeLaw::ConeLaw(const Element& e, const IntPoint& point)
    : element(e),
      pq(GetMatrices_PQm(e.definition->mode, e.number)),
      option(ConeOption(*e.material)),
      c(point.cohesion),
      phi(point.friction_angle),
      psi(point.dilatancy_angle),
      h_c(e.material->h_c),
      h_phi(e.material->h_phi) {
  alpha_psi = ConeCoefficient(option, psi);
  kc = std::sqrt(2.0 / 9.0 * alpha_psi * alpha_psi + 1.0 / 3.0);
}

void ConeStressUpdate(ConeLaw& law, PlasticUpdate& u, double* stress, const char* file, int line) {
  IntPoint& point = u.point;
  const Material& m = *u.element.material;
  const int n = u.n;
  UpdateVoidRatio(u.element, point, u.pq);
  const double c0 = law.c, phi0 = law.phi;
  // A value that has reached its residual value hardens no further: its modulus leaves the
  // plastic modulus, or the single-step return would aim past the surface at every step.
  bool settled = false;
  if (law.h_c != 0 && c0 == m.c_res) law.h_c = 0, settled = true;
  if (law.h_phi != 0 && phi0 == m.phi_res) law.h_phi = 0, settled = true;
  const std::array<double, 6> zero{};
  // The committed stress, or none yet.
  const double* committed = point.stress.size() >= static_cast<size_t>(n) ? point.stress.data() : zero.data();
  const double H = point.plastic_state[0] != 0 && !settled ? point.plastic_state[0] : law.Modulus(committed);

  const double Ftr = law.Yield(u.trial.data());
  if (Ftr <= ConeLaw::kTolerance) {
    ElasticCommit(
        u, !(point.state & kStateApex), [&](const double* s, double* nv) {
          std::array<double, 6> gv{};
          law.Normals(s, nv, gv.data());
        },
        ConeLaw::kTolerance, file, line);
    return;
  }
  const double p = MeanStress(u.pq, u.trial.data()), J = SqrtJ(u.pq, u.trial.data());
  const double pa = law.c / std::tan(law.phi);
  if (!ConeReturnTaken(p, J, pa, law.alpha_psi, ConeLaw::kTolerance)) {
    ApexReturn(u, stress, pa);
    return;
  }

  std::array<double, 6> nv{}, gv{}, Dg{};
  law.Normals(u.trial.data(), nv.data(), gv.data());
  double nDg = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) Dg[i] += u.D[i * n + j] * gv[j];
    nDg += nv[i] * Dg[i];
  }
  double lambda = Ftr / (nDg + H);
  const double rate_c = law.kc * law.h_c, rate_phi = ConeLaw::kRate * law.h_phi;
  // A value that would pass its residual value hardens only up to it: the multiplier then
  // follows from the plastic modulus split into the parts of c and phi, the part of a bounded
  // value acting only up to the multiplier where it reaches the bound.
  auto reach = [&](double start, double rate, double residual) {
    const double end = start + lambda * rate;
    return rate != 0 && Bound(start, end, residual) != end ? (residual - start) / rate : -1.0;
  };
  double limit_c = reach(c0, rate_c, m.c_res), limit_phi = reach(phi0, rate_phi, m.phi_res);
  if (limit_c >= 0 || limit_phi >= 0) {
    const double h_phi = law.h_phi;
    law.h_phi = 0;
    const double H_c = law.Modulus(committed);
    law.h_phi = h_phi;
    const double H_phi = law.Modulus(committed) - H_c;
    for (int pass = 0; pass < 2; ++pass) {
      double bounded = 0, free = nDg;
      if (limit_c >= 0)
        bounded += H_c * limit_c;
      else
        free += H_c;
      if (limit_phi >= 0)
        bounded += H_phi * limit_phi;
      else
        free += H_phi;
      lambda = (Ftr - bounded) / free;
      if (limit_c < 0) limit_c = reach(c0, rate_c, m.c_res);
      if (limit_phi < 0) limit_phi = reach(phi0, rate_phi, m.phi_res);
    }
  }
  for (int i = 0; i < n; ++i) stress[i] = u.trial[i] - lambda * Dg[i];
  law.c = Bound(c0, c0 + lambda * rate_c, m.c_res);
  law.SetFriction(Bound(phi0, phi0 + lambda * rate_phi, m.phi_res));
  const double H_new = law.Modulus(stress);
  if (law.Yield(stress) > problem->ystol) {
    problem->status = 3;
    return;
  }
  if (!u.commit) return;
  point.state = (point.state | kStateYielded | kStateLoading) & ~kStateApex;
  point.plastic_state[0] = H_new;
  point.plastic_state[1] = lambda;
  point.cohesion = law.c;
  point.friction_angle = law.phi;
  for (int i = 0; i < n; ++i) point.strain_pl[i] += lambda * gv[i];
}

void ConeTangent(ConeLaw& law, IntPoint& point, double* D) {
  if (problem->solution_flags & kUpdateNone) return;
  if (point.state & kStateApex) return;
  if ((point.state & (kStateYielded | kStateLoading)) != (kStateYielded | kStateLoading)) return;
  const int n = law.pq.n;
  if (point.stress.size() < static_cast<size_t>(n)) return;
  std::array<double, 6> nv{}, gv{};
  law.Normals(point.stress.data(), nv.data(), gv.data());
  AlgorithmicTangent(D, n, nv.data(), gv.data(), point.stress.data(), law.pq, point.plastic_state[1],
                     point.plastic_state[0], ConeLaw::kTolerance);
}

}  // namespace velt::fesolver
