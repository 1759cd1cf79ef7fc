/*
 * Ties the wall's geometry in the document to a canvas layer, a side panel and a page of drawing
 * settings. The layer reads the geometry afresh at each draw, and a depth changed on the canvas is
 * written to the document and then handed to the panel, which reloads its fields and invalidates
 * the results. An edit in the panel goes the other way: fields to document, invalidation, repaint.
 * Panel and page both hold an Updating flag while they fill their controls, so that loading a
 * value isn't taken for an edit. The layer points back to the panel through Frame, which the
 * panel's destructor clears.
 */
#include "Zar1Z_TvarKce.h"

#include "ComUtils.h"
#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "Zar1Z_Supp.h"
#include "Zar1_Base.h"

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

using namespace velt;

namespace {

constexpr char kUnit[] = "Zar1Z_TvarKce";

// Runs during static initialisation, so the layer class is registered without any function here
// being called for it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Zar1_TvarKce::StaticClass());
  return true;
}();


}  // namespace

// --- TLayer_Zar1_TvarKce -------------------------------------------------------------------------

TLayer_Zar1_TvarKce::TLayer_Zar1_TvarKce(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniZar1_TvarKce>()),
      range_(std::make_unique<TFloatRangeAttr>()) {
  // The frame's field of the pit's depth.
  range_->SetMin(kZar1HloubkaJamyRange.Min);
  // The same two constants bound FE_HloubkaJamy in the panel, so a depth set on the canvas and one
  // typed in the field share their limits.
  range_->SetMax(kZar1HloubkaJamyRange.Max);
}

// Defined here because the header only forward-declares TFloatRangeAttr, and unique_ptr needs the
// complete type to delete range_.
TLayer_Zar1_TvarKce::~TLayer_Zar1_TvarKce() = default;

// Item 0 is the whole wall; without a document there is nothing to draw or to dimension.
std::int32_t TLayer_Zar1_TvarKce::GetItemCount() { return Document ? 1 : 0; }

// When this is false, ItemDraw and DrawItemDimension replace their own colours with
// ColorSleepZadavani.
bool TLayer_Zar1_TvarKce::OwnColours() const { return Active() || KreslitZadani; }

// Depths are plotted as Y from the wall's head at (0, 0), with the wall at X = 0 and the
// excavation on the negative side. For h = 4 the wall runs solid from 0 to 4 and dotted on to 5.2.
void TLayer_Zar1_TvarKce::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!Document || !World || Item != 0) return;
  const TZar1Geometrie& g = Document->GetGeometrie();
  const double h = g.HloubkaJamy;
  const bool own = OwnColours();
  const TColor wall = own ? Settings->BarvaKonstrukce : ColorSleepZadavani;
  const TColor bottom = own ? Settings->BarvaRiruz : ColorSleepZadavani;
  // TlCary is in millimetres of paper and applies to the two wall lines; the excavation bottom
  // gets its own width further down.
  World->SetPenWidth(TUnitsValue{Settings->TlCary, unMM});
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  World->SetPenColor(wall);
  World->LineXY(dfPen, TXYPt{0, 0}, TXYPt{0, h}, true);
  // The embedded part below the excavation bottom.
  World->SetPenStyle(psDot);
  World->LineXY(dfPen, TXYPt{0, h}, TXYPt{0, 1.3 * h}, true);
  // The bottom line doesn't follow the TlCary setting: its width depends on the world's Tag alone.
  World->SetPenWidth(World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld});
  World->SetPenStyle(psSolid);
  World->SetPenColor(bottom);
  const TZar1Faze* stage = Document->GetAktZar1Faze();
  // The bottom line is half as long as the structure is deep, so it keeps its proportion to the
  // wall. A stage with H = 6 gives a line from X = 0 to -3; with no current stage, h = 4 and a
  // zero point 0.5 below the bottom give 4.5 and a line to -2.25.
  const double depth = stage ? stage->GetKonstrukce().H : h + g.HloubkaNulovehoBodu;
  World->LineXY(dfPen, TXYPt{0, h}, TXYPt{-depth / 2, h}, true);
}

std::int32_t TLayer_Zar1_TvarKce::GetDimensionCount(std::int32_t) { return 1; }
// The answer doesn't depend on the settings; DrawItemDimension tests the CelkoveKoty switch
// itself.
bool TLayer_Zar1_TvarKce::IsDimensionShown(std::int32_t, std::int32_t) { return true; }
bool TLayer_Zar1_TvarKce::IsDimensionEditable(std::int32_t, std::int32_t) { return true; }
// The layer keeps ownership of the range object, and the pointer is valid as long as the layer
// lives.
TFloatRangeAttr* TLayer_Zar1_TvarKce::GetDimensionRange(std::int32_t, std::int32_t) { return range_.get(); }
QString TLayer_Zar1_TvarKce::GetDimensionCaption(std::int32_t, std::int32_t) { return QStringLiteral("Hloubka jámy"); }

// An item other than 0 is a caller's error and raises; a missing document is an allowed state and
// reads as 0.
double TLayer_Zar1_TvarKce::GetDimensionValue(std::int32_t Item, std::int32_t) {
  if (Item != 0) RaiseInternalError(kUnit, 1);
  return Document ? Document->GetGeometrie().HloubkaJamy : 0.0;
}

// Writes the depth straight into the geometry and leaves the rest to the panel. LoadControls shows
// the new value with Updating set, so the field's change handler returns at once; ShapeChanged
// then drops the results and repaints.
void TLayer_Zar1_TvarKce::SetDimensionValue(std::int32_t Item, std::int32_t, double Value) {
  if (Item != 0) RaiseInternalError(kUnit, 2);
  if (!Document) return;
  Document->GetGeometrie().HloubkaJamy = Value;
  if (Frame) {
    Frame->LoadControls();
    Frame->ShapeChanged();
  }
}

// Colours the dimension's line and text alike and draws it along the wall from its head to depth
// h, with h as the text.
void TLayer_Zar1_TvarKce::DrawItemDimension(std::int32_t Item, std::int32_t) {
  if (!Document || Item != 0 || !IsDrawn(Settings->CelkoveKoty)) return;
  const TColor colour = OwnColours() ? Settings->BarvaCelkoveKoty : ColorSleepZadavani;
  Dimension()->Attr.Color = colour;
  Dimension()->Attr.Font.Color = colour;
  const double h = Document->GetGeometrie().HloubkaJamy;
  // DrawDimension needs a geometry argument; its content isn't used afterwards.
  TDimensionGeometry g;
  Dimension()->DrawDimension(TXYPt{0, 0}, TXYPt{0, h}, FormatFloatByAttr(Dimension()->AttrFormat(), true, h), 3.0, 0,
                             true, g);
}

// --- TSubForm_Zar1_TvarKce -----------------------------------------------------------------------

TSubForm_Zar1_TvarKce::TSubForm_Zar1_TvarKce(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Zar1_TvarKce"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(455, 190);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* left = new QVBoxLayout;
  layout->addLayout(left);

  GB_TypKce = new QGroupBox(QStringLiteral("Typ konstrukce"), this);
  auto* typ = new QVBoxLayout(GB_TypKce);
  // The member names don't match the captions: RB_PazenaStena means an anchored wall (Kotvena
  // true), RB_StetovaStena an unanchored one.
  RB_PazenaStena = new QRadioButton(QStringLiteral("&Kotvená stěna"), GB_TypKce);
  RB_PazenaStena->setObjectName(QStringLiteral("RB_PazenaStena"));
  RB_StetovaStena = new QRadioButton(QStringLiteral("&Nekotvená stěna"), GB_TypKce);
  RB_StetovaStena->setObjectName(QStringLiteral("RB_StetovaStena"));
  typ->addWidget(RB_PazenaStena);
  typ->addWidget(RB_StetovaStena);
  left->addWidget(GB_TypKce);

  // Builds a number field bound to a quantity and a range. Each field made here reports to
  // FE_HloubkaJamyChangedValue, soil fields included, since StoreControls reads the whole panel
  // anyway.
  auto edit = [this](QWidget* Parent, const char* Name, int Quantity, double Min, double Max) {
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .Range = TFieldRange{Min, Max}});
    e->setFixedWidth(100);
    e->OnChangedValue = [this](TCustomTextEdit*) { FE_HloubkaJamyChangedValue(); };
    return e;
  };
  auto unit = [](QWidget* Parent, const char* Name, int Quantity) {
    auto* l = new QLabel(wermit::BracketedUnit(Quantity), Parent);
    l->setObjectName(QLatin1String(Name));
    return l;
  };
  GB_Hloubka = new QGroupBox(this);
  auto* hloubka = new QGridLayout(GB_Hloubka);
  // Stops the build if the depth's upper limit and the general limit for length fields drift
  // apart.
  static_assert(kZar1HloubkaJamyRange.Max == kMaxFieldLength);
  FE_HloubkaJamy =
      edit(GB_Hloubka, "FE_HloubkaJamy", wermit::kLength, kZar1HloubkaJamyRange.Min, kZar1HloubkaJamyRange.Max);
  IL_U_HloubkaJamy = unit(GB_Hloubka, "IL_U_HloubkaJamy", wermit::kLength);
  hloubka->addWidget(new QLabel(QStringLiteral("Hloubka jámy :"), GB_Hloubka), 0, 0);
  hloubka->addWidget(FE_HloubkaJamy, 0, 1);
  hloubka->addWidget(IL_U_HloubkaJamy, 0, 2);
  left->addWidget(GB_Hloubka);
  left->addStretch();

  GB_Zemina = new QGroupBox(QStringLiteral("Parametry zeminy pod dnem jámy"), this);
  GB_Zemina->setObjectName(QStringLiteral("GB_Zemina"));
  auto* zemina = new QGridLayout(GB_Zemina);
  FE_Fi = edit(GB_Zemina, "FE_Fi", wermit::kAngle, kZar1FiRange.Min, kZar1FiRange.Max);
  FE_gama = edit(GB_Zemina, "FE_gama", wermit::kUnitWeight, kZar1GamaRange.Min, kZar1GamaRange.Max);
  FE_delta_a = edit(GB_Zemina, "FE_delta_a", wermit::kAngle, kZar1DeltaRange.Min, kZar1DeltaRange.Max);
  FE_delta_p = edit(GB_Zemina, "FE_delta_p", wermit::kAngle, kZar1DeltaRange.Min, kZar1DeltaRange.Max);
  IL_U_Fi = unit(GB_Zemina, "IL_U_Fi", wermit::kAngle);
  IL_U_gama = unit(GB_Zemina, "IL_U_gama", wermit::kUnitWeight);
  IL_U_delta_a = unit(GB_Zemina, "IL_U_delta_a", wermit::kAngle);
  IL_U_delta_p = unit(GB_Zemina, "IL_U_delta_p", wermit::kAngle);
  // One row per soil value. The captions hold Czech letters in narrow literals, so they're
  // converted with fromUtf8, and their backslash codes go to a TIndexLabel instead of a plain
  // QLabel.
  const struct {
    const char* caption;
    TFloatEdit* edit;
    QLabel* unit;
  } rows[] = {{"Úhel vnitřního tření            \\Sf\\-\\N", FE_Fi, IL_U_Fi},
              {"Objemová tíha zeminy        \\Sg", FE_gama, IL_U_gama},
              {"Třecí úhel aktivní               \\Sd\\_\\Na", FE_delta_a, IL_U_delta_a},
              {"Třecí úhel pasivní               \\Sd\\_\\Np", FE_delta_p, IL_U_delta_p}};
  int r = 0;
  for (const auto& row : rows) {
    auto* label = new TIndexLabel(GB_Zemina);
    label->SetCaption(QString::fromUtf8(row.caption));
    zemina->addWidget(label, r, 0);
    zemina->addWidget(row.edit, r, 1);
    zemina->addWidget(row.unit, r, 2);
    ++r;
  }
  // The empty fourth column takes the spare width, which keeps caption, field and unit together on
  // the left.
  zemina->setColumnStretch(3, 1);
  layout->addWidget(GB_Zemina, 1);
  // Choosing one button toggles both: one goes off, the other on. Acting on the one that goes on
  // runs the handler once per change.
  for (QRadioButton* b : {RB_PazenaStena, RB_StetovaStena})
    connect(b, &QRadioButton::toggled, this, [this](bool On) {
      if (On) RB_PazenaStenaClick();
    });
}

// The layer would otherwise keep calling a deleted panel from SetDimensionValue. The comparison
// leaves Frame alone when the layer already points to another panel.
TSubForm_Zar1_TvarKce::~TSubForm_Zar1_TvarKce() {
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

// A document of another type makes Document null, and the panel's handlers then do nothing; Base
// still keeps the pointer so that Refresh can repeat the call. UpdateEnabled comes last because it
// reads the radio button that LoadControls sets.
void TSubForm_Zar1_TvarKce::SetDocument(TQLBase* Value) {
  Base = Value;
  Document = dynamic_cast<TZar1Base*>(Value);
  LoadControls();
  UpdateEnabled();
}

void TSubForm_Zar1_TvarKce::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  UpdateEnabled();
  LoadControls();
}

void TSubForm_Zar1_TvarKce::LoadControls() {
  if (!Document) return;
  // Held to the end of the method: setChecked and SetValue below can fire the change handlers,
  // which return while the flag is set.
  const velt::ScopedFlag updatingGuard(Updating);
  TZar1Geometrie& g = Document->GetGeometrie();
  (g.Kotvena ? RB_PazenaStena : RB_StetovaStena)->setChecked(true);
  // The replacement goes into the document's geometry, not just into the field. A stored Gama
  // outside kZar1GamaRange, for instance, becomes 20 there.
  if (!kZar1FiRange.Holds(g.Fi)) g.Fi = 30;
  if (!kZar1GamaRange.Holds(g.Gama)) g.Gama = 20;
  if (!kZar1DeltaRange.Holds(g.DeltaA)) g.DeltaA = 0;
  if (!kZar1DeltaRange.Holds(g.DeltaP)) g.DeltaP = 0;
  const struct {
    TFloatEdit* edit;
    double value;
  } soil[] = {{FE_Fi, g.Fi}, {FE_gama, g.Gama}, {FE_delta_a, g.DeltaA}, {FE_delta_p, g.DeltaP}};
  // For an unanchored wall the soil fields get the unset value while the geometry keeps its
  // numbers: with Fi = 35 stored, LoadControls shows 35 again once the wall is anchored.
  for (const auto& s : soil) s.edit->SetValue(g.Kotvena ? s.value : UnsetDouble());
  FE_HloubkaJamy->SetValue(g.HloubkaJamy);
}

void TSubForm_Zar1_TvarKce::StoreControls() {
  if (!Document) return;
  TZar1Geometrie& g = Document->GetGeometrie();
  g.Kotvena = RB_PazenaStena->isChecked();
  // The soil fields hold no numbers for an unanchored wall, so reading them then would overwrite
  // the values kept in the geometry.
  if (g.Kotvena) {
    const struct {
      TFloatEdit* edit;
      double* value;
    } soil[] = {{FE_Fi, &g.Fi}, {FE_gama, &g.Gama}, {FE_delta_a, &g.DeltaA}, {FE_delta_p, &g.DeltaP}};
    // An empty or disabled field leaves its stored value as it was. isVisibleTo(this) asks whether
    // the field is hidden within the panel, so it also works while the panel itself isn't shown.
    for (const auto& s : soil)
      if (s.edit->isEnabled() && s.edit->isVisibleTo(this) && !s.edit->IsEmpty()) *s.value = s.edit->Value();
  }
  if (!FE_HloubkaJamy->IsEmpty()) g.HloubkaJamy = FE_HloubkaJamy->Value();
}

// Takes the state from the radio button, not from the document, so the button has to be up to date
// before the call. UpdateDataButtons is optional and may be empty.
void TSubForm_Zar1_TvarKce::UpdateEnabled() {
  if (UpdateDataButtons) UpdateDataButtons();
  GB_Zemina->setEnabled(!RB_StetovaStena->isChecked());
}

// Call it after the geometry has been changed. InvalidateResults has to precede Refresh, because
// ItemDraw reads the zero point and the stage's depth, which may change with the invalidation.
void TSubForm_Zar1_TvarKce::ShapeChanged() {
  if (!Document) return;
  if (Layer) Layer->Invalidate();
  Document->InvalidateResults();
  Document->SetModified(true);
  if (Layer) Layer->Refresh();
}

// Stores only the wall type, without StoreControls, since the soil fields may still be blank from
// the unanchored state. UpdateEnabled follows ShapeChanged so that the main window's check sees
// the document after its invalidation; LoadControls then fills or blanks the soil fields.
void TSubForm_Zar1_TvarKce::RB_PazenaStenaClick() {
  if (Updating || !Document) return;
  Document->GetGeometrie().Kotvena = RB_PazenaStena->isChecked();
  ShapeChanged();
  UpdateEnabled();
  LoadControls();
}

// Serves the soil fields as well as the depth. It doesn't reload the controls, so the text being
// typed isn't rewritten under the cursor.
void TSubForm_Zar1_TvarKce::FE_HloubkaJamyChangedValue() {
  if (Updating || !Document) return;
  StoreControls();
  ShapeChanged();
}

// --- TSubForm_NastaveniZar1_TvarKce --------------------------------------------------------------

TSubForm_NastaveniZar1_TvarKce::TSubForm_NastaveniZar1_TvarKce(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniZar1_TvarKce"));
  GB_Konstrukce = new QGroupBox(QStringLiteral("Konstrukce"), this);
  // The page has no layout: the group box is placed by hand and resizeEvent fits its width.
  GB_Konstrukce->setGeometry(4, 4, 300, 170);
  auto* grid = new QGridLayout(GB_Konstrukce);
  auto button = [this](const char* Name) {
    auto* b = new QPushButton(GB_Konstrukce);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [this](const char* Name) {
    auto* c = new QCheckBox(QStringLiteral("Kreslit"), GB_Konstrukce);
    c->setObjectName(QLatin1String(Name));
    // Connected to clicked, not toggled: setChecked in LoadControls doesn't emit clicked, so only
    // the user's action gets to the handler.
    connect(c, &QCheckBox::clicked, this, [this] { CB_CelkoveKotyClick(); });
    return c;
  };
  auto label = [this](const char* Text) { return new QLabel(QString::fromUtf8(Text), GB_Konstrukce); };
  BB_BarvaKonstrukce = button("BB_BarvaKonstrukce");
  CB_CelkoveKoty = check("CB_CelkoveKoty");
  BB_BarvaCelkoveKoty = button("BB_BarvaCelkoveKoty");
  BB_BarvaRiruz = button("BB_BarvaRiruz");
  FE_TlCary = new TFloatEdit(GB_Konstrukce);
  FE_TlCary->setObjectName(QStringLiteral("FE_TlCary"));
  // With no quantity object behind it, the field gets its number of decimals and its range spelled
  // out here.
  QuantityEntry(FE_TlCary, wermit::kLineWidth, {.DecPlaces = 1, .Range = FieldRange(kLineWidthRange)});
  FE_TlCary->setFixedWidth(50);
  FE_TlCary->OnChangedValue = [this](TCustomTextEdit*) { CB_CelkoveKotyClick(); };
  CB_ZnackyBodu = check("CB_ZnackyBodu");
  BB_BarvaZnackyBodu = button("BB_BarvaZnackyBodu");
  CB_PopisBodu = check("CB_PopisBodu");
  BB_BarvaPopisBodu = button("BB_BarvaPopisBodu");
  CB_CislaBodu = check("CB_CislaBodu");
  BB_BarvaCislaBodu = button("BB_BarvaCislaBodu");
  grid->addWidget(label("Konstrukce:"), 0, 0);
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  grid->addWidget(label("Celkové kóty:"), 1, 0);
  grid->addWidget(CB_CelkoveKoty, 1, 1);
  grid->addWidget(BB_BarvaCelkoveKoty, 1, 2);
  grid->addWidget(label("Vuver:"), 2, 0);
  grid->addWidget(BB_BarvaRiruz, 2, 2);
  grid->addWidget(label("Tl. čáry:"), 3, 0);
  grid->addWidget(FE_TlCary, 3, 1);
  grid->addWidget(label("[mm]"), 3, 2);
  // Kept and stored, drawn by nothing of this layer.
  for (QWidget* w : std::initializer_list<QWidget*>{CB_ZnackyBodu, BB_BarvaZnackyBodu, CB_PopisBodu, BB_BarvaPopisBodu,
                                                    CB_CislaBodu, BB_BarvaCislaBodu})
    w->hide();
  // Pairs each button with the setting it edits as a pointer to member, so one handler serves all
  // of them.
  const struct {
    QPushButton* button;
    TColor TNastaveniZar1_TvarKce::*colour;
  } colours[] = {{BB_BarvaKonstrukce, &TNastaveniZar1_TvarKce::BarvaKonstrukce},
                 {BB_BarvaCelkoveKoty, &TNastaveniZar1_TvarKce::BarvaCelkoveKoty},
                 {BB_BarvaZnackyBodu, &TNastaveniZar1_TvarKce::BarvaZnackyBodu},
                 {BB_BarvaPopisBodu, &TNastaveniZar1_TvarKce::BarvaPopisBodu},
                 {BB_BarvaCislaBodu, &TNastaveniZar1_TvarKce::BarvaCislaBodu},
                 {BB_BarvaRiruz, &TNastaveniZar1_TvarKce::BarvaRiruz}};
  for (const auto& c : colours) {
    // Copied for the lambda, because the table is a local that is gone when the button is clicked.
    // The layer's settings are looked up at the click, which lets Setup supply the layer after
    // construction.
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

// Has to be called before the page is of use: without a layer, loading, storing and the button
// handlers return at once.
void TSubForm_NastaveniZar1_TvarKce::Setup(TLayer_Zar1_TvarKce* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniZar1_TvarKce::LoadControls() {
  if (!Layer) return;
  const TNastaveniZar1_TvarKce& s = *Layer->Settings;
  // SetValue on the width field can call its change handler, which would otherwise store the
  // settings and mark the document modified during a mere load.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_CelkoveKoty->setChecked(s.CelkoveKoty.Always);
  CB_ZnackyBodu->setChecked(s.ZnackyBodu.Always);
  CB_PopisBodu->setChecked(s.PopisBodu.Always);
  CB_CislaBodu->setChecked(s.CislaBodu.Always);
  wermit::ShowColour(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  wermit::ShowColour(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  wermit::ShowColour(BB_BarvaZnackyBodu, s.BarvaZnackyBodu);
  wermit::ShowColour(BB_BarvaPopisBodu, s.BarvaPopisBodu);
  wermit::ShowColour(BB_BarvaCislaBodu, s.BarvaCislaBodu);
  wermit::ShowColour(BB_BarvaRiruz, s.BarvaRiruz);
  // LoadControls runs at each paint, so a width still being typed would be replaced by the stored
  // one if the focus weren't checked.
  if (!FE_TlCary->hasFocus()) FE_TlCary->SetValue(s.TlCary);
}

void TSubForm_NastaveniZar1_TvarKce::StoreControls() {
  if (!Layer) return;
  TNastaveniZar1_TvarKce& s = *Layer->Settings;
  // Only the "always" switch belongs to the page; the one for the active layer stays.
  s.CelkoveKoty.Always = CB_CelkoveKoty->isChecked();
  s.ZnackyBodu.Always = CB_ZnackyBodu->isChecked();
  s.PopisBodu.Always = CB_PopisBodu->isChecked();
  s.CislaBodu.Always = CB_CislaBodu->isChecked();
  bool valid = false;
  // Parses the text itself and checks the result before use: "0.5" is stored, while "0", "12" or
  // text that is no number leaves TlCary unchanged.
  const double width = FE_TlCary->TextToValue(FE_TlCary->text(), &valid);
  if (valid && width > 0 && width <= 10) s.TlCary = width;
}

// Invalidate runs while the old settings still apply and Refresh after the new ones are stored.
// Also the handler of the line width field.
void TSubForm_NastaveniZar1_TvarKce::CB_CelkoveKotyClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  StoreControls();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
}

// Colour refers into the layer's settings, so these must outlive the dialog. Layer isn't checked
// here; the button handlers do it before calling.
void TSubForm_NastaveniZar1_TvarKce::EditColour(TColor& Colour) {
  wermit::EditLayerColour(this, *Layer, Colour, Document, [this] { LoadControls(); });
}

// Reloading at each paint picks up settings changed elsewhere. It doesn't set off an endless
// repaint through the colour buttons, because ShowColour sets a style sheet only when it differs.
void TSubForm_NastaveniZar1_TvarKce::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniZar1_TvarKce::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Leaves the 4 pixel margin on both sides: a page 308 wide gives a box of 300. The lower bound
  // of 0 covers pages narrower than the margins.
  GB_Konstrukce->resize(std::max(0, width() - 8), GB_Konstrukce->height());
}
