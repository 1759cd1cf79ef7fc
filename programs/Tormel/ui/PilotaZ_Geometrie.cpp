/*
 * Draws the pile and lets its five dimensions be edited from the side panel or directly on the
 * canvas. The document's TPilotaGeometrie is the shared state: the layer draws from it, and both
 * ways of editing write to it. A panel edit is stored, passed to UpdateGeometry and followed by
 * new entry ranges and a refresh of the layer. A canvas edit changes the geometry first and, while
 * a panel is attached, refills that panel before running the same store and update. The settings
 * class supplies flags and colours and keeps its own versioned stream format.
 */
#include "PilotaZ_Geometrie.h"

#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "Pilota_Base.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLRel.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "WRStream.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace velt;

namespace {

// Goes to RaiseInternalError with a number that differs at each call in this unit (1 to 4), so the
// pair identifies the failing method.
constexpr char kUnit[] = "PilotaZ_Geometrie";
constexpr double kBasePenWidth = 0.1;  // mm
// The longest pile and the widest shaft (m) the geometry takes.
constexpr double kMaxPileLength = TPilotaGeometrie::kDelkaRange.Max;

// The lambda runs once during static initialisation and registers the settings class and the layer
// class. The bool exists only to give that call a variable to initialise.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniPilota_Geometrie::StaticClass());
  RegisterGDESchemaLayer(TLayer_Pilota_Geometrie::StaticClass());
  return true;
}();

}  // namespace

// --- TNastaveniPilota_Geometrie -------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniPilota_Geometrie, TQelNastaveni)

void TNastaveniPilota_Geometrie::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Any scheme other than 1 or 2 raises an error before a member is changed.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 4);
  CelkoveKoty = PodrobneKoty = PT = UT = PopisPTUT = {true, true};
  VyplnZivira = {false, false};
  const bool dark = Scheme == 1;
  // The byte order is blue, green, red: 0xFF00FF is magenta, 0x800000 dark blue and, below,
  // 0xFFFF00 is cyan rather than yellow. The two terrain line colours are the same in both
  // schemes.
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaVyplneZivira = dark ? 0x808080 : 0x000000;
  BarvaPT = 0x008000;
  BarvaUT = 0x800080;
  BarvaPopisPTUT = dark ? 0x00FFFF : 0x800000;
}

// The order of the writes is the file format, and LoadSettings must read in exactly this order.
// The terrain items follow the first four colours because version 0 ended there, so they cannot be
// moved up beside the other flags.
void TNastaveniPilota_Geometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, CelkoveKoty);
  WriteDrawFlags(Stream, PodrobneKoty);
  WriteDrawFlags(Stream, VyplnZivira);
  for (std::int32_t c : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaVyplneZivira}) WriteInteger(Stream, c);
  WriteDrawFlags(Stream, PT);
  WriteDrawFlags(Stream, UT);
  WriteDrawFlags(Stream, PopisPTUT);
  for (std::int32_t c : {BarvaPT, BarvaUT, BarvaPopisPTUT}) WriteInteger(Stream, c);
}

void TNastaveniPilota_Geometrie::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  CelkoveKoty = ReadDrawFlags(Stream);
  PodrobneKoty = ReadDrawFlags(Stream);
  VyplnZivira = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVyplneZivira}) *c = ReadInteger(Stream);
  // A version-0 chunk holds nothing more, and reading on would consume the data that follows it.
  // The defaults are assigned explicitly because the object may already hold other values; the
  // label colour is the one of scheme 1.
  if (version == 0) {
    PT = UT = PopisPTUT = {true, true};
    BarvaPT = 0x008000;
    BarvaUT = 0x800080;
    BarvaPopisPTUT = 0x00FFFF;
    return;
  }
  PT = ReadDrawFlags(Stream);
  UT = ReadDrawFlags(Stream);
  PopisPTUT = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaPT, &BarvaUT, &BarvaPopisPTUT}) *c = ReadInteger(Stream);
}

// --- The pile drawing -----------------------------------------------------------------------------

namespace velt::pilota {

void DrawPile(TWorld& World, TPilotaBase& Document, const TPileDrawing& D) {
  const TPilotaGeometrie& g = Document.GetGeometrie();
  World.SetPenStyle(psSolid);
  World.SetTextAngle(0);
  World.SetTextAlign(TTextAlign{0, 4});
  // Without a current stage both limits stay 0, and the terrain lines shrink to a point at x = 0.
  double left = 0, right = 0;
  if (TPilotaFaze* stage = Document.GetAktPilotaFaze()) stage->GetXLimits(left, right);
  const bool labels = D.Labels;
  World.SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
  if (D.PT) {
    World.SetPenColor(D.BarvaPT);
    World.LineXY(dfPen, TXYPt{left, 0}, TXYPt{right, 0}, false);
    if (labels) {
      // The font is set in both terrain branches because either line can be drawn without the
      // other.
      SetNoteFont(World, D.BarvaPopis);
      World.TextOutXY(TXYPt{left, 0}, "PT", false);
    }
  }
  if (D.UT) {
    World.SetPenColor(D.BarvaUT);
    World.LineXY(dfPen, TXYPt{left, g.hz}, TXYPt{right, g.hz}, false);
    if (labels) {
      SetNoteFont(World, D.BarvaPopis);
      // Both labels are anchored at x = left, so with hz = 0 they share one point. The leading
      // spaces move the letters of this one away from "PT".
      World.TextOutXY(TXYPt{left, g.hz}, "     UT", false);
    }
  }
  // The geometry holds diameters while the outline is symmetric about x = 0, so a shaft of 0.6 m
  // runs from -0.3 to 0.3.
  const double zh = g.HlavaHloubka(), zp = g.PataHloubka(), r = g.PrumerZivira / 2, rb = g.PrumerVPate / 2;
  // The points run from the toe up the left side, across the head and down the right side; the
  // closing edge is the toe.
  const std::array<TXYPt, 4> shaft{TXYPt{-r, zp}, TXYPt{-r, zh}, TXYPt{r, zh}, TXYPt{r, zp}};
  // The toe band: the toe's width, a fixed paper height above the toe.
  std::array<TWorldPt, 4> band{};
  // World places a point in the model and Paper adds an offset in paper units, so the band keeps
  // its height when the scale changes. Points 0 and 3 lie on the toe itself and keep the zero
  // offset from the initialisation.
  band[0].World = TXYPt{-rb, zp};
  band[1].World = TXYPt{-rb, zp};
  band[1].Paper = TXYPt{0, -g.DelkaKresby};
  band[2].World = TXYPt{rb, zp};
  band[2].Paper = TXYPt{0, -g.DelkaKresby};
  band[3].World = TXYPt{rb, zp};
  World.SetPenColor(D.BarvaKonstrukce);
  // The width must be set again here, or the outline would take the 0.8 mm of the terrain lines.
  World.SetPenWidth(World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM});
  World.SetBrushColor(D.BarvaVyplne);
  const bool toe = D.Toe;
  // The brush colour is set in either case, but only dfBrush makes the polygons use it. The band
  // comes after the shaft and so lies over its lower end.
  if (D.Fill) {
    World.PolygonPts(dfPen | dfBrush, shaft, false);
    if (toe) World.PolygonWorldPts(dfPen | dfBrush, band, false);
  } else {
    World.PolygonPts(dfPen, shaft, false);
    if (toe) World.PolygonWorldPts(dfPen, band, false);
  }
}

}  // namespace velt::pilota

// --- TLayer_Pilota_Geometrie ----------------------------------------------------------------------

TLayer_Pilota_Geometrie::TLayer_Pilota_Geometrie(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniPilota_Geometrie>()),
      FRange(std::make_unique<TFloatRangeAttr>()) {
  // Adds mouse tracking to the attributes the base class has set, instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

// Defined here because the header only forward-declares TFloatRangeAttr, and the unique_ptr needs
// the complete type to delete it.
TLayer_Pilota_Geometrie::~TLayer_Pilota_Geometrie() = default;

bool TLayer_Pilota_Geometrie::OwnColours() const { return Active() || KreslitZadani; }

// The whole pile is a single item, and without a document there is none to draw or dimension.
std::int32_t TLayer_Pilota_Geometrie::GetItemCount() { return Document ? 1 : 0; }

void TLayer_Pilota_Geometrie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World) return;
  // When the layer does not draw in its own colours, the one sleeping colour replaces all five,
  // while the draw flags still decide what appears.
  const bool own = OwnColours();
  const TColor sleep = ColorSleepZadavani;
  const TNastaveniPilota_Geometrie& s = *Settings;
  pilota::TPileDrawing d;
  d.PT = IsDrawn(s.PT);
  d.UT = IsDrawn(s.UT);
  d.Labels = IsDrawn(s.PopisPTUT);
  d.Fill = IsDrawn(s.VyplnZivira);
  // An inactive pile of one diameter has no toe to show.
  const TPilotaGeometrie& g = Document->GetGeometrie();
  // The exact comparison of doubles works for coupled diameters because the coupling copies one
  // value into the other, leaving them identical.
  d.Toe = own || g.PrumerZivira != g.PrumerVPate;
  d.BarvaPT = own ? s.BarvaPT : sleep;
  d.BarvaUT = own ? s.BarvaUT : sleep;
  d.BarvaPopis = own ? s.BarvaPopisPTUT : sleep;
  d.BarvaKonstrukce = own ? s.BarvaKonstrukce : sleep;
  d.BarvaVyplne = own ? s.BarvaVyplneZivira : sleep;
  pilota::DrawPile(*World, *Document, d);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

std::int32_t TLayer_Pilota_Geometrie::GetDimensionCount(std::int32_t) { return Document ? 5 : 0; }

// The length and the shaft diameter stay visible when the layer is asleep; the other three would
// crowd a drawing that belongs to another mode.
bool TLayer_Pilota_Geometrie::IsDimensionShown(std::int32_t, std::int32_t Index) {
  switch (Index) {
    case 0:
    case 3: return true;
    case 1:
    case 2:
    case 4: return OwnColours();
    default: RaiseInternalError(kUnit, 3);
  }
}

// Needs a document; GetDimensionCount reports no dimensions without one. The index order here must
// match the captions, ranges, setter and drawing below.
double TLayer_Pilota_Geometrie::GetDimensionValue(std::int32_t, std::int32_t Index) {
  const TPilotaGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    case 0: return g.DelkaZivira;
    case 1: return g.Vysazeni;
    case 2: return g.hz;
    case 3: return g.PrumerZivira;
    case 4: return g.PrumerVPate;
    default: RaiseInternalError(kUnit, 1);
  }
}

// The ranges of the geometry frame's fields, for a drawing edited while another mode is shown: a
// pile and its diameters within 100 m, its head standing out less than its length, the terrain
// lowered within 1000 m.
TFloatRangeAttr* TLayer_Pilota_Geometrie::GetDimensionRange(std::int32_t, std::int32_t Index) {
  const TPilotaGeometrie& g = Document->GetGeometrie();
  // One range object serves all five dimensions, so every property is set afresh; otherwise the
  // open minimum of the length would carry over to the next call. The layer owns the result, and
  // the next call overwrites it.
  FRange->SetAllowEmpty(false);
  FRange->SetIncludeMin(true);
  FRange->SetIncludeMax(true);
  FRange->SetMax(kMaxPileLength);
  switch (Index) {
    case 0:
      // The bound is excluded: a projection of 0.5 m needs a length above 0.5 m, and with no
      // projection the length must exceed 0.1 m. Together with case 1 this keeps the projection
      // shorter than the pile.
      FRange->SetMin(std::max(g.Vysazeni, 0.1));
      FRange->SetIncludeMin(false);
      break;
    case 1:
      FRange->SetMin(0);
      FRange->SetMax(g.DelkaZivira);
      FRange->SetIncludeMax(false);
      break;
    case 2:
      FRange->SetMin(0);
      FRange->SetMax(kMaxFieldLength);
      break;
    // Takes both diameters, and also any index outside 0 to 4, which raises no error here.
    default:
      FRange->SetMin(TPilotaGeometrie::kPrumerRange.Min);
      FRange->SetMax(TPilotaGeometrie::kPrumerRange.Max);
      break;
  }
  return FRange.get();
}

QString TLayer_Pilota_Geometrie::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  static const char* const captions[] = {"Délka zivira", "Vysazení zivira", "Hloubka upr. terénu", "Průměr zivira",
                                         "Průměr v patě"};
  return Index >= 0 && Index < 5 ? QString::fromUtf8(captions[Index]) : QString();
}

void TLayer_Pilota_Geometrie::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  TPilotaGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    case 0: g.DelkaZivira = Value; break;
    case 1: g.Vysazeni = Value; break;
    case 2: g.hz = Value; break;
    // The value just entered wins and the other diameter follows. With both at 0.6 m, a shaft of
    // 0.9 m widens the toe to 0.9 m, and then a toe of 0.5 m narrows the shaft to 0.5 m.
    case 3:
      g.PrumerZivira = Value;
      g.PrumerVPate = std::max(g.PrumerVPate, Value);
      break;
    case 4:
      g.PrumerVPate = Value;
      g.PrumerZivira = std::min(g.PrumerZivira, Value);
      break;
    default: RaiseInternalError(kUnit, 2);
  }
  // The panel must be refilled first, because StoreAndUpdate copies its edits back into the
  // geometry and stale edits would undo the new value. Without a panel the document is updated
  // directly.
  if (Frame) {
    Frame->FillEdits();
    Frame->StoreAndUpdate();
  } else {
    Document->UpdateGeometry();
  }
  Refresh();
}

void TLayer_Pilota_Geometrie::DrawItemDimension(std::int32_t, std::int32_t Index) {
  if (!Document || !IsDrawn(Settings->PodrobneKoty)) return;
  const TPilotaGeometrie& g = Document->GetGeometrie();
  const TColor colour = OwnColours() ? Settings->BarvaPodrobneKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  const double zh = g.HlavaHloubka(), zp = g.PataHloubka(), r = g.PrumerZivira / 2, rb = g.PrumerVPate / 2;
  TXYPt a, b;
  double level = 1;
  switch (Index) {
    case 0: a = {r, zh}, b = {r, zp}; break;
    case 1: a = {-r, g.hz}, b = {-r, zh}; break;
    // This dimension and the length both stand on the right side, where their depths can overlap,
    // so it takes the second level.
    case 2: a = {r, 0}, b = {r, g.hz}, level = 2; break;
    case 3: a = {r, zh}, b = {-r, zh}; break;
    case 4: a = {rb, zp}, b = {-rb, zp}; break;
    default: return;
  }
  const std::string text = FormatFloatByAttr(Dimension()->AttrFormat(), true, GetDimensionValue(0, Index));
  TDimensionGeometry geometry;
  // Indices 3 and 4 are the diameters, measured across the pile; the others are measured along the
  // depth.
  if (Index >= 3)
    Dimension()->DrawHorizontal(a, b, text, level, 0, true, geometry);
  else
    Dimension()->DrawVertical(a, b, text, level, 0, true, geometry);
}

// --- TSubForm_Pilota_Geometrie --------------------------------------------------------------------

TSubForm_Pilota_Geometrie::TSubForm_Pilota_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Pilota_Geometrie"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(290, 160);
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QString::fromUtf8("Základní rozměry"), this);
  layout->addWidget(group);
  layout->addStretch();
  auto* grid = new QGridLayout(group);
  // Edit is a reference to the member pointer, so the loop below both creates each widget and
  // stores it in the form.
  struct Row {
    TFloatEdit*& Edit;
    const char* Name;
    const char* Label;
    TEntryRange Range;
    bool IncludeMax;
  };
  using G = TPilotaGeometrie;
  // The order of the rows is the order on the panel. Only the projection excludes its maximum,
  // since it must stay below the length.
  const Row rows[] = {
      {FE_DelkaZivira, "FE_DelkaZivira", "Délka zivira :", G::kDelkaRange, true},
      {FE_PrumerZivira, "FE_PrumerZivira", "Průměr zivira :", G::kPrumerRange, true},
      {FE_PrumerVPate, "FE_PrumerVPate", "Průměr v patě :", G::kPrumerRange, true},
      {FE_Vysazeni, "FE_Vysazeni", "Vysazení zivira :", G::kVysazeniRange, false},
      {FE_hz, "FE_hz", "Hloubka upr. terénu :", G::kHzRange, true},
  };
  std::int32_t line = 0;
  for (const Row& row : rows) {
    row.Edit = new TFloatEdit(group);
    row.Edit->setObjectName(QLatin1String(row.Name));
    QuantityEntry(
        row.Edit, ql_unit::kMainLength,
        {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{row.Range.Min, row.Range.Max, true, row.IncludeMax}});
    grid->addWidget(new QLabel(QString::fromUtf8(row.Label), group), line, 0);
    grid->addWidget(row.Edit, line, 1);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), group), line, 2);
    ++line;
  }
  FE_DelkaZivira->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
  FE_Vysazeni->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
  FE_hz->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
  // The coupled partner has to be in the geometry and shown in its edit before ValueChanged, which
  // stores all five edits. With a toe of 0.9 m and a shaft of 1.2 m entered, the toe edit first
  // becomes 1.2; otherwise the old 0.9 would be stored again.
  FE_PrumerZivira->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating || !Document) return;
    TPilotaGeometrie& g = Document->GetGeometrie();
    g.PrumerZivira = FE_PrumerZivira->Value();
    g.PrumerVPate = std::max(g.PrumerVPate, g.PrumerZivira);
    FillEdits();
    ValueChanged();
  };
  FE_PrumerVPate->OnChangedValue = [this](TCustomTextEdit*) {
    // Updating is set while FillEdits writes the edits, so a change reported during the refill is
    // not taken for user input.
    if (Updating || !Document) return;
    TPilotaGeometrie& g = Document->GetGeometrie();
    g.PrumerVPate = FE_PrumerVPate->Value();
    g.PrumerZivira = std::min(g.PrumerZivira, g.PrumerVPate);
    FillEdits();
    ValueChanged();
  };
}

void TSubForm_Pilota_Geometrie::SetDocument(TQLBase* Value) {
  // A document of another type becomes null, after which filling, storing and range updates do
  // nothing.
  Document = dynamic_cast<TPilotaBase*>(Value);
  FillEdits();
  UpdateRanges();
}

void TSubForm_Pilota_Geometrie::FillEdits() {
  if (!Document) return;
  const TPilotaGeometrie& g = Document->GetGeometrie();
  const velt::ScopedFlag updatingGuard(Updating);
  FE_DelkaZivira->SetValue(g.DelkaZivira);
  FE_PrumerZivira->SetValue(g.PrumerZivira);
  FE_PrumerVPate->SetValue(g.PrumerVPate);
  FE_Vysazeni->SetValue(g.Vysazeni);
  FE_hz->SetValue(g.hz);
}

// Copies the edits as they are, without coupling the diameters, and needs a document;
// StoreAndUpdate checks for one.
void TSubForm_Pilota_Geometrie::StoreEdits() {
  TPilotaGeometrie& g = Document->GetGeometrie();
  g.DelkaZivira = FE_DelkaZivira->Value();
  g.PrumerZivira = FE_PrumerZivira->Value();
  g.PrumerVPate = FE_PrumerVPate->Value();
  g.Vysazeni = FE_Vysazeni->Value();
  g.hz = FE_hz->Value();
}

// The ranges come last because the limits of the length and the projection depend on the values
// just stored.
void TSubForm_Pilota_Geometrie::StoreAndUpdate() {
  if (!Document) return;
  StoreEdits();
  Document->UpdateGeometry();
  UpdateRanges();
}

// Applies the same mutual limits as the layer's GetDimensionRange. With a length of 8 m and a
// projection of 0.5 m, the length must exceed 0.5 m and the projection stay below 8 m.
void TSubForm_Pilota_Geometrie::UpdateRanges() {
  if (!Document) return;
  const TPilotaGeometrie& g = Document->GetGeometrie();
  // The pile reaches below its own projection, which stays above its toe.
  QuantityEntry(FE_DelkaZivira, ql_unit::kMainLength,
                {.KeepFormat = true,
                 .Range = TFieldRange{std::max(g.Vysazeni, 0.1), TPilotaGeometrie::kDelkaRange.Max, false}});
  QuantityEntry(FE_Vysazeni, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{0, g.DelkaZivira, true, false}});
}

void TSubForm_Pilota_Geometrie::ValueChanged() {
  if (Updating || !Document) return;
  StoreAndUpdate();
  Redraw();
}

void TSubForm_Pilota_Geometrie::Redraw() {
  if (Layer) Layer->Refresh();
}

void TSubForm_Pilota_Geometrie::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The geometry can change while the panel is hidden, so the two dependent ranges are recomputed
  // on each showing.
  UpdateRanges();
}
