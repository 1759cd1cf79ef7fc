// The engine's model readers: the point, edge and triangle records of a model's files.
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltModelOpen(const char*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t* Handle) {
  if (Handle) *Handle = 0;
  return kEngineNotBuilt;
}
std::int32_t VeltModelCount(std::int32_t, std::int32_t) { return kEngineNotBuilt; }
std::int32_t VeltModelItem(std::int32_t, std::int32_t, std::int32_t, void*) { return kEngineNotBuilt; }
std::int32_t VeltModelClose(std::int32_t, std::int32_t) { return kEngineNotBuilt; }
void VeltModelRelease(std::int32_t) {}

}  // extern "C"
