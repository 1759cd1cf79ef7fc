// libFuzzer entry of the sheeting-check import fuzzer (see SheetingImportFuzz.h).
#include "SheetingImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::sheetingimport::OneInput(data, size);
  return 0;
}
