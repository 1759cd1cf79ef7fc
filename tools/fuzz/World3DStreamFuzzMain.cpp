// libFuzzer entry of the 3-D world stream fuzzer (see World3DStreamFuzz.h).
#include "World3DStreamFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneWorld3DStreamInput(data, size);
  return 0;
}
