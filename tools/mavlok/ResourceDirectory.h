#pragma once
// The read-only resource directory that a data-only library carries as its one exported symbol
// (the platform has no resource section): entries by type and by name or id, each with its
// language and bytes. A reader opens the library, finds the symbol "VeltResourceDirectory" and
// looks entries up; names compare without regard to case.

#include <cstdint>

extern "C" {

struct VeltResourceEntry {
  std::uint32_t Type;      // 6 a string (bytes in code page 1250), 257 a catalogue table
  std::uint32_t Id;        // the id of a resource known by number, else 0
  const char* Name;        // the name of a resource known by name, else null
  std::uint32_t Language;  // 1029
  const std::uint8_t* Data;
  std::uint32_t Size;
};

struct VeltResourceDirectoryData {
  std::uint32_t Count;
  const VeltResourceEntry* Entries;
};
}

namespace velt::resources {

inline constexpr std::uint32_t kResourceString = 6;
inline constexpr std::uint32_t kResourceTable = 257;
inline constexpr std::uint32_t kLanguageCzech = 1029;
inline constexpr char kDirectorySymbol[] = "VeltResourceDirectory";

}  // namespace velt::resources
