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
  if (Count < 0 || (Count != 0 && Read(Buffer, Count) != Count)) throw EReadError(kDamagedStreamText);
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
    throw EStreamError("Chyba posunu v datech");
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
  if (NewSize < 0) throw EStreamError("Chyba velikosti dat");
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
  readable_ = Mode != fmOpenWrite;
  writable_ = Mode != fmOpenRead;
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
      throw EFCreateError("Nelze vytvořit soubor \"" + FileName.string() + "\". " + reason);
    throw EFOpenError("Nelze otevřít soubor \"" + FileName.string() + "\". " + reason);
  }
  if (Mode == fmOpenRead) {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      ::close(fd_);
      fd_ = -1;
      throw EFOpenError("Nelze otevřít soubor \"" + FileName.string() + "\". Nejde o běžný soubor");
    }
  }
}

TFileStream::~TFileStream() {
  if (fd_ < 0) return;
  FlushWrites();  // best effort: a destructor cannot report; Close does
  ::close(fd_);
}

namespace {

// Moves up to Count bytes between the file and memory, retrying interrupted calls; answers how
// many were moved.
template <class Op, class Ptr>
std::int64_t TransferAll(int fd, Ptr p, std::int64_t Count, Op op) {
  std::int64_t done = 0;
  while (fd >= 0 && done < Count) {
    ssize_t n = op(fd, p + done, static_cast<std::size_t>(std::min<std::int64_t>(Count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t ReadAll(int fd, std::uint8_t* p, std::int64_t Count) {
  return TransferAll(fd, p, Count, [](int f, std::uint8_t* b, std::size_t n) { return ::read(f, b, n); });
}

std::int64_t WriteAll(int fd, const std::uint8_t* p, std::int64_t Count) {
  return TransferAll(fd, p, Count, [](int f, const std::uint8_t* b, std::size_t n) { return ::write(f, b, n); });
}

}  // namespace

bool TFileStream::FlushWrites() {
  if (pending_ == 0) return true;
  const std::int64_t n = pending_;
  const std::int64_t done = WriteAll(fd_, buffer_.get(), n);
  offset_ += done;
  pending_ = 0;
  size_ = -1;
  return done == n;
}

void TFileStream::DropReadAhead() {
  if (next_ == filled_) {
    next_ = filled_ = 0;
    return;
  }
  const std::int64_t back = filled_ - next_;
  next_ = filled_ = 0;
  const off_t r = ::lseek(fd_, -back, SEEK_CUR);
  if (r < 0) throw EStreamError("Chyba posunu v datech");
  offset_ = r;
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
  if (fd_ < 0 || !readable_ || Count <= 0) return 0;
  if (!FlushWrites()) return 0;
  auto* p = static_cast<std::uint8_t*>(Buffer);
  std::int64_t done = 0;
  while (done < Count) {
    if (next_ < filled_) {
      const std::int64_t n = std::min(Count - done, filled_ - next_);
      std::memcpy(p + done, buffer_.get() + next_, static_cast<std::size_t>(n));
      next_ += n;
      done += n;
      continue;
    }
    // A large read goes straight into the caller's memory.
    if (Count - done >= kBufferSize) {
      const std::int64_t n = ReadAll(fd_, p + done, Count - done);
      offset_ += n;
      return done + n;
    }
    if (!buffer_) buffer_ = std::make_unique<std::uint8_t[]>(kBufferSize);
    next_ = 0;
    filled_ = ReadAll(fd_, buffer_.get(), kBufferSize);
    offset_ += filled_;
    if (filled_ == 0) break;
  }
  return done;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
  if (fd_ < 0 || !writable_ || Count <= 0) return 0;
  DropReadAhead();
  size_ = -1;
  const auto* p = static_cast<const std::uint8_t*>(Buffer);
  if (pending_ + Count > kBufferSize) {
    if (!FlushWrites()) return 0;
    // A large write goes straight to the file.
    if (Count >= kBufferSize) {
      const std::int64_t n = WriteAll(fd_, p, Count);
      offset_ += n;
      return n;
    }
  }
  if (!buffer_) buffer_ = std::make_unique<std::uint8_t[]>(kBufferSize);
  std::memcpy(buffer_.get() + pending_, p, static_cast<std::size_t>(Count));
  pending_ += Count;
  return Count;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  if (fd_ < 0) throw EStreamError("Chyba posunu v datech");
  // Asking for the position is answered without the system.
  if (Origin == soCurrent && Offset == 0) return offset_ + pending_ - (filled_ - next_);
  if (!FlushWrites()) throw EWriteError();
  DropReadAhead();
  int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t r = ::lseek(fd_, Offset, whence);
  if (r < 0) throw EStreamError("Chyba posunu v datech");
  return offset_ = r;
}

std::int64_t TFileStream::GetSize() {
  if (fd_ < 0) throw EStreamError("Chyba velikosti dat");
  if (!FlushWrites()) throw EWriteError();
  if (size_ < 0) {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) throw EStreamError("Chyba velikosti dat");
    size_ = info.st_size;
  }
  return size_;
}

void TFileStream::SetSize(std::int64_t NewSize) {
  if (fd_ < 0 || NewSize < 0) throw EStreamError("Chyba velikosti dat");
  if (!FlushWrites()) throw EWriteError();
  DropReadAhead();
  size_ = -1;
  if (::ftruncate(fd_, NewSize) != 0) throw EStreamError("Chyba velikosti dat");
  if (GetPosition() > NewSize) Seek(NewSize, soBeginning);
}

void TFileStream::Flush() {
  if (fd_ < 0 || !FlushWrites() || ::fsync(fd_) != 0) throw EWriteError();
}

void TFileStream::Close() {
  if (fd_ < 0) return;
  const bool written = FlushWrites();
  int r = ::close(fd_);
  fd_ = -1;
  if (!written || r != 0) throw EWriteError();
}
