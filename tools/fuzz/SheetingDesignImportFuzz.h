#pragma once
// One input of the sheeting-design import fuzzer: arbitrary bytes become entry 35 of a converted
// older data file (the file's header and entry table written around them) and are imported into a
// new sheeting-design document. Whatever the bytes, the import answers or raises the system's
// exceptions, never reads outside the file, never loops on a count the entry cannot hold, and
// leaves no entry open; the document it filled saves and opens again.

#include "ConvertedFileFuzz.h"
#include "DocumentRoundTrip.h"
#include "WDataFil.h"
#include "Zar1_Base.h"
#include "Zar1_Import.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace velt::fuzz::sheetingdesignimport {

inline constexpr std::int16_t kEntry = 35;

// The converted file around Entry.
inline std::vector<std::uint8_t> ConvertedFile(const std::uint8_t* Entry, std::size_t Size) {
  return ConvertedFileOf({{kEntry, {Entry, Size}}});
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  // A report language, as a running program has one.
  SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  std::unique_ptr<TVeltObject> document = std::make_unique<TZar1Base>();
  bool read = true;
  WithConvertedFile(ConvertedFile(Data, Size), "velt-zar1import-fuzz", [&](TReaderDataFile& Reader) {
    try {
      ImportZar1Data(Reader, static_cast<TZar1Base&>(*document));
    } catch (const std::exception&) {
      // A damaged entry is a read error the window shows: the import is refused as a whole, and
      // what it had read by then is never a job of the user's, so it is not saved.
      read = false;
    }
  });
  if (read) OpenedAndSavedAgain<TZar1Base>(document);
  SetReportTextLookup(nullptr);
}

}  // namespace velt::fuzz::sheetingdesignimport
