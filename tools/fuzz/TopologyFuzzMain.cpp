// libFuzzer entry of the finite-element topology fuzzer (see TopologyFuzz.h).
#include "TopologyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::OneTopologyInput(data, size);
  return 0;
}
