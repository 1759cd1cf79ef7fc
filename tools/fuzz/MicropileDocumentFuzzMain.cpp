// libFuzzer entry of the micropile-document fuzzer (see MicropileDocumentFuzz.h).
#include "MicropileDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fuzz::micropile::OneInput(Data, Size);
  return 0;
}
