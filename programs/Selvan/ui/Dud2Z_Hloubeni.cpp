/*
 * Both ways of input, the side frame and the two canvas dimensions, end in the frame's
 * DataChanged, which stores the controls in the current stage, drops the results and then
 * refreshes the controls and their limits. Layer and frame keep no copy of the pit; each asks the
 * document for the current stage whenever it needs it. The controls are therefore a view that is
 * loaded from the stage and stored back, and the order of loading and storing decides which value
 * survives. The Loading flag keeps filling by code from being taken for input. The settings page
 * works the same way on the layer's Settings, with its own Updating flag.
 */
#include "Dud2Z_Hloubeni.h"

#include "Dud2Z_Supp.h"
#include "Dud2_Base.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniProfil1D.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLUtil.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace velt;

namespace {

constexpr char kUnit[] = "Dud2Z_Hloubeni";
constexpr TColor kNoSoilColour = 0x00FFFF;
constexpr TColor kInactiveOutline = 0x808080;

// The layer class is registered while this unit's statics are initialised, so no other code here
// has to call for it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Dud2_Hloubeni::StaticClass());
  return true;
}();

using dud2z::ThinPen;

}  // namespace

// --- TLayer_Dud2_Hloubeni ------------------------------------------------------------------------

TLayer_Dud2_Hloubeni::TLayer_Dud2_Hloubeni(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniDud2_Hloubeni>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Dud2_Hloubeni::~TLayer_Dud2_Hloubeni() = default;

// The stage is looked up anew on each call, so a change of stage needs no notice to the layer.
// Null without a document or a current stage, which the callers have to test.
TDud2Faze* TLayer_Dud2_Hloubeni::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }

std::int32_t TLayer_Dud2_Hloubeni::GetItemCount() { return Stage() ? 1 : 0; }

bool TLayer_Dud2_Hloubeni::OwnColours() const { return Active() || KreslitZadani; }

// Draws the bottom line, then the soil left below the pit as outlined bands between x1 and x2,
// then the fill. The y coordinate is the depth and grows downwards, so a band's Top is the smaller
// number.
void TLayer_Dud2_Hloubeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TDud2Faze* stage = Stage();
  if (!stage || !World) return;
  const TDud2_Hloubeni& pit = stage->GetHloubeni();
  const TXYRect r = stage->HloubeniRect();
  const double x1 = r.X1, x2 = r.X2, h = pit.HloubkaJamy;
  double yb = r.Y2;
  const TQLRozhrani1DList& profile = stage->GetRozhrani();
  // Without ProfilFlag the strip is lengthened to one unit below the deeper of its rectangle and
  // the last interface, so that the last soil has a visible band. Y2 = 10 with a last interface at
  // 12 gives yb = 13, with one at 6 it gives 11.
  const bool whole = !stage->ProfilFlag;
  if (whole && profile.GetCount() > 0)
    yb = std::max(yb, profile.GetRozhrani(profile.GetLastIndex())->Hloubka) + 1;
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  const bool own = OwnColours();
  // The bottom, from the strip to the wall face.
  World->SetPenColor(own ? Settings->BarvaRiruz : ColorSleepZadavani);
  World->SetPenWidth(TUnitsValue{Settings->TlCary, unMM});
  // The face lies at a thirtieth of the wall length on the negative side of x = 0: a wall 12 long
  // ends the bottom line at x = -0.4.
  const double face = -Document->GetGeometrie().DelkaSteny / 30;
  World->LineXY(dfPen, TXYPt{x1, h}, TXYPt{face, h}, true);

  // The line width of the settings is meant for the bottom line alone; the band outlines go back
  // to the thin pen.
  World->SetPenWidth(ThinPen(*World));
  const TColor outlineColour = ProfilSettings ? ProfilSettings->BarvaOkrajProfil : 0x0000FF;
  // Fills and outlines one soil between two depths. An empty or inverted band draws nothing, so
  // the calls below can clip with max and min without testing the result, and a fill of zero
  // thickness disappears by itself. A band without a soil gets an outline but no pattern.
  auto band = [&](double Top, double Bottom, const TQLZemina* Soil) {
    if (Bottom <= Top) return;
    const std::array<TXYPt, 4> pts{TXYPt{x1, Top}, TXYPt{x2, Top}, TXYPt{x2, Bottom}, TXYPt{x1, Bottom}};
    if (!Soil) {
      World->SetPenColor(own ? kNoSoilColour : kInactiveOutline);
      World->PolygonPts(dfPen, pts, true);
      return;
    }
    const TColor colour = own ? static_cast<TColor>(Soil->Barva) : ColorSleepZadavani;
    TGraphicGallery* gallery = GetGraphicGallery();
    // The loaded pattern belongs to this call and is freed at its end. Without a gallery, or when
    // the object is no TFill, the pattern is left out and the outline below is still drawn.
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, Soil->Vzorek) : nullptr;
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      World->SetBrushColor(colour);
      World->SetBrushStyle(bsClear);
      World->SetTextColor(colour);
      World->FillPolygonPts(0, *fill, pts, true);
    }
    World->SetPenColor(own ? outlineColour : kInactiveOutline);
    World->PolygonPts(dfPen, pts, true);
  };
  const std::int32_t first = profile.GetBaseIndex(), last = profile.GetLastIndex();
  if (profile.GetCount() > 1 || !whole) {
    // An interface carries the soil beneath it, so the band ending at interface i takes the soil
    // of i - 1. With the pit bottom at 4, interfaces at 0, 3 and 6 and yb = 10, the first two are
    // skipped, the third draws 4 to 6 in the second soil and, being the last, 6 to 10 in its own.
    for (std::int32_t i = first; i <= last; ++i) {
      const TQLRozhrani1D& it = *profile.GetRozhrani(i);
      if (it.Hloubka <= h) continue;
      if (i > first) {
        const TQLRozhrani1D& above = *profile.GetRozhrani(i - 1);
        band(std::max(above.Hloubka, h), std::min(it.Hloubka, yb), above.Zemina);
      }
      // Deeper interfaces lie outside the strip; the band above this one has already been cut at
      // yb.
      if (it.Hloubka > yb) break;
      if (i == last) band(std::max(it.Hloubka, h), yb, it.Zemina);
    }
    // Every interface above the bottom: the layer of the last one reaches below it.
    if (profile.GetCount() > 0 && profile.GetRozhrani(last)->Hloubka <= h) band(h, yb, profile.GetRozhrani(last)->Zemina);
  } else if (profile.GetCount() == 1) {
    // A single interface has no neighbour to compare with: its soil fills everything from the pit
    // bottom down.
    band(h, yb, profile.GetRozhrani(first)->Zemina);
  }
  // The fill lies on the bottom and takes up part of the dug depth: a pit of 5 with a fill of 0.5
  // draws it from 4.5 to 5. It is drawn last, over the strip.
  if (pit.Navazka) band(h - pit.MocnostVrstvy, h, pit.Zemina);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// The one Range object is refilled on each call, so the returned pointer holds the limits of the
// latest call and must not be kept for another dimension. The maximum comes from the wall length
// for the depth and from the current depth for the fill; without a document or stage it is 0.
TFloatRangeAttr* TLayer_Dud2_Hloubeni::GetDimensionRange(std::int32_t, std::int32_t Index) {
  const TDud2Faze* stage = Stage();
  double max = 0;
  if (Index == 1)
    max = Document ? TDud2_Hloubeni::HloubkaJamyRange(Document->GetGeometrie().DelkaSteny).Max : 0;
  else if (Index == 0)
    max = stage ? TDud2_Hloubeni::MocnostVrstvyRange(stage->GetHloubeni().HloubkaJamy).Max : 0;
  else
    RaiseInternalError(kUnit, 6);
  // As the frame's fields: a pit of the least depth at least, a fill of any thickness within it.
  Range->SetMin(Index == 1 ? TDud2_Hloubeni::HloubkaJamyRange(0).Min : TDud2_Hloubeni::MocnostVrstvyRange(0).Min);
  Range->SetIncludeMin(true);
  Range->SetMax(max);
  Range->SetIncludeMax(true);
  return Range.get();
}

QString TLayer_Dud2_Hloubeni::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  return QString::fromUtf8(Index == 1 ? "Hloubka stavební jámy" : "Mocnost vrstvy");
}

double TLayer_Dud2_Hloubeni::GetDimensionValue(std::int32_t, std::int32_t Index) {
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 1);
  const TDud2Faze* stage = Stage();
  if (!stage) return 0;
  return Index == 1 ? stage->GetHloubeni().HloubkaJamy : stage->GetHloubeni().MocnostVrstvy;
}

// The value goes into the stage first and from there through the frame, so that a typed dimension
// has the same consequences as a typed field.
void TLayer_Dud2_Hloubeni::SetDimensionValue(std::int32_t, std::int32_t Index, double Value) {
  Invalidate();
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 2);
  TDud2Faze* stage = Stage();
  if (!stage) return;
  (Index == 1 ? stage->GetHloubeni().HloubkaJamy : stage->GetHloubeni().MocnostVrstvy) = Value;
  if (Frame) {
    // The controls must show the new value before DataChanged runs, because that stores the
    // controls back into the stage: in the other order the old text of the field would overwrite
    // the value just set.
    Frame->LoadControls();
    Frame->DataChanged();
  }
  Refresh();
}

std::int32_t TLayer_Dud2_Hloubeni::GetDimensionCount(std::int32_t) { return Stage() ? 2 : 0; }

bool TLayer_Dud2_Hloubeni::IsDimensionShown(std::int32_t, std::int32_t Index) {
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 3);
  // The depth is dimensioned whenever the layer shows its own colours, the thickness only while
  // the stage has a fill.
  if (!OwnColours() || !Stage()) return false;
  return Index == 1 || Stage()->GetHloubeni().Navazka;
}

bool TLayer_Dud2_Hloubeni::IsDimensionEditable(std::int32_t, std::int32_t) { return true; }

void TLayer_Dud2_Hloubeni::DrawItemDimension(std::int32_t, std::int32_t Index) {
  if (Index != 0 && Index != 1) RaiseInternalError(kUnit, 5);
  const TDud2Faze* stage = Stage();
  if (!stage || !IsDrawn(Settings->Koty)) return;
  const TDud2_Hloubeni& pit = stage->GetHloubeni();
  const double x1 = stage->HloubeniRect().X1;
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = OwnColours() ? Settings->BarvaKoty : ColorSleepZadavani;
  TDimensionGeometry g;
  // Both dimensions end at the pit bottom. For a pit of 5 with a fill of 0.5 the depth runs from 0
  // to 5 and the thickness from 4.5 to 5.
  if (Index == 1)
    Dimension()->DrawVertical(TXYPt{x1, 0}, TXYPt{x1, pit.HloubkaJamy}, "", 2.0, 0, true, g);
  else
    Dimension()->DrawVertical(TXYPt{x1, pit.HloubkaJamy - pit.MocnostVrstvy}, TXYPt{x1, pit.HloubkaJamy}, "", 1.0,
                              0, true, g);
}

// --- TSubForm_Dud2_Hloubeni ----------------------------------------------------------------------

TSubForm_Dud2_Hloubeni::TSubForm_Dud2_Hloubeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dud2_Hloubeni"));
  setWindowTitle(QStringLiteral("Hloubení"));
  setMinimumSize(400, 140);
  const QString m = dud2z::LengthCaption();
  // Both number fields report through FE_ChangedValue, as do the check box and the soil list, so
  // one handler stores the whole frame.
  auto edit = [this](QWidget* Parent, const char* Name) {
    TFloatEdit* e = dud2z::NewFloatEdit(Parent, Name, ql_unit::kMainLength, 2);
    e->SetExitChecks(ecFormat | ecRange);
    e->OnChangedValue = [this](TCustomTextEdit*) { FE_ChangedValue(); };
    return e;
  };
  auto* depth = new QLabel(QStringLiteral("Hloubka stavební jámy:"), this);
  depth->setGeometry(8, 10, 170, 20);
  FE_HloubkaJamy = edit(this, "FE_HloubkaJamy");
  FE_HloubkaJamy->setGeometry(180, 8, 90, 22);
  // A pit has some depth; the wall's length bounds it once there is a wall.
  QuantityEntry(FE_HloubkaJamy, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = FieldRange(TDud2_Hloubeni::kHloubkaJamyRange)});
  (new QLabel(m, this))->setGeometry(275, 10, 40, 20);

  GB_NavazkaZeminy = new QGroupBox(this);
  GB_NavazkaZeminy->setObjectName(QStringLiteral("GB_NavazkaZeminy"));
  GB_NavazkaZeminy->setGeometry(4, 44, 392, 90);
  // The check box is a child of the frame and not of the group: Qt disables children with their
  // parent, and a disabled group would take away the only means of switching it on again. It is
  // raised below because it overlaps the group.
  CB_NavazkaZeminy = new QCheckBox(QStringLiteral("&Navážka zeminy"), this);
  CB_NavazkaZeminy->setObjectName(QStringLiteral("CB_NavazkaZeminy"));
  CB_NavazkaZeminy->setGeometry(14, 36, 150, 20);
  auto* soil = new QLabel(QStringLiteral("Navezená zeminy:"), GB_NavazkaZeminy);
  soil->setGeometry(8, 24, 160, 20);
  CX_SeznamZemin = new QComboBox(GB_NavazkaZeminy);
  CX_SeznamZemin->setObjectName(QStringLiteral("CX_SeznamZemin"));
  CX_SeznamZemin->setGeometry(176, 22, 206, 22);
  auto* thick = new QLabel(QStringLiteral("Mocnost vrstvy:"), GB_NavazkaZeminy);
  thick->setGeometry(8, 56, 160, 20);
  FE_MocnostVrstvy = edit(GB_NavazkaZeminy, "FE_MocnostVrstvy");
  FE_MocnostVrstvy->setGeometry(176, 54, 90, 22);
  QuantityEntry(FE_MocnostVrstvy, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = FieldRange(TDud2_Hloubeni::kMocnostVrstvyRange)});
  (new QLabel(m, GB_NavazkaZeminy))->setGeometry(271, 56, 40, 20);
  CB_NavazkaZeminy->raise();
  connect(CB_NavazkaZeminy, &QCheckBox::clicked, this, [this] { FE_ChangedValue(); });
  connect(CX_SeznamZemin, &QComboBox::activated, this, [this] { FE_ChangedValue(); });
}

// LoadControls comes first since it sets the check box from which UpdateControls decides whether
// the group is enabled. Without a stage the values stay as they are.
void TSubForm_Dud2_Hloubeni::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TDud2Base*>(Value);
  LoadControls();
  UpdateControls();
}

void TSubForm_Dud2_Hloubeni::Refresh() {
  SetDocument(Document);
  UpdateRanges();
}

// Item 0 stands for no soil, so the soils start at item 1. Refilling loses the selection, which
// LoadControls has to set again.
void TSubForm_Dud2_Hloubeni::FillSoils() {
  const velt::ScopedFlag loadingGuard(Loading);
  CX_SeznamZemin->clear();
  CX_SeznamZemin->addItem(QStringLiteral("(nepřiřazeno)"));
  if (Document) {
    const TQLZeminaList& soils = Document->GetZeminy();
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      CX_SeznamZemin->addItem(QString::fromStdString(static_cast<TQLZemina*>(soils.GetItem(i))->Nazev));
  }
}

void TSubForm_Dud2_Hloubeni::LoadControls() {
  TDud2Faze* stage = Document ? Document->GetAktDud2Faze() : nullptr;
  if (!stage) return;
  const TDud2_Hloubeni& pit = stage->GetHloubeni();
  const velt::ScopedFlag loadingGuard(Loading);
  // The list is refilled here only when the number of soils has changed; the + 1 is the entry for
  // no soil.
  if (CX_SeznamZemin->count() != Document->GetZeminy().GetCount() + 1) FillSoils();
  FE_HloubkaJamy->SetValue(pit.HloubkaJamy);
  CB_NavazkaZeminy->setChecked(pit.Navazka);
  FE_MocnostVrstvy->SetValue(pit.MocnostVrstvy);
  const TQLZeminaList& soils = Document->GetZeminy();
  const std::int32_t at = pit.Zemina ? soils.IndexOf(pit.Zemina) : -1;
  // Turns the list index into an item: with a base index of 0, the soil at 2 is item 3. No soil,
  // or one that is not in the list, selects item 0.
  CX_SeznamZemin->setCurrentIndex(at < 0 ? 0 : at - soils.GetBaseIndex() + 1);
}

void TSubForm_Dud2_Hloubeni::UpdateControls() {
  const bool on = CB_NavazkaZeminy->isChecked();
  SetControlsEnabled(on, {GB_NavazkaZeminy, CX_SeznamZemin, FE_MocnostVrstvy});
  if (on) {
    LoadControls();
  } else {
    // A disabled group shows no values.
    const velt::ScopedFlag loadingGuard(Loading);
    CX_SeznamZemin->setCurrentIndex(-1);
    ClearEditControls({FE_MocnostVrstvy});
  }
}

// Needed after each store, since the limit of the thickness follows from the depth that has just
// been stored.
void TSubForm_Dud2_Hloubeni::UpdateRanges() {
  TDud2Faze* stage = Document ? Document->GetAktDud2Faze() : nullptr;
  if (!stage) return;
  QuantityEntry(FE_MocnostVrstvy, ql_unit::kMainLength,
                {.KeepFormat = true,
                 .Range = FieldRange(TDud2_Hloubeni::MocnostVrstvyRange(stage->GetHloubeni().HloubkaJamy))});
  QuantityEntry(FE_HloubkaJamy, ql_unit::kMainLength,
                {.KeepFormat = true,
                 .Range = FieldRange(TDud2_Hloubeni::HloubkaJamyRange(Document->GetGeometrie().DelkaSteny))});
}

// A text that is no valid number leaves the stored value alone. The group's enabled state is still
// that of before the click, so on unchecking the soil and thickness are stored once more before
// UpdateControls clears their fields.
void TSubForm_Dud2_Hloubeni::StoreControls() {
  TDud2Faze* stage = Document ? Document->GetAktDud2Faze() : nullptr;
  if (!stage) return;
  TDud2_Hloubeni& pit = stage->GetHloubeni();
  bool valid = false;
  const double depth = FE_HloubkaJamy->TextToValue(FE_HloubkaJamy->text(), &valid);
  if (valid) pit.HloubkaJamy = depth;
  pit.Navazka = CB_NavazkaZeminy->isChecked();
  // A group disabled until now shows no values: the stored ones stay.
  if (!GB_NavazkaZeminy->isEnabled()) return;
  const double thickness = FE_MocnostVrstvy->TextToValue(FE_MocnostVrstvy->text(), &valid);
  if (valid) pit.MocnostVrstvy = thickness;
  const TQLZeminaList& soils = Document->GetZeminy();
  const int item = CX_SeznamZemin->currentIndex();
  // The reverse of the mapping in LoadControls: with a base index of 0, item 3 is the soil at 2.
  // Item 0 and an empty selection (-1) both give no soil.
  pit.Zemina = item >= 1 && item <= soils.GetCount()
                   ? static_cast<TQLZemina*>(soils.GetItem(item - 1 + soils.GetBaseIndex()))
                   : nullptr;
}

void TSubForm_Dud2_Hloubeni::DataChanged() {
  // The store has to come before UpdateControls, which reloads the check box from the stage: the
  // other way round a fill just checked would be unchecked again by the stage's old value.
  StoreControls();
  if (Document) {
    Document->InvalidateResults();
    Document->SetModified(true);
  }
  UpdateControls();
  UpdateRanges();
}

void TSubForm_Dud2_Hloubeni::FE_ChangedValue() {
  // Loading and clearing the controls also changes them; storing at that point would write
  // half-loaded values into the stage.
  if (Loading) return;
  if (Layer) Layer->Invalidate();
  DataChanged();
  if (Layer) Layer->Refresh();
}

void TSubForm_Dud2_Hloubeni::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The list is refilled unconditionally here, because LoadControls compares only the number of
  // soils and would keep the old name of a renamed one. SetDocument then selects the stage's soil
  // again.
  FillSoils();
  SetDocument(Document);
  UpdateRanges();
}

// --- TSubForm_NastaveniHloubeni ------------------------------------------------------------------

TSubForm_NastaveniHloubeni::TSubForm_NastaveniHloubeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniHloubeni"));
  GB_KresleniHloubeni = new QGroupBox(QStringLiteral("Kreslení hloubení"), this);
  GB_KresleniHloubeni->setGeometry(4, 4, 300, 110);
  auto* grid = new QGridLayout(GB_KresleniHloubeni);
  auto button = [this](const char* Name) {
    auto* b = new QPushButton(GB_KresleniHloubeni);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  grid->addWidget(new QLabel(QStringLiteral("Vuver :"), GB_KresleniHloubeni), 0, 0);
  BB_BarvaRiruz = button("BB_BarvaRiruz");
  grid->addWidget(BB_BarvaRiruz, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Kóty :"), GB_KresleniHloubeni), 1, 0);
  CB_KreslitKoty = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniHloubeni);
  CB_KreslitKoty->setObjectName(QStringLiteral("CB_KreslitKoty"));
  grid->addWidget(CB_KreslitKoty, 1, 1);
  BB_BarvaKoty = button("BB_BarvaKoty");
  grid->addWidget(BB_BarvaKoty, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Tl. čáry :"), GB_KresleniHloubeni), 2, 0);
  FE_TlCary = new TFloatEdit(GB_KresleniHloubeni);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  QuantityEntry(FE_TlCary, dud2z::kLineWidthUnit, {.Places = 11, .DecPlaces = 1, .Range = FieldRange(kLineWidthRange)});
  FE_TlCary->SetExitChecks(ecFormat | ecRange);
  FE_TlCary->setFixedWidth(60);
  grid->addWidget(FE_TlCary, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("[mm]"), GB_KresleniHloubeni), 2, 2);
  connect(CB_KreslitKoty, &QCheckBox::clicked, this, [this] { CB_KreslitKotyClick(); });
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { CB_KreslitKotyClick(); };
  // The handlers are connected before Setup hands over the layer, so each tests Layer when it is
  // clicked. LoadControls is passed on to repaint the colour buttons.
  connect(BB_BarvaRiruz, &QPushButton::clicked, this, [this] {
    if (Layer) dud2z::EditLayerColour(this, Layer, Layer->Settings->BarvaRiruz, Document, [this] { LoadControls(); });
  });
  connect(BB_BarvaKoty, &QPushButton::clicked, this, [this] {
    if (Layer) dud2z::EditLayerColour(this, Layer, Layer->Settings->BarvaKoty, Document, [this] { LoadControls(); });
  });
}

void TSubForm_NastaveniHloubeni::Setup(TLayer_Dud2_Hloubeni* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniHloubeni::LoadControls() {
  if (!Layer) return;
  const TNastaveniDud2_Hloubeni& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitKoty->setChecked(s.Koty.Always);
  SetColorButtonGlyph(BB_BarvaRiruz, s.BarvaRiruz);
  SetColorButtonGlyph(BB_BarvaKoty, s.BarvaKoty);
  // This runs on every paint of the page, so a field being typed in is left alone; otherwise a
  // repaint would replace the unfinished text.
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniHloubeni::CB_KreslitKotyClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  TNastaveniDud2_Hloubeni& s = *Layer->Settings;
  s.Koty.Always = CB_KreslitKoty->isChecked();
  bool valid = false;
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  // A width of 0, above 10 or unreadable keeps the old one, while the switch for the dimensions is
  // stored in any case.
  if (valid && width > 0 && width <= 10) s.TlCary = width;
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

void TSubForm_NastaveniHloubeni::paintEvent(QPaintEvent* Event) {
  // Reloading on each paint lets the page follow settings changed elsewhere without being told.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniHloubeni::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Leaves 4 units on each side: a page 308 wide has a group 300 wide. The max keeps a very narrow
  // page from asking for a negative width.
  GB_KresleniHloubeni->resize(std::max(0, width() - 8), GB_KresleniHloubeni->height());
}
