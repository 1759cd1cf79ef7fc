/*
 * Derives the open and save filters from a program's extensions and packs them with the other
 * arguments, unchanged, into one record.
 */
#include "ProgramFileKind.h"

#include <utility>

namespace velt {

TFileSideKind ProgramFileKind(std::int32_t KindId, std::int32_t Version, TVeltClass DocumentClass,
                              const std::string& Extension, const std::string& OldExtension, std::string AppName,
                              std::string Converter, std::string Unit, std::int32_t ImportError) {
  const std::string data = ProgramFilesFilter(Extension);
  // Without old data no bar is appended, so the open list equals the save list.
  const std::string open = OldExtension.empty() ? data : data + "|" + OldDataFilesFilter(OldExtension);
  // Filled by position: open and data are both strings, so swapping them would still compile.
  return {KindId,
          Version,
          DocumentClass,
          Extension,
          OldExtension,
          open,
          data,
          std::move(AppName),
          std::move(Converter),
          std::move(Unit),
          ImportError,
          ""};
}

}  // namespace velt
