#pragma once
// The import of the plate program's data from its DOS predecessor. The user picks the main file
// (extension ".000"); the load-case files ".001" to ".199" and the combination files ".301" to
// ".399" are looked for beside it only, under names built from the main file's name. All of them
// are text in the DOS code page, one record a line: a two-letter key, a separator and fields in
// fixed columns. The import builds a new model from them; warnings go to an import protocol that
// is shown at the end through the hook the program sets (the model shows no form itself).
//
// Used on the main thread only.

#include "DS_Data.h"
#include "VeltErrorList.h"

#include <functional>
#include <memory>
#include <string>

namespace velt::plate {

// The unit text of the import's internal errors.
inline constexpr const char* kImportDosUnit = "DS_ImportDOS";

// Shows the import protocol (a message list) under its caption. The program sets it to its
// message-list window; without one the messages go to one warning box.
using TImportProtocolHook = std::function<void(const std::string& Caption, errorlist::IVeltErrorList* Protocol)>;
void SetImportProtocolHook(TImportProtocolHook Hook);

// Reads the main file and the files beside it into a new model: sorted (Update kind 1) and with
// its self-weight case rebuilt. A failure frees everything made so far, shows "Interní chyba při
// čtení souboru <name> : " with the reason in an error box and answers nil.
std::unique_ptr<TDSData> ImportDosFile(const std::string& FileName);

}  // namespace velt::plate
