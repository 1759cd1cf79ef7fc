// libFuzzer entry of the sheeting-design document fuzzer (see SheetingDesignFuzz.h).
#include "SheetingDesignFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::sheetingdesign::OneInput(data, size);
  return 0;
}
