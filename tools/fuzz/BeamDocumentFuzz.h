#pragma once
// One input of the beam-on-subsoil document fuzzer: arbitrary bytes read as the beam document
// (DocumentRoundTrip.h). Whatever the bytes, reading either raises the system's exceptions or gives
// a document that saves and opens again, and that, when it passes the input check, is analysed and
// reported without touching memory the program does not own.

#include "Dedira_Base.h"
#include "Dedira_Vypocet.h"
#include "DocumentRoundTrip.h"
#include "MemVystup.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt::fuzz::beam {

inline constexpr std::int32_t kFileKind = 0x1000000C;

using velt::fuzz::Written;

inline void UseDocument(std::unique_ptr<TVeltObject> Read) {
  TDediraBase* document = OpenedAndSavedAgain<TDediraBase>(Read);
  if (!document) return;
  try {
    std::string text;
    if (TDediraFaze* stage = document->GetDediraFaze()) stage->CheckData(text);
    // The dialogs keep the element count and the iterations small; a file may claim anything.
    const TDediraReakcePodl& subsoil = document->GetReakcePodl();
    if (!text.empty() || subsoil.Deleni > 100 || subsoil.Iterace > 5) return;
    document->InvalidateResults();
    auto output = velt::report::NewMemVystup();
    AnalyseBeam(*document, nullptr, output.Get());
    Written(*document);
  } catch (const std::exception&) {
    // An analysis that cannot handle the input says so; the program shows the message.
  }
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  ReadAsTaskAndDataFile<TDediraBase>(Data, Size, kFileKind, UseDocument);
}

}  // namespace velt::fuzz::beam
