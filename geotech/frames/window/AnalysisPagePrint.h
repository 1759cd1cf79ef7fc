#pragma once
// The printed page of an analysis mode: the drawing in the upper part of the page and, below it,
// result lines that the program writes (blue by default, emphasised lines in black). The programs
// derive their print object from TAnalysisPagePrint and say which lines go below the drawing.
// Main thread only.

#include "VglTisk.h"

namespace velt {

namespace report {
struct IVeltStringList;
}

// The page's two areas (page units): the drawing takes 60 % of the height (rounded to the nearest,
// halves to even) less 50 units, the text starts 50 units below it and ends 50 units above the
// page's bottom.
struct TAnalysisPageAreas {
  TRect Drawing{0, 0, 0, 0};
  TRect Text{0, 0, 0, 0};
};
TAnalysisPageAreas AnalysisPageAreas(const TRect& Page);

class TAnalysisPagePrint : public TVeltVglTisk {
 public:
  using TVeltVglTisk::TVeltVglTisk;
  // The drawing into its area of Rect, then the lines below it.
  void PrintClient(TCustomGDEClient* Client, const TRect& Rect, void* Arg, const TColorConversions* Conversions,
                   const TUnitsRect& Margins) override;

 protected:
  // The lines below the drawing, from the print source Arg.
  virtual void WriteLines(void* Arg, report::IVeltStringList* Lines) = 0;
};

}  // namespace velt
