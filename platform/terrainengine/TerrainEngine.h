#pragma once
// The engine's runs on the files of a working folder: the terrain generation over velt_ter.vic,
// the volume run over velt_kub.vic, and the models opened by their control files for height
// queries. The C entries of the engine libraries call these; tests and benchmarks may call them
// directly.

#include "TerrainFiles.h"
#include "TerrainModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velt::terrain {

// Generates the model named by the control file's first layer into its model files.
std::int32_t Generate(const std::string& ControlFile, const std::string& ErrorFile);

struct TLayerVolume {
  std::int32_t Layer = 0;
  double Cut = 0.0;   // negative: excavated
  double Fill = 0.0;
};
std::int32_t RunVolumes(const std::string& ControlFile, const std::string& ErrorFile, std::vector<TLayerVolume>& Out);

// A model opened by its control file, with its query index.
struct TOpenModel {
  TModel Model;
  std::unique_ptr<TModelIndex> Index;
};
// A failure is written into the error file beside the control file.
std::int32_t OpenModel(const std::string& ControlFile, const std::string& ErrorFile, TOpenModel& Out);

// The modified terrain from points "Y X Z" and breaklines in the engine's text formats.
std::int32_t TriangulateText(const std::string& Points, const std::string& Breaklines, TModel& Out);

}  // namespace velt::terrain
