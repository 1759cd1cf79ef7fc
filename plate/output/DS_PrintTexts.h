#pragma once
// The report texts of the plate program's printed drawings: the header lines that say what a
// printed drawing, graph or point list shows. The wording is the program's own; the places ("%d",
// "%s") are filled in order and the text is never a format of the C library.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::plate {

inline constexpr char kDSPrintTextUnit[] = "OBI_DS_PRINT_PAS";
// The first id of the print's report texts (texts 1 to 12 follow it).
extern std::int32_t DSPrintTextBase;
// The Czech wording of the twelve texts, for the report-text catalogue.
const std::vector<std::string>& DSPrintCzechTexts();

}  // namespace velt::plate
