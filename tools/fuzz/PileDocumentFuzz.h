#pragma once
// One input of the pile document fuzzer: arbitrary bytes read as the pile document with its
// geometry and its vertical, horizontal and finite-element records (DocumentRoundTrip.h).
// Whatever the bytes, reading either raises the system's exceptions or gives a document that
// saves and opens again, and whose vertical records, on a stage that passes the input check, are
// computed with a report without touching memory the program does not own.

#include "DocumentRoundTrip.h"
#include "MemVystup.h"
#include "Pilota_Base.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace velt::fuzz::pile {

inline constexpr std::int32_t kFileKind = 0x10000009;

using velt::fuzz::Written;

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  TPilotaBase* document = OpenedAndSavedAgain<TPilotaBase>(Read);
  if (!document) return;
  TPilotaFazeList& stages = document->GetPilotaFazeList();
  for (std::int32_t i = stages.GetBaseIndex(); i <= stages.GetLastIndex(); ++i) {
    TPilotaFaze* stage = stages.GetPilotaFaze(i);
    document->AktFaze = stage;
    try {
      stage->PrepareOutput();
      stage->PrepareOutput2();
      stage->FinishOutput();
    } catch (const std::exception&) {
      // An analysis that cannot handle the input says so; the program shows the message.
    }
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TPilotaBase>(Data, Size, kFileKind, UseDocument);
}

}  // namespace velt::fuzz::pile
