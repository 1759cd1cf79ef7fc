// Writes the unit-weight catalogue library's resource directory from its source table:
//   veltmavlok <source table> <output .cpp>
// A source table that breaks the catalogue's structure is refused with the line named.

#include "UnitWeightCatalogue.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: veltmavlok <source table> <output .cpp>\n");
    return 2;
  }
  try {
    const auto groups = velt::mavlok::ReadCatalogue(argv[1]);
    const std::string source =
        velt::mavlok::ResourceDirectorySource(velt::mavlok::CatalogueResources(groups));
    std::ofstream out(argv[2], std::ios::binary);
    out << source;
    if (!out.flush()) {
      std::fprintf(stderr, "veltmavlok: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veltmavlok: %s\n", e.what());
    return 1;
  }
  return 0;
}
