/*
 * Creates the numbered unit objects through which the plate program shows and enters its
 * quantities, and answers queries about them. A table describes most objects by class, unit
 * choices and format settings, and one function turns a row into a configured object.
 * InitPlateUnits makes the first two by hand, then the rest in a fixed order, and finally gives
 * three of them to the material catalogue. The objects sit in one shared array until
 * DonePlateUnits empties it, and callers of PlateUnit get borrowed pointers.
 */
#include "DS_Units.h"

#include "FConst.h"
#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "MaterialCatalogue.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace velt::plate {

namespace {

using units::CompositeQuantity;
using units::Quantity;
using C = units::CompositeQuantity;
using Q = units::Quantity;

// One object: its class (a single-component or a composite class), its choices in the order in
// which they are set (component, choice), and the format fields in the order in which they are
// set.
enum class Field { DecPlaces, ExpAlways, AbsMin };
// The value is a double for all three fields: a count for DecPlaces, 0 or 1 for ExpAlways and a
// magnitude for AbsMin. Create converts it back.
struct FormatStep {
  Field field;
  double value;
};
// Exactly one of single and composite must be set, which S and M ensure. Create dereferences
// composite whenever single is empty.
struct UnitRow {
  std::optional<Quantity> single;
  std::optional<CompositeQuantity> composite;
  std::vector<std::pair<int, int>> choices;
  std::vector<FormatStep> format;
};

// Row of a single-component quantity; an empty format leaves the object's own format settings
// untouched.
UnitRow S(Quantity q, std::vector<std::pair<int, int>> choices, std::vector<FormatStep> format = {}) {
  return UnitRow{q, std::nullopt, std::move(choices), std::move(format)};
}
// Row of a composite quantity, whose choices are pairs of component index and unit choice.
UnitRow M(CompositeQuantity q, std::vector<std::pair<int, int>> choices, std::vector<FormatStep> format = {}) {
  return UnitRow{std::nullopt, q, std::move(choices), std::move(format)};
}
constexpr FormatStep Dec(int places) { return {Field::DecPlaces, static_cast<double>(places)}; }
constexpr FormatStep Exp(bool on) { return {Field::ExpAlways, on ? 1.0 : 0.0}; }
constexpr FormatStep Min(double value) { return {Field::AbsMin, value}; }

// Objects 3 to 40 (objects 1 and 2 are made by their own steps).
const std::vector<UnitRow>& Rows() {
  static const std::vector<UnitRow> rows = [] {
    // The size leaves room for index 0, so a row's index is its object number. Rows 0 to 2 stay
    // blank and must not reach Create, as they name neither class.
    std::vector<UnitRow> r(kPlateUnitCount + 1);
    r[3] = S(Q::K4, {{0, 0}});
    r[4] = M(C::Force, {{0, 1}}, {Dec(3)});
    r[5] = M(C::ForcePerLength, {{0, 1}, {1, 0}}, {Dec(3)});
    r[6] = M(C::RotStiffness, {{0, 1}, {1, 0}, {2, 1}}, {Dec(3)});
    r[7] = M(C::ForcePerLength2, {{0, 1}, {1, 0}, {2, 0}}, {Dec(3)});
    // Choices are applied as listed, so here component 3 is set before component 2.
    r[8] = M(C::RotStiffnessPerLength, {{0, 1}, {1, 0}, {3, 0}, {2, 1}}, {Dec(3)});
    r[9] = M(C::Modulus, {{0, 0}}, {Dec(3), Exp(true)});
    r[10] = S(Q::K7, {{0, 0}});
    r[11] = M(C::ForcePerVolume, {{0, 1}, {1, 0}}, {Dec(3)});
    r[12] = M(C::LengthPower, {{0, 0}}, {Dec(3), Exp(true), Min(0)});
    r[13] = M(C::ForcePerVolume, {{0, 0}, {1, 0}}, {Dec(3)});
    r[14] = M(C::ForcePerLength, {{0, 0}, {1, 0}}, {Dec(3)});
    // With no choices given, the object keeps the unit it was created with.
    r[15] = S(Q::K1, {}, {Dec(3)});
    r[16] = M(C::Moment, {{0, 1}, {1, 0}}, {Dec(3)});
    r[17] = M(C::ForcePerLength, {{0, 1}, {1, 0}}, {Dec(3)});
    r[18] = M(C::MomentPerLength, {{0, 1}, {1, 0}, {2, 0}}, {Dec(3)});
    r[19] = S(Q::L, {{0, 2}});
    r[20] = S(Q::K4, {{0, 2}});
    r[21] = M(C::ForcePerArea, {{0, 1}, {1, 0}}, {Dec(3)});
    r[22] = M(C::Temperature, {{0, 1}}, {Dec(1)});
    r[23] = M(C::Modulus, {{0, 0}});
    r[24] = S(Q::K1, {}, {Dec(3)});
    r[25] = S(Q::L, {{0, 0}});
    r[26] = S(Q::L, {{0, 2}});
    r[27] = S(Q::K4, {{0, 2}});
    r[28] = M(C::MomentPerLength, {{0, 1}, {1, 0}, {2, 0}});
    r[29] = M(C::ForcePerLength, {{0, 1}, {1, 0}});
    r[30] = M(C::Force, {{0, 1}});
    r[31] = M(C::Moment, {{0, 1}, {1, 0}});
    r[32] = M(C::ForcePerArea, {{0, 1}, {1, 0}});
    r[33] = S(Q::K4, {{0, 0}}, {Dec(1), Min(0.01)});
    r[34] = S(Q::L, {{0, 2}}, {Dec(1), Min(0.01)});
    r[35] = S(Q::K4, {{0, 0}}, {Dec(1), Min(0.01)});
    // The format steps also run in the listed order: exponent display is switched off first, then
    // come the decimals and the smallest magnitude.
    r[36] = M(C::MomentPerLength, {{0, 1}, {1, 0}, {2, 0}}, {Exp(false), Dec(2), Min(0.001)});
    r[37] = M(C::ReinforcementPerLength, {{0, 2}, {1, 0}}, {Exp(false), Dec(1), Min(0.01)});
    r[38] = M(C::ReinforcementPerArea, {{0, 2}, {1, 0}}, {Exp(false), Dec(1), Min(0.01)});
    r[39] = M(C::DesignValue, {{0, 1}}, {Dec(3), Min(0.0001)});
    r[40] = M(C::ForcePerLength, {{0, 1}, {1, 0}}, {Exp(false), Dec(2), Min(0.001)});
    return r;
  }();
  return rows;
}

// Objects 3 to 40 in the order of creation.
constexpr std::array<int, 38> kCreationOrder{3,  4,  9,  10, 12, 22, 23, 24, 25, 19, 20, 15, 5,
                                             6,  7,  8,  11, 13, 14, 16, 17, 18, 21, 26, 27, 28,
                                             29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

// Index 0 is unused, so that the numbers are the indexes. The references outlive the C++ statics
// and so every caller of the exit procedure, which runs at the process's end after the statics are
// gone; the module's last act releases what is left in reverse order.
struct TPlateUnitObjects {
  std::array<com::ComPtr<units::IFU_Base>, kPlateUnitCount + 1> objects;
};

std::array<com::ComPtr<units::IFU_Base>, kPlateUnitCount + 1>& Objects() {
  return ModuleStatic<TPlateUnitObjects>().objects;
}

// The caller gets its own reference to the format; a failing call throws through OleCheck.
com::ComPtr<format::IFloatFormatAttr> FormatOf(units::IFU_Base& q) {
  com::ComPtr<format::IFloatFormatAttr> f;
  com::OleCheck(q.GetFormat(f.Put()));
  return f;
}

// Builds one object from its row: it creates the class, sets the units and then the format. A
// failing step throws, and the smart pointer releases the half-configured object.
com::ComPtr<units::IFU_Base> Create(const UnitRow& row) {
  com::ComPtr<units::IFU_Base> q;
  const com::CLSID& clsid =
      row.single ? units::QuantityClassId(*row.single) : units::CompositeClassId(*row.composite);
  com::OleCheck(units::CreateQuantity(clsid, units::IFU_Base::iid(), q.PutVoid()));
  if (row.composite) {
    // Components of a composite are set through a separate interface, so the object is queried for
    // it first.
    com::ComPtr<units::IFU_Composite> composite = q.As<units::IFU_Composite>();
    for (auto [component, choice] : row.choices) com::OleCheck(composite->SetComponentUnit(component, choice));
  } else {
    for (auto [component, choice] : row.choices) {
      // A single quantity has two unit setters: component 0 goes to SetUnit and any other index to
      // SetUnit2.
      com::OleCheck(component == 0 ? q->SetUnit(choice) : q->SetUnit2(choice));
    }
  }
  com::ComPtr<format::IFloatFormatAttr> f = FormatOf(*q);
  for (const FormatStep& step : row.format) {
    switch (step.field) {
      case Field::DecPlaces: com::OleCheck(f->set_DecPlaces(static_cast<std::int32_t>(step.value))); break;
      case Field::ExpAlways: com::OleCheck(f->set_ExpAlways(format::ToVariantBool(step.value != 0))); break;
      case Field::AbsMin: com::OleCheck(f->set_AbsMin(step.value)); break;
    }
  }
  return q;
}

// Runs during static initialization and hands over the pair of start and exit procedures under
// this unit's name; no unit object is made by this line.
const bool registered = [] {
  RegisterUnitProcs(&InitPlateUnits, &DonePlateUnits, "DS_Units");
  return true;
}();

}  // namespace

// Returns a borrowed pointer, so the caller must not release it. The result is null for a number
// outside 1 to kPlateUnitCount, and also before the object is made or after DonePlateUnits.
units::IFU_Base* PlateUnit(int number) {
  if (number < 1 || number > kPlateUnitCount) return nullptr;
  return Objects()[static_cast<std::size_t>(number)].Get();
}

// The order matters: object 2 reads the unit of object 1, and the catalogue needs objects 9 to 11.
// An exception leaves the objects made so far in the array.
void InitPlateUnits() {
  auto& objects = Objects();
  objects[1] = Create(S(Q::L, {{0, 0}}));
  // The general comparison tolerance is set from the format of the length, object 1.
  SetCompareTolerance(FormatOf(*objects[1]).Get());

  // The precise length follows the length's choice with one decimal more and a tenth of its
  // smallest magnitude.
  std::int32_t choice = 0;
  com::OleCheck(objects[1]->GetUnit(&choice));
  objects[2] = Create(S(Q::L, {{0, choice}}));
  com::ComPtr<format::IFloatFormatAttr> precise = FormatOf(*objects[2]);
  std::int32_t places = 0;
  double abs_min = 0;
  com::OleCheck(precise->get_DecPlaces(&places));
  // If the new object starts with 3 decimals and a smallest magnitude of 0.001, it ends with 4 and
  // 0.0001.
  com::OleCheck(precise->set_DecPlaces(places + 1));
  com::OleCheck(precise->get_AbsMin(&abs_min));
  com::OleCheck(precise->set_AbsMin(abs_min / 10));

  // The list holds each number from 3 to 40 once. A new object needs both a row and an entry here,
  // or its slot stays null.
  for (int number : kCreationOrder) objects[static_cast<std::size_t>(number)] = Create(Rows()[static_cast<std::size_t>(number)]);

  com::ComPtr<materials::IMaterialUnits> catalogue;
  if (com::ComPtr<materials::IMaterialEditor> editor = materials::GetMaterialEditor()) {
    catalogue = editor.As<materials::IMaterialUnits>();
  }
  // Reached with null both when there is no material editor and when the editor does not offer the
  // units interface; either way initialization fails.
  if (!catalogue) throw com::ComError(com::E_NOINTERFACE);
  com::OleCheck(catalogue->SetModulusUnits(objects[9].Get()));
  com::OleCheck(catalogue->SetThermalUnits(objects[10].Get()));
  com::OleCheck(catalogue->SetWeightUnits(objects[11].Get()));
}

// Reset leaves the slots null, so PlateUnit returns null afterwards and a second call has nothing
// to release.
void DonePlateUnits() {
  for (int i = 1; i <= kPlateUnitCount; ++i) Objects()[static_cast<std::size_t>(i)].Reset();
}

// Gives 0 for a null unit or one without a format, so IsZeroIn then accepts just an exact 0. With
// object 36, whose limit is 0.001, a value of 0.0005 counts as zero but 0.001 does not, because
// the comparison is strict.
double UnitAbsMin(units::IFU_Base* Unit) {
  com::ComPtr<format::IFloatFormatAttr> fmt;
  double absMin = 0;
  if (Unit && com::SUCCEEDED(Unit->GetFormat(fmt.Put())) && fmt) fmt->get_AbsMin(&absMin);
  return absMin;
}

// An exact 0 is zero also for a quantity whose format has no smallest shown magnitude.
bool IsZeroIn(units::IFU_Base* Unit, double Value) { return Value == 0 || std::fabs(Value) < UnitAbsMin(Unit); }

// Maps a result quantity code from 0 to 16 to the unit it is shown in; several codes share one
// unit, such as 3, 4, 5, 8 and 9 for moments. Any other code gives null, which UnitAbsMin and
// IsZeroIn accept.
units::IFU_Base* ResultQuantityUnit(std::int32_t Quantity) {
  switch (Quantity) {
    case 0: return DeflectionUnit();
    case 1:
    case 2: return ResultRotationUnit();
    case 3:
    case 4:
    case 5:
    case 8:
    case 9: return ResultMomentUnit();
    case 6:
    case 7:
    case 10: return ResultShearUnit();
    case 11: return ContactStressUnit();
    case 12:
    case 14: return ResultForceUnit();
    case 13:
    case 15:
    case 16: return ResultBeamMomentUnit();
    default: return nullptr;
  }
}

}  // namespace velt::plate
