#pragma once
// Report texts for tests: every unit's base is set to a block of its own and the
// lookup answers the unit's Czech texts, so that a test reads what the user reads.

#include "String_Common.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reporttest {

struct TextBlock {
  std::int32_t* Base;
  const std::vector<std::string>* Texts;
};

inline std::vector<TextBlock>& Blocks() {
  static std::vector<TextBlock> blocks;
  return blocks;
}

inline std::string CzechLookup(std::int32_t Id) {
  for (const TextBlock& b : Blocks()) {
    const std::int32_t k = Id - *b.Base;
    if (k >= 1 && k <= static_cast<std::int32_t>(b.Texts->size())) return (*b.Texts)[k - 1];
  }
  return "(No Index text " + std::to_string(Id) + ")";
}

// Installs the lookup over the given units; each gets the base 1000 × its place.
inline void InstallCzechTexts(std::vector<TextBlock> Units) {
  Blocks() = std::move(Units);
  std::int32_t base = 1000;
  for (TextBlock& b : Blocks()) {
    *b.Base = base;
    base += 1000;
  }
  velt::SetReportTextLookup(CzechLookup);
}

inline void RemoveCzechTexts() { velt::SetReportTextLookup(nullptr); }

}  // namespace reporttest
