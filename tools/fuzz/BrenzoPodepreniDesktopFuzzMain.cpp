// libFuzzer entry of the desktop fuzzer with the finite-element supports layers' drawing settings
// (see DesktopFuzz.h).
#include "Brenzo_NastaveniPodepreni.h"
#include "DesktopFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniPodepreni>(data, size);
  return 0;
}
