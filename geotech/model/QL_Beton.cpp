#include "QL_Beton.h"

#include "FClasses.h"
#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using velt::TBetonLimits;
using velt::TBetonSymbol;
using velt::TCheckResult;
using velt::com::IUnknown;
using velt::report::IVeltVystup;
namespace mat = velt::materials;

std::int32_t BetonTextBase = 0;

namespace {

constexpr char kUnit[] = "QL_Beton";

// Internal errors: one number per operation that meets a standard it does not know; a section
// handed in without its catalogue materials is error 7 unless the operation has a number of its own.
constexpr int kErrBending = 1, kErrDesign = 2, kErrPlainBending = 4, kErrShear = 5, kErrDesignValues = 6,
              kErrMaterial = 7;

const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_BETON_PAS", &BetonTextBase);
  return true;
}();

velt::IBetonIrcChecks* g_irc_checks = nullptr;

std::string T(std::int32_t N) { return velt::ReportText(BetonTextBase + N); }
// A number right-aligned in Width characters with Decimals decimals (written whole when longer).
std::string F(double X, int Width, int Decimals) { return velt::FloatToFixedStr(Width, Decimals, X); }
std::string S(TBetonSymbol Symbol, std::int32_t Norma) { return velt::BetonSymbol(Symbol, Norma); }

void Line(IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

// The decimals, Least at least, at which two sizes print apart in the order a check's line states
// them (Above over Below where Stated), so that the sign its text holds is true of the printed values.
int Apart(double Above, double Below, bool Stated = true, int Least = 2) {
  return velt::ComparisonDecimals(std::fabs(Above), std::fabs(Below), Stated, Least);
}
void Colour(IVeltVystup* Doc, std::int32_t C) { Doc->SetTextColor(C); }

void ReadConcrete(IUnknown* Beton, double& Fc, double& Fct, int Error) {
  velt::com::ComPtr<mat::IBeton> beton;
  if (Beton) Beton->QueryInterface(mat::IBeton::iid(), beton.PutVoid());
  if (!beton) RaiseInternalError(kUnit, Error);
  Fc = Fct = 0.0;
  beton->GetCompressiveStrength(&Fc);
  beton->GetTensileStrength(&Fct);
}

void ReadSteel(IUnknown* Ocel, double& Fy, double& Fyc, int Error) {
  velt::com::ComPtr<mat::IOcBetonarska> ocel;
  if (Ocel) Ocel->QueryInterface(mat::IOcBetonarska::iid(), ocel.PutVoid());
  if (!ocel) RaiseInternalError(kUnit, Error);
  Fy = Fyc = 0.0;
  ocel->GetTensileStrength(&Fy);
  ocel->GetCompressiveStrength(&Fyc);
}

// The section's reinforcement: its effective depth (the cover is measured to the bar surface) and
// its area [m2].
double EffectiveDepth(double H, double Cover, double Diameter) { return H - Diameter / 2000.0 - Cover / 1000.0; }
double BarArea(double Bars, double Diameter) {
  return Bars * std::numbers::pi * Diameter * Diameter / 4.0 * 1e-6;
}

// The reinforcement pair of a reinforced check: the minimum ratio against the ratio present.
void SetReinforcementPair(TCheckResult& Result, double Rho, const TBetonLimits& L) {
  Result.Vyhovuje[1] = true;
  Result.Vyuziti[1] = Rho <= 1e-6 ? 1000.0 : L.RhoMin / Rho * 100.0;
  if (Rho < L.RhoMin) Result.Vyhovuje[1] = false;
  if (Rho > L.RhoMax) {
    Result.Vyhovuje[1] = false;
    Result.Vyuziti[1] = 1000.0;
  }
}

// The lines of a failed ratio check (ratio below its minimum or above its maximum) with the verdict
// that asks for more reinforcement or a larger section.
void WriteRatioFailure(IVeltVystup* Doc, std::int32_t Norma, double Rho, const TBetonLimits& L) {
  if (Rho < L.RhoMin) {
    const int d = Apart(100 * L.RhoMin, 100 * Rho, true, 3);
    Line(Doc, T(1) + S(TBetonSymbol::Ratio, Norma) + " = " + F(100 * Rho, 4, d) + " % < " + F(100 * L.RhoMin, 4, d) +
                  " %" + " =" + S(TBetonSymbol::RatioMin, Norma));
    Colour(Doc, velt::kOutputRed);
    Line(Doc, T(2));
  } else {
    const int d = Apart(100 * Rho, 100 * L.RhoMax, true, 3);
    Line(Doc, T(1) + S(TBetonSymbol::Ratio, Norma) + " = " + F(100 * Rho, 4, d) + " % > " + F(100 * L.RhoMax, 4, d) +
                  " %" + " =" + S(TBetonSymbol::RatioMax, Norma));
    Colour(Doc, velt::kOutputRed);
    Line(Doc, T(3));
  }
  Colour(Doc, velt::kOutputBlack);
}

void WriteVerdict(IVeltVystup* Doc, bool Passed, std::int32_t PassText, std::int32_t FailText) {
  Colour(Doc, Passed ? velt::kOutputGreen : velt::kOutputRed);
  Line(Doc, T(Passed ? PassText : FailText));
}

void WriteBendingLines(IVeltVystup* Doc, std::int32_t Norma, double Rho, const TBetonLimits& L, double X,
                       double XLim, double Mu, double M, const std::string& Sign) {
  if (Rho < L.RhoMin || Rho > L.RhoMax) {
    WriteRatioFailure(Doc, Norma, Rho, L);
    return;
  }
  if (X > XLim) {
    const int d = Apart(X, XLim);
    Line(Doc, T(4) + S(TBetonSymbol::NeutralAxis, Norma) + " = " + F(X, 4, d) + T(5) + F(XLim, 4, d) + T(6) + " =" +
                  S(TBetonSymbol::NeutralAxisLimit, Norma));
    Colour(Doc, velt::kOutputRed);
    Line(Doc, T(3));
  } else if (Mu >= M) {
    const int dr = Apart(100 * Rho, 100 * L.RhoMin, true, 3), dx = Apart(XLim, X), dm = Apart(Mu, M);
    Line(Doc, T(10) + S(TBetonSymbol::Ratio, Norma) + " = " + F(100 * Rho, 7, dr) + " %   > " +
                  F(100 * L.RhoMin, 7, dr) + " %  " + " =" + S(TBetonSymbol::RatioMin, Norma));
    Line(Doc, T(11) + S(TBetonSymbol::NeutralAxis, Norma) + " = " + F(X, 7, dx) + T(12) + F(XLim, 7, dx) + T(13) +
                  " =" + S(TBetonSymbol::NeutralAxisLimit, Norma));
    Line(Doc, T(7) + S(TBetonSymbol::MomentCapacity, Norma) + " = " + Sign + F(Mu, 6, dm) + T(14) + Sign +
                  F(M, 6, dm) + T(9) + " =" + S(TBetonSymbol::Moment, Norma));
    Colour(Doc, velt::kOutputGreen);
    Line(Doc, T(15));
  } else {
    const int dm = Apart(Mu, M, false);
    Line(Doc, T(7) + S(TBetonSymbol::MomentCapacity, Norma) + " = " + Sign + F(Mu, 4, dm) + T(8) + Sign +
                  F(M, 4, dm) + T(9) + " =" + S(TBetonSymbol::Moment, Norma));
    Colour(Doc, velt::kOutputRed);
    Line(Doc, T(2));
  }
  Colour(Doc, velt::kOutputBlack);
}

velt::TIrcSection IrcSection(IUnknown* Beton, IUnknown* Ocel, double N, double M, double V, double Bars, double Cover,
                             double Diameter, double H, double B, double Extra) {
  velt::TIrcSection s;
  double fct = 0.0, fyc = 0.0;
  ReadConcrete(Beton, s.Fc, fct, kErrMaterial);
  if (Ocel) ReadSteel(Ocel, s.Fy, fyc, kErrMaterial);
  s.Cover = Cover;
  s.Diameter = Diameter;
  s.Bars = Bars;
  s.N = N;
  s.M = M;
  s.V = V;
  s.H = H;
  s.B = B;
  s.Extra = Extra;
  return s;
}

// The standard-2 table of the shear stress of concrete τc: rows 100ρ, columns fc.
double ShearStressIs(double Rho100, double Fc) {
  static const velt::TTable2DKeys rows = {0.15, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50,
                                          1.75, 2.00, 2.25, 2.50, 2.75, 3.00};
  static const velt::TTable2DKeys cols = {15, 20, 25, 30, 35, 40};
  static const velt::TTable2DValues values = {
      {0.28, 0.28, 0.29, 0.29, 0.29, 0.30}, {0.35, 0.36, 0.36, 0.37, 0.37, 0.38},
      {0.46, 0.48, 0.49, 0.50, 0.50, 0.51}, {0.54, 0.56, 0.57, 0.59, 0.59, 0.60},
      {0.60, 0.62, 0.64, 0.66, 0.67, 0.68}, {0.64, 0.67, 0.70, 0.71, 0.73, 0.74},
      {0.68, 0.72, 0.74, 0.76, 0.78, 0.79}, {0.71, 0.75, 0.78, 0.80, 0.82, 0.84},
      {0.71, 0.79, 0.82, 0.84, 0.86, 0.88}, {0.71, 0.81, 0.85, 0.88, 0.90, 0.92},
      {0.71, 0.82, 0.88, 0.91, 0.93, 0.95}, {0.71, 0.82, 0.90, 0.94, 0.96, 0.98},
      {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}};
  std::int32_t column_flag = 0, row_flag = 0;
  return velt::InterpolateTable2D(column_flag, row_flag, rows, 6, 13, values, cols, std::clamp(Fc, 15.0, 40.0),
                                  Rho100);
}

// The standard-5 table of the shear stress of concrete vc before its strength factor: rows 100ρ,
// columns the effective depth in cm.
double ShearStressBs(double Rho100, double DepthCm) {
  static const velt::TTable2DKeys rows = {0.15, 0.25, 0.50, 0.75, 1.00, 1.50, 2.00, 3.00};
  static const velt::TTable2DKeys cols = {15, 17.5, 20, 22.5, 25, 30, 40};
  static const velt::TTable2DValues values = {
      {0.50, 0.48, 0.47, 0.45, 0.44, 0.42, 0.40}, {0.60, 0.57, 0.55, 0.54, 0.53, 0.50, 0.47},
      {0.75, 0.73, 0.70, 0.69, 0.65, 0.63, 0.59}, {0.85, 0.83, 0.80, 0.77, 0.76, 0.72, 0.67},
      {0.95, 0.91, 0.88, 0.85, 0.83, 0.80, 0.74}, {1.08, 1.04, 1.01, 0.97, 0.95, 0.91, 0.84},
      {1.19, 1.15, 1.11, 1.08, 1.04, 1.01, 0.94}, {1.36, 1.31, 1.27, 1.23, 1.19, 1.15, 1.07}};
  std::int32_t column_flag = 0, row_flag = 0;
  return velt::InterpolateTable2D(column_flag, row_flag, rows, 7, 8, values, cols, DepthCm, Rho100);
}

}  // namespace

namespace velt {

void RegisterBetonIrcChecks(IBetonIrcChecks* Checks) {
  (void)g_registered;
  g_irc_checks = Checks;
}

std::string BetonSymbol(TBetonSymbol Symbol, std::int32_t Norma) {
  // Standard 3 has a report of its own: its symbols are blanks. Plain texts, so that the unit
  // holds no string objects of its own to destroy at exit.
  static constexpr const char* symbols[11][6] = {
      {" nyst ", " ro  ", " ro  ", "     ", " ro  ", " ro  "},
      {" nyst,min", " ro,min", " ro,min", "       ", " ro,min", " ro,min"},
      {" nyst,max", " ro,max", " ro,max", "       ", " ro,max", " ro,max"},
      {" xu   ", " x   ", " x   ", "     ", " x   ", " x   "},
      {" xu,lim", " x,max", " x,max", "     ", " x,max", " x,max"},
      {" Mu   ", " Mrd ", " Mrd ", "     ", " Mrd ", " Mrd "},
      {" Md   ", " Msd ", " M   ", "     ", " Msd ", " Msd "},
      {" Qu   ", " Vrd ", " Vrd ", "     ", " Vrd ", " Vrd "},
      {" Qd   ", " Vsd ", " V   ", "     ", " Vsd ", " V   "},
      {" Nu   ", " Nrd ", " Nrd ", "     ", " Nrd ", " Nrd "},
      {" Nd   ", " Nsd ", " N   ", "     ", " Nsd ", " Nsd "},
  };
  if (Norma < 0 || Norma > 5) return {};
  return symbols[static_cast<std::size_t>(Symbol)][static_cast<std::size_t>(Norma)];
}

}  // namespace velt

TBetonLimits BetonDesignValues(std::int32_t Norma, double& Fc, double& Fct, double& Fy, double& Fyc, double H) {
  TBetonLimits l;
  const double fc = Fc, fy = Fy;
  switch (Norma) {
    case 0:
      // Low concrete classes cannot use the full strength of the steel.
      if (Fc < 8.49) {
        Fy = Fyc = Fy < 299 ? 165.0 : 180.0;
      } else if (Fc < 11.4 && Fy > 340) {
        Fy = Fyc = 340.0;
      }
      l.RhoMin = Fct / (3.0 * Fy);
      l.RhoMax = 0.03;
      l.AlphaH = std::max(0.85, 1.0 - 20.0 / (1000.0 * H + 50.0));
      l.Alpha = 1.0;
      // 0.533 = 0.8 · 700 / (700 + 350): the balanced depth of the stress block over d for a steel
      // of design strength 350 MPa (Es εbu = 700 MPa).
      l.XiLim = 0.533;
      break;
    case 1:
      Fct = 0.7 * Fct / 1.8;
      Fc = fc / 1.5;
      Fy = fy / 1.15;
      Fyc = Fy;
      // ENV 1992-1-1, eq. (5.14): As,min = 0.6 bt d / fyk, at least 0.0015 bt d; 0.04 Ac at most
      // (5.4.2.1.1).
      l.RhoMin = std::max(0.6 / fy, 0.0015);
      l.RhoMax = 0.04;
      l.Alpha = 0.85;
      // The limits x/d of ENV 1992-1-1 for sections without redistribution: 0.45 for C12/15 to
      // C35/45, 0.35 for C40/50 to C50/60 (the bound 46 lies between their cube strengths).
      l.XiLim = fc >= 46 ? 0.35 : 0.45;
      break;
    case 2:
      Fct = 0.67 * (0.7 * std::sqrt(fc)) / 1.5;
      Fc = 0.67 * fc / 1.5;
      Fy = fy / 1.15;
      Fyc = Fy;
      // IS 456:2000: As/(b d) at least 0.85 / fy (26.5.1.1 a), at most 0.04 (26.5.1.1 b); xu,max/d
      // 0.53, 0.48 and 0.46 for Fe 250, Fe 415 and Fe 500 (38.1).
      l.RhoMin = 0.85 / fy;
      l.RhoMax = 0.04;
      l.Alpha = 1.0;
      l.XiLim = fy < 251 ? 0.53 : fy < 416 ? 0.48 : 0.46;
      break;
    case 4:
      Fc = fc / 1.5;
      Fct = Fct / 1.5;
      Fy = Fyc;
      l.RhoMin = std::max(0.6 / fy, 0.0015);
      l.RhoMax = 0.04;
      l.Alpha = 0.85;
      // PN-B-03264: ξeff,lim by the steel's design strength, 0.63 for A-0 (190 MPa), 0.62 A-I
      // (210), 0.55 A-II (310), 0.53 A-III (350), 0.50 A-IIIN (420).
      l.XiLim = Fy < 191 ? 0.63 : Fy < 211 ? 0.62 : Fy < 311 ? 0.55 : Fy < 351 ? 0.53 : 0.5;
      break;
    case 5:
      Fct = 0.0;
      Fy = 0.87 * fy;
      Fyc = Fy;
      // BS 8110-1:1997: 0.24 % of the section for fy 250, 0.13 % for fy 460 (Table 3.25); at most
      // 4 % (3.12.6.1); x at most 0.5 d (3.4.4.4).
      l.RhoMin = Fy <= 300 ? 0.0024 : 0.0013;
      l.RhoMax = 0.04;
      l.Alpha = 1.0;
      l.XiLim = 0.5;
      break;
    default:
      RaiseInternalError(kUnit, kErrDesignValues);
  }
  return l;
}

void BetonShearCapacity(std::int32_t Norma, bool DepthFactor, double Fct, double Fc, double Rho, double Da,
                        double Dk, double& V1, double& V2) {
  constexpr double b = 1.0;
  switch (Norma) {
    case 0: {
      double factor = 1.0;
      if (DepthFactor) factor = Dk > 0.30001 ? 1.25 : Dk > 0.15001 ? 1.5 : 1.6;
      V1 = (1.0 / 3.0) * factor * Fct * b * Dk * 1000.0;
      V2 = (1.0 / 3.0) * std::min(Fc, 18.0) * b * Dk * 1000.0;
      break;
    }
    case 1:
    case 4: {
      const double tau = Norma == 1 ? 0.25 * 0.7 * Fct / 1.5 : 0.25 * Fct / 1.5;
      const double k = std::max(1.0, 1.6 - Dk);
      V1 = tau * k * (1.2 + 40.0 * Rho) * b * Da * 1000.0;
      const double nu = Norma == 1 ? std::max(0.5, 0.7 - Fc / 200.0) : 0.7 - Fc / 200.0;
      V2 = 0.5 * nu * (Fc / 1.5) * b * 0.9 * Da * 1000.0;
      break;
    }
    case 2: {
      V1 = ShearStressIs(100.0 * Rho, Fc) * b * Dk * 1000.0;
      const double tau_max = Fc < 15.1   ? 2.5
                             : Fc < 20.1 ? 2.8
                             : Fc < 25.1 ? 3.1
                             : Fc < 30.1 ? 3.5
                             : Fc < 35.1 ? 3.7
                                         : 4.00001;
      V2 = tau_max * b * Dk * 1000.0;
      break;
    }
    case 5: {
      const double vc = ShearStressBs(100.0 * Rho, 100.0 * Da) * std::cbrt(std::min(Fc, 40.0) / 40.0);
      V1 = vc * b * Dk * 1000.0;
      V2 = std::min(0.8 * std::sqrt(Fc), 5.0) * b * Dk * 1000.0;
      break;
    }
    default:
      RaiseInternalError(kUnit, kErrShear);
  }
}

double BetonCheckReinforcement(std::int32_t Norma, IUnknown* Beton, IUnknown* Ocel, IVeltVystup* Doc,
                               TCheckResult& Result, double M, double Bars, double Cover, double Diameter, double H,
                               double B) {
  if (Norma != 0 && Norma != 1 && Norma != 2 && Norma != 4 && Norma != 5) RaiseInternalError(kUnit, kErrBending);
  const std::string sign = M < 0 ? "-" : " ";
  M = std::fabs(M);
  double fc = 0, fct = 0, fy = 0, fyc = 0;
  ReadConcrete(Beton, fc, fct, kErrBending);
  ReadSteel(Ocel, fy, fyc, kErrBending);
  const double d = EffectiveDepth(H, Cover, Diameter);
  const double as = BarArea(Bars, Diameter);
  const TBetonLimits l = BetonDesignValues(Norma, fc, fct, fy, fyc, H);
  const double xlim = l.XiLim * d;

  double rho = 0, x = 0, mu = 0;
  switch (Norma) {
    case 0:  // the home standard rates the reinforcement over the full height
      rho = as / (B * H);
      x = as * fy / (B * fc);
      mu = fc * B * x * (d - x / 2) * l.AlphaH * 1000.0;
      break;
    case 1:
    case 4:
      rho = as / (B * d);
      x = as * fy / (B * 0.8 * l.Alpha * fc);
      mu = l.Alpha * fc * B * 0.8 * x * (d - 0.4 * x) * 1000.0;
      break;
    case 2:
      rho = as / (B * d);
      x = as * fy / (B * 0.8 * fc);
      mu = 0.8 * fc * x * B * (d - 0.42 * x) * 1000.0;
      break;
    default:  // 5
      rho = as / (B * d);
      x = as * fy / (B * 0.405 * fc);
      mu = 0.405 * fc * x * B * (d - 0.45 * x) * 1000.0;
      break;
  }
  if (Doc) WriteBendingLines(Doc, Norma, rho, l, x, xlim, mu, M, sign);
  SetReinforcementPair(Result, rho, l);
  // Beyond its limit depth the section fails brittle: no capacity is counted.
  if (x > xlim) mu = 0.0;
  velt::UtilisationPercent(Result.Vyuziti[0], Result.Vyhovuje[0], M, mu);
  return mu;
}

void BetonCheckEccentric(std::int32_t Norma, IUnknown* Beton, IUnknown* Ocel, IVeltVystup* Doc, TCheckResult& Result,
                         double N, double M, double Bars, double Cover, double Diameter, double H, double B,
                         double Extra, double& Mu, double& Nu) {
  Mu = Nu = 0.0;
  if (Norma == 3 && g_irc_checks) {
    const velt::TIrcSection s = IrcSection(Beton, Ocel, N, M, Extra, Bars, Cover, Diameter, H, B, Extra);
    g_irc_checks->IrcCheckReinforced(Doc, Result.Vyhovuje[1], Result.Vyuziti[1], s);
    g_irc_checks->IrcCheckCapacity(Doc, Result, s);
    if (Doc) {
      WriteVerdict(Doc, Result.Vyhovuje[0] && Result.Vyhovuje[1], 23, 24);
      Colour(Doc, velt::kOutputBlack);
    }
    return;
  }
  const double n_caller = N;
  N = -N;  // compression positive from here on
  if (std::fabs(N) < 1e-5) {
    Mu = BetonCheckReinforcement(Norma, Beton, Ocel, Doc, Result, M, Bars, Cover, Diameter, H, B);
    return;
  }
  if (N < -1e-5) {
    if (Doc) Line(Doc, T(16));
    Result.Vyhovuje[0] = false;
    Result.Vyuziti[0] = 1000.0;
    return;
  }

  double fc = 0, fct = 0, fy = 0, fyc = 0;
  ReadConcrete(Beton, fc, fct, kErrMaterial);
  ReadSteel(Ocel, fy, fyc, kErrMaterial);
  const double d = EffectiveDepth(H, Cover, Diameter);
  const double as = BarArea(Bars, Diameter);
  const TBetonLimits l = BetonDesignValues(Norma, fc, fct, fy, fyc, H);
  const double xlim = l.XiLim * d;
  const double rho = as / (B * H);

  // A negative moment puts the reinforcement on the compressed face, where it is not counted.
  double fs = as * fy;
  if (M < 0) {
    fs = 0.0;
    M = std::fabs(M);
  }
  const double e0 = std::fabs(M / N);
  const double es = e0 + d - H / 2;
  const double k = Norma == 0 || Norma == 2 ? 1.0 : Norma == 5 ? 0.45 : l.Alpha;
  const double k_moment = Norma == 0 ? l.AlphaH : k;

  const double a = H / 2 - e0;
  double x = a + std::sqrt(a * a + 2 * es * fs / (B * k * fc));
  double nu = 0.0;
  if (x < xlim) {
    nu = Norma == 0 ? l.AlphaH * (fc * B * x - fs) : k * fc * B * x - fs;
  } else {
    // Compression failure: the neutral axis between its limit and 0.8 d by the balance of the
    // moments about the steel.
    const double o = es * fs - k * fc * B * xlim * (e0 - (H - xlim) / 2);
    const double t = -0.8 * d * k * fc * B * (e0 - (H - 0.8 * d) / 2);
    x = xlim + std::fabs((0.8 * d - xlim) * o / (t - o));
    nu = x < H ? k_moment * fc * B * x * (d - x / 2) / es : k_moment * fc * B * (H - 2 * e0);
  }
  Mu = nu * e0 * 1000.0;
  Nu = nu * 1000.0;

  if (Doc) {
    if (rho < l.RhoMin || rho > l.RhoMax) {
      WriteRatioFailure(Doc, Norma, rho, l);
    } else if (M <= Mu) {
      const int dr = Apart(100 * rho, 100 * l.RhoMin, true, 3), dn = Apart(Nu, n_caller), dm = Apart(Mu, M);
      Line(Doc, T(10) + S(TBetonSymbol::Ratio, Norma) + " = " + F(100 * rho, 7, dr) + " %   > " +
                    F(100 * l.RhoMin, 8, dr) + " %  " + " =" + S(TBetonSymbol::RatioMin, Norma));
      Line(Doc, T(11) + S(TBetonSymbol::NeutralAxis, Norma) + " = " + F(x, 7, 2) + T(6));
      Line(Doc, T(18) + S(TBetonSymbol::NormalCapacity, Norma) + " = " + F(-Nu, 7, dn) + T(21) + F(n_caller, 8, dn) +
                    T(20) + " =" + S(TBetonSymbol::Normal, Norma));
      Line(Doc, T(7) + S(TBetonSymbol::MomentCapacity, Norma) + " = " + F(Mu, 7, dm) + T(14) + F(M, 8, dm) + T(9) +
                    " =" + S(TBetonSymbol::Moment, Norma));
      Colour(Doc, velt::kOutputGreen);
      Line(Doc, T(15));
      Colour(Doc, velt::kOutputBlack);
    } else {
      Line(Doc, T(11) + S(TBetonSymbol::NeutralAxis, Norma) + " = " + " " + F(x, 7, 2) + T(17));
      const int dn = Apart(Nu, n_caller, false), dm = Apart(Mu, M, false);
      Line(Doc, T(18) + S(TBetonSymbol::NormalCapacity, Norma) + " = " + F(-Nu, 7, dn) + T(19) + F(n_caller, 7, dn) +
                    T(20) + " =" + S(TBetonSymbol::Normal, Norma));
      Line(Doc, T(7) + S(TBetonSymbol::MomentCapacity, Norma) + " = " + F(Mu, 7, dm) + T(8) + F(M, 7, dm) + T(9) +
                    " =" + S(TBetonSymbol::Moment, Norma));
      Colour(Doc, velt::kOutputRed);
      Line(Doc, T(2));
      Colour(Doc, velt::kOutputBlack);
    }
  }
  SetReinforcementPair(Result, rho, l);
  velt::UtilisationPercent(Result.Vyuziti[0], Result.Vyhovuje[0], N, Nu);
}

double BetonPlainShear(std::int32_t Norma, IUnknown* Beton, double H) {
  double fc = 0, fct = 0;
  ReadConcrete(Beton, fc, fct, kErrMaterial);
  double v1 = 0, v2 = 0;
  BetonShearCapacity(Norma, false, fct, fc, 0.0, H, H, v1, v2);
  return v1;
}

double BetonPlainBending(std::int32_t Norma, IUnknown* Beton, double B, double H) {
  double fc = 0, fct = 0;
  ReadConcrete(Beton, fc, fct, kErrMaterial);
  const double w = B * H * H / 6.0;  // elastic section modulus
  switch (Norma) {
    case 0:
      return std::max(0.85, 1.0 - 20.0 / (1000.0 * H + 50.0)) * w * fct * 1000.0;
    case 1:
      return 0.85 * w * (0.7 * fct / 1.8) * 1000.0;
    case 2:
      return 0.67 * w * fct / 1.5 * 1000.0;
    case 4:
      return 0.85 * w * fct / 1.5 * 1000.0;
    case 5:
      return 0.0;
    default:
      RaiseInternalError(kUnit, kErrPlainBending);
  }
}

double BetonPlainCompression(std::int32_t Norma, IUnknown* Beton, double B, double H, double N, double M) {
  // A plain section carries no tension: a tensile force has no capacity to be rated against.
  if (N <= -1e-6) return 0.0;
  double fc = 0, fct = 0;
  ReadConcrete(Beton, fc, fct, kErrMaterial);
  const double e0 = std::fabs(M) / std::max(N, 0.001);
  const double heff = H - 2 * e0;
  const bool small_eccentricity = e0 < 0.45 * H;
  switch (Norma) {
    case 0: {
      const double alpha_h = std::max(0.85, 1.0 - 20.0 / (1000.0 * H + 50.0));
      const double n_max = H * B * alpha_h * 0.8 * fc * 1000.0;
      const double nu = small_eccentricity ? fc * B * alpha_h * heff * 1000.0
                                           : H * B * alpha_h * fct * 1000.0 / (6 * e0 / H - 1);
      return std::min(nu, n_max);
    }
    case 1:
    case 2:
    case 4: {
      const double fcd = Norma == 2 ? 0.67 * fc / 1.5 : fc / 1.5;
      const double fctd = Norma == 1 ? 0.7 * fct / 1.8 : Norma == 2 ? 0.67 * fct / 1.5 : fct / 1.5;
      return small_eccentricity ? 0.85 * B * heff * fcd * 1000.0 : H * 0.85 * B * fctd * 1000.0 / (6 * e0 / H - 1);
    }
    case 5:
      return small_eccentricity ? 0.85 * B * heff * 0.45 * fc * 1000.0 : 0.0;
    default:
      return 0.0;
  }
}

void BetonCheckPlain(std::int32_t Norma, IUnknown* Beton, IVeltVystup* Doc, TCheckResult& Result, double V, double N,
                     double M, double H, double B, double Extra, double& Vu, double& Mu, double& Nu) {
  Vu = Mu = Nu = 0.0;
  if (Norma == 3 && g_irc_checks) {
    const velt::TIrcSection s = IrcSection(Beton, nullptr, N, M, V, 0.0, 0.0, 0.0, H, B, Extra);
    g_irc_checks->IrcCheckPlain(Doc, Result.Vyhovuje[1], Result.Vyuziti[1], s);
    g_irc_checks->IrcCheckCapacity(Doc, Result, s);
    if (Doc) WriteVerdict(Doc, Result.Vyhovuje[0] && Result.Vyhovuje[1], 23, 24);
    return;
  }
  Vu = BetonPlainShear(Norma, Beton, H);
  // The shear force is rated by its size: its sign only follows the caller's axes.
  velt::UtilisationPercent(Result.Vyuziti[0], Result.Vyhovuje[0], std::fabs(V), Vu);
  if (Doc) {
    const int d = Apart(Vu, V, Result.Vyhovuje[0]);
    Line(Doc, T(22) + S(TBetonSymbol::ShearCapacity, Norma) + " = " + F(Vu, 7, d) + T(Result.Vyhovuje[0] ? 21 : 19) +
                  F(V, 7, d) + T(20) + " = " + S(TBetonSymbol::Shear, Norma));
  }
  if (std::fabs(N) < 1e-5) {
    Mu = BetonPlainBending(Norma, Beton, B, H);
    velt::UtilisationPercent(Result.Vyuziti[1], Result.Vyhovuje[1], std::fabs(M), std::fabs(Mu));
    if (Doc) {
      const int d = Apart(Mu, M, Result.Vyhovuje[1]);
      Line(Doc, T(7) + S(TBetonSymbol::MomentCapacity, Norma) + " = " + F(Mu, 7, d) +
                    T(Result.Vyhovuje[1] ? 14 : 8) + F(M, 7, d) + T(9) + " = " + S(TBetonSymbol::Moment, Norma));
    }
  } else {
    Nu = BetonPlainCompression(Norma, Beton, B, H, N, M);
    velt::UtilisationPercent(Result.Vyuziti[1], Result.Vyhovuje[1], std::fabs(N), std::fabs(Nu));
    if (Doc) {
      if (N < 0)
        Line(Doc, T(16));
      else {
        const int d = Apart(Nu, N, Result.Vyhovuje[1]);
        Line(Doc, T(18) + S(TBetonSymbol::NormalCapacity, Norma) + " = " + F(-Nu, 7, d) +
                      T(Result.Vyhovuje[1] ? 21 : 19) + F(N, 7, d) + T(20) + " = " + S(TBetonSymbol::Normal, Norma));
      }
    }
  }
  if (Doc) WriteVerdict(Doc, Result.Vyhovuje[0] && Result.Vyhovuje[1], 23, 24);
}

bool BetonDesignReinforcement(std::int32_t Norma, IUnknown* Beton, IUnknown* Ocel, double M, double Cover,
                              double Diameter, double H, double B, double& Area, bool& MinimumGoverns) {
  if (Norma != 0 && Norma != 1 && Norma != 2 && Norma != 4 && Norma != 5) RaiseInternalError(kUnit, kErrDesign);
  double fc = 0, fct = 0, fy = 0, fyc = 0;
  ReadConcrete(Beton, fc, fct, kErrDesign);
  ReadSteel(Ocel, fy, fyc, kErrDesign);
  double d = EffectiveDepth(H, Cover, Diameter);
  const TBetonLimits l = BetonDesignValues(Norma, fc, fct, fy, fyc, H);
  // The tension face follows the sign of the moment; the area depends on its size.
  const double m = std::fabs(M) / 1000.0;  // MNm

  double disc = 0, x = 0, as = 0;
  switch (Norma) {
    case 0:
      disc = d * d - m / 0.5 / B / fc / l.AlphaH;
      if (disc >= 0) {
        x = d - std::sqrt(disc);
        as = B * fc * x / fy;
      }
      d = H;  // the home standard's ratio is over the full height
      break;
    case 1:
    case 4:
      disc = d * d - m / 0.5 / B / fc / l.Alpha;
      if (disc >= 0) {
        x = (d - std::sqrt(disc)) / 0.8;
        as = B * fc * l.Alpha * 0.8 * x / fy;
      }
      break;
    case 2:
      disc = d * d - 1.68 * m / 0.8 / B / fc;
      if (disc >= 0) {
        x = (d - std::sqrt(disc)) / 0.84;
        as = B * 0.8 * fc * x / fy;
      }
      break;
    default:  // 5
      disc = d * d - 1.8 * m / 0.405 / B / fc;
      if (disc >= 0) {
        x = (d - std::sqrt(disc)) / 0.9;
        as = B * 0.405 * fc * x / fy;
      }
      break;
  }
  if (disc < 0) {
    // The compressed zone cannot carry the moment: there is no area to give.
    Area = 0.0;
    MinimumGoverns = false;
    return false;
  }
  // The minimum ratio is of the whole section, B wide, as the check of the bars reads it.
  MinimumGoverns = as / (B * d) < l.RhoMin;
  if (MinimumGoverns) as = B * d * l.RhoMin;
  Area = as * 1e6;
  return true;
}
