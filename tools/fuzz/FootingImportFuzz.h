#pragma once
// One input of the footing import fuzzer: arbitrary bytes are written to a file, opened as a
// converted older data file and read into a new spread-footing document by the program's readers
// (header, soils and profile, water, the footing's blocks 19 to 24 and 29). Whatever the bytes, reading gives values
// or the system's exceptions, never reads outside the file, leaves no entry open, and the document
// left behind still saves.

#include "DocumentRoundTrip.h"
#include "FClasses.h"
#include "Vudid_Base.h"
#include "Vudid_Import.h"
#include "WDataFil.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace velt::fuzz::footing_import {

inline const std::filesystem::path& InputPath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velt-footing-import-fuzz-" + std::to_string(::getpid()) + ".dat");
  return path;
}

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::filesystem::path& path = InputPath();
  // The file goes once the reader is done with it, on every path.
  struct TRemove {
    const std::filesystem::path& Path;
    ~TRemove() {
      std::error_code ec;
      std::filesystem::remove(Path, ec);
    }
  } remove{path};
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  std::unique_ptr<TReaderDataFile> reader;
  try {
    std::int16_t version = 0;
    reader = TReaderDataFile::Open(path, version, static_cast<std::int32_t>(0xFEFA0035u));
  } catch (const Exception&) {
    return;
  }
  if (!reader) return;
  TVudidBase document;
  try {
    ReadVudidBlocks(*reader, document);
  } catch (const Exception&) {
  }
  if (reader->EntryOpen()) std::abort();
  reader->Close();
  try {
    Written(document);
  } catch (const Exception&) {
  }
}

}  // namespace velt::fuzz::footing_import
