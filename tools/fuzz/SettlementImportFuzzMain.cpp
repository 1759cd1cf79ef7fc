// libFuzzer entry of the settlement import fuzzer (see SettlementImportFuzz.h).
#include "SettlementImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fuzz::settlement_import::OneInput(Data, Size);
  return 0;
}
