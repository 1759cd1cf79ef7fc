#pragma once
// One input of the sheeting-design document fuzzer: arbitrary bytes read as the sheeting-design
// document (DocumentRoundTrip.h). Whatever the bytes, reading either raises the system's
// exceptions or gives a document that saves and opens again, and whose variants, on a stage that
// passes the input check, are designed without touching memory the program does not own into a
// document that still saves and opens again.

#include "DocumentRoundTrip.h"
#include "Zar1_Base.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velt::fuzz::sheetingdesign {

inline constexpr std::int32_t kFileKind = 0x10000007;

using velt::fuzz::Written;

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  TZar1Base* document = OpenedAndSavedAgain<TZar1Base>(Read);
  if (!document) return;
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
  // What the designs wrote is what the job's readers take.
  SavesAndOpensAgain(*document, "after its designs");
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TZar1Base>(Data, Size, kFileKind, UseDocument);
}

}  // namespace velt::fuzz::sheetingdesign
