/*
 * Checks an abutment section by allowable stresses and its working joint by stability ratios. Each
 * check takes the forces N, M and Q from a design record, writes its lines to an output that may
 * be nil, and leaves a pass flag and a utilisation in per cent in the same record. Compression is
 * negative N throughout. The strength checks only clear the flag and raise the utilisation, so the
 * caller must set both beforehand; the joint check resets its own pair. The toe check screens the
 * overhang first and then hands over to the plain or reinforced concrete check.
 */
#include "Viziv_Checks.h"

#include "OutputStyles.h"
#include "QL_Vystup_Supp.h"
#include "Ql_Beton_IRC.h"
#include "Viziv_Base.h"
#include "Viziv_Proc.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::string T(std::int32_t N) { return velt::ReportText(VizivBaseTextBase + N); }
std::string F(double V, int W, int D) { return velt::FloatToFixedStr(W, D, V); }

// Sections are taken as a strip one unit wide, so forces, steel area and stresses all refer to
// that strip.
constexpr double kB = 1.0;
// Modular ratio: the steel area counts this many times in the transformed section.
constexpr double kN = 15.0;

void Plain(velt::report::IVeltVystup* Doc, const std::string& Text) {
  if (Doc) Doc->WriteLine(Text.c_str());
}
void Failure(velt::report::IVeltVystup* Doc, const std::string& Text) {
  if (!Doc) return;
  WriteOutputWarning(Doc, Text);
  Doc->SetTextColor(velt::kOutputBlack);
}

// Failed outright: the two lines, no pass, 1000 %.
void Fail(velt::report::IVeltVystup* Doc, bool& Ok, double& Utilisation, std::int32_t A, std::int32_t B) {
  Failure(Doc, T(A));
  Failure(Doc, T(B));
  Ok = false;
  Utilisation = 1000;
}

// Not made: the two lines that say why, in the blue of "NEPOSOUZENO"; the check neither passes
// nor fails, and its utilisation reads as not verified.
void NotMade(velt::report::IVeltVystup* Doc, bool& Ok, double& Utilisation, std::int32_t A, std::int32_t B) {
  if (Doc) {
    velt::SetNotCheckedText(Doc, T(A));
    velt::SetNotCheckedText(Doc, T(B));
  }
  Ok = false;
  Utilisation = velt::kUtilisationNotChecked;
}

// |Value| against Allowed: passes only below it; the utilisation keeps the largest ratio.
void Compare(velt::report::IVeltVystup* Doc, bool& Ok, double& Utilisation, std::int32_t Text, double Value,
             double Allowed, std::int32_t Closing, std::int32_t FailedClosing = 0) {
  const double v = std::fabs(Value);
  const bool pass = v < Allowed;
  // A failure's ">=" holds of any rounding; a pass's "<" needs the decimals at which the two part.
  const int d = pass ? velt::ComparisonDecimals(Allowed, v, true) : 2;
  const std::string line =
      T(Text) + F(v, 7, d) + T(pass ? 11 : 13) + F(Allowed, 7, d) + T(!pass && FailedClosing ? FailedClosing : Closing);
  if (pass) {
    Plain(Doc, line);
  } else {
    Failure(Doc, line);
    Ok = false;
  }
  // Equality fails at 100 %. A stress of 4 against 5 allowed passes and gives 80, which replaces
  // only a smaller earlier value.
  Utilisation = std::max(Utilisation, v * 100.0 / Allowed);
}

}  // namespace

// Limits are per cent of the gross section kB * H, not of the effective depth; types not listed
// take the widest range.
void VizivReinforcementLimits(std::int32_t SteelType, double& MuMin, double& MuMax) {
  switch (SteelType) {
    case 3: MuMin = 0.29; MuMax = 2.8; break;
    case 4:
    case 5: MuMin = 0.25; MuMax = 2.3; break;
    case 6:
    case 8: MuMin = 0.2; MuMax = 1.8; break;
    case 7: MuMin = 0.18; MuMax = 1.6; break;
    default: MuMin = 0.3; MuMax = 3.0; break;
  }
}

void VizivCheckPlainConcrete(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H, double Grade) {
  bool& ok = R.UnosnostOK;
  double& u = R.VyuzitiUnosnost;
  TOldConcrete c;
  if (!OldConcreteValues(Grade, R.SoucDovNamah, c)) return NotMade(Doc, ok, u, 28, 29);
  const double a = kB * H, w = kB * H * H / 6;
  const double N = R.N, M = R.M;
  if (!R.VznikTrhlin) {
    // Axial stress plus and minus bending stress. H = 1, N = -300, M = 30 gives -0.48 and -0.12,
    // so there is no tensile edge to compare.
    const double s1 = (N / a - M / w) / 1000, s2 = (N / a + M / w) / 1000;
    const double smin = std::min(s1, s2), smax = std::max(s1, s2);
    if (smin >= 0)
      Plain(Doc, T(14));
    else
      Compare(Doc, ok, u, 10, smin, c.C3, 12);
    if (smax > 0)
      Compare(Doc, ok, u, 15, smax, c.C5, 16, 17);
    else
      Plain(Doc, T(18));
  } else {
    const double e = N < -1e-6 ? M / std::fabs(N) : 100000.0;
    // Distance from the resultant to the compressed edge. Without tension the stress triangle is 3
    // * cc long, hence the peak N / (1.5 * cc). H = 1, N = -200, M = 60: e = 0.3, cc = 0.2, peak
    // 0.67, crack depth x = 0.4, within H / 2 and 80 % utilised.
    const double cc = H / 2 - std::fabs(e);
    if (cc >= 1e-6 && N <= -1e-6) {
      const double sigma = N / (1.5 * cc * kB) / 1000;
      Compare(Doc, ok, u, 21, sigma, c.C3, 12);
      const double x = std::max(0.0, H - 3 * cc);
      if (H / 2 > x) {
        Plain(Doc, T(22) + F(x, 3, 2) + T(23) + F(H / 2, 3, 2) + T(24));
      } else {
        Failure(Doc, T(22) + F(x, 3, 2) + T(25) + F(H / 2, 3, 2) + T(26));
        ok = false;
      }
      u = std::max(u, x * 100 / (H / 2));
    } else {
      return Fail(Doc, ok, u, 19, 20);
    }
  }
  if (N < -1) Compare(Doc, ok, u, 27, std::fabs(N) / a / 1000, c.C2, 12);
}

void VizivCheckJointStability(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H) {
  bool& ok = R.DaridovuvOK;
  double& u = R.VyuzitiDaridovuv;
  ok = true;
  u = 0;
  const double N = R.N, M = R.M, Q = R.Q;
  // A moment of the opposite sign counts as no eccentricity.
  const double e = std::fabs(N) > 1e-6 ? std::max(M / (-N), 0.0) : 100000.0;
  if (N > 0) return Fail(Doc, ok, u, 30, 31);
  // Sliding resistance is half the normal force. Both ratios are capped at 100, which also stands
  // for a vanishing Q or e. H = 1, N = -200, Q = 50, M = 60 gives 2.0 against 1.5 and 1.67 against
  // 1.35, utilisation 81.
  const double rs = std::fabs(Q) <= 1e-6 ? 100.0 : std::min(0.5 * std::fabs(N) / Q, 100.0);
  const double ro = e < 1e-6 ? 100.0 : std::min(0.5 * H / e, 100.0);
  auto ratio = [&](std::int32_t Text, double Value, double Required) {
    if (Value > Required) {
      Plain(Doc, T(Text) + velt::FactorComparison(Value, Required, true, 6, 4) + T(33));
    } else {
      Failure(Doc, T(Text) + velt::FactorComparison(Value, Required, false, 6, 4) + T(34));
      ok = false;
    }
    u = std::max(u, Required * 100 / Value);
  };
  ratio(32, rs, 1.5);
  ratio(35, ro, 1.35);
}

double VizivNeutralAxis(double As, double B, double H, double D, double E, double X0) {
  return ModularRatioNeutralAxis(kN, As, B, H, D, E, X0);
}

void VizivCheckReinforcedConcrete(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H, double Grade,
                                  std::int32_t SteelType) {
  bool& ok = R.UnosnostOK;
  double& u = R.VyuzitiUnosnost;
  TOldConcrete2 c;
  if (!OldConcreteValues2(Grade, R.SoucDovNamah, c)) return NotMade(Doc, ok, u, 37, 55);
  TOldSteel s;
  if (!OldSteelValues(Grade, SteelType, R.ProfilVyztuze, R.SoucDovNamah, s)) return NotMade(Doc, ok, u, 37, 38);
  const double as = R.PocetVlozek * std::numbers::pi * std::pow(R.ProfilVyztuze / 1000, 2) / 4;
  const double a = kB * H;
  const double N = R.N, M = R.M;
  const double sigma_n = std::fabs(N) / a / 1000;
  if (as < 1e-6) return NotMade(Doc, ok, u, 39, 40);
  // Effective depth to the bar centre; diameter and cover are in millimetres, H in metres. H = 0.5
  // with 16 mm bars and 40 mm cover gives 0.452.
  const double d = H - (R.ProfilVyztuze / 2000 + R.Kryti / 1000);
  const double x0 = ModularRatioPureBendingAxis(kN, as, kB, d);
  double sigma1 = 0;
  // An axial force below 1 is neglected and the section is taken in pure bending; net tension
  // above that is an outright failure.
  if (std::fabs(N) >= 1) {
    if (N > 1e-6) return Fail(Doc, ok, u, 46, 47);
    const double dd = std::max(H / 2, d);
    const double e = std::fabs(M / N);
    double s1 = 0, s2 = 0;
    ModularRatioEdgeStresses(kN, as, kB, H, dd, N, e, s1, s2);
    if (s2 >= 0) {
      Plain(Doc, T(36) + T(49));
      Plain(Doc, T(51) + F(std::fabs(s2), 7, 2) + T(52));
      sigma1 = s1;
    } else {
      const double x = std::max(x0, VizivNeutralAxis(as, kB, H, dd, e, x0));
      // First moment of the cracked transformed section about the neutral axis. Force balance
      // gives the concrete edge stress N * x / S, and the steel stress is kN times the concrete
      // line extended to the bars.
      const double S = kB * x * x / 2 - kN * as * (dd - x);
      sigma1 = N * x / S / 1000;
      const double sigma_s = N * kN * (dd - x) / S / 1000;
      Plain(Doc, T(36) + T(48) + T(42));
      Compare(Doc, ok, u, 43, sigma_s, s.R2, 44, 45);
    }
  } else {
    Plain(Doc, T(36) + T(41) + T(42));
    // Lever arm from the bars to the centroid of the triangular compression block. d = 0.45 and x0
    // = 0.12 give z = 0.41; M = 82 with as = 0.001 then gives 200 in the steel and 3.33 in the
    // concrete.
    const double z = d - x0 / 3;
    sigma1 = 2 * std::fabs(M) / (kB * x0 * z) / 1000;
    Compare(Doc, ok, u, 43, std::fabs(M) / (as * z) / 1000, s.R2, 44, 45);
  }
  Compare(Doc, ok, u, 51, sigma1, c.D3, 12);
  double mu_min = 0, mu_max = 0;
  VizivReinforcementLimits(SteelType, mu_min, mu_max);
  const double mu = as / (kB * H) * 100;
  const std::string limits = T(53) + velt::BoundsComparison(mu_min, mu, mu_max, 5, 3) + T(54);
  if (mu_min < mu && mu < mu_max) {
    Plain(Doc, limits);
  } else {
    Failure(Doc, limits);
    ok = false;
  }
  // Too much steel counts as outright failure; too little is graded: 0.20 % against a minimum of
  // 0.25 % gives 125.
  if (mu > mu_max)
    u = 1000;
  else if (mu < mu_min)
    u = std::max(u, mu_min * 100 / mu);
  if (N < -1) Compare(Doc, ok, u, 27, sigma_n, c.D2, 12);
}

void VizivCheckToe(velt::report::IVeltVystup* Doc, TVizivDimenzace& R, double H, double Grade, std::int32_t SteelType,
                   double A, double Hf) {
  bool& ok = R.UnosnostOK;
  double& u = R.VyuzitiUnosnost;
  // An overhang this short needs no check, and the record stays as the caller set it.
  if (A <= 0.19) {
    Plain(Doc, T(56));
    return;
  }
  // A toe no longer than half of Hf is not checked in bending; a share of the compression over the
  // effective length H - 2e is compared instead. H = 1, e = 0.1, N = -400 gives 0.075. A resultant
  // outside the section yields a huge stress, so the comparison fails.
  if (Hf / 2 + 1e-6 > A) {
    double allowed = 0;
    if (R.Vyztuzeni) {
      TOldConcrete2 c;
      if (!OldConcreteValues2(Grade, R.SoucDovNamah, c)) return NotMade(Doc, ok, u, 37, 55);
      allowed = c.D6;
    } else {
      TOldConcrete c;
      if (!OldConcreteValues(Grade, R.SoucDovNamah, c)) return NotMade(Doc, ok, u, 37, 29);
      allowed = c.C4;
    }
    if (Doc) WriteOutputSubheading(Doc, T(57));
    if (R.N <= 1e-6) {
      const double e = std::max(0.0, R.M / std::fabs(R.N));
      const double sigma = H - 2 * e <= 1e-6 ? 100000.0 : 0.15 * std::max(0.0, -R.N) / (kB * (H - 2 * e)) / 1000;
      Compare(Doc, ok, u, 60, sigma, allowed, 61);
    } else {
      Plain(Doc, T(58));
      Plain(Doc, T(59));
    }
    return;
  }
  if (R.Q / A < 1e-5) {
    Plain(Doc, T(62));
    Plain(Doc, T(59));
    return;
  }
  Plain(Doc, T(63) + F(R.Q / A, 3, 2) + T(64));
  Plain(Doc, T(65) + F(R.M, 3, 2) + T(66));
  if (R.Vyztuzeni)
    VizivCheckReinforcedConcrete(Doc, R, H, Grade, SteelType);
  else
    VizivCheckPlainConcrete(Doc, R, H, Grade);
}
