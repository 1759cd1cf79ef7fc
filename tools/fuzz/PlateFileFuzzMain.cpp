// libFuzzer entry of the plate data file fuzzer (see PlateFileFuzz.h).
#include "PlateFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::PlateFileInput(data, size);
  return 0;
}
