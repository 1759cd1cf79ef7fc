// libFuzzer entry of the pile document fuzzer (see PileDocumentFuzz.h).
#include "PileDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::pile::OneInput(data, size);
  return 0;
}
