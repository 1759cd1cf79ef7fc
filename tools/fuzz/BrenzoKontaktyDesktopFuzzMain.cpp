// libFuzzer entry of the desktop fuzzer with the finite-element contacts layer's drawing settings
// (see DesktopFuzz.h).
#include "Brenzo_NastaveniKontakty.h"
#include "DesktopFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniKontakty>(data, size);
  return 0;
}
