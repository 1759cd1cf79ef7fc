// The Czech report texts of the settlement program's units, apart from the classes that register
// the units: the report-text catalogue compiles this file in without registering them.
#include "Deviru_Texts.h"

const std::vector<std::string>& DeviruBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Fáze budování č. ",                                                     // 1 the stage's node, then its number
      "Vstupní data - fáze budování č. %d (",                                  // 2 a later stage's heading
      "Výsledky výpočtu sednutí",                                              // 3 the summary's heading
      "Maximální sednutí v této fázi                 s max = ",                // 4
      " mm",                                                                   // 5
      "Maximální hloubka deformační zóny v této fázi h max = ",                // 6
      " m",                                                                    // 7
      "Maximální celkové sednutí od počátku budování s max = ",                // 8
      "Maximální sednutí                 s max = ",                            // 9
      "Maximální hloubka deformační zóny h max = ",                            // 10
      "Hloubka deformační zóny je větší než hloubka vygenerované sítě.",       // 11
      "Doporučujeme zadat hlubší síť - výsledky neodpovídají skutečnosti.",    // 12
      "Výpočet sednutí - 1. fáze budování",                                    // 13 the first stage's preview
      "První fáze budování je výchozím stavem,",                               // 14
      "sednutí se v ní nepočítá.",                                             // 15
      "Výsledky - fáze budování č. %d (",                                      // 16 the results' heading
      "Sednutí ve sloupcích sítě",                                             // 17 the table's title
      "Sednutí a hloubka deformační zóny ve sloupcích sítě",                   // 18 the table's heading
      "Celkové",                                                               // 19
      "Souřadnice x",                                                          // 20
      "Sednutí",                                                               // 21
      "Hloubka zóny",                                                          // 22
      "sednutí [mm]",                                                          // 23
      "[m]",                                                                   // 24
      "[mm]",                                                                  // 25
      "Souhrn výsledků",                                                       // 26 the summary's title
      "Výsledky výpočtu",                                                      // 27 the results' report
      "Sednutí",                                                               // 28 the document's node
      "Sednutí (",                                                             // 29 the document's heading
  };
  return texts;
}

const std::vector<std::string>& DeviruNastaveniCzechTexts() {
  static const std::vector<std::string> texts{
      "Nastavení sítě",  // 1 the record's node
  };
  return texts;
}

const std::vector<std::string>& DeviruNastaveniKresbyCzechTexts() {
  static const std::vector<std::string> texts{
      "Nastavení grafických výstupů",  // 1 the list's node
  };
  return texts;
}

