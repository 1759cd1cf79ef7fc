#pragma once
// The Czech report texts of the tunnel model's units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.

#include <cstdint>
#include <string>
#include <vector>

// Each unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& VozevBaseCzechTexts();
const std::vector<std::string>& VozevMonitoryCzechTexts();
const std::vector<std::string>& VozevExcavationCzechTexts();
const std::vector<std::string>& VozevOblastiCzechTexts();
const std::vector<std::string>& VozevOsteniCzechTexts();
