#include "AnalysisPagePrint.h"

#include "ComPtr.h"
#include "MemVystup.h"
#include "VGLUnits.h"
#include "VGLWorld.h"

#include <algorithm>
#include <cmath>

namespace velt {

TAnalysisPageAreas AnalysisPageAreas(const TRect& Page) {
  const std::int32_t h = Page.Bottom - Page.Top;
  TAnalysisPageAreas a;
  // nearbyint rounds halves to even in the default rounding mode.
  a.Drawing = TRect{Page.Left, Page.Top, Page.Right, Page.Top + static_cast<std::int32_t>(std::nearbyint(0.6 * h)) - 50};
  a.Text = TRect{Page.Left, a.Drawing.Bottom + 50, Page.Right, Page.Bottom - 50};
  return a;
}

void TAnalysisPagePrint::PrintClient(TCustomGDEClient* Client, const TRect& Rect, void* Arg,
                                     const TColorConversions* Conversions, const TUnitsRect& Margins) {
  const TAnalysisPageAreas areas = AnalysisPageAreas(Rect);
  TVeltVglTisk::PrintClient(Client, areas.Drawing, Arg, Conversions, Margins);
  com::ComPtr<report::IVeltStringList> lines = report::CoVeltStringList::Create();
  WriteLines(Arg, lines.Get());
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
  const double step = world->TextHeight("0");
  const TXYRect area = world->GetDrawWorldRect();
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
    font.Style = bold ? fsBold : 0;
    // Emphasised lines in black, the others in the colour the list gives them (blue by default).
    font.Color = underline ? 0x000000 : (colour == 0 ? 0xFF0000 : colour);
    world->SetTextFont(font);
    world->TextOutXY(at, text, true);
    at.Y += step;
  }
  font.Style = 0;
  world->SetTextFont(font);
  EndSection();
}

}  // namespace velt
