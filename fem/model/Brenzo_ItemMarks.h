#pragma once
// The marks an input frame and its layer set on an item while the user looks at it: bits 0 to 2
// of the item's flags, the focused item, the selected ones and those marked for deletion. They are
// the view's, not the job's: an item stores its flags without them, so that a look, a print or a
// pick in a list changes no byte of the job; the bits above them, which the model sets, stay.
// A job reopens with no item focused or selected.

#include <cstdint>

#include "WRStream.h"

inline constexpr std::uint8_t kBrenzoViewMarks = 0x07;

// The item's flags as a one-byte set, without the marks of a look.
inline void WriteItemFlags(TStream& Stream, std::uint8_t Flags) {
  const std::uint8_t stored = static_cast<std::uint8_t>(Flags & ~kBrenzoViewMarks);
  WriteSet(Stream, &stored, 1);
}
