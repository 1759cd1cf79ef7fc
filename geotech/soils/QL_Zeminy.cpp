#include "QL_Zeminy.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>

namespace {

constexpr std::int32_t kListVersion = 0;
constexpr std::array<double, 8> kLabHodnotyPoClear{50.0, 30.0, 20.0, 55.0, 20.0, 23.0, 6.0, 4.0};

// Material model that keeps its own modulus of elasticity in records older than version 10.
constexpr std::int32_t kElastickyModifikovany = 4;

const bool registered = [] {
  velt::RegisterOutTextUnit(kZeminyTextUnit, &ZeminyTextBase);
  RegisterPersistentClasses({TQLZemina::StaticClass(), TQLZeminaList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZeminyTextBase + N); }

}  // namespace

std::int32_t ZeminyTextBase = 0;

VELT_DEFINE_CLASS(TQLZemina, TVeltObject)
VELT_DEFINE_CLASS(TQLZeminaList, TWRCollection)

void TQLZemina::SetDefaults() {
  Priznaky = kNesoudrzna | kVztlak10;
  Nazev.clear();
  fi = 30;
  c = 5;
  Edef = 25;
  delta_a = 15;
  Eoed = 25;
  ny = 0.3;
  delta_p = 0;
  gama = 20;
  sigma_c = 100;
  m = 0.2;
  gama_sk = 25;
  Porovitost = 0;
  gama_su = 0;
  gama_sat = 0;
  Rezerva1 = 15;
  Rezerva2 = 7;
  Rezerva3 = 2;
  PocatSklonProFoliaci = KoncSklonProFoliaci = SoudrznostProFoliaci = UhelVnitrTreniProFoliaci = 0;
  Rezerva4 = Rezerva5 = Rezerva6 = Rezerva7 = Rezerva8 = Rezerva9 = 0;
  Rezerva10 = Rezerva11 = 0;
  Barva = 0xFFFF;
  Vzorek = "PISEK";
  SoucNakypreni = 1.25;
  delta = 0;
  PocatCisloPorovitosti = 0;
  Rezerva12 = Rezerva13 = Rezerva14 = 0;
  Rezerva15 = Rezerva16 = Rezerva17 = Rezerva18 = Rezerva19 = 0;
  MaterModel = kElastickyModifikovany;
  Rezerva20 = true;
  UhelDilatance = ModulZpevneni_h_c = ModulZpevneni_h_fi = 0;
  ModifIndexBobtnani = 0.0067;
  ModifIndexStlac = 0.067;
  Rezerva21 = Rezerva22 = 0;
  OCR = 1.0;
  SmerniceKritCary = 1.05;
  VelikostZrn_d50 = 2;
  ChemizmusProstredi = 1;
  Rezerva23 = 0;
  E_Pruznosti = Edef;
  DeviatorovaRovina = 1;
  KoProVypocetGeostatNapjatosti = false;
  SoucBocnihoTlakuKo = 1.0;
  TypZeminy = TypOCR = TypZrn = 0;
  Rezerva24 = true;
  StandardniVypocet = true;
  PredkonsolTlak = 100;
  Alfat = 0.00001;
  ObjemovyModulK = 25;
}

void TQLZemina::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);

  // A stored set shorter than the field fills only its own bytes.
  Priznaky = 0;
  ReadSet(Stream, &Priznaky, 1);
  Nazev = ReadString(Stream);
  for (double* f : {&fi, &c, &Edef, &delta_a, &Eoed, &ny, &delta_p, &gama, &sigma_c, &m, &gama_sk,
                    &Porovitost, &gama_su, &gama_sat, &Rezerva1, &Rezerva2, &Rezerva3,
                    &PocatSklonProFoliaci, &KoncSklonProFoliaci, &SoudrznostProFoliaci,
                    &UhelVnitrTreniProFoliaci, &Rezerva4, &Rezerva5, &Rezerva6, &Rezerva7, &Rezerva8,
                    &Rezerva9})
    *f = ReadReal(Stream);
  Rezerva10 = ReadInteger(Stream);
  Rezerva11 = ReadInteger(Stream);
  Barva = ReadInteger(Stream);
  Vzorek = ReadString(Stream);

  if (version >= 1) {
    for (double* f : {&SoucNakypreni, &delta, &PocatCisloPorovitosti, &Rezerva12, &Rezerva13, &Rezerva14})
      *f = ReadReal(Stream);
    for (std::int32_t* i : {&Rezerva15, &Rezerva16, &Rezerva17, &Rezerva18, &Rezerva19}) *i = ReadInteger(Stream);
  } else {
    SoucNakypreni = 1.25;
    delta = PocatCisloPorovitosti = Rezerva12 = Rezerva13 = Rezerva14 = 0;
    Rezerva15 = Rezerva16 = Rezerva17 = Rezerva18 = Rezerva19 = 0;
  }

  if (version >= 2) {
    MaterModel = ReadInteger(Stream);
    Rezerva20 = ReadBoolean(Stream);
    for (double* f : {&UhelDilatance, &ModulZpevneni_h_c, &ModulZpevneni_h_fi, &ModifIndexBobtnani,
                      &ModifIndexStlac, &Rezerva21, &Rezerva22, &OCR, &SmerniceKritCary})
      *f = ReadDouble(Stream);
  } else {
    // Older records predate the finite-element models; their fixed values are not all defaults.
    MaterModel = 0;
    Rezerva20 = true;
    UhelDilatance = ModulZpevneni_h_c = ModulZpevneni_h_fi = 0;
    ModifIndexBobtnani = 0.0067;
    ModifIndexStlac = 0.067;
    Rezerva21 = Rezerva22 = 0;
    OCR = 1.25;
    SmerniceKritCary = 1.05;
  }

  if (version >= 3) {
    VelikostZrn_d50 = ReadInteger(Stream);
    ChemizmusProstredi = ReadInteger(Stream);
  } else {
    VelikostZrn_d50 = 2;
    ChemizmusProstredi = 1;
  }
  Rezerva23 = version >= 4 ? ReadDouble(Stream) : 0;
  E_Pruznosti = version >= 5 ? ReadDouble(Stream) : Edef;
  DeviatorovaRovina = version >= 6 ? ReadInteger(Stream) : 1;
  if (version >= 7) {
    KoProVypocetGeostatNapjatosti = ReadBoolean(Stream);
    SoucBocnihoTlakuKo = ReadDouble(Stream);
  } else {
    KoProVypocetGeostatNapjatosti = false;
    SoucBocnihoTlakuKo = 1.0;
  }
  if (version >= 8) {
    TypZeminy = ReadInteger(Stream);
    TypOCR = ReadInteger(Stream);
    TypZrn = ReadInteger(Stream);
  } else {
    TypZeminy = TypOCR = TypZrn = 0;
  }
  Rezerva24 = version >= 9 ? ReadBoolean(Stream) : true;
  // Before version 10 only the modified elastic model had a modulus of elasticity of its own.
  if (version < 10 && MaterModel != kElastickyModifikovany) E_Pruznosti = Edef;
  if (version >= 10) {
    StandardniVypocet = ReadBoolean(Stream);
    PredkonsolTlak = ReadDouble(Stream);
  } else {
    StandardniVypocet = true;
    PredkonsolTlak = 100;
  }
  Alfat = version >= 11 ? ReadDouble(Stream) : 0.00001;
  ObjemovyModulK = version >= 12 ? ReadDouble(Stream) : 25;
}

void TQLZemina::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Priznaky, 1);
  WriteString(Stream, Nazev);
  for (double f : {fi, c, Edef, delta_a, Eoed, ny, delta_p, gama, sigma_c, m, gama_sk, Porovitost, gama_su,
                   gama_sat, Rezerva1, Rezerva2, Rezerva3, PocatSklonProFoliaci, KoncSklonProFoliaci,
                   SoudrznostProFoliaci, UhelVnitrTreniProFoliaci, Rezerva4, Rezerva5, Rezerva6, Rezerva7,
                   Rezerva8, Rezerva9})
    WriteReal(Stream, f);
  WriteInteger(Stream, Rezerva10);
  WriteInteger(Stream, Rezerva11);
  WriteInteger(Stream, Barva);
  WriteString(Stream, Vzorek);
  for (double f : {SoucNakypreni, delta, PocatCisloPorovitosti, Rezerva12, Rezerva13, Rezerva14})
    WriteReal(Stream, f);
  for (std::int32_t i : {Rezerva15, Rezerva16, Rezerva17, Rezerva18, Rezerva19}) WriteInteger(Stream, i);
  WriteInteger(Stream, MaterModel);
  WriteBoolean(Stream, Rezerva20);
  for (double f : {UhelDilatance, ModulZpevneni_h_c, ModulZpevneni_h_fi, ModifIndexBobtnani, ModifIndexStlac,
                   Rezerva21, Rezerva22, OCR, SmerniceKritCary})
    WriteDouble(Stream, f);
  WriteInteger(Stream, VelikostZrn_d50);
  WriteInteger(Stream, ChemizmusProstredi);
  WriteDouble(Stream, Rezerva23);
  WriteDouble(Stream, E_Pruznosti);
  WriteInteger(Stream, DeviatorovaRovina);
  WriteBoolean(Stream, KoProVypocetGeostatNapjatosti);
  WriteDouble(Stream, SoucBocnihoTlakuKo);
  WriteInteger(Stream, TypZeminy);
  WriteInteger(Stream, TypOCR);
  WriteInteger(Stream, TypZrn);
  WriteBoolean(Stream, Rezerva24);
  WriteBoolean(Stream, StandardniVypocet);
  WriteDouble(Stream, PredkonsolTlak);
  WriteDouble(Stream, Alfat);
  WriteDouble(Stream, ObjemovyModulK);
}

double TQLZemina::GetKo() const {
  return KoProVypocetGeostatNapjatosti ? SoucBocnihoTlakuKo : ny / (1 - ny);
}

double TQLZemina::GetNy() const {
  return KoProVypocetGeostatNapjatosti ? SoucBocnihoTlakuKo / (1 + SoucBocnihoTlakuKo) : ny;
}

double TQLZemina::CalcGamaSu() const {
  if (GetVztlak10()) return std::max(gama_sat - 10, 0.001);
  return (1 - Porovitost) * (gama_sk - 10);
}

double TQLZemina::CalcEdef() const { return Eoed * (1 - 2 * ny * ny / (1 - ny)); }

double TQLZemina::CalcEoed() const { return Edef / (1 - 2 * ny * ny / (1 - ny)); }

TQLZeminaList::TQLZeminaList() {
  SetBaseIndex(1);
  Clear();
}

void TQLZeminaList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  LabHodnoty = kLabHodnotyPoClear;
  TridaZeminy = 0;
  StavZeminy = 1;
  TridaHorniny = 1;
  TypDeformace = 1;
  Tisknout = true;
}

TVeltObject* TQLZeminaList::ReadItem(TStream& Stream, std::int32_t Context) {
  // Callers index the list as records: anything else in its place, a gap included, is damage.
  std::unique_ptr<TQLZemina> item = velt::ReadObjectAs<TQLZemina>(Stream, Context);
  if (!item) throw EReadError("Stream read error: a soil list holds no soil");
  return item.release();
}

void TQLZeminaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kListVersion);
  Rezerva = ReadInteger(Stream);
  for (double& v : LabHodnoty) v = ReadReal(Stream);
  TridaZeminy = ReadInteger(Stream);
  StavZeminy = ReadInteger(Stream);
  TridaHorniny = ReadInteger(Stream);
  TypDeformace = ReadInteger(Stream);
  ParamSet = ZeminaParamSet{};
  ReadSet(Stream, ParamSet.Bytes.data(), static_cast<std::int32_t>(ParamSet.Bytes.size()));
  Tisknout = ReadBoolean(Stream);
}

void TQLZeminaList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kListVersion);
  WriteInteger(Stream, Rezerva);
  for (double v : LabHodnoty) WriteReal(Stream, v);
  WriteInteger(Stream, TridaZeminy);
  WriteInteger(Stream, StavZeminy);
  WriteInteger(Stream, TridaHorniny);
  WriteInteger(Stream, TypDeformace);
  WriteSet(Stream, ParamSet.Bytes.data(), static_cast<std::int32_t>(ParamSet.Bytes.size()));
  WriteBoolean(Stream, Tisknout);
}

std::int32_t TQLZeminaList::CountByModel(std::int32_t Model) const {
  std::int32_t count = 0;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetZemina(i)->MaterModel == Model) ++count;
  return count;
}

// ---------------------------------------------------------------------------------------------
// Report-tree node

velt::com::HRESULT TQLZeminaList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (iid == velt::report::IReportItem::iid()) {
    *object = static_cast<velt::report::IReportItem*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TQLZeminaList::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Tisknout ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZeminaList::SetPrinted(std::int16_t Printed) {
  Tisknout = Printed != 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZeminaList::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return velt::com::E_POINTER;
  *Kind = 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZeminaList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  try {
    const bool rigid = GetCount() > 0 && GetZemina(1)->GetTuheTeleso();
    *Title = OutText(rigid ? 20 : 1);
    return velt::com::S_OK;
  } catch (...) {
    return velt::com::E_FAIL;
  }
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& ZeminyCzechTexts() {
  static const std::vector<std::string> texts = {
      "Zeminy",
      "Parametry zemin",
      "Prozatím nebyla zadána žádná zemina.",
      "Název",
      " fi ",
      "  c ",
      "delta",
      "gama",
      "gama,sat",
      "st.",
      "kN/m3",
      "ny ",
      " gama ",
      "delta,a",
      "delta,p",
      "Parametry zemin pro výpočet vztlaku",
      "pórovitost",
      " gama,sk",
      " gama,su",
      "Tuhá tělesa",
      "Parametry tuhých těles",
      "Parametry zemin pro foliaci",
      "alfa,poč",
      "  alfa,kon",
      "fi  ",
      "c   ",
      "m  ",
      " Edef",
      "Eoed",
      "Sigma,c",
      "MPa ",
      "soudrž.",
      "zemina ",
      " ne  ",
      "ano  ",
      "Souč.",
      "  m ",
      "nakyp.",
      "Velikost",
      "Chemizmus",
      "zrn",
      "prostř.",
      "2-20(o)",
      "20-60(o)",
      "kyselé",
      "normální",
      "zásadité",
      "",
      "  gama  ",
      "",
      "",
      "Uvaž.",
      "   Ko   ",
      "",
      "Ko  ",
      "ANO ",
      "",
      "",
      "",
      "",
      "Typ zeminy",
      "Typ OCR",
      "Typ zrn",
      "NE  ",
      "  K  ",
      " ny  ",
      "  c  ",
      "  psi  ",
      "Materiálový model: Elastický",
      "Materiálový model: Elastický modifikovaný",
      "Edef",
      "Materiálový model: Drucker-Prager",
      "Materiálový model: Mohr-Coulomb",
      "Materiálový model: Mohr-Coulomb modifikovaný",
      "Materiálový model: Modifikovaný Cam clay",
      "  kapa  ",
      " lambda ",
      "   M  ",
      "   Pc   ",
      "Ko proc",
      "   OCR   ",
      "NE ",
      " Alfat "};
  return texts;
}
