#include "StreamAdapter.h"

namespace velt {

using com::HRESULT;

// Failures of the program's stream (exceptions) become the storage error codes the component sees.
com::HRESULT TStreamAdapter::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == com::IUnknown::iid() || iid == com::ISequentialStream::iid() || iid == com::IStream::iid()) {
    *object = static_cast<com::IStream*>(this);
    return com::S_OK;
  }
  *object = nullptr;
  return com::E_NOINTERFACE;
}

HRESULT TStreamAdapter::Read(void* buffer, com::ULONG count, com::ULONG* read) {
  if (read) *read = 0;
  try {
    const std::int64_t got = stream_.Read(buffer, count);
    if (read) *read = static_cast<com::ULONG>(got);
    return got == static_cast<std::int64_t>(count) ? com::S_OK : com::S_FALSE;
  } catch (...) {
    return com::STG_E_READFAULT;
  }
}

HRESULT TStreamAdapter::Write(const void* buffer, com::ULONG count, com::ULONG* written) {
  if (written) *written = 0;
  try {
    const std::int64_t put = stream_.Write(buffer, count);
    if (written) *written = static_cast<com::ULONG>(put);
    return put == static_cast<std::int64_t>(count) ? com::S_OK : com::STG_E_WRITEFAULT;
  } catch (...) {
    return com::STG_E_WRITEFAULT;
  }
}

HRESULT TStreamAdapter::Seek(std::int64_t move, com::SeekOrigin origin, std::uint64_t* new_position) {
  try {
    const TSeekOrigin o = origin == com::SeekOrigin::Set       ? soBeginning
                          : origin == com::SeekOrigin::Current ? soCurrent
                                                               : soEnd;
    const std::int64_t at = stream_.Seek(move, o);
    if (new_position) *new_position = static_cast<std::uint64_t>(at);
    return com::S_OK;
  } catch (...) {
    return com::STG_E_INVALIDFUNCTION;
  }
}

HRESULT TStreamAdapter::SetSize(std::uint64_t size) {
  try {
    stream_.SetSize(static_cast<std::int64_t>(size));
    return com::S_OK;
  } catch (...) {
    return com::STG_E_WRITEFAULT;
  }
}

HRESULT TStreamAdapter::Size(std::uint64_t* size) {
  if (!size) return com::E_POINTER;
  try {
    *size = static_cast<std::uint64_t>(stream_.GetSize());
    return com::S_OK;
  } catch (...) {
    return com::STG_E_READFAULT;
  }
}

}  // namespace velt
