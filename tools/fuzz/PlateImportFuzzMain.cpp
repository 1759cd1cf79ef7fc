// libFuzzer entry of the plate's DOS import fuzzer (see PlateImportFuzz.h).
#include "PlateImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::plateimport::OneInput(data, size);
  return 0;
}
