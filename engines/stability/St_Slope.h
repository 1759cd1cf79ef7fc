#pragma once
// The slope as the stability analyses see it: prepared once from a stage (the analysis' working
// copy, in which the slope rises from left to right) and a task, then read by every trial surface
// without touching the model objects again. It holds the interfaces as flat polylines with the
// strength and weight of the soil below each, the water, the surcharges and the anchors, and the
// look-ups every slice needs: terrain height, the region holding a point, the pore value at a
// point. Nothing here allocates once the context is built; it is not shared between threads.
//
// Rigid bodies take their analysis strength here (friction 89 degrees, cohesion 10000, saturated
// weight equal to the unit weight), so that no analysis changes the document's records.

#include "KVTypes.h"
#include "XYPoints.h"

#include <cstdint>
#include <vector>

class TQLFaze2D;
class TQLRadaBodu;
class TQLZemina;
class TStabDataVypocet;

namespace velt::stab {

inline constexpr double kGamaW = 10.0;  // unit weight of water [kN/m3]

// A polyline y(x), x ascending; two points at one x form a step.
struct TLine {
  std::vector<double> X, Y;
  std::vector<double> Slope;  // per segment dy/dx; NaN for a step (two points at one x)
  // The segment the last look-up found: consecutive look-ups along a slip surface mostly land in it.
  mutable std::size_t Hint = 0;

  bool Empty() const { return X.size() < 2; }
  // Works out the segments' slopes once the points are in.
  void Finish();
  bool Covers(double x) const { return !X.empty() && x >= X.front() - 1e-9 && x <= X.back() + 1e-9; }
  // y at x; beyond the ends the end heights (the line continued horizontally).
  double At(double x) const {
    if (X.empty()) return 0.0;
    if (x <= X.front() || X.size() == 1 || x != x) return Y.front();
    if (x >= X.back()) return Y.back();
    std::size_t i = Hint;
    if (!(i + 1 < X.size() && X[i] < x && x <= X[i + 1])) i = Find(x);
    const double s = Slope[i];
    if (s != s) return Y[i] < Y[i + 1] ? Y[i + 1] : Y[i];  // a step: its upper end
    return Y[i] + (x - X[i]) * s;
  }
  // y at x within the line's extent.
  bool TryAt(double x, double& y) const;
  // The first crossing (segments taken from the first point on) of the segment A-B.
  bool FirstCrossing(const TXYPt& A, const TXYPt& B, TXYPt& P) const;
  double MinY() const;
  // The segment holding x (inside the line's extent), remembered as the next hint.
  std::size_t Find(double x) const;
  double MaxY() const;
};

struct TSoil {
  double Fi = 0;  // friction angle [rad]
  double C = 0;
  double Gama = 0;
  double GamaSat = 0;
  bool Rigid = false;
  bool Foliace = false;
  double FolFrom = 0, FolTo = 0;  // the foliation's range of base angles [deg]
  double FolC = 0, FolFi = 0;     // [kPa], [rad]
};

struct TSurcharge {
  std::int32_t Kind = 0;  // 0 full-area, 1 strip, 2 trapezoidal, 3 point
  double Q1 = 0, Q2 = 0, X = 0, Length = 0, Width = 0, Angle = 0;  // Angle [deg]
  // The intensity at x of a trapezoid (q1 at X, q2 at X + Length).
  double TrapezoidAt(double x) const { return Length > 0 ? Q1 + (x - X) / Length * (Q2 - Q1) : Q1; }
};

struct TAnchor {
  TXYPt Head{0, 0}, End{0, 0};
  double Angle = 0;  // downward from +x [deg]
  double Force = 0;  // per spacing already divided out: force / spacing [kN/m]
  bool Crosses = false;  // results of the last surface
  double Length = 0;
  bool Active = false;  // polygonal analysis
};

class TStabSlope {
 public:
  // XMin, XMax: the analysed x-range. Soils and rigid bodies come from the interfaces' records.
  TStabSlope(const TQLFaze2D& Stage, const TStabDataVypocet& Task, double XMin, double XMax);

  double XMin = 0, XMax = 0;
  const TQLRadaBodu* TerrainRow = nullptr;  // the stage's terrain, for the circle helpers
  // The depth the document draws below its lowest interface point, taken below that point. The
  // polygonal analysis refuses a slice reaching under it; a slip circle has no bottom: below the
  // lowest interface the lowest soil goes on.
  double YBottom = 0;
  double Kh = 0, Kv = 0;
  bool AnchorLengths = false;
  std::int32_t WaterKind = 0;

  std::vector<TLine> Rozhrani;     // 0 the terrain, then downwards
  std::vector<std::int32_t> Soil;  // per interface: index into Soils
  std::vector<TSoil> Soils;        // the last entry stands for an interface without a soil
  TLine Hpv;                       // the water table (kind 1)
  double HpvMinY = 0;
  std::vector<TLine> Iso;          // ru (kind 2) or pore-pressure (kind 3) lines, downwards
  std::vector<double> IsoValue;
  std::vector<TSurcharge> Loads;
  std::vector<TAnchor> Anchors;

  double TerrainAt(double x) const { return Rozhrani[0].At(x); }
  // The heights of the interfaces at x into Ys (NaN where an interface does not reach x).
  void InterfacesAt(double x, double* Ys) const;
  // The region (interface index) holding (x, y) from heights InterfacesAt gave: the lowest
  // interface lying at or above y; -1 above the terrain or below the bottom.
  std::int32_t RegionAt(double y, const double* Ys) const;
  // As RegionAt without the bottom: under the lowest interface, the lowest one.
  std::int32_t SoilRegionAt(double y, const double* Ys) const;
  std::int32_t RegionAt(double x, double y) const;
  const TSoil& SoilOfRegion(std::int32_t Region) const { return Soils[Soil[Region]]; }
  // The ru or pore pressure at a point (kinds 2 and 3).
  double IsoValueAt(double x, double y) const;
  // The unit weight of a column element at (x, y) in Region, by the water kind; Wt the water
  // table's height at x (kind 1).
  double GamaAt(std::int32_t Region, double y, double Wt) const;
  std::size_t InterfaceCount() const { return Rozhrani.size(); }
  // Scratch for the interfaces' heights at one x (sized once).
  double* Scratch() const { return scratch_.data(); }
  double* Scratch2() const { return scratch2_.data(); }

 private:
  mutable std::vector<double> scratch_, scratch2_;
};

}  // namespace velt::stab
