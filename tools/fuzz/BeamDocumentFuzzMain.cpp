// libFuzzer entry of the beam-on-subsoil document fuzzer (see BeamDocumentFuzz.h).
#include "BeamDocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::beam::OneInput(data, size);
  return 0;
}
