// The Czech report texts of the zaruro materials, apart from the unit itself, so that the
// report-text catalogue can hold them without registering the unit.
#include "Zaruro_Material.h"

const std::vector<std::string>& ZaruroMaterialCzechTexts() {
  static const std::vector<std::string> texts{
      "Materiály bloků",                  // 1 the list's node
      "Nejsou zadány žádné materiály.",   // 2
      "Výplň bloků",                      // 3
      "Název",                            // 4
      "Obj. tíha",                        // 5
      "Úhel tření",                       // 6
      "Soudržnost",                       // 7
      "kN/m3",                            // 8
      "°",                                // 9
      "Sítě bloků",                       // 10
      "Pevnost",                          // 11
      "Vzdálenost",                       // 12
      "Únosnost",                         // 13
      "sítě",                             // 14
      "příček",                           // 15
      "spoje",                            // 16
      "[kN/m]",                           // 17
      "[m]",                              // 18
      "[kN/m]",                           // 19
  };
  return texts;
}
