#pragma once
// The Czech report texts of the sheeting check's units (text n at index n - 1), for the units
// themselves and for the report-text catalogue.

#include <string>
#include <vector>

const std::vector<std::string>& Dud2BaseCzechTexts();
const std::vector<std::string>& Dud2StabCzechTexts();
const std::vector<std::string>& Dud2VypocetCzechTexts();
const std::vector<std::string>& Dud2GeometrieCzechTexts();
const std::vector<std::string>& Dud2HloubeniCzechTexts();
const std::vector<std::string>& Dud2ModulKhCzechTexts();
const std::vector<std::string>& Dud2VnitrStabCzechTexts();
// Text 1: the name of the wall's rigid body in the slope-stability task.
const std::vector<std::string>& Dud2ToStabCzechTexts();
