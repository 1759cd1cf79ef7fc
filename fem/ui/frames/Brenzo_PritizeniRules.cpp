/*
 * Computes the arrow lengths of surcharges and checks the values of a surcharge entry.
 * ScanSurcharges reduces a stage to the extremes of its line and point loads, and SurchargeArrows
 * measures one load against them, so the scale must come from a stage that contains that load.
 * CheckSurcharge stands apart and returns the first refusal it meets.
 */
#include "Brenzo_PritizeniRules.h"

#include "Brenzo_NastaveniPritizeni.h"
#include "FClasses.h"

#include <algorithm>
#include <cmath>

namespace velt::fem {

namespace {

// An absolute difference in load units. It also covers a class whose loads are all zero, which
// would otherwise divide by a maximum of 0.
constexpr double kSameMagnitude = 1e-5;

std::string Refused(const char* Text) { return std::string(Text) + "\r" + "Opravte zadání!"; }

// Zero has no sign here, so a trapezoid running from 0 to 5 is accepted.
bool Opposite(double A, double B) { return (A < 0 && B > 0) || (A > 0 && B < 0); }

}  // namespace

TSurchargeScale ScanSurcharges(const std::vector<TSurchargeMagnitudes>& Stage) {
  TSurchargeScale s;
  auto feed = [](double& Max, double& Min, double Q) {
    Max = std::max(Max, std::fabs(Q));
    Min = std::min(Min, std::fabs(Q));
  };
  for (const TSurchargeMagnitudes& q : Stage) {
    // A strip counts only Q1, and a type outside 0 to 2 is passed over without an error.
    if (q.Typ == 0) {
      feed(s.LineMax, s.LineMin, q.Q1);
    } else if (q.Typ == 1) {
      feed(s.LineMax, s.LineMin, q.Q1);
      feed(s.LineMax, s.LineMin, q.Q2);
    } else if (q.Typ == 2) {
      feed(s.PointMax, s.PointMin, q.Q1);
    }
  }
  return s;
}

TSurchargeArrows SurchargeArrows(const TSurchargeScale& Scale, const TSurchargeMagnitudes& Load) {
  TSurchargeArrows a;
  if (Load.Typ < 0 || Load.Typ > 2) RaiseInternalError(kPritizeniFrameUnit, 10);
  if (Load.Typ == 1) {
    // A trapezoid keeps the proportion of its two ends, down to nothing.
    const bool one = Scale.LineMax - Scale.LineMin <= kSameMagnitude;
    // With a LineMax of 50, an end of 25 gets 10 * 25 / 50 = 5 mm.
    a.Start = one ? kSurchargeArrow : kSurchargeArrow * Load.Q1 / Scale.LineMax;
    a.End = one ? kSurchargeArrow : kSurchargeArrow * Load.Q2 / Scale.LineMax;
    if (Load.Q1 < 1e-6 && Load.Q2 < 1e-6) {
      a.Direction = 1;
      a.Start = -a.Start;
      a.End = -a.End;
    }
    return a;
  }
  const double max = Load.Typ == 0 ? Scale.LineMax : Scale.PointMax;
  // With a maximum of 100 and a smaller minimum, a load of 20 would get 2 mm and is raised to 5.
  const double min = Load.Typ == 0 ? Scale.LineMin : Scale.PointMin;
  // The magnitude keeps its sign, so that a negative load gets the shortest arrow.
  a.Start = max - min <= kSameMagnitude ? kSurchargeArrow : std::max(kSurchargeMinArrow, kSurchargeArrow * Load.Q1 / max);
  // A load of exactly zero takes this branch too.
  if (!(Load.Q1 > 0)) {
    a.Direction = 1;
    a.Start = -a.Start;
  }
  a.End = a.Start;
  return a;
}

TSurchargeRefusal CheckSurcharge(const TSurchargeInput& In) {
  if (In.Typ < 0 || In.Typ > 2) RaiseInternalError(kPritizeniFrameUnit, 6);
  if (In.Typ == 1) {
    if ((In.MagnitudesEnabled && Opposite(In.Q1, In.Q2)) ||
        (In.ChangedShown && Opposite(In.ChangedQ1, In.ChangedQ2)))
      return {"Nesprávně zadaná velikost přitížení.", true};
    const bool zero = (In.MagnitudesEnabled && std::fabs(In.Q1) < 1e-6 && std::fabs(In.Q2) < 1e-6) ||
                      (In.ChangedShown && In.ChangedEnabled && std::fabs(In.ChangedQ1) < 1e-6 &&
                       std::fabs(In.ChangedQ2) < 1e-6);
    if (zero) return {Refused("Je zadána nulová hodnota přitížení."), true};
  }
  const bool point = In.Typ == 2;
  const bool outside = point ? In.X1 < In.WorldMin || In.X1 > In.WorldMax
                             : In.X1 < In.WorldMin || In.X2 > In.WorldMax;
  if (outside) return {Refused("Přitížení zadáno mimo rozměry světa!"), false};
  if (In.OnInterface && (In.X1 < In.InterfaceFirstX || (!point && In.X2 > In.InterfaceLastX)))
    return {Refused("Přitížení zadáno mimo rozhraní!"), false};
  if (point) return {};
  if (In.X2 < In.X1) return {Refused("Umístění přitížení není správně zadáno!"), false};
  // On an interface only the x extent counts. Elsewhere the length is the true distance, so a
  // vertical surcharge with equal x passes if its z values differ.
  const double length = In.OnInterface ? std::fabs(In.X2 - In.X1) : std::hypot(In.X2 - In.X1, In.Z2 - In.Z1);
  if (!(length > 1e-6)) return {Refused("Je zadána nulová délka přitížení."), false};
  return {};
}

}  // namespace velt::fem
