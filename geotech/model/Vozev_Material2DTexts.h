#pragma once
// The Czech report texts of the two-dimensional materials' unit, apart from the class that
// registers it: the report-text catalogue links this file without registering the unit.

#include <cstdint>
#include <string>
#include <vector>

// Each unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& VozevMaterial2DCzechTexts();
