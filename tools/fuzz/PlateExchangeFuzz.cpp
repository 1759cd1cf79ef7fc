// libFuzzer entry for the plate exchange file: any bytes as an input part. A file the reader
// accepts is analysed when it is small; neither may crash, leak or read outside its arrays.

#include "PlateSolver.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velt::platesolver;
  std::vector<unsigned char> bytes(data, data + size);
  PlateModel model;
  if (ParseExchangeInput(bytes, model) != kRunOk) return 0;
  if (model.nodes.size() > 400 || model.load_case_codes.size() > 8) return 0;
  PlateResults results;
  if (AnalysePlate(model, nullptr, results) == kRunOk) (void)FormatExchangeResults(model, results);
  return 0;
}
