#pragma once
// A program's data file as its file side knows it, from the program's extensions: the open dialog
// lists the data file (ProgramFilesFilter: "Soubory QEL <program> (*.<ext>)|*.<ext>", the program
// named as its caption names it) and, where the program reads old DOS data, those too
// (OldDataFilesFilter: "Soubory QEL Dos (*.<old ext>)|*.<old ext>", in lower case); the save dialog
// lists the data file alone. In dialog mode the driver or the caller gives the caption.

#include "QL_FileSide.h"

#include <cstdint>
#include <string>

namespace velt {

// OldExtension with its dot in any case (".QE3"), empty without old data; Unit names the source of
// the internal errors, ImportError the one of a missing temporary file.
TFileSideKind ProgramFileKind(std::int32_t KindId, std::int32_t Version, TVeltClass DocumentClass,
                              const std::string& Extension, const std::string& OldExtension, std::string AppName,
                              std::string Converter, std::string Unit, std::int32_t ImportError = 2);

}  // namespace velt
