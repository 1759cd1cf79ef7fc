#pragma once
// The report-text units of the plate's result tables and their Czech texts (text n at index
// n - 1). The texts sit in a file of their own, apart from the classes that register the units:
// the report-text catalogue compiles it in without registering anything.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::plate {

inline constexpr char kDefVystupyTextUnit[] = "OBI_DS_VYSTUPY_DEF_PAS";
inline constexpr char kSilVystupyTextUnit[] = "OBI_DS_VYSTUPY_SIL_PAS";
inline constexpr char kKontNapVystupyTextUnit[] = "OBI_DS_VYSTUPY_KONTNAP_PAS";
inline constexpr char kReakcVystupyTextUnit[] = "OBI_DS_VYSTUPY_REAKC_PAS";

const std::vector<std::string>& DefVystupyCzechTexts();
const std::vector<std::string>& SilVystupyCzechTexts();
const std::vector<std::string>& KontNapVystupyCzechTexts();
const std::vector<std::string>& ReakcVystupyCzechTexts();

}  // namespace velt::plate

// The base ids the units get at registration.
extern std::int32_t DefVystupyTextBase;
extern std::int32_t SilVystupyTextBase;
extern std::int32_t KontNapVystupyTextBase;
extern std::int32_t ReakcVystupyTextBase;
