#include "DS_VysledkyTexts.h"

namespace velt::plate {

const std::vector<std::string>& DefVystupyCzechTexts() {
  static const std::vector<std::string> texts{
      "",                                                  // 1 not used
      "",                                                  // 2 not used
      "",                                                  // 3 not used
      "Deformace v uzlech sítě od zatěžovacích stavů",     // 4 title: load cases at mesh nodes
      "Zatěžovací stav č. ",                               // 5 then the load case's number
      "maximum",                                           // 6 meaning of "M"
      "minimum",                                           // 7 meaning of "m"
      "      Uzel     ",                                   // 8 above the 15 wide node numbers
      "",                                                  // 9 not used
      "",                                                  // 10 not used
      "",                                                  // 11 not used
      "",                                                  // 12 not used
      "",                                                  // 13 not used
      "Deformace v bodech rastru od zatěžovacích stavů",   // 14 title: load cases at raster points
      "Extrémy deformací od zatěžovacích stavů",           // 15 title: load-case extremes
      "Deformace v uzlech sítě od kombinací",              // 16 title: combinations at mesh nodes
      "Kombinace č. ",                                     // 17 then the combination's number
      "provozní",                                          // 18 the service variant
      "extrémní",                                          // 19 the extreme variant
      "Deformace v bodech rastru od kombinací",            // 20 title: combinations at raster points
      "Zatěžovací stav",                                   // 21 first column of the load-case extremes
      "Extrém",                                            // 22 second column of the extremes
      "Hodnota",                                           // 23 value column of the extremes
      "Extrémy deformací od kombinací",                    // 24 title: combination extremes, then the variant
      "Kombinace",                                         // 25 first column of the combination extremes
      "Deformace v uzlech sítě - obálky kombinací",        // 26 title: envelopes at mesh nodes
      "Maximum",                                           // 27 a maximum envelope
      "Minimum",                                           // 28 a minimum envelope
      "Deformace v bodech rastru - obálky kombinací",      // 29 title: envelopes at raster points
  };
  return texts;
}

const std::vector<std::string>& SilVystupyCzechTexts() {
  static const std::vector<std::string> texts{
      "",                                                         // 1 not used
      "",                                                         // 2 not used
      "",                                                         // 3 not used
      "Vnitřní síly v uzlech sítě od zatěžovacích stavů",         // 4 title: load cases at mesh nodes
      "Zatěžovací stav č. ",                                      // 5 then the load case's number
      "maximum",                                                  // 6 meaning of "M"
      "minimum",                                                  // 7 meaning of "m"
      " Uzel",                                                    // 8 over the node numbers (5 wide)
      "",                                                         // 9 not used
      "",                                                         // 10 not used
      "",                                                         // 11 not used
      "",                                                         // 12 not used
      "",                                                         // 13 not used
      "     ",                                                    // 14 the units line under the node numbers
      "Extrémy vnitřních sil od zatěžovacích stavů",              // 15 title: load-case extremes
      "Vnitřní síly v bodech rastru od zatěžovacích stavů",       // 16 title: load cases at raster points
      "Vnitřní síly v uzlech sítě od kombinací",                  // 17 title: combinations at mesh nodes
      "Kombinace č. ",                                            // 18 then the combination's number
      "provozní",                                                 // 19 the service variant
      "extrémní",                                                 // 20 the extreme variant
      "Vnitřní síly v bodech rastru od kombinací",                // 21 title: combinations at raster points
      "",                                                         // 22 not used
      "Hlavní vnitřní síly v uzlech sítě od zatěžovacích stavů",  // 23 title: principal, load cases, nodes
      "",                                                         // 24 not used
      "",                                                         // 25 not used
      "alfa",                                                     // 26 heading: direction of m1
      "",                                                         // 27 not used
      "beta",                                                     // 28 heading: direction of qmax
      "Hlavní vnitřní síly v bodech rastru od zatěžovacích stavů",  // 29 title: principal, load cases, raster
      "Hlavní vnitřní síly v uzlech sítě od kombinací",           // 30 title: principal, combinations, nodes
      "Hlavní vnitřní síly v bodech rastru od kombinací",         // 31 title: principal, combinations, raster
      "",                                                         // 32 not used
      "Vnitřní síly na nosnících od zatěžovacích stavů",          // 33 title: beams by load case
      "                                               ",          // 34 first beam heading line (47 wide)
      "Nosník ",                                                  // 35 over the beam numbers (7 wide)
      "Vzdálenost",                                               // 36 the distance column
      "Vnitřní síly na nosnících od kombinací",                   // 37 title: beams by combination
      "Zatěžovací stav",                                          // 38 first column of the load-case extremes
      "Veličina",                                                 // 39 second column of the extremes
      "Hodnota",                                                  // 40 value column of the extremes
      "Extrémy vnitřních sil od kombinací",                       // 41 title: combination extremes, then the variant
      "Kombinace",                                                // 42 first column of the combination extremes
      "Extrémy hlavních vnitřních sil od zatěžovacích stavů",     // 43 title: principal load-case extremes
      "Směr",                                                     // 44 the direction column, then its unit
      "Extrémy hlavních vnitřních sil od kombinací",              // 45 title: principal combination extremes
      "Vnitřní síly v uzlech sítě - obálky kombinací",            // 46 title: envelopes at mesh nodes
      "Maximum",                                                  // 47 a maximum envelope
      "Minimum",                                                  // 48 a minimum envelope
      "Vnitřní síly v bodech rastru - obálky kombinací",          // 49 title: envelopes at raster points
      "Hlavní vnitřní síly v uzlech sítě - obálky kombinací",     // 50 title: principal envelopes, nodes
      "Hlavní vnitřní síly v bodech rastru - obálky kombinací",   // 51 title: principal envelopes, raster
      "Vnitřní síly na nosnících - obálky kombinací",             // 52 title: beam envelopes
  };
  return texts;
}

const std::vector<std::string>& KontNapVystupyCzechTexts() {
  static const std::vector<std::string> texts{
      "",                                                       // 1 not used
      "",                                                       // 2 not used
      "",                                                       // 3 not used
      "Kontaktní napětí v uzlech sítě od zatěžovacích stavů",   // 4 title: load cases at mesh nodes
      "Zatěžovací stav č. ",                                    // 5 then the load case's number
      "maximum",                                                // 6 meaning of "M"
      "minimum",                                                // 7 meaning of "m"
      "  Uzel",                                                 // 8 over each node-number column (6 wide)
      "      ",                                                 // 9 the units line under the first numbers
      "             ",                                          // 10 the units line under the second numbers
      "Extrémy kontaktního napětí od zatěžovacích stavů",       // 11 title: load-case extremes
      "Kontaktní napětí v bodech rastru od zatěžovacích stavů", // 12 title: load cases at raster points
      "",                                                       // 13 not used
      "Kontaktní napětí v uzlech sítě od kombinací",            // 14 title: combinations at mesh nodes
      "Kombinace č. ",                                          // 15 then the combination's number
      "provozní",                                               // 16 the service variant
      "extrémní",                                               // 17 the extreme variant
      "Kontaktní napětí v bodech rastru od kombinací",          // 18 title: combinations at raster points
      "Zatěžovací stav",                                        // 19 first column of the load-case extremes
      "Veličina",                                               // 20 second column of the extremes
      "Hodnota",                                                // 21 value column of the extremes
      "Extrémy kontaktního napětí od kombinací",                // 22 title: combination extremes, then the variant
      "Kombinace",                                              // 23 first column of the combination extremes
      "Kontaktní napětí v uzlech sítě - obálky kombinací",      // 24 title: envelopes at mesh nodes
      "Maximum",                                                // 25 a maximum envelope
      "Minimum",                                                // 26 a minimum envelope
      "Kontaktní napětí v bodech rastru - obálky kombinací",    // 27 title: envelopes at raster points
  };
  return texts;
}

const std::vector<std::string>& ReakcVystupyCzechTexts() {
  static const std::vector<std::string> texts{
      "",                                              // 1 not used
      "",                                              // 2 not used
      "",                                              // 3 not used
      "",                                              // 4 not used
      "Reakce ve styčnících od zatěžovacích stavů",    // 5 title: nodes by load case
      "Zatěžovací stav č. ",                           // 6 then the load case's number
      "    Styčník    ",                               // 7 over the node numbers (15 wide)
      "",                                              // 8 not used
      "",                                              // 9 not used
      "",                                              // 10 not used
      "",                                              // 11 not used
      "",                                              // 12 not used
      "",                                              // 13 not used
      "Reakce ve styčnících od kombinací",             // 14 title: nodes by combination
      "Kombinace č. ",                                 // 15 then the combination's number
      "provozní",                                      // 16 the service variant
      "extrémní",                                      // 17 the extreme variant
      "Liniové reakce od zatěžovacích stavů",          // 18 title: lines by load case
      "                                                     ",  // 19 first line heading (53 wide)
      "Linie  ",                                       // 20 over the line numbers (7 wide)
      "Vzdálenost ",                                   // 21 the distance column, then its unit
      "Liniové reakce od kombinací",                   // 22 title: lines by combination
      "Reakce ve styčnících - obálky kombinací",       // 23 title: node envelopes
      "Maximum",                                       // 24 a maximum envelope
      "Minimum",                                       // 25 a minimum envelope
  };
  return texts;
}

}  // namespace velt::plate
