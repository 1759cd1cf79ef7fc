#pragma once
// The design of the plan size of a rectangular footing (types 1 to 5) for the design loads of
// its stage: the envelope of the loads' moments about the base, one pass for the smallest and one
// for the largest moments, each with the largest vertical force, the plan-size search in each, and
// the larger overhang on each side of both. The design pressure R_d is entered, or computed: then
// the passes iterate between the search and the bearing capacity of the footing found until R_d
// settles within 1 kPa. It changes only x, y and the overhangs of the document's geometry. No
// state; main thread only.

#include <string>

class TVudidBase;
class TVudidGeometrie;

namespace velt::footing {

struct TSizeDesign {
  double Rd = 0;          // entered (in), the one designed for (out) [kPa]
  double x = 0, y = 0;    // the footing [m]
  double dx = 0, dy = 0;  // the footing centre in the column-centred axes [m]
  double G = 0, Z = 0;    // weights of the footing and of the soil on it [kN]
  std::string Text;       // the final check: the governing contact stress against R_d
};

// The iterations both passes may take together.
inline constexpr int kSizeDesignIterations = 19;

// The height of footing concrete that weighs as much, per area, as the slab and the overburden
// above the base with their design factors [m].
double EquivalentHeight(const TVudidGeometrie& Geometry, double GamaC);

// True when both passes found a size (and, computed, R_d settled) that the plan's entries take; on
// failure the geometry keeps the plan it had and Design.Rd its last value.
bool DesignFootingSize(TVudidBase& Document, bool Computed, TSizeDesign& Design);

}  // namespace velt::footing
