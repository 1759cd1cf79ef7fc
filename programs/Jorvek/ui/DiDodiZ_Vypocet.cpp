/*
 * Runs the analysis modes of the rock slope: a frame with a tab for each case, the anchor settings
 * of the current case and its results, and the layers that go with it. TDiDodiCaseFrame holds the
 * whole flow and asks its two subclasses for the case list, the kind of analysis and the settings'
 * fields. A user's change is written into the case, drops its results and runs the analysis, which
 * ends in Refresh. The current case is kept in the list's AktualniVypocet, not in the frame, and
 * loading_ marks changes that the frame itself makes to its controls.
 */
#include "DiDodiZ_Vypocet.h"

#include "DiDodiZ_Supp.h"
#include "DiDodi_Base.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_Obrys.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>

namespace velt::didodi {

// One flag for the whole program, while KresbaDleDesktopu belongs to each case list; a case frame
// therefore sets it again from its own list whenever it is shown.
extern bool ShowAll;

namespace {

constexpr char kUnit[] = "DiDodiZ_Vypocet";

// What the document would write into its data file.
std::string StoredBytes(const TDiDodiBase& Document) {
  // Used to tell whether a run changed anything that would be saved: two equal strings mean equal
  // data. A stream without memory gives an empty string.
  TMemoryStream stream;
  Document.Store(stream, 0);
  const auto* bytes = static_cast<const char*>(stream.Memory());
  return bytes ? std::string(bytes, static_cast<std::size_t>(stream.GetSize())) : std::string();
}
constexpr char kSkUnit[] = "DiDodiZ_VypocetSkBlok";

// The initialiser runs during static initialisation, so the classes are registered before main
// uses them; the constant itself carries no information.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniRovinnyProblem::StaticClass(), TNastaveniProstorProblem::StaticClass()});
  RegisterGDESchemaLayers({TLayer_Vypocet::StaticClass(), TLayer_VypocetSkBlok::StaticClass()});
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

}  // namespace

VELT_DEFINE_CLASS(TNastaveniRovinnyProblem, TNastaveniObrysu)
VELT_DEFINE_CLASS(TNastaveniProstorProblem, TNastaveniObrysu)

TNastaveniRovinnyProblem::TNastaveniRovinnyProblem() : TNastaveniObrysu(kUnit, 14, 0x00FFFF, 0xFF00FF) {}
TNastaveniProstorProblem::TNastaveniProstorProblem() : TNastaveniObrysu(kSkUnit, 2, 0x00FFFF, 0xFF00FF) {}

// --- Layers -----------------------------------------------------------------------------------------

TLayer_Vypocet::TLayer_Vypocet(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniRovinnyProblem>()) {
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icLinies);
}

TLayer_Vypocet::~TLayer_Vypocet() {
  // The frame's pointer is cleared only if it still names this layer; a frame that was given
  // another layer in the meantime keeps that one.
  if (Frame && Frame->Layer == this) Frame->Layer = nullptr;
}

// An inactive layer or one without a document has no items. Of the two items only item 0 draws the
// outline; item 1 gets no more than the inherited drawing.
std::int32_t TLayer_Vypocet::GetItemCount() { return Active() && Document ? 2 : 0; }

void TLayer_Vypocet::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (Item != 0 || !Frame) return;
  // The cast also covers a frame without a case: a null pointer stays null, and nothing is drawn.
  // A case whose polygon is still empty draws nothing either.
  const auto* shown = dynamic_cast<const TDiDodiDataVypocet*>(Frame->Case());
  if (!shown || shown->GetPolygon().GetCount() == 0) return;
  const bool full = Active() || ShowAll;
  World->SetPenStyle(psSolid);
  World->SetPenWidth(ThinLine(*World));
  DrawOutlineRow(*World, shown->GetPolygon(), *Settings, full ? Settings->BarvaObrysu : 0xC0C0C0, full, *this);
}

void TLayer_Vypocet::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Vypocet::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

TLayer_VypocetSkBlok::TLayer_VypocetSkBlok(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniProstorProblem>()) {
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
  SetItemClass(icLinies);
}

// The frame and its layer each forget the other as they go, whichever goes first.
TLayer_VypocetSkBlok::~TLayer_VypocetSkBlok() {
  // The cast is not checked at run time, so Frame may only ever be set to a
  // TSubForm_VypocetSkBlok.
  if (auto* frame = static_cast<TSubForm_VypocetSkBlok*>(Frame); frame && frame->Layer == this) frame->Layer = nullptr;
}

// --- TDiDodiCaseFrame -------------------------------------------------------------------------------

TDiDodiCaseFrame::TDiDodiCaseFrame(QWidget* Parent, const QString& ForceUnit, int ForceQuantity) : QWidget(Parent) {
  setWindowTitle(Q("Výpočet"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  bar->setSpacing(1);
  LA_Vypocet = new QLabel(Q(" Výpočet: "), this);
  BB_Vypocet_Add = new QPushButton(Q("Přidat"), this);
  BB_Vypocet_Add->setObjectName(QStringLiteral("BB_Vypocet_Add"));
  BB_Vypocet_Del = new QPushButton(Q("Odstranit"), this);
  BB_Vypocet_Del->setObjectName(QStringLiteral("BB_Vypocet_Del"));
  TC_Vypocet = new QTabBar(this);
  TC_Vypocet->setObjectName(QStringLiteral("TC_Vypocet"));
  TC_Vypocet->setExpanding(false);
  TC_Vypocet->setUsesScrollButtons(true);
  BB_Kresba = new QPushButton(Q("Kresba"), this);
  BB_Kresba->setObjectName(QStringLiteral("BB_Kresba"));
  bar->addWidget(LA_Vypocet);
  bar->addWidget(BB_Vypocet_Add);
  bar->addWidget(BB_Vypocet_Del);
  bar->addWidget(TC_Vypocet, 1);
  bar->addWidget(BB_Kresba);
  layout->addLayout(bar);

  auto* columns = new QHBoxLayout;
  GB_Nastaveni = new QGroupBox(Q("Nastavení výpočtu"), this);
  auto* grid = new QGridLayout(GB_Nastaveni);
  CB_DopocitatKotevniSilu = new QCheckBox(Q("Dopočítat nutnou kotevní sílu"), GB_Nastaveni);
  CB_DopocitatKotevniSilu->setObjectName(QStringLiteral("CB_DopocitatKotevniSilu"));
  // Makes one settings edit. All three share the format, check format and range on exit and report
  // to the same EditChanged, which reads all of them again; they differ in quantity and range.
  auto edit = [&](const char* Name, std::int32_t Unit, const TEntryRange& Range) {
    auto* e = new TFloatEdit(GB_Nastaveni);
    e->setObjectName(Q(Name));
    QuantityEntry(e, Unit, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(Range)});
    e->SetExitChecks(ecFormat | ecRange);
    e->OnChangedValue = [this](TCustomTextEdit*) { EditChanged(); };
    return e;
  };
  LA_StupenStability = new QLabel(Q("Stupeň stability :"), GB_Nastaveni);
  FE_StupenStability = edit("FE_StupenStability", ql_unit::kRatio2, TDiDodiCase::kStupenRange);
  LA_StupenStabilityUnit = new QLabel(QStringLiteral("[-]"), GB_Nastaveni);
  LA_VelikostKotevniSily = new QLabel(Q("Nová kotevní síla      F :"), GB_Nastaveni);
  FE_VelikostKotevniSily = edit("FE_VelikostKotevniSily", ForceQuantity, TDiDodiCase::kKotevniSilaRange);
  LA_VelikostKotevniSilyUnit = new QLabel(ForceUnit, GB_Nastaveni);
  IL_SklonKotevniSily = new QLabel(Q("Sklon kotevní síly α :"), GB_Nastaveni);
  IL_SklonKotevniSily->setObjectName(QStringLiteral("IL_SklonKotevniSily"));
  // A vertical anchor has no tangent to split the loads with.
  FE_SklonKotevniSily = edit("FE_SklonKotevniSily", ql_unit::kAngle, TDiDodiCase::kSklonKotevniSilyRange);
  LA_SklonKotevniSilyUnit = new QLabel(QString::fromStdString(BracketedUnit(ql_unit::kAngle)), GB_Nastaveni);
  grid->addWidget(CB_DopocitatKotevniSilu, 0, 0, 1, 3);
  grid->addWidget(LA_StupenStability, 1, 0);
  grid->addWidget(FE_StupenStability, 1, 1);
  grid->addWidget(LA_StupenStabilityUnit, 1, 2);
  grid->addWidget(LA_VelikostKotevniSily, 2, 0);
  grid->addWidget(FE_VelikostKotevniSily, 2, 1);
  grid->addWidget(LA_VelikostKotevniSilyUnit, 2, 2);
  grid->addWidget(IL_SklonKotevniSily, 3, 0);
  grid->addWidget(FE_SklonKotevniSily, 3, 1);
  grid->addWidget(LA_SklonKotevniSilyUnit, 3, 2);
  GB_Help = new QLabel(Q("T: kotevní síla, α: její sklon od vodorovné"), GB_Nastaveni);
  GB_Help->setObjectName(QStringLiteral("GB_Help"));
  grid->addWidget(GB_Help, 4, 0, 1, 3);
  grid->setRowStretch(5, 1);
  columns->addWidget(GB_Nastaveni, 2);
  PN_Vysledky = new QWidget(this);
  auto* results = new QVBoxLayout(PN_Vysledky);
  results->setContentsMargins(0, 0, 0, 0);
  RE_Vysledky = new report::TRichEdit98X(PN_Vysledky);
  RE_Vysledky->setObjectName(QStringLiteral("RE_Vysledky"));
  results->addWidget(RE_Vysledky);
  columns->addWidget(PN_Vysledky, 3);
  layout->addLayout(columns, 1);

  connect(BB_Vypocet_Add, &QPushButton::clicked, this, [this] { BB_Vypocet_AddClick(); });
  connect(BB_Vypocet_Del, &QPushButton::clicked, this, [this] { BB_Vypocet_DelClick(); });
  connect(BB_Kresba, &QPushButton::clicked, this, [this] { BB_KresbaClick(); });
  // clicked comes only from the user, while toggled would also fire when ShowCase sets the box
  // from the case.
  connect(CB_DopocitatKotevniSilu, &QCheckBox::clicked, this, [this] { CB_DopocitatKotevniSiluClick(); });
  // Filling the tabs and selecting one in code raise this signal too, hence the test of loading_.
  // Tabs count from 0 and cases from 1, so tab 0 shows case 1. Changing the tab shows the results
  // the case already holds and runs no analysis.
  connect(TC_Vypocet, &QTabBar::currentChanged, this, [this](int Index) {
    if (!loading_) ShowCase(Index + 1);
  });
}

TDiDodiCaseFrame::~TDiDodiCaseFrame() = default;

void TDiDodiCaseFrame::SetDocument(TQLBase* Value) {
  velt::ScopedFlag loadingGuard(loading_);
  // A document of another type becomes null here; Stage, List and Case then give null and the
  // frame shows itself empty.
  Document = dynamic_cast<TDiDodiBase*>(Value);
  loadingGuard.Release();
  Refresh();
}

void TDiDodiCaseFrame::SetSchema(TCustomGDESchema* ASchema, TCustomGDEAdmin*, TCustomStaticSchemaView*) {
  Schema = ASchema;
}

TDiDodiFaze* TDiDodiCaseFrame::Stage() const { return Document ? Document->GetAktDiDodiFaze() : nullptr; }

// The current case counted from 1, or 0 when there is none. A stored number outside the list falls
// back to the first case: with three cases, both 5 and -1 give 1.
std::int32_t TDiDodiCaseFrame::Number() const {
  TDiDodiCaseList* list = List();
  if (!list || list->GetCount() == 0) return 0;
  const std::int32_t n = list->AktualniVypocet;
  return n < 1 || n > list->GetCount() ? 1 : n;
}

// Turns the number into an index of the list, whose first index need not be 0: with a base index
// of 1, case 2 has index 1 + 2 - 1 = 2. Without a case it is -1, which callers test before they
// use List() or Stage().
std::int32_t TDiDodiCaseFrame::CaseIndex() const {
  const std::int32_t n = Number();
  return n == 0 ? -1 : List()->GetBaseIndex() + n - 1;
}

TDiDodiCase* TDiDodiCaseFrame::Case() const {
  const std::int32_t i = CaseIndex();
  return i < 0 ? nullptr : List()->GetCase(i);
}

// The tabs come first because ShowCase selects one of them. Rebuilding them does not disturb the
// current case, as loading_ keeps the tab signals from reaching ShowCase.
void TDiDodiCaseFrame::Refresh() {
  FillTabs();
  ShowCase(Number());
}

void TDiDodiCaseFrame::FillTabs() {
  const velt::ScopedFlag loadingGuard(loading_);
  while (TC_Vypocet->count() > 0) TC_Vypocet->removeTab(0);
  TDiDodiCaseList* list = List();
  const std::int32_t count = list ? list->GetCount() : 0;
  for (std::int32_t i = 1; i <= count; ++i) TC_Vypocet->addTab(QStringLiteral("[%1]").arg(i));
  BB_Vypocet_Del->setEnabled(count > 0);
}

// Makes case N current, loads its settings and shows its results; it is the one place here that
// writes AktualniVypocet. Hiding, enabling and filling all follow from N, the number of cases and
// SettingsOffered.
void TDiDodiCaseFrame::ShowCase(std::int32_t N) {
  TDiDodiCaseList* list = List();
  const std::int32_t count = list ? list->GetCount() : 0;
  // The order matters: a number past the end becomes 1 first, and an empty list then turns any
  // number into -1. With three cases, 4 gives 1; with none, both 0 and 1 give -1.
  if (N == -1 || N > count) N = 1;
  if (count == 0) N = -1;
  velt::ScopedFlag loadingGuard(loading_);
  const std::vector<QWidget*> settings{CB_DopocitatKotevniSilu, LA_StupenStability,     FE_StupenStability,
                                       LA_StupenStabilityUnit,  LA_VelikostKotevniSily, FE_VelikostKotevniSily,
                                       LA_VelikostKotevniSilyUnit, IL_SklonKotevniSily, FE_SklonKotevniSily,
                                       LA_SklonKotevniSilyUnit};
  auto clear = [this] {
    for (TFloatEdit* e : {FE_StupenStability, FE_VelikostKotevniSily, FE_SklonKotevniSily}) e->setText(QString());
  };
  if (N <= 0) {
    PN_Vysledky->hide();
    for (QWidget* w : settings) w->setEnabled(false);
    GB_Help->hide();
    clear();
    if (list) list->AktualniVypocet = -1;
  } else {
    // Selecting the tab raises currentChanged; loading_ is set here, so ShowCase is not entered a
    // second time.
    TC_Vypocet->setCurrentIndex(N - 1);
    PN_Vysledky->show();
    list->AktualniVypocet = N;
    const TDiDodiCase& c = *list->GetCase(list->GetBaseIndex() + N - 1);
    // When the settings are not offered, the fields are emptied and disabled, but the case keeps
    // its values: loading_ stops EditChanged from storing the empty fields.
    const bool offered = SettingsOffered();
    GB_Nastaveni->setEnabled(offered);
    for (QWidget* w : settings) w->setEnabled(offered);
    GB_Help->setVisible(offered);
    if (offered) {
      double required = 0, force = 0, inclination = 0;
      ReadSettings(c, required, force, inclination);
      CB_DopocitatKotevniSilu->setChecked(c.DopocitatKotevniSilu);
      FE_StupenStability->SetValue(required);
      FE_VelikostKotevniSily->SetValue(force);
      FE_SklonKotevniSily->SetValue(inclination);
      // The two inputs exclude each other: to compute the needed anchor force the user gives the
      // stability to reach, otherwise the force itself. The inclination is needed for both and
      // stays visible.
      const bool computed = c.DopocitatKotevniSilu;
      for (QWidget* w : std::initializer_list<QWidget*>{LA_StupenStability, FE_StupenStability, LA_StupenStabilityUnit}) w->setVisible(computed);
      for (QWidget* w : std::initializer_list<QWidget*>{LA_VelikostKotevniSily, FE_VelikostKotevniSily, LA_VelikostKotevniSilyUnit})
        w->setVisible(!computed);
    } else {
      CB_DopocitatKotevniSilu->setChecked(false);
      clear();
    }
  }
  loadingGuard.Release();
  // Must follow the assignment of AktualniVypocet above, since the results and the drawn outline
  // are looked up through Case and CaseIndex, which read it.
  ShowResults();
  RepaintSchema();
}

void TDiDodiCaseFrame::ShowResults() {
  RE_Vysledky->Clear();
  // A result stored for inputs that the analysis refuses is not one of these inputs: none is shown
  // beside the refusal.
  bool falls = false;
  // A valid index implies a stage, because List gives null without one in both subclasses; Stage()
  // therefore needs no test of its own.
  if (const std::int32_t i = CaseIndex(); i >= 0 && Stage()->CheckCase(i, RunKind(), falls).empty())
    Stage()->WriteCaseResults(i, RE_Vysledky->GetVystup(), RunKind());
  RE_Vysledky->Refresh();
}

// For use after an input of the current case has changed: the stored results go first, so that
// ShowResults cannot show those of the old inputs.
void TDiDodiCaseFrame::InvalidateResults() {
  if (const std::int32_t i = CaseIndex(); i >= 0) Stage()->InvalidateCase(i, RunKind());
  ShowResults();
}

// Checks the current case, runs it and reloads the frame. Without a stage or a case it does
// nothing. A refused case is not run: the message appears and ShowResults leaves the results
// empty.
void TDiDodiCaseFrame::RunAnalysis() {
  TDiDodiFaze* stage = Stage();
  const std::int32_t index = CaseIndex();
  if (!stage || index < 0) return;
  const std::int32_t kind = RunKind();
  bool falls = false;
  const std::string check = stage->CheckCase(index, kind, falls);
  if (!check.empty()) {
    ShowError(check);
    ShowResults();
    return;
  }
  velt::ScopedFlag busyGuard(busy_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RE_Vysledky->Clear();
  // The frame computes whenever it is shown: computing again the results that the data already
  // hold changes nothing, so unmodified data stay unmodified unless the run stored other bytes.
  const bool wasModified = Document && Document->GetModified();
  // Storing the whole document is only worth it when the modified mark may have to be taken back;
  // a document that is already modified skips it and keeps its mark.
  const std::string before = Document && !wasModified ? StoredBytes(*Document) : std::string();
  try {
    // A std::exception from the run ends in a message, so the code below still restores the cursor
    // and refreshes the frame.
    stage->RunCase(index, kind);
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  // The mark is taken back only if this run set it and the stored bytes are the same as before.
  // Bytes that differ, for instance through a first result, leave the document modified.
  if (Document && !wasModified && Document->GetModified() && StoredBytes(*Document) == before)
    Document->SetModified(false);
  busyGuard.Release();
  QApplication::restoreOverrideCursor();
  Refresh();
}

void TDiDodiCaseFrame::RepaintSchema() {
  if (Schema) Schema->Refresh();
}

void TDiDodiCaseFrame::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Set before Refresh, which repaints the schema and so draws with this flag. The run comes last
  // because it needs the current case that Refresh settles.
  if (TDiDodiCaseList* list = List()) ShowAll = list->KresbaDleDesktopu;
  Refresh();
  RunAnalysis();
}

void TDiDodiCaseFrame::BB_Vypocet_AddClick() {
  TDiDodiCaseList* list = List();
  if (!list) return;
  std::unique_ptr<TDiDodiCase> c;
  // A new case starts as a copy of the current one, so its settings carry over; only an empty list
  // gets a case with default values from the subclass.
  if (const TDiDodiCase* current = Case())
    c.reset(static_cast<TDiDodiCase*>(current->Clone(0).release()));
  else
    c = NewCase();
  // release() hands the case over to the list. The tabs are then rebuilt, since ShowCase selects
  // the tab of the new, last case and that tab has to exist.
  list->Add(c.release());
  Document->SetModified(true);
  FillTabs();
  ShowCase(list->GetCount());
  RunAnalysis();
}

void TDiDodiCaseFrame::BB_Vypocet_DelClick() {
  TDiDodiCaseList* list = List();
  // Read before the removal, because both the index to remove and the case to show next depend on
  // it.
  const std::int32_t n = Number();
  if (!list || n == 0) return;
  if (AppMessageDlg("Opravdu odstranit aktuální výpočet?", mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
  list->AtClear(list->GetBaseIndex() + n - 1);
  Document->SetModified(true);
  FillTabs();
  // The case that moves into the gap is shown, or the new last one: removing case 1 of 3 shows 1
  // again, removing case 3 of 3 gives min(3, 2) = 2. Removing the only case gives 0, which empties
  // the frame.
  ShowCase(std::min(n, list->GetCount()));
}

void TDiDodiCaseFrame::BB_KresbaClick() {
  TDiDodiCaseList* list = List();
  if (!list) return;
  // The dialog changes a copy, so cancelling leaves the list and ShowAll alone. On acceptance both
  // get the value: the list keeps it with its cases, ShowAll is what the layer reads while
  // drawing.
  bool flag = list->KresbaDleDesktopu;
  if (!ShowCalcDrawingDialog(flag, this)) return;
  list->KresbaDleDesktopu = flag;
  ShowAll = flag;
  RepaintSchema();
  Document->SetModified(true);
}

void TDiDodiCaseFrame::CB_DopocitatKotevniSiluClick() {
  TDiDodiCase* c = Case();
  if (loading_ || !c) return;
  c->DopocitatKotevniSilu = CB_DopocitatKotevniSilu->isChecked();
  Document->SetModified(true);
  // Swaps the stability field for the force field or back, as the case now asks for the other
  // input. The results still belong to the old choice until InvalidateResults drops them.
  ShowCase(Number());
  InvalidateResults();
  RunAnalysis();
}

void TDiDodiCaseFrame::EditChanged() {
  TDiDodiCase* c = Case();
  if (loading_ || !c) return;
  double required = 0, force = 0, inclination = 0;
  // Starts from the case's own values, so a field that fails its checks keeps what was stored:
  // with a stored force of 50 and an unreadable entry, 50 is written back while the other two
  // fields are still taken.
  ReadSettings(*c, required, force, inclination);
  auto take = [](TFloatEdit* E, double& Value) {
    if (E->PassesChecks(ecFormat | ecRange)) Value = E->Value();
  };
  take(FE_StupenStability, required);
  take(FE_VelikostKotevniSily, force);
  take(FE_SklonKotevniSily, inclination);
  WriteSettings(*c, required, force, inclination);
  Document->SetModified(true);
  // The old results go before the run, so if the check refuses the new inputs or the run fails,
  // the results of the former inputs are not left in the case.
  InvalidateResults();
  RunAnalysis();
}

// --- TSubForm_Vypocet -------------------------------------------------------------------------------

TSubForm_Vypocet::TSubForm_Vypocet(QWidget* Parent)
    : TDiDodiCaseFrame(Parent, QStringLiteral("[kN/m]"), kForcePerLength) {
  setObjectName(QStringLiteral("TSubForm_Vypocet"));
  setMinimumSize(774, 163);
}

TSubForm_Vypocet::~TSubForm_Vypocet() {
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

TDiDodiCaseList* TSubForm_Vypocet::List() const { return Stage() ? &Stage()->GetVypocty() : nullptr; }

// The shape of the slip surface decides: exactly two entries give the plane analysis, any other
// number the polygonal one. It is asked anew each time, so a changed surface switches the kind
// without any call to this frame. Without a stage the answer is the polygonal kind.
std::int32_t TSubForm_Vypocet::RunKind() const {
  const TDiDodiFaze* stage = Stage();
  return stage && stage->GetBloky().GetSmykovaPlocha().GetCount() == 2 ? KindRovinna : KindPolygonalni;
}

// The anchor settings belong to the plane analysis only; for a polygonal surface ShowCase empties
// and disables them.
bool TSubForm_Vypocet::SettingsOffered() const { return RunKind() == KindRovinna; }

void TSubForm_Vypocet::ReadSettings(const TDiDodiCase& Case, double& Required, double& Force,
                                    double& Inclination) const {
  // The unchecked cast relies on this frame's list holding only TDiDodiDataVypocet, which NewCase
  // makes and Clone copies.
  const auto& c = static_cast<const TDiDodiDataVypocet&>(Case);
  Required = c.PozadovanyStupen;
  Force = c.KotevniSila;
  Inclination = c.SklonKotevniSily;
}

void TSubForm_Vypocet::WriteSettings(TDiDodiCase& Case, double Required, double Force, double Inclination) const {
  auto& c = static_cast<TDiDodiDataVypocet&>(Case);
  c.PozadovanyStupen = Required;
  c.KotevniSila = Force;
  c.SklonKotevniSily = Inclination;
}

std::unique_ptr<TDiDodiCase> TSubForm_Vypocet::NewCase() const { return std::make_unique<TDiDodiDataVypocet>(); }

// --- TSubForm_VypocetSkBlok -------------------------------------------------------------------------

TSubForm_VypocetSkBlok::TSubForm_VypocetSkBlok(QWidget* Parent)
    : TDiDodiCaseFrame(Parent, QStringLiteral("[kN]"), ql_unit::kForce) {
  setObjectName(QStringLiteral("TSubForm_VypocetSkBlok"));
  setMinimumSize(840, 200);
}

TSubForm_VypocetSkBlok::~TSubForm_VypocetSkBlok() {
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

// A list apart from that of the slip surface cases, so each of the two modes keeps its own current
// case and its own drawing flag.
TDiDodiCaseList* TSubForm_VypocetSkBlok::List() const { return Stage() ? &Stage()->GetSkVypocty() : nullptr; }

// The wedge has a single kind of analysis, so nothing in the stage is consulted.
std::int32_t TSubForm_VypocetSkBlok::RunKind() const { return KindSkalniBlok; }

void TSubForm_VypocetSkBlok::ReadSettings(const TDiDodiCase& Case, double& Required, double& Force,
                                          double& Inclination) const {
  // The fields have the same names as in the other frame but belong to another class, hence a
  // separate override. The force is a total in kN here, not one per metre of slope.
  const auto& c = static_cast<const TSkBlokDataVypocet&>(Case);
  Required = c.PozadovanyStupen;
  Force = c.KotevniSila;
  Inclination = c.SklonKotevniSily;
}

void TSubForm_VypocetSkBlok::WriteSettings(TDiDodiCase& Case, double Required, double Force,
                                           double Inclination) const {
  auto& c = static_cast<TSkBlokDataVypocet&>(Case);
  c.PozadovanyStupen = Required;
  c.KotevniSila = Force;
  c.SklonKotevniSily = Inclination;
}

// The type must match the casts in ReadSettings and WriteSettings.
std::unique_ptr<TDiDodiCase> TSubForm_VypocetSkBlok::NewCase() const {
  return std::make_unique<TSkBlokDataVypocet>();
}

// --- TSubForm_NastaveniRovinnyProblem ---------------------------------------------------------------

TSubForm_NastaveniRovinnyProblem::TSubForm_NastaveniRovinnyProblem(QWidget* Parent)
    : TSubForm_NastaveniObrysu(Parent, QStringLiteral("Kreslení smykové plochy výpočtu"),
                               QStringLiteral("Smyková plocha :"), QStringLiteral("BB_BarvaSmykPlocha")) {
  setObjectName(QStringLiteral("TSubForm_NastaveniRovinnyProblem"));
}

}  // namespace velt::didodi
