#pragma once
// The Czech report texts of the terrain program's three report-text units, apart from the units
// themselves, so that the catalogue of report texts links them without registering the units.

#include <string>
#include <vector>

// "OBI_RIRUZ_BASE_PAS", texts 1 to 3.
const std::vector<std::string>& RiruzBaseCzechTexts();
// "OBI_RIRUZ_VYSTUPY_PAS", texts 1 to 70.
const std::vector<std::string>& RiruzVystupyCzechTexts();
// "OBI_RIRUZ_TEXTVYSTUP_PAS", text 1.
const std::vector<std::string>& RiruzTextVystupCzechTexts();
