// libFuzzer entry of the desktop fuzzer with the finite-element topology layers' drawing settings
// (see DesktopFuzz.h).
#include "Brenzo_NastaveniDediraPrvky.h"
#include "Brenzo_NastaveniKotvy.h"
#include "Brenzo_NastaveniPritizeni.h"
#include "Brenzo_NastaveniTopologie.h"
#include "DesktopFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DesktopInputWith<TNastaveniVolneUzly, TNastaveniBody, TNastaveniVolneLinie, TNastaveniHrany,
                                  TNastaveniTestTopo, TNastaveniBodySite,
                                  TNastaveniAktivace, TNastaveniZahusUzlu, TNastaveniZahusLinie,
                                  TNastaveniDediraPrvky,
                                  velt::fem::TNastaveniKotev, TNastaveniMKPPritizeni>(data, size);
  return 0;
}
