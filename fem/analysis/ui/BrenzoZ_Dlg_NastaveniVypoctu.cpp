/*
 * Edits the solver settings of the current stage for one analysis kind in a tabbed dialog. The
 * constructor only creates and wires the controls; Open must follow to fill the combos, load the
 * settings and run Arrange, which shows, hides and enables rows and tabs to suit the choices made.
 * Four edits are cleared while they do not apply, so their values are remembered in the Pam
 * members and put back later. The flag loading_ keeps changes made by the code from being handled
 * as the user's. Settings are written on OK alone, and the result reports whether the stored bytes
 * changed.
 */
#include "BrenzoZ_Dlg_NastaveniVypoctu.h"

#include "Brenzo_Base.h"
#include "Brenzo_DataVypocet.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "StoredBytes.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace {

// These places go to Float for the number format alone; the permitted range is passed separately
// for each edit.
constexpr std::int32_t kDecTolerance = 4;  // tolerances
constexpr std::int32_t kDecStep = 3;       // initial step
constexpr std::int32_t kDecFactor = 3;     // reduction factors, limits, ratio
constexpr std::int32_t kDecArc = 4;        // arc length

// Each failed check passes its own number, so the number tells which check it was. 1 to 6 and 10
// to 12 are taken; a new check needs a free one.
void Raise(int Number) { RaiseInternalError(kDlgNastaveniVypoctuUnit, Number); }

// Disabling a row disables the control inside it, so such a control fails this test. isHidden
// looks at the widget's own flag, not its parents', so a control on a tab that is not in front, or
// in a hidden row, still passes and its value is still stored.
bool Shown(const QWidget* W) { return W->isEnabled() && !W->isHidden(); }


using TSettings = TBrenzoDataVypocet;

// Created without a parent; the row helper in the constructor later places it in a row widget,
// which then owns it.
TFloatEdit* Float(const char* Name, std::int32_t Places, const velt::TFieldRange& Range) {
  auto* e = new TFloatEdit;
  e->setObjectName(Name);
  // Set before QuantityEntry, which is told through KeepFormat to leave these decimal places as
  // they are.
  e->AttrFormat()->SetDecPlaces(Places);
  // A number without a unit (a tolerance, a factor, a ratio), in the decimals its setting needs.
  velt::QuantityEntry(e, velt::ql_unit::kRatio2, {.KeepFormat = true, .Range = Range});
  // A typing slip is caught when the edit is left, not only when the dialog is confirmed.
  e->SetExitChecks(ecFormat | ecRange);
  return e;
}

// A count of the solver's, caught as the decimal numbers are when the edit is left.
TIntEdit* Int(const char* Name, const velt::TFieldRange& Range = TSettings::kMaxIteraciRange) {
  auto* e = new TIntEdit;
  e->setObjectName(Name);
  // Counts called without a range get the iteration limit range, the default argument; the others
  // pass their own.
  velt::IntegerEntry(e, Range);
  e->SetExitChecks(ecFormat | ecRange);
  return e;
}

QComboBox* Combo(const char* Name) {
  auto* c = new QComboBox;
  c->setObjectName(Name);
  // The width follows the items, which FillCombos adds only after the constructor has finished.
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

QCheckBox* Check(const char* Name, const QString& Caption) {
  auto* c = new QCheckBox(Caption);
  c->setObjectName(Name);
  return c;
}

// The setting's value travels as item data because position and value can differ. On the first
// stage the arc length combo holds the values 0 and 2, so its index 1 means 2.
void AddItem(QComboBox* Combo, const std::string& Text, std::int32_t Value) {
  Combo->addItem(QString::fromStdString(Text), Value);
}

// The item whose object is Value; no selection when none has it.
void Select(QComboBox* Combo, std::int32_t Value) { Combo->setCurrentIndex(Combo->findData(Value)); }

// The selected item's object, -1 with no selection.
std::int32_t Selected(const QComboBox* Combo) {
  // The -1 for no selection lies outside the setting values used in the combos, which start at 0.
  return Combo->currentIndex() < 0 ? -1 : Combo->currentData().toInt();
}

// An edit's value when it is enabled and valid.
bool Read(const TFloatEdit* E, double& Value) {
  // Value is written only on success. StoreTo and EditChanged ignore the answer and rely on this:
  // a disabled, empty or invalid edit leaves the earlier number in place.
  if (!Shown(E) || E->text().isEmpty()) return false;
  bool valid = false;
  const double v = E->TextToValue(E->text(), &valid);
  // A text may parse and still give the marker for an unset number, which must not reach the
  // settings.
  if (!valid || IsUnsetDouble(v)) return false;
  Value = v;
  return true;
}
// The same contract as for the decimal edits, with the integer marker for unset.
bool Read(const TIntEdit* E, std::int32_t& Value) {
  if (!Shown(E) || E->text().isEmpty()) return false;
  bool valid = false;
  const std::int32_t v = E->TextToValue(E->text(), &valid);
  if (!valid || IsUnsetInt(v)) return false;
  Value = v;
  return true;
}
// With nothing selected the setting stays as it was, so the -1 of Selected is not written into it.
void ReadCombo(const QComboBox* C, std::int32_t& Value) {
  if (Shown(C) && C->currentIndex() >= 0) Value = Selected(C);
}

}  // namespace

// Builds the pages, controls, rows and connections but reads nothing from the document. The combos
// are empty and the edits unfilled until Open is called.
TBrenzo_Dlg_NastaveniVypoctu::TBrenzo_Dlg_NastaveniVypoctu(TBrenzoBase* Document, std::int32_t Kind, QWidget* Parent)
    : QDialog(Parent), document_(Document), kind_(Kind) {
  setObjectName("TBrenzo_Dlg_NastaveniVypoctu");
  setWindowTitle(QStringLiteral("Nastavení výpočtu"));
  auto* layout = new QVBoxLayout(this);
  PC_Nastaveni = new QTabWidget(this);
  PC_Nastaveni->setObjectName("PC_Nastaveni");
  layout->addWidget(PC_Nastaveni);
  // Each page starts with a single stretch item at the bottom. The row helper inserts above it,
  // which keeps the rows packed at the top.
  auto page = [this](const char* Name, const QString& Caption) {
    auto* w = new QWidget;
    w->setObjectName(Name);
    auto* l = new QVBoxLayout(w);
    l->setSpacing(4);
    l->addStretch(1);
    PC_Nastaveni->addTab(w, Caption);
    return w;
  };
  TS_Obecne = page("TS_Obecne", QStringLiteral("O&becné"));
  TS_NewtonRaphson = page("TS_NewtonRaphson", QStringLiteral("&Newton-Raphson"));
  TS_ArcLength = page("TS_ArcLength", QStringLiteral("&Arc-length"));
  TS_LineSearch = page("TS_LineSearch", QStringLiteral("&Line search"));
  TS_Plasticita = page("TS_Plasticita", QStringLiteral("&Plasticita"));

  CX_MetodaVypoctu = Combo("CX_MetodaVypoctu");
  CX_UpdateStiffness = Combo("CX_UpdateStiffness");
  FE_ToleranceChybyPosunu = Float("FE_ToleranceChybyPosunu", kDecTolerance, TSettings::kToleranceRange);
  FE_ToleranceChybyNevyrovSil = Float("FE_ToleranceChybyNevyrovSil", kDecTolerance, TSettings::kToleranceRange);
  FE_ToleranceChybyEnergie = Float("FE_ToleranceChybyEnergie", kDecTolerance, TSettings::kToleranceRange);
  // No range is given, so the general iteration limit range applies, as it does for the other two
  // maximum iteration counts without one.
  IE_MaxIterTimeStep = Int("IE_MaxIterTimeStep");
  FE_PocatCasKrok = Float("FE_PocatCasKrok", kDecStep, TSettings::kPocatCasKrokRange);
  FE_RedukcniFaktor = Float("FE_RedukcniFaktor", kDecFactor, TSettings::kFactorRange);
  FE_MinRedukcniFaktor = Float("FE_MinRedukcniFaktor", kDecFactor, TSettings::kFactorRange);
  CX_RedukceParametruZeminy = Combo("CX_RedukceParametruZeminy");
  CB_LineSearch = Check("CB_LineSearch", QStringLiteral("Line search"));
  CB_RespektovatMaterRozhr = Check("CB_RespektovatMaterRozhr", QStringLiteral("Respektovat materiálová rozhraní"));

  IE_RelaxacniFaktor = Int("IE_RelaxacniFaktor", TSettings::kRelaxacniFaktorRange);
  IE_MaxPocetRelaxaci = Int("IE_MaxPocetRelaxaci", TSettings::kPocetRelaxaciRange);
  IE_MinIterTimeStep = Int("IE_MinIterTimeStep", TSettings::kPocetKrokuRange);

  CX_ArcLengthMethod = Combo("CX_ArcLengthMethod");
  CX_ArcLengthDelkaOblouku = Combo("CX_ArcLengthDelkaOblouku");
  FE_ArcLengthDelkaOblouku = Float("FE_ArcLengthDelkaOblouku", kDecArc, TSettings::kDelkaObloukuRange);
  CB_ArcLengthOptimalizovatDelkuOblouku = Check("CB_ArcLengthOptimalizovatDelkuOblouku", QStringLiteral("Optimalizovat"));
  IE_ArcLengthOptimPocetIteraci = Int("IE_ArcLengthOptimPocetIteraci", TSettings::kPocetKrokuRange);
  FE_ArcLengthPomerZatizPosun = Float("FE_ArcLengthPomerZatizPosun", kDecFactor, TSettings::kPomerZatizPosunRange);
  CB_ArcLengthOptimalizovatPomerZatizPosun =
      Check("CB_ArcLengthOptimalizovatPomerZatizPosun", QStringLiteral("Optimalizovat"));
  IE_ArcLengthRelaxacniFaktor = Int("IE_ArcLengthRelaxacniFaktor", TSettings::kRelaxacniFaktorRange);
  IE_ArcLengthMaxPocetRelaxaci = Int("IE_ArcLengthMaxPocetRelaxaci", TSettings::kPocetRelaxaciRange);
  IE_ArcLengthMaxPocetVypoctKroku = Int("IE_ArcLengthMaxPocetVypoctKroku", TSettings::kPocetKrokuRange);

  CX_MetodaLineSearch = Combo("CX_MetodaLineSearch");
  // Shown with the decimals of a tolerance but limited by the factor range, unlike the other
  // tolerances.
  FE_ToleranceChybyLineSearch = Float("FE_ToleranceChybyLineSearch", kDecTolerance, TSettings::kFactorRange);
  IE_MaxPocetIterLineSearch = Int("IE_MaxPocetIterLineSearch");
  FE_LineSearchLimitMin = Float("FE_LineSearchLimitMin", kDecFactor, TSettings::kFactorRange);
  FE_LineSearchLimitMax = Float("FE_LineSearchLimitMax", kDecFactor, TSettings::kFactorRange);

  FE_ToleranceChybyNavratuNaPlochuPlast = Float("FE_ToleranceChybyNavratuNaPlochuPlast", kDecTolerance, TSettings::kToleranceRange);
  IE_MaxIterLocal = Int("IE_MaxIterLocal");

  // One row per value: caption, control(s), unit. The row is a widget of its own so that Arrange
  // shows, hides, enables and moves the whole row.
  auto row = [this](QWidget* Page, const QString& Caption, QWidget* Control, QWidget* Extra = nullptr,
                    QLabel** CaptionOut = nullptr) {
    auto* r = new QWidget;
    // The name is derived from the control, for example CX_MetodaVypoctu_Row, so the control's
    // name must be set before the row is made.
    r->setObjectName(Control->objectName() + "_Row");
    auto* l = new QHBoxLayout(r);
    l->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(Caption, r);
    // A common minimum width lines up the controls of separate rows, since each row has a layout
    // of its own.
    label->setMinimumWidth(290);
    label->setBuddy(Control);
    l->addWidget(label);
    Control->setParent(r);
    // Only the number edits get a fixed width and a unit label; combos and check boxes keep their
    // natural size.
    if (qobject_cast<TCustomTextEdit*>(Control)) Control->setFixedWidth(90);
    l->addWidget(Control);
    if (qobject_cast<TCustomTextEdit*>(Control)) {
      auto* unit = new QLabel(QStringLiteral("[%1]").arg(QStringLiteral("–")), r);
      unit->setMinimumWidth(30);
      l->addWidget(unit);
    }
    if (Extra) {
      Extra->setParent(r);
      l->addWidget(Extra);
    }
    l->addStretch(1);
    auto* pl = static_cast<QVBoxLayout*>(Page->layout());
    // Inserts just above the closing stretch. On a fresh page count() is 1, so the first row goes
    // to index 0; then count() is 2 and the next row goes to index 1.
    pl->insertWidget(pl->count() - 1, r);
    // Row and MoveRow find the row through this map. Only the main control is entered: for an
    // Extra widget Row would return the widget itself, not its row.
    rows_[Control] = r;
    // Hands the label out for the one caption that Arrange rewords according to the analysis kind.
    if (CaptionOut) *CaptionOut = label;
  };
  row(TS_Obecne, QStringLiteral("Metoda :"), CX_MetodaVypoctu);
  row(TS_Obecne, QStringLiteral("Změna matice tuhosti :"), CX_UpdateStiffness);
  row(TS_Obecne, QStringLiteral("Tolerance chyby posunutí :"), FE_ToleranceChybyPosunu);
  row(TS_Obecne, QStringLiteral("Tolerance chyby nevyrovnaných sil :"), FE_ToleranceChybyNevyrovSil);
  row(TS_Obecne, QStringLiteral("Tolerance chyby energie :"), FE_ToleranceChybyEnergie);
  row(TS_Obecne, QStringLiteral("Maximální počet iterací pro jeden výp. krok :"), IE_MaxIterTimeStep);
  row(TS_Obecne, QStringLiteral("Počáteční výpočtový krok :"), FE_PocatCasKrok);
  row(TS_Obecne, QStringLiteral("Redukční faktor :"), FE_RedukcniFaktor);
  row(TS_Obecne, QStringLiteral("Min. redukční faktor :"), FE_MinRedukcniFaktor);
  row(TS_Obecne, QStringLiteral("Redukce parametrů zeminy :"), CX_RedukceParametruZeminy);
  row(TS_Obecne, QString(), CB_LineSearch);
  row(TS_Obecne, QString(), CB_RespektovatMaterRozhr);
  row(TS_NewtonRaphson, QStringLiteral("Relaxační faktor :"), IE_RelaxacniFaktor);
  row(TS_NewtonRaphson, QStringLiteral("Maximální počet relaxací :"), IE_MaxPocetRelaxaci, nullptr,
      &LA_MaxPocetRelaxaci);
  row(TS_NewtonRaphson, QStringLiteral("Minimální počet iterací pro jeden výp. krok :"), IE_MinIterTimeStep);
  row(TS_ArcLength, QStringLiteral("Metoda :"), CX_ArcLengthMethod);
  row(TS_ArcLength, QStringLiteral("Délka oblouku :"), CX_ArcLengthDelkaOblouku);
  // An empty caption keeps the edit aligned with the combo above, which decides whether this value
  // is entered at all.
  row(TS_ArcLength, QString(), FE_ArcLengthDelkaOblouku);
  row(TS_ArcLength, QString(), CB_ArcLengthOptimalizovatDelkuOblouku);
  row(TS_ArcLength, QStringLiteral("Optimální počet iterací v 1. výp. kroku :"), IE_ArcLengthOptimPocetIteraci);
  row(TS_ArcLength, QStringLiteral("Poměr zatížení/posun :"), FE_ArcLengthPomerZatizPosun,
      CB_ArcLengthOptimalizovatPomerZatizPosun);
  row(TS_ArcLength, QStringLiteral("Relaxační faktor :"), IE_ArcLengthRelaxacniFaktor);
  row(TS_ArcLength, QStringLiteral("Maximální počet relaxací :"), IE_ArcLengthMaxPocetRelaxaci);
  row(TS_ArcLength, QStringLiteral("Maximální počet výpočtových kroků :"), IE_ArcLengthMaxPocetVypoctKroku);
  row(TS_LineSearch, QStringLiteral("Způsob řešení :"), CX_MetodaLineSearch);
  row(TS_LineSearch, QStringLiteral("Tolerance chyby nevyrovnaných sil :"), FE_ToleranceChybyLineSearch);
  row(TS_LineSearch, QStringLiteral("Maximální počet iterací pro line search :"), IE_MaxPocetIterLineSearch);
  row(TS_LineSearch, QStringLiteral("Line search limit - minimum :"), FE_LineSearchLimitMin);
  row(TS_LineSearch, QStringLiteral("Line search limit - maximum :"), FE_LineSearchLimitMax);
  row(TS_Plasticita, QStringLiteral("Tolerance chyby návratu na plochu plasticity :"),
      FE_ToleranceChybyNavratuNaPlochuPlast);
  row(TS_Plasticita, QStringLiteral("Maximální počet iterací pro jeden plastický krok :"), IE_MaxIterLocal);

  const QString accuracy = QStringLiteral("Požadovaná přesnost výpočtu");
  // The casts give the list one common element type, since it mixes decimal and integer edits.
  for (QWidget* w : {static_cast<QWidget*>(FE_ToleranceChybyPosunu), static_cast<QWidget*>(FE_ToleranceChybyNevyrovSil),
                     static_cast<QWidget*>(FE_ToleranceChybyEnergie), static_cast<QWidget*>(FE_ToleranceChybyLineSearch),
                     static_cast<QWidget*>(FE_LineSearchLimitMin), static_cast<QWidget*>(FE_LineSearchLimitMax),
                     static_cast<QWidget*>(IE_MaxPocetIterLineSearch),
                     static_cast<QWidget*>(FE_ToleranceChybyNavratuNaPlochuPlast)})
    w->setToolTip(accuracy);
  IE_MaxIterTimeStep->setToolTip(QStringLiteral("Maximální počet iterací v daném zatěžovacím kroku"));
  IE_MinIterTimeStep->setToolTip(QStringLiteral("Minimální počet iterací v daném zatěžovacím kroku"));
  FE_PocatCasKrok->setToolTip(QStringLiteral("Počáteční velikost kroku zatížení"));
  FE_RedukcniFaktor->setToolTip(QStringLiteral("Zadaný násobek snížení parametrů c, fi"));
  FE_MinRedukcniFaktor->setToolTip(QStringLiteral("Minimální povolený násobek snížení parametrů c, fi"));
  IE_RelaxacniFaktor->setToolTip(QStringLiteral("Snížení zatížení o zadaný násobek"));
  IE_ArcLengthRelaxacniFaktor->setToolTip(QStringLiteral("Snížení zatížení o zadaný násobek"));
  const QString relax =
      QStringLiteral("Maximální počet možných snížení zatížení během výpočtu v daném intervalu zatížení");
  IE_MaxPocetRelaxaci->setToolTip(relax);
  IE_ArcLengthMaxPocetRelaxaci->setToolTip(relax);

  auto* buttons = new QHBoxLayout;
  BB_Standard = new QPushButton(QStringLiteral("&Standard"), this);
  BB_Standard->setObjectName("BB_Standard");
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName("BB_OK");
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName("BB_Storno");
  BB_OK->setDefault(true);
  buttons->addWidget(BB_Standard);
  buttons->addStretch(1);
  buttons->addWidget(BB_OK);
  buttons->addSpacing(5);
  buttons->addWidget(BB_Storno);
  buttons->setContentsMargins(0, 0, 5 - layout->contentsMargins().right(), 0);
  layout->addLayout(buttons);
  PC_Nastaveni->setCurrentWidget(TS_Obecne);

  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_Standard, &QPushButton::clicked, this, [this] { StandardClick(); });
  // The method has a handler of its own because changing it may also reset the initial step; the
  // other choices below only need Arrange.
  connect(CX_MetodaVypoctu, &QComboBox::currentIndexChanged, this, [this] { MethodChange(); });
  // Arrange raises loading_ itself, so signals caused by its own changes, such as a tab switch
  // when the current tab is hidden, do not call it again.
  const auto arrange = [this] {
    if (!loading_) Arrange();
  };
  connect(PC_Nastaveni, &QTabWidget::currentChanged, this, arrange);
  connect(CB_LineSearch, &QCheckBox::toggled, this, arrange);
  connect(CB_ArcLengthOptimalizovatDelkuOblouku, &QCheckBox::toggled, this, arrange);
  for (QComboBox* c : {CX_UpdateStiffness, CX_MetodaLineSearch, CX_ArcLengthDelkaOblouku})
    connect(c, &QComboBox::currentIndexChanged, this, arrange);
  // These are the edits that Arrange refills from remembered values. An edit missing from this
  // list would lose what the user typed at the next Arrange.
  for (TCustomTextEdit* e : {static_cast<TCustomTextEdit*>(FE_ToleranceChybyLineSearch),
                             static_cast<TCustomTextEdit*>(IE_MaxPocetIterLineSearch),
                             static_cast<TCustomTextEdit*>(FE_ArcLengthDelkaOblouku),
                             static_cast<TCustomTextEdit*>(IE_ArcLengthOptimPocetIteraci),
                             static_cast<TCustomTextEdit*>(FE_ArcLengthPomerZatizPosun)})
    e->OnChangedValue = [this](TCustomTextEdit*) { EditChanged(); };
}

// Looks the stage up on each call and returns the document's own object, not a copy. It needs a
// current stage, which ExecuteNastaveniVypoctu checks before it creates the dialog.
TBrenzoDataVypocet& TBrenzo_Dlg_NastaveniVypoctu::Settings() const {
  return document_->GetCurrentStage()->GetNastaveni(kind_);
}

// No current stage counts as the first one, so the choice that depends on a previous stage is not
// offered then either.
bool TBrenzo_Dlg_NastaveniVypoctu::IsFirstStage() const {
  const TBrenzoFaze* stage = document_->GetCurrentStage();
  return !stage || stage->GetIndex() <= document_->GetStages().GetBaseIndex();
}

// Must run before LoadFrom, because Select can only find values that are already in the lists.
void TBrenzo_Dlg_NastaveniVypoctu::FillCombos() {
  if (kind_ != 0 && kind_ != 1) Raise(6);
  // Clearing and filling a combo changes its current index, which would otherwise run MethodChange
  // and Arrange on half-filled lists.
  const velt::ScopedFlag loadingGuard(loading_);
  for (QComboBox* c : {CX_MetodaVypoctu, CX_MetodaLineSearch, CX_RedukceParametruZeminy, CX_ArcLengthMethod,
                       CX_ArcLengthDelkaOblouku, CX_UpdateStiffness})
    c->clear();
  for (std::int32_t v : {0, 1}) AddItem(CX_MetodaVypoctu, TBrenzoDataVypocet::MetodaText(v, false), v);
  for (std::int32_t v : {0, 1}) AddItem(CX_MetodaLineSearch, TBrenzoDataVypocet::LineSearchText(v, false), v);
  for (std::int32_t v : {0, 1, 2})
    AddItem(CX_RedukceParametruZeminy, TBrenzoDataVypocet::RedukceZeminyText(v, false), v);
  for (std::int32_t v : {0, 1}) AddItem(CX_ArcLengthMethod, TBrenzoDataVypocet::ArcLengthMetodaText(v, false), v);
  // The first stage has no previous stage to take the arc length from.
  AddItem(CX_ArcLengthDelkaOblouku, TBrenzoDataVypocet::DelkaObloukuText(0, false), 0);
  if (!IsFirstStage()) AddItem(CX_ArcLengthDelkaOblouku, TBrenzoDataVypocet::DelkaObloukuText(1, false), 1);
  AddItem(CX_ArcLengthDelkaOblouku, TBrenzoDataVypocet::DelkaObloukuText(2, false), 2);
  // The strength reduction always updates the stiffness within the step.
  const std::int32_t stiffness = kind_ == 1 ? 2 : 3;
  // Kind 1 offers the values 0 and 1, kind 0 the values 0, 1 and 2.
  for (std::int32_t v = 0; v < stiffness; ++v)
    AddItem(CX_UpdateStiffness, TBrenzoDataVypocet::ZmenaMaticeText(v, false), v);
}

// Puts a settings object into the controls, either the stage's own or a fresh standard one. A
// combo value that is not on offer, such as UpdateStiffness 2 for kind 1, leaves that combo
// without a selection. The caller must run Arrange afterwards, since the signals are ignored here.
void TBrenzo_Dlg_NastaveniVypoctu::LoadFrom(const TBrenzoDataVypocet& D) {
  const velt::ScopedFlag loadingGuard(loading_);
  Select(CX_MetodaVypoctu, D.MetodaVypoctu);
  Select(CX_UpdateStiffness, D.UpdateStiffness);
  FE_ToleranceChybyPosunu->SetValue(D.ToleranceChybyPosunu);
  FE_ToleranceChybyNevyrovSil->SetValue(D.ToleranceChybyNevyrovSil);
  FE_ToleranceChybyEnergie->SetValue(D.ToleranceChybyEnergie);
  IE_MaxIterTimeStep->SetValue(D.MaxIterTimeStep);
  FE_PocatCasKrok->SetValue(D.PocatCasKrok);
  FE_RedukcniFaktor->SetValue(D.RedukcniFaktor);
  FE_MinRedukcniFaktor->SetValue(D.MinRedukcniFaktor);
  Select(CX_RedukceParametruZeminy, D.RedukceParametruZeminy);
  CB_LineSearch->setChecked(D.LineSearch);
  CB_RespektovatMaterRozhr->setChecked(D.RespektovatMaterRozhr);
  IE_RelaxacniFaktor->SetValue(D.RelaxacniFaktor);
  IE_MaxPocetRelaxaci->SetValue(D.MaxPocetRelaxaci);
  IE_MinIterTimeStep->SetValue(D.MinIterTimeStep);
  Select(CX_ArcLengthMethod, D.ArcLengthMethod);
  Select(CX_ArcLengthDelkaOblouku, D.ArcLengthDelkaOblouku);
  FE_ArcLengthDelkaOblouku->SetValue(D.DelkaOblouku);
  CB_ArcLengthOptimalizovatDelkuOblouku->setChecked(D.ArcLengthOptimalizovatDelkuOblouku);
  IE_ArcLengthOptimPocetIteraci->SetValue(D.ArcLengthOptimPocetIteraci);
  FE_ArcLengthPomerZatizPosun->SetValue(D.ArcLengthPomerZatizPosun);
  CB_ArcLengthOptimalizovatPomerZatizPosun->setChecked(D.ArcLengthOptimalizovatPomerZatizPosun);
  IE_ArcLengthRelaxacniFaktor->SetValue(D.ArcLengthRelaxacniFaktor);
  IE_ArcLengthMaxPocetRelaxaci->SetValue(D.ArcLengthMaxPocetRelaxaci);
  IE_ArcLengthMaxPocetVypoctKroku->SetValue(D.ArcLengthMaxPocetVypoctKroku);
  Select(CX_MetodaLineSearch, D.MetodaLineSearch);
  FE_ToleranceChybyLineSearch->SetValue(D.ToleranceChybyLineSearch);
  IE_MaxPocetIterLineSearch->SetValue(D.MaxPocetIterLineSearch);
  FE_LineSearchLimitMin->SetValue(D.LineSearchLimitMin);
  FE_LineSearchLimitMax->SetValue(D.LineSearchLimitMax);
  FE_ToleranceChybyNavratuNaPlochuPlast->SetValue(D.ToleranceChybyNavratuNaPlochuPlast);
  IE_MaxIterLocal->SetValue(D.MaxIterLocal);
  // EditChanged is silenced during loading, so the remembered values are taken from D directly.
  // Otherwise the Arrange that follows would put the previous values back into the edits.
  PamToleranceLineSearch = D.ToleranceChybyLineSearch;
  PamMaxIterLineSearch = D.MaxPocetIterLineSearch;
  PamDelkaOblouku = D.DelkaOblouku;
  PamOptimPocetIteraci = D.ArcLengthOptimPocetIteraci;
}

// Writes the controls over D and leaves alone the fields whose control is disabled, empty, invalid
// or without a selection. A tolerance cleared because it does not apply therefore keeps its stored
// number.
void TBrenzo_Dlg_NastaveniVypoctu::StoreTo(TBrenzoDataVypocet& D) const {
  if (kind_ != 0 && kind_ != 1) Raise(5);
  ReadCombo(CX_MetodaVypoctu, D.MetodaVypoctu);
  ReadCombo(CX_UpdateStiffness, D.UpdateStiffness);
  Read(FE_ToleranceChybyPosunu, D.ToleranceChybyPosunu);
  Read(FE_ToleranceChybyNevyrovSil, D.ToleranceChybyNevyrovSil);
  Read(FE_ToleranceChybyEnergie, D.ToleranceChybyEnergie);
  Read(IE_MaxIterTimeStep, D.MaxIterTimeStep);
  // The initial step is written even while its row is disabled: the method change sets it.
  if (bool valid = false; !FE_PocatCasKrok->text().isEmpty()) {
    // Repeats the checks of Read except the one for an enabled control. For kind 1, switching to
    // method 0 sets the step to 1.0 and then disables the row, so Read would skip the new value
    // and the old step would remain.
    const double v = FE_PocatCasKrok->TextToValue(FE_PocatCasKrok->text(), &valid);
    if (valid && !IsUnsetDouble(v)) D.PocatCasKrok = v;
  }
  Read(FE_RedukcniFaktor, D.RedukcniFaktor);
  Read(FE_MinRedukcniFaktor, D.MinRedukcniFaktor);
  ReadCombo(CX_RedukceParametruZeminy, D.RedukceParametruZeminy);
  // Check boxes have no empty or invalid state, so they are stored without a test.
  D.LineSearch = CB_LineSearch->isChecked();
  D.RespektovatMaterRozhr = CB_RespektovatMaterRozhr->isChecked();
  Read(IE_RelaxacniFaktor, D.RelaxacniFaktor);
  Read(IE_MaxPocetRelaxaci, D.MaxPocetRelaxaci);
  Read(IE_MinIterTimeStep, D.MinIterTimeStep);
  ReadCombo(CX_ArcLengthMethod, D.ArcLengthMethod);
  ReadCombo(CX_ArcLengthDelkaOblouku, D.ArcLengthDelkaOblouku);
  Read(FE_ArcLengthDelkaOblouku, D.DelkaOblouku);
  D.ArcLengthOptimalizovatDelkuOblouku = CB_ArcLengthOptimalizovatDelkuOblouku->isChecked();
  Read(IE_ArcLengthOptimPocetIteraci, D.ArcLengthOptimPocetIteraci);
  Read(FE_ArcLengthPomerZatizPosun, D.ArcLengthPomerZatizPosun);
  D.ArcLengthOptimalizovatPomerZatizPosun = CB_ArcLengthOptimalizovatPomerZatizPosun->isChecked();
  Read(IE_ArcLengthRelaxacniFaktor, D.ArcLengthRelaxacniFaktor);
  Read(IE_ArcLengthMaxPocetRelaxaci, D.ArcLengthMaxPocetRelaxaci);
  Read(IE_ArcLengthMaxPocetVypoctKroku, D.ArcLengthMaxPocetVypoctKroku);
  ReadCombo(CX_MetodaLineSearch, D.MetodaLineSearch);
  Read(FE_ToleranceChybyLineSearch, D.ToleranceChybyLineSearch);
  Read(IE_MaxPocetIterLineSearch, D.MaxPocetIterLineSearch);
  Read(FE_LineSearchLimitMin, D.LineSearchLimitMin);
  Read(FE_LineSearchLimitMax, D.LineSearchLimitMax);
  Read(FE_ToleranceChybyNavratuNaPlochuPlast, D.ToleranceChybyNavratuNaPlochuPlast);
  Read(IE_MaxIterLocal, D.MaxIterLocal);
}

// Prepares the dialog for display and must be called once before exec. The steps depend on each
// other: the lists are filled, then the values selected in them, then the rows arranged by those
// selections.
void TBrenzo_Dlg_NastaveniVypoctu::Open(std::int32_t Mode) {
  if (Mode != 2) Raise(3);
  if (kind_ != 0 && kind_ != 1) Raise(4);
  mode_ = Mode;
  FillCombos();
  // Kind 1 needs more height because its general page also shows the two reduction factor rows.
  resize(width(), kind_ == 0 ? 310 : 380);
  LoadFrom(Settings());
  BB_OK->show();
  Arrange();
}

// A control that was not entered by the row helper stands for itself, so callers can pass either
// sort.
QWidget* TBrenzo_Dlg_NastaveniVypoctu::Row(QWidget* Control) const {
  const auto it = rows_.find(Control);
  return it == rows_.end() ? Control : it->second;
}

// Moves a row directly above another one; both must lie on the same page, as only the layout of
// the moved row's page is searched.
void TBrenzo_Dlg_NastaveniVypoctu::MoveRow(QWidget* Control, QWidget* Before) {
  QWidget* row = Row(Control);
  auto* layout = static_cast<QVBoxLayout*>(row->parentWidget()->layout());
  layout->removeWidget(row);
  // The target index is read after the removal because removing a row shifts those below it. With
  // the relaxation factor at 0 and the relaxation count at 1, moving the factor above the count
  // first brings the count to 0, and the factor goes back in at 0, so a repeated call changes
  // nothing.
  layout->insertWidget(layout->indexOf(Row(Before)), row);
}

// Derives the whole layout state from the analysis kind, the stage, the current selections and the
// remembered values, so it can be repeated after any change. Hiding a tab or row does not clear
// the values on it.
void TBrenzo_Dlg_NastaveniVypoctu::Arrange() {
  if (kind_ != 0 && kind_ != 1) Raise(1);
  // Filling and clearing edits below would otherwise reach EditChanged, and hiding the current tab
  // would call Arrange again.
  const velt::ScopedFlag loadingGuard(loading_);
  const std::int32_t method = Selected(CX_MetodaVypoctu);
  // No selection is accepted and leaves both the Newton-Raphson and the arc-length tab hidden.
  if (method != -1 && method != 0 && method != 1) Raise(10);

  if (kind_ == 1) {
    LA_MaxPocetRelaxaci->setText(QStringLiteral("Maximální počet relaxací redukčního faktoru :"));
    velt::ShowControls({Row(FE_RedukcniFaktor), Row(FE_MinRedukcniFaktor)});
    velt::HideControls({Row(IE_MinIterTimeStep)});
    // For kind 1 the number of relaxations stands above the relaxation factor; the other branch
    // restores the opposite order.
    MoveRow(IE_MaxPocetRelaxaci, IE_RelaxacniFaktor);
  } else {
    LA_MaxPocetRelaxaci->setText(QStringLiteral("Maximální počet relaxací pro jeden výp. krok :"));
    velt::HideControls({Row(FE_RedukcniFaktor), Row(FE_MinRedukcniFaktor)});
    velt::ShowControls({Row(IE_MinIterTimeStep)});
    MoveRow(IE_RelaxacniFaktor, IE_MaxPocetRelaxaci);
  }

  PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(TS_LineSearch), CB_LineSearch->isChecked());
  PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(TS_NewtonRaphson), method == 0);
  PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(TS_ArcLength), method == 1);
  const TBrenzoFaze* stage = document_->GetCurrentStage();
  // Without a current stage the plasticity tab is hidden as well.
  PC_Nastaveni->setTabVisible(PC_Nastaveni->indexOf(TS_Plasticita), stage && stage->IsPlasticAnalysis());

  const std::int32_t lineSearch = Selected(CX_MetodaLineSearch);
  // Value 1 does without the tolerance and the iteration limit, so both are emptied as well as
  // disabled. The numbers stay in the Pam members and return when 0 is chosen.
  if (lineSearch == 1) {
    velt::DisableControls({Row(FE_ToleranceChybyLineSearch), Row(IE_MaxPocetIterLineSearch)});
    velt::ClearEditControls({FE_ToleranceChybyLineSearch, IE_MaxPocetIterLineSearch});
  } else if (lineSearch == 0) {
    velt::EnableControls({Row(FE_ToleranceChybyLineSearch), Row(IE_MaxPocetIterLineSearch)});
    FE_ToleranceChybyLineSearch->SetValue(PamToleranceLineSearch);
    // An empty list or a missing selection is tolerated; a selected value other than 0 and 1 is an
    // internal error.
    IE_MaxPocetIterLineSearch->SetValue(PamMaxIterLineSearch);
  } else if (CX_MetodaLineSearch->count() > 0 && lineSearch != -1) {
    Raise(2);
  }

  // Compares the item's value, not its position, since value 2 stands at index 1 on the first
  // stage and at index 2 on later ones.
  const bool given = Selected(CX_ArcLengthDelkaOblouku) == 2;
  velt::SetControlsEnabled(given, {Row(FE_ArcLengthDelkaOblouku)});
  if (given)
    FE_ArcLengthDelkaOblouku->SetValue(PamDelkaOblouku);
  else
    velt::ClearEditControls({FE_ArcLengthDelkaOblouku});

  // With kind 1 the step can be edited only for method 1, as MethodChange fixes it for method 0.
  // For kind 0 the row is left enabled.
  if (kind_ == 1) velt::SetControlsEnabled(method == 1, {Row(FE_PocatCasKrok)});

  // The optimum iteration count follows the same pattern as the arc length: restored from memory
  // when it applies, emptied when it does not.
  const bool optimise = CB_ArcLengthOptimalizovatDelkuOblouku->isChecked();
  velt::SetControlsEnabled(optimise, {Row(IE_ArcLengthOptimPocetIteraci)});
  if (optimise)
    IE_ArcLengthOptimPocetIteraci->SetValue(PamOptimPocetIteraci);
  else
    velt::ClearEditControls({IE_ArcLengthOptimPocetIteraci});

  // Only the tool tip depends on this choice. The values 1 and 2 share one text because both use
  // the tangent matrix.
  switch (const std::int32_t stiffness = Selected(CX_UpdateStiffness)) {
    case -1:
      break;
    case 0:
      CX_UpdateStiffness->setToolTip(QStringLiteral("Typ matice tuhosti: elastická"));
      break;
    case 1:
    case 2:
      CX_UpdateStiffness->setToolTip(QStringLiteral("Typ matice tuhosti: tečná"));
      break;
    default:
      (void)stiffness;
      Raise(12);
  }
}

// Loads the standard values for this kind into the controls only; the document keeps its settings
// until OK. Loading is silent, so the standard initial step is not replaced by MethodChange, and
// Arrange has to be called here.
void TBrenzo_Dlg_NastaveniVypoctu::StandardClick() {
  const TBrenzoDataVypocet fresh(kind_);
  LoadFrom(fresh);
  Arrange();
}

// Runs for a method picked by the user; a method selected by LoadFrom returns at once, so the
// stored initial step is kept.
void TBrenzo_Dlg_NastaveniVypoctu::MethodChange() {
  if (loading_) return;
  const std::int32_t method = Selected(CX_MetodaVypoctu);
  if (method != 0 && method != 1) Raise(11);
  // The strength reduction starts from the full load with Newton-Raphson and from a quarter of
  // it along the arc.
  if (kind_ == 1) {
    // Lasts only for this block, so the flag is back to its former state when Arrange starts.
    const velt::ScopedFlag loadingGuard(loading_);
    FE_PocatCasKrok->SetValue(method == 0 ? 1.0 : 0.25);
  }
  Arrange();
}

// Remembers the four clearable values as they are typed. If 0.4 is entered as the line search
// tolerance, choosing method 1 empties the edit and choosing 0 again shows 0.4. An edit that is
// empty or disabled fails Read, so its remembered value survives.
void TBrenzo_Dlg_NastaveniVypoctu::EditChanged() {
  if (loading_) return;
  Read(FE_ToleranceChybyLineSearch, PamToleranceLineSearch);
  Read(IE_MaxPocetIterLineSearch, PamMaxIterLineSearch);
  Read(FE_ArcLengthDelkaOblouku, PamDelkaOblouku);
  Read(IE_ArcLengthOptimPocetIteraci, PamOptimPocetIteraci);
}

// Arranges once more as the dialog appears and puts the focus on OK, provided that button is
// enabled and not hidden.
void TBrenzo_Dlg_NastaveniVypoctu::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (Shown(BB_OK)) BB_OK->setFocus();
  Arrange();
}

void TBrenzo_Dlg_NastaveniVypoctu::accept() {
  // An invalid control keeps the dialog open, and nothing has been written to the document at this
  // point.
  if (!CheckControlsValid(this)) return;
  if (mode_ == 2) {
    // A value typed but not yet confirmed by leaving its edit still counts.
    EditChanged();
    // Taken before StoreTo, which writes straight into the stage's settings; afterwards there
    // would be nothing left to compare with.
    const std::string before = velt::StoredBytesOf(Settings());
    StoreTo(Settings());
    // Comparing the stored form covers all saved fields at once, so OK without a real change, or
    // with a value changed and changed back, counts as unchanged.
    changed_ = velt::StoredBytesOf(Settings()) != before;
    // Called only after a real change, and only once the new values are already in the stage's
    // settings.
    if (changed_) document_->ShareFirstFazeSetting(kind_);
  }
  QDialog::accept();
}

// True means that the settings changed, not merely that OK was pressed: OK with nothing altered
// gives false, just like Storno. A null document or a document without a current stage also gives
// false, and no dialog is opened.
bool ExecuteNastaveniVypoctu(TBrenzoBase* Document, std::int32_t Kind, QWidget* Parent) {
  if (!Document || !Document->GetCurrentStage()) return false;
  TBrenzo_Dlg_NastaveniVypoctu dialog(Document, Kind, Parent);
  dialog.Open(2);
  return dialog.exec() == QDialog::Accepted && dialog.Changed();
}
