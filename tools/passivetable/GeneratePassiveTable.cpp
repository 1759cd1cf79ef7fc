// Prints the passive earth-pressure coefficient header to standard output:
//   passivetable_generate > engines/earthpressure/PassiveCoefficientTable.h

#include <cstdio>
#include <exception>

#include "PassiveTable.h"

int main() {
  try {
    const std::string text = velt::FormatPassiveTableHeader(velt::BuildPassiveTable(velt::ComputePassiveTable()));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "passivetable_generate: %s\n", e.what());
    return 1;
  }
}
