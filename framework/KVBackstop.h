#pragma once
// The one backstop of every numeric entry and of every quantity's bound.

namespace velt {

// The magnitude no value of a structure reaches in any unit the suite offers (a second moment of
// area in mm4 of a section of a thousand m4 stays below it).
inline constexpr double kAnyQuantityLimit = 1e15;

}  // namespace velt
