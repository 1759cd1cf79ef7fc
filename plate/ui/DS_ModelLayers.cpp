/*
 * Draws the nodes, lines, macro-elements and openings of the plate, answers their selection,
 * marking and hit tests, and passes additions, edits and deletions on to the input functions.
 * CreateModelLayers makes the four layers and hangs callbacks on them; these share one TLayerSet
 * and fetch the model through its host when called, so an item is just an index into one of the
 * model's lists. The draw functions serve real output as well as measuring passes, which take a
 * simpler figure for areas. ChainPick turns clicks on lines into a chain and reports whether it is
 * closed. The outline, hatch, click-mode and layer helpers with external linkage are used by the
 * load layers too.
 */
#include "DS_ModelLayers.h"

#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Settings.h"
#include "DS_Styles.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "VGLRel.h"
#include "VGLWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace velt::plate {

namespace {

constexpr double kPi = std::numbers::pi;

TColor Col(std::int32_t C) { return static_cast<TColor>(C); }

// D.Flags is not tested here; the draw functions call Draws first, which rejects a null pointer.
bool Flag(const TModelDrawing& D, TDrawingFlag F) { return (*D.Flags)[static_cast<std::size_t>(F)] != 0; }

// A drawing happens for a view of the input or the result mode only.
bool Draws(const TModelDrawing& D) { return D.Model && D.Flags && D.Colors && (D.ProcessorMode == 1 || D.ProcessorMode == 2); }

// A non-zero tag selects the printer fonts and leaves out the halo round line numbers.
bool ForOutput(const TWorld& W) { return W.Tag() != 0; }
bool Measuring(const TWorld& W) { return W.Mode() != 0; }
// While a button is down the layers draw their reduced figures; a measuring pass, which finds an
// item's rectangle or outline for its hit test, always takes the whole figure, so that an item is
// found under the mouse whether or not a button is down.
bool MouseHeld(const TWorld& W) { return W.Simplified() && !Measuring(W); }


void ModelFont(TWorld& W, TColor C) {
  W.SetTextFont(PlateFont(ForOutput(W) ? TPlateFont::ModelPrinter : TPlateFont::ModelScreen));
  TextAndFontColour(W, C);
}

void Square(TWorld& W, TXYPt P, double Side) {
  const double h = Side / 2;
  W.RectangleXY(dfPen, TXYRect{P.X - h, P.Y - h, P.X + h, P.Y + h}, false);
}

}  // namespace

// Sets the pen alone. The brush keeps its state, so a caller that fills or clears must set it
// itself.
void ThinSolidPen(TWorld& W, TColor C) {
  W.SetPenColor(C);
  W.SetPenStyle(psSolid);
  W.SetPenWidth(TUnitsValue{0, unPixels});
}

// The world writes texts in its font's colour; the text colour is kept beside it for the record.
void TextAndFontColour(TWorld& W, TColor C) {
  W.SetTextColor(C);
  W.SetTextFontColor(C);
}

// Appends the mode, so its place in the list is the number of modes added before it. Cursors come
// in pairs: Cursor 3 gives ActiveCursor 4. The layer's list owns the returned mode.
TGDESchemaLayerUserMode* AddClickMode(TCustomGDESchemaLayer& Layer, const char* Name, std::int32_t Cursor,
                                      std::function<void(std::int32_t Item)> Click) {
  TGDESchemaLayerUserMode* mode = Layer.UserModes().Add();
  mode->SetName(Name);
  mode->Cursor = Cursor;
  mode->ActiveCursor = Cursor + 1;
  mode->OnModeMouseClick = [Click = std::move(Click)](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item,
                                                      TMouseButton, TShiftState, TXYPt, bool& Continue) {
    // Set before Click runs, so the answer is the same whether or not an action is attached.
    Continue = false;
    if (Click) Click(Item);
  };
  return mode;
}

// The opposite of the selectable layers made by NewLayer: items here cannot be selected, and the
// caller attaches the callbacks that answer for them.
TCustomGDESchemaLayer* AddModelAnsweredLayer(TCustomGDESchema& Schema, const char* Name, TGDELayerItemClass Class) {
  TCustomGDESchemaLayer* layer = Schema.Layers().AddLayer();
  layer->SetName(Name);
  layer->SetItemClass(Class);
  layer->SetSelectable(false);
  return layer;
}

// Moves each vertex by Distance along its mean normal, to the left and to the right, and joins the
// sides. With points (0, 0) and (10, 0), Distance 1 and flat ends, the ring has the corners (0,
// 1), (10, 1), (10, -1) and (0, -1). At a right-angled bend the outline is only about 0.71 times
// Distance away from each piece, because the vertex moves by Distance along the diagonal. Fewer
// than two points give no ring.
std::vector<std::vector<TXYPt>> OutlineAround(const std::vector<TXYPt>& P, double Distance, bool Round) {
  std::vector<std::vector<TXYPt>> rings;
  if (P.size() < 2) return rings;
  // A polyline that returns to its first point has no ends to cap, so its two sides are returned
  // as separate rings. Two points are never taken as closed.
  const bool closed = P.size() > 2 && SameXYPoint(P.front(), P.back());
  auto normal = [&](std::size_t i) {
    // The mean of the normals of the pieces at vertex i.
    TXYPt n{0, 0};
    // Adds the unit normal to the left of the piece, (-dy, dx) / l. A piece of zero length has no
    // direction and is passed over, which also avoids the division by zero.
    auto add = [&](std::size_t a, std::size_t b) {
      const double dx = P[b].X - P[a].X, dy = P[b].Y - P[a].Y, l = std::hypot(dx, dy);
      if (l > 0) n = {n.X - dy / l, n.Y + dx / l};
    };
    if (i + 1 < P.size()) add(i, i + 1);
    if (i > 0) add(i - 1, i);
    if (closed && (i == 0 || i + 1 == P.size())) {
      add(P.size() - 2, P.size() - 1);
      add(0, 1);
    }
    const double l = std::hypot(n.X, n.Y);
    // Normals that cancel out, as where the line doubles back on itself, give a zero vector: both
    // sides then pass through the vertex itself.
    return l > 0 ? TXYPt{n.X / l, n.Y / l} : TXYPt{0, 0};
  };
  std::vector<TXYPt> left, right;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const TXYPt n = normal(i);
    left.push_back({P[i].X + n.X * Distance, P[i].Y + n.Y * Distance});
    right.push_back({P[i].X - n.X * Distance, P[i].Y - n.Y * Distance});
  }
  if (closed) return {left, right};
  std::vector<TXYPt> ring = left;
  auto cap = [&](TXYPt Centre, TXYPt From, TXYPt To) {
    if (!Round) {
      ring.push_back(To);
      return;
    }
    // Goes round the end clockwise in 20 steps of 9 degrees. With the end at (10, 0), Distance 1
    // and From at (10, 1), a0 is 90 degrees, step 10 gives (11, 0) and step 20 gives (10, -1),
    // which is To; that is why To is not added separately.
    const double a0 = std::atan2(From.Y - Centre.Y, From.X - Centre.X);
    for (int k = 1; k <= 20; ++k) {
      const double a = a0 - kPi * k / 20;
      ring.push_back({Centre.X + Distance * std::cos(a), Centre.Y + Distance * std::sin(a)});
    }
  };
  cap(P.back(), left.back(), right.back());
  // The right side is walked backwards so that the ring goes round the line without crossing it.
  // The decrement inside the condition lets the unsigned index reach 0 and still stop.
  for (std::size_t i = right.size(); i-- > 0;) ring.push_back(right[i]);
  cap(P.front(), right.front(), left.front());
  // The first point is repeated because callers draw the ring as a polyline, which does not close
  // by itself.
  ring.push_back(ring.front());
  return {ring};
}

namespace {

void Polyline(TWorld& W, const std::vector<TXYPt>& P) { W.PolylinePts(dfPen, P, false); }

// Copies the points from base to last index, both included, into a vector counted from 0, which
// OutlineAround and the segment loops need.
std::vector<TXYPt> Points(const TXYPtList& L) {
  std::vector<TXYPt> p;
  for (std::int32_t i = L.GetBaseIndex(); i <= L.GetLastIndex(); ++i) p.push_back(L.GetPoint(i));
  return p;
}

std::vector<const THXPolygon*> Holes(const TDSOblast& R) { return R.InnerPolygons(); }

// The number box of a region: a point inside it, outside its holes, where a 3 mm box fits; the
// centroid of the outline when none fits.
void NumberBox(TWorld& W, const TDSOblast& R, TColor Fill) {
  const THXPolygon& outline = R.GetPolygon();
  std::vector<const TXYPtList*> obstacles;
  for (const THXPolygon* h : Holes(R)) obstacles.push_back(h);
  const double box = W.MMToWorld(3);
  TXYPt at{0, 0};
  // Both searches return 0 on success. If the centroid cannot be found either, the first point of
  // the outline serves, provided there is one.
  if (outline.FindLabelPosition(obstacles, box, box, at) != 0) {
    if (outline.Centroid(at) != 0 && outline.GetCount() > 0) at = outline.GetPoint(outline.GetBaseIndex());
  }
  ThinSolidPen(W, clBlack);
  W.SetBrushStyle(bsSolid);
  W.SetBrushColor(Fill);
  ModelFont(W, clBlack);
  W.SetTextAngle(0);
  W.SetTextAlign(TextAlign(0, 4));
  const std::string text = std::to_string(R.Number);
  // The text is measured after the font is set, since its size depends on it. The drawn box has
  // the size of the text, not of the 3 mm box used in the search, so a long number can be wider
  // than the place that was found.
  const double tw = W.TextWidth(text), th = W.TextHeight(text);
  W.RectangleXY(dfPen | dfBrush, TXYRect{at.X, at.Y, at.X + tw, at.Y + th}, false);
  // Clears the brush before the text and for whatever is drawn next, as the brush is state of the
  // world.
  W.SetBrushStyle(bsClear);
  W.TextOutXY(at, text, false);
}

}  // namespace

// Takes over the fill and destroys it on return; it must not be null. The region's holes stay free
// of the hatch.
void HatchRegion(TWorld& W, const TDSOblast& R, std::unique_ptr<TFill> Fill, std::int32_t C) {
  ThinSolidPen(W, C);
  W.SetBrushStyle(bsClear);
  const std::vector<const THXPolygon*> holes = Holes(R);
  W.FillPolygonWithHolesXY(dfPen, *Fill, R.GetPolygon(), holes, false);
}

namespace {

// Null for an item of another class as well as for a null item, which lets the callbacks handle
// both by one test.
template <class T>
T* ItemAt(const TWRCollection& List, std::int32_t Index) {
  return dynamic_cast<T*>(List.ItemOrNil(Index));
}

}  // namespace

// Returns a reference to a single static mask, so selection callbacks set bits in it and another
// caller can read and clear them through the same reference. The bit number is the TDSItemKind.
// There is no locking.
std::uint32_t& SelectionTables() {
  static std::uint32_t tables = 0;
  return tables;
}

// Turns an angle in degrees by half turns into the range above -45 up to and including 135, so
// that a number is not upside down. 170 becomes -10, -90 becomes 90, and -45 becomes 135. Opposite
// directions of the same line give the same angle.
double LineNumberAngle(double Direction) {
  double a = Direction;
  while (a > 135) a -= 180;
  while (a <= -45) a += 180;
  return a;
}

// Returns the state before the action, which lets the caller skip the redraw and the table update
// when nothing changed. Error tells the item kinds apart when the action is unknown.
bool SelectItem(bool& Selected, TSelectAction Action, std::int32_t Error) {
  const bool was = Selected;
  switch (Action) {
    case saSelect: Selected = true; break;
    case saDeselect: Selected = false; break;
    case saInvert: Selected = !Selected; break;
    default: RaiseInternalError(kFormMainUnit, Error);
  }
  return was;
}

void DrawNode(TWorld& W, const TModelDrawing& D, const TDSStycnik& N) {
  if (!Draws(D)) return;
  const TPlateDrawingColors& shared = PlateDrawingColors();
  // Selection replaces both colours, that of the node and that of its densification circle.
  const TColor c = Col(N.Selected ? shared.SelectedItems : D.Colors->Color(TColorSettings::Stycnik));
  const TColor r = Col(N.Selected ? shared.SelectedItems : D.Colors->Color(TColorSettings::StycnikZahusteni));
  const TXYPt p = N.Point;
  W.SetPenColor(c);
  W.SetBrushColor(c);
  W.SetPenStyle(psSolid);
  W.SetBrushStyle(bsSolid);
  W.SetPenWidth(TUnitsValue{0, unPixels});
  // The radius is 1 mm on paper, so the mark keeps its size at any zoom.
  if (Flag(D, dfStycniky_Znacky)) W.CircleXY(dfPen | dfBrush, p, W.MMToWorld(1), false);
  if (Flag(D, dfStycniky_Cislo)) {
    ModelFont(W, c);
    W.SetTextAngle(0);
    W.SetTextAlign(TextAlign(0, 0));
    W.TextOutXY({p.X + W.MMToWorld(0.75), p.Y - W.MMToWorld(0.75)}, std::to_string(N.Number), false);
  }
  // While the mouse is held a node is reduced to its mark and number.
  if (MouseHeld(W)) return;
  W.SetBrushStyle(bsClear);
  if (N.IsSupported() && Flag(D, dfStycniky_Podpory)) {
    ThinSolidPen(W, c);
    const double h = W.MMToWorld(2.5);
    // h is the full side of the square but half the length of the strokes: the square reaches 1.25
    // mm from the node, the strokes 2.5 mm, so they stay visible outside it when several
    // components are supported.
    if (N.Supports[0].SupportKind != 0) Square(W, p, h);
    if (N.Supports[1].SupportKind != 0) W.LineXY(dfPen, {p.X, p.Y + h}, {p.X, p.Y - h}, false);
    if (N.Supports[2].SupportKind != 0) W.LineXY(dfPen, {p.X - h, p.Y}, {p.X + h, p.Y}, false);
  }
  if (N.Densify && Flag(D, dfStycniky_Zahusteni)) {
    W.SetPenColor(r);
    W.SetPenStyle(psDot);
    W.SetPenWidth(TUnitsValue{0, unPixels});
    // The densification reach is a length of the model and is drawn to scale, unlike the marks
    // given in paper millimetres.
    W.CircleXY(dfPen, p, N.DensifyReach, false);
  }
  // Comes last so that the thick highlight lies over the other figures of the node.
  if (N.Marked) {
    W.SetPenColor(Col(shared.Highlighted));
    W.SetPenStyle(psSolid);
    W.SetPenWidth(TUnitsValue{1, unMM});
    Square(W, p, W.MMToWorld(3));
  }
}

// Works in two parts: the loop handles what belongs to single segments, and after it come the
// outlines round the whole line. When the mouse is held, only the strokes and the number remain.
void DrawLine(TWorld& W, const TModelDrawing& D, TDSLinie& L) {
  if (!Draws(D)) return;
  const TPlateDrawingColors& shared = PlateDrawingColors();
  const TColor c = Col(L.Selected ? shared.SelectedItems : D.Colors->Color(TColorSettings::Linie));
  const TColor r = Col(L.Selected ? shared.SelectedItems : D.Colors->Color(TColorSettings::LinieZahusteni));
  const std::vector<TXYPt> pts = Points(L.GetPolyline());
  if (pts.size() < 2) return;
  const std::size_t segments = pts.size() - 1;
  // The number goes on the middle segment. Five points make four segments, and min(2, 3) picks the
  // third; with two points min(1, 0) picks the only one, where the plain half would be out of
  // range.
  const std::size_t middle = std::min(pts.size() / 2, segments - 1);
  const bool held = MouseHeld(W);
  for (std::size_t s = 0; s < segments; ++s) {
    const TXYPt a = pts[s], b = pts[s + 1];
    ThinSolidPen(W, c);
    W.LineXY(dfPen, a, b, false);
    if (s == middle && Flag(D, dfLinie_Cislo)) {
      const std::string text = std::to_string(L.Number);
      const TXYPt m = MidPoint(a, b);
      ModelFont(W, c);
      W.SetTextAngle(LineNumberAngle(std::atan2(b.Y - a.Y, b.X - a.X) * 180 / kPi));
      W.SetTextAlign(TextAlign(1, 2));
      W.SetBrushStyle(bsClear);
      // Four copies shifted by one pixel left, right, up and down make the halo, so the number
      // itself must be drawn after them. Output to the printer goes without it.
      if (!ForOutput(W)) {
        // A halo in the background colour keeps the number readable over the line.
        TextAndFontColour(W, Col(D.Colors->Color(TColorSettings::Background)));
        const double px = W.PixelsToWorldLength(1);
        for (TXYPt d : {TXYPt{-px, 0}, TXYPt{px, 0}, TXYPt{0, px}, TXYPt{0, -px}})
          W.TextOutXY({m.X + d.X, m.Y + d.Y}, text, false);
        TextAndFontColour(W, c);
      }
      W.TextOutXY(m, text, false);
      W.SetTextAngle(0);
    }
    if (held) continue;
    // The two support components have different figures: SupportFiT is a styled line on each
    // segment, SupportW an outline round the whole line, drawn after the loop.
    if (L.IsSupported() && Flag(D, dfLinie_Podpory) && L.SupportFiT.SupportKind != 0) {
      ThinSolidPen(W, c);
      auto style = LineStyleA();
      W.StyledLineXY(dfPen, *style, a, b, nullptr, false);
    }
    if (L.IsBeam && Flag(D, dfLinie_Dedira)) {
      ThinSolidPen(W, Col(D.Colors->Color(TColorSettings::Dedira)));
      auto style = LineStyleB();
      W.StyledLineXY(dfPen, *style, a, b, nullptr, false);
    }
    if (s == 0 && Flag(D, dfLinie_Pocatek)) {
      const double l = std::hypot(b.X - a.X, b.Y - a.Y);
      // A first segment of zero length has no direction, so it gets no start mark.
      if (l > 0) {
        const TXYPt u{(b.X - a.X) / l, (b.Y - a.Y) / l}, n{-u.Y, u.X};
        const double ahead = W.MMToWorld(2), half = W.MMToWorld(1.5);
        // A triangle pointing along the line marks its start: for a line leaving (0, 0) along X,
        // with lengths in paper millimetres, the corners are (2, 0), (0, 1.5) and (0, -1.5).
        const std::vector<TXYPt> tri{{a.X + u.X * ahead, a.Y + u.Y * ahead},
                                     {a.X + n.X * half, a.Y + n.Y * half},
                                     {a.X - n.X * half, a.Y - n.Y * half}};
        ThinSolidPen(W, c);
        W.SetBrushStyle(bsSolid);
        W.SetBrushColor(Col(D.Colors->Color(TColorSettings::Background)));
        W.PolygonPts(dfPen | dfBrush, tri, false);
        W.SetBrushStyle(bsClear);
      }
    }
  }
  if (held) return;
  W.SetBrushStyle(bsClear);
  if (L.Densify && Flag(D, dfLinie_Zahusteni)) {
    W.SetPenColor(r);
    W.SetPenStyle(psDot);
    W.SetPenWidth(TUnitsValue{0, unPixels});
    // With no reach an outline to scale would coincide with the line and be invisible, so two
    // dotted parallels at 0.8 mm on paper show that densification is on.
    if (IsZeroIn(LengthUnit(), L.DensifyReach) || L.DensifyReach == 0) {
      const double d = W.MMToWorld(0.8);
      for (std::size_t s = 0; s < segments; ++s) {
        const TXYPt a = pts[s], b = pts[s + 1];
        const double l = std::hypot(b.X - a.X, b.Y - a.Y);
        if (l <= 0) continue;
        const TXYPt n{-(b.Y - a.Y) / l * d, (b.X - a.X) / l * d};
        W.LineXY(dfPen, {a.X + n.X, a.Y + n.Y}, {b.X + n.X, b.Y + n.Y}, false);
        W.LineXY(dfPen, {a.X - n.X, a.Y - n.Y}, {b.X - n.X, b.Y - n.Y}, false);
      }
    } else {
      // With a reach, the outline is drawn at its true distance, with round ends because the reach
      // extends past the end points too.
      for (const auto& ring : OutlineAround(pts, L.DensifyReach, true)) Polyline(W, ring);
    }
  }
  // The support outline at 0.5 mm and the highlight at 0.3 mm keep different distances, so a line
  // that has both shows both.
  if (L.IsSupported() && Flag(D, dfLinie_Podpory) && L.SupportW.SupportKind != 0) {
    ThinSolidPen(W, c);
    for (const auto& ring : OutlineAround(pts, W.MMToWorld(0.5), false)) Polyline(W, ring);
  }
  if (L.Marked) {
    W.SetPenColor(Col(shared.Highlighted));
    W.SetPenStyle(psSolid);
    W.SetPenWidth(TUnitsValue{0.4, unMM});
    for (const auto& ring : OutlineAround(pts, W.MMToWorld(0.3), false)) Polyline(W, ring);
  }
}

// Paints from the bottom up: fill, results, subsoil hatch, mesh, number, selection hatch,
// reinforcement directions, highlight. Moving a step changes what covers what; the solid fill in
// particular has to stay first.
void DrawMacroElement(TWorld& W, const TModelDrawing& D, const TDSMakroprvek& M) {
  // With the mouse held macro-elements vanish altogether. MouseHeld is false in a measuring pass,
  // so they can still be found under the mouse.
  if (!Draws(D) || MouseHeld(W)) return;
  const THXPolygon& outline = M.GetPolygon();
  if (outline.GetCount() < 3) return;
  const TColor fill = Col(D.Colors->Color(TColorSettings::Makroprvek));
  // For measuring, the outline stands in for the fill and hatches. The number box is included
  // because it can extend past the outline.
  if (Measuring(W)) {
    ThinSolidPen(W, fill);
    W.PolylinePolygon(dfPen, outline, false);
    if (Flag(D, dfMakroprvky_Cisla)) NumberBox(W, M, fill);
    return;
  }
  const std::vector<const THXPolygon*> holes = Holes(M);
  const bool results = D.ProcessorMode == 2;
  // The base fill is omitted only in the result mode and only if the host's callback asks for it;
  // without a callback it is painted.
  if (!(results && D.ResultFillLeftOut && D.ResultFillLeftOut(W))) {
    W.SetPenStyle(psClear);
    W.SetBrushStyle(bsSolid);
    W.SetBrushColor(fill);
    W.PolygonWithHolesXY(dfBrush, outline, holes, false);
  }
  // Must follow the base fill, which would otherwise cover the results.
  if (results && D.MacroResults) D.MacroResults(W, M);
  if (M.OnSubsoil && Flag(D, dfMakroprvky_Podlozi))
    HatchRegion(W, M, SubsoilFill(), Col(D.Colors->Color(TColorSettings::MakroprvekPodlozi)));
  const TDSData& model = *D.Model;
  if (model.State >= 2 && Flag(D, dfMakroprvky_SitKP)) {
    ThinSolidPen(W, Col(D.Colors->Color(TColorSettings::SitKP)));
    W.SetTextFont(PlateFont(ForOutput(W) ? TPlateFont::MeshPrinter : TPlateFont::MeshScreen));
    TextAndFontColour(W, Col(D.Colors->Color(TColorSettings::PopisSitKP)));
    W.SetTextAngle(0);
    W.SetTextAlign(TextAlign(1, 2));
    W.SetBrushStyle(bsClear);
    const TLongintList& elements = *M.MeshElementIndices;
    for (std::int32_t k = elements.GetBaseIndex(); k <= elements.GetLastIndex(); ++k) {
      const std::int32_t e = elements.GetValue(k);
      // An index outside the model's mesh is passed over, so a list that does not match the mesh
      // costs some lines of the drawing but no invalid access.
      if (e < 0 || e >= static_cast<std::int32_t>(model.MeshElements.size())) continue;
      const std::vector<std::int32_t>& corners = model.MeshElements[static_cast<std::size_t>(e)].Points;
      TXYPt centre{0, 0};
      std::size_t used = 0;
      for (std::size_t j = 0; j < corners.size(); ++j) {
        // The modulo joins the last corner to the first: with four corners, j = 3 gives the edge
        // from corner 3 to corner 0. Neighbouring elements both draw the edge they share.
        const std::int32_t i0 = corners[j], i1 = corners[(j + 1) % corners.size()];
        if (i0 < 0 || i1 < 0 || i0 >= static_cast<std::int32_t>(model.MeshPoints.size()) ||
            i1 >= static_cast<std::int32_t>(model.MeshPoints.size()))
          continue;
        const TXYPt p0 = model.MeshPoints[static_cast<std::size_t>(i0)];
        W.LineXY(dfPen, p0, model.MeshPoints[static_cast<std::size_t>(i1)], false);
        // Mesh points and elements are stored from 0 but shown from 1, so point 0 is labelled "1".
        if (Flag(D, dfCislaUzlu)) W.TextOutXY(p0, std::to_string(i0 + 1), false);
        centre = {centre.X + p0.X, centre.Y + p0.Y};
        ++used;
      }
      // The label sits at the mean of the corners that passed the index test. The check on used
      // avoids dividing by zero when none did.
      if (Flag(D, dfCislaPrvku) && used > 0)
        W.TextOutXY({centre.X / used, centre.Y / used}, std::to_string(e + 1), false);
    }
  }
  if (Flag(D, dfMakroprvky_Cisla)) NumberBox(W, M, fill);
  const TPlateDrawingColors& shared = PlateDrawingColors();
  if (M.Selected) HatchRegion(W, M, Hatch45Wide(), Col(shared.SelectedItems));
  TXYPt centroid{0, 0};
  // Centroid returns 0 on success; an outline without a centroid gets no direction cross.
  if (Flag(D, dfMakroprvky_SmerVyztuze) && outline.Centroid(centroid) == 0) {
    const double h = W.MMToWorld(5);
    auto direction = [&](double Degrees, double Width) {
      const double a = Degrees * kPi / 180;
      W.SetPenColor(Col(D.Colors->Color(TColorSettings::Dedira)));
      W.SetPenStyle(psSolid);
      W.SetPenWidth(TUnitsValue{Width, unMM});
      W.LineXY(dfPen, {centroid.X - h * std::cos(a), centroid.Y - h * std::sin(a)},
               {centroid.X + h * std::cos(a), centroid.Y + h * std::sin(a)}, false);
    };
    // The given direction, in degrees, is drawn thick and the one at right angles to it thin, both
    // 10 mm long through the centroid, so the user can tell which is which.
    direction(M.ReinfAngle, 0.5);
    direction(M.ReinfAngle + 90, 0.1);
  }
  if (M.Marked) HatchRegion(W, M, CrossHatch4(), Col(shared.Highlighted));
}

void DrawOpening(TWorld& W, const TModelDrawing& D, const TDSOtvor& O) {
  if (!Draws(D)) return;
  const THXPolygon& outline = O.GetPolygon();
  if (outline.GetCount() < 3) return;
  // Dots at the outline's vertices are enough to span the opening's extent for a measuring pass;
  // no number is measured here.
  if (Measuring(W)) {
    for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i)
      W.DotXY(outline.GetPoint(i), false);
    return;
  }
  // Drawn before the test for a held mouse, so openings keep their numbers while dragging and lose
  // only the hatches.
  if (Flag(D, dfOtvory_Cisla)) NumberBox(W, O, Col(D.Colors->Color(TColorSettings::Background)));
  if (MouseHeld(W)) return;
  const TPlateDrawingColors& shared = PlateDrawingColors();
  if (O.Selected) HatchRegion(W, O, Hatch135Wide(), Col(shared.SelectedItems));
  if (O.Marked) HatchRegion(W, O, CrossHatch4(), Col(shared.Highlighted));
}

// Toggles the picked line and, from both its ends, every line that follows without a choice; then
// finds out whether the result forms one closed boundary. The work is done on a copy, and Lines is
// replaced at the end.
void ChainPick(TDSData& Model, std::int32_t Picked, std::vector<std::int32_t>& Lines, bool& Closed) {
  const TWRCollection& all = *Model.Lines;
  auto line = [&](std::int32_t i) { return ItemAt<TDSLinie>(all, i); };
  std::vector<std::int32_t> set = Lines;
  const std::size_t before = set.size();
  auto has = [&](std::int32_t i) { return std::find(set.begin(), set.end(), i) != set.end(); };
  // The lines of a node: the straight lines and arcs that end at it.
  auto linesAt = [&](const TDSStycnik* N) {
    std::vector<std::int32_t> at;
    for (std::int32_t i = all.GetBaseIndex(); i <= all.GetLastIndex(); ++i)
      if (TDSLinie* l = line(i); l && l->LineKind != kLineCircle && (l->StartNode == N || l->EndNode == N))
        at.push_back(i);
    return at;
  };
  auto follow = [&](std::int32_t From, const TDSStycnik* Node, bool Add) {
    std::int32_t current = From;
    const TDSStycnik* node = Node;
    // The counter bounds the walk by the number of lines, so that a loop which does not lead back
    // to the picked line cannot keep it going for ever.
    for (std::size_t guard = 0; node && guard <= all.GetCount(); ++guard) {
      const std::vector<std::int32_t> at = linesAt(node);
      if (at.size() != 2) return;
      const std::int32_t next = at[0] == current ? at[1] : at[0];
      // The walk has gone round a ring and is back at its start, so all of its lines have been
      // handled.
      if (next == Picked) return;
      if (Add) {
        if (!has(next)) set.push_back(next);
      } else {
        std::erase(set, next);
      }
      const TDSLinie* l = line(next);
      // Steps to the far end of the line just passed, whichever way round that line was entered.
      node = l->StartNode == node ? l->EndNode : l->StartNode;
      current = next;
    }
  };
  TDSLinie* picked = line(Picked);
  // For an index without a line both outputs stay as the caller gave them, Closed included.
  if (!picked) return;
  // Decided before the set changes, and applied to the whole chain: picking a line already chosen
  // removes it together with its followers.
  const bool add = !has(Picked);
  if (add) set.push_back(Picked);
  else std::erase(set, Picked);
  if (picked->LineKind != kLineCircle) {
    follow(Picked, picked->StartNode, add);
    // On a ring the second walk meets the same lines in the opposite direction; the has test keeps
    // them from being added twice, and erasing a missing one does nothing.
    follow(Picked, picked->EndNode, add);
  }
  // Closed: one circle alone, or one chain end to end through every line.
  Closed = false;
  if (set.size() == 1 && line(set[0]) && line(set[0])->LineKind == kLineCircle) {
    Closed = true;
  } else if (!set.empty()) {
    std::vector<std::int32_t> rest(set.begin() + 1, set.end());
    const TDSLinie* first = line(set[0]);
    const TDSStycnik* start = first->StartNode;
    const TDSStycnik* end = first->EndNode;
    bool attached = first->LineKind != kLineCircle;
    while (attached && !rest.empty()) {
      attached = false;
      for (auto it = rest.begin(); it != rest.end(); ++it) {
        const TDSLinie* l = line(*it);
        if (!l || l->LineKind == kLineCircle) continue;
        if (l->StartNode == end || l->EndNode == end) {
          end = l->StartNode == end ? l->EndNode : l->StartNode;
          // Erasing invalidates the iterator, so the search leaves the loop at once and starts
          // again from the new end.
          rest.erase(it);
          attached = true;
          break;
        }
      }
    }
    // Both conditions are needed: a line left over means a branch or a separate piece, and a
    // differing end means an open chain.
    Closed = first->LineKind != kLineCircle && rest.empty() && start == end;
  }
  if (set.size() != before || set != Lines) {
    Model.RenumberItems();
    Lines = set;
  }
}

namespace {

// The callbacks hold it by shared_ptr, which keeps the host alive after CreateModelLayers has
// returned.
struct TLayerSet {
  TModelLayerHost host;
  TCustomGDESchemaLayer* layers[4] = {};
};

// Null when the host has no drawing callback or no model, which the callbacks treat as an empty
// model. The cast is needed because the drawing refers to a const model, while selecting and
// marking write to its items.
TDSData* ModelOf(const TLayerSet& S) {
  return const_cast<TDSData*>(S.host.Drawing ? S.host.Drawing(nullptr).Model : nullptr);
}

TCustomGDESchemaLayer* NewLayer(TCustomGDESchema& Schema, const char* Name, TGDELayerItemClass Class,
                                const char* Hint) {
  TCustomGDESchemaLayer* layer = Schema.Layers().AddLayer();
  layer->SetName(Name);
  layer->SetItemClass(Class);
  layer->SetSelectable(true);
  layer->SetHint(Hint);
  return layer;
}

// The user modes "Editace" and "Odstraneni" of a layer.
void AddUserModes(TCustomGDESchemaLayer& Layer, std::function<void(std::int32_t)> Edit,
                  std::function<void(std::int32_t)> Delete) {
  // On a new layer these take places 0 and 1. Together with the assignment mode added later at
  // place 2, this makes the load modes of nodes, lines and macro-elements start at 3.
  AddClickMode(Layer, "Editace", 3, std::move(Edit));
  AddClickMode(Layer, "Odstraneni", 5, std::move(Delete));
}

template <class T>
void WireCommon(TCustomGDESchemaLayer* Layer, std::shared_ptr<TLayerSet> S, TDSItemKind Kind,
                TWRCollection* (*List)(TDSData&), std::int32_t SelectError,
                void (*Draw)(TWorld&, const TModelDrawing&, T&)) {
  Layer->OnGetItemCount = [S, List](TCustomGDESchemaLayer*, std::int32_t& Count) {
    TDSData* m = ModelOf(*S);
    Count = m ? List(*m)->GetCount() : 0;
  };
  Layer->OnItemDraw = [S, List, Draw](TCustomGDESchemaLayer*, TWorld* World, std::int32_t Item, const TXYRect&) {
    const TModelDrawing d = S->host.Drawing(World);
    TDSData* m = const_cast<TDSData*>(d.Model);
    if (!m) return;
    if (T* item = ItemAt<T>(*List(*m), Item)) Draw(*World, d, *item);
  };
  Layer->OnItemSelect = [S, List, Kind, SelectError](TCustomGDESchemaLayer* L, std::int32_t Item, TSelectAction A) {
    TDSData* m = ModelOf(*S);
    T* item = m ? ItemAt<T>(*List(*m), Item) : nullptr;
    if (!item) return;
    const bool was = SelectItem(item->Selected, A, SelectError);
    // Repeating a state causes neither a redraw nor a message to the table.
    if (was == item->Selected) return;
    L->InvalidateItem(Item);
    if (S->host.TableRowSelected) S->host.TableRowSelected(Kind, Item, item->Selected);
    // Records which kind of item had its selection changed, as one bit for each kind; the bits
    // gather until someone clears them through SelectionTables.
    SelectionTables() |= 1u << static_cast<std::uint32_t>(Kind);
  };
}

template <class T>
void WireMark(TCustomGDESchemaLayer* Layer, std::shared_ptr<TLayerSet> S, TWRCollection* (*List)(TDSData&)) {
  Layer->OnItemMark = [S, List](TCustomGDESchemaLayer* L, std::int32_t Item, bool On) {
    TDSData* m = ModelOf(*S);
    T* item = m ? ItemAt<T>(*List(*m), Item) : nullptr;
    // An unchanged mark is left alone, so repeated calls for the same item do not redraw it.
    if (!item || item->Marked == On) return;
    item->Marked = On;
    L->RefreshItem(Item);
  };
}

TWRCollection* NodesOf(TDSData& M) { return M.Nodes.get(); }
TWRCollection* LinesOf(TDSData& M) { return M.Lines.get(); }
TWRCollection* MacrosOf(TDSData& M) { return M.MacroElements.get(); }
TWRCollection* OpeningsOf(TDSData& M) { return M.Openings.get(); }

// WireCommon takes a drawing with a non-const item, and a pointer to a function with a const
// parameter does not convert to that. These three adapters bridge the difference; DrawLine already
// has the right form.
void DrawNodeRef(TWorld& W, const TModelDrawing& D, TDSStycnik& N) { DrawNode(W, D, N); }
void DrawMacroRef(TWorld& W, const TModelDrawing& D, TDSMakroprvek& M) { DrawMacroElement(W, D, M); }
void DrawOpeningRef(TWorld& W, const TModelDrawing& D, TDSOtvor& O) { DrawOpening(W, D, O); }

}  // namespace

void CreateModelLayers(TCustomGDESchema& Schema, TModelLayerHost Host) {
  auto s = std::make_shared<TLayerSet>();
  s->host = std::move(Host);
  // The order of these four calls fixes the layers' places in the schema. The kLayer constants
  // have to agree with it, and the load layers follow from place 4.
  TCustomGDESchemaLayer* macros = NewLayer(Schema, "Makroprvky", icSurfaces, "Vybírat makroprvky?");
  TCustomGDESchemaLayer* openings = NewLayer(Schema, "Otvory", icSurfaces, "Vybírat otvory?");
  TCustomGDESchemaLayer* lines = NewLayer(Schema, "Linie", icLinies, "Vybírat linie?");
  TCustomGDESchemaLayer* nodes = NewLayer(Schema, "Stycniky", icNodes, "Vybírat styčníky?");
  // The macro-elements answer their rectangles themselves.
  macros->SetAttributes(laVisible | laPrintable);
  macros->SetLink(kLayerLinie);
  openings->SetLink(kLayerLinie);
  lines->SetLink(kLayerStycniky);

  // The numbers 22 to 25 are internal error codes that tell which layer received an unknown select
  // action.
  WireCommon<TDSMakroprvek>(macros, s, dkMacro, &MacrosOf, 25, &DrawMacroRef);
  WireCommon<TDSOtvor>(openings, s, dkOpening, &OpeningsOf, 24, &DrawOpeningRef);
  WireCommon<TDSLinie>(lines, s, dkLine, &LinesOf, 23, &DrawLine);
  WireCommon<TDSStycnik>(nodes, s, dkNode, &NodesOf, 22, &DrawNodeRef);
  WireMark<TDSLinie>(lines, s, &LinesOf);
  WireMark<TDSStycnik>(nodes, s, &NodesOf);

  // Gives the bounds of the outline without any drawing; Rect stays unchanged when the item does
  // not exist.
  macros->OnGetItemRect = [s](TCustomGDESchemaLayer*, TWorld*, std::int32_t Item, TXYRect& Rect) {
    TDSData* m = ModelOf(*s);
    if (auto* macro = m ? ItemAt<TDSMakroprvek>(*m->MacroElements, Item) : nullptr)
      Rect = macro->GetPolygon().GetBounds();
  };

  // Hit tests: the items answer with tolerances in paper millimetres.
  auto hits = [s](TCustomGDESchemaLayer* Layer, TWRCollection* (*List)(TDSData&), double PointMM, double LineMM) {
    Layer->OnItemContainsPt = [s, List, PointMM](TCustomGDESchemaLayer*, TWorld* W, std::int32_t Item, TXYPt P,
                                                 bool& Hit) {
      TDSData* m = ModelOf(*s);
      auto* item = m ? ItemAt<TDSBase>(*List(*m), Item) : nullptr;
      // The tolerance is converted at the moment of the test, so it stays the same on paper at
      // every zoom. A tolerance of 0 is passed on as it is, without using the world.
      Hit = item && item->HitPoint(P, PointMM > 0 ? W->MMToWorld(PointMM) : 0);
    };
    Layer->OnItemIntersectLine = [s, List, LineMM](TCustomGDESchemaLayer*, TWorld* W, std::int32_t Item, TXYPt A,
                                                   TXYPt B, bool& Hit) {
      TDSData* m = ModelOf(*s);
      auto* item = m ? ItemAt<TDSBase>(*List(*m), Item) : nullptr;
      Hit = item && item->HitSegment(A, B, LineMM > 0 ? W->MMToWorld(LineMM) : 0);
    };
    Layer->OnItemIntersectPolygon = [s, List](TCustomGDESchemaLayer*, TWorld*, std::int32_t Item,
                                              const std::vector<TXYPt>& Polygon, bool Touch, bool& Hit) {
      TDSData* m = ModelOf(*s);
      auto* item = m ? ItemAt<TDSBase>(*List(*m), Item) : nullptr;
      Hit = item && item->HitPolygon(Polygon, Touch);
    };
  };
  // Nodes allow 2 mm for a point and for a crossing line. Lines allow 1 mm for a point but must
  // really be crossed by a segment, and the two kinds of area are tested exactly.
  hits(nodes, &NodesOf, 2, 2);
  hits(lines, &LinesOf, 1, 0);
  hits(macros, &MacrosOf, 0, 0);
  hits(openings, &OpeningsOf, 0, 0);

  nodes->OnGetItemInfo = [s](TCustomGDESchemaLayer*, TGetItemInfo& Info) {
    TDSData* m = ModelOf(*s);
    if (auto* node = m ? ItemAt<TDSStycnik>(*m->Nodes, Info.Item) : nullptr) Info.Pt = node->Point;
  };
  lines->OnGetItemInfo = [s](TCustomGDESchemaLayer*, TGetItemInfo& Info) {
    TDSData* m = ModelOf(*s);
    if (!m || Info.Kind != 2 || !Info.Lines) return;
    // The entry has toggled the picked line in the list already; the chain pick toggles it
    // itself, with the chains that follow from it, so it starts from the list before the click.
    std::vector<std::int32_t>& lines = *Info.Lines;
    if (auto at = std::find(lines.begin(), lines.end(), Info.Item); at != lines.end())
      lines.erase(at);
    else
      lines.push_back(Info.Item);
    ChainPick(*m, Info.Item, lines, Info.Closed);
  };

  nodes->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { StycnikAddAt(Info); };
  lines->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { LinieAddAt(Info); };
  macros->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { MakroprvekAddAt(Info); };
  openings->OnItemAdd = [](TCustomGDESchemaLayer*, const TItemAddInfo& Info) { OtvorAddAt(Info); };

  AddUserModes(*nodes, [](std::int32_t I) { StycnikEdit(I, nullptr); }, [](std::int32_t I) { StycnikDelete(I); });
  // Adds the mode for picking an assignment, which reports the kind and index to the host and does
  // nothing when the host has no handler. It must come after AddUserModes to take place 2;
  // openings have no such mode.
  auto pick = [s](TCustomGDESchemaLayer& Layer, const char* Name, TDSItemKind Kind) {
    AddClickMode(Layer, Name, 3, [s, Kind](std::int32_t Item) {
      if (s->host.AssignmentPicked) s->host.AssignmentPicked(Kind, Item);
    });
  };
  AddUserModes(*lines, [](std::int32_t I) { LinieEdit(I, nullptr); }, [](std::int32_t I) { LinieDelete(I); });
  AddUserModes(*macros, [](std::int32_t I) { MakroprvekEdit(I, nullptr); },
               [](std::int32_t I) { MakroprvekDelete(I); });
  pick(*nodes, "VyberStycnikuPrirazeni", dkNode);
  pick(*lines, "VyberLiniePrirazeni", dkLine);
  pick(*macros, "VyberMakroprvkuPrirazeni", dkMacro);
  AddUserModes(*openings, [](std::int32_t I) { OtvorEdit(I, nullptr); }, [](std::int32_t I) { OtvorDelete(I); });
}

}  // namespace velt::plate
