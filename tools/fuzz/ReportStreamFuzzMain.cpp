// libFuzzer entry of the report-stream fuzzer (see ReportStreamFuzz.h).
#include "ReportStreamFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velt::fuzz::ReportStreamInput(data, size);
  return 0;
}
