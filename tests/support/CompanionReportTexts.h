#pragma once
// The report texts a built program module's companions carry, read the way the running program
// reads them: the bases of the module's index library (lib<module>Out.so) go to the units this
// process registered under the same names, and the texts come from the module's Czech
// report-text library (lib<module>Out.CS). An id the library lacks reads "(No Index text N)", as
// in the program, so that a report written with them shows every text the program would miss.

#include "ComStreams.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <dlfcn.h>

#include <cstdint>
#include <string>
#include <vector>

namespace companiontest {

inline velt::TReportTexts& LoadedTexts() {
  static velt::TReportTexts texts;
  return texts;
}

inline std::string CompanionLookup(std::int32_t Id) {
  const auto it = LoadedTexts().find(Id);
  return it != LoadedTexts().end() ? it->second : "(No Index text " + std::to_string(Id) + ")";
}

// The index the module's index library writes; empty when it cannot be loaded.
inline velt::TResIndexTable CompanionIndex(const std::string& File) {
  void* handle = dlopen(File.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {};
  velt::TResIndexTable index;
  if (auto proc = reinterpret_cast<velt::TWriteResIndexTableProc>(dlsym(handle, "VeltWriteResIndexTable"))) {
    velt::com::ComPtr<velt::com::IStream> stream = velt::com::CreateMemoryStream();
    proc(stream.Get());
    index = velt::ReadResIndexStream(velt::com::MemoryStreamBytes(stream.Get()));
  }
  dlclose(handle);
  return index;
}

// Installs the texts of the module ("Osmirmod": the companions beside it in BinDir). Answers the
// names of the units this process registered that the module's index lacks (their texts cannot
// be right); an index or text library that cannot be read leaves the lookup unset and answers
// the file's name.
inline std::vector<std::string> InstallCompanionTexts(const std::string& BinDir, const std::string& Module) {
  const std::string stem = BinDir + "/lib" + Module + "Out";
  const velt::TResIndexTable index = CompanionIndex(stem + ".so");
  if (index.empty()) return {stem + ".so"};
  LoadedTexts() = velt::ReadReportTextLibrary(stem + ".CS");
  if (LoadedTexts().empty()) return {stem + ".CS"};
  std::vector<std::string> missing;
  for (const velt::TModIndexEntry& unit : velt::ModIndexTable()) {
    const velt::TResIndexEntry* entry = nullptr;
    for (const velt::TResIndexEntry& e : index)
      if (e.name == unit.name) entry = &e;
    if (!entry) {
      missing.push_back(unit.name);
      continue;
    }
    *unit.base = entry->base;
    for (std::int32_t* more : unit.more) *more = entry->base;
  }
  velt::SetReportTextLookup(CompanionLookup);
  return missing;
}

inline void RemoveCompanionTexts() {
  velt::SetReportTextLookup(nullptr);
  LoadedTexts().clear();
}

}  // namespace companiontest
