#pragma once
// The report texts of the input manager: the caption of a result selection is built from them.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::plate {

inline constexpr char kDSAdminTextUnit[] = "OBI_DS_ADMIN_PAS";
// The first id of the manager's report texts (texts 1 to 8 follow it).
extern std::int32_t DSAdminTextBase;
// The Czech wording of the eight texts, for the report-text catalogue.
const std::vector<std::string>& DSAdminCzechTexts();

}  // namespace velt::plate
