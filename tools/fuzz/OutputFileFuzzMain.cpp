// libFuzzer entry of the solver output reader fuzzer (see OutputFileFuzz.h).
#include "OutputFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneOutputFileInput(data, size);
  return 0;
}
