#pragma once
// Pressures of the stage's surcharges on the structure. A full-area surcharge acts through the
// layers' pressure coefficients; strip, trapezoidal and point surcharges are spread by the wedge
// theory (active pressure) or by the elastic half-space against a rigid wall (pressure at rest).
// Each surcharge gives one pressure force with its horizontal and vertical diagrams. The stage
// pressure computation calls these on its working layers after the earth pressure, whose
// coefficients, direction factors and slip-plane angles they read. Main thread only.

#include "TL_TlakInc.h"

#include <cstdint>
#include <vector>

class TQLPritizeni;
class TTLRiruz;

// The report-text unit of the surcharge forces (registered with the stage's units) and its base.
// Texts used here: 1 "Přit.%d - celopl.", 2 "Přit.%d - pásové", 3 "Přit.%d - lichob.",
// 4 "Přit.%d - bodové", 5 "NENÍ SPOČTENO", 6 "čekám"; further texts of the unit follow from 7.
inline constexpr char kPritizeniIncTextUnit[] = "OBI_TL_PRITIZENIINC_PAS";
extern std::int32_t PritizeniIncTextBase;

// One strip or point load to spread: the whole surcharge, or a sub-strip of a trapezoid.
struct TTLSurchargePiece {
  bool Point = false;
  double Q1 = 0;   // intensity [kPa] (a point load: the force [kN])
  double Q2 = 0;   // end intensity
  double X = 0;    // distance of the near edge from the structure
  double B = 0;    // width (across the structure)
  double L = 0;    // length along the structure (point loads)
  double Z0 = 0;   // depth of the load
  bool OnSurface = true;
};

namespace velt::tl {

// The slip-plane factors of the wedge spreading for each distinct set of a layer's angles: the
// profile's layers share a few soils, and every piece of every surcharge spread over one profile
// crosses them again, so the trigonometry is done once per set. Answers are those computed
// directly, to the bit.
class TWedgeFactorCache {
 public:
  struct Factors {
    double TanPhi, TanTheta, K;  // tan phi,d; tan theta; sin(theta - phi,d) / cos(theta - phi,d - delta,d)
  };
  const Factors& Get(double Fi, double Delta, double Theta, double Gmf);

 private:
  struct Entry {
    double Fi, Delta, Theta, Gmf;
    Factors F;
  };
  std::vector<Entry> entries_;
  std::size_t last_ = 0;
};

// The force of a full-area surcharge (its number names it when it has no name of its own).
void ComputeFullAreaSurcharge(const TQLPritizeni& Surcharge, std::int32_t Number, const TQLVrstva1DList& Layers,
                              TTLPressureForce& Force);
// The force of a strip, trapezoidal or point surcharge; false (and nothing computed) for the
// passive kind, whose local surcharges give no force.
bool ComputeLocalSurcharge(std::int32_t PressureKind, const TQLPritizeni& Surcharge, const TTLRiruz& Terrain,
                           std::int32_t Number, TQLVrstva1DList& Layers, const TTLNastaveni& Settings,
                           TTLPressureForce& Force, TWedgeFactorCache* Cache = nullptr);

// Spread one piece; Diagram becomes (depth, pressure) pairs, two per layer (top, bottom). The wedge
// spreading splits the layers where the influence starts and ends.
void SpreadByWedge(const TTLSurchargePiece& Piece, TXYPtList& Diagram, TQLVrstva1DList& Layers,
                   const TTLNastaveni& Settings, const TTLRiruz& Terrain, TWedgeFactorCache* Cache = nullptr);
void SpreadElastic(const TTLSurchargePiece& Piece, TXYPtList& Diagram, const TQLVrstva1DList& Layers,
                   const TTLNastaveni& Settings);

// Pressure on a rigid wall at depth Z below a strip of intensity P and width B whose near edge
// lies D from the wall, and below a point load P at the distance D (Poisson's ratio Ny).
double ElasticStripPressure(double P, double D, double B, double Z);
double ElasticPointPressure(double P, double D, double Ny, double Z);

}  // namespace velt::tl

const std::vector<std::string>& PritizeniIncCzechTexts();
