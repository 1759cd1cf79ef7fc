/*
 * Runs the finite-element mode of the pile's vertical capacity: a form edits one numbered analysis
 * of the stage, and two layers draw the pile and the results. An edit goes from the controls into
 * the record through StoreControls, then ShowAnalysis fills the controls again and calls
 * Recompute, which runs the analysis under a progress window if the record is not computed yet.
 * The form and the layers share the current record, the result layer's text lines and the Stopped
 * pointer, which marks a record whose run the user broke off. The layers hold no results
 * themselves and ask the form what to draw at each paint. Updating is raised while controls are
 * filled, so their change handlers do not store half-filled values.
 */
#include "PilotaZ_SvislaUnosMKP.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "PilotaZ_Posouzeni.h"
#include "Pilota_Base.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_PrubehVypoctu.h"
#include "QL_FormSupp.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "WRStream.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

using namespace velt;

namespace {

// Passed to RaiseInternalError together with a number; the numbers in this unit differ from call
// to call, so a new check needs a number not used yet.
constexpr char kUnit[] = "PilotaZ_SvislaUnosMKP";
constexpr double kBasePenWidth = 0.1;  // mm
// The shared quantity of a displacement in millimetres.
constexpr int kDisplacementMM = 5;

// Evaluated during static initialisation, so the settings class and both layers are registered
// before any of them is created by class. The value itself carries no information.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniPilota_SvislaUnosMKP::StaticClass());
  RegisterGDESchemaLayer(TLayer_SvislaUnosMKP::StaticClass());
  RegisterGDESchemaLayer(TLayer_SvislaUnosMKP_Vystup::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A world with tag 0 gets a width of 0 in world units, all others a pen of 0.1 mm on paper.
TUnitsValue OutlinePen(const TWorld& World) {
  return World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM};
}

// The default applies when the quantity has no unit text of its own, so an axis label does not end
// in empty brackets.
std::string Unit(int Quantity, const char* Default) {
  const std::string unit = QuantityUnit(Quantity);
  return unit.empty() ? std::string(Default) : unit;
}

// Fixed notation with one decimal, as the axis labels write it.
std::string Fixed1(double Value) {
  char buffer[64];
  // snprintf cuts the text at 63 characters, so even a huge value cannot run past the buffer.
  std::snprintf(buffer, sizeof buffer, "%.1f", Value);
  return buffer;
}

// Two decimals, for the labels of the horizontal scale under the courses, where a relative value
// such as 0.05 would be lost with one.
std::string Fixed2(double Value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", Value);
  return buffer;
}

// The titles of the four courses along the pile.
constexpr const char* kCourseTitles[4] = {"Normálová síla ", "Relat. normálová síla ", "Smyk na plášti ",
                                          "Relat. smyk na plášti "};

// Text in lines of at most Width characters, broken at the blanks (a longer word stands alone):
// a message of one long line would be shrunk to the smallest font and still run off the view.
std::vector<std::string> WrappedLines(const std::string& Text, std::size_t Width) {
  // Words are taken one by one and a line is pushed when the next word no longer fits. An empty
  // text, or one of blanks alone, gives no lines.
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string::npos) end = Text.size();
    const std::string word = Text.substr(start, end - start);
    // After the last word this lies past the end of the text, which ends the loop.
    start = end + 1;
    // Two blanks in a row give an empty word, which is dropped, so runs of blanks shrink to one.
    if (word.empty()) continue;
    // Characters, not bytes: the accented letters take two bytes each.
    auto length = [](const std::string& S) {
      // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "č" is the bytes C4
      // 8D and counts as one character.
      return static_cast<std::size_t>(std::count_if(S.begin(), S.end(), [](char C) { return (C & 0xC0) != 0x80; }));
    };
    // The 1 stands for the blank between the words. With Width 10 a line of 4 characters takes a
    // word of 5 (4 + 1 + 5 = 10), while a word of 6 starts a new line. The test for an empty line
    // lets a word longer than Width through without pushing an empty line first.
    if (!line.empty() && length(line) + 1 + length(word) > Width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  // The loop pushes a line when the next word overflows it, so the last one is still pending here.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Characters a line of a message drawn in the results view takes at most.
constexpr std::size_t kMessageWidth = 52;

// Works on a copy of the shared note font, so the style bits added here do not spread to other
// texts. Bit 1 is bold, bit 4 underline.
TTextFont BoldUnderlined(TWorld& World) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Style |= 1u | 4u;
  (void)World;
  return font;
}

}  // namespace

// --- TNastaveniPilota_SvislaUnosMKP ---------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniPilota_SvislaUnosMKP, TNastaveniPilota_SvislaUnos)

void TNastaveniPilota_SvislaUnosMKP::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Just schemes 1 (light colours) and 2 (dark colours) exist; the check stands before the base
  // class changes anything.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 4);
  // The base fills Flags and Barvy, shared with the plain vertical mode; what follows sets the
  // additions of this class.
  TNastaveniPilota_SvislaUnos::Reset(Scheme);
  Flags2.fill(TDrawFlags{true, false});
  // clWhite clWhite clYellow clLime clGreen clAqua; clBlack clBlack clNavy clPurple clGreen clFuchsia
  static constexpr std::array<std::int32_t, 6> light{0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x00FF00, 0x008000, 0xFFFF00};
  static constexpr std::array<std::int32_t, 6> dark{0x000000, 0x000000, 0x800000, 0x800080, 0x008000, 0xFF00FF};
  Barvy2 = Scheme == 1 ? light : dark;
}

// Writes the inherited flags and colours itself instead of calling the base, so a single version
// number stands before the whole block. The order is the stream format and must match
// LoadSettings; a new field belongs at the end, with kVersion raised and a branch for older
// streams in LoadSettings.
void TNastaveniPilota_SvislaUnosMKP::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags& f : Flags) WriteDrawFlags(Stream, f);
  for (std::int32_t c : Barvy) WriteInteger(Stream, c);
  for (const TDrawFlags& f : Flags2) WriteDrawFlags(Stream, f);
  for (std::int32_t c : Barvy2) WriteInteger(Stream, c);
}

void TNastaveniPilota_SvislaUnosMKP::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags& f : Flags) f = ReadDrawFlags(Stream);
  for (std::int32_t& c : Barvy) c = ReadInteger(Stream);
  // A stream of version 0 ends after Flags and Barvy. Reading on would consume the bytes of
  // whatever object follows it in the stream.
  if (version < 1) {
    // The scales and the courses came later: their defaults.
    TNastaveniPilota_SvislaUnosMKP defaults;
    Flags2 = defaults.Flags2;
    Barvy2 = defaults.Barvy2;
    return;
  }
  for (TDrawFlags& f : Flags2) f = ReadDrawFlags(Stream);
  for (std::int32_t& c : Barvy2) c = ReadInteger(Stream);
}

// --- TLayer_SvislaUnosMKP -------------------------------------------------------------------------

TLayer_SvislaUnosMKP::TLayer_SvislaUnosMKP(TPolyCollectionAdapter* Adapter) : TLayer_SvislaUnos(Adapter) {
  // Replaces the settings object the base constructor made by one of the derived class.
  // MKPSettings depends on this.
  Settings = std::make_unique<TNastaveniPilota_SvislaUnosMKP>();
}

TNastaveniPilota_SvislaUnosMKP& TLayer_SvislaUnosMKP::MKPSettings() const {
  // The cast is unchecked: whoever assigns Settings must give it a TNastaveniPilota_SvislaUnosMKP.
  return static_cast<TNastaveniPilota_SvislaUnosMKP&>(*Settings);
}

// The whole drawing is one item, or none. A record that is not computed, has no error code and was
// not stopped draws nothing.
std::int32_t TLayer_SvislaUnosMKP::GetItemCount() {
  const TQL_MKP_Pilota_SvislaUnos* analysis = MKPFrame ? MKPFrame->CurrentAnalysis() : nullptr;
  // A stopped analysis leaves the pile drawn as it was; a failed one shows the pile whose sizes its
  // message asks to change.
  return Document && analysis && (analysis->Spocteno || analysis->Vysledek != 0 || MKPFrame->ShowsStopped()) ? 1 : 0;
}

// --- TLayer_SvislaUnosMKP_Vystup ------------------------------------------------------------------

TLayer_SvislaUnosMKP_Vystup::TLayer_SvislaUnosMKP_Vystup(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniPilota_SvislaUnosMKP>()),
      Lines(report::CoVeltStringList::Create()) {}

TLayer_SvislaUnosMKP_Vystup::~TLayer_SvislaUnosMKP_Vystup() = default;

std::int32_t TLayer_SvislaUnosMKP_Vystup::GetItemCount() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  const TQL_MKP_Pilota_SvislaUnos* analysis = Frame ? Frame->CurrentAnalysis() : nullptr;
  // The stage's list is checked besides the current record, so an empty list draws nothing.
  if (!stage || stage->GetMKPSvislaUnos().GetCount() == 0 || !analysis) return 0;
  // A failed or stopped analysis shows its message.
  return analysis->Spocteno || analysis->Vysledek != 0 || Frame->ShowsStopped() ? 1 : 0;
}

// Chooses between text and graphics. A stopped run without kept results and a failed one draw just
// the lines that Recompute wrote; a stopped run with kept results draws the lines and the graphics
// below them; a computed one draws graphics alone, in the display the record asks for.
void TLayer_SvislaUnosMKP_Vystup::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TQL_MKP_Pilota_SvislaUnos* analysis = Frame ? Frame->CurrentAnalysis() : nullptr;
  if (!World || !analysis || !Document) return;
  // A stopped analysis says so above the results it kept, if any; a failed one shows its message.
  const bool stopped = Frame->ShowsStopped();
  if ((stopped && !Frame->ShowsKeptResults()) || (!stopped && analysis->Vysledek != 0)) {
    DrawOutputText(*World, World->GetWorldRect(), Lines.Get());
    TQelLayer::ItemDraw(World, Item, UpdateRect);
    return;
  }
  TXYRect area = World->GetWorldRect();
  if (stopped) {
    // The kept results stand below the lines that say the run was stopped, with room for their
    // title and the labels on their top edge: drawn over them, neither could be read.
    DrawOutputText(*World, area, Lines.Get());
    std::int32_t count = 0;
    Lines->GetCount(&count);
    const double below = count * World->TextHeight("0") + World->MMToWorld(10);
    // The top edge moves towards the bottom whichever way Y runs. With three lines of height 4 and
    // a 10 mm gap worth 10 world units, the shift is 22: an area from 0 to 100 then starts at 22,
    // one from 100 to 0 starts at 78.
    area.Y1 += area.Y2 >= area.Y1 ? below : -below;
  }
  // 0 is the load-settlement curve, 1 the four courses along the pile, 2 shear against
  // displacement. StoreControls writes the same numbers from the radio buttons.
  switch (analysis->Zobrazeni) {
    case 0: DrawCurve(*World, area, analysis->GetZatezKrivka(), false, *analysis); break;
    case 1: DrawCourses(*World, area, *analysis); break;
    case 2: DrawCurve(*World, area, analysis->GetSmykDeformace(), true, *analysis); break;
    default: RaiseInternalError(kUnit, 8);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// Draws one curve with its axes, a grid of five by five and a title. Shear turns the picture over:
// the origin moves from the top-left to the bottom-left corner and values grow upwards. Both cases
// share the scales and the grid loops; what differs is held in the mapping at and in ox, oy and
// far.
void TLayer_SvislaUnosMKP_Vystup::DrawCurve(TWorld& World, const TXYRect& Area, const TQLRadaBodu& Curve, bool Shear,
                                            const TQL_MKP_Pilota_SvislaUnos& Record) {
  using S = TNastaveniPilota_SvislaUnos;
  const TNastaveniPilota_SvislaUnosMKP& s = *Settings;
  // Reading the last point below needs at least one point.
  if (Curve.GetCount() == 0) return;
  const TXYRect area = Area;
  const double L = area.X1, T = area.Y1, R = area.X2, Bo = area.Y2;
  const double W = std::abs(R - L);
  const TBodRady last = Curve.GetPoint(Curve.GetLastIndex());
  // The load-settlement curve runs from the top-left corner down to its last point; shear
  // against displacement rises from the bottom-left corner.
  double xMax = last.X, yMax = last.Y;
  // The greatest shear need not lie at the last point, so the axis is taken from the maximum of
  // the whole curve. The settlement axis uses the last point.
  if (Shear) yMax = pilota::AxisMaximum(Curve.MaxY());
  // A curve that stays at zero would otherwise divide by zero in the scales.
  if (xMax == 0) xMax = 1;
  if (yMax == 0) yMax = 1;
  // The differences keep their sign, so the mapping holds whether Y grows up or down. With L 0, R
  // 100 and xMax 50, sx is 2 and a point at X 25 lands at 50.
  const double sx = (R - L) / xMax, sy = (Bo - T) / yMax;
  auto at = [&](const TBodRady& P) {
    return Shear ? TXYPt{L + P.X * sx, Bo - P.Y * sy} : TXYPt{L + P.X * sx, T + P.Y * sy};
  };
  // oy is the edge the horizontal axis lies on, far the opposite one; grid lines and labels are
  // stepped from oy towards far.
  const double ox = L, oy = Shear ? Bo : T, far = Shear ? T : Bo;
  const bool grid = IsDrawn(s.Flags[S::kMrizka]), labels = IsDrawn(s.Flags[S::kPopisKrivky]);
  World.SetPenColor(s.Barvy[S::kBarvaMrizka]);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(OutlinePen(World));
  if (grid) {
    World.LineXY(dfPen, TXYPt{ox, oy}, TXYPt{R, oy}, false);
    World.LineXY(dfPen, TXYPt{ox, oy}, TXYPt{ox, far}, false);
  }
  SetNoteFont(World, s.Barvy[S::kBarvaPopisKrivky]);
  World.SetTextAngle(0);
  if (labels) {
    if (Shear) {
      World.SetTextAlign(velt::TTextAlign{2, 4});
      World.TextOutXY(TXYPt{R, Bo}, "Deformace [mm]", false);
      World.SetTextAlign(velt::TTextAlign{0, 0});
      World.TextOutXY(TXYPt{L, T}, " Smyk [" + Unit(ql_unit::kStress, "kPa") + "]", false);
      World.SetTextAlign(velt::TTextAlign{1, 0});
      World.TextOutXY(TXYPt{L, Bo}, "(0,0)", false);
    } else {
      World.SetTextAlign(velt::TTextAlign{0, 0});
      World.TextOutXY(TXYPt{R, T}, "Q[" + Unit(ql_unit::kForce, "kN") + "]", false);
      World.TextOutXY(TXYPt{L, Bo}, "s[mm]", false);
    }
  }
  World.SetPenStyle(psDot);
  if (labels && !Shear) {
    World.SetTextAlign(velt::TTextAlign{1, 4});
    World.TextOutXY(TXYPt{L, T}, "(0,0)", false);
  }
  if (grid) {
    // Labels are fifths of the axis maximum: for xMax 20 they read 4.0, 8.0, 12.0, 16.0 and 20.0.
    // They stand inside the grid branch, so switching the grid off removes these numbers too,
    // while the axis names and the origin stay.
    for (std::int32_t i = 1; i <= 5; ++i) {
      const double xi = L + i * W / 5;
      World.LineXY(dfPen, TXYPt{xi, T}, TXYPt{xi, Bo}, false);
      World.SetTextAlign(velt::TTextAlign{1, Shear ? 0 : 4});
      if (labels) World.TextOutXY(TXYPt{xi, oy}, Fixed1(i * xMax / 5), false);
    }
    for (std::int32_t j = 1; j <= 5; ++j) {
      // far - oy carries the direction: the values grow downwards for settlement and upwards for
      // shear.
      const double yj = oy + j * (far - oy) / 5;
      World.LineXY(dfPen, TXYPt{R, yj}, TXYPt{L, yj}, false);
      World.SetTextAlign(velt::TTextAlign{2, 2});
      if (labels) World.TextOutXY(TXYPt{L, yj}, Fixed1(j * yMax / 5), false);
    }
  }
  World.SetPenColor(s.Barvy[S::kBarvaKrivka]);
  World.SetPenStyle(psSolid);
  World.SetPenWidth(TUnitsValue{5 * kBasePenWidth, unMM});
  const TSymbolColors symbols = MakeSymbolColors(s.Barvy[S::kBarvaKrivka]);
  // One segment for each pair of neighbouring points, with a symbol at its start; the last point
  // gets no symbol, and a curve of one point draws no line at all.
  for (std::int32_t k = Curve.GetBaseIndex(); k < Curve.GetLastIndex(); ++k) {
    const TXYPt a = at(Curve.GetPoint(k)), b = at(Curve.GetPoint(k + 1));
    World.LineXY(dfPen, a, b, false);
    DrawPointSymbol(World, a, 0, TUnitsValue{1, unMM}, TUnitsValue{1, unMM}, 1, symbols, "", false, 0);
  }
  World.SetPenWidth(TUnitsValue{0, unMM});
  if (labels) {
    World.SetTextFont(BoldUnderlined(World));
    World.SetTextFontColor(s.Barvy[S::kBarvaPopisKrivky]);
    World.SetTextAlign(velt::TTextAlign{0, 4});
    TWorldPt title;
    title.World = TXYPt{L, T};
    // One text line above the labels that stand on the top edge.
    title.Paper = TXYPt{0, -6};
    const std::string text =
        Shear ? "Závislost smyku na deformaci (v hloubce " + QuantityText(ql_unit::kMainLength, Record.HloubkaProSmyk) +
                    Unit(ql_unit::kMainLength, "m") + ")"
              : std::string("Mezní zatěžovací křivka");
    World.Text(title, text, false);
  }
}

// Splits the width into four equal columns with three gaps of an eighteenth each. For a width of
// 180 the gap is 10 and a column 37.5, so the columns start at 0, 47.5, 95 and 142.5 and the last
// ends at 180.
void TLayer_SvislaUnosMKP_Vystup::DrawCourses(TWorld& World, const TXYRect& Area, const TQL_MKP_Pilota_SvislaUnos& Record) {
  const TXYRect area = Area;
  const double L = area.X1, W = std::abs(area.X2 - area.X1);
  const double g = W / 18, c = (W - 3 * g) / 4;
  for (std::int32_t k = 1; k <= 4; ++k) {
    const double l = L + (k - 1) * (c + g);
    DrawCourseAlongPile(World, TXYRect{l, area.Y1, l + c, area.Y2}, k, Record.Prubehy[k - 1]);
  }
}

// Draws one quantity along the pile, Kind running from 1 to 4 in the order of kCourseTitles.
// Values go to the right from the left edge of Rect and depth down its height; Kind 2 and 4 are
// ratios without a unit. Document must be set, which ItemDraw has checked.
void TLayer_SvislaUnosMKP_Vystup::DrawCourseAlongPile(TWorld& World, const TXYRect& Rect, std::int32_t Kind,
                                                      const TPrubehyPoPiloteDorvik& Course) {
  using N = TNastaveniPilota_SvislaUnosMKP;
  const N& s = *Settings;
  if (Kind < 1 || Kind > 4) RaiseInternalError(kUnit, 3);
  const double l = Rect.X1, t = Rect.Y1, r = Rect.X2, b = Rect.Y2;
  const double length = Document->GetGeometrie().DelkaZivira;
  // A course whose maximum is zero or less gets a scale of 1, so the division below holds; a pile
  // of zero length is treated the same way for sy.
  const double maximum = Course.MaxOsa > 0 ? Course.MaxOsa : 1.0;
  const double sx = std::abs(l - r) / maximum;
  const double sy = length > 0 ? std::abs(t - b) / length : 1.0;
  // sy is a positive size, so the direction from toe to head is kept here. For t 0, b 100 and a
  // pile of 10 m, sy is 10: the node at 0 lands at 100, the toe, and the node at 10 lands at 0,
  // the head.
  const double sense = b > t ? 1.0 : -1.0;
  const bool relative = Kind == 2 || Kind == 4;
  const std::string unit = relative ? "-" : Unit(ql_unit::kForce, "kN");
  // The four course colours must follow one another in the colour enumeration, in the order of
  // Kind.
  const TColor colour = s.Barvy2[N::kBarvaNormalSila + Kind - 1];

  TTextFont bold = SharedTextFont(kNoteFont);
  bold.Style |= 1u;
  World.SetTextFont(bold);
  World.SetTextAlign(velt::TTextAlign{1, 4});
  World.SetPenStyle(psSolid);
  World.SetTextAngle(0);
  World.SetPenColor(colour);
  World.SetTextFontColor(colour);
  World.TextOutXY(TXYPt{(l + r) / 2, t}, std::string(kCourseTitles[Kind - 1]) + "[" + unit + "]", false);
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextFontColor(colour);
  World.SetPenWidth(OutlinePen(World));
  // One course per load increment through the nodes; the node positions run from the toe, the
  // head stands at the top.
  const std::size_t nodes = Course.Uzly.size();
  // Index 0 is left out both for the increments and for the nodes: the first segment joins nodes 1
  // and 2. Testing j against both sizes keeps a list of values shorter than the node list from
  // being read past its end.
  for (std::size_t i = 1; i < Course.Hodnoty.size(); ++i) {
    const std::vector<double>& values = Course.Hodnoty[i];
    for (std::size_t j = 2; j < nodes && j < values.size(); ++j) {
      const TXYPt a{l + values[j - 1] * sx, b - sense * Course.Uzly[j - 1] * sy};
      const TXYPt e{l + values[j] * sx, b - sense * Course.Uzly[j] * sy};
      World.LineXY(dfPen, a, e, false);
    }
  }
  if (IsDrawn(s.Flags2[N::kVodorMeritka])) {
    const TColor scale = s.Barvy2[N::kBarvaVodorMeritka];
    DrawScaleBar(World, TXYPt{l, b}, false, false, 11, 0, scale, unit, false, maximum, std::abs(l - r));
    World.SetTextAngle(std::numbers::pi * 3 / 2);  // 270 degrees: read downwards
    World.SetTextHeight(TUnitsValue{3, unMM});
    World.SetTextAlign(velt::TTextAlign{2, 0});
    World.SetTextFontColor(scale);
    // Ten labels at the tenths of the maximum: for 250 they read 25.00, 50.00 and so on to 250.00.
    // Zero gets none, and the blank at the end keeps the number off the edge.
    for (std::int32_t p = 1; p <= 10; ++p)
      World.TextOutXY(TXYPt{l + std::abs(l - r) * p / 10, b}, Fixed2(p * maximum / 10) + " ", false);
    World.SetTextAngle(0);
  }
  if (IsDrawn(s.Flags2[N::kSvislaMeritka])) {
    const TColor scale = s.Barvy2[N::kBarvaSvislaMeritka];
    DrawScaleBar(World, TXYPt{l, t}, false, false, 21, 90, scale, Unit(ql_unit::kMainLength, "m"), false, length,
                 std::abs(b - t));
    World.SetTextHeight(TUnitsValue{3, unMM});
    World.SetTextAlign(velt::TTextAlign{2, 4});
    World.SetTextFontColor(scale);
    // Twenty labels of depth counted from the head: on a pile of 10 m the first reads half a metre
    // and the last, at the toe, the full length. The signed b - t follows the direction of Y.
    for (std::int32_t p = 1; p <= 20; ++p)
      World.TextOutXY(TXYPt{l, t + (b - t) * p / 20}, QuantityText(ql_unit::kMainLength, p * length / 20) + " ", false);
  }
  TArrowPoints arrows;
  World.SetPenColor(colour);
  DrawForceDefault(World, 1, TXYPt{l, t}, 0, TUnitsValue{20, unMM}, "", false, arrows);
  DrawForceDefault(World, 1, TXYPt{l, t}, 90, TUnitsValue{20, unMM}, "", false, arrows);
  World.SetPenStyle(psDot);
  const TXYPt box[4] = {TXYPt{l, t}, TXYPt{r, t}, TXYPt{r, b}, TXYPt{l, b}};
  World.PolygonPts(dfPen, box, false);
  // The dotted style was meant for the frame alone; the next course starts with a solid pen again.
  World.SetPenStyle(psSolid);
}

// --- TSubForm_SvislaUnosMKP -----------------------------------------------------------------------

TSubForm_SvislaUnosMKP::TSubForm_SvislaUnosMKP(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_SvislaUnosMKP"));
  setWindowTitle(Q("Svislá únos. MKP"));
  setMinimumSize(864, 264);
  auto* layout = new QVBoxLayout(this);
  TRecordBar bar;
  layout->addLayout(CreateRecordBar(this, bar));
  TC_Posouzeni = bar.Tabs;
  BB_Posouzeni_Add = bar.Add;
  BB_Posouzeni_Del = bar.Del;
  BB_Podrobne = bar.Details;
  CX_ZatezStavy = new QComboBox(this);
  CX_ZatezStavy->setObjectName(QStringLiteral("CX_ZatezStavy"));
  layout->addWidget(CX_ZatezStavy);

  // Each number field made here reports its change to FE_ChangedValue, so a field added through
  // this helper also needs its line in ShowAnalysis and in StoreControls, or its edits are lost.
  auto makeEdit = [this](QWidget* Parent, const char* Name, int Quantity, TFieldRange Range) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = Range});
    e->setFixedWidth(60);
    e->OnChangedValue = [this](TCustomTextEdit*) { FE_ChangedValue(); };
    return e;
  };
  auto* groups = new QHBoxLayout;
  layout->addLayout(groups);
  GB_Zobrazeni = new QGroupBox(Q("Zobrazení"), this);
  GB_Zobrazeni->setObjectName(QStringLiteral("GB_Zobrazeni"));
  auto* display = new QGridLayout(GB_Zobrazeni);
  // One group makes the three buttons exclusive; StoreControls relies on that when it derives the
  // display from them.
  auto* displays = new QButtonGroup(this);
  RB_MezniZatezKrivka = new QRadioButton(Q("&Mezní zatěžovací křivka"), GB_Zobrazeni);
  RB_PrubehyPoPilote = new QRadioButton(Q("&Průběhy namáhání po pilotě"), GB_Zobrazeni);
  RB_ZavislostSmykuNaDef = new QRadioButton(Q("Zá&vislost smyku na deformaci"), GB_Zobrazeni);
  int row = 0;
  for (QRadioButton* b : {RB_MezniZatezKrivka, RB_PrubehyPoPilote, RB_ZavislostSmykuNaDef}) {
    displays->addButton(b);
    display->addWidget(b, row++, 0, 1, 3);
    // clicked is sent for the user's clicks and not for setChecked, so ShowAnalysis can set the
    // button without starting this handler.
    connect(b, &QRadioButton::clicked, this, [this](bool) { RB_MezniZatezKrivkaClick(); });
  }
  IL_HloubkaProSmyk = new QLabel(Q("V hloubce :"), GB_Zobrazeni);
  // A provisional upper limit; showEvent replaces it by the length of the pile.
  FE_HloubkaProSmyk = makeEdit(GB_Zobrazeni, "FE_HloubkaProSmyk", ql_unit::kMainLength, TFieldRange{0, 1e5});
  IL_U_HloubkaProSmyk = new QLabel(QString::fromStdString("[" + Unit(ql_unit::kMainLength, "m") + "]"), GB_Zobrazeni);
  display->addWidget(IL_HloubkaProSmyk, row, 0);
  display->addWidget(FE_HloubkaProSmyk, row, 1);
  display->addWidget(IL_U_HloubkaProSmyk, row, 2);
  groups->addWidget(GB_Zobrazeni);

  GB_ParametryVypoctu = new QGroupBox(Q("Parametry výpočtu"), this);
  GB_ParametryVypoctu->setObjectName(QStringLiteral("GB_ParametryVypoctu"));
  auto* parameters = new QGridLayout(GB_ParametryVypoctu);
  // The largest settlement in millimetres, a factor on the shaft friction.
  FE_HloubkaMaxDef = makeEdit(GB_ParametryVypoctu, "FE_HloubkaMaxDef", kDisplacementMM,
                              FieldRange(TQL_MKP_Pilota_SvislaUnos::kMaxDeformaceRange));
  FE_KoefPlastTreni = makeEdit(GB_ParametryVypoctu, "FE_KoefPlastTreni", ql_unit::kRatio2,
                               FieldRange(TQL_MKP_Pilota_SvislaUnos::kKoefPlastTreniRange));
  parameters->addWidget(new QLabel(Q("Maximální deformace  :"), GB_ParametryVypoctu), 0, 0);
  parameters->addWidget(FE_HloubkaMaxDef, 0, 1);
  parameters->addWidget(new QLabel(QStringLiteral("[mm]"), GB_ParametryVypoctu), 0, 2);
  parameters->addWidget(new QLabel(Q("Koef. zvětšení mezního plášť. tření vlivem technol. :"), GB_ParametryVypoctu), 1, 0);
  parameters->addWidget(FE_KoefPlastTreni, 1, 1);
  parameters->addWidget(new QLabel(QStringLiteral("[-]"), GB_ParametryVypoctu), 1, 2);
  groups->addWidget(GB_ParametryVypoctu);
  groups->addStretch();
  layout->addStretch();

  // The three the analysis keeps without showing them.
  FE_DelkaZatKrivky = makeEdit(this, "FE_DelkaZatKrivky", ql_unit::kMainLength, TFieldRange{0, 10, false});
  IE_PocetPrirZat = makeEdit(this, "IE_PocetPrirZat", ql_unit::kRatio2,
                             FieldRange(TQL_MKP_Pilota_SvislaUnos::kPocetPrirZatRange));
  // The number of load increments is a whole number, hence no decimals; StoreControls rounds it to
  // an integer.
  IE_PocetPrirZat->AttrFormat()->SetPlaces(5);
  IE_PocetPrirZat->AttrFormat()->SetDecPlaces(0);
  FE_Pomer_l_d = makeEdit(this, "FE_Pomer_l_d", ql_unit::kRatio2, FieldRange(TQL_MKP_Pilota_SvislaUnos::kPomerLdRange));
  // Hidden but still in use: ShowAnalysis loads them from the record and StoreControls writes them
  // back, so removing one means changing both.
  for (TFloatEdit* e : {FE_DelkaZatKrivky, IE_PocetPrirZat, FE_Pomer_l_d}) e->hide();

  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  // The tab bar also sends this signal when the code moves the tab, so Updating is tested here.
  // Tabs count from 0, analyses from 1.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    if (!Updating && Index >= 0) ShowAnalysis(Index + 1);
  });
  // activated comes from the user's choice and not from clear, addItem or setCurrentIndex, so
  // refilling the list does not mark the analysis as changed.
  connect(CX_ZatezStavy, &QComboBox::activated, this, [this](int) { FE_ChangedValue(); });
}

TSubForm_SvislaUnosMKP::~TSubForm_SvislaUnosMKP() {
  // The layers may go on being painted after the form is gone, and they test this pointer for
  // null. The comparison leaves a layer alone that another form has taken over.
  if (Layer && Layer->MKPFrame == this) Layer->MKPFrame = nullptr;
  if (VystupLayer && VystupLayer->Frame == this) VystupLayer->Frame = nullptr;
}

void TSubForm_SvislaUnosMKP::SetDocument(TQLBase* Value) {
  // A document of another kind gives null, and the methods below then find no stage and do
  // nothing. The tabs are cleared because their numbers counted the records of the earlier
  // document.
  Document = dynamic_cast<TPilotaBase*>(Value);
  ClearRecordTabs(TC_Posouzeni);
}

TQL_MKP_Pilota_SvislaUnos* TSubForm_SvislaUnosMKP::CurrentAnalysis() const {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  // The cast is unchecked: the list must hold no other kind of record. A null result stands for no
  // document, no stage or no record at the current tab, and callers test it instead of those
  // three.
  return stage ? static_cast<TQL_MKP_Pilota_SvislaUnos*>(TabRecord(TC_Posouzeni, &stage->GetMKPSvislaUnos())) : nullptr;
}

std::int32_t TSubForm_SvislaUnosMKP::CurrentNumber() const {
  return CurrentAnalysis() ? TC_Posouzeni->currentIndex() + 1 : 0;
}

void TSubForm_SvislaUnosMKP::FillTabs() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  const std::int32_t n = stage ? stage->GetMKPSvislaUnos().GetCount() : 0;
  FillRecordTabs({TC_Posouzeni, BB_Posouzeni_Add, BB_Posouzeni_Del, BB_Podrobne}, n);
}

void TSubForm_SvislaUnosMKP::EnableAnalysis(bool On) {
  for (QWidget* w : std::initializer_list<QWidget*>{CX_ZatezStavy, GB_Zobrazeni, GB_ParametryVypoctu, BB_Posouzeni_Del,
                                                    BB_Podrobne, FE_DelkaZatKrivky, IE_PocetPrirZat, FE_Pomer_l_d})
    w->setEnabled(On);
}

// Hides the input view for the courses (display 1) and shows it for the other two. The result view
// is shown in each case. Without both views there is nothing to arrange.
void TSubForm_SvislaUnosMKP::LayOutViews(std::int32_t Display) {
  if (!MainView || !ResultView) return;
  if (Display < 0 || Display > 2) RaiseInternalError(kUnit, 1);
  // The courses take the whole width.
  const bool input = Display != 1;
  // isVisibleTo asks whether the view would be seen once its parent is, so the test also holds
  // before the window is on screen. When nothing changes, OnViewsLaidOut is not called.
  if (MainView->isVisibleTo(MainView->parentWidget()) == input && ResultView->isVisibleTo(ResultView->parentWidget()))
    return;
  MainView->setVisible(input);
  ResultView->show();
  if (OnViewsLaidOut) OnViewsLaidOut();
}

// Makes the analysis of that number current, fills the controls from it and recomputes. Number is
// brought into the range of the tabs: with three tabs, 0 gives the first and 7 the third. Values
// in the controls that were not stored before are overwritten, so the handlers call StoreControls
// first.
void TSubForm_SvislaUnosMKP::ShowAnalysis(std::int32_t Number) {
  // Held to the end of the method: moving the tab and setting the fields could otherwise come back
  // through the handlers, storing a record from controls of which some still show the previous
  // one.
  const velt::ScopedFlag updatingGuard(Updating);
  if (TC_Posouzeni->count() > 0) TC_Posouzeni->setCurrentIndex(std::clamp(Number, 1, TC_Posouzeni->count()) - 1);
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  if (analysis && (analysis->Zobrazeni < 0 || analysis->Zobrazeni > 2)) RaiseInternalError(kUnit, 7);
  if (!analysis) {
    // With no record this just clears the lines and redraws, so the results of a deleted analysis
    // disappear from the views.
    Recompute();
    // As the vertical mode does: no analysis, no values.
    for (TFloatEdit* e : {FE_HloubkaProSmyk, FE_HloubkaMaxDef, FE_KoefPlastTreni, FE_DelkaZatKrivky, IE_PocetPrirZat,
                          FE_Pomer_l_d})
      e->setText(QString());
    EnableAnalysis(false);
    return;
  }
  EnableAnalysis(true);
  const std::int32_t load = analysis->ZatezStav;
  // A stored load that the list no longer has leaves the box without a choice: with three entries,
  // the number 5 shows as -1.
  CX_ZatezStavy->setCurrentIndex(load >= 0 && load < CX_ZatezStavy->count() ? load : -1);
  (analysis->Zobrazeni == 0 ? RB_MezniZatezKrivka : analysis->Zobrazeni == 1 ? RB_PrubehyPoPilote : RB_ZavislostSmykuNaDef)
      ->setChecked(true);
  FE_DelkaZatKrivky->SetValue(analysis->DelkaZatKrivky);
  FE_HloubkaMaxDef->SetValue(analysis->MaxDeformace);
  FE_KoefPlastTreni->SetValue(analysis->KoefPlastTreni);
  IE_PocetPrirZat->SetValue(analysis->PocetPrirZat);
  FE_Pomer_l_d->SetValue(analysis->Pomer_l_d);
  FE_HloubkaProSmyk->SetValue(analysis->HloubkaProSmyk);
  // Comes before Recompute, which may run the analysis on these layers. Document needs no test,
  // since a record is found through it.
  Document->SyncPileLayers(analysis->GetVrstvy());
  // The panel shows the analysis' inputs while it runs under its progress window, not only after.
  Recompute();
  LayOutViews(analysis->Zobrazeni);
}

void TSubForm_SvislaUnosMKP::StoreControls() {
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  if (!analysis) return;
  // An empty choice (-1) is stored as 0, the entry that picks the maxima automatically.
  analysis->ZatezStav = std::max(0, CX_ZatezStavy->currentIndex());
  analysis->Zobrazeni = RB_MezniZatezKrivka->isChecked() ? 0 : RB_PrubehyPoPilote->isChecked() ? 1 : 2;
  analysis->DelkaZatKrivky = FE_DelkaZatKrivky->Value();
  analysis->MaxDeformace = FE_HloubkaMaxDef->Value();
  analysis->KoefPlastTreni = FE_KoefPlastTreni->Value();
  analysis->PocetPrirZat = static_cast<std::int32_t>(std::lround(IE_PocetPrirZat->Value()));
  analysis->Pomer_l_d = FE_Pomer_l_d->Value();
  analysis->HloubkaProSmyk = FE_HloubkaProSmyk->Value();
}

// The depth matters just for shear against displacement, so its field and both labels are enabled
// for display 2 alone.
void TSubForm_SvislaUnosMKP::UpdateDepthEdit() {
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  if (!analysis) return;
  const bool on = analysis->Zobrazeni == 2;
  for (QWidget* w : std::initializer_list<QWidget*>{IL_HloubkaProSmyk, FE_HloubkaProSmyk, IL_U_HloubkaProSmyk})
    w->setEnabled(on);
}

// Brings the result lines and both views up to date with the current record. A computed record
// goes straight to ComputeSvislaUnosMKP; one not computed first runs under the progress window,
// and when that run is stopped the second step is skipped.
void TSubForm_SvislaUnosMKP::Recompute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  UpdateDepthEdit();
  // The lines are emptied before the record is looked at, so a text of the previous record cannot
  // remain when this one has none.
  if (VystupLayer && VystupLayer->Lines) VystupLayer->Lines->ClearLines();
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  if (analysis && Document) {
    if (analysis->Zobrazeni < 0 || analysis->Zobrazeni > 2) RaiseInternalError(kUnit, 2);
    TPilotaFaze* stage = Document->GetAktPilotaFaze();
    // A stopped analysis leaves the record as it was, and is not run again until an input changes.
    if (analysis->Spocteno || (analysis != Stopped && ComputeUnderProgress()))
      stage->ComputeSvislaUnosMKP(CurrentNumber(), nullptr, nullptr);
    if (VystupLayer && VystupLayer->Lines) {
      auto* lines = VystupLayer->Lines.As<report::IVeltVystup>().Get();
      if (ShowsStopped()) {
        // Said as what it is, never as a failure, with the earlier results it keeps.
        lines->WriteLine("Výpočet byl přerušen (Storno).");
        if (ShowsKeptResults())
          for (const std::string& line :
               WrappedLines("Zobrazen je výsledek předchozího výpočtu, který zadání již neodpovídá.", kMessageWidth))
            lines->WriteLine(line.c_str());
      } else if (analysis->Vysledek != 0) {
        // A failed analysis shows its code's text in the result view, in lines the view can hold.
        for (const std::string& line : WrappedLines(stage->MKPResultMessage(*analysis), kMessageWidth))
          WriteOutputWarning(lines, line);
      }
    }
    if (ResultView) ResultView->SetBorderSize(TXYRect{10, 10, 10, 10});
  }
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
  if (Layer) Layer->Refresh();
  QApplication::restoreOverrideCursor();
}

namespace {

// The progress window as the analysis sees it.
class TMKPProgressWindow : public TQLDlg_PrubehVypoctu, public TPilotaMKPProgress {
 public:
  explicit TMKPProgressWindow(QWidget* Parent) : TQLDlg_PrubehVypoctu(Parent, true) {}
  // The analysis announces its number of steps here; the positions given to Step are measured
  // against this range.
  void Start(std::int32_t Maximum) override { SetRange(0, Maximum); }
  void Step(const std::string& Text, std::int32_t Position) override {
    SetText(Text);
    SetPosition(Position);
  }
  // Merely reports the user's request; the analysis has to ask for it and end by itself.
  bool Stopped() override { return StopRequested(); }
};

}  // namespace

// Stopped holds the address of one record, so a stop belongs to that analysis and the other tabs
// show their own state.
bool TSubForm_SvislaUnosMKP::ShowsStopped() const {
  const TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  return analysis && analysis == Stopped;
}

bool TSubForm_SvislaUnosMKP::ShowsKeptResults() const {
  // Stopped is not null once ShowsStopped holds, so it can be read here. Earlier results count as
  // kept when they carry no error and their curve has at least two points, enough for one segment.
  return ShowsStopped() && Stopped->Vysledek == 0 && Stopped->GetZatezKrivka().GetCount() > 1;
}

// Returns false just for a run the user stopped. A failed analysis returns true as well: its error
// code comes over with the results, and Recompute then writes the message for it.
bool TSubForm_SvislaUnosMKP::ComputeUnderProgress() {
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  // With nothing to run there was no stop either, so the caller carries on.
  if (!analysis || !stage) return true;
  // The windows go on drawing the record while the analysis runs: it fills a copy, which the
  // record takes over at the end; the document is only read meanwhile.
  std::unique_ptr<TVeltObject> object = analysis->Clone(0);
  auto* copy = dynamic_cast<TQL_MKP_Pilota_SvislaUnos*>(object.get());
  if (!copy) return true;
  TMKPProgressWindow window(this);
  // Recompute has set the wait cursor; the arrow goes on top of it so that the progress window can
  // be used with the mouse. Qt keeps these cursors on a stack, so each exit, the exception
  // included, must take off exactly one.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  try {
    window.Run([&] { stage->AnalyseSvislaUnosMKP(*copy, &window); });
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  if (copy->Vysledek == TPilotaFaze::kMKPPreruseno) {
    // The copy is dropped, so the record keeps its earlier results and Spocteno stays false. The
    // pointer stops Recompute from starting the run again at each redraw, until FE_ChangedValue
    // clears it.
    Stopped = analysis;
    return false;
  }
  Stopped = nullptr;
  analysis->TakeResults(*copy);
  return true;
}

// Passes the record shown to AddVypocet, or null when the list is empty. The tabs are refilled
// before ShowAnalysis, which limits its number by the count of tabs, and the last number selects
// the new record.
void TSubForm_SvislaUnosMKP::BB_Posouzeni_AddClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!stage) return;
  stage->GetMKPSvislaUnos().AddVypocet(CurrentAnalysis());
  FillTabs();
  ShowAnalysis(stage->GetMKPSvislaUnos().GetCount());
  Document->SvislaUnosChanged();
}

void TSubForm_SvislaUnosMKP::BB_Posouzeni_DelClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  if (!stage || !analysis) return;
  // Read before Delete, as the record can no longer be looked up afterwards.
  const std::int32_t number = CurrentNumber();
  stage->GetMKPSvislaUnos().Delete(analysis);
  FillTabs();
  // The record that moved into the gap is shown, or the new last one: deleting number 3 of 3 shows
  // 2, deleting 2 of 3 shows the former 3. After the last record is gone the number is 0 and
  // ShowAnalysis empties and disables the controls.
  ShowAnalysis(std::min(number, stage->GetMKPSvislaUnos().GetCount()));
  Document->SvislaUnosChanged();
}

// A changed input makes the results out of date: clearing Spocteno forces a new run in Recompute,
// and clearing Stopped allows one for a record whose run was broken off. StoreControls must come
// first, because ShowAnalysis fills the controls from the record.
void TSubForm_SvislaUnosMKP::FE_ChangedValue() {
  TQL_MKP_Pilota_SvislaUnos* analysis = CurrentAnalysis();
  if (Updating || !analysis) return;
  StoreControls();
  analysis->Spocteno = false;
  Stopped = nullptr;
  ShowAnalysis(CurrentNumber());
  Document->SvislaUnosChanged();
}

// Changing the display leaves Spocteno and Stopped alone, so a computed analysis is drawn another
// way without a new run, and a stopped one is not started again.
void TSubForm_SvislaUnosMKP::RB_MezniZatezKrivkaClick() {
  if (Updating || !CurrentAnalysis()) return;
  StoreControls();
  ShowAnalysis(CurrentNumber());
  Document->SvislaUnosChanged();
}

void TSubForm_SvislaUnosMKP::BB_PodrobneClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!stage || !CurrentAnalysis()) return;
  // The same computation that Recompute calls with a null output writes its text into the preview
  // here.
  ShowRecordPreview([&](report::IVeltVystup* Output) { stage->ComputeSvislaUnosMKP(CurrentNumber(), Output, nullptr); }, "Svislá únos. MKP",
                    OnShowPreview, 600, 500);
  Recompute();
}

// The loads and the pile may have changed while the form was hidden, so the list of loads and the
// depth limit are rebuilt at each showing before an analysis is displayed.
void TSubForm_SvislaUnosMKP::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  velt::ScopedFlag updatingGuard(Updating);
  CX_ZatezStavy->clear();
  CX_ZatezStavy->addItem(Q("Automaticky vybírat maxima"));
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (stage) {
    const TSedZatizeniList& loads = stage->GetZatizeni();
    for (std::int32_t i = 0; i < loads.GetCount(); ++i)
      CX_ZatezStavy->addItem(QString::fromStdString(loads.GetItem(loads.GetBaseIndex() + i)->Nazev));
  }
  if (Document)
    QuantityEntry(FE_HloubkaProSmyk, ql_unit::kMainLength,
                  {.KeepFormat = true, .Range = TFieldRange{0, Document->GetGeometrie().DelkaZivira}});
  // Filling the list is over; ShowAnalysis below raises the flag again for its own work.
  updatingGuard.Release();
  if (!stage) return;
  if (stage->GetMKPSvislaUnos().GetCount() > 0) {
    FillTabs();
    ShowAnalysis(1);
  } else {
    // A stage without an analysis gets its first one when the form is shown, and the document is
    // told of the change.
    BB_Posouzeni_AddClick();
  }
}

void TSubForm_SvislaUnosMKP::hideEvent(QHideEvent* Event) {
  QWidget::hideEvent(Event);
  // The courses display hid the input view.
  if (MainView && !MainView->isVisibleTo(MainView->parentWidget())) {
    // Gives the input view back when the form is left, since otherwise it would stay hidden for
    // whatever is shown next.
    MainView->show();
    if (OnViewsLaidOut) OnViewsLaidOut();
  }
}
