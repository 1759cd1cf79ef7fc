// libFuzzer entry of the desktop fuzzer with the tunnel excavation layers' drawing settings (see
// DesktopFuzz.h).
#include "DesktopFuzz.h"
#include "VozevN_NastaveniExcavation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniExcavation, TNastaveniOblastiExcavation>(data, size);
  return 0;
}
