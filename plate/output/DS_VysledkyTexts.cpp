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

}  // namespace velt::plate
