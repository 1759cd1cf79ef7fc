// The mesh-level data a construction stage hands to the writer of the solver input.

#include "Brenzo_Base.h"
#include "Brenzo_StageLoads.h"

void AppendZatizeni(TBrenzoZatizeniArray& Array, std::int32_t Element, std::int32_t Source, double X, double Y,
                    double Fx, double Fy) {
  TBrenzoZatizeni z;
  z.Fx = Fx;
  z.Fy = Fy;
  z.Prvek = Element + 1;
  z.Zdroj = Source;
  z.X = X;
  z.Y = Y;
  Array.push_back(z);
}

void AppendPruzina(TBrenzoTypyPruzinArray& Array, const TXYPt& Point, std::int32_t Index, std::int32_t LineIndex,
                   bool Line, double TuhostX, double TuhostZ, double TuhostOy, bool PruzinaX, bool PruzinaZ,
                   bool PruzinaOy, bool Active) {
  TBrenzoPruzina p;
  p.Bod = Point;
  p.Nazev = (Line ? "PruzinaLinie" : "Pruzina") + std::to_string(Index + 1);
  p.Cislo = Index + 1;
  p.Aktivni = Active ? 1 : 0;
  p.PruzinaX = PruzinaX ? 1 : 0;
  p.PruzinaZ = PruzinaZ ? 1 : 0;
  p.PruzinaOy = PruzinaOy ? 1 : 0;
  p.TuhostX = TuhostX;
  p.TuhostZ = TuhostZ;
  p.TuhostOy = TuhostOy;
  p.Linie = Line ? 1 : 0;
  p.IndexLinie = LineIndex;
  Array.push_back(p);
}

std::int32_t SupportConstraintType(bool Sx, bool Sz, bool Oy) {
  if (Sx && Sz && !Oy) return kVazbaKloub;
  if (Sx && !Sz && !Oy) return kVazbaPosunX;
  if (!Sx && Sz && !Oy) return kVazbaPosunY;
  if (!Sx && !Sz && Oy) return kVazbaPootoceni;
  if (Sx && Sz && Oy) return kVazbaVetknuti;
  return -1;
}

void TBrenzoFaze::KotvyNaZatizeni(TBrenzoZatizeniArray&, TBrenzoZatizeniArray&) {}
void TBrenzoFaze::PritizeniNaZatizeni(std::int32_t, TBrenzoZatizeniArray&, bool, TBrenzoZatizeniArray&) {}
void TBrenzoFaze::VodaNaZatizeni(std::int32_t, TBrenzoZatizeniArray&, TBrenzoZatizeniArray&) {}
void TBrenzoFaze::GenerujPodepreni(TBrenzoPodepreniList& List) { List.Clear(); }
void TBrenzoFaze::NajdiUzlyTerenu(TLongintList& List) { List.Clear(); }
void TBrenzoFaze::VytvorStatusUzlu(velt::fem::TBrenzoProgress*) {}
void TBrenzoFaze::KotvyNaVolnePrvky() {}
void TBrenzoFaze::PodepreniLinieNaReakce() {}
void TBrenzoFaze::AddSupportNode(TBrenzoVazbyUzlu&, const TBrenzoPodepreni&, std::int32_t) {}
void TBrenzoFaze::AddSupportNodesAt(TBrenzoVazbyUzlu&, const TBrenzoPodepreni&, const TXYPt&) {}
void TBrenzoFaze::AddListNode(TBrenzoVazbyUzlu&, std::int32_t, std::int32_t) {}
void TBrenzoFaze::AddListNodesAt(TBrenzoVazbyUzlu&, std::int32_t, const TXYPt&) {}
bool TBrenzoFaze::IsTotalStressUnloading(std::int32_t) const { return true; }
std::int32_t TBrenzoFaze::FindLoadElement(const TXYPt&) const { return -1; }
void TBrenzoFaze::DopocetVysledku(std::int32_t, TQMKVysledky&, IBrenzoDopocetProgress*) {}
