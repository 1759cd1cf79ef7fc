/*
 * Fills the first page of drawing settings, moves its values to and from the drawing-wide
 * variables and the common settings object, and passes changes on to the views. Setup picks the
 * rows for a program kind and loads the controls; an edit then goes through StoreControls, which
 * writes the whole page back, not just the control that changed. Colours go the other way: the
 * dialog changes the setting itself and LoadControls repaints the buttons from it. The Updating
 * flag keeps the two directions apart, so that loading is not taken for editing. The common layer
 * owns the common settings.
 */
#include "QLZ_NastaveniKresbyUi.h"

#include "Dlg_Barvy.h"
#include "GDEAdmin.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QL_Base.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLViewS.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace velt;

namespace {

constexpr const char* kUnit = "QLZ_NastaveniKresby";

// The lambda runs once during static initialization and is there for its side effects; the bool
// only gives the initializer something to set.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Common::StaticClass());
  // The settings keep the drawing routines' height exaggeration.
  SetHeightExaggerationAccess(&NasobitelVysky, &SetNasobitelVysky);
  return true;
}();

// Where the rows of the first page stand: labels at the given top, edits and buttons 3 pixels
// higher so that their text lines up with the label's.
constexpr int kLabelLeft = 8, kEditLeft = 200, kEditWidth = 80, kUnitLeft = 286;
constexpr int kCheckLeft = 330, kColorLeft = 400, kRowHeight = 21;

// Sets just the height of the edit and the unit label; the edit keeps the x and the size it was
// created with. With Top 45 the label stands at 45 and the edit at 42.
void PlaceRow(QWidget* Label, QWidget* Edit, QWidget* UnitLabel, int Top) {
  Label->setGeometry(kLabelLeft, Top, kEditLeft - kLabelLeft - 4, 17);
  Edit->move(Edit->x(), Top - 3);
  if (UnitLabel) UnitLabel->move(kUnitLeft, Top);
}

// Rows may share a place on the page as long as just one of them is visible. Null entries are
// skipped.
void SetRowVisible(std::initializer_list<QWidget*> Row, bool Visible) {
  for (QWidget* w : Row)
    if (w) w->setVisible(Visible);
}

// The colour is kept in the button's dynamic property "Tag". A button without it reads as 0, so
// the buttons must be filled by LoadControls before StoreControls takes colours from them.
TColor ButtonColor(const QPushButton* Button) { return Button->property("Tag").toInt(); }

}  // namespace

TLayer_Common* LayerCommon = nullptr;

// --- TLayer_Common ---------------------------------------------------------------------------------

TLayer_Common::TLayer_Common(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniCommon>()) {
  // The note stands in the corner of whatever the view shows and adds nothing to the model's extent.
  SetAttributes(Attributes() | laInfinite);
  // The layer stays the owner; this hands over a plain pointer. Common() falls back on the
  // registered settings while LayerCommon is null.
  SetCommonSettings(Settings.get());
}

// The global is cleared only if it still points here, so a layer that has been replaced can be
// destroyed later without unsetting its successor.
TLayer_Common::~TLayer_Common() {
  if (LayerCommon == this) LayerCommon = nullptr;
}

// The kind is read from the frame at each call, so the note follows Setup and goes when Frame
// becomes null.
std::int32_t TLayer_Common::GetItemCount() { return Frame && Frame->ProgramKind == 9 ? 1 : 0; }

void TLayer_Common::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) { DrawHeightExaggeration(*World); }

// --- Paper colour ----------------------------------------------------------------------------------

void ApplyPaperColorToViews(const TSchemaViews& Views) {
  for (TCustomStaticSchemaView* view : Views)
    if (view) view->SetPaperColor(BarvaPozadi);
}

void ApplyPaperColor(const TSchemaViews& Views, TCustomGDESchema* Schema) {
  ApplyPaperColorToViews(Views);
  // Written even without a schema, because this style belongs to the class and not to one drawing.
  TQelLayer::DefaultKotovani().Attr.ColorTextBgr = BarvaPozadi;
  if (!Schema) return;
  for (std::int32_t i = 0; i < Schema->GetLayerCount(); ++i)
    if (auto* layer = dynamic_cast<TGDEDimensionLayer*>(Schema->Layers().GetLayer(i)))
      layer->Dimension()->Attr.ColorTextBgr = BarvaPozadi;
}

// --- TSubForm_NastaveniKresby ----------------------------------------------------------------------

TSubForm_NastaveniKresby::TSubForm_NastaveniKresby(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_NastaveniKresby"));
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromUtf8("Nastavení kresby"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PC_Nastaveni = new QTabWidget(this);
  PC_Nastaveni->setObjectName(QStringLiteral("PC_Nastaveni"));
  layout->addWidget(PC_Nastaveni);
  TS_Globalni = new QWidget;
  TS_Globalni->setObjectName(QStringLiteral("TS_Globalni"));
  // The tab widget takes over the page here, and with it the controls that are created below as
  // its children.
  PC_Nastaveni->addTab(TS_Globalni, QString::fromUtf8("Globální"));
  QWidget* page = TS_Globalni;

  auto label = [page](const char* Name, const char* Text) {
    auto* l = new QLabel(QString::fromUtf8(Text), page);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
  };
  // Callers pass Top 0 where PlaceRow or a later move sets the height. The face shows no colour
  // until LoadControls gives it one.
  auto colorButton = [](const char* Name, QWidget* Parent, int Left, int Top) {
    auto* b = new QPushButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(Left, Top, 40, kRowHeight);
    return b;
  };
  auto unitLabel = [page](const char* Name) {
    auto* l = new TIndexLabel(page);
    l->setObjectName(QString::fromLatin1(Name));
    l->resize(40, 17);
    return l;
  };
  // The quantities of the geotechnical programs, where the program has made them.
  auto floatEdit = [page](const char* Name, int Quantity, TIndexLabel* UnitLabel, std::optional<TFieldRange> Range) {
    auto* e = new TFloatEdit(page);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(kEditLeft, 0, kEditWidth, kRowHeight);
    e->AttrFormat()->SetPlaces(11);
    e->AttrFormat()->SetDecPlaces(2);
    e->AttrRange()->SetAllowEmpty(false);
    QuantityEntry(e, Quantity, {.UnitLabel = UnitLabel, .Range = Range});
    return e;
  };
  auto check = [page](const char* Name) {
    auto* c = new QCheckBox(QStringLiteral("Kreslit"), page);
    c->setObjectName(QString::fromLatin1(Name));
    c->resize(64, 17);
    return c;
  };

  BB_StandardBarev_1 = new QPushButton(QString::fromUtf8("Standardní nast. 1"), page);
  BB_StandardBarev_1->setObjectName(QStringLiteral("BB_StandardBarev_1"));
  BB_StandardBarev_1->setGeometry(kLabelLeft, 8, 140, 25);
  BB_StandardBarev_2 = new QPushButton(QString::fromUtf8("Standardní nast. 2"), page);
  BB_StandardBarev_2->setObjectName(QStringLiteral("BB_StandardBarev_2"));
  BB_StandardBarev_2->setGeometry(kLabelLeft + 148, 8, 140, 25);

  L_BarvaPozadi = label("L_BarvaPozadi", "Barva pozadí :");
  BB_BarvaPozadi = colorButton("BB_BarvaPozadi", page, kEditLeft, 0);
  PlaceRow(L_BarvaPozadi, BB_BarvaPozadi, nullptr, 45);
  L_ColorSleepZadavani = label("L_ColorSleepZadavani", "Barva nezadávaných částí :");
  BB_ColorSleepZadavani = colorButton("BB_ColorSleepZadavani", page, kEditLeft, 0);
  PlaceRow(L_ColorSleepZadavani, BB_ColorSleepZadavani, nullptr, 69);

  L_BarvaPopisu = label("L_BarvaPopisu", "Barva popisů :");
  BB_BarvaPopisu = colorButton("BB_BarvaPopisu", page, kEditLeft, 0);
  // Top 93 is shared by three rows: the label colour, the stretch constant and, once Setup has
  // moved it, the height exaggeration. Setup shows exactly one of them for a given layout.
  PlaceRow(L_BarvaPopisu, BB_BarvaPopisu, nullptr, 93);
  SetRowVisible({L_BarvaPopisu, BB_BarvaPopisu}, false);

  L_KonstantaRoztazeni = label("L_KonstantaRoztazeni", "Konstanta roztažení kresby :");
  SE_KonstantaRoztazeni = new QSpinBox(page);
  SE_KonstantaRoztazeni->setObjectName(QStringLiteral("SE_KonstantaRoztazeni"));
  SE_KonstantaRoztazeni->setRange(5, 25);
  // The signals are connected at the end of the constructor, so this starting value does not reach
  // StoreControls.
  SE_KonstantaRoztazeni->setValue(10);
  SE_KonstantaRoztazeni->setGeometry(kEditLeft, 0, kEditWidth, kRowHeight);
  PlaceRow(L_KonstantaRoztazeni, SE_KonstantaRoztazeni, nullptr, 93);

  L_NasobitelVysky = label("L_NasobitelVysky", "Násobitel výšky :");
  IL_U_NasobitelVysky = unitLabel("IL_U_NasobitelVysky");
  FE_NasobitelVysky = floatEdit("FE_NasobitelVysky", ql_unit::kRatio2, IL_U_NasobitelVysky, kHeightExaggerationRange);
  // A starting place only: the scale step stands at 117 too, and Setup moves this row up to 93
  // when it shows it.
  PlaceRow(L_NasobitelVysky, FE_NasobitelVysky, IL_U_NasobitelVysky, 117);

  L_KrokMeritka = label("L_KrokMeritka", "Krok měřítka :");
  IL_U_KrokMeritka = unitLabel("IL_U_KrokMeritka");
  FE_KrokMeritka = floatEdit("FE_KrokMeritka", ql_unit::kMainLength, IL_U_KrokMeritka,
                              FieldRange(TNastaveniCommon::kKrokMeritkaRange));
  CB_KreslitMeritko = check("CB_KreslitMeritko");
  BB_BarvaMeritka = colorButton("BB_BarvaMeritka", page, kColorLeft, 0);
  L_DeleniMeritka = label("L_DeleniMeritka", "Podrobné dělení měřítka :");
  IE_DeleniMeritka = new TIntEdit(page);
  IE_DeleniMeritka->setObjectName(QStringLiteral("IE_DeleniMeritka"));
  IE_DeleniMeritka->setGeometry(kEditLeft, 0, kEditWidth, kRowHeight);
  // StoreControls tests the same range again, so the entry and the stored setting agree on the
  // limits.
  IntegerEntry(IE_DeleniMeritka, TNastaveniCommon::kDeleniMeritkaRange, {.Places = 5});
  IL_U_DeleniMeritka = unitLabel("IL_U_DeleniMeritka");
  IL_U_DeleniMeritka->SetCaption(QStringLiteral("[-]"));
  L_SrovRovina = label("L_SrovRovina", "Srov. rovina :");
  IL_U_SrovRovina = unitLabel("IL_U_SrovRovina");
  FE_SrovRovina = floatEdit("FE_SrovRovina", ql_unit::kMainLength, IL_U_SrovRovina, std::nullopt);
  CB_KreslitSrovRovina = check("CB_KreslitSrovRovina");
  BB_BarvaSrovRovina = colorButton("BB_BarvaSrovRovina", page, kColorLeft, 0);
  PlaceRow(L_KrokMeritka, FE_KrokMeritka, IL_U_KrokMeritka, 117);
  PlaceRow(L_DeleniMeritka, IE_DeleniMeritka, IL_U_DeleniMeritka, 141);
  PlaceRow(L_SrovRovina, FE_SrovRovina, IL_U_SrovRovina, 165);
  // The extra controls of a row follow PlaceRow's offsets by hand: the check box at the label's
  // 117, the colour button 3 pixels higher at 114. The box is 64 wide and ends at 394, just before
  // the button at 400.
  CB_KreslitMeritko->move(kCheckLeft, 117);
  BB_BarvaMeritka->move(kColorLeft, 114);
  CB_KreslitSrovRovina->move(kCheckLeft, 165);
  BB_BarvaSrovRovina->move(kColorLeft, 162);
  SetRowVisible({L_KrokMeritka, FE_KrokMeritka, IL_U_KrokMeritka, CB_KreslitMeritko, BB_BarvaMeritka,
                 L_DeleniMeritka, IE_DeleniMeritka, IL_U_DeleniMeritka, L_SrovRovina, FE_SrovRovina,
                 IL_U_SrovRovina, CB_KreslitSrovRovina, BB_BarvaSrovRovina},
                false);

  GB_BarvaVystupu = new QGroupBox(QString::fromUtf8("Textový výstup na obrazovku"), page);
  GB_BarvaVystupu->setObjectName(QStringLiteral("GB_BarvaVystupu"));
  // This overlaps the scale rows, which begin at 117. The two are not shown together: the group
  // belongs to some kinds of the default layout, the scale rows to the kTwoD layout.
  GB_BarvaVystupu->setGeometry(kLabelLeft, 120, 260, 100);
  // Button and Label are references to the members, which the call fills in. The group box must
  // exist already, since it becomes the parent of both.
  auto groupRow = [this](const char* Name, const char* Text, int Top, QPushButton*& Button, QLabel*& Label) {
    Label = new QLabel(QString::fromUtf8(Text), GB_BarvaVystupu);
    Label->setObjectName(QString::fromLatin1(Name) + QStringLiteral("_Label"));
    Label->setGeometry(8, Top, 190, 17);
    Button = new QPushButton(GB_BarvaVystupu);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setGeometry(204, Top - 3, 40, kRowHeight);
  };
  groupRow("BB_ColorTextVystupuOther", "Prostý text (komentář) :", 24, BB_ColorTextVystupuOther,
           L_ColorTextVystupuOther);
  groupRow("BB_ColorTextVystupuGreen", "Vyhovující výsledné hodnoty :", 48, BB_ColorTextVystupuGreen,
           L_ColorTextVystupuGreen);
  groupRow("BB_ColorTextVystupuRed", "Nevyhovující výsledné hodnoty :", 72, BB_ColorTextVystupuRed,
           L_ColorTextVystupuRed);
  GB_BarvaVystupu->hide();

  connect(BB_StandardBarev_1, &QPushButton::clicked, this, [this] { BB_StandardBarevClick(1); });
  connect(BB_StandardBarev_2, &QPushButton::clicked, this, [this] { BB_StandardBarevClick(2); });
  // The handler gets the drawing-wide variable itself, so the dialog's result lands in the setting
  // without passing through the button.
  connect(BB_BarvaPozadi, &QPushButton::clicked, this, [this] { EditDrawingWideColor(BarvaPozadi); });
  connect(BB_ColorSleepZadavani, &QPushButton::clicked, this, [this] { EditDrawingWideColor(ColorSleepZadavani); });
  connect(BB_ColorTextVystupuOther, &QPushButton::clicked, this,
          [this] { EditDrawingWideColor(ColorTextVystupuOther); });
  connect(BB_ColorTextVystupuGreen, &QPushButton::clicked, this,
          [this] { EditDrawingWideColor(ColorTextVystupuGreen); });
  connect(BB_ColorTextVystupuRed, &QPushButton::clicked, this, [this] { EditDrawingWideColor(ColorTextVystupuRed); });
  // The settings are looked up at the click and not captured here, because the object belongs to
  // the layer and may not be there yet when the frame is built. Without settings the click does
  // nothing.
  connect(BB_BarvaMeritka, &QPushButton::clicked, this, [this] {
    if (TNastaveniCommon* c = Common()) EditCommonColor(c->BarvaMeritka);
  });
  connect(BB_BarvaPopisu, &QPushButton::clicked, this, [this] {
    if (TNastaveniCommon* c = Common()) EditCommonColor(c->BarvaPopisu);
  });
  connect(BB_BarvaSrovRovina, &QPushButton::clicked, this, [this] {
    if (TNastaveniCommon* c = Common()) EditCommonColor(c->BarvaSrovRovina);
  });
  connect(SE_KonstantaRoztazeni, &QSpinBox::valueChanged, this, [this] { SE_KonstantaRoztazeniChange(); });
  FE_NasobitelVysky->OnChangedValue = [this](TCustomTextEdit*) { FE_NasobitelVyskyChangedValue(); };
  FE_KrokMeritka->OnChangedValue = [this](TCustomTextEdit*) { FE_KrokMeritkaChangedValue(); };
  // The scale and reference-plane controls share one handler, since StoreControls writes the whole
  // page whichever of them changed.
  IE_DeleniMeritka->OnChangedValue = [this](TCustomTextEdit*) { FE_KrokMeritkaChangedValue(); };
  FE_SrovRovina->OnChangedValue = [this](TCustomTextEdit*) { FE_KrokMeritkaChangedValue(); };
  connect(CB_KreslitMeritko, &QCheckBox::toggled, this, [this] { FE_KrokMeritkaChangedValue(); });
  connect(CB_KreslitSrovRovina, &QCheckBox::toggled, this, [this] { FE_KrokMeritkaChangedValue(); });
}

// Without this the layer would go on reading ProgramKind from a destroyed frame. A layer that
// already points to another frame is left alone.
TSubForm_NastaveniKresby::~TSubForm_NastaveniKresby() {
  if (LayerCommon && LayerCommon->Frame == this) LayerCommon->Frame = nullptr;
}

void TSubForm_NastaveniKresby::Setup(TCustomGDESchema* ASchema, TNastaveniDesktop* ADesktop, TQLBase* ADocument,
                                     std::int32_t AProgramKind) {
  // Held to the end of Setup, so a control that reports a change while the page is being laid out
  // stores nothing.
  const velt::ScopedFlag updatingGuard(Updating);
  Schema = ASchema;
  Desktop = ADesktop;
  Document = ADocument;
  ProgramKind = AProgramKind;

  // kDefault shows the stretch constant, kTwoD the exaggeration with the scale and reference-plane
  // rows, kNoStretchNoExaggeration the label colour and kExaggerationOnly the exaggeration alone.
  // The paper colour and the colour of parts not being entered stay visible in all four.
  enum { kDefault, kTwoD, kNoStretchNoExaggeration, kExaggerationOnly } layout;
  bool screenTexts = false;
  switch (AProgramKind) {
    case 1: case 2: case 3: case 7: case 8: case 10: case 11: case 15: case 18: case 21: case 25: case 26:
      layout = kDefault;
      break;
    case 4: case 5: case 20:
      layout = kDefault;
      // These kinds have the rows of the default layout and, below them, the group with the
      // colours of the text output.
      screenTexts = true;
      break;
    case 9: case 12: case 14: case 17: case 19: case 22:
      layout = kTwoD;
      break;
    case 16:
      layout = kNoStretchNoExaggeration;
      break;
    case 27:
      layout = kExaggerationOnly;
      break;
    default:
      RaiseInternalError(kUnit, 1);
  }
  const bool stretch = layout == kDefault;
  const bool exaggeration = layout == kTwoD || layout == kExaggerationOnly;
  SetRowVisible({L_KonstantaRoztazeni, SE_KonstantaRoztazeni}, stretch);
  SetRowVisible({L_NasobitelVysky, FE_NasobitelVysky, IL_U_NasobitelVysky}, exaggeration);
  // The exaggeration row takes the place of the hidden stretch row.
  if (exaggeration) PlaceRow(L_NasobitelVysky, FE_NasobitelVysky, IL_U_NasobitelVysky, 93);
  SetRowVisible({L_KrokMeritka, FE_KrokMeritka, IL_U_KrokMeritka, CB_KreslitMeritko, BB_BarvaMeritka,
                 L_DeleniMeritka, IE_DeleniMeritka, IL_U_DeleniMeritka, L_SrovRovina, FE_SrovRovina,
                 IL_U_SrovRovina, CB_KreslitSrovRovina, BB_BarvaSrovRovina},
                layout == kTwoD);
  GB_BarvaVystupu->setVisible(screenTexts);
  SetRowVisible({L_BarvaPopisu, BB_BarvaPopisu}, layout == kNoStretchNoExaggeration);
  // Comes last because Common() and the drawing-wide variables supply the values for the rows just
  // chosen; hidden controls are loaded as well, since StoreControls reads them too.
  LoadControls();
}

void TSubForm_NastaveniKresby::InsertPage(const QString& Caption, QWidget* Form) {
  auto* sheet = new QWidget;
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  // Changing the parent hides a widget in Qt, hence the show at the end. The flags are reset to
  // Qt::Widget so that a form built as a window of its own is embedded as a plain child.
  Form->setParent(sheet);
  Form->setWindowFlags(Qt::Widget);
  layout->addWidget(Form);
  PC_Nastaveni->addTab(sheet, Caption);
  Form->show();
}

// May return null when there is neither a layer nor registered settings, so callers test the
// result.
TNastaveniCommon* TSubForm_NastaveniKresby::Common() const {
  return LayerCommon ? LayerCommon->Settings.get() : CommonSettings();
}

void TSubForm_NastaveniKresby::LoadControls() {
  // setValue and setChecked send change signals. Without the flag the first of them would run
  // StoreControls and write controls not loaded yet over the settings.
  const velt::ScopedFlag updatingGuard(Updating);
  SE_KonstantaRoztazeni->setValue(KonstantaRoztazeni);
  SetColorButtonGlyph(BB_BarvaPozadi, BarvaPozadi);
  SetColorButtonGlyph(BB_ColorSleepZadavani, ColorSleepZadavani);
  SetColorButtonGlyph(BB_ColorTextVystupuOther, ColorTextVystupuOther);
  SetColorButtonGlyph(BB_ColorTextVystupuGreen, ColorTextVystupuGreen);
  SetColorButtonGlyph(BB_ColorTextVystupuRed, ColorTextVystupuRed);
  FE_NasobitelVysky->SetValue(HeightExaggeration());
  if (const TNastaveniCommon* c = Common()) {
    FE_KrokMeritka->SetValue(c->KrokMeritka);
    IE_DeleniMeritka->SetValue(c->DeleniMeritka);
    FE_SrovRovina->SetValue(c->SrovRovina);
    // Of the drawing condition only Always is shown here, and StoreControls writes back only that.
    CB_KreslitMeritko->setChecked(c->KreslitMeritko.Always);
    CB_KreslitSrovRovina->setChecked(c->KreslitSrovRovina.Always);
    SetColorButtonGlyph(BB_BarvaMeritka, c->BarvaMeritka);
    SetColorButtonGlyph(BB_BarvaSrovRovina, c->BarvaSrovRovina);
    SetColorButtonGlyph(BB_BarvaPopisu, c->BarvaPopisu);
  }
}

void TSubForm_NastaveniKresby::StoreControls() {
  // Stops the signals that LoadControls and Setup cause from being stored as if the user had made
  // the change.
  if (Updating) return;
  // The narrowing loses nothing, as the spin box is limited to 5 to 25.
  KonstantaRoztazeni = static_cast<std::int16_t>(SE_KonstantaRoztazeni->value());
  BarvaPozadi = ButtonColor(BB_BarvaPozadi);
  ColorSleepZadavani = ButtonColor(BB_ColorSleepZadavani);
  ColorTextVystupuOther = ButtonColor(BB_ColorTextVystupuOther);
  ColorTextVystupuGreen = ButtonColor(BB_ColorTextVystupuGreen);
  ColorTextVystupuRed = ButtonColor(BB_ColorTextVystupuRed);
  // An edit hands on only a value its range lets through; one being typed in may not yet hold one.
  auto valid = [](const TFloatEdit* Edit, double& V) {
    bool ok = false;
    // Takes the text as it stands in the edit. Text that is no number, or a number outside the
    // limits, leaves the setting at its previous value; the limits themselves are accepted.
    V = Edit->TextToValue(Edit->text(), &ok);
    return ok && V >= Edit->AttrRange()->Min() && V <= Edit->AttrRange()->Max();
  };
  double v = 0;
  if (valid(FE_NasobitelVysky, v)) SetHeightExaggeration(v);
  if (TNastaveniCommon* c = Common()) {
    if (valid(FE_KrokMeritka, v)) c->KrokMeritka = v;
    if (valid(FE_SrovRovina, v)) c->SrovRovina = v;
    // A division outside the range is passed over in the same way, and the old one stays.
    if (const std::int32_t n = IE_DeleniMeritka->Value(); TNastaveniCommon::kDeleniMeritkaRange.Holds(n)) c->DeleniMeritka = n;
    c->KreslitMeritko.Always = CB_KreslitMeritko->isChecked();
    c->KreslitSrovRovina.Always = CB_KreslitSrovRovina->isChecked();
    c->BarvaMeritka = ButtonColor(BB_BarvaMeritka);
    c->BarvaSrovRovina = ButtonColor(BB_BarvaSrovRovina);
    c->BarvaPopisu = ButtonColor(BB_BarvaPopisu);
  }
  // Done for a changed number as well, because the colours were written back along with it.
  ApplyPaperColorToAll();
  SetModified();
}

// Views also get the dimension text background through Schema, whereas PaperViews take the paper
// colour alone. The 3-D views are told not to fit, so a change of colour keeps what they show.
void TSubForm_NastaveniKresby::ApplyPaperColorToAll() {
  ApplyPaperColor(Views, Schema);
  ApplyPaperColorToViews(PaperViews);
  if (Views3D) Views3D(false);
}

void TSubForm_NastaveniKresby::RefreshViews() {
  // A view that is null, has no schema or has one that is not a TAbstractSchema is skipped.
  // PaperViews are not part of this loop.
  for (TCustomStaticSchemaView* view : Views)
    if (auto* schema = view ? dynamic_cast<TAbstractSchema*>(view->Schema()) : nullptr) schema->Refresh();
  if (Views3D) Views3D(false);
}

void TSubForm_NastaveniKresby::SetModified() {
  if (Document) Document->SetModified(true);
}

void TSubForm_NastaveniKresby::showEvent(QShowEvent* Event) {
  // The settings may have changed while the frame was hidden, so the controls are read afresh
  // before it appears.
  LoadControls();
  QWidget::showEvent(Event);
}

void TSubForm_NastaveniKresby::SE_KonstantaRoztazeniChange() {
  if (Updating) return;
  // The limits repeat the range set in the constructor. Setting a value equal to the present one
  // sends no signal in Qt, so the handler does not call itself.
  SE_KonstantaRoztazeni->setValue(std::clamp(SE_KonstantaRoztazeni->value(), 5, 25));
  StoreControls();
  RefreshViews();
}

void TSubForm_NastaveniKresby::FE_NasobitelVyskyChangedValue() {
  // LoadControls sets this edit too, and loading must not start a rebuild of the view's world.
  if (Updating) return;
  StoreControls();
  // Every y on the canvas changed: the whole model must stay in sight.
  if (!Views.empty() && Views.front() && Views.front()->Schema())
    Views.front()->Schema()->ReinitializeWorld(Views.front()->GetWorld());
}

void TSubForm_NastaveniKresby::FE_KrokMeritkaChangedValue() {
  if (Updating) return;
  StoreControls();
  RefreshViews();
}

// StoreControls is not used here: the button still carries the old colour and would write it over
// the one just chosen. LoadControls therefore comes first. Cancelling leaves before anything is
// touched.
void TSubForm_NastaveniKresby::EditDrawingWideColor(TColor& Color) {
  if (!ExecuteDlgBarva(Color, this)) return;
  LoadControls();
  ApplyPaperColorToAll();
  SetModified();
}

// Color lies inside the object returned by Common(), which must stay alive while the dialog is
// open. The views are refreshed besides, because these colours belong to drawn items and not to
// the paper.
void TSubForm_NastaveniKresby::EditCommonColor(TColor& Color) {
  if (!ExecuteDlgBarva(Color, this)) return;
  LoadControls();
  ApplyPaperColorToAll();
  SetModified();
  RefreshViews();
}

// The order matters: the buttons are loaded only after the drawing-wide colours have taken the
// scheme, otherwise they would show the old colours and the next StoreControls would write those
// back.
void TSubForm_NastaveniKresby::BB_StandardBarevClick(std::int32_t Scheme) {
  if (Desktop) Desktop->NotifyAll(Scheme);
  SetDrawingWideColors(Scheme);
  LoadControls();
  ApplyPaperColorToAll();
  for (TCustomStaticSchemaView* view : Views)
    if (view && view->Schema()) view->Schema()->ReinitializeWorld(view->GetWorld());
  // The paper colour has already gone to the 3-D views without fitting; this second call fits them
  // to their scenes, in step with the worlds reinitialized above.
  if (Views3D) Views3D(true);
  SetModified();
}
