#pragma once
// The Czech report texts of the finite-element model's units, apart from the classes that
// register the units: the report-text catalogue compiles this file in without registering them.

#include <cstdint>
#include <string>
#include <vector>

// Each unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& ZahusUzluCzechTexts();
const std::vector<std::string>& BrenzoPritizeniCzechTexts();
const std::vector<std::string>& BrenzoBaseCzechTexts();
const std::vector<std::string>& VolneLinieCzechTexts();
const std::vector<std::string>& VolneUzlyCzechTexts();
const std::vector<std::string>& LinieBaseCzechTexts();
const std::vector<std::string>& BrenzoKotvyCzechTexts();
const std::vector<std::string>& RozhraniExCzechTexts();
const std::vector<std::string>& ZahusLinieCzechTexts();
const std::vector<std::string>& DediraPrvkyCzechTexts();
const std::vector<std::string>& KontaktyCzechTexts();
const std::vector<std::string>& VystupyCzechTexts();
const std::vector<std::string>& PodepreniCzechTexts();
const std::vector<std::string>& OblastiCzechTexts();
const std::vector<std::string>& PodepreniLinieCzechTexts();
