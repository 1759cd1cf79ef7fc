#pragma once
// One input of the profile-transfer fuzzer: arbitrary bytes, as another program may leave them on
// the clipboard under the transfer's format, are read as a transfer. Whatever the bytes, reading
// either gives a transfer or refuses them with the system's exceptions; a transfer that was read
// writes itself and reads back to the same bytes.

#include "FClasses.h"
#include "QL_ProfilConnect.h"
#include "RtlStreams.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace velt::fuzz {

inline std::string TransferBytes(const TQLProfilConnect& Connect) {
  TMemoryStream stream;
  WriteObject(stream, &Connect, 0);
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

inline void ProfilConnectInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TQLProfilConnect> connect = ReadProfilConnect(data, size);
  if (!connect) return;
  const std::string once = TransferBytes(*connect);
  std::unique_ptr<TQLProfilConnect> again = ReadProfilConnect(once.data(), once.size());
  if (!again || TransferBytes(*again) != once) std::abort();
}

}  // namespace velt::fuzz
