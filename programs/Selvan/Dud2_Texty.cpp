// The Czech report texts of the document's units: text n at index n - 1.
#include "Dud2_Base.h"

const std::vector<std::string>& Dud2BaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Fáze ",                                          // 1 stage title, then its number
      "Vstupní data fáze č. ",                          // 2 stage heading
      " (",                                             // 3
      "Konstrukce je nestabilní - změňte zadání.",      // 4
      "Konstrukce není spočtena.",                      // 5
      "Celkový provedený počet iterací modulu reakce podloží - ",  // 6
      "Podpory",                                        // 7
      "Hloubka",                                        // 8
      "Deformace",                                      // 9
      "Síla v podpoře",                                 // 10
      "[m]",                                            // 11
      "[mm]",                                           // 12
      "[kN]",                                           // 13
      "Kotvy",                                          // 14
      "Síla v kotvě",                                   // 15
      "[kN]",                                           // 16
      "Extrémy vnitřních sil",                          // 17
      "Maximální posouvající síla = ",                  // 18
      " kN/m",                                          // 19
      "Maximální moment = ",                            // 20
      " kNm/m",                                         // 21
      "Výsledky výpočtu fáze č. ",                      // 22
      "Mezní tlaky",                                    // 23
      "Aktivní, klidové a pasivní tlaky na stěnu",      // 24
      "Aktivní před",                                   // 25
      "Klidový před",                                   // 26
      "Pasivní před",                                   // 27
      "Aktivní za",                                     // 28
      "Klidový za",                                     // 29
      "Pasivní za",                                     // 30
      "[kPa]",                                          // 31
      "Výsledky podél stěny",                           // 32
      "Moduly reakce podloží, deformace a vnitřní síly",  // 33
      "Kh před",                                        // 34
      "Kh za",                                          // 35
      "Tlak",                                           // 36
      "Posouvající síla",                               // 37
      "Moment",                                         // 38
      "[MN/m3]",                                        // 39
      "[kPa]",                                          // 40
      "[kN/m]",                                         // 41
      "[kNm/m]",                                        // 42
      "Podpory, kotvy a extrémy",                       // 43
      "Výsledky fáze (nespočteno)",                     // 44
      "Výsledky fáze",                                  // 45
      "Vnitřní stabilita kotev",                        // 46
      "Pažení",                                         // 47
      "Posouzení pažení (",                             // 48
      "Po 20 výpočtech nebylo dosaženo rovnováhy pružně-plastických pružin; výsledky jsou z posledního výpočtu.",  // 49
  };
  return texts;
}

const std::vector<std::string>& Dud2StabCzechTexts() {
  static const std::vector<std::string> texts{
      "Zemní bloky kotev",           // 1
      "Kotva",                       // 2
      "   |E|  ",                    // 3
      "   G    ",                    // 4
      "Započtené",                   // 5
      "č.",                          // 6
      "[kN/m]",                      // 7
      "kotvy",                       // 8
      "Síly v kotvách",              // 9
      "Síla v kotvě",                // 10
      "Max. síla",                   // 11
      "Stupeň",                      // 12
      "[kN]",                        // 13
      "[kN]",                        // 14
      "stability",                   // 15
      "Vnitřní stabilita kotev: ",   // 16
      "Zemní bloky kotev",           // 17
      "Síly v kotvách",              // 18
  };
  return texts;
}
