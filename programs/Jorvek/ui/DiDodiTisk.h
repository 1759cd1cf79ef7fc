#pragma once
// The printout of the rock-slope drawing in an analysis mode: the drawing in the upper part of the
// page and, below it, the result lines of the active case (a slip case for kind 1, a wedge case for
// kind 2) in blue, emphasised lines in black. Main thread only.

#include "AnalysisPagePrint.h"

#include <cstdint>

class TDiDodiBase;

namespace velt {
class TCustomGDEClient;
namespace report {
struct IVeltStringList;
}
}  // namespace velt

namespace velt::didodi {

using velt::AnalysisPageAreas;
using velt::TAnalysisPageAreas;

// The active case's result lines of Kind (1 slip, 2 wedge) into Lines; another kind is internal
// error 2 of "DiDodiTisk".
void WriteAnalysisLines(const TDiDodiBase& Document, std::int32_t Kind, report::IVeltStringList* Lines);

// What every page of the printout is handed.
struct TDiDodiPrintRecord {
  std::int32_t Kind = 1;
  TColor PaperColor = 0;
  TCustomGDEClient* Client = nullptr;
  const TDiDodiBase* Document = nullptr;
};

class TDiDodiVglTiskStab : public TAnalysisPagePrint {
 public:
  using TAnalysisPagePrint::TAnalysisPagePrint;
  const char* ClassName() const override { return "TDiDodiVglTiskStab"; }

 protected:
  // Arg is the print record.
  void WriteLines(void* Arg, report::IVeltStringList* Lines) override;
};

// Prints the client's view with the results of Kind below it; false when nothing was printed.
bool PrintAnalysisDrawing(const TDiDodiBase& Document, TCustomGDEClient* Client, TColor PaperColor,
                          TColorConversions* Conversions, const TUnitsRect& Margins, std::int32_t Kind);

}  // namespace velt::didodi
