// The Czech report texts of the two-dimensional materials' unit, apart from the class that
// registers it: the report-text catalogue links this file without registering the unit.
#include "Vozev_Material2DTexts.h"

const std::vector<std::string>& VozevMaterial2DCzechTexts() {
  static const std::vector<std::string> texts = {"Materiály 2D", "Prozatím nebyl zadán žádný materiál."};
  return texts;
}
