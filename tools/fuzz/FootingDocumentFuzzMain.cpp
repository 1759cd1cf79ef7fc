// libFuzzer entry of the footing-document fuzzer (see FootingDocumentFuzz.h).
#include "FootingDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fuzz::footing::OneInput(Data, Size);
  return 0;
}
