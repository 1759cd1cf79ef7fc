#pragma once
// A finite-element document with something in every list: a terrain, a soil and a rigid body,
// free points and lines, densification, a small mesh, two stages with every kind of item linked
// between them, the node status, terrain nodes and results of both analyses.

#include "Brenzo_Base.h"
#include "QL_Zeminy.h"

namespace brenzotest {

// Gives the document a level terrain over 0..20 m.
inline void GiveTerrain(TBrenzoBase& Doc) {
  Doc.XMin = Doc.GetRozhrani()->XMin = 0;
  Doc.XMax = Doc.GetRozhrani()->XMax = 20;
  // A through row over the range has its two end points already.
  Doc.GetRozhrani()->Add(new TQLRozhrani2D(0, 20));
  Doc.ProfilChanged();
}

inline void FillDocument(TBrenzoBase& Doc) {
  GiveTerrain(Doc);
  Doc.RebuildRozhraniEx();
  auto* soil = new TQLZemina();
  soil->fi = 28;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  auto* body = new TQLZemina();
  body->SetTuheTeleso(true);
  index = -1;
  Doc.SetTuheTeleso(index, body);
  Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{2, -1}));
  Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{8, -1}));
  auto* line = new TBrenzo_VolnaLinie(&Doc);
  line->Bod1Volny = line->Bod2Volny = true;
  line->Index1 = 0;
  line->Index2 = 1;
  line->Volna = true;  // every free line lies on itself
  Doc.VolneLinie->Add(line);
  Doc.ZahusUzly->Add(new TBrenzo_ZahusUzlu(&Doc));
  Doc.ZahusLinie->Add(new TBrenzo_ZahusLinie(&Doc));
  Doc.SitData->MeshNodes = {{0, 0}, {1, 0}, {0, 1}};
  velt::fem::TPrvek triangle;
  triangle.Kind = 0;
  triangle.Nodes = {0, 1, 2};
  triangle.Extent = {0, 0, 1, 1};
  Doc.SitData->Elements = {triangle};
  Doc.PocitadloKotev = 3;

  TBrenzoFaze& first = *Doc.GetFaze(1);
  first.Pritizeni->Add(new TBrenzoPritizeni());
  auto* anchor = new TBrenzoKotva();
  anchor->Delka = 4;
  first.Kotvy->Add(anchor);
  first.Dediray->Add(new TBrenzo_DediraPrvek(&Doc));
  first.DediraySit->Add(new TBrenzo_DediraPrvek(&Doc));
  first.Podepreni->Add(new TBrenzoPodepreni(&Doc));
  first.PodepreniGener->Add(new TBrenzoPodepreni(&Doc));
  first.Kontakty->Add(new TBrenzo_Kontakt(&Doc));
  first.KontaktySit->Add(new TBrenzo_Kontakt(&Doc));
  first.PodepreniLinie->Add(new TBrenzoPodepreniLinie(&Doc));
  first.PodepreniLinieSit->Add(new TBrenzoPodepreniLinie(&Doc));
  auto* region = new TBrenzo_Oblast();
  region->Zemina = soil;
  first.Oblasti->Add(region);
  auto* rigid = new TBrenzo_Oblast();
  rigid->Zemina = body;
  first.Oblasti->Add(rigid);
  first.StatusUzlu.resize(3);
  first.StatusUzlu[1].Volny = 1;
  first.StatusUzlu[2].Oblast = 1;
  first.UzlyTerenu->Add(2);
  first.VystupniUzly->Add(1);
  for (TQMKVysledky* r : {first.Vysledky.get(), first.VysledkyStab.get()}) {
    r->AllocateValues(3);
    r->StoreNodeValue(2, 1, 4.5);
    r->StoreNodeValue(35, 2, -120.0);
    r->Stav = TQMKVysledky::kComputed;
  }
  first.VysledkyStab->StupenStability = 1.4;
  first.DataVypocet->KodVysledku = 0;
  TBrenzoFaze* second = Doc.AddFaze();
  second->Kotvy->GetItem(1)->Predpeti = 250;
  second->UzlyTerenu->Add(1);
  // The lists of every point and line follow the geometry, as after any edit of the document.
  Doc.RebuildVsechnyBody();
  Doc.RebuildVsechnyLinie();
}

}  // namespace brenzotest
