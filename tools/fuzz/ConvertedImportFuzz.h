#pragma once
// One input of a program's import fuzzer: arbitrary bytes are written to a file of the tag's own,
// opened as a converted older data file and read into a new document by the program's block
// readers. Whatever the bytes, reading gives values or the system's exceptions, never reads
// outside the file, leaves no entry open, and the document left behind still saves.

#include "DocumentRoundTrip.h"
#include "FClasses.h"
#include "WDataFil.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace velt::fuzz {

// A program whose document derives values from what was read passes Derive, run before the save.
template <class TDocument, class TRead, class TDerive = void (*)(TDocument&)>
void OneConvertedInput(const char* Tag, const std::uint8_t* Data, std::size_t Size, TRead Read,
                       TDerive Derive = [](TDocument&) {}) {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            (std::string("velt-") + Tag + "-fuzz-" + std::to_string(::getpid()) + ".dat");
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
  TDocument document;
  try {
    Read(*reader, document);
  } catch (const Exception&) {
  }
  if (reader->EntryOpen()) std::abort();
  reader->Close();
  try {
    Derive(document);
    Written(document);
  } catch (const Exception&) {
  }
}

}  // namespace velt::fuzz
