#pragma once
// One input of the plate's DOS import fuzzer: the first byte chooses the options (bit 0 the
// temperature switch, bit 1 a combination file beside the main file), the rest is split at zero
// bytes into the main file ".000" and the load-case files ".001" and ".002", written into a folder
// of their own under the temporary folder. Whatever the bytes, the import either refuses with its
// error box or gives a model whose every reference stays inside the model: lines end at its own
// nodes, regions are bounded by its own lines and every load hangs on one of its items.

#include "DS_Data.h"
#include "DS_ImportDOS.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "KVMessage.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace velt::fuzz::plateimport {

namespace fs = std::filesystem;

inline bool Holds(const TWRCollection& List, const TVeltObject* Item) { return List.IndexOf(Item) >= 0; }

inline void CheckModel(const plate::TDSData& M) {
  for (std::int32_t i = M.Lines->GetBaseIndex(); i <= M.Lines->GetLastIndex(); ++i) {
    const auto* l = static_cast<const plate::TDSLinie*>(M.Lines->GetItem(i));
    if (l->LineKind == plate::kLineCircle ? (l->StartNode || l->EndNode)
                                          : !(Holds(*M.Nodes, l->StartNode) && Holds(*M.Nodes, l->EndNode)))
      std::abort();
  }
  for (const TWRCollection* regions : {M.MacroElements.get(), M.Openings.get()})
    for (std::int32_t i = regions->GetBaseIndex(); i <= regions->GetLastIndex(); ++i) {
      const auto* r = static_cast<const plate::TDSOblast*>(regions->GetItem(i));
      for (std::int32_t k = r->BoundaryLines->GetBaseIndex(); k <= r->BoundaryLines->GetLastIndex(); ++k)
        if (!Holds(*M.Lines, r->BoundaryLines->GetItem(k))) std::abort();
    }
  for (std::int32_t i = M.LoadCases->GetBaseIndex(); i <= M.LoadCases->GetLastIndex(); ++i) {
    const auto* z = static_cast<const plate::TDSZatStav*>(M.LoadCases->GetZatStav(i));
    if (z->Number <= 0) std::abort();
    for (std::int32_t k = 0; k < z->NodeLoads->GetCount(); ++k)
      if (!Holds(*M.Nodes, static_cast<const plate::TDSZatStycniku*>(z->NodeLoads->GetItem(k))->Node)) std::abort();
    for (std::int32_t k = 0; k < z->LineLoads->GetCount(); ++k)
      if (!Holds(*M.Lines, static_cast<const plate::TDSZatLinie*>(z->LineLoads->GetItem(k))->Line)) std::abort();
    for (std::int32_t k = 0; k < z->MacroLoads->GetCount(); ++k)
      if (!Holds(*M.MacroElements, static_cast<const plate::TDSZatMakroprvku*>(z->MacroLoads->GetItem(k))->Macro))
        std::abort();
  }
}

// The files of one input, in a folder of their own under the temporary folder, removed after it.
class TInputFiles {
 public:
  TInputFiles() {
    dir_ = fs::temp_directory_path() / ("velt-plate-import-fuzz-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  ~TInputFiles() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  TInputFiles(const TInputFiles&) = delete;
  TInputFiles& operator=(const TInputFiles&) = delete;
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    const std::string path = (dir_ / Name).string();
    std::ofstream(path, std::ios::binary) << Bytes;
    return path;
  }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
};

// Answers whether the input gave a model.
inline bool OneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return false;
  static const bool ready = [] {
    // The model's components are looked up in an empty registry: a fuzzer loads no module.
    const fs::path registry = fs::temp_directory_path() / ("velt-plate-import-registry-" + std::to_string(getpid()));
    ::setenv("VELT_REGISTRY_DIR", registry.c_str(), 1);
    plate::InitPlateUnits();
    return true;
  }();
  (void)ready;
  SetMessageBoxAnswerer([](const TMessageRequest& r) { return DefaultMessageResult(r.buttons); });
  plate::SetImportProtocolHook([](const std::string&, errorlist::IVeltErrorList*) {});
  const std::uint8_t options = Data[0];
  plate::SetTemperatureLoadsEnabled((options & 1) != 0);
  std::vector<std::string> parts(1);
  for (std::size_t k = 1; k < Size; ++k) {
    const char c = static_cast<char>(Data[k]);
    if (c == '\0' && parts.size() < 3) parts.emplace_back();
    else parts.back().push_back(c);
  }
  TInputFiles files;
  const std::string main = files.Write("DESKA.000", parts[0]);
  for (std::size_t k = 1; k < parts.size(); ++k) files.Write("DESKA.00" + std::to_string(k), parts[k]);
  if (options & 2) files.Write("DESKA.305", "");
  std::unique_ptr<plate::TDSData> model = plate::ImportDosFile(main);
  if (model) CheckModel(*model);
  plate::SetImportProtocolHook(nullptr);
  SetMessageBoxAnswerer(nullptr);
  return model != nullptr;
}

}  // namespace velt::fuzz::plateimport
