// libFuzzer entry of the excavation-settlement document fuzzer (see ExcavationDocumentFuzz.h).
#include "ExcavationDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::excavation::OneInput(data, size);
  return 0;
}
