// libFuzzer entry of the desktop fuzzer with the drawing settings of the tunnel excavation, region
// and placed-linings layers (see DesktopFuzz.h).
#include "DesktopFuzz.h"
#include "VozevN_NastaveniExcavation.h"
#include "VozevN_NastaveniOsteni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniExcavation, TNastaveniOblastiExcavation, TNastaveniVozevOsteni>(data, size);
  return 0;
}
