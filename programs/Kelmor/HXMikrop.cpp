#include "HXMikrop.h"

#include "FClasses.h"
#include "MP_Supp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr char kUnit[] = "HXMikrop";
constexpr double kPi = std::numbers::pi;

const bool registered = [] {
  velt::RegisterOutTextUnit(kHXMikropTextUnit, &HXMikropTextBase);
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(HXMikropTextBase + N); }

// The segment of a circle of diameter Diameter beyond the chord at distance Y from the centre
// (the side of larger coordinates): its area and the distance of its centroid from the centre.
struct TSegment {
  double Area = 0, Z = 0;
};
TSegment Segment(double Diameter, double Y) {
  const double c = std::clamp(2 * std::fabs(Y) / Diameter, 0.0, 1.0);
  double theta = 2 * std::acos(c);
  if (Y < 0) theta = 2 * kPi - theta;
  TSegment s;
  const double shape = theta - std::sin(theta);
  s.Area = Diameter * Diameter / 8 * shape;
  if (shape > 0) s.Z = 4 * (Diameter / 2) * std::pow(std::sin(theta / 2), 3) / (3 * shape);
  return s;
}

// The neutral axis of the fully plastic section under F' [kN] and |M| [kNm]: the bisection over
// the axis position, with the two ratios X (axial) and Y (moment) of its last step.
struct TAxis {
  double Y = 0, X = 0, Ym = 0;
};
TAxis SearchNeutralAxis(double D, double d, double As, double Ac, double Rs, double Rb, double Fp, double M) {
  double y1 = Fp < 0 ? D / 2 : -D / 2;
  double y2 = -y1;
  TAxis axis;
  // Each halving shrinks the bracket; the bound below ends the search even for a NaN input.
  for (int step = 0; step < 200 && !(std::fabs(y1 - y2) < 1e-6); ++step) {
    const double y = (y1 + y2) / 2;
    TSegment grout;
    if (y >= d / 2) {
      grout = {};
    } else if (y <= -d / 2) {
      grout = {Ac, 0};
    } else {
      grout = Segment(d, y);
    }
    const TSegment outer = Segment(D, y);
    const double Ass = outer.Area - grout.Area;  // compressed steel
    const double Ast = As - Ass;                 // tensioned steel
    const double zs = Ass > 0 ? (outer.Area * outer.Z - grout.Area * grout.Z) / Ass : 0;
    const double zt = Ast > 0 ? Ass * zs / Ast : 0;
    const double R = Ast * Rs - Ass * Rs - grout.Area * Rb;
    const double Rm = Ast * Rs * zt + Ass * Rs * zs + grout.Area * Rb * grout.Z;
    if (Fp == 0) {
      axis.X = R / 1000;
      (axis.X > 0 ? y2 : y1) = y;
      axis.Ym = 2 * M * 1e6 / Rm;
    } else {
      axis.X = 1000 * Fp / R;
      axis.Ym = M * 1e6 / Rm;
      const bool same = axis.X * Fp > 0, moment = axis.Ym > axis.X;
      // The bound y replaces: under tension y2 when both tests agree, else y1; under compression
      // the other bound of the same case.
      const bool upper = same == moment;
      if (Fp >= 0)
        (upper ? y2 : y1) = y;
      else
        (upper ? y1 : y2) = y;
    }
  }
  axis.Y = (y1 + y2) / 2;
  return axis;
}

}  // namespace

std::int32_t HXMikropTextBase = 0;

double MikropBucklingFactor(double Lambda, double Rs) {
  const double lambda = Lambda * std::sqrt(Rs / 210);
  if (lambda <= 250) {
    const double q = (93 / lambda) * (93 / lambda);
    const double h = (1.26 + q) / 2;
    return h - std::sqrt(h * h - q);
  }
  constexpr double q0 = 0.372 * 0.372;
  const double h0 = (1.26 + q0) / 2;
  return (250 / lambda) * (250 / lambda) * (h0 - std::sqrt(h0 * h0 - q0));
}

THXMikropResult MikropSectionCheck(velt::com::IUnknown* Tube, velt::com::IUnknown* Steel, velt::com::IUnknown* Grout,
                                   double F, double M, double L, velt::report::IVeltVystup* Report) {
  (void)registered;
  namespace mp = velt::mp;
  auto tube = mp::As<velt::editors::ITubeSection>(Tube);
  if (!tube) RaiseInternalError(kUnit, 1);
  if (!mp::As<velt::materials::IOcel>(Steel)) RaiseInternalError(kUnit, 2);
  if (!mp::As<velt::materials::IBeton>(Grout)) RaiseInternalError(kUnit, 3);
  const mp::TTubeValues t = mp::TubeValues(*tube);
  const double Rs = mp::SteelStrength(Steel), Es = mp::MaterialModulus(Steel);
  double Rb = mp::ConcreteStrength(Grout);
  const double Eb = mp::MaterialModulus(Grout);

  const double d = t.D - 2 * t.T;
  const double Ac = kPi * d * d / 4;
  const double n = Es / Eb;
  THXMikropResult r;
  r.A = Ac / n + t.As;
  r.I = t.Is + kPi * std::pow(d, 4) / (64 * n);
  r.E = Es;

  if (F < 0) {
    r.Lambda = 1000 * L / std::sqrt(r.I / r.A);
    r.Chi = MikropBucklingFactor(r.Lambda, Rs);
  }
  if (M == 0) {
    if (F > 0) Rb = 0;
    r.U = std::fabs(1000 * F) / ((Rs * t.As + Rb * Ac) * r.Chi);
  } else {
    const TAxis axis = SearchNeutralAxis(t.D, d, t.As, Ac, Rs, Rb, F / r.Chi, std::fabs(M));
    r.Y = M < 0 ? -axis.Y : axis.Y;
    r.U = (axis.X + axis.Ym) / 2;
  }
  r.Vyhovuje = r.U <= 1;

  if (Report) {
    ResetOutputStyle(Report);
    auto line = [&](const std::string& Text) { velt::com::OleCheck(Report->WriteLine(Text.c_str())); };
    if (F > 0) line(OutText(1));
    if (F < 0) {
      line(OutText(2) + mp::Formatted(24, r.A, "mm2"));
      line(OutText(3) + mp::Fixed(r.I, 0, 0) + " mm4");
      line(OutText(4) + mp::Fixed(r.Lambda, 0, 2));
      line(OutText(5) + mp::Fixed(r.Chi, 0, 3));
    }
    if (M != 0) line(OutText(6) + mp::Formatted(mp::kUnitSection, r.Y, "mm"));
    line("");
  }
  r.A /= 1e6;
  r.I /= 1e12;
  return r;
}
