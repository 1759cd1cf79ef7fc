#pragma once
// One input of the sheeting-check document fuzzer: arbitrary bytes read as the sheeting document,
// once as the task stream a calling program hands over and once as a data file of the program,
// in both file generations. Whatever the bytes, reading either raises the system's exceptions or
// gives a document that resolves its references, saves into a stream that opens again to its
// last byte and saves again, and whose stages that pass the input check are analysed without
// touching memory the program does not own. (Its bytes may differ from the first save: rows read
// out of order are sorted on reading, and points that compare equal may change places.)

#include "Dud2_Base.h"
#include "FClasses.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velt::fuzz::sheeting {

inline constexpr std::int32_t kFileKind = 0x1000000A;

inline std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
  return std::vector<std::uint8_t>(p, p + stream.GetSize());
}

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  auto* document = dynamic_cast<TDud2Base*>(Read.get());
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
    std::unique_ptr<TDud2Base> reread = velt::ReadObjectAs<TDud2Base>(again, 0);
    if (!reread || again.GetPosition() != again.GetSize()) std::abort();
    reread->Loaded();
    Written(*reread);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "saving a document that opened: %s\n", e.what());
    std::abort();
  }
  // The analysis frame runs a stage only after its input check; the iteration dialog finishes.
  document->IterationDialog = [](std::int32_t&, bool& Finish) { Finish = true; };
  TDud2FazeList& stages = document->GetDud2FazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TDud2Faze* stage = stages.GetDud2Faze(i);
    stage->OnWarning = [](const std::string&) {};
    document->AktFaze = stage;
    try {
      std::string text;
      document->CheckData(text);
      if (!text.empty()) continue;
      stage->ComputeEarthPressure(0);
      stage->ComputeInternalStability(nullptr, nullptr);
    } catch (const std::exception&) {
      // An analysis that cannot handle the input says so; the stage stays not computed.
      if (stage->GetVypocet().Stav == 0) std::abort();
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
      UseDocument(ReadObjectExpecting(stream, TDud2Base::StaticClass(), 0));
    } catch (const std::exception&) {
    }
    // A data file: its header names the program's kind (its checksum is not what is tried here).
    try {
      stream.SetPosition(0);
      std::int32_t version = 0;
      if (CheckDataFileHeader(stream, kFileKind, version) != 1) {
        RealsAreDoubles = doubles && version > 0;
        UseDocument(ReadObjectExpecting(stream, TDud2Base::StaticClass(), 0));
      }
    } catch (const std::exception&) {
    }
  }
  RealsAreDoubles = true;
  SetReportTextLookup(nullptr);
}

}  // namespace velt::fuzz::sheeting
