#pragma once
// One input of the 3-D world stream fuzzer: arbitrary bytes are read as a world's desktop stream.
// Whatever the bytes, reading ends with the history and settings read or the system's exceptions;
// what was read writes a stream that reads back and writes the same bytes once more.

#include "World3DStream.h"

#include "RtlStreams.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velt::fuzz {

inline void OneWorld3DStreamInput(const std::uint8_t* data, std::size_t size) {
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
