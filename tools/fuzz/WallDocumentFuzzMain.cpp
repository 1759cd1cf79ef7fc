// libFuzzer entry of the wall-document fuzzer (see WallDocumentFuzz.h).
#include "WallDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fuzz::walls::OneInput(Data, Size);
  return 0;
}
