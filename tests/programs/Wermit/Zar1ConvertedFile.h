#pragma once
// The sheeting-design program's entries of converted older data, written by hand from their
// layout: entry 2, the header that says which blocks follow, and entry 35, the program's data.

#include "ConvertedFileFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace wermittest {

// Entry 2: int32, int16, then the soils-and-profile flag (1), the surcharges flag (1) and the
// program-data flag (4).
inline Bytes HeaderEntry(std::int32_t Soils, std::int32_t Surcharges, std::int32_t Data) {
  Bytes b;
  b.i32(0).i16(0).i32(Soils).i32(Surcharges).i32(Data);
  return b;
}

struct Entry35 {
  double Depth = 5.0;
  std::vector<double> Anchors;
  double Ta = 40, Gama = 20, Fi = 30, DeltaA = 0, DeltaP = 0;
  bool Given = true;
  std::vector<std::pair<double, double>> Points;  // (depth, pressure)
  std::int32_t AnchorCount = -1, PointCount = -1;  // in place of the true counts when given

  Bytes bytes() const {
    using convtest::ext;
    Bytes b;
    ext(b, Depth);
    for (double v : {11.0, 12.0, 13.0, 14.0}) ext(b, v);
    b.i32(AnchorCount >= 0 ? AnchorCount : static_cast<std::int32_t>(Anchors.size()));
    for (double a : Anchors) ext(b, a);
    ext(b, Ta);
    ext(b, Gama);
    ext(b, 15.0);
    ext(b, Fi);
    ext(b, DeltaA);
    ext(b, DeltaP);
    b.u8(Given ? 1 : 0);
    b.i32(PointCount >= 0 ? PointCount : static_cast<std::int32_t>(Points.size()));
    for (auto [z, p] : Points) ext(ext(b, z), p);
    return b;
  }
};

}  // namespace wermittest
