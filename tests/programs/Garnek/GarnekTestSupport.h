#pragma once
// What the settlement program's tests share: the Czech report texts of its units at fixed base
// ids, the message boxes answered and recorded, and a document of one soil under a level terrain.

#include "Deviru_Base.h"
#include "Deviru_Nastaveni.h"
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

inline TQLZemina* AddSoil(TDeviruBase& Doc, double Gama, double Eoed, double M) {
  auto* soil = new TQLZemina;
  soil->Nazev = "Jíl";
  soil->gama = Gama;
  soil->Eoed = Eoed;
  soil->SetZadavatEoed(true);
  soil->m = M;
  soil->ny = 0.3;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  return soil;
}

// A level terrain at 0 over the world XMin .. XMax of one soil (γ 20, Eoed 10 MPa entered, m 0.2),
// the grid origin at 0, steps Dx and Dz, Depth deep.
inline void MakeLevelGround(TDeviruBase& Doc, double XMin, double XMax, double Dx, double Dz, double Depth) {
  TQLZemina* soil = AddSoil(Doc, 20, 10, 0.2);
  Doc.SetWorldRange(XMin, XMax);
  Doc.GetRozhrani().XMin = XMin;
  Doc.GetRozhrani().XMax = XMax;
  auto row = std::make_unique<TQLRozhrani2D>(XMin, XMax);
  row->Zemina = soil;
  Doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  Doc.GridOrigin = {0, 0};
  Doc.GridStep = {Dx, Dz};
  Doc.GridDepth = Depth;
  Doc.ProfilChanged();
}

inline TQLPritizeni* AddStrip(TDeviruFaze& Stage, double X, double Width, double Q) {
  auto* p = new TQLPritizeni;
  p->Typ = TQLPritizeni::kPasove;
  p->PoradniceX = X;
  p->Delka = Width;
  p->Velikost = Q;
  p->SetNaPovrchu(true);
  std::int32_t index = -1;
  Stage.AddPritizeni(index, p);
  return p;
}

// The column standing at X.
inline const TSloupecSite* ColumnAt(const TDeviruFaze& Stage, double X) {
  for (std::int32_t c = Stage.GetColumns().GetBaseIndex(); c <= Stage.GetColumns().GetLastIndex(); ++c)
    if (std::abs(Stage.GetColumn(c)->X - X) < 1e-9) return Stage.GetColumn(c);
  return nullptr;
}

}  // namespace garnektest
