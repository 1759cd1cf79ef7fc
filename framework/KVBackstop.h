#pragma once
// The one backstop of every numeric entry and of every quantity's bound.

namespace velt {

// The magnitude no value of a structure reaches in any unit the suite offers (a second moment of
// area in mm4 of a section of a thousand m4 stays below it).
inline constexpr double kAnyQuantityLimit = 1e15;

// The largest length (m) a field takes for a dimension of a structure or the thickness of a layer
// where nothing narrower bounds it: beyond it no drawing or table can show the structure, and the
// value is a slip of the keyboard rather than a design.
inline constexpr double kMaxFieldLength = 1000;
// The largest unit weight (kN/m3) a field of a structure's or a soil's unit weight takes (steel
// weighs 78.5); a unit weight is above 0, since a body that weighs nothing is no body.
inline constexpr double kMaxFieldUnitWeight = 100;

}  // namespace velt
