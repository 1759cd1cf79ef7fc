#pragma once
// The soil-nailing program's entries of converted older data, written by hand from their layout:
// entry 2, the header; 36 the face; 38 the nail rows; 39 an internal-stability record; 41 a
// facing-design record. Every real is a 10-byte extended value.

#include "ConvertedFileFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace ulvektest {

inline Bytes HeaderEntry(std::int32_t Soils, std::int32_t Surcharges, std::int32_t Program) {
  Bytes b;
  b.i32(0).i16(0).i32(Soils).i32(Surcharges).i32(Program);
  return b;
}

// Count (when given) in place of the true one, then (x, y) per point.
inline Bytes FaceEntry(const std::vector<std::pair<double, double>>& Points, std::int32_t Count = -1) {
  Bytes b;
  b.i32(Count >= 0 ? Count : static_cast<std::int32_t>(Points.size()));
  for (auto [x, y] : Points) convtest::ext(convtest::ext(b, x), y);
  return b;
}

struct OldNail {
  double Hloubka, Delka, Etaz, Vzdalenost, Unosnost, Sila, Prumer;
};

inline Bytes NailsEntry(const std::vector<OldNail>& Rows, double Sklon) {
  Bytes b;
  b.i32(static_cast<std::int32_t>(Rows.size()));
  for (const OldNail& r : Rows) {
    for (int k = 0; k < 4; ++k) convtest::ext(b, 99.0);
    convtest::ext(b, r.Hloubka);
    convtest::ext(b, r.Delka);
    convtest::ext(b, 99.0);
    convtest::ext(b, r.Etaz);
    convtest::ext(b, r.Vzdalenost);
    convtest::ext(b, r.Unosnost);
    b.u8(7);
    convtest::ext(b, r.Sila);
    convtest::ext(b, 99.0);
    convtest::ext(b, r.Prumer);
    convtest::ext(convtest::ext(b, 99.0), 99.0);
  }
  convtest::ext(b, Sklon);
  return b;
}

inline Bytes InternalEntry(std::int32_t Row, double Angle, double G1, double G2, std::int32_t Kind, bool Search) {
  Bytes b;
  b.i32(Row);
  convtest::ext(convtest::ext(convtest::ext(b, Angle), G1), G2);
  b.i32(Kind);
  for (int k = 0; k < 6; ++k) convtest::ext(b, 99.0);
  b.u8(Search ? 1 : 0);
  return b;
}

inline Bytes FacingEntry(bool Vertical, std::int32_t Row, double Thickness) {
  Bytes b;
  b.u8(Vertical ? 1 : 0).i32(Row);
  convtest::ext(b, Thickness);
  return b;
}

}  // namespace ulvektest
