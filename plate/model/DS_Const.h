#pragma once
// The names and texts that the plate program's result tables, drawings and settings share: the
// drawing modes, the result places, the principal-value drawings, the short names of the result
// and design quantities (the design names by design standard), the grading of result drawings by
// value, and the stream form of the input view's drawing switches.

#include "RtlStreams.h"

#include <array>
#include <cstdint>
#include <string>

namespace velt::plate {

// An index outside a table is internal error "DS_Const" 1 (draw modes), 2 (result places),
// 6 (principal drawings) or 4 (quantities, and a standard outside 0 to 5).
std::string DrawModeText(std::int32_t Mode);
std::string ResultPlaceText(std::int32_t Place);
std::string PrincipalDrawText(std::int32_t Mode);
// Quantities 0 to 16 are the result names, 17 to 32 the design names of the standard.
std::string PlateQuantityText(std::int32_t Quantity, std::int32_t DesignStandard);

// The 24 switches of the input view's drawing.
using TPreprocessorDrawFlags = std::array<std::uint8_t, 24>;
TPreprocessorDrawFlags DefaultPreprocessorDrawFlags();
// Version 1: bytes 0 to 13, 15 to 23, then 14; version 0 data lack byte 14 (read as 1).
void WritePreprocessorDrawFlags(TStream& Stream, const TPreprocessorDrawFlags& Flags);
TPreprocessorDrawFlags ReadPreprocessorDrawFlags(TStream& Stream);
bool SameDrawFlags(const TPreprocessorDrawFlags& A, const TPreprocessorDrawFlags& B);

// The cross hatch of a result drawing graded by value: two families at Angle and Angle + 90
// degrees with Spacing millimetres between rows.
struct TValueHatch {
  double Spacing;
  double Angle;
};
TValueHatch ValueCrossHatch(double Max, double Min, double Value);
// A drawing size graded by value: 0.1 .. 1.8, or 0.5 when Max = Min.
double ValueScale(double Max, double Min, double Value);

}  // namespace velt::plate
