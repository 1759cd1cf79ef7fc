// The engine's terrain generation: the model files from a terrain control file.
#include "TerrainEngine.h"
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltEngineGenerate(const char* ControlFile, const char* ErrorFile) {
  if (!ControlFile) return kEngineBadArgument;
  try {
    return velt::terrain::Generate(ControlFile, ErrorFile ? ErrorFile : "");
  } catch (...) {
    return kEngineInternalError;
  }
}

}  // extern "C"
