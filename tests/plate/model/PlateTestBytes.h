#pragma once
// Hand-built stream images for the plate model's tests, written from the stored layouts.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace plate_test {

struct Bytes {
  std::vector<std::uint8_t> data;

  Bytes& I(std::int32_t v) {
    std::uint8_t b[4];
    std::memcpy(b, &v, 4);
    data.insert(data.end(), b, b + 4);
    return *this;
  }
  Bytes& D(double v) {
    std::uint8_t b[8];
    std::memcpy(b, &v, 8);
    data.insert(data.end(), b, b + 8);
    return *this;
  }
  Bytes& B(bool v) {
    data.push_back(v ? 1 : 0);
    return *this;
  }
  Bytes& S(const std::string& s) {
    I(static_cast<std::int32_t>(s.size()));
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  // A class name followed by the root's version 0.
  Bytes& Head(const std::string& cls) { return S(cls).I(0); }
  // A stored integer list with the values (capacity equal to the count, base 0).
  Bytes& Ints(const std::vector<std::int32_t>& values) {
    Head("TLongintList").I(0);
    I(static_cast<std::int32_t>(values.size())).I(static_cast<std::int32_t>(values.size())).I(4).I(0);
    for (std::int32_t v : values) I(v);
    return I(0);
  }
};

}  // namespace plate_test
