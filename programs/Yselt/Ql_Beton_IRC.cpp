/*
 * Checks rectangular concrete sections by permissible stresses, on a strip kB = 1 m wide, and
 * writes each comparison to the report. Forces are in kN and kNm and heights in m, so the division
 * by 1000 gives stresses in MPa; compression is a negative N. The section checks reset Pass and
 * Utilisation, look up the permissible stresses, find the actual ones by elastic theory and pass
 * both to Compare, which gathers the verdict and the largest utilisation in percent. A case that
 * cannot be designed fails with a utilisation of 1000. The adapter class at the end offers these
 * checks to the shared code once RegisterBetonIrc has run.
 */
#include "Ql_Beton_IRC.h"

#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_NumSupp.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Runs during static initialisation. BetonIrcTextBase is defined further down, but its constant
// initialiser takes effect before this, so it cannot overwrite a value stored here.
const bool registered = [] {
  velt::RegisterOutTextUnit(kBetonIrcTextUnit, &BetonIrcTextBase);
  return true;
}();

std::string T(std::int32_t N) { return velt::ReportText(BetonIrcTextBase + N); }
std::string F(double V, int W, int D) { return velt::FloatToFixedStr(W, D, V); }

constexpr double kB = 1.0;
constexpr double kM = kBetonIrcModularRatio;

void Plain(velt::report::IVeltVystup* Doc, const std::string& Text) {
  if (Doc) Doc->WriteLine(Text.c_str());
}
void Warning(velt::report::IVeltVystup* Doc, const std::string& Text) {
  if (!Doc) return;
  WriteOutputWarning(Doc, Text);
  Doc->SetTextColor(velt::kOutputBlack);
}

// A value against its permissible one: passes only below it.
void Compare(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, std::int32_t Text, double Value,
             double Allowed, std::int32_t Closing) {
  // Equality fails, and so does a value that is not a number. Pass is only ever cleared and
  // Utilisation only raised, so the caller must set them to true and 0 before the first
  // comparison.
  const bool ok = Value < Allowed;
  // A failure's ">=" holds of any rounding; a pass's "<" needs the decimals at which the two part.
  const int d = ok ? velt::ComparisonDecimals(Allowed, Value, true) : 2;
  const std::string line = T(Text) + F(Value, 7, d) + T(ok ? 2 : 4) + F(Allowed, 7, d) + T(Closing);
  if (ok)
    Plain(Doc, line);
  else
    Warning(Doc, line);
  if (!ok) Pass = false;
  Utilisation = std::max(Utilisation, 100.0 * Value / Allowed);
}

// Diameter in mm, result in m²: 5 bars of 20 mm give 5 · π · 0.02² / 4 = 0.00157.
double BarArea(double Bars, double Diameter) { return Bars * std::numbers::pi * std::pow(Diameter / 1000.0, 2) / 4.0; }

}  // namespace

std::int32_t BetonIrcTextBase = 0;

TBetonIrcStresses BetonIrcAllowableStresses(double Fck) {
  // The first column is an exclusive upper bound on Fck, set 0.1 above the round strength so that
  // rounding cannot push it into the next row. Fck = 25 passes over 20.1 and stops at 25.1, giving
  // 8.33, 0.61 and 6.25. The rows must stay in ascending order, as the first match wins.
  static constexpr std::array<std::array<double, 4>, 9> kRows{{{15.1, 5.0, 0.40, 3.75},
                                                                {20.1, 6.67, 0.53, 5.0},
                                                                {25.1, 8.33, 0.61, 6.25},
                                                                {30.1, 10.0, 0.67, 7.5},
                                                                {35.1, 11.67, 0.67, 8.75},
                                                                {40.1, 13.33, 0.67, 10.0},
                                                                {45.1, 15.0, 0.67, 11.25},
                                                                {50.1, 16.67, 0.67, 12.5},
                                                                {55.1, 18.3, 0.67, 13.75}}};
  for (const auto& row : kRows)
    if (Fck < row[0]) return {row[1], row[2], row[3]};
  return {20.0, 0.67, 15.0};
}

double BetonIrcShearStress(double Rho, double Fck) {
  static const velt::TTable2DKeys rows = {0.15, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50,
                                          1.75, 2.00, 2.25, 2.50, 2.75, 3.00};
  static const velt::TTable2DKeys cols = {20, 25, 30, 35, 40};
  static const velt::TTable2DValues values = {
      {0.18, 0.19, 0.20, 0.20, 0.20}, {0.22, 0.23, 0.23, 0.23, 0.23}, {0.30, 0.31, 0.31, 0.31, 0.32},
      {0.35, 0.36, 0.37, 0.37, 0.38}, {0.39, 0.40, 0.41, 0.41, 0.42}, {0.42, 0.44, 0.45, 0.45, 0.46},
      {0.45, 0.46, 0.48, 0.48, 0.49}, {0.47, 0.49, 0.50, 0.50, 0.52}, {0.49, 0.51, 0.53, 0.53, 0.55},
      {0.51, 0.53, 0.55, 0.55, 0.57}, {0.51, 0.55, 0.57, 0.57, 0.60}, {0.51, 0.56, 0.58, 0.58, 0.62},
      {0.51, 0.57, 0.60, 0.60, 0.63}};
  std::int32_t column_flag = 0, row_flag = 0;
  // Strengths outside the table's columns take the nearest one. Rho is the reinforcement in
  // percent; 0.50 with Fck = 30 gives 0.31.
  const double fck = std::min(40.0, std::max(Fck, 20.0));
  return velt::InterpolateTable2D(column_flag, row_flag, rows, 5, 13, values, cols, fck, Rho);
}

// The positive root of B·x²/2 = N·As·(D − x), the balance of first moments of the compressed
// concrete and the transformed steel. With N·As = 0.02, B = 1 and D = 0.5, x is 0.123. As must not
// be zero, since it divides.
double ModularRatioPureBendingAxis(double N, double As, double B, double D) {
  return (N * As / B) * (std::sqrt(1 + 2 * B * D / (N * As)) - 1);
}

double ModularRatioNeutralAxis(double N, double As, double B, double H, double D, double E, double X0) {
  const double nas = N * As;
  // Zero where the second moment over the first moment about the neutral axis equals the distance
  // from that axis to the force, x + E − H/2.
  auto f = [&](double x) {
    return (nas * (D - x) * (D - x) + B * x * x * x / 3) / (B * x * x / 2 - nas * (D - x)) - x - (E - H / 2);
  };
  // At X0, the axis of pure bending, the first moment in the denominator vanishes, so the search
  // starts just above it.
  double lo = X0 + 1e-6, hi = H;
  for (int i = 0; i < 1000; ++i) {
    const double mid = (lo + hi) / 2;
    if (hi - lo < 1e-7) return mid;
    // Equal signs mean the root lies in the upper half. For a height of 1 m the interval falls
    // below 1e-7 after 24 halvings, far within the limit of 1000.
    if (f(lo) * f(mid) > 0)
      lo = mid;
    else
      hi = mid;
  }
  return 0.0;
}

void ModularRatioEdgeStresses(double N, double As, double B, double H, double D, double Force, double E, double& S1,
                              double& S2) {
  const double at = B * H + N * As;
  const double yc = (B * H * H / 2 + N * As * D) / at;
  // The concrete term is B·H³/12 plus the shift to the centroid yc, multiplied out.
  const double it = N * As * (D - yc) * (D - yc) + B * H * (H * H / 3 + yc * (yc - H));
  const double k1 = it / (at * (H - yc));
  const double k2 = it / (at * yc);
  S1 = std::fabs(Force) / at * (k1 + E) / k1 / 1000.0;
  // S2 turns negative once E exceeds k2; the caller reads that sign as the section no longer being
  // wholly compressed.
  S2 = std::fabs(Force) / at * (k2 - E) / k2 / 1000.0;
}

double BetonIrcNeutralAxis(double As, double B, double H, double D, double E, double X0) {
  return ModularRatioNeutralAxis(kM, As, B, H, D, E, X0);
}

void BetonIrcCheckSection(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, double SigmaSt, double Fck,
                          double Cover, double Diameter, double Bars, double N, double M, double H) {
  (void)registered;
  Pass = true;
  Utilisation = 0;
  const TBetonIrcStresses allowed = BetonIrcAllowableStresses(Fck);
  const double as = BarArea(Bars, Diameter);
  const double sigma_n = std::fabs(N) / (kB * H) / 1000.0;
  // Must precede the neutral axis, whose formula divides by the steel area.
  if (as < 1e-6) {
    Warning(Doc, T(15));
    Warning(Doc, T(16));
    Pass = false;
    Utilisation = 1000;
    return;
  }
  // Cover and Diameter are in mm: H = 0.8 with cover 50 and bars of 20 gives 0.8 − 0.05 − 0.01 =
  // 0.74.
  const double d = H - Cover / 1000.0 - Diameter / 2000.0;
  const double x0 = ModularRatioPureBendingAxis(kM, as, kB, d);
  double sigma_c = 0;
  auto steel = [&](double SigmaS) {
    Compare(Doc, Pass, Utilisation, 19, std::fabs(SigmaS), SigmaSt, std::fabs(SigmaS) < SigmaSt ? 20 : 21);
  };
  // An axial force below 1 kN counts as pure bending, which also keeps a zero N out of the
  // division M / N below.
  if (std::fabs(N) < 1) {
    Plain(Doc, T(14) + T(17) + F(x0, 3, 3) + T(18));
    // The concrete stress is a triangle over x0, so its resultant acts x0/3 from the edge and
    // equals half the edge stress times x0.
    const double z = d - x0 / 3;
    sigma_c = 2 * std::fabs(M) / (kB * x0 * z) / 1000.0;
    steel(std::fabs(M) / (as * z) / 1000.0);
  } else if (N > 1e-6) {
    Warning(Doc, T(22));
    Warning(Doc, T(23));
    Pass = false;
    Utilisation = 1000;
    return;
  } else {
    const double dd = std::max(H / 2, d);
    const double e = std::fabs(M / N);
    double s1 = 0, s2 = 0;
    ModularRatioEdgeStresses(kM, as, kB, H, dd, N, e, s1, s2);
    // The whole section is compressed, so no steel stress is compared.
    if (s2 >= 0) {
      Plain(Doc, T(14) + T(25));
      Plain(Doc, T(27) + F(std::fabs(s2), 7, 2) + T(28));
      sigma_c = s1;
    } else {
      const double x = std::max(x0, BetonIrcNeutralAxis(as, kB, H, dd, e, x0));
      Plain(Doc, T(14) + T(24) + F(x, 3, 3) + T(18));
      // First moment about the neutral axis, compressed concrete less transformed steel. Both
      // stresses follow from it in proportion to their distance from the axis.
      const double s = kB * x * x / 2 - kM * as * (dd - x);
      sigma_c = N * x / s / 1000.0;
      const double sigma_s = kM * N * (dd - x) / s / 1000.0;
      Compare(Doc, Pass, Utilisation, 19, std::fabs(sigma_s), SigmaSt, 21);
    }
  }
  Compare(Doc, Pass, Utilisation, 27, std::fabs(sigma_c), allowed.Cbc, 3);

  const double rho = 100 * as / (kB * H);
  const double rho_min = SigmaSt < 126 ? 0.3 : 0.2;
  const double rho_max = 4.0;
  const std::string limits = T(29) + velt::BoundsComparison(rho_min, rho, rho_max, 5, 3) + T(30);
  if (rho > rho_min && rho < rho_max) {
    Plain(Doc, limits);
  } else {
    Warning(Doc, limits);
    Pass = false;
  }
  // Too little steel raises the utilisation by the shortfall: 0.196 % against a minimum of 0.2 %
  // gives about 102.
  if (rho > rho_max)
    Utilisation = 1000;
  else if (rho < rho_min)
    Utilisation = std::max(Utilisation, 100 * rho_min / rho);
  if (N < -1) Compare(Doc, Pass, Utilisation, 12, sigma_n, allowed.Co, 13);
}

void BetonIrcCheckPlainSection(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, bool Tension,
                               double Fck, double N, double M, double H) {
  Pass = true;
  Utilisation = 0;
  const TBetonIrcStresses allowed = BetonIrcAllowableStresses(Fck);
  const double a = kB * H;
  const double w = kB * H * H / 6;
  const double sigma_n = std::fabs(N) / a / 1000.0;
  if (Tension) {
    // With tension allowed the section stays whole, and both edge stresses follow from N/A ± M/W.
    // Compression and tension are compared separately, each only if it occurs.
    const double s1 = N / a + M / w, s2 = N / a - M / w;
    const double smin = std::min(s1, s2) / 1000.0, smax = std::max(s1, s2) / 1000.0;
    if (smin < 0)
      Compare(Doc, Pass, Utilisation, 1, std::fabs(smin), allowed.Cbc, 3);
    else
      Plain(Doc, T(5));
    if (smax > 0)
      Compare(Doc, Pass, Utilisation, 6, smax, allowed.T, 7);
    else
      Plain(Doc, T(8));
  } else {
    // Without compression the eccentricity is set so large that r becomes negative and the check
    // fails below.
    const double e = N < -1e-6 ? M / std::fabs(N) : 100000.0;
    const double r = H / 2 - std::fabs(e);
    if (r < 1e-6 || N > -1e-6) {
      Plain(Doc, T(9));
      Plain(Doc, T(10));
      Pass = false;
      Utilisation = 1000;
      return;
    }
    // Without tension the stress is a triangle of length 3r whose centroid lies under the force,
    // so its peak is 2N / 3r. For N = −300, M = 75 and H = 0.8, e is 0.25, r is 0.15 and the peak
    // is 1.33 MPa.
    const double sigma = N / (1.5 * r * kB) / 1000.0;
    Compare(Doc, Pass, Utilisation, 11, std::fabs(sigma), allowed.Cbc, 3);
  }
  if (N < -1) Compare(Doc, Pass, Utilisation, 12, sigma_n, allowed.Co, 13);
}

void BetonIrcCheckShear(velt::report::IVeltVystup* Doc, bool& Pass, double& Utilisation, double Fck, double Diameter,
                        double Bars, double V, double H) {
  const double rho = 100 * BarArea(Bars, Diameter) / (kB * H);
  const double tau_c = BetonIrcShearStress(rho, Fck);
  // Mean stress over the full height, not the effective depth: V = 200 and H = 0.8 give 0.25 MPa.
  const double tau_v = std::fabs(V / H) / 1000.0;
  Utilisation = 100 * tau_v / tau_c;
  Pass = tau_v < tau_c;
  if (Pass)
    Plain(Doc, T(31) + F(tau_v, 7, 2) + T(2) + F(tau_c, 7, 2) + T(32));
  else
    Warning(Doc, T(33) + F(tau_v, 7, 2) + T(4) + F(tau_c, 7, 2) + T(32));
}

namespace {

// The shared checks' seam: their materials' strengths are the standard's characteristic concrete
// strength and permissible steel stress.
class TIrcChecks final : public velt::IBetonIrcChecks {
 public:
  void IrcCheckReinforced(velt::report::IVeltVystup* Doc, bool& Vyhovuje, double& Vyuziti,
                          const velt::TIrcSection& S) override {
    BetonIrcCheckSection(Doc, Vyhovuje, Vyuziti, S.Fy, S.Fc, S.Cover, S.Diameter, S.Bars, S.N, S.M, S.H);
  }
  void IrcCheckCapacity(velt::report::IVeltVystup* Doc, velt::TCheckResult& Result,
                        const velt::TIrcSection& S) override {
    // Only the first slot of the result's verdicts and utilisations is written.
    BetonIrcCheckShear(Doc, Result.Vyhovuje[0], Result.Vyuziti[0], S.Fc, S.Diameter, S.Bars, S.V, S.H);
  }
  // The shared plain check hands compression positive and the crack flag as its further value:
  // the section carries tension while cracks are not allowed.
  void IrcCheckPlain(velt::report::IVeltVystup* Doc, bool& Vyhovuje, double& Vyuziti,
                     const velt::TIrcSection& S) override {
    BetonIrcCheckPlainSection(Doc, Vyhovuje, Vyuziti, std::fabs(S.Extra) < 0.5, S.Fc, -S.N, S.M, S.H);
  }
};

}  // namespace

void RegisterBetonIrc() {
  // Static, so that the pointer handed over stays valid after the return.
  static TIrcChecks checks;
  velt::RegisterBetonIrcChecks(&checks);
}
