#pragma once
// The classification's Czech report texts as the report language of the form tests.
#include "QL_Zatrideni.h"
#include "String_Common.h"

#include <string>

inline std::string ZatrideniTestText(std::int32_t Id) {
  const auto& texts = ZatrideniCzechTexts();
  if (Id >= 1 && Id <= static_cast<std::int32_t>(texts.size())) return texts[Id - 1];
  return "(No Index text " + std::to_string(Id) + ")";
}

inline void UseZatrideniTestTexts() {
  velt::SetReportTextLookup(ZatrideniTestText);
  ZatrideniTextBase = 0;
}
