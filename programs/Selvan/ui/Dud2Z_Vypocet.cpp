/*
 * Runs the analysis of the current stage and shows it as drawing and text. The frame lets the
 * stage compute when its state says it is not computed, then hands copies of the result curves to
 * the main layer, which draws them beside a scheme of the structure; the second layer draws limit
 * pressures and deformation straight from the stage. Page and drawing options live in the stage's
 * TDud2_Vypocet: LoadControls copies them to the buttons, StoreControls copies them back, and the
 * updating flag keeps the first from triggering click handling. Old curves are cleared before a
 * run and rebuilt after it. Two settings pages edit the layers' colours from tables.
 */
#include "Dud2Z_Vypocet.h"

#include "Dlg_Barvy.h"
#include "Dud2Z_Dlg_1Iterace.h"
#include "Dud2Z_Supp.h"
#include "Dud2_Base.h"
#include "FClasses.h"
#include "ScopedFlag.h"
#include "String_Common.h"
#include "VGLGraph.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "OutputStyles.h"
#include "QLZ_GrSupp.h"
#include "QL_Kotvy.h"
#include "QL_NumSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "QL_VystupyMKP.h"
#include "RichEdit98X.h"
#include "TL_Riruz.h"
#include "TL_Voda.h"
#include "VGLLines.h"
#include "VGLUtil.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "VeltVystup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "Dud2Z_Vypocet";
constexpr TColor kNoAxis = 0x1FFFFFFF;

// Both layer classes are registered during static initialisation.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Vypocet::StaticClass());
  RegisterGDESchemaLayer(TLayer_Vypocet_Vystup::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The quantities of the labels: the shared objects' formats where they have one, the deformation
// in millimetres and the subgrade modulus in MN/m³ as the frames enter them.
enum TQuantity { kLength, kForce, kPressure, kMoment, kShear, kDeformation, kModulus };

// Force and pressure take the unit of the shared format, and fall back to kN and kPa when that is
// empty. The units of the last four quantities are fixed and must match the plain numbers ValueOf
// prints for them.
std::string UnitOf(TQuantity Quantity) {
  switch (Quantity) {
    case kLength: return dud2z::LengthUnitName();
    case kForce: return QuantityUnit(ql_unit::kForce).empty() ? "kN" : QuantityUnit(ql_unit::kForce);
    case kPressure: return QuantityUnit(ql_unit::kStress).empty() ? "kPa" : QuantityUnit(ql_unit::kStress);
    case kMoment: return "kNm/m";
    case kShear: return "kN/m";
    case kDeformation: return "mm";
    case kModulus: return "MN/m3";
  }
  return {};
}

// Length, force and pressure use the shared number formats; the other quantities get two decimals.
std::string ValueOf(TQuantity Quantity, double Value) {
  switch (Quantity) {
    case kLength: return QuantityText(ql_unit::kMainLength, Value);
    case kForce: return QuantityText(ql_unit::kForce, Value);
    case kPressure: return QuantityText(ql_unit::kStress, Value);
    default: break;
  }
  char buffer[64];
  // Values that would round to zero are set to zero first: -0.003 prints "0.00", not "-0.00".
  std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(Value) < 0.005 ? 0.0 : Value);
  return buffer;
}

std::string WithUnit(TQuantity Quantity, double Value) { return ValueOf(Quantity, Value) + " " + UnitOf(Quantity); }

// World tag 0 gets a pen of width zero, the other tags a real width of 0.1 mm.
TUnitsValue NormalPen(const TWorld& World) {
  return World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM};
}

// Gives the sign by which a caption steps away from the top edge for each of the two axis modes;
// any other mode is an internal error.
double AxisSign(const TWorld& World) {
  switch (World.GetAxisModeA()) {
    case 0: return 1;
    case 1: return -1;
    default: RaiseInternalError(kUnit, 2);
  }
}

// Works on a copy of the shared note font, so the height set here does not reach its other users.
TTextFont LabelFont(double Height) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{Height, unMM};
  return font;
}

// The title and two lines above Rect's top edge: the third text one text height beyond it, the
// second two heights, the title three, bold and underlined.
void DrawCaption(TWorld& World, const TXYRect& Rect, TColor Labels, TColor Title, const std::string& First,
                 const std::string& Second, const std::string& Third) {
  TTextFont font = SharedTextFont(kNoteFont);
  // World tag 3 gets captions one unit smaller, 3 becoming 2; a font of height 1 or less is left
  // alone so that the height stays above zero.
  if (World.Tag() == 3 && font.Height.Value > 1) font.Height.Value -= 1;
  World.SetTextAngle(0);
  World.SetTextFont(font);
  World.SetTextAlign(TextAlign(1, 4));
  // Measured after the font is set, so the line spacing follows its size. With top 0, sign -1 and
  // a height of 0.3 the lines stand at -0.3, -0.6 and -0.9. An empty text leaves its line blank
  // and the title does not move down.
  const double t = World.TextHeight("0"), sign = AxisSign(World);
  const double x = (Rect.X1 + Rect.X2) / 2, top = Rect.Y1;
  World.SetTextFontColor(Labels);
  if (!Third.empty()) World.TextOutXY(TXYPt{x, top + sign * t}, Third, true);
  if (!Second.empty()) World.TextOutXY(TXYPt{x, top + 2 * sign * t}, Second, true);
  World.SetTextFontColor(Title);
  World.SetTextFontStyle(fsBold | fsUnderline);
  World.TextOutXY(TXYPt{x, top + 3 * sign * t}, First, true);
  // Style and alignment are put back for the next drawing step; font and colour are not, so
  // callers set those again.
  World.SetTextFontStyle(0);
  World.SetTextAlign(TextAlign(0, 0));
}

// A copy of Row with its significant points marked, for the courses.
std::unique_ptr<TQLRadaBodu> MarkedCopy(const TQLRadaBodu& Row) {
  // The marks go on a copy and the stage's own curve stays as computed.
  std::unique_ptr<TQLRadaBodu> copy = Row.CloneRow();
  copy->MarkBreakPoints();
  return copy;
}

// The wall length (at least a little, so that an empty wall draws nothing odd).
double WallLength(const TDud2Base& Document) { return std::max(Document.GetGeometrie().DelkaSteny, 1e-3); }

// Item 0 of both layers: the square of side L in which the wall runs down at x = 0.
void DrawExtent(TWorld& World, const TDud2Base& Document) {
  // Two dots at opposite corners are enough to span the square: for L = 10 they stand at (-5, 0)
  // and (5, 10). Item 0 is the one item with an extent in either layer, so these dots decide what
  // the view is fitted to.
  const double L = WallLength(Document);
  World.SetPenColor(0x000000);
  World.DotXY(TXYPt{-L / 2, 0}, true);
  World.DotXY(TXYPt{L / 2, L}, true);
}

// The structure scheme in Column (depth 0 at its top, L at its bottom): wall, terrain, excavation,
// interfaces, fill, water, and in the main view the anchors and supports with their results.
void DrawScheme(TWorld& World, const TXYRect& Column, const TDud2Base& Document, const TNastaveniDud2_Vypocet& S,
                bool MainView) {
  const TDud2Faze* stage = Document.GetAktDud2Faze();
  if (!stage) return;
  const TDud2_Vypocet& v = stage->GetVypocet();
  // Results are written just for a computed stage; the structure itself is drawn in any state.
  const bool computed = v.Stav == TDud2_Vypocet::kSpocteno;
  const double L = WallLength(Document);
  const double x1 = std::min(Column.X1, Column.X2), x2 = std::max(Column.X1, Column.X2);
  // h is the signed world height of one unit of depth, so the scheme works with the vertical axis
  // either way up. For Y1 = 0, Y2 = 24 and L = 12 it is 2 and up is -1; with Y1 and Y2 exchanged
  // both signs turn.
  const double y1 = Column.Y1, h = (Column.Y2 - Column.Y1) / L, up = h >= 0 ? -1.0 : 1.0;
  // The wall stands at xm, with the excavation on its left and the soil behind it on its right; w
  // is the width of either side.
  const double xm = (x1 + x2) / 2, w = (x2 - x1) / 2;
  auto y = [&](double Depth) { return y1 + Depth * h; };
  const TUnitsValue bold{0.8, unMM};
  World.SetPenColor(0xFFFFFF);
  World.SetPenStyle(psSolid);
  World.SetTextFont(LabelFont(v.VelikostPopisu));

  World.SetPenWidth(bold);
  World.SetPenColor(S.BarvaKonstrukce);
  World.LineXY(dfPen, TXYPt{xm, y(L)}, TXYPt{xm, y(0)}, true);

  // Terrain behind the wall; its offsets are world lengths.
  const TTLRiruz& terrain = stage->GetRiruz();
  World.SetPenColor(S.BarvaRiruz);
  // S divides below, so zero is replaced by 1. An even slope rises w / n across its side: w = 4
  // and n = 2 give 2.
  const double n = terrain.S != 0 ? terrain.S : 1.0, b = terrain.D;
  switch (terrain.Typ) {
    case TTLRiruz::kRovny: World.LineXY(dfPen, TXYPt{xm, y1}, TXYPt{x2, y1}, true); break;
    case TTLRiruz::kSklon: World.LineXY(dfPen, TXYPt{xm, y1}, TXYPt{x2, y1 + up * w / n}, true); break;
    case TTLRiruz::kNasep:
    case TTLRiruz::kVykop: {
      // e is the rise at the ramp's end, or at the column's edge if that comes first. With w = 4
      // and n = 2, b = 2 gives a rise of 1 over two units and then level ground, while b = 6 gives
      // a ramp cut off at the edge with a rise of 2.
      double e = w <= b ? w / n : b / n;
      // A cut uses the same two shapes with the ramp going down.
      if (terrain.Typ == TTLRiruz::kVykop) e = -e;
      if (w <= b) {
        World.LineXY(dfPen, TXYPt{xm, y1}, TXYPt{x2, y1 + up * e}, true);
      } else {
        World.LineXY(dfPen, TXYPt{xm, y1}, TXYPt{xm + b, y1 + up * e}, true);
        World.LineXY(dfPen, TXYPt{xm + b, y1 + up * e}, TXYPt{x2, y1 + up * e}, true);
      }
      break;
    }
    default: break;
  }
  const TDud2_Hloubeni& pit = stage->GetHloubeni();
  const double H = pit.HloubkaJamy;
  // The excavation bottom is drawn with the terrain's pen, from the left edge to the wall.
  World.LineXY(dfPen, TXYPt{x1, y(H)}, TXYPt{xm, y(H)}, true);

  World.SetPenWidth(NormalPen(World));
  World.SetPenColor(S.BarvaRozhrani);
  const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
  // The first interface of the list is passed over.
  for (std::int32_t i = interfaces.GetBaseIndex() + 1; i <= interfaces.GetLastIndex(); ++i) {
    const double z = interfaces.GetRozhrani(i)->Hloubka;
    // Soil above the excavation bottom is gone in front of the wall, so such an interface ends at
    // the wall. With H = 5 one at 3 stops at xm and one at 7 crosses to the left edge.
    World.LineXY(dfPen, TXYPt{x2, y(z)}, TXYPt{z < H ? xm : x1, y(z)}, true);
  }
  // The fill lies on the excavation bottom: with H = 5 and a thickness of 1 the box runs from
  // depth 4 to 5. The first corner is repeated because the polyline does not close itself.
  if (pit.Navazka) {
    const double T = pit.MocnostVrstvy;
    const TXYPt corners[] = {{x1, y(H - T)}, {xm, y(H - T)}, {xm, y(H)}, {x1, y(H)}, {x1, y(H - T)}};
    World.PolylinePts(dfPen, corners, true);
  }

  const TTLVoda& water = stage->GetVoda();
  World.SetPenColor(S.BarvaVoda);
  // With pore pressure given, the saturation levels are drawn, dotted; otherwise the water levels,
  // dashed.
  const bool pores = water.Typ == TTLVoda::kPorovyTlak;
  // Types 1 to 4 have a level behind the wall, and types 1, 3 and 4 also one in front; type 2 has
  // water behind the wall alone.
  if (water.Typ >= 1 && water.Typ <= 4) {
    World.SetPenStyle(pores ? psDot : psDash);
    const double z = pores ? water.NasyceniZa : water.HladinaZa;
    World.LineXY(dfPen, TXYPt{x2, y(z)}, TXYPt{xm, y(z)}, true);
  }
  if (water.Typ == 1 || water.Typ == 3 || water.Typ == 4) {
    World.SetPenStyle(pores ? psDot : psDash);
    const double z = pores ? water.NasyceniPred : water.HladinaPred;
    World.LineXY(dfPen, TXYPt{x1, y(z)}, TXYPt{xm, y(z)}, true);
  }
  World.SetPenStyle(psSolid);
  // The second layer's scheme ends here, without anchors, supports or values.
  if (!MainView) return;

  const TVystupy_MKP& results = *v.VysledkyMKP;
  World.SetPenWidth(NormalPen(World));
  World.SetPenColor(S.BarvaKotvy);
  World.SetTextFontColor(S.BarvaKotvy);
  const double t = w / 20;
  // Anchors and supports close in depth would write their values over each other ("78.19" over
  // "79.34"), a value right of the wall against the one left of it: a value that would run into
  // one written before stands a line further off its point, first below, then above, until clear.
  // Nor does a value stand where a line drawn before runs through it (on the Kh page the modulus's
  // curve crosses the scheme): it moves off the wall along its anchor's or support's level, a line
  // at a time up to half the column's half; where no such place is clear it keeps the nearest
  // place clear of the texts.
  const double line = std::fabs(World.TextHeight("0"));
  // Shared by anchors and supports, so the values of one also keep clear of the other's.
  std::vector<TXYRect> placed;
  // Tests a text at P under the current font and alignment, against earlier texts and, if OfLines
  // is set, against drawn lines too. Font and alignment must therefore be set before it is called.
  const auto clear = [&](TXYPt P, const std::string& Text, bool OfLines) {
    const TXYRect r = World.TextRectXY(P, Text);
    return !LabelRunsInto(World, r, placed) && (!OfLines || !World.StrikesText(r));
  };
  const auto writeClear = [&](TXYPt At, const std::string& Text) {
    // Right-aligned text stands left of the wall and moves left, other text moves right, so a
    // value never slides across the wall.
    const double away = World.GetTextAlign().Horizontal == 2 ? -1.0 : 1.0;
    std::optional<TXYPt> at;
    // First pass, sideways along the level: with w = 4 and a line of 0.4 it tries shifts of 0, 0.4
    // and so on up to 2, and takes the first place clear of both texts and lines.
    for (int j = 0; !at && j * line <= w / 2; ++j)
      if (const TXYPt q{At.X + away * j * line, At.Y}; clear(q, Text, true)) at = q;
    TXYPt p = At;
    // Second pass, reached when the first finds nothing, and it minds texts alone. The shifts go
    // +1, -1, +2, -2 and on to -6 lines; after the twelfth step the place is used as it is, so
    // that a value is written in any case.
    for (int i = 1; i <= 12 && !at && !clear(p, Text, false); ++i)
      p.Y = At.Y + (i % 2 ? 1 : -1) * ((i + 1) / 2) * line;
    if (at) p = *at;
    // The final rectangle is recorded before the next value looks for its place.
    placed.push_back(World.TextRectXY(p, Text));
    World.TextOutXY(p, Text, true);
  };
  const TQLKotvaList& anchors = stage->GetKotvy();
  for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
    const TQLKotva& a = *anchors.GetKotva(k);
    const double Y = y(a.Pocatek.Y);
    World.SetPenStyle(psDot);
    // The dotted line marks the anchor's level and the short stroke across its left end the head;
    // t, a twentieth of the half width, sizes both.
    World.LineXY(dfPen, TXYPt{xm - t, Y}, TXYPt{xm + w / 2, Y}, true);
    World.SetPenStyle(psSolid);
    TXYPt l, r;
    PerpendicularOffsetPoints(TXYPt{xm - t, Y}, TXYPt{xm + w / 2, Y}, 0, t, t, l, r);
    World.LineXY(dfPen, l, r, true);
    if (computed) {
      double d = 0;
      results.Deformace->TryYAt(a.Pocatek.Y, d);
      // Deformation goes left of the wall and force right of it. The blank added to each text
      // keeps it off its point, and the alignment also steers the direction in which writeClear
      // moves.
      World.SetTextAlign(TextAlign(2, 2));
      writeClear(TXYPt{xm - t, Y}, WithUnit(kDeformation, d) + " ");
      World.SetTextAlign(TextAlign(0, 4));
      writeClear(TXYPt{xm, Y}, " " + WithUnit(kForce, a.Sila));
    }
  }
  World.SetTextAlign(TextAlign(0, 0));

  // The font before its colour: the font brings a colour of its own.
  World.SetPenColor(S.BarvaPodpory);
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextFontColor(S.BarvaPodpory);
  const TDud2_PodporyList& supports = stage->GetPodpory();
  const TUnitsValue size{4, unMM}, gap{1, unMM};
  for (std::int32_t k = supports.GetBaseIndex(); k <= supports.GetLastIndex(); ++k) {
    const TDud2_Podpora& p = *supports.GetItem(k);
    const TXYPt at{xm, y(p.Hloubka)};
    DrawSupportSymbolCore(World, 0, 1, at, size, size, gap, 90, 0, std::string(), true);
    // The symbol (its point on the wall, its base 4 mm off it) is no place for a value.
    const double side = World.MMToWorld(size.Value);
    World.RegisterTextRect(TXYRect{at.X, at.Y - side / 2, at.X + side, at.Y + side / 2});
    if (computed) {
      // The deformation stands where the symbol writes its label, kept clear of the values like them.
      const TWorldPt labelAt = SupportSymbolLabelAt(World, 0, 1, at, size, size, gap, 90, 0);
      writeClear(World.ResolveWorldPt(labelAt), WithUnit(kDeformation, p.Deformace));
      World.SetTextAlign(TextAlign(0, 2));
      writeClear(at, " " + WithUnit(kForce, p.Sila));
      // Put back within the loop, because the next support's deformation is written with this
      // alignment.
      World.SetTextAlign(TextAlign(0, 0));
    }
  }
}

// The rows of one side of the wall in one column with a common scale.
void DrawKhRows(TWorld& World, const TXYRect& Rect, const std::vector<const TQLRadaBodu*>& Rows,
                const std::vector<TColor>& Colours, const TColorSet& Base, std::uint32_t Flags, std::int32_t Scale) {
  // Colours is read with the same index as Rows and must be at least as long. A missing or empty
  // row is skipped, and the common Scale keeps the remaining ones comparable.
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    if (!Rows[i] || Rows[i]->GetCount() == 0) continue;
    TXYPtList points;
    // Points are numbered from 1.
    for (std::int32_t k = 1; k <= Rows[i]->GetCount(); ++k) points.Add(TXYPt{Rows[i]->GetPoint(k).X, Rows[i]->GetPoint(k).Y});
    TQLRadaBodu row;
    row.AssignXYPtList(points);
    // Marks are set on this local row, not on the stage's.
    row.MarkBreakPoints();
    TColorSet colours = Base;
    colours[csCurve] = Colours[i];
    // The two scales are handed back by the call and not needed here.
    double sx = 1, sy = 1;
    DrawProfilColumn(World, Rect, row, sx, sy, UnitOf(kModulus), colours, Flags, Scale);
  }
}

// A missing or empty row counts as 0, so callers can take a maximum over rows that have not been
// computed.
double MaxAbs(const TQLRadaBodu* Row) { return Row && Row->GetCount() > 0 ? Row->MaxAbsY() : 0.0; }

}  // namespace

// --- TLayer_Vypocet -------------------------------------------------------------------------------

TLayer_Vypocet::TLayer_Vypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDud2_Vypocet>()) {
  (void)unitStarted;
  // The scheme and the diagrams stand in columns across the view's area.
  SetAttributes((Attributes() & ~laAutoGetExtent) | laFitsView);
}

TLayer_Vypocet::~TLayer_Vypocet() = default;

// Without the copies items 2 and 3 draw nothing, and item 1 shrinks to the bare scheme unless an
// iteration is under way. The frame calls this before a run and on hiding.
void TLayer_Vypocet::ClearRows() {
  Zobrazit = false;
  Rada1.reset();
  Rada2.reset();
}

// The modulus page has the extent and one wide column; the other pages have the extent, the scheme
// and two diagrams. The page comes from the frame, so without one there are no items.
std::int32_t TLayer_Vypocet::GetItemCount() {
  if (!Document || !Frame) return 0;
  return Frame->Page() == kStrankaKhZirer ? 2 : 4;
}

// Columns and captions are laid out from the shown area itself, so they must not count when that
// area is worked out.
std::unique_ptr<TXYExtent> TLayer_Vypocet::GetItemExtent(TWorld* World, std::int32_t Item) {
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  return nullptr;
}

void TLayer_Vypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document || !Frame) return;
  if (Item < 0 || Item > 3) RaiseInternalError(kUnit, 8);
  const TDud2Faze* stage = Document->GetAktDud2Faze();
  if (!stage) return;
  const TDud2_Vypocet& v = stage->GetVypocet();
  const TNastaveniDud2_Vypocet& S = *Settings;
  if (Item == 0) {
    DrawExtent(*World, *Document);
    return;
  }
  const std::int32_t page = Frame->Page();
  const TXYRect shown = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  // D is the width of the whole drawing area and W that of the fitted part; the difference is the
  // side margins.
  const double D = std::fabs(whole.X2 - whole.X1), W = std::fabs(shown.X2 - shown.X1);
  const double g = page == kStrankaKhZirer ? (D - W) * 0.5 : (D - W) * 2;
  // Three columns and two gaps of g / 2 fill W exactly. With D = 13 and W = 12, g is 2 and c is
  // 3.33; the columns start at 0, 4.33 and 8.67, and the last one ends at 12. The modulus page has
  // a single column, narrowed by half the margins.
  const double c = page == kStrankaKhZirer ? W - g : (W - g) / 3;
  const double left = std::min(shown.X1, shown.X2);
  auto column = [&](int K) {
    const double x = left + K * (g / 2 + c);
    return TXYRect{x, shown.Y1, x + c, shown.Y2};
  };
  // A base set of diagram flags; the stage's drawing options then take bits away or add them.
  std::uint32_t flags = 0x05ED;
  if (v.GetKresba(TDud2_Vypocet::kNekreslitHodnoty)) flags &= ~pfEveryPoint;
  // Marking significant points takes the place of marking every point, so both bits are never set
  // together here.
  if (v.GetKresba(TDud2_Vypocet::kKreslitVyznamne)) flags = (flags & ~pfEveryPoint) | pfBreakPoints;
  if (!v.GetKresba(TDud2_Vypocet::kSrafovat)) flags &= ~pfHatch;
  if (v.GetKresba(TDud2_Vypocet::kPrubehySilne)) flags |= pfThick;
  const double L = WallLength(*Document);
  const std::string length = "Délka konstrukce = " + WithUnit(kLength, L);
  World->SetPenWidth(NormalPen(*World));
  World->SetTextHeight(TUnitsValue{static_cast<double>(v.VelikostPopisu), unMM});

  if (Item == 1) {
    // The column from depth 0 at its top edge to L at its bottom edge.
    TXYRect scheme = column(0);
    // During an analysis the frame has cleared Zobrazit, but the iteration state still lets the
    // modulus curves through, so they can be seen while the user is asked how to go on.
    if (Zobrazit || v.Stav == TDud2_Vypocet::kIterace) {
      if (page == kStrankaKhZirer) {
        const bool iterating = v.Stav == TDud2_Vypocet::kIterace;
        // These are plain pointers into the stage's results and serve for this call alone.
        std::vector<const TQLRadaBodu*> front{v.ModulPred.get()}, back{v.ModulZa.get()};
        std::vector<TColor> colours{S.BarvaKh};
        // While iterating, the Stary and Novy curves join the modulus itself. The three lists must
        // keep the same order, as curves and colours are matched by index.
        if (iterating) {
          front = {v.ModulPred.get(), v.ModulPredStary.get(), v.ModulPredNovy.get()};
          back = {v.ModulZa.get(), v.ModulZaStary.get(), v.ModulZaNovy.get()};
          colours = {S.BarvaKh, S.BarvaKo, S.BarvaKn};
        }
        double largest = 0;
        for (const auto* r : front) largest = std::max(largest, MaxAbs(r));
        for (const auto* r : back) largest = std::max(largest, MaxAbs(r));
        // One scale serves both sides and all curves, so that the halves can be compared. A
        // largest value below 0.5 rounds to 0 here, and the calls below hold the scale at 1 or
        // more.
        const std::int32_t scale = WholeScale(RoundUpToScaleStep(std::round(largest)));
        const TColorSet base =
            MakeColorSet(S.BarvaKh, S.BarvaPopisyKh, S.BarvaPopisyKh, kNoAxis, S.BarvaMeritkoKh, S.BarvaVyplnKh);
        World->SetTextFont(LabelFont(v.VelikostPopisu));
        if (largest > 0) {
          // The scale under the two halves writes its end values and unit centred on the column's
          // edges, in the labels' size: the column keeps half of the wider one (and a clearance)
          // inside the canvas at either edge, or the view's narrow left margin cuts them.
          const double half = ScaleBarEndHalfWidth(*World, std::max(scale, 1), UnitOf(kModulus)) +
                              World->MMToWorld(kTextClearanceMM);
          const double canvasLeft = std::min(whole.X1, whole.X2), canvasRight = std::max(whole.X1, whole.X2);
          const double x1 = std::min(scheme.X1, scheme.X2), x2 = std::max(scheme.X1, scheme.X2);
          // On a canvas from 0 to 10 with half = 0.6, a column from 0.2 to 9.9 becomes 0.6 to 9.4.
          // The second bound is also kept from falling left of the first, so a very narrow canvas
          // gives width 0, not a reversed column.
          scheme.X1 = std::max(x1, canvasLeft + half);
          scheme.X2 = std::max(scheme.X1, std::min(x2, canvasRight - half));
        }
        DrawCaption(*World, scheme, S.BarvaPopisyKh, S.BarvaNadpisKh, "Modul reakce podloží", length, "");
        // DrawCaption has left its own font set, so the label font is chosen again for the curves.
        World->SetTextFont(LabelFont(v.VelikostPopisu));
        const double mid = (scheme.X1 + scheme.X2) / 2;
        if (largest > 0) {
          // The front curves take the left half, mirrored, and the back curves the right half, so
          // both start at the wall in the middle. The centring flag is removed for both, since
          // each half has its zero at an edge.
          DrawKhRows(*World, TXYRect{scheme.X1, scheme.Y1, mid, scheme.Y2}, front, colours, base,
                     (flags | pfMirrored) & ~pfCentred, std::max(scale, 1));
          DrawKhRows(*World, TXYRect{mid, scheme.Y1, scheme.X2, scheme.Y2}, back, colours, base,
                     flags & ~(pfMirrored | pfCentred), std::max(scale, 1));
        }
      } else {
        DrawCaption(*World, scheme, S.BarvaPopisyKonstrukce, S.BarvaNadpisKonstrukce, "Geometrie konstrukce", length,
                    "");
        World->SetPenWidth(NormalPen(*World));
        // The bar shows the length that the column's width stands for at the depth scale: L = 10
        // drawn 20 high with a column 6 wide gives 3.
        DrawScaleBar(*World, TXYPt{(scheme.X1 + scheme.X2) / 2, scheme.Y2}, true, true, 21, 0,
                     S.BarvaMeritkoKonstrukce, UnitOf(kLength), false, L * std::fabs(c) / std::fabs(scheme.Y2 - scheme.Y1), c);
      }
    }
    // Drawn after the curves on purpose: the values in the scheme can avoid just those lines that
    // are already there.
    DrawScheme(*World, scheme, *Document, S, true);
    return;
  }
  // Without a prepared copy there is nothing to show, for example between clearing and the end of
  // a run.
  TQLRadaBodu* row = Item == 2 ? Rada1.get() : Rada2.get();
  if (!row) return;
  // Item 2 goes to the middle column and item 3 to the right one.
  const TXYRect rect = column(Item - 1);
  const TVystupy_MKP& r = *v.VysledkyMKP;
  std::string title, second;
  TQuantity quantity = kMoment;
  // Titles, units and maxima here must match the curves that PrepareResultRows puts in Rada1 and
  // Rada2 for the same page.
  if (page == kStrankaVnitrniSily) {
    quantity = Item == 2 ? kMoment : kShear;
    title = Item == 2 ? "Ohybový moment" : "Posouvající síla";
    // The maximum is the largest absolute value of the stage's own curve, so it shows no sign.
    second = (Item == 2 ? "Max. M = " : "Max. Q = ") + WithUnit(quantity, MaxAbs(Item == 2 ? r.Moment.get() : r.Posouvajici.get()));
  } else {
    quantity = Item == 2 ? kDeformation : kPressure;
    title = Item == 2 ? "Deformace konstrukce" : "Tlak na konstrukci";
    second = (Item == 2 ? "Max. def. = " : "Max. tlak = ") + WithUnit(quantity, MaxAbs(Item == 2 ? r.Deformace.get() : r.Napeti.get()));
  }
  DrawCaption(*World, rect, S.BarvaPopisyVnitrniSily, S.BarvaNadpisVnitrniSily, title, second, "");
  World->SetPenWidth(NormalPen(*World));
  World->SetTextFont(LabelFont(v.VelikostPopisu));
  const TColorSet colours = MakeColorSet(S.BarvaVnitrniSily, S.BarvaPopisyVnitrniSily, S.BarvaPopisyVnitrniSily,
                                         S.BarvaOsaVnitrniSily, S.BarvaMeritkoVnitrniSily, S.BarvaVyplnVnitrniSily);
  double sx = 1, sy = 1;
  // Each diagram passes -1 instead of a common scale: the two columns hold different quantities
  // and need not be comparable.
  DrawProfilColumn(*World, rect, *row, sx, sy, UnitOf(quantity), colours, flags, -1);
}

// --- TLayer_Vypocet_Vystup ------------------------------------------------------------------------

TLayer_Vypocet_Vystup::TLayer_Vypocet_Vystup(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDud2_Vypocet>()) {
  SetAttributes((Attributes() & ~laAutoGetExtent) | laFitsView);
}

TLayer_Vypocet_Vystup::~TLayer_Vypocet_Vystup() = default;

// Needs no frame, as its content does not depend on the page: one item for the extent and one for
// the whole drawing.
std::int32_t TLayer_Vypocet_Vystup::GetItemCount() { return Document ? 2 : 0; }

std::unique_ptr<TXYExtent> TLayer_Vypocet_Vystup::GetItemExtent(TWorld* World, std::int32_t Item) {
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  return nullptr;
}

// Puts everything into one column: the scheme at the bottom, then the pressures, then the
// deformation and the caption. Pressures and deformation each have their own horizontal scale but
// share the depth scale.
void TLayer_Vypocet_Vystup::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document) return;
  if (Item == 0) {
    DrawExtent(*World, *Document);
    return;
  }
  if (Item != 1) RaiseInternalError(kUnit, 4);
  const TDud2Faze* stage = Document->GetAktDud2Faze();
  if (!stage) return;
  const TDud2_Vypocet& v = stage->GetVypocet();
  const TNastaveniDud2_Vypocet& S = *Settings;
  const double L = WallLength(*Document);
  const TXYRect shown = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  const double D = std::fabs(whole.X2 - whole.X1), W = std::fabs(shown.X2 - shown.X1);
  // The single column is narrowed by half the side margins, as on the modulus page of the main
  // layer.
  const double g = (D - W) * 0.5, left = std::min(shown.X1, shown.X2);
  const TXYRect column{left, shown.Y1, left + (W - g), shown.Y2};
  const double ys = (column.Y2 - column.Y1) / L;
  const double width = column.X2 - column.X1, middle = (column.X1 + column.X2) / 2;
  World->SetTextHeight(TUnitsValue{static_cast<double>(v.VelikostPopisu), unMM});
  DrawScheme(*World, column, *Document, S, false);

  const bool bold = v.GetKresba(TDud2_Vypocet::kPrubehySilne);
  // Pressures, on the scale of the pressure at rest behind the wall.
  const double range = v.KlidovyZa->GetCount() > 0 ? v.KlidovyZa->MaxY() - v.KlidovyZa->MinY() : 0.0;
  // The column's width stands for 2.6 times the rounded range, 1.3 to either side of the wall.
  // With p = 100 and a width of 13, a pressure of 100 is drawn 5 away from the middle, where 6.5
  // are available; larger pressures may run out of the column.
  const double p = RoundUpToScaleStep(range), s = 2.6 * p;
  // Also keeps the division below from meeting zero.
  if (s > 1e-5) {
    const double xs = width / s;
    // In these curves a point's X is the depth and its Y the value, so the two change places in
    // the drawing.
    auto at = [&](const TBodRady& P) { return TXYPt{middle + P.Y * xs, column.Y1 + P.X * ys}; };
    auto polyline = [&](const TQLRadaBodu& Row) {
      // A curve with fewer than two points draws nothing.
      for (std::int32_t k = 1; k < Row.GetCount(); ++k)
        World->LineXY(dfPen, at(Row.GetPoint(k)), at(Row.GetPoint(k + 1)), true);
    };
    World->SetPenStyle(psSolid);
    World->SetPenWidth(bold ? TUnitsValue{0.8, unMM} : NormalPen(*World));
    // The six limit curves are drawn in this order, so where two coincide the later one covers the
    // earlier.
    const std::pair<const TQLRadaBodu*, TColor> limits[] = {
        {v.AktivniPred.get(), S.BarvaAktivni}, {v.KlidovyPred.get(), S.BarvaKlidovy},
        {v.PasivniPred.get(), S.BarvaPasivni}, {v.AktivniZa.get(), S.BarvaAktivni},
        {v.KlidovyZa.get(), S.BarvaKlidovy},   {v.PasivniZa.get(), S.BarvaPasivni}};
    for (const auto& [row, colour] : limits) {
      World->SetPenColor(colour);
      polyline(*row);
    }
    // The pressure on the wall as a patterned line in its own colour.
    World->SetPenStyle(psDot);
    World->SetPenColor(S.BarvaTlak);
    World->SetBrushColor(S.BarvaTlak);
    TLine& pattern = SharedLineStyle(1);
    // The line style is a shared object: its attributes are kept here and put back after the last
    // segment, or other drawings would inherit this colour.
    const TGraphicAttr kept = pattern.Attr;
    pattern.Attr = MakeGraphicAttr(pattern.GetAttr().Size, S.BarvaTlak);
    // Has to follow the change of attributes, so that the segments are drawn with the new colour.
    pattern.Prepare(*World);
    for (const TQLRadaBodu* row : {v.TlakPred.get(), v.TlakZa.get()})
      for (std::int32_t k = 1; k < row->GetCount(); ++k)
        pattern.DrawSegment(*World, at(row->GetPoint(k)), at(row->GetPoint(k + 1)), 0, nullptr);
    pattern.Attr = kept;
    World->SetPenStyle(psSolid);
    World->SetPenWidth(NormalPen(*World));
    // Takes the same s and width that gave xs, so the bar agrees with the curves.
    DrawScaleBar(*World, TXYPt{middle, column.Y2}, true, true, 21, 0, S.BarvaMeritkoZirer, UnitOf(kPressure), false, s,
                 width);
  }

  // The deformation in the middle third of the column, with the offsets carried over.
  const TQLRadaBodu& deformation = *v.VysledkyMKP->Deformace;
  // The scale spans the rounded maximum to both sides. If the maximum is rounded up to 20, span is
  // 40; with a width of 12 the third is 4, and a deformation of 18 is drawn 1.8 from the middle.
  const double d = RoundUpToScaleStep(MaxAbs(&deformation)), span = 2 * d;
  if (span > 1e-5) {
    const double third = width / 3, xs = third / span;
    auto at = [&](const TBodRady& P) { return TXYPt{middle + P.Y * xs, column.Y1 + P.X * ys}; };
    World->SetPenStyle(psSolid);
    World->SetPenWidth(TUnitsValue{bold ? 0.8 : 0.4, unMM});
    World->SetPenColor(S.BarvaDeformace);
    for (std::int32_t k = 1; k < deformation.GetCount(); ++k)
      World->LineXY(dfPen, at(deformation.GetPoint(k)), at(deformation.GetPoint(k + 1)), true);
    World->SetPenStyle(psDot);
    World->SetPenWidth(NormalPen(*World));
    World->SetPenColor(0x00FFFF);
    // The carried-over offsets use the deformation's scale, so the two lines can be read against
    // each other.
    for (std::int32_t k = 1; k < v.PosunZa->GetCount(); ++k)
      World->LineXY(dfPen, at(v.PosunZa->GetPoint(k)), at(v.PosunZa->GetPoint(k + 1)), true);
    World->SetPenStyle(psSolid);
    // The second bar stands at the same point as the pressure bar but is a third as wide, in line
    // with the scale above.
    DrawScaleBar(*World, TXYPt{middle, column.Y2}, true, true, 21, 0, S.BarvaMeritkoZirer, UnitOf(kDeformation), false,
                 span, third);
  }
  DrawCaption(*World, column, S.BarvaPopisyZirer, S.BarvaNadpisZirer, "Zemní zirer + deformace", "", "");
}

// --- TSubForm_Vypocet -----------------------------------------------------------------------------

TSubForm_Vypocet::TSubForm_Vypocet(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vypocet"));
  setWindowTitle(Q("Posouzení"));
  setMinimumSize(740, 210);
  auto radio = [](QWidget* P, const char* Text, const char* Name) {
    auto* b = new QRadioButton(Q(Text), P);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  RB_KhZirer = radio(this, "&Kh + zirer", "RB_KhZirer");
  RB_VnitrniSily = radio(this, "&Vnitřní síly", "RB_VnitrniSily");
  RB_Deformace = radio(this, "&Deformace + napětí", "RB_Deformace");
  RB_KhZirer->setChecked(true);
  // Each set of choices is a group of its own: a radio button left to find its set among every
  // button of the frame could take one of another set for the checked one of its own, and a click
  // on the page shown would then uncheck it, leaving no page chosen.
  auto group = [this](std::initializer_list<QRadioButton*> Buttons) {
    auto* g = new QButtonGroup(this);
    g->setExclusive(true);
    for (QRadioButton* b : Buttons) g->addButton(b);
  };
  group({RB_KhZirer, RB_VnitrniSily, RB_Deformace});
  for (QRadioButton* b : {RB_KhZirer, RB_VnitrniSily, RB_Deformace}) {
    top->addWidget(b);
    // The clicked signal comes from the user and not from setChecked, so choosing a page in code
    // does not start the handler.
    connect(b, &QRadioButton::clicked, this, [this] { RB_KhZirerClick(); });
  }
  top->addStretch(1);
  BB_NovyVypocet = new QPushButton(Q("&Nový výpočet"), this);
  BB_NovyVypocet->setObjectName(QStringLiteral("BB_NovyVypocet"));
  BB_Podrobne = new QPushButton(Q("Po&drobně"), this);
  BB_Podrobne->setObjectName(QStringLiteral("BB_Podrobne"));
  top->addWidget(BB_NovyVypocet);
  top->addWidget(BB_Podrobne);
  connect(BB_NovyVypocet, &QPushButton::clicked, this, [this] { BB_NovyVypocetClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  auto* results = new QGroupBox(Q("Výsledky"), this);
  auto* r = new QVBoxLayout(results);
  RE_Vysledky = new report::TRichEdit98X(results);
  RE_Vysledky->setObjectName(QStringLiteral("RE_Vysledky"));
  r->addWidget(RE_Vysledky);
  body->addWidget(results, 1);

  GB_Kresba = new QGroupBox(Q("Kresba"), this);
  GB_Kresba->setObjectName(QStringLiteral("GB_Kresba"));
  auto* k = new QGridLayout(GB_Kresba);
  RB_KreslitVsechnyHodnoty = radio(GB_Kresba, "&Kreslit všechny hod.", "RB_KreslitVsechnyHodnoty");
  RB_NereslitHodnoty = radio(GB_Kresba, "&Nekreslit hodnoty", "RB_NereslitHodnoty");
  RB_KreslitVyznamneHodnoty = radio(GB_Kresba, "Kr&eslit významné", "RB_KreslitVyznamneHodnoty");
  RB_KreslitVsechnyHodnoty->setChecked(true);
  CB_Srafovat = new QCheckBox(Q("Šra&fovat"), GB_Kresba);
  CB_Srafovat->setObjectName(QStringLiteral("CB_Srafovat"));
  CB_PrubehySilne = new QCheckBox(Q("&Průběhy silně"), GB_Kresba);
  CB_PrubehySilne->setObjectName(QStringLiteral("CB_PrubehySilne"));
  // The three label sizes get a widget of their own that spans the five rows beside the other
  // options.
  auto* sizes = new QWidget(GB_Kresba);
  auto* s = new QVBoxLayout(sizes);
  s->setContentsMargins(0, 0, 0, 0);
  RB_PopisMaly = radio(sizes, "Popis - &malý", "RB_PopisMaly");
  RB_PopisStredni = radio(sizes, "Popis - &střední", "RB_PopisStredni");
  RB_PopisVelky = radio(sizes, "Popis - &velký", "RB_PopisVelky");
  RB_PopisStredni->setChecked(true);
  group({RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty});
  group({RB_PopisMaly, RB_PopisStredni, RB_PopisVelky});
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) s->addWidget(b);
  k->addWidget(RB_KreslitVsechnyHodnoty, 0, 0);
  k->addWidget(RB_NereslitHodnoty, 1, 0);
  k->addWidget(RB_KreslitVyznamneHodnoty, 2, 0);
  k->addWidget(CB_Srafovat, 3, 0);
  k->addWidget(CB_PrubehySilne, 4, 0);
  k->addWidget(sizes, 0, 1, 5, 1);
  body->addWidget(GB_Kresba);
  // All eight controls share one handler, because StoreControls reads the whole set whichever was
  // clicked.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_PrubehySilne,
           RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    connect(b, &QAbstractButton::clicked, this, [this] { RB_KreslitVsechnyHodnotyClick(); });
}

TSubForm_Vypocet::~TSubForm_Vypocet() = default;

// A document of another type becomes null, and the methods that need a stage then return early.
void TSubForm_Vypocet::SetDocument(TQLBase* Value) { Document = dynamic_cast<TDud2Base*>(Value); }

TDud2Faze* TSubForm_Vypocet::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }

TDud2_Vypocet* TSubForm_Vypocet::Vypocet() const {
  TDud2Faze* stage = Stage();
  return stage ? &stage->GetVypocet() : nullptr;
}

// Relies on the exclusive group keeping one page button checked; none checked is an internal
// error.
std::int32_t TSubForm_Vypocet::Page() const {
  if (RB_KhZirer->isChecked()) return kStrankaKhZirer;
  if (RB_VnitrniSily->isChecked()) return kStrankaVnitrniSily;
  if (RB_Deformace->isChecked()) return kStrankaDeformace;
  RaiseInternalError(kUnit, 10);
}

// Starts an analysis if the stage has none. Compute has then already written the text and the
// rows; the two calls after it also serve a stage whose result was ready.
void TSubForm_Vypocet::Refresh() {
  LoadControls();
  if (TDud2_Vypocet* v = Vypocet(); v && v->Stav == TDud2_Vypocet::kNespocteno) Compute();
  WriteResultsText();
  PrepareResultRows();
}

// Copies the stage's stored choices to the controls; StoreControls is its counterpart and must
// cover the same set.
void TSubForm_Vypocet::LoadControls() {
  TDud2_Vypocet* v = Vypocet();
  if (!v) return;
  const velt::ScopedFlag updatingGuard(updating_);
  switch (v->Stranka) {
    case kStrankaVnitrniSily: RB_VnitrniSily->setChecked(true); break;
    case kStrankaDeformace: RB_Deformace->setChecked(true); break;
    default: RB_KhZirer->setChecked(true); break;
  }
  // Follows the choice of page, because an unstable stage overrides it with the modulus page.
  UpdatePageButtons();
  // A new run is offered while Zadat is off, the same condition under which the results text
  // reports a number of iterations.
  BB_NovyVypocet->setVisible(!Stage()->GetModulKh().Zadat);
  // One of the three value options must be set in the stage; if several were, the first in this
  // order would win.
  if (v->GetKresba(TDud2_Vypocet::kKreslitVse))
    RB_KreslitVsechnyHodnoty->setChecked(true);
  else if (v->GetKresba(TDud2_Vypocet::kNekreslitHodnoty))
    RB_NereslitHodnoty->setChecked(true);
  else if (v->GetKresba(TDud2_Vypocet::kKreslitVyznamne))
    RB_KreslitVyznamneHodnoty->setChecked(true);
  else
    RaiseInternalError(kUnit, 6);
  CB_Srafovat->setChecked(v->GetKresba(TDud2_Vypocet::kSrafovat));
  CB_PrubehySilne->setChecked(v->GetKresba(TDud2_Vypocet::kPrubehySilne));
  // The stage stores the label height itself, and 3, 4 and 5 are the values the buttons can
  // express.
  switch (v->VelikostPopisu) {
    case 3: RB_PopisMaly->setChecked(true); break;
    case 4: RB_PopisStredni->setChecked(true); break;
    case 5: RB_PopisVelky->setChecked(true); break;
    default: RaiseInternalError(kUnit, 7);
  }
  // Margins and layout read the buttons, so they come after these have been set.
  ApplyMargins();
  AnalysisLayout();
}

void TSubForm_Vypocet::StoreControls() {
  TDud2_Vypocet* v = Vypocet();
  if (!v) return;
  if (RB_KhZirer->isChecked())
    v->Stranka = kStrankaKhZirer;
  else if (RB_VnitrniSily->isChecked())
    v->Stranka = kStrankaVnitrniSily;
  else if (RB_Deformace->isChecked())
    v->Stranka = kStrankaDeformace;
  else
    RaiseInternalError(kUnit, 15);
  // The three buttons form an exclusive group, so exactly one of these flags is stored as set,
  // which is what LoadControls expects.
  v->SetKresba(TDud2_Vypocet::kKreslitVse, RB_KreslitVsechnyHodnoty->isChecked());
  v->SetKresba(TDud2_Vypocet::kNekreslitHodnoty, RB_NereslitHodnoty->isChecked());
  v->SetKresba(TDud2_Vypocet::kKreslitVyznamne, RB_KreslitVyznamneHodnoty->isChecked());
  v->SetKresba(TDud2_Vypocet::kSrafovat, CB_Srafovat->isChecked());
  v->SetKresba(TDud2_Vypocet::kPrubehySilne, CB_PrubehySilne->isChecked());
  if (RB_PopisMaly->isChecked())
    v->VelikostPopisu = 3;
  else if (RB_PopisStredni->isChecked())
    v->VelikostPopisu = 4;
  else if (RB_PopisVelky->isChecked())
    v->VelikostPopisu = 5;
  else
    RaiseInternalError(kUnit, 13);
}

// An unstable stage has just the modulus page: the other two are disabled and the rows are
// prepared again, since the page may have changed. Any other state enables them.
void TSubForm_Vypocet::UpdatePageButtons() {
  TDud2_Vypocet* v = Vypocet();
  const bool unstable = v && v->Stav == TDud2_Vypocet::kNestabilni;
  if (unstable) {
    RB_KhZirer->setChecked(true);
    RB_VnitrniSily->setEnabled(false);
    RB_Deformace->setEnabled(false);
    PrepareResultRows();
  } else {
    RB_VnitrniSily->setEnabled(true);
    RB_Deformace->setEnabled(true);
  }
}

// Runs the analysis if the state asks for it and shows the result either way. A page change can
// thus call it for a stage already computed and gets a redraw without a new run.
void TSubForm_Vypocet::Compute() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  TDud2_Vypocet& v = stage->GetVypocet();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor gives the cursor back on every way out, including an exception from the
  // analysis.
  struct TRestore {
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  // The old curves go before the run starts, so the views don't show a previous result while the
  // text says that computing is under way.
  ClearResultRows();
  if (Layer) Layer->Invalidate();
  if (LayerVystup) LayerVystup->Invalidate();
  RefreshViews();
  if (v.Stav == TDud2_Vypocet::kNespocteno) {
    RE_Vysledky->Clear();
    WriteOutputHeading(RE_Vysledky->GetVystup(), "Probíhá výpočet...");
    RE_Vysledky->Refresh();
    // The analysis asks through the frame how the subgrade-modulus iteration goes on.
    Document->IterationDialog = [this](std::int32_t& Every, bool& Finish) {
      // A handler set from outside takes precedence over the frame's own dialog.
      if (IterationDialog)
        IterationDialog(Every, Finish);
      else
        ShowIterationDialog(Every, Finish, DialogAnchor);
    };
    try {
      stage->ComputeEarthPressure(0, nullptr);
    } catch (...) {
      // The callback holds a pointer to this frame, so it is removed on failure as well as on
      // success before the exception goes on.
      Document->IterationDialog = nullptr;
      throw;
    }
    Document->IterationDialog = nullptr;
    // A finished run starts on the modulus page. The flag covers the change of button, and
    // StoreControls then writes the new page to the stage.
    velt::ScopedFlag updatingGuard(updating_);
    RB_KhZirer->setChecked(true);
    updatingGuard.Release();
    StoreControls();
    stage->NotifyDrawingChanged();
  }
  UpdatePageButtons();
  WriteResultsText();
  PrepareResultRows();
  // Needs a successful state and a following stage. It does not depend on a new run, so showing a
  // finished stage reports it too.
  if (v.Stav == TDud2_Vypocet::kSpocteno && stage->GetNextDud2() && OnStageComputed) OnStageComputed();
}

void TSubForm_Vypocet::ClearResultRows() {
  if (Layer) Layer->ClearRows();
}

// Hands the layer copies of the two curves of the current page. It must run again after each page
// change and each run, as the copies do not follow the stage.
void TSubForm_Vypocet::PrepareResultRows() {
  TDud2_Vypocet* v = Vypocet();
  if (!Layer || !v) return;
  Layer->Zobrazit = true;
  const TVystupy_MKP& r = *v->VysledkyMKP;
  // Rada1 is drawn by item 2 and Rada2 by item 3, so the order within each page has to match the
  // titles in the layer's ItemDraw.
  switch (Page()) {
    case kStrankaKhZirer:
      Layer->Rada1 = MarkedCopy(*v->ModulPred);
      Layer->Rada2 = MarkedCopy(*v->ModulZa);
      break;
    case kStrankaVnitrniSily:
      Layer->Rada1 = MarkedCopy(*r.Moment);
      Layer->Rada2 = MarkedCopy(*r.Posouvajici);
      break;
    case kStrankaDeformace:
      Layer->Rada1 = MarkedCopy(*r.Deformace);
      Layer->Rada2 = MarkedCopy(*r.Napeti);
      break;
  }
  RefreshViews();
}

// Reinitialises each view's world before asking for a repaint, so new margins and contents are
// taken into account. Either view may be unset.
void TSubForm_Vypocet::RefreshViews() {
  for (TSchemaView* view : {MainView, ResultView}) {
    if (!view || !view->Schema()) continue;
    view->Schema()->ReinitializeWorld(view->GetWorld());
    view->update();
  }
  if (Layer) Layer->Invalidate();
  if (LayerVystup) LayerVystup->Invalidate();
}

// Sets room round the drawing for captions and scale bars. The second margin grows with the label
// size: 10, 12 and 15; large labels also widen the third from 10 to 15. The modulus page uses one
// set for every size, and the result view gets the same.
void TSubForm_Vypocet::ApplyMargins() {
  if (!MainView) return;
  if (RB_KhZirer->isChecked()) {
    MainView->SetBorderSize(TXYRect{2, 15, 10, 16});
    if (ResultView) ResultView->SetBorderSize(TXYRect{2, 15, 10, 16});
  } else if (RB_PopisMaly->isChecked()) {
    MainView->SetBorderSize(TXYRect{2, 10, 10, 16});
  } else if (RB_PopisStredni->isChecked()) {
    MainView->SetBorderSize(TXYRect{2, 12, 10, 16});
  } else if (RB_PopisVelky->isChecked()) {
    MainView->SetBorderSize(TXYRect{2, 15, 15, 16});
  } else {
    RaiseInternalError(kUnit, 11);
  }
}

void TSubForm_Vypocet::AnalysisLayout() {
  // A hidden frame must not open the result view; hideEvent closes it without coming through here.
  if (!isVisible() || !OnResultView) return;
  // The second view belongs to the modulus page alone.
  OnResultView(RB_KhZirer->isChecked());
}

void TSubForm_Vypocet::WriteResultsText() {
  TDud2_Vypocet* v = Vypocet();
  if (!v) return;
  RE_Vysledky->Clear();
  report::IVeltVystup* out = RE_Vysledky->GetVystup();
  // Each state has its own message, and one added to the analysis needs a case here, or the
  // default raises an internal error.
  switch (v->Stav) {
    case TDud2_Vypocet::kSpocteno:
      out->WriteLine("Výpočet proběhl v pořádku.");
      // The iteration count makes sense just where the modulus was not entered.
      if (!Stage()->GetModulKh().Zadat)
        out->WriteLine(("Celkový provedený počet iterací modulu reakce podloží - " + std::to_string(v->PocetIteraci) + ".")
                           .c_str());
      // Lack of convergence is a warning beside the success message, because the state still
      // counts as computed.
      if (v->Nezkonvergovalo) WriteOutputWarning(out, ReportText(Dud2BaseTextBase + 49));
      break;
    case TDud2_Vypocet::kNestabilni: WriteOutputWarning(out, "Konstrukce je nestabilní - změňte zadání."); break;
    case TDud2_Vypocet::kIterace: out->WriteLine("Bude se iterovat..."); break;
    case TDud2_Vypocet::kNespocteno: WriteOutputWarning(out, "Konstrukce není spočtena."); break;
    default: RaiseInternalError(kUnit, 12);
  }
  RE_Vysledky->Refresh();
}

void TSubForm_Vypocet::RB_KhZirerClick() {
  if (updating_) return;
  // The page is stored first, so the stage remembers it; then the old rows go, the layout and
  // margins follow the new page, and Compute rebuilds the rows.
  StoreControls();
  ClearResultRows();
  AnalysisLayout();
  ApplyMargins();
  if (Layer) Layer->Invalidate();
  if (LayerVystup) LayerVystup->Invalidate();
  Compute();
}

// Drawing options do not touch the results, so no analysis is started: the layers are invalidated,
// the choices stored, the margins fitted to the label size and the layers redrawn.
void TSubForm_Vypocet::RB_KreslitVsechnyHodnotyClick() {
  if (updating_) return;
  if (Layer) Layer->Invalidate();
  if (LayerVystup) LayerVystup->Invalidate();
  StoreControls();
  ApplyMargins();
  if (Layer) Layer->Refresh();
  if (LayerVystup) LayerVystup->Refresh();
  if (TDud2Faze* stage = Stage()) stage->NotifyDrawingChanged();
}

void TSubForm_Vypocet::BB_NovyVypocetClick() {
  if (TDud2_Vypocet* v = Vypocet()) {
    // Resetting the state is what makes Compute run the analysis again instead of showing the
    // present result.
    v->Stav = TDud2_Vypocet::kNespocteno;
    Compute();
  }
}

void TSubForm_Vypocet::BB_PodrobneClick() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The output is released at the end of this scope, before the preview is shown.
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    stage->WriteResults(nullptr, output.Get());
  }
  const std::string title = "Výsledky fáze " + std::to_string(stage->GetFazeIndex());
  // Without a handler the frame shows the preview itself.
  if (ShowPreview)
    ShowPreview(preview.Get(), title);
  else
    preview->Show(title.c_str(), 0, 0);
}

void TSubForm_Vypocet::ShowIterationDialog(std::int32_t& Count, bool& Finish, QWidget* Anchor) {
  // Count and Finish are written after the dialog has closed. If building or running it throws a
  // standard exception, they keep the values they came with and the analysis goes on with those.
  try {
    TDud2Z_Dlg_1_Iterace dialog(this);
    dialog.Frame = this;
    dialog.SetMode(2, Count);
    if (Anchor) {
      const QPoint origin = Anchor->mapToGlobal(QPoint(0, 0));
      // Centres the dialog across the anchor widget at its top edge: an anchor at x = 100, 800
      // wide, and a dialog of 300 give x = 350.
      dialog.move(origin.x() + (Anchor->width() - dialog.width()) / 2, origin.y());
    }
    dialog.exec();
    Count = dialog.PocetIteraci;
    Finish = dialog.Dokoncit;
  } catch (const std::exception&) {
  }
}

void TSubForm_Vypocet::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  velt::ScopedFlag updatingGuard(updating_);
  ClearResultRows();
  // The main view's world is saved once per showing, before margins and layout change it; a
  // repeated show event must not overwrite it.
  if (MainView && !savedWorld_) {
    world_ = MainView->GetWorld()->GetWorldRect();
    savedWorld_ = true;
  }
  // Where the modulus is iterated rather than entered, showing the frame begins on the modulus
  // page, whatever page was stored. This has to come before LoadControls reads it.
  if (TDud2Faze* stage = Stage(); stage && !stage->GetModulKh().Zadat) stage->GetVypocet().Stranka = kStrankaKhZirer;
  LoadControls();
  // Released before layout and analysis, which need the normal handling again.
  updatingGuard.Release();
  AnalysisLayout();
  Compute();
}

// Undoes what showing changed: the result view is closed, the main view gets its small margins and
// the saved world rectangle, and the curve copies are dropped.
void TSubForm_Vypocet::hideEvent(QHideEvent* Event) {
  if (OnResultView) OnResultView(false);
  if (MainView) {
    MainView->SetBorderSize(TXYRect{2, 2, 2, 2});
    if (savedWorld_) MainView->GetWorld()->FitWorldRect(world_, 1, 0, nullptr, nullptr);
  }
  // Lets the next show event save the world afresh.
  savedWorld_ = false;
  ClearResultRows();
  QWidget::hideEvent(Event);
}

void TSubForm_Vypocet::resizeEvent(QResizeEvent* Event) { QWidget::resizeEvent(Event); }

// --- The drawing-settings pages -------------------------------------------------------------------

namespace {

// Puts the caption in the given cell and the button in the one to its right, so a pair takes two
// columns. The caption is not returned; the pages reach it by its grid position when they hide it.
QPushButton* ColourButton(QWidget* Parent, QGridLayout* Grid, int Row, int Column, const char* Caption,
                          const char* Name) {
  auto* label = new QLabel(Q(Caption), Parent);
  auto* button = new QPushButton(Parent);
  button->setObjectName(QLatin1String(Name));
  button->setFixedSize(40, 20);
  Grid->addWidget(label, Row, Column);
  Grid->addWidget(button, Row, Column + 1);
  return button;
}

// What the two pages share: the rows with their fields and where they are read and written.
template <class Page>
struct TColourTable {
  // Button and Field are member pointers, which lets one table serve every instance of a page.
  // FromSecond picks the layer whose settings are shown and edited, Scheme marks a colour of the
  // structure scheme, and SecondToo says that this colour is copied to the second layer.
  struct Row {
    QPushButton* Page::*Button;
    TColor TNastaveniDud2_Vypocet::*Field;
    bool FromSecond;
    bool Scheme;
    bool SecondToo;
  };
  std::vector<Row> Rows;

  // The reference is writable: Load reads through it and Click stores the new colour through it.
  static TNastaveniDud2_Vypocet& Read(Page& P, const Row& R) {
    return R.FromSecond ? *P.Layer2->Settings : *P.Layer1->Settings;
  }
  void Load(Page& P) const {
    // Until Setup has supplied both layers, the buttons stay as they are and a click does nothing.
    if (!P.Layer1 || !P.Layer2) return;
    for (const Row& r : Rows) SetColorButtonGlyph(P.*r.Button, Read(P, r).*r.Field);
  }
  // The colour dialog on one row; a scheme colour copies every scheme colour of the first layer
  // into the second whether or not the choice was confirmed.
  void Click(Page& P, const Row& R) const {
    if (!P.Layer1 || !P.Layer2) return;
    TNastaveniDud2_Vypocet& target = Read(P, R);
    // The dialog works on a copy, so cancelling leaves the field as it was.
    TColor c = target.*R.Field;
    const bool chosen = ExecuteDlgBarva(c, &P);
    if (chosen) target.*R.Field = c;
    // A cancelled choice ends here for ordinary colours; a scheme colour goes on to the copying
    // below.
    if (!chosen && !R.Scheme) return;
    if (R.Scheme)
      for (const Row& r : Rows)
        if (r.Scheme && r.SecondToo) (*P.Layer2->Settings).*r.Field = (*P.Layer1->Settings).*r.Field;
    Load(P);
    if (P.Document) P.Document->SetModified(true);
  }
  void Connect(Page& P) const {
    // The row is copied into the handler, but the table is held by pointer, so it must outlive the
    // page; both tables are static for that reason. With the page as context, the connection ends
    // with it.
    for (const Row& r : Rows) QObject::connect(P.*r.Button, &QPushButton::clicked, &P, [this, &P, r] { Click(P, r); });
  }
};

const TColourTable<TSubForm_NastaveniDud2_Kh_Zirer>& KhZirerTable() {
  using P = TSubForm_NastaveniDud2_Kh_Zirer;
  using S = TNastaveniDud2_Vypocet;
  // Built on first use and kept to the end of the program. The support colour stays with the first
  // layer, unlike the other scheme colours, and the last eight rows belong to the second layer.
  static const TColourTable<P> table{{
      {&P::BB_BarvaKonstrukce, &S::BarvaKonstrukce, false, true, true},
      {&P::BB_BarvaRiruz, &S::BarvaRiruz, false, true, true},
      {&P::BB_BarvaVoda, &S::BarvaVoda, false, true, true},
      {&P::BB_BarvaRozhrani, &S::BarvaRozhrani, false, true, true},
      {&P::BB_BarvaKotvy, &S::BarvaKotvy, false, true, true},
      {&P::BB_BarvaPodpory, &S::BarvaPodpory, false, true, false},
      {&P::BB_BarvaNavazka, &S::BarvaNavazka, false, true, true},
      {&P::BB_BarvaKh, &S::BarvaKh, false, false, false},
      {&P::BB_BarvaKo, &S::BarvaKo, false, false, false},
      {&P::BB_BarvaKn, &S::BarvaKn, false, false, false},
      {&P::BB_BarvaPopisyKh, &S::BarvaPopisyKh, false, false, false},
      {&P::BB_BarvaNadpisKh, &S::BarvaNadpisKh, false, false, false},
      {&P::BB_BarvaVyplnKh, &S::BarvaVyplnKh, false, false, false},
      {&P::BB_BarvaMeritkoKh, &S::BarvaMeritkoKh, false, false, false},
      {&P::BB_BarvaAktivni, &S::BarvaAktivni, true, false, false},
      {&P::BB_BarvaPasivni, &S::BarvaPasivni, true, false, false},
      {&P::BB_BarvaKlidovy, &S::BarvaKlidovy, true, false, false},
      {&P::BB_BArvaDeformace, &S::BarvaDeformace, true, false, false},
      {&P::BB_BarvaPopisyZirer, &S::BarvaPopisyZirer, true, false, false},
      {&P::BB_BarvaNadpisZirer, &S::BarvaNadpisZirer, true, false, false},
      {&P::BB_BarvaMeritkoZirer, &S::BarvaMeritkoZirer, true, false, false},
      {&P::BB_BarvaTlak, &S::BarvaTlak, true, false, false},
  }};
  return table;
}

const TColourTable<TSubForm_NastaveniDud2_VnitrSily>& VnitrSilyTable() {
  using P = TSubForm_NastaveniDud2_VnitrSily;
  using S = TNastaveniDud2_Vypocet;
  // No row here reads the second layer; it just receives the scheme colours, among them that of
  // the structure's scale bar.
  static const TColourTable<P> table{{
      {&P::BB_BarvaKonstrukce, &S::BarvaKonstrukce, false, true, true},
      {&P::BB_BarvaRiruz, &S::BarvaRiruz, false, true, true},
      {&P::BB_BarvaVoda, &S::BarvaVoda, false, true, true},
      {&P::BB_BarvaRozhrani, &S::BarvaRozhrani, false, true, true},
      {&P::BB_BarvaKotvy, &S::BarvaKotvy, false, true, true},
      {&P::BB_BarvaMeritkoKonstrukce, &S::BarvaMeritkoKonstrukce, false, true, true},
      {&P::BB_BarvaNavazka, &S::BarvaNavazka, false, true, true},
      {&P::BB_BarvaVnitrniSily, &S::BarvaVnitrniSily, false, false, false},
      {&P::BB_BarvaPopisyVnitrniSily, &S::BarvaPopisyVnitrniSily, false, false, false},
      {&P::BB_BarvaNadpisVnitrniSily, &S::BarvaNadpisVnitrniSily, false, false, false},
      {&P::BB_BarvaVyplnVnitrniSily, &S::BarvaVyplnVnitrniSily, false, false, false},
      {&P::BB_BarvaOsaVnitrniSily, &S::BarvaOsaVnitrniSily, false, false, false},
      {&P::BB_BarvaMeritkoVnitrniSily, &S::BarvaMeritkoVnitrniSily, false, false, false},
  }};
  return table;
}

}  // namespace

void TSubForm_NastaveniDud2_Vysledky::Setup(TLayer_Vypocet* First, TLayer_Vypocet_Vystup* Second, TQLBase* ADocument) {
  Layer1 = First;
  Layer2 = Second;
  Document = ADocument;
  // Runs last, since loading needs both layers.
  LoadControls();
}

void TSubForm_NastaveniDud2_Vysledky::paintEvent(QPaintEvent* Event) {
  // The two pages edit the same scheme colours, so reloading at each paint shows here what was
  // changed on the other.
  LoadControls();
  QWidget::paintEvent(Event);
}

TSubForm_NastaveniDud2_Kh_Zirer::TSubForm_NastaveniDud2_Kh_Zirer(QWidget* Parent) : TSubForm_NastaveniDud2_Vysledky(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDud2_Kh_Zirer"));
  auto* layout = new QHBoxLayout(this);
  auto group = [&](const char* Caption) {
    auto* g = new QGroupBox(Q(Caption), this);
    layout->addWidget(g);
    return std::pair{g, new QGridLayout(g)};
  };
  auto [scheme, s] = group("Schéma konstrukce");
  BB_BarvaKonstrukce = ColourButton(scheme, s, 0, 0, "Konstrukce :", "BB_BarvaKonstrukce");
  BB_BarvaRiruz = ColourButton(scheme, s, 1, 0, "Vuver :", "BB_BarvaRiruz");
  BB_BarvaVoda = ColourButton(scheme, s, 2, 0, "Voda :", "BB_BarvaVoda");
  BB_BarvaRozhrani = ColourButton(scheme, s, 3, 0, "Rozhraní :", "BB_BarvaRozhrani");
  BB_BarvaKotvy = ColourButton(scheme, s, 4, 0, "Kotvy :", "BB_BarvaKotvy");
  BB_BarvaPodpory = ColourButton(scheme, s, 5, 0, "Podpory :", "BB_BarvaPodpory");
  BB_BarvaNavazka = ColourButton(scheme, s, 6, 0, "Navážka :", "BB_BarvaNavazka");
  // The fill colour is kept with the others but not offered.
  s->itemAtPosition(6, 0)->widget()->hide();
  BB_BarvaNavazka->hide();
  auto [modul, m] = group("Modul reakce podloží");
  BB_BarvaKh = ColourButton(modul, m, 0, 0, "Průběh K :", "BB_BarvaKh");
  BB_BarvaKo = ColourButton(modul, m, 1, 0, "K<sub>o</sub> (iterace) :", "BB_BarvaKo");
  BB_BarvaKn = ColourButton(modul, m, 2, 0, "K<sub>n</sub> (iterace) :", "BB_BarvaKn");
  BB_BarvaPopisyKh = ColourButton(modul, m, 3, 0, "Popisy :", "BB_BarvaPopisyKh");
  BB_BarvaNadpisKh = ColourButton(modul, m, 4, 0, "Nadpis :", "BB_BarvaNadpisKh");
  BB_BarvaVyplnKh = ColourButton(modul, m, 5, 0, "Výplň :", "BB_BarvaVyplnKh");
  BB_BarvaMeritkoKh = ColourButton(modul, m, 6, 0, "Měřítko :", "BB_BarvaMeritkoKh");
  auto [zirer, z] = group("Omezující zemní zirer");
  BB_BarvaAktivni = ColourButton(zirer, z, 0, 0, "Aktivní :", "BB_BarvaAktivni");
  // The pressure colour sits in the second pair of columns, beside the active one.
  BB_BarvaTlak = ColourButton(zirer, z, 0, 2, "Tlak :", "BB_BarvaTlak");
  BB_BarvaPasivni = ColourButton(zirer, z, 1, 0, "Pasivní :", "BB_BarvaPasivni");
  BB_BarvaKlidovy = ColourButton(zirer, z, 2, 0, "Klidový :", "BB_BarvaKlidovy");
  BB_BArvaDeformace = ColourButton(zirer, z, 3, 0, "Deformace :", "BB_BArvaDeformace");
  BB_BarvaPopisyZirer = ColourButton(zirer, z, 4, 0, "Popisy :", "BB_BarvaPopisyZirer");
  BB_BarvaNadpisZirer = ColourButton(zirer, z, 5, 0, "Nadpis :", "BB_BarvaNadpisZirer");
  BB_BarvaMeritkoZirer = ColourButton(zirer, z, 6, 0, "Měřítko :", "BB_BarvaMeritkoZirer");
  // Comes after all buttons exist, because connecting reads each button pointer named in the
  // table.
  KhZirerTable().Connect(*this);
}

void TSubForm_NastaveniDud2_Kh_Zirer::LoadControls() { KhZirerTable().Load(*this); }


TSubForm_NastaveniDud2_VnitrSily::TSubForm_NastaveniDud2_VnitrSily(QWidget* Parent) : TSubForm_NastaveniDud2_Vysledky(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDud2_VnitrSily"));
  auto* layout = new QHBoxLayout(this);
  auto* scheme = new QGroupBox(Q("Schéma konstrukce"), this);
  auto* s = new QGridLayout(scheme);
  layout->addWidget(scheme);
  BB_BarvaKonstrukce = ColourButton(scheme, s, 0, 0, "Konstrukce :", "BB_BarvaKonstrukce");
  BB_BarvaRiruz = ColourButton(scheme, s, 1, 0, "Vuver :", "BB_BarvaRiruz");
  BB_BarvaVoda = ColourButton(scheme, s, 2, 0, "Voda :", "BB_BarvaVoda");
  BB_BarvaRozhrani = ColourButton(scheme, s, 3, 0, "Rozhraní :", "BB_BarvaRozhrani");
  BB_BarvaKotvy = ColourButton(scheme, s, 4, 0, "Kotvy :", "BB_BarvaKotvy");
  BB_BarvaMeritkoKonstrukce = ColourButton(scheme, s, 5, 0, "Měřítko:", "BB_BarvaMeritkoKonstrukce");
  BB_BarvaNavazka = ColourButton(scheme, s, 6, 0, "Navážka :", "BB_BarvaNavazka");
  // The caption is found by its cell, so this position must match the row given to the button just
  // above.
  s->itemAtPosition(6, 0)->widget()->hide();
  BB_BarvaNavazka->hide();
  auto* values = new QGroupBox(Q("Spočtené hodnoty"), this);
  auto* v = new QGridLayout(values);
  layout->addWidget(values);
  BB_BarvaVnitrniSily = ColourButton(values, v, 0, 0, "Spočtené hodnoty:", "BB_BarvaVnitrniSily");
  BB_BarvaPopisyVnitrniSily = ColourButton(values, v, 1, 0, "Popisy:", "BB_BarvaPopisyVnitrniSily");
  BB_BarvaNadpisVnitrniSily = ColourButton(values, v, 2, 0, "Nadpis:", "BB_BarvaNadpisVnitrniSily");
  BB_BarvaVyplnVnitrniSily = ColourButton(values, v, 3, 0, "Výplň:", "BB_BarvaVyplnVnitrniSily");
  BB_BarvaOsaVnitrniSily = ColourButton(values, v, 4, 0, "Svislá osa:", "BB_BarvaOsaVnitrniSily");
  BB_BarvaMeritkoVnitrniSily = ColourButton(values, v, 5, 0, "Měřítko:", "BB_BarvaMeritkoVnitrniSily");
  // As on the other page, connected once every button in the table has been created.
  VnitrSilyTable().Connect(*this);
}

void TSubForm_NastaveniDud2_VnitrSily::LoadControls() { VnitrSilyTable().Load(*this); }

