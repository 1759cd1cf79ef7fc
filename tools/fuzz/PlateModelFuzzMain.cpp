// libFuzzer entry of the plate model fuzzer (see PlateModelFuzz.h).
#include "PlateModelFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OnePlateModelInput(data, size);
  return 0;
}
