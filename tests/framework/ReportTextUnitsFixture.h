#pragma once
// Report texts for tests: each unit's Czech texts at a fixed base id, so that a test reads the
// report in the program's own words without a report-text module.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reporttexts {

struct Unit {
  std::int32_t* Base;  // the unit's base-id variable
  std::int32_t Value;  // the base id the test gives it
  const std::vector<std::string>& (*Texts)();
};

// Sets every unit's base id.
inline void Install(const std::vector<Unit>& Units) {
  for (const Unit& u : Units) *u.Base = u.Value;
}

// The text of Id from the units, if one of them holds it.
inline std::optional<std::string> Find(const std::vector<Unit>& Units, std::int32_t Id) {
  for (const Unit& u : Units) {
    const std::vector<std::string>& t = u.Texts();
    if (Id > u.Value && Id <= u.Value + static_cast<std::int32_t>(t.size()))
      return t[static_cast<std::size_t>(Id - u.Value - 1)];
  }
  return std::nullopt;
}

}  // namespace reporttexts
