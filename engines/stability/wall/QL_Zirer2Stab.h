#pragma once
// The builder that turns the active stage of a retaining-wall document into a slope-stability
// document for the overall-stability check: a cross-section whose interfaces follow the wall's
// outline, the wall as a rigid body, the profile's layers behind and below the wall, the soil in
// front of it, the terrain behind it, the groundwater, the surcharges and the anchors.
//
// The wall's outline is given in its own coordinates (x growing into the backfill, y the depth
// below the wall's top); the section's elevations are the document's terrain elevation minus the
// depth. Main thread only; the builder keeps no state.

#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStabBase;
class TTLBase;
class TVeltObject;

// The report-text unit of the builder (text 1: the name of the wall's rigid body).
inline constexpr char kZirer2StabTextUnit[] = "OBI_QL_ZIRER2STAB_PAS";
extern std::int32_t Zirer2StabTextBase;
// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& Zirer2StabCzechTexts();

namespace velt::stab {

// The builder of the hand-over: when Roda already holds a document (the one kept from an earlier
// hand-over) nothing is done; otherwise Roda receives a new TStabBase built from the active stage
// of Document and Msg is cleared. An outline of fewer than three points cannot be a wall: Msg then
// says so and Roda stays empty.
void BuildStabTask(TTLBase& Document, std::unique_ptr<TVeltObject>& Roda, std::string& Msg);

// Appends one base interface to Roda made of Points (x, depth): repeated points and the middle one
// of three points on one vertical are dropped, the rest become elevations E0 - depth over the
// world x-range, and the interface list takes the row (AddRowChecked) and fits it against its
// upper neighbours. Answers the new interface's index in the list (-1 when the list refused it).
std::int32_t AddInterface(TStabBase& Roda, double E0, std::vector<TXYPt> Points);

// The intersection of the line through P and Q with the horizontal line through R; R itself when
// the two are parallel.
TXYPt IntersectHorizontal(const TXYPt& P, const TXYPt& Q, const TXYPt& R);

}  // namespace velt::stab
