// libFuzzer entry of the document fuzzer (see DocumentFuzz.h).
#include "DocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneInput(data, size);
  return 0;
}
