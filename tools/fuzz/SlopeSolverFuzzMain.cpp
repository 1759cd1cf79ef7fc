// libFuzzer entry of the reinforced-slope solver fuzzer (see SlopeSolverFuzz.h).
#include "SlopeSolverFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneSlopeInput(data, size);
  return 0;
}
