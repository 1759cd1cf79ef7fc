// libFuzzer entry of the soil-nailing document fuzzer (see NailingDocumentFuzz.h).
#include "NailingDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::nailing::OneInput(data, size);
  return 0;
}
