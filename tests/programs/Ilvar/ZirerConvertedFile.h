#pragma once
// The earth-pressure program's entries of converted older data, written by hand from their
// layout: entry 2, the header that says which blocks follow, and entry 17, the structure shape.

#include "ConvertedFileFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace ilvartest {

// Entry 2: int32, int16, then the soils-and-profile flag (1), the surcharges flag (1) and the
// structure flag (3).
inline Bytes HeaderEntry(std::int32_t Soils, std::int32_t Surcharges, std::int32_t Structure) {
  Bytes b;
  b.i32(0).i16(0).i32(Soils).i32(Surcharges).i32(Structure);
  return b;
}

// Entry 17: the count (Count, when given, in place of the true one), then (X, z) records as the
// old program stored them.
inline Bytes ShapeEntry(const std::vector<std::pair<double, double>>& Records, std::int32_t Count = -1) {
  Bytes b;
  b.i32(Count >= 0 ? Count : static_cast<std::int32_t>(Records.size()));
  for (auto [x, z] : Records) convtest::ext(convtest::ext(b, x), z);
  return b;
}

}  // namespace ilvartest
