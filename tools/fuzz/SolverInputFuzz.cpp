// libFuzzer entry for the solver input reader: any bytes as a stage file. The reader may stop the
// run with a message, but must neither crash nor leak.

#include "prepost/Reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fesolver::ReadInputBuffer(data, size);
  return 0;
}
