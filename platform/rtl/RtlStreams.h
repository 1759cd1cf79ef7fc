#pragma once
// The general exception class and the byte streams of the class library: an abstract seekable
// stream with read-exactly and write-exactly operations, a growable memory stream and a file
// stream. Every persistent value of the suite is written and read through these.
//
// A stream is used by one thread at a time; nothing here is locked.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// The class library's general exception: carries only its message.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
// What a read that cannot deliver the bytes asked for says, and a reader of data whose structure
// cannot be right (a list's class, its order): the file ends early or is damaged. A reader's
// refusal of a value says which value and why instead.
inline constexpr char kDamagedStreamText[] = "Chyba čtení: soubor končí předčasně nebo je poškozen.";
// A read that cannot deliver the bytes asked for, or stored data that cannot be right.
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  EReadError() : EStreamError(kDamagedStreamText) {}
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  EWriteError() : EStreamError("Chyba zápisu dat") {}
};
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  // Moves up to Count bytes; answers how many were moved (fewer only at the end or on failure).
  virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
  virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
  // Answers the new position; a position before the start raises EStreamError.
  virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;
  virtual std::int64_t GetSize();
  virtual void SetSize(std::int64_t NewSize) = 0;

  std::int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t Pos) { Seek(Pos, soBeginning); }

  // Read exactly Count bytes or raise EReadError; write exactly or raise EWriteError.
  void ReadBuffer(void* Buffer, std::int64_t Count);
  void WriteBuffer(const void* Buffer, std::int64_t Count);
  // Copies Count bytes from Source (all of it from its start when Count is 0); answers the count.
  std::int64_t CopyFrom(TStream& Source, std::int64_t Count);
};

namespace velt {
// Bytes between the position and the end: the bound every count read from a stream is checked
// against before anything is allocated for it.
std::int64_t BytesLeft(TStream& Stream);
}  // namespace velt

// A stream over a growable block in memory; the block stays reachable through Memory().
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  ~TMemoryStream() override;

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t GetSize() override { return size_; }
  void SetSize(std::int64_t NewSize) override;

  void Clear();
  void* Memory() { return data_; }
  const void* Memory() const { return data_; }
  void LoadFromStream(TStream& Source);
  void SaveToStream(TStream& Target);

 private:
  void Reserve(std::int64_t NewCapacity);

  std::uint8_t* data_ = nullptr;
  std::int64_t size_ = 0;
  std::int64_t capacity_ = 0;
  std::int64_t pos_ = 0;
};

// Open modes of a file stream.
enum TFileMode { fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite };

// A stream over a file. fmCreate creates or truncates the file; the others open an existing one.
// Opening fails with EFCreateError or EFOpenError naming the file.
//
// Reads and writes go through a buffer of kBufferSize bytes, so that streaming many small values
// costs one system call per buffer, not per value. Written bytes reach the file when the buffer
// fills, on a seek, a size query or change, a read, Flush and Close. A failure to write them then
// is reported by the call that wrote them out (Write answers 0, Flush and Close raise
// EWriteError); the destructor writes what is left but cannot report a failure, so a writer that
// must know calls Close.
class TFileStream : public TStream {
 public:
  TFileStream(const std::filesystem::path& FileName, TFileMode Mode);
  ~TFileStream() override;

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t GetSize() override;
  void SetSize(std::int64_t NewSize) override;

  // Puts everything written so far onto the disk; a failure raises EWriteError.
  void Flush();
  // Closes the file, reporting a failure of the close itself as EWriteError.
  void Close();
  const std::filesystem::path& FileName() const { return name_; }

  static constexpr std::int64_t kBufferSize = 64 * 1024;

 private:
  // Writes the pending bytes out; false when the file took fewer.
  bool FlushWrites();
  // Gives up the bytes read ahead, moving the file back to the stream's position.
  void DropReadAhead();

  std::filesystem::path name_;
  int fd_ = -1;
  bool readable_ = false, writable_ = false;
  std::unique_ptr<std::uint8_t[]> buffer_;
  // Pending writes: buffer_[0, pending_) belongs at the file's offset. Read ahead:
  // buffer_[next_, filled_) are the bytes at the stream's position; the file's offset lies after
  // them. Only one of the two is ever in use.
  std::int64_t pending_ = 0, next_ = 0, filled_ = 0;
  // The file's own offset, kept here so that asking for the position needs no system call.
  std::int64_t offset_ = 0;
  // The file's size as last asked of the system; -1 when it may have changed since.
  std::int64_t size_ = -1;
};
