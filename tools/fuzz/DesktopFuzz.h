#pragma once
// One input of the drawing-settings desktop fuzzer: arbitrary bytes are read as the desktop block
// of a data file into a desktop of three entries (one settings object twice, and a second object
// of the same class) with a program's own settings objects (Extra) between them. Whatever the
// bytes, reading ends with the settings read or the system's exceptions; a desktop that read its
// block writes it again, and that block reads back and writes the same bytes once more.

#include "QLZ_NastaveniKresby.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>

namespace velt::fuzz {

template <class... Extra>
inline void DesktopInputWith(const std::uint8_t* data, std::size_t size) {
  TNastaveniCommon common, other;
  std::tuple<Extra...> extra;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  desktop.Add(&common);
  std::apply([&](auto&... e) { (desktop.Add(&e), ...); }, extra);
  desktop.Add(&other);
  TMemoryStream stream;
  if (size) stream.WriteBuffer(data, static_cast<std::int64_t>(size));
  stream.SetPosition(0);
  try {
    desktop.LoadFromStream(stream);
  } catch (const Exception&) {
    return;
  }
  TMemoryStream first, second;
  desktop.Store(first);
  first.SetPosition(0);
  desktop.LoadFromStream(first);
  desktop.Store(second);
  if (first.GetSize() != second.GetSize() ||
      std::memcmp(first.Memory(), second.Memory(), static_cast<std::size_t>(first.GetSize())) != 0)
    std::abort();
}

inline void DesktopInput(const std::uint8_t* data, std::size_t size) { DesktopInputWith<>(data, size); }

}  // namespace velt::fuzz
