/*
 * Builds a program module's library file name from its launcher's name.
 */
#include "VeltSuite.h"

#include <string>

namespace velt {

std::string ModuleLibraryName(std::string_view launcher) {
  std::string name = "lib";
  name += launcher;
  name += "mod.so";
  return name;
}

}  // namespace velt
