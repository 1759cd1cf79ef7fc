#pragma once
// What the settlement program's tests share: the Czech report texts of its units at fixed base
// ids, the message boxes answered and recorded, and a document of one soil under a level terrain.

#include "Deviru_Base.h"
#include "Deviru_Nastaveni.h"
#include "GarnekDocuments.h"
#include "KVMessage.h"
#include "QL_Pritizeni.h"
#include "QL_Rozhrani_2D.h"
#include "QL_SIT_2D.h"
#include "QL_Zeminy.h"
#include "ReportTextUnitsFixture.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace garnektest {

inline const std::vector<reporttexts::Unit>& Units() {
  static const std::vector<reporttexts::Unit> units{
      {&DeviruBaseTextBase, 7000, &DeviruBaseCzechTexts},
      {&DeviruNastaveniTextBase, 7100, &DeviruNastaveniCzechTexts},
      {&DeviruNastaveniKresbyTextBase, 7200, &DeviruNastaveniKresbyCzechTexts},
      {&Sit2DTextBase, 7300, &Sit2DCzechTexts},
  };
  return units;
}

inline std::string CzechText(std::int32_t Id) {
  return reporttexts::Find(Units(), Id).value_or("text " + std::to_string(Id));
}

// The report texts in Czech and the message boxes answered with their first button, their texts
// kept in Messages.
class Environment {
 public:
  Environment() {
    reporttexts::Install(Units());
    velt::SetReportTextLookup(CzechText);
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      Messages.push_back(r.text);
      return 1;
    });
  }
  ~Environment() {
    velt::SetMessageBoxAnswerer(nullptr);
    velt::SetReportTextLookup(nullptr);
  }
  std::vector<std::string> Messages;
};

// The column standing at X.
inline const TSloupecSite* ColumnAt(const TDeviruFaze& Stage, double X) {
  for (std::int32_t c = Stage.GetColumns().GetBaseIndex(); c <= Stage.GetColumns().GetLastIndex(); ++c)
    if (std::abs(Stage.GetColumn(c)->X - X) < 1e-9) return Stage.GetColumn(c);
  return nullptr;
}

}  // namespace garnektest
