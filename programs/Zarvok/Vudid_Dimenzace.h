#pragma once
// The stage's list of reinforcement and punching design records. The records themselves are not held by this
// program version yet: the list keeps its stream and its print-tree node. Main thread only.

#include "Vudid_Zaznam.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVudidDimenzaceTextUnit[] = "OBI_VUDID_DIMENZACE_PAS";
extern std::int32_t VudidDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VudidDimenzaceCzechTexts();

class TVudid_DimenzaceList : public TVudidPrazdnyList {
  VELT_CLASS(TVudid_DimenzaceList)
  TVudid_DimenzaceList();
};
