// libFuzzer entry of the packed-folder fuzzer (see PackDirFuzz.h).
#include "PackDirFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::PackDirInput(data, size);
  return 0;
}
