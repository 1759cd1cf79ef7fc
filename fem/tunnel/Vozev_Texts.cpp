// The Czech report texts of the tunnel model's units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.
#include "Vozev_Texts.h"

const std::vector<std::string>& VozevBaseCzechTexts() {
  static const std::vector<std::string> texts = {"Fáze budování ", "Fáze budování číslo %d:  (Akce - ",
                                                 "Fáze budování", "Výpočet tunelu: (Akce - "};
  return texts;
}

const std::vector<std::string>& VozevMonitoryCzechTexts() {
  static const std::vector<std::string> texts = {"\\Sd\\N1=%s%s", "\\Sd\\N1=%s", ",\\Sd\\N2=%s%s", ",\\Sd\\N2=%s",
                                                 "Monitory"};
  return texts;
}

const std::vector<std::string>& VozevExcavationCzechTexts() {
  static const std::vector<std::string> texts = {
      "oblasti exkavace nezadány", "Exkavace", "Číslo", "Nová", "Název", "Seznam oblastí      ", "Aktuální ",
      "Zbývá    ", "exk.", "NE", "ANO", "vyčerpána"};
  return texts;
}

const std::vector<std::string>& VozevOblastiCzechTexts() {
  static const std::vector<std::string> texts = {"nepropustná", "propustná", "Oblasti", "Číslo", "Přiřazená",
                                                 "Bobt.", "Změna ", "Akt.hodn.", "Tepl.", "obl. ", "zemina",
                                                 "ANO ", "NE "};
  return texts;
}

const std::vector<std::string>& VozevOsteniCzechTexts() {
  static const std::vector<std::string> texts = {"Ostění", "Prozatím nebylo zadáno žádné ostění."};
  return texts;
}
