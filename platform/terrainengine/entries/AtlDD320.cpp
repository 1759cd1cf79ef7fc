// The engine's volume run: cut and fill per layer between the base terrain and the modified one.
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltEngineVolumes(const char*, const char*, std::int32_t, std::int32_t*, double*, double*,
                               std::int32_t* Count) {
  if (Count) *Count = 0;
  return kEngineNotBuilt;
}

}  // extern "C"
