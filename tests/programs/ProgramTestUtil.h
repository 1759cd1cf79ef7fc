/*
 * Builds model documents in memory and passes them through the same object writer, either into a
 * COM stream or into a program's data file, then reads them back for comparison. The launcher name
 * selects both the document's class and the file kind, so a test saves and opens a file under the
 * same name. The remaining helpers reduce documents and files to plain vectors.
 */
#pragma once
// Documents, task streams and files of the dialog-run tests.

#include "ComStreams.h"
#include "FClasses.h"
#include "QLPrograms.h"
#include "QL_Base.h"
#include "RtlStreams.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace velt::test {

inline std::unique_ptr<TQLBase> DocumentOf(const char* Launcher, std::vector<std::string> Soils,
                                           const std::string& Project = "") {
  // The lookup result is dereferenced unchecked, so Launcher must name a known program.
  std::unique_ptr<TQLBase> doc = NewProgramDocument(*FindProgram(Launcher));
  for (const std::string& name : Soils) {
    auto* soil = new TQLZemina;
    soil->Nazev = name;
    std::int32_t index = -1;
    doc->SetZemina(index, soil);
  }
  doc->ProjectText = Project;
  return doc;
}

// The document written as the object stream a calling program hands over.
inline com::ComPtr<com::IStream> TaskStream(const TQLBase& Task) {
  TMemoryStream stream;
  WriteObject(stream, &Task, 0);
  const auto* bytes = static_cast<const std::uint8_t*>(stream.Memory());
  // The vector takes its own copy of the bytes, because the local stream ends with this function.
  return com::CreateMemoryStream(std::vector<std::uint8_t>(bytes, bytes + stream.GetSize()));
}

inline TDataFileKind KindOf(const char* Launcher) {
  const TProgramInfo& p = *FindProgram(Launcher);
  return {p.FileKindId, p.FileVersion, p.Title};
}

inline void SaveDocument(const std::string& File, const char* Launcher, const TQLBase& Doc) {
  SaveDataFile(File, KindOf(Launcher), [&](TStream& s) { WriteObject(s, &Doc, 0); });
}

inline std::unique_ptr<TQLBase> OpenDocument(const std::string& File, const char* Launcher) {
  std::unique_ptr<TVeltObject> read;
  OpenDataFile(File, KindOf(Launcher), [&](TStream& s, std::int32_t) { read = ReadObject(s, 0); });
  // The result is null when the object read is not a TQLBase, so callers check it before use.
  return std::unique_ptr<TQLBase>(dynamic_cast<TQLBase*>(read.release()));
}

inline std::vector<std::string> SoilNames(const TQLBase& Doc) {
  std::vector<std::string> names;
  const TQLZeminaList& soils = Doc.GetZeminy();
  // The last index is inclusive: base 1 and last 2 give two names.
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
    names.push_back(static_cast<TQLZemina*>(soils.GetItem(i))->Nazev);
  return names;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> FileLines(const std::filesystem::path& File) {
  std::vector<std::string> lines;
  std::ifstream in(File);
  // A final newline adds no empty entry: "a\nb\n" gives two lines, and a missing file gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace velt::test
