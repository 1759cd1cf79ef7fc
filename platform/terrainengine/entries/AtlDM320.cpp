// The engine's terrain generation: the model files from a terrain control file.
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltEngineGenerate(const char*, const char*) { return kEngineNotBuilt; }

}  // extern "C"
