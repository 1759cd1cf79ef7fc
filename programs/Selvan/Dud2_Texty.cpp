// The Czech report texts of the sheeting check's units, text n at index n - 1. They live apart from
// the units, so that the report-text catalogue can read them without registering the units.
#include "Dud2_Texty.h"

// Each function hands out one unit's report texts by constant reference to a vector built on its
// first call and kept to the program's end. A text is known only by its place, so the lists share
// one rule: text n stays at index n - 1. A new text goes at the end, and one no longer used keeps
// its place, because a text taken out or put in between would shift the later ones without any
// error at compile time. The functions share no data and can be called in any order.
const std::vector<std::string>& Dud2BaseCzechTexts() {
  // Texts that read alike keep separate places: "[kN]" is both 13 and 16, "[kPa]" both 31 and 40.
  // Merging them would move what follows. Texts 3 and 48 end in an open bracket and no text here
  // closes it, so the code that writes them must. Text 49 spells out the limit of 20 calculations,
  // so it has to change together with that limit.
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
  // The reference stays valid after the call, so a caller may keep it; binding it to a plain
  // vector would copy the strings.
  return texts;
}

const std::vector<std::string>& Dud2StabCzechTexts() {
  // Texts 3 and 4 are both padded with blanks to eight characters; trimming one changes its width
  // against the other. Some headings are split over two texts, as "Stupeň" (12) and "stability"
  // (15), and must be translated as a pair.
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

// Built on first use rather than at program start, so a call made while another unit's globals are
// being initialised still gets the full list.
const std::vector<std::string>& Dud2GeometrieCzechTexts() {
  // Labels end in a blank and units begin with one, so label, value and unit join without further
  // spacing: texts 2 and 3 around 0.8 give "Průměr pilot d = 0.8 m". The sheet pile names stand in
  // two runs, 7 to 11 and 32 to 42, so one offset cannot reach them all: the fifth name is at
  // index 10, the sixth at index 31. Units 16 and 18 are plain m2 and m4, while 21 and 23 are per
  // metre of wall; they are not interchangeable.
  static const std::vector<std::string> texts{
      "Typ průřezu : ",                    // 1
      "Průměr pilot d = ",                 // 2
      " m",                                // 3
      "Osová vzdálenost pilot a = ",       // 4
      "Materiál : ",                       // 5
      "Tloušťka stěny t = ",               // 6
      "Štětovnice Ian 436 x 130 x 7,5 mm",  // 7
      "Štětovnice IIn 436 x 157 x 9,5 mm",  // 8
      "Štětovnice IIIn 436 x 168 x 13,0 mm",  // 9
      "Štětovnice 22 536 x 190 x 10,0 mm",  // 10
      "Pažnice 6100930 256 x 41 x 3,0 mm",  // 11
      "Průřez : ",                         // 12
      "Osová vzdálenost profilů a = ",     // 13
      "Šířka průřezu b1 = ",               // 14
      "Plocha průřezu A = ",               // 15
      " m2",                               // 16
      "Moment setrvačnosti I = ",          // 17
      " m4",                               // 18
      "Koeficient redukce tlaku pod dnem výkopu = ",  // 19
      "Plocha průřezu na 1 m stěny A = ",  // 20
      " m2/m",                             // 21
      "Moment setrvačnosti na 1 m stěny I = ",  // 22
      " m4/m",                             // 23
      "Modul pružnosti E = ",              // 24
      " MPa",                              // 25
      "Modul pružnosti ve smyku G = ",     // 26
      "Geometrie konstrukce",              // 27
      "Délka stěny l = ",                  // 28
      "Celková délka stěny l = ",          // 29
      "Úsek č. ",                          // 30
      ", délka úseku = ",                  // 31
      "Štětovnice VL 503 500 x 340 x 9,7 mm",  // 32
      "Štětovnice VL 503K 500 x 340 x 10,0 mm",  // 33
      "Štětovnice VL 503Z 500 x 340 x 10,0 mm",  // 34
      "Štětovnice VL 602L 600 x 310 x 8,0 mm",  // 35
      "Štětovnice VL 602 600 x 310 x 8,2 mm",  // 36
      "Štětovnice VL 603 600 x 310 x 9,7 mm",  // 37
      "Štětovnice VL 603K 600 x 310 x 10,0 mm",  // 38
      "Štětovnice VL 603Z 600 x 310 x 10,0 mm",  // 39
      "Štětovnice VL 604 600 x 380 x 10,5 mm",  // 40
      "Štětovnice VL 604D 600 x 380 x 11,5 mm",  // 41
      "Štětovnice VL 605 600 x 410 x 12,8 mm",  // 42
  };
  return texts;
}

const std::vector<std::string>& Dud2HloubeniCzechTexts() {
  // Text 4 is a label that needs a soil name after it, while text 5 is a whole sentence for a fill
  // with no soil assigned. The one unit, text 3, fits both lengths, 2 and 6.
  static const std::vector<std::string> texts{
      "Hloubení",                               // 1 title
      "Hloubka výkopu h = ",                    // 2
      " m",                                     // 3
      "Zemina navážky : ",                      // 4
      "V navážce není přiřazena žádná zemina!",  // 5
      "Mocnost navážky = ",                     // 6
  };
  return texts;
}

const std::vector<std::string>& Dud2ModulKhCzechTexts() {
  // Text 2 is a complete statement for a computed modulus, text 3 the heading of a given course.
  // There are three column names (4 to 6) but two units, since both Kh columns are in "[MN/m3]",
  // index 7.
  static const std::vector<std::string> texts{
      "Modul reakce podloží",                                   // 1 title
      "Modul reakce podloží se počítá z deformačních modulů zemin.",  // 2
      "Zadaný průběh modulu reakce podloží",                    // 3
      "Hloubka",                                                // 4
      "Kh před stěnou",                                         // 5
      "Kh za stěnou",                                           // 6
      "[m]",                                                    // 7
      "[MN/m3]",                                                // 8
  };
  return texts;
}

const std::vector<std::string>& Dud2VnitrStabCzechTexts() {
  // A list of one, so text 1 at index 0 is the only valid access. A further text goes within the
  // same single braces: doubled braces around two literals would be taken as one string made from
  // a pair of pointers.
  static const std::vector<std::string> texts{"Vnitřní stabilita kotev"};
  return texts;
}

const std::vector<std::string>& Dud2VypocetCzechTexts() {
  // Kept as a vector despite its single text, so that it is read in the same way as the longer
  // lists.
  static const std::vector<std::string> texts{"Výpočet fáze"};
  return texts;
}

const std::vector<std::string>& Dud2ToStabCzechTexts() {
  static const std::vector<std::string> texts{"Tuhé těleso - pažicí stěna"};
  return texts;
}
