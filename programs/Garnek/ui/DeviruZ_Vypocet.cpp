/*
 * Draws the calculated results of the current stage as a layer, shows them as text in a side
 * frame, and lets the user choose in a dialog what is drawn. The layer does nearly all its drawing
 * in its last item: surcharges are registered first, then come the lines, the labels and the grid
 * marks. TroughLabels and GridLabels only prepare positions and texts; DrawLabels decides which of
 * them find room, so whatever is tried earlier wins. Rows of results are turned into drawn points
 * in DrawnRow alone, which keeps lines and values on the same points. The dialog works on its own
 * Record, which EditNastaveniVypoctu copies back after OK.
 */
#include "DeviruZ_Vypocet.h"

#include "DeviruZ_Layers.h"
#include "Deviru_Base.h"
#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "HXLabel.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_RadaBodu.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RichEdit98X.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLRel.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace velt;
using S = TDeviruNastaveniKresby;

namespace {

// The unit name and a number together mark where an internal error was raised. The dialog has a
// name of its own, so its numbers 1 and 2 don't clash with the 1 used under this name.
constexpr char kUnit[] = "DeviruZ_Vypocet";
constexpr char kDialogUnit[] = "DeviruN_Vypocet";

// The bool exists only so that the lambda runs once, while this unit's globals are initialised,
// and both classes are registered without anyone calling in.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DeviruVypocet::StaticClass());
  RegisterPersistentClasses({TNastaveniDeviruVypocet::StaticClass()});
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

std::string Value(double V) { return FloatToStrWD(0, 2, true, V); }

// Which points along a line get their label: the first, then each one at least Room further
// along x than the last one labelled, so that labels of Room width never cover each other.
std::vector<bool> Thinned(const std::vector<TXYPt>& Points, double Room) {
  // Expects points ordered by x: one that lies back to the left gives a negative distance and
  // stays unlabelled. With Room 5 and x of 0, 3, 5 and 9, the points at 0 and 5 are kept, since 3
  // is too near to 0 and 9 too near to 5. With Room 0 every point of an ordered row is kept.
  std::vector<bool> keep(Points.size(), false);
  // Minus infinity lets the first point pass whatever Room is.
  double last = -std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k < Points.size(); ++k) {
    // The small tolerance keeps a point that stands exactly Room away from being lost to rounding.
    if (Points[k].X - last < Room - 1e-9) continue;
    keep[k] = true;
    last = Points[k].X;
  }
  return keep;
}

}  // namespace

// ---- Settings -----------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniDeviruVypocet, TQelNastaveni)

void TNastaveniDeviruVypocet::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // There are no values to reset here, so only the scheme number is checked: 1 and 2 pass,
  // anything else raises an internal error.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 1);
}

// The stream holds nothing but version number 0. A field added later has to be written here and
// read in LoadSettings in the same order, under a new version.
void TNastaveniDeviruVypocet::SaveSettings(TStream& Stream) const { WriteVersion(Stream, 0); }

void TNastaveniDeviruVypocet::LoadSettings(TStream& Stream) { ::ReadVersion(Stream, 0, ClassName()); }

// ---- Layer --------------------------------------------------------------------------------------

TLayer_DeviruVypocet::TLayer_DeviruVypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDeviruVypocet>()) {
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

// Zero means that there is no document, no current stage or no column, and ItemDraw and
// ValuesBelowMM rely on this test before they dereference any of them. With 5 columns and the grid
// on, the count is 7: item 0 draws the corners, item 6 everything else, and items 1 to 5 draw
// nothing.
std::int32_t TLayer_DeviruVypocet::GetItemCount() {
  if (!Deviru || !Deviru->GetAktDeviruFaze()) return 0;
  const std::int32_t columns = Deviru->GetAktDeviruFaze()->GetColumns().GetCount();
  if (columns == 0) return 0;
  // Without the grid the two items left are the corners and the last one, which still draws the
  // trough and its values.
  if (!Deviru->GetNastaveniKresby().Draw(S::Sit)) return 2;
  return columns + 2;
}

std::unique_ptr<TXYExtent> TLayer_DeviruVypocet::GetItemExtent(TWorld* World, std::int32_t Item) {
  // Only item 0, the grid's corners, gives an extent. Labels and marks have sizes that depend on
  // the zoom, so they are kept out of it.
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  return nullptr;
}

// Returns a new row, owned by the caller, with a point added at each inner terrain vertex that
// lies strictly between the row's ends. The drawn line hangs from the terrain, so without these
// points it would cut straight across a bend between two columns. A row with x 0 and 10 over a
// terrain vertex at 4 gains a point at 4 with the row's own value there. Row itself is left as it
// is.
std::unique_ptr<TQLRadaBodu> TLayer_DeviruVypocet::WithTerrainVertices(const TQLRadaBodu& Row,
                                                                       const TQLRadaBodu& Terrain) {
  std::unique_ptr<TQLRadaBodu> copy = Row.CloneRow();
  // With fewer than two points there is no span to put a vertex into.
  if (Row.GetCount() < 2) return copy;
  const double first = Row.FirstX(), last = Row.LastX();
  // The terrain's first and last points are left out, as the surface doesn't bend there.
  for (std::int32_t i = Terrain.GetBaseIndex() + 1; i < Terrain.GetLastIndex(); ++i) {
    const double x = Terrain.GetPoint(i).X;
    if (x <= first || x >= last) continue;
    bool present = false;
    // The search goes through the copy, not through Row, so two terrain vertices at the same x, as
    // at a vertical step, add one point and not two.
    for (std::int32_t k = copy->GetBaseIndex(); k <= copy->GetLastIndex() && !present; ++k)
      present = std::fabs(copy->GetPoint(k).X - x) < 1e-9;
    if (present) continue;
    // The value is read from the untouched Row, so points added before have no influence on it.
    // DrawnRow later walks the copy by index, so the new point has to stand in x order there.
    const TBodRady p = MakeBodRady(true, x, Row.YAt(x));
    copy->Add(&p);
  }
  return copy;
}

void TLayer_DeviruVypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || GetItemCount() == 0) return;
  // The labels' font, size, direction and alignment, whatever the layers drawn before left behind.
  const auto prepare = [&] {
    SetLabelText(*World);
    World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
    World->SetPenStyle(psSolid);
  };
  prepare();
  const TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  const std::int32_t last = GetItemCount() - 1;
  if (Item == 0) {
    // Two black dots on opposite corners mark out the grid's rectangle.
    TXYRect extent;
    stage.GetGridExtent(extent);
    World->SetPenColor(0x000000);
    World->DotXY(XYPtToDisplay(TXYPt{extent.X1, extent.Y1}), true);
    World->DotXY(XYPtToDisplay(TXYPt{extent.X2, extent.Y2}), true);
  } else if (Item == last) {
    // The surcharges are measured in the font they will find (this layer's: it is drawn just
    // before them), and measuring them leaves the world in their state.
    const std::vector<TXYRect> surcharges = RegisterSurcharges(*World);
    prepare();
    // The lines go in before the labels because DrawLabels can keep its values clear only of
    // strokes that are already in the world.
    DrawTrough(*World);
    DrawLabels(*World, surcharges);
  }
  // A column's marks and values are drawn with the last item, the values first: a mark gives way
  // to a value it would run through.
}

void TLayer_DeviruVypocet::SetLabelText(TWorld& World) {
  // Drawing and measuring both start from here, so that ValuesBelowMM sees the font the labels are
  // written in. The angle and alignment are only a starting state, which DrawLabels sets anew for
  // each block.
  SetResultLabelFont(World, *Deviru);
  World.SetTextAngle(0);
  World.SetTextAlign(TextAlign(2, 4));
}

// Tells how far the trough's and the zone's values reach below their points, as a distance in
// world units times the scale. A label that ends 3 units below its point at scale 2 gives 6. The
// result is never negative, and it is 0 where there is nothing to draw or no usable scale. The
// grid's numbers are not counted, nor is the other side of the point, which DrawLabels may fall
// back to.
double TLayer_DeviruVypocet::ValuesBelowMM(TWorld& World) {
  if (GetItemCount() == 0 || World.GetScale() <= 0) return 0;
  // Measured as DrawLabels writes them, the world's text state left as it was found.
  const TKeptTextState kept(World);
  SetLabelText(World);
  double below = 0;
  for (const TLabelBlock& label : TroughLabels()) {
    World.SetTextAngle(label.Angle);
    for (const TLabelLine& line : label.Lines) {
      // The rectangle is normalised so that Y1 is its lower edge whichever way the text is turned.
      const TXYRect r = NormalizeXYRect(World.TextRectXY(label.At, line.Text));
      below = std::max(below, (label.At.Y - r.Y1) * World.GetScale());
    }
  }
  return below;
}

// Makes one block for each grid point that has something to say, with one line for each quantity
// switched on, in its own colour. Nothing is measured or left out for lack of room here. The
// current stage must exist, which the callers make sure of through GetItemCount.
std::vector<TLayer_DeviruVypocet::TLabelBlock> TLayer_DeviruVypocet::GridLabels() {
  const S& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  const std::int32_t position = stage.Position();
  const TWRCollection& columns = stage.GetColumns();
  const bool active = Active();
  std::vector<TLabelBlock> blocks;
  for (std::int32_t c = columns.GetBaseIndex(); c <= columns.GetLastIndex(); ++c) {
    const TSloupecSite& column = *stage.GetColumn(c);
    // From the terrain down, so that where blocks would meet the upper one is written.
    for (std::size_t k = column.Points.size(); k-- > 0;) {
      TLabelBlock block;
      // Counted from 0 whatever the collection's base index is, so that it can be compared with
      // DeepestColumn.
      block.Column = c - columns.GetBaseIndex();
      const TGridPoint& p = column.Points[k];
      block.At = XYPtToDisplay(TXYPt{column.X, p.Z});
      // The coordinates stand outside the terrain test below, so a point on the terrain keeps them
      // even when its values are suppressed.
      if (s.IsDrawn(S::KreslitSouradniceSite, active))
        block.Lines.push_back({"[" + QuantityText(ql_unit::kMainLength, column.X) + ";" +
                                   QuantityText(ql_unit::kMainLength, p.Z) + "]",
                               s.Colour(S::BarvaSouradniceSite)});
      // The points of a column run upwards, so the last one lies on the terrain: with 4 points
      // that is k = 3.
      const bool terrain = k + 1 == column.Points.size();
      if (!(terrain && s.IsDrawn(S::NekreslitPopisBoduNaTerenu, active))) {
        const auto add = [&](double V, S::TColour Colour) { block.Lines.push_back({Value(V), s.Colour(Colour)}); };
        if (s.IsDrawn(S::KreslitSigmaZ, active)) add(p.Sigma, S::BarvaSigmaZ);
        if (s.IsDrawn(S::KreslitSigmaOr, active)) add(p.SigmaOr, S::BarvaSigmaOr);
        if (s.IsDrawn(S::KreslitmSigmaOr, active)) add(p.SigmaStr, S::BarvamSigmaOr);
        // A settlement of one layer belongs to a single stage, so from position 3 on it is left
        // out while the total settlement is chosen. Values up to 1e-6 are not written.
        if (s.IsDrawn(S::KreslitSednutiVrstvyNadBodem, active) && (!s.CelkSednuti() || position < 3) && k > 0 &&
            column.Points[k - 1].DS > 1e-6)
          add(column.Points[k - 1].DS, S::BarvaSednutiVrstvyNadBodem);
        // At position 2 the choice between total and stage settlement plays no part; from position
        // 3 on the stress change is written only for the stage settlement.
        if (position == 2 || (position > 2 && !s.CelkSednuti())) {
          // A change of exactly zero lands in this branch and is dropped by the threshold, so it
          // gets no label of either kind.
          if (p.DSigma >= 0 && s.IsDrawn(S::KreslitdSVetsiNezNula, active) && p.DSigma > 1e-6)
            add(p.DSigma, S::BarvadSVetsiNezNula);
          if (p.DSigma < 0 && s.IsDrawn(S::KreslitdSMensiNezNula, active)) add(p.DSigma, S::BarvadSMensiNezNula);
        }
      }
      // Points with no line are dropped, so an empty block never takes part in the search for
      // room.
      if (!block.Lines.empty()) blocks.push_back(std::move(block));
    }
  }
  return blocks;
}

// Values for the trough come first, then those for the zone, and DrawLabels places them in this
// order, so where they compete the settlement is written. The rows, scales and conditions must
// stay the same as in DrawTrough, otherwise values would stand beside the line or without one.
std::vector<TLayer_DeviruVypocet::TLabelBlock> TLayer_DeviruVypocet::TroughLabels() {
  const S& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  const std::int32_t position = stage.Position();
  std::vector<TLabelBlock> labels;
  // Up to position 1 there is no settlement to show; TroughPoints and DrawTrough stop at the same
  // limit.
  if (position <= 1) return labels;
  const bool active = Active();
  // The label stands on the drawn, exaggerated point but states the true value. Under terrain at
  // 100, a value of 2 with factor 5 is placed at 90 and still reads as 2.
  const auto labelRow = [&](const TQLRadaBodu& Row, double Scale, TColor Colour, auto Text) {
    const std::vector<TXYPt> points = DrawnRow(Row, Scale);
    for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
      TLabelBlock label;
      // The drawn points count from 0 while the row counts from its base index, hence the
      // subtraction.
      label.At = XYPtToDisplay(points[static_cast<std::size_t>(i - Row.GetBaseIndex())]);
      // The values stand upright, a quarter turn from level, so that neighbours along the line
      // need little width.
      label.Angle = std::numbers::pi / 2;
      // The leading space keeps the first digit off the line at the point.
      label.Lines.push_back({" " + Text(Row.GetPoint(i).Y), Colour});
      labels.push_back(std::move(label));
    }
  };
  if (s.IsDrawn(S::KreslitDeviruKotlina, active) && s.IsDrawn(S::KreslitHodnotySednuti, active)) {
    auto row = WithTerrainVertices(s.CelkSednuti() ? stage.GetRadaSednutiCelkem() : stage.GetRadaSednuti(),
                                   stage.GetTerrain());
    labelRow(*row, s.NasobekZkresleni(), s.Colour(S::BarvaHodnotySednutiDeviruKotlina),
             [](double V) { return Value(V); });
  }
  if (s.IsDrawn(S::KreslitDefZona, active) && (!s.CelkSednuti() || position < 3) &&
      s.IsDrawn(S::KreslitHodnotyDefZona, active)) {
    // The zone's depth is drawn to scale, with factor 1; the exaggeration belongs to the
    // settlement only.
    auto row = WithTerrainVertices(stage.GetRadaHloubkyZony(), stage.GetTerrain());
    labelRow(*row, 1.0, s.Colour(S::BarvaHodnotyDefZona),
             [](double V) { return QuantityText(ql_unit::kMainLength, V); });
  }
  return labels;
}

// Enters the surcharges' rectangles in the world's register and also returns them, so that
// DrawLabels can test against this list by itself. It has to run before any label is placed.
std::vector<TXYRect> TLayer_DeviruVypocet::RegisterSurcharges(TWorld& World) {
  std::vector<TXYRect> rects;
  // Only a drawing keeps the register; measuring (this layer's own rectangle among it) has none
  // to fill and must not be measured inside.
  if (World.Mode() != 0 || !World.TextRegisterOpen()) return rects;
  for (TLayer_DeviruPritizeni* layer : Pritizeni) {
    // A null layer, or one without a schema, is passed over.
    TCustomGDESchema* schema = layer ? layer->GetSchema() : nullptr;
    if (!schema) continue;
    const std::int32_t index = layer->GetIndex();
    // What each surcharge draws, its arrows from their tails to the terrain and its values: the
    // rectangle the world measures, so that what is kept clear is what is drawn. A layer hidden
    // or not printed in this world measures as nothing.
    for (std::int32_t item = 0; item < schema->GetItemCount(index); ++item) {
      const TXYRect r = NormalizeXYRect(schema->GetItemRectIn(&World, index, item));
      // Only a rectangle flat in both directions is dropped. One without width but with height,
      // such as a single upright arrow, still counts.
      if (r.X2 <= r.X1 && r.Y2 <= r.Y1) continue;
      World.RegisterTextRect(r);
      rects.push_back(r);
    }
  }
  return rects;
}

// Works in order of importance: trough and zone values, grid numbers, grid marks, then the lines
// once more. Each text that is accepted takes its room in the shared label space, so moving a step
// changes what survives on a crowded drawing. The lines and the surcharges must already be in the
// world when this is called.
void TLayer_DeviruVypocet::DrawLabels(TWorld& World, const std::vector<TXYRect>& Surcharges) {
  const S& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  // Each line of a block under the one before, by the label size or, where the font's line is
  // taller than that, by the line's height, so that a block's own lines never cover each other.
  const double step = std::max(World.ToWorld(TUnitsValue{static_cast<double>(s.VelikostPopisu), unMM}),
                               std::fabs(World.TextHeight("0")));
  // Kept because measuring and writing both turn the text for each block; it is put back before
  // level text is measured and on the ways out.
  const double angle = World.GetTextAngle();
  // The boxes of the lines of a block as they would be written, one under the other.
  const auto boxes = [&](const TLabelBlock& Block) {
    World.SetTextAngle(Block.Angle);
    World.SetTextAlign(TextAlign(2, Block.Vertical));
    std::vector<TXYRect> rects;
    TXYPt at = Block.At;
    for (const TLabelLine& line : Block.Lines) {
      rects.push_back(World.TextRectXY(at, line.Text));
      at.Y -= step;
    }
    return rects;
  };
  const auto write = [&](const TLabelBlock& Block) {
    World.SetTextAngle(Block.Angle);
    World.SetTextAlign(TextAlign(2, Block.Vertical));
    TXYPt at = Block.At;
    for (const TLabelLine& line : Block.Lines) {
      World.SetTextFontColor(line.Colour);
      World.TextOutXY(at, line.Text, false);
      at.Y -= step;
    }
  };
  // Every label is written where it covers none written before: the settlement values of the
  // trough and the zone's depths first, then the grid's numbers. A coarse zoom so shows fewer
  // numbers, never numbers over numbers. Nor is one written where a surcharge drawn after them
  // would strike through it or stand against it.
  TLabelSpace space(4 * step);
  // Nor where a line drawn before (the trough's, the zone's and its marks, another layer's) runs
  // through it, nor closer than the texts' clearance to a text written before, this layer's or
  // another's.
  const auto free = [&](const std::vector<TXYRect>& Boxes) {
    // These tests only look. The room is taken last, in TakeAll, so a block refused here blocks
    // nothing that comes after it. The lines of a block are accepted or refused together.
    for (const TXYRect& box : Boxes)
      if (World.RunsIntoText(box, Surcharges) || World.RunsIntoText(box, World.WrittenTexts()) ||
          World.StrikesText(box))
        return false;
    return space.TakeAll(Boxes);
  };
  // An upright value that the trough's line would run through on one side of its point stands on
  // the other.
  for (TLabelBlock label : TroughLabels()) {
    if (free(boxes(label))) {
      write(label);
      continue;
    }
    // The second try sets the text on the other side of its point. If that is not free either, the
    // value is left out.
    label.Vertical = 0;
    if (free(boxes(label))) write(label);
  }
  // The upright labels leave the text turned, and the widths of the grid's level numbers are
  // measured next.
  World.SetTextAngle(angle);
  World.SetTextAlign(TextAlign(2, 4));
  // Without the grid there are no marks to cover the trough, so it need not be drawn a second
  // time.
  if (!s.Draw(S::Sit)) return;
  const std::vector<TLabelBlock> blocks = GridLabels();
  // The grid's numbers stand only on every n-th column, n such that the widest block fits between
  // two labelled columns, so that the labelled columns keep one rhythm across the drawing. The
  // rhythm runs through the column that settles most (under a strip's centre), whose values are
  // the ones read.
  double widest = 0;
  // The measure is taken over all blocks, also those on columns that will stay unlabelled, and the
  // added space is the gap between neighbours.
  for (const TLabelBlock& block : blocks)
    for (const TLabelLine& line : block.Lines) widest = std::max(widest, World.TextWidth(line.Text + " "));
  const TWRCollection& columns = stage.GetColumns();
  // The narrowest gap between neighbouring columns, in display coordinates, sets the rhythm. With
  // a single column it stays infinite and the number of skipped columns is not computed at all.
  double dx = std::numeric_limits<double>::infinity();
  for (std::int32_t c = columns.GetBaseIndex(); c < columns.GetLastIndex(); ++c)
    dx = std::min(dx, std::fabs(XYPtToDisplay(TXYPt{stage.GetColumn(c + 1)->X, 0}).X -
                                XYPtToDisplay(TXYPt{stage.GetColumn(c)->X, 0}).X));
  std::int32_t every = 1;
  // A widest text of 25 over gaps of 10 gives 2.5, so every 3rd column is labelled; a width of 20
  // gives 2, and the tolerance keeps rounding from making it 3. The limit by the column count is
  // applied before the cast, so a very large quotient can't overflow the integer. Columns that
  // practically coincide count as one gap of zero, and then a single column is labelled.
  if (std::isfinite(dx) && widest > 0)
    every = dx > 1e-12 ? static_cast<std::int32_t>(std::min<double>(std::ceil(widest / dx - 1e-9), columns.GetCount()))
                       : columns.GetCount();
  every = std::max<std::int32_t>(every, 1);
  // Only the remainder is needed: if column 7 settles most and every 3rd is labelled, the
  // remainder is 1 and columns 1, 4, 7 and 10 get their numbers.
  const std::int32_t deepest = DeepestColumn() % every;
  // A grid point's block ends clear left of its mark's strokes, so that its own mark runs through
  // none of its numbers.
  const double aside = World.ToWorld(TUnitsValue{kMarkHalfMM + 2 * kTextClearanceMM, unMM});
  for (TLabelBlock block : blocks) {
    if (block.Column % every != deepest) continue;
    block.At.X -= aside;
    if (free(boxes(block))) write(block);
  }
  World.SetTextAngle(angle);
  // The grid points' marks come last: a mark that would run through a value written is left out,
  // the value is what the drawing is read for.
  if (!s.IsDrawn(S::KreslitZnackyBoduSite, Active())) return;
  World.SetPenColor(s.Colour(S::BarvaZnackyBodu));
  // Taken from millimetres, so a mark keeps its size on paper at any zoom, and so does the square
  // tested for it.
  const double half = World.ToWorld(TUnitsValue{kMarkHalfMM, unMM});
  // Marks go on all columns, also on those whose numbers were skipped by the rhythm.
  for (std::int32_t c = columns.GetBaseIndex(); c <= columns.GetLastIndex(); ++c) {
    const TSloupecSite& column = *stage.GetColumn(c);
    for (const TGridPoint& p : column.Points) {
      const TXYPt at = XYPtToDisplay(TXYPt{column.X, p.Z});
      if (space.IsFree(TXYRect{at.X - half, at.Y - half, at.X + half, at.Y + half})) DrawPlusMark(at, World);
    }
  }
  World.SetTextAngle(angle);
  // The trough's and the zone's lines, drawn before the values kept clear of them, stay over the
  // marks drawn after the values.
  DrawTrough(World);
}

// Gives the trough's line as DrawTrough draws it, exaggeration included, but in the stage's
// coordinates and not in display ones. It is empty when the trough is not drawn. A current stage
// must be set.
std::vector<TXYPt> TLayer_DeviruVypocet::TroughPoints() {
  const S& s = Deviru->GetNastaveniKresby();
  TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  std::vector<TXYPt> points;
  if (stage.Position() <= 1 || !s.IsDrawn(S::KreslitDeviruKotlina, Active())) return points;
  const auto row = WithTerrainVertices(s.CelkSednuti() ? stage.GetRadaSednutiCelkem() : stage.GetRadaSednuti(),
                                       stage.GetTerrain());
  return DrawnRow(*row, s.NasobekZkresleni());
}

// The result is counted from 0, like TLabelBlock's Column. It reads the plain result row and not
// the one with terrain vertices added, because each added point would shift the index away from
// the column's. Up to position 1 it answers 0.
std::int32_t TLayer_DeviruVypocet::DeepestColumn() {
  const S& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  if (stage.Position() <= 1) return 0;
  // The result rows hold one point a column, in the columns' order.
  const TQLRadaBodu& row = s.CelkSednuti() ? stage.GetRadaSednutiCelkem() : stage.GetRadaSednuti();
  std::int32_t deepest = 0;
  double most = 0;
  // Heave counts like settlement, by its size. Among equal values the first wins: 2, 5, 5, 3 gives
  // index 1.
  for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i)
    if (std::fabs(row.GetPoint(i).Y) > most + 1e-9) most = std::fabs(row.GetPoint(i).Y), deepest = i - row.GetBaseIndex();
  return deepest;
}

// Hangs each value of the row below the terrain: at terrain level 100, a value of 0.5 with factor
// 10 comes out at 95. Positive values go down. The result has one point for each row point,
// counted from 0, and is not yet converted for display.
std::vector<TXYPt> TLayer_DeviruVypocet::DrawnRow(const TQLRadaBodu& Row, double Scale) {
  TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  std::vector<TXYPt> points;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    const TBodRady p = Row.GetPoint(i);
    points.push_back(TXYPt{p.X, stage.TerrainNearestAt(p.X) - p.Y * Scale});
  }
  return points;
}

// Draws the trough and the zone, each if it is switched on. It may run twice in one drawing, so it
// has to give the same picture each time. It puts the pen width back but leaves the pen colour
// changed.
void TLayer_DeviruVypocet::DrawTrough(TWorld& World) {
  const S& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze& stage = *Deviru->GetAktDeviruFaze();
  const std::int32_t position = stage.Position();
  if (position <= 1) return;
  const bool active = Active();
  const TUnitsValue normal = World.GetPenWidth();
  // A stored width of 0 means the pen width the world already has.
  const TUnitsValue thick = s.TlCary() > 0 ? TUnitsValue{s.TlCary(), unMM} : normal;
  const auto drawRow = [&](const TQLRadaBodu& Row, double Scale, S::TColour Line) {
    const std::vector<TXYPt> points = DrawnRow(Row, Scale);
    World.SetPenColor(s.Colour(Line));
    World.SetPenWidth(thick);
    // Written as i + 1 < size because size() - 1 would wrap round for an empty row.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      World.LineXY(dfPen, XYPtToDisplay(points[i]), XYPtToDisplay(points[i + 1]), false);
    World.SetPenWidth(normal);
    return points;
  };
  if (s.IsDrawn(S::KreslitDeviruKotlina, active)) {
    auto row = WithTerrainVertices(s.CelkSednuti() ? stage.GetRadaSednutiCelkem() : stage.GetRadaSednuti(),
                                   stage.GetTerrain());
    const std::vector<TXYPt> points = drawRow(*row, s.NasobekZkresleni(), S::BarvaDeviruovaKotlina);
    TLoadSymbolSettings& symbols = LoadSymbolSettings();
    // The symbol settings are shared by everything that draws point symbols, so they are copied
    // here and put back once the trough's points are done. An early return added in between would
    // leave this layer's colours in them.
    const TLoadSymbolSettings saved = symbols;
    const bool texts = s.IsDrawn(S::KreslitSouradniceDeviruKotlina, active);
    const bool marks = s.IsDrawn(S::KreslitZnackyBoduDeviruKotlina, active);
    symbols.PointColors = MakeSymbolColors4(s.Colour(S::BarvaZnackyBoduDeviruKotlina),
                                            s.Colour(S::BarvaSouradniceDeviruKotlina), saved.PointColors.Spare,
                                            s.Colour(S::BarvaZnackyBoduDeviruKotlina));
    std::vector<TXYPt> shown;
    for (const TXYPt& p : points) shown.push_back(XYPtToDisplay(p));
    // A coordinate text stands level: each keeps its neighbours off its width.
    double coordinates = 0;
    // The widest coordinate text becomes the spacing for all of them. When the texts are off it
    // stays 0, and the thinning has no effect.
    if (texts)
      for (const TXYPt& p : points)
        coordinates = std::max(coordinates, World.TextWidth("[" + FloatToStrWD(0, 2, true, p.X) + ";" +
                                                            FloatToStrWD(0, 2, true, p.Y) + "] "));
    const std::vector<bool> coordinated = Thinned(shown, coordinates);
    for (std::size_t k = 0; k < shown.size(); ++k) {
      // Bit 1 asks for the mark and bit 2 for the coordinates, so a point with both gets 3.
      // Thinning takes away only the text; the marks stay on all points.
      symbols.PointParts = static_cast<std::uint8_t>((marks ? 1 : 0) | (texts && coordinated[k] ? 2 : 0));
      if (symbols.PointParts != 0) DrawPointSymbolDefault(World, shown[k], false);
    }
    symbols = saved;
  }
  // The zone belongs to one stage, so it is not drawn from position 3 on while the total
  // settlement is chosen.
  if (s.IsDrawn(S::KreslitDefZona, active) && (!s.CelkSednuti() || position < 3)) {
    auto row = WithTerrainVertices(stage.GetRadaHloubkyZony(), stage.GetTerrain());
    const std::vector<TXYPt> points = drawRow(*row, 1.0, S::BarvaDefZona);
    World.SetPenColor(s.Colour(S::BarvaDefZona));
    // Marks also go on the points added at terrain vertices, since they are corners of the drawn
    // line too.
    for (const TXYPt& p : points) DrawPlusMark(XYPtToDisplay(p), World);
  }
}

// ---- Side frame ---------------------------------------------------------------------------------

TSubForm_DeviruVypocet::TSubForm_DeviruVypocet(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(Q("Výpočet"));
  auto* layout = new QVBoxLayout(this);
  RE_Vysledky = new report::TRichEdit98X(this);
  RE_Vysledky->setObjectName(QStringLiteral("RE_Vysledky"));
  layout->addWidget(RE_Vysledky, 1);
}

// A document of another type casts to null, and Refresh then shows an empty report.
void TSubForm_DeviruVypocet::SetDocument(TQLBase* ADocument) { SetData(dynamic_cast<TDeviruBase*>(ADocument)); }

void TSubForm_DeviruVypocet::SetData(TDeviruBase* ADocument) {
  velt::ScopedFlag updatingGuard(FUpdating);
  Document = ADocument;
  updatingGuard.Release();
  Refresh();
  updateGeometry();
}

void TSubForm_DeviruVypocet::Refresh() {
  // Cleared first, so that without a computed stage the view is empty and doesn't keep the former
  // results. The text itself comes from running Compute with this view's output as its target.
  RE_Vysledky->Clear();
  // A stage not computed has no results to show, and showing them must not compute it: the window
  // computes a stage only after its input check has passed.
  if (TDeviruFaze* stage = Document ? Document->GetAktDeviruFaze() : nullptr; stage && stage->Spocteno)
    stage->Compute(RE_Vysledky->GetVystup(), nullptr);
  RE_Vysledky->Refresh();
}

// ---- Dialog -------------------------------------------------------------------------------------

TDeviru_Dlg_NastaveniVypocet::TDeviru_Dlg_NastaveniVypocet(S& Settings, TDeviruBase* Document, QWidget* Parent)
    : QDialog(Parent), FSettings(Settings), FDocument(Document) {
  setWindowTitle(Q("Nastavení grafických výstupů"));
  setObjectName(QStringLiteral("TDeviru_Dlg_NastaveniVypocet"));
  // The controls read and write this copy. The caller's settings receive it from
  // EditNastaveniVypoctu after OK.
  Record.AssignSettings(Settings);
  Record.Priznaky = Settings.Priznaky;
  Record.Platne = Settings.Platne;
  auto* top = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  top->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  // Builds one line of a group and ties its check box and colour button to a draw word and a
  // colour index. LoadControls and StoreControls just loop over Rows, so a new row needs no code
  // of its own there.
  const auto addRow = [&](QGroupBox* Group, QGridLayout* Grid, const char* Label, S::TDrawWord Word,
                          S::TColour Colour) {
    TRow row;
    const int line = Grid->rowCount();
    // The stress rows' captions hold the index markup of their symbols.
    row.Label = new TIndexLabel(Group);
    row.Label->SetCaption(Q(Label));
    row.Check = new QCheckBox(Q("Kreslit"), Group);
    row.Colour = new QPushButton(Group);
    row.Word = Word;
    row.ColourIndex = Colour;
    Grid->addWidget(row.Label, line, 0);
    Grid->addWidget(row.Check, line, 1);
    Grid->addWidget(row.Colour, line, 2);
    Rows.push_back(row);
  };
  GB_Vysledky = new QGroupBox(Q("Výsledky"), this);
  auto* vysledky = new QVBoxLayout(GB_Vysledky);
  RB_CelkSednuti = new QRadioButton(Q("&Celkové sednutí od počátku budování"), GB_Vysledky);
  RB_SednutiOprotiMinuleFazi = new QRadioButton(Q("&Sednutí oproti minulé fázi budování"), GB_Vysledky);
  RB_CelkSednuti->setObjectName(QStringLiteral("RB_CelkSednuti"));
  RB_SednutiOprotiMinuleFazi->setObjectName(QStringLiteral("RB_SednutiOprotiMinuleFazi"));
  vysledky->addWidget(RB_CelkSednuti);
  vysledky->addWidget(RB_SednutiOprotiMinuleFazi);
  GB_Kotlina = new QGroupBox(GB_Vysledky);
  auto* kotlina = new QGridLayout(GB_Kotlina);
  addRow(GB_Kotlina, kotlina, "Deviruová kotlina :", S::KreslitDeviruKotlina, S::BarvaDeviruovaKotlina);
  Rows.back().Check->setObjectName(QStringLiteral("CB_KreslitDeviruKotlina"));
  addRow(GB_Kotlina, kotlina, "Souřadnice bodů :", S::KreslitSouradniceDeviruKotlina, S::BarvaSouradniceDeviruKotlina);
  addRow(GB_Kotlina, kotlina, "Značky bodů :", S::KreslitZnackyBoduDeviruKotlina, S::BarvaZnackyBoduDeviruKotlina);
  addRow(GB_Kotlina, kotlina, "Hodnoty sednutí :", S::KreslitHodnotySednuti, S::BarvaHodnotySednutiDeviruKotlina);
  FE_NasobekZkresleni = new TFloatEdit(GB_Kotlina);
  FE_NasobekZkresleni->setObjectName(QStringLiteral("FE_NasobekZkresleni"));
  QuantityEntry(FE_NasobekZkresleni, ql_unit::kRatio3,
                {.Places = 11, .DecPlaces = 3, .Range = TFieldRange{0, 1e6, false}});
  const int zline = kotlina->rowCount();
  kotlina->addWidget(new QLabel(Q("Násobek zkreslení :"), GB_Kotlina), zline, 0);
  kotlina->addWidget(FE_NasobekZkresleni, zline, 1);
  kotlina->addWidget(new QLabel(Q("[-]"), GB_Kotlina), zline, 2);
  // The line width stays hidden: the stored width is kept.
  FE_TlCary = new TFloatEdit(GB_Kotlina);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  FE_TlCary->hide();
  vysledky->addWidget(GB_Kotlina);
  GB_DefZona = new QGroupBox(Q("Hloubka deformační zóny"), GB_Vysledky);
  auto* zona = new QGridLayout(GB_DefZona);
  addRow(GB_DefZona, zona, "Deformační zóna :", S::KreslitDefZona, S::BarvaDefZona);
  addRow(GB_DefZona, zona, "Hodnoty def. zóny :", S::KreslitHodnotyDefZona, S::BarvaHodnotyDefZona);
  vysledky->addWidget(GB_DefZona);
  left->addWidget(GB_Vysledky);
  auto* vstup = new QGroupBox(Q("Vstupní data"), this);
  auto* vstupGrid = new QGridLayout(vstup);
  addRow(vstup, vstupGrid, "HPV původní :", S::KreslitHPVPuvodni, S::BarvaHPVPuvodni);
  addRow(vstup, vstupGrid, "HPV současná :", S::KreslitHPV, S::BarvaHPV);
  addRow(vstup, vstupGrid, "Přitížení původní :", S::KreslitPritizeniPuvodni, S::BarvaPritizeniPuvodni);
  addRow(vstup, vstupGrid, "Přitížení současné :", S::KreslitPritizeni, S::BarvaPritizeni);
  left->addWidget(vstup);
  CB_Sit = new QCheckBox(Q("Síť"), this);
  CB_Sit->setObjectName(QStringLiteral("CB_Sit"));
  right->addWidget(CB_Sit);
  GB_Sit = new QGroupBox(this);
  auto* sit = new QGridLayout(GB_Sit);
  addRow(GB_Sit, sit, "Souřadnice bodů sítě :", S::KreslitSouradniceSite, S::BarvaSouradniceSite);
  addRow(GB_Sit, sit, "Značky bodů sítě :", S::KreslitZnackyBoduSite, S::BarvaZnackyBodu);
  // The captions are put together at run time because they contain the current stress unit. Q
  // copies the text, so the strings are needed only during the calls below.
  const std::string stress = "[" + QuantityUnit(ql_unit::kStress) + "] :";
  const std::string labels[] = {"\\Ss\\N\\_z\\- " + stress, "\\Ss\\N\\_or\\- " + stress, "m.\\Ss\\N\\_or\\- " + stress,
                                "\\SD\\Ns > 0 " + stress, "\\SD\\Ns < 0 " + stress};
  addRow(GB_Sit, sit, labels[0].c_str(), S::KreslitSigmaZ, S::BarvaSigmaZ);
  addRow(GB_Sit, sit, labels[1].c_str(), S::KreslitSigmaOr, S::BarvaSigmaOr);
  addRow(GB_Sit, sit, labels[2].c_str(), S::KreslitmSigmaOr, S::BarvamSigmaOr);
  addRow(GB_Sit, sit, labels[3].c_str(), S::KreslitdSVetsiNezNula, S::BarvadSVetsiNezNula);
  addRow(GB_Sit, sit, labels[4].c_str(), S::KreslitdSMensiNezNula, S::BarvadSMensiNezNula);
  addRow(GB_Sit, sit, "Sednutí vrstvy nad bodem [mm] :", S::KreslitSednutiVrstvyNadBodem, S::BarvaSednutiVrstvyNadBodem);
  CB_NekreslitPopisBoduNaTerenu = new QCheckBox(Q("Nekreslit popis bodů na terénu"), GB_Sit);
  sit->addWidget(CB_NekreslitPopisBoduNaTerenu, sit->rowCount(), 0, 1, 3);
  right->addWidget(GB_Sit);
  auto* popis = new QGroupBox(Q("Popis:"), this);
  auto* popisLayout = new QHBoxLayout(popis);
  RB_PopisMaly = new QRadioButton(Q("Malý"), popis);
  RB_PopisStredni = new QRadioButton(Q("Střední"), popis);
  RB_PopisVelky = new QRadioButton(Q("Velký"), popis);
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) popisLayout->addWidget(b);
  right->addWidget(popis);
  right->addStretch(1);
  auto* buttons = new QHBoxLayout;
  BB_Standard = new QPushButton(Q("St&andard"), this);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  buttons->addWidget(BB_Standard);
  buttons->addStretch(1);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  top->addLayout(buttons);
  // The controls are stored once more because the distortion factor has no signal connected: a
  // number typed last reaches Record only here. The code 1 is what EditNastaveniVypoctu takes for
  // consent.
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    StoreControls();
    done(1);
  });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_Standard, &QPushButton::clicked, this, [this] { StandardClick(); });
  // Ignores changes made by LoadControls itself. A click first goes into Record, then the enabled
  // states are worked out again.
  const auto changed = [this] {
    if (FUpdating) return;
    StoreControls();
    UpdateEnables();
  };
  // Rows must have its final size by now: the colour handlers keep references to its elements,
  // which adding another row could leave dangling.
  for (TRow& row : Rows) {
    connect(row.Check, &QCheckBox::clicked, this, changed);
    connect(row.Colour, &QPushButton::clicked, this, [this, &row] {
      TColor c = Record.Colour(row.ColourIndex);
      // Cancelling, or choosing the same colour again, changes nothing.
      if (!ExecuteDlgBarva(c, this) || c == Record.Colour(row.ColourIndex)) return;
      Record.Colour(row.ColourIndex) = c;
      LoadControls();
    });
  }
  // The element type is spelled out because radio buttons and check boxes share only the base
  // class.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{RB_CelkSednuti, RB_SednutiOprotiMinuleFazi, CB_Sit,
                                                                    CB_NekreslitPopisBoduNaTerenu, RB_PopisMaly,
                                                                    RB_PopisStredni, RB_PopisVelky})
    connect(b, &QAbstractButton::clicked, this, changed);
  LoadControls();
}

// Returns null for a word that has no row. UpdateEnables dereferences some results directly, which
// holds as long as the constructor adds those rows.
TDeviru_Dlg_NastaveniVypocet::TRow* TDeviru_Dlg_NastaveniVypocet::RowOf(S::TDrawWord Word) {
  for (TRow& row : Rows)
    if (row.Word == Word) return &row;
  return nullptr;
}

void TDeviru_Dlg_NastaveniVypocet::LoadControls() {
  velt::ScopedFlag updatingGuard(FUpdating);
  RB_CelkSednuti->setChecked(Record.CelkSednuti());
  RB_SednutiOprotiMinuleFazi->setChecked(!Record.CelkSednuti());
  for (TRow& row : Rows) {
    row.Check->setChecked(Record.Draw(row.Word) != 0);
    SetColorButtonGlyph(row.Colour, Record.Colour(row.ColourIndex));
  }
  CB_Sit->setChecked(Record.Draw(S::Sit) != 0);
  CB_NekreslitPopisBoduNaTerenu->setChecked(Record.Draw(S::NekreslitPopisBoduNaTerenu) != 0);
  FE_TlCary->SetValue(Record.TlCary());
  FE_NasobekZkresleni->SetValue(Record.NasobekZkresleni());
  // These are the only text sizes the dialog can show, in millimetres as DrawLabels uses them. Any
  // other stored size raises an internal error instead of being replaced silently.
  switch (Record.VelikostPopisu) {
    case 3: RB_PopisMaly->setChecked(true); break;
    case 4: RB_PopisStredni->setChecked(true); break;
    case 5: RB_PopisVelky->setChecked(true); break;
    default: RaiseInternalError(kDialogUnit, 2);
  }
  updatingGuard.Release();
  UpdateEnables();
}

void TDeviru_Dlg_NastaveniVypocet::StoreControls() {
  Record.SetCelkSednuti(RB_CelkSednuti->isChecked());
  // Only the low bytes: what the layers draw while active stays as stored.
  for (TRow& row : Rows) Record.Draw(row.Word) = row.Check->isChecked() ? 1 : 0;
  Record.Draw(S::Sit) = CB_Sit->isChecked() ? 1 : 0;
  Record.Draw(S::NekreslitPopisBoduNaTerenu) = CB_NekreslitPopisBoduNaTerenu->isChecked() ? 1 : 0;
  // A number outside the permitted range is not taken over, and Record keeps its former factor.
  if (FE_NasobekZkresleni->CheckRange()) Record.NasobekZkresleni() = FE_NasobekZkresleni->Value();
  if (RB_PopisMaly->isChecked())
    Record.VelikostPopisu = 3;
  else if (RB_PopisStredni->isChecked())
    Record.VelikostPopisu = 4;
  else if (RB_PopisVelky->isChecked())
    Record.VelikostPopisu = 5;
  else
    RaiseInternalError(kDialogUnit, 1);
}

void TDeviru_Dlg_NastaveniVypocet::UpdateEnables() {
  GB_Sit->setEnabled(CB_Sit->isChecked());
  // Without a document or a stage the dialog behaves as at position 1, where there are no results
  // and their groups are disabled.
  std::int32_t position = 1;
  if (FDocument && FDocument->GetAktDeviruFaze()) position = FDocument->GetAktDeviruFaze()->Position();
  const auto enableRow = [&](S::TDrawWord Word, bool On) {
    if (TRow* row = RowOf(Word))
      for (QWidget* w : std::initializer_list<QWidget*>{row->Label, row->Check, row->Colour}) w->setEnabled(On);
  };
  // From position 3 on there is an earlier loaded stage to compare with, so only then is total or
  // stage settlement a real choice.
  const bool later = position >= 3;
  GB_Vysledky->setEnabled(position >= 2);
  RB_CelkSednuti->setEnabled(later);
  RB_SednutiOprotiMinuleFazi->setEnabled(later);
  for (S::TDrawWord w : {S::KreslitHPVPuvodni, S::KreslitPritizeniPuvodni}) enableRow(w, position >= 2);
  const bool trough = RowOf(S::KreslitDeviruKotlina)->Check->isChecked() && position >= 2;
  for (S::TDrawWord w : {S::KreslitSouradniceDeviruKotlina, S::KreslitZnackyBoduDeviruKotlina, S::KreslitHodnotySednuti})
    enableRow(w, trough);
  // Only the colour button of this row is disabled. The check box stays usable, otherwise a trough
  // once switched off could not be switched on again.
  RowOf(S::KreslitDeviruKotlina)->Colour->setEnabled(trough);
  FE_NasobekZkresleni->setEnabled(trough);
  // A disabled choice counts as stage settlement: at position 2 this is true even with the total
  // button checked, which agrees with the layer's own tests. It reads the enabled state, so it has
  // to come after the setEnabled calls above.
  const bool perStage = !(RB_CelkSednuti->isEnabled() && RB_CelkSednuti->isChecked());
  // The captions name the stage that the comparison starts from: the first one for total
  // settlement, the previous one otherwise.
  RowOf(S::KreslitHPVPuvodni)->Label->SetCaption(Q(!perStage ? "HPV 1. fáze :" : "HPV minulá fáze :"));
  RowOf(S::KreslitPritizeniPuvodni)->Label->SetCaption(Q(!perStage ? "Přitížení 1. fáze :" : "Přitížení minulá fáze :"));
  GB_DefZona->setEnabled(perStage && position >= 2);
  for (S::TDrawWord w : {S::KreslitdSVetsiNezNula, S::KreslitdSMensiNezNula, S::KreslitSednutiVrstvyNadBodem})
    enableRow(w, perStage && position >= 2 && CB_Sit->isChecked());
}

void TDeviru_Dlg_NastaveniVypocet::StandardClick() {
  const TColor paper = BarvaPozadi;
  // Four background values select scheme 1 and all others scheme 2.
  const std::int32_t scheme = paper == 0 || paper == 128 || paper == 0x800000 || paper == 0xFF0000 ? 1 : 2;
  FSettings.SetStandard(scheme);
  Record.AssignSettings(FSettings);
  LoadControls();
}

// Runs the dialog modally and returns true only after OK, once Record has been copied into
// Settings. Any std::exception raised on the way, also while the dialog is being built, ends as
// false, just like Storno.
bool EditNastaveniVypoctu(S& Settings, TDeviruBase* Document, QWidget* Parent) {
  try {
    TDeviru_Dlg_NastaveniVypocet dialog(Settings, Document, Parent);
    if (dialog.exec() != 1) return false;
    Settings.AssignSettings(dialog.Record);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
