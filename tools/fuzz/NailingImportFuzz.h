#pragma once
// One input of the soil-nailing import fuzzer: arbitrary bytes are read as a converted older data
// file into a new soil-nailing document by the program's four readers (face, nail rows,
// internal-stability and facing records). Whatever the bytes, the document left behind still
// derives its nails and saves.

#include "ConvertedImportFuzz.h"
#include "Vovi_Base.h"
#include "Vovi_Import.h"

#include <cstdint>

namespace velt::fuzz::nailing_import {

inline void OneInput(const std::uint8_t* Data, std::size_t Size) {
  OneConvertedInput<TVoviBase>(
      "nailing-import", Data, Size, [](TReaderDataFile& Reader, TVoviBase& Document) { ReadVoviBlocks(Reader, Document); },
      [](TVoviBase& Document) { Document.CalcNailGeometry(); });
}

}  // namespace velt::fuzz::nailing_import
