/*
 * Draws the excavation, lets its dimensions be edited in the drawing and offers the same values in
 * a frame of entry fields. The document's TRodidGeometrie is the single source for both: the layer
 * reads it on each draw, and the frame copies it into its controls. An edit in the drawing goes
 * through SetDimensionValue, which refills the frame; an edit in the frame goes through
 * ValueChanged, which refreshes the layer. The Filling flag keeps a refill from being taken for
 * user input. Layer, Frame and Document may each be null, and the code tests for that where they
 * are optional.
 */
#include "RodidZ_Geometrie.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "KVBackstop.h"
#include "KVEntryRange.h"
#include "KVNumber.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RodidZ_Supp.h"
#include "RCLabels.h"
#include "Rodid_Base.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "WRStream.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace velt;
using namespace velt::rodid;

namespace {

constexpr char kUnit[] = "RodidZ_Geometrie";
// Stands in for each colour of the layer while it is not drawn in its own colours.
constexpr TColor kSilver = 0xC0C0C0;
// The captions of the frame's fields of the cover and the distance.
constexpr char kCoverCaption[] = "Mocnost nadloží    h\\_n\\- :";
// Shared by the frame's label and the layer's dimension caption, so the two name the value alike.
constexpr char kDistanceCaption[] = "Vzdál. mezi otvory  d :";

// Runs at static initialisation, making the settings class and the layer known before a job or a
// drawing asks for them.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveniRodidGeometrie::StaticClass());
  RegisterGDESchemaLayer(TLayer_RodidGeometrie::StaticClass());
  return true;
}();

}  // namespace

// --- TNastaveniRodidGeometrie ---------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniRodidGeometrie, TQelNastaveni)

void TNastaveniRodidGeometrie::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Checked before the first assignment, so an unknown scheme leaves the settings as they were.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 8);
  KreslitCelkoveKoty = {true, false};
  KreslitPodrobneKoty = KreslitOtvory = KreslitRiruz = {true, true};
  // Scheme 1 gets the light-on-dark set, scheme 2 the other: the overall dimensions are white in
  // the first and black in the second.
  const bool dark = Scheme == 1;
  BarvaPodrobnaKota = dark ? 0xFFFF00 : 0xFF0000;
  BarvaCelkovaKota = dark ? 0xFFFFFF : 0x000000;
  BarvaOkraje = dark ? 0xFF00FF : 0x00FF00;
  BarvaRiruz = dark ? 0xFF00FF : 0x800080;
  BarvaOtvory = dark ? 0x00FF00 : 0xFF0000;
  TlCaryOtvory = 0.8;
}

// The order is the format: version, four pairs of draw flags, five colours, pen width.
// LoadSettings walks the same lists, so a change to one belongs in the other and calls for a new
// version.
void TNastaveniRodidGeometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitCelkoveKoty, &KreslitPodrobneKoty, &KreslitOtvory, &KreslitRiruz})
    WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {BarvaPodrobnaKota, BarvaCelkovaKota, BarvaOkraje, BarvaRiruz, BarvaOtvory}) WriteInteger(Stream, c);
  WriteReal(Stream, TlCaryOtvory);
}

void TNastaveniRodidGeometrie::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitCelkoveKoty, &KreslitPodrobneKoty, &KreslitOtvory, &KreslitRiruz}) *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaPodrobnaKota, &BarvaCelkovaKota, &BarvaOkraje, &BarvaRiruz, &BarvaOtvory})
    *c = ReadInteger(Stream);
  // Read last and checked after it, so the stream has been consumed up to the end of this record
  // when the check refuses the width.
  TlCaryOtvory = ReadReal(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TlCaryOtvory, velt::kLineWidthRange, "Tl. čáry", 1}});
}

// --- TLayer_RodidGeometrie ------------------------------------------------------------------------

TLayer_RodidGeometrie::TLayer_RodidGeometrie(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniRodidGeometrie>()),
      FRange(std::make_unique<TFloatRangeAttr>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_RodidGeometrie::~TLayer_RodidGeometrie() = default;

// Active or drawing the input, the layer shows its own colours; otherwise it is a grey background
// to another one.
bool TLayer_RodidGeometrie::OwnColours() const { return Active() || KreslitZadani; }

// The whole excavation is one item, with one or two openings alike; the item index is therefore
// ignored below.
std::int32_t TLayer_RodidGeometrie::GetItemCount() { return Document ? 1 : 0; }

// Depth is y, growing downward from the terrain at 0: the crown lies at h and the floor at h + 2r.
// Each part sets the pen it needs and the pen is thinned again afterwards, so that width and dash
// do not leak into the next part.
void TLayer_RodidGeometrie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World) return;
  const TNastaveniRodidGeometrie& s = *Settings;
  const bool own = OwnColours();
  auto colour = [own](TColor c) { return own ? c : kSilver; };
  const TRodidGeometrie& g = Document->GetGeometrie();
  const double r = g.PolomerVyrubu, h = g.MocnostNadlozi, w = Document->GetWorldWidth();
  const TXYPt first = Document->GetOpeningCentre(), last = Document->GetLastOpeningCentre();
  // The last opening is the left one of a pair, so its left edge bounds the drawing of the
  // excavation.
  const double xLeft = last.X - r;
  ThinPen(*World);
  if (IsDrawn(s.KreslitOtvory)) {
    World->SetPenColor(colour(s.BarvaOtvory));
    World->SetPenWidth(TUnitsValue{s.TlCaryOtvory, unMM});
    World->CircleXY(dfPen, first, r, false);
    if (!g.JedenOtvor) World->CircleXY(dfPen, last, r, false);
    ThinPen(*World);
  }
  if (IsDrawn(s.KreslitCelkoveKoty)) {
    const TColor c = colour(s.BarvaCelkovaKota);
    Dimension()->Attr.Color = c;
    Dimension()->Attr.Font.Color = c;
    TDimensionGeometry geometry;
    // Overall height from the terrain to the floor: h = 2 and r = 1.5 give 5 m.
    const std::string height = FormatFloatByAttr(Dimension()->AttrFormat(), true, h + 2 * r);
    Dimension()->DrawVertical(TXYPt{xLeft, 0}, TXYPt{xLeft, h + 2 * r}, height, 1.0, 0, true, geometry);
    if (!g.JedenOtvor) {
      // From the left edge of the left opening to the right edge of the right one; with r = 1.5
      // and axes 6 m apart, 9 m.
      const std::string width = FormatFloatByAttr(Dimension()->AttrFormat(), true, first.X + r - xLeft);
      Dimension()->DrawHorizontal(TXYPt{xLeft, h + 2 * r}, TXYPt{first.X + r, h + 2 * r}, width, 3.0, 0, true, geometry);
    }
  }
  // The dashed axis shares the openings' switch and colour. It runs through a single opening or
  // midway between two, and reaches a third of the world width past terrain and floor.
  if (IsDrawn(s.KreslitOtvory)) {
    const double axis = g.JedenOtvor ? first.X : (first.X + last.X) / 2;
    World->SetPenColor(colour(s.BarvaOtvory));
    World->SetPenStyle(psDash);
    World->LineXY(dfPen, TXYPt{axis, -w / 3}, TXYPt{axis, h + 2 * r + w / 3}, false);
    ThinPen(*World);
  }
  if (IsDrawn(s.KreslitRiruz)) {
    World->SetPenColor(colour(s.BarvaRiruz));
    World->SetPenWidth(TUnitsValue{8 * kBasePenWidth, unMM});
    World->LineXY(dfPen, TXYPt{xLeft - w / 2, 0}, TXYPt{1.5 * w, 0}, false);
  }
  // The base class draws on the same World, so it gets the thin pen back first.
  ThinPen(*World);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// The distance has the highest index, so cover 0 and diameter 1 keep theirs when the second
// opening goes.
std::int32_t TLayer_RodidGeometrie::GetDimensionCount(std::int32_t) {
  if (!Document) return 0;
  return Document->GetGeometrie().JedenOtvor ? 2 : 3;
}

// The detailed dimensions share one switch; the index is only checked.
bool TLayer_RodidGeometrie::IsDimensionShown(std::int32_t, std::int32_t Index) {
  if (Index < 0 || Index > 2) RaiseInternalError(kUnit, 3);
  return IsDrawn(Settings->KreslitPodrobneKoty);
}

// While the input is being drawn the dimensions are for reading, even on the active layer.
bool TLayer_RodidGeometrie::IsDimensionEditable(std::int32_t, std::int32_t) { return Active() && !KreslitZadani; }

// Index 1 is the diameter, twice the stored radius; SetDimensionValue halves it again. The two
// switches have to stay in step.
double TLayer_RodidGeometrie::GetDimensionValue(std::int32_t, std::int32_t Index) {
  const TRodidGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    case 0: return g.MocnostNadlozi;
    case 1: return 2 * g.PolomerVyrubu;
    case 2: return g.VzdalMeziVyruby;
    default: RaiseInternalError(kUnit, 7);
  }
}

// The layer owns a single range object and refills it on each call, so a caller must use the
// answer before asking for another index.
TFloatRangeAttr* TLayer_RodidGeometrie::GetDimensionRange(std::int32_t, std::int32_t Index) {
  // Each the range of its field; the diameter twice the radius the frame takes.
  FRange->SetAllowEmpty(false);
  FRange->SetIncludeMin(true);
  FRange->SetIncludeMax(true);
  switch (Index) {
    case 0:
    case 2:
      FRange->SetMin(TRodidGeometrie::kNadloziRange.Min);
      FRange->SetMax(TRodidGeometrie::kNadloziRange.Max);
      break;
    case 1:
      // Doubled like the value itself: radii of 0.01 to 1000 m become diameters of 0.02 to 2000 m.
      FRange->SetMin(2 * TRodidGeometrie::kPolomerRange.Min);
      FRange->SetMax(2 * TRodidGeometrie::kPolomerRange.Max);
      break;
    default: RaiseInternalError(kUnit, 5);
  }
  return FRange.get();
}

QString TLayer_RodidGeometrie::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  switch (Index) {
    case 0: return LabelCaption(QString::fromUtf8(kCoverCaption), true);
    case 1: return QString::fromUtf8("Průměr výrubu");
    default: return LabelCaption(QString::fromUtf8(kDistanceCaption), true);
  }
}

// Stores the value without a range check of its own; callers take the limits from
// GetDimensionRange.
void TLayer_RodidGeometrie::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  TRodidGeometrie& g = Document->GetGeometrie();
  switch (Index) {
    case 0: g.MocnostNadlozi = Value; break;
    // An entered diameter of 3.2 m is stored as a radius of 1.6 m.
    case 1: g.PolomerVyrubu = Value / 2; break;
    case 2: g.VzdalMeziVyruby = Value; break;
    default: RaiseInternalError(kUnit, 6);
  }
  // The frame is optional. Its fields are refilled first, and EnableVzdalenost follows because it
  // reads the radio buttons just set.
  if (Frame) {
    Frame->FillGeometrieControls();
    Frame->EnableVzdalenost();
  }
  Document->DataChanged();
  Refresh();
}

// Cover and diameter stand one above the other at the right edge of the first opening, meeting at
// the crown; the distance lies at floor level between the facing edges.
void TLayer_RodidGeometrie::DrawItemDimension(std::int32_t, std::int32_t Index) {
  if (!Document || !IsDrawn(Settings->KreslitPodrobneKoty)) return;
  const TRodidGeometrie& g = Document->GetGeometrie();
  const TColor colour = OwnColours() ? Settings->BarvaPodrobnaKota : kSilver;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  const double r = g.PolomerVyrubu, h = g.MocnostNadlozi;
  const TXYPt first = Document->GetOpeningCentre(), last = Document->GetLastOpeningCentre();
  const double xr = first.X + r;
  TXYPt a, b;
  switch (Index) {
    case 0: a = {xr, 0}, b = {xr, h}; break;
    case 1: a = {xr, h}, b = {xr, h + 2 * r}; break;
    case 2: a = {last.X + r, h + 2 * r}, b = {first.X - r, h + 2 * r}; break;
    default: RaiseInternalError(kUnit, 11);
  }
  // The text comes from GetDimensionValue, so the number drawn is the one offered for editing.
  const std::string text = FormatFloatByAttr(Dimension()->AttrFormat(), true, GetDimensionValue(0, Index));
  TDimensionGeometry geometry;
  if (Index == 2)
    Dimension()->DrawHorizontal(a, b, text, 1, 0, true, geometry);
  else
    Dimension()->DrawVertical(a, b, text, 1, 0, true, geometry);
}

// --- TSubForm_RodidGeometrie ----------------------------------------------------------------------

namespace {

// The parent widget owns the label, so the pointer needs no delete.
TIndexLabel* NewLabel(QWidget* Parent, const char* Caption) {
  auto* l = new TIndexLabel(Parent);
  l->SetCaption(QString::fromUtf8(Caption));
  return l;
}

}  // namespace

// Builds the two groups, then connects the change handlers last, so that setting up the fields
// does not call ValueChanged.
TSubForm_RodidGeometrie::TSubForm_RodidGeometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_RodidGeometrie"));
  setWindowTitle(QString::fromUtf8("Geometrie výrubu"));
  setMinimumSize(703, 194);
  auto* layout = new QHBoxLayout(this);
  auto* dadov = new QGroupBox(QStringLiteral("Dadov"), this);
  auto* soil = new QGroupBox(QString::fromUtf8("Parametry zeminy v okolí výrubu"), this);
  layout->addWidget(dadov);
  layout->addWidget(soil);
  layout->addStretch();
  auto* grid = new QGridLayout(dadov);
  // An opening has a radius, lies under some cover and keeps a distance from its twin: all above 0.
  FE_PolomerVyrubu = NewFloatEdit(dadov, "FE_PolomerVyrubu");
  FE_MocnostNadlozi = NewFloatEdit(dadov, "FE_MocnostNadlozi");
  FE_VzdalMeziVyruby = NewFloatEdit(dadov, "FE_VzdalMeziVyruby");
  QuantityEntry(FE_PolomerVyrubu, kLengthQuantity, {.Range = FieldRange(TRodidGeometrie::kPolomerRange)});
  // Cover and distance share one range, as they do in GetDimensionRange.
  for (TFloatEdit* e : {FE_MocnostNadlozi, FE_VzdalMeziVyruby})
    QuantityEntry(e, kLengthQuantity, {.Range = FieldRange(TRodidGeometrie::kNadloziRange)});
  // Radio buttons with the same parent exclude each other, so checking one clears the other.
  // ReadGeometrieControls relies on this and reads the count from a single button.
  RB_JedenOtvor = new QRadioButton(QStringLiteral("1 otvor"), dadov);
  RB_JedenOtvor->setObjectName(QStringLiteral("RB_JedenOtvor"));
  RB_DvaOtvory = new QRadioButton(QStringLiteral("2 otvory"), dadov);
  RB_DvaOtvory->setObjectName(QStringLiteral("RB_DvaOtvory"));
  grid->addWidget(NewLabel(dadov, "Poloměr výrubu      r :"), 0, 0);
  grid->addWidget(FE_PolomerVyrubu, 0, 1);
  grid->addWidget(new QLabel(UnitLabel(kLengthQuantity, "m"), dadov), 0, 2);
  grid->addWidget(NewLabel(dadov, kCoverCaption), 1, 0);
  grid->addWidget(FE_MocnostNadlozi, 1, 1);
  grid->addWidget(new QLabel(UnitLabel(kLengthQuantity, "m"), dadov), 1, 2);
  grid->addWidget(RB_JedenOtvor, 2, 0);
  grid->addWidget(RB_DvaOtvory, 2, 1);
  LA_VzdalMeziVyruby = NewLabel(dadov, kDistanceCaption);
  grid->addWidget(LA_VzdalMeziVyruby, 3, 0);
  grid->addWidget(FE_VzdalMeziVyruby, 3, 1);
  LA_VzdalMeziVyrubyJedn = new QLabel(UnitLabel(kLengthQuantity, "m"), dadov);
  grid->addWidget(LA_VzdalMeziVyrubyJedn, 3, 2);
  auto* soilGrid = new QGridLayout(soil);
  FE_ModulPruz = NewFloatEdit(soil, "FE_ModulPruz");
  FE_ny = NewFloatEdit(soil, "FE_ny");
  // A soil of some stiffness, below its quantity's bound.
  QuantityEntry(FE_ModulPruz, kModulusQuantity, {.Range = FieldRange(TRodidGeometrie::kModulRange)});
  QuantityEntry(FE_ny, kNumberQuantity, {.Range = FieldRange(TRodidGeometrie::kNyRange)});
  soilGrid->addWidget(NewLabel(soil, "Modul pružnosti          E :"), 0, 0);
  soilGrid->addWidget(FE_ModulPruz, 0, 1);
  soilGrid->addWidget(new QLabel(UnitLabel(kModulusQuantity, "MPa"), soil), 0, 2);
  soilGrid->addWidget(NewLabel(soil, "Poissonovo číslo         \\Sn\\N :"), 1, 0);
  soilGrid->addWidget(FE_ny, 1, 1);
  soilGrid->addWidget(new QLabel(QStringLiteral("[-]"), soil), 1, 2);
  soilGrid->setRowStretch(2, 1);

  for (TFloatEdit* e : {FE_PolomerVyrubu, FE_MocnostNadlozi, FE_VzdalMeziVyruby, FE_ModulPruz, FE_ny})
    e->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
  // A switch toggles both buttons; reacting only to the one turned on gives one ValueChanged
  // instead of two.
  for (QRadioButton* b : {RB_JedenOtvor, RB_DvaOtvory})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) ValueChanged();
    });
}

// A document of another type becomes null through the cast, and the fill and read methods then do
// nothing.
void TSubForm_RodidGeometrie::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TRodidBase*>(Value);
  FillGeometrieControls();
  EnableVzdalenost();
}

void TSubForm_RodidGeometrie::FillGeometrieControls() {
  if (!Document) return;
  const TRodidGeometrie& g = Document->GetGeometrie();
  // Setting the controls can fire their change handlers. Without the guard the first change would
  // read fields not yet filled back into the geometry.
  const velt::ScopedFlag fillingGuard(Filling);
  RB_JedenOtvor->setChecked(g.JedenOtvor);
  RB_DvaOtvory->setChecked(!g.JedenOtvor);
  FE_PolomerVyrubu->SetValue(g.PolomerVyrubu);
  FE_MocnostNadlozi->SetValue(g.MocnostNadlozi);
  FE_ModulPruz->SetValue(g.ModulPruz);
  FE_ny->SetValue(g.Ny);
  // One opening shows no distance; the geometry keeps it.
  FE_VzdalMeziVyruby->AttrRange()->SetAllowEmpty(g.JedenOtvor);
  FE_VzdalMeziVyruby->SetValue(g.JedenOtvor ? UnsetDouble() : g.VzdalMeziVyruby);
}

void TSubForm_RodidGeometrie::EnableVzdalenost() {
  // Goes by the button and not by the document, so it has to follow FillGeometrieControls.
  const bool two = RB_DvaOtvory->isChecked();
  LA_VzdalMeziVyruby->setEnabled(two);
  FE_VzdalMeziVyruby->setEnabled(two);
  LA_VzdalMeziVyrubyJedn->setEnabled(two);
}

// Copies the controls into the geometry and reports the change to the document; the drawing is
// refreshed by the caller.
void TSubForm_RodidGeometrie::ReadGeometrieControls() {
  if (!Document) return;
  TRodidGeometrie& g = Document->GetGeometrie();
  g.JedenOtvor = RB_JedenOtvor->isChecked();
  g.PolomerVyrubu = FE_PolomerVyrubu->Value();
  g.MocnostNadlozi = FE_MocnostNadlozi->Value();
  const double d = FE_VzdalMeziVyruby->Value();
  // On a switch from one opening to two the field is still disabled and empty, so the stored
  // distance, say 3 m, is kept. The refill then shows it, and EnableVzdalenost opens the field for
  // the next entry.
  if (RB_DvaOtvory->isChecked() && FE_VzdalMeziVyruby->isEnabled() && !IsUnsetDouble(d)) g.VzdalMeziVyruby = d;
  g.ModulPruz = FE_ModulPruz->Value();
  g.Ny = FE_ny->Value();
  Document->DataChanged();
}

// The order matters: read the input, show what the geometry now holds, set the enabled state from
// the buttons, then redraw.
void TSubForm_RodidGeometrie::ValueChanged() {
  if (Filling || !Document) return;
  ReadGeometrieControls();
  FillGeometrieControls();
  EnableVzdalenost();
  if (Layer) Layer->Refresh();
}

// Picks up changes made to the geometry while the frame was hidden.
void TSubForm_RodidGeometrie::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FillGeometrieControls();
}
