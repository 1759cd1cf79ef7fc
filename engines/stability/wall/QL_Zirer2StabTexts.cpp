// The hand-over's report texts, apart from its code so that the report-text catalogue can hold
// them without the hand-over itself.

#include "QL_Zirer2Stab.h"

std::int32_t Zirer2StabTextBase = 0;

const std::vector<std::string>& Zirer2StabCzechTexts() {
  static const std::vector<std::string> texts = {"Tuhé těleso - konstrukce"};
  return texts;
}
