#pragma once
// The Czech report texts of the analysis settings' and results' units, apart from the classes
// that register the units: the report-text catalogue compiles this file in without registering them.

#include <cstdint>
#include <string>
#include <vector>

// Each unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& DataVypocetCzechTexts();
const std::vector<std::string>& VysledkyCzechTexts();
// The two legend lines of a printed results drawing: the quantity, and its range.
const std::vector<std::string>& BrenzoTiskCzechTexts();

// The user-interface names of result quantities 0-43.
extern const char* const kVysledkyQuantityNames[44];
// The report-text number of quantity 0-43 in the results' unit, 0 for a quantity without name.
std::int32_t VysledkyQuantityTextNumber(std::int32_t Q);
