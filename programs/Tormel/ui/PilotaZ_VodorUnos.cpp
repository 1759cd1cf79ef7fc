/*
 * Shows, edits and calculates the horizontal bearing records of a pile's current stage, and draws
 * their subgrade modulus and result diagrams. The tab bar picks the record, and the frame's
 * methods look it up again through CurrentRecord instead of keeping a pointer. A changed input
 * goes through StoreRecord, ClearResults and ComputeAndShow in that order; the calculation fills
 * the record, and copies of its rows are handed to the two layers, which draw from those copies.
 * While the Updating flag is set the controls are being filled by code, and the change handlers
 * that test it do nothing. Record numbers run from 1, tab and grid indices from 0, and points of a
 * row from its GetBaseIndex. The dialog at the end edits single points of the user's Kh list and
 * reports back through KhPointChanged.
 */
#include "PilotaZ_VodorUnos.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "PilotaZ_Posouzeni.h"
#include "Pilota_Base.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_NumSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "WRStream.h"
#include "ZiviraZ_DlgEditace.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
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
#include <vector>

using namespace velt;

namespace {

// Goes with a number into the internal errors raised here. The numbers differ from place to place,
// so a new check needs one that is still unused under this name.
constexpr char kUnit[] = "PilotaZ_VodorUnos";
// The point dialog numbers its errors separately: 2 occurs both here and under kUnit, and the unit
// name tells them apart.
constexpr char kDlgUnit[] = "ZiviraZ_Dlg_1_Kh";
constexpr char kPileHatch[] = "ZEMINA_60_150_PLNA";

// Runs during static initialisation, so the settings class and both layers are registered without
// anyone calling a setup function. Reset mentions the variable so that it counts as used.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniPilota_VodorUnos::StaticClass());
  RegisterGDESchemaLayer(TLayer_VodorUnos::StaticClass());
  RegisterGDESchemaLayer(TLayer_VodorUnos_Vystup::StaticClass());
  return true;
}();

// The captions hold Czech letters as UTF-8 bytes and must pass through here; QLatin1String would
// garble them and is kept for plain ASCII such as object names and units.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The quantities of the panel with the units their values are kept in; a quantity the units
// service does not name keeps that unit.
constexpr int kSubgradeQuantity = 36;
struct TUnitText {
  int Quantity;
  const char* Unit;
};
constexpr TUnitText kDepthUnit{ql_unit::kMainLength, "m"};
constexpr TUnitText kKhUnit{kSubgradeQuantity, "MN/m^3"};
// A displacement, a bar's size and its cover in millimetres are the shared displacement quantity;
// a rotation in milliradians has no quantity object, only its own range.
constexpr int kDisplacementMM = 5;
constexpr int kRotationMRad = -1;
constexpr TUnitText kAngleUnit{ql_unit::kAngle, "°"};
constexpr TUnitText kForceUnit{ql_unit::kForce, "kN"};
constexpr TUnitText kMomentUnit{ql_unit::kMoment, "kNm"};

std::string UnitOf(const TUnitText& U) {
  const std::string unit = QuantityUnit(U.Quantity);
  return unit.empty() ? std::string(U.Unit) : unit;
}

// Formats with a fixed number of decimals and drops the minus sign of a value that rounds to zero:
// -0.004 with two places prints as "-0.00" and becomes "0.00", while -0.05 keeps its sign because
// the 5 is found.
std::string Fixed(double Value, int Places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", Places, Value);
  std::string text = buffer;
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return text;
}

// The drawing's common font at a height of paper millimetres.
TTextFont DrawingFont(double Height) {
  // A copy of the shared font, so that changing the height here leaves the font of other drawings
  // alone.
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{Height, unMM};
  return font;
}

// Column with its lower edge raised where the view's margin below it does not hold what the
// column's scale bar writes there: the bar 3 mm out, its values and its unit, two rows of labels in
// the world's present font.
TXYRect AboveItsScaleBar(TWorld& World, TXYRect Column, const TXYRect& Inner, const TXYRect& Whole) {
  // Mode 1 means that y grows downwards, so the lower edge of a rectangle is its larger y;
  // otherwise it is the smaller one.
  const bool down = World.GetAxisModeA() == 1;
  // TextHeight measures in the font set at the moment, so the caller must set the label font
  // first. With labels 4 units high and a millimetre equal to one unit, 4 + 2.5 * 4 = 14 units are
  // needed; a margin of 12 then raises the column's edge by 2.
  const double below = World.MMToWorld(4) + 2.5 * World.TextHeight("H");
  const double room = down ? std::max(Whole.Y1, Whole.Y2) - std::max(Inner.Y1, Inner.Y2)
                           : std::min(Inner.Y1, Inner.Y2) - std::min(Whole.Y1, Whole.Y2);
  if (below > room) {
    // The column's Y1 and Y2 may come in either order, so the lower edge is picked by comparing
    // them with the direction of y: with y downwards and Y2 > Y1 it is Y2, with y upwards and Y2 >
    // Y1 it is Y1.
    double& bottom = down == (Column.Y2 > Column.Y1) ? Column.Y2 : Column.Y1;
    bottom += (down ? -1 : 1) * (below - room);
  }
  return Column;
}

// +1 when the view's y runs the drawing's default way, -1 when reversed.
std::int32_t Orientation(const TWorld& World, std::int32_t Error) {
  // The callers multiply offsets by this sign to move up the page. Error is the caller's own
  // number, so an unknown axis mode can be traced to the layer that met it.
  switch (World.GetAxisModeA()) {
    case 0: return 1;
    case 1: return -1;
    default: RaiseInternalError(kUnit, Error);
  }
}

// Three lines centred over Rect, stacked outward from its top edge: Third nearest the drawing,
// then Second, the title First outermost.
void DrawTitleBlock(TWorld& World, const TXYRect& Rect, std::int32_t Sense, const TNastaveniPilota_VodorUnos& S,
                    const std::string& First, const std::string& Second, const std::string& Third) {
  // The font height is one less than the shared one when the world's tag is 3. Font, angle and
  // colour stay changed on return, which is why both layers set their label font again after
  // calling this.
  const TUnitsValue common = SharedTextFont(kNoteFont).Height;
  World.SetTextFont(DrawingFont(World.Tag() == 3 ? common.Value - 1 : common.Value));
  World.SetTextAngle(0);
  World.SetTextAlign(velt::TTextAlign{1, 4});
  // Measured after the font is set, because the spacing of all three lines follows from it.
  const double line = World.TextHeight("0");
  // Rect's top edge is Y1; outward is up the page, the world's y sense.
  const double x = (Rect.X1 + Rect.X2) / 2, top = Rect.Y1;
  // With a line height of 4 and the top edge at 0, the lines stand at 4, 8 and 12 for a sense of 1
  // and at -4, -8 and -12 for -1. An empty Third still takes up its row, so titles of neighbouring
  // columns stay level.
  const double up = Sense;
  World.SetTextFontColor(S.Barvy[TNastaveniPilota_VodorUnos::kPopisy]);
  World.TextOutXY(TXYPt{x, top + up * line}, Third, false);
  World.TextOutXY(TXYPt{x, top + 2 * up * line}, Second, false);
  World.SetTextFontColor(S.Barvy[TNastaveniPilota_VodorUnos::kNadpis]);
  World.TextOutXY(TXYPt{x, top + 3 * up * line}, First, false);
  // Back to the alignment PrepareDiagram sets, since the labels drawn next rely on it.
  World.SetTextAlign(velt::TTextAlign{0, 0});
}

// The draw flags of a diagram from the record's options.
std::uint32_t DiagramFlags(std::uint32_t Start, const TPilota_VodorUnos* Record) {
  // Works by taking bits away from Start or adding to it. Hatching can be switched off here but
  // not on, so Start must already carry it; without a record Start comes back unchanged. The
  // significant points replace the labels at every point, they are not added to them.
  std::uint32_t flags = Start;
  if (!Record) return flags;
  if (Record->GetNekreslitHodnoty()) flags &= ~pfEveryPoint;
  if (Record->GetKreslitVyznamne()) flags = (flags & ~pfEveryPoint) | pfBreakPoints;
  if (!Record->GetSrafovat()) flags &= ~pfHatch;
  if (Record->GetPrubehySilne()) flags |= pfThick;
  return flags;
}

// World settings carry over from one drawn item to the next, so each ItemDraw begins from this
// known state. Pen colour and width are not covered and must be set by whoever draws a line.
void PrepareDiagram(TWorld& World) {
  World.SetPenStyle(psSolid);
  World.SetBrushColor(0xFF0000);
  World.SetTextFont(SharedTextFont(kNoteFont));
  World.SetTextFontColor(0xFFFFFF);
  World.SetTextAlign(velt::TTextAlign{0, 0});
}

// Item 0 of both layers consists of these two dots alone; the diagrams start at item 1.
void ExtentDots(TWorld& World) {
  World.SetPenColor(0x000000);
  World.DotXY(TXYPt{0, 0}, true);
  World.DotXY(TXYPt{0, 10}, true);
}

// The colours are passed by position, and kPopisy goes in twice. Title, ground line and pile band
// are not part of the set; their colours are read from Barvy directly where they are drawn.
TColorSet DiagramColours(const TNastaveniPilota_VodorUnos& S) {
  using N = TNastaveniPilota_VodorUnos;
  return MakeColorSet(S.Barvy[N::kKrivka], S.Barvy[N::kPopisy], S.Barvy[N::kPopisy], S.Barvy[N::kVypln],
                      S.Barvy[N::kMeritko], S.Barvy[N::kOsa]);
}

// A diagram's value range as the whole number the diagrams take, from 1.
std::int32_t DiagramRange(double Range) { return std::max<std::int32_t>(1, WholeScale(Range)); }

// Marks the break points on a copy, so the record's own row keeps its marks and the layer owns
// what it draws. A null or empty row gives nullptr, which the result layer takes as nothing to
// draw.
std::unique_ptr<TQLRadaBodu> MarkedCopy(const TQLRadaBodu* Row) {
  if (!Row || Row->GetCount() == 0) return nullptr;
  std::unique_ptr<TQLRadaBodu> copy = Row->CloneRow();
  copy->MarkBreakPoints();
  return copy;
}

}  // namespace

// --- TNastaveniPilota_VodorUnos -------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniPilota_VodorUnos, TQelNastaveni)

void TNastaveniPilota_VodorUnos::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Red in the low byte: fuchsia yellow aqua red green white yellow aqua; navy green blue navy
  // green purple black red.
  static constexpr std::array<std::int32_t, 8> light{0xFF00FF, 0x00FFFF, 0xFFFF00, 0x0000FF,
                                                     0x008000, 0xFFFFFF, 0x00FFFF, 0xFFFF00};
  static constexpr std::array<std::int32_t, 8> dark{0x800000, 0x008000, 0xFF0000, 0x800000,
                                                    0x008000, 0x800080, 0x000000, 0x0000FF};
  // Both tables are in the order of the colour indices, so a new colour needs an entry at the same
  // place in each. A scheme other than 1 or 2 is an internal error and leaves the colours as they
  // were.
  switch (Scheme) {
    case 1: Barvy = light; break;
    case 2: Barvy = dark; break;
    default: RaiseInternalError(kUnit, 3);
  }
}

// The stream holds the version and then the colours in array order without a count. LoadSettings
// reads exactly as many back, so changing the number or order of the colours breaks stored
// settings unless the version is raised and handled there.
void TNastaveniPilota_VodorUnos::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (std::int32_t c : Barvy) WriteInteger(Stream, c);
}

void TNastaveniPilota_VodorUnos::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (std::int32_t& c : Barvy) c = ReadInteger(Stream);
}

// --- TLayer_VodorUnos -----------------------------------------------------------------------------

TLayer_VodorUnos::TLayer_VodorUnos(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniPilota_VodorUnos>()) {
  // ItemDraw fits the diagram into the view's present world rectangle; an extent derived from the
  // drawing would depend on itself.
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

TLayer_VodorUnos::~TLayer_VodorUnos() = default;

// Two items, the dots and the Kh diagram, as long as a record is shown. The frame's destructor
// sets Frame to null, after which the layer reports no items.
std::int32_t TLayer_VodorUnos::GetItemCount() { return Document && Frame && Frame->CurrentRecord() ? 2 : 0; }

// Draws from the Kh copy BuildKhRow left in the layer, not from the record, which supplies only
// the options and the titles. The steps share the world's font and pen, so their order matters:
// label font, room for the scale bar, pile band, titles, label font again, ground line, diagram,
// axis.
void TLayer_VodorUnos::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document) return;
  using N = TNastaveniPilota_VodorUnos;
  const N& s = *Settings;
  const TPilota_VodorUnos* record = Frame ? Frame->CurrentRecord() : nullptr;
  PrepareDiagram(*World);
  const TColorSet colours = DiagramColours(s);
  const std::uint32_t flags = DiagramFlags(0x4ED, record);
  const std::int32_t sense = Orientation(*World, 18);
  switch (Item) {
    case 0:
      ExtentDots(*World);
      return;
    case 1:
      break;
    default:
      RaiseInternalError(kUnit, 17);
  }
  if (!Kh || !record) return;
  const TPilotaGeometrie& g = Document->GetGeometrie();
  const TXYRect inner = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  // Set before AboveItsScaleBar, which measures the labels in the present font to find out how
  // much room they take.
  World->SetTextFont(DrawingFont(record->VelikostPopisu));
  World->SetTextHeight(TUnitsValue{static_cast<double>(record->VelikostPopisu), unMM});
  const TXYRect drawn = AboveItsScaleBar(*World, inner, inner, whole);
  const double x1 = std::min(inner.X1, inner.X2), y1 = drawn.Y1, y2 = drawn.Y2;
  // The left and right margins of the view together; half of that is kept free at the right of the
  // diagram. With a whole width of 115 and an inner width of 100 the margin is 15 and the diagram
  // 92.5 wide.
  const double margin = std::fabs(whole.X2 - whole.X1) - std::fabs(inner.X2 - inner.X1);
  const double w = std::fabs(inner.X2 - inner.X1) - margin / 2;
  // World units per unit of depth, negative where y2 lies below y1 in value, so adding depth times
  // scale to y1 goes down the pile in either orientation. A pile of zero length gets 1 instead of
  // a division by zero.
  const double scale = g.DelkaZivira > 0 ? (y2 - y1) / g.DelkaZivira : 1.0;

  // The pile: a band 3 mm wide on paper, 6 to 3 mm left of the diagram.
  if (TGraphicGallery* gallery = GetGraphicGallery()) {
    // The hatch is optional: without a gallery, or with an object that is not a fill, the band is
    // left out and the rest of the diagram is still drawn.
    std::unique_ptr<TGraphicObject> object = gallery->LoadObject(gkFill, kPileHatch);
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      const double a = x1 - World->MMToWorld(6), b = x1 - World->MMToWorld(3);
      const TXYPt band[4] = {TXYPt{a, y1}, TXYPt{b, y1}, TXYPt{b, y2}, TXYPt{a, y2}};
      // A world with tag 0 gets a pen of zero width, any other one a line of 0.1 mm.
      World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
      World->SetBrushColor(s.Barvy[N::kKonstrukce]);
      World->SetBrushStyle(bsClear);
      World->SetPenColor(s.Barvy[N::kKonstrukce]);
      World->FillPolygonPts(0, *fill, band, false);
    }
  }
  const char* mode = nullptr;
  // The text becomes the second title line. The order of these kinds is also the order of the
  // entries in CX_TypVypoctu, whose index is stored as TypVypoctu.
  switch (record->TypVypoctu) {
    case TPilota_VodorUnos::kKhUzivatelske: mode = "Kh - zadáno uživatelem"; break;
    case TPilota_VodorUnos::kKhLinearni: mode = "Kh - lineární"; break;
    case TPilota_VodorUnos::kKhKonstantni: mode = "Kh - konstantní"; break;
    case TPilota_VodorUnos::kKhCSN: mode = "Kh - dle ČSN 73 1004"; break;
    default: RaiseInternalError(kUnit, 19);
  }
  DrawTitleBlock(*World, TXYRect{x1, y1, x1 + w, y2}, sense, s, "Průběh modulu Kh", mode, "");
  // DrawTitleBlock has put its own font in place, so the label size the user chose is set again
  // for the diagram.
  World->SetTextFont(DrawingFont(record->VelikostPopisu));
  World->SetTextHeight(TUnitsValue{static_cast<double>(record->VelikostPopisu), unMM});

  // The finished ground at the head's projection.
  World->SetPenColor(s.Barvy[N::kTeren]);
  World->SetPenWidth(TUnitsValue{0.8, unMM});
  const double terrain = y1 + g.Vysazeni * scale;
  World->LineXY(dfPen, TXYPt{x1 - World->MMToWorld(6), terrain}, TXYPt{x1 + w, terrain}, false);
  World->SetPenWidth(TUnitsValue{0, unMM});

  // The depth scale passed in is the one the ground line was placed with, so the line and the
  // diagram's depths agree.
  double valueScale = 0, depthScale = scale;
  DrawProfilColumn(*World, TXYRect{x1, y1, x1 + w, y2}, *Kh, valueScale, depthScale, UnitOf(kKhUnit), colours, flags,
                   -1);
  // Drawn last so that the axis lies over the diagram's filling.
  World->SetPenColor(s.Barvy[N::kOsa]);
  World->LineXY(dfPen, TXYPt{x1, y2}, TXYPt{x1, y1}, false);
}

// --- TLayer_VodorUnos_Vystup ----------------------------------------------------------------------

TLayer_VodorUnos_Vystup::TLayer_VodorUnos_Vystup(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniPilota_VodorUnos>()) {
  SetAttributes(Attributes() & ~laAutoGetExtent);
}

TLayer_VodorUnos_Vystup::~TLayer_VodorUnos_Vystup() = default;

// The dots and three diagrams: displacement, shear force and bending moment. The count depends on
// the stage alone; a missing frame, record or row is dealt with in ItemDraw.
std::int32_t TLayer_VodorUnos_Vystup::GetItemCount() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  return stage && stage->GetVodorUnos().GetCount() > 0 ? 4 : 0;
}

// The value range two envelopes share, so that both can be read on one scale bar. Rady holds the
// first set in 0 to 2 and the second in 3 to 5, hence Item - 1 and Item + 2, which requires an
// Item from 1 to 3. The larger absolute value is rounded up to a scale step and doubled: a step of
// 40 gives 80. Answers -1 when there are not two results or any of the rows is missing.
std::int32_t TLayer_VodorUnos_Vystup::CommonScale(std::int32_t Item) const {
  const TPilota_VodorUnos* record = Frame ? Frame->CurrentRecord() : nullptr;
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!record || !stage || !stage->HasTwoResults(Frame->CurrentIndex())) return -1;
  for (const auto& row : Rady)
    if (!row) return -1;
  const TQLRadaBodu& a = *Rady[Item - 1];
  const TQLRadaBodu& b = *Rady[Item + 2];
  const double largest = std::max(a.MaxAbsY(), b.MaxAbsY());
  return DiagramRange(2 * std::nearbyint(RoundUpToScaleStep(largest)));
}

void TLayer_VodorUnos_Vystup::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document) return;
  const TNastaveniPilota_VodorUnos& s = *Settings;
  const TPilota_VodorUnos* record = Frame ? Frame->CurrentRecord() : nullptr;
  PrepareDiagram(*World);
  const TColorSet colours = DiagramColours(s);
  const std::uint32_t flags = DiagramFlags(0x5ED, record);
  const std::int32_t sense = Orientation(*World, 2);
  if (Item == 0) {
    ExtentDots(*World);
    return;
  }
  if (Item > 3) RaiseInternalError(kUnit, 7);
  // Without its row a column is left out entirely, title included, which is the state between
  // ClearResults and the next successful calculation.
  if (!record || !Rady[Item - 1]) return;
  TPilotaFaze* stage = Document->GetAktPilotaFaze();
  // The second row is tested as well as the stage's answer, because the rows may have been dropped
  // while the stage still reports two results.
  const bool two = stage && stage->HasTwoResults(Frame->CurrentIndex()) && Rady[Item + 2];
  const TXYRect inner = World->GetWorldRect(), whole = World->GetDrawWorldRect();
  const double margin = std::fabs(whole.X2 - whole.X1) - std::fabs(inner.X2 - inner.X1);
  // The scale bars write their end values centred on the columns' edges: two neighbouring columns
  // stand at least one such value apart, in the size the user chose for the labels, and the outer
  // ones keep half of one inside the view, so that no value runs into its neighbour or off the view.
  World->SetTextFont(DrawingFont(record->VelikostPopisu));
  World->SetTextHeight(TUnitsValue{static_cast<double>(record->VelikostPopisu), unMM});
  // The width of a long end value plus 2 mm of air, measured in the label font set just above.
  const double label = World->TextWidth("-0000.00") + World->MMToWorld(2);
  const double gap = std::max(margin, label), side = label / 2;
  // Half a label stays free at both sides and a gap between neighbours; the rest is split in
  // three. With an inner width of 300, a margin of 20 and a label of 30, gap is 30 and side 15, so
  // each column is (300 - 30 - 60) / 3 = 70 wide and they start at 15, 115 and 215. In a view too
  // narrow for this the width stops at 0.
  const double width = std::max(0.0, (std::fabs(inner.X2 - inner.X1) - 2 * side - 2 * gap) / 3);
  const double left = std::min(inner.X1, inner.X2) + side + (Item - 1) * (width + gap);
  TXYRect column{left, inner.Y1, left + width, inner.Y2};
  column = AboveItsScaleBar(*World, column, inner, whole);

  // The values of the title lines: the upper envelope's maximum and the lower one's minimum, or
  // with one set its combined extreme.
  const TVystupy_MKP& combined = *record->Vystupy[0];
  const TVystupy_MKP& lower = *record->Vystupy[1];
  const TVystupy_MKP& upper = *record->Vystupy[2];
  // A null or empty row counts as 0, so the title can be written even when an envelope has no
  // points.
  auto maxOf = [](const TQLRadaBodu* Row) { return Row && Row->GetCount() > 0 ? Row->MaxY() : 0.0; };
  auto minOf = [](const TQLRadaBodu* Row) { return Row && Row->GetCount() > 0 ? Row->MinY() : 0.0; };
  std::string title, unit;
  double maximum = 0, minimum = 0;
  int places = 2;
  // The minimum is worked out even with a single set, but it reaches the drawing only when there
  // are two envelopes. The moments come from extremes stored with the sets, not from the rows.
  switch (Item) {
    case 1:
      title = "Deformace";
      unit = "mm";
      maximum = two ? maxOf(upper.Deformace.get()) : combined.ExtDeformace;
      minimum = minOf(lower.Deformace.get());
      break;
    case 2:
      title = "Posouvající síla";
      unit = UnitOf(kForceUnit);
      maximum = two ? maxOf(upper.Posouvajici.get()) : combined.ExtPosouvajici;
      minimum = minOf(lower.Posouvajici.get());
      break;
    default:
      title = "Ohybový moment";
      unit = UnitOf(kMomentUnit);
      maximum = two ? upper.MaxMoment : combined.MaxAbsMoment;
      minimum = lower.MinMoment;
      break;
  }
  // With a single set the third line is empty instead of missing, which keeps the other two at the
  // same height as in the case of two envelopes.
  DrawTitleBlock(*World, column, sense, s, title, "Max.vel. = " + Fixed(maximum, places) + " " + unit,
                 two ? "Min.vel. = " + Fixed(minimum, places) + " " + unit : std::string());
  World->SetTextFont(DrawingFont(record->VelikostPopisu));
  World->SetTextHeight(TUnitsValue{static_cast<double>(record->VelikostPopisu), unMM});
  const std::int32_t range = two ? CommonScale(Item) : -1;
  double valueScale = 0, depthScale = 0;
  // The two envelopes' values share the column: a label of the second that would run into one of
  // the first is left out.
  std::vector<TXYRect> labels;
  DrawProfilColumn(*World, column, *Rady[Item - 1], valueScale, depthScale, unit, colours, flags, range, &labels);
  if (two) {
    // The second envelope on the scales of the first.
    const double vs = valueScale;
    // When no common range was found, the range is taken from the value scale the first call left
    // behind. It is copied beforehand because this call receives valueScale by reference and may
    // change it.
    DrawProfilColumn(*World, column, *Rady[Item + 2], valueScale, depthScale, unit, colours, flags,
                     range > 0 ? range : DiagramRange(std::round(vs)), &labels);
  }
}

// --- TSubForm_VodorUnos ---------------------------------------------------------------------------

TSubForm_VodorUnos::TSubForm_VodorUnos(QWidget* Parent) : QWidget(Parent) {
  // Builds the controls and connects them; the values come later, in showEvent and ShowRecord.
  // Check boxes, radio buttons and combo boxes are connected by clicked and activated, which Qt
  // sends for the user's actions and not for setChecked or setCurrentIndex. The tab bar's
  // currentChanged also fires when code changes the tab, so its handler has to test Updating.
  setObjectName(QStringLiteral("TSubForm_VodorUnos"));
  setWindowTitle(Q("Vodorovná únosnost"));
  setMinimumSize(864, 264);
  auto* layout = new QVBoxLayout(this);
  TRecordBar bar;
  layout->addLayout(CreateRecordBar(this, bar));
  TC_Posouzeni = bar.Tabs;
  BB_Posouzeni_Add = bar.Add;
  BB_Posouzeni_Del = bar.Del;
  BB_Podrobne = bar.Details;

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  auto* main = new QVBoxLayout;
  body->addLayout(main, 1);
  CX_TypVypoctu = new QComboBox(this);
  CX_TypVypoctu->setObjectName(QStringLiteral("CX_TypVypoctu"));
  CX_TypVypoctu->addItems({Q("Uživatelské stanovení modulu Kh"), Q("Lineární stanovení modulu Kh"),
                           Q("Konstantní stanovení modulu Kh"), Q("Stanovení modulu Kh podle ČSN 73 1004")});
  CX_ZatezStavy = new QComboBox(this);
  CX_ZatezStavy->setObjectName(QStringLiteral("CX_ZatezStavy"));
  main->addWidget(CX_TypVypoctu);
  main->addWidget(CX_ZatezStavy);
  auto* lower = new QHBoxLayout;
  main->addLayout(lower, 1);

  // The Kh table: the cohesive flag, then one or two values.
  auto* gridBox = new QVBoxLayout;
  CG_Kh = new TCellGrid(this);
  CG_Kh->setObjectName(QStringLiteral("CG_Kh"));
  CG_Kh->setMinimumWidth(330);
  CC_Soudrzna = new TCheckCell(this);
  FC_1 = new TFloatEditCell(this);
  FC_2 = new TFloatEditCell(this);
  // The position in this list is the column number used by the grid's callbacks and by WriteCell:
  // 0 the cohesive flag, 1 FC_1, 2 FC_2. SetupGrid hides columns but does not remove them, so the
  // numbers hold in every mode.
  for (TCell* cell : std::initializer_list<TCell*>{CC_Soudrzna, FC_1, FC_2}) {
    TColumn* column = CG_Kh->Columns().Add();
    column->SetEnabled(true);
    column->SetCell(cell);
    column->SetWidth(cell == CC_Soudrzna ? 70 : 95);
  }
  CG_Kh->Description().Row0()->SetCaption(Q("Č. vrstvy"));
  CG_Kh->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  gridBox->addWidget(CG_Kh, 1);
  auto* buttons = new QHBoxLayout;
  auto button = [this, buttons](const char* Text, const char* Name) {
    auto* b = new QPushButton(Q(Text), this);
    b->setObjectName(QLatin1String(Name));
    buttons->addWidget(b);
    return b;
  };
  BB_Pridat = button("&Přidat", "BB_Pridat");
  BB_Editovat = button("&Editovat", "BB_Editovat");
  BB_Odstranit = button("&Odstranit", "BB_Odstranit");
  BB_Editace_k = button("Editace &k", "BB_Editace_k");
  BB_Editace_beta = button("Editace &beta", "BB_Editace_beta");
  BB_Editace_nh = button("Editace &nh", "BB_Editace_nh");
  gridBox->addLayout(buttons);
  lower->addLayout(gridBox);

  auto makeEdit = [this](QWidget* Parent, const char* Name, int Quantity, const TEntryRange& Range) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    // Two decimals for each edit made here; FE_Pocet and FE_Kryti are adjusted afterwards. Every
    // change of the value ends in FE_ChangedValue and so in a new calculation.
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(Range)});
    e->OnChangedValue = [this](TCustomTextEdit*) { FE_ChangedValue(); };
    return e;
  };
  auto makeCheck = [this](QWidget* Parent, const char* Text, const char* Name) {
    auto* c = new QCheckBox(Q(Text), Parent);
    c->setObjectName(QLatin1String(Name));
    connect(c, &QCheckBox::clicked, this, [this](bool) { FE_ChangedValue(); });
    return c;
  };
  auto* right = new QGridLayout;
  lower->addLayout(right, 1);
  GB_OkrajovePodminky = new QGroupBox(Q("Okrajové podmínky"), this);
  auto* toe = new QVBoxLayout(GB_OkrajovePodminky);
  CB_VetknutaVPate = makeCheck(GB_OkrajovePodminky, "Vetkn&utá v patě", "CB_VetknutaVPate");
  toe->addWidget(CB_VetknutaVPate);
  GB_OkrajovePodminkyHlava = new QGroupBox(Q("Okrajové podmínky v hlavě"), this);
  auto* head = new QGridLayout(GB_OkrajovePodminkyHlava);
  CB_DeformaceHlavy = makeCheck(GB_OkrajovePodminkyHlava, "&Deformace", "CB_DeformaceHlavy");
  // A prescribed displacement of the head within a metre and a rotation within a radian either
  // way: beyond them the pile is no longer bent but broken, and the linear subgrade means nothing.
  FE_DeformaceHlavy =
      makeEdit(GB_OkrajovePodminkyHlava, "FE_DeformaceHlavy", kDisplacementMM, TPilota_VodorUnos::kDeformaceRange);
  CB_PootoceniHlavy = makeCheck(GB_OkrajovePodminkyHlava, "P&ootočení", "CB_PootoceniHlavy");
  FE_PootoceniHlavy =
      makeEdit(GB_OkrajovePodminkyHlava, "FE_PootoceniHlavy", kRotationMRad, TPilota_VodorUnos::kPootoceniRange);
  // Each edit stands right of the check box that opens it: its warnings name it by the box.
  FE_DeformaceHlavy->setAccessibleName(Q("Deformace"));
  FE_PootoceniHlavy->setAccessibleName(Q("Pootočení"));
  head->addWidget(CB_DeformaceHlavy, 0, 0);
  head->addWidget(FE_DeformaceHlavy, 0, 1);
  head->addWidget(new QLabel(QStringLiteral("[mm]"), GB_OkrajovePodminkyHlava), 0, 2);
  head->addWidget(CB_PootoceniHlavy, 1, 0);
  head->addWidget(FE_PootoceniHlavy, 1, 1);
  head->addWidget(new QLabel(QStringLiteral("[mRad]"), GB_OkrajovePodminkyHlava), 1, 2);
  right->addWidget(GB_OkrajovePodminky, 0, 0);
  right->addWidget(GB_OkrajovePodminkyHlava, 1, 0);

  auto* reinforcement = new QWidget(this);
  auto* reinforcementLayout = new QVBoxLayout(reinforcement);
  reinforcementLayout->setContentsMargins(0, 0, 0, 0);
  CB_Zelezobeton = makeCheck(reinforcement, "Vyztužení zivira", "CB_Zelezobeton");
  reinforcementLayout->addWidget(CB_Zelezobeton);
  GB_VyztuzeniZivira = new QGroupBox(reinforcement);
  GB_VyztuzeniZivira->setObjectName(QStringLiteral("GB_VyztuzeniZivira"));
  auto* bars = new QGridLayout(GB_VyztuzeniZivira);
  FE_Profil = makeEdit(GB_VyztuzeniZivira, "FE_Profil", kDisplacementMM, TPilota_VodorUnos::kProfilRange);
  FE_Pocet = makeEdit(GB_VyztuzeniZivira, "FE_Pocet", ql_unit::kRatio2, TPilota_VodorUnos::kPocetRange);
  // The number of bars is whole, so the two decimals from makeEdit are dropped.
  FE_Pocet->AttrFormat()->SetDecPlaces(0);
  // Narrowed to a quarter of the pile's diameter when the frame is shown.
  FE_Kryti = makeEdit(GB_VyztuzeniZivira, "FE_Kryti", kDisplacementMM,
                      TPilota_VodorUnos::KrytiRange(TPilotaGeometrie::kPrumerRange.Max));
  const std::pair<const char*, TFloatEdit*> barRows[] = {
      {"Profil :", FE_Profil}, {"Počet :", FE_Pocet}, {"Krytí :", FE_Kryti}};
  const char* barUnits[] = {"[mm]", "[-]", "[mm]"};
  for (int i = 0; i < 3; ++i) {
    bars->addWidget(new QLabel(Q(barRows[i].first), GB_VyztuzeniZivira), i, 0);
    bars->addWidget(barRows[i].second, i, 1);
    bars->addWidget(new QLabel(QLatin1String(barUnits[i]), GB_VyztuzeniZivira), i, 2);
  }
  reinforcementLayout->addWidget(GB_VyztuzeniZivira);
  right->addWidget(reinforcement, 0, 1, 2, 1);

  GB_Vysledky = new QGroupBox(Q("Výsledky"), this);
  auto* results = new QGridLayout(GB_Vysledky);
  LA_Unosnost = new QLabel(GB_Vysledky);
  LA_Unosnost->setObjectName(QStringLiteral("LA_Unosnost"));
  LA_UnosnostProc = new QLabel(GB_Vysledky);
  LA_Vyztuzeni = new QLabel(GB_Vysledky);
  LA_Vyztuzeni->setObjectName(QStringLiteral("LA_Vyztuzeni"));
  LA_VyztuzeniProc = new QLabel(GB_Vysledky);
  LA_VypocetNeproveden = new QLabel(GB_Vysledky);
  LA_VypocetNeproveden->setObjectName(QStringLiteral("LA_VypocetNeproveden"));
  LA_VypocetNeproveden->setWordWrap(true);
  auto* unosnostCaption = new QLabel(Q("Únosnost žb. zivira :"), GB_Vysledky);
  unosnostCaption->setObjectName(QStringLiteral("LA_UnosnostCaption"));
  auto* vyztuzeniCaption = new QLabel(Q("Stupně vyztužení :"), GB_Vysledky);
  vyztuzeniCaption->setObjectName(QStringLiteral("LA_VyztuzeniCaption"));
  results->addWidget(unosnostCaption, 0, 0);
  results->addWidget(LA_Unosnost, 0, 1);
  results->addWidget(LA_UnosnostProc, 0, 2);
  results->addWidget(vyztuzeniCaption, 1, 0);
  results->addWidget(LA_Vyztuzeni, 1, 1);
  results->addWidget(LA_VyztuzeniProc, 1, 2);
  results->addWidget(LA_VypocetNeproveden, 2, 0, 1, 3);
  right->addWidget(GB_Vysledky, 2, 0, 1, 2);

  GB_Kresba = new QGroupBox(Q("Kresba"), this);
  // As wide as its widest caption needs, never narrower than 150: a fixed width cut the longest.
  GB_Kresba->setMinimumWidth(150);
  GB_Kresba->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  auto* kresba = new QVBoxLayout(GB_Kresba);
  auto radio = [this](QWidget* Parent, const char* Text, const char* Name) {
    auto* b = new QRadioButton(Q(Text), Parent);
    b->setObjectName(QLatin1String(Name));
    // Goes to the handler that merely stores and redraws: these buttons change how the diagrams
    // look, not what is calculated.
    connect(b, &QRadioButton::clicked, this, [this](bool) { RB_KreslitVsechnyHodnotyClick(); });
    return b;
  };
  // Qt makes all radio buttons with one parent exclude each other. The labels' choice and the text
  // size share GB_Kresba, so each needs a button group of its own; otherwise picking a size would
  // clear the choice of labels.
  auto* values = new QButtonGroup(this);
  RB_KreslitVsechnyHodnoty = radio(GB_Kresba, "&Kreslit všechny hod.", "RB_KreslitVsechnyHodnoty");
  RB_NekreslitHodnoty = radio(GB_Kresba, "&Nekreslit hodnoty", "RB_NekreslitHodnoty");
  RB_KreslitVyznamne = radio(GB_Kresba, "Kr&eslit významné", "RB_KreslitVyznamne");
  for (QRadioButton* b : {RB_KreslitVsechnyHodnoty, RB_NekreslitHodnoty, RB_KreslitVyznamne}) {
    values->addButton(b);
    kresba->addWidget(b);
  }
  for (QCheckBox** c : {&CB_Srafovat, &CB_PrubehySilne}) {
    *c = new QCheckBox(Q(c == &CB_Srafovat ? "Šra&fovat" : "&Průběhy silně"), GB_Kresba);
    (*c)->setObjectName(QLatin1String(c == &CB_Srafovat ? "CB_Srafovat" : "CB_PrubehySilne"));
    connect(*c, &QCheckBox::clicked, this, [this](bool) { RB_KreslitVsechnyHodnotyClick(); });
    kresba->addWidget(*c);
  }
  auto* sizes = new QButtonGroup(this);
  const char* sizeCaptions[3] = {"Popis - &malý", "Popis - &střední", "Popis - &velký"};
  for (int i = 0; i < 3; ++i) {
    // Button i stands for a label height of 3 + i millimetres, so the three give 3, 4 and 5.
    // ShowRecord and StoreRecord convert with the same offset.
    RB_Popis[i] = radio(GB_Kresba, sizeCaptions[i], i == 0 ? "RB_PopisMaly" : i == 1 ? "RB_PopisStredni" : "RB_PopisVelky");
    sizes->addButton(RB_Popis[i]);
    kresba->addWidget(RB_Popis[i]);
  }
  kresba->addStretch();
  body->addWidget(GB_Kresba);

  // The grid asks here for what it displays. In the user's mode a row is a point of the Kh list,
  // in the other modes a soil layer along the pile, and the meaning of columns 1 and 2 changes
  // with the mode as SetupGrid heads them.
  CG_Kh->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TPilota_VodorUnos* record = CurrentRecord();
    if (!record) return;
    if (record->TypVypoctu == TPilota_VodorUnos::kKhUzivatelske) {
      const TQLRadaBodu& kh = record->GetKh();
      // The grid may have more rows than the list has points, for instance while points are being
      // deleted; such a cell is left as it is.
      if (Row + 1 > kh.GetCount() || Column == 0) return;
      const TBodRady p = kh.GetPoint(kh.GetBaseIndex() + Row);
      static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 1 ? p.X : p.Y);
      return;
    }
    const TVrstvaZivira& layer = LayerAt(Row);
    if (Column == 0) {
      static_cast<TCheckCell*>(Cell)->SetChecked(layer.Soudrzna);
      return;
    }
    auto* cell = static_cast<TFloatEditCell*>(Cell);
    switch (record->TypVypoctu) {
      case TPilota_VodorUnos::kKhLinearni: cell->SetValue(Column == 1 ? layer.K : layer.Beta); break;
      case TPilota_VodorUnos::kKhKonstantni: cell->SetValue(layer.Beta); break;
      default:
        // A cohesive layer has no nh in this mode, so its cell is blank although the layer may
        // still store a value.
        if (layer.Soudrzna)
          cell->Data()->setText(QString());
        else
          cell->SetValue(layer.Nh);
    }
  };
  CG_Kh->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell*) { WriteCell(Row, Column); };
  // The cohesive flag decides whether column 1 of the same row can be edited, so it is written as
  // soon as it changes. Updating keeps changes made while code fills the grid from being stored.
  CG_Kh->OnDataChanged = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    TPilota_VodorUnos* record = CurrentRecord();
    if (!Updating && record && record->TypVypoctu == TPilota_VodorUnos::kKhCSN && Column == 0) WriteCell(Row, 0);
  };
  // Blocks nh for a cohesive layer, in step with the blank cell OnDataRead shows there.
  CG_Kh->OnDataEnabled = [this](TCustomCellGrid*, int Row, int Column) {
    TPilota_VodorUnos* record = CurrentRecord();
    if (record && record->TypVypoctu == TPilota_VodorUnos::kKhCSN && Column == 1) return !LayerAt(Row).Soudrzna;
    return true;
  };
  // Answers whether the cell's content may be accepted. Cells that cannot be edited in the present
  // mode pass without a check; the others must hold a number of valid format within their range.
  CG_Kh->OnDataQuery = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TPilota_VodorUnos* record = CurrentRecord();
    if (!record) return true;
    bool editable = false;
    switch (record->TypVypoctu) {
      // The user's points are not editable in the grid: they go through the point dialog, which
      // handles a point that collides with another.
      case TPilota_VodorUnos::kKhUzivatelske: break;
      case TPilota_VodorUnos::kKhLinearni: editable = Column == 1 || Column == 2; break;
      case TPilota_VodorUnos::kKhKonstantni: editable = Column == 1; break;
      case TPilota_VodorUnos::kKhCSN: editable = Column == 1 && !LayerAt(Row).Soudrzna; break;
      default: RaiseInternalError(kUnit, 11);
    }
    auto* cell = dynamic_cast<TFloatEditCell*>(Cell);
    return !editable || !cell || cell->Data()->PassesChecks(ecFormat | ecRange);
  };
  // BB_Odstranit depends on which row has the focus, so the buttons are updated with every move.
  CG_Kh->OnLFocus = [this](TCustomCellGrid*, int) { UpdateState(); };
  CG_Kh->OnLDblClick = [this](TCustomCellGrid*) {
    TPilota_VodorUnos* record = CurrentRecord();
    if (record && record->TypVypoctu == TPilota_VodorUnos::kKhUzivatelske) BB_EditovatClick();
  };

  connect(BB_Posouzeni_Add, &QPushButton::clicked, this, [this] { BB_Posouzeni_AddClick(); });
  connect(BB_Posouzeni_Del, &QPushButton::clicked, this, [this] { BB_Posouzeni_DelClick(); });
  connect(BB_Podrobne, &QPushButton::clicked, this, [this] { BB_PodrobneClick(); });
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  // The number is the mode the layer dialog opens in: 4 for k, 5 for beta, 7 for nh.
  connect(BB_Editace_k, &QPushButton::clicked, this, [this] { OpenLayerParamDialog(4); });
  connect(BB_Editace_beta, &QPushButton::clicked, this, [this] { OpenLayerParamDialog(5); });
  connect(BB_Editace_nh, &QPushButton::clicked, this, [this] { OpenLayerParamDialog(7); });
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int Index) {
    // Index is -1 when the last tab goes, and code that refills the tabs does its own showing and
    // calculating.
    if (Updating || Index < 0) return;
    InvalidateLayers();
    ShowRecord(Index + 1);
    ComputeAndShow();
  });
  connect(CX_TypVypoctu, &QComboBox::activated, this, [this](int) { FE_ChangedValue(); });
  connect(CX_ZatezStavy, &QComboBox::activated, this, [this](int) { FE_ChangedValue(); });
}

TSubForm_VodorUnos::~TSubForm_VodorUnos() {
  // The layers outlive the frame: they must not draw rows of a record it no longer shows.
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
  if (VystupLayer && VystupLayer->Frame == this) VystupLayer->Frame = nullptr;
}

// A document of another type becomes null, which the methods treat as no document. Clearing the
// tabs keeps an old tab index from being applied to the new document's records; showEvent fills
// them again.
void TSubForm_VodorUnos::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TPilotaBase*>(Value);
  ClearRecordTabs(TC_Posouzeni);
}

// Found anew from the current tab and the current stage's list on each call, so the result follows
// a change of stage or tab. Do not keep the pointer across an addition or a deletion. Null without
// a document, a stage or a matching tab.
TPilota_VodorUnos* TSubForm_VodorUnos::CurrentRecord() const {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  return stage ? static_cast<TPilota_VodorUnos*>(TabRecord(TC_Posouzeni, &stage->GetVodorUnos())) : nullptr;
}

// Counts from 1 as the stage's calculation expects, with 0 for no record.
std::int32_t TSubForm_VodorUnos::CurrentIndex() const { return CurrentRecord() ? TC_Posouzeni->currentIndex() + 1 : 0; }

void TSubForm_VodorUnos::FillTabs() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  const std::int32_t n = stage ? stage->GetVodorUnos().GetCount() : 0;
  FillRecordTabs({TC_Posouzeni, BB_Posouzeni_Add, BB_Posouzeni_Del, BB_Podrobne}, n);
  if (n == 0) BB_Posouzeni_Add->setFocus();
}

// Switches everything alike. ShowRecord must call it before it disables the head conditions and
// the reinforcement again according to the record.
void TSubForm_VodorUnos::EnableRecordControls(bool On) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           CX_ZatezStavy, CX_TypVypoctu, CG_Kh, BB_Pridat, BB_Editovat, BB_Odstranit, BB_Editace_k, BB_Editace_beta,
           BB_Editace_nh, GB_OkrajovePodminky, GB_OkrajovePodminkyHlava, GB_VyztuzeniZivira, CB_Zelezobeton,
           BB_Podrobne, RB_Popis[0], RB_Popis[1], RB_Popis[2], GB_Kresba})
    w->setEnabled(On);
}

// Copies the record into the controls with Updating set, since filling the edits would otherwise
// set off FE_ChangedValue and store a half-filled panel. StoreRecord is the way back, and the two
// must agree on every conversion.
void TSubForm_VodorUnos::ShowRecord(std::int32_t Index) {
  const velt::ScopedFlag updatingGuard(Updating);
  // Without records the edits are blank, the controls disabled and the grid empty.
  if (TC_Posouzeni->count() == 0) {
    for (TFloatEdit* e : {FE_DeformaceHlavy, FE_PootoceniHlavy, FE_Profil, FE_Pocet, FE_Kryti}) e->setText(QString());
    EnableRecordControls(false);
    CG_Kh->Rows().SetCount(0);
    return;
  }
  // Index counts from 1 and is brought into range: 5 with three tabs shows the last one, tab 2
  // counted from 0.
  TC_Posouzeni->setCurrentIndex(std::clamp(Index, 1, TC_Posouzeni->count()) - 1);
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) return;
  EnableRecordControls(true);
  // The load choice: 0 the automatic one, -1 the head deformation, n the stage's load n.
  const std::int32_t load = record->ZatezStav;
  // The combo has the automatic choice at 0, the deformation at 1 and load n at n + 1, so load 3
  // is entry 4. A load the stage no longer has selects nothing, and StoreRecord then leaves the
  // stored number alone.
  CX_ZatezStavy->setCurrentIndex(load == 0 ? 0 : load == -1 ? 1 : load + 1 < CX_ZatezStavy->count() ? load + 1 : -1);
  CX_TypVypoctu->setCurrentIndex(record->TypVypoctu < CX_TypVypoctu->count() ? record->TypVypoctu : -1);

  const bool deformation = record->ZatizenDeformaci();
  // For other loads the group is disabled and keeps whatever it showed before; StoreRecord looks
  // at that state and does not read it.
  GB_OkrajovePodminkyHlava->setEnabled(deformation);
  if (deformation) {
    CB_DeformaceHlavy->setChecked(record->DeformaceHlavy);
    CB_PootoceniHlavy->setChecked(record->PootoceniHlavy);
    const std::pair<TFloatEdit*, bool> heads[] = {{FE_DeformaceHlavy, record->DeformaceHlavy},
                                                  {FE_PootoceniHlavy, record->PootoceniHlavy}};
    // A head movement that is not prescribed shows a blank, disabled edit. Its stored value stays
    // in the record and comes back when the box is ticked again.
    for (const auto& [edit, given] : heads) {
      if (given)
        edit->SetValue(edit == FE_DeformaceHlavy ? record->Deformace : record->Pootoceni);
      else
        edit->setText(QString());
      edit->setEnabled(given);
    }
  }
  CB_Zelezobeton->setChecked(record->Zelezobeton);
  GB_VyztuzeniZivira->setEnabled(record->Zelezobeton);
  FE_Profil->SetValue(record->Profil);
  FE_Pocet->SetValue(record->Pocet);
  FE_Kryti->SetValue(record->Kryti);
  CB_VetknutaVPate->setChecked(record->VetknutaVPate);
  if (record->GetKreslitVse())
    RB_KreslitVsechnyHodnoty->setChecked(true);
  else if (record->GetNekreslitHodnoty())
    RB_NekreslitHodnoty->setChecked(true);
  else if (record->GetKreslitVyznamne())
    RB_KreslitVyznamne->setChecked(true);
  else
    RaiseInternalError(kUnit, 22);
  CB_Srafovat->setChecked(record->GetSrafovat());
  CB_PrubehySilne->setChecked(record->GetPrubehySilne());
  // Checked before the size is used as an index: 3, 4 and 5 become the buttons 0, 1 and 2.
  if (record->VelikostPopisu < 3 || record->VelikostPopisu > 5) RaiseInternalError(kUnit, 21);
  RB_Popis[record->VelikostPopisu - 3]->setChecked(true);
  // The record's layers are matched to the pile before the grid is set up and refreshed, since the
  // grid reads and edits them by row.
  Document->SyncPileLayers(record->GetVrstvy());
  SetupGrid(*record);
  CG_Kh->Cells()->RefreshAll();
  UpdateState();
}

// Adapts the one grid to the kind of calculation: visible columns, captions, ranges, number of
// rows and the buttons below it. In the user's mode it may also change the record, by creating the
// first two points.
void TSubForm_VodorUnos::SetupGrid(TPilota_VodorUnos& Record) {
  auto header = [](const std::string& Prefix, const TUnitText& U) {
    return QString::fromStdString(Prefix + "[" + UnitOf(U) + "]");
  };
  TColumns& columns = CG_Kh->Columns();
  TColumn* c0 = columns.Items(0);
  TColumn* c1 = columns.Items(1);
  TColumn* c2 = columns.Items(2);
  // All are hidden first, so that each case below needs to show just its own.
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit, BB_Editace_k, BB_Editace_beta, BB_Editace_nh})
    b->hide();
  const bool list = Record.TypVypoctu == TPilota_VodorUnos::kKhUzivatelske;
  CG_Kh->SetMode(list ? cmListbox : cmTable);
  CG_Kh->Appereance().SetHeaderRowCount(list ? 2 : 1);
  // Undoes the caption spanning two columns that the user's mode sets; without it the span would
  // remain after a switch to another mode.
  c1->Header().Row0()->SetSize(1);
  // The columns hold a modulus unless the kind of the calculation puts a depth or an angle there.
  for (TFloatEditCell* cell : {FC_1, FC_2})
    QuantityEntry(cell->Data(), kKhUnit.Quantity, {.KeepFormat = true, .Range = FieldRange(TVrstvaZivira::kModulRange)});
  switch (Record.TypVypoctu) {
    case TPilota_VodorUnos::kKhUzivatelske: {
      TQLRadaBodu& kh = Record.GetKh();
      // A course needs at least its two ends. A list with fewer points is replaced by the ground
      // level with 0 and the toe with 100: for a projection of 0.5 and a length of 12 the points
      // are (0.5, 0) and (12, 100).
      if (kh.GetCount() <= 1) {
        const TPilotaGeometrie& g = Document->GetGeometrie();
        kh.Clear();
        TBodRady a = MakeBodRady(true, g.Vysazeni, 0), b = MakeBodRady(true, g.DelkaZivira, 100);
        kh.Add(&a);
        kh.Add(&b);
      }
      // The list's depths along the pile.
      QuantityEntry(FC_1->Data(), kDepthUnit.Quantity, {.KeepFormat = true, .Range = TFieldRange{0, kMaxFieldLength}});
      c0->SetVisible(false);
      c1->SetVisible(true);
      c2->SetVisible(true);
      // One caption over both columns.
      c1->Header().Row0()->SetCaption(Q("Modul reakce podloží K\\_h"));
      c1->Header().Row0()->SetSize(2);
      c2->Header().Row0()->SetCaption(QString());
      c1->Header().Row1()->SetCaption(header("Hloubka ", kDepthUnit));
      c2->Header().Row1()->SetCaption(header("K\\_h\\- ", kKhUnit));
      CG_Kh->Rows().SetCount(kh.GetCount());
      BB_Pridat->show();
      BB_Editovat->show();
      BB_Odstranit->show();
      break;
    }
    case TPilota_VodorUnos::kKhLinearni:
      c0->SetVisible(false);
      c1->SetVisible(true);
      c2->SetVisible(true);
      c1->Header().Row0()->SetCaption(header("k ", kKhUnit));
      c2->Header().Row0()->SetCaption(header("\\Sb\\N ", kAngleUnit));
      QuantityEntry(FC_2->Data(), kAngleUnit.Quantity, {.KeepFormat = true, .Range = TFieldRange{0, 45}});
      // One row for each layer along the pile, counted when the frame was last shown.
      CG_Kh->Rows().SetCount(LayerCount);
      BB_Editace_k->show();
      BB_Editace_beta->show();
      break;
    case TPilota_VodorUnos::kKhKonstantni:
      c0->SetVisible(false);
      c1->SetVisible(true);
      c2->SetVisible(false);
      c1->Header().Row0()->SetCaption(header("\\Sb\\N ", kAngleUnit));
      QuantityEntry(FC_1->Data(), kAngleUnit.Quantity, {.KeepFormat = true, .Range = TFieldRange{0, 45}});
      CG_Kh->Rows().SetCount(LayerCount);
      BB_Editace_beta->show();
      break;
    case TPilota_VodorUnos::kKhCSN:
      c0->SetVisible(true);
      c1->SetVisible(true);
      c2->SetVisible(false);
      c0->Header().Row0()->SetCaption(Q("Soudržná"));
      c1->Header().Row0()->SetCaption(header("n\\_h\\- ", kKhUnit));
      // OnDataRead leaves this cell blank for a cohesive layer, so an empty text has to be
      // allowed.
      FC_1->AttrRange()->SetAllowEmpty(true);
      CG_Kh->Rows().SetCount(LayerCount);
      BB_Editace_nh->show();
      break;
    default:
      RaiseInternalError(kUnit, 4);
  }
}

// Takes over every control of the panel, not just the one that changed, so it must not run before
// ShowRecord has filled them for this record. The Kh table is not included; WriteCell and the
// dialogs store it.
void TSubForm_VodorUnos::StoreRecord() {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) return;
  const int load = CX_ZatezStavy->currentIndex();
  // The reverse of ShowRecord: entry 0 is the automatic choice, entry 1 gives -1, and entry 4
  // gives load 3. With nothing selected the stored load is kept.
  if (load >= 0) record->ZatezStav = load == 0 ? 0 : load == 1 ? -1 : load - 1;
  // A mode the edition does not offer (a stored 3) stays as it was.
  if (CX_TypVypoctu->currentIndex() >= 0) record->TypVypoctu = CX_TypVypoctu->currentIndex();
  // The head conditions as the panel showed them: switching to the deformation load keeps the
  // stored ones, which the disabled group did not show.
  if (record->ZatizenDeformaci() && GB_OkrajovePodminkyHlava->isEnabled()) {
    record->DeformaceHlavy = CB_DeformaceHlavy->isChecked();
    record->PootoceniHlavy = CB_PootoceniHlavy->isChecked();
    // When the box has just been ticked, the edit is still disabled and blank: the stored value is
    // kept, and the ShowRecord that ends FE_ChangedValue displays it.
    if (FE_DeformaceHlavy->isEnabled() && FE_DeformaceHlavy->isVisible() && !FE_DeformaceHlavy->text().isEmpty())
      record->Deformace = FE_DeformaceHlavy->Value();
    if (FE_PootoceniHlavy->isEnabled() && FE_PootoceniHlavy->isVisible() && !FE_PootoceniHlavy->text().isEmpty())
      record->Pootoceni = FE_PootoceniHlavy->Value();
  }
  record->Zelezobeton = CB_Zelezobeton->isChecked();
  record->Profil = FE_Profil->Value();
  record->Pocet = FE_Pocet->Value();
  record->Kryti = FE_Kryti->Value();
  record->VetknutaVPate = CB_VetknutaVPate->isChecked();
  record->SetKreslitVse(RB_KreslitVsechnyHodnoty->isChecked());
  record->SetNekreslitHodnoty(RB_NekreslitHodnoty->isChecked());
  record->SetKreslitVyznamne(RB_KreslitVyznamne->isChecked());
  record->SetSrafovat(CB_Srafovat->isChecked());
  record->SetPrubehySilne(CB_PrubehySilne->isChecked());
  // 0 marks that no button was checked, which cannot be turned into a size and is an internal
  // error.
  std::int32_t size = 0;
  for (int i = 0; i < 3; ++i)
    if (RB_Popis[i]->isChecked()) size = 3 + i;
  if (size == 0) RaiseInternalError(kUnit, 20);
  record->VelikostPopisu = size;
}

// Brings the list's buttons and the results group in line with the record and the focused row. It
// reads the record's message, so it has to run again after each calculation.
void TSubForm_VodorUnos::UpdateState() {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) {
    LA_VypocetNeproveden->hide();
    return;
  }
  if (record->TypVypoctu < 0 || record->TypVypoctu > 3) RaiseInternalError(kUnit, 23);
  if (record->TypVypoctu == TPilota_VodorUnos::kKhUzivatelske) {
    const int rows = CG_Kh->Rows().Count(), focused = CG_Kh->Cells()->FocusedRow();
    BB_Editovat->setEnabled(rows > 0);
    // The first and the last point hold the ends of the course, so the button is off for them: of
    // four rows just 1 and 2 can be removed.
    BB_Odstranit->setEnabled(focused > 0 && focused < rows - 1);
  }
  // A text in Zprava is the sign of a failed calculation; the message then takes the place of the
  // verdicts.
  const bool failed = !record->Zprava.empty();
  LA_VypocetNeproveden->setText(QString::fromStdString(record->Zprava));
  LA_VypocetNeproveden->setVisible(failed);
  // Goes through all labels of the group, captions included, so a label added to it later is
  // hidden along with the others when the calculation fails.
  for (QLabel* l : GB_Vysledky->findChildren<QLabel*>())
    if (l != LA_VypocetNeproveden) l->setVisible(!failed);
}

void TSubForm_VodorUnos::InvalidateLayers() {
  if (Layer) Layer->Invalidate();
  if (VystupLayer) VystupLayer->Invalidate();
}

void TSubForm_VodorUnos::RedrawLayers() {
  if (Layer) Layer->Refresh();
}

// Calculates the current record and brings verdicts, diagrams and buttons up to date; without a
// record it shows the verdicts as not computed. UpdateState runs before and after because the
// calculation can change the message. Qt stacks override cursors, so this pair may be nested
// inside the one in FE_ChangedValue, but every set needs its restore.
void TSubForm_VodorUnos::ComputeAndShow() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  InvalidateLayers();
  UpdateState();
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) {
    ShowNotComputed(LA_Unosnost, LA_UnosnostProc);
    ShowNotComputed(LA_Vyztuzeni, LA_VyztuzeniProc);
  } else {
    // Called without an output, for the results alone; BB_PodrobneClick runs the same calculation
    // with an output to write to.
    Document->GetAktPilotaFaze()->ComputeVodorUnos(CurrentIndex(), nullptr, nullptr);
    ShowVerdicts();
    BuildResultRows();
  }
  UpdateState();
  RedrawLayers();
  QApplication::restoreOverrideCursor();
}

void TSubForm_VodorUnos::ShowVerdicts() {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) return;
  ShowVerdict(record->VyhovujeUnosnost, LA_Unosnost, LA_UnosnostProc, record->VyuzitiUnosnost);
  ShowVerdict(record->VyhovujeVyztuzeni, LA_Vyztuzeni, LA_VyztuzeniProc, record->StupenVyztuzeni);
}

// Drops the result diagrams and marks the record as not computed. The Kh diagram is rebuilt, not
// dropped: it is calculated separately, so it can be shown even when the main calculation fails.
void TSubForm_VodorUnos::ClearResults() {
  InvalidateLayers();
  if (VystupLayer)
    for (auto& row : VystupLayer->Rady) row.reset();
  if (TPilota_VodorUnos* record = CurrentRecord()) record->Spocteno = false;
  BuildKhRow();
  UpdateState();
  RedrawLayers();
}

// Recalculates the course of Kh and gives the layer a marked copy. The old copy goes first, so
// when the course comes out empty the layer shows nothing instead of an outdated diagram.
void TSubForm_VodorUnos::BuildKhRow() {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record || !Layer) return;
  Layer->Kh.reset();
  Document->GetAktPilotaFaze()->ComputeKh(CurrentIndex());
  if (record->GetKhPrubeh().GetCount() == 0) return;
  Layer->Kh = record->GetKhPrubeh().CloneRow();
  Layer->Kh->MarkBreakPoints();
  // The start of the diagram (the head and the finished ground) is never a significant point.
  for (std::int32_t i = Layer->Kh->GetBaseIndex(); i < Layer->Kh->GetBaseIndex() + 2 && i <= Layer->Kh->GetLastIndex(); ++i) {
    TBodRady p = Layer->Kh->GetPoint(i);
    // Clears the one bit and keeps the point's other marks.
    p.Marks = static_cast<std::uint8_t>(p.Marks & ~kBodBreakMark);
    Layer->Kh->SetPoint(i, p);
  }
}

// Passes the calculated rows to the result layer. A record with a message has no usable results,
// so everything is cleared and just the Kh diagram remains.
void TSubForm_VodorUnos::BuildResultRows() {
  BuildKhRow();
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) return;
  if (!record->Zprava.empty()) {
    ClearResults();
    return;
  }
  if (!VystupLayer) return;
  // All six are emptied first: with a single set only 0 to 2 are filled again, and an old second
  // envelope would otherwise stay in 3 to 5.
  for (auto& row : VystupLayer->Rady) row.reset();
  // Places displacement, shear force and moment next to each other from First on; First = 3 fills
  // rows 3, 4 and 5. The result layer's indexing depends on this order.
  auto fill = [this](std::int32_t First, const TVystupy_MKP& Set) {
    VystupLayer->Rady[First] = MarkedCopy(Set.Deformace.get());
    VystupLayer->Rady[First + 1] = MarkedCopy(Set.Posouvajici.get());
    VystupLayer->Rady[First + 2] = MarkedCopy(Set.Moment.get());
  };
  // Two results put the lower envelope into the first three rows and the upper one into the last
  // three; a single result uses the combined set.
  if (Document->GetAktPilotaFaze()->HasTwoResults(CurrentIndex())) {
    fill(0, *record->Vystupy[1]);
    fill(3, *record->Vystupy[2]);
  } else {
    fill(0, *record->Vystupy[0]);
  }
}

// The order is fixed: the controls are stored, the old results dropped, the new ones calculated,
// and then the record is shown again, because the new input may enable other controls or change
// the table. Calls made while the panel is being filled return at once.
void TSubForm_VodorUnos::FE_ChangedValue() {
  if (Updating || !CurrentRecord()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  StoreRecord();
  ClearResults();
  ComputeAndShow();
  ShowRecord(CurrentIndex());
  Document->VodorUnosChanged();
  QApplication::restoreOverrideCursor();
}

// Nothing here affects the calculation, so the results stay and the layers are only drawn again
// with the new options.
void TSubForm_VodorUnos::RB_KreslitVsechnyHodnotyClick() {
  if (Updating || !CurrentRecord()) return;
  InvalidateLayers();
  StoreRecord();
  RedrawLayers();
  Document->VodorUnosChanged();
}

void TSubForm_VodorUnos::BB_Posouzeni_AddClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!stage) return;
  InvalidateLayers();
  // The current record is handed to AddVypocet, null when there is none yet. The cover is fitted
  // to the pile before the record is shown and calculated.
  Document->FitCover(static_cast<TPilota_VodorUnos&>(*stage->GetVodorUnos().AddVypocet(CurrentRecord())));
  FillTabs();
  ShowRecord(stage->GetVodorUnos().GetCount());
  ComputeAndShow();
  UpdateState();
  Document->VodorUnosChanged();
}

void TSubForm_VodorUnos::BB_Posouzeni_DelClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  TPilota_VodorUnos* record = CurrentRecord();
  if (!stage || !record) return;
  // Taken before the deletion, because afterwards the tab no longer stands for this record.
  const std::int32_t number = CurrentIndex();
  InvalidateLayers();
  if (VystupLayer)
    for (auto& row : VystupLayer->Rady) row.reset();
  // The layers hold copies, so they would go on drawing the deleted record's diagrams if these
  // were not dropped.
  if (Layer) Layer->Kh.reset();
  stage->GetVodorUnos().Delete(record);
  FillTabs();
  // The record that moved into the freed place is shown, or the last one: after deleting 3 of 3
  // that is 2, after deleting 1 of 3 it is the former second. With none left the number is 0 and
  // the panel is blanked.
  ShowRecord(std::min(number, stage->GetVodorUnos().GetCount()));
  ComputeAndShow();
  Document->VodorUnosChanged();
}

// Adds default layers until the row exists, so even reading a cell can lengthen the record's list.
// There must be a current record; the callers check that first.
TVrstvaZivira& TSubForm_VodorUnos::LayerAt(std::int32_t Row) {
  TVrstvyPilotList& layers = CurrentRecord()->GetVrstvy();
  while (layers.GetCount() < Row + 1) layers.Add(std::make_unique<TVrstvaZivira>());
  return *layers.At(Row);
}

// Stores one cell of the layer table and recalculates. An unchanged value returns early, so
// leaving a cell without editing it costs no calculation and does not mark the document as
// changed.
void TSubForm_VodorUnos::WriteCell(std::int32_t Row, std::int32_t Column) {
  TPilota_VodorUnos* record = CurrentRecord();
  if (Updating || !record || record->TypVypoctu == TPilota_VodorUnos::kKhUzivatelske) return;
  TVrstvaZivira& layer = LayerAt(Row);
  if (Column == 0) {
    if (record->TypVypoctu != TPilota_VodorUnos::kKhCSN || CC_Soudrzna->Checked() == layer.Soudrzna) return;
    layer.Soudrzna = CC_Soudrzna->Checked();
  } else {
    TFloatEditCell* cell = Column == 1 ? FC_1 : FC_2;
    // A blank cell means no entry, not zero; the stored value is kept.
    if (cell->Data()->text().trimmed().isEmpty()) return;
    const double value = cell->Value();
    double* field = nullptr;
    // Column 2 is visible in the linear mode alone; the other two modes have one value per layer.
    switch (record->TypVypoctu) {
      case TPilota_VodorUnos::kKhLinearni: field = Column == 1 ? &layer.K : &layer.Beta; break;
      case TPilota_VodorUnos::kKhKonstantni: field = &layer.Beta; break;
      default: field = &layer.Nh; break;
    }
    if (*field == value) return;
    *field = value;
  }
  Document->VodorUnosChanged();
  ClearResults();
  ComputeAndShow();
  // Column 1 of this row now either shows nh or goes blank, depending on the flag just stored.
  if (Column == 0) CG_Kh->Cells()->RefreshCell(Row, 1);
}

// To be called after any change of the user's points. It recalculates first and then adjusts the
// number of rows before refreshing, so the grid does not ask for points that are gone; Updating
// holds off the handlers meanwhile.
void TSubForm_VodorUnos::KhPointChanged() {
  ClearResults();
  ComputeAndShow();
  Document->VodorUnosChanged();
  velt::ScopedFlag updatingGuard(Updating);
  if (TPilota_VodorUnos* record = CurrentRecord()) CG_Kh->Rows().SetCount(record->GetKh().GetCount());
  CG_Kh->Cells()->RefreshAll();
  updatingGuard.Release();
  UpdateState();
}

void TSubForm_VodorUnos::BB_PridatClick() {
  if (!CurrentRecord()) return;
  OpenKhPointDialogForAdd(*this);
  ComputeAndShow();
}

void TSubForm_VodorUnos::BB_EditovatClick() {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) return;
  const int row = CG_Kh->Cells()->FocusedRow();
  if (row < 0 || row >= record->GetKh().GetCount()) return;
  // Grid rows start at 0 and points at the list's base index, so the base is added: with a base of
  // 1, row 2 is point 3.
  OpenKhPointDialogForEdit(*this, record->GetKh().GetBaseIndex() + row);
  ComputeAndShow();
}

void TSubForm_VodorUnos::BB_OdstranitClick() {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record) return;
  TQLRadaBodu& kh = record->GetKh();
  TRows& rows = CG_Kh->Rows();
  const std::int32_t selected = rows.LSelectedCount();
  // Without selected rows the focused one is meant, and its values are quoted in the question;
  // with a selection the question gives the number of points.
  if (selected == 0) {
    const int row = CG_Kh->Cells()->FocusedRow();
    if (row < 0 || row >= kh.GetCount()) {
      AppMessageDlg("Pozice pro zrušení hodnoty v řádku není správně nastavena.", mkError, mbOK, 0, -1);
      return;
    }
    const TBodRady p = kh.GetPoint(kh.GetBaseIndex() + row);
    const std::string question = "Chcete vypustit bod:\nModul  Kh_zadana: " + QuantityText(kKhUnit.Quantity, p.Y) +
                                 " " + UnitOf(kKhUnit) + "\nHloubka Z: " + QuantityText(kDepthUnit.Quantity, p.X) +
                                 " " + UnitOf(kDepthUnit);
    if (AppMessageDlg(question, mkConfirmation, mbYes | mbNo, 0, -1) != mrYes) return;
    std::int32_t err = 0;
    std::string message;
    kh.DeletePointUnchecked(kh.GetBaseIndex() + row, err, message);
    if (err != 0) {
      AppMessageDlg(message, mkError, mbOK, 0, -1);
      return;
    }
  } else {
    char text[160];
    std::snprintf(text, sizeof text, "Chcete odstranit všechny vybrané vrcholy (aktuální počet: %d z %d)", selected,
                  rows.Count());
    if (AppMessageDlg(text, mkConfirmation, mbYes | mbNo, 0, -1) != mrYes) return;
    // From the first selected row on: the index stays where a row went.
    std::int32_t point = kh.GetBaseIndex();
    for (std::int32_t row = 0; row < rows.Count(); ++row) {
      // Here row walks the grid, whose row count stays unchanged during the loop, and point walks
      // the shrinking list. With a base of 0 and rows 1 and 3 selected, row 1 deletes point 1; row
      // 2 moves point on to 2, which is where the point of row 3 now lies.
      if (!rows.LSelected(row)) {
        ++point;
        continue;
      }
      std::int32_t err = 0;
      std::string message;
      kh.DeletePointUnchecked(point, err, message);
      // An error ends the loop, but points already deleted stay deleted, so the panel is still
      // brought up to date below.
      if (err != 0) {
        AppMessageDlg(message, mkError, mbOK, 0, -1);
        break;
      }
    }
    rows.SelectNone();
  }
  KhPointChanged();
}

// Opens the dialog for one layer parameter at the focused row. The layers are synchronised first,
// since the dialog works on the record's list. Each store in the dialog recalculates at once, so
// the diagrams follow while it is open. OnExecuteDialog, when set, takes the place of exec.
bool TSubForm_VodorUnos::OpenLayerParamDialog(std::int32_t Mode) {
  TPilota_VodorUnos* record = CurrentRecord();
  if (!record || !Document) return false;
  Document->SyncPileLayers(record->GetVrstvy());
  // The dialog counts layers from 1. The upper limit is at least 1 because std::clamp needs a
  // limit not below the lower one, even when no layer was counted.
  const std::int32_t row = std::clamp(CG_Kh->Cells()->FocusedRow() + 1, 1, std::max(1, LayerCount));
  try {
    TZiviraZ_Dlg_1_Editace dialog(this, Mode, *Document, *record, row, LayerCount);
    dialog.OnStored = [this] {
      ClearResults();
      ComputeAndShow();
      CG_Kh->Cells()->RefreshAll();
    };
    // Moves the grid's focus along with the layer shown in the dialog, from numbers starting at 1
    // to rows starting at 0.
    dialog.OnLayerShown = [this](std::int32_t Layer) { CG_Kh->Cells()->SetFocusedRow(Layer - 1); };
    const int result = OnExecuteDialog ? OnExecuteDialog(dialog) : dialog.exec();
    return result == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

void TSubForm_VodorUnos::BB_PodrobneClick() {
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (!stage || !CurrentRecord()) return;
  ShowRecordPreview([&](report::IVeltVystup* Output) { stage->ComputeVodorUnos(CurrentIndex(), Output, nullptr); }, "Vodorovná únosnost",
                    OnShowPreview);
}

// Prepares everything that depends on the document and the stage, then shows and calculates the
// first record. The lists are rebuilt each time because loads, country or pile may have changed
// while the frame was hidden, and Updating keeps the rebuilding from setting off a calculation.
void TSubForm_VodorUnos::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  velt::ScopedFlag updatingGuard(Updating);
  // Without tabs there is no current record, so nothing can be written into one while the lists
  // are incomplete.
  ClearRecordTabs(TC_Posouzeni);
  CX_ZatezStavy->clear();
  // These two entries must stay first: ShowRecord and StoreRecord count the stage's loads from
  // entry 2.
  CX_ZatezStavy->addItem(Q("Automaticky vybírat maxima"));
  CX_ZatezStavy->addItem(Q("Deformační zatížení"));
  TPilotaFaze* stage = Document ? Document->GetAktPilotaFaze() : nullptr;
  if (stage) {
    const TSedZatizeniList& loads = stage->GetZatizeni();
    for (std::int32_t i = 0; i < loads.GetCount(); ++i)
      CX_ZatezStavy->addItem(QString::fromStdString(loads.GetItem(loads.GetBaseIndex() + i)->Nazev));
  }
  // The standard's Kh is offered in the home edition only.
  if ((GetAppCountry() & 0xFFFF) != TPilotaBase::kCeskaZeme) {
    // The entry is the last one, so removing it leaves the other indices equal to their TypVypoctu
    // values. A record that has this kind stored shows no selection and keeps it.
    if (CX_TypVypoctu->count() == 4) CX_TypVypoctu->removeItem(3);
  } else if (CX_TypVypoctu->count() == 3) {
    CX_TypVypoctu->addItem(Q("Stanovení modulu Kh podle ČSN 73 1004"));
  }
  if (Document) {
    const double d = Document->GetGeometrie().PrumerZivira;
    QuantityEntry(FE_Kryti, kDisplacementMM, {.KeepFormat = true, .Range = FieldRange(TPilota_VodorUnos::KrytiRange(d))});
    // SetupGrid and the layer dialog use this count, so it has to be set before the first
    // ShowRecord.
    LayerCount = Document->CountLayersAlongPile();
  }
  updatingGuard.Release();
  if (!stage) return;
  if (stage->GetVodorUnos().GetCount() > 0) {
    FillTabs();
    ShowRecord(1);
    ComputeAndShow();
  } else {
    // A stage without a record gets its first one by merely showing the panel, which also reports
    // the document as changed.
    BB_Posouzeni_AddClick();
  }
  // Makes room for the title lines and the scale bars; where the labels need still more,
  // AboveItsScaleBar shortens the column. hideEvent sets other margins when the frame goes.
  if (MainView) MainView->SetBorderSize(TXYRect{10, 12, 5, 16});
  if (ResultView) ResultView->SetBorderSize(TXYRect{2, 12, 10, 16});
  if (OnShareViews) OnShareViews(3);
}

void TSubForm_VodorUnos::hideEvent(QHideEvent* Event) {
  QWidget::hideEvent(Event);
  if (MainView) MainView->SetBorderSize(TXYRect{5, 5, 5, 5});
  if (ResultView) ResultView->SetBorderSize(TXYRect{10, 16, 10, 10});
  if (OnShareViews) OnShareViews(2);
}

// --- TZiviraZ_Dlg_1Kh -----------------------------------------------------------------------------

TZiviraZ_Dlg_1Kh::TZiviraZ_Dlg_1Kh(TSubForm_VodorUnos& AFrame) : QDialog(&AFrame), Frame(AFrame) {
  // The dialog works directly on the Kh list of the frame's current record, so that record has to
  // exist as long as the dialog is open. The range of the depth depends on the pile and is set in
  // Setup.
  setObjectName(QStringLiteral("TZiviraZ_Dlg_1Kh"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  auto* edits = new QGridLayout(group);
  auto makeEdit = [group](const char* Name, int Quantity) {
    auto* e = new TFloatEdit(group);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2});
    // GetPoint reads both values without a test of its own, so an empty edit must be caught by
    // CheckControlsValid.
    e->AttrRange()->SetAllowEmpty(false);
    return e;
  };
  FE_Z = makeEdit("FE_Z", kDepthUnit.Quantity);
  FE_Kh = makeEdit("FE_Kh", kKhUnit.Quantity);
  QuantityEntry(FE_Kh, kKhUnit.Quantity, {.KeepFormat = true, .Range = FieldRange(TVrstvaZivira::kModulRange)});
  edits->addWidget(new QLabel(Q("Hloubka                 Z :"), group), 0, 0);
  edits->addWidget(FE_Z, 0, 1);
  edits->addWidget(new QLabel(QString::fromStdString("[" + UnitOf(kDepthUnit) + "]"), group), 0, 2);
  // The modulus's symbol is indexed: an index label shows it, and the warnings name it "Hodnota Kh".
  auto* kh = new TIndexLabel(group);
  kh->SetCaption(Q("Hodnota               K\\_h\\- :"));
  edits->addWidget(kh, 1, 0);
  edits->addWidget(FE_Kh, 1, 1);
  edits->addWidget(new QLabel(QString::fromStdString("[" + UnitOf(kKhUnit) + "]"), group), 1, 2);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  auto button = [this, buttons](const char* Text, const char* Name) {
    auto* b = new QPushButton(Q(Text), this);
    b->setObjectName(QLatin1String(Name));
    buttons->addWidget(b);
    return b;
  };
  BB_OK_Predch = button("OK +", "BB_OK_Predch");
  BB_OK_Dalsi = button("OK +", "BB_OK_Dalsi");
  ShowStepDirections(BB_OK_Predch, BB_OK_Dalsi);
  buttons->addStretch();
  BB_Pridej = button("&Přidej", "BB_Pridej");
  BB_OK = button("&OK", "BB_OK");
  BB_Storno = button("&Storno", "BB_Storno");
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { BB_OKClick(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_OK_Predch, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { Step(1); });
}

void TZiviraZ_Dlg_1Kh::SetModeCaption() {
  switch (Mode) {
    case kNovy: setWindowTitle(Q("Nový bod")); break;
    case kEditace: setWindowTitle(Q("Editace bodu")); break;
    default: RaiseInternalError(kDlgUnit, 2);
  }
}

// Prepares the dialog for a new point, where Point gives the first values, or for an existing one,
// where AIndex names it and Point is ignored. Step calls it again for every point it moves to.
void TZiviraZ_Dlg_1Kh::Setup(std::int32_t AMode, const TXYPt& Point, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  SetModeCaption();
  const TPilotaGeometrie& g = Frame.Document->GetGeometrie();
  // Depths run from the finished ground to the toe, the same ends SetupGrid gives a new list.
  QuantityEntry(FE_Z, kDepthUnit.Quantity, {.KeepFormat = true, .Range = TFieldRange{g.Vysazeni, g.DelkaZivira}});
  const TQLRadaBodu& kh = Frame.CurrentRecord()->GetKh();
  switch (Mode) {
    case kNovy:
      FE_Z->setEnabled(true);
      FE_Z->SetValue(Point.X);
      FE_Kh->SetValue(Point.Y);
      BB_OK->hide();
      BB_OK_Predch->hide();
      BB_OK_Dalsi->hide();
      BB_Pridej->show();
      break;
    case kEditace: {
      const TBodRady p = kh.GetPoint(Index);
      // The end points keep their depth so that the course goes on covering the pile; just their
      // modulus can be edited, and the focus then goes to that field.
      FE_Z->setEnabled(Index != kh.GetBaseIndex() && Index != kh.GetLastIndex());
      FE_Z->SetValue(p.X);
      FE_Kh->SetValue(p.Y);
      BB_OK->show();
      BB_OK_Predch->show();
      BB_OK_Dalsi->show();
      BB_Pridej->hide();
      UpdateStepButtons();
      break;
    }
    default:
      RaiseInternalError(kDlgUnit, 1);
  }
  (FE_Z->isEnabled() ? FE_Z : FE_Kh)->setFocus();
}

TXYPt TZiviraZ_Dlg_1Kh::GetPoint() const { return TXYPt{FE_Z->Value(), FE_Kh->Value()}; }

void TZiviraZ_Dlg_1Kh::UpdateStepButtons() {
  const TQLRadaBodu& kh = Frame.CurrentRecord()->GetKh();
  BB_OK_Predch->setEnabled(Index > kh.GetBaseIndex());
  BB_OK_Dalsi->setEnabled(Index < kh.GetLastIndex());
}

namespace {

// Inserts or moves a point through the row's answers: a refusal is shown, a question of the side
// is asked, "Storno" ends. True when the point went in.
template <class F>
bool PlacePoint(F&& Place) {
  // The first attempt names no side. An error of 1 is a plain refusal; any other error is taken as
  // the question on which side of an existing point the new one belongs, and the answer, 1 for
  // left or 2 for right, goes into the next attempt.
  std::int32_t option = 0;
  for (;;) {
    std::int32_t err = 0;
    std::string message;
    Place(option, err, message);
    if (err == 0) return true;
    if (err == 1) {
      AppMessageDlg(message, mkError, mbOK, 0, -1);
      return false;
    }
    const int answer = AskLeftRight(message);
    if (answer == kAnswerLeft)
      option = 1;
    else if (answer == kAnswerRight)
      option = 2;
    else
      return false;
  }
}

}  // namespace

// Moves the point and updates the frame whether or not the move succeeded, because even a refused
// move can leave the point under a new index.
bool TZiviraZ_Dlg_1Kh::ApplyEdit() {
  TQLRadaBodu& kh = Frame.CurrentRecord()->GetKh();
  const TXYPt p = GetPoint();
  std::int32_t index = Index;
  const bool placed = PlacePoint([&](std::int32_t Option, std::int32_t& Err, std::string& Message) {
    // A refused move puts the point back, possibly under another index.
    kh.MovePoint(index, p, Err, Option, Message);
  });
  Index = index;
  // The number of rows does not change in a move, so the focus can be set first; KhPointChanged
  // then updates the buttons for the right row.
  Frame.CG_Kh->Cells()->SetFocusedRow(Index - kh.GetBaseIndex());
  Frame.KhPointChanged();
  return placed;
}

void TZiviraZ_Dlg_1Kh::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  TQLRadaBodu& kh = Frame.CurrentRecord()->GetKh();
  const TXYPt p = GetPoint();
  std::int32_t index = -1;
  if (PlacePoint([&](std::int32_t Option, std::int32_t& Err, std::string& Message) {
        kh.InsertPoint(p, Option, Message, index, Err);
      })) {
    Frame.KhPointChanged();
    // Set after KhPointChanged, in contrast to ApplyEdit: the grid gets the row for the new point
    // there.
    Frame.CG_Kh->Cells()->SetFocusedRow(index - kh.GetBaseIndex());
  }
  // The dialog stays open and is ready for the next depth.
  FE_Z->setFocus();
}

void TZiviraZ_Dlg_1Kh::BB_OKClick() {
  if (!CheckControlsValid(this)) return;
  ApplyEdit();
  accept();
}

// Stores the point if it was edited and moves on to the neighbour. At either end of the list it
// stays where it is, after storing.
void TZiviraZ_Dlg_1Kh::Step(std::int32_t By) {
  if (!CheckControlsValid(this)) return;
  const TQLRadaBodu& kh = Frame.CurrentRecord()->GetKh();
  const TBodRady stored = kh.GetPoint(Index);
  const TXYPt p = GetPoint();
  // Compared as displayed text, so a difference too small to be shown does not count as an edit
  // and causes no recalculation.
  const bool changed = QuantityText(kDepthUnit.Quantity, p.X) != QuantityText(kDepthUnit.Quantity, stored.X) ||
                       QuantityText(kKhUnit.Quantity, p.Y) != QuantityText(kKhUnit.Quantity, stored.Y);
  if (changed) ApplyEdit();
  // Based on Index as ApplyEdit left it, because the move may have changed the point's place in
  // the list.
  const std::int32_t next = Index + By;
  if (next < kh.GetBaseIndex() || next > kh.GetLastIndex()) return;
  Index = next;
  Frame.CG_Kh->Cells()->SetFocusedRow(Index - kh.GetBaseIndex());
  Setup(kEditace, TXYPt{}, Index);
}

namespace {

// Runs the dialog next to the grid, offering the points below and above it as places, and answers
// whether it was accepted. OnExecuteKhDialog, when set, takes the place of exec; a standard
// exception counts as not accepted.
bool RunKhDialog(TSubForm_VodorUnos& Frame, std::int32_t Mode, const TXYPt& Point, std::int32_t Index) {
  try {
    TZiviraZ_Dlg_1Kh dialog(Frame);
    dialog.Setup(Mode, Point, Index);
    const QPoint below = Frame.CG_Kh->mapToGlobal(QPoint(0, Frame.CG_Kh->height()));
    const QPoint above = Frame.CG_Kh->mapToGlobal(QPoint(0, 0));
    PlaceFormAtPoint(&dialog, below, above);
    const int result = Frame.OnExecuteKhDialog ? Frame.OnExecuteKhDialog(dialog) : dialog.exec();
    return result == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool OpenKhPointDialogForAdd(TSubForm_VodorUnos& Frame) {
  // The index is not used for a new point; depth and modulus both start from 0.
  return RunKhDialog(Frame, TZiviraZ_Dlg_1Kh::kNovy, TXYPt{0, 0}, 0);
}

bool OpenKhPointDialogForEdit(TSubForm_VodorUnos& Frame, std::int32_t Index) {
  return RunKhDialog(Frame, TZiviraZ_Dlg_1Kh::kEditace, TXYPt{}, Index);
}
