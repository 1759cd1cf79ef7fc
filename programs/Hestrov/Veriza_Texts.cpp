// The Czech report texts of the reinforced-slope units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.
#include "Veriza_Base.h"
#include "Veriza_DataVypocet.h"
#include "Veriza_Nastaveni.h"
#include "Veriza_Verizay.h"

// Texts are asked for by position: text n sits at index n - 1, so OutText(13) in the reinforcement
// report has to find "Délka" at index 12. An entry inserted or removed in the middle would put
// wrong headings over the columns without any error; new texts belong at the end.
const std::vector<std::string>& VerizaVerizayCzechTexts() {
  static const std::vector<std::string> texts{
      "Výztuhy",                    // 1 the node
      "Geometrie výztuh",           // 2
      "Číslo",                      // 3
      "Výška",                      // 4
      "Počátek x",                  // 5
      "Konec x",                    // 6
      "",                           // 7
      " ",                          // 8 the unit row's first cell: a blank, as an empty text is none
      "není zadán",                 // 9 no material
      "Pevnost Rt",                 // 10
      "Návrhová pevnost Rt,d",      // 11
      "-------",                    // 12 a strength without material
      "Délka",                      // 13
      "Materiál",                   // 14
      "Účinná šířka",               // 15
  };
  // The function-local static is built on the first call and lives until the program ends, so the
  // returned reference stays valid. Being built on demand, it can also be used while other units'
  // globals are still being initialised.
  return texts;
}

// Texts 2 and 3 word the two methods, classical and limit states. Texts 6 and 7 word the two
// states of ReduceTangent: the factor divides the tangent of the angle, or the angle itself. Texts
// 4 and 5 end in a colon and a blank, so a value can follow directly.
const std::vector<std::string>& VerizaNastaveniCzechTexts() {
  static const std::vector<std::string> texts{
      "Nastavení výpočtu",                                      // 1
      "Výpočet podle klasické teorie bez redukce parametrů.",   // 2
      "Výpočet podle teorie mezních stavů.",                    // 3
      "Součinitel redukce úhlu vnitřního tření : ",             // 4
      "Součinitel redukce soudržnosti : ",                      // 5
      "Redukuje se tangenta úhlu vnitřního tření.",             // 6
      "Redukuje se úhel vnitřního tření.",                      // 7
  };
  return texts;
}

// Some wordings occur twice under different numbers: 1 and 14, 3 and 17, 9 and 18. They must not
// be merged, since dropping one would renumber all the texts after it. Texts 4 to 8, 25 and 26
// each state a different reason why a calculation gave no usable result.
const std::vector<std::string>& VerizaDataVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      "Výpočet č. ",                                                       // 1
      "Výsledek výpočtu",                                                  // 2
      "Stupeň stability : ",                                               // 3
      "Smyková plocha neprošla kontrolou přípustnosti: na těleso nad ní nepůsobí žádná hnací síla.",  // 4
      "Vychází stupeň stability menší než 0.1.",                           // 5
      "Základna proužku je příliš strmá.",                                 // 6
      "Proužek sesouvajícího se tělesa nemá tíhu.",                        // 7
      "Smyková plocha má méně než dva body.",                              // 8
      "Výpočet nebyl proveden.",                                           // 9
      "Výsledky pro výztuhy:",                                             // 10
      "Číslo",                                                             // 11
      "Průsečík",                                                          // 12
      "Využití",                                                           // 13
      "Výpočet č. ",                                                       // 14
      "Polygonální smyková plocha",                                        // 15
      "Výsledek",                                                          // 16
      "Stupeň stability : ",                                               // 17
      "Výpočet nebyl proveden.",                                           // 18
      "Kruhová smyková plocha",                                            // 19
      "Střed x = ",                                                        // 20
      " [m]",                                                              // 21
      "Střed z = ",                                                        // 22
      "Poloměr R = ",                                                      // 23
      "Výpočty",                                                           // 24
      "Výpočet se nepodařilo provést, výpočetní knihovna není dostupná.",  // 25
      "Smyková plocha má konvexní zlom.",                                  // 26
      "",                                                                  // 27
      "",                                                                  // 28
  };
  return texts;
}

// Text 1 has a %d where the stage number goes, while text 3 stops just before it. Texts 1 and 2
// leave a parenthesis open, so whatever is added after them has to close it.
const std::vector<std::string>& VerizaBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Fáze budování č. %d (",       // 1
      "Vyztužený svah (",            // 2
      "Fáze budování č. ",           // 3
      "Vyztužený svah",              // 4
  };
  return texts;
}
