#pragma once
// One input of the packed-folder fuzzer: arbitrary bytes are unpacked into an empty working
// folder. Whatever the bytes, unpacking either writes plain files into that folder only, or raises
// the system's exceptions and leaves the folder (and its parent) empty. What was unpacked packs
// and unpacks again to the same files.

#include "FClasses.h"
#include "QL_PackDir.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace velt::fuzz {

inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.is_symlink() || !e.is_regular_file()) std::abort();  // only plain files may come out
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

inline void PackDirInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path root = fs::temp_directory_path() / ("velt-packdir-fuzz-" + std::to_string(::getpid()));
  const fs::path work = root / "work", again = root / "again";
  fs::remove_all(root);
  fs::create_directories(work);
  fs::create_directories(again);

  TMemoryStream stream;
  if (size) stream.WriteBuffer(data, static_cast<std::int64_t>(size));
  stream.SetPosition(0);
  bool unpacked = false;
  try {
    UnpackDirectory(work.string(), stream, nullptr, "");
    unpacked = true;
  } catch (const Exception&) {
  }
  for (const auto& e : fs::directory_iterator(root))
    if (e.path() != work && e.path() != again) std::abort();  // nothing beside the target folder
  const std::map<std::string, std::string> files = FolderFiles(work);
  if (!unpacked && !files.empty()) std::abort();
  if (unpacked) {
    TMemoryStream packed;
    PackDirectory(work.string(), packed, nullptr, "");
    packed.SetPosition(0);
    UnpackDirectory(again.string(), packed, nullptr, "");
    if (FolderFiles(again) != files) std::abort();
  }
  fs::remove_all(root);
}

}  // namespace velt::fuzz
