// libFuzzer entry of the lining file's fuzzer (see LiningFileFuzz.h).
#include "LiningFileFuzz.h"
#include "MeshStandIns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::RegisterMeshStandIns();
  velt::fuzz::liningfile::OneInput(data, size);
  return 0;
}
