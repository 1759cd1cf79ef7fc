#pragma once
// Small helpers that the engine's record and result reports share: a value in the number format
// of one of the geotechnical quantities, the "[unit]" caption of a quantity, and the guard that
// turns what a report operation raised into its HRESULT. Used on the thread that writes the
// report.

#include "Com.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"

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

// Values and units in the quantity objects' formats (the model's own helpers).
using velt::BracketedUnit;
using velt::QuantityText;
using velt::QuantityUnit;

// Runs a body and answers S_OK, or the HRESULT of what it raised; report interfaces never raise.
using velt::ReportGuard;

}  // namespace velt::tl
