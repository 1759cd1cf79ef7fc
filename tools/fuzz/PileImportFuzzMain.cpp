// libFuzzer entry of the pile import fuzzer (see PileImportFuzz.h).
#include "PileImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::pile_import::OneInput(data, size);
  return 0;
}
