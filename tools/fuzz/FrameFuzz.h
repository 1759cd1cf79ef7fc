#pragma once
// One input of the frame result-store fuzzer: arbitrary bytes are read as a result store (and as
// its load cases and combinations alone) and as a beam-analysis output record. Whatever the bytes, reading either builds the objects or
// raises the system's exceptions; what was read must write and read back to the same bytes, and a
// store that was read writes its protocol or ends it with the system's exceptions.

#include "FClasses.h"
#include "HXPom.h"
#include "QL_VystupyMKP.h"
#include "QSVyBase.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velt::fuzz {

inline void CheckFrameRoundTrip(const TVeltObject& object) {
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

inline void CheckFrameDump(const TVysledky& store) {
  std::FILE* sink = std::fopen("/dev/null", "w");
  if (!sink) return;
  TTextWriter writer{0, sink};
  try {
    store.Dump(writer);
  } catch (const Exception&) {
  }
  std::fclose(sink);
}

inline void OneFrameInput(const std::uint8_t* data, std::size_t size) {
  RegisterFrameResultClasses();
  TMemoryStream stream;
  if (size) stream.WriteBuffer(data, static_cast<std::int64_t>(size));
  try {
    stream.SetPosition(0);
    while (velt::BytesLeft(stream) > 0) {
      std::unique_ptr<TVeltObject> object = ReadObject(stream, 0);
      if (object) CheckFrameRoundTrip(*object);
    }
  } catch (const Exception&) {
  }
  try {
    stream.SetPosition(0);
    std::unique_ptr<TVysledky> store = velt::ReadObjectAs<TVysledky>(stream, 0);
    if (store) {
      CheckFrameRoundTrip(*store);
      CheckFrameDump(*store);
    }
  } catch (const Exception&) {
  }
  try {
    stream.SetPosition(0);
    std::unique_ptr<TVystupy_MKP> record = velt::ReadObjectAs<TVystupy_MKP>(stream, 0);
    if (record) CheckFrameRoundTrip(*record);
  } catch (const Exception&) {
  }
}

}  // namespace velt::fuzz
