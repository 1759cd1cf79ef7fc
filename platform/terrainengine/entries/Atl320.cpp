// The engine's model library: models opened by their control files, heights at a point and along
// a line.
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltEngineOpenModel(const char*, const char*) { return kEngineNotBuilt; }
std::int32_t VeltEngineHeightAt(std::int32_t, double, double, std::int32_t, double*) { return kEngineNotBuilt; }
void VeltEngineCloseModel(std::int32_t) {}
std::int32_t VeltEngineSurfaceCount(std::int32_t, std::int32_t*, std::int32_t*) { return kEngineNotBuilt; }
std::int32_t VeltEngineSurfaceHeightAt(std::int32_t, std::int32_t, double, double, double*) { return kEngineNotBuilt; }
std::int32_t VeltEngineHeightsAlongLine(std::int32_t, std::int32_t, double, double, double, double, std::int32_t,
                                        double*, std::int32_t* Count) {
  if (Count) *Count = 0;
  return kEngineNotBuilt;
}

}  // extern "C"
