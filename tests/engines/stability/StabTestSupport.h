#pragma once
// Small slope sections for the stability tests: a document over an x-range with its soils and base
// interfaces, derived into its stages.

#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Stab_Base.h"

#include <memory>
#include <vector>

namespace stabtest {

using Pt = velt::TXYPt;

template <class TRow = TQLRadaBodu>
std::unique_ptr<TRow> Row(const std::vector<Pt>& Points) {
  auto row = std::make_unique<TRow>();
  bool first = true;
  for (const Pt& p : Points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

inline TQLZemina* AddSoil(TStabBase& Doc, double Fi, double C, double Gama, double GamaSat, bool Rigid = false) {
  auto* soil = new TQLZemina;
  soil->Nazev = Rigid ? "body" : "soil";
  soil->fi = Fi;
  soil->c = C;
  soil->gama = Gama;
  soil->gama_sat = GamaSat;
  soil->SetTuheTeleso(Rigid);
  (Rigid ? Doc.GetTuhaTelesa() : Doc.GetZeminy()).Add(soil);
  return soil;
}

// A document over [X0, X1] without interfaces; its one stage holds one task.
inline std::unique_ptr<TStabBase> Document(double X0, double X1) {
  auto doc = std::make_unique<TStabBase>();
  doc->XMin = X0;
  doc->XMax = X1;
  doc->GetRozhrani().XMin = X0;
  doc->GetRozhrani().XMax = X1;
  return doc;
}

// Adds a base interface (top down) and derives the stages again.
inline void AddInterface(TStabBase& Doc, const std::vector<Pt>& Points, TQLZemina* Soil) {
  auto row = Row<TQLRozhrani2D>(Points);
  row->Zemina = Soil;
  Doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  Doc.ProfilChanged();
}

inline TStabFaze& Stage(TStabBase& Doc, int I = 1) { return *Doc.GetStabFaze(I); }
inline TStabDataVypocet& Task(TStabBase& Doc, int Stage = 1, int I = 1) {
  return *Doc.GetStabFaze(Stage)->GetVypocty().GetVypocet(I);
}

inline void SetPolygon(TStabDataVypocet& Task, const std::vector<Pt>& Points) {
  Task.Nastaveni.TypSmPlochy = 1;
  TQLRadaBodu& row = Task.GetZadanaPlocha();
  row.Clear();
  bool first = true;
  for (const Pt& p : Points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row.Add(&r);
  }
}

}  // namespace stabtest
