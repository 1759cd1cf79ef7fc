#pragma once
// One input of the footing import fuzzer (ConvertedImportFuzz.h): the spread footing's readers
// (header, soils and profile, water, the footing's blocks 19 to 24 and 29).

#include "ConvertedImportFuzz.h"
#include "Vudid_Base.h"
#include "Vudid_Import.h"

namespace velt::fuzz::footing_import {

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  OneConvertedInput<TVudidBase>("footing-import", Data, Size, ReadVudidBlocks);
}

}  // namespace velt::fuzz::footing_import
