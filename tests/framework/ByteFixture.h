#pragma once
// Builds expected stream bytes by hand from the layouts: little-endian integers, raw doubles and
// length-prefixed strings, independent of the writers under test.

#include "RtlStreams.h"

#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class Bytes {
 public:
  Bytes& i32(std::int32_t v) { return raw(&v, 4); }
  Bytes& u32(std::uint32_t v) { return raw(&v, 4); }
  Bytes& i16(std::int16_t v) { return raw(&v, 2); }
  Bytes& u8(std::uint8_t v) { return raw(&v, 1); }
  Bytes& f64(double v) { return raw(&v, 8); }
  // An int32 byte count and the bytes as given (already in the stored code page).
  Bytes& str(const std::string& s) {
    i32(static_cast<std::int32_t>(s.size()));
    return raw(s.data(), s.size());
  }
  Bytes& hex(std::initializer_list<int> list) {
    for (int b : list) data.push_back(static_cast<std::uint8_t>(b));
    return *this;
  }
  Bytes& raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    data.insert(data.end(), b, b + n);
    return *this;
  }
  Bytes& append(const Bytes& other) { return raw(other.data.data(), other.data.size()); }

  std::vector<std::uint8_t> data;
};

// A memory stream holding the bytes, positioned at the start.
inline void Fill(TMemoryStream& stream, const Bytes& bytes) {
  stream.Clear();
  if (!bytes.data.empty()) stream.WriteBuffer(bytes.data.data(), static_cast<std::int64_t>(bytes.data.size()));
  stream.SetPosition(0);
}

inline std::vector<std::uint8_t> Contents(TMemoryStream& stream) {
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

// The process's peak resident memory in KiB. A reader that must not allocate what a stream only
// claims is checked by how little this grows while it reads.
inline long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
