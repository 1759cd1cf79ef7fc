#pragma once
// One input of the 3-D world stream fuzzer: arbitrary bytes are read as a world's desktop stream.
// Whatever the bytes, reading ends with the history and settings read or the system's exceptions;
// what was read writes a stream that reads back and writes the same bytes once more. The same
// bytes after the first are then read as a whole scene's desktop chain (the administrator with
// its layered schema of first-byte-mod-17 layers, its clients, their controls and views).

#include "Schema3DStream.h"
#include "World3DStream.h"

#include "RtlStreams.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velt::fuzz {

inline void OneDesktopChainInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  TMemoryStream stream;
  if (size > 1) stream.WriteBuffer(data + 1, static_cast<std::int64_t>(size - 1));
  stream.SetPosition(0);
  try {
    scene3d::CheckAdministratorChain(stream, data[0] % 17);
  } catch (const Exception&) {
  }
}

inline void OneWorld3DStreamInput(const std::uint8_t* data, std::size_t size) {
  OneDesktopChainInput(data, size);
  TMemoryStream stream;
  if (size) stream.WriteBuffer(data, static_cast<std::int64_t>(size));
  stream.SetPosition(0);
  scene3d::TWorld3DStreamData read;
  try {
    read = scene3d::ReadWorld3DStream(stream);
  } catch (const Exception&) {
    return;
  }
  if (read.History.size() > static_cast<std::size_t>(scene3d::kViewHistorySize)) std::abort();
  TMemoryStream first, second;
  scene3d::WriteWorld3DStream(first, read.History, read.Current);
  first.SetPosition(0);
  const scene3d::TWorld3DStreamData again = scene3d::ReadWorld3DStream(first);
  scene3d::WriteWorld3DStream(second, again.History, again.Current);
  if (first.GetSize() != second.GetSize() ||
      std::memcmp(first.Memory(), second.Memory(), static_cast<std::size_t>(first.GetSize())) != 0)
    std::abort();
}

}  // namespace velt::fuzz
