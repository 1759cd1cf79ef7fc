#include "QL_Units.h"
#include "QL_UnitLimits.h"

#include "FConst.h"
#include "KVBackstop.h"
#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "KVNumber.h"
#include "MaterialCatalogue.h"
#include "QL_Zeminy.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace velt {

namespace {

using units::Quantity;
using Q = units::Quantity;

// One row of settings; a missing value keeps the component's default.
struct UnitRow {
  Quantity cls;
  std::optional<std::int32_t> unit;
  std::optional<std::int32_t> unit2;
  std::optional<std::int32_t> places;
  std::optional<std::int32_t> dec_places;
  std::optional<bool> exp_always;
  std::optional<double> abs_min;
};

constexpr std::nullopt_t _ = std::nullopt;

// clang-format off
const std::array<UnitRow, kQLUnitCount> kRows{{
    {Q::L, 0, _, _, 2, _, _},      // 0 main length
    {Q::L, 0, _, _, 1, _, _},
    {Q::L, 0, _, _, 3, _, _},
    {Q::L, 0, _, _, 4, _, _},
    {Q::L, 0, _, _, 5, _, _},
    {Q::L, 2, _, _, 2, _, _},      // 5
    {Q::L, 2, _, _, 0, _, _},
    {Q::L, 2, _, _, 1, _, _},
    {Q::L, 2, _, _, 2, _, _},
    {Q::L, 2, _, _, 4, _, _},
    {Q::K4, _, _, _, 2, _, _},     // 10 angle
    {Q::K2, 0, _, _, 2, _, _},
    {Q::K2, 0, _, _, 2, false, _},
    {Q::K2, 0, _, _, 4, false, _},
    {Q::K2, _, _, _, _, _, _},
    {Q::K2, 0, _, _, 4, _, _},     // 15
    {Q::K2, 0, _, _, 4, true, 1e-10},
    {Q::K2, _, _, _, 4, true, 1e-10},
    {Q::K2, 0, _, _, 4, true, 1e-15},
    {Q::K8, 1, _, _, 2, false, 1e-10},
    {Q::K2, 0, _, _, 4, true, 1e-10},  // 20
    {Q::K2, 0, _, _, 4, true, 1e-10},
    {Q::K2, 2, _, _, 1, _, _},
    {Q::K2, 2, _, _, 0, false, _},
    {Q::K2, 2, _, _, 1, false, _},
    {Q::K2, 2, _, _, 4, true, 1e-10},  // 25
    {Q::K6, 1, _, _, 2, _, _},     // 26 stress
    {Q::K6, 0, _, _, _, _, _},
    {Q::K5, _, _, _, 2, _, _},     // 28 unit weight
    {Q::K6, _, _, _, 2, _, _},     // 29 modulus
    {Q::K3, _, _, _, 2, _, _},     // 30
    {Q::K3, 0, _, _, 2, _, _},
    {Q::K11, _, _, _, 2, _, _},
    {Q::K6, 1, _, _, 2, _, _},     // 33 preconsolidation pressure
    {Q::L, _, _, _, 2, _, _},
    {Q::K12, _, _, _, 2, _, _},    // 35
    {Q::K13, _, _, _, 2, _, _},
    {Q::K14, _, _, _, 2, _, _},
    {Q::K1, _, _, _, 0, _, _},
    {Q::K1, _, _, _, 2, _, _},     // 39 ratio, 2 decimals
    {Q::K1, _, _, _, 3, _, _},     // 40
    {Q::K1, _, _, _, 4, _, _},
    {Q::K1, _, _, _, 5, _, _},
    {Q::K1, _, _, _, 6, _, _},
    {Q::K1, _, _, _, 3, true, 1e-10},
    {Q::K6, 0, _, _, 2, _, _},     // 45 concrete strength
    {Q::K6, 0, _, _, 2, _, _},     // 46 steel strength
    {Q::K6, 0, _, _, 2, _, _},     // 47 modulus of elasticity of materials
    {Q::K6, 0, _, _, 2, _, _},
    {Q::K7, 0, _, _, _, _, _},     // 49 thermal expansion
    {Q::K6, 0, _, _, 2, _, _},     // 50
    {Q::K5, 0, 0, _, 2, _, _},
    {Q::K5, 0, 0, _, 2, _, _},
    {Q::K5, 0, 0, _, 2, _, _},
    {Q::L, 0, _, _, 2, _, _},
    {Q::K6, 0, _, _, 2, _, _},     // 55
    {Q::K6, 0, _, _, 2, _, _},
    {Q::K6, 0, _, _, 2, _, _},
    {Q::K6, 0, _, _, 2, _, _},
    {Q::K5, 0, 0, _, 2, _, _},
    {Q::K12, 0, 0, _, 2, _, _},    // 60
    {Q::K1, _, _, _, 4, true, 1e-10},
    {Q::K6, 1, _, _, 2, _, _},
    {Q::K6, 0, _, _, 2, _, _},
    {Q::K6, 1, _, _, 2, _, _},
    {Q::K6, 1, _, _, 2, _, _},     // 65
    {Q::K12, 0, 0, _, 2, _, _},
    {Q::K11, 0, 0, _, 2, _, _},
    {Q::K6, 1, _, _, 2, _, _},
    {Q::K5, 1, 0, _, 2, _, _},
    {Q::K5, 1, 0, _, 2, _, _},     // 70
    {Q::K9, 1, _, _, 2, _, _},
    {Q::K2, 2, _, 10, 1, true, 1e-10},
    {Q::L, 2, _, _, 1, _, _},
    {Q::K6, 1, _, _, 2, _, _},
    {Q::K6, 1, _, _, 2, _, _},     // 75
    {Q::K6, 1, _, _, 2, _, _},
    {Q::K10, 7, _, _, 2, _, _},
    {Q::K14, 0, 0, _, 2, _, _},
    {Q::K6, 1, _, _, 2, _, _},
    {Q::L, 0, _, 7, 2, _, _},      // 80
    {Q::L, 2, _, 8, 1, _, _},
    {Q::K4, _, _, 7, 2, _, _},
    {Q::K3, _, _, 7, 2, _, _},
    {Q::K11, _, _, 7, 2, _, _},
    {Q::K5, _, _, 7, 2, _, _},     // 85
    {Q::K6, 1, _, 7, 2, _, _},
    {Q::K12, _, _, 7, 2, _, _},
    {Q::K1, _, _, 7, 2, _, _},
    // Two quantities the frames and drawings name beside the others: the shear modulus of the
    // subsoil reaction C2 in MN/m and the second moment of area of a section.
    {Q::K8, 0, _, _, 2, _, _},     // 89
    {Q::K15, 0, _, _, 4, true, 1e-15},
}};
// clang-format on

// The objects outlive the C++ statics: the unit's exit releases them at the process's end after
// the statics are gone.
struct TQLUnitObjects {
  std::array<com::ComPtr<units::IFU_Base>, kQLUnitCount> objects;
};

std::array<com::ComPtr<units::IFU_Base>, kQLUnitCount>& Objects() { return ModuleStatic<TQLUnitObjects>().objects; }

void ApplyFormat(units::IFU_Base& q, const UnitRow& row) {
  com::ComPtr<format::IFloatFormatAttr> f;
  com::OleCheck(q.GetFormat(f.Put()));
  if (row.places) com::OleCheck(f->set_Places(*row.places));
  if (row.dec_places) com::OleCheck(f->set_DecPlaces(*row.dec_places));
  if (row.exp_always) com::OleCheck(f->set_ExpAlways(format::ToVariantBool(*row.exp_always)));
  if (row.abs_min) com::OleCheck(f->set_AbsMin(*row.abs_min));
}

com::ComPtr<units::IFU_Base> Create(const UnitRow& row) {
  com::ComPtr<units::IFU_Base> q;
  com::OleCheck(units::CreateQuantity(units::QuantityClassId(row.cls), units::IFU_Base::iid(), q.PutVoid()));
  if (row.unit2) {
    // A quantity with a second choice takes its format first, then both choices.
    ApplyFormat(*q, row);
    if (row.unit) com::OleCheck(q->SetUnit(*row.unit));
    com::OleCheck(q->SetUnit2(*row.unit2));
  } else {
    if (row.unit) com::OleCheck(q->SetUnit(*row.unit));
    ApplyFormat(*q, row);
  }
  return q;
}

void ReleaseRange(int first, int last) {
  for (int i = first; i <= last; ++i) Objects()[i].Reset();
}

// The soil report's values and unit names, in the quantities' own formats.
std::string SoilQuantityText(int Number, double Value) {
  com::ComPtr<format::IFloatFormatAttr> format;
  if (auto q = QLUnit(Number)) q->GetFormat(format.Put());
  return format ? FormatFloatValue(format.Get(), true, Value) : std::string();
}

std::string SoilQuantityUnit(int Number) {
  std::string name;
  if (auto q = QLUnit(Number)) q->GetUnitName(&name);
  return name;
}

const bool registered = [] {
  RegisterUnitProcs(&QLUnitsInit, &QLUnitsExit, "QL_Units");
  return true;
}();

}  // namespace

com::ComPtr<units::IFU_Base> QLUnit(int Number) {
  if (Number < 0 || Number >= kQLUnitCount) return {};
  return Objects()[Number];
}

void QLUnitsInit() {
  for (int i = 0; i < kQLUnitCount; ++i) Objects()[i] = Create(kRows[i]);
  zeminy::SetQuantityFormatter(&SoilQuantityText, &SoilQuantityUnit);

  com::ComPtr<format::IFloatFormatAttr> length;
  com::OleCheck(Objects()[ql_unit::kMainLength]->GetFormat(length.Put()));
  SetCompareTolerance(length.Get());

  com::ComPtr<materials::IMaterialUnits> catalogue = materials::GetMaterialEditor().As<materials::IMaterialUnits>();
  if (catalogue) {
    catalogue->SetModulusUnits(Objects()[ql_unit::kMaterialModulus].Get());
    catalogue->SetThermalUnits(Objects()[ql_unit::kThermalExpansion].Get());
    catalogue->SetWeightUnits(Objects()[ql_unit::kUnitWeight].Get());
  }
}

void QLUnitsExit() {
  zeminy::SetQuantityFormatter(nullptr, nullptr);
  // The groups in which the objects were declared: 0..18 with 20..25, 19, 26..48, 49, 50..87, 88,
  // and the two added after them.
  ReleaseRange(0, 18);
  ReleaseRange(20, 25);
  ReleaseRange(19, 19);
  ReleaseRange(26, 48);
  ReleaseRange(49, 49);
  ReleaseRange(50, 87);
  ReleaseRange(88, 88);
  ReleaseRange(89, 90);
}

double QuantityLimit(int Quantity) {
  if (Quantity < 0 || Quantity >= kQLUnitCount) return kAnyQuantityLimit;
  const UnitRow& row = kRows[static_cast<std::size_t>(Quantity)];
  std::int32_t choice = row.unit.value_or(0);
  if (const auto q = QLUnit(Quantity)) q->GetUnit(&choice);
  // The bound in the class's first unit, then how many of each unit choice make one of it.
  double limit = kAnyQuantityLimit;
  std::vector<double> per = {1};
  switch (row.cls) {
    case Q::K1: limit = 1e6; break;
    case Q::L: limit = kLengthLimit, per = {1, 100, 1000}; break;
    case Q::K2: limit = kLengthLimit * kLengthLimit, per = {1, 1e4, 1e6}; break;
    case Q::K3:
    case Q::K14: limit = kForceLimit, per = {1, 1e-3}; break;
    case Q::K4: limit = 360, per = {1, M_PI / 180, 1000 * M_PI / 180}; break;
    // kN/m3, MN/m3: a unit weight within what a steel weighs, with room; the other quantities of
    // the class (reaction moduli) as the subgrade's.
    case Q::K5: limit = Quantity == ql_unit::kUnitWeight ? 100 : 1e9, per = {1, 1e-3}; break;
    // MPa, kPa: a stress or a preconsolidation pressure stays within the pressures a structure
    // exerts; the moduli and the materials' strengths within what a steel has, with room.
    case Q::K6:
      limit = Quantity == ql_unit::kStress || Quantity == ql_unit::kPreconsolidation ? kPressureLimit / 1000 : 1e6;
      per = {1, 1000};
      break;
    case Q::K7: limit = 1; break;
    case Q::K8:
    case Q::K13: limit = 1e6, per = {1, 1000}; break;
    case Q::K9: limit = kMomentLimit / 1000, per = {1, 1000}; break;
    case Q::K10: limit = 1e3, per = {1, 60, 3600, 86400, 100, 8.64e6, 1000, 8.64e7}; break;
    case Q::K11:
    case Q::K12: limit = kForceLimit, per = {1, 1e-3}; break;
    case Q::K15: limit = 1e10, per = {1, 1e8, 1e12}; break;
  }
  if (choice < 0 || static_cast<std::size_t>(choice) >= per.size()) return kAnyQuantityLimit;
  return std::min(limit * per[static_cast<std::size_t>(choice)], kAnyQuantityLimit);
}

std::string QuantityText(int Quantity, double Value) {
  if (auto q = QLUnit(Quantity)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    q->GetFormat(format.Put());
    if (format) return FormatFloatValue(format.Get(), true, Value);
  }
  return FloatToFixedStr(5, 2, Value);
}

std::string QuantityUnit(int Quantity) {
  std::string unit;
  if (auto q = QLUnit(Quantity)) q->GetUnitName(&unit);
  return unit;
}

std::string BracketedUnit(int Quantity) { return "[" + QuantityUnit(Quantity) + "]"; }

std::string RaisedUnit(int Quantity, const char* Fallback, bool Markup) {
  std::string unit = QuantityUnit(Quantity);
  if (unit.empty()) unit = Fallback;
  const std::size_t n = unit.size();
  if (n < 2 || unit[n - 2] != 'm' || unit[n - 1] < '2' || unit[n - 1] > '4') return unit;
  const char digit = unit[n - 1];
  unit.pop_back();
  if (Markup) return unit + "\\^" + digit + "\\-";
  return unit + (digit == '2' ? "²" : digit == '3' ? "³" : "⁴");
}

}  // namespace velt
