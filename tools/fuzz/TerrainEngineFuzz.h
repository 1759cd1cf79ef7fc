#pragma once
// One input of the terrain engine's fuzzer: the bytes split at zero bytes into the files of a
// working folder: velt_ter.vic, velt_ter.pbd, velt_ter.psp, velt_ter.pvr, velt_kub.vic,
// kubmodel.pbd, kubmodel.psp and, when present, a model0.trj in place of the generated one.
// Whatever the bytes, the generation, the opened model's queries and the volume run answer a
// status; a generated model holds triangles, and heights and volumes are finite.

#include "TerrainEngine.h"
#include "TerrainFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace velt::fuzz::terrainengine {

namespace fs = std::filesystem;

// The files of one input, in a folder of their own under the temporary folder, removed after it.
class TWorkingFolder {
 public:
  TWorkingFolder() {
    dir_ = fs::temp_directory_path() / ("velt-engine-fuzz-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~TWorkingFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& Name) const { return (dir_ / Name).string(); }
  void Write(const std::string& Name, const std::string& Bytes) const {
    std::ofstream(Path(Name), std::ios::binary) << Bytes;
  }

 private:
  fs::path dir_;
};

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < Size; ++i) {
    if (Data[i] == 0 && parts.size() < 8) parts.emplace_back();
    else parts.back().push_back(static_cast<char>(Data[i]));
  }
  parts.resize(8);
  TWorkingFolder folder;
  terrain::TControlFile control;
  (void)terrain::ParseControlText(parts[0], control);
  const char* names[] = {"velt_ter.vic", "velt_ter.pbd", "velt_ter.psp", "velt_ter.pvr",
                         "velt_kub.vic", "kubmodel.pbd", "kubmodel.psp"};
  for (int i = 0; i < 7; ++i) folder.Write(names[i], parts[static_cast<std::size_t>(i)]);
  const std::string ter = folder.Path("velt_ter.vic"), err = folder.Path("velt_ter.err");
  if (terrain::Generate(ter, err) == kEngineOk) {
    terrain::TOpenModel m;
    if (terrain::OpenModel(ter, err, m) == kEngineOk) {
      if (m.Model.Triangles.empty()) std::abort();
      const terrain::TVertex& p = m.Model.Points.front();
      double z = 0;
      for (std::int32_t v = 0; v < m.Model.Values(); ++v)
        if (m.Index->HeightAt(v, p.X, p.Y, z) && !std::isfinite(z)) std::abort();
      std::vector<std::vector<terrain::TModelIndex::TSectionPoint>> pieces;
      const terrain::TVertex& q = m.Model.Points.back();
      m.Index->Section(0, p.X - 1, p.Y - 1, q.X + 1, q.Y + 1, pieces);
    }
  }
  if (!parts[7].empty()) folder.Write("model0.trj", parts[7]);
  std::vector<terrain::TLayerVolume> volumes;
  if (terrain::RunVolumes(folder.Path("velt_kub.vic"), folder.Path("velt_kub.err"), volumes) == kEngineOk)
    for (const auto& v : volumes)
      if (!std::isfinite(v.Cut) || !std::isfinite(v.Fill)) std::abort();
}

}  // namespace velt::fuzz::terrainengine
