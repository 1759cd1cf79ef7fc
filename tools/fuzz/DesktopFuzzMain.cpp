// libFuzzer entry of the drawing-settings desktop fuzzer (see DesktopFuzz.h).
#include "DesktopFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInput(data, size);
  return 0;
}
