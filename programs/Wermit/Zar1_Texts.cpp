// The Czech report texts of the sheeting design's units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.
#include "Zar1_Base.h"
#include "Zar1_Posouzeni.h"

const std::vector<std::string>& Zar1BaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                       // 1 the stage's node
      "Návrh pažení (",                          // 2 the stage's heading, then the job name and ")"
      "Kotvená stěna v patě vetknutá (",         // 3 a variant's title, then the job name and ")"
      "Kotvená stěna v patě volně uložená (",    // 4
      "Součinitel redukce pasivního tlaku : ",   // 5
      "Výpočet s minimálním dimenzačním tlakem",  // 6
      "Výpočet bez minimálního dimenzačního tlaku",  // 7
      "Hloubka nulového bodu pod dnem jámy u = ",  // 8
      " m",                                      // 9
      "Součinitel aktivního tlaku Ka = ",        // 10
      "Součinitel pasivního tlaku Kp = ",        // 11
      "Konstrukce nebyla spočtena, nepodařilo se najít korektní řešení.",  // 12
      "Průběhy po délce stěny",                  // 13 the section of the courses
      "Zatížení, posouvající síla a moment po délce stěny",  // 14
      "Hloubka",                                 // 15
      "Zatížení",                                // 16
      "Posouv. síla",                            // 17
      "Moment",                                  // 18
      "[m]",                                     // 19
      "[kPa]",                                   // 20
      "[kN/m]",                                  // 21
      "[kNm/m]",                                 // 22
      "Nekotvená stěna (",                       // 23
      "Součinitel redukce pasivního tlaku : ",   // 24
      "Hydraulický gradient : ",                 // 25
      "Aktivní tlak",                            // 26
      "Pasivní tlak",                            // 27
      "Výsledky návrhu",                         // 28 the section of the results
      "Síly v kotvách",                          // 29
      "Číslo",                                   // 30
      "Síla",                                    // 31
      "[kN]",                                    // 32
      "Maximální posouvající síla = ",           // 33
      " kN/m",                                   // 34
      "Maximální moment = ",                     // 35
      " kNm/m",                                  // 36
      "Délka vetknutí = ",                       // 37
      "Délka stěny = ",                          // 38
      "Posouzení č. %d",                         // 39 a variant's report in the report tree
      "Návrh pažení",                            // 40 the document's node
  };
  return texts;
}

const std::vector<std::string>& Zar1GeometrieCzechTexts() {
  static const std::vector<std::string> texts{
      "Geometrie konstrukce",                      // 1 the node
      "Geometrie konstrukce",                      // 2 the heading
      "Hloubka jámy h = ",                         // 3
      " m",                                        // 4
      "Parametry zeminy pod dnem jámy :",          // 5
      "Objemová tíha = ",                          // 6
      " kN/m3",                                    // 7
      "Úhel vnitřního tření = ",                   // 8
      " °",                                        // 9
      "Úhel tření konstrukce-zemina, aktivní = ",  // 10
      "Úhel tření konstrukce-zemina, pasivní = ",  // 11
      "Nekotvená stěna",                           // 12
  };
  return texts;
}

const std::vector<std::string>& Zar1ZadanyTlakCzechTexts() {
  static const std::vector<std::string> texts{
      "Zadaný tlak",                         // 1 the node
      "Zadaný průběh aktivního tlaku",       // 2 the heading
      "Nejsou zadány body průběhu tlaku.",   // 3
      "Tlak v úrovni dna jámy Ta = ",        // 4
      " kPa",                                // 5
      "Číslo",                               // 6
      "Hloubka",                             // 7
      "Tlak",                                // 8
      " ",                                   // 9 the number column has no unit
      "[m]",                                 // 10
      "[kPa]",                               // 11
  };
  return texts;
}

const std::vector<std::string>& Zar1PosouzeniCzechTexts() {
  static const std::vector<std::string> texts{
      "Výsledky návrhu",  // 1 the variant list's node
  };
  return texts;
}
