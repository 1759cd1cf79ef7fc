#pragma once
// One input of the excavation-settlement document fuzzer: arbitrary bytes read as the program's
// document (DocumentRoundTrip.h), once as the task stream a calling program hands over and once
// as a ".qvy" data file. Whatever the bytes, reading either raises the system's exceptions or
// gives a document that saves and opens again, and whose trough analyses, on a stage that passes
// the input check, compute with their reports without touching memory the program does not own
// and without results that are not numbers.

#include "DocumentRoundTrip.h"
#include "MemVystup.h"
#include "Rodid_Base.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace velt::fuzz::excavation {

inline constexpr std::int32_t kFileKind = 0x1000000F;

using velt::fuzz::Written;

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  TRodidBase* document = OpenedAndSavedAgain<TRodidBase>(Read);
  if (!document) return;
  // The analysis mode opens only after the document's check.
  std::string text;
  try {
    document->CheckData(text);
  } catch (const std::exception&) {
    return;
  }
  TRodidFaze* stage = document->GetAktRodidFaze();
  if (!text.empty() || !stage) return;
  TRodidVypocetList& list = stage->GetVypocty();
  for (std::int32_t j = 1; j <= list.GetCount(); ++j) {
    TRodidVypocet& a = *list.GetVypocet(list.GetBaseIndex() + j - 1);
    try {
      auto report = velt::report::NewMemVystup();
      stage->ComputeVypocet(j, report.Get(), nullptr);
    } catch (const std::exception&) {
      // A method or shape out of range is the analysis' internal error; the program shows it.
      continue;
    }
    for (std::int32_t k = a.Kotlina->GetBaseIndex(); k <= a.Kotlina->GetLastIndex(); ++k)
      if (!std::isfinite(a.Kotlina->GetPoint(k).Y)) std::abort();
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TRodidBase>(Data, Size, kFileKind, UseDocument);
}

}  // namespace velt::fuzz::excavation
