// The Czech texts of the grid documents' report unit, apart from the unit's registration, so that
// the report-text tools can take the texts without registering the unit.

#include "QL_SIT_2D.h"

const std::vector<std::string>& Sit2DCzechTexts() {
  static const std::vector<std::string> texts = {"Síť",
                                                 "Parametry sítě",
                                                 "Počátek sítě: x = ",
                                                 " m, z = ",
                                                 " m",
                                                 "Krok sítě ve směru x: ",
                                                 "Krok sítě ve směru z: ",
                                                 "Hloubka sítě pod nejnižším bodem terénu: "};
  return texts;
}
