#include "Zirer_Import.h"

#include "WDataFil.h"
#include "Zirer_Base.h"

#include <string>

void ReadTvarKceBlock(TReaderDataFile& File, TZirerBase& Document) {
  TDataStream* stream = nullptr;
  if (!File.OpenEntry(17, stream)) return;
  TQLRadaBodu& shape = Document.GetTvarKce();
  // Two 10-byte reals per record.
  const std::int32_t count = stream->ReadCount(20);
  if (count >= 2) shape.Clear();
  for (std::int32_t i = 0; i < count; ++i) {
    const double x = stream->ReadReal();
    const double z = stream->ReadReal();
    std::string message;
    std::int32_t index = -1, error = 0;
    shape.InsertPoint(velt::TXYPt{z, x}, 0, message, index, error);
    if (error == 2) shape.InsertPoint(velt::TXYPt{z, x}, 1, message, index, error);
  }
  File.CloseEntry();
  Document.InvalidateResults();
}
