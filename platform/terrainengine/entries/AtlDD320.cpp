// The engine's volume run: cut and fill per layer between the base terrain and the modified one.
#include "TerrainEngine.h"
#include "TerrainEngineApi.h"

extern "C" {

std::int32_t VeltEngineVolumes(const char* ControlFile, const char* ErrorFile, std::int32_t Capacity,
                               std::int32_t* Layers, double* Cut, double* Fill, std::int32_t* Count) {
  if (Count) *Count = 0;
  if (!ControlFile || !Count) return kEngineBadArgument;
  try {
    std::vector<velt::terrain::TLayerVolume> layers;
    const std::int32_t status = velt::terrain::RunVolumes(ControlFile, ErrorFile ? ErrorFile : "", layers);
    if (status != kEngineOk) return status;
    *Count = static_cast<std::int32_t>(layers.size());
    if (*Count > Capacity || !Layers || !Cut || !Fill) return kEngineBadArgument;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      Layers[k] = layers[k].Layer;
      Cut[k] = layers[k].Cut;
      Fill[k] = layers[k].Fill;
    }
    return kEngineOk;
  } catch (...) {
    return kEngineInternalError;
  }
}

}  // extern "C"
