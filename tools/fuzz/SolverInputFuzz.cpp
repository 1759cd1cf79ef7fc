// libFuzzer entry for the solver input reader and the stage set-up: any bytes as a stage file.
// Either may stop the run with a message, but must neither crash nor leak.

#include "prepost/Reader.h"
#include "prepost/Stage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fesolver::ReadInputBuffer(data, size, velt::fesolver::SetUpStageOfMode);
  return 0;
}
