#pragma once
// Loading the 3-D scene's numbered cursors into the application's cursor table.

#include <cstdint>
#include <span>

namespace velt::scene3d {

struct TCursorTableEntry {
  std::int16_t Index;
  // A resource (or file) holding either a 264-byte monochrome cursor image (hot spot, AND mask,
  // XOR mask) or an image whose centre is the hot spot.
  const char* Name;
};

// Enters each cursor that can be read under its index; one that cannot is left out.
void LoadCursorTable(std::span<const TCursorTableEntry> Table);

}  // namespace velt::scene3d
