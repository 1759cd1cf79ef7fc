#pragma once
// One input of the sheeting-design document fuzzer: arbitrary bytes read as the sheeting-design
// document, once as the task stream and once as a data file of the program, in both file
// generations. Whatever the bytes, reading either raises the system's exceptions or gives a
// document that saves into a stream that opens again to its last byte and saves again, and whose
// variants, on a stage that passes the input check, are designed without touching memory the
// program does not own.

#include "FClasses.h"
#include "String_Common.h"
#include "WRStream.h"
#include "Zar1_Base.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velt::fuzz::sheetingdesign {

inline constexpr std::int32_t kFileKind = 0x10000007;

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  auto* document = dynamic_cast<TZar1Base*>(Read.get());
  if (!document) return;
  try {
    document->Loaded();
  } catch (const std::exception&) {
    return;
  }
  try {
    const std::vector<std::uint8_t> first = Written(*document);
    TMemoryStream again;
    again.WriteBuffer(first.data(), static_cast<std::int64_t>(first.size()));
    again.SetPosition(0);
    std::unique_ptr<TZar1Base> reread = velt::ReadObjectAs<TZar1Base>(again, 0);
    if (!reread || again.GetPosition() != again.GetSize()) std::abort();
    reread->Loaded();
    Written(*reread);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a document that opened: %s\n", e.what());
    std::abort();
  }
  // The analysis frame designs a variant only after the input check.
  TZar1FazeList& stages = document->GetZar1FazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TZar1Faze* stage = stages.GetZar1Faze(i);
    stage->OnWarning = [](const std::string&) {};
    document->AktFaze = stage;
    TZar1PosouzeniList& variants = stage->GetZar1Posouzeni();
    for (std::int32_t v = variants.GetBaseIndex(); v <= variants.GetLastIndex(); ++v) {
      try {
        std::string text;
        document->CheckData(text);
        if (!text.empty()) break;
        stage->ComputeEarthPressure(v);
      } catch (const std::exception&) {
        // A design that cannot handle the input says so; the program shows the message.
      }
    }
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  // A report language, as a running program has one.
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  TMemoryStream stream;
  if (Size) stream.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  for (bool doubles : {true, false}) {
    RealsAreDoubles = doubles;
    try {
      stream.SetPosition(0);
      UseDocument(ReadObjectExpecting(stream, TZar1Base::StaticClass(), 0));
    } catch (const std::exception&) {
    }
    // A data file: its header names the program's kind (its checksum is not what is tried here).
    try {
      stream.SetPosition(0);
      std::int32_t version = 0;
      if (CheckDataFileHeader(stream, kFileKind, version) != 1) {
        RealsAreDoubles = doubles && version > 0;
        UseDocument(ReadObjectExpecting(stream, TZar1Base::StaticClass(), 0));
      }
    } catch (const std::exception&) {
    }
  }
  RealsAreDoubles = true;
  SetReportTextLookup(nullptr);
}

}  // namespace velt::fuzz::sheetingdesign
