#pragma once
// The little-endian pieces of the restart and step files: ints of four bytes, doubles of eight.
// Reading checks every value against the bytes left, so that a short or damaged file is a reading
// error that ends the run, never a read past its end.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace velt::fesolver {

class ByteWriter {
 public:
  void Int(std::int32_t v) { Put(v); }
  void Real(double v) { Put(v); }
  void Reals(const double* v, int n) {
    for (int i = 0; i < n; ++i) Put(v[i]);
  }
  const std::string& Bytes() const { return out_; }
  std::string& Bytes() { return out_; }

 private:
  template <class T>
  void Put(T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out_.append(b, sizeof(T));
  }
  std::string out_;
};

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size, std::size_t& pos) : data_(data), size_(size), pos_(pos) {}
  std::int32_t Int();
  double Real();
  // n doubles into v (resized to n when shorter).
  void Reals(std::vector<double>& v, int n);
  // A count that must lie in [0, most] and whose items of `item` bytes fit the bytes left.
  int Count(std::size_t item, int most);
  std::size_t Left() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t& pos_;
};

}  // namespace velt::fesolver
