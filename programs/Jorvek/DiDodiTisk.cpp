/*
 * Splits a page, prints the drawing into the upper part and types the active case's result lines
 * into the lower one. PrintAnalysisDrawing packs its arguments into a record and passes a pointer
 * to it with a factory for the print task. PrintClient gets that pointer back as Arg, lets the
 * base class draw, then has WriteAnalysisLines fill a string list that it copies out line by line
 * with colour and weight.
 */
#include "DiDodiTisk.h"

#include "ComPtr.h"
#include "DiDodi_Base.h"
#include "KVSysUtils.h"
#include "MemVystup.h"
#include "VGLUnits.h"
#include "VGLWorld.h"

#include <cmath>

namespace velt::didodi {

namespace {

constexpr char kUnit[] = "DiDodiTisk";

}  // namespace

TAnalysisPageAreas AnalysisPageAreas(const TRect& Page) {
  const std::int32_t h = Page.Bottom - Page.Top;
  TAnalysisPageAreas a;
  // A page from 0 to 1000 gives a drawing from 0 to 550 and a text area from 600 to 950.
  a.Drawing = TRect{Page.Left, Page.Top, Page.Right, Page.Top + static_cast<std::int32_t>(std::lround(0.6 * h)) - 50};
  a.Text = TRect{Page.Left, a.Drawing.Bottom + 50, Page.Right, Page.Bottom - 50};
  return a;
}

void WriteAnalysisLines(const TDiDodiBase& Document, std::int32_t Kind, report::IVeltStringList* Lines) {
  if (Kind != 1 && Kind != 2) RaiseInternalError(kUnit, 2);
  const TDiDodiFaze* stage = Document.GetAktDiDodiFaze();
  if (!stage || !Lines) return;
  // WriteResult needs an IVeltVystup, so the list is asked for that interface; a list that lacks
  // it stays empty and no error is raised.
  const auto output = com::ComPtr<report::IVeltStringList>(Lines).As<report::IVeltVystup>();
  if (!output) return;
  const TDiDodiCaseList& list = Kind == 1 ? static_cast<const TDiDodiCaseList&>(stage->GetVypocty())
                                          : static_cast<const TDiDodiCaseList&>(stage->GetSkVypocty());
  if (list.GetCount() == 0) return;
  std::int32_t n = list.AktualniVypocet;
  // The active number counts from 1; a number outside the list falls back to the first case. The
  // line below turns it into an index, so 2 becomes GetBaseIndex() + 1.
  if (n < 1 || n > list.GetCount()) n = 1;
  list.GetCase(list.GetBaseIndex() + n - 1)->WriteResult(output.Get());
}

void TDiDodiVglTiskStab::PrintClient(TCustomGDEClient* Client, const TRect& Rect, void* Arg,
                                     const TColorConversions* Conversions, const TUnitsRect& Margins) {
  const TAnalysisPageAreas areas = AnalysisPageAreas(Rect);
  TVeltVglTisk::PrintClient(Client, areas.Drawing, Arg, Conversions, Margins);
  const auto* record = static_cast<const TDiDodiPrintRecord*>(Arg);
  if (!record || !record->Document) return;
  com::ComPtr<report::IVeltStringList> lines = report::CoVeltStringList::Create();
  WriteAnalysisLines(*record->Document, record->Kind, lines.Get());
  BeginSection(areas.Text, UnitsRect(TXYRect{0, 0, 0, 0}, unMM), false);
  TDrawWorld* world = GetWorld();
  world->SetColorConversions(Conversions);
  // World units are millimetres of paper, y downwards from the area's top.
  const double w = (areas.Text.Right - areas.Text.Left) / 100.0, h = (areas.Text.Bottom - areas.Text.Top) / 100.0;
  world->FitWorldRect(TXYRect{0, 0, w, h}, 1, 0, nullptr, nullptr);
  TTextFont font = MakeTextFont("Courier new", 238, 0, TUnitsValue{3.0, unMM}, TUnitsValue{0, unMM}, 0xFF0000);
  world->SetTextFont(font);
  world->SetTextAlign(TextAlign(0, 0));
  world->SetTextAngle(0);
  // Measured once, after the font is set, and used as the advance for all lines.
  const double step = world->TextHeight("0");
  const TXYRect area = world->GetDrawWorldRect();
  // The smaller coordinates are taken because the corners of the world rectangle may come in
  // either order.
  TXYPt at{std::min(area.X1, area.X2), std::min(area.Y1, area.Y2)};
  std::int32_t count = 0;
  com::OleCheck(lines->GetCount(&count));
  for (std::int32_t i = 0; i < count; ++i) {
    std::string text;
    std::int32_t colour = 0;
    bool bold = false, italic = false, underline = false;
    com::OleCheck(lines->GetLine(i, &text));
    com::OleCheck(lines->GetColor(i, &colour));
    com::OleCheck(lines->GetStyle(i, &bold, &italic, &underline));
    // The style is assigned afresh for each line, so a bold line does not affect the next. A list
    // colour of 0 counts as not given.
    font.Style = bold ? fsBold : 0;
    // Emphasised lines in black, the others in the colour the list gives them (blue by default).
    font.Color = underline ? 0x000000 : (colour == 0 ? 0xFF0000 : colour);
    world->SetTextFont(font);
    world->TextOutXY(at, text, true);
    at.Y += step;
  }
  EndSection();
}

bool PrintAnalysisDrawing(const TDiDodiBase& Document, TCustomGDEClient* Client, TColor PaperColor,
                          TColorConversions* Conversions, const TUnitsRect& Margins, std::int32_t Kind) {
  // The record lives on this stack frame, so the pointer passed on is valid only until
  // PrintSchemaView returns.
  TDiDodiPrintRecord record{Kind, PaperColor, Client, &Document};
  return PrintSchemaView(
      Client, Conversions, Margins, [] { return std::make_unique<TDiDodiVglTiskStab>(); }, &record);
}

}  // namespace velt::didodi
