#pragma once
// Files of the older generation, header version 0, hold their reals as 10-byte extended values.
// No such file can be written now, so a test makes one: it writes a document today and reads it
// back through a recorder that hands the reader the older generation's bytes, recording them.

#include "RtlStreams.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace velt::test {

// The ten bytes of an extended real: 64-bit mantissa with its leading one, 15-bit exponent biased
// by 16383, sign; little-endian. Finite normal doubles and zero only.
inline std::string Extended(double X) {
  std::uint64_t bits;
  std::memcpy(&bits, &X, 8);
  const bool negative = bits >> 63;
  const std::uint32_t exponent = (bits >> 52) & 0x7FF;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  std::uint64_t mantissa = 0;
  std::uint32_t se = negative ? 0x8000 : 0;
  if (exponent != 0) {
    mantissa = (std::uint64_t{1} << 63) | (fraction << 11);
    se |= exponent - 1023 + 16383;
  }
  std::string out(10, '\0');
  std::memcpy(out.data(), &mantissa, 8);
  out[8] = static_cast<char>(se & 0xFF);
  out[9] = static_cast<char>(se >> 8);
  return out;
}

// Reads a document written with doubles while its reader takes the older generation's reals:
// each read of one, two or three extended reals takes as many doubles from the source and
// records them in their ten-byte form, every other read (and a tagged block's head) is recorded
// as it stands. The record is the same document as the older generation wrote it.
class TOldRealsRecorder : public TStream {
 public:
  explicit TOldRealsRecorder(std::string ASource) : Source(std::move(ASource)) {}
  std::int64_t Read(void* Buffer, std::int64_t Count) override {
    auto* out = static_cast<char*>(Buffer);
    // Ten bytes are also a tagged block's head (its four-letter tag first) or a class name of
    // ten letters; the reals the tests write never begin with four letters.
    auto letter = [](char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; };
    const bool tagged = Position + 4 <= static_cast<std::int64_t>(Source.size()) &&
                        std::all_of(Source.begin() + Position, Source.begin() + Position + 4, letter);
    if ((Count == 10 || Count == 20 || Count == 30) && !tagged) {
      for (std::int64_t i = 0; i < Count / 10; ++i) {
        if (Position + 8 > static_cast<std::int64_t>(Source.size())) return 0;
        double x;
        std::memcpy(&x, Source.data() + Position, 8);
        Position += 8;
        const std::string ext = Extended(x);
        std::memcpy(out + 10 * i, ext.data(), 10);
        Record += ext;
      }
      return Count;
    }
    const std::int64_t n = std::min<std::int64_t>(Count, static_cast<std::int64_t>(Source.size()) - Position);
    std::memcpy(out, Source.data() + Position, static_cast<std::size_t>(n));
    Record.append(Source, static_cast<std::size_t>(Position), static_cast<std::size_t>(n));
    Position += n;
    return n;
  }
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
    // Asking where the stream stands or ends is answered; it never moves but straight on.
    if (Origin == soEnd && Offset == 0) return GetSize();
    const std::int64_t target = Origin == soCurrent ? Position + Offset : Offset;
    if (Origin == soEnd || target != Position)
      throw EStreamError("the recorder reads straight on: " + std::to_string(Origin) + " " + std::to_string(Offset) +
                         " at " + std::to_string(Position));
    return Position;
  }
  // The older records are longer: a count read is never checked short against the doubles.
  std::int64_t GetSize() override { return 2 * static_cast<std::int64_t>(Source.size()); }
  void SetSize(std::int64_t) override {}
  std::string Source, Record;
  std::int64_t Position = 0;
};

}  // namespace velt::test
