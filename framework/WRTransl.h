#pragma once
// The user-interface languages of a program module. Translations are language modules beside
// the program module, one per language, named like the module with the language's sign in place
// of the module's extension ("libVandormod.so" has its English texts in "libVandormod.EN"). A
// language is offered only when its module carries the program module's file version. Applying
// a language makes its module the source of the resources loaded afterwards; windows that exist
// keep their texts. Main thread only.

#include "KVLang.h"

#include <functional>
#include <string>

namespace velt {

// How language modules are reached: their file version, loading and freeing. The default reads
// the version a module declares (VeltGetVersionInfo) and loads it as a shared library with
// local symbols; tests install their own.
struct TLanguageModuleAccess {
  std::function<std::string()> module_file_name;  // the program module's long file name
  std::function<std::string(const std::string& file_name)> file_version;
  std::function<void*(const std::string& file_name)> load;  // nil when it cannot be loaded
  std::function<void(void* handle)> free;
  std::function<void*(void* handle, const char* name)> symbol;  // an export, nil when missing
};
void SetLanguageModuleAccess(TLanguageModuleAccess access);
const TLanguageModuleAccess& LanguageModuleAccess();

// Builds the list of user-interface languages once; a failure is shown and raised again.
void EnsureAppLang();
// Applies a language: the sign, else "EN", else "CS", else the module's own resources (the empty
// sign), else the first language.
void SetAppLanguage(const std::string& sign);
TVeltLang* FindAppLang(const std::string& sign);

// The handle of the loaded language module that supplies the resources; nil while the program
// module itself supplies them.
void* ResourceSource();
// The file of the resources in use: a language module, or the program module.
const std::string& CurrentResourceFile();

// The unit's end: frees the loaded language module and the list, and forgets the resource file.
void FinalizeAppLang();

}  // namespace velt
