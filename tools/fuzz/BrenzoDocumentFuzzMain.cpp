// libFuzzer entry of the finite-element document fuzzer (see BrenzoDocumentFuzz.h). The mesh
// creates a generator and an optimizer by class id; reading never runs them, so stand-ins are
// registered in this process before the first input.
#include "BrenzoDocumentFuzz.h"
#include "MeshStandIns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::RegisterMeshStandIns();
  velt::fuzz::brenzo::OneInput(data, size);
  return 0;
}
