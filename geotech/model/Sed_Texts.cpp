// The Czech report texts of the settlement loads', surcharges' and water's units, apart from the
// classes that register the units: the report-text catalogue compiles this file in without
// registering them.
#include "Sed_Pritizeni.h"
#include "Sed_Voda.h"
#include "Sed_Zatizeni.h"

const std::vector<std::string>& SedZatizeniCzechTexts() {
  static const std::vector<std::string> texts = {"Zatížení", "Název", "Typ", "N  ", "Mx ",
                                                  "My ", "Hx ", "Hy ", "Výpočtové", "Provozní"};
  return texts;
}

const std::vector<std::string>& SedPritizeniCzechTexts() {
  static const std::vector<std::string> texts = {
      "Přitížení", "Plošná přitížení v okolí základu", "Název", "Střed", "Rozměr", "Natoč.", "Velik. ", "Hloubka",
      "X [m]", "Y [m]", " X [m]", " Y [m]", "[st.] ", "[kN/m2]", "  [m]  "};
  return texts;
}

const std::vector<std::string>& SedVodaCzechTexts() {
  static const std::vector<std::string> texts = {
      "HPV a nestlač. podl.", "Hladina podzemní vody je v hloubce ", " m od původního terénu.",
      "Podzemní voda není přítomna.", "Nestlačitelné podloží je v hloubce "};
  return texts;
}

const std::vector<std::string>& SedZVodaCzechTexts() {
  static const std::vector<std::string> texts = {"HPV", "NP"};
  return texts;
}
