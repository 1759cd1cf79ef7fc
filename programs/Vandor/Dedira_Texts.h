#pragma once
// The Czech report texts of the beam program's units, text n at index n - 1.

#include <string>
#include <vector>

const std::vector<std::string>& DediraBaseCzechTexts();
const std::vector<std::string>& DediraGeometrieCzechTexts();
const std::vector<std::string>& DediraPodporyCzechTexts();
const std::vector<std::string>& DediraReakcePodlCzechTexts();
const std::vector<std::string>& DediraZatStavyCzechTexts();
const std::vector<std::string>& DediraVysledkyCzechTexts();
const std::vector<std::string>& DediraVypocetCzechTexts();
