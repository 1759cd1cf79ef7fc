#pragma once
// One input of the converted-file fuzzer: arbitrary bytes are written to a file and opened as a
// converted older data file; every entry the table names is opened and read with a fixed mix of
// the importers' reads. Whatever the bytes, the reader answers values, no reader, or the system's
// exceptions, never reads outside the file and never walks a segment chain for ever; every entry
// it opened is closed again.

#include "FClasses.h"
#include "WDataFil.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace velt::fuzz {

inline const std::filesystem::path& DataFileFuzzPath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velt-datafile-fuzz-" + std::to_string(::getpid()) + ".dat");
  return path;
}

inline void ReadEntry(TDataStream& s) {
  for (int round = 0; round < 8; ++round) {
    s.ReadInt32();
    s.ReadInt16();
    s.ReadByte();
    s.ReadReal();
    s.ReadText();
    std::uint8_t odd[7];
    s.Read(odd, sizeof odd);
    const std::int32_t n = s.ReadCount(10);
    for (std::int32_t k = 0; k < n && k < 64; ++k) s.ReadReal();
  }
}

inline void DataFileInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& path = DataFileFuzzPath();
  // The file goes once the reader is done with it, on every path.
  struct TRemove {
    const std::filesystem::path& Path;
    ~TRemove() {
      std::error_code ec;
      std::filesystem::remove(Path, ec);
    }
  } remove{path};
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::unique_ptr<TReaderDataFile> reader;
  try {
    std::int16_t version = 0;
    reader = TReaderDataFile::Open(path, version, static_cast<std::int32_t>(0xFEFA0035u));
  } catch (const Exception&) {
    return;
  }
  if (!reader) return;
  for (std::int16_t number = 1; number < reader->GetCount(); ++number) {
    TDataStream* s = nullptr;
    try {
      if (!reader->OpenEntry(number, s)) {
        if (s || reader->EntryOpen()) std::abort();
        continue;
      }
      ReadEntry(*s);
    } catch (const Exception&) {
    }
    if (reader->EntryOpen()) reader->CloseEntry();
  }
  reader->Close();
}

}  // namespace velt::fuzz
