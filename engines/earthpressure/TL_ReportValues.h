#pragma once
// Small helpers that the engine's record and result reports share: a value in the number format
// of one of the geotechnical quantities, the "[unit]" caption of a quantity, and the guard that
// turns what a report operation raised into its HRESULT. Used on the thread that writes the
// report.

#include "Com.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velt::tl {

// Quantity objects the engine's reports format their values with (QL_Units numbers).
inline constexpr int kLengthQuantity = 0;      // m
inline constexpr int kPressureQuantity = 26;   // kPa
inline constexpr int kUnitWeightQuantity = 28; // kN/m3
inline constexpr int kForceQuantity = 32;      // kN/m
inline constexpr int kCoefficientQuantity = 39;

// The value in the quantity's number format; before the quantity objects exist (tests, tools)
// fixed notation with two decimals in five places.
std::string QuantityText(int Quantity, double Value);
// The quantity's unit name ("" before the quantity objects exist).
std::string QuantityUnit(int Quantity);
// "[unit]" of the quantity.
std::string BracketedUnit(int Quantity);

// Runs a body and answers S_OK, or the HRESULT of what it raised; report interfaces never raise.
using velt::ReportGuard;

}  // namespace velt::tl
