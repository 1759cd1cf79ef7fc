#pragma once
// The structures macro: a structure outlined in plan by its points (in number order, closed from
// the last back to the first) is cut into a terrain. Every point inside the outline or on it goes
// with its edges; the structure becomes points and edges: the outline at the heights of its
// points, an inner outline offset inwards at the structure's elevation, and the edges along both
// outlines and between them. On the terrain document the boreholes inside also take the
// structure's elevation as their top; on the volume document the outline can also go into the
// base terrain.
//
// An execution plans every change first and touches the documents only once every step has
// succeeded: a refusal or an end on the way leaves both documents as they were. Main thread only.

#include "Riruz_Base.h"
#include "XYPoints.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velt {
class THXPolygon;
}

namespace velt::riruz {

// The step each structure point passes before it becomes a point of the document; it may change
// the point. 0 goes on; any other answer ends the command without a message.
using TPripravBod = std::function<std::int32_t(TXYZPt& Bod)>;

// How an execution ended.
struct TMakroVysledek {
  bool Provedeno = false;
  // The error box's text; empty for a silent end and after success.
  std::string Zprava;
  // The document's point limit was reached: the panel leaves the edit area.
  bool ZavritPanel = false;
};

// The outline of the structure's points and its inner outline at the structure's offset, one
// vertex per outline vertex in the outline's order. False with the refusal's text for crossing
// outline edges, crossing inner edges, or an offset too large for the outline.
bool ObrysyStavby(const TTRStavba& Stavba, THXPolygon& Obrys, THXPolygon& Vnitrni, std::string& Zprava);

// The macro on the terrain document; ModelTerenu tells whether the terrain model may be asked.
// A default Priprav passes every point unchanged.
TMakroVysledek ProvedMakroStavby(TTRData& Data, bool ModelTerenu, const TPripravBod& Priprav = {});
// The macro on the volume document; with PridatDoTerenu the outline's points and edges also go
// into the terrain document the volume document refers to.
TMakroVysledek ProvedMakroStavbyKubatur(TTRKubaturyData& Kubatury, bool PridatDoTerenu,
                                        const TPripravBod& Priprav = {});

// A borehole inside a structure: its top moves to Vyska; the layers are cut from the top by the
// depth removed, or the first one grows by the height added.
void UpravVrtStavbou(TTRVrt& Vrt, double Vyska);

// Moves the structure point of list index Index to (X, Y) and the number NoveCislo: the run of
// consecutive numbers from NoveCislo up makes room by moving up by one; the points are sorted
// again.
void PresunBodStavby(TTRStavba& Stavba, std::int32_t Index, double X, double Y, std::int32_t NoveCislo);

}  // namespace velt::riruz
