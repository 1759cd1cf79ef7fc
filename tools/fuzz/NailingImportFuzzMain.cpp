// libFuzzer entry of the soil-nailing import fuzzer (see NailingImportFuzz.h).
#include "NailingImportFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::nailing_import::OneInput(data, size);
  return 0;
}
