// libFuzzer entry of the DXF reader's fuzzer (see DxfReaderFuzz.h).
#include "DxfReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::DxfReaderInput(data, size);
  return 0;
}
