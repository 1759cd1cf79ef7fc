// The Czech report texts of the supports, apart from the unit that registers them, so that the
// report-text catalogue can read them without registering the unit.
#include "Dud2_Podpory.h"

const std::vector<std::string>& Dud2PodporaCzechTexts() {
  static const std::vector<std::string> texts = {"Podpory", "Podpory pažení", "Hloubka", "Vynucená", "Vynucená",
                                                 "[m]", "def. [mm]", "def.", "Ano", "Ne"};
  return texts;
}
