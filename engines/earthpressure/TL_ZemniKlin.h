#pragma once
// The weight of a wall's body and the earth wedges over a back face that steps outwards (a heel
// or a step). The stage pressure computation adds the body's weight (with the uplift of the part
// below the water) and, for active pressure and pressure at rest with the earth-wedge option, the
// weight of the soil lying on the structure between its back face and a virtual back, on which
// the earth pressure then acts soil against soil.
//
// Every operation works on the computation's working state (TTLStageWork): the stage, its layer
// profile and the computed forces being built. Main thread only.

#include "KVTypes.h"
#include "QL_Vrstva_1D.h"
#include "XYPoints.h"

#include <cstdint>

class TTLFaze;
class TTLRiruz;
class TTLVoda;
class TTLSpoctenaSilaList;

namespace velt::tl {

// The working state of one stage pressure computation.
struct TTLStageWork {
  TTLFaze& Stage;
  TQLVrstva1DList& Layers;       // the profile along the back face, split as the computation needs
  TTLSpoctenaSilaList& Forces;   // the computed forces being built
};

// Appends the weight of the body with its outline (x, depth): "Tíh.- zeď", kind 0, at the
// outline's centroid; with water of type 1 or 3 less the uplift of the part below the deeper
// level.
void AddStructureWeight(const TXYPtList& Outline, const TTLVoda& Water, TTLStageWork& Work);

// The next point r (searching from Index - 1 back to the second point) where the face steps
// outwards and is not steeper than 10, and lies no deeper than the upper end of the last earth
// wedge; false when there is none.
bool FindWedgeStart(const TXYPtList& Face, std::int32_t& Index, std::int32_t PressureKind, TTLStageWork& Work);

// Angle of the virtual back's slip plane from the vertical [rad] for a layer of friction angle
// Phi on terrain of slope Beta (degrees): 45° - phi/2 on flat terrain; 0 for at rest, for
// Beta >= Phi and for a soil without friction.
double WedgeAngle(double PhiDeg, double BetaDeg, std::int32_t PressureKind);

// Builds the earth wedge starting at face point Index, the outer end of an outward step: the
// virtual back rises from there towards the structure at the slip plane's angle, up to the
// terrain or to where it meets the face again, so the wedge is the soil lying on the step and
// never more. Appends its weight force and gives the layers along the virtual back its
// inclination and friction. When the wedge cannot start there (the face above is steeper than the
// slip plane, which would enter the structure), Index is decreased by one and nothing is built.
// Extra grows to the x of a wedge's end on the terrain.
void BuildEarthWedge(std::int32_t PressureKind, const TTLRiruz& Terrain, const TTLVoda& Water, double& Extra,
                     std::int32_t& Index, const TXYPtList& Face, TTLStageWork& Work);

// Appends the weight of the soil in the polygon Wedge (x, depth) layer by layer: "Tíh.- zemní
// klín", kind 2, at the weight-weighted centroid of the parts.
void AddWedgeWeight(const TXYPtList& Wedge, const TTLVoda& Water, TTLStageWork& Work);

}  // namespace velt::tl
