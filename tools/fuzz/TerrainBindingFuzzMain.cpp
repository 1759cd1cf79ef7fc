// libFuzzer entry of the terrain engine binding's fuzzer (see TerrainBindingFuzz.h).
#include "TerrainBindingFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::terrainbinding::OneInput(data, size);
  return 0;
}
