// The working values of one solver call: the slope as read from the arguments, and what each
// stage of the computation leaves for the next. Every value lives in objects of the call itself,
// released when it returns; there is no static storage, so calls on several threads do not
// disturb each other.

#pragma once

#include "Polyline.h"

#include <cstddef>
#include <vector>

namespace velt::slopesolver {

// One soil variant: the soil beneath an interface above the water line (dry) or below it
// (saturated). Angles are held by their functions, as every formula needs them.
struct SoilVariant {
  double sinPhi = 0.0;
  double cosPhi = 1.0;
  double tanPhi = 0.0;
  double c = 0.0;
  double gamma = 0.0;
};

// The dry variant of interface i (0-based) is 2i, the saturated one 2i + 1.
inline int DryVariant(int interface) { return 2 * interface; }
inline int SaturatedVariant(int interface) { return 2 * interface + 1; }

// Builds the 2n variants from rows of (phi in degrees, c, gamma dry, gamma saturated).
struct SoilRow {
  double phiDeg = 0.0, c = 0.0, gammaDry = 0.0, gammaSat = 0.0;
};
std::vector<SoilVariant> SoilVariants(const std::vector<SoilRow>& soils);

// A reinforcement layer: the caller's columns 1 to 7, the crossing abscissa with the working slip
// surface and the anchorage ratio.
struct Layer {
  double R = 0.0;   // design tensile force
  double x1 = 0.0;  // front end, at the slope face
  double x2 = 0.0;  // back end
  double y = 0.0;   // level of the horizontal layer
  double k5 = 1.0, k6 = 1.0;  // factors of the pull-out resistance per unit length
  double unused = 0.0;        // column 7, carried and never read
  double xc = 0.0;            // largest crossing abscissa with the slip surface, x1 without one
  double ratio = 0.0;         // available over required anchorage length, at most 1
};

struct ConcentratedLoad {
  double x = 0.0, force = 0.0;
};

struct DistributedLoad {
  double x1 = 0.0, q1 = 0.0, x2 = 0.0, q2 = 0.0;
};

// The ordinate columns at the slice boundaries. Column k holds `rows` ordinates: row 0 the slip
// ordinate, rows 1 ... n + 1 the interface ordinates and the water ordinate, sorted upwards
// and lowered to the ground surface. Rows 1 ... n + 1 of every column but the last carry the
// soil variant of the layer beneath them in the slice to the right; every slice carries the soil
// variant in which its base lies.
struct Columns {
  int rows = 0;                // n + 2
  std::vector<double> y;       // boundary k, row r at k * rows + r
  std::vector<int> soil;       // same layout; -1 where no soil belongs
  std::vector<int> base;       // per slice
  std::vector<double> water;   // the given water line's ordinate per boundary (not lowered)

  double At(std::size_t k, int r) const { return y[k * rows + r]; }
  double Slip(std::size_t k) const { return y[k * rows]; }
  double Top(std::size_t k) const { return y[k * rows + rows - 1]; }
  int SoilOf(std::size_t k, int r) const { return soil[k * rows + r]; }
};

// Per-slice surcharge: mean intensity over the slice and the lever arm of its resultant from the
// slice's left boundary.
struct Surcharge {
  double q = 0.0, e = 0.0;
};

// The reinforcement's terms for the equilibrium: per slice the force inside it, per boundary the
// moment about the slip surface and the tension across it (both 0 at the last boundary).
struct ReinforcementTerms {
  std::vector<double> F;
  std::vector<double> M;
  std::vector<double> P;
};

// Result codes of the solver call.
enum ResultCode : int {
  kSolved = 0,
  kBaseTooSteep = 1,
  kWeightlessSlice = 2,
  kTooFewSlipVertices = 3,
  kConvexKink = 4,
  kOscillated = 5,
  kFellBelowFirst = 6,
  kContractBroken = 7,
};

// Factor of safety sentinels.
inline constexpr double kRejectedSurface = 8000.0;
inline constexpr double kFactorTooLow = 9000.0;

}  // namespace velt::slopesolver
