// The Czech report texts of the slope-stability document. They live apart from the document, so
// that the report-text catalogue can read them without registering the document's units.

#include "Stab_Base.h"

const std::vector<std::string>& StabBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Fáze budování ",                    // 1
      "Fáze budování %d (",                // 2
      "Stabilita svahu",                   // 3
      "Stabilita svahu (",                 // 4
  };
  return texts;
}
