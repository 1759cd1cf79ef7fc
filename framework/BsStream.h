#pragma once
// Binary primitives under the base library's versioned object form: bytes, little-endian words,
// variable-length unsigned integers (VLI) of one to four bytes, the version number with its upper
// bound, the class signature word and the storage exceptions. This form is separate from the
// object stream of the data files, which uses 32-bit versions.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// Any byte stream the base library reads or writes: both operations move exactly the given number
// of bytes or raise EBsStreamError and move nothing further.
class BsByteStream {
 public:
  virtual ~BsByteStream() = default;
  virtual void ReadBuffer(void* buffer, size_t count) = 0;
  virtual void WriteBuffer(const void* buffer, size_t count) = 0;
};

// The stream's own read or write error: the data could not be moved (end of data on reading).
class EBsStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A byte stream over a growing memory block with one position for reading and writing.
class BsMemoryStream : public BsByteStream {
 public:
  BsMemoryStream() = default;
  explicit BsMemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  void ReadBuffer(void* buffer, size_t count) override;
  void WriteBuffer(const void* buffer, size_t count) override;

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  size_t Position() const { return position_; }
  void SetPosition(size_t position) { position_ = position; }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace velt

// Base of the storage exceptions of the base library.
class EBsStorage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stored version is higher than the reading program knows; the message is the class name.
class EBsStorageNewerVersion : public EBsStorage {
 public:
  using EBsStorage::EBsStorage;
};

// A stored class signature fits neither the class nor any alternative; the message is the class
// name.
class EBsStorageClassMismatch : public EBsStorage {
 public:
  using EBsStorage::EBsStorage;
};

uint8_t BsReadByte(velt::BsByteStream& stream);
uint16_t BsReadWord(velt::BsByteStream& stream);
void BsWriteByte(velt::BsByteStream& stream, uint8_t value);
void BsWriteWord(velt::BsByteStream& stream, uint16_t value);

// The largest value a VLI holds.
inline constexpr uint32_t kBsMaxVLI = 0x3FFFFFFF;

// Reads one VLI in any of its four forms.
uint32_t ReadVLI(velt::BsByteStream& stream);
// Writes the value in its shortest form; a value above 0x3FFFFFFF (every negative int32 passed in
// among them) writes nothing and is a precondition failure of BsStream.
void WriteVLI(velt::BsByteStream& stream, uint32_t value);

// Reads a version VLI; raises EBsStorageNewerVersion with the class name when it exceeds the
// highest version the reader knows.
uint32_t BsReadVersionNumber(velt::BsByteStream& stream, uint32_t highestKnown, std::string_view className);
void BsWriteVersionNumber(velt::BsByteStream& stream, uint32_t version);

// The 16-bit word at the head of every stored base object, computed from the class name as
// declared (case included).
uint16_t BsClassSignature(std::string_view className);
