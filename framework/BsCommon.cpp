/*
 * Provides the stateless helpers the base library builds on: memory and string routines, a
 * checksum step, bit sets, and the wording and raising of precondition failures. Lengths of zero
 * or less are accepted by the memory routines and do nothing. A failed check travels through one
 * function that throws an exception carrying unit, number and text separately as well as in its
 * message.
 */
#include "BsCommon.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// The standard reflected CRC-32 table of polynomial 0xEDB88320, laid out as the 1024 bytes that
// the step reads from (entries little-endian, as they sit in memory).
constexpr std::array<uint8_t, 1024 + 3> MakeCrcTableBytes() {
  // The three extra bytes let a four-byte read start at any of the 1024 table bytes without
  // leaving the array.
  std::array<uint8_t, 1024 + 3> bytes{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    for (int b = 0; b < 4; ++b) bytes[n * 4 + b] = static_cast<uint8_t>(c >> (8 * b));
  }
  return bytes;
}

constexpr auto kCrcTableBytes = MakeCrcTableBytes();

// The step takes the table word that starts at byte offset i, not entry i: the stored data files'
// checksum was computed this way, so it stays.
uint32_t TableWordAt(uint32_t offset) {
  // Offset 1 joins the last three bytes of entry 0, all zero, with the low byte of entry 1
  // (0x77073096), giving 0x96000000. Results therefore differ from the usual CRC-32.
  return static_cast<uint32_t>(kCrcTableBytes[offset]) |
         static_cast<uint32_t>(kCrcTableBytes[offset + 1]) << 8 |
         static_cast<uint32_t>(kCrcTableBytes[offset + 2]) << 16 |
         static_cast<uint32_t>(kCrcTableBytes[offset + 3]) << 24;
}

}  // namespace

int32_t BsIfThen(bool flag, int32_t a, int32_t b) { return flag ? a : b; }

bool BsInRange(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }

void BsFillMem(void* buffer, int32_t length, uint8_t value) {
  // Without the guard a negative length would become a huge unsigned size.
  if (length > 0) std::memset(buffer, value, static_cast<size_t>(length));
}

void BsMoveMem(const void* source, void* destination, int32_t length) {
  if (length > 0) std::memmove(destination, source, static_cast<size_t>(length));
}

void BsMoveMemBackward(const void* source, void* destination, int32_t length) {
  if (length <= 0) return;
  const auto* src = static_cast<const uint8_t*>(source);
  auto* dst = static_cast<uint8_t*>(destination);
  // Towards higher addresses, or without overlap, a memory move gives the same bytes as the
  // last-to-first copy; only a downward overlapping copy needs the byte loop's exact result.
  if (dst >= src || dst + length <= src) {
    std::memmove(dst, src, static_cast<size_t>(length));
    return;
  }
  // Each byte may be read after it was overwritten, which repeats the tail: moving BCDE one place
  // down in ABCDE leaves EEEEE.
  for (int32_t i = length - 1; i >= 0; --i) dst[i] = src[i];
}

bool BsSameMem(const void* a, const void* b, int32_t length) {
  return length <= 0 || std::memcmp(a, b, static_cast<size_t>(length)) == 0;
}

uint32_t BsCrc32Update(uint32_t crc, const void* data, int32_t length) {
  if (data == nullptr || length <= 0) return crc;
  const auto* p = static_cast<const uint8_t*>(data);
  // The mask keeps the offset within 0 to 255. The running value is returned as it is, so a long
  // block can be fed in consecutive pieces with the same result.
  for (int32_t i = 0; i < length; ++i) crc = (crc >> 8) ^ TableWordAt((crc ^ p[i]) & 0xFFu);
  return crc;
}

// The number must lie in 0 to 127, which is not checked here. Number 37 sets bit 5 of word 1.
void BsSetInclude(TBsChangeSet& set, int number) { set.Words[number >> 5] |= 1u << (number & 31); }

bool BsSetNotEmpty(const TBsChangeSet& set) {
  return (set.Words[0] | set.Words[1] | set.Words[2] | set.Words[3]) != 0;
}

std::string BsStringOfChar(int32_t count, char c) {
  return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}

// Text already at or beyond the width is returned whole, never cut.
std::string BsPadRight(const std::string& text, int32_t width, char c) {
  const auto length = static_cast<int32_t>(text.size());
  return length >= width ? text : text + BsStringOfChar(width - length, c);
}

std::string BsJoinNonEmpty(const std::string& a, const std::string& b, const std::string& separator) {
  if (!a.empty() && !b.empty()) return a + separator + b;
  return a.empty() ? b : a;
}

// A start below 1 counts as 1, and -1 means not found. Searching "a;b" for the semicolon gives 2
// from start 1 and -1 from start 3.
int32_t BsPosOfChar(const std::string& text, char c, int32_t start) {
  const size_t from = static_cast<size_t>(start < 1 ? 1 : start) - 1;
  if (from >= text.size()) return -1;
  const size_t at = text.find(c, from);
  return at == std::string::npos ? -1 : static_cast<int32_t>(at) + 1;
}

int32_t BsMaxStringLength(const std::vector<std::string>& list) {
  size_t longest = 0;
  for (const auto& s : list) longest = std::max(longest, s.size());
  return static_cast<int32_t>(longest);
}

std::string BsErrorText(std::string_view unitName, int number, std::string_view text) {
  std::string result(unitName);
  result += '#';
  result += std::to_string(number);
  result += ':';
  result += text;
  return result;
}

namespace velt {

namespace {
std::string AssertionMessage(const std::string& unitName, int number, const std::string& text,
                             const char* file, int line) {
  // The text is passed as an argument, not as the format, so percent signs in it stay literal.
  return BsFormat("%s (%s, line %d)", BsErrorText(unitName, number, text).c_str(), file, line);
}
}  // namespace

// The base class is initialized before the members, so the message is built while unitName and
// text still hold their values; only then are they moved.
EAssertionFailed::EAssertionFailed(std::string unitName, int number, std::string text,
                                   const char* file, int line)
    : std::logic_error(AssertionMessage(unitName, number, text, file, line)),
      unitName_(std::move(unitName)),
      number_(number),
      text_(std::move(text)) {}

void BsAssertFail(std::string_view unitName, int number, std::string_view text, const char* file,
                  int line) {
  throw EAssertionFailed(std::string(unitName), number, std::string(text), file, line);
}

std::string BsFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up an argument list, so it works on a copy and the original remains for the
  // actual write.
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string result(needed > 0 ? static_cast<size_t>(needed) : 0, '\0');
  // The extra byte is for the terminator, which lands on the string's own. A formatting error or
  // an empty result returns an empty string.
  if (needed > 0) std::vsnprintf(result.data(), result.size() + 1, format, args);
  va_end(args);
  return result;
}

}  // namespace velt
