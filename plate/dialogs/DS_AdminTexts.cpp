// The Czech wording of the input manager's report texts, apart from the unit that registers them:
// the report-text catalogue compiles this file in without the manager.
#include "DS_AdminTexts.h"

namespace velt::plate {

const std::vector<std::string>& DSAdminCzechTexts() {
  static const std::vector<std::string> texts{
      "Zatěžovací stav č. %d: %s (%s, %s)",  // 1 number, name, load type, category
      "Kombinace č. %d (%s): %s",            // 2 number, the state (text 3 or 4), name
      "provozní stav",                       // 3
      "extrémní stav",                       // 4
      "Obálka kombinací (%s, %s)",           // 5 the state and the bound
      "minimum",                             // 6
      "maximum",                             // 7
      "Dimenzace",                           // 8
  };
  return texts;
}

}  // namespace velt::plate
