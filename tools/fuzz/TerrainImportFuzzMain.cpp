// libFuzzer entry of the terrain import fuzzer (see TerrainImportFuzz.h).
#include "TerrainImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::terrainimport::OneInput(data, size);
  return 0;
}
