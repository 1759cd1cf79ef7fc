// libFuzzer entry of the object-stream fuzzer (see FrameworkFuzz.h).
#include "FrameworkFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneInput(data, size);
  return 0;
}
