/*
 * Writes the current case's result text for the printed analysis page and starts the printing. The
 * document travels through the print routine as an untyped argument and is cast back in
 * WriteLines.
 */
#include "VerizaTisk.h"

#include "ComPtr.h"
#include "MemVystup.h"
#include "QLZ_GrSupp.h"
#include "VGLUnits.h"
#include "Veriza_Base.h"

namespace velt::veriza {

void WriteCurrentCaseLines(const TVerizaBase& Document, report::IVeltStringList* Lines) {
  const TVerizaFaze* stage = Document.GetAktVerizaFaze();
  if (!stage || !Lines) return;
  const TVerizaDataVypocetList& list = stage->GetVypocty();
  if (list.GetCount() == 0) return;
  std::int32_t n = list.AktualniVypocet;
  // The case number counts from 1; one out of range falls back to the first case.
  if (n < 1 || n > list.GetCount()) n = 1;
  const auto output = com::ComPtr<report::IVeltStringList>(Lines).As<report::IVeltVystup>();
  if (output) list.GetCase(list.GetBaseIndex() + n - 1)->WriteResultText(output.Get());
}

void TDiDodiVglTiskStab::WriteLines(void* Arg, report::IVeltStringList* Lines) {
  if (const auto* document = static_cast<const TVerizaBase*>(Arg)) WriteCurrentCaseLines(*document, Lines);
}

bool PrintAnalysisPage(const TVerizaBase& Document, TCustomGDEClient* Client, TColor PaperColor) {
  TColorConversions conversions;
  MakeColorConversion(PaperColor, conversions);
  const TUnitsRect margins = UnitsRect(TXYRect{2, 2, 2, 2}, unMM);
  // The const is cast away just to pass through void*; WriteLines restores it.
  return PrintSchemaView(
      Client, &conversions, margins, [] { return std::make_unique<TDiDodiVglTiskStab>(); },
      const_cast<TVerizaBase*>(&Document));
}

}  // namespace velt::veriza
