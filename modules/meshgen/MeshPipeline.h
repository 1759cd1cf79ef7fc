#pragma once
// The generation run behind IVelt2DGenerator::Generuj: reads the model through the caller's
// interfaces and meshes it. Runs on the caller's thread; the tables live for the call only.

#include "MeshGen.h"

namespace velt::meshgen {

// 0 on success, else the run's negative error code.
int RunGeneration(I2DGenData* data, I2DGenProgress* progress);

}  // namespace velt::meshgen
