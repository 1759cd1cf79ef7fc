#include "Janbu.h"

#include "Reinforcement.h"
#include "Slices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velt::slopesolver::janbu {

namespace {

constexpr double kTolerance = 0.001;
constexpr int kForcePasses = 51;

}  // namespace

std::optional<std::vector<double>> THRUSTLINE(std::span<const double> A, const Columns& columns,
                                              const std::vector<SoilVariant>& soils, std::span<const double> E) {
  const std::size_t G = A.size();
  std::vector<double> h(G, 0.0);
  for (std::size_t k = 1; k + 1 < G; ++k) {
    const SoilVariant& soil = soils[columns.base[k]];
    if (soil.sinPhi > 0.95) return std::nullopt;
    const double r = soil.cosPhi / (1.0 + std::numbers::sqrt2 * soil.sinPhi);
    const double beta = (columns.Top(k + 1) - columns.Top(k)) / (A[k + 1] - A[k]);
    const double tau = beta / (1.0 + std::sqrt(1.0 + beta * beta));
    const double K = 0.5 * (1.0 + tau * tau) * (r * r + 0.95 - soil.sinPhi);
    const double H = columns.Top(k) - columns.Slip(k);
    // Where the slip surface reaches the ground at an inner boundary there is no section to act on.
    if (!(H > 0.0)) continue;
    const double pMean = E[k] > 0.0 ? E[k] / H : E[k] / H + soil.c;
    const double w = K * soil.gamma * H / 2.0;
    const double pTop = pMean - w;
    double a;
    if (pTop > 0.0) {
      a = (pMean + w + 2.0 * pTop) / (3.0 * (pMean + w + pTop));
    } else {
      a = (H + pTop / (K * soil.gamma)) / (3.0 * H);
      if (a < 0.0) a = 0.0;
    }
    // A weightless section gives no pressure distribution: its thrust acts at the base.
    if (!std::isfinite(a)) a = 0.0;
    h[k] = a * H;
  }
  return h;
}

void SHEARLIMIT(std::span<double> T, std::span<const double> E, std::span<const double> P, std::span<const double> A,
                const Columns& columns, const std::vector<SoilVariant>& soils, double F) {
  const double f = std::clamp(F, 1.0, 1.5);
  const std::size_t G = A.size();
  bool capping = false;
  for (std::size_t k = 1; k + 1 < G; ++k) {
    const double s = columns.Slip(k);
    const double H = columns.Top(k) - s;
    double S = 0.0;
    if (H > 0.0) {
      const double sigma = (E[k] - (P[k - 1] + P[k]) / 2.0) / H;
      for (int r = 1; r < columns.rows; ++r) {
        const double top = columns.At(k, r);
        if (!(top > s)) continue;
        const SoilVariant& soil = soils[columns.SoilOf(k, r)];
        S += (top - std::max(columns.At(k, r - 1), s)) * (soil.c + sigma * soil.tanPhi);
      }
    }
    if (!capping && std::fabs(T[k]) > S / f) capping = true;
    if (!capping) continue;
    if (S < 0.0) {
      T[k] = 0.0;
    } else if (std::fabs(T[k]) > S / f) {
      T[k] = std::copysign(S / f, T[k]);
    }
  }
}

int SETTLEFS(std::span<const double> history, int k, double& F) {
  if (history[k] < history[0]) {
    // Declining: answer the lower value of the smallest step.
    const int last = std::max(1, k - 1);
    int best = 1;
    for (int m = 2; m <= last; ++m) {
      if (std::fabs(history[m] - history[m - 1]) < std::fabs(history[best] - history[best - 1])) best = m;
    }
    const double d = history[best] - history[best - 1];
    F = d > 0.0 ? history[best - 1] : history[best];
    return kFellBelowFirst;
  }
  std::vector<double> sorted(history.begin(), history.begin() + k + 1);
  // Insertion sort: safe whatever the values compare like.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    for (std::size_t j = i; j > 0 && sorted[j] < sorted[j - 1]; --j) std::swap(sorted[j], sorted[j - 1]);
  }
  const bool lastIteration = k >= kOuterIterations;
  // A cluster is four neighbour pairs in a row closer than the tolerance; the lowest cluster is
  // the value that kept recurring.
  auto walk = [&](double tolerance, double& cluster) {
    int count = 0, clusters = 0;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
      if (!(std::fabs(sorted[i + 1] - sorted[i]) < tolerance)) {
        count = 0;
        continue;
      }
      if (++count < 4) continue;
      if (clusters++ == 0) cluster = sorted[i];
      count = 0;
      if (clusters == 5 || lastIteration) return true;
    }
    return false;
  };
  double cluster = F;
  if (walk(kTolerance, cluster)) {
    F = cluster;
    return kOscillated;
  }
  if (!lastIteration) return kSolved;
  // The last iteration always settles: widen the tolerance until a cluster forms (values that are
  // not numbers never form one; the widening stops when the tolerance overflows).
  for (double tolerance = 2.0 * kTolerance; std::isfinite(tolerance); tolerance *= 2.0) {
    if (walk(tolerance, cluster)) break;
  }
  F = cluster;
  return kOscillated;
}

JanbuResult JANBU(const JanbuInput& in, double F0) {
  double F = std::fabs(F0) < kTolerance ? 1.0 : F0;
  std::array<double, kOuterIterations + 1> history;
  history.fill(100.0);

  const auto loads = slices::WEIGHTS(in.A, in.columns, in.soils, in.surcharges);
  // Failures before the first iteration leave the factor as it came.
  if (!loads) return {F0, kWeightlessSlice};
  const std::size_t G = in.A.size(), N = G - 1;
  // A light body is computed as any other: a shallow surface in cohesionless soil is the critical
  // one, and refusing it would leave a search on a deeper surface with a higher factor.

  std::vector<double> tanAlpha(N);
  for (std::size_t i = 0; i < N; ++i) {
    tanAlpha[i] = (in.columns.Slip(i + 1) - in.columns.Slip(i)) / (in.A[i + 1] - in.A[i]);
  }
  for (std::size_t i = 1; i < N; ++i) {
    if (tanAlpha[i] - tanAlpha[i - 1] < -0.2) return {F0, kConvexKink};
  }

  const ReinforcementTerms terms = reinforcement::REINFSLICES(in.A, in.f, in.layers, in.columns);
  const std::vector<double> u = slices::POREPRESSURE(in.A, in.columns, loads->xW);
  std::vector<double> T(G, 0.0), E(G, 0.0), R(N, 0.0), D(N, 0.0);
  // E is the whole force across a section, the pore water's included; the water pressure carries
  // no shear and has a line of its own, so the line of thrust and the shear the section can bear
  // come from the soil's part alone. The water's part: its pressure as on the bases (reduced by
  // the water line's inclination, taken as the mean of the two slices) from the slip surface up
  // to the ground.
  std::vector<double> Ew(G, 0.0), Es(G, 0.0);
  for (std::size_t k = 1; k < N; ++k) {
    auto reduction = [&](std::size_t i) {
      const double b = in.A[i + 1] - in.A[i], dw = in.columns.water[i + 1] - in.columns.water[i];
      return b * b / (b * b + dw * dw);
    };
    const double w = in.columns.water[k], s = in.columns.Slip(k), top = std::min(in.columns.Top(k), w);
    if (w > s && top > s)
      Ew[k] = 10.0 * ((w - s) * (w - s) - (w - top) * (w - top)) / 2.0 * (reduction(k - 1) + reduction(k)) / 2.0;
  }

  // Force equilibrium of every slice for the current T, until F settles; false when nothing drives
  // the body (a horizontal slip surface).
  auto forceIteration = [&]() {
    for (int pass = 0; pass < kForcePasses; ++pass) {
      const double Fold = F;
      double sumR = 0.0, sumD = 0.0;
      for (std::size_t i = 0; i < N; ++i) {
        const SoilVariant& base = in.soils[in.columns.base[i]];
        const double b = in.A[i + 1] - in.A[i];
        const double vertical = loads->W[i] + T[i] - T[i + 1];
        const double Ai = base.c * b + base.tanPhi * (vertical - u[i] * b);
        R[i] = Ai * (1.0 + tanAlpha[i] * tanAlpha[i]) / (1.0 + tanAlpha[i] * base.tanPhi / Fold) + Fold * terms.F[i];
        // Driving towards -x, so the water pushing the top towards +x takes from it.
        D[i] = vertical * tanAlpha[i] - loads->Q[i];
        sumR += R[i];
        sumD += D[i];
      }
      if (sumD == 0.0) return false;
      F = (sumR + in.G * Fold) / sumD;
      if (std::fabs(F - Fold) < kTolerance) break;
    }
    return true;
  };
  // Normal forces, the line of thrust and the shear forces it gives; false for result code 1.
  auto interslice = [&]() {
    E[0] = 0.0;
    for (std::size_t i = 0; i < N; ++i) E[i + 1] = E[i] + R[i] / F - D[i];
    for (std::size_t k = 0; k < G; ++k) Es[k] = E[k] - Ew[k];
    const auto h = THRUSTLINE(in.A, in.columns, in.soils, Es);
    if (!h) return false;
    auto yThrust = [&](std::size_t k) { return (*h)[k] + in.columns.Slip(k); };
    for (std::size_t k = 1; k < N; ++k) {
      T[k] = -(Es[k] * (yThrust(k + 1) - yThrust(k - 1)) + (*h)[k] * (Es[k + 1] - Es[k - 1])) /
                 (in.A[k + 1] - in.A[k - 1]) -
             terms.M[k];
    }
    T[0] = T[N] = 0.0;
    return true;
  };

  if (!forceIteration()) return {kRejectedSurface, kSolved};
  if (!interslice()) return {F, kBaseTooSteep};
  history[0] = F;
  double Fprev = F;
  F += 0.002;
  for (int k = 1; k <= kOuterIterations; ++k) {
    SHEARLIMIT(T, Es, terms.P, in.A, in.columns, in.soils, F);
    // The force iteration runs only while F still moves from the previous outer iteration: the
    // first outer iteration is made to run by the step of 0.002 above; once F_prev has taken the
    // new factor, the next pass finds no change and the loop settles.
    if (std::fabs(F - Fprev) >= kTolerance && !forceIteration()) return {kRejectedSurface, kSolved};
    if (!interslice()) return {F, kBaseTooSteep};
    history[k] = F;
    const int code = SETTLEFS(std::span<const double>(history).first(k + 1), k, F);
    if (code != kSolved) return {F, code};
    if (std::fabs(F - Fprev) < kTolerance) break;
    Fprev = F;
  }
  return {F, kSolved};
}

}  // namespace velt::slopesolver::janbu
