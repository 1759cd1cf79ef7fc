/*
 * Holds the items and windows of the input and result desktops: the drawing views, the table
 * window and the two desktops with their default layout. An item carries what is saved with the
 * job, and its window reads and changes that item, so a window can be closed and made again from
 * it. In a result view a selector's handler calls a setter, the setter stores the value and calls
 * RefreshView, and that brings the selectors, number formats, levels, extremes and drawing into
 * line with the settings. The views reach the main window, and through it the model and the entry
 * administrator, by one global pointer that may be null. The Updating flag keeps RefreshView's own
 * changes to the selectors from coming back as choices of the user.
 */
#include "DS_Desktop.h"
#include "DS_Form_HodnotaVBode.h"
#include "DS_Form_HodnotyNaLinii.h"

#include "DS_Data.h"
#include "DS_Form_Main.h"
#include "DS_Form_ChildScale.h"
#include "DS_RozsahModelu.h"
#include "DS_Kombinace.h"
#include "DS_Obalka.h"
#include "DS_Color.h"
#include "DS_Dlg_NastaveniKresby.h"
#include "DS_Options.h"
#include "DS_Selectors.h"
#include "RCSettings.h"
#include "DS_Units.h"
#include "HXMath.h"
#include "ScopedFlag.h"
#include "VGLSkala.h"
#include "DS_ZatStav.h"
#include "DS_Texts.h"
#include "DS_Const.h"
#include "FZatStav.h"
#include "RCCtrls.h"
#include "RCToolbarRows.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "VGLViewD.h"
#include "WRStream.h"

#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velt::plate {

namespace {

constexpr char kTablesUnit[] = "DS_Form_Tables";
// Not owned here. It is null while no main window is set, so code that can run then, such as
// destructors, has to test MainWindowOf() first.
TForm_Main* g_main = nullptr;
// The number in the next view's caption. The item constructors take it and count on, so an item
// built in order to be loaded uses up a number too.
std::int32_t g_preCounter = 1;
std::int32_t g_postCounter = 1;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Two integers and seven doubles without a version number of their own; the version written by
// TItem_Child covers them. ReadSavedView must take them in the same order.
void WriteSavedView(TStream& Stream, const TSavedView& View) {
  WriteInteger(Stream, View.AxisModeA);
  WriteInteger(Stream, View.AxisModeB);
  WriteDouble(Stream, View.Rect.X1);
  WriteDouble(Stream, View.Rect.Y1);
  WriteDouble(Stream, View.Rect.X2);
  WriteDouble(Stream, View.Rect.Y2);
  WriteDouble(Stream, View.Centre.X);
  WriteDouble(Stream, View.Centre.Y);
  WriteDouble(Stream, View.Scale);
}

TSavedView ReadSavedView(TStream& Stream) {
  TSavedView view;
  view.AxisModeA = ReadInteger(Stream);
  view.AxisModeB = ReadInteger(Stream);
  view.Rect.X1 = ReadDouble(Stream);
  view.Rect.Y1 = ReadDouble(Stream);
  view.Rect.X2 = ReadDouble(Stream);
  view.Rect.Y2 = ReadDouble(Stream);
  view.Centre.X = ReadDouble(Stream);
  view.Centre.Y = ReadDouble(Stream);
  view.Scale = ReadDouble(Stream);
  return view;
}

// The colour scale of a result view: its layers answered from the view's item and the colour set
// in use.
TCustomStaticSchema* MakeScaleSchema(TForm_Child& Form) {
  // The handlers keep a reference to the view and ask for its item and the main window at each
  // call, so the scale follows the present settings and colour set without being built again. With
  // either missing, the layers get attributes 0 or no items.
  auto* schema = new TStaticSchema(&Form);
  schema->OnGetLayerCount = [](TCustomStaticSchema*, std::int32_t& Count) { Count = 3; };
  schema->OnGetLayerAttributes = [&Form](TCustomStaticSchema*, std::int32_t, TLayerAttributes& Attributes) {
    TForm_Main* main = MainWindowOf();
    TItem_Post* item = Form.PostItem();
    Attributes = main && item ? ScaleLayerAttributes(main->ProcessorMode == 2, *item->Settings) : 0;
  };
  schema->OnGetItemCount = [&Form](TCustomStaticSchema*, std::int32_t Layer, std::int32_t& Count) {
    TItem_Post* item = Form.PostItem();
    Count = item ? ScaleItemCount(*item, Layer) : 0;
  };
  schema->OnItemDraw = [&Form](TCustomStaticSchema*, TWorld* World, std::int32_t Layer, std::int32_t Index,
                               const TXYRect&) {
    TForm_Main* main = MainWindowOf();
    TItem_Post* item = Form.PostItem();
    if (main && item && main->ColorSets) DrawScaleItem(*World, *item, main->ColorSets->ActiveColorSet(), Layer, Index);
  };
  schema->OnInitializeWorld = [](TCustomStaticSchema*, TWorld* World) { InitializeScaleWorld(*World); };
  return schema;
}

}  // namespace

TForm_Main* MainWindowOf() { return g_main; }
void SetMainWindowOf(TForm_Main* Window) { g_main = Window; }

// Starts the numbering of all four kinds of numbered windows over, the point and line-value
// windows included, so that their captions begin at 1 together.
void ResetViewCounters() {
  g_preCounter = 1;
  g_postCounter = 1;
  ResetPointWindowCounter();
  ResetLineValuesCounter();
}

// --- Items ------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TItem_Child, TDesktopItem)
VELT_DEFINE_CLASS(TItem_Pre, TItem_Child)
VELT_DEFINE_CLASS(TItem_Post, TItem_Child)
VELT_DEFINE_CLASS(TItem_Tables, TDesktopItem)

void TItem_Child::Load(TStream& Stream, std::int32_t Context) {
  // Each class of the chain reads its base's part, then its own version number, then its fields.
  // Store writes in the same order, and a field added to one of them alone would shift everything
  // that follows in the stream.
  TDesktopItem::Load(Stream, Context);
  ReadVersion(Stream, 0);
  ViewSaved = ReadBoolean(Stream);
  // Read even when ViewSaved is false, because Store writes the record in either case.
  SavedView = ReadSavedView(Stream);
}

void TItem_Child::Store(TStream& Stream, std::int32_t Context) const {
  TDesktopItem::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, ViewSaved);
  WriteSavedView(Stream, SavedView);
}

void TItem_Child::SaveFormState(TDesktopForm* Form) {
  auto* child = dynamic_cast<TForm_Child*>(Form);
  // A view that has not yet been given a mapping has nothing worth recording; the item then keeps
  // the record it had.
  if (!child || !child->ViewInitialised || !child->SchemaView) return;
  TWorld* world = child->SchemaView->GetWorld();
  if (!world) return;
  TSavedView now;
  world->GetCentreAndScale(now.Centre, now.Scale, now.AxisModeA, now.AxisModeB);
  now.Rect = world->GetWorldRect();
  // A view shown as it was recorded keeps its record, whether it was read with the job or written
  // at a save or a comparison before. A view that changed size keeps its centre through the
  // mapping's arithmetic, which may lose a last digit each time: a centre within a pixel of the
  // recorded one shows the same picture, and writing it back would let the saved view creep from
  // one opening to the next, and mark a job nobody changed.
  const auto close = [](double A, double B) { return std::abs(A - B) <= 1e-9 * std::max({1.0, std::abs(A), std::abs(B)}); };
  const double pixel = world->PixelsToWorldLengthD(1.0);
  // The rectangle is left out of the comparison, since it changes with the window's size while
  // centre and scale stay. The scale may differ by one part in 1e9. With a pixel of 0.02 world
  // units, a recorded centre X of 3.00 is kept for a present 3.015 but replaced for 3.03.
  if (ViewSaved && now.AxisModeA == SavedView.AxisModeA && now.AxisModeB == SavedView.AxisModeB &&
      close(now.Scale, SavedView.Scale) && std::abs(now.Centre.X - SavedView.Centre.X) < pixel &&
      std::abs(now.Centre.Y - SavedView.Centre.Y) < pixel)
    return;
  SavedView = now;
  ViewSaved = true;
}

TItem_Pre::TItem_Pre() : Settings(std::make_unique<TPreprocessorSettings>()) {
  SetCaption(Q("Zadávání %1").arg(g_preCounter++));
}

void TItem_Pre::Load(TStream& Stream, std::int32_t Context) {
  TItem_Child::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // The view uses Settings without testing it, so a stream that holds no settings object is
  // refused here instead of giving an item that fails later.
  Settings = ReadObjectAs<TPreprocessorSettings>(Stream, Context);
  if (!Settings) throw EReadError("Chyba čtení: okno zadávání bez nastavení");
}

void TItem_Pre::Store(TStream& Stream, std::int32_t Context) const {
  TItem_Child::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteObject(Stream, Settings.get(), Context);
}

// The two number formats and the levels are not part of the stream. They start from defaults here
// and RefreshView fills them from the units and the results.
TItem_Post::TItem_Post()
    : Settings(std::make_unique<TPostprocessorSettings>()),
      ValueFormat(NewDefaultFloatFormat()),
      DirectionFormat(NewDefaultFloatFormat()) {
  SetCaption(Q("Výsledky %1").arg(g_postCounter++));
  ArrangeOrder = 1;
  SetProportion(3, 2);
}

void TItem_Post::Load(TStream& Stream, std::int32_t Context) {
  TItem_Child::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Settings = ReadObjectAs<TPostprocessorSettings>(Stream, Context);
  if (!Settings) throw EReadError("Chyba čtení: okno výsledků bez nastavení");
  // Saved as well, so that a view stored before it was given a result still gets its default one
  // when it is opened later.
  NeedsDefaultResult = ReadBoolean(Stream);
}

void TItem_Post::Store(TStream& Stream, std::int32_t Context) const {
  TItem_Child::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteObject(Stream, Settings.get(), Context);
  WriteBoolean(Stream, NeedsDefaultResult);
}

// The four lists belong together but not every area mode fills all of them: fills come with
// iso-areas, widths with iso-lines. Clearing them together keeps entries of the former mode from
// being drawn with the new levels.
void TItem_Post::ClearLevels() {
  Levels.clear();
  LevelColors.clear();
  LevelFills.clear();
  LevelWidths.clear();
}

TItem_Tables::TItem_Tables() { SetCaption(Q("Tabulky")); }

void TItem_Tables::Load(TStream& Stream, std::int32_t Context) {
  TDesktopItem::Load(Stream, Context);
  ReadVersion(Stream, 0);
}

void TItem_Tables::Store(TStream& Stream, std::int32_t Context) const {
  TDesktopItem::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

// --- Views ------------------------------------------------------------------------------------------

VELT_DEFINE_DESKTOP_FORM(TForm_Child)

TForm_Child::TForm_Child(QWidget* Owner) : TDesktopForm(Owner) {
  setObjectName(QStringLiteral("Form_Child"));
  setMinimumSize(487, 94);
  auto* host = new QWidget(this);
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  TForm_Main* owner = MainWindowOf();
  // Decided once, while the window is made: the bars, the scale and the extremes exist only in a
  // result view made in processor mode 2. PostItem() is asked already here, so the item has to be
  // attached to the window before this constructor runs.
  const bool results = owner && owner->ProcessorMode == 2 && PostItem();
  if (results) {
    auto* bars = new QWidget(host);
    bars->setObjectName(QStringLiteral("TD_Top"));
    // The bars wrap into further rows in a narrow view rather than fold their drop-downs away.
    auto* row = new TToolbarRows(bars);
    auto drop = [&](QToolBar* Bar, const char* Label, const char* Name, const char* Hint, int Width) {
      Bar->addWidget(new QLabel(Q(Label), Bar));
      auto* d = new TCustomDropDown(Bar);
      d->setObjectName(QString::fromLatin1(Name));
      d->setToolTip(Q(Hint));
      d->setMinimumWidth(Width);
      Bar->addWidget(d);
      return d;
    };
    TP_ZatPripad = new QToolBar(Q("Zatěžovací případ"), bars);
    TP_ZatPripad->setObjectName(QStringLiteral("TP_ZatPripad"));
    CX_Zatizeni = drop(TP_ZatPripad, " Výsledky: ", "CX_Zatizeni", "Výběr zatěžovacího případu", 110);
    TP_Plosne = new QToolBar(Q("Plošné zobrazení"), bars);
    TP_Plosne->setObjectName(QStringLiteral("TP_Plosne"));
    CX_Plosne = drop(TP_Plosne, " Plošné: ", "CX_Plosne", "Způsob plošného zobrazení výsledků", 90);
    CX_Hodnoty = drop(TP_Plosne, " Hodnoty: ", "CX_Hodnoty", "Způsob zobrazení hodnot výsledků", 100);
    CX_Velicina = drop(TP_Plosne, " Veličina: ", "CX_Velicina", "Výběr zobrazované veličiny", 70);
    TP_Reakce = new QToolBar(Q("Reakce"), bars);
    TP_Reakce->setObjectName(QStringLiteral("TP_Reakce"));
    TP_Reakce->addWidget(new QLabel(Q(" Reakce: "), TP_Reakce));
    struct TReakceButton {
      const char* Name;
      const char* Caption;
      const char* Hint;
    };
    // The order is the bit order of the stored reaction flags: button 0 is bit 1, button 3 is bit
    // 8. RefreshView also relies on the first three being the node reactions and the other four
    // the line reactions.
    static constexpr std::array<TReakceButton, 7> reakce{{
        {"TB_Sty_Pz", "Pz", "Silová svislá reakce ve styčnících"},
        {"TB_Sty_Mx", "Mx", "Momentová reakce okolo X ve styčnících"},
        {"TB_Sty_My", "My", "Momentová reakce okolo Y ve styčnících"},
        {"TB_Lin_Pz", "pz", "Silová svislá reakce na liniích"},
        {"TB_Lin_Mt", "mt", "Momentová tečná reakce na liniích"},
        {"TB_Lin_SumaPz", "Spz", "Sumy svislých reakcí na liniích"},
        {"TB_Lin_SumaMt", "Smt", "Sumy momentových reakcí na liniích"},
    }};
    for (std::size_t i = 0; i < reakce.size(); ++i) {
      auto* b = new QToolButton(TP_Reakce);
      b->setObjectName(QString::fromLatin1(reakce[i].Name));
      b->setText(Q(reakce[i].Caption));
      b->setToolTip(Q(reakce[i].Hint));
      b->setCheckable(true);
      TP_Reakce->addWidget(b);
      TB_Reakce[i] = b;
      connect(b, &QToolButton::clicked, this, [this] {
        if (Updating) return;
        // The flags are put together anew from all seven buttons. With Pz (button 0) and pz
        // (button 3) down, the result is 1 | 8 = 9.
        std::uint8_t bits = 0;
        for (std::size_t k = 0; k < TB_Reakce.size(); ++k)
          if (TB_Reakce[k]->isChecked()) bits |= static_cast<std::uint8_t>(1u << k);
        SetReactionFlags(bits);
      });
    }
    TP_Smery = new QToolBar(Q("Směry"), bars);
    TP_Smery->setObjectName(QStringLiteral("TP_Smery"));
    TP_Smery->addWidget(new QLabel(Q(" Směr: "), TP_Smery));
    TB_SmeryPopis = new QToolButton(TP_Smery);
    TB_SmeryPopis->setObjectName(QStringLiteral("TB_SmeryPopis"));
    TB_SmeryPopis->setText(QStringLiteral("P"));
    TB_SmeryPopis->setToolTip(Q("Popisy zobrazení směrů"));
    TB_SmeryPopis->setCheckable(true);
    TP_Smery->addWidget(TB_SmeryPopis);
    connect(TB_SmeryPopis, &QToolButton::clicked, this, [this](bool Down) {
      if (!Updating) SetDirectionLabels(Down);
    });
    CX_Smery = drop(TP_Smery, "", "CX_Smery", "Způsob a veličiny zobrazení směrů", 110);
    CX_Smery->OnChange = [this](TCustomDropDown* D) {
      if (!Updating) SetDirectionsMode(D->ItemIndex());
    };
    row->addWidget(TP_ZatPripad);
    row->addWidget(TP_Plosne);
    row->addWidget(TP_Reakce);
    row->addWidget(TP_Smery);
    layout->addWidget(bars);
    CX_Zatizeni->OnChange = [this](TCustomDropDown* D) {
      if (Updating) return;
      // The source is taken from the entry itself, not from its position, since the list depends
      // on the model's load cases and combinations. An entry without a source changes nothing.
      if (const auto source = SelectorResultSource(*D, D->ItemIndex())) SetResultSource(source->ResultKind, source->ResultNumber);
    };
    CX_Velicina->OnChange = [this](TCustomDropDown* D) {
      if (Updating) return;
      if (const auto q = SelectorQuantity(*D, D->ItemIndex())) SetQuantity(*q);
    };
    CX_Plosne->OnChange = [this](TCustomDropDown* D) {
      if (!Updating) SetAreaMode(D->ItemIndex());
    };
    CX_Hodnoty->OnChange = [this](TCustomDropDown* D) {
      if (!Updating) SetValuesMode(D->ItemIndex());
    };
  }
  // Every view: its setting sets with the drawing settings on the first custom button.
  TP_Settings = new TSettingsToolbar(host);
  TP_Settings->setObjectName(QStringLiteral("TP_Settings"));
  TP_Settings->SetUsed(kDefaultSettingsButtons | (1u << tsbCustom1));
  TP_Settings->SetCustomHint(1, Q("Nastavení kresby"));
  TP_Settings->OnCustomClick = [this](TCustomSettingsToolbar*, int Index, QWidget*) {
    if (Index == 1) DrawingSettingsClick();
  };
  layout->addWidget(TP_Settings);
  SchemaView = new TSchemaView(host);
  SchemaView->setObjectName(QStringLiteral("SchemaView"));
  SchemaView->SetPaperColor(owner && owner->ColorSets
                                ? static_cast<TColor>(owner->ColorSets->ActiveColorSet().Color(TColorSettings::Background))
                                : clBlack);
  if (results) {
    // The drawing with the panel of the scale and the extremes beside it.
    auto* side = new QWidget(host);
    auto* beside = new QHBoxLayout(side);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->addWidget(SchemaView, 1);
    PN_PostProcesor = new QWidget(side);
    PN_PostProcesor->setObjectName(QStringLiteral("PN_PostProcesor"));
    PN_PostProcesor->setFixedWidth(96);
    auto* column = new QVBoxLayout(PN_PostProcesor);
    column->setContentsMargins(0, 0, 0, 0);
    StaticSchemaSkala = MakeScaleSchema(*this);
    StaticSchemaSkalaView = new TSchemaView(PN_PostProcesor);
    StaticSchemaSkalaView->setObjectName(QStringLiteral("StaticSchemaSkalaView"));
    StaticSchemaSkalaView->SetPaperColor(SchemaView->GetPaperColor());
    StaticSchemaSkalaView->SetSchema(StaticSchemaSkala);
    column->addWidget(StaticSchemaSkalaView, 1);
    auto* minMax = new QWidget(PN_PostProcesor);
    minMax->setObjectName(QStringLiteral("PN_MinMax"));
    auto* rows = new QVBoxLayout(minMax);
    // The loop goes over the addresses of the members, so it both creates the labels and stores
    // them, from top to bottom.
    for (QLabel** label : {&LA_Min, &LA_Max, &LA_Units}) {
      *label = new QLabel(minMax);
      // "Min: -7.500E-01" is wider than the narrow panel: the value goes on a line of its own
      // rather than losing its exponent.
      (*label)->setWordWrap(true);
      rows->addWidget(*label);
    }
    LA_Min->setObjectName(QStringLiteral("LA_Min"));
    LA_Max->setObjectName(QStringLiteral("LA_Max"));
    LA_Units->setObjectName(QStringLiteral("LA_Units"));
    column->addWidget(minMax);
    LA_Units->setAlignment(Qt::AlignHCenter);
    beside->addWidget(PN_PostProcesor);
    layout->addWidget(side, 1);
  } else {
    layout->addWidget(SchemaView, 1);
  }
  setWidget(host);
  TForm_Main* main = MainWindowOf();
  if (main) {
    GDEClient = new TGDEClient(this);
    // The handlers are set before the client is attached to the administrator and to the view, so
    // that the first setup of a world already goes through InitializeWorld.
    GDEClient->OnLocalInitializeWorld = [this](TCustomStaticSchema*, TWorld* World, bool& AdminProcessing) {
      InitializeWorld(World, AdminProcessing);
    };
    GDEClient->OnLocalGetLocalAttributes = [this](TCustomStaticSchema*, std::int32_t Layer, TLayerAttributes& Attributes) {
      // Only takes a layer away for this view; a layer that is shown keeps the attributes it came
      // with.
      if (!ShowsLayer(Layer)) Attributes = 0;
    };
    GDEClient->SetGDEAdmin(main->GDEAdmin);
    SchemaView->SetSchema(GDEClient);
    if (main->ActivationMonitor) SetActivationMonitor(main->ActivationMonitor.get());
  }
  if (results) {
    // Must come before the refresh at the end of the constructor, which looks the source up in the
    // selector and falls back to no result when it is not there.
    ChooseDefaultResult();
    // The handlers do nothing while this flag is set, so filling the lists does not change the
    // item's settings.
    const velt::ScopedFlag updatingGuard(Updating);
    if (main->Model()) FillResultSelector(*main->Model(), *CX_Zatizeni);
    // The position in the list is the stored value: 1 for the smooth transition, 2 for iso-areas,
    // 3 for iso-lines. BuildLevels chooses by these numbers, so entries must not be reordered or
    // put in between.
    CX_Plosne->SetItems({Q("(nekreslit)"), Q("přechod"), Q("izoplochy"), Q("izlolinie")});
    CX_Hodnoty->SetItems({Q("(nekreslit)"), Q("v uzlech sítě"), Q("v bodech rastru")});
    // Stored by position as well: 1 and 2 are drawn on the raster, 3 and 4 at the mesh points. The
    // even entries show qmax and take the shear unit, the odd ones the principal moments with the
    // moment unit.
    CX_Smery->SetItems({Q("(nekreslit)"), Q("hl.mom.-rastr"), Q("qmax-rastr"), Q("hl.mom.-body sítě"),
                        Q("qmax-body sítě")});
  }
  if (TSettings* settings = PreItem() ? static_cast<TSettings*>(PreItem()->Settings.get())
                            : PostItem() ? static_cast<TSettings*>(PostItem()->Settings.get())
                                         : nullptr) {
    // The item owns the settings and the view only lends itself as their main form; the destructor
    // therefore takes this pointer back.
    settings->SetMainForm(this);
    if (main) TP_Settings->SetAdmin(PreItem() ? main->SettingsAdminPreprocesor : main->SettingsAdminPostprocesor);
    TP_Settings->SetSettings(settings);
  }
  RefreshView(0xFFFF);
}

void TForm_Child::DrawingSettingsClick() {
  // The pointer leads into the item's own settings, so the dialog is handed the stored flags
  // themselves. The refresh gets no level flag, because the levels do not depend on the drawing
  // flags.
  TPreprocessorDrawFlags* flags = PreItem()    ? &PreItem()->Settings->DrawingFlags
                                  : PostItem() ? &PostItem()->Settings->DrawingFlags
                                               : nullptr;
  if (!flags || !ShowDrawingSettingsDialog(*flags, this)) return;
  RefreshView(0);
  if (TForm_Main* main = MainWindowOf(); main && main->Model()) main->Model()->Update(0);
}

// Undoes the constructor's links to objects the view does not own: the settings and their
// administrator, the activation monitor and the entry administrator. A link left standing would
// point to a destroyed view.
TForm_Child::~TForm_Child() {
  if (TP_Settings) {
    TP_Settings->SetSettings(nullptr);
    TP_Settings->SetAdmin(nullptr);
  }
  if (PreItem() && PreItem()->Settings) PreItem()->Settings->SetMainForm(nullptr);
  if (PostItem() && PostItem()->Settings) PostItem()->Settings->SetMainForm(nullptr);
  if (CX_Zatizeni) FreeResultSelector(*CX_Zatizeni);
  SetActivationMonitor(nullptr);
  // The client leaves the administrator while it still knows its view, so that the administrator
  // forgets the view as the one under the pointer too.
  if (GDEClient) {
    TForm_Main* main = MainWindowOf();
    if (main && main->GDEAdmin && main->GDEAdmin->ActiveClient() == GDEClient) main->GDEAdmin->SetActiveClient(nullptr);
    GDEClient->SetGDEAdmin(nullptr);
  }
  // The child objects are freed only after this body has run, in an order not fixed here, so both
  // drawing areas let go of their schemas while everything still exists.
  if (SchemaView) SchemaView->SetSchema(nullptr);
  if (StaticSchemaSkalaView) StaticSchemaSkalaView->SetSchema(nullptr);
}

// These three give nullptr when there is no item or it is of another class. The rest of the view
// tells input from results by them, so each use needs the test.
TItem_Child* TForm_Child::ChildItem() const { return dynamic_cast<TItem_Child*>(Item()); }
TItem_Pre* TForm_Child::PreItem() const { return dynamic_cast<TItem_Pre*>(Item()); }
TItem_Post* TForm_Child::PostItem() const { return dynamic_cast<TItem_Post*>(Item()); }

namespace {
// The display unit of a result quantity 0 to 11 (nullptr for the others).
units::IFU_Base* QuantityUnitOf(std::int32_t Quantity) {
  return Quantity <= 11 ? ResultQuantityUnit(Quantity) : nullptr;
}
}  // namespace

// The six attributes of a number format.
void CopyFloatFormat(format::IFloatFormatAttr& From, format::IFloatFormatAttr& To) {
  // Copies the values, not the pointer. The view's format stays an object of its own, and fitting
  // its decimals to the results does not change the unit's format for other users.
  std::int32_t places = 0, decimals = 0, exponent = 0;
  double absMin = 0;
  format::VARIANT_BOOL sign = 0, always = 0;
  From.get_Places(&places);
  From.get_AbsMin(&absMin);
  From.get_DecPlaces(&decimals);
  From.get_ExpPlaces(&exponent);
  From.get_ExpSigned(&sign);
  From.get_ExpAlways(&always);
  To.set_Places(places);
  To.set_AbsMin(absMin);
  To.set_DecPlaces(decimals);
  To.set_ExpPlaces(exponent);
  To.set_ExpSigned(sign);
  To.set_ExpAlways(always);
}

units::IFU_Base* TForm_Child::QuantityUnit(std::int32_t Quantity) { return QuantityUnitOf(Quantity); }

std::optional<TMinMaxRec> TForm_Child::ExtremesOf(std::int32_t Quantity) const {
  TItem_Post* item = PostItem();
  TForm_Main* main = MainWindowOf();
  if (!item || !main || !main->Model()) return std::nullopt;
  const TPostprocessorSettings& set = *item->Settings;
  // A negative Quantity stands for the one the view shows at present.
  const std::int32_t quantity = Quantity < 0 ? set.Velicina : Quantity;
  // Quantities 0 to 11 by their place among the 14 extremes (alfa and beta are not offered).
  static constexpr std::array<int, 12> slot{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13};
  // The design quantities, which RefreshView offers as 17 to 30, have no extremes here and end
  // with an empty answer.
  if (quantity < 0 || quantity > 11) return std::nullopt;
  // From quantity 10 on the place moves away from the number: quantity 10 reads place 11 and
  // quantity 11 reads place 13, leaving out places 10 and 12.
  const std::size_t at = static_cast<std::size_t>(slot[static_cast<std::size_t>(quantity)]);
  const TDSData& model = *main->Model();
  // Kind 1 is a load case, 2 and 3 are the service and the extreme values of a combination, 4 is
  // one of four envelopes. Load cases and combinations are searched by their Number, since the
  // settings do not hold an index; envelopes are taken directly by number 0 to 3. A source that is
  // not found is an internal error, which RefreshView avoids by first resetting sources the
  // selector no longer offers.
  switch (set.ResultKind) {
    case 1:
      for (std::int32_t i = model.LoadCases->GetBaseIndex(); i <= model.LoadCases->GetLastIndex(); ++i)
        if (auto* lc = dynamic_cast<TDSZatStav*>(model.LoadCases->GetZatStav(i)); lc && lc->Number == set.ResultNumber)
          return lc->Extremes[at];
      // The case has no break and relies on this call not returning; otherwise control would run
      // on into the combinations.
      RaiseInternalError("DS_Form_Child", 15);
    case 2:
    case 3:
      for (std::int32_t i = model.Combinations->GetBaseIndex(); i <= model.Combinations->GetLastIndex(); ++i)
        if (auto* c = dynamic_cast<TDSKombinace*>(model.Combinations->GetItem(i)); c && c->Number == set.ResultNumber)
          return (set.ResultKind == 2 ? c->Service : c->Extreme).Extremes[at];
      RaiseInternalError("DS_Form_Child", set.ResultKind == 2 ? 16 : 17);
    case 4:
      if (set.ResultNumber < 0 || set.ResultNumber > 3 || !model.Envelopes[static_cast<std::size_t>(set.ResultNumber)])
        RaiseInternalError("DS_Form_Child", 25);
      return model.Envelopes[static_cast<std::size_t>(set.ResultNumber)]->Values.Extremes[at];
    default:
      return std::nullopt;
  }
}

void TForm_Child::ChooseDefaultResult() {
  TItem_Post* item = PostItem();
  TForm_Main* main = MainWindowOf();
  // Without a model the request stays open, so that a view made later can still choose.
  if (!item || !item->NeedsDefaultResult || !main || !main->Model()) return;
  const TDSData& model = *main->Model();
  // The first combination with its extreme values (kind 3) comes before the first load case (kind
  // 1). With neither, the source stays as it was.
  if (model.Combinations->GetCount() > 0) {
    item->Settings->ResultKind = 3;
    item->Settings->ResultNumber =
        static_cast<TFKombinaceBase*>(model.Combinations->GetItem(model.Combinations->GetBaseIndex()))->Number;
  } else if (model.LoadCases->GetCount() > 0) {
    item->Settings->ResultKind = 1;
    item->Settings->ResultNumber = model.LoadCases->GetZatStav(model.LoadCases->GetBaseIndex())->Number;
  }
  // Cleared even when the model had no results to choose from, so a choice the user makes later is
  // not overwritten.
  item->NeedsDefaultResult = false;
}

namespace {
// A result view's change reaches its settings, the view and the model's display.
template <class T>
void ChangeResultSetting(TForm_Child& Form, T& Field, T Value, std::uint32_t Flags) {
  // Choosing the same value again costs no redraw. A new value is stored before the refresh,
  // because RefreshView works from the settings and is not told what changed apart from Flags.
  if (Field == Value) return;
  Field = Value;
  Form.RefreshView(Flags);
  if (TForm_Main* main = MainWindowOf(); main && main->Model()) main->Model()->Update(0);
}
}  // namespace

void TForm_Child::SetResultSource(std::int32_t Kind, std::int32_t Number) {
  TItem_Post* item = PostItem();
  if (!item) return;
  if (item->Settings->ResultKind == Kind && item->Settings->ResultNumber == Number) return;
  // Kind and number change together before the one refresh. Going from load case 5 to combination
  // 2 field by field would refresh once with combination 5, and if there is none, that refresh
  // would reset the source to no result.
  item->Settings->ResultKind = Kind;
  item->Settings->ResultNumber = Number;
  RefreshView(0xFFFF);
  if (TForm_Main* main = MainWindowOf(); main && main->Model()) main->Model()->Update(0);
}

void TForm_Child::SetQuantity(std::int32_t Quantity) {
  // The quantity and the area mode decide the level values, hence kChangeLevels. The setters that
  // pass 0 leave levels and number format as they are.
  if (TItem_Post* item = PostItem()) ChangeResultSetting(*this, item->Settings->Velicina, Quantity, kChangeLevels);
}
void TForm_Child::SetAreaMode(std::int32_t Mode) {
  if (TItem_Post* item = PostItem()) ChangeResultSetting(*this, item->Settings->Plosne, Mode, kChangeLevels);
}
void TForm_Child::SetValuesMode(std::int32_t Mode) {
  if (TItem_Post* item = PostItem()) ChangeResultSetting(*this, item->Settings->Hodnoty, Mode, 0u);
}
void TForm_Child::SetReactionFlags(std::uint8_t Flags) {
  if (TItem_Post* item = PostItem()) ChangeResultSetting(*this, item->Settings->Reakce, Flags, 0u);
}
void TForm_Child::SetDirectionsMode(std::int32_t Mode) {
  if (TItem_Post* item = PostItem()) ChangeResultSetting(*this, item->Settings->Smery, Mode, 0u);
}
void TForm_Child::SetDirectionLabels(bool Labels) {
  if (TItem_Post* item = PostItem()) ChangeResultSetting(*this, item->Settings->SmeryPopis, Labels, 0u);
}

bool TForm_Child::ShowsLayer(std::int32_t Layer) const {
  TItem_Post* post = PostItem();
  TForm_Main* main = MainWindowOf();
  const bool results = post && main && main->ProcessorMode == 2;
  // Layers 10 and 11 hold the values at the mesh nodes and at the raster points, 15 and 16 the
  // directions at the mesh points and on the raster. The mode settings let at most one layer of
  // each pair show. Layers not named here are not hidden by the view.
  switch (Layer) {
    case 10: return results && post->Settings->Hodnoty == 1;
    case 11: return results && post->Settings->Hodnoty == 2;
    case 15: return results && (post->Settings->Smery == 3 || post->Settings->Smery == 4);
    case 16: return results && (post->Settings->Smery == 1 || post->Settings->Smery == 2);
    default: return true;
  }
}

void TForm_Child::BuildLevels() {
  TItem_Post* item = PostItem();
  if (!item) return;
  // Cleared before anything is tested, so that the early returns leave a view without levels and
  // not with those of its former quantity.
  item->ClearLevels();
  const std::int32_t mode = item->Settings->Plosne;
  if (mode == 0) return;
  if (mode < 0 || mode > 3) RaiseInternalError("DS_Form_Child", 3);
  const std::optional<TMinMaxRec> extremes = GetExtremes();
  if (!extremes) return;
  // From the lowest values up: dark red, red, yellow, green, dark blue, blue.
  static constexpr std::array<TColor, 6> anchors{0x0000B0, 0x0000FF, 0x00FFFF, 0x00B000, 0xB00000, 0xFF0000};
  TDynamVektor values;
  if (mode == 3) {
    // Iso-lines need values that occur in the results, so the ticks lie inside the extremes. Each
    // value becomes one line with a colour of its own, which gives as many colours as levels.
    AxisTicksInside(12, values, item->ValueFormat.Get(), extremes->Min, extremes->Max);
    if (values.empty()) return;
    TColorArray colors;
    MakeColorScaleEven(values, anchors, colors);
    item->LevelColors.assign(colors.begin(), colors.end());
    const double first = values.front(), last = values.back();
    for (double v : values) {
      item->Levels.push_back(std::make_unique<THladina>(v));
      // The width grows evenly from 0.1 at the lowest line to 1.8 at the highest. For levels 0, 10
      // and 20 it is 0.1, 0.95 and 1.8. A single level gets 0.5, since the formula would divide by
      // zero.
      item->LevelWidths.push_back(last != first ? (v - first) * 1.7 / (last - first) + 0.1 : 0.5);
    }
    return;
  }
  // For areas the ticks enclose the extremes, so that no result falls outside the bands. The
  // smooth transition asks for 100 steps to hide the band edges, iso-areas for 12.
  AxisTicksCovering(mode == 1 ? 100 : 12, values, item->ValueFormat.Get(), extremes->Min, extremes->Max);
  // Fewer than two values bound no band; the area then gets one colour, blue, and one hatch.
  if (values.size() < 2) {
    item->LevelColors = {0xFF0000};
    item->LevelFills = {ValueCrossHatch(1, 1, 1)};
  } else {
    // One colour (and for iso-areas one hatch) per band.
    TColorArray colors;
    // The last value only closes the top band and gets no colour. Levels 0, 5, 10 and 15 make
    // three bands with three colours, each belonging to the band that starts at its value.
    MakeColorScaleEven(std::span<const double>(values.data(), values.size() - 1), anchors, colors);
    item->LevelColors.assign(colors.begin(), colors.end());
    if (mode == 2)
      for (std::size_t i = 0; i + 1 < values.size(); ++i)
        item->LevelFills.push_back(ValueCrossHatch(extremes->Max, extremes->Min, values[i]));
  }
  // All the bounds are kept, so with two or more values there is one more level than there are
  // colours. Iso-lines have returned above with equal counts.
  for (double v : values) item->Levels.push_back(std::make_unique<THladina>(v));
}

// Gives the direction labels the format of their unit, then fits it to the size of the results. It
// works on DirectionFormat alone, apart from the format of the displayed quantity.
void TForm_Child::SetDirectionFormat() {
  TItem_Post* item = PostItem();
  if (!item) return;
  const std::int32_t mode = item->Settings->Smery;
  if (mode == 0) return;
  if (mode < 0 || mode > 4) RaiseInternalError("DS_Form_Child", 26);
  units::IFU_Base* unit = mode == 2 || mode == 4 ? ResultShearUnit() : ResultMomentUnit();
  com::ComPtr<format::IFloatFormatAttr> unitFormat;
  if (unit && com::SUCCEEDED(unit->GetFormat(unitFormat.Put())) && unitFormat)
    CopyFloatFormat(*unitFormat.Get(), *item->DirectionFormat.Get());
  const std::int32_t kind = item->Settings->ResultKind;
  // Envelopes, the design and an empty source keep the unit's plain format.
  if (kind < 1 || kind > 3) return;
  const std::optional<TMinMaxRec> m1 = ExtremesOf(8), m2 = ExtremesOf(9);
  if (m1 && m2)
    FormatForMagnitude(item->DirectionFormat.Get(), std::max(std::abs(m1->Max - m1->Min), std::abs(m2->Max - m2->Min)));
}

void TForm_Child::RefreshView(std::uint32_t Flags) {
  TForm_Main* main = MainWindowOf();
  if (!main) return;
  if (main->ProcessorMode == 0) RaiseInternalError("DS_Form_Child", 22);
  // Set for the whole refresh: each selector changed below could otherwise call its handler, which
  // would store the value and start another refresh inside this one.
  const velt::ScopedFlag updatingGuard(Updating);
  if (TItem_Pre* pre = PreItem()) {
    if (GDEClient) GDEClient->SetGridShow(pre->Settings->DrawingFlags[dfMrizka] != 0);
  } else if (TItem_Post* post = PostItem()) {
    TPostprocessorSettings& set = *post->Settings;
    if (GDEClient) GDEClient->SetGridShow(set.DrawingFlags[dfMrizka] != 0);
    // The selectors were made only for a view opened in the result mode; without them there is
    // nothing below to bring up to date.
    if (CX_Zatizeni) {
      // The quantities of the source's kind; a source no longer offered shows nothing.
      int at = FindResultSource(*CX_Zatizeni, {set.ResultKind, set.ResultNumber});
      if (at < 0) {
        // Written into the item's settings, not just shown, so that later lookups of extremes do
        // not search for a result that is gone.
        set.ResultKind = 0;
        set.ResultNumber = 0;
        at = FindResultSource(*CX_Zatizeni, {0, 0});
      }
      CX_Zatizeni->SetItemIndex(at);
      const bool design = set.ResultKind == 5;
      const std::int32_t standard = main->Model() ? main->Model()->DesignStandard : 1;
      CX_Velicina->SetItems({});
      // The list holds quantities 17 to 30 for the design and 0 to 11 for other sources, so a
      // position in it is not the quantity's number. That is why the stored quantity is then
      // searched for entry by entry.
      FillQuantitySelector(*CX_Velicina, design ? 17 : 0, design ? 30 : 11, standard);
      int q = -1;
      for (int i = 0; i < CX_Velicina->Items().size(); ++i)
        if (SelectorQuantity(*CX_Velicina, i) == set.Velicina) q = i;
      // A quantity the new source does not offer gives way to the first one offered: quantity 3 is
      // not in the design's list and is replaced in the settings when the design is chosen.
      if (q < 0 && !CX_Velicina->Items().isEmpty()) {
        q = 0;
        set.Velicina = SelectorQuantity(*CX_Velicina, 0).value_or(set.Velicina);
      }
      CX_Velicina->SetItemIndex(q);
      CX_Plosne->SetItemIndex(set.Plosne);
      CX_Hodnoty->SetItemIndex(set.Hodnoty);
      // A new quantity or area mode: the values take the format of the quantity's unit, whatever
      // the area mode, and the levels are built again (which may fit its decimals).
      units::IFU_Base* unit = QuantityUnit(set.Velicina);
      // The unit's format has to be copied before BuildLevels, which passes it to the tick search,
      // and both come before the extremes are written with it below. Without the flag the format
      // fitted earlier stays.
      if (Flags & kChangeLevels) {
        com::ComPtr<format::IFloatFormatAttr> unitFormat;
        if (unit && com::SUCCEEDED(unit->GetFormat(unitFormat.Put())) && unitFormat)
          CopyFloatFormat(*unitFormat.Get(), *post->ValueFormat.Get());
        BuildLevels();
      }
      // The reactions and directions the source has: an envelope only the node reactions, the
      // design neither.
      const bool envelope = set.ResultKind == 4;
      for (std::size_t k = 0; k < TB_Reakce.size(); ++k) {
        const bool node = k < 3;
        // Only the buttons change, the stored flags stay. With flags 9 (Pz and pz) an envelope
        // shows Pz alone, and a load case chosen next shows both again.
        TB_Reakce[k]->setChecked(!design && (node || !envelope) && (set.Reakce & (1u << k)) != 0);
        if (!node) TB_Reakce[k]->setEnabled(!envelope && !design);
      }
      TP_Reakce->setVisible(!design);
      TP_Smery->setVisible(!envelope && !design);
      // With -1 the selector shows no entry, while the stored mode is kept for the next source
      // that has directions.
      CX_Smery->SetItemIndex(envelope || design ? -1 : set.Smery);
      TB_SmeryPopis->setChecked(!envelope && !design && set.SmeryPopis);
      SetDirectionFormat();
      // An empty source has no extremes, and the labels are then cleared so that they do not show
      // those of the source before.
      const std::optional<TMinMaxRec> extremes = set.ResultKind != 0 ? GetExtremes() : std::nullopt;
      if (extremes) {
        std::string name;
        if (unit) unit->GetUnitName(&name);
        LA_Min->setText(QString::fromStdString("Min: " + FormatFloatValue(post->ValueFormat.Get(), true, extremes->Min)));
        LA_Max->setText(QString::fromStdString("Max: " + FormatFloatValue(post->ValueFormat.Get(), true, extremes->Max)));
        LA_Units->setText(QString::fromStdString("[" + name + "]"));
      } else {
        LA_Min->clear();
        LA_Max->clear();
        LA_Units->clear();
      }
      RepaintScale();
    }
  }
  // The view's picture is buffered: what it shows is drawn again.
  if (ViewInitialised && GDEClient) GDEClient->Refresh();
  else if (ViewInitialised && SchemaView) SchemaView->update();
}

void TForm_Child::InitializeWorld(TWorld* World, bool& AdminProcessing) {
  TForm_Main* main = MainWindowOf();
  if (!main) return;
  main->GDESchema->SetWorldReferenceScale(World);
  // The tag tells which world is being set up: 0 is the view's own, 1 to 3 are further worlds that
  // take over the area the view shows now. Another tag is an internal error.
  const std::int32_t kind = World->Tag();
  if (kind == 0) {
    TItem_Child* item = ChildItem();
    TDSData* model = main->Model();
    // Becomes true again only when a saved mapping is really applied; after a fit to the model it
    // stays false.
    ViewRestored = false;
    // A saved view the world cannot draw again (a damaged job) is not restored: the model is
    // fitted as in a job without one, and the next save records the fitted view.
    const TSavedView* saved = item && item->ViewSaved ? &item->SavedView : nullptr;
    if (saved && IsDrawableMapping(saved->Centre, saved->Scale, saved->AxisModeA, saved->AxisModeB)) {
      World->SetMapping(saved->Centre, saved->Scale, saved->AxisModeA, saved->AxisModeB);
      ViewRestored = true;
    } else if (model && (model->Nodes->GetCount() > 0 || model->Lines->GetCount() > 0)) {
      World->FitWorldRect(RozsahModelu(*model, 0), 1, 0, nullptr, nullptr);
    } else {
      // An empty model has no extent to fit, so the view shows the square from 0 to 10 with a
      // margin of 1 on each side.
      World->FitWorldRect(TXYRect{-1, -1, 11, 11}, 1, 0, nullptr, nullptr);
    }
  } else if (kind >= 1 && kind <= 3) {
    World->FitWorldRect(SchemaView->GetWorld()->GetWorldRect(), 1, 0, nullptr, nullptr);
  } else {
    RaiseInternalError("DS_Form_Child", 23);
  }
  AdminProcessing = false;
  // Reached only when a mapping was set. From here on RefreshView may redraw the picture and
  // SaveFormState may record the view.
  ViewInitialised = true;
}

void TForm_Child::RepaintScale() {
  // The resize handler calls this for input views too, and they have no scale.
  if (!StaticSchemaSkala || !StaticSchemaSkalaView) return;
  // The world is set up again and not just repainted, so that the scale is laid out for the panel
  // as it is now.
  StaticSchemaSkala->ReinitializeWorld(StaticSchemaSkalaView->GetWorld());
  StaticSchemaSkalaView->update();
}

void TForm_Child::resizeEvent(QResizeEvent* Event) {
  TDesktopForm::resizeEvent(Event);
  RepaintScale();
}

void TForm_Child::Activated() {
  TDesktopForm::Activated();
  TForm_Main* main = MainWindowOf();
  // Makes this view the administrator's active client; the destructor withdraws it if it still is.
  if (main && GDEClient) main->GDEAdmin->SetActiveClient(GDEClient);
}

// --- The table window -------------------------------------------------------------------------------

VELT_DEFINE_DESKTOP_FORM(TForm_Tables)

std::function<QWidget*(std::int32_t, std::int32_t, QWidget*)>& TForm_Tables::PanelMaker() {
  // One maker for the whole program, created at the first call so that it can be set from any unit
  // regardless of start-up order. It is empty until someone sets it, and RebuildPanel tests for
  // that.
  static std::function<QWidget*(std::int32_t, std::int32_t, QWidget*)> maker;
  return maker;
}

std::string TForm_Tables::PanelCaption(std::int32_t Mode, std::int32_t LoadCode) {
  // Modes 7 to 9 need the kind of load as well, and a code without a table of its own raises an
  // internal error. The same holds for a mode outside -1 to 14.
  switch (Mode) {
    case -1: return {};
    case 0: return "Obecná data";
    case 1: return "Styčníky";
    case 2: return "Linie";
    case 3: return "Makroprvky";
    case 4: return "Otvory";
    case 5: return "Zatěžovací stavy";
    case 6: return "Kombinace zatěžovacích stavů";
    case 7:
      if (LoadCode == 1) return "Silové zatížení styčníků";
      if (LoadCode == 2) return "Deformační zatížení styčníků";
      RaiseInternalError(kTablesUnit, 1);
    case 8:
      if (LoadCode == 1) return "Silové zatížení linií";
      if (LoadCode == 2) return "Deformační zatížení linií";
      if (LoadCode == 4) return "Teplotní zatížení linií";
      RaiseInternalError(kTablesUnit, 2);
    case 9:
      if (LoadCode == 1) return "Zatížení makroprvků";
      if (LoadCode == 4) return "Teplotní zatížení makroprvků";
      RaiseInternalError(kTablesUnit, 3);
    case 10: return "Zatížení volné - bodové";
    case 11: return "Zatížení volné - liniové";
    case 12: return "Zatížení volné - plošné";
    case 13: return "Obecná data";
    case 14: return "Vlastnosti makroprvků pro dimenzování";
    default: RaiseInternalError(kTablesUnit, 4);
  }
}

TForm_Tables::TForm_Tables(QWidget* Owner) : TDesktopForm(Owner) {
  setObjectName(QStringLiteral("Form_Tables"));
  resize(559, 195);
  FHost = new QWidget(this);
  FLayout = new QVBoxLayout(FHost);
  FLayout->setContentsMargins(0, 0, 0, 0);
  setWidget(FHost);
  // Paired with the call in the destructor, so that the main window hears of both the making and
  // the end of a table window.
  if (TForm_Main* main = MainWindowOf()) main->TableWindowMade(true);
}

TForm_Tables::~TForm_Tables() {
  if (TForm_Main* main = MainWindowOf()) main->TableWindowMade(false);
}

void TForm_Tables::Deactivated() {
  // Clearing the focus sends the field its focus-out event, so an entry that is finished on
  // leaving a field is handled while the base class has not yet processed the deactivation. The
  // window itself does not count as its own ancestor and keeps its focus.
  if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
  TDesktopForm::Deactivated();
}

void TForm_Tables::showEvent(QShowEvent* Event) {
  TDesktopForm::showEvent(Event);
  RebuildPanel();
}

void TForm_Tables::RebuildPanel() {
  // Deleting the panel also takes it out of the layout. The pointer is cleared at once because
  // several returns follow before a new panel is made.
  delete Panel;
  Panel = nullptr;
  TForm_Main* main = MainWindowOf();
  if (!main) return;
  const std::int32_t mode = main->InputMode;
  if (mode == -1) return;
  const std::int32_t code = main->ActiveLoadCode();
  // Code 0 in the load modes 7 to 9 has no caption, and PanelCaption would raise an internal error
  // for it. The empty text leaves the window's caption as it is.
  const std::string caption = (mode >= 7 && mode <= 9 && code == 0) ? std::string() : PanelCaption(mode, code);
  // A mode whose table is not there yet shows an empty window under its own caption.
  if (PanelMaker()) Panel = PanelMaker()(mode, code, FHost);
  // Without a panel the window stays empty and keeps its former caption.
  if (!Panel) return;
  Panel->setObjectName(QStringLiteral("Panel"));
  FLayout->addWidget(Panel);
  Panel->show();
  if (Item() && !caption.empty()) Item()->SetCaption(QString::fromStdString(caption));
}

// --- Desktops ---------------------------------------------------------------------------------------

namespace {
TShortStorageInfoClass NoStorage() { return TShortStorageInfoClass{rkCurrentUser, "", "", ""}; }
}  // namespace

TDesktop_Pre::TDesktop_Pre(QMdiArea* Area, TMinimizePanel* Panel, QMenu* WindowMenu)
    : TDesktopWithTable(Area, NoStorage(), asNone, alInitializeEmpty, {}, Panel, WindowMenu) {}

TDesktop_Pre::~TDesktop_Pre() = default;

void TDesktop_Pre::DoCreateDefault() {
  // The base class comes first, then the input view, then the table with a minimum height of 220.
  // Arranging comes last, as it lays out the items present at that moment.
  TDesktopWithTable::DoCreateDefault();
  AddItem(TItem_Pre::StaticClass(), TForm_Child::FormClass(), 0);
  TDesktopItem* tables = AddTableItem(TItem_Tables::StaticClass(), TForm_Tables::FormClass(), 0);
  tables->MinWidth = 0;
  tables->MinHeight = 220;
  Arrange(akOptimal);
}

TDesktop_Post::TDesktop_Post(QMdiArea* Area, TMinimizePanel* Panel, QMenu* WindowMenu)
    : TDesktopWithTables(Area, NoStorage(), asNone, alInitializeEmpty, {}, Panel, WindowMenu) {}

TDesktop_Post::~TDesktop_Post() = default;

void TDesktop_Post::DoCreateDefault() {
  TDesktopWithTables::DoCreateDefault();
  TDesktopItem* view = AddItem(TItem_Post::StaticClass(), TForm_Child::FormClass(), 0);
  AddItem(TItem_HodnotaVBode::StaticClass(), TForm_HodnotaVBode::FormClass(), 0);
  AddItem(TItem_HodnotyNaLinii::StaticClass(), TForm_HodnotyNaLinii::FormClass(), 0);
  Arrange(akOptimal);
  // Only remembered here; ActivateDefaultView brings the view to the front later.
  defaultView_ = view;
}

void TDesktop_Post::ActivateDefaultView() {
  // Taking the pointer out makes the activation happen once for each default layout. The item may
  // have been closed meanwhile, so its address is first compared with the items still on the
  // desktop and not used before it is found.
  TDesktopItem* view = std::exchange(defaultView_, nullptr);
  for (int i = 0; view && i < ItemCount(); ++i)
    if (Items(i) == view) ActivateItem(view);
}

// Has to run before a desktop is read from a job, because the stream's objects and their windows
// are created from the registered classes. A new kind of item or window must be added here too.
void RegisterDesktopClasses() {
  RegisterDesktopFormClass(TForm_Child::FormClass());
  RegisterDesktopFormClass(TForm_Tables::FormClass());
  RegisterPersistentClasses({TItem_Child::StaticClass(), TItem_Pre::StaticClass(), TItem_Post::StaticClass(),
                             TItem_Tables::StaticClass()});
  RegisterPointWindowClasses();
  RegisterLineValuesClasses();
}

}  // namespace velt::plate
