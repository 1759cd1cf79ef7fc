// libFuzzer entry of the desktop fuzzer with the sheeting check's drawing settings (see
// DesktopFuzz.h).
#include "DesktopFuzz.h"
#include "Dud2N_Nastaveni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniDud2_Geometrie, TNastaveniDud2_Hloubeni, TNastaveniDud2_Podpory,
                               TNastaveniModulKh, TNastaveniDud2_VnitrStab>(data, size);
  return 0;
}
