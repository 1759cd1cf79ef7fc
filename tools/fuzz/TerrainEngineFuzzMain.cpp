// libFuzzer entry of the terrain engine's fuzzer (see TerrainEngineFuzz.h).
#include "TerrainEngineFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::terrainengine::OneInput(data, size);
  return 0;
}
