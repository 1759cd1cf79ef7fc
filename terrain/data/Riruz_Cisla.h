#pragma once
// Terrain numbers: values not given and rounding to a number of decimals.

#include <cstdint>

// 0 for the double that marks a value not given (all eight bytes 0xFF), else the value.
double UndefToZero(double Value);
// 0 for the integer that marks a value not given (0x80000000), else the value.
std::int32_t UndefToZero(std::int32_t Value);

// Value rounded to N decimals: the integer part is kept and only the fraction is rounded, ties to
// the even neighbour; negative values round symmetrically.
double RoundFrac(std::int32_t N, double Value);
