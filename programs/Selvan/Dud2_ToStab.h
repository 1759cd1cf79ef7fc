#pragma once
// The hand-over of a sheeting-check stage to the slope-stability program: the builder that makes
// the two-dimensional task in which the wall is a rigid body, the stage's profile becomes
// interfaces around the wall, and its anchors, surcharges and water go along. The front face of
// the wall stands at x = 0, its back face at x = tl; elevations are the document's terrain
// elevation less the depth below the wall top. Main thread only; the builder keeps no state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTLBase;
class TVeltObject;

inline constexpr char kDud2ToStabTextUnit[] = "OBI_DUD2_TOSTAB_PAS";
extern std::int32_t Dud2ToStabTextBase;

// The wall's thickness in the task: that of the first section by its kind.
double Dud2StabWallThickness(const TTLBase& Document);

// When Roda already holds a task (kept from an earlier hand-over) nothing is done; otherwise Roda
// receives a new slope-stability document built from the active stage of Document (a sheeting
// document) and Msg is cleared.
void BuildDud2StabTask(TTLBase& Document, std::unique_ptr<TVeltObject>& Roda, std::string& Msg);
