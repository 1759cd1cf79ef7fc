// libFuzzer entry of the footing import fuzzer (see FootingImportFuzz.h).
#include "FootingImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::footing_import::OneInput(data, size);
  return 0;
}
