// libFuzzer entry of the desktop fuzzer with the tunnel monitors' drawing settings (see
// DesktopFuzz.h).
#include "DesktopFuzz.h"
#include "VozevZ_NastaveniMonitory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniMonitory>(data, size);
  return 0;
}
