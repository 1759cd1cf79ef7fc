#pragma once
// One input of the sheeting-check document fuzzer: arbitrary bytes read as the sheeting document
// (DocumentRoundTrip.h). Whatever the bytes, reading either raises the system's exceptions or
// gives a document that resolves its references, saves and opens again, and whose stages that
// pass the input check are analysed without touching memory the program does not own.

#include "Dud2_Base.h"
#include "DocumentRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velt::fuzz::sheeting {

inline constexpr std::int32_t kFileKind = 0x1000000A;

using velt::fuzz::Written;

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  TDud2Base* document = OpenedAndSavedAgain<TDud2Base>(Read);
  if (!document) return;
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
  ReadAsTaskAndDataFile<TDud2Base>(Data, Size, kFileKind, UseDocument);
}

}  // namespace velt::fuzz::sheeting
