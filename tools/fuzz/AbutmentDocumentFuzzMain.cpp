// libFuzzer entry of the bridge-abutment document fuzzer (see AbutmentDocumentFuzz.h).
#include "AbutmentDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fuzz::abutment::OneInput(Data, Size);
  return 0;
}
