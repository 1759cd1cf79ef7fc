// libFuzzer entry of the settlement-document fuzzer (see SettlementDocumentFuzz.h).
#include "SettlementDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fuzz::settlement::OneInput(Data, Size);
  return 0;
}
