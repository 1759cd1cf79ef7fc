#pragma once
// One input of the object-stream fuzzer: arbitrary bytes go through the data-file header check and
// the object reader with every stored class of the framework registered, in both file
// generations. Whatever the bytes, reading either builds objects or raises the system's
// exceptions; an object that was read must write and read back to the same bytes.

#include "FClasses.h"
#include "KVTypes.h"
#include "WRStream.h"
#include "WRSystem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velt::fuzz {

inline void CheckRoundTrip(const TVeltObject& object) {
  TMemoryStream first;
  WriteObject(first, &object, 0);
  first.SetPosition(0);
  std::unique_ptr<TVeltObject> again = ReadObject(first, 0);
  TMemoryStream second;
  WriteObject(second, again.get(), 0);
  if (first.GetSize() != second.GetSize() ||
      std::memcmp(first.Memory(), second.Memory(), static_cast<std::size_t>(first.GetSize())) != 0)
    std::abort();
}

inline void ReadAll(TStream& stream, bool round_trip) {
  while (velt::BytesLeft(stream) > 0) {
    std::unique_ptr<TVeltObject> object = ReadObject(stream, 0);
    if (object && round_trip) CheckRoundTrip(*object);
  }
}

inline void OneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream stream;
  if (size) stream.WriteBuffer(data, static_cast<std::int64_t>(size));

  for (bool doubles : {true, false}) {
    RealsAreDoubles = doubles;
    try {
      stream.SetPosition(0);
      std::int32_t version = 0;
      if (CheckDataFileHeader(stream, 0x10000005, version) != 1) ReadAll(stream, doubles);
    } catch (const Exception&) {
    }
    try {
      stream.SetPosition(0);
      ReadAll(stream, doubles);
    } catch (const Exception&) {
    }
    try {
      stream.SetPosition(0);
      ReadStringList(stream);
      std::uint8_t set[32];
      ReadSet(stream, set, sizeof set);
      ReadXYZPoint(stream);
      ReadXYPoint(stream);
      ReadReal(stream);
    } catch (const Exception&) {
    }
    try {
      stream.SetPosition(0);
      ReadXYPtList(stream, 0);
      ReadFloatList(stream, 0);
      ReadLongintList(stream, 0);
    } catch (const Exception&) {
    }
  }
  RealsAreDoubles = true;
}

}  // namespace velt::fuzz
