// libFuzzer entry of the plate results fuzzer (see PlateResultsFuzz.h).
#include "PlateResultsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OnePlateResultsInput(data, size);
  return 0;
}
