#pragma once
// The front-face resistance of a wall stage as one computed force: a fictitious profile of the
// soil in front of the structure (down to the toe, with its own surface, slope and water) on which
// the pressure-diagram builder computes passive pressure or pressure at rest; the force it yields
// is mirrored back onto the structure's front. The stage pressure computation calls it for
// structures with a body (kinds 0 and 3) when it computes down to the structure's full height.
// Main thread only.

#include "KVTypes.h"
#include "VeltVystup.h"

#include <cstdint>

class TTLOdporNaLici;
class TTLVoda;

namespace velt::tl {

struct TTLStageWork;

// Adds the resistance force (kind 4, "Odpor na líci") to the working forces; nothing for a
// resistance that is switched off, lacks its soil, or has no soil above the toe.
// OriginalOutline is the structure's outline as entered, Outline the same outline clipped at the
// computed depth (the face's end point is inserted into it).
void ComputeFrontResistance(const TXYPtList& OriginalOutline, TXYPtList& Outline, const TTLOdporNaLici& Resistance,
                            const TTLVoda& Water, std::int32_t StructureKind, report::IVeltVystup* Report,
                            TTLStageWork& Work);

}  // namespace velt::tl
