#pragma once
// The report-text units the suite knows: for every unit its registered name, the number of ids
// its block holds at least, a global variable of the object file that registers it (empty for a
// unit whose code is not part of the suite yet), its own base-id variable when that is global,
// and its Czech texts.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::outtexts {

// Czech texts of a unit: text n (from 1) of the list has the unit's text number Offset + n.
struct TTextList {
  std::int32_t Offset = 0;
  const std::vector<std::string>& (*Texts)() = nullptr;
};

struct TReportTextUnit {
  std::string Name;             // "OBI_" + unit name in capitals + "_PAS"
  std::int32_t Ids = 0;         // the block's size at least; the texts may ask for more
  std::string Anchor;           // global variable of the registering object file, or empty
  std::string Variable;         // the unit's global base-id variable, or empty
  std::vector<TTextList> Texts;
};

const std::vector<TReportTextUnit>& ReportTextUnits();
// The unit of that name; nil when the suite does not know it.
const TReportTextUnit* FindReportTextUnit(const std::string& Name);

}  // namespace velt::outtexts
