#include "Riruz_Connect.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "QL_ProfilConnect.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Riruz_Base.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The lists outlive the C++ statics: at the process's end the module's unload notification runs
// the unit's exit, which clears them, after the statics are gone.
struct TExchangeLists {
  velt::TVeltProgramList Owned;  // every descriptor read, each listed once or twice below
  TProgramList Rariru, NaLinii, Rezy;
};

TExchangeLists& Lists() { return velt::ModuleStatic<TExchangeLists>(); }

std::unique_ptr<TVeltProgram>& NotInstalled() {
  static std::unique_ptr<TVeltProgram> program = [] {
    auto p = std::make_unique<TVeltProgram>();
    p->ProductName = "Qelo";
    p->AppName = "Nenainstalovaný program";
    p->Installed = 0;
    return p;
  }();
  return program;
}

// A program counts under a required name only when it holds that value and the value reads as a
// non-zero integer; a value that is no integer does not count.
bool HoldsValue(const TVeltProgram& Program, const std::string& Name) {
  for (const auto& v : Program.Values) {
    if (v->Name != Name) continue;
    try {
      return v->AsInteger() != 0;
    } catch (const std::exception&) {
      return false;
    }
  }
  return false;
}

void Take(velt::TVeltProgramList Found, const char* Required, TProgramList& List) {
  for (auto& p : Found) {
    if (Required && !HoldsValue(*p, Required)) continue;
    List.push_back(p.get());
    Lists().Owned.push_back(std::move(p));
  }
}

// The copy in the hand-over of a soil the document's layers refer to (nil for none).
TQLZemina* HandedSoil(const TTRData& Data, const TQLProfilConnect& Connect, const TQLZemina* Soil) {
  if (!Soil) return nullptr;
  return static_cast<TQLZemina*>(Connect.Zeminy->ItemOrNil(Data.GetZeminy().IndexOf(Soil)));
}

const TTRData& OwningDocument(const TTRBase& Structure) {
  if (!Structure.Data) RaiseInternalError("Riruz_Base", 4, "stavba bez dokumentu");
  return *Structure.Data;
}

// The polygon's points as a row along the line: x the plan distance from P1, y the elevation,
// the first point at 0 and the point at Last at L. Only points the polygon holds are taken, so a
// stored last index beyond them cannot reach outside.
template <class Row>
void FillRow(Row& Target, const TPolygonLinioveStavby& Polygon, std::int64_t Last, const TXYZPt& P1, double L) {
  Target.Kind = 0;
  const std::int64_t last = std::min<std::int64_t>(Last, static_cast<std::int64_t>(Polygon.Body.size()) - 1);
  for (std::int64_t j = 0; j <= last; ++j) {
    const TXYZPt& p = Polygon.Body[static_cast<std::size_t>(j)];
    const double x = j == 0 ? 0.0 : (j == Last ? L : Distance2D(P1, p));
    const TBodRady point = MakeBodRady(true, x, p.Z);
    Target.Add(&point);
  }
}

void UnitInit() { NactiProgramy(); }
void UnitExit() { UvolniProgramy(); }

const bool registered = [] {
  velt::RegisterUnitProcs(&UnitInit, &UnitExit, "Riruz_Connect");
  return true;
}();

}  // namespace

const TProgramList& ProgramyRariru() { return Lists().Rariru; }
const TProgramList& ProgramyRariruNaLinii() { return Lists().NaLinii; }
const TProgramList& ProgramyRezu() { return Lists().Rezy; }
TVeltProgram* NenainstalovanyProgram() { return NotInstalled().get(); }

void NactiProgramy() {
  UvolniProgramy();
  TExchangeLists& l = Lists();
  Take(velt::GetRegisteredPrograms(2, {0}, {"Rariru"}), "Rariru", l.Rariru);
  Take(velt::GetRegisteredPrograms(2, {0}, {"RariruNaLinii"}), "RariruNaLinii", l.NaLinii);
  Take(velt::GetRegisteredPrograms(3, {0}, {}), nullptr, l.Rezy);
  l.NaLinii.insert(l.NaLinii.end(), l.Rariru.begin(), l.Rariru.end());
  for (TProgramList* list : {&l.Rariru, &l.NaLinii, &l.Rezy})
    if (list->empty()) list->push_back(NenainstalovanyProgram());
}

void UvolniProgramy() {
  TExchangeLists& l = Lists();
  l.Rariru.clear();
  l.NaLinii.clear();
  l.Rezy.clear();
  l.Owned.clear();
}

TVeltProgram* NajdiProgram(const velt::com::GUID& ClassID) {
  const TExchangeLists& l = Lists();
  for (const TProgramList* list : {&l.Rariru, &l.NaLinii, &l.Rezy})
    for (TVeltProgram* p : *list)
      if (p != NenainstalovanyProgram() && p->ClassID == ClassID) return p;
  for (const TProgramList* list : {&l.Rariru, &l.NaLinii, &l.Rezy})
    for (TVeltProgram* p : *list)
      if (p != NenainstalovanyProgram() && p->PairID != velt::com::GUID_NULL && p->PairID == ClassID) return p;
  return NenainstalovanyProgram();
}

// ---- The soil profiles handed to the analysing programs -------------------------------------

std::unique_ptr<TQLProfilConnect> TTRRariruStavba::CreateProfilConnect() const {
  const TTRData& data = OwningDocument(*this);
  std::unique_ptr<TQLProfilConnect> connect = data.TQLBase::CreateProfilConnect();
  connect->Rozhrani1D = std::make_unique<TQLRozhrani1DList>();
  double depth = 0;
  for (std::int32_t i = 1; i <= data.PocetVrstev(); ++i) {
    auto to = std::make_unique<TQLRozhrani1D>();
    to->Hloubka = depth;
    to->Zemina = HandedSoil(data, *connect, data.ZeminaVrstvy(i));
    connect->Rozhrani1D->Add(to.release());
    if (i < data.PocetVrstev()) depth += Mocnost(*Mocnosti, i);
  }
  connect->KotaTerenu = Bod.Z;
  connect->Hodnoty = {SrovnavaciVyska, 0.0, HPVVypoctova1, HPVVypoctova2};
  connect->Priznak1 = data.HPV1;
  connect->Priznak2 = data.HPV2;
  return connect;
}

std::unique_ptr<TQLProfilConnect> TTRLiniovaStavba::CreateProfilConnect() const {
  const TTRData& data = OwningDocument(*this);
  std::unique_ptr<TQLProfilConnect> connect = data.TQLBase::CreateProfilConnect();
  if (!BodyLinie || BodyLinie->GetCount() != 2) RaiseInternalError("Riruz_Base", 1);
  const TXYZPt p1 = static_cast<const TTRBodTerenu*>(BodyLinie->GetItem(BodyLinie->GetBaseIndex()))->Bod;
  const TXYZPt p2 = static_cast<const TTRBodTerenu*>(BodyLinie->GetItem(BodyLinie->GetLastIndex()))->Bod;
  const double l = Distance2D(p1, p2);

  connect->Rozhrani2D = std::make_unique<TQLRozhrani2DList>(0.0, l);
  for (std::int32_t i = 1; i <= data.PocetVrstev(); ++i) {
    if (Rezy.empty() || static_cast<std::size_t>(i) > Rezy.front().size())
      RaiseInternalError("Riruz_Base", 5, "řez bez polygonu vrstvy");
    const TPolygonLinioveStavby& polygon = Rezy.front()[static_cast<std::size_t>(i - 1)];
    auto row = std::make_unique<TQLRozhrani2D>();
    FillRow(*row, polygon, polygon.Posledni, p1, l);
    row->Zemina = HandedSoil(data, *connect, data.ZeminaVrstvy(i));
    connect->Rozhrani2D->Add(row.release());
  }
  if (data.PocetVrstev() > 1) {
    const bool boreholes = data.Vrty->GetCount() > 0;
    auto water = [&](const std::vector<TPolygonLinioveStavby>& Section, bool Present) {
      std::unique_ptr<TQLRadaBodu> row;
      if (!Present || !boreholes || Section.empty()) return row;
      row = std::make_unique<TQLRadaBodu>();
      const TPolygonLinioveStavby& polygon = Section.front();
      FillRow(*row, polygon, static_cast<std::int64_t>(polygon.Body.size()) - 1, p1, l);
      return row;
    };
    connect->HPV = water(HPV1Rez, data.HPV1);
    connect->Linie = water(HPV2Rez, data.HPV2);
  }
  connect->Priznak1 = data.HPV1;
  connect->Priznak2 = data.HPV2;
  return connect;
}
