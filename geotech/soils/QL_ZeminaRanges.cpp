#include "QL_ZeminaRanges.h"

#include "FClasses.h"
#include "KVBackstop.h"

#include <limits>
#include <span>

namespace velt {

namespace {

// Soil dialog's ranges, by kind; moduli in MPa, unit weights in kN/m3, angles in degrees.
// No soil or rock is stiffer than 10^6 MPa (steel has 2.1 x 10^5 MPa).
constexpr double kMaxModulus = 1e6;
// Every angle of internal friction, the soil's own and that along its foliation.
constexpr double kMinFriction = 0.01, kMaxFriction = 80;
const ZeminaParamRange kEntryRanges[] = {
    {kZeminaFrictionKind, &TQLZemina::fi, kMinFriction, kMaxFriction, "úhel vnitřního tření φ"},
    {kZeminaCohesionKind, &TQLZemina::c, 0, 10000, "soudržnost c"},
    {9, &TQLZemina::delta, 0, 60, "třecí úhel konstrukce-zemina δ"},
    {10, &TQLZemina::delta_a, -60, 60, "třecí úhel aktivní δa"},
    {11, &TQLZemina::delta_p, -60, 60, "třecí úhel pasivní δp"},
    {12, &TQLZemina::gama, 0, 100, "objemová tíha γ", false},
    {14, &TQLZemina::gama_sat, 0, 100, "objemová tíha saturované zeminy γsat"},
    {15, &TQLZemina::m, 0, 0.5, "koeficient strukturní pevnosti m"},
    {16, &TQLZemina::sigma_c, 0.01, 10000, "pevnost v prostém tlaku σc"},
    {21, &TQLZemina::Edef, 0.05, kMaxModulus, "modul přetvárnosti Edef"},
    {22, &TQLZemina::Eoed, 0.05, kMaxModulus, "oedometrický modul Eoed"},
    {23, &TQLZemina::ny, 0.05, 0.49, "Poissonovo číslo ν"},
    {26, &TQLZemina::Porovitost, 0, 1, "pórovitost n"},
    {27, &TQLZemina::gama_sk, 10, 50, "měrná hmotnost skeletu γs"},
    {30, &TQLZemina::PocatSklonProFoliaci, -90, 90, "počáteční sklon pro foliaci"},
    {31, &TQLZemina::KoncSklonProFoliaci, -90, 90, "koncový sklon pro foliaci"},
    {32, &TQLZemina::UhelVnitrTreniProFoliaci, kMinFriction, kMaxFriction, "úhel vnitřního tření pro foliaci φf"},
    {33, &TQLZemina::SoudrznostProFoliaci, 0, 500, "soudržnost pro foliaci cf"},
    // Loosened soil takes a volume of its own: a factor of 0 would leave the excavated soil none.
    {34, &TQLZemina::SoucNakypreni, 0, 100, "součinitel nakypření", false},
};

// The finite-element panel's own rows. A body of no stiffness makes the stiffness matrix singular,
// and ground at rest without a sideways pressure cannot stand: the moduli and Ko are above 0.
const ZeminaParamRange kModelRanges[] = {
    {kZeminaModelKind, &TQLZemina::E_Pruznosti, 0, kMaxModulus, "modul pružnosti E", false},
    {kZeminaModelKind, &TQLZemina::UhelDilatance, 0, kAnyQuantityLimit, "úhel dilatance ψ"},
    {kZeminaModelKind, &TQLZemina::ObjemovyModulK, 0, kMaxModulus, "objemový modul K", false},
    {kZeminaModelKind, &TQLZemina::ModifIndexBobtnani, 0, kAnyQuantityLimit, "směrnice linie bobtnání κ"},
    {kZeminaModelKind, &TQLZemina::ModifIndexStlac, 0, kAnyQuantityLimit, "směrnice NCL λ"},
    {kZeminaModelKind, &TQLZemina::PocatCisloPorovitosti, 0, 1, "počáteční číslo pórovitosti e0"},
    {kZeminaModelKind, &TQLZemina::SmerniceKritCary, 0, kAnyQuantityLimit, "směrnice kritické čáry M"},
    // The standard computation takes the pressure above 1 kPa; the Ko procedure from 1 kPa.
    {kZeminaModelKind, &TQLZemina::PredkonsolTlak, 1, kAnyQuantityLimit, "předkonsolidační tlak Pc"},
    {kZeminaModelKind, &TQLZemina::OCR, 1, kAnyQuantityLimit, "součinitel OCR"},
    {kZeminaModelKind, &TQLZemina::Alfat, 0, kAnyQuantityLimit, "součinitel teplotní roztažnosti αt", false},
    {kZeminaModelKind, &TQLZemina::SoucBocnihoTlakuKo, 0, 4, "součinitel bočního tlaku Ko", false},
    {kZeminaModelKind, &TQLZemina::ModulZpevneni_h_c, 0, kAnyQuantityLimit, "modul zpevnění hc"},
    {kZeminaModelKind, &TQLZemina::ModulZpevneni_h_fi, 0, kAnyQuantityLimit, "modul zpevnění hφ"},
};
const ZeminaParamRange kPredkonsolTlakStandard{kZeminaModelKind, &TQLZemina::PredkonsolTlak, 1, kAnyQuantityLimit,
                                               "předkonsolidační tlak Pc", false};

// Every number the record stores, the reserved and derived ones included: none is ever anything
// but a finite number.
constexpr double kMaxDouble = std::numeric_limits<double>::max();
#define VELT_STORED(field) {-1, &TQLZemina::field, -kMaxDouble, kMaxDouble, #field}
const ZeminaParamRange kStoredNumbers[] = {
    VELT_STORED(fi), VELT_STORED(c), VELT_STORED(Edef), VELT_STORED(delta_a), VELT_STORED(Eoed),
    VELT_STORED(ny), VELT_STORED(delta_p), VELT_STORED(gama), VELT_STORED(sigma_c), VELT_STORED(m),
    VELT_STORED(gama_sk), VELT_STORED(Porovitost), VELT_STORED(gama_su), VELT_STORED(gama_sat),
    VELT_STORED(Rezerva1), VELT_STORED(Rezerva2), VELT_STORED(Rezerva3), VELT_STORED(PocatSklonProFoliaci),
    VELT_STORED(KoncSklonProFoliaci), VELT_STORED(SoudrznostProFoliaci), VELT_STORED(UhelVnitrTreniProFoliaci),
    VELT_STORED(Rezerva4), VELT_STORED(Rezerva5), VELT_STORED(Rezerva6), VELT_STORED(Rezerva7),
    VELT_STORED(Rezerva8), VELT_STORED(Rezerva9), VELT_STORED(SoucNakypreni), VELT_STORED(delta),
    VELT_STORED(PocatCisloPorovitosti), VELT_STORED(Rezerva12), VELT_STORED(Rezerva13), VELT_STORED(Rezerva14),
    VELT_STORED(UhelDilatance), VELT_STORED(ModulZpevneni_h_c), VELT_STORED(ModulZpevneni_h_fi),
    VELT_STORED(ModifIndexBobtnani), VELT_STORED(ModifIndexStlac), VELT_STORED(Rezerva21), VELT_STORED(Rezerva22),
    VELT_STORED(OCR), VELT_STORED(SmerniceKritCary), VELT_STORED(Rezerva23), VELT_STORED(E_Pruznosti),
    VELT_STORED(SoucBocnihoTlakuKo), VELT_STORED(PredkonsolTlak), VELT_STORED(Alfat), VELT_STORED(ObjemovyModulK),
};
#undef VELT_STORED

// Whether the soil dialog leaves the edit of Kind enabled for the soil's choices. A rigid body is
// stored with its own friction and cohesion (89°, 10000 kPa), which no soil's edit takes.
bool EntryAsks(const TQLZemina& Soil, const ZeminaParamSet& Set, int Kind) {
  switch (Kind) {
    case 7:
    case 8: return !Soil.GetTuheTeleso() && (Set != zemina_sets::SpreadFooting() || !Soil.GetHornina());
    case 14: return Soil.GetVztlak10();
    case 16: return Soil.GetHornina();
    case 21: return !Soil.GetZadavatEoed();
    case 22: return Soil.GetZadavatEoed();
    case 23: return Set != zemina_sets::EarthPressure() || !Soil.GetNesoudrzna();
    case 26:
    case 27: return !Soil.GetVztlak10();
    case 30:
    case 31:
    case 32:
    case 33: return Soil.GetFoliace();
    default: return true;
  }
}

// The material models, as bits of a mask: 0 elastic, 1 Mohr-Coulomb, 2 Drucker-Prager, 3 Cam clay,
// 4 modified elastic, 5 modified Mohr-Coulomb.
constexpr unsigned kAllModels = 0x3F, kCamClay = 1u << 3, kPlastic = 1u << 1 | 1u << 2 | 1u << 5;

// The range a row of the finite-element panel holds the soil to when the soil's model shows the
// row and leaves it enabled, nullptr when it does not. The page with the hardening moduli is never
// shown: they pass through the dialog as they are.
const ZeminaParamRange* ModelRowRange(const TQLZemina& Soil, double TQLZemina::*Field) {
  const unsigned model = Soil.MaterModel >= 0 && Soil.MaterModel <= 5 ? 1u << Soil.MaterModel : 0;
  struct Row {
    double TQLZemina::*Field;
    unsigned Models;
  };
  const Row rows[] = {
      {&TQLZemina::fi, kPlastic},
      {&TQLZemina::c, kPlastic},
      {&TQLZemina::gama, kAllModels},
      {&TQLZemina::Edef, 1u << 4},
      {&TQLZemina::E_Pruznosti, kAllModels & ~kCamClay},
      {&TQLZemina::ny, kAllModels},
      {&TQLZemina::UhelDilatance, kPlastic},
      {&TQLZemina::ObjemovyModulK, kCamClay},
      {&TQLZemina::ModifIndexBobtnani, kCamClay},
      {&TQLZemina::ModifIndexStlac, kCamClay},
      {&TQLZemina::PocatCisloPorovitosti, kCamClay},
      {&TQLZemina::SmerniceKritCary, kCamClay},
      {&TQLZemina::PredkonsolTlak, kCamClay},
      {&TQLZemina::OCR, Soil.StandardniVypocet ? 0 : kCamClay},
      {&TQLZemina::Alfat, kAllModels},
      {&TQLZemina::SoucBocnihoTlakuKo, Soil.KoProVypocetGeostatNapjatosti ? kAllModels : 0},
  };
  for (const Row& r : rows) {
    if (r.Field != Field) continue;
    if (!(r.Models & model)) return nullptr;
    if (Soil.GetTuheTeleso() && (Field == &TQLZemina::fi || Field == &TQLZemina::c)) return nullptr;
    if (Field == &TQLZemina::PredkonsolTlak) return &ZeminaPredkonsolTlakRange(Soil.StandardniVypocet);
    for (const ZeminaParamRange& e : kEntryRanges)
      if (e.Field == Field) return &e;
    return &ZeminaModelEntryRange(Field);
  }
  return nullptr;
}

}  // namespace

const ZeminaParamRange& ZeminaEntryRange(int Kind) {
  for (const ZeminaParamRange& r : kEntryRanges)
    if (r.Kind == Kind) return r;
  RaiseInternalError("QL_ZeminaRanges", 1);
}

const ZeminaParamRange& ZeminaModelEntryRange(double TQLZemina::*Field) {
  for (const ZeminaParamRange& r : kModelRanges)
    if (r.Field == Field) return r;
  RaiseInternalError("QL_ZeminaRanges", 2);
}

const ZeminaParamRange& ZeminaPredkonsolTlakRange(bool StandardniVypocet) {
  return StandardniVypocet ? kPredkonsolTlakStandard : ZeminaModelEntryRange(&TQLZemina::PredkonsolTlak);
}

namespace {

// The first parameter asked for whose value Takes refuses, or the first stored number that is not
// finite; nullptr when there is none.
template <class Takes>
const ZeminaParamRange* FirstRefused(const TQLZemina& Soil, const ZeminaParamSet& Set, Takes&& Taken) {
  const auto outside = [&](const ZeminaParamRange& r) { return !Taken(r, Soil.*r.Field); };
  if (Set.Has(kZeminaModelKind)) {
    for (std::span<const ZeminaParamRange> table :
         {std::span<const ZeminaParamRange>(kEntryRanges), std::span<const ZeminaParamRange>(kModelRanges)})
      for (const ZeminaParamRange& r : table)
        if (const ZeminaParamRange* row = ModelRowRange(Soil, r.Field); row && outside(*row)) return row;
  } else {
    for (const ZeminaParamRange& r : kEntryRanges)
      if (Set.Has(r.Kind) && EntryAsks(Soil, Set, r.Kind) && outside(r)) return &r;
  }
  for (const ZeminaParamRange& r : kStoredNumbers)
    if (outside(r)) return &r;
  return nullptr;
}

}  // namespace

const ZeminaParamRange* ZeminaValueOutOfRange(const TQLZemina& Soil, const ZeminaParamSet& Set) {
  return FirstRefused(Soil, Set, [](const ZeminaParamRange& r, double Value) { return r.Holds(Value); });
}

std::string ZeminaFieldCaption(double TQLZemina::*Field) {
  for (std::span<const ZeminaParamRange> table :
       {std::span<const ZeminaParamRange>(kEntryRanges), std::span<const ZeminaParamRange>(kModelRanges)})
    for (const ZeminaParamRange& r : table)
      if (r.Field == Field) return r.Name;
  if (Field == &TQLZemina::gama_su) return "objemová tíha pod vodou γsu";
  for (const ZeminaParamRange& r : kStoredNumbers)
    if (r.Field == Field) return std::string("uložená hodnota zeminy ") + r.Name;
  RaiseInternalError("QL_ZeminaRanges", 3);
}

void RequireZeminaNumbers(const TQLZemina& Soil) {
  for (const ZeminaParamRange& r : kStoredNumbers)
    if (!r.Holds(Soil.*r.Field)) {
      const std::string caption = ZeminaFieldCaption(r.Field);
      RequireInRange({{Soil.*r.Field, r.Entry(), caption.c_str()}});
    }
  // The integers the dialog chooses from its lists.
  RequireInRange({WholeValue(Soil.MaterModel, {0, 5}, "materiálový model"),
                  WholeValue(Soil.VelikostZrn_d50, {0, 6}, "velikost zrn d50"),
                  WholeValue(Soil.ChemizmusProstredi, {0, 2}, "chemizmus prostředí pH"),
                  WholeValue(Soil.DeviatorovaRovina, {0, 2}, "deviátorová rovina"),
                  WholeValue(Soil.TypZeminy, {0, 2}, "typ zeminy"),
                  WholeValue(Soil.TypOCR, {0, 2}, "typ OCR"),
                  WholeValue(Soil.TypZrn, {0, 3}, "typ zrn")});
}

bool ZeminaFrictionTaken(double Fi) {
  // The dialog takes friction from 0.01°; a clay without any comes from elsewhere.
  return Fi == 0 || ZeminaEntryRange(kZeminaFrictionKind).Holds(Fi);
}

void RequireZeminaInRange(const TQLZemina& Soil, const ZeminaParamSet& Set) {
  const auto taken = [](const ZeminaParamRange& r, double Value) {
    return r.Holds(Value) || (r.Field == &TQLZemina::fi && ZeminaFrictionTaken(Value));
  };
  if (const ZeminaParamRange* r = FirstRefused(Soil, Set, taken)) RequireInRange({{Soil.*r->Field, r->Entry(), r->Name}});
}

std::string ZeminaRangeMessage(const TQLZemina& Soil, std::int32_t Number, const ZeminaParamRange& Range) {
  const std::string soil = Number > 0 ? "Zemina č. " + std::to_string(Number) + " (" + Soil.Nazev + ")" : "Zemina " + Soil.Nazev;
  return soil + ": " + RangeRefusalText({Soil.*Range.Field, Range.Entry(), Range.Name});
}

}  // namespace velt
