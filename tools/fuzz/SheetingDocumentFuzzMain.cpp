// libFuzzer entry of the sheeting-check document fuzzer (see SheetingDocumentFuzz.h).
#include "SheetingDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::sheeting::OneInput(data, size);
  return 0;
}
