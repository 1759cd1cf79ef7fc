#include "ProgramFileKind.h"

#include <cctype>
#include <utility>

namespace velt {

TFileSideKind ProgramFileKind(std::int32_t KindId, std::int32_t Version, TVeltClass DocumentClass, const std::string& Title,
                              const std::string& Extension, const std::string& OldExtension, std::string AppName,
                              std::string Converter, std::string Unit, std::int32_t ImportError) {
  const std::string data = "Soubory QEL " + Title + " (*." + Extension + ")|*." + Extension;
  std::string open = data;
  if (!OldExtension.empty()) {
    std::string old;
    for (const char c : OldExtension) old += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    open += "|Soubory QEL Dos (*" + old + ")|*" + old;
  }
  return {KindId,
          Version,
          DocumentClass,
          Extension,
          OldExtension,
          std::move(open),
          data,
          std::move(AppName),
          std::move(Converter),
          std::move(Unit),
          ImportError,
          ""};
}

}  // namespace velt
