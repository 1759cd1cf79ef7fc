#pragma once
// The quantity objects that a geotechnical program shares: each has its unit and number format,
// set once per process by the INIT procedure of the deferred unit initialisation and released by
// its EXIT procedure. Frames and dialogs take their format and unit name from them, report writers
// the name of the unit; three of them are handed to the material catalogue for its display.
//
// INIT and EXIT run on the main thread; the objects are read there only.

#include "ComPtr.h"
#include "KVBackstop.h"
#include "KVEntryRange.h"
#include "PhysUnits.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace velt {

inline constexpr int kQLUnitCount = 91;

// The objects by their number (0 .. 90) in the order of creation; empty before INIT and after
// EXIT, and for a number outside the range.
com::ComPtr<units::IFU_Base> QLUnit(int Number);

// A value in the number format of quantity object Quantity; before the objects exist (tests,
// tools) fixed notation with two decimals in five places.
std::string QuantityText(int Quantity, double Value);
// The quantity's unit name ("" before the objects exist), and the same as "[unit]".
std::string QuantityUnit(int Quantity);
std::string BracketedUnit(int Quantity);
// The quantity's unit name (Fallback before the objects exist) with the power of a length unit
// ("m2", "cm4") raised: in the index markup of headers and index labels ("cm\^4\-") or, without
// Markup, as a raised digit for plain labels ("cm⁴").
std::string RaisedUnit(int Quantity, const char* Fallback, bool Markup);

// The numbers of the objects with a role in the geotechnical model and the soil reports.
namespace ql_unit {
inline constexpr int kMainLength = 0;
inline constexpr int kAngle = 10;
inline constexpr int kStress = 26;
inline constexpr int kUnitWeight = 28;
inline constexpr int kModulus = 29;
inline constexpr int kForce = 30;  // kN
inline constexpr int kPreconsolidation = 33;
inline constexpr int kRatio2 = 39;
inline constexpr int kRatio3 = 40;
inline constexpr int kRatio4 = 41;
inline constexpr int kConcreteStrength = 45;
inline constexpr int kSteelStrength = 46;
inline constexpr int kMaterialModulus = 47;
inline constexpr int kMoment = 71;  // kNm
inline constexpr int kThermalExpansion = 49;
inline constexpr int kArea = 15;            // m2, 4 decimals
inline constexpr int kSubsoilShear = 89;    // C2 of the subsoil reaction, MN/m
inline constexpr int kSecondMoment = 90;    // second moment of area, m4
}  // namespace ql_unit

// The bounds of what an engineer can mean by a quantity where a field has no range of its own: a
// length or coordinate within ±10^5 m, a pressure or surcharge within ±10^6 kPa, a force within
// ±10^6 kN and a moment within ±10^6 kNm.
inline constexpr double kLengthLimit = 1e5;
inline constexpr double kPressureLimit = 1e6;
inline constexpr double kForceLimit = 1e6;
inline constexpr double kMomentLimit = 1e6;
// kMaxFieldLength and kMaxFieldUnitWeight (KVBackstop.h) bound the structure's dimensions and unit
// weights where nothing narrower does; their readers hold a stored one to them too.
// Whether a stored value is one the fields could have taken: finite and within its bound. Readers
// refuse the others, so that what opens can be drawn and computed.
inline bool LengthWithinLimit(double Value) { return std::isfinite(Value) && std::fabs(Value) <= kLengthLimit; }
inline bool PressureWithinLimit(double Value) { return std::isfinite(Value) && std::fabs(Value) <= kPressureLimit; }
// The same bounds as ranges, for a reader's refusal to name.
inline constexpr TEntryRange kLengthLimitRange{-kLengthLimit, kLengthLimit};
inline constexpr TEntryRange kPressureLimitRange{-kPressureLimit, kPressureLimit};
// A structure's unit weight [kN/m3] as its entries take it: above 0 (shown with two decimals, so
// from 0.01) up to what a steel weighs, with room.
inline constexpr TEntryRange kUnitWeightRange{0.01, 100};
// A block wall's inclination from the vertical [deg], which the wall-shape frames of both block
// walls take.
inline constexpr TEntryRange kBlockWallInclinationRange{0, 45};

// The unit's INIT procedure: creates the 91 objects with their settings, sets the global
// comparison tolerance from the main length's format and hands three objects to the material
// catalogue. A failure to create an object raises com::ComError with the class factory's result.
void QLUnitsInit();
// The unit's EXIT procedure: releases every object, group by group.
void QLUnitsExit();

}  // namespace velt
