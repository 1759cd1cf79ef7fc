#include "ComStreams.h"

#include "ComObject.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace velt::com {

namespace {

// Seeks shared by both streams: the new position, or a failure for a negative one.
HRESULT NewPosition(std::int64_t move, SeekOrigin origin, std::uint64_t current, std::uint64_t size,
                    std::uint64_t& result) {
  std::int64_t base = 0;
  switch (origin) {
    case SeekOrigin::Set: base = 0; break;
    case SeekOrigin::Current: base = static_cast<std::int64_t>(current); break;
    case SeekOrigin::End: base = static_cast<std::int64_t>(size); break;
    default: return STG_E_INVALIDFUNCTION;
  }
  if ((move > 0 && base > std::numeric_limits<std::int64_t>::max() - move) || base + move < 0)
    return STG_E_INVALIDFUNCTION;
  result = static_cast<std::uint64_t>(base + move);
  return S_OK;
}

class MemoryStream final : public ComObject<MemoryStream, IStream> {
 public:
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
    if (!buffer && count) return STG_E_INVALIDPOINTER;
    std::uint64_t left = pos_ < bytes_.size() ? bytes_.size() - pos_ : 0;
    ULONG n = static_cast<ULONG>(std::min<std::uint64_t>(count, left));
    if (n) std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    if (read) *read = n;
    return n == count ? S_OK : S_FALSE;
  }
  HRESULT Write(const void* buffer, ULONG count, ULONG* written) override {
    if (!buffer && count) return STG_E_INVALIDPOINTER;
    if (pos_ + count > bytes_.size()) bytes_.resize(pos_ + count);
    if (count) std::memcpy(bytes_.data() + pos_, buffer, count);
    pos_ += count;
    if (written) *written = count;
    return S_OK;
  }
  HRESULT Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* new_position) override {
    std::uint64_t p;
    HRESULT hr = NewPosition(move, origin, pos_, bytes_.size(), p);
    if (FAILED(hr)) return hr;
    pos_ = p;
    if (new_position) *new_position = pos_;
    return S_OK;
  }
  HRESULT SetSize(std::uint64_t size) override {
    bytes_.resize(size);
    return S_OK;
  }
  HRESULT Size(std::uint64_t* size) override {
    if (!size) return E_POINTER;
    *size = bytes_.size();
    return S_OK;
  }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t pos_ = 0;
};

class FileStream final : public ComObject<FileStream, IStream> {
 public:
  explicit FileStream(std::FILE* f) : f_(f) {}
  ~FileStream() override { std::fclose(f_); }

  HRESULT Read(void* buffer, ULONG count, ULONG* read) override {
    if (!buffer && count) return STG_E_INVALIDPOINTER;
    std::size_t n = count ? std::fread(buffer, 1, count, f_) : 0;
    if (read) *read = static_cast<ULONG>(n);
    if (n < count && std::ferror(f_)) return STG_E_READFAULT;
    return n == count ? S_OK : S_FALSE;
  }
  HRESULT Write(const void* buffer, ULONG count, ULONG* written) override {
    if (!buffer && count) return STG_E_INVALIDPOINTER;
    std::size_t n = count ? std::fwrite(buffer, 1, count, f_) : 0;
    if (written) *written = static_cast<ULONG>(n);
    if (n < count) return errno == ENOSPC ? STG_E_MEDIUMFULL : STG_E_WRITEFAULT;
    return S_OK;
  }
  HRESULT Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* new_position) override {
    std::uint64_t size = 0;
    Size(&size);
    std::uint64_t p;
    HRESULT hr = NewPosition(move, origin, static_cast<std::uint64_t>(ftello(f_)), size, p);
    if (FAILED(hr)) return hr;
    if (fseeko(f_, static_cast<off_t>(p), SEEK_SET) != 0) return STG_E_SEEKERROR;
    if (new_position) *new_position = p;
    return S_OK;
  }
  HRESULT SetSize(std::uint64_t) override { return E_NOTIMPL; }
  HRESULT Size(std::uint64_t* size) override {
    if (!size) return E_POINTER;
    off_t here = ftello(f_);
    if (fseeko(f_, 0, SEEK_END) != 0) return STG_E_SEEKERROR;
    *size = static_cast<std::uint64_t>(ftello(f_));
    fseeko(f_, here, SEEK_SET);
    return S_OK;
  }

 private:
  std::FILE* f_;
};

}  // namespace

ComPtr<IStream> CreateMemoryStream(std::vector<std::uint8_t> initial) {
  return ComPtr<IStream>(new MemoryStream(std::move(initial)));
}

std::vector<std::uint8_t> MemoryStreamBytes(IStream* stream) {
  if (auto* m = dynamic_cast<MemoryStream*>(stream)) return m->Bytes();
  return {};
}

HRESULT CreateFileStream(const std::filesystem::path& path, FileMode mode, ComPtr<IStream>* out) {
  if (!out) return E_POINTER;
  std::FILE* f = std::fopen(path.c_str(), mode == FileMode::Read ? "rb" : "wb");
  if (!f) return errno == ENOENT ? STG_E_FILENOTFOUND : STG_E_ACCESSDENIED;
  *out = ComPtr<IStream>(new FileStream(f));
  return S_OK;
}

}  // namespace velt::com
