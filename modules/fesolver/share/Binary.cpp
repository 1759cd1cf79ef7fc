/*
 * Reads numbers and counts from a byte buffer, checking the bytes left before each read and
 * advancing the caller's own position.
 */
#include "Binary.h"

#include "RunContext.h"

namespace velt::fesolver {

namespace {
[[noreturn]] void ShortFile() { FE_STOP(Format("Function ReadBinary() : the file ends before its data ")); }
}  // namespace

std::int32_t ByteReader::Int() {
  if (Left() < 4) ShortFile();
  std::int32_t v;
  std::memcpy(&v, data_ + pos_, 4);
  pos_ += 4;
  return v;
}

double ByteReader::Real() {
  if (Left() < 8) ShortFile();
  double v;
  std::memcpy(&v, data_ + pos_, 8);
  pos_ += 8;
  return v;
}

void ByteReader::Reals(std::vector<double>& v, int n) {
  // Dividing the bytes left avoids an overflow in n * 8: with 20 bytes left, n = 3 is refused.
  if (n < 0 || static_cast<std::size_t>(n) > Left() / 8) ShortFile();
  if (v.size() < static_cast<std::size_t>(n)) v.resize(n, 0.0);
  for (int i = 0; i < n; ++i) v[i] = Real();
}

int ByteReader::Count(std::size_t item, int most) {
  const std::int32_t n = Int();
  // An item size of zero skips the size check and leaves only the range.
  if (n < 0 || n > most || (item > 0 && static_cast<std::size_t>(n) > Left() / item))
    FE_STOP(Format("Function ReadBinary() : invalid count %d in the file ", n));
  return n;
}

}  // namespace velt::fesolver
