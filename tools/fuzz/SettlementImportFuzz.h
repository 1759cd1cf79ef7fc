#pragma once
// One input of the settlement import fuzzer: arbitrary bytes are written to a file and imported as
// converted older settlement data (soils, interfaces, assignment, the surcharges and water tables
// of both states and the grid) into a new two-stage document. Whatever the bytes, the import gives
// a document or none, never reads outside the file, and a document it gives resolves, saves into a
// stream that opens again and computes without an internal error.

#include "Deviru_Import.h"
#include "SettlementDocumentFuzz.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace velt::fuzz::settlement_import {

inline const std::filesystem::path& InputPath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velt-settlement-import-fuzz-" + std::to_string(::getpid()) + ".dat");
  return path;
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  settlement::Prepare();
  const std::filesystem::path& path = InputPath();
  // The file goes once the import is done with it, on every path.
  struct TRemove {
    const std::filesystem::path& Path;
    ~TRemove() {
      std::error_code ec;
      std::filesystem::remove(Path, ec);
    }
  } remove{path};
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  std::unique_ptr<TDeviruBase> document;
  try {
    document = ImportConvertedDeviruData(path.string());
  } catch (const std::exception&) {
    return;
  }
  if (!document) return;
  settlement::UseDocument(std::unique_ptr<TVeltObject>(document.release()));
}

}  // namespace velt::fuzz::settlement_import
