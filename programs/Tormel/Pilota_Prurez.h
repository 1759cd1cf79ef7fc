#pragma once
// The reinforced-concrete check of the circular pile section: for a circle of diameter d with n
// equal bars on a circle, the design resistance (N_Rd, M_Rd) on the ray from the origin through
// the design forces (N_Ed, M_Ed), from the ultimate-strain interaction diagram of the section.
// Compression is negative, tension positive; y is the depth below the top fibre; moments are
// taken about the horizontal axis through the centroid, positive when the top is compressed.
// Stresses and moduli in one unit (MPa): forces then come out in MN, moments in MNm.
//
// Each check is an object of its own; nothing is shared between checks.

#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velt::pilota {

struct TSectionInput {
  double NEd = 0, MEd = 0;      // design forces (tension positive)
  double Ec = 0, fcd = 0;       // concrete modulus and design compressive strength
  double Es = 0, fyd = 0, fycd = 0;  // steel modulus, design tensile and compressive strength
  double Alpha = 1.0;           // factor on every resistance
  double d = 0;                 // section diameter [m]
  double Cover = 0;             // concrete cover [m]
  double n = 0;                 // number of bars (its integral part counts)
  double Phi = 0;               // bar diameter [m]
  bool CompressionSteel = true;  // bars in compression carry stress
};

// Result codes.
inline constexpr std::int32_t kSectionComputed = 0;
inline constexpr std::int32_t kSectionNoExtremum = 3;  // a moment extremum was not found
inline constexpr std::int32_t kSectionNoBar = 4;         // no bar (or more than a hundred)
inline constexpr std::int32_t kSectionBadMaterial = 5;  // a material value below 0.1, or no section
inline constexpr std::int32_t kSectionNoResistance = 6;  // the load ray met no point of the diagram

struct TSectionResult {
  double NRd = 0, MRd = 0;
  std::int32_t Code = kSectionComputed;
  double Et = 0, Eb = 0;  // the edge strains of the resisting state (before the compression cap)
};

class TCircularSectionCheck {
 public:
  // A point of the interaction diagram: edge strains, forces and the normalised direction.
  struct TPoint {
    double Et = 0, Eb = 0, N = 0, M = 0, n = 0, m = 0;
  };

  explicit TCircularSectionCheck(const TSectionInput& Input);

  TSectionResult Run();
  // The internal forces of the plane strain state with top strain Et and bottom strain Eb.
  void SectionForces(double Et, double Eb, double& N, double& M) const;

  // After Run: the eleven points of the diagram, the compression cap and the section values.
  const std::array<TPoint, 11>& Points() const { return Points_; }
  double NMin() const { return NMin_; }
  double Height() const { return H_; }
  double Area() const { return Ac_; }
  double TopBar() const { return Yt_; }
  double BottomBar() const { return Yb_; }
  const std::vector<TXYPt>& Bars() const { return Bars_; }
  double BarArea() const { return As_; }
  const std::vector<TXYPt>& Polygon() const { return Polygon_; }

  static constexpr double kEcu = -0.0025;  // ultimate concrete strain
  static constexpr double kEsu = 0.01;     // ultimate steel strain

 private:
  TPoint MakePoint(double Et, double Eb) const;
  double SteelStress(double E) const;
  // The other edge strain when the deepest (shallowest) bar is at the ultimate steel strain.
  double BottomFromDeepestBar(double Et) const;
  double TopFromShallowestBar(double Eb) const;
  bool FindMomentExtremum(bool TopFixed, double From, double To, TPoint& Point) const;

  TSectionInput In_;
  std::vector<TXYPt> Polygon_;  // closed: the first vertex repeated
  std::vector<TXYPt> Bars_;
  double As_ = 0, Ac_ = 0, Yc_ = 0, H_ = 0, Yt_ = 0, Yb_ = 0;
  double EcEl_ = 0, Eyd_ = 0, Eycd_ = 0, Fycd_ = 0;  // end of the elastic concrete, yield strains
  double NMin_ = 0;
  std::array<TPoint, 11> Points_{};
};

// One check of the circular section (see TCircularSectionCheck).
TSectionResult CheckCircularSection(const TSectionInput& Input);

}  // namespace velt::pilota
