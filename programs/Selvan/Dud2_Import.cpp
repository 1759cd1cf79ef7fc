#include "Dud2_Import.h"

#include "Dud2_Base.h"
#include "QL_Import.h"
#include "TL_Import.h"
#include "WDataFil.h"

std::unique_ptr<TDud2Base> ImportConvertedDud2Data(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TDud2Base>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  document->SetModified(false);
  return document;
}
