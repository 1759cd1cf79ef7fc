#pragma once
// The Czech report texts of the micropile's units (text n at index n - 1), apart from the units,
// so that the report-text catalogue holds them without registering the units.

#include <string>
#include <vector>

const std::vector<std::string>& MPBaseCzechTexts();
const std::vector<std::string>& MPMaterialCzechTexts();
const std::vector<std::string>& MPGeometrieCzechTexts();
const std::vector<std::string>& MPZatizeniCzechTexts();
const std::vector<std::string>& MPVypPrurezCzechTexts();
const std::vector<std::string>& MPVypKorenCzechTexts();
const std::vector<std::string>& HXMikropCzechTexts();
