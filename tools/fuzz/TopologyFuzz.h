#pragma once
// One input of the finite-element topology fuzzer: arbitrary bytes are read as topology objects
// and mesh topology data sets. Whatever the bytes, reading either builds the objects or raises the
// system's exceptions; what was read must write and read back to the same bytes.

#include "FClasses.h"
#include "WRStream.h"
#include "YMTopoMeshFE.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velt::fuzz {

inline void CheckTopologyRoundTrip(const TVeltObject& Object) {
  TMemoryStream First;
  WriteObject(First, &Object, 0);
  First.SetPosition(0);
  std::unique_ptr<TVeltObject> Again = ReadObject(First, 0);
  TMemoryStream Second;
  WriteObject(Second, Again.get(), 0);
  if (First.GetSize() != Second.GetSize() ||
      std::memcmp(First.Memory(), Second.Memory(), static_cast<std::size_t>(First.GetSize())) != 0)
    std::abort();
}

inline void OneTopologyInput(const std::uint8_t* Data, std::size_t Size) {
  velt::fem::RegisterTopologyClasses();
  TMemoryStream Stream;
  if (Size) Stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  try {
    Stream.SetPosition(0);
    while (velt::BytesLeft(Stream) > 0) {
      std::unique_ptr<TVeltObject> Object = ReadObject(Stream, 0);
      if (Object) CheckTopologyRoundTrip(*Object);
    }
  } catch (const Exception&) {
  }
  try {
    Stream.SetPosition(0);
    std::unique_ptr<velt::fem::T3DData> Set = velt::ReadObjectAs<velt::fem::T3DData>(Stream, 0);
    if (Set) CheckTopologyRoundTrip(*Set);
  } catch (const Exception&) {
  }
}

}  // namespace velt::fuzz
