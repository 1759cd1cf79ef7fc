#pragma once
// The Czech report texts of the settlement program's units, text n at index n - 1.

#include <string>
#include <vector>

const std::vector<std::string>& DeviruBaseCzechTexts();
const std::vector<std::string>& DeviruNastaveniCzechTexts();
const std::vector<std::string>& DeviruNastaveniKresbyCzechTexts();
