// Writes the footing-document fuzzer's seeds into the given folder.
#include "FootingDocumentFuzz.h"

#include <filesystem>
#include <fstream>

// Writes each named seed as a file of its own; rerunning replaces files of the same name and
// leaves others in the folder alone.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: footing_document_fuzz_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (const auto& [name, bytes] : velt::fuzz::footing::Seeds()) {
    // Binary mode keeps newline bytes untranslated.
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
