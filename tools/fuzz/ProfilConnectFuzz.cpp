// libFuzzer entry of the profile-transfer fuzzer (see ProfilConnectFuzz.h).
#include "ProfilConnectFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::ProfilConnectInput(data, size);
  return 0;
}
