/*
 * Puts the active analysis case's result lines under the printed drawing. PrintAnalysisDrawing
 * packs its arguments into a record, PrintSchemaView hands that record to the page object, and
 * WriteLines unpacks it and calls WriteAnalysisLines.
 */
#include "DiDodiTisk.h"

#include "ComPtr.h"
#include "DiDodi_Base.h"
#include "KVSysUtils.h"
#include "MemVystup.h"

namespace velt::didodi {

namespace {

constexpr char kUnit[] = "DiDodiTisk";

}  // namespace

void WriteAnalysisLines(const TDiDodiBase& Document, std::int32_t Kind, report::IVeltStringList* Lines) {
  if (Kind != 1 && Kind != 2) RaiseInternalError(kUnit, 2);
  const TDiDodiFaze* stage = Document.GetAktDiDodiFaze();
  if (!stage || !Lines) return;
  const auto output = com::ComPtr<report::IVeltStringList>(Lines).As<report::IVeltVystup>();
  if (!output) return;
  const TDiDodiCaseList& list = Kind == 1 ? static_cast<const TDiDodiCaseList&>(stage->GetVypocty())
                                          : static_cast<const TDiDodiCaseList&>(stage->GetSkVypocty());
  if (list.GetCount() == 0) return;
  // AktualniVypocet counts from 1. With three cases, 0 or 4 falls back to case 1, which is the
  // item at the base index.
  std::int32_t n = list.AktualniVypocet;
  if (n < 1 || n > list.GetCount()) n = 1;
  list.GetCase(list.GetBaseIndex() + n - 1)->WriteResult(output.Get());
}

void TDiDodiVglTiskStab::WriteLines(void* Arg, report::IVeltStringList* Lines) {
  const auto* record = static_cast<const TDiDodiPrintRecord*>(Arg);
  if (record && record->Document) WriteAnalysisLines(*record->Document, record->Kind, Lines);
}

bool PrintAnalysisDrawing(const TDiDodiBase& Document, TCustomGDEClient* Client, TColor PaperColor,
                          TColorConversions* Conversions, const TUnitsRect& Margins, std::int32_t Kind) {
  // The record lives on this call's stack, so its address is valid only until PrintSchemaView
  // returns.
  TDiDodiPrintRecord record{Kind, PaperColor, Client, &Document};
  return PrintSchemaView(
      Client, Conversions, Margins, [] { return std::make_unique<TDiDodiVglTiskStab>(); }, &record);
}

}  // namespace velt::didodi
