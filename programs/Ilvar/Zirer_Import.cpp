#include "Zirer_Import.h"

#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "QL_RadaBodu.h"
#include "TL_Import.h"
#include "WDataFil.h"
#include "Zirer_Base.h"

#include <string>

void ReadTvarKceBlock(TReaderDataFile& File, TZirerBase& Document) {
  {
    const TDataEntry entry(File, 17);
    if (!entry) return;
    TDataStream& stream = *entry;
    TQLRadaBodu& shape = Document.GetTvarKce();
    // Two 10-byte reals per record.
    const std::int32_t count = stream.ReadCount(20);
    if (count >= 2) shape.Clear();
    for (std::int32_t i = 0; i < count; ++i) {
      const double x = stream.ReadReal();
      const double z = stream.ReadReal();
      // Taken as the job's reader takes a row's points: a point that is not a number would be saved
      // into a job that no longer opens.
      TQLRadaBodu::CheckPointIsNumber(z, x);
      std::string message;
      std::int32_t index = -1, error = 0;
      shape.InsertPoint(velt::TXYPt{z, x}, 0, message, index, error);
      if (error == 2) shape.InsertPoint(velt::TXYPt{z, x}, 1, message, index, error);
    }
    // As the shape's panel and the job's reader take a shape.
    TZirerBase::RequireTvarKceInRange(shape);
  }
  Document.InvalidateResults();
}

std::unique_ptr<TZirerBase> ImportConvertedZirerData(const std::string& Name) {
  constexpr std::int32_t kStructureBlock = 3;
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TZirerBase>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {kStructureBlock});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == kStructureBlock) ReadTvarKceBlock(*file, *document);
  return document;
}
