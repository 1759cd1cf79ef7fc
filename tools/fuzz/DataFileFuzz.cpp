// libFuzzer entry of the converted-file fuzzer (see DataFileFuzz.h).
#include "DataFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DataFileInput(data, size);
  return 0;
}
