// libFuzzer entry of the sheeting-design import fuzzer (see SheetingDesignImportFuzz.h).
#include "SheetingDesignImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::sheetingdesignimport::OneInput(data, size);
  return 0;
}
