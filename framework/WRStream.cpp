/*
 * Moves fixed-width values between memory and a TStream: writers copy the bytes of a value through
 * Put, readers go through Get, GetReals or a direct block read. Readers also report the byte range
 * they have just consumed to one observer shared by all streams, if one is set. RealsAreDoubles is
 * shared too: ReadReal, ReadXYPoint and ReadXYZPoint consult it to choose between 8-byte doubles
 * and 10-byte values, which ExtendedToDouble converts with integer arithmetic. Strings and lists
 * check a stored length against the bytes left before they allocate.
 */
#include "WRStream.h"

#include "Cp1250.h"
#include "StreamReadObserver.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "stream values are copied as they lie in memory on a little-endian machine");

bool RealsAreDoubles = true;

namespace {

// The type T alone fixes the width on the stream, so callers name it where the expression has
// another type: in WriteBoolean, B ? 1 : 0 is an int and would otherwise take four bytes.
template <class T>
void Put(TStream& stream, T value) {
  stream.WriteBuffer(&value, sizeof value);
}

velt::TStreamReadObserver readObserver;

// Tells the observer of the Width bytes just read, ending at the stream's position.
void TellRead(TStream& stream, std::int64_t width, velt::TStreamRead::TKind kind = velt::TStreamRead::Other) {
  // The position already stands behind the value, so its start is found by going back: four bytes
  // read from offset 100 leave the position at 104 and are reported as 100, 4.
  if (readObserver) readObserver(stream, {kind, stream.GetPosition() - width, width});
}

template <class T>
T Get(TStream& stream) {
  T value;
  stream.ReadBuffer(&value, sizeof value);
  // Only a 32-bit integer and a TPoint are reported as Whole; bytes and 16-bit integers go out as
  // Other.
  constexpr bool whole = std::is_same_v<T, std::int32_t> || std::is_same_v<T, TPoint>;
  TellRead(stream, sizeof value, whole ? velt::TStreamRead::Whole : velt::TStreamRead::Other);
  return value;
}

// Reals of the current generation, Count of them one after the other, each told to the observer.
template <class T, int Count = static_cast<int>(sizeof(T) / 8)>
T GetReals(TStream& stream) {
  // Rejects a T that is not made up of whole 8-byte units: 20 bytes would give Count 2, and 8 * 2
  // is 16.
  static_assert(sizeof(T) == 8 * Count);
  T value;
  stream.ReadBuffer(&value, sizeof value);
  if (readObserver) {
    double reals[Count];
    std::memcpy(reals, &value, sizeof value);
    const std::int64_t start = stream.GetPosition() - static_cast<std::int64_t>(sizeof value);
    for (int i = 0; i < Count; ++i) readObserver(stream, {velt::TStreamRead::Real, start + 8 * i, 8, reals[i]});
  }
  return value;
}

// A stored length that the stream cannot hold is a damaged stream, whatever it claims.
void CheckLength(TStream& stream, std::int64_t bytes) {
  if (bytes > velt::BytesLeft(stream)) throw EReadError(kDamagedStreamText);
}

double ReadOldReal(TStream& stream) {
  std::uint8_t bytes[10];
  stream.ReadBuffer(bytes, sizeof bytes);
  TellRead(stream, sizeof bytes);
  return velt::ExtendedToDouble(bytes);
}

}  // namespace

namespace velt {

// Replaces the observer set before; an empty one ends the reporting.
void SetStreamReadObserver(TStreamReadObserver Observer) { readObserver = std::move(Observer); }
// For readers that take blocks straight from the stream, such as TCustomDataVector::Load, and so
// bypass Get.
void TellStreamRead(TStream& Stream, const TStreamRead& Read) {
  if (readObserver) readObserver(Stream, Read);
}
bool StreamReadObserved() { return static_cast<bool>(readObserver); }

// For 1.5 the significand is 0xC000000000000000 and the exponent field 0x3FFF, so e is 0, keep 53
// and shift 11. The significand shifted right by 11 is 1.5 * 2^52, and ldexp by 0 - 63 + 11 = -52
// gives 1.5 again.
double ExtendedToDouble(const std::uint8_t* Bytes) {
  std::uint64_t mant;
  std::memcpy(&mant, Bytes, 8);
  unsigned se = Bytes[8] | (Bytes[9] << 8);
  bool negative = (se & 0x8000) != 0;
  int exp = static_cast<int>(se & 0x7FFF);
  double sign = negative ? -1.0 : 1.0;
  // An exponent of all ones means infinity when the bits below the integer bit are zero, otherwise
  // NaN. The sign of a NaN is dropped.
  if (exp == 0x7FFF) {
    if ((mant & 0x7FFFFFFFFFFFFFFFull) == 0) return sign * std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Zero must leave here: countl_zero would answer 64 for it, and shifting a 64-bit value by 64 is
  // undefined.
  if (mant == 0) return negative ? -0.0 : 0.0;
  // value = mant * 2^(e - 63), with mant normalised so that its top bit is set.
  int e = exp == 0 ? -16382 : exp - 16383;
  // Each place the significand moves up is taken off the exponent, so the value stays the same
  // while its top bit becomes set.
  int lz = std::countl_zero(mant);
  mant <<= lz;
  e -= lz;
  if (e > 1023) return sign * std::numeric_limits<double>::infinity();
  // Bits of the significand a double keeps: 53 for normal results, fewer for subnormal ones.
  int keep = e >= -1022 ? 53 : 53 - (-1022 - e);
  // The smallest subnormal double is 2^-1074. With e = -1076 keep is -1 and the value is below
  // half of that, so it rounds to a zero that keeps its sign.
  if (keep < 0) return sign * 0.0;
  int shift = 64 - keep;  // 11 to 64
  std::uint64_t rounded;
  // Here e is -1075 and no bit is kept: exactly half the smallest subnormal goes to the even
  // neighbour 0, anything more to 1. It is a case of its own because a shift by 64 is undefined.
  if (shift == 64) {
    rounded = mant > 0x8000000000000000ull ? 1 : 0;
  } else {
    rounded = mant >> shift;
    std::uint64_t rest = mant & ((std::uint64_t{1} << shift) - 1);
    std::uint64_t half = std::uint64_t{1} << (shift - 1);
    // Rounds to nearest, ties to even. With shift 11 half is 1024: a rest of 1024 raises an odd
    // rounded and leaves an even one.
    if (rest > half || (rest == half && (rounded & 1))) ++rounded;
  }
  // Exact: rounded has at most 54 bits, and the result is a representable double (or overflows
  // to infinity when rounding carried past the largest one).
  return sign * std::ldexp(static_cast<double>(rounded), e - 63 + shift);
}

}  // namespace velt

namespace {
// Text of plain ASCII (every class name, most identifiers) is the same in both encodings and is
// copied as it stands.
bool IsAscii(std::string_view S) {
  for (char c : S)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
}  // namespace

void WriteString(TStream& Stream, std::string_view S) {
  // The stored length counts converted bytes, not UTF-8 bytes: "č" takes two bytes in memory but
  // is stored with length 1.
  const bool ascii = IsAscii(S);
  std::string converted;
  if (!ascii) converted = velt::Utf8ToCp1250(S);
  const std::string_view bytes = ascii ? S : std::string_view(converted);
  // Checked before the first write, so a string too long for its int32 length leaves nothing on
  // the stream.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw EWriteError();
  Put<std::int32_t>(Stream, static_cast<std::int32_t>(bytes.size()));
  Stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

std::string ReadString(TStream& Stream) {
  std::int32_t length = Get<std::int32_t>(Stream);
  // Zero and negative lengths both give an empty string, and nothing beyond the length is
  // consumed.
  if (length <= 0) return {};
  CheckLength(Stream, length);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  Stream.ReadBuffer(bytes.data(), length);
  TellRead(Stream, length);
  if (IsAscii(bytes)) return bytes;
  return velt::Cp1250ToUtf8(bytes);
}

void WriteBoolean(TStream& Stream, bool B) { Put<std::uint8_t>(Stream, B ? 1 : 0); }
bool ReadBoolean(TStream& Stream) { return Get<std::uint8_t>(Stream) != 0; }
void WriteInteger(TStream& Stream, std::int32_t I) { Put(Stream, I); }
std::int32_t ReadInteger(TStream& Stream) { return Get<std::int32_t>(Stream); }
void WriteByte(TStream& Stream, std::uint8_t B) { Put(Stream, B); }
std::uint8_t ReadByte(TStream& Stream) { return Get<std::uint8_t>(Stream); }
void WriteSmallint(TStream& Stream, std::int16_t I) { Put(Stream, I); }
std::int16_t ReadSmallint(TStream& Stream) { return Get<std::int16_t>(Stream); }
void WriteDouble(TStream& Stream, double X) { Put(Stream, X); }
double ReadDouble(TStream& Stream) { return GetReals<double>(Stream); }
void WriteReal(TStream& Stream, double X) { Put(Stream, X); }
double ReadReal(TStream& Stream) { return RealsAreDoubles ? GetReals<double>(Stream) : ReadOldReal(Stream); }

void WriteSet(TStream& Stream, const void* Buffer, std::int32_t Size) {
  Put<std::int32_t>(Stream, Size);
  Stream.WriteBuffer(Buffer, Size);
}

std::int32_t ReadSet(TStream& Stream, void* Buffer, std::int32_t Size) {
  std::int32_t n = Get<std::int32_t>(Stream);
  // Both checks come before the read, so a bad count leaves Buffer untouched. With a count smaller
  // than Size, the bytes of Buffer behind it keep their old values.
  if (n > Size) throw EReadError("Chyba čtení: množina je větší než její místo");
  if (n < 0) throw EReadError(kDamagedStreamText);
  Stream.ReadBuffer(Buffer, n);
  TellRead(Stream, n);
  return n;
}

void WriteStringList(TStream& Stream, const std::optional<std::vector<std::string>>& List) {
  if (!List) {
    Put<std::int32_t>(Stream, -1);
    return;
  }
  Put<std::int32_t>(Stream, static_cast<std::int32_t>(List->size()));
  for (const std::string& s : *List) WriteString(Stream, s);
}

std::optional<std::vector<std::string>> ReadStringList(TStream& Stream) {
  std::int32_t count = Get<std::int32_t>(Stream);
  if (count == -1) return std::nullopt;
  if (count < 0) throw EReadError(kDamagedStreamText);
  CheckLength(Stream, std::int64_t{count} * 4);  // every string holds at least its length
  std::vector<std::string> list;
  list.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) list.push_back(ReadString(Stream));
  return list;
}

void WriteXYPoint(TStream& Stream, const TXYPt& P) { Put(Stream, P); }

TXYPt ReadXYPoint(TStream& Stream) {
  if (RealsAreDoubles) return GetReals<TXYPt>(Stream);
  std::uint8_t bytes[20];
  Stream.ReadBuffer(bytes, sizeof bytes);
  TellRead(Stream, sizeof bytes);
  return {velt::ExtendedToDouble(bytes), velt::ExtendedToDouble(bytes + 10)};
}

void WriteXYZPoint(TStream& Stream, const TXYZPt& P) { Put(Stream, P); }

TXYZPt ReadXYZPoint(TStream& Stream) {
  if (RealsAreDoubles) return GetReals<TXYZPt>(Stream);
  std::uint8_t bytes[32];  // three extended values and two bytes of alignment
  Stream.ReadBuffer(bytes, sizeof bytes);
  TellRead(Stream, sizeof bytes);
  return {velt::ExtendedToDouble(bytes), velt::ExtendedToDouble(bytes + 10),
          velt::ExtendedToDouble(bytes + 20)};
}

void WritePoint(TStream& Stream, const TPoint& P) { Put(Stream, P); }
TPoint ReadPoint(TStream& Stream) { return Get<TPoint>(Stream); }

void WriteXYRect(TStream& Stream, const TXYRect& R) {
  const double v[4] = {R.X1, R.Y2, R.X2, R.Y1};
  Stream.WriteBuffer(v, sizeof v);
}

TXYRect ReadXYRect(TStream& Stream) {
  struct TFour {
    double v[4];
  };
  const TFour r = GetReals<TFour>(Stream);
  // The stored order has Y2 second and Y1 last, so the two change places: corners 1, 2 and 3, 4
  // are stored as 1, 4, 3, 2 and come back as 1, 2, 3, 4.
  return {r.v[0], r.v[3], r.v[2], r.v[1]};
}

void WriteXYZBox(TStream& Stream, const TXYZBox& B) { Put(Stream, B); }
// Reads doubles whatever RealsAreDoubles says, as ReadXYRect and ReadDouble do.
TXYZBox ReadXYZBox(TStream& Stream) { return GetReals<TXYZBox>(Stream); }
