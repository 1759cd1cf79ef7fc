#pragma once
// The terrain engine prepared for the terrain program: its folder found from the registry value
// "AtlasPath" (HKLM "\SOFTWARE\Velt") with a language subfolder, its two configuration files
// written (Atlas3.ini in the user's configuration folder, Dmt.ini in the engine folder, both with
// CR LF lines) and its five libraries loaded from that folder, where they stay until the module
// ends. The unit registers its start and end with the deferred unit start ("Atlas_Support").
//
// The libraries are loaded only from the absolute folder the registry names: an empty, missing
// or relative value counts as no engine folder, so nothing is ever looked up in the current
// folder or the loader's search path.
//
// Main thread only, during the module's start and shutdown.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt::riruz {

// The engine's libraries in their load order.
inline constexpr std::size_t kAtlasLibraryCount = 5;
extern const std::array<const char*, kAtlasLibraryCount> kAtlasLibraryNames;

// The engine folder ("AtlasPath" with its language subfolder, ending in "/"), or empty after the
// error box "Nenalezena cesta ke knihovnám systému Atlas!".
std::string GetAtlasPath();
// The engine's language code from the user-interface language: CS → CZ, EN → GB, DE → D, every
// other → GB.
std::string GetAtlasLanguage();

// The folder Atlas3.ini goes to: $XDG_CONFIG_HOME, else ~/.config (ends in "/").
std::string AtlasIniFolder();
// The lines of the two files (each written followed by CR LF).
std::vector<std::string> AtlasIniLines(const std::string& Language, const std::string& SharedPath);
std::vector<std::string> DmtIniLines();
// Writes Atlas3.ini when its content differs and Dmt.ini always; true when both succeeded.
bool WriteAtlasIni();

// How the libraries are opened and freed; the default is dlopen with an absolute name. Tests
// replace it; an empty Load restores the default.
struct TAtlasLoader {
  std::function<void*(const std::string& FullName)> Load;
  std::function<void(void* Handle)> Free;
};
void SetAtlasLoader(TAtlasLoader Loader);

// Loads the five libraries (a box "Chyba při inicializaci DLL: " + full name for each that
// fails, the others still tried); true when all five loaded.
bool LoadAtlasLibraries();
// Frees the five libraries in their order; the handles become nil.
void ReleaseAtlasLibraries();
// The handle of library i (nil while not loaded).
void* AtlasLibraryHandle(std::size_t I);
// The first export of that name among the loaded libraries, nil when none has it.
void* AtlasSymbol(const char* Name);

// The unit's start (files written, libraries loaded; a failure ends the program with exit code
// 0, after its boxes) and end (libraries freed).
void AtlasSupportStart();
void AtlasSupportEnd();
// How the program ends when the engine cannot be prepared: at once with exit code 0 unless a
// handler is set (tests); when the handler returns, the start procedure returns too.
void SetAtlasHaltHandler(std::function<void()> Handler);

// A table of entry points into one engine library: unbound in this system (the engine is
// reached through AtlasSymbol); every caller tests the handle before a call through it.
struct TAtlasBindingTable {
  void* Library = nullptr;
  std::vector<void*> Entries;
  std::array<const char*, 3> Texts;
  // When the library is loaded: every entry to nil, the library freed, the handle nil.
  void Release();
};
TAtlasBindingTable& AtlFNTable();   // 14 entries
TAtlasBindingTable& AtlddTable();   // 10 entries
void ReleaseAtlFNTable();
void ReleaseAtlddTable();

}  // namespace velt::riruz
