#include "DiDodi_Vypocet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFactorCap = 1000.0;
// Below this a denominator counts as zero: the result becomes a failure code, never NaN.
constexpr double kTiny = 1e-9;

double Rad(double Degrees) { return Degrees * kPi / 180.0; }
double Deg(double Radians) { return Radians * 180.0 / kPi; }
double Sign(double X) { return X > 0 ? 1.0 : (X < 0 ? -1.0 : 0.0); }

}  // namespace

// ---- Plane slip surface ---------------------------------------------------------------------------

std::int32_t VypocetRovinneSmykovePlochy(double Alfa, double C, double Phi, double W, double P, double Beta,
                                         double T, double Theta, double FReq, double U, double UT, double L,
                                         double& F, double& TOut, std::int32_t& Flag, bool* NotDriven) {
  const double alfa = Rad(Alfa), phi = Rad(Phi), beta = Rad(Beta), theta = Rad(Theta);
  const double tanPhi = std::tan(phi);
  Flag = 0;
  if (NotDriven) *NotDriven = false;
  const double cohesion = C * L;
  // The water on the slip surface presses on it against the rock: it takes its share of the
  // normal force, and friction acts only on what is left; the cohesion stays whole however wet the
  // block is, and a base the water would lift keeps no friction (Flag 1). The water in the tension
  // crack is a force on the crack's face: the block's crack is vertical, so the force is
  // horizontal and pushes the block out of the slope, down its base.
  const double water = U;
  const double cosTheta = std::cos(theta);
  if (std::fabs(cosTheta) < kTiny) {
    // An anchor along the vertical: the split of the load into its direction has no solution.
    F = 0;
    TOut = 0;
    return -1;
  }
  // The load and the crack water split, as every force but the weight, into a part along the
  // anchor and a vertical part; the crack water points against the anchor's horizontal pull.
  const double pa = P * std::cos(beta) / cosTheta - UT / cosTheta;
  const double pv = P * (std::sin(beta) - std::tan(theta) * std::cos(beta)) + UT * std::tan(theta);
  const double n = W + pv;
  const double sinAT = std::sin(alfa + theta), cosAT = std::cos(alfa + theta);

  if (std::fabs(FReq) < 1e-6) {
    const double anchor = T + pa;
    // Driving force over N: below 1e-6 the block does not slide.
    const double driving = n * std::sin(alfa) - anchor * cosAT;
    double effective = n * std::cos(alfa) + anchor * sinAT - water;
    if (effective < 0) {
      effective = 0;
      Flag = 1;
    }
    const double resisting = cohesion + tanPhi * effective;
    const double b = std::fabs(n) < kTiny ? driving : driving / n;
    F = b < 1e-6 ? kFactorCap : std::min(std::fabs(resisting / driving), kFactorCap);
    if (NotDriven) *NotDriven = b < 1e-6;
    TOut = T;
  } else {
    // FReq (N sin a - T' cos(a+t)) = c L + tan(phi) (N cos a + T' sin(a+t) - U), T' = TOut + Pa.
    const double d = FReq * std::sin(alfa) - tanPhi * std::cos(alfa);
    const double e = tanPhi * sinAT + FReq * cosAT;
    F = FReq;
    if (std::fabs(e) < kTiny) {
      TOut = 0;
      return -1;
    }
    double anchor = (n * d - cohesion + tanPhi * water) / e;
    if (n * std::cos(alfa) + anchor * sinAT - water < 0) {
      // Even the anchor leaves the base lifted: the cohesion alone resists.
      Flag = 1;
      const double lifted = FReq * cosAT;
      if (std::fabs(lifted) < kTiny) {
        TOut = 0;
        return -1;
      }
      anchor = (FReq * n * std::sin(alfa) - cohesion) / lifted;
    }
    TOut = anchor - pa;
  }
  return TOut >= 0 ? 0 : -1;
}

// ---- Linear solver --------------------------------------------------------------------------------

std::int32_t ResSoustavuGauss(std::int32_t N, std::span<double> A, std::span<double> B) {
  if (N < 1 || A.size() < static_cast<std::size_t>(N) * N || B.size() < static_cast<std::size_t>(N)) return 1;
  auto a = [&](std::int32_t r, std::int32_t c) -> double& { return A[static_cast<std::size_t>(r) * N + c]; };
  for (std::int32_t p = 0; p < N; ++p) {
    if (std::fabs(a(p, p)) < 1e-8) return 1;
    for (std::int32_t r = p + 1; r < N; ++r) {
      const double m = a(r, p) / a(p, p);
      if (m == 0.0) continue;
      for (std::int32_t c = p + 1; c < N; ++c) a(r, c) -= m * a(p, c);
      B[r] -= m * B[p];
    }
  }
  for (std::int32_t r = N - 1; r >= 0; --r) {
    double sum = B[r];
    for (std::int32_t c = r + 1; c < N; ++c) sum -= a(r, c) * B[c];
    B[r] = sum / a(r, r);
  }
  return 0;
}

// ---- Polygonal slip surface -----------------------------------------------------------------------

namespace {

// One attempt's tuning: start factor, damping of the factor step and of the angle update, the
// limit of the relative angle change and the convergence tolerance.
struct TAttempt {
  double Start, StepDamping, AngleDamping, AngleLimit, Tolerance;
};
constexpr TAttempt kAttempts[4] = {
    {1.0, 0.5, 0.75, 0.05, 1e-6},
    {1.5, 0.9, 0.9, 0.5, 1e-6},
    {0.15, 0.9, 0.9, 0.5, 1e-6},
    {0.015, 1.4, 1.4, 0.9, 1e-4},
};
constexpr int kIterations = 50;
// The working matrix is n x n: beyond this many blocks (far more than any slope is divided into) a
// surface is refused rather than allowed to claim memory and time without bound.
constexpr std::size_t kMaxBlocks = 1000;

}  // namespace

std::int32_t VypocetPolygonalniSmykovePlochy(std::int32_t N, const TPolygonalInput& In, double& F,
                                             std::span<double> SilySpar, std::span<double> UhlySpar,
                                             std::int32_t& BlokA, std::int32_t& BlokB, std::int32_t& Flag) {
  Flag = 0;
  const std::size_t n = N > 0 ? static_cast<std::size_t>(N) : 0;
  const std::size_t joints = n > 0 ? n - 1 : 0;
  for (const std::span<const double>* a : {&In.Sklon, &In.Soudrznost, &In.Treni, &In.Tiha, &In.Zatizeni,
                                           &In.UhelZatizeni, &In.Vztlak})
    if (a->size() < n) return -2;
  for (const std::span<const double>* a : {&In.SklonSpary, &In.SoudrznostSpary, &In.TreniSpary, &In.VodaSpary})
    if (a->size() < joints) return -2;
  if (n == 0 || n > kMaxBlocks || SilySpar.size() < joints || UhlySpar.size() < joints) return -2;

  // Blocks and joints from 0 here; joint j lies between blocks j and j+1.
  std::vector<double> alfa(n), c(n), mu(n), w(n), p(n), beta(n);
  std::vector<double> jointIncl(n, 0.0), cj(n, 0.0), muj(n, 0.0), fv(n, 0.0), side(n, 1.0);
  for (std::size_t i = 0; i < n; ++i) {
    alfa[i] = Rad(In.Sklon[i]);
    const double phi = Rad(In.Treni[i]);
    w[i] = In.Tiha[i];
    p[i] = In.Zatizeni[i];
    beta[i] = Rad(In.UhelZatizeni[i]);
    if (w[i] - In.Vztlak[i] < 0 && p[i] < 1e-6) Flag = 1;
    // The uplift takes its share of the base's normal force: friction acts on the rest, written
    // here as a cohesion force reduced by tan(phi) U (negative when the water outweighs it).
    mu[i] = std::tan(phi);
    c[i] = In.Soudrznost[i] - mu[i] * In.Vztlak[i];
  }
  if (In.VodaTrhliny != 0) {
    // The crack water joins the top block's load: horizontal, against the anchors' pull.
    const std::size_t top = n - 1;
    const double inward = p[top] * std::cos(beta[top]) - In.VodaTrhliny, down = p[top] * std::sin(beta[top]);
    p[top] = std::hypot(inward, down);
    beta[top] = std::atan2(down, inward);
  }
  for (std::size_t j = 0; j < joints; ++j) {
    jointIncl[j] = Rad(In.SklonSpary[j]);
    muj[j] = std::tan(Rad(In.TreniSpary[j]));
    cj[j] = In.SoudrznostSpary[j];
    fv[j] = In.VodaSpary[j];
  }
  for (std::size_t j = 0; j < joints; ++j) side[j] = In.Sklon[j + 1] < In.Sklon[j] ? -1.0 : 1.0;

  // delta: direction of each joint force (the last entry, right of the last block, stays 0);
  // e: the joint forces of the previous iteration.
  std::vector<double> delta(n, 0.0), e(n, 0.0), matrix(n * n), rhs(n);
  double factor = 0;
  // Newton's method over the four attempts for the present strengths; 0 or a failure code.
  auto solve = [&]() -> std::int32_t {
    std::int32_t code = -5;
    for (const TAttempt& attempt : kAttempts) {
      factor = attempt.Start;
      int convergedInRow = 0;
      for (int iteration = 0; iteration < kIterations; ++iteration) {
        factor = std::max(factor, 1e-6);
        for (std::size_t j = 0; j < joints; ++j) {
          const double normal = 1.5 * kPi - jointIncl[j];
          // The angle of the joint force from the joint's normal: back from its direction (the side
          // factor turns it the way the joint slips).
          double d = iteration == 0 ? std::atan(muj[j] / factor) : side[j] * (normal - delta[j]);
          double target = muj[j] / factor;
          if (iteration > 0 && (cj[j] != 0 || fv[j] != 0) && e[j] != 0) {
            const double cosD = std::cos(d);
            if (cosD == 0) return -4;
            // The joint's shear strength over its whole normal force. The water in the joint takes
            // its share of the normal force, friction acts on the rest (not below 0) and the
            // cohesion stays whole: c* L + tan(phi*) max(N - Fv, 0), written as a strength beside
            // tan(phi*) N.
            const double normal = e[j] * cosD;
            double strength = cj[j] - muj[j] * fv[j];
            if (fv[j] > 0 && normal < fv[j]) strength = cj[j] - muj[j] * normal;
            target = (strength / normal + muj[j]) / factor;
          }
          const double step = (std::atan(target) - d) * attempt.AngleDamping;
          d += Sign(step) * std::min(std::fabs(step), attempt.AngleLimit * std::fabs(d));
          delta[j] = normal - side[j] * d;
        }

        std::fill(matrix.begin(), matrix.end(), 0.0);
        auto m = [&](std::size_t r, std::size_t col) -> double& { return matrix[r * n + col]; };
        for (std::size_t k = 0; k < n; ++k) {
          const double cosDelta = std::cos(delta[k]);
          if (std::fabs(cosDelta) < 1e-6) return -4;
          double a = factor * std::sin(alfa[k]) - mu[k] * std::cos(alfa[k]);
          double b = factor * std::cos(alfa[k] + delta[k]) + mu[k] * std::sin(alfa[k] + delta[k]);
          if (std::fabs(a) < 1e-4) a = 1e-4;
          if (std::fabs(b) < 1e-4) b = 1e-4;
          const double r = a / b;
          const double tanDelta = std::tan(delta[k]);
          const double v = w[k] + p[k] * (std::sin(beta[k]) - tanDelta * std::cos(beta[k])) - c[k] / a;
          if (k > 0)
            m(k, k - 1) = (std::sin(delta[k - 1]) - tanDelta * std::cos(delta[k - 1])) * r -
                          std::cos(delta[k - 1]) / cosDelta;
          if (k + 1 < n) m(k, k) = 1.0;
          m(k, n - 1) = -((std::sin(alfa[k]) * b - std::cos(alfa[k] + delta[k]) * a) / (b * b)) * v +
                        (-std::sin(alfa[k]) / (a * a)) * r * c[k];
          rhs[k] = r * v - p[k] * std::cos(beta[k]) / cosDelta;
        }
        if (ResSoustavuGauss(static_cast<std::int32_t>(n), matrix, rhs) != 0) return -3;
        for (std::size_t j = 0; j < joints; ++j) e[j] = rhs[j];
        const double dF = rhs[n - 1];
        const double before = factor;
        factor = before + Sign(dF) * std::min(std::fabs(0.5 * before), std::fabs(attempt.StepDamping * dF));

        if (iteration > 0 && std::fabs(dF / factor) <= attempt.Tolerance) {
          if (++convergedInRow == 2) {
            code = 0;
            break;
          }
        } else {
          convergedInRow = 0;
        }
      }
      if (code == 0) break;
    }
    return code;
  };

  // A base the uplift would lift keeps no friction: its block's effective normal force is held at
  // zero and the chain solved again with the cohesion alone there, until no further base lifts.
  std::vector<bool> lifted(n, false);
  std::int32_t code = solve();
  while (code == 0) {
    bool changed = false;
    for (std::size_t k = 0; k < n; ++k) {
      if (lifted[k]) continue;
      const double eLeft = k > 0 ? e[k - 1] : 0.0, dLeft = k > 0 ? delta[k - 1] : 0.0;
      const double eRight = k + 1 < n ? e[k] : 0.0;
      const double cosDelta = std::cos(delta[k]), tanDelta = std::tan(delta[k]);
      // The forces on the block as a vertical part and a part along its right joint's force, the
      // split the equations of the system use; their components across the base.
      const double vertical = w[k] + p[k] * (std::sin(beta[k]) - tanDelta * std::cos(beta[k])) -
                              eLeft * (std::sin(dLeft) - tanDelta * std::cos(dLeft));
      const double along = eRight + p[k] * std::cos(beta[k]) / cosDelta - eLeft * std::cos(dLeft) / cosDelta;
      const double normal = vertical * std::cos(alfa[k]) + along * std::sin(alfa[k] + delta[k]);
      if (normal - In.Vztlak[k] < 0) {
        lifted[k] = changed = true;
        mu[k] = 0;
        c[k] = In.Soudrznost[k];
        Flag = 1;
      }
    }
    if (!changed) break;
    code = solve();
  }
  if (code != 0) {
    F = 0;
    return code;
  }
  for (std::size_t j = 0; j < joints; ++j) {
    if (e[j] < 0) {
      code = -1;
      BlokA = static_cast<std::int32_t>(j) + 1;
      BlokB = static_cast<std::int32_t>(j) + 2;
    }
    SilySpar[j] = e[j];
    UhlySpar[j] = Deg(delta[j]);
  }
  F = factor;
  return code;
}

// ---- Rock wedge -----------------------------------------------------------------------------------

namespace {

// Coordinates as the wedge takes them: index 0 is y, 1 is x, 2 is z.
struct TVec {
  double Y, X, Z;
};
TVec Of(const double P[3]) { return {P[0], P[1], P[2]}; }
TVec operator-(const TVec& a, const TVec& b) { return {a.Y - b.Y, a.X - b.X, a.Z - b.Z}; }
double Dot(const TVec& a, const TVec& b) { return a.Y * b.Y + a.X * b.X + a.Z * b.Z; }
double Length(const TVec& a) { return std::sqrt(Dot(a, a)); }
double Angle(const TVec& a, const TVec& b) {
  const double l = Length(a) * Length(b);
  if (l < kTiny) return kPi / 2;
  return std::acos(std::clamp(Dot(a, b) / l, -1.0, 1.0));
}
double Heron(double a, double b, double c) {
  const double s = (a + b + c) / 2;
  return std::sqrt(std::max(s * (s - a) * (s - b) * (s - c), 0.0));
}
TVec Cross(const TVec& a, const TVec& b) {
  // Right-handed in (x, y, z); the members are stored as (y, x, z).
  const double x = a.Y * b.Z - a.Z * b.Y, y = a.Z * b.X - a.X * b.Z, z = a.X * b.Y - a.Y * b.X;
  return {y, x, z};
}
TVec Normalised(const TVec& a) {
  const double l = Length(a);
  return l < kTiny ? TVec{0, 0, 0} : TVec{a.Y / l, a.X / l, a.Z / l};
}

}  // namespace

std::int32_t VypocetSkalnihoKlinu(const double APt[3], const double BPt[3], const double CPt[3], const double DPt[3],
                                  double Gama, double Phi1, double Phi2, double Theta, double C1, double C2,
                                  double T, double AlfaF, double Pritizeni, double PritizeniH, double& F,
                                  TWedgeResult& Out, bool* NotDriven) {
  if (NotDriven) *NotDriven = false;
  const TVec a = Of(APt), b = Of(BPt), c = Of(CPt), d = Of(DPt);
  const double bd = Length(b - d), ad = Length(a - d), ab = Length(a - b);
  const double bc = Length(b - c), ac = Length(a - c), cd = Length(c - d);
  double s = Angle(a - b, d - b);
  double r = -Angle(a - d, b - d);
  if (std::fabs(std::cos(s)) < 1e-6) s = kPi / 2;
  if (std::fabs(std::cos(r)) < 1e-6) r = kPi / 2;
  if (std::fabs(std::sin(s)) < 1e-6) s = 1e-7;
  if (std::fabs(std::sin(r)) < 1e-6) r = 1e-6;

  // The planes and their line of intersection from the planes' own normals: the dips, the plunge
  // and the angles of the planes in the section across the line do not depend on how the wedge is
  // turned in plan.
  const TVec dRel = d - c;
  const TVec n1 = Normalised(Cross(b - c, a - c)), n2 = Normalised(Cross(a - c, d - c));
  const double psi1 = std::acos(std::min(std::fabs(n1.Z), 1.0)), psi2 = std::acos(std::min(std::fabs(n2.Z), 1.0));
  TVec line = Normalised(a - c);
  if (line.Z > 0) line = {-line.Y, -line.X, -line.Z};
  const double psiI = std::asin(std::min(-line.Z, 1.0));
  // The trend measured from the y axis towards x, in (-90, 90] as the line has no sense.
  const double tau = std::fabs(line.Y) < kTiny ? kPi / 2 : std::atan(line.X / line.Y);
  // Straight down within the section across the line: where the weight's share across it points.
  const TVec across = Normalised({line.Y * line.Z, line.X * line.Z, line.Z * line.Z - 1.0});
  const double xi1 = std::asin(std::min(std::fabs(Dot(n1, across)), 1.0));
  const double xi2 = std::asin(std::min(std::fabs(Dot(n2, across)), 1.0));
  const double tan1 = std::tan(Rad(Phi1)), tan2 = std::tan(Rad(Phi2));
  const double sinXi = std::sin(xi1 + xi2);

  const double areaABD = Heron(ab, bd, ad), areaADC = Heron(ad, cd, ac), areaABC = Heron(ab, bc, ac);
  const double w = areaABD * Gama * dRel.Z / 3.0;
  const double theta = Rad(Theta), alfaF = Rad(AlfaF);

  Out.S = Deg(s);
  Out.R = Deg(r);
  Out.Psi1 = Deg(psi1);
  Out.Psi2 = Deg(psi2);
  Out.PsiI = Deg(psiI);
  Out.Tau = Deg(tau);
  Out.W = w;
  Out.Kotva = 0;

  const bool wantFactor = std::fabs(F) <= 1e-6;
  const std::int32_t failure = wantFactor ? -6 : -1;
  if (!std::isfinite(psiI) || !std::isfinite(tau) || std::fabs(sinXi) < kTiny || std::fabs(std::cos(theta)) < kTiny)
    return failure;
  const double wedgeFactor = (tan2 * std::cos(xi1) + tan1 * std::cos(xi2)) / sinXi;
  const double pv = Pritizeni * (std::sin(alfaF) - std::tan(theta) * std::cos(alfaF));
  const double pa = Pritizeni * std::cos(alfaF) / std::cos(theta);
  const double load = w + pv;
  if (std::fabs(load) < kTiny) return failure;
  // Symmetric only when the two planes are mirror images in shape and in friction: the symmetric
  // formulas take plane 1's friction for both.
  const bool symmetric = std::fabs(std::fabs(s) - std::fabs(r)) <= 1e-6 && Phi1 == Phi2;

  if (wantFactor) {
    const double n1 = std::cos(psiI) + std::sin(psiI + theta) * (T + pa) / load;
    const double d1 = std::sin(psiI) - std::cos(psiI + theta) * (T + pa) / load;
    if (d1 <= 1e-6) {
      F = kFactorCap;
      if (NotDriven) *NotDriven = true;
      return 0;
    }
    if (std::fabs(n1) < kTiny) return -6;
    double q = n1 / d1, g = 1.0 / n1;
    if (symmetric && std::fabs(T) <= 1e-6 && std::fabs(Pritizeni) <= 1e-6 && std::fabs(PritizeniH) <= 1e-6) {
      q = 1.0 / std::tan(psiI);
      g = 1.0 / std::cos(psiI);
    }
    const double friction = symmetric ? tan1 / std::sin(xi1) : wedgeFactor;
    const double sideTerm = symmetric ? 1.0 : (tan2 * std::sin(xi1) - tan1 * std::sin(xi2)) / sinXi;
    const double cohesion = (C1 * areaABC + C2 * areaADC) / load * g;
    F = std::min((friction + cohesion) * q + q * g * sideTerm * PritizeniH / load, kFactorCap);
    if (!std::isfinite(F)) {
      F = 0;
      return -6;
    }
    return F > 0 ? 0 : -6;
  }

  const double fReq = F;
  const double sinSR = std::sin(s + r);
  if (std::fabs(sinSR) < kTiny && !symmetric) return -1;
  const double sideTerm = symmetric ? 1.0 : (tan1 * std::sin(r) - tan2 * std::sin(s)) / sinSR;
  auto anchor = [&](double fs, double k, double cohesionTerm) {
    const double g = 1.0 / (std::sin(psiI) * fs - std::cos(psiI) * k);
    const double q = (std::sin(psiI) * fs - std::cos(psiI) * k) /
                     (std::cos(psiI + theta) * fs + std::sin(psiI + theta) * k);
    const double ct = cohesionTerm < 0 ? (C1 * areaADC + C2 * areaABC) * g / load : cohesionTerm;
    return std::pair{(1 - ct) * q * load - pa - q * g * sideTerm * PritizeniH, ct};
  };
  auto [tOut, ct] = anchor(fReq, wedgeFactor, -1.0);
  const double driving = std::sin(psiI) * load - std::cos(psiI + theta) * (tOut + pa);
  if (tOut < 1e-6) {
    // The second pass keeps the wedge factor as it is: it already holds the friction, and
    // multiplying it by tan(phi1) once more would answer an anchor force for a wedge that needs none.
    const double fs = driving > 1e-6 ? fReq : -fReq;
    tOut = anchor(fs, wedgeFactor, ct).first;
  }
  if (!std::isfinite(tOut)) return -1;
  Out.Kotva = tOut;
  return tOut > 1e-6 ? 0 : -1;
}
