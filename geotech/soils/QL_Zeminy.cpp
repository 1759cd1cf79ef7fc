/*
 * Keeps a numbered list of soil records, saves and loads it through versioned streams, and prints
 * it as report tables. A soil's parameters pass from a stream through number and range checks into
 * the list, and from there through table descriptions into the output document. The list's
 * parameter set decides both which ranges are checked after loading and which tables WriteVypis
 * prints. Captions come from the unit's report texts, addressed relative to ZeminyTextBase, while
 * values and unit names come from a formatter that must be set beforehand if anything but plain
 * two-decimal numbers is wanted. Load and Store must stay mirror images of each other, because
 * stored fields carry no names.
 */
#include "QL_Zeminy.h"

#include "OutputStyles.h"
#include "QL_ZeminaRanges.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Version of the fields the list itself adds to the stream; the soils carry a version of their
// own, so the two can change independently.
constexpr std::int32_t kListVersion = 0;
// Laboratory values a cleared list starts with. Each position matters: Load checks value i against
// velt::ZeminaLabRange(i), so reordering these would pair values with the wrong limits.
constexpr std::array<double, 8> kLabHodnotyPoClear{50.0, 30.0, 20.0, 55.0, 20.0, 23.0, 6.0, 4.0};

// Material model that keeps its own modulus of elasticity in records older than version 10.
constexpr std::int32_t kElastickyModifikovany = 4;

// The variable exists only so that its initializer runs during static initialization. The text
// unit is given the address of ZeminyTextBase, not its value, so the base may be assigned after
// this point and OutText still picks it up.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZeminyTextUnit, &ZeminyTextBase);
  RegisterPersistentClasses({TQLZemina::StaticClass(), TQLZeminaList::StaticClass()});
  return true;
}();

// N counts from 1 within this unit. The base is read at each call, so with a base of 100 text 4 is
// looked up as 104.
std::string OutText(std::int32_t N) { return velt::ReportText(ZeminyTextBase + N); }

}  // namespace

// Offset of this unit's texts among all report texts. Constant-initialized, so it already holds 0
// when the registration above hands out its address.
std::int32_t ZeminyTextBase = 0;

// Class definitions behind the StaticClass() calls used for registration.
VELT_DEFINE_CLASS(TQLZemina, TVeltObject)
VELT_DEFINE_CLASS(TQLZeminaList, TWRCollection)

void TQLZemina::SetDefaults() {
  // A new soil counts as non-cohesive and has its submerged unit weight derived from the saturated
  // one, see CalcGamaSu.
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
  // Stands for "not entered" rather than for a weightless soil: GetGamaSat falls back to gama for
  // values this close to zero.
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
  // New soils start with the modified elastic model, while Load gives model 0 to records older
  // than version 2. The two defaults differ on purpose of meaning: one is for new input, the other
  // for old data.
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
  // Copies the modulus set above, 25, so it has to come after the assignment to Edef.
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

// Reads the fields in exactly the order Store writes them, then checks the result. Each group
// added by a later version is read only if the record is new enough, and otherwise gets a fixed
// value, so every field is assigned whatever the object held before. One read too many or too few
// would shift everything that follows in the stream.
void TQLZemina::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);

  // A stored set shorter than the field fills only its own bytes.
  Priznaky = 0;
  ReadSet(Stream, &Priznaky, 1);
  Nazev = ReadString(Stream);
  // The order of this list is the file format, not a matter of style. It must match the first list
  // in Store item by item, reserved fields included, since they still occupy their place in the
  // stream.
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

  // A version 0 record has nothing of this class after Vzorek, so from here on each group needs
  // its own version test.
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
    // These go through ReadDouble, while the groups above use ReadReal. The choice belongs to the
    // format of each field and must be the same in Store.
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
    // Differs from the 1.0 that SetDefaults gives a new soil, so this branch can't be replaced by
    // a call to SetDefaults without changing old data.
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
  // Falls back on Edef, which has been read by now. For versions 5 to 9 the stored number must be
  // read even where it is dropped below: a version 7 record of model 1 with a stored modulus of 40
  // and Edef 25 reads the 40 to keep its place in the stream and ends with 25.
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
  // Older records are given the standard calculation; in the Cam clay table such soils show no OCR
  // value.
  if (version >= 10) {
    StandardniVypocet = ReadBoolean(Stream);
    PredkonsolTlak = ReadDouble(Stream);
  } else {
    StandardniVypocet = true;
    PredkonsolTlak = 100;
  }
  Alfat = version >= 11 ? ReadDouble(Stream) : 0.00001;
  ObjemovyModulK = version >= 12 ? ReadDouble(Stream) : 25;
  // The soil dialog never takes a value that is no number or an infinity, nor a choice off its lists.
  velt::RequireZeminaNumbers(*this);
}

// Writes the complete current layout with no version branches, so kVersion must be one for which
// Load takes all its reading branches, that is 12 or more. A new field goes at the end here, with
// a higher version and a matching test and fallback value in Load.
void TQLZemina::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Priznaky, 1);
  WriteString(Stream, Nazev);
  // Same fields in the same order as the first loop of Load; here values are listed, there
  // addresses.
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

// Gives the entered coefficient if the soil has one, otherwise derives it from ny. With ny 0.3 the
// result is 0.3 / 0.7, about 0.43. ny must stay below 1, where the divisor becomes zero.
double TQLZemina::GetKo() const {
  return KoProVypocetGeostatNapjatosti ? SoucBocnihoTlakuKo : ny / (1 - ny);
}

// Inverse of the formula in GetKo, so both functions describe the same state whichever value was
// entered. An entered coefficient of 1.0 gives 1 / 2 = 0.5, and putting 0.5 back into ny / (1 -
// ny) gives 1.0 again.
double TQLZemina::GetNy() const {
  return KoProVypocetGeostatNapjatosti ? SoucBocnihoTlakuKo / (1 + SoucBocnihoTlakuKo) : ny;
}

// Values whose magnitude is under kGamaSatNotGiven count as not entered, and the plain unit weight
// is used in their place.
double TQLZemina::GetGamaSat() const { return std::fabs(gama_sat) < kGamaSatNotGiven ? gama : gama_sat; }

// Returns the submerged unit weight without touching the gama_su field. The flag picks the route:
// saturated weight less 10, or grain weight less 10 reduced by porosity. A soil with gama 20 and
// no saturated weight gives 10 by the first; gama_sk 25 with porosity 0.3 gives 0.7 * 15 = 10.5 by
// the second.
double TQLZemina::CalcGamaSu() const {
  // The lower bound of 0.001 keeps the result positive for a saturated weight of 10 or less. It
  // applies to this route only.
  if (GetVztlak10()) return std::max(GetGamaSat() - 10, 0.001);
  return (1 - Porovitost) * (gama_sk - 10);
}

double TQLZemina::CalcEdef() const { return Eoed * (1 - 2 * ny * ny / (1 - ny)); }

// Divides by the same factor, so Edef 25 with ny 0.3 gives about 33.7. The factor falls to zero at
// ny 0.5, so this needs ny below that.
double TQLZemina::CalcEoed() const { return Edef / (1 - 2 * ny * ny / (1 - ny)); }

// Numbering from 1 is part of the contract: Load rejects a list with another base, and GetTitle
// asks for soil 1 directly.
TQLZeminaList::TQLZeminaList() {
  SetBaseIndex(1);
  Clear();
}

// Removes the soils and resets the list's own settings, but leaves ParamSet as it is, so an
// emptied list still belongs to the same kind of calculation. Called from the constructor, it runs
// as this class's version.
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

// Turns a null result into a read error, so no empty slot enters the list and the loops below can
// use GetZemina(i) without testing it. Ownership passes to the caller through release(), after the
// check, so nothing leaks if the error is thrown.
TVeltObject* TQLZeminaList::ReadItem(TStream& Stream, std::int32_t Context) {
  // Callers index the list as records: anything else in its place, a gap included, is damage.
  std::unique_ptr<TQLZemina> item = velt::ReadObjectAs<TQLZemina>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam zemin neobsahuje žádnou zeminu");
  return item.release();
}

// Loads the collection first, then the list's own fields, and runs the range checks last, because
// the limits for a soil depend on the parameter set that is stored after the soils.
void TQLZeminaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  // Soils are numbered from 1 wherever they are named (interfaces, frames, reports).
  if (GetBaseIndex() != 1) throw EReadError("Chyba čtení: seznam zemin číslovaný od " + std::to_string(GetBaseIndex()));
  ReadVersion(Stream, kListVersion);
  Rezerva = ReadInteger(Stream);
  for (double& v : LabHodnoty) v = ReadReal(Stream);
  TridaZeminy = ReadInteger(Stream);
  StavZeminy = ReadInteger(Stream);
  TridaHorniny = ReadInteger(Stream);
  TypDeformace = ReadInteger(Stream);
  // Emptied before reading so that bytes not covered by a shorter stored set are zero instead of
  // left over from earlier use.
  ParamSet = ZeminaParamSet{};
  ReadSet(Stream, ParamSet.Bytes.data(), static_cast<std::int32_t>(ParamSet.Bytes.size()));
  Tisknout = ReadBoolean(Stream);
  // Each soil holds what the soil dialog takes for the parameters the set it was entered under
  // asks for; the rest keep their defaults or what older data gave them.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) velt::RequireZeminaInRange(*GetZemina(i), ParamSet);
  // Checks the laboratory values by position, each against its own limits, whatever the parameter
  // set is.
  for (std::size_t i = 0; i < LabHodnoty.size(); ++i) velt::RequireInRange({{LabHodnoty[i], velt::ZeminaLabRange(i), "laboratorní hodnota zatřídění"}});
}

// Counterpart of Load, with the same order. The soils go out first through the collection, so the
// parameter set that governs their checks follows them in the stream.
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

// Walks the whole list on each call. WriteVypis uses a result of 0 to leave out a material model
// together with its heading line.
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
  if (iid == velt::report::IProvideVypis::iid()) {
    *object = static_cast<velt::report::IProvideVypis*>(this);
    return velt::com::S_OK;
  }
  // Interfaces not added by this class are left to the collection.
  return TWRCollection::QueryInterface(iid, object);
}

// Reports true as -1, the COM convention in which all bits are set, rather than as 1.
velt::com::HRESULT TQLZeminaList::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Tisknout ? -1 : 0;
  return velt::com::S_OK;
}

velt::com::HRESULT TQLZeminaList::SetPrinted(std::int16_t Printed) {
  // Accepts any non-zero value as true, so both 1 and -1 switch printing on.
  Tisknout = Printed != 0;
  return velt::com::S_OK;
}

// Writes 0 to the output for every list, whatever it contains.
velt::com::HRESULT TQLZeminaList::GetSubCount(std::int32_t* Kind) {
  if (!Kind) return velt::com::E_POINTER;
  *Kind = 0;
  return velt::com::S_OK;
}

// Names the node after the first soil only: text 20 if that one is a rigid body, text 1 otherwise,
// including for an empty list. The count is tested first because soil 1 need not exist. Exceptions
// become E_FAIL, since they must not cross a COM call.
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
  // Position is identity: text 21, "Parametry tuhých těles", sits at index 20. Inserting or
  // removing an entry would renumber all later ones and break the numbers used in the tables
  // below, so unused numbers keep an empty text. Leading and trailing blanks are part of the text.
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

// ---------------------------------------------------------------------------------------------
// The soil report.

namespace velt::zeminy {
namespace {
// Formatter shared by all soil reports of the program. Both pointers start as null, and each is
// tested separately before use.
QuantityTextFn quantityText = nullptr;
QuantityUnitFn quantityUnit = nullptr;
}  // namespace

// Replaces both functions at once and affects reports written from then on. Passing null brings
// back the fallbacks in Value and UnitName.
void SetQuantityFormatter(QuantityTextFn Text, QuantityUnitFn Unit) {
  quantityText = Text;
  quantityUnit = Unit;
}
}  // namespace velt::zeminy

namespace {

// The program's quantities by their number in the quantity list.
enum Quantity : int {
  // These numbers are handed unchanged to the formatter functions, so they must agree with its
  // numbering. qNone marks columns whose cell kind picks its quantity itself or shows no quantity.
  qNone = -1, qAngle = 10, qStress = 26, qUnitWeight = 28, qModulus = 29, qPreconsolidation = 33,
  qRatio2 = 39, qRatio3 = 40, qRatio4 = 41, qThermal = 49
};

// Without a formatter every quantity gets two decimals, so 30 prints as "30.00" but an index of
// 0.0067 prints as "0.01".
std::string Value(int Q, double V) {
  if (velt::zeminy::quantityText) return velt::zeminy::quantityText(Q, V);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

// Without a formatter the name is empty, and a bracketed unit caption then reads "[]".
std::string UnitName(int Q) { return velt::zeminy::quantityUnit ? velt::zeminy::quantityUnit(Q) : std::string(); }

// A caption: a report text, a bracketed report text, a bracketed unit name, "[-]", a fixed text
// or nothing, with blanks before and after.
enum class Cap { None, Text, BracketText, BracketUnit, Dash, Fixed, Alfat, AlfatUnit };
// Which members count depends on Kind. The order matters too, because the helper functions below
// fill the struct by position.
struct Caption {
  Cap Kind = Cap::None;
  int N = 0;  // report text or quantity
  const char* Fixed = "";
  const char* Pre = "";
  const char* Post = "";
};

// What a cell of a soil's row shows.
enum class Cell {
  // Kinds other than Value and ValueUnlessRock read fixed members of the soil, some only under a
  // condition, and are resolved in CellText.
  Name, Value, ValueUnlessRock, EdefUnlessEoed, EoedIfEoed, SigmaC, Cohesion, NyIfCohesive, GrainSize, Ph,
  SoilType, OcrType, GrainType, KoOption, KoValue, Alfat, KoProcedure, OcrUnlessStandard, UpliftGamaSat,
  UpliftPorosity, UpliftGamaSk, UpliftGamaSu
};

// Describes one table column: two caption lines, the template handed to the document, and how a
// soil's cell is filled. Field and Q are used by the kinds Value and ValueUnlessRock, for which
// Field must not be null. Post is added only by Value.
struct Column {
  Caption First;
  Caption Second;
  const char* Template;
  Cell Kind;
  double TQLZemina::*Field = nullptr;
  int Q = qNone;
  const char* Post = "";
  int Align = velt::report::AlignRight;
};

// Picks the soils that get a row: all of them, those with foliation, or those of the model passed
// to TWriter::Write.
enum class Rows { All, Foliace, Model };

// SecondCaptionRow is turned off where the second captions are empty. EmptyParagraph is turned off
// where something else follows the table and closes the group.
struct Table {
  std::vector<Column> Columns;
  bool SecondCaptionRow = true;
  Rows Filter = Rows::All;
  bool EmptyParagraph = true;
};

// Column templates; the number in each name is the length of the string. They are passed to
// SetColumn as they stand.
constexpr const char* W31 = "1234567890123456789801234567890";
constexpr const char* W10 = "1234567890";
constexpr const char* W9 = "123456789";
constexpr const char* W8 = "12345678";
constexpr const char* W7 = "1234567";
constexpr const char* W6 = "123456";
constexpr const char* W5 = "12345";
constexpr const char* W26 = "12345678901234567898012345";
constexpr const char* W25 = "1234567890123456789801234";

// Short builders that keep the layouts below readable. Pre and Post add blanks outside the
// brackets: BT(11, " ") gives " [kN/m3]".
Caption T(int N, const char* Post = "") { return {Cap::Text, N, "", "", Post}; }
Caption BT(int N, const char* Pre = "", const char* Post = "") { return {Cap::BracketText, N, "", Pre, Post}; }
Caption BU(int Q, const char* Post = "") { return {Cap::BracketUnit, Q, "", "", Post}; }
Caption Dash(const char* Post = "") { return {Cap::Dash, 0, "", "", Post}; }
Caption Fixed(const char* Text) { return {Cap::Fixed, 0, Text}; }
const Caption kNone{};

Column NameColumn(const char* Template = W31) {
  return {T(4), kNone, Template, Cell::Name, nullptr, qNone, "", velt::report::AlignLeft};
}
// Column that prints one numeric member. The quantity given here governs the value only; the unit
// in the caption is set separately through BU.
Column V(Caption First, Caption Second, const char* Template, double TQLZemina::*Field, int Q, const char* Post = "") {
  return {First, Second, Template, Cell::Value, Field, Q, Post};
}
// Column with a special cell kind. It carries no member and no quantity, so it must not be used
// with Value or ValueUnlessRock.
Column C(Caption First, Caption Second, const char* Template, Cell Kind, int Align = velt::report::AlignRight) {
  return {First, Second, Template, Kind, nullptr, qNone, "", Align};
}

Column Fi(const char* W) { return V(T(5), BT(10), W, &TQLZemina::fi, qAngle); }
Column Coh(const char* W) { return V(T(6), BU(qStress), W, &TQLZemina::c, qStress); }
Column Gama(const char* W) { return V(T(8), BT(11, " "), W, &TQLZemina::gama, qUnitWeight); }
// This column and the next complement each other: a soil shows the modulus it was entered with in
// one and a dash in the other, depending on GetZadavatEoed.
Column Edef() { return C(T(28), BU(qModulus), W7, Cell::EdefUnlessEoed); }
Column Eoed() { return C(T(29), BU(qModulus), W7, Cell::EoedIfEoed); }
Column Ny(const char* Post = "") { return V(T(12), Dash(Post), W7, &TQLZemina::ny, qRatio2); }

// The first sheeting table, also the whole sheeting-design layout.
Table SheetingTable() {
  return {{NameColumn(), Fi(W7), Coh(W7), V(T(13), BT(11), W7, &TQLZemina::gama, qUnitWeight),
           V(T(14), BT(10), W7, &TQLZemina::delta_a, qAngle), V(T(15), BT(10), W7, &TQLZemina::delta_p, qAngle)}};
}

// Tables printed for one parameter set, in order. Uplift adds the uplift table at the end and is
// on unless the layout says false.
struct Layout {
  ZeminaParamSet Set;
  std::vector<Table> Tables;
  bool Uplift = true;
};

// Built once on first use and kept for the life of the program, so WriteVypis may hold a pointer
// into it. The finite-element and tunnel sets have no entry because their tables depend on the
// material models present.
const std::vector<Layout>& Layouts() {
  namespace s = velt::zemina_sets;
  static const std::vector<Layout> layouts = [] {
    std::vector<Layout> l;
    l.push_back({s::ReinforcedSlope(),
                 {{{NameColumn(), V(T(5), BT(10), W9, &TQLZemina::fi, qAngle),
                    V(T(6), BU(qStress), W9, &TQLZemina::c, qStress),
                    V(T(8, " "), BT(11), W9, &TQLZemina::gama, qUnitWeight),
                    V(T(9), BT(11), W9, &TQLZemina::gama_sat, qUnitWeight)}},
                  {{NameColumn(), C(T(39), T(41), W9, Cell::GrainSize, velt::report::AlignCenter),
                    C(T(40), T(42), W9, Cell::Ph, velt::report::AlignCenter)}}},
                 false});
    l.push_back({s::Micropile(), {{{NameColumn(), Fi(W7), Coh(W7), Gama(W7)}}}});
    l.push_back({s::GravityWall(),
                 {{{NameColumn(), Fi(W7), Coh(W7), V(T(7), BT(10), W7, &TQLZemina::delta, qAngle), Gama(W7)}}}});
    // Rock and soil share these tables: for rock the fi and c cells show a dash and Sigma,c is
    // filled, for other soils it is the other way round.
    l.push_back({s::SpreadFooting(),
                 {{{NameColumn(), {T(5), BT(10), W7, Cell::ValueUnlessRock, &TQLZemina::fi, qAngle},
                    {T(6), BU(qStress), W7, Cell::ValueUnlessRock, &TQLZemina::c, qStress},
                    V(T(27), Dash(), W7, &TQLZemina::m, qRatio2), Gama(W7)}},
                  {{NameColumn(), Edef(), Eoed(), Ny(), C(T(30), BT(31), "12345677", Cell::SigmaC)}}}});
    l.push_back({s::Pile(), {{{NameColumn(), Fi(W7), Coh(W7), Gama(W7), Edef(), Eoed(), Ny("  ")}}}});
    l.push_back({s::Settlement(),
                 {{{NameColumn(), Gama(W7), V(T(27), Dash("  "), W7, &TQLZemina::m, qRatio2), Edef(), Eoed(), Ny("  ")}}}});
    l.push_back({s::SheetingCheck(),
                 {SheetingTable(),
                  {{NameColumn(), V(T(28), BU(qModulus), W7, &TQLZemina::Edef, qModulus), Ny(),
                    V(T(27), Dash(), W7, &TQLZemina::m, qRatio2), C(T(32), T(33), W8, Cell::Cohesion)}}}});
    // The ny column is filled for cohesive soils only.
    l.push_back({s::EarthPressure(),
                 {{{NameColumn(), Fi(W7), Coh(W7), V(T(7), BT(10), W7, &TQLZemina::delta, qAngle), Gama(W7),
                    C(T(12), Dash(" "), W6, Cell::NyIfCohesive)}}}});
    l.push_back({s::SheetingDesign(), {SheetingTable()}});
    l.push_back({s::SoilNailing(),
                 {{{NameColumn(), Fi(W7), Coh(W7), V(T(13), BT(11), W7, &TQLZemina::gama, qUnitWeight),
                    V(T(14), BT(10), W7, &TQLZemina::delta, qAngle), Ny()}}}});
    // The second table lists just the soils with foliation; WriteVypis gives it a heading and
    // drops it if there are none.
    l.push_back({s::SlopeStability(),
                 {{{NameColumn(), V(T(5), BT(10), W9, &TQLZemina::fi, qAngle),
                    V(T(6), BU(qStress), W9, &TQLZemina::c, qStress),
                    V(T(8, " "), BT(11), W9, &TQLZemina::gama, qUnitWeight),
                    V(T(9), BT(11), W9, &TQLZemina::gama_sat, qUnitWeight)}},
                  {{NameColumn(), V(T(23), BT(10), W9, &TQLZemina::PocatSklonProFoliaci, qAngle),
                    V(T(24), BT(10), W9, &TQLZemina::KoncSklonProFoliaci, qAngle),
                    V(T(25), BT(10), W9, &TQLZemina::UhelVnitrTreniProFoliaci, qAngle),
                    V(T(26), BU(qStress), W9, &TQLZemina::SoudrznostProFoliaci, qStress)},
                   true, Rows::Foliace}},
                 false});
    l.push_back({s::RigidBodies(),
                 {{{NameColumn(), V(T(8, " "), BT(11), "1234567980", &TQLZemina::gama, qUnitWeight, " ")}}}});
    l.push_back({s::Terrain(),
                 {{{NameColumn(), V(T(36), T(38), W7, &TQLZemina::SoucNakypreni, qRatio2), Fi(W7), Coh(W7), Gama(W7),
                    V(T(37), BU(qRatio2, " "), W7, &TQLZemina::m, qRatio2)}},
                  {{NameColumn(), Edef(), Eoed(), Ny()}}}});
    l.push_back({s::ExcavationSettlement(),
                 {{{NameColumn(), Fi(W7), V(T(13), BT(11), W7, &TQLZemina::gama, qUnitWeight)}}},
                 false});
    const int left = velt::report::AlignLeft;
    // One caption row is enough here. The OCR and grain columns are filled only for soils whose
    // TypZeminy is 0.
    l.push_back({s::SoilTypes(),
                 {{{C(T(4), kNone, "123456789012345678980123", Cell::Name, left),
                    C(T(61), kNone, "1234567890123+", Cell::SoilType, left),
                    C(T(62), kNone, "123456789010+", Cell::OcrType, left),
                    C(T(63), kNone, "12345678901234", Cell::GrainType, left)},
                   false}},
                 false});
    return l;
  }();
  return layouts;
}

// The finite-element groups: model, its line, and whether the strength table follows.
struct FeGroup {
  // Number compared with a soil's MaterModel.
  std::int32_t Model;
  int Line;
};
// The order of the entries is the order in the report, not that of the model numbers: both elastic
// models come first and Cam clay, model 3, last. A model that isn't listed would get neither a
// line nor a table.
constexpr FeGroup kFeGroups[] = {{0, 69}, {4, 70}, {2, 72}, {1, 73}, {5, 74}, {3, 75}};

// The thermal column stays in the table for every finite-element report, but outside tunnels its
// captions and cells are empty.
Caption AlfatFirst() { return {Cap::Alfat}; }
Caption AlfatSecond() { return {Cap::AlfatUnit}; }

// Common first table of the models other than 4. Model 3 shows the bulk modulus K where the others
// show E. No empty paragraph follows, because a second table of the same group usually comes next;
// where none does, WriteVypis writes the paragraph.
Table FeModelTable(std::int32_t Model) {
  Column modulus = Model == 3 ? V(T(65), BU(qModulus), W9, &TQLZemina::ObjemovyModulK, qModulus)
                              : V(Fixed("  E  "), BU(qModulus), W9, &TQLZemina::E_Pruznosti, qModulus);
  return {{NameColumn(), V(T(49), BT(11), W9, &TQLZemina::gama, qUnitWeight), modulus,
           V(T(66), Dash(" "), W9, &TQLZemina::ny, qRatio2), C(T(52), T(55), W5, Cell::KoOption),
           C(T(53), BU(qRatio2, "  "), W9, Cell::KoValue), C(AlfatFirst(), AlfatSecond(), W9, Cell::Alfat)},
          true, Rows::Model, false};
}

// Model 4 shows E and Edef side by side. To fit the extra column the names get 26 characters
// instead of 31 and three columns 8 instead of 9, so the templates total 82 characters against 81
// in the common table. This table closes its group, so it keeps the empty paragraph.
Table FeModel4Table() {
  return {{NameColumn(W26), V(T(49), BT(11), W9, &TQLZemina::gama, qUnitWeight),
           V(Fixed("  E  "), BU(qModulus), W9, &TQLZemina::E_Pruznosti, qModulus),
           V(T(71), BU(qModulus), W9, &TQLZemina::Edef, qModulus), V(T(66), Dash(" "), W8, &TQLZemina::ny, qRatio2),
           C(T(52), T(55), W5, Cell::KoOption), C(T(53), BU(qRatio2, "  "), W8, Cell::KoValue),
           C(AlfatFirst(), AlfatSecond(), W8, Cell::Alfat)},
          true, Rows::Model};
}

// Second table of the models 1, 2 and 5; it ends their group.
Table FeStrengthTable() {
  return {{NameColumn(), V(T(5), BT(10), W9, &TQLZemina::fi, qAngle), V(T(67), BU(qStress), W9, &TQLZemina::c, qStress),
           V(T(68), BT(10), W9, &TQLZemina::UhelDilatance, qAngle)},
          true, Rows::Model};
}

// Second table of model 3. The OCR column has a value only where the soil does not use the
// standard calculation, which is also when "Ko proc" reads ANO.
Table CamClayTable() {
  return {{NameColumn(W25), V(T(76), BU(qRatio4, "  "), W8, &TQLZemina::ModifIndexBobtnani, qRatio4),
           V(T(77), BU(qRatio4, "  "), W8, &TQLZemina::ModifIndexStlac, qRatio4),
           V(Fixed("   e0  "), BU(qRatio2, " "), W8, &TQLZemina::PocatCisloPorovitosti, qRatio2),
           V(T(78), BU(qRatio4, " "), W8, &TQLZemina::SmerniceKritCary, qRatio3),
           V(T(79), BU(qPreconsolidation, " "), W8, &TQLZemina::PredkonsolTlak, qPreconsolidation),
           C(T(80), kNone, W7, Cell::KoProcedure), C(T(81), BU(qRatio2, "  "), W8, Cell::OcrUnlessStandard)},
          true, Rows::Model};
}

// Each soil fills either the saturated weight or porosity and grain weight, according to its
// uplift flag; the submerged weight is filled for all of them.
Table UpliftTable() {
  Caption porosity{Cap::Fixed, 0, "[0-1]", "", "  "};
  return {{NameColumn(), C(T(9), BT(11), W10, Cell::UpliftGamaSat), C(T(17), porosity, W10, Cell::UpliftPorosity),
           C(T(18), BT(11), W8, Cell::UpliftGamaSk), C(T(19), BT(11), W8, Cell::UpliftGamaSu)}};
}

// Writes table descriptions to the document. It only borrows the document and the list, so both
// must outlive it.
class TWriter {
 public:
  TWriter(velt::report::IVeltVystup* Doc, const TQLZeminaList& List, bool Tunnel)
      : doc_(Doc), list_(List), tunnel_(Tunnel) {}

  // The calls follow a fixed sequence: open the table, declare the columns, write the caption
  // rows, end the header, write the soils, close the table. Model is used only with Rows::Model;
  // the default of -1 is meant for tables with another filter.
  void Write(const Table& Table, std::int32_t Model = -1) {
    doc_->BeginTable(0, 0, 1, 1);
    doc_->SetColumnCount(static_cast<std::int32_t>(Table.Columns.size()));
    for (std::size_t i = 0; i < Table.Columns.size(); ++i)
      doc_->SetColumn(static_cast<std::int32_t>(i), Table.Columns[i].Template, Table.Columns[i].Align, 0);
    std::vector<std::string> first, second;
    for (const Column& c : Table.Columns) {
      first.push_back(CaptionText(c.First));
      second.push_back(CaptionText(c.Second));
    }
    Row(velt::kOutputBlue, first);
    if (Table.SecondCaptionRow) Row(velt::kOutputBlue, second);
    doc_->EndHeader();
    for (std::int32_t i = list_.GetBaseIndex(); i <= list_.GetLastIndex(); ++i) {
      const TQLZemina& z = *list_.GetZemina(i);
      if (Table.Filter == Rows::Foliace && !z.GetFoliace()) continue;
      if (Table.Filter == Rows::Model && z.MaterModel != Model) continue;
      std::vector<std::string> cells;
      // All cells of a soil are worked out before its row is opened, so an exception from CellText
      // can't leave that row half written.
      for (const Column& c : Table.Columns) cells.push_back(CellText(c, z));
      Row(velt::kOutputBlack, cells);
    }
    doc_->EndTable();
    if (Table.EmptyParagraph) doc_->WriteParagraph("");
  }

 private:
  void Row(std::int32_t Colour, const std::vector<std::string>& Texts) {
    doc_->BeginRow();
    for (const std::string& text : Texts) {
      doc_->BeginCell();
      // The colour is set again inside each cell, not once per row.
      doc_->SetTextColor(Colour);
      doc_->WriteText(text.c_str());
      doc_->EndCell();
    }
    doc_->EndRow();
  }

  std::string CaptionText(const Caption& C) const {
    std::string body;
    switch (C.Kind) {
      case Cap::None: return "";
      case Cap::Text: body = OutText(C.N); break;
      case Cap::BracketText: body = "[" + OutText(C.N) + "]"; break;
      case Cap::BracketUnit: body = "[" + UnitName(C.N) + "]"; break;
      case Cap::Dash: body = "[-]"; break;
      case Cap::Fixed: body = C.Fixed; break;
      // The two thermal captions return directly, so Pre and Post don't apply to them.
      case Cap::Alfat: return tunnel_ ? OutText(83) : "";
      case Cap::AlfatUnit: return tunnel_ ? "[" + UnitName(qThermal) + "] " : "";
    }
    return C.Pre + body + C.Post;
  }

  std::string CellText(const Column& C, const TQLZemina& Z) const {
    // Dashes stand for values that don't apply. The longer one is used in cells whose numbers end
    // with an extra blank, which keeps dash and number in line in right-aligned columns.
    const std::string dash2 = "-  ", dash3 = "-   ";
    switch (C.Kind) {
      case Cell::Name: return Z.Nazev;
      case Cell::Value: return Value(C.Q, Z.*C.Field) + C.Post;
      case Cell::ValueUnlessRock: return Z.GetHornina() ? dash2 : Value(C.Q, Z.*C.Field);
      case Cell::EdefUnlessEoed: return Z.GetZadavatEoed() ? dash2 : Value(qModulus, Z.Edef);
      case Cell::EoedIfEoed: return Z.GetZadavatEoed() ? Value(qModulus, Z.Eoed) : dash2;
      case Cell::SigmaC: return Z.GetHornina() ? Value(qModulus, Z.sigma_c) + " " : dash3;
      case Cell::Cohesion: return OutText(Z.GetNesoudrzna() ? 34 : 35);
      case Cell::NyIfCohesive: return Z.GetNesoudrzna() ? dash2 : Value(qRatio2, Z.ny);
      case Cell::GrainSize: {
        // The stored number is a choice from a list, not a diameter: the default 2 prints as
        // "2-20". Codes 3 and 5 are the "(o)" variants and come from the report texts; a code
        // outside 0 to 6 is an internal error.
        switch (Z.VelikostZrn_d50) {
          case 0: return "<0.006";
          case 1: return "0.006-2";
          case 2: return "2-20";
          case 3: return OutText(43);
          case 4: return "20-60";
          case 5: return OutText(44);
          case 6: return ">60";
          default: RaiseInternalError("QL_Zeminy", 2);
        }
      }
      case Cell::Ph:
        // The range is checked first because the code is added to a text number: 1 gives text 46,
        // "normální", while 3 would reach the unused text 48.
        if (Z.ChemizmusProstredi < 0 || Z.ChemizmusProstredi > 2) RaiseInternalError("QL_Zeminy", 3);
        return OutText(45 + Z.ChemizmusProstredi);
      case Cell::SoilType: return GetSoilGroupName(Z.TypZeminy, true);
      case Cell::OcrType: return Z.TypZeminy == 0 ? GetOCRRangeName(Z.TypOCR, true) : "";
      case Cell::GrainType: return Z.TypZeminy == 0 ? GetGrainSizeName(Z.TypZrn, true) : "";
      case Cell::KoOption: return OutText(Z.KoProVypocetGeostatNapjatosti ? 56 : 64);
      case Cell::KoValue: return Z.KoProVypocetGeostatNapjatosti ? Value(qRatio3, Z.SoucBocnihoTlakuKo) : "";
      case Cell::Alfat: return tunnel_ ? Value(qThermal, Z.Alfat) : "";
      // Text 82 is NE and 56 is ANO, so a standard calculation reads as "no" in this column.
      case Cell::KoProcedure: return OutText(Z.StandardniVypocet ? 82 : 56);
      case Cell::OcrUnlessStandard: return Z.StandardniVypocet ? "" : Value(qRatio2, Z.OCR);
      case Cell::UpliftGamaSat: return Z.GetVztlak10() ? Value(qUnitWeight, Z.gama_sat) + " " : dash3;
      case Cell::UpliftPorosity: return Z.GetVztlak10() ? "-     " : Value(qRatio3, Z.Porovitost) + "  ";
      case Cell::UpliftGamaSk: return Z.GetVztlak10() ? dash3 : Value(qUnitWeight, Z.gama_sk) + " ";
      // Reporting shows the submerged unit weight without storing it.
      case Cell::UpliftGamaSu: return Value(qUnitWeight, Z.CalcGamaSu()) + " ";
    }
    return "";
  }

  velt::report::IVeltVystup* doc_;
  const TQLZeminaList& list_;
  bool tunnel_;
};

void WriteHeading(velt::report::IVeltVystup* Doc, const std::string& Text) { WriteOutputHeading(Doc, Text); }

}  // namespace

// Prints the whole report for the current parameter set. Finite-element and tunnel sets are
// grouped by material model; the others follow their fixed layout. A null document counts as
// success with nothing to do, and no exception leaves the function.
velt::com::HRESULT TQLZeminaList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  try {
    namespace s = velt::zemina_sets;
    // The heading goes by the parameter set, whereas GetTitle goes by the first soil.
    WriteHeading(Doc, OutText(ParamSet == s::RigidBodies() ? 21 : 2));
    if (GetCount() == 0) {
      WriteOutputWarning(Doc, OutText(3));
      Doc->WriteParagraph("");
      return velt::com::S_OK;
    }
    const bool fe = ParamSet == s::FiniteElements(), tunnel = ParamSet == s::Tunnel();
    const Layout* layout = nullptr;
    for (const Layout& l : Layouts())
      if (l.Set == ParamSet) layout = &l;
    // A set with neither a model grouping nor a layout is an internal error; past this line layout
    // is not null in the fixed-layout branch.
    if (!fe && !tunnel && !layout) RaiseInternalError("QL_Zeminy", 1);
    TWriter writer(Doc, *this, tunnel);
    if (fe || tunnel) {
      for (const FeGroup& g : kFeGroups) {
        if (CountByModel(g.Model) == 0) continue;
        WriteOutputMarkedLine(Doc, OutText(g.Line));
        if (g.Model == 0) {
          writer.Write(FeModelTable(0), 0);
          // FeModelTable writes no closing paragraph and model 0 has no second table, so it is
          // added here.
          Doc->WriteParagraph("");
        } else if (g.Model == 4) {
          writer.Write(FeModel4Table(), 4);
        } else if (g.Model == 3) {
          writer.Write(FeModelTable(3), 3);
          writer.Write(CamClayTable(), 3);
        } else {
          writer.Write(FeModelTable(g.Model), g.Model);
          writer.Write(FeStrengthTable(), g.Model);
        }
      }
      return velt::com::S_OK;
    }
    for (std::size_t t = 0; t < layout->Tables.size(); ++t) {
      const Table& table = layout->Tables[t];
      if (table.Filter == Rows::Foliace) {
        // The foliation heading is written only if at least one soil will appear under it;
        // otherwise table and heading are both left out.
        bool any = false;
        for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) any = any || GetZemina(i)->GetFoliace();
        if (!any) continue;
        WriteHeading(Doc, OutText(22));
      }
      writer.Write(table);
    }
    // The uplift table has its own heading and always comes last.
    if (layout->Uplift) {
      WriteHeading(Doc, OutText(16));
      writer.Write(UpliftTable());
    }
    return velt::com::S_OK;
  } catch (const velt::com::ComError& e) {
    // A COM error keeps its own code for the caller; everything else is reported as E_FAIL.
    return e.Code();
  } catch (...) {
    return velt::com::E_FAIL;
  }
}
