#pragma once
// One input of the sheeting-check import fuzzer: arbitrary bytes become entries 42, 43 and 45 of a
// converted older data file (the first two 16-bit words give the lengths of the wall's and the
// settings' entries, the rest is the stages' entry) and are imported into a new sheeting-check
// document. Whatever the bytes, the readers answer or raise the system's exceptions, never read
// outside the file, never loop on a count the entry cannot hold, and leave no entry open; the
// document they filled saves and opens again.

#include "ConvertedFileFuzz.h"
#include "DocumentRoundTrip.h"
#include "Dud2_Base.h"
#include "Dud2_Import.h"
#include "WDataFil.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace velt::fuzz::sheetingimport {

// The three entries of one input.
inline std::vector<std::uint8_t> ConvertedFile(const std::uint8_t* Data, std::size_t Size) {
  auto word = [&](std::size_t At) -> std::size_t { return At + 1 < Size ? Data[At] | Data[At + 1] << 8 : 0; };
  const std::size_t head = std::min<std::size_t>(Size, 4);
  const std::size_t rest = Size - head;
  const std::size_t wall = std::min(word(0), rest), settings = std::min(word(2), rest - wall);
  const std::uint8_t* p = Data + head;
  return ConvertedFileOf({{42, {p, wall}}, {43, {p + wall, settings}}, {45, {p + wall + settings, rest - wall - settings}}});
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  std::unique_ptr<TVeltObject> document = std::make_unique<TDud2Base>();
  auto& doc = static_cast<TDud2Base&>(*document);
  bool read = true;
  WithConvertedFile(ConvertedFile(Data, Size), "velt-dud2import-fuzz", [&](TReaderDataFile& Reader) {
    try {
      ReadDud2WallBlock(Reader, doc);
      ReadDud2SettingsBlock(Reader, doc);
      ReadDud2StagesBlock(Reader, doc);
    } catch (const std::exception&) {
      // A damaged entry is a read error the window shows: the import is refused as a whole, and
      // what it had read by then is never a job of the user's, so it is not saved.
      read = false;
    }
  });
  if (read) OpenedAndSavedAgain<TDud2Base>(document);
  SetReportTextLookup(nullptr);
}

}  // namespace velt::fuzz::sheetingimport
