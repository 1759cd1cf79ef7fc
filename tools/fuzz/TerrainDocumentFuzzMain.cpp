// libFuzzer entry of the terrain document fuzzer (see TerrainDocumentFuzz.h).
#include "TerrainDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::terrain::OneInput(data, size);
  return 0;
}
