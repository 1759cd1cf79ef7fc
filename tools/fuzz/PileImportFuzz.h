#pragma once
// One input of the pile import fuzzer (ConvertedImportFuzz.h): the pile's readers (header, soils
// and profile, water, the pile's blocks 30 to 34).

#include "ConvertedImportFuzz.h"
#include "Pilota_Base.h"
#include "Pilota_Import.h"

namespace velt::fuzz::pile_import {

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  OneConvertedInput<TPilotaBase>("pile-import", Data, Size, ReadPilotaBlocks);
}

}  // namespace velt::fuzz::pile_import
