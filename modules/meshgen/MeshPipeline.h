#pragma once
// The generation run behind IVelt2DGenerator::Generuj: reads the model through the caller's
// interfaces, meshes it region by region and hands the mesh back. Runs on the caller's thread;
// the tables live for the call only.

#include "MeshGen.h"

namespace velt::meshgen {

// Result codes of a run beyond the stages' own (-1 to -4).
inline constexpr int kStructuredStopped = -7;  // a structured mesh ran out of table space
inline constexpr int kConversionStopped = -8;  // the conversion to quadrilaterals stopped

// 0 on success, else the run's negative error code; on failure nothing is handed back.
int RunGeneration(I2DGenData* data, I2DGenProgress* progress);

}  // namespace velt::meshgen
