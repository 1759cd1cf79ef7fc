#pragma once
// The printed page of the reinforced-slope analysis mode: the drawing in the upper part of the
// page and the current case's result text below it. Main thread only.

#include "AnalysisPagePrint.h"

class TVerizaBase;

namespace velt::veriza {

// The current case of the current stage writes its result text into Lines; nothing without one.
void WriteCurrentCaseLines(const TVerizaBase& Document, report::IVeltStringList* Lines);

class TDiDodiVglTiskStab : public TAnalysisPagePrint {
 public:
  using TAnalysisPagePrint::TAnalysisPagePrint;
  const char* ClassName() const override { return "TDiDodiVglTiskStab"; }

 protected:
  // Arg is the document.
  void WriteLines(void* Arg, report::IVeltStringList* Lines) override;
};

// The client's view with the current case's results below it, 2 mm margins on every side; the
// colours follow the paper colour. False when nothing was printed.
bool PrintAnalysisPage(const TVerizaBase& Document, TCustomGDEClient* Client, TColor PaperColor);

}  // namespace velt::veriza
