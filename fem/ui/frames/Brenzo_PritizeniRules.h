#pragma once
// What the surcharges frame decides without a window: how long the load arrows of a surcharge
// are drawn against the other surcharges of its stage, and whether the values of the surcharge
// dialog make a surcharge. Plain values in, plain values out.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::fem {

// Surcharge types: 0 strip, 1 trapezoid, 2 point.
struct TSurchargeMagnitudes {
  std::int32_t Typ = 0;
  double Q1 = 0, Q2 = 0;
};

// The largest and smallest magnitude (absolute values) of the line loads (strips and trapezoids)
// and of the point loads of a stage; an empty class keeps -1e38 and 1e38.
struct TSurchargeScale {
  double LineMax = -1e38, LineMin = 1e38;
  double PointMax = -1e38, PointMin = 1e38;
};
TSurchargeScale ScanSurcharges(const std::vector<TSurchargeMagnitudes>& Stage);

// The longest arrow (mm on paper before the zoom rule), the shortest arrow of a strip or point
// load that is not the largest, and the tolerance within which a class is of one magnitude.
inline constexpr double kSurchargeArrow = 10.0;
inline constexpr double kSurchargeMinArrow = 5.0;

// The arrows of one surcharge: Direction 0 points one way, 1 the other with the lengths negated;
// Start and End in mm on paper before the zoom rule (End equals Start except for a trapezoid).
// A type outside 0 to 2 is internal error 10 of the surcharges frame.
struct TSurchargeArrows {
  std::int32_t Direction = 0;
  double Start = 0, End = 0;
};
TSurchargeArrows SurchargeArrows(const TSurchargeScale& Scale, const TSurchargeMagnitudes& Load);

// The values the surcharge dialog checks. Magnitudes holds the q1 and q2 of the magnitude edits
// that are enabled, and Changed those of the changed-value edits when they are shown.
struct TSurchargeInput {
  std::int32_t Typ = 0;
  bool MagnitudesEnabled = true;
  double Q1 = 0, Q2 = 0;
  bool ChangedShown = false, ChangedEnabled = false;
  double ChangedQ1 = 0, ChangedQ2 = 0;
  double X1 = 0, X2 = 0, Z1 = 0, Z2 = 0;
  double WorldMin = -1e99, WorldMax = 1e99;
  bool OnInterface = false;
  double InterfaceFirstX = 0, InterfaceLastX = 0;
};
// The first refusal (the message and whether the q1 edit, else the x1 edit, takes the focus);
// an empty text accepts. A type outside 0 to 2 is internal error 6.
struct TSurchargeRefusal {
  std::string Text;
  bool FocusQ1 = false;
};
TSurchargeRefusal CheckSurcharge(const TSurchargeInput& Input);

}  // namespace velt::fem
