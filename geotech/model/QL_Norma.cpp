/*
 * Maps the number of a design standard to its names, its catalogue code and its default materials
 * through constant tables. Lookups by number use one table and lookups by country another, and
 * both end in the same request to the material catalogue. Naming a standard and matching a
 * material reject an unknown number with an internal error, while the filters and defaults fall
 * back to a substitute.
 */
#include "QL_Norma.h"

#include "FClasses.h"
#include "MaterialCatalogue.h"
#include "WRStrRes.h"

#include <array>

std::int32_t NormaTextBase = 0;

namespace {

using velt::com::ComPtr;
using velt::com::IUnknown;
namespace mat = velt::materials;

constexpr const char* kUnit = "QL_Norma";

// The three material fields are catalogue numbers, each meaningful only together with its kind.
struct NormaRow {
  const char* name;
  int report_offset;
  std::int32_t catalogue_code;
  std::int32_t concrete, reinforcement, steel;
};

// The position in the table is the standard's number, which documents keep, so rows must not be
// reordered. The catalogue code is a different number: standard 2 has code 5.
constexpr std::array<NormaRow, kNormaCount> kNormy{{
    {"ČSN 73 1201 R", 3, 1, 303, 401, 101},
    {"Eurocode EC2", 1, 3, 354, 421, 107},
    {"IS 456", 2, 5, 324, 424, 107},
    {"IS Road Bridges", 4, 6, 338, 427, 107},
    {"PN-B-03264", 5, 4, 312, 410, 107},
    {"BS 8110", 6, 7, 361, 433, 107},
}};
// The defaults for a number outside the table.
constexpr NormaRow kOther{nullptr, 0, 1, 303, 421, 107};

// The unit's report texts 1..6 in the report module of the home language.
constexpr std::array<const char*, 7> kReportTexts{
    "", "Eurocode EC2", "IS 456", "ČSN 73 1201 R", "IS Road Bridges", "PN-B-03264", "BS 8110"};

struct CountryRow {
  std::int32_t country, norma, concrete, reinforcement, steel;
};
// Each row repeats the material numbers that kNormy holds for its standard, as does the fallback
// below with standard 1. A change in one table needs the same change in the other, or the defaults
// by country and by standard would differ.
constexpr std::array<CountryRow, 3> kCountries{{
    {2852, 0, 303, 401, 101},
    {8611, 2, 324, 424, 107},
    {15819, 4, 312, 410, 107},
}};
constexpr CountryRow kOtherCountry{0, 1, 354, 421, 107};

bool ValidNorma(std::int32_t n) { return n >= 0 && n < kNormaCount; }
const NormaRow& Row(std::int32_t n) { return ValidNorma(n) ? kNormy[n] : kOther; }

const CountryRow& CountryOf(std::int32_t country) {
  // The upper bits are dropped before the search: 68388, which is 65536 + 2852, finds the row of
  // 2852.
  const std::int32_t code = country & 0xFFFF;
  for (const CountryRow& row : kCountries)
    if (row.country == code) return row;
  return kOtherCountry;
}

void FromCatalogue(std::int32_t kind, std::int32_t number, ComPtr<IUnknown>& material) {
  material.Reset();
  mat::GetMaterialEditor()->CreateMaterial(kind, number, material.Put());
}

const bool g_registered = [] {
  velt::RegisterOutTextUnit("OBI_QL_NORMA_PAS", &NormaTextBase);
  return true;
}();

}  // namespace

std::string GetNormaName(std::int32_t Norma, bool Report) {
  if (!ValidNorma(Norma)) RaiseInternalError(kUnit, Report ? 4 : 5);
  // Report names stand in their own order, reached through the offset: standard 0 has offset 3 and
  // standard 4 has offset 5.
  return Report ? kReportTexts[kNormy[Norma].report_offset] : kNormy[Norma].name;
}

std::int32_t DefaultNormaForCountry(std::int32_t Country) { return CountryOf(Country).norma; }

void FillNormaCombo(velt::INormaCombo& Combo, std::int32_t ProgramKind) {
  constexpr std::int32_t kBridgeAbutment = 11;
  // This is the display order, so an item's index is not its standard. Without standard 3,
  // standard 5 sits at index 4; IndexOfNorma searches by the stored number for that reason and
  // answers -1 for 3.
  for (std::int32_t n : {0, 1, 2, 4, 3, 5}) {
    if (n == 3 && ProgramKind != kBridgeAbutment) continue;
    Combo.AddItem(kNormy[n].name, n);
  }
}

int IndexOfNorma(std::int32_t Norma, const velt::INormaCombo& Combo) {
  for (int i = 0; i < Combo.ItemCount(); ++i)
    if (Combo.ItemObject(i) == Norma) return i;
  return -1;
}

std::vector<std::int32_t> NormaToVariant(std::int32_t Norma) { return {Row(Norma).catalogue_code}; }
std::vector<std::int32_t> NormaToReinforcementVariant(std::int32_t Norma) { return NormaToVariant(Norma); }
std::vector<std::int32_t> SteelNormaToVariant(std::int32_t Norma) { return NormaToReinforcementVariant(Norma); }
// Every number except 0 answers 3, numbers outside the table included.
std::vector<std::int32_t> NormaToSteelVariant(std::int32_t Norma) { return {Norma == 0 ? 1 : 3}; }

bool MatchMaterialToNorma(ComPtr<IUnknown>& Material, std::int32_t Norma) {
  // A reference without this interface is left untouched and counts as not replaced.
  ComPtr<mat::IMaterialBase> base = Material.As<mat::IMaterialBase>();
  if (!base) return false;
  std::int32_t kind = 0;
  velt::com::OleCheck(base->GetKind(&kind));
  if (kind != mat::kKindSteel && kind != mat::kKindConcrete && kind != mat::kKindReinforcement)
    RaiseInternalError(kUnit, 3);
  // The error number tells the kind: 6 steel, 1 concrete, 2 reinforcement. Past this check Norma
  // is a valid index into kNormy.
  if (!ValidNorma(Norma)) RaiseInternalError(kUnit, kind == mat::kKindSteel ? 6 : kind == mat::kKindConcrete ? 1 : 2);
  std::int32_t code = 0;
  velt::com::OleCheck(base->GetNormaCode(&code));
  // A concrete of code 3 stays as it is for standard 1, but for standard 2, whose code is 5, it
  // gives way to concrete 324.
  if (code == kNormy[Norma].catalogue_code) return false;
  if (kind == mat::kKindSteel)
    DefaultSteelForNorma(Norma, Material);
  else if (kind == mat::kKindConcrete)
    DefaultConcreteForNorma(Norma, Material);
  else
    DefaultReinforcementForNorma(Norma, Material);
  return true;
}

void DefaultConcreteForNorma(std::int32_t Norma, ComPtr<IUnknown>& Material) {
  FromCatalogue(mat::kKindConcrete, Row(Norma).concrete, Material);
}
void DefaultReinforcementForNorma(std::int32_t Norma, ComPtr<IUnknown>& Material) {
  FromCatalogue(mat::kKindReinforcement, Row(Norma).reinforcement, Material);
}
void DefaultSteelForNorma(std::int32_t Norma, ComPtr<IUnknown>& Material) {
  FromCatalogue(mat::kKindSteel, Row(Norma).steel, Material);
}
// The country variants read the country's row directly, without going through its standard.
void DefaultConcreteForCountry(std::int32_t Country, ComPtr<IUnknown>& Material) {
  FromCatalogue(mat::kKindConcrete, CountryOf(Country).concrete, Material);
}
void DefaultReinforcementForCountry(std::int32_t Country, ComPtr<IUnknown>& Material) {
  FromCatalogue(mat::kKindReinforcement, CountryOf(Country).reinforcement, Material);
}
void DefaultSteelForCountry(std::int32_t Country, ComPtr<IUnknown>& Material) {
  FromCatalogue(mat::kKindSteel, CountryOf(Country).steel, Material);
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& NormaCzechTexts() {
  // The order must agree with kReportTexts, where the same texts start at position 1 behind an
  // empty entry.
  static const std::vector<std::string> texts = {
      "Eurocode EC2",
      "IS 456",
      "ČSN 73 1201 R",
      "IS Road Bridges",
      "PN-B-03264",
      "BS 8110"};
  return texts;
}
