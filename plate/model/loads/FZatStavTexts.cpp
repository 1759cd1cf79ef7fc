// The Czech report texts of the combination report, apart from the class that registers the unit:
// the report-text catalogue compiles this file in without registering it.
#include <string>
#include <vector>

const std::vector<std::string>& FZatStavCzechTexts() {
  static const std::vector<std::string> texts{
      "Kombinace č. ",     // 1 a combination's heading, then its position, ": " and its name
      "Typ kombinace : ",  // 2 then the type label
      "Předpis : ",        // 3 then the formula
  };
  return texts;
}
