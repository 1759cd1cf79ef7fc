// libFuzzer entry of the terrain data file fuzzer (see TerrainFileFuzz.h).
#include "TerrainFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::terrainfile::OneInput(data, size);
  return 0;
}
