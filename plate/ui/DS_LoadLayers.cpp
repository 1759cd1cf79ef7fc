/*
 * Draws the loads of the current load case on the plate canvas, hit-tests the free loads and turns
 * clicks on nodes, lines and macro-elements into load operations. CreateLoadLayers wires it up:
 * the layer callbacks share one TLoadLayerSet, ask its host for a TModelDrawing when they run, and
 * look an item index up in the list that ListOf picks for the layer. No item is kept between
 * calls, so the callbacks check the index again before using it. The click functions first check
 * the element and the load case, then hand over to the input manager's functions. The model layers
 * must be in the schema before CreateLoadLayers runs, because layer numbers are positions there
 * and the load modes are appended to the model layers.
 */
#include "DS_LoadLayers.h"

#include "ComPtr.h"
#include "DS_Admin.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Settings.h"
#include "DS_Styles.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "PhysUnits.h"
#include "VGLWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

namespace velt::plate {

namespace {

TColor Col(std::int32_t C) { return static_cast<TColor>(C); }

// Dereferences D.Flags without a test, so the pointer must have been checked before, as Draws
// does.
bool Flag(const TModelDrawing& D, TDrawingFlag F) { return (*D.Flags)[static_cast<std::size_t>(F)] != 0; }

// Loads are drawn for a view of the input or the result mode, with the layer's flag on, never
// while the mouse is held.
bool Draws(const TWorld& W, const TModelDrawing& D, TDrawingFlag F) {
  // The order of the tests matters: && stops at a null Flags pointer before Flag can dereference
  // it.
  return D.Model && D.Flags && D.Colors && (D.ProcessorMode == 1 || D.ProcessorMode == 2) && !W.Simplified() &&
         Flag(D, F);
}

// A width of zero or less becomes a pen of 0 pixels instead of a width in millimetres. The brush
// is cleared as well, so a caller that wants a filled figure must set its brush after this call.
void Pen(TWorld& W, TColor C, double WidthMM) {
  W.SetPenColor(C);
  W.SetPenStyle(psSolid);
  W.SetPenWidth(WidthMM > 0 ? TUnitsValue{WidthMM, unMM} : TUnitsValue{0, unPixels});
  W.SetBrushStyle(bsClear);
}

// The colour of a load: highlighted before selected before the colour of its case's kind.
TColor LoadColour(const TModelDrawing& D, bool Marked, bool Selected, TColorSettings::TColorIndex Own) {
  const TPlateDrawingColors& shared = PlateDrawingColors();
  if (Marked) return Col(shared.Highlighted);
  if (Selected) return Col(shared.SelectedLoads);
  return Col(D.Colors->Color(Own));
}

// Force and self weight, deformation, temperature.
TColorSettings::TColorIndex KindColour(std::int32_t Code, std::int32_t Error) {
  // Error only identifies the caller in the internal error: DrawNodeLoad passes 28 and
  // DrawLineLoad 29. A code outside the four cases has no colour and ends there.
  switch (Code) {
    case kCodeForce:
    case kCodeSelfWeight: return TColorSettings::SiloveZatPrvku;
    case kCodeDeformation: return TColorSettings::DeformacniZatPrvku;
    case kCodeTemperature: return TColorSettings::TeplotniZatPrvku;
    default: RaiseInternalError(kFormMainUnit, Error);
  }
}

// 0 stands for "no case"; the drawings then fall back on the code handed in by the layer.
std::int32_t CodeOf(const TDSZatStav* Case) { return Case ? Case->Code : 0; }

// Without a unit, or when the unit yields no format, the number still appears, with the six
// decimals of std::to_string: 2.5 becomes "2.500000".
std::string ValueText(units::IFU_Base* Unit, double Value) {
  com::ComPtr<format::IFloatFormatAttr> format;
  if (Unit) Unit->GetFormat(format.Put());
  return format ? FormatFloatValue(format.Get(), true, Value) : std::to_string(Value);
}

// Side is the whole edge in world units, so callers convert paper millimetres with MMToWorld
// first.
void Square(TWorld& W, TXYPt P, double Side) {
  const double h = Side / 2;
  W.RectangleXY(dfPen, TXYRect{P.X - h, P.Y - h, P.X + h, P.Y + h}, false);
}

// Two strokes on the line through P along (DX, DY), from Near to Far on either side of P.
void Strokes(TWorld& W, TXYPt P, double DX, double DY, double Near, double Far) {
  // The factor s mirrors the stroke about P and leaves the middle free. With P at (0, 0),
  // direction (0, 1), Near 2 and Far 3.5, the strokes run from y = 2 to 3.5 and from y = -2 to
  // -3.5. Near and Far are true lengths only if (DX, DY) has length 1.
  for (double s : {1.0, -1.0})
    W.LineXY(dfPen, {P.X + s * DX * Near, P.Y + s * DY * Near}, {P.X + s * DX * Far, P.Y + s * DY * Far}, false);
}

// Projects P on the line through A and B and clamps the foot to the segment, so beyond an end the
// distance to that end counts. For A (0, 0), B (10, 0) and P (13, 4), t is 1.3, clamped to 1, and
// the distance is hypot(3, 4) = 5. A segment of zero length gives t = 0 and thus the distance to
// A.
double DistanceToSegment(TXYPt P, TXYPt A, TXYPt B) {
  const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(P.X - (A.X + t * dx), P.Y - (A.Y + t * dy));
}

// The pointer is borrowed from the load case. Another layer number gives null, which
// LoadLayerCount turns into a count of 0; a callback that has found its index below the count may
// therefore dereference the list.
TWRCollection* ListOf(TDSZatStav& Case, std::int32_t Layer) {
  switch (Layer) {
    case kLayerZatStycniku: return Case.NodeLoads.get();
    case kLayerZatLinii: return Case.LineLoads.get();
    case kLayerZatMakroprvku: return Case.MacroLoads.get();
    case kLayerZatVolneBodove: return Case.FreePointLoads.get();
    case kLayerZatVolneLiniove: return Case.FreeLineLoads.get();
    case kLayerZatVolnePlosne: return Case.FreeAreaLoads.get();
    default: return nullptr;
  }
}

// Replaces the first "%d" alone; a text without one comes back unchanged.
std::string Numbered(const char* Text, std::int32_t Number) {
  std::string s = Text;
  const std::size_t at = s.find("%d");
  if (at != std::string::npos) s.replace(at, 2, std::to_string(Number));
  return s;
}

// Returns void so that a click function can report and leave in one statement, "return
// Refuse(...)".
void Refuse(const char* Text, std::int32_t Number) { AppMessageDlg(Numbered(Text, Number), mkError, mbOK, 0, -1); }

// A null item and an item of another class both come back as null, so callers need a single test.
template <class T>
T* ItemAt(const TWRCollection& List, std::int32_t Index) {
  return dynamic_cast<T*>(List.ItemOrNil(Index));
}

}  // namespace

std::int32_t LoadLayerCount(const TModelDrawing& D, std::int32_t Layer) {
  // This mode test is narrower than the one in Draws: in mode 2 the count is 0, so the layers show
  // no loads, although a draw function called directly still accepts that mode.
  if (!D.Model || D.ProcessorMode != 1 || !D.Model->CurrentLoadCase) return 0;
  TWRCollection* list = ListOf(*D.Model->CurrentLoadCase, Layer);
  return list ? list->GetCount() : 0;
}

// Shows up to three values at the node: Values[0] as a square, Values[1] as strokes along Y and
// Values[2] as strokes along X, each with its number. A value that is zero in its unit gets
// neither figure nor text.
void DrawNodeLoad(TWorld& W, const TModelDrawing& D, const TDSZatStycniku& L, std::int32_t Code) {
  if (!Draws(W, D, dfZatStycniku) || !L.Node) return;
  if (Code != kCodeForce && Code != kCodeDeformation) RaiseInternalError(kFormMainUnit, 59);
  // The case that owns the load decides its kind; Code counts only when there is no owner or the
  // owner's code is 0. Both are checked, since a node can carry only forces or deformations here.
  const std::int32_t own = CodeOf(L.Owner) ? CodeOf(L.Owner) : Code;
  if (own != kCodeForce && own != kCodeDeformation) RaiseInternalError(kFormMainUnit, 28);
  const TColor c = LoadColour(D, L.Marked, L.Selected, KindColour(own, 28));
  const bool force = own == kCodeForce;
  // The same three values are a force and two moments in a force case, but a displacement and two
  // rotations in a deformation case, so units must be chosen before the zero tests and the texts.
  units::IFU_Base* vertical = force ? ForceUnit() : DisplacementUnit();
  units::IFU_Base* rotation = force ? MomentUnit() : RotationUnit();
  Pen(W, c, 0.5);
  W.SetTextFont(PlateFont(W.Tag() != 0 ? TPlateFont::ModelPrinter : TPlateFont::ModelScreen));
  W.SetTextColor(c);
  W.SetTextFontColor(c);
  const TXYPt p = L.Node->Point;
  const double mm2 = W.MMToWorld(2), mm35 = W.MMToWorld(3.5);
  if (!IsZeroIn(vertical, L.Values[0])) {
    // The 4 mm square reaches 2 mm from the node, and its text starts at the corner 2 mm to the
    // right and 2 mm down in Y.
    Square(W, p, W.MMToWorld(4));
    W.SetTextAngle(0);
    W.SetTextAlign(TextAlign(0, 0));
    W.TextOutXY({p.X + mm2, p.Y - mm2}, ValueText(vertical, L.Values[0]), false);
  }
  if (!IsZeroIn(rotation, L.Values[1])) {
    // The strokes begin at 2 mm, where the square ends, so the two figures do not overlap when a
    // node has both a force and a moment.
    Strokes(W, p, 0, 1, mm2, mm35);
    W.SetTextAngle(std::numbers::pi / 2);
    W.SetTextAlign(TextAlign(0, 2));
    W.TextOutXY({p.X, p.Y + mm35}, ValueText(rotation, L.Values[1]), false);
  }
  if (!IsZeroIn(rotation, L.Values[2])) {
    Strokes(W, p, 1, 0, mm2, mm35);
    W.SetTextAngle(0);
    W.SetTextAlign(TextAlign(0, 2));
    W.TextOutXY({p.X + mm35, p.Y}, ValueText(rotation, L.Values[2]), false);
  }
  // The text angle is state of the world: a load with Values[1] but no Values[2] would otherwise
  // leave its turned angle to whatever is drawn next.
  W.SetTextAngle(0);
}

// Outlines the loaded line at 1 mm on either side. An open line gives one ring with flat ends, a
// closed polyline two separate rings.
void DrawLineLoad(TWorld& W, const TModelDrawing& D, const TDSZatLinie& L, std::int32_t Code) {
  if (!Draws(W, D, dfZatLinii) || !L.Line) return;
  const std::int32_t own = CodeOf(L.Owner) ? CodeOf(L.Owner) : Code;
  const TColor c = LoadColour(D, L.Marked, L.Selected, KindColour(own, 29));
  Pen(W, c, 0.5);
  const TXYPtList& polyline = L.Line->GetPolyline();
  std::vector<TXYPt> pts;
  // The list's own base and last index bound the loop, both included, so no assumption is made
  // about where its numbering starts.
  for (std::int32_t i = polyline.GetBaseIndex(); i <= polyline.GetLastIndex(); ++i) pts.push_back(polyline.GetPoint(i));
  const std::int32_t kind = L.Line->LineKind;
  // The kind does not change the figure, because arcs and circles arrive as polylines too. It is
  // checked here and chooses the error number below.
  if (kind != kLineStraight && kind != kLineArc && kind != kLineCircle) RaiseInternalError(kFormMainUnit, 48);
  const std::vector<std::vector<TXYPt>> rings = OutlineAround(pts, W.MMToWorld(1), false);
  // OutlineAround returns nothing for fewer than two points, so a loaded line without a usable
  // polyline is treated as an internal error, not skipped.
  if (rings.empty()) RaiseInternalError(kFormMainUnit, kind == kLineStraight ? 45 : kind == kLineArc ? 46 : 47);
  for (const auto& ring : rings) W.PolylinePts(dfPen, ring, false);
}

void DrawMacroLoad(TWorld& W, const TModelDrawing& D, const TDSZatMakroprvku& L, std::int32_t Code) {
  if (!Draws(W, D, dfZatMakroprvku) || !L.Macro) return;
  // Fewer than three points enclose no area to hatch.
  if (L.Macro->GetPolygon().GetCount() < 3) return;
  // The measure gives the hatching's extent by the outline: an item without one is never drawn.
  if (W.Mode() == 1) {
    Pen(W, Col(D.Colors->Color(TColorSettings::SiloveZatPrvku)), 0);
    W.PolylinePolygon(dfPen, L.Macro->GetPolygon(), false);
  }
  // The hatch belongs to the real drawing pass, Mode 0; the other passes end here, before the kind
  // of the case is even examined.
  if (W.Mode() != 0) return;
  const std::int32_t own = CodeOf(L.Owner) ? CodeOf(L.Owner) : Code;
  std::unique_ptr<TFill> fill;
  TColorSettings::TColorIndex colour = TColorSettings::SiloveZatPrvku;
  // The hatch direction tells the loads apart. A force load uses one of two directions by its
  // Kind, self weight looks like a force of Kind 0, and temperature has its own direction and
  // colour. A deformation case has no macro-element loads and ends in internal error 30.
  switch (own) {
    case kCodeForce:
      if (L.Kind == 0) fill = Hatch90();
      else if (L.Kind == 1) fill = Hatch0();
      else RaiseInternalError(kFormMainUnit, 27);
      break;
    case kCodeSelfWeight: fill = Hatch90(); break;
    case kCodeTemperature:
      fill = Hatch135();
      colour = TColorSettings::TeplotniZatPrvku;
      break;
    default: RaiseInternalError(kFormMainUnit, 30);
  }
  // The fill is handed over for good. HatchRegion leaves the macro-element's holes unhatched.
  HatchRegion(W, *L.Macro, std::move(fill), LoadColour(D, L.Marked, L.Selected, colour));
}

// A smaller figure than a node load and without numbers. The square of 1.5 mm reaches 0.75 mm from
// the point, just where the strokes begin; they end at 1.75 mm, so the 2.75 mm hit radius extends
// 1 mm past them.
void DrawFreePointLoad(TWorld& W, const TModelDrawing& D, const TDSZatVolneBodove& L) {
  if (!Draws(W, D, dfZatVolnaRariru)) return;
  Pen(W, LoadColour(D, L.Marked, L.Selected, TColorSettings::SiloveZatPrvku), 0.25);
  const TXYPt p = L.Position;
  if (!IsZeroIn(ForceUnit(), L.Values[0])) Square(W, p, W.MMToWorld(1.5));
  const double near = W.MMToWorld(0.75), far = W.MMToWorld(1.75);
  if (!IsZeroIn(MomentUnit(), L.Values[1])) Strokes(W, p, 0, 1, near, far);
  if (!IsZeroIn(MomentUnit(), L.Values[2])) Strokes(W, p, 1, 0, near, far);
}

void DrawFreeLineLoad(TWorld& W, const TModelDrawing& D, const TDSZatVolneLiniove& L) {
  if (!Draws(W, D, dfZatVolnaLiniova)) return;
  const TColor c = LoadColour(D, L.Marked, L.Selected, TColorSettings::SiloveZatPrvku);
  Pen(W, c, 0.25);
  W.LineXY(dfPen, L.Start, L.End, false);
  // The end crosses use the thin pen, so they stay distinct from the 0.25 mm line. Each arm is 1
  // mm long, making a cross 2 mm wide.
  Pen(W, c, 0);
  const double h = W.MMToWorld(1);
  for (TXYPt p : {L.Start, L.End}) {
    W.LineXY(dfPen, {p.X - h, p.Y}, {p.X + h, p.Y}, false);
    W.LineXY(dfPen, {p.X, p.Y - h}, {p.X, p.Y + h}, false);
  }
}

void DrawFreeAreaLoad(TWorld& W, const TModelDrawing& D, const TDSZatVolnePlosne& L) {
  if (!Draws(W, D, dfZatVolnaPlosna) || !L.Outline || L.Outline->GetCount() < 3) return;
  const TColor c = LoadColour(D, L.Marked, L.Selected, TColorSettings::SiloveZatPrvku);
  Pen(W, c, 0);
  // The outline comes before the Mode test, so that a measuring pass has a figure to find the item
  // by; the fill is added in the drawing pass alone.
  W.PolylinePolygon(dfPen, *L.Outline, false);
  if (W.Mode() != 0) return;
  // The world draws a fill's rows in its text colour.
  W.SetTextColor(c);
  std::unique_ptr<TFill> fill = Hatch90Dashed();
  // The empty list means that no holes are cut: a free area load is hatched across openings lying
  // under it.
  W.FillPolygonWithHolesXY(dfPen, *fill, *L.Outline, {}, false);
}

bool FreePointLoadContains(const TWorld& W, const TDSZatVolneBodove& L, TXYPt P) {
  return std::hypot(P.X - L.Position.X, P.Y - L.Position.Y) <= W.MMToWorld(2.75);
}

// Beyond the ends the tolerance is a half circle, because the distance is measured to the segment
// and not to its infinite line.
bool FreeLineLoadContains(const TWorld& W, const TDSZatVolneLiniove& L, TXYPt P) {
  return DistanceToSegment(P, L.Start, L.End) <= W.MMToWorld(1);
}

// ContainsPoint answers 2 for a point outside, so both inside and on the edge count as hits. There
// is no tolerance, hence no world parameter.
bool FreeAreaLoadContains(const TDSZatVolnePlosne& L, TXYPt P) {
  return L.Outline && L.Outline->GetCount() >= 3 && L.Outline->ContainsPoint(P) != 2;
}

// ---- The load user modes of the model layers ------------------------------------------------------

void NodeLoadAddClick(TDSData& Model, std::int32_t Node) {
  auto* node = ItemAt<TDSStycnik>(*Model.Nodes, Node);
  TDSZatStav* lc = Model.CurrentLoadCase;
  // A click that finds no node, or comes without a current load case, is dropped without a
  // message; refusals the user can understand follow below.
  if (!node || !lc) return;
  if (ZatStycnikuFind(Node) >= 0) return Refuse("Styčník číslo %d je již v aktuálním ZS zatížen!", node->Number);
  // A deformation can be imposed only where a support of kind 1 exists in at least one component.
  // Support kinds {0, 1, 0} pass, while {2, 0, 2} are refused.
  if (lc->Code == kCodeDeformation &&
      std::none_of(std::begin(node->Supports), std::end(node->Supports),
                   [](const TSupportComponent& S) { return S.SupportKind == 1; }))
    return Refuse("Styčník číslo %d není podepřen ani v jednom směru!", node->Number);
  ZatStycnikuAdd(Node, nullptr);
}

void NodeLoadEditClick(TDSData& Model, std::int32_t Node) {
  auto* node = ItemAt<TDSStycnik>(*Model.Nodes, Node);
  if (!node || !Model.CurrentLoadCase) return;
  // Translates the node's index into the index of its load in the case; the edit and delete
  // functions take the latter, and the two must not be mixed up.
  const std::int32_t load = ZatStycnikuFind(Node);
  if (load < 0) return Refuse("Styčník číslo %d není v aktuálním ZS zatížen!", node->Number);
  ZatStycnikuEdit(load, nullptr);
}

void NodeLoadDeleteClick(TDSData& Model, std::int32_t Node) {
  auto* node = ItemAt<TDSStycnik>(*Model.Nodes, Node);
  if (!node || !Model.CurrentLoadCase) return;
  const std::int32_t load = ZatStycnikuFind(Node);
  if (load < 0) return Refuse("Styčník číslo %d není v aktuálním ZS zatížen!", node->Number);
  ZatStycnikuDelete(load);
}

void MacroLoadAddClick(TDSData& Model, std::int32_t Macro) {
  auto* macro = ItemAt<TDSMakroprvek>(*Model.MacroElements, Macro);
  TDSZatStav* lc = Model.CurrentLoadCase;
  if (!macro || !lc) return;
  // A temperature case allows one load per macro-element, a force case any number. Other codes
  // must not reach this click and raise an internal error.
  if (lc->Code == kCodeTemperature) {
    if (ZatMakroprvkuFind(Macro, 1) >= 0)
      return Refuse("Makroprvek číslo %d je již v aktuálním ZS zatížen!", macro->Number);
  } else if (lc->Code != kCodeForce) {
    RaiseInternalError(kFormMainUnit, 33);
  }
  ZatMakroprvkuAdd(Macro, nullptr);
}

void MacroLoadEditClick(TDSData& Model, std::int32_t Macro) {
  auto* macro = ItemAt<TDSMakroprvek>(*Model.MacroElements, Macro);
  if (!macro || !Model.CurrentLoadCase) return;
  const std::int32_t load = ZatMakroprvkuFind(Macro, 2);
  // -1 means that the element has no load and is told to the user. Another negative result ends
  // the click silently, and only an index from 0 up goes on to the editor.
  if (load == -1) return Refuse("Makroprvek číslo %d není v aktuálním ZS zatížen!", macro->Number);
  if (load >= 0) ZatMakroprvkuEdit(load, nullptr);
}

void MacroLoadDeleteClick(TDSData& Model, std::int32_t Macro) {
  auto* macro = ItemAt<TDSMakroprvek>(*Model.MacroElements, Macro);
  if (!macro || !Model.CurrentLoadCase) return;
  const std::int32_t load = ZatMakroprvkuFind(Macro, 5);
  // The same split as for editing: -1 gives the message, another negative value deletes nothing
  // and says nothing.
  if (load == -1) return Refuse("Makroprvek číslo %d není v aktuálním ZS zatížen!", macro->Number);
  if (load >= 0) ZatMakroprvkuDelete(load);
}

void LineLoadAddClick(TDSData& Model, std::int32_t Line) {
  auto* line = ItemAt<TDSLinie>(*Model.Lines, Line);
  TDSZatStav* lc = Model.CurrentLoadCase;
  if (!line || !lc) return;
  switch (lc->Code) {
    case kCodeForce: break;  // a line carries any number of force loads
    case kCodeDeformation:
    case kCodeTemperature:
      if (ZatLinieFind(Line, 1) >= 0) return Refuse("Linie číslo %d je již v aktuálním ZS zatížena!", line->Number);
      // The line needs a support of kind 1 in one of its two components; one is enough. The
      // message about an existing load comes first when both reasons apply.
      if (lc->Code == kCodeDeformation && line->SupportW.SupportKind != 1 && line->SupportFiT.SupportKind != 1)
        return Refuse("Linie číslo %d není podepřena ani v jednom směru!", line->Number);
      // Temperature on a line acts on its beam, so a line without one is refused.
      if (lc->Code == kCodeTemperature && !line->IsBeam) return Refuse("Linie číslo %d nemá zadán nosník!", line->Number);
      break;
    default: RaiseInternalError(kFormMainUnit, 31);
  }
  ZatLinieAdd(Line, nullptr);
}

void LineLoadEditClick(TDSData& Model, std::int32_t Line) {
  auto* line = ItemAt<TDSLinie>(*Model.Lines, Line);
  if (!line || !Model.CurrentLoadCase) return;
  const std::int32_t load = ZatLinieFind(Line, 2);
  // As with macro-elements, -1 is "no load" and is reported, while other negative results leave
  // quietly.
  if (load == -1) return Refuse("Linie číslo %d není v aktuálním ZS zatížena!", line->Number);
  if (load >= 0) ZatLinieEdit(load, nullptr);
}

void LineLoadDeleteClick(TDSData& Model, std::int32_t Line) {
  auto* line = ItemAt<TDSLinie>(*Model.Lines, Line);
  if (!line || !Model.CurrentLoadCase) return;
  const std::int32_t load = ZatLinieFind(Line, 5);
  if (load == -1) return Refuse("Linie číslo %d není v aktuálním ZS zatížena!", line->Number);
  if (load >= 0) ZatLinieDelete(load);
}

// ---- The layers --------------------------------------------------------------------------------------

namespace {

// Held by shared_ptr in the layer callbacks, so the host outlives CreateLoadLayers and lives until
// the last callback is destroyed.
struct TLoadLayerSet {
  TModelLayerHost host;
};

// Index serves both the count and the list lookup, and T must be the class stored in that list;
// with the wrong class ItemAt returns null and nothing is drawn.
template <class T>
void WireLoadLayer(TCustomGDESchemaLayer* Layer, std::shared_ptr<TLoadLayerSet> S, std::int32_t Index,
                   void (*Draw)(TWorld&, const TModelDrawing&, const T&, std::int32_t)) {
  Layer->OnGetItemCount = [S, Index](TCustomGDESchemaLayer*, std::int32_t& Count) {
    Count = S->host.Drawing ? LoadLayerCount(S->host.Drawing(nullptr), Index) : 0;
  };
  Layer->OnItemDraw = [S, Index, Draw](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    if (!S->host.Drawing || !World) return;
    const TModelDrawing d = S->host.Drawing(World);
    // For an index from 0 up, passing this test also proves that the model, the current load case
    // and the list exist, which the next two lines rely on. The case may have changed since the
    // schema asked for the count.
    if (LoadLayerCount(d, Index) <= Item) return;
    TDSZatStav& lc = *d.Model->CurrentLoadCase;
    if (const T* load = ItemAt<T>(*ListOf(lc, Index), Item)) Draw(*World, d, *load, lc.Code);
  };
}

// Fits a free-load drawing to the signature WireLoadLayer expects by dropping the load code. The
// drawing is a template argument, so the adapter stays an ordinary function whose address can be
// passed.
template <class T, void (*Draw)(TWorld&, const TModelDrawing&, const T&)>
void DrawFree(TWorld& W, const TModelDrawing& D, const T& L, std::int32_t) {
  Draw(W, D, L);
}

template <class T>
void WireFreeHit(TCustomGDESchemaLayer* Layer, std::shared_ptr<TLoadLayerSet> S, std::int32_t Index,
                 bool (*Hit)(const TWorld&, const T&, TXYPt)) {
  Layer->OnItemContainsPt = [S, Index, Hit](TCustomGDESchemaLayer*, TWorld* W, std::int32_t Item, TXYPt P,
                                            bool& Contains) {
    // Set first, so that each early return below answers "not hit".
    Contains = false;
    if (!S->host.Drawing || !W) return;
    const TModelDrawing d = S->host.Drawing(nullptr);
    if (LoadLayerCount(d, Index) <= Item) return;
    if (const T* load = ItemAt<T>(*ListOf(*d.Model->CurrentLoadCase, Index), Item)) Contains = Hit(*W, *load, P);
  };
}

// Gives the area test the world parameter that WireFreeHit passes and that this test does not
// need.
bool AreaHit(const TWorld&, const TDSZatVolnePlosne& L, TXYPt P) { return FreeAreaLoadContains(L, P); }

// The three load user modes of a model layer, after the layer's own.
void AddLoadModes(TCustomGDESchemaLayer& Layer, std::shared_ptr<TLoadLayerSet> S, const char* AddName,
                  const char* EditName, void (*Add)(TDSData&, std::int32_t), void (*Edit)(TDSData&, std::int32_t),
                  void (*Delete)(TDSData&, std::int32_t)) {
  // Fills the list with spare modes up to place 3, so that the add, edit and delete modes land at
  // the fixed places 3, 4 and 5. A layer that already has three modes gets no spare.
  while (Layer.UserModes().Count() < kModePridaniZatizeni) {
    TGDESchemaLayerUserMode* spare = Layer.UserModes().Add();
    spare->SetName("Rezerva");
  }
  auto add = [&](const char* Name, std::int32_t Cursor, void (*Action)(TDSData&, std::int32_t)) {
    // The click keeps S and Action by value because it outlives this call. It fetches the model
    // when clicked, and casts const away because the drawing offers it read-only while load
    // operations change it.
    AddClickMode(Layer, Name, Cursor, [S, Action](std::int32_t Item) {
      TDSData* m = S->host.Drawing ? const_cast<TDSData*>(S->host.Drawing(nullptr).Model) : nullptr;
      if (m) Action(*m, Item);
    });
  };
  add(AddName, 1, Add);
  add(EditName, 3, Edit);
  add("OdstraneniZatizeni", 5, Delete);
}

}  // namespace

void CreateLoadLayers(TCustomGDESchema& Schema, TModelLayerHost Host) {
  auto s = std::make_shared<TLoadLayerSet>();
  s->host = std::move(Host);
  while (Schema.Layers().Count() < kLayerZatStycniku) Schema.Layers().AddLayer();
  // Each call appends a layer, so this order has to follow the layer constants, from
  // kLayerZatStycniku = 4 to kLayerZatVolnePlosne = 9. The loop above first fills the schema up to
  // four layers, so that the numbers hold even without model layers.
  TCustomGDESchemaLayer* nodes = AddModelAnsweredLayer(Schema, "ZatStycniku", icDontCare);
  TCustomGDESchemaLayer* lines = AddModelAnsweredLayer(Schema, "ZatLinii", icDontCare);
  TCustomGDESchemaLayer* macros = AddModelAnsweredLayer(Schema, "ZatMakroprvku", icDontCare);
  TCustomGDESchemaLayer* points = AddModelAnsweredLayer(Schema, "ZatVolneBodove", icNodes);
  TCustomGDESchemaLayer* segments = AddModelAnsweredLayer(Schema, "ZatVolneLiniove", icLinies);
  TCustomGDESchemaLayer* areas = AddModelAnsweredLayer(Schema, "ZatVolnePlosne", icLinies);
  WireLoadLayer<TDSZatStycniku>(nodes, s, kLayerZatStycniku, &DrawNodeLoad);
  WireLoadLayer<TDSZatLinie>(lines, s, kLayerZatLinii, &DrawLineLoad);
  WireLoadLayer<TDSZatMakroprvku>(macros, s, kLayerZatMakroprvku, &DrawMacroLoad);
  WireLoadLayer<TDSZatVolneBodove>(points, s, kLayerZatVolneBodove, &DrawFree<TDSZatVolneBodove, DrawFreePointLoad>);
  WireLoadLayer<TDSZatVolneLiniove>(segments, s, kLayerZatVolneLiniove,
                                    &DrawFree<TDSZatVolneLiniove, DrawFreeLineLoad>);
  WireLoadLayer<TDSZatVolnePlosne>(areas, s, kLayerZatVolnePlosne, &DrawFree<TDSZatVolnePlosne, DrawFreeAreaLoad>);
  // The free loads alone get a hit test here; loads on nodes, lines and macro-elements are reached
  // by clicking the element itself.
  WireFreeHit<TDSZatVolneBodove>(points, s, kLayerZatVolneBodove, &FreePointLoadContains);
  WireFreeHit<TDSZatVolneLiniove>(segments, s, kLayerZatVolneLiniove, &FreeLineLoadContains);
  WireFreeHit<TDSZatVolnePlosne>(areas, s, kLayerZatVolnePlosne, &AreaHit);

  // The load modes go on the element's own layer: the user clicks the node, line or macro-element,
  // and the click function finds its load.
  if (Schema.Layers().Count() > kLayerStycniky)
    AddLoadModes(*Schema.Layers().GetLayer(kLayerStycniky), s, "PridaniZatizeni", "EditaceZatizeni",
                 &NodeLoadAddClick, &NodeLoadEditClick, &NodeLoadDeleteClick);
  if (Schema.Layers().Count() > kLayerMakroprvky)
    AddLoadModes(*Schema.Layers().GetLayer(kLayerMakroprvky), s, "PridaniZatizeni", "EditaceZatizeni",
                 &MacroLoadAddClick, &MacroLoadEditClick, &MacroLoadDeleteClick);
  if (Schema.Layers().Count() > kLayerLinie)
    AddLoadModes(*Schema.Layers().GetLayer(kLayerLinie), s, "PridejZatizeni", "EditujZatizeni", &LineLoadAddClick,
                 &LineLoadEditClick, &LineLoadDeleteClick);

  // The free loads come from the administrator's entry and have their own edit and delete modes.
  points->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { ZatVolneBodoveAddAt(Info); };
  segments->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { ZatVolneLinioveAddAt(Info); };
  areas->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { ZatVolnePlosneAddAt(Info); };
  // Edit is added before Delete to match kModeFreeEdit = 0 and kModeFreeDelete = 1. The item index
  // is already the load's index here, so no lookup is needed, and the bool results are ignored.
  auto freeModes = [](TCustomGDESchemaLayer& Layer, bool (*Edit)(std::int32_t, QWidget*), bool (*Delete)(std::int32_t)) {
    AddClickMode(Layer, "Edit", 3, [Edit](std::int32_t Item) { Edit(Item, nullptr); });
    AddClickMode(Layer, "Delete", 5, [Delete](std::int32_t Item) { Delete(Item); });
  };
  freeModes(*points, &ZatVolneBodoveEdit, &ZatVolneBodoveDelete);
  freeModes(*segments, &ZatVolneLinioveEdit, &ZatVolneLinioveDelete);
  freeModes(*areas, &ZatVolnePlosneEdit, &ZatVolnePlosneDelete);
}

}  // namespace velt::plate
