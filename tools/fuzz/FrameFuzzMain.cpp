// libFuzzer entry of the frame result-store fuzzer (see FrameFuzz.h).
#include "FrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneFrameInput(data, size);
  return 0;
}
