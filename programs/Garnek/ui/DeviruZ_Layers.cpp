/*
 * Draws the surcharges and the water table of one building stage, with a flag on the layer
 * choosing between the active stage and the one it is compared with. A layer first reports how
 * many items it has, which is where the drawing settings can switch it off, and then draws them
 * one by one. Surcharges pass through a common step that turns a stored load into display
 * geometry; drawing and height measurement both use it, so they agree. Arrow lengths are scaled
 * over both stages when both are shown, which keeps their loads comparable by eye.
 */
#include "DeviruZ_Layers.h"

#include "Deviru_Base.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "HXGeom2D.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Pritizeni.h"
#include "QL_Voda_2D.h"
#include "VGLRel.h"
#include "VglLoad.h"

#include <algorithm>
#include <cmath>

using namespace velt;

namespace {

constexpr char kPritizeniUnit[] = "Deviru_LayerPritizeni";
constexpr char kVodaUnit[] = "Deviru_LayerVoda";
// Replaces the stage's own colour while the layer is neither active nor drawn as input.
constexpr TColor kInactive = 0xC0C0C0;
// The shared load symbols: the reference height of the largest intensity, the shortest arrow and
// the length of every arrow when all intensities are equal (paper millimetres).
constexpr double kReferenceHeight = 10.0;
// Applied to uniform, strip and point loads, but not to trapezoidal ones, whose ends may shrink to
// nothing.
constexpr double kMinimumArrow = 2.0;
constexpr double kDefaultArrow = 10.0;

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_DeviruPritizeni::StaticClass());
  RegisterGDESchemaLayer(TLayer_DeviruVoda::StaticClass());
  return true;
}();

// Sign that turns terrain heights into the world's vertical axis: 1 in axis mode 0, -1 in mode 1.
// Other modes raise an internal error instead of drawing upside down.
double Orientation(TWorld& World, const char* Unit, int Error) {
  switch (World.GetAxisModeA()) {
    case 0: return 1.0;
    case 1: return -1.0;
    default: RaiseInternalError(Unit, Error);
  }
}

TUnitsValue ThinPen(const TWorld& World) { return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld}; }

}  // namespace

// Takes the shared note font but replaces its height with the label size of the drawing settings.
// The height goes both into the font and into the world's text height, so the two agree.
void SetResultLabelFont(TWorld& World, const TDeviruBase& Document) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{static_cast<double>(Document.GetNastaveniKresby().VelikostPopisu), unMM};
  World.SetTextFont(font);
  World.SetTextHeight(font.Height);
}

void DrawPlusMark(TXYPt Point, TWorld& World) {
  // The offsets are paper millimetres, so the mark stays 2 mm across at any zoom.
  constexpr double h = kMarkHalfMM;
  World.Line(dfPen, WorldPaperPt(Point, TXYPt{0, h}, unMM), WorldPaperPt(Point, TXYPt{0, -h}, unMM), false);
  World.Line(dfPen, WorldPaperPt(Point, TXYPt{h, 0}, unMM), WorldPaperPt(Point, TXYPt{-h, 0}, unMM), false);
}

// With stages 1, 2, 3 and the third active, the reference is stage 1 for total settlement and
// stage 2 otherwise. With the first stage active and total settlement chosen, the result is the
// active stage itself, not nullptr, so callers must handle the two being the same.
TDeviruFaze* ComparedStage(const TDeviruBase& Document, bool Aktualni) {
  TDeviruFaze* active = Document.GetAktDeviruFaze();
  if (Aktualni || !active) return active;
  const TDeviruFazeList& stages = Document.GetDeviruFazeList();
  if (Document.GetNastaveniKresby().CelkSednuti()) return stages.GetDeviruFaze(stages.GetBaseIndex());
  const std::int32_t position = stages.IndexOf(active);
  return position > stages.GetBaseIndex() ? stages.GetDeviruFaze(position - 1) : nullptr;
}

// ---- Surcharges ---------------------------------------------------------------------------------

TLayer_DeviruPritizeni::TLayer_DeviruPritizeni(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

std::int32_t TLayer_DeviruPritizeni::GetItemCount() {
  if (!Deviru || !Deviru->GetAktDeviruFaze()) return 0;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  // Tested separately because ComparedStage may return the first stage as its own reference;
  // without this its surcharges would be drawn twice, once in each variant.
  const bool first = Deviru->GetDeviruFazeList().IndexOf(Deviru->GetAktDeviruFaze()) ==
                     Deviru->GetDeviruFazeList().GetBaseIndex();
  if (Aktualni)
    return s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeni, Active()) ? Deviru->GetAktDeviruFaze()->GetPritizeni().GetCount()
                                                                          : 0;
  if (first || !s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeniPuvodni, Active())) return 0;
  const TDeviruFaze* reference = ComparedStage(*Deviru, false);
  return reference ? reference->GetPritizeni().GetCount() : 0;
}

// Finds the largest and smallest intensities that set the arrow scale, keeping point loads apart
// from distributed ones. Both ends of a trapezoidal load count. A group without loads keeps its
// starting values, so its maximum lies below its minimum, which ArrowLength treats like equal
// intensities.
void TLayer_DeviruPritizeni::ScanMagnitudes() {
  maxQ_ = maxF_ = -1e38;
  minQ_ = minF_ = 1e38;
  const auto scan = [&](const TQLPritizeniList& List, int Error) {
    for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
      const TQLPritizeni& p = *List.GetPritizeni(i);
      switch (p.Typ) {
        case TQLPritizeni::kCeloplosne:
        case TQLPritizeni::kPasove:
          maxQ_ = std::max(maxQ_, p.Velikost), minQ_ = std::min(minQ_, p.Velikost);
          break;
        case TQLPritizeni::kLichobeznikove:
          maxQ_ = std::max({maxQ_, p.Velikost, p.VelikostVpravo});
          minQ_ = std::min({minQ_, p.Velikost, p.VelikostVpravo});
          break;
        case TQLPritizeni::kBodove:
          maxF_ = std::max(maxF_, p.Velikost), minF_ = std::min(minF_, p.Velikost);
          break;
        default: RaiseInternalError(kPritizeniUnit, Error);
      }
    }
  };
  const TDeviruFaze* own = ComparedStage(*Deviru, Aktualni);
  if (own) scan(own->GetPritizeni(), 6);
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  // The other variant joins the scale just while it is drawn; hidden loads would otherwise shorten
  // the visible arrows for no apparent reason.
  const bool otherDrawn = Aktualni ? s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeniPuvodni, Active())
                                   : s.IsDrawn(TDeviruNastaveniKresby::KreslitPritizeni, Active());
  const TDeviruFaze* other = otherDrawn ? ComparedStage(*Deviru, !Aktualni) : nullptr;
  // In the first stage both variants can resolve to the same stage, which needs no second scan.
  if (other && other != own) scan(other->GetPritizeni(), 9);
}

double TLayer_DeviruPritizeni::ArrowLength(double Q, bool Concentrated, bool Bounded) {
  // Scanned afresh on each call, so a changed load, stage or drawing setting needs no separate
  // reset of the extremes.
  ScanMagnitudes();
  const double mx = Concentrated ? maxF_ : maxQ_, mn = Concentrated ? minF_ : minQ_;
  // Comes before the division and also catches an empty group. With loads of 20 and 50 the arrows
  // are 4 and 10 mm; a single load of 20 gets 10 mm.
  if (mx - mn <= 1e-5) return kDefaultArrow;
  // Keeps the division below from meeting a zero maximum, or a negative one that would turn the
  // scale round.
  if (mx <= 0) return 0.0;
  const double h = kReferenceHeight * Q / mx;
  // Against a maximum of 50, a load of 5 gives 1 mm and is raised to 2 mm when bounded.
  return Bounded ? std::max(h, kMinimumArrow) : h;
}

// Turns one surcharge of the layer's stage into the geometry and texts to draw. Item counts from
// zero and is shifted by the list's base index. False means there is nothing to draw, for lack of
// a document, stage or valid index, and Shape is then left untouched.
bool TLayer_DeviruPritizeni::Shape(TWorld& World, std::int32_t Item, TSurchargeShape& Shape) {
  if (!Deviru) return false;
  TDeviruFaze* stage = ComparedStage(*Deviru, Aktualni);
  if (!stage) return false;
  const TQLPritizeniList& list = stage->GetPritizeni();
  const std::int32_t index = list.GetBaseIndex() + Item;
  if (!list.ValidIndex(index)) return false;
  const double r = Orientation(World, kPritizeniUnit, 1);
  const TQLPritizeni& p = *list.GetPritizeni(index);
  const bool own = Active() || KreslitZadani;
  // Values are written only on an active layer or in input drawing; elsewhere the text is empty,
  // which Reach also takes as nothing to measure.
  const auto label = [&](double Q) { return own ? FloatToStrWD(0, 2, true, Q) : std::string(); };
  // A uniform surcharge covers the whole terrain, straight down, as the surcharges' own mode draws
  // it: its place, length and slope are stored empty. Where the terrain does not reach a
  // surcharge, it stands at the terrain's nearer end.
  const bool uniform = p.Typ == TQLPritizeni::kCeloplosne;
  double x1 = 0, x2 = 0;
  if (uniform) {
    stage->GetTerrainExtent(x1, x2);
  } else {
    x1 = p.PoradniceX;
    // An unset length counts as zero, so both ends of the base line fall on one point.
    x2 = p.PoradniceX + (IsUnsetDouble(p.Delka) ? 0.0 : p.Delka);
  }
  double y1 = 0, y2 = 0;
  if (uniform || p.GetNaPovrchu()) {
    // A surface load gets a level base line at the higher of the terrain heights under its two
    // ends: heights 1.0 and 1.5 put both ends at 1.5 in axis mode 0. The terrain between the ends
    // is not looked at.
    y1 = y2 = r * std::max(stage->TerrainNearestAt(x1), stage->TerrainNearestAt(x2));
  } else {
    // Below the surface each end is placed from the terrain at its own x, so the base line may
    // slope.
    y1 = r * stage->TerrainNearestAt(x1) + p.Hloubka;
    y2 = r * stage->TerrainNearestAt(x2) + p.Hloubka;
  }
  Shape.A = XYPtToDisplay(TXYPt{x1, y1});
  Shape.B = XYPtToDisplay(TXYPt{x2, y2});
  // An unset slope counts as zero. In axis mode 0 that gives direction 270, straight down, and a
  // slope of 15 gives 255.
  const double slope = uniform || IsUnsetDouble(p.Sklon) ? 0.0 : p.Sklon;
  Shape.Direction = World.GetAxisModeA() == 0 ? 270.0 - slope : (uniform ? 90.0 : slope);
  const auto length = [&](double mm) { return TUnitsValue{World.ZoomedSize(mm, 1, 0), unMM}; };
  switch (p.Typ) {
    case TQLPritizeni::kCeloplosne:
    case TQLPritizeni::kPasove:
    case TQLPritizeni::kBodove:
      Shape.Trapezoid = false;
      Shape.H1 = Shape.H2 = length(ArrowLength(p.Velikost, p.Typ == TQLPritizeni::kBodove, true));
      // Both ends have the same value, so it is written once, at the second end.
      Shape.Text1.clear();
      Shape.Text2 = label(p.Velikost);
      break;
    case TQLPritizeni::kLichobeznikove:
      Shape.Trapezoid = true;
      // Left unbounded so that a triangular load keeps its point: from 0 to 50, with 50 the
      // largest intensity, the ends are 0 and 10 mm. The minimum length would draw the zero end as
      // a real load.
      Shape.H1 = length(ArrowLength(p.Velikost, false, false));
      Shape.H2 = length(ArrowLength(p.VelikostVpravo, false, false));
      Shape.Text1 = label(p.Velikost);
      Shape.Text2 = label(p.VelikostVpravo);
      break;
    default: RaiseInternalError(kPritizeniUnit, 7);
  }
  return true;
}

void TLayer_DeviruPritizeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Deviru) return;
  TDeviruFaze* stage = ComparedStage(*Deviru, Aktualni);
  // Checked before the base class is called, so an item that no longer exists leaves the world
  // untouched.
  if (!stage || !stage->GetPritizeni().ValidIndex(stage->GetPritizeni().GetBaseIndex() + Item)) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  TSurchargeShape shape;
  if (!Shape(*World, Item, shape)) return;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const bool own = Active() || KreslitZadani;
  const TColor colour =
      own ? s.Colour(Aktualni ? TDeviruNastaveniKresby::BarvaPritizeni : TDeviruNastaveniKresby::BarvaPritizeniPuvodni)
          : kInactive;
  // The values in the result labels' font, not in whatever the layers drawn before left behind:
  // the view's fit measures them so. The font first: it brings a colour of its own.
  SetResultLabelFont(*World, *Deviru);
  World->SetPenWidth(ThinPen(*World));
  World->SetPenStyle(psSolid);
  World->SetColor(colour);
  World->SetTextColor(colour);
  World->SetTextFontColor(colour);
  if (!shape.Trapezoid) {
    DrawLineLoadCore(*World, 0, 5, shape.A, shape.B, shape.H1, shape.H2, TUnitsValue{3.0, unMM}, TUnitsValue{3.0, unMM},
                     TUnitsValue{0.0, unMM}, shape.Direction, 20.0, true, 1, "", shape.Text2, false);
    return;
  }
  // A trapezoid with no height at either end still shows where it lies, as a bare base line
  // without values.
  if (std::fabs(shape.H1.Value) <= 1e-5 && std::fabs(shape.H2.Value) <= 1e-5) {
    World->LineXY(dfPen, shape.A, shape.B, false);
    return;
  }
  DrawLineLoadCore(*World, 0, 5, shape.A, shape.B, shape.H1, shape.H2, TUnitsValue{3.0, unMM}, TUnitsValue{3.0, unMM},
                   TUnitsValue{0.0, unMM}, shape.Direction, 20.0, true, 1, shape.Text1, shape.Text2, false);
}

// Measures with the same Shape and font as ItemDraw, so a change to how surcharges are drawn must
// be followed here. Top and ValuesMM are maxima over all items and may come from different
// surcharges; their sum is therefore room enough, not an exact height.
bool TLayer_DeviruPritizeni::Reach(TWorld& World, double& Top, double& ValuesMM) {
  const std::int32_t count = GetItemCount();
  if (count <= 0 || World.GetScale() <= 0) return false;
  // Measured as ItemDraw writes the values, the world's text state left as it was found.
  const TKeptTextState kept(World);
  SetResultLabelFont(World, *Deviru);
  World.SetTextAngle(0);
  // Centred above the tail, as an upright arrow's value stands: a slanting arrow's stands beside
  // its tail and reaches less high.
  World.SetTextAlign(TextAlign(1, 4));
  bool any = false;
  for (std::int32_t item = 0; item < count; ++item) {
    TSurchargeShape shape;
    if (!Shape(World, item, shape)) continue;
    const TXYPt along = UnitVectorOfAngle(shape.Direction);
    // Each arrow ends on the base line and starts its length before it; the arrows between the
    // ends go linearly from the one to the other.
    const auto end = [&](TXYPt Base, const TUnitsValue& H, const std::string& Text) {
      // Steps back from the base against the arrow's direction. For an arrow pointing straight
      // down, (0, -1), and 10 mm long, the tail lies 10 mm above the base.
      const TXYPt tail =
          World.ResolveWorldPt(WorldPaperPt(Base, TXYPt{-along.X * H.Value, -along.Y * H.Value}, H.Units));
      // The base counts too, since an arrow that points upwards has its tail below it.
      Top = std::max({Top, tail.Y, Base.Y});
      any = true;
      if (Text.empty()) return;
      const TXYRect r = NormalizeXYRect(World.TextRectXY(tail, Text));
      // The text's rise above the tail is a world length; the scale turns it into paper
      // millimetres, so 0.5 at a scale of 8 is 4 mm.
      ValuesMM = std::max(ValuesMM, (r.Y2 - tail.Y) * World.GetScale());
    };
    end(shape.A, shape.H1, shape.Text1);
    end(shape.B, shape.H2, shape.Text2);
  }
  return any;
}

// ---- Water table --------------------------------------------------------------------------------

TLayer_DeviruVoda::TLayer_DeviruVoda(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

// The whole water table is one item, so the count is 0 or 1. Type 0 has no water table, type 1
// needs a row with at least one point, and other types raise an internal error.
std::int32_t TLayer_DeviruVoda::GetItemCount() {
  if (!Deviru || !Deviru->GetAktDeviruFaze()) return 0;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const TDeviruFaze* stage = nullptr;
  if (Aktualni) {
    if (!s.IsDrawn(TDeviruNastaveniKresby::KreslitHPV, Active())) return 0;
    stage = Deviru->GetAktDeviruFaze();
  } else {
    const bool first = Deviru->GetDeviruFazeList().IndexOf(Deviru->GetAktDeviruFaze()) ==
                       Deviru->GetDeviruFazeList().GetBaseIndex();
    // As with the surcharges, the first stage has no earlier state to show, even where
    // ComparedStage would return one.
    if (first || !s.IsDrawn(TDeviruNastaveniKresby::KreslitHPVPuvodni, Active())) return 0;
    stage = ComparedStage(*Deviru, false);
  }
  if (!stage) return 0;
  switch (stage->GetVoda().TypVody) {
    case 0: return 0;
    case 1: return stage->GetVoda().HPV && stage->GetVoda().HPV->GetCount() > 0 ? 1 : 0;
    default: RaiseInternalError(kVodaUnit, 1);
  }
}

void TLayer_DeviruVoda::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Deviru) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  const TDeviruFaze* stage = ComparedStage(*Deviru, Aktualni);
  // Guards the pointer but not the water type: the type is judged in GetItemCount, so this relies
  // on being called for counted items.
  if (!stage || !stage->GetVoda().HPV) return;
  const TQLRadaBodu& row = *stage->GetVoda().HPV;
  const TDeviruNastaveniKresby& s = Deviru->GetNastaveniKresby();
  const bool own = Active() || KreslitZadani;
  const TColor colour =
      own ? s.Colour(Aktualni ? TDeviruNastaveniKresby::BarvaHPV : TDeviruNastaveniKresby::BarvaHPVPuvodni) : kInactive;
  World->SetPenWidth(ThinPen(*World));
  World->SetPenStyle(psSolid);
  World->SetColor(colour);
  World->SetTextColor(colour);
  World->SetTextFontColor(colour);
  // Stops one short of the last index because each segment also reads point i + 1. A row of one
  // point gets no line, just its symbol.
  for (std::int32_t i = row.GetBaseIndex(); i < row.GetLastIndex(); ++i) {
    const TBodRady a = row.GetPoint(i), b = row.GetPoint(i + 1);
    World->LineXY(dfPen, XYPtToDisplay(TXYPt{a.X, a.Y}), XYPtToDisplay(TXYPt{b.X, b.Y}), false);
  }
  TLoadSymbolSettings& symbols = LoadSymbolSettings();
  // The symbol settings are shared and held by reference, so this has to be a copy taken before
  // the changes below. The early returns all lie above this point and have nothing to restore.
  const TLoadSymbolSettings saved = symbols;
  symbols.PointColors = MakeSymbolColors4(colour, colour, saved.PointColors.Spare, colour);
  symbols.PointParts = own ? 3 : 1;
  for (std::int32_t i = row.GetBaseIndex(); i <= row.GetLastIndex(); ++i) {
    const TBodRady p = row.GetPoint(i);
    DrawPointSymbolDefault(*World, XYPtToDisplay(TXYPt{p.X, p.Y}), false);
  }
  // Puts the shared settings back once the last symbol is drawn; otherwise later point symbols
  // would take on this layer's colours and parts.
  symbols = saved;
}
