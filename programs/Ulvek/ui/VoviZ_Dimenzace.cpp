/*
 * Shows the facing design of a construction stage: a drawing layer with four columns (structure,
 * load, moment, shear), the panel that edits the design variants and their sections, and a
 * settings page for the layer's colours. A change in the panel is stored into the current variant,
 * RecomputeDesign has the stage compute it, and the layer then receives copies of the resulting
 * curves to draw. The layer asks the panel for the current variant, which the panel derives from
 * the selected tab. While the panel loads its controls, the Loading flag keeps their change
 * handlers from writing back into the variant.
 */
#include "VoviZ_Dimenzace.h"

#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "MemVystup.h"
#include "QLZ_KresbaVysledku.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_NumSupp.h"
#include "QL_RadaBodu.h"
#include "QL_VystupyMKP.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_ReportValues.h"
#include "TL_Riruz.h"
#include "TL_Voda.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "VoviZ_1Dimenzace.h"
#include "VoviZ_Supp.h"
#include "Vovi_Base.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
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

using namespace velt;
using velt::vovi::AddRecordHeader;
using velt::vovi::SetColourButton;
using namespace velt::vovi;

namespace {

constexpr char kUnit[] = "VoviZ_Dimenzace";
constexpr double kNormalWidth = 0.1;  // mm

// The constant exists for the side effect of its initialiser, which registers the layer class
// during static initialisation.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayerVoviDimenzace::StaticClass());
  return true;
}();

// A world with tag 0 gets a pen of width 0 in world units, any other world a real width of 0.1 mm.
TUnitsValue ThinPen(const TWorld& World) {
  return World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kNormalWidth, unMM};
}

// The largest absolute value comes from one of the two extremes: a row from -8 to 5 gives 8.
double MaxMagnitude(const TQLRadaBodu& Row) { return std::max(std::fabs(Row.MinY()), std::fabs(Row.MaxY())); }

std::string Length(double Value) { return tl::QuantityText(tl::kLengthQuantity, Value); }

// A unit's symbol, or Fallback while the program's units give none.
std::unique_ptr<TQLRadaBodu> Copy(const TQLRadaBodu* Row) {
  // Fewer than two points make no line, so the answer is null, which the drawing code takes as
  // nothing to draw. The break points are marked on the clone because the source is const;
  // ItemDraw asks for them with pfBreakPoints.
  if (!Row || Row->GetCount() < 2) return nullptr;
  auto copy = Row->CloneRow();
  copy->MarkBreakPoints();
  return copy;
}

}  // namespace

// --- TLayerVoviDimenzace --------------------------------------------------------------------------

TLayerVoviDimenzace::TLayerVoviDimenzace(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniDimenzace>()) {}

TLayerVoviDimenzace::~TLayerVoviDimenzace() = default;

// Detaching the panel also drops the curves. Attaching one doesn't load any; they arrive with the
// panel's next RecomputeDesign.
void TLayerVoviDimenzace::SetFrame(TSubForm_Dimenzace* Value) {
  Frame = Value;
  if (!Frame) SetCurves(nullptr);
}

// Item 0 is a pair of dots and items 1 to 4 are the columns. Without a document, a panel or a
// current variant there is nothing to draw.
std::int32_t TLayerVoviDimenzace::GetItemCount() { return Document && Frame && Frame->CurrentVariant() ? 5 : 0; }

// Only item 0 has an extent in world coordinates. The columns have none because Column lays them
// out from the visible rectangle at drawing time.
std::unique_ptr<TXYExtent> TLayerVoviDimenzace::GetItemExtent(TWorld* World, std::int32_t Item) {
  if (Item == 0) return TQelLayer::GetItemExtent(World, Item);
  if (Item >= 1 && Item <= 4) return nullptr;
  RaiseInternalError(kUnit, 4);
}

// Keeps clones, so the layer can be drawn without pointing into results that a later computation
// replaces. All three are reset first, so a null variant or a missing result leaves no curve of
// the previous variant behind.
void TLayerVoviDimenzace::SetCurves(const TVoviDimenzace* Variant) {
  Zatizeni.reset();
  Moment.reset();
  Posouvajici.reset();
  if (!Variant) return;
  Zatizeni = Copy(&Variant->GetZatizeni());
  Moment = Copy(Variant->GetVysledky().Moment.get());
  Posouvajici = Copy(Variant->GetVysledky().Posouvajici.get());
}

// Gives the moment and the shear column one shared extent, so their curves can be compared by
// size. The larger peak decides: a moment of 12.4 counts as 12 and a shear of 15 stays 15, so 15
// is rounded up to a scale step and doubled. The answer is -1 when neither row has a point, the
// same value that columns with a scale of their own pass.
std::int32_t TLayerVoviDimenzace::CommonExtent(const TQLRadaBodu* MomentRow, const TQLRadaBodu* ShearRow) {
  double v = -1;
  if (MomentRow && MomentRow->GetCount() > 0) v = std::max(v, std::round(MaxMagnitude(*MomentRow)));
  if (ShearRow && ShearRow->GetCount() > 0) v = std::max(v, MaxMagnitude(*ShearRow));
  if (v < 0) return -1;
  return WholeScale(2 * RoundUpToScaleStep(std::max(v, -1.0)));
}

// Splits the shown width into four equal columns with three gaps, where a gap is the amount by
// which the whole drawing rectangle is wider than the shown one. For widths 100 and 108 the gap is
// 8 and a column (100 - 24) / 4 = 19 wide, so column 2 starts 27 from the left. K counts from 1.
TXYRect TLayerVoviDimenzace::Column(const TXYRect& Shown, const TXYRect& Whole, std::int32_t K) {
  const double shownWidth = std::fabs(Shown.X2 - Shown.X1);
  const double gap = std::fabs(Whole.X2 - Whole.X1) - shownWidth;
  const double c = (shownWidth - 3 * gap) / 4;
  const double x = std::min(Shown.X1, Shown.X2) + (K - 1) * (c + gap);
  return TXYRect{x, Shown.Y1, x + c, Shown.Y2};
}

// Sets the label height the variant asks for, in millimetres, or 4 mm without a variant.
// DrawColumnTitle replaces this font, so it has to be called again when values are drawn after a
// title.
void TLayerVoviDimenzace::SetLabelFont(TWorld& World) {
  const TVoviDimenzace* variant = Frame ? Frame->CurrentVariant() : nullptr;
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{static_cast<double>(variant ? variant->VelikostPopisu : 4), unMM};
  World.SetTextFont(font);
  World.SetTextHeight(font.Height);
}

// Writes both lines centred at the top edge of the column, Second two text heights away from it
// and First three. The sign comes from axis_: with a text height of 5 the offsets are 10 and 15,
// or -10 and -15 when the axis is reversed. ItemDraw must therefore set axis_ first.
void TLayerVoviDimenzace::DrawColumnTitle(TWorld& World, std::int32_t K, const TXYRect& Col, const std::string& First,
                                          const std::string& Second) {
  if (K < 1 || K > 4) RaiseInternalError(kUnit, 9);
  World.SetTextAngle(0);
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextAlign(TextAlign(1, 4));
  const double t = World.TextHeight("0");
  const TXYPt anchor{(Col.X1 + Col.X2) / 2, Col.Y1};
  World.SetTextFontColor(Settings->BarvaPopisy);
  World.TextOutXY(TXYPt{anchor.X, anchor.Y + 2 * axis_ * t}, Second, true);
  World.SetTextFontColor(Settings->BarvaNadpis);
  World.TextOutXY(TXYPt{anchor.X, anchor.Y + 3 * axis_ * t}, First, true);
  World.SetTextAlign(TextAlign(0, 0));
}

void TLayerVoviDimenzace::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (Item > 4) RaiseInternalError(kUnit, 5);
  if (!World || !Document || !Frame) return;
  const TVoviDimenzace* variant = Frame->CurrentVariant();
  const TColorSet colours = MakeColorSet(Settings->BarvaSpocteneHodnoty, Settings->BarvaPopisy, Settings->BarvaPopisy,
                                         Settings->BarvaOsa, Settings->BarvaMeritko, Settings->BarvaVypln);
  // Computed only when the variant asks for equal scales. The moment and the shear column hand it
  // on, while the load column passes -1 because it shows a different quantity.
  std::int32_t common = -1;
  if (Item >= 2 && Item <= 4 && variant && variant->GetSrovnatMeritko())
    common = CommonExtent(Moment.get(), Posouvajici.get());
  // Starts from a common set of flags, which the variant's options then switch on or off.
  std::uint32_t style = 0x05ED;
  if (Item >= 2 && variant) {
    if (variant->GetNekreslitHodnoty()) style &= ~pfEveryPoint;
    // Comes after the test for no values, so when both options are set the break points are still
    // labelled.
    if (variant->GetKreslitVyznamne()) style = (style & ~pfEveryPoint) | pfBreakPoints;
    if (!variant->GetSrafovat()) style &= ~pfHatch;
  }
  if (Item >= 1) {
    if (variant && variant->GetPrubehySilne())
      style |= pfThick;
    else
      style &= ~pfThick;
  }
  if (Item == 1) style = ((style & ~0x0058u) | pfCentredThick) & ~0x0148u;
  if (Item == 2) style &= ~pfCentred;
  // The direction of the vertical axis decides on which side of the column's edge the titles go.
  // It has to be known before any column is drawn.
  switch (World->GetAxisModeA()) {
    case 0: axis_ = 1; break;
    case 1: axis_ = -1; break;
    default: RaiseInternalError(kUnit, 3);
  }
  const TXYRect shown = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  // Item 0 has no column; the lower bound of 1 just keeps the call in range for it.
  const TXYRect col = Column(shown, whole, std::max<std::int32_t>(1, Item));
  World->SetPenStyle(psSolid);
  World->SetPenWidth(ThinPen(*World));
  switch (Item) {
    case 0:
      World->SetPenColor(0x000000);
      World->DotXY(TXYPt{0, 0}, true);
      World->DotXY(TXYPt{10, 10}, true);
      break;
    case 1:
      DrawStructure(*World, col, style, colours);
      break;
    case 2:
      DrawLoad(*World, col, style, colours);
      break;
    case 3:
    case 4: {
      // A missing curve leaves the column empty, without even a title.
      const TQLRadaBodu* row = Item == 3 ? Moment.get() : Posouvajici.get();
      if (!row || !variant) break;
      const TVystupy_MKP& results = variant->GetVysledky();
      if (Item == 3)
        DrawColumnTitle(*World, 3, col, "Ohybový moment",
                        "Max. M = " + tl::QuantityText(kMomentUnit, results.MaxAbsMoment) + " " +
                            UnitName(kMomentUnit, "kNm"));
      else
        DrawColumnTitle(*World, 4, col, "Posouvající síla",
                        "Max. Q = " + tl::QuantityText(kForceUnit, results.ExtPosouvajici) + " " +
                            UnitName(kForceUnit, "kN"));
      // The title has just set the shared note font, so the variant's label size is set again for
      // the values along the curve.
      SetLabelFont(*World);
      double sx = 1, sy = 1;
      DrawProfilColumn(*World, col, *row, sx, sy, Item == 3 ? UnitName(kMomentUnit, "kNm") : UnitName(kForceUnit, "kN"),
                       colours, style, common);
      break;
    }
    default:
      break;
  }
  (void)UpdateRect;
}

// Draws the face as a curve over depth and then places terrain, interfaces, water and nails by the
// same scales sx and sy. The face must be drawn first, because the scales are known only after
// DrawProfilColumn. Nothing is drawn without a variant, a stage or at least two points of the
// face.
void TLayerVoviDimenzace::DrawStructure(TWorld& World, const TXYRect& Col, std::uint32_t Style,
                                        const TColorSet& Colours) {
  const TVoviDimenzace* variant = Frame->CurrentVariant();
  const TVoviFaze* stage = Document->GetAktVoviFaze();
  const TQLRadaBodu& face = Document->GetGeometrie().GetBody();
  if (!variant || !stage || face.GetCount() < 2) return;
  SetLabelFont(World);
  TColorSet colours = Colours;
  colours[csCurve] = Settings->BarvaKonstrukce;
  double sx = 1, sy = 1;
  DrawProfilColumn(World, Col, face, sx, sy, UnitName(tl::kLengthQuantity, "m"), colours, Style, -1);
  const double c = (Col.X1 + Col.X2) / 2, h = (Col.X2 - Col.X1) / 2, top = Col.Y1;
  // Depth runs down the column and the face's offset across it from the centre line. With c 50,
  // top 0, sx 2 and sy 10, a point at depth 3 and offset 1 lands at (52, 30).
  auto map = [&](double Depth, double X) { return TXYPt{c + X * sx, top + Depth * sy}; };

  // Terrain behind the face, from the top of the face to the right edge.
  const TTLRiruz& terrain = stage->GetRiruz();
  World.SetPenColor(Settings->BarvaRiruz);
  World.SetPenWidth(TUnitsValue{0.8, unMM});
  // The slope is given as a run per unit of rise, so 0 would divide by zero and is replaced by 1.
  const double n = terrain.S != 0 ? terrain.S : 1.0, d = terrain.D;
  // Rising is up the page: against the depth direction.
  const double up = -1;
  switch (terrain.Typ) {
    case TTLRiruz::kRovny: World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + h, top}, true); break;
    case TTLRiruz::kSklon: World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + h, top + up * h / n}, true); break;
    case TTLRiruz::kNasep:
    case TTLRiruz::kVykop: {
      const double sign = terrain.Typ == TTLRiruz::kNasep ? 1.0 : -1.0;
      // The slope lasts for the length d and is level after that. With h 20, d 5, sx 2 and n 2 it
      // reaches 10 across and changes height by 5, then runs flat to the edge. If the reach is at
      // least h, the bend lies outside the column and one line is enough. A cut uses the same
      // steps with the opposite sign.
      const double reach = d * sx;
      if (reach >= h) {
        World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + h, top + up * sign * h / n}, true);
      } else {
        const double e = up * sign * reach / n;
        World.LineXY(dfPen, TXYPt{c, top}, TXYPt{c + reach, top + e}, true);
        World.LineXY(dfPen, TXYPt{c + reach, top + e}, TXYPt{c + h, top + e}, true);
      }
      break;
    }
    default: break;
  }

  // Horizontals that start where they meet the face.
  TXYPtList outline;
  // The points of the face give depth in X and offset in Y, the order map expects. The outline has
  // to use the same mapping as the drawn curve, or the horizontals wouldn't start on it.
  for (std::int32_t i = face.GetBaseIndex(); i <= face.GetLastIndex(); ++i)
    outline.Add(map(face.GetPoint(i).X, face.GetPoint(i).Y));
  // Finds where a horizontal at the given depth meets the drawn face and takes the first hit. A
  // depth that misses the face answers false, and the callers then draw nothing for it.
  auto crossing = [&](double Depth, TXYPt& At) {
    const double y = top + Depth * sy;
    std::unique_ptr<TXYPtList> hits;
    if (IntersectSegmentPolyline(TXYPt{Col.X1, y}, TXYPt{Col.X2, y}, outline, hits) != 0 || !hits ||
        hits->GetCount() == 0)
      return false;
    At = hits->GetPoint(hits->GetBaseIndex());
    return true;
  };
  World.SetPenWidth(ThinPen(World));
  World.SetPenColor(Settings->BarvaRozhrani);
  const TQLRozhrani1DList& interfaces = stage->GetRozhrani();
  // Starts at the second entry, so the first interface gets no line.
  for (std::int32_t i = interfaces.GetBaseIndex() + 1; i <= interfaces.GetLastIndex(); ++i)
    if (TXYPt at; crossing(interfaces.GetRozhrani(i)->Hloubka, at)) World.LineXY(dfPen, at, TXYPt{Col.X2, at.Y}, true);

  const TTLVoda& water = stage->GetVoda();
  if (water.Typ >= 1 && water.Typ <= 4) {
    World.SetPenColor(Settings->BarvaVoda);
    // With pore pressure the saturation depths are drawn, dotted, in place of the water levels,
    // which are dashed. The line in front of the face exists for types 1, 3 and 4 only; type 2 has
    // just the one behind it.
    const bool own = water.Typ == TTLVoda::kPorovyTlak;
    World.SetPenStyle(own ? psDot : psDash);
    if (TXYPt at; crossing(own ? water.NasyceniZa : water.HladinaZa, at))
      World.LineXY(dfPen, at, TXYPt{Col.X2, at.Y}, true);
    if (water.Typ == 1 || water.Typ == 3 || water.Typ == 4)
      if (TXYPt at; crossing(own ? water.NasyceniPred : water.HladinaPred, at))
        World.LineXY(dfPen, TXYPt{Col.X1, at.Y}, at, true);
    World.SetPenStyle(psSolid);
  }

  const TVoviList& rows = Document->GetHrebiky();
  // Horizontal reinforcement is designed at one nail row, so that row is marked across the whole
  // column. A number that no longer matches a row draws no mark.
  if (!variant->SvislaVyztuz && rows.ValidIndex(variant->HrebikCislo)) {
    World.SetPenColor(Settings->BarvaRezy);
    World.SetPenWidth(TUnitsValue{0.8, unMM});
    const double y = top + rows.GetVovi(variant->HrebikCislo)->Hloubka * sy;
    World.LineXY(dfPen, TXYPt{Col.X1, y}, TXYPt{Col.X2, y}, true);
  }

  World.SetPenColor(Settings->BarvaHrebiky);
  // The nail symbol scales with the column. For h 30, s is 3: the nail runs 15 into the ground and
  // 3 out of the face, with a cross bar 1.5 in front of it reaching 2 up and 2 down.
  const double s = h / 10;
  for (std::int32_t i = rows.GetBaseIndex(); i <= rows.GetLastIndex(); ++i) {
    const TVovi& row = *rows.GetVovi(i);
    TXYPt f;
    if (!crossing(row.Hloubka, f)) continue;
    World.SetPenStyle(psSolid);
    World.SetPenWidth(TUnitsValue{0.4, unMM});
    World.LineXY(dfPen, f, TXYPt{f.X + h / 2, f.Y}, true);
    World.LineXY(dfPen, f, TXYPt{f.X - s, f.Y}, true);
    World.LineXY(dfPen, TXYPt{f.X - s / 2, f.Y - 2 * s / 3}, TXYPt{f.X - s / 2, f.Y + 2 * s / 3}, true);
    // The bottom of the lift is drawn for all rows but the last; DrawLoad leaves out the last one
    // too.
    if (i < rows.GetLastIndex())
      if (TXYPt at; crossing(row.Etaz, at)) {
        World.SetPenStyle(psDot);
        World.SetPenWidth(TUnitsValue{0, unWorld});
        World.LineXY(dfPen, at, TXYPt{Col.X2, at.Y}, true);
      }
  }
  // Resets the style and the width that the nails changed. The title comes last because it
  // replaces the label font.
  World.SetPenStyle(psSolid);
  World.SetPenWidth(ThinPen(World));
  DrawColumnTitle(World, 1, Col, "Geometrie konstrukce",
                  "Délka konstrukce = " + Length(face.LastX()) + " " + UnitName(tl::kLengthQuantity, "m"));
}

// Draws the static scheme with its load: a vertical beam held at the nails for vertical
// reinforcement, or a strip of three equal spans for horizontal reinforcement. In the second case
// nothing is drawn until a load has been computed.
void TLayerVoviDimenzace::DrawLoad(TWorld& World, const TXYRect& Col, std::uint32_t Style, const TColorSet& Colours) {
  const TVoviDimenzace* variant = Frame->CurrentVariant();
  if (!variant) return;
  const double c = (Col.X1 + Col.X2) / 2, h = (Col.X2 - Col.X1) / 2, top = Col.Y1;
  // The beam stands left of the centre and the load fills the right half. In a column from 0 to
  // 60, c and h are both 30, so the beam is at 20 and the load lies between 30 and 60.
  const double x0 = c - h / 3;
  const TXYRect right{c, Col.Y1, Col.X2, Col.Y2};
  const TVoviList& rows = Document->GetHrebiky();
  auto support = [&](double Y) {
    World.SetPenColor(Settings->BarvaHrebiky);
    DrawSupportSymbolCore(World, 0, 1, TXYPt{x0, Y}, TUnitsValue{4, unMM}, TUnitsValue{4, unMM}, TUnitsValue{2, unMM}, 90,
                          0, "", true);
  };
  auto axis = [&] {
    World.SetPenColor(Settings->BarvaKonstrukce);
    World.SetPenWidth(TUnitsValue{0.8, unMM});
    World.SetPenStyle(psSolid);
    World.LineXY(dfPen, TXYPt{x0, Col.Y1}, TXYPt{x0, Col.Y2}, true);
  };
  // The dimension object is changed in place, so its distance is kept here and put back by the
  // last line. A return added in between would leave the 5 mm in force for later users.
  const TUnitsValue distance = Dimension()->Attr.Distance;
  Dimension()->SetWorld(&World);
  Dimension()->Attr.Color = Settings->BarvaKoty;
  Dimension()->Attr.Font.Color = Settings->BarvaKoty;
  Dimension()->Attr.Distance = TUnitsValue{5, unMM};
  auto dimension = [&](double Y1, double Y2, double Value) {
    TDimensionGeometry g;
    Dimension()->DrawDimension(TXYPt{x0, Y1}, TXYPt{x0, Y2}, Length(Value), 1.0, 0, false, g);
  };
  if (variant->SvislaVyztuz) {
    // The vertical scale of the scheme. It comes from the load curve if there is one, otherwise
    // from the height of the face, so supports and dimensions below work in both cases.
    double sy = 0;
    if (Zatizeni) {
      DrawColumnTitle(World, 2, Col, "Zatížení konstrukce", "");
      SetLabelFont(World);
      double sx = 1;
      sy = 1;
      DrawProfilColumn(World, right, *Zatizeni, sx, sy, UnitName(tl::kPressureQuantity, "kPa"), Colours, Style, -1);
      World.SetPenColor(Settings->BarvaRezy);
      World.SetPenWidth(TUnitsValue{0.3, unMM});
      World.SetPenStyle(psDash);
      World.SetTextAngle(0);
      World.SetTextAlign(TextAlign(2, 4));
      World.SetTextFontColor(Settings->BarvaPopisy);
      const TVoviRezList& sections = variant->GetRezy();
      for (std::int32_t i = sections.GetBaseIndex(); i <= sections.GetLastIndex(); ++i) {
        const double y = top + sections.GetRez(i)->Hloubka * sy;
        World.LineXY(dfPen, TXYPt{Col.X1, y}, TXYPt{Col.X2, y}, true);
        // Sections are numbered from 1 whatever the base index of the list, in step with the row
        // captions of the grid.
        World.TextOutXY(TXYPt{Col.X2, y}, "Řez " + std::to_string(i - sections.GetBaseIndex() + 1), true);
      }
      World.SetTextAlign(TextAlign(0, 0));
    } else {
      // Without a load the scheme stands over the column's height for the face's depth.
      const double height = Document->GetGeometrie().Height();
      // A face without height gives scale 0 rather than a division by zero; all the nails then
      // fall on the top edge.
      sy = height > 0 ? (Col.Y2 - Col.Y1) / height : 0;
    }
    axis();
    // Each dimension spans from the previous nail to this one. Nails at 1 and 2.5 on a face 4 high
    // give 1, 1.5 and, after the loop, 1.5 down to the bottom.
    double previous = 0;
    for (std::int32_t i = rows.GetBaseIndex(); i <= rows.GetLastIndex(); ++i) {
      const TVovi& row = *rows.GetVovi(i);
      support(top + row.Hloubka * sy);
      if (i < rows.GetLastIndex()) {
        World.SetPenColor(Settings->BarvaHrebiky);
        World.SetPenWidth(ThinPen(World));
        World.CircleXY(dfPen, TXYPt{x0, top + row.Etaz * sy}, World.MMToWorld(1.0), true);
      }
      dimension(top + previous * sy, top + row.Hloubka * sy, row.Hloubka - previous);
      previous = row.Hloubka;
    }
    // The beam is also supported at its top, where no nail row stands.
    support(top);
    dimension(top + previous * sy, Col.Y2, Document->GetGeometrie().Height() - previous);
  } else if (Zatizeni) {
    SetLabelFont(World);
    double sx = 1, sy = 1;
    DrawProfilColumn(World, right, *Zatizeni, sx, sy, UnitName(tl::kPressureQuantity, "kPa"), Colours, Style, -1);
    axis();
    // Four points bound the three spans: the outer two are drawn as cross bars, the inner two as
    // supports. Each span is labelled with a third of the strip length, so a strip of 3 shows 1
    // three times.
    const double span = (Col.Y2 - Col.Y1) / 3;
    for (int i = 0; i <= 3; ++i) {
      const double y = top + i * span;
      if (i == 0 || i == 3) {
        World.SetPenColor(Settings->BarvaKonstrukce);
        World.SetPenWidth(TUnitsValue{0.8, unMM});
        World.LineXY(dfPen, TXYPt{x0 - h / 6, y}, TXYPt{x0 + h / 6, y}, true);
      } else {
        support(y);
      }
      if (i >= 1) dimension(y - span, y, variant->DelkaPasu / 3);
    }
    DrawColumnTitle(World, 2, Col, "Zatížení konstrukce", "");
  }
  Dimension()->Attr.Distance = distance;
}

// --- TSubForm_Dimenzace ---------------------------------------------------------------------------

TSubForm_Dimenzace::TSubForm_Dimenzace(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dimenzace"));
  setWindowTitle(QStringLiteral("Dimenzace"));
  setMinimumSize(650, 240);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  AddRecordHeader(this, *layout, QStringLiteral("Dimenzace:"), BB_Posouzeni_Add, BB_Posouzeni_Del, TC_Posouzeni, BB_Podrobne);

  auto* body = new QHBoxLayout;
  GB_Dimenzace = new QGroupBox(this);
  auto* direction = new QVBoxLayout(GB_Dimenzace);
  // These two exclude each other through their common parent, GB_Dimenzace. The buttons of the
  // drawing options are put into explicit groups instead.
  RB_SvislaVyztuz = new QRadioButton(QString::fromUtf8("Svislá vý&ztuž"), GB_Dimenzace);
  RB_SvislaVyztuz->setObjectName(QStringLiteral("RB_SvislaVyztuz"));
  RB_VodorovnaVystuz = new QRadioButton(QString::fromUtf8("Vo&dorovná výztuž"), GB_Dimenzace);
  RB_VodorovnaVystuz->setObjectName(QStringLiteral("RB_VodorovnaVystuz"));
  direction->addWidget(RB_SvislaVyztuz);
  direction->addWidget(RB_VodorovnaVystuz);
  auto* nail = new QHBoxLayout;
  LA_HrebikCislo = new QLabel(QString::fromUtf8("Hřebík číslo :"), GB_Dimenzace);
  IE_HrebikCislo = new TIntEdit(GB_Dimenzace);
  IE_HrebikCislo->setObjectName(QStringLiteral("IE_HrebikCislo"));
  // The nails' numbers, until the rows of the job give the range.
  IntegerEntry(IE_HrebikCislo, {1, 1}, {.Places = 5});
  IE_HrebikCislo->setFixedWidth(50);
  nail->addWidget(LA_HrebikCislo);
  nail->addWidget(IE_HrebikCislo);
  direction->addLayout(nail);
  direction->addStretch();
  body->addWidget(GB_Dimenzace);

  auto* sections = new QVBoxLayout;
  CG_Rezy = new TCellGrid(this);
  CG_Rezy->setObjectName(QStringLiteral("CG_Rezy"));
  CG_Rezy->SetMode(cmListbox);
  CG_Rezy->Appereance().SetHeaderRowCount(2);
  const struct {
    const char* first;
    QString second;
    std::int32_t format;
  } floats[] = {{"Hloubka", QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity)), ql_unit::kMainLength},
                {"M\\_d", UnitCaption(kMomentUnit, "kNm"), kMomentUnit},
                {"Profil", UnitCaption(kMillimetreUnit, "mm"), kMillimetreUnit},
                {"Počet", QStringLiteral("[-]"), ql_unit::kRatio2},
                {"Krytí", UnitCaption(kMillimetreUnit, "mm"), kMillimetreUnit},
                {"Využití", QStringLiteral("[%]"), ql_unit::kRatio2}};
  // The columns show what the section dialog took: their formats stay the grid's own, two decimals.
  for (int i = 0; i < 6; ++i) {
    FC_Cells[i] = std::make_unique<TFloatEditCell>();
    QuantityEntry(FC_Cells[i]->Data(), floats[i].format, {.KeepFormat = i > 0});
    FC_Cells[i]->AttrFormat()->SetDecPlaces(2);
  }
  CC_Maximum = std::make_unique<TCheckCell>();
  TC_Vyhovuje = std::make_unique<TTextEditCell>();
  // The columns are display only: editing goes through the section dialog. The cells belong to the
  // panel and the columns just refer to them.
  auto add = [this](TCell* Cell, const QString& First, const QString& Second, int Width) {
    TColumn* column = CG_Rezy->Columns().Add();
    column->SetCell(Cell);
    column->SetEnabled(false);
    column->SetWidth(Width);
    column->Header().Row0()->SetCaption(First);
    column->Header().Row1()->SetCaption(Second);
  };
  // The order of these calls fixes the column numbers that OnDataRead switches on, from 0 for the
  // depth to 7 for the verdict. Inserting a column means renumbering the cases there.
  add(FC_Cells[0].get(), QString::fromUtf8(floats[0].first), floats[0].second, 70);
  add(CC_Maximum.get(), QStringLiteral("Max."), QString(), 30);
  for (int i = 1; i < 6; ++i) add(FC_Cells[i].get(), QString::fromUtf8(floats[i].first), floats[i].second, 60);
  add(TC_Vyhovuje.get(), QStringLiteral("Vyhovuje"), QString(), 60);
  CG_Rezy->SetScrollbars(ssVertical);
  CG_Rezy->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  CG_Rezy->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Rezy->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // The grid holds no data of its own and asks here for each cell. Its rows count from 0, so the
  // base index is added to reach the section. Without a variant or a matching section the cell is
  // left as it is.
  CG_Rezy->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TVoviDimenzace* variant = CurrentVariant();
    if (!variant) return;
    const TVoviRezList& list = variant->GetRezy();
    if (!list.ValidIndex(Row + list.GetBaseIndex())) return;
    const TVoviRez& s = *list.GetRez(Row + list.GetBaseIndex());
    switch (Column) {
      case 0: static_cast<TFloatEditCell*>(Cell)->SetValue(s.Hloubka); break;
      case 1: static_cast<TCheckCell*>(Cell)->SetChecked(s.Maximum); break;
      case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(s.Md); break;
      case 3: static_cast<TFloatEditCell*>(Cell)->SetValue(s.Profil); break;
      case 4: static_cast<TFloatEditCell*>(Cell)->SetValue(s.Pocet); break;
      case 5: static_cast<TFloatEditCell*>(Cell)->SetValue(s.Kryti); break;
      case 6: static_cast<TFloatEditCell*>(Cell)->SetValue(s.Vyuziti); break;
      case 7: static_cast<TTextEditCell*>(Cell)->SetText(QString::fromStdString(s.VerdictText())); break;
      default: RaiseInternalError(kUnit, 10);
    }
  };
  CG_Rezy->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  sections->addWidget(CG_Rezy, 1);
  auto* buttons = new QHBoxLayout;
  BB_Pridat = new QPushButton(QString::fromUtf8("&Přidat"), this);
  BB_Pridat->setObjectName(QStringLiteral("BB_Pridat"));
  BB_Editovat = new QPushButton(QStringLiteral("&Editovat"), this);
  BB_Editovat->setObjectName(QStringLiteral("BB_Editovat"));
  BB_Odstranit = new QPushButton(QStringLiteral("O&dstranit"), this);
  BB_Odstranit->setObjectName(QStringLiteral("BB_Odstranit"));
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  sections->addLayout(buttons);
  body->addLayout(sections, 1);

  GB_Desktop = new QGroupBox(QStringLiteral("Kresba"), this);
  auto* drawing = new QVBoxLayout(GB_Desktop);
  auto radio = [this](QWidget* Parent, const char* Text, const char* Name) {
    auto* b = new QRadioButton(QString::fromUtf8(Text), Parent);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  auto check = [this](QWidget* Parent, const char* Text, const char* Name) {
    auto* b = new QCheckBox(QString::fromUtf8(Text), Parent);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  // One group for the value labels and one for the label sizes, so that a choice in one doesn't
  // clear the other.
  auto* values = new QButtonGroup(this);
  RB_KreslitVsechnyHodnoty = radio(GB_Desktop, "&Kreslit všechny hod.", "RB_KreslitVsechnyHodnoty");
  RB_NereslitHodnoty = radio(GB_Desktop, "&Nekreslit hodnoty", "RB_NereslitHodnoty");
  RB_KreslitVyznamneHodnoty = radio(GB_Desktop, "Kr&eslit významné", "RB_KreslitVyznamneHodnoty");
  CB_Srafovat = check(GB_Desktop, "Šra&fovat", "CB_Srafovat");
  CB_SrovnatMeritko = check(GB_Desktop, "Sr&ovnat měřítko", "CB_SrovnatMeritko");
  CB_PrubehySilne = check(GB_Desktop, "&Průběhy silně", "CB_PrubehySilne");
  auto* sizes = new QButtonGroup(this);
  RB_PopisMaly = radio(this, "Popis - &malý", "RB_PopisMaly");
  RB_PopisStredni = radio(this, "Popis - &střední", "RB_PopisStredni");
  RB_PopisVelky = radio(this, "Popis - &velký", "RB_PopisVelky");
  for (QRadioButton* b : {RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty}) values->addButton(b);
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) sizes->addButton(b);
  RB_KreslitVsechnyHodnoty->setChecked(true);
  RB_PopisStredni->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty,
                                                    RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
                                                    CB_PrubehySilne})
    drawing->addWidget(w);
  auto* right = new QVBoxLayout;
  right->addWidget(GB_Desktop);
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky}) right->addWidget(b);
  right->addStretch();
  body->addLayout(right);
  layout->addLayout(body, 1);

  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  // Filling and emptying the tab bar also changes its current tab. Loading stops those signals,
  // and a negative index means that no tab is left.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    if (Loading || Index < 0 || !Stage()) return;
    SelectVariant(Index + Stage()->GetDimenzace().GetBaseIndex());
  });
  // Switching a pair toggles both buttons, one off and one on. Reacting only to the one switched
  // on runs the handler once per change.
  for (QRadioButton* b : {RB_SvislaVyztuz, RB_VodorovnaVystuz})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) DirectionChanged();
    });
  IE_HrebikCislo->OnChangedValue = [this](TCustomTextEdit*) { DirectionChanged(); };
  for (QRadioButton* b : {RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) DrawingChanged(false);
    });
  for (QCheckBox* b : {CB_Srafovat, CB_SrovnatMeritko, CB_PrubehySilne})
    connect(b, &QCheckBox::toggled, this, [this] { DrawingChanged(false); });
  for (QRadioButton* b : {RB_PopisMaly, RB_PopisStredni, RB_PopisVelky})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) DrawingChanged(true);
    });
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
}

// The grid is deleted in the destructor body, which runs before the members are destroyed. Left to
// QWidget, it would go as a child only after the cells held by the members were gone. Deleting a
// child also removes it from its parent, so it isn't deleted twice.
TSubForm_Dimenzace::~TSubForm_Dimenzace() {
  // The grid refers to its cells until it goes.
  delete CG_Rezy;
}

TVoviFaze* TSubForm_Dimenzace::Stage() const { return Document ? Document->GetAktVoviFaze() : nullptr; }

// Counts from 1, the number ComputeFacing is given; 0 means that no tab is selected.
std::int32_t TSubForm_Dimenzace::CurrentVariantNumber() const { return TC_Posouzeni->currentIndex() + 1; }

// The selected tab is the only record of which variant is current, so tabs and list have to be
// kept in step. The pointer refers to the list's own object and mustn't be kept across its
// removal. The answer is null without a stage, without a tab or for a tab beyond the list.
TVoviDimenzace* TSubForm_Dimenzace::CurrentVariant() const {
  TVoviFaze* stage = Stage();
  if (!stage || TC_Posouzeni->count() == 0 || TC_Posouzeni->currentIndex() < 0) return nullptr;
  const std::int32_t n = TC_Posouzeni->currentIndex() + stage->GetDimenzace().GetBaseIndex();
  return stage->GetDimenzace().ValidIndex(n) ? stage->GetDimenzace().GetDimenzace(n) : nullptr;
}

// The tabs go first, under Loading, so no handler runs for the document being left. With no tabs
// there is no current variant until the panel is shown again. A document of another type leaves
// Document null.
void TSubForm_Dimenzace::SetDocument(TQLBase* Value) {
  velt::ScopedFlag loadingGuard(Loading);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  loadingGuard.Release();
  Document = dynamic_cast<TVoviBase*>(Value);
}

// Reloads everything from the active stage each time the panel appears, since the stage and the
// nails may have changed meanwhile. A stage without a variant gets its first one here, which also
// marks the document as modified.
void TSubForm_Dimenzace::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TVoviFaze* stage = Stage();
  if (!stage) return;
  velt::ScopedFlag loadingGuard(Loading);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  const TVoviList& rows = Document->GetHrebiky();
  // The maximum keeps the range in order when there are no nails: with base 1 and last index 0 it
  // becomes 1 to 1.
  IntegerEntry(IE_HrebikCislo, {static_cast<double>(rows.GetBaseIndex()),
                                static_cast<double>(std::max(rows.GetBaseIndex(), rows.GetLastIndex()))});
  loadingGuard.Release();
  if (stage->GetDimenzace().GetCount() > 0) {
    RebuildTabs();
    SelectVariant(stage->GetDimenzace().GetBaseIndex());
  } else {
    BB_Posouzeni_AddClick();
  }
}

// Makes one tab per variant, labelled [1], [2] and so on, and enables the controls that need a
// variant. Which tab is current afterwards is left to SelectVariant, which the callers run next.
void TSubForm_Dimenzace::RebuildTabs() {
  TVoviFaze* stage = Stage();
  velt::ScopedFlag loadingGuard(Loading);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  const std::int32_t n = stage ? stage->GetDimenzace().GetCount() : 0;
  for (std::int32_t i = 1; i <= n; ++i) TC_Posouzeni->addTab(QStringLiteral("[%1]").arg(i));
  loadingGuard.Release();
  for (QWidget* w : std::initializer_list<QWidget*>{BB_Posouzeni_Del, GB_Desktop, RB_PopisMaly, RB_PopisStredni,
                                                    RB_PopisVelky, GB_Dimenzace, CG_Rezy, BB_Pridat, BB_Editovat,
                                                    BB_Odstranit, BB_Podrobne})
    w->setEnabled(n > 0);
  if (n == 0) {
    BB_Posouzeni_Add->setFocus();
    CG_Rezy->Rows().SetCount(0);
  }
}

// Loads variant K, an index in the list, into the controls and then computes it. An invalid K is
// allowed: it deselects all tabs, and RecomputeDesign then clears the drawing.
void TSubForm_Dimenzace::SelectVariant(std::int32_t K) {
  TVoviFaze* stage = Stage();
  // Without the flag, each control set below would run its handler, which would store the
  // half-loaded controls back into the variant and mark the document as modified.
  velt::ScopedFlag loadingGuard(Loading);
  const bool tabs = stage && TC_Posouzeni->count() > 0 && stage->GetDimenzace().ValidIndex(K);
  TC_Posouzeni->setCurrentIndex(tabs ? K - stage->GetDimenzace().GetBaseIndex() : -1);
  if (const TVoviDimenzace* v = tabs ? CurrentVariant() : nullptr) {
    CG_Rezy->Rows().SetCount(v->GetRezy().GetCount());
    (v->SvislaVyztuz ? RB_SvislaVyztuz : RB_VodorovnaVystuz)->setChecked(true);
    IE_HrebikCislo->SetValue(v->HrebikCislo);
    velt::ShowKresbaVysledku(*v, KresbaControls(), {kUnit, 1, 2, 6});
  }
  loadingGuard.Release();
  RecomputeDesign();
  if (tabs) ApplyLabelBorder();
}

void TSubForm_Dimenzace::StoreVariantOptions() {
  TVoviDimenzace* v = CurrentVariant();
  if (!v) return;
  v->SvislaVyztuz = RB_SvislaVyztuz->isChecked();
  bool valid = false;
  // This runs on each change of the text, so it may be empty or half typed. The variant keeps its
  // previous nail number unless the text names an existing row.
  const std::int32_t row = IE_HrebikCislo->TextToValue(IE_HrebikCislo->text(), &valid);
  if (valid && Document->GetHrebiky().ValidIndex(row)) v->HrebikCislo = row;
  velt::StoreKresbaVysledku(*v, KresbaControls(), {kUnit, 1, 2, 6});
}

velt::TKresbaVysledkuControls TSubForm_Dimenzace::KresbaControls() const {
  return {RB_KreslitVsechnyHodnoty, RB_NereslitHodnoty, RB_KreslitVyznamneHodnoty, CB_Srafovat, CB_SrovnatMeritko,
          CB_PrubehySilne, RB_PopisMaly, RB_PopisStredni, RB_PopisVelky};
}

void TSubForm_Dimenzace::UpdateSectionButtons() {
  const bool horizontal = RB_VodorovnaVystuz->isChecked();
  LA_HrebikCislo->setEnabled(horizontal);
  IE_HrebikCislo->setEnabled(horizontal);
  const TVoviDimenzace* v = CurrentVariant();
  const bool sections = v && v->GetRezy().GetCount() > 0;
  BB_Editovat->setEnabled(sections);
  BB_Odstranit->setEnabled(sections);
}

// The central step after any change to the design: drops the old curves, computes the current
// variant, refreshes the grid and hands the new curves to the layer. Without a variant the layer
// is left empty.
void TSubForm_Dimenzace::RecomputeDesign() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor restores the cursor on every way out, also when the computation throws.
  struct TRestore {
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  UpdateSectionButtons();
  if (Layer) {
    // The curves are dropped before the computation, so results that no longer match the inputs
    // aren't drawn if it fails.
    Layer->Invalidate();
    Layer->SetCurves(nullptr);
  }
  TVoviFaze* stage = Stage();
  if (stage && CurrentVariantNumber() >= 1 && CurrentVariant()) {
    // Without a report output this only computes; BB_PodrobneClick makes the same call with one.
    stage->ComputeFacing(CurrentVariantNumber(), nullptr, nullptr);
    CG_Rezy->Rows().SetCount(CurrentVariant()->GetRezy().GetCount());
    CG_Rezy->Cells()->RefreshAll();
    if (Layer) Layer->SetCurves(CurrentVariant());
  }
  // Repeated because the number of sections, which decides about the edit and remove buttons, is
  // read again after the computation.
  UpdateSectionButtons();
  if (Layer) Layer->Refresh();
}

// Larger labels need a wider border around the drawing: the second value grows from 10 through 12
// to 15. The border is set only when it differs from the present one, and having no size chosen is
// internal error 7.
void TSubForm_Dimenzace::ApplyLabelBorder() {
  TXYRect border;
  if (RB_PopisMaly->isChecked())
    border = {2, 10, 10, 16};
  else if (RB_PopisStredni->isChecked())
    border = {2, 12, 10, 16};
  else if (RB_PopisVelky->isChecked())
    border = {2, 15, 15, 16};
  else
    RaiseInternalError(kUnit, 7);
  if (!View) return;
  const TXYRect now = View->BorderSize();
  if (now.X1 != border.X1 || now.Y1 != border.Y1 || now.X2 != border.X2 || now.Y2 != border.Y2)
    View->SetBorderSize(border);
}

// The direction and the nail number are inputs of the design, so the variant is stored, marked as
// not computed and only then computed again.
void TSubForm_Dimenzace::DirectionChanged() {
  if (Loading) return;
  StoreVariantOptions();
  if (TVoviDimenzace* v = CurrentVariant()) v->Spocteno = false;
  RecomputeDesign();
  if (Document) Document->MarkModified();
}

// Drawing options don't affect the results, so the existing curves are just redrawn. Only a change
// of label size needs a new border.
void TSubForm_Dimenzace::DrawingChanged(bool LabelSize) {
  if (Loading) return;
  if (Layer) Layer->Invalidate();
  StoreVariantOptions();
  if (Document) Document->SetModified(true);
  if (Layer) Layer->Refresh();
  if (LabelSize) ApplyLabelBorder();
}

void TSubForm_Dimenzace::BB_Posouzeni_AddClick() {
  TVoviFaze* stage = Stage();
  if (!stage) return;
  if (Layer) Layer->Invalidate();
  TVoviDimenzaceList& list = stage->GetDimenzace();
  std::unique_ptr<TVeltObject> copy;
  // A new variant starts as a copy of the current one, or with default values if there is none.
  // The copy is taken before the tabs are rebuilt, because rebuilding them changes what is
  // current.
  if (const TVoviDimenzace* v = CurrentVariant()) copy = v->Clone(0);
  auto* variant = copy ? static_cast<TVoviDimenzace*>(copy.release()) : new TVoviDimenzace;
  list.Add(variant);
  // The list has to hold the new variant already, as the tabs are counted from it.
  RebuildTabs();
  SelectVariant(list.GetLastIndex());
  UpdateSectionButtons();
  Document->MarkModified();
}

void TSubForm_Dimenzace::BB_Posouzeni_DelClick() {
  TVoviFaze* stage = Stage();
  if (!stage || !CurrentVariant()) return;
  if (Layer) Layer->Invalidate();
  TVoviDimenzaceList& list = stage->GetDimenzace();
  const std::int32_t k = TC_Posouzeni->currentIndex() + list.GetBaseIndex();
  // From here until RebuildTabs the tabs no longer match the list, so CurrentVariant mustn't be
  // used in between.
  list.AtClear(k);
  RebuildTabs();
  // Selects the variant that moved into the freed place, or the new last one. With base 1 and
  // three variants, removing 2 selects the former 3, now 2, and removing 3 selects 2. When the
  // only one is removed, the index is invalid and no tab is selected.
  SelectVariant(std::min(k, list.GetLastIndex()));
  UpdateSectionButtons();
  Document->MarkModified();
}

void TSubForm_Dimenzace::BB_PodrobneClick() {
  TVoviFaze* stage = Stage();
  if (!stage || !CurrentVariant()) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The inner block releases the output interface as soon as the computation has written the
    // report, before the preview is shown.
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    stage->ComputeFacing(CurrentVariantNumber(), nullptr, output.Get());
  }
  if (OnShowPreview)
    OnShowPreview(preview.Get(), "Dimenzace");
  else
    preview->Show("Dimenzace", 0, 0);
}

void TSubForm_Dimenzace::BB_PridatClick() {
  TVoviDimenzace* v = CurrentVariant();
  if (!v) return;
  // The source when the variant has no section yet. The reference below may point to it, so it has
  // to live until the dialog closes.
  TVoviRez fresh;
  const TVoviRezList& list = v->GetRezy();
  const TVoviRez& from = list.GetCount() > 0 ? *list.GetRez(list.GetLastIndex()) : fresh;
  TQL_Dlg_1_Dimenzace::ExecuteNew(from, this);
  // Runs whatever the dialog answers, because it can add several sections before it is closed with
  // cancel.
  RecomputeDesign();
}

void TSubForm_Dimenzace::BB_EditovatClick() {
  TVoviDimenzace* v = CurrentVariant();
  const std::int32_t row = CG_Rezy->Cells()->FocusedRow();
  // Also reached by a double click in the grid, where the focused row need not match a section.
  if (!v || !v->GetRezy().ValidIndex(row + v->GetRezy().GetBaseIndex())) return;
  TQL_Dlg_1_Dimenzace::ExecuteEdit(row + v->GetRezy().GetBaseIndex(), this);
  RecomputeDesign();
}

// Removes the selected sections, or the focused one if none is selected, after asking in either
// case.
void TSubForm_Dimenzace::BB_OdstranitClick() {
  TVoviDimenzace* v = CurrentVariant();
  if (!v) return;
  TVoviRezList& list = v->GetRezy();
  TRows& rows = CG_Rezy->Rows();
  if (rows.LSelectedCount() == 0) {
    const std::int32_t r = CG_Rezy->Cells()->FocusedRow();
    if (!list.ValidIndex(r + list.GetBaseIndex())) {
      AppMessageDlg("Pozice pro zrušení řezu v řádku není správně nastavena.\rKončím odstranění řezů!", mkError, mbOK, 0,
                    -1);
      return;
    }
    if (AppMessageDlg("Chcete odstranit řez: " + std::to_string(r + 1), mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    list.AtClear(r + list.GetBaseIndex());
  } else {
    char question[160];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané řezy (aktuální počet: %d z %d)",
                  rows.LSelectedCount(), rows.Count());
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // Goes from the last row to the first, so a removal doesn't shift the rows still to be
    // visited. With rows 1 and 3 selected, 3 goes first and 1 keeps its place.
    for (std::int32_t r = rows.Count() - 1; r >= 0; --r)
      if (rows.LSelected(r) && list.ValidIndex(r + list.GetBaseIndex())) list.AtClear(r + list.GetBaseIndex());
    // The selection belongs to row positions, so left as it is it would mark the sections that
    // moved up.
    for (std::int32_t r = 0; r < rows.Count(); ++r) rows.SetLSelected(r, false);
  }
  Document->MarkModified();
  RecomputeDesign();
}

// --- TSubForm_NastaveniVovi_Dimenzace -------------------------------------------------------------

TSubForm_NastaveniVovi_Dimenzace::TSubForm_NastaveniVovi_Dimenzace(QWidget* Parent)
    : TVoviSettingsPage(Parent, "TSubForm_NastaveniVovi_Dimenzace", QStringLiteral("Dimenzace"), 600, 160) {
  auto* grid = new QGridLayout(GB_Group);
  // The position in this table is the colour number given to Colours, both when a button is
  // clicked and in LoadControls. A reordered entry would change another colour than its caption
  // says.
  const struct {
    const char* name;
    const char* caption;
  } buttons[13] = {{"BB_BarvaSpocteneHodnoty", "Spočtené hodnoty :"}, {"BB_BarvaPopisy", "Popisy :"},
                   {"BB_BarvaNadpis", "Nadpis :"},                    {"BB_BarvaKonstrukce", "Konstrukce :"},
                   {"BB_BarvaHrebiky", "Hřebíky :"},                  {"BB_BarvaKoty", "Kóty :"},
                   {"BB_BarvaRezy", "Řezy :"},                        {"BB_BarvaRiruz", "Vuver :"},
                   {"BB_BarvaVoda", "Voda :"},                        {"BB_BarvaRozhrani", "Rozhraní :"},
                   {"BB_BarvaOsa", "Svislá osa :"},                   {"BB_BarvaMeritko", "Měřítko :"},
                   {"BB_BarvaVypln", "Výplň :"}};
  // Three columns of colours.
  for (int i = 0; i < 13; ++i) {
    // Fills downwards, five to a column, each entry taking a label and a button cell. Entry 7 gets
    // row 2 with its label in grid column 2 and its button in column 3.
    const int row = i % 5, column = 2 * (i / 5);
    grid->addWidget(new QLabel(QString::fromUtf8(buttons[i].caption), GB_Group), row, column);
    BB_Barva[i] = ColourButton(buttons[i].name);
    grid->addWidget(BB_Barva[i], row, column + 1);
    // The index is captured by value, since the loop variable is gone by the time of the click.
    // The layer is looked up at the click because Setup assigns it after construction.
    connect(BB_Barva[i], &QPushButton::clicked, this, [this, i] {
      if (Layer) EditColour(*Layer->Settings->Colours(i));
    });
  }
}

// The layer has to be set before LoadControls, which does nothing without one.
void TSubForm_NastaveniVovi_Dimenzace::Setup(TLayerVoviDimenzace* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  PageLayer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniVovi_Dimenzace::LoadControls() {
  if (!Layer) return;
  const velt::ScopedFlag loadingGuard(Loading);
  for (int i = 0; i < 13; ++i) SetColourButton(BB_Barva[i], *Layer->Settings->Colours(i));
}
