#pragma once
// One input of the soil-nailing document fuzzer: arbitrary bytes read as the soil-nailing
// document (DocumentRoundTrip.h). Whatever the bytes, reading either raises the system's
// exceptions or gives a document that saves and opens again, and whose analyses (the nailed
// block as a wall, the internal stability with its search, the facing), on a stage that passes
// the input check, run without touching memory the program does not own.

#include "DocumentRoundTrip.h"
#include "Vovi_Base.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt::fuzz::nailing {

inline constexpr std::int32_t kFileKind = 0x1000000B;

using velt::fuzz::Written;

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  TVoviBase* document = OpenedAndSavedAgain<TVoviBase>(Read);
  if (!document) return;
  TVoviFazeList& stages = document->GetVoviFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TVoviFaze* stage = stages.GetVoviFaze(i);
    stage->OnWarning = [](const std::string&) {};
    document->SetAktFaze(stage);
    // The analysis modes open only after the input check.
    std::string text;
    try {
      document->CheckData(text);
    } catch (const std::exception&) {
      continue;
    }
    if (!text.empty()) continue;
    const auto run = [](auto&& Analysis) {
      try {
        Analysis();
      } catch (const std::exception&) {
        // An analysis that cannot handle the input says so; the program shows the message.
      }
    };
    for (std::int32_t r = 1; r <= stage->GetPosouzeni().GetCount(); ++r)
      run([&] { stage->ComputeEarthPressure(r, nullptr, nullptr); });
    for (std::int32_t r = 1; r <= stage->GetVnitrStab().GetCount(); ++r)
      run([&] { stage->ComputeInternalStability(r, nullptr, nullptr); });
    for (std::int32_t r = 1; r <= stage->GetDimenzace().GetCount(); ++r)
      run([&] { stage->ComputeFacing(r, nullptr, nullptr); });
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TVoviBase>(Data, Size, kFileKind, UseDocument);
}

}  // namespace velt::fuzz::nailing
