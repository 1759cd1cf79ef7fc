#pragma once
// The stage's list of settlement and rotation records. The records themselves are not held by this
// program version yet: the list keeps its stream and its print-tree node. Main thread only.

#include "Vudid_Zaznam.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVudid2MSTextUnit[] = "OBI_VUDID_2MS_PAS";
extern std::int32_t Vudid2MSTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& Vudid2MSCzechTexts();

class TVudid_2MSList : public TVudidPrazdnyList {
  VELT_CLASS(TVudid_2MSList)
  TVudid_2MSList();
};
