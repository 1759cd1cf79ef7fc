#pragma once
// One input of the terrain import fuzzer: the first byte chooses the options, the rest is split
// at zero bytes into the files of an import: the text point list is the whole rest; the engine's
// points file is the first part, its edges file the second and the interface files the parts
// after it. Whatever the bytes, an import either refuses with its message or gives a document of
// at most 1000 points whose edges end at its own points or boreholes and which saves.

#include "Atlas_Import.h"
#include "DocumentRoundTrip.h"
#include "KVMessage.h"
#include "Riruz_Base.h"
#include "RiruzZ_ImportASCII.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace velt::fuzz::terrainimport {

namespace fs = std::filesystem;

inline bool Holds(const TWRCollection& List, const TVeltObject* Item) { return List.IndexOf(Item) >= 0; }

inline void CheckDocument(const TTRData& Data) {
  if (Data.Body->GetCount() > kMaxImportPoints) std::abort();
  for (std::int32_t i = Data.Hrany->GetBaseIndex(); i <= Data.Hrany->GetLastIndex(); ++i) {
    const auto* e = static_cast<const TTRHrana*>(Data.Hrany->GetItem(i));
    for (const TTRBodTerenu* end : {e->Bod1, e->Bod2})
      if (!end || !(Holds(*Data.Body, end) || Holds(*Data.Vrty, end))) std::abort();
  }
  (void)Written(Data);
}

// The files of one input, in a folder of their own under the temporary folder, removed after it.
class TInputFiles {
 public:
  TInputFiles() {
    dir_ = fs::temp_directory_path() / ("velt-import-fuzz-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  ~TInputFiles() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    const std::string path = (dir_ / Name).string();
    std::ofstream(path, std::ios::binary) << Bytes;
    return path;
  }

 private:
  fs::path dir_;
};

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return;
  RegisterTerrainClasses();
  SetMessageBoxAnswerer([](const TMessageRequest& r) { return DefaultMessageResult(r.buttons); });
  const std::uint8_t options = Data[0];
  const std::string rest(reinterpret_cast<const char*>(Data) + 1, Size - 1);
  TInputFiles files;

  TImportASCIIOptions text;
  text.Order = options & 3;
  text.WithLabels = (options & 4) != 0;
  text.ScaleX = (options & 16) ? -0.5 : 1.0;
  std::string error;
  if (auto d = ImportASCIIPoints(files.Write("body.txt", rest), text, error)) CheckDocument(*d);
  else if (error.empty()) std::abort();  // a refusal always says why

  std::vector<std::string> parts(1);
  for (char c : rest) {
    if (c == '\0' && parts.size() < 6) parts.emplace_back();
    else parts.back().push_back(c);
  }
  const std::string points = files.Write("t.pbd", parts[0]);
  const std::string edges = parts.size() > 1 ? files.Write("t.psp", parts[1]) : std::string();
  std::vector<std::string> interfaces;
  for (std::size_t i = 2; i < parts.size(); ++i) interfaces.push_back(files.Write("r" + std::to_string(i) + ".pbd", parts[i]));
  try {
    TAtlasImport import(points, (options & 8) != 0, interfaces, edges);
    if (auto d = import.Execute()) CheckDocument(*d);
  } catch (const EParserError&) {
    // a file that cannot be loaded is refused before the import
  }
  SetMessageBoxAnswerer(nullptr);
}

}  // namespace velt::fuzz::terrainimport
