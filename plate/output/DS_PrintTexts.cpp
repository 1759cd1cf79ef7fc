// The Czech wording of the print's report texts, apart from the unit that registers them: the
// report-text catalogue compiles this file in without the printing.
#include "DS_PrintTexts.h"

namespace velt::plate {

const std::vector<std::string>& DSPrintCzechTexts() {
  static const std::vector<std::string> texts{
      "Průběh po linii č. %d",                          // 1 the line's number
      "Průběh po úsečce [%s; %s] - [%s; %s] %s",        // 2 X1, Y1, X2, Y2, length unit
      "Veličina: %s",                                   // 3 the quantity's short name
      ", zobrazení: %s",                                // 4 the fill mode
      ", hodnoty: %s",                                  // 5 the label mode
      "reakce",                                         // 6 reactions drawn
      " - síly [%s]",                                   // 7 reaction-force unit
      " - momenty [%s]",                                // 8 reaction-moment unit
      "%s: minimum %s %s, maximum %s %s",               // 9 quantity, min, unit, max, unit
      "Hodnoty ve styčníku č. %d",                      // 10 the node's number
      "Hodnoty v bodě [%s; %s] %s",                     // 11 X, Y, length unit
      "Zatěžovací stav č. %d: %s (%s, %s)",             // 12 number, name, code, type
  };
  return texts;
}

}  // namespace velt::plate
