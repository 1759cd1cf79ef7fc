#pragma once
// The printout of the rock-slope drawing in an analysis mode: the drawing in the upper part of the
// page and, below it, the result lines of the active case (a slip case for kind 1, a wedge case for
// kind 2) in blue, emphasised lines in black. Main thread only.

#include "VglTisk.h"

#include <cstdint>

class TDiDodiBase;

namespace velt {
class TCustomGDEClient;
namespace report {
struct IVeltStringList;
}
}  // namespace velt

namespace velt::didodi {

// The page's two areas (page units): the drawing takes 60 % of the height less 50 units, the text
// starts 50 units below it and ends 50 units above the page's bottom.
struct TAnalysisPageAreas {
  TRect Drawing{0, 0, 0, 0};
  TRect Text{0, 0, 0, 0};
};
TAnalysisPageAreas AnalysisPageAreas(const TRect& Page);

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

class TDiDodiVglTiskStab : public TVeltVglTisk {
 public:
  using TVeltVglTisk::TVeltVglTisk;
  const char* ClassName() const override { return "TDiDodiVglTiskStab"; }
  // The drawing into its area of Rect, then the lines below it; Arg is the print record.
  void PrintClient(TCustomGDEClient* Client, const TRect& Rect, void* Arg, const TColorConversions* Conversions,
                   const TUnitsRect& Margins) override;
};

// Prints the client's view with the results of Kind below it; false when nothing was printed.
bool PrintAnalysisDrawing(const TDiDodiBase& Document, TCustomGDEClient* Client, TColor PaperColor,
                          TColorConversions* Conversions, const TUnitsRect& Margins, std::int32_t Kind);

}  // namespace velt::didodi
