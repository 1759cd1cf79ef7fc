#pragma once
// The Czech report texts of the pile program's units (text n at index n - 1), for the units
// themselves and for the report-text catalogue. A text that the program does not write yet is
// empty.

#include <string>
#include <vector>

const std::vector<std::string>& PilotaBaseCzechTexts();
const std::vector<std::string>& PilotaVypoctySvIncCzechTexts();
const std::vector<std::string>& PilotaVypoctyVdIncCzechTexts();
const std::vector<std::string>& PilotaGeometrieCzechTexts();
const std::vector<std::string>& PilotaVrstvyCzechTexts();
const std::vector<std::string>& PilotaSvislaUnosCzechTexts();
const std::vector<std::string>& PilotaVodorUnosCzechTexts();
const std::vector<std::string>& PilotaMKPSvislaUnosCzechTexts();
