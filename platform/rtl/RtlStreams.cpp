#include "RtlStreams.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::int64_t TStream::GetSize() {
  std::int64_t pos = Seek(0, soCurrent);
  std::int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
  if (Count < 0 || (Count != 0 && Read(Buffer, Count) != Count)) throw EReadError();
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
  if (Count < 0 || (Count != 0 && Write(Buffer, Count) != Count)) throw EWriteError();
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
  if (Count == 0) {
    Source.SetPosition(0);
    Count = Source.GetSize();
  }
  constexpr std::int64_t kBlock = 1 << 20;
  std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[std::min(Count, kBlock) + 1]);
  std::int64_t left = Count;
  while (left > 0) {
    std::int64_t n = std::min(left, kBlock);
    Source.ReadBuffer(buffer.get(), n);
    WriteBuffer(buffer.get(), n);
    left -= n;
  }
  return Count;
}

namespace velt {
std::int64_t BytesLeft(TStream& Stream) {
  std::int64_t left = Stream.GetSize() - Stream.GetPosition();
  return left > 0 ? left : 0;
}
}  // namespace velt

namespace {
// The new position of a seek, or EStreamError for one before the start or beyond 64 bits.
std::int64_t SeekTarget(std::int64_t offset, TSeekOrigin origin, std::int64_t pos, std::int64_t size) {
  std::int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? pos : size;
  if ((offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) || base + offset < 0)
    throw EStreamError("Stream seek error");
  return base + offset;
}
}  // namespace

TMemoryStream::~TMemoryStream() { std::free(data_); }

void TMemoryStream::Reserve(std::int64_t NewCapacity) {
  if (NewCapacity <= capacity_) return;
  // Grow geometrically so that writing item by item stays linear.
  std::int64_t cap = std::max<std::int64_t>(NewCapacity, capacity_ + capacity_ / 2);
  cap = (cap + 4095) & ~std::int64_t{4095};
  void* p = std::realloc(data_, static_cast<std::size_t>(cap));
  if (!p) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(p);
  capacity_ = cap;
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
  if (Count <= 0 || pos_ >= size_) return 0;
  std::int64_t n = std::min(Count, size_ - pos_);
  std::memcpy(Buffer, data_ + pos_, static_cast<std::size_t>(n));
  pos_ += n;
  return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
  if (Count <= 0) return 0;
  std::int64_t end = pos_ + Count;
  if (end > size_) {
    Reserve(end);
    if (pos_ > size_) std::memset(data_ + size_, 0, static_cast<std::size_t>(pos_ - size_));
    size_ = end;
  }
  std::memcpy(data_ + pos_, Buffer, static_cast<std::size_t>(Count));
  pos_ = end;
  return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  pos_ = SeekTarget(Offset, Origin, pos_, size_);
  return pos_;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
  if (NewSize < 0) throw EStreamError("Stream size error");
  Reserve(NewSize);
  if (NewSize > size_) std::memset(data_ + size_, 0, static_cast<std::size_t>(NewSize - size_));
  size_ = NewSize;
  if (pos_ > size_) pos_ = size_;
}

void TMemoryStream::Clear() {
  std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = pos_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& Source) {
  Source.SetPosition(0);
  std::int64_t n = Source.GetSize();
  SetSize(n);
  if (n) Source.ReadBuffer(data_, n);
  pos_ = 0;
}

void TMemoryStream::SaveToStream(TStream& Target) {
  if (size_) Target.WriteBuffer(data_, size_);
}

TFileStream::TFileStream(const std::filesystem::path& FileName, TFileMode Mode) : name_(FileName) {
  int flags = O_CLOEXEC;
  switch (Mode) {
    case fmCreate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case fmOpenRead: flags |= O_RDONLY; break;
    case fmOpenWrite: flags |= O_WRONLY; break;
    case fmOpenReadWrite: flags |= O_RDWR; break;
  }
  // A file opened for reading must be a regular file: opening a named pipe that nobody writes to
  // would block for ever, and a device or folder is no document. Opening without blocking lets
  // the kind be checked first.
  if (Mode == fmOpenRead) flags |= O_NONBLOCK;
  do {
    fd_ = ::open(FileName.c_str(), flags, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    std::string reason = std::strerror(errno);
    if (Mode == fmCreate)
      throw EFCreateError("Cannot create file \"" + FileName.string() + "\". " + reason);
    throw EFOpenError("Cannot open file \"" + FileName.string() + "\". " + reason);
  }
  if (Mode == fmOpenRead) {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      ::close(fd_);
      fd_ = -1;
      throw EFOpenError("Cannot open file \"" + FileName.string() + "\". Not a regular file");
    }
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
  auto* p = static_cast<std::uint8_t*>(Buffer);
  std::int64_t done = 0;
  while (fd_ >= 0 && done < Count) {
    ssize_t n = ::read(fd_, p + done, static_cast<std::size_t>(std::min<std::int64_t>(Count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
  auto* p = static_cast<const std::uint8_t*>(Buffer);
  std::int64_t done = 0;
  while (fd_ >= 0 && done < Count) {
    ssize_t n = ::write(fd_, p + done, static_cast<std::size_t>(std::min<std::int64_t>(Count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t r = fd_ >= 0 ? ::lseek(fd_, Offset, whence) : -1;
  if (r < 0) throw EStreamError("Stream seek error");
  return r;
}

std::int64_t TFileStream::GetSize() {
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) throw EStreamError("Stream size error");
  return info.st_size;
}

void TFileStream::SetSize(std::int64_t NewSize) {
  if (fd_ < 0 || NewSize < 0 || ::ftruncate(fd_, NewSize) != 0) throw EStreamError("Stream size error");
  if (GetPosition() > NewSize) Seek(NewSize, soBeginning);
}

void TFileStream::Flush() {
  if (fd_ < 0 || ::fsync(fd_) != 0) throw EWriteError();
}

void TFileStream::Close() {
  if (fd_ < 0) return;
  int r = ::close(fd_);
  fd_ = -1;
  if (r != 0) throw EWriteError();
}
