#pragma once
// One input of the reinforced-slope solver fuzzer: the bytes choose the seven counts and fill the
// tables, each allocated at exactly the size its count asks for (so that a read or write past one
// is caught), and the solver is called. Whatever the input, the call must return one of its codes
// without a fault, write nothing on a broken contract, and answer a finite factor otherwise.
//
// Layout: 7 count bytes (NIF % 5, NIFPT % 8, NCONC % 4, NDIST % 4, NWAT % 6, NSLIP % 32,
// NREINF % 12), a mode byte, then per interface a byte for its vertex count (modulo NIFPT + 2) and
// its values, then the other tables in argument order and FSINIT. A value is 2 bytes read as a
// signed integer over 16 (8 raw bytes of a double in mode bit 1). With mode bit 0 clear the
// abscissas of polylines and the right ends of loads and layers go forward from the previous one
// by the value's size. Bytes that run out read as 0.

#include "Stabvyzsvahu.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velt::fuzz {

class SlopeBytes {
 public:
  SlopeBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  double Value(bool raw) {
    if (raw) {
      std::uint8_t b[8];
      for (auto& x : b) x = Byte();
      double v;
      std::memcpy(&v, b, 8);
      return v;
    }
    const std::int16_t v = static_cast<std::int16_t>(Byte() | (Byte() << 8));
    return v / 16.0;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

// Returns the solver's result code; aborts when the call breaks its own promises.
inline int OneSlopeInput(const std::uint8_t* data, std::size_t size) {
  SlopeBytes in(data, size);
  std::int32_t NIF = in.Byte() % 5, NIFPT = in.Byte() % 8, NCONC = in.Byte() % 4, NDIST = in.Byte() % 4,
               NWAT = in.Byte() % 6, NSLIP = in.Byte() % 32, NREINF = in.Byte() % 12;
  const std::uint8_t mode = in.Byte();
  const bool raw = mode & 2, forward = !(mode & 1);
  auto value = [&] { return in.Value(raw); };
  // A polyline's abscissas column after column: each from the one before when going forward.
  auto line = [&](std::vector<double>& table, std::size_t count) {
    double x = 0.0;
    for (std::size_t j = 0; j < count; ++j) {
      const double v = value();
      x = forward ? (j == 0 ? v : x + std::fabs(v)) : v;
      table[j] = x;
    }
  };

  const std::size_t n = static_cast<std::size_t>(NIF), p = static_cast<std::size_t>(NIFPT);
  std::vector<double> IFACE(n * (p + 1) * 3);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t count = in.Byte() % (p + 2);  // may be 0 or p + 1, both broken
    std::vector<double> xs(p);
    line(xs, p);
    for (std::size_t j = 0; j < p; ++j) {
      IFACE[i + j * n] = xs[j];
      IFACE[i + j * n + n * (p + 1)] = value();
      IFACE[i + j * n + 2 * n * (p + 1)] = value();
    }
    IFACE[i + p * n] = static_cast<double>(count);
  }
  std::vector<double> SOIL(n * 4);
  for (auto& v : SOIL) v = value();
  std::vector<double> CONC(static_cast<std::size_t>(NCONC) * 2);
  for (auto& v : CONC) v = value();
  std::vector<double> DIST(static_cast<std::size_t>(NDIST) * 4);
  for (std::size_t i = 0; i < static_cast<std::size_t>(NDIST); ++i) {
    DIST[i] = value();
    DIST[i + NDIST] = value();
    DIST[i + 2 * NDIST] = forward ? DIST[i] + std::fabs(value()) : value();
    DIST[i + 3 * NDIST] = value();
  }
  std::vector<double> WATER(static_cast<std::size_t>(NWAT) * 2);
  line(WATER, NWAT);
  for (std::size_t j = 0; j < static_cast<std::size_t>(NWAT); ++j) WATER[j + NWAT] = value();
  std::vector<double> SLIP(static_cast<std::size_t>(NSLIP) * 2);
  line(SLIP, NSLIP);
  for (std::size_t j = 0; j < static_cast<std::size_t>(NSLIP); ++j) SLIP[j + NSLIP] = value();
  const std::size_t r = static_cast<std::size_t>(NREINF);
  std::vector<double> REINF(r * 7);
  for (std::size_t j = 0; j < r; ++j) {
    for (std::size_t c = 0; c < 7; ++c) REINF[j + c * r] = value();
    if (forward) REINF[j + 2 * r] = REINF[j + r] + std::fabs(REINF[j + 2 * r]);
  }
  double FSINIT = value();
  const double kUnwritten = -31.0;
  double FS = kUnwritten;
  std::vector<double> REINFOUT(r * 2, kUnwritten);
  const std::vector<double> before = IFACE;

  const int code = velt::slopesolver::Stabvyzsvahu({&NIF, &NIFPT, &NCONC, &NDIST, &NWAT, &NSLIP, &NREINF, IFACE.data(),
                                                    SOIL.data(), CONC.data(), DIST.data(), WATER.data(), SLIP.data(),
                                                    REINF.data(), &FSINIT, &FS, REINFOUT.data()});
  if (code < 0 || code > 7) std::abort();
  const bool untouched = before.empty() || std::memcmp(before.data(), IFACE.data(), before.size() * sizeof(double)) == 0;
  if (code == 3 || code == 7) {
    for (double v : REINFOUT)
      if (v != kUnwritten) std::abort();
  }
  if (code == 7 && (FS != kUnwritten || !untouched)) std::abort();
  if (code == 3 && !(FS == FSINIT || (std::isnan(FS) && std::isnan(FSINIT)))) std::abort();
  if (code != 3 && code != 7 && !std::isfinite(FS)) std::abort();
  return code;
}

}  // namespace velt::fuzz
