#include "BsStream.h"

#include <cstring>

#include "BsCommon.h"

namespace velt {

void BsMemoryStream::ReadBuffer(void* buffer, size_t count) {
  if (position_ > bytes_.size() || count > bytes_.size() - position_)
    throw EBsStreamError("Chyba čtení dat");
  if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
}

void BsMemoryStream::WriteBuffer(const void* buffer, size_t count) {
  if (position_ > bytes_.size()) throw EBsStreamError("Chyba zápisu dat");
  if (count == 0) return;
  if (count > bytes_.size() - position_) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
}

}  // namespace velt

uint8_t BsReadByte(velt::BsByteStream& stream) {
  uint8_t b = 0;
  stream.ReadBuffer(&b, 1);
  return b;
}

uint16_t BsReadWord(velt::BsByteStream& stream) {
  uint8_t b[2] = {0, 0};
  stream.ReadBuffer(b, 2);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

void BsWriteByte(velt::BsByteStream& stream, uint8_t value) { stream.WriteBuffer(&value, 1); }

void BsWriteWord(velt::BsByteStream& stream, uint16_t value) {
  const uint8_t b[2] = {BsLoByte(value), BsHiByte(value)};
  stream.WriteBuffer(b, 2);
}

uint32_t ReadVLI(velt::BsByteStream& stream) {
  const uint8_t first = BsReadByte(stream);
  uint32_t value = first & 0x3Fu;
  for (int n = first >> 6; n > 0; --n) value = value << 8 | BsReadByte(stream);
  return value;
}

void WriteVLI(velt::BsByteStream& stream, uint32_t value) {
  BS_ASSERT(value <= kBsMaxVLI, "BsStream", 1, "WriteVLI - value out of range (00000000h .. 3FFFFFFFh)");
  uint8_t b[4];
  size_t n;
  if (value < 0x40u) {
    b[0] = static_cast<uint8_t>(value);
    n = 1;
  } else if (value < 0x4000u) {
    b[0] = static_cast<uint8_t>(0x40u | value >> 8);
    b[1] = static_cast<uint8_t>(value);
    n = 2;
  } else if (value < 0x400000u) {
    b[0] = static_cast<uint8_t>(0x80u | value >> 16);
    b[1] = static_cast<uint8_t>(value >> 8);
    b[2] = static_cast<uint8_t>(value);
    n = 3;
  } else {
    b[0] = static_cast<uint8_t>(0xC0u | value >> 24);
    b[1] = static_cast<uint8_t>(value >> 16);
    b[2] = static_cast<uint8_t>(value >> 8);
    b[3] = static_cast<uint8_t>(value);
    n = 4;
  }
  stream.WriteBuffer(b, n);
}

uint32_t BsReadVersionNumber(velt::BsByteStream& stream, uint32_t highestKnown, std::string_view className) {
  const uint32_t version = ReadVLI(stream);
  if (version > highestKnown) throw EBsStorageNewerVersion(std::string(className));
  return version;
}

void BsWriteVersionNumber(velt::BsByteStream& stream, uint32_t version) { WriteVLI(stream, version); }

uint16_t BsClassSignature(std::string_view className) {
  const uint32_t c = BsCrc32Update(0, className.data(), static_cast<int32_t>(className.size()));
  return static_cast<uint16_t>((c & 0xFFFFu) ^ (c >> 16));
}
