#pragma once
// An IStream over one of the program's own streams, so that outside components stored inside an
// object stream (WritePersistObject, ReadPersistObject) write to and read from the same bytes.
// It lives on the caller's stack for the duration of one store or load; it does not own the stream.

#include "Com.h"
#include "RtlStreams.h"

namespace velt {

class TStreamAdapter final : public com::IStream {
 public:
  explicit TStreamAdapter(TStream& Stream) : stream_(Stream) {}

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT Read(void* buffer, com::ULONG count, com::ULONG* read) override;
  com::HRESULT Write(const void* buffer, com::ULONG count, com::ULONG* written) override;
  com::HRESULT Seek(std::int64_t move, com::SeekOrigin origin, std::uint64_t* new_position) override;
  com::HRESULT SetSize(std::uint64_t size) override;
  com::HRESULT Size(std::uint64_t* size) override;

 private:
  TStream& stream_;
};

}  // namespace velt
