#pragma once
// The pile program's entries of converted older data, written by hand from their layout: the
// header (entry 2), the water (25) and the pile's blocks 30 to 34.

#include "ConvertedFileFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace piletest {

using convtest::ext;

// Entry 2: int32, int16, then the soils flag (1), the water flag (2) and the pile flag (2).
inline ::Bytes HeaderEntry(std::int32_t Soils, std::int32_t Water, std::int32_t Pile) {
  ::Bytes b;
  b.i32(0).i16(0).i32(Soils).i32(Water).i32(Pile);
  return b;
}

// Entry 25: water and subsoil flags, then their depths.
inline ::Bytes WaterEntry(bool Water, bool Subsoil, double WaterDepth, double SubsoilDepth) {
  ::Bytes b;
  b.u8(Water ? 1 : 0).u8(Subsoil ? 1 : 0);
  return ext(ext(b, WaterDepth), SubsoilDepth);
}

// Entry 30: the floating pile's technology factor, the end-bearing pile's concreting code.
inline ::Bytes FloatingEntry(double K, std::int32_t Concreting) {
  ::Bytes b;
  return ext(b, K).i32(Concreting);
}

// Entry 31: L, h_v, h_t, d, d_b, then the old load N, M, H, then the concrete modulus [GPa].
struct Geometry {
  double L = 10, hv = 1, ht = 2, d = 1, db = 1, N = 800, M = 40, H = 30, E = 27;
};
inline ::Bytes GeometryEntry(const Geometry& G) {
  ::Bytes b;
  for (double v : {G.L, G.hv, G.ht, G.d, G.db, G.N, G.M, G.H, G.E}) ext(b, v);
  return b;
}

// Entry 32: the Kh code, the points (Kh, depth), an int32, then per layer beta, nh, k [kN/m3]
// and the cohesive flag. Count, when given, stands in place of the true layer count.
struct KhLayer {
  double beta, nh, k;
  bool cohesive;
};
inline ::Bytes KhEntry(std::int16_t Code, const std::vector<std::pair<double, double>>& Points,
                     const std::vector<KhLayer>& Layers, std::int32_t Count = -1) {
  ::Bytes b;
  b.i16(Code).i32(static_cast<std::int32_t>(Points.size()));
  for (auto [kh, depth] : Points) ext(ext(b, kh), depth);
  b.i32(0).i32(Count >= 0 ? Count : static_cast<std::int32_t>(Layers.size()));
  for (const KhLayer& l : Layers) ext(ext(ext(b, l.beta), l.nh), l.k).u8(l.cohesive ? 1 : 0);
  return b;
}

// Entry 33: per layer (unused, Es, a, b), then e and f.
struct CurveLayer {
  double Es, a, b;
};
inline ::Bytes CurveEntry(const std::vector<CurveLayer>& Layers, double E, double F) {
  ::Bytes b;
  b.i32(static_cast<std::int32_t>(Layers.size()));
  for (const CurveLayer& l : Layers) ext(ext(ext(ext(b, 0.0), l.Es), l.a), l.b);
  return ext(ext(b, E), F);
}

// Entry 34: an int16, the reinforcing-steel code, bar diameter [mm], bar count, cover [mm].
inline ::Bytes ReinforcementEntry(std::int16_t Steel, double Profil, double Pocet, double Kryti) {
  ::Bytes b;
  b.i16(0).i16(Steel);
  return ext(ext(ext(b, Profil), Pocet), Kryti);
}

// A whole old job: two soils (the second from 5 m), water, every pile block.
inline convtest::ConvertedFile WholeJob(const Geometry& G = {}, std::int16_t KhCode = 1) {
  convtest::ConvertedFile file;
  file.count = 40;
  file.entry(2, HeaderEntry(1, 2, 2))
      .entry(3, convtest::SoilsEntry({{0, 0, "Jil"}, {13, 4, "Pisek"}}))
      .entry(4, convtest::Profile1DEntry({{0, 1}, {5, 2}}, 250))
      .entry(25, WaterEntry(true, true, 3.5, 14))
      .entry(30, FloatingEntry(1.3, 3))
      .entry(31, GeometryEntry(G))
      .entry(32, KhEntry(KhCode, {{0, 1}, {20000, 6}, {30000, 6}, {40000, 10}},
                         {{0, 0, 0, false}, {10, 0, 5000, true}, {14, 3000, 6000, false}}))
      .entry(33, CurveEntry({{0, 0, 0}, {12, 30, 20}, {25, 60, 40}}, 0.7, 0.8))
      .entry(34, ReinforcementEntry(3, 20, 12, 60));
  return file;
}

}  // namespace piletest
