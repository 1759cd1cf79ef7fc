// The Czech report texts of the beam program's units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.
#include "Dedira_Texts.h"

const std::vector<std::string>& DediraBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Vstupní data",                                   // 1 the stage's node
      "Nosník na podloží (",                            // 2 the stage's heading, then the job name and ")"
      "Výsledky výpočtu",                               // 3 the results output's title
      "Nosník na pružném podloží",                      // 4 the document's node
      "Extrémy - obálka provozních kombinací",          // 5
      "Extrémy - obálka extrémních kombinací",          // 6
      "Maximální ohybový moment    M max = ",           // 7
      " kNm",                                           // 8
      "Minimální ohybový moment    M min = ",           // 9
      "Maximální posouvající síla  |Q| max = ",         // 10
      " kN",                                            // 11
      "Maximální deformace         w max = ",           // 12
      " mm",                                            // 13
      "Maximální napětí v základové spáře  sigma max = ",  // 14
      " kPa",                                           // 15
      " - extrémní kombinace",                          // 16
      " - provozní kombinace",                          // 17
      "Reakce v podporách",                             // 18 then a combination's name
      "Umístění",                                       // 19
      "Moment min.",                                    // 20
      "Moment max.",                                    // 21
      "Síla min.",                                      // 22
      "Síla max.",                                      // 23
      "[m]",                                            // 24
      "[kNm]",                                          // 25
      "[kNm]",                                          // 26
      "[kN]",                                           // 27
      "Výsledky výpočtu nosníku (",                     // 28 the report's title, then the job name and ")"
      "extrémní",                                       // 29
      "provozní",                                       // 30
      "Moduly C1, C2 počítány pro kombinaci :",         // 31
      "Moduly reakce podloží",                          // 32 section
      "Průběh modulů reakce podloží C1, C2",            // 33
      "[m]",                                            // 34
      "[MN/m3]",                                        // 35
      "[MN/m]",                                         // 36
      "Průběhy vnitřních sil a deformací",              // 37 section
      "Průběhy pro ",                                   // 38 then a combination's name
      "Moment",                                         // 39
      "Posouv. síla",                                   // 40
      "Deformace",                                      // 41
      "Pootočení",                                      // 42
      "Napětí",                                         // 43
      "[kNm]",                                          // 44
      "[kN]",                                           // 45
      "[mm]",                                           // 46
      "[mrad]",                                         // 47
      "[kPa]",                                          // 48
      "Reakce v podporách",                             // 49 section
      "Moment",                                         // 50
      "Síla",                                           // 51
      "[m]",                                            // 52
      "[kNm]",                                          // 53
      "[kN]",                                           // 54
      "Obálka provozních kombinací",                    // 55 section
      "Minima - obálka provozních kombinací",           // 56
      "Maxima - obálka provozních kombinací",           // 57
      "Reakce - obálka provozních kombinací",           // 58 section
      "Obálka extrémních kombinací",                    // 59 section
      "Minima - obálka extrémních kombinací",           // 60
      "Maxima - obálka extrémních kombinací",           // 61
      "Reakce - obálka extrémních kombinací",           // 62 section
      "Extrémy provozních kombinací",                   // 63 section
      "Extrémy extrémních kombinací",                   // 64 section
      "Obálka - ",                                      // 65 then "extrémní" or "provozní"
      "Zatěžovací stav ",                               // 66 then the number
      "x",                                              // 67
      "C1",                                             // 68
      "C2",                                             // 69
      "Obálka provozních kombinací",                    // 70
      "Obálka extrémních kombinací",                    // 71
      "Kombinace : ",                                   // 72 then its name
  };
  return texts;
}

const std::vector<std::string>& DediraGeometrieCzechTexts() {
  static const std::vector<std::string> texts{
      "Geometrie nosníku",     // 1 the node
      "Geometrie nosníku (délka ",  // 2 then L
      " m)",                   // 3
      "Délka",                 // 4
      "Šířka b",               // 5
      "Výška h",               // 6
      "Materiál",              // 7
      "[m]",                   // 8
      "[m]",                   // 9
      "[m2]",                  // 10
      "[m4]",                  // 11
      "Plocha A",              // 12
      "Mom. setrv. I",         // 13
  };
  return texts;
}

const std::vector<std::string>& DediraPodporyCzechTexts() {
  static const std::vector<std::string> texts{
      "Podpory",         // 1
      "Podpory nosníku",  // 2
      "Umístění",        // 3
      "Posun",           // 4
      "Pootočení",       // 5
      "Vynuc. posun",    // 6
      "Vynuc. pootoč.",  // 7
      "[m]",             // 8
      " ",               // 9 no unit: the column says whether it is fixed
      " ",               // 10 no unit: the column says whether it is fixed
      "[mm]",            // 11
      "[mrad]",          // 12
      "bráněn",          // 13
  };
  return texts;
}

const std::vector<std::string>& DediraReakcePodlCzechTexts() {
  static const std::vector<std::string> texts{
      "Parametry podloží",                            // 1
      "Moduly reakce podloží C1, C2 - zadané",        // 2
      "[m]",                                          // 3
      "[MN/m3]",                                      // 4
      "[MN/m]",                                       // 5
      "Parametry podloží Edef, ny, hz - zadané",      // 6
      "[m]",                                          // 7
      "[MPa]",                                        // 8
      "Moduly reakce podloží C1, C2 - počítané z geologického profilu",  // 9
      "Počet iterací C1, C2 : ",                      // 10
      "Geostatické napětí počítáno od základové spáry",  // 11
      "Geostatické napětí počítáno od zadaného terénu",  // 12
      "Počet dělení nosníku na konečné prvky : ",     // 13
      "Výpočet s vyloučením tahu v základové spáře",  // 14
      "Výpočet bez vyloučení tahu v základové spáře",  // 15
      "x",                                            // 16
      "C1",                                           // 17
      "C2",                                           // 18
      "x",                                            // 19
      "Edef",                                         // 20
      "ny",                                           // 21
      "hz",                                           // 22
  };
  return texts;
}

const std::vector<std::string>& DediraZatStavyCzechTexts() {
  static const std::vector<std::string> texts{
      "Zatížení",                     // 1 one load's node
      "Zatížení",                     // 2 one load's heading
      "Zatěžovací stavy",             // 3 the list's node
      "vlastní tíha",                 // 4
      "silový",                       // 5
      "Zatěžovací stav č. ",          // 6 then the position, " - " and the name
      "Typ zatěžovacího stavu : ",    // 7
      "Součinitel zatížení : ",       // 8
      "Zatížení :",                   // 9
      "Typ",                          // 10
      "x",                            // 11
      "Délka",                        // 12
      "Hodnota 1",                    // 13
      "Hodnota 2",                    // 14
      "Název",                        // 15
      "[m]",                          // 16
      "síla [kN]",                    // 17
      "moment [kNm]",                 // 18
      "spojité [kN/m]",               // 19
      "lichoběžník [kN/m]",           // 20
  };
  return texts;
}

const std::vector<std::string>& DediraVysledkyCzechTexts() {
  static const std::vector<std::string> texts{
      "Výsledky kombinace ",  // 1 then the position
      "Výsledky",             // 2
  };
  return texts;
}

const std::vector<std::string>& DediraVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      "Deformace",          // 1 the bands' titles
      "Posouvající síla",   // 2
      "Ohybový moment",     // 3
      "Napětí v základové spáře",  // 4
      "C1",                 // 5
      "C2",                 // 6
  };
  return texts;
}
