#pragma once
// The converted older data file that the import fuzzers write around their arbitrary bytes: the
// 334-byte header, the entries one after another at their offsets, then the table of sized items
// (slot count, offsets, 1025 mode bytes), every entry in mode 0.

#include "WDataFil.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace velt::fuzz {

struct TFuzzEntry {
  std::int16_t Number;
  std::span<const std::uint8_t> Bytes;
};

inline std::vector<std::uint8_t> ConvertedFileOf(const std::vector<TFuzzEntry>& Entries) {
  std::vector<std::uint8_t> b;
  auto raw = [&b](const void* P, std::size_t N) {
    const auto* c = static_cast<const std::uint8_t*>(P);
    b.insert(b.end(), c, c + N);
  };
  auto i32 = [&raw](std::int32_t V) { raw(&V, 4); };
  auto i16 = [&raw](std::int16_t V) { raw(&V, 2); };
  i32(0x12345678);
  i32(0);
  b.push_back(5);
  b.resize(b.size() + 59, 0);  // title
  i32(static_cast<std::int32_t>(0xFEFA0035u));
  i16(3);
  b.push_back(0);
  b.resize(b.size() + 255, 0);  // description
  const std::size_t table_at = b.size();
  i32(0);
  std::int16_t slots = 1;
  for (const TFuzzEntry& e : Entries) slots = std::max<std::int16_t>(slots, static_cast<std::int16_t>(e.Number + 1));
  std::vector<std::int32_t> offsets(static_cast<std::size_t>(slots), 0);
  for (const TFuzzEntry& e : Entries) {
    offsets[static_cast<std::size_t>(e.Number)] = static_cast<std::int32_t>(b.size());
    raw(e.Bytes.data(), e.Bytes.size());
  }
  const auto table = static_cast<std::int32_t>(b.size());
  std::memcpy(b.data() + table_at, &table, 4);
  i32(2);
  i16(slots);
  i32(4 * slots);
  for (std::int32_t o : offsets) i32(o);
  i32(1025);
  b.resize(b.size() + 1025, 0);
  return b;
}

// Writes File into a file of its own in the temporary folder named after Tag and hands its reader
// to Use; the file goes afterwards. Aborts when the good file around the entries does not open,
// or when Use leaves an entry open.
inline void WithConvertedFile(const std::vector<std::uint8_t>& File, const char* Tag,
                              const std::function<void(TReaderDataFile& Reader)>& Use) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (std::string(Tag) + "-" + std::to_string(::getpid()) + ".dat");
  struct TRemove {
    const std::filesystem::path& Path;
    ~TRemove() {
      std::error_code ec;
      std::filesystem::remove(Path, ec);
    }
  } remove{path};
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(File.data()), static_cast<std::streamsize>(File.size()));
  std::int16_t version = 0;
  std::unique_ptr<TReaderDataFile> reader;
  try {
    reader = TReaderDataFile::Open(path, version, static_cast<std::int32_t>(0xFEFA0035u));
  } catch (const std::exception&) {
    std::abort();
  }
  if (!reader) std::abort();
  Use(*reader);
  if (reader->EntryOpen()) std::abort();
  reader->Close();
}

}  // namespace velt::fuzz
