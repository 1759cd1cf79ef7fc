/*
 * Draws a footing in plan and in vertical section, with dimensions the user can edit, and runs the
 * side panel that edits the same numbers. The two layers and the panel share one geometry object
 * owned by the document. A dimension edit changes the geometry, then reloads the panel, which
 * stores its fields back and notifies the document. A field edit goes through a handler that
 * settles the dependent sizes, reloads the fields, stores them and asks for a redraw. Since a
 * store reads the fields back, changes made directly in the geometry must be loaded into the panel
 * first.
 */
#include "VudidZ_Geometrie.h"

#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VudidZ_Dlg_HelpGeom.h"
#include "VudidZ_Dlg_NavrhRozmeru.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "Vudid_Base.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using namespace velt;

namespace {

// Names this unit in RaiseInternalError calls; the number passed beside it tells the failing
// check.
constexpr char kUnit[] = "VudidZ_Geometrie";
// The overhangs take the second length format of the unit settings.
constexpr int kSecondLength = 2;
// The design coefficients are ratios, shown without a unit.
constexpr int kDimensionless = ql_unit::kRatio2;

// The captions hold Czech letters as UTF-8 bytes, so they are decoded explicitly and not left to a
// default conversion.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The initialiser runs during static initialisation and registers both layer classes as a side
// effect. The value itself carries nothing; the base layer's constructor mentions it only to keep
// it referenced.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Vudid_Geometrie_Pudorys::StaticClass());
  RegisterGDESchemaLayer(TLayer_Vudid_Geometrie_Rez::StaticClass());
  return true;
}();

bool Between(std::int32_t Index, std::int32_t From, std::int32_t To) { return Index >= From && Index <= To; }

// A new total of one direction: both overhangs take half the change, the step's stay on the slab.
void SetTotal(double V, double& Total, double& A, double& B, double& Av, double& Bv) {
  // With total 2.0 and overhangs 0.8 and 0.8, V = 2.4 gives delta 0.2 and overhangs 1.0 and 1.0. V
  // = 1.6 gives 0.6 and 0.6, and a step overhang of 0.7 is cut to 0.6. Nothing is clamped at zero
  // here, so V has to leave room for the column. Delta must be taken before Total is overwritten.
  const double delta = (V - Total) / 2;
  Total = V;
  A += delta;
  B += delta;
  Av = std::min(A, Av);
  Bv = std::min(B, Bv);
}

// A new column size of one direction: the overhangs give up half the change each while they last,
// so the total stays unless an overhang runs out.
void SetColumn(double V, double& Column, double& Total, double& A, double& B, double& Av, double& Bv) {
  // Column 0.4 with overhangs 0.8 and 0.8 widened to 0.6 gives delta 0.1, overhangs 0.7 and 0.7,
  // and the total stays 2.0. With overhangs 0.05 and 0.8 the first stops at 0, the second becomes
  // 0.7, and the total grows from 1.25 to 1.3. A narrower column makes delta negative, so the
  // overhangs and the step's overhangs grow.
  const double delta = (V - Column) / 2;
  A = std::max(0.0, A - delta);
  B = std::max(0.0, B - delta);
  Column = V;
  Total = V + A + B;
  Av = std::max(0.0, Av - delta);
  Bv = std::max(0.0, Bv - delta);
}

// Used by both views, so the outlines in plan and section get the same pen width.
TUnitsValue StructurePen(const TWorld* World) {
  return World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
}

// A new step overhang: its slab widens to it; a centric step's other side follows.
void SetStep(double V, double& Step, double& Slab, double& Partner, double& PartnerSlab, bool Centric) {
  // A step of 0.5 over a slab overhang of 0.4 pushes the slab to 0.5; a smaller step leaves the
  // slab alone. The total dimension is not touched here, so the caller has to add it up again
  // afterwards.
  Step = V;
  Slab = std::max(Slab, V);
  if (!Centric) return;
  Partner = V;
  PartnerSlab = std::max(PartnerSlab, Partner);
}

}  // namespace

// ---- Layers ------------------------------------------------------------------------------------

TLayer_Vudid_Geometrie::TLayer_Vudid_Geometrie(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniVudid_Geometrie>()),
      FRange(std::make_unique<TFloatRangeAttr>()) {
  (void)registered;
  // Adds mouse-move handling to the attributes the base class has set, without dropping any of
  // them.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Vudid_Geometrie::~TLayer_Vudid_Geometrie() = default;

// The item count and the drawing both depend on Document, so the view is invalidated on each side
// of the switch: once for the old content and once for the new.
void TLayer_Vudid_Geometrie::SetDocument(TVudidBase* Value) {
  Invalidate();
  Document = Value;
  Invalidate();
}

// The whole footing is one item. Its dimensions are told apart by Index alone, which is why the
// item argument goes unused in the dimension methods.
std::int32_t TLayer_Vudid_Geometrie::GetItemCount() { return Document ? 1 : 0; }

// An inactive layer is drawn in the sleeping colour unless KreslitZadani asks for the full
// colours.
TColor TLayer_Vudid_Geometrie::Shown(TColor Colour) const {
  return Active() || KreslitZadani ? Colour : ColorSleepZadavani;
}

// Both overloads refill the one FRange object and return it. The layer keeps ownership, and the
// next call overwrites the limits, so a caller must not hold on to the pointer to compare two
// ranges.
TFloatRangeAttr* TLayer_Vudid_Geometrie::Range(double Min) {
  FRange->SetMin(Min);
  FRange->SetIncludeMin(true);
  FRange->SetMax(kMaxFieldLength);
  FRange->SetIncludeMax(true);
  return FRange.get();
}

TFloatRangeAttr* TLayer_Vudid_Geometrie::Range(const velt::TEntryRange& Field) {
  SetFieldRange(FRange.get(), Field);
  return FRange.get();
}

// Ends each dimension edit, after the geometry has its new numbers. The fields must be loaded
// before ApplyChanges, because that call stores them back; the other way round, the old field
// contents would overwrite the edit. ApplyChanges notifies the document itself, so the direct
// GeometryChanged call is needed only when no panel is attached.
void TLayer_Vudid_Geometrie::Stored() {
  if (Frame) {
    Frame->LoadControls();
    Frame->ApplyChanges();
  } else if (Document) {
    Document->GeometryChanged();
  }
  if (GetSchema()) GetSchema()->Refresh();
}

TLayer_Vudid_Geometrie_Pudorys::TLayer_Vudid_Geometrie_Pudorys(TPolyCollectionAdapter* Adapter)
    : TLayer_Vudid_Geometrie(Adapter), FFormat(std::make_unique<TFloatFormatAttr>()) {}

TLayer_Vudid_Geometrie_Pudorys::~TLayer_Vudid_Geometrie_Pudorys() = default;

// Index has one numbering across the plan's dimension methods: 0 and 1 are the totals x and y, 2
// to 4 are ax, cx, bx, 5 to 7 are ay, cy, by, 8 to 11 are avx, bvx, avy, bvy, and 12 to 14 are the
// slab, step and column diameters. A change in this order has to be made in all of them.
bool TLayer_Vudid_Geometrie_Pudorys::IsDimensionShown(std::int32_t, std::int32_t Index) {
  if (!Document) return false;
  if (!IsDrawn(Index <= 1 ? Settings->KreslitCelkoveKoty : Settings->KreslitPodrobneKoty)) return false;
  switch (Document->GetGeometrie().TypVudid) {
    case TVudidGeometrie::kCentricka:
    case TVudidGeometrie::kExcentricka: return Between(Index, 0, 7);
    case TVudidGeometrie::kPas: return Between(Index, 0, 4);
    // The centric step has equal overhangs on both sides, so only avx (8) and avy (10) are
    // dimensioned and their partners 9 and 11 are left out.
    case TVudidGeometrie::kStupnovitaCentricka: return Between(Index, 0, 8) || Index == 10;
    case TVudidGeometrie::kStupnovitaExcentricka: return Between(Index, 0, 11);
    case TVudidGeometrie::kKruhova: return Index == 12 || Index == 14;
    case TVudidGeometrie::kStupnovitaKruhova: return Between(Index, 12, 14);
    default: return false;
  }
}

// Centric types take totals and column sizes and derive the overhangs; eccentric types and the
// strip take overhangs and column sizes and derive the totals. The derived dimensions can still be
// shown, but not typed into. What is editable here is a subset of what IsDimensionShown allows for
// the same type.
bool TLayer_Vudid_Geometrie_Pudorys::IsDimensionEditable(std::int32_t, std::int32_t Index) {
  if (!Document) return false;
  switch (Document->GetGeometrie().TypVudid) {
    case TVudidGeometrie::kCentricka: return Index == 0 || Index == 1 || Index == 3 || Index == 6;
    case TVudidGeometrie::kExcentricka: return Between(Index, 2, 7);
    case TVudidGeometrie::kPas: return Between(Index, 2, 4);
    case TVudidGeometrie::kStupnovitaCentricka:
      return Index == 0 || Index == 1 || Index == 3 || Index == 6 || Index == 8 || Index == 10;
    case TVudidGeometrie::kStupnovitaExcentricka: return Between(Index, 2, 11);
    case TVudidGeometrie::kKruhova: return Index == 12 || Index == 14;
    case TVudidGeometrie::kStupnovitaKruhova: return Between(Index, 12, 14);
    default: return false;
  }
}

TFloatFormatAttr* TLayer_Vudid_Geometrie_Pudorys::GetDimensionFormat(std::int32_t Item, std::int32_t Index) {
  // The format is copied into the layer's own object before the decimals change, so the one
  // supplied by the base class is left as it was. The slab overhangs get three places: changing a
  // total by 0.01 moves each of them by 0.005, which two places could not show.
  FFormat->Assign(TQelLayer::GetDimensionFormat(Item, Index));
  FFormat->SetDecPlaces(Index == 2 || Index == 4 || Index == 5 || Index == 7 ? 3 : 2);
  return FFormat.get();
}

// Each dimension takes what its field takes: the totals, the overhangs, the column and the diameters.
TFloatRangeAttr* TLayer_Vudid_Geometrie_Pudorys::GetDimensionRange(std::int32_t, std::int32_t Index) {
  using G = TVudidGeometrie;
  const bool total = Index <= 1, column = Index == 3 || Index == 6 || Index >= 12;
  // The limits of a total depend on the column in the same direction, so they are worked out anew
  // from the current geometry on each request. Without a document the general range for totals has
  // to do.
  if (total && Document) {
    const TVudidGeometrie& g = Document->GetGeometrie();
    return Range(G::TotalRange(Index == 0 ? g.cx : g.cy));
  }
  return Range(total ? G::kCelkovyRange : column ? G::kRozmerRange : G::kPresahRange);
}

// Links a dimension to the panel field for the same quantity. Without a panel, or with an index
// outside 0 to 14, there is no field and the result is null.
TCustomFloatEdit* TLayer_Vudid_Geometrie_Pudorys::GetDimensionField(std::int32_t, std::int32_t Index) {
  if (!Frame || Index < 0 || Index > 14) return nullptr;
  // The order must match the values array in GetDimensionValue and the cases in SetDimensionValue,
  // or a dimension would open the field of another quantity.
  TFloatEdit* const fields[15] = {Frame->FE_x,   Frame->FE_y,   Frame->FE_ax,  Frame->FE_cx,       Frame->FE_bx,
                                  Frame->FE_ay,  Frame->FE_cy,  Frame->FE_by,  Frame->FE_avx,      Frame->FE_bvx,
                                  Frame->FE_avy, Frame->FE_bvy, Frame->FE_Prumer_d, Frame->FE_Prumer_dv,
                                  Frame->FE_PrumerSloupu};
  return fields[Index];
}

double TLayer_Vudid_Geometrie_Pudorys::GetDimensionValue(std::int32_t, std::int32_t Index) {
  // The check comes before the array lookup, which has exactly 15 entries and no bounds test of
  // its own.
  if (Index < 0 || Index > 14) RaiseInternalError(kUnit, 1);
  if (!Document) return 0;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const double values[15] = {g.x,   g.y,   g.ax,  g.cx,  g.bx,       g.ay,        g.cy,          g.by,
                             g.avx, g.bvx, g.avy, g.bvy, g.Prumer_d, g.Prumer_dv, g.PrumerSloupu};
  return values[Index];
}

// Writes one dimension and settles the sizes tied to it, so that afterwards the totals match their
// parts and the step fits inside the slab. The changes go straight into the geometry; the panel
// and the document learn of them through Stored at the end.
void TLayer_Vudid_Geometrie_Pudorys::SetDimensionValue(std::int32_t, std::int32_t Index, double v) {
  if (Index < 0 || Index > 14) RaiseInternalError(kUnit, 2);
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  const bool stepped = g.TypVudid == TVudidGeometrie::kStupnovitaCentricka ||
                       g.TypVudid == TVudidGeometrie::kStupnovitaExcentricka;
  const bool centricStep = g.TypVudid == TVudidGeometrie::kStupnovitaCentricka;
  switch (Index) {
    case 0: SetTotal(v, g.x, g.ax, g.bx, g.avx, g.bvx); break;
    case 1: SetTotal(v, g.y, g.ay, g.by, g.avy, g.bvy); break;
    // On a stepped footing the slab overhang may not fall below the step's: with avx = 0.3, typing
    // 0.2 gives ax = 0.3. The other three overhangs follow the same rule.
    case 2: g.ax = stepped ? std::max(v, g.avx) : v; break;
    case 4: g.bx = stepped ? std::max(v, g.bvx) : v; break;
    case 5: g.ay = stepped ? std::max(v, g.avy) : v; break;
    case 7: g.by = stepped ? std::max(v, g.bvy) : v; break;
    case 3: SetColumn(v, g.cx, g.x, g.ax, g.bx, g.avx, g.bvx); break;
    case 6: SetColumn(v, g.cy, g.y, g.ay, g.by, g.avy, g.bvy); break;
    // The edited side comes first and the opposite side second; on a centric step the opposite
    // side receives the same value.
    case 8: SetStep(v, g.avx, g.ax, g.bvx, g.bx, centricStep); break;
    case 9: SetStep(v, g.bvx, g.bx, g.avx, g.ax, centricStep); break;
    case 10: SetStep(v, g.avy, g.ay, g.bvy, g.by, centricStep); break;
    case 11: SetStep(v, g.bvy, g.by, g.avy, g.ay, centricStep); break;
    // The diameters keep the order column, step, slab from smallest to largest. A smaller slab
    // pulls the others down: from slab 1.0, step 0.8 and column 0.5, typing 0.4 makes all three
    // 0.4.
    case 12:
      g.Prumer_d = v;
      g.Prumer_dv = std::min(g.Prumer_dv, v);
      g.PrumerSloupu = std::min(g.PrumerSloupu, g.Prumer_d);
      break;
    // The middle diameter pushes both ways: it raises a slab that is too small and lowers a column
    // that is too large. With slab 1.0 and column 0.5, typing 1.2 gives slab 1.2 and keeps the
    // column.
    case 13:
      g.Prumer_dv = v;
      g.Prumer_d = std::max(g.Prumer_d, v);
      g.PrumerSloupu = std::min(g.PrumerSloupu, g.Prumer_dv);
      break;
    case 14:
      g.PrumerSloupu = v;
      g.Prumer_d = std::max(g.Prumer_d, v);
      g.Prumer_dv = std::max(g.Prumer_dv, g.PrumerSloupu);
      break;
  }
  // SetTotal has already set the total for indices 0 and 1, and the circular sizes have no part in
  // x and y. The rest change an overhang or a column, so the totals are added up again from their
  // parts.
  if (Between(Index, 2, 11)) {
    g.x = g.ax + g.bx + g.cx;
    g.y = g.ay + g.by + g.cy;
  }
  // Has to come before Stored, so that the panel loads the final numbers and not ones that are
  // still to be adjusted.
  g.KeepPlanInRange();
  Stored();
}

// The totals remain visible on an inactive layer, in the sleeping colour, while the detailed
// dimensions vanish there. The end points come from the plan points kept in the geometry, so these
// must be current when a redraw starts.
void TLayer_Vudid_Geometrie_Pudorys::DrawItemDimension(std::int32_t, std::int32_t Index) {
  if (!Document) return;
  const bool shownNow = Active() || KreslitZadani;
  TColor colour = 0;
  if (Index <= 1) {
    if (!IsDrawn(Settings->KreslitCelkoveKoty)) return;
    colour = shownNow ? Settings->BarvaCelkoveKoty : ColorSleepZadavani;
  } else {
    if (!IsDrawn(Settings->KreslitPodrobneKoty) || !shownNow) return;
    colour = Settings->BarvaPodrobneKoty;
  }
  const TVudidGeometrie& g = Document->GetGeometrie();
  const auto& P = g.BodyPudorys;
  const auto& Qp = g.BodyStupen;
  TXYPt from, to;
  // The offset sets how far the dimension line stands from the measured edge. The totals use 4 and
  // the chain of overhangs and column 2, so the two rows along one edge do not overlap; the step
  // and column diameters keep 1.
  double offset = 1;
  switch (Index) {
    case 0: from = P[0], to = P[2], offset = 4; break;
    case 1: from = P[2], to = P[3], offset = 4; break;
    case 2: from = P[0], to = P[8], offset = 2; break;
    case 3: from = P[8], to = P[9], offset = 2; break;
    case 4: from = P[9], to = P[2], offset = 2; break;
    case 5: from = P[2], to = P[10], offset = 2; break;
    case 6: from = P[10], to = P[11], offset = 2; break;
    case 7: from = P[11], to = P[3], offset = 2; break;
    case 8: from = Qp[5], to = Qp[4]; break;
    case 9: from = Qp[7], to = Qp[6]; break;
    case 10: from = Qp[9], to = Qp[8]; break;
    case 11: from = Qp[11], to = Qp[10]; break;
    // Circular types have no corner points to measure between, so the end points are built from
    // the diameters around the centre at 0, 0. A slab diameter of 2 is measured from (-1, 1) to
    // (1, 1).
    case 12: from = {-g.Prumer_d / 2, g.Prumer_d / 2}, to = {g.Prumer_d / 2, g.Prumer_d / 2}; break;
    case 13: from = {g.Prumer_d / 2, g.Prumer_dv / 2}, to = {g.Prumer_d / 2, -g.Prumer_dv / 2}; break;
    case 14: {
      const double c = g.PrumerSloupu;
      from = {-c / 2, -c / 2}, to = {-c / 2, c / 2};
      break;
    }
    default: RaiseInternalError(kUnit, 1);
  }
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = colour;
  Dimension()->Attr.DimDir = ddAligned;
  TDimensionGeometry geometry;
  Dimension()->DrawDimension(from, to, "", offset, 0, false, geometry);
}

void TLayer_Vudid_Geometrie_Pudorys::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!Document) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  World->SetPenStyle(psSolid);
  World->SetPenWidth(StructurePen(World));
  // The structure's colour is taken from the section layer's settings when that layer is linked,
  // so both views show the structure in one colour.
  World->SetPenColor(Shown((Rez ? Rez->Settings : Settings)->BarvaKonstrukce));
  // Joins four points in the order given and closes the outline. The corners are not stored in
  // running order: 0 to 2 is the x side and 2 to 3 the y side, so the outline goes 0, 1, 3, 2. The
  // order 0, 1, 2, 3 would draw diagonals.
  const auto quad = [World](const auto& P, int A, int B, int C, int D) {
    World->LineXY(dfPen, P[A], P[B], false);
    World->LineXY(dfPen, P[B], P[C], false);
    World->LineXY(dfPen, P[C], P[D], false);
    World->LineXY(dfPen, P[D], P[A], false);
  };
  // Circles are concentric and drawn from radii, hence the halved diameters. The early return
  // keeps the rectangular outlines from being drawn over them.
  if (g.IsCircular()) {
    World->CircleXY(dfPen, TXYPt{0, 0}, g.PrumerSloupu / 2, false);
    World->CircleXY(dfPen, TXYPt{0, 0}, g.Prumer_d / 2, false);
    if (g.TypVudid == TVudidGeometrie::kStupnovitaKruhova) World->CircleXY(dfPen, TXYPt{0, 0}, g.Prumer_dv / 2, false);
    return;
  }
  quad(g.BodyPudorys, 4, 5, 7, 6);
  quad(g.BodyPudorys, 0, 1, 3, 2);
  if (g.TypVudid == TVudidGeometrie::kStupnovitaCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaExcentricka)
    quad(g.BodyStupen, 0, 1, 3, 2);
}

// The origin lies at the column's centre, not the slab's. With cx = 0.4, ax = 0.5 and x = 2.0 the
// edges are -0.7 and 1.3. The right edge relies on x being the sum of the overhangs and the
// column. Document is used without a check, so callers must have tested it.
void TLayer_Vudid_Geometrie_Rez::SlabEdges(double& Left, double& Right) const {
  const TVudidGeometrie& g = Document->GetGeometrie();
  if (g.IsCircular()) {
    Left = -g.Prumer_d / 2;
    Right = g.Prumer_d / 2;
  } else {
    Left = -g.cx / 2 - g.ax;
    Right = Left + g.x;
  }
}

// Index 3 is the step's thickness tv, which has a meaning only on stepped types; the other three
// dimensions are shown for each type.
bool TLayer_Vudid_Geometrie_Rez::IsDimensionShown(std::int32_t, std::int32_t Index) {
  if (!Document) return false;
  return Index != 3 || Document->GetGeometrie().IsStepped();
}

TFloatRangeAttr* TLayer_Vudid_Geometrie_Rez::GetDimensionRange(std::int32_t, std::int32_t Index) {
  if (Index < 0 || Index > 3) RaiseInternalError(kUnit, 5);
  return Range(Index == 1 ? 0.05 : 0.0);
}

// The section numbers its dimensions separately from the plan: 0 is hz, 1 is t, 2 is d and 3 is
// tv. The arrays in the getter and setter below follow the same order.
TCustomFloatEdit* TLayer_Vudid_Geometrie_Rez::GetDimensionField(std::int32_t, std::int32_t Index) {
  if (!Frame || Index < 0 || Index > 3) return nullptr;
  TFloatEdit* const fields[4] = {Frame->FE_hz, Frame->FE_t, Frame->FE_d, Frame->FE_tv};
  return fields[Index];
}

double TLayer_Vudid_Geometrie_Rez::GetDimensionValue(std::int32_t, std::int32_t Index) {
  if (Index < 0 || Index > 3) RaiseInternalError(kUnit, 4);
  if (!Document) return 0;
  const TVudidGeometrie& g = Document->GetGeometrie();
  const double values[4] = {g.hz, g.t, g.d, g.tv};
  return values[Index];
}

// None of these four sizes has dependents to settle here, unlike those in the plan, so the value
// is written through a pointer table and passed on at once.
void TLayer_Vudid_Geometrie_Rez::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  if (Index < 0 || Index > 3) RaiseInternalError(kUnit, 3);
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  double* fields[4] = {&g.hz, &g.t, &g.d, &g.tv};
  *fields[Index] = Value;
  Stored();
}

void TLayer_Vudid_Geometrie_Rez::DrawItemDimension(std::int32_t, std::int32_t Index) {
  if (!Document || !IsDrawn(Settings->KreslitPodrobneKoty) || !(Active() || KreslitZadani)) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  double xl = 0, xr = 0;
  SlabEdges(xl, xr);
  // The right-hand edge of the step, where its thickness is measured: half the step's diameter on
  // the circular type, otherwise half the column plus the right step overhang.
  const double e = g.TypVudid == TVudidGeometrie::kStupnovitaKruhova ? g.Prumer_dv / 2 : g.cx / 2 + g.bvx;
  TXYPt from, to;
  double offset = 1;
  switch (Index) {
    case 0: from = {xl, 0}, to = {xl, g.hz}, offset = 2.5; break;
    case 1: from = {xl, g.hz - g.t}, to = {xl, g.hz}; break;
    case 2: from = {xr, g.hz}, to = {xr, g.hz - g.d}, offset = 2; break;
    case 3: from = {e, g.hz - g.t}, to = {e, g.hz - g.t - g.tv}; break;
    default: RaiseInternalError(kUnit, 4);
  }
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = Settings->BarvaPodrobneKoty;
  TDimensionGeometry geometry;
  Dimension()->DrawVertical(from, to, "", offset, 0, false, geometry);
}

void TLayer_Vudid_Geometrie_Rez::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (Document) {
    const TVudidGeometrie& g = Document->GetGeometrie();
    const TNastaveniVudid_Geometrie& s = *Settings;
    const auto shown = [this](std::int32_t Colour) { return Shown(Colour); };
    World->SetPenStyle(psSolid);
    World->SetTextAngle(0);
    World->SetTextAlign(TTextAlign{0, 4});
    double left = 0, right = 0;
    // The document supplies the horizontal extent, so the terrain lines can run beyond the slab on
    // both sides.
    Document->GetRezXRange(left, right);
    // The labels stand a little inside the left end, clear of the view's frame.
    const double label = left + 0.05 * (right - left);
    if (IsDrawn(s.KreslitPT)) {
      World->SetPenWidth(TUnitsValue{0.8, unMM});
      World->SetPenColor(shown(s.BarvaPT));
      World->LineXY(dfPen, TXYPt{left, 0}, TXYPt{right, 0}, true);
      if (IsDrawn(s.KreslitPopisPTUT)) {
        SetNoteFont(*World, shown(s.BarvaPopisPTUT));
        World->TextOutXY(TXYPt{label, 0}, "PT", false);
      }
    }
    if (IsDrawn(s.KreslitUT)) {
      // The depth d is measured up from the base, so with hz = 1.5 and d = 1.2 the UT line lies
      // 0.3 below PT. When d equals hz the two lines coincide.
      const double depth = g.hz - g.d;
      World->SetPenWidth(TUnitsValue{0.8, unMM});
      World->SetPenColor(shown(s.BarvaUT));
      World->LineXY(dfPen, TXYPt{left, depth}, TXYPt{right, depth}, true);
      if (IsDrawn(s.KreslitPopisPTUT)) {
        SetNoteFont(*World, shown(s.BarvaPopisPTUT));
        // The leading spaces shift this label to the right of "PT", which keeps the two apart when
        // both lines lie at the same level.
        World->TextOutXY(TXYPt{label, depth}, "     UT", false);
      }
    }
    World->SetPenWidth(StructurePen(World));
    World->SetPenColor(shown(s.BarvaKonstrukce));
    World->SetBrushStyle(bsClear);
    double xl = 0, xr = 0;
    SlabEdges(xl, xr);
    // The terrain lines and the slab give the section its extent.
    World->RectangleXY(dfPen, TXYRect{xl, g.hz - g.t, xr, g.hz}, true);
    // Follows the top of the concrete upwards: first the slab's top, then less tv once a step is
    // drawn. The column starts from the result, so this must be settled before its lines.
    double top = g.hz - g.t;
    if (g.TypVudid == TVudidGeometrie::kStupnovitaCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaExcentricka) {
      World->RectangleXY(dfPen, TXYRect{-g.cx / 2 - g.avx, g.hz - g.t - g.tv, g.cx / 2 + g.bvx, g.hz - g.t}, false);
      top -= g.tv;
    } else if (g.TypVudid == TVudidGeometrie::kStupnovitaKruhova) {
      World->RectangleXY(dfPen, TXYRect{-g.Prumer_dv / 2, g.hz - g.t - g.tv, g.Prumer_dv / 2, g.hz - g.t}, false);
      top -= g.tv;
    }
    const double c = g.IsCircular() ? g.PrumerSloupu / 2 : g.cx / 2;
    // The column is drawn as two open lines without an upper end. Their length is at least 2 and
    // grows with the largest of ax, ay, hz and t, so the column does not look stunted above a
    // large footing.
    const double H = std::max({2.0, g.ax, g.ay, g.hz, g.t});
    World->LineXY(dfPen, TXYPt{-c, top}, TXYPt{-c, top - H}, false);
    World->LineXY(dfPen, TXYPt{c, top}, TXYPt{c, top - H}, false);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// ---- Side panel --------------------------------------------------------------------------------

TSubForm_Vudid_Geometrie::TSubForm_Vudid_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setWindowTitle(Q("Geometrie"));
  setMinimumSize(755, 220);
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  CX_TypVudid = new QComboBox(this);
  CX_TypVudid->setObjectName(QStringLiteral("CX_TypVudid"));
  left->addWidget(CX_TypVudid);
  GB_ZakladniRozmery = new QGroupBox(Q("Základní rozměry"), this);
  auto* basic = new QGridLayout(GB_ZakladniRozmery);
  left->addWidget(GB_ZakladniRozmery);
  left->addStretch();
  outer->addLayout(left);
  GB_ExcentrickaPatka = new QGroupBox(Q("Rozměry"), this);
  // Kept as a member because ArrangeControls puts its rows in a new order for each type.
  FRozmery = new QGridLayout(GB_ExcentrickaPatka);
  outer->addWidget(GB_ExcentrickaPatka);
  auto* right = new QVBoxLayout;
  GB_Zalozeni = new QGroupBox(Q("Založení"), this);
  auto* base = new QGridLayout(GB_Zalozeni);
  right->addWidget(GB_Zalozeni);
  auto* buttons = new QHBoxLayout;
  BB_NavrhRozmeru = new QPushButton(Q("&Návrh rozměrů"), this);
  BB_Napoveda = new QPushButton(Q("Ná&pověda"), this);
  buttons->addWidget(BB_NavrhRozmeru);
  buttons->addWidget(BB_Napoveda);
  right->addLayout(buttons);
  right->addStretch();
  outer->addLayout(right);

  // Fields with no dependent sizes share this handler, which only stores and notifies. The
  // overhangs and the slab and step diameters use the next one, which needs the sender to know
  // which size was edited. The totals and column sizes have handlers of their own.
  const auto changed = [this](TFloatEdit*) { FE_ChangedValue(); };
  const auto ab = [this](TFloatEdit* Sender) { FE_a_b(Sender); };
  const int L = ql_unit::kMainLength;
  using G = TVudidGeometrie;
  QGroupBox* g = GB_ZakladniRozmery;
  FE_x = AddEdit(g, basic, 0, "Celk. rozměr x :", G::kCelkovyRange.Min, G::kCelkovyRange.Max, L, "m",
                 [this](TFloatEdit*) { FE_xChangedValue(); });
  FE_y = AddEdit(g, basic, 1, "Celk. rozměr y :", G::kCelkovyRange.Min, G::kCelkovyRange.Max, L, "m",
                 [this](TFloatEdit*) { FE_yChangedValue(); });
  FE_t = AddEdit(g, basic, 2, "Tloušťka základu t :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m", changed);
  FE_tv = AddEdit(g, basic, 3, "Tloušťka základu t\\_v\\- :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m", changed);
  FE_PrumerSloupu = AddEdit(g, basic, 4, "Průměr sloupu c :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m",
                            [this](TFloatEdit*) { FE_PrumerSloupuChangedValue(); });
  FE_cx = AddEdit(g, basic, 5, "Rozměr sloupu c\\_x\\- :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m", [this](TFloatEdit*) { FE_cxChangedValue(); });
  FE_cy = AddEdit(g, basic, 6, "Rozměr sloupu c\\_y\\- :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m", [this](TFloatEdit*) { FE_cyChangedValue(); });
  FE_Alfa = AddEdit(g, basic, 7, "Natočení vudid \\Sa\\N :", G::kAlfaRange.Min, G::kAlfaRange.Max, ql_unit::kAngle, "°", changed);
  g = GB_ExcentrickaPatka;
  FE_ax = AddEdit(g, FRozmery, 0, "a\\_x\\- :", G::kPresahRange.Min, G::kPresahRange.Max, kSecondLength, "m", ab);
  FE_ay = AddEdit(g, FRozmery, 1, "a\\_y\\- :", G::kPresahRange.Min, G::kPresahRange.Max, kSecondLength, "m", ab);
  FE_bx = AddEdit(g, FRozmery, 2, "b\\_x\\- :", G::kPresahRange.Min, G::kPresahRange.Max, kSecondLength, "m", ab);
  FE_by = AddEdit(g, FRozmery, 3, "b\\_y\\- :", G::kPresahRange.Min, G::kPresahRange.Max, kSecondLength, "m", ab);
  FE_DelkaPasu = AddEdit(g, FRozmery, 4, "Délka pasu     :", G::kDelkaPasuRange.Min, G::kDelkaPasuRange.Max, L, "m", changed);
  FE_avx = AddEdit(g, FRozmery, 5, "a\\_vx\\- :", G::kPresahRange.Min, G::kPresahRange.Max, L, "m", ab);
  FE_avy = AddEdit(g, FRozmery, 6, "a\\_vy\\- :", G::kPresahRange.Min, G::kPresahRange.Max, L, "m", ab);
  FE_bvx = AddEdit(g, FRozmery, 7, "b\\_vx\\- :", G::kPresahRange.Min, G::kPresahRange.Max, L, "m", ab);
  FE_bvy = AddEdit(g, FRozmery, 8, "b\\_vy\\- :", G::kPresahRange.Min, G::kPresahRange.Max, L, "m", ab);
  FE_Prumer_d = AddEdit(g, FRozmery, 9, "Průměr  d\\_p\\- :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m", ab);
  FE_Prumer_dv = AddEdit(g, FRozmery, 10, "Průměr d\\_vp\\- :", G::kRozmerRange.Min, G::kRozmerRange.Max, L, "m", ab);
  g = GB_Zalozeni;
  FE_hz = AddEdit(g, base, 0, "Hl. založení             h\\_z\\- :", G::kHloubkaRange.Min, G::kHloubkaRange.Max, L, "m", changed);
  FE_d = AddEdit(g, base, 1, "Hl. uprav. terénu      d :", G::kHloubkaRange.Min, G::kHloubkaRange.Max, L, "m", changed);
  // The overburden's soil weighs something, whatever the depth it fills: its range starts above 0.
  FE_gama_Nadlozi = AddEdit(g, base, 2, "Obejm. tíha nadloží :", G::kGamaRange.Min, G::kGamaRange.Max,
                            ql_unit::kUnitWeight, "kN/m3", changed);
  FE_gama_m_Vudid = AddEdit(g, base, 3, "Výp souč. vl. tíhy vudid :", G::kSoucinitelRange.Min, G::kSoucinitelRange.Max, kDimensionless, "", changed);
  FE_gama_m_Nadlozi = AddEdit(g, base, 4, "Výp souč. vl. tíhy nadl. :", G::kSoucinitelRange.Min, G::kSoucinitelRange.Max, kDimensionless, "", changed);

  // The signals are connected after all fields exist, since the type handler reads and writes
  // nearly all of them.
  connect(CX_TypVudid, &QComboBox::currentIndexChanged, this, [this] { CX_TypVudidChange(); });
  connect(BB_Napoveda, &QPushButton::clicked, this, [this] { BB_NapovedaClick(); });
  connect(BB_NavrhRozmeru, &QPushButton::clicked, this, [this] { BB_NavrhRozmeruClick(); });
}

// Creates one row of label, field and unit. The row is recorded in FRows under its field, and
// ShowRow and ArrangeControls look it up there, so a field made any other way could not be shown
// or moved by them.
TFloatEdit* TSubForm_Vudid_Geometrie::AddEdit(QGroupBox* Group, QGridLayout* Grid, int Row, const char* Caption,
                                              double Min, double Max, int UnitNumber, const char* UnitName,
                                              const std::function<void(TFloatEdit*)>& Handler) {
  auto* label = new TIndexLabel(Group);
  label->SetCaption(Q(Caption));
  auto* edit = new TFloatEdit(Group);
  edit->AttrFormat()->SetPlaces(11);
  edit->AttrFormat()->SetDecPlaces(2);
  // The unit's own name once the quantity objects exist; a coefficient shows none.
  const bool named = *UnitName != 0;
  auto* unit = new QLabel(named ? QStringLiteral("[%1]").arg(QString::fromUtf8(UnitName)) : QString(), Group);
  QuantityEntry(edit, UnitNumber,
                {.UnitLabel = named ? unit : nullptr, .Range = TFieldRange{Min, Max}, .AllowEmpty = true});
  Grid->addWidget(label, Row, 0);
  Grid->addWidget(edit, Row, 1);
  Grid->addWidget(unit, Row, 2);
  // The handler is captured by copy, so passing a temporary lambda is fine; the field itself is
  // handed on as the sender.
  edit->OnChangedValue = [Handler, edit](TCustomTextEdit*) { Handler(edit); };
  FRows[edit] = {label, unit};
  return edit;
}

void TSubForm_Vudid_Geometrie::ShowRow(TFloatEdit* Edit, bool Shown) {
  // Throws if the field was not created through AddEdit. The three parts are switched together, so
  // no label or unit stays behind alone.
  const TRow& row = FRows.at(Edit);
  row.Label->setVisible(Shown);
  Edit->setVisible(Shown);
  row.Unit->setVisible(Shown);
}

// Asks whether the row was hidden explicitly. In Qt isVisible would also be false while the panel
// or one of its parents is not on screen, and a shown row would then count as hidden.
bool TSubForm_Vudid_Geometrie::RowShown(const TFloatEdit* Edit) const { return !Edit->isHidden(); }

void TSubForm_Vudid_Geometrie::SetDocument(TQLBase* Value) {
  // A document of another class gives null here. The later steps still run: LoadControls returns
  // early and ArrangeControls lays out the first type, which Qt selects when items are added to an
  // empty combo box.
  Document = dynamic_cast<TVudidBase*>(Value);
  // Clearing and filling the list changes its current index. The flag stops CX_TypVudidChange from
  // treating that as the user's choice and storing fields that have not been loaded yet. The names
  // must stay in the order of the type numbers, as the index plus one is the type.
  velt::ScopedFlag updatingGuard(Updating);
  CX_TypVudid->clear();
  for (const char* name : {"Centrická", "Excentrická", "Základový pás", "Stupňovitá centrická", "Stupňovitá excentrická",
                           "Kruhová", "Stupňovitá kruhová"})
    CX_TypVudid->addItem(Q(name));
  updatingGuard.Release();
  // Loading comes first because ArrangeControls takes the type from the combo box, not from the
  // geometry.
  LoadControls();
  ArrangeControls();
}

void TSubForm_Vudid_Geometrie::LoadControls() {
  if (!Document) return;
  const TVudidGeometrie& g = Document->GetGeometrie();
  // Types are numbered from 1 to 7 and list positions from 0 to 6, so an unknown type is stopped
  // here before it can select a wrong entry or none.
  if (g.TypVudid < 1 || g.TypVudid > 7) RaiseInternalError(kUnit, 8);
  // While the flag is up the handlers return at once. Otherwise setting the first field could
  // store the rest, still holding old values, into the geometry.
  const velt::ScopedFlag updatingGuard(Updating);
  const std::vector<std::pair<TFloatEdit*, double>> values = {
      {FE_x, g.x},       {FE_y, g.y},       {FE_t, g.t},       {FE_tv, g.tv},
      {FE_PrumerSloupu, g.PrumerSloupu},    {FE_cx, g.cx},     {FE_cy, g.cy},     {FE_Alfa, g.Alfa},
      {FE_ax, g.ax},     {FE_ay, g.ay},     {FE_bx, g.bx},     {FE_by, g.by},     {FE_DelkaPasu, g.DelkaPasu},
      {FE_avx, g.avx},   {FE_avy, g.avy},   {FE_bvx, g.bvx},   {FE_bvy, g.bvy},   {FE_Prumer_d, g.Prumer_d},
      {FE_Prumer_dv, g.Prumer_dv},          {FE_hz, g.hz},     {FE_d, g.d},       {FE_gama_Nadlozi, g.gama_Nadlozi},
      {FE_gama_m_Vudid, g.gama_m_Vudid},    {FE_gama_m_Nadlozi, g.gama_m_Nadlozi}};
  // A total takes what its column and the overhangs' bound leave it.
  for (const auto& [edit, column] : {std::pair{FE_x, g.cx}, std::pair{FE_y, g.cy}})
    SetFieldRange(edit->AttrRange(), TVudidGeometrie::TotalRange(column), edit->AttrRange()->AllowEmpty());
  // The values go in after the ranges of the totals have been set, so each total meets the limits
  // that belong to its present column.
  for (const auto& [edit, value] : values) edit->SetValue(value);
  CX_TypVudid->setCurrentIndex(g.TypVudid - 1);
}

// Copies each field into the geometry, hidden and disabled ones included. The fields must
// therefore hold current numbers beforehand; any size changed only in the geometry is lost here
// unless LoadControls has run since.
void TSubForm_Vudid_Geometrie::StoreControls() {
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  g.x = FE_x->Value();
  g.y = FE_y->Value();
  g.t = FE_t->Value();
  g.tv = FE_tv->Value();
  g.PrumerSloupu = FE_PrumerSloupu->Value();
  g.cx = FE_cx->Value();
  g.cy = FE_cy->Value();
  g.Alfa = FE_Alfa->Value();
  g.ax = FE_ax->Value();
  g.ay = FE_ay->Value();
  g.bx = FE_bx->Value();
  g.by = FE_by->Value();
  g.DelkaPasu = FE_DelkaPasu->Value();
  g.avx = FE_avx->Value();
  g.avy = FE_avy->Value();
  g.bvx = FE_bvx->Value();
  g.bvy = FE_bvy->Value();
  g.Prumer_d = FE_Prumer_d->Value();
  g.Prumer_dv = FE_Prumer_dv->Value();
  g.hz = FE_hz->Value();
  g.d = FE_d->Value();
  g.gama_Nadlozi = FE_gama_Nadlozi->Value();
  g.gama_m_Vudid = FE_gama_m_Vudid->Value();
  g.gama_m_Nadlozi = FE_gama_m_Nadlozi->Value();
  const int index = CX_TypVudid->currentIndex();
  if (index < 0 || index > 6) RaiseInternalError(kUnit, 12);
  g.TypVudid = index + 1;
  // Pas and Excentricka are derived from the type on each store and have no controls of their own.
  // The strip counts as eccentric too.
  g.Pas = g.TypVudid == TVudidGeometrie::kPas;
  g.Excentricka = g.TypVudid == TVudidGeometrie::kExcentricka || g.TypVudid == TVudidGeometrie::kPas ||
                  g.TypVudid == TVudidGeometrie::kStupnovitaExcentricka;
  if (g.Pas) g.DelkaPasu = FE_DelkaPasu->Value();
  if (g.IsCircular()) DropSurchargesForCircle();
  // Called on each store, whether or not the type differs from before, so the listener has to cope
  // with repeated calls.
  if (OnTypeChanged) OnTypeChanged();
}

// The document is notified only after the store, so that it sees the new sizes. Without a document
// the first two steps do nothing and only the layout is refreshed.
void TSubForm_Vudid_Geometrie::ApplyChanges() {
  StoreControls();
  if (Document) Document->GeometryChanged();
  ArrangeControls();
}

// Reached on each store of a circular type, but the message appears only while the current stage
// has surcharges. Once they are cleared the count is 0 and later stores pass silently.
void TSubForm_Vudid_Geometrie::DropSurchargesForCircle() {
  TVudidFaze* stage = Document ? Document->GetAktVudidFaze() : nullptr;
  if (!stage || stage->GetSedPritizeni().GetCount() == 0) return;
  AppMessageDlg("U kruhové vudid ruším zadaná přitížení základu!", mkInformation, mbOK, 0, -1);
  stage->GetSedPritizeni().Clear();
}

// Lays out the panel for the type picked in the combo box. It also brings fields into line with
// that type, but only the fields: the geometry gets these values when StoreControls next runs.
void TSubForm_Vudid_Geometrie::ArrangeControls() {
  const int index = CX_TypVudid->currentIndex();
  if (index < 0 || index > 6) RaiseInternalError(kUnit, 9);
  const int type = index + 1;
  // The SetValue calls below would otherwise run the field handlers in the middle of the
  // rearrangement.
  const velt::ScopedFlag updatingGuard(Updating);
  // Only fields whose visibility depends on the type are listed. Those left out, such as the slab
  // thickness t and the founding depth, stay shown for each type.
  const std::vector<TFloatEdit*> all = {FE_x,  FE_y,  FE_tv, FE_PrumerSloupu, FE_cx,  FE_cy,  FE_Alfa,
                                        FE_ax, FE_ay, FE_bx, FE_by,           FE_DelkaPasu, FE_avx, FE_avy,
                                        FE_bvx, FE_bvy, FE_Prumer_d, FE_Prumer_dv};
  std::vector<TFloatEdit*> shown;
  std::vector<TFloatEdit*> rows;  // the rows of "Rozměry" in their order
  std::vector<TFloatEdit*> disabled;
  // Makes two opposite overhangs equal without changing their sum: 0.6 and 1.0 become 0.8 and 0.8,
  // so the total dimension still holds.
  const auto mean = [](TFloatEdit* A, TFloatEdit* B) {
    const double m = (A->Value() + B->Value()) / 2;
    A->SetValue(m);
    B->SetValue(m);
  };
  switch (type) {
    case TVudidGeometrie::kCentricka:
      shown = {FE_x, FE_y, FE_cx, FE_cy, FE_Alfa};
      mean(FE_ax, FE_bx);
      mean(FE_ay, FE_by);
      break;
    case TVudidGeometrie::kExcentricka:
      rows = {FE_ax, FE_ay, FE_bx, FE_by};
      shown = {FE_x, FE_y, FE_cx, FE_cy, FE_Alfa};
      disabled = {FE_x, FE_y};
      break;
    case TVudidGeometrie::kPas:
      rows = {FE_DelkaPasu, FE_ax, FE_bx};
      shown = {FE_x, FE_y, FE_cx, FE_cy};
      disabled = {FE_x, FE_y, FE_cy};
      // The strip is handled as a piece of length 1 in y: the column takes the whole of it and the
      // overhangs are 0, so y = ay + by + cy still holds. The strip's real length is kept apart in
      // DelkaPasu.
      FE_y->SetValue(1);
      FE_cy->SetValue(1);
      FE_ay->SetValue(0);
      FE_by->SetValue(0);
      FE_Alfa->SetValue(0);
      FE_avy->SetValue(0);
      FE_bvy->SetValue(0);
      break;
    case TVudidGeometrie::kStupnovitaCentricka:
      // Only the a side of the step is offered. The b side stays hidden and is kept equal by the
      // averaging below and by FE_a_b.
      rows = {FE_avx, FE_avy};
      shown = {FE_x, FE_y, FE_tv, FE_cx, FE_cy, FE_Alfa};
      mean(FE_ax, FE_bx);
      mean(FE_ay, FE_by);
      mean(FE_avx, FE_bvx);
      mean(FE_avy, FE_bvy);
      break;
    case TVudidGeometrie::kStupnovitaExcentricka:
      rows = {FE_ax, FE_avx, FE_bvx, FE_bx, FE_ay, FE_avy, FE_bvy, FE_by};
      shown = {FE_x, FE_y, FE_tv, FE_cx, FE_cy, FE_Alfa};
      disabled = {FE_x, FE_y};
      break;
    case TVudidGeometrie::kKruhova:
      rows = {FE_Prumer_d};
      shown = {FE_PrumerSloupu};
      break;
    case TVudidGeometrie::kStupnovitaKruhova:
      rows = {FE_Prumer_d, FE_Prumer_dv};
      shown = {FE_tv, FE_PrumerSloupu};
      break;
  }
  // Rows of the second group are added to the shown list as well, as the loop below would hide
  // them otherwise. The group box disappears when it has no rows, as for the centric type.
  shown.insert(shown.end(), rows.begin(), rows.end());
  GB_ExcentrickaPatka->setVisible(!rows.empty());
  for (TFloatEdit* edit : all) {
    ShowRow(edit, std::find(shown.begin(), shown.end(), edit) != shown.end());
    // Set for each listed field, not only for the disabled ones, so that a field locked by the
    // previous type is released again.
    edit->setEnabled(std::find(disabled.begin(), disabled.end(), edit) == disabled.end());
  }
  // The rows of "Rozměry" in the type's order, the others after them (hidden).
  int r = 0;
  // Adding a widget that the grid already holds moves it, so no second copy appears.
  for (TFloatEdit* edit : rows) {
    const TRow& row = FRows.at(edit);
    FRozmery->addWidget(row.Label, r, 0);
    FRozmery->addWidget(edit, r, 1);
    FRozmery->addWidget(row.Unit, r, 2);
    ++r;
  }
  // The design of dimensions is offered for the five rectangular types only.
  BB_NavrhRozmeru->setEnabled(type <= 5);
}

// Resolves conflicts among sizes left over from the previous type, for instance a step wider than
// the slab. Sizes that already fit are not altered by the cases below. It reads the type from the
// geometry, so the new type must have been stored before the call.
void TSubForm_Vudid_Geometrie::AdjustForType() {
  if (!Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  switch (g.TypVudid) {
    case TVudidGeometrie::kStupnovitaCentricka:
    case TVudidGeometrie::kStupnovitaExcentricka:
      // With cx = 0.4, slab overhangs 0.3 and step overhangs 0.5, 1.4 is compared with 1.0. The
      // slab overhangs then become 0.75 each and x becomes 1.9, so the slab stands out beyond the
      // step.
      if (g.avx + g.cx + g.bvx > g.cx + g.ax + g.bx) {
        g.ax = 1.5 * g.avx;
        g.bx = 1.5 * g.bvx;
        g.x = g.cx + g.ax + g.bx;
      }
      if (g.avy + g.cy + g.bvy > g.cy + g.ay + g.by) {
        g.ay = 1.5 * g.avy;
        g.by = 1.5 * g.bvy;
        g.y = g.cy + g.ay + g.by;
      }
      break;
    case TVudidGeometrie::kKruhova:
      // A column of 0.8 on a slab of 0.6 is reduced to 0.3, half the slab's diameter.
      if (g.PrumerSloupu > g.Prumer_d) g.PrumerSloupu = 0.5 * g.Prumer_d;
      break;
    case TVudidGeometrie::kStupnovitaKruhova:
      // The slab is fitted to the step and the column is then fitted to the step. With step 1.2, a
      // slab of 1.0 becomes 1.8 and a column of 1.4 becomes 0.6.
      if (g.Prumer_d < g.Prumer_dv) g.Prumer_d = 1.5 * g.Prumer_dv;
      if (g.PrumerSloupu > g.Prumer_dv) g.PrumerSloupu = 0.5 * g.Prumer_dv;
      break;
    default:
      break;
  }
  g.KeepPlanInRange();
  LoadControls();
}

// --- Handlers ---------------------------------------------------------------------------------------

void TSubForm_Vudid_Geometrie::FE_xChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  if (g.TypVudid == TVudidGeometrie::kCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaCentricka) {
    // SetTotal needs the old total in the geometry to find the change. It must run before any
    // store, which would copy the new total from the field and leave a difference of 0.
    // LoadControls then brings the new overhangs into the fields, so the store in FE_ChangedValue
    // keeps them.
    SetTotal(FE_x->Value(), g.x, g.ax, g.bx, g.avx, g.bvx);
    g.KeepPlanInRange();
    LoadControls();
  }
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_yChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  if (g.TypVudid == TVudidGeometrie::kCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaCentricka) {
    SetTotal(FE_y->Value(), g.y, g.ay, g.by, g.avy, g.bvy);
    g.KeepPlanInRange();
    LoadControls();
  }
  FE_ChangedValue();
}

// The total dimension stays while the overhangs allow it.
void TSubForm_Vudid_Geometrie::FE_cxChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  // As with the totals, the old column size must still be in the geometry at this point, because
  // the overhangs are moved by half the difference.
  SetColumn(FE_cx->Value(), g.cx, g.x, g.ax, g.bx, g.avx, g.bvx);
  g.KeepPlanInRange();
  LoadControls();
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_cyChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  SetColumn(FE_cy->Value(), g.cy, g.y, g.ay, g.by, g.avy, g.bvy);
  g.KeepPlanInRange();
  LoadControls();
  FE_ChangedValue();
}

void TSubForm_Vudid_Geometrie::FE_PrumerSloupuChangedValue() {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  // A larger column pushes the diameters outwards: with step 0.8 and slab 1.0, a column of 0.9
  // gives step 0.9 and leaves the slab. A smaller one changes neither.
  g.PrumerSloupu = FE_PrumerSloupu->Value();
  g.Prumer_d = std::max(g.Prumer_d, g.PrumerSloupu);
  g.Prumer_dv = std::max(g.Prumer_dv, g.PrumerSloupu);
  LoadControls();
  FE_ChangedValue();
}

// Handles overhangs and circular diameters. The general course is to store the fields, settle
// dependent sizes in the geometry, load them back, then store again and notify through
// ApplyChanges. Leaving out the load would let that second store undo the settled sizes.
void TSubForm_Vudid_Geometrie::FE_a_b(TFloatEdit* Sender) {
  if (Updating || !Document) return;
  TVudidGeometrie& g = Document->GetGeometrie();
  const int index = CX_TypVudid->currentIndex();
  const auto totals = [&g] {
    g.x = g.ax + g.bx + g.cx;
    g.y = g.ay + g.by + g.cy;
  };
  switch (index) {
    case 0:
      ApplyChanges();
      break;
    case 1:
      StoreControls();
      totals();
      LoadControls();
      ApplyChanges();
      break;
    case 2:
      StoreControls();
      // Only x is added up for the strip, as its y direction is fixed by ArrangeControls.
      g.x = g.ax + g.bx + g.cx;
      LoadControls();
      ApplyChanges();
      break;
    case 3:
    case 4:
      StoreControls();
      // A centric step keeps its overhangs equal: the partner takes the value.
      if (index == 3) {
        if (Sender == FE_avx) g.bvx = g.avx;
        if (Sender == FE_bvx) g.avx = g.bvx;
        if (Sender == FE_avy) g.bvy = g.avy;
        if (Sender == FE_bvy) g.avy = g.bvy;
      }
      // The step has precedence over the slab: a slab overhang of 0.5 under a step overhang of 0.6
      // becomes 0.6. This comes after the partners are made equal and before the totals are added
      // up, so both see the final values.
      g.ax = std::max(g.ax, g.avx);
      g.ay = std::max(g.ay, g.avy);
      g.bx = std::max(g.bx, g.bvx);
      g.by = std::max(g.by, g.bvy);
      totals();
      g.KeepPlanInRange();
      LoadControls();
      ApplyChanges();
      break;
    case 5:
    case 6:
      StoreControls();
      // The field just edited wins. A smaller slab pulls step and column down with it, while a
      // changed step can raise the slab and lower the column.
      if (Sender == FE_Prumer_d) {
        g.Prumer_dv = std::min(g.Prumer_dv, g.Prumer_d);
        g.PrumerSloupu = std::min(g.PrumerSloupu, g.Prumer_d);
      } else if (Sender == FE_Prumer_dv) {
        g.Prumer_d = std::max(g.Prumer_d, g.Prumer_dv);
        g.PrumerSloupu = std::min(g.PrumerSloupu, g.Prumer_dv);
      }
      LoadControls();
      ApplyChanges();
      break;
    default:
      RaiseInternalError(kUnit, 7);
  }
  Redraw();
}

void TSubForm_Vudid_Geometrie::FE_ChangedValue() {
  if (Updating || !Document) return;
  ApplyChanges();
  Redraw();
}

// The order matters. ArrangeControls first prepares the fields for the new type, StoreControls
// then writes them with the type, and AdjustForType can only then read that type and fix
// conflicting sizes. The document is notified last and once, so it does not see the sizes in
// between.
void TSubForm_Vudid_Geometrie::CX_TypVudidChange() {
  if (Updating || !Document) return;
  ArrangeControls();
  StoreControls();
  AdjustForType();
  Document->GeometryChanged();
  Redraw();
}

void TSubForm_Vudid_Geometrie::BB_NapovedaClick() { ShowHelpGeomDialog(Document, this); }

// The dialog works on the panel's own document, so its changes reach the geometry before it
// closes. The result only says whether to keep them.
bool TSubForm_Vudid_Geometrie::ShowSizeDesignDialog() {
  TVudidZ_Dlg_Navrh_Rozmeru dialog(this);
  dialog.Document = Document;
  dialog.CloseFlag = false;
  return dialog.exec() == QDialog::Accepted;
}

void TSubForm_Vudid_Geometrie::BB_NavrhRozmeruClick() {
  if (!Document) return;
  TVudidFaze* stage = Document->GetAktVudidFaze();
  // The design needs a current stage with design loads. Without them the user gets a message and
  // is led to the load input, if a listener is attached.
  if (!stage || !stage->HasVypoctoveZatizeni()) {
    AppMessageDlg("Není zadáno žádné výpočtové zatížení!\rOpravte zadání!", mkError, mbOK, 0, -1);
    if (OnOpenLoads) OnOpenLoads();
    return;
  }
  // Every run of the design and of the dialog is undone unless OK keeps them.
  std::unique_ptr<TVeltObject> copy = Document->GetGeometrie().Clone(0);
  if (ShowSizeDesignDialog()) {
    // The accepted sizes are already in the geometry, so it only remains to notify the document
    // and reload the fields.
    Document->GeometryChanged();
    LoadControls();
    if (OnSizeDesigned) OnSizeDesigned();
  } else {
    // Clone returns the base type, so ownership is released, cast back and handed to the document;
    // copy is empty afterwards. The cast holds because the clone was made from a TVudidGeometrie.
    // References to the geometry taken before this line should not be used after it.
    Document->SetGeometrie(std::unique_ptr<TVudidGeometrie>(static_cast<TVudidGeometrie*>(copy.release())));
    Document->UpdatePlanPoints();
    LoadControls();
  }
  Redraw();
}

// The panel does not know the views; whoever owns it attaches the redraw, and without a listener
// nothing happens.
void TSubForm_Vudid_Geometrie::Redraw() {
  if (OnRedraw) OnRedraw();
}
