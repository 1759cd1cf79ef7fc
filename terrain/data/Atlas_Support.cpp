/*
 * Prepares the terrain engine when the program starts and releases it at the end.
 * AtlasSupportStart finds the engine folder, writes the two configuration files and then loads the
 * libraries; a failure in either step leads to Halt. The handles, file names and replaceable
 * loader and halt functions live in one shared TAtlasState. AtlasSymbol looks up entry points
 * through the stored handles, which AtlasSupportEnd frees. Two separate binding tables are
 * released by a module unload hook.
 */
#include "Atlas_Support.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "Registry.h"
#include "Riruz_Soubory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace velt::riruz {

// Index i here belongs to Handles[i]. AtlasSymbol searches in the same order, so if two libraries
// export a name, the earlier one supplies it.
const std::array<const char*, kAtlasLibraryCount> kAtlasLibraryNames{
    "libxnmba400.so", "libAtl320.so", "libAtlMB320.so", "libAtlDD320.so", "libAtlDM320.so"};

namespace {

namespace fs = std::filesystem;

struct TAtlasState {
  std::string AtlasIniName;
  std::string DmtIniName;
  std::array<void*, kAtlasLibraryCount> Handles{};
  TAtlasLoader Loader;
  std::function<void()> Halt;
};

// The state and the binding tables outlive the C++ statics: the unit's end and the module's unload
// hook run at the process's end after the statics are gone.
TAtlasState& State() { return ModuleStatic<TAtlasState>(); }

// Each table has a holder type of its own because ModuleStatic is asked for its object by type;
// with a shared type both tables would be one object.
struct TAtlFNTableHolder {
  TAtlasBindingTable table{nullptr, std::vector<void*>(14, nullptr),
                           {"OK", "Nenalezena knihovna AtlFN320.DLL!", "Knihovna AtlFN320.DLL není korektní!"}};
};
struct TAtlddTableHolder {
  TAtlasBindingTable table{nullptr, std::vector<void*>(10, nullptr),
                           {"OK", "Nenalezena knihovna Atldd320.DLL!", "Knihovna Atldd320.DLL není korektní!"}};
};

void ErrorBox(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// An empty path stays empty, so "no folder" can't turn into the root folder "/".
std::string WithSlash(std::string Path) {
  if (!Path.empty() && Path.back() != '/') Path += '/';
  return Path;
}

std::string Trim(const std::string& S) {
  const auto first = S.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return S.substr(first, S.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsFolder(const std::string& Path) {
  std::error_code ec;
  return fs::is_directory(Path, ec);
}

// Changes only a to z, independent of the locale.
std::string UpperAscii(std::string S) {
  for (char& c : S)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return S;
}

// Takes the first two characters, so "cs-CZ" gives "CS". An empty language gives an empty sign.
std::string LanguageSign() {
  std::string sign = ModuleApplication().language.substr(0, 2);
  return UpperAscii(sign);
}

// Writes the lines, each followed by CR LF; false when the file cannot be made or written.
bool WriteLines(const std::string& FileName, const std::vector<std::string>& Lines) {
  std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto bytes = StringListToBuffer(Lines);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffered bytes, so a write error that shows up only then,
  // such as a full disk, is reported too.
  out.close();
  return static_cast<bool>(out);
}

// RTLD_NOW resolves function references at once, so an unresolved one fails here and not at a
// later call. RTLD_LOCAL keeps the exports out of the global symbol scope, hence the lookup by
// handle in AtlasSymbol.
void* DefaultLoad(const std::string& FullName) { return dlopen(FullName.c_str(), RTLD_NOW | RTLD_LOCAL); }
void DefaultFree(void* Handle) { dlclose(Handle); }

// May return when a handler is set, so callers must not go on as if the program had ended.
// Otherwise _Exit skips static destructors and atexit handlers, and the stdio streams are flushed
// by hand first.
void Halt() {
  if (State().Halt) {
    State().Halt();
    return;
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

// The initializer runs during static initialization and is there for its side effects: it
// registers the start and end procedures and the unload hook.
const bool registered = [] {
  RegisterUnitProcs(&AtlasSupportStart, &AtlasSupportEnd, "Atlas_Support");
  // The two binding tables go when the module is unloaded.
  AddModuleUnloadHook([] {
    ReleaseAtlFNTable();
    ReleaseAtlddTable();
  });
  return true;
}();

}  // namespace

// Tries the folder of the language sign, then "en", then the first subfolder by name. For "/opt/x"
// and the language "cs" that means "/opt/x/CS/", then "/opt/x/en/". A base folder without
// subfolders counts as not found.
std::string GetAtlasPath() {
  std::string base;
  {
    registry::Registry reg(registry::RootKey::LocalMachine);
    if (reg.OpenKeyReadOnly("\\SOFTWARE\\Velt"))
      if (auto value = reg.ReadString("AtlasPath")) base = Trim(*value);
  }
  std::string path;
  // Only an absolute folder: an empty or relative value would make the loader look in the
  // current folder.
  if (!base.empty() && base.front() == '/') {
    base = WithSlash(base);
    const std::string sign = LanguageSign();
    // Without the test for an empty sign, base + sign would be the base folder itself and would be
    // accepted as a language folder.
    if (!sign.empty() && IsFolder(base + sign)) {
      path = base + sign;
    } else if (IsFolder(base + "en")) {
      path = base + "en";
    } else if (IsFolder(base)) {
      std::vector<std::string> names;
      std::error_code ec;
      for (const auto& entry : fs::directory_iterator(base, ec))
        if (entry.is_directory(ec)) names.push_back(entry.path().filename().string());
      // The listing's order is the file system's: sorted, the choice is the same on every run.
      std::sort(names.begin(), names.end());
      if (!names.empty()) path = base + names.front();
    }
  }
  if (path.empty()) {
    ErrorBox("Nenalezena cesta ke knihovnám systému Atlas!");
    return {};
  }
  return WithSlash(path);
}

std::string GetAtlasLanguage() {
  const std::string sign = LanguageSign();
  if (sign == "CS") return "CZ";
  if (sign == "DE") return "D";
  return "GB";
}

std::string AtlasIniFolder() {
  // A variable that is set but empty counts as unset; the path would otherwise be empty.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return WithSlash(config);
  const char* home = std::getenv("HOME");
  return WithSlash(std::string(home ? home : "") + "/.config");
}

std::vector<std::string> AtlasIniLines(const std::string& Language, const std::string& SharedPath) {
  return {"[Atlas]", "Language=" + Language, "MBLen=11", "MBMax=2048", "[DMT]", "SharedPath=" + SharedPath};
}

std::vector<std::string> DmtIniLines() { return {"[DMT]", "XY_System=0", "Gauss=15,3500000"}; }

bool WriteAtlasIni() {
  auto& s = State();
  const std::string folder = AtlasIniFolder();
  if (!folder.empty() && folder != "/") {
    s.AtlasIniName = folder + "Atlas3.ini";
    const std::string engine = GetAtlasPath();
    if (engine.empty()) return false;
    std::string shared = Trim(engine);
    // The file gets the path without its final slash; the size test keeps a lone "/" from becoming
    // empty.
    if (shared.size() > 1 && shared.back() == '/') shared.pop_back();
    const auto lines = AtlasIniLines(GetAtlasLanguage(), shared);
    if (!FileEqualsStringList(s.AtlasIniName, lines)) {
      std::error_code ec;
      // The result isn't examined here, because a folder that couldn't be made lets WriteLines
      // fail, and that is reported.
      fs::create_directories(folder, ec);
      if (!WriteLines(s.AtlasIniName, lines)) {
        ErrorBox("Nelze zapsat soubor Atlas3.ini!");
        return false;
      }
    }
  }
  const std::string engine = GetAtlasPath();
  if (engine.empty()) return false;
  s.DmtIniName = WithSlash(Trim(engine)) + "Dmt.ini";
  if (!WriteLines(s.DmtIniName, DmtIniLines())) {
    ErrorBox("Nelze zapsat soubor Dmt.ini!");
    return false;
  }
  return true;
}

void SetAtlasLoader(TAtlasLoader Loader) { State().Loader = std::move(Loader); }

// Goes on after a failure, so the user sees a box for each library that can't be loaded. A failed
// one leaves null at its index, and the other handles keep their positions.
bool LoadAtlasLibraries() {
  auto& s = State();
  const auto load = s.Loader.Load ? s.Loader.Load : DefaultLoad;
  bool all = true;
  for (std::size_t i = 0; i < kAtlasLibraryCount; ++i) {
    const std::string path = GetAtlasPath();
    void* handle = nullptr;
    // An empty folder would leave a bare name, which the loader searches for.
    if (!path.empty()) {
      const std::string full = path + kAtlasLibraryNames[i];
      handle = load(full);
      if (!handle) ErrorBox("Chyba při inicializaci DLL: " + full);
    }
    s.Handles[i] = handle;
    if (!handle) all = false;
  }
  return all;
}

void ReleaseAtlasLibraries() {
  auto& s = State();
  // Load and Free fall back to the defaults separately. A replaced Load therefore needs its own
  // Free, or its handles end up in dlclose.
  const auto free = s.Loader.Free ? s.Loader.Free : DefaultFree;
  for (void*& handle : s.Handles)
    if (handle) free(handle);
  s.Handles.fill(nullptr);
}

void* AtlasLibraryHandle(std::size_t I) { return I < kAtlasLibraryCount ? State().Handles[I] : nullptr; }

// Handles go straight to dlsym, also those from a replaced loader. For each handle dlsym searches
// the library's own dependencies as well.
void* AtlasSymbol(const char* Name) {
  for (void* handle : State().Handles)
    if (handle)
      if (void* entry = dlsym(handle, Name)) return entry;
  return nullptr;
}

// The configuration files are written before the libraries are loaded, so they are in place when
// library code first runs. The return after Halt matters when a handler comes back: no loading may
// follow.
void AtlasSupportStart() {
  if (!WriteAtlasIni()) {
    Halt();
    return;
  }
  if (!LoadAtlasLibraries()) Halt();
}

void AtlasSupportEnd() {
  ReleaseAtlasLibraries();
  State().AtlasIniName.clear();
  State().DmtIniName.clear();
}

void SetAtlasHaltHandler(std::function<void()> Handler) { State().Halt = std::move(Handler); }

// The entries are cleared before dlclose, so none is left pointing into unloaded code. The vector
// keeps its size, and a second call does nothing.
void TAtlasBindingTable::Release() {
  if (!Library) return;
  std::fill(Entries.begin(), Entries.end(), nullptr);
  dlclose(Library);
  Library = nullptr;
}

TAtlasBindingTable& AtlFNTable() { return ModuleStatic<TAtlFNTableHolder>().table; }

TAtlasBindingTable& AtlddTable() { return ModuleStatic<TAtlddTableHolder>().table; }

void ReleaseAtlFNTable() { AtlFNTable().Release(); }
void ReleaseAtlddTable() { AtlddTable().Release(); }

}  // namespace velt::riruz
