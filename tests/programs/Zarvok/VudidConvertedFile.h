#pragma once
// The spread-footing program's entries of converted older data, written by hand from their
// layout: the header (entry 2), the water (25) and the footing's blocks 19 to 24 and 29.

#include "ConvertedFileFixture.h"

#include <array>
#include <cstdint>

namespace vudidtest {

using convtest::ext;

// Entry 2: int32, int16, then the soils flag (1), the water flag (2) and the footing flag (1).
inline ::Bytes HeaderEntry(std::int32_t Soils, std::int32_t Water, std::int32_t Footing) {
  ::Bytes b;
  b.i32(0).i16(0).i32(Soils).i32(Water).i32(Footing);
  return b;
}

// Entry 19: t, x, y, ax, ay, cx, cy, d, hz [cm], the load r0..r4, gamma of the fill, a real,
// gamma of the concrete, a real, the centric byte and the strip byte.
struct Geometry {
  double t = 40, x = 200, y = 160, ax = 80, ay = 60, cx = 40, cy = 40, d = 120, hz = 150;
  std::array<double, 5> r{100, 5, 10, 2, 3};
  double gamaFill = 19, gamaConcrete = 24;
  bool centric = true, strip = false;
};
inline ::Bytes GeometryEntry(const Geometry& G) {
  ::Bytes b;
  for (double v : {G.t, G.x, G.y, G.ax, G.ay, G.cx, G.cy, G.d, G.hz}) ext(b, v);
  for (double v : G.r) ext(b, v);
  for (double v : {G.gamaFill, 0.0, G.gamaConcrete, 0.0}) ext(b, v);
  return b.u8(G.centric ? 1 : 0).u8(G.strip ? 1 : 0);
}

// Entry 20: a byte, the shear-surface and earth-resistance codes, gamma1, gamma2, phi2, c2,
// phi_s and a.
inline ::Bytes BearingEntry(std::int32_t Shear, std::int32_t Resistance) {
  ::Bytes b;
  b.u8(0).i32(Shear).i32(Resistance);
  for (double v : {18.0, 19.0, 25.0, 4.0, 20.0, 2.0}) ext(b, v);
  return b;
}

// Entry 21: the geostatic code and the service load r0..r4.
inline ::Bytes SettlementEntry(std::int32_t Geostatic, const std::array<double, 5>& R) {
  ::Bytes b;
  b.i32(Geostatic);
  for (double v : R) ext(b, v);
  return b;
}

// Entries 22 and 23: cover, two reals, diameter, the bar count.
inline ::Bytes BarsEntry(double Cover, double Fi, std::int32_t N) {
  ::Bytes b;
  for (double v : {Cover, 0.0, 0.0, Fi}) ext(b, v);
  return b.i32(N);
}

// Entry 24: the bent-up bars' diameter, inclination, count, a byte and the flag.
inline ::Bytes ShearEntry(double Fi, double Alfa, std::int32_t N, bool On) {
  ::Bytes b;
  ext(ext(b, Fi), Alfa);
  return b.i32(N).u8(0).u8(On ? 1 : 0);
}

// Entry 29: the concrete and steel codes.
inline ::Bytes MaterialEntry(std::int16_t Concrete, std::int16_t Steel) {
  ::Bytes b;
  return b.i16(Concrete).i16(Steel);
}

// A footing job: the header and the geometry with its design load; more entries on top.
inline convtest::ConvertedFile FootingJob(const Geometry& G = {}) {
  convtest::ConvertedFile file;
  file.count = 40;
  file.entry(2, HeaderEntry(0, 0, 1)).entry(19, GeometryEntry(G));
  return file;
}

}  // namespace vudidtest
