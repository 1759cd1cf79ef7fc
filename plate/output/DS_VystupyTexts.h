#pragma once
// The Czech report texts of the plate report tree's units: text n at index n - 1 (an empty entry
// is a number the tables do not use). The tree and the input data ("OBI_DS_VYSTUPY_PAS", from 141
// the temperature loads' rows), the output helpers ("OBI_DS_VYSTUP_SUPP_PAS", none) and the
// design ("OBI_DS_VYSTUPY_DIM_PAS").

#include <string>
#include <vector>

namespace velt::plate {

const std::vector<std::string>& DSVystupyCzechTexts();
const std::vector<std::string>& DSVystupSuppCzechTexts();
const std::vector<std::string>& DSVystupyDimCzechTexts();

}  // namespace velt::plate
