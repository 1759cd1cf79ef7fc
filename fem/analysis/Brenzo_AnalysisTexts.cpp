// The Czech report texts of the analysis settings' and results' units, apart from the classes
// that register the units: the report-text catalogue compiles this file in without registering them.
#include "Brenzo_AnalysisTexts.h"

// The index is the quantity number, so the six empty entries (9, 10, 12, 13, 18 and 19) hold the
// later names in place; dropping one would shift every name behind it. The empty entries must
// match the quantities for which VysledkyQuantityTextNumber answers 0, because VysledkyCzechTexts
// chooses the names to copy by that number and not by looking at the string.
const char* const kVysledkyQuantityNames[44] = {
    "Def X", "Def Z", "Def X spočt.", "Def Z spočt.", "Def X 1.fáze", "Def Z 1.fáze", "Sigma X", "Sigma Z",
    "Sigma Y", "", "", "Tau XZ Eff", "", "", "dTau XZ Eff", "Eps X", "Eps Z", "Eps ZZ", "", "", "Eps XZ",
    "SigmaEq Eff", "EpsEq", "dSigma X Eff", "dSigma Z Eff", "Sigma 1 Eff", "Sigma 2 Eff", "Sigma 3 Eff", "Eps 1",
    "Eps 3", "Eps V", "SigmaM", "PorePress", "SigmaM Eff", "Sigma X Eff", "Sigma Z Eff", "Sigma Y Eff",
    "EpsEq Plast", "Eps X Plast", "Eps Z Plast", "Eps ZZ Plast", "Eps XZZ Plast", "Eps ZZZ Plast", "Eps XZ Plast"};

// Skips the unnamed quantities so that the 38 named ones get the unbroken numbers 9 to 46.
// Quantity 8 gives 17, 11 gives 18, 14 gives 19, 17 gives 22, 20 gives 23 and 43 gives 24 + 22 =
// 46. Q must not be negative, as the first test looks only at the upper end.
std::int32_t VysledkyQuantityTextNumber(std::int32_t Q) {
  if (Q <= 8) return 9 + Q;
  if (Q == 11) return 18;
  if (Q == 14) return 19;
  if (Q >= 15 && Q <= 17) return 20 + (Q - 15);
  if (Q == 20) return 23;
  if (Q >= 21 && Q <= 43) return 24 + (Q - 21);
  return 0;
}

// The order is fixed, since report code asks for a text by its position: the first 15 are
// enumeration values in value order, the heading is text 16 and the last line text 58. A text
// inserted in the middle renumbers all behind it.
const std::vector<std::string>& DataVypocetCzechTexts() {
  static const std::vector<std::string> texts = {
      "Newton-Raphson",
      "Arc-length",
      "neměnit",
      "po každé iteraci",
      "po každém výp. kroku",
      "iterovat",
      "neiterovat",
      "redukovat c",
      "redukovat fi",
      "redukovat c, fi",
      "Crisfield",
      "konzistentně linearizovaná",
      "určit z výp. kroku",
      "přiřadit z předchozí fáze",
      "zadat",
      "Nastavení výpočtu",
      "Obecné nastavení",
      "Metoda výpočtu: ",
      "(Typ matice tuhosti: elastická)",
      "(Typ matice tuhosti: tečná)",
      "Změna matice tuhosti: %s %s",
      "Max. počet iterací pro jeden výp. krok = %d",
      "Počáteční výp. krok                    = %s",
      "Tolerance chyby posunutí          = %s",
      "Tolerance chyby nevyrovnaných sil = %s",
      "Tolerance chyby energie           = %s",
      "Redukční faktor      = %s",
      "Min. redukční faktor = %s",
      "Redukce parametrů zeminy: %s",
      "Výpočet respektuje materiálová rozhraní",
      "Výpočet nerespektuje materiálová rozhraní",
      "Nastavení Newton-Raphson",
      "Relaxační faktor = %d",
      "Max. počet relaxací pro jeden výp. krok = %d",
      "Min. počet iterací pro jeden výp. krok  = %d",
      "Max. počet relaxací redukčního faktoru = %d",
      "Nastavení Arc-length",
      "Metoda výpočtu: %s",
      "Délka oblouku: %s",
      "Délka oblouku je optimalizována.",
      "Optimální počet iterací v 1. výp. kroku = %d",
      "Délka oblouku není optimalizována.",
      "Poměr zatížení/posun = %s",
      "Poměr zatížení/posun je optimalizován.",
      "Poměr zatížení/posun není optimalizován.",
      "Relaxační faktor           = %d",
      "Maximální počet relaxací   = %d",
      "Maximální počet výp. kroků = %d",
      "Ve výpočtu je použita Line search",
      "Způsob řešení Line search: %s",
      "Tolerance chyby nevyrovnaných sil  = %s",
      "Max. počet iterací pro Line search = %d",
      "Line search limit - minimum        = %s",
      "Line search limit - maximim        = %s",
      "Ve výpočtu není použita Line search",
      "Nastavení plasticity",
      "Tolerance chyby návratu na plochu plasticity = %s",
      "Max. počet iterací pro jeden plastický krok  = %d",
  };
  return texts;
}

const std::vector<std::string>& VysledkyCzechTexts() {
  static const std::vector<std::string> texts = [] {
    // Exactly eight general texts must stand here, because the quantities are numbered from 9.
    std::vector<std::string> t = {"Veličiny v uzlech sítě:", "Minimum = ", "Maximum = ", "Čís.", "uzlu",
                                  "Výsledky", "Výsledky výpočtu", "Výsledky nejsou k dispozici!"};
    // Ascending q keeps position and number in step: quantity 11 is the tenth name added, lands at
    // index 17 and so is text 18.
    for (std::int32_t q = 0; q <= 43; ++q)
      if (VysledkyQuantityTextNumber(q)) t.push_back(kVysledkyQuantityNames[q]);
    return t;
  }();
  return texts;
}

const std::vector<std::string>& BrenzoTiskCzechTexts() {
  static const std::vector<std::string> texts = {"Veličina: ", "%s: min: %s%s; max: %s%s"};
  return texts;
}
