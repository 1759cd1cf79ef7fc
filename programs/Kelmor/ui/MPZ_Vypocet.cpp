/*
 * Runs the micropile's two checks, of the cross-section and of the root, each in a frame with one
 * tab per case, input fields and a result text. The base frame holds the flow: an edited field is
 * stored in its case, the case is computed into the result text, and then the document is told.
 * The derived frames supply the list of cases, the fields and the calculation. The cases live in
 * the document's current stage, which is asked for anew at each use; index 0 means that no case is
 * selected. The Updating flag marks changes made by the code itself, so that their signals are not
 * taken for the user's.
 */
#include "MPZ_Vypocet.h"

#include "FClasses.h"
#include "MP_Base.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "VeltVystup.h"
#include "WRStream.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

using namespace velt;

namespace {

// The registration is a side effect of initialising this constant; its value carries nothing. It
// makes the settings and layer classes known by their class objects before any window of the
// program is built.
const bool unitStarted = [] {
  RegisterPersistentClass(TNastaveni_VypPrurez::StaticClass());
  RegisterPersistentClass(TNastaveni_VypKoren::StaticClass());
  RegisterGDESchemaLayer(TLayer_MP_VypPrurez::StaticClass());
  RegisterGDESchemaLayer(TLayer_MP_VypKoren::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The shared quantity of the modulus of subgrade reaction (MN/m³).
constexpr int kSubgradeModulus = 36;

// Makes an edit that shows its quantity with two decimals and is bound to the range the case's
// class declares for the field, so the limits are kept in one place.
TFloatEdit* NewEdit(QWidget* Parent, const char* Name, int Quantity, const TEntryRange& Range) {
  auto* edit = new TFloatEdit(Parent);
  edit->setObjectName(QLatin1String(Name));
  QuantityEntry(edit, Quantity, {.DecPlaces = 2, .Range = FieldRange(Range)});
  return edit;
}

}  // namespace

// --- Settings -------------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TNastaveni_MPVyp, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveni_VypPrurez, TNastaveni_MPVyp)
VELT_DEFINE_CLASS(TNastaveni_VypKoren, TNastaveni_MPVyp)

void TNastaveni_MPVyp::Reset(std::int32_t Scheme) {
  (void)unitStarted;
  // Any scheme but 1 and 2 is an internal error, raised before a field is changed.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(ErrorUnit(), 1);
  Popis = {true, false};
  Vypln = {false, false};
  const bool dark = Scheme == 1;
  BarvaSmykovePlochy = dark ? 0x00FFFF : 0x800000;
  BarvaPopisu = dark ? 0xFFFF00 : 0x000000;
  BarvaVyplne = dark ? 0x00FF00 : 0x008000;
  BarvaHrebu = dark ? 0xFFFF00 : 0x800000;
}

// The fields are written by position, without names: the version, two flag pairs, four colours.
// LoadSettings must read the same order, so a field added or moved here has to change there as
// well.
void TNastaveni_MPVyp::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, Popis);
  WriteDrawFlags(Stream, Vypln);
  for (std::int32_t c : {BarvaSmykovePlochy, BarvaPopisu, BarvaVyplne, BarvaHrebu}) WriteInteger(Stream, c);
}

// Mirrors SaveSettings step by step; the version is read first because it stands at the head of
// the data.
void TNastaveni_MPVyp::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  Popis = ReadDrawFlags(Stream);
  Vypln = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaSmykovePlochy, &BarvaPopisu, &BarvaVyplne, &BarvaHrebu}) *c = ReadInteger(Stream);
}

// --- Layers ---------------------------------------------------------------------------------------

std::int32_t TLayer_MP_Vyp::GetItemCount() { return Frame && Frame->SelectedIndex() > 0 ? 1 : 0; }

// Draws no figure: it only sets the pen and the text angle of the world. Without a frame it stops
// before the pen width.
void TLayer_MP_Vyp::ItemDraw(TWorld* World, std::int32_t, const TXYRect&) {
  if (!World) return;
  World->SetPenStyle(psSolid);
  World->SetTextAngle(0);
  if (!Frame) return;
  // The pen has width 0 in world units where the world's tag is 0, and 0.1 mm in other worlds.
  World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
}

TLayer_MP_VypPrurez::TLayer_MP_VypPrurez(TPolyCollectionAdapter* Adapter)
    : TLayer_MP_Vyp(Adapter), Settings(std::make_unique<TNastaveni_VypPrurez>()) {}

TLayer_MP_VypKoren::TLayer_MP_VypKoren(TPolyCollectionAdapter* Adapter)
    : TLayer_MP_Vyp(Adapter), Settings(std::make_unique<TNastaveni_VypKoren>()) {}

// --- TSubForm_MP_Vyp ------------------------------------------------------------------------------

TSubForm_MP_Vyp::TSubForm_MP_Vyp(QWidget* Parent, const char* Name, const char* Caption)
    : QWidget(Parent), FCaption(Caption) {
  setObjectName(QLatin1String(Name));
  // The "Editace" window takes the frame's caption: each check names its own.
  setWindowTitle(Q(Caption));
  // The main window reserves the same 650 by 235 for each of the two checks when it sizes its edit
  // window; the numbers have to be changed together.
  setMinimumSize(650, 235);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  LA_Posouzeni = new QLabel(Q("Posouzení:"), this);
  QFont bold = LA_Posouzeni->font();
  bold.setBold(true);
  LA_Posouzeni->setFont(bold);
  BT_Pridat = new QPushButton(Q("&Přidat"), this);
  BT_Pridat->setObjectName(QStringLiteral("BT_Pridat"));
  BT_Odstranit = new QPushButton(Q("&Odstranit"), this);
  BT_Odstranit->setObjectName(QStringLiteral("BT_Odstranit"));
  TC_Posouzeni = new QTabBar(this);
  TC_Posouzeni->setObjectName(QStringLiteral("TC_Posouzeni"));
  TC_Posouzeni->setDocumentMode(true);
  TC_Posouzeni->setExpanding(false);
  // A click on a tab takes the focus first, so that an edit in progress is finished before the
  // case changes.
  TC_Posouzeni->setFocusPolicy(Qt::StrongFocus);
  BT_Podrobne = new QPushButton(Q("Po&drobně"), this);
  BT_Podrobne->setObjectName(QStringLiteral("BT_Podrobne"));
  bar->addWidget(LA_Posouzeni);
  bar->addWidget(BT_Pridat);
  bar->addWidget(BT_Odstranit);
  bar->addWidget(TC_Posouzeni, 1);
  bar->addWidget(BT_Podrobne);
  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  GB_Vstup = new QGroupBox(this);
  body->addWidget(GB_Vstup);
  GB_Vysledky = new QGroupBox(Q("Výsledky"), this);
  GB_Vysledky->setObjectName(QStringLiteral("GB_Vysledky"));
  auto* results = new QVBoxLayout(GB_Vysledky);
  RE_Posouzeni = new report::TRichEdit98X(GB_Vysledky);
  RE_Posouzeni->setObjectName(QStringLiteral("RE_Posouzeni"));
  results->addWidget(RE_Posouzeni);
  body->addWidget(GB_Vysledky, 1);
  connect(BT_Pridat, &QPushButton::clicked, this, &TSubForm_MP_Vyp::BT_PridatClick);
  connect(BT_Odstranit, &QPushButton::clicked, this, &TSubForm_MP_Vyp::BT_OdstranitClick);
  connect(BT_Podrobne, &QPushButton::clicked, this, &TSubForm_MP_Vyp::BT_PodrobneClick);
  // QTabBar sends this signal for changes made by code too, such as removing tabs or setting the
  // current one. Updating filters those out, so only a user's switch loads and computes a case
  // here.
  connect(TC_Posouzeni, &QTabBar::currentChanged, this, [this](int) {
    if (Updating) return;
    SelectCase(SelectedIndex());
    Recompute();
  });
}

// Null without a document; callers test it before they use a case.
TMPFaze* TSubForm_MP_Vyp::Stage() const { return Document ? Document->GetAktMPFaze() : nullptr; }

// A document of another type leaves Document null. The tabs are only emptied here, under the guard
// so that their removal selects nothing; ShowCases fills them when the frame is shown.
void TSubForm_MP_Vyp::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TMPBase*>(Value);
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
}

// Turns the tab's position, counted from 0, into the list's index: with a base index of 1 the
// third tab, position 2, is case 3. Without a list or a current tab the answer is 0, which callers
// take as no case.
std::int32_t TSubForm_MP_Vyp::SelectedIndex() const {
  const TTLDimenzaceList* cases = Cases();
  const int tab = TC_Posouzeni->currentIndex();
  return cases && tab >= 0 ? cases->GetBaseIndex() + tab : 0;
}

// Rebuilds all the tabs from the list, since their captions are the case indices and shift when a
// case is removed. The former selection is lost, so callers follow with SelectCase.
void TSubForm_MP_Vyp::FillTabs() {
  const velt::ScopedFlag updatingGuard(Updating);
  while (TC_Posouzeni->count() > 0) TC_Posouzeni->removeTab(0);
  if (TTLDimenzaceList* cases = Cases())
    for (std::int32_t i = cases->GetBaseIndex(); i <= cases->GetLastIndex(); ++i)
      TC_Posouzeni->addTab(QStringLiteral("[%1]").arg(i));
  const bool any = TC_Posouzeni->count() > 0;
  BT_Odstranit->setEnabled(any);
  if (!any) BT_Pridat->setFocus();
}

// Brings the tab, the fields and the enabled state in line with one case. An index outside the
// list, or an empty tab bar, empties and disables the fields instead. The guard matters while
// LoadCase fills the edits: a change reported halfway would otherwise store a mixture of old and
// new values into the case.
void TSubForm_MP_Vyp::SelectCase(std::int32_t Index) {
  const velt::ScopedFlag updatingGuard(Updating);
  TTLDimenzaceList* cases = Cases();
  if (cases && TC_Posouzeni->count() > 0 && cases->ValidIndex(Index)) {
    TC_Posouzeni->setCurrentIndex(Index - cases->GetBaseIndex());
    EnableCase(true);
    BT_Podrobne->setEnabled(true);
    GB_Vysledky->setEnabled(true);
    LoadCase(Index);
  } else {
    TC_Posouzeni->setCurrentIndex(-1);
    ClearCase();
    RE_Posouzeni->Clear();
    EnableCase(false);
    BT_Podrobne->setEnabled(false);
    GB_Vysledky->setEnabled(false);
  }
}

// The index is taken once, before the calculation, and the same case is selected again afterwards,
// which reloads the fields from the stored data. An edit not yet stored would be overwritten, so
// StoreCase has to run first. With no case selected only the layer is refreshed.
void TSubForm_MP_Vyp::Recompute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::int32_t index = SelectedIndex();
  if (index > 0 && Stage()) {
    RE_Posouzeni->Clear();
    Compute(index, RE_Posouzeni->GetVystup());
    RE_Posouzeni->Refresh();
    SelectCase(index);
  }
  if (Layer) Layer->Refresh();
  QApplication::restoreOverrideCursor();
}

void TSubForm_MP_Vyp::ShowCases() {
  velt::ScopedFlag updatingGuard(Updating);
  for (QWidget* w : {static_cast<QWidget*>(LA_Posouzeni), static_cast<QWidget*>(BT_Pridat),
                     static_cast<QWidget*>(BT_Odstranit), static_cast<QWidget*>(TC_Posouzeni)})
    w->setEnabled(true);
  TTLDimenzaceList* cases = Cases();
  // The guard ends here; FillTabs and SelectCase below raise the flag themselves.
  updatingGuard.Release();
  if (!cases) return;
  if (cases->GetCount() > 0) {
    FillTabs();
    SelectCase(cases->GetBaseIndex());
    Recompute();
  } else {
    // An empty list gets its first case at once, so merely showing the frame can change the
    // document.
    BT_PridatClick();
  }
}

// Each showing reads the list afresh and starts at its first case, because the document's cases
// may have changed while the frame was hidden.
void TSubForm_MP_Vyp::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  ShowCases();
}

void TSubForm_MP_Vyp::BT_PridatClick() {
  TTLDimenzaceList* cases = Cases();
  if (!cases) return;
  if (Layer) Layer->Invalidate();
  const std::int32_t selected = SelectedIndex();
  TVeltObject* item = nullptr;
  // A new case starts as a copy of the selected one, or with its class's defaults if there is
  // none. Both conditions are needed: when ShowCases comes here with an empty list, old tabs may
  // still stand, and their index is not valid in the list.
  if (TC_Posouzeni->count() > 0 && cases->ValidIndex(selected))
    item = cases->GetItem(selected)->Clone(0).release();
  else
    item = NewCase();
  const std::int32_t index = cases->Add(item);
  FillTabs();
  SelectCase(index);
  Recompute();
  CasesChanged();
}

void TSubForm_MP_Vyp::BT_OdstranitClick() {
  TTLDimenzaceList* cases = Cases();
  const std::int32_t index = SelectedIndex();
  if (!cases || !cases->ValidIndex(index)) return;
  if (Layer) Layer->Invalidate();
  cases->AtClear(index);
  FillTabs();
  // Selects the case that moved into the freed place, or the new last one: after removing case 3
  // of 3 it is case 2, after removing case 2 of 3 it stays 2. When the list is left empty the
  // index is not valid, and SelectCase clears the fields.
  SelectCase(std::min(index, cases->GetLastIndex()));
  Recompute();
  CasesChanged();
}

// Computes the selected case once more, this time into the output of a separate preview, and
// leaves the text in the frame as it is. The inner block lets go of the output before the preview
// is shown.
void TSubForm_MP_Vyp::BT_PodrobneClick() {
  const std::int32_t index = SelectedIndex();
  if (index <= 0 || !Stage()) return;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    Compute(index, output.Get());
  }
  if (OnShowPreview)
    OnShowPreview(preview.Get(), FCaption);
  else
    preview->Show(FCaption, 500, 300);
}

// The order counts: Recompute reads the case, not the fields, and then reloads the fields from it,
// so the values must be stored first. Changes made while Updating is set are ignored.
void TSubForm_MP_Vyp::CaseChanged() {
  const std::int32_t index = SelectedIndex();
  if (Updating || index <= 0) return;
  StoreCase(index);
  Recompute();
  CasesChanged();
}

// --- TSubForm_MP_VypPrurez ------------------------------------------------------------------------

TSubForm_MP_VypPrurez::TSubForm_MP_VypPrurez(QWidget* Parent) : TSubForm_MP_Vyp(Parent, "TSubForm_MP_VypPrurez", "Výpočet průřezu") {
  auto* grid = new QGridLayout(GB_Vstup);
  auto* label = new QLabel(Q("Modul reakce prostředí :"), GB_Vstup);
  FE_ModulK = NewEdit(GB_Vstup, "FE_ModulK", kSubgradeModulus, TMPVypPrurez::kKRange);
  auto* unit = new QLabel(QString::fromStdString(BracketedUnit(kSubgradeModulus)), GB_Vstup);
  BT_NapovedaK = new QPushButton(Q("Nápověda"), GB_Vstup);
  BT_NapovedaK->setObjectName(QStringLiteral("BT_NapovedaK"));
  grid->addWidget(label, 0, 0);
  grid->addWidget(FE_ModulK, 0, 1);
  grid->addWidget(unit, 0, 2);
  grid->addWidget(BT_NapovedaK, 0, 3);
  auto* okraj = new QLabel(Q("Okrajové podmínky výpočtu :"), GB_Vstup);
  CX_OkrajPodm = new QComboBox(GB_Vstup);
  CX_OkrajPodm->setObjectName(QStringLiteral("CX_OkrajPodm"));
  CX_OkrajPodm->addItems({Q("kloub - kloub"), Q("kloub - vetknutí")});
  grid->addWidget(okraj, 1, 0, 1, 4);
  grid->addWidget(CX_OkrajPodm, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  // These four are only enabled and disabled with the case; the edit and the combo box have their
  // own members and are handled beside them in EnableCase.
  FCaseControls[0] = label;
  FCaseControls[1] = unit;
  FCaseControls[2] = BT_NapovedaK;
  FCaseControls[3] = okraj;
  FE_ModulK->OnChangedValue = [this](TCustomTextEdit*) { CaseChanged(); };
  // The activated signal comes only from a user's choice, not from setCurrentIndex, so loading a
  // case does not store it again.
  connect(CX_OkrajPodm, &QComboBox::activated, this, [this](int) { CaseChanged(); });
  connect(BT_NapovedaK, &QPushButton::clicked, this, [this] {
    if (TMPFaze* stage = Stage()) stage->ShowModulKHelp();
  });
}

TTLDimenzaceList* TSubForm_MP_VypPrurez::Cases() const { return Stage() ? &Stage()->GetPrurezy() : nullptr; }
TVeltObject* TSubForm_MP_VypPrurez::NewCase() const { return new TMPVypPrurez; }

// Expects a stage and a valid index, which SelectCase has checked before calling.
void TSubForm_MP_VypPrurez::LoadCase(std::int32_t Index) {
  const TMPVypPrurez& c = *Stage()->GetPrurezy().GetPrurez(Index);
  FE_ModulK->SetValue(c.k);
  CX_OkrajPodm->setCurrentIndex(c.KloubKloub ? 0 : 1);
}

void TSubForm_MP_VypPrurez::ClearCase() { FE_ModulK->setText(QString()); }

void TSubForm_MP_VypPrurez::EnableCase(bool Enabled) {
  for (QWidget* w : FCaseControls) w->setEnabled(Enabled);
  FE_ModulK->setEnabled(Enabled);
  CX_OkrajPodm->setEnabled(Enabled);
}

void TSubForm_MP_VypPrurez::StoreCase(std::int32_t Index) {
  TMPVypPrurez& c = *Stage()->GetPrurezy().GetPrurez(Index);
  c.k = FE_ModulK->Value();
  // The inverse of LoadCase: item 0 is hinge to hinge and item 1 is hinge to fixed end, so the
  // order of the items in the combo box must stay.
  c.KloubKloub = CX_OkrajPodm->currentIndex() == 0;
}

void TSubForm_MP_VypPrurez::Compute(std::int32_t Index, report::IVeltVystup* Output) {
  Stage()->VypocetPrurez(Index, Output, nullptr);
}

// Reached only after a case or a list was found, which needs a document, so Document is not
// tested.
void TSubForm_MP_VypPrurez::CasesChanged() { Document->VypPrurezChanged(); }

// --- TSubForm_MP_VypKoren -------------------------------------------------------------------------

TSubForm_MP_VypKoren::TSubForm_MP_VypKoren(QWidget* Parent) : TSubForm_MP_Vyp(Parent, "TSubForm_MP_VypKoren", "Výpočet kořenu") {
  auto* grid = new QGridLayout(GB_Vstup);
  LA_Metoda = new QLabel(Q("Metoda výpočtu :"), GB_Vstup);
  CX_MetodaVypoctu = new QComboBox(GB_Vstup);
  CX_MetodaVypoctu->setObjectName(QStringLiteral("CX_MetodaVypoctu"));
  grid->addWidget(LA_Metoda, 0, 0);
  grid->addWidget(CX_MetodaVypoctu, 0, 1, 1, 3);
  const struct {
    const char* Label;
    const char* Name;
    int Quantity;
    TEntryRange Range;
  } rows[] = {{"Prům. mezní plášť. tření :", "FE_pomDouble1", ql_unit::kStress, TMPVypKoren::kTlakRange},
              {"Velikost injekčního tlaku :", "FE_pomDouble2", ql_unit::kStress, TMPVypKoren::kTlakRange},
              {"pomDouble3", "FE_pomDouble3", ql_unit::kMainLength, TMPVypKoren::kDelkaRange}};
  for (int i = 0; i < 3; ++i) {
    TRow& row = Rows[i];
    row.Label = new QLabel(Q(rows[i].Label), GB_Vstup);
    // A shaft friction, a grouting pressure and a length are not negative.
    row.Edit = NewEdit(GB_Vstup, rows[i].Name, rows[i].Quantity, rows[i].Range);
    row.Unit = new QLabel(QString::fromStdString(BracketedUnit(rows[i].Quantity)), GB_Vstup);
    row.Help = new QPushButton(Q("Nápověda"), GB_Vstup);
    row.Help->setObjectName(QStringLiteral("BT_Napoveda%1").arg(i + 1));
    grid->addWidget(row.Label, i + 1, 0);
    grid->addWidget(row.Edit, i + 1, 1);
    grid->addWidget(row.Unit, i + 1, 2);
    grid->addWidget(row.Help, i + 1, 3);
    row.Edit->OnChangedValue = [this](TCustomTextEdit*) { CaseChanged(); };
    // The button's row is captured by value, as the loop variable is gone when the click comes.
    // Help topics count from 1, so row 0 asks for topic 1.
    connect(row.Help, &QPushButton::clicked, this, [this, i] {
      if (TMPFaze* stage = Stage()) stage->ShowKorenHelp(i + 1, SelectedIndex());
    });
  }
  grid->setRowStretch(4, 1);
  connect(CX_MetodaVypoctu, &QComboBox::activated, this, [this](int) { CaseChanged(); });
}

// Shows the fields the method needs: Littlejohn the grouting pressure in row 1, Lizzi the shaft
// friction in row 0 with its help button, the other three methods none. An unknown method is an
// internal error, so a new one must be added here too.
void TSubForm_MP_VypKoren::ApplyRows(std::int32_t Metoda) {
  bool shown[3] = {false, false, false};
  bool help[3] = {false, false, false};
  switch (Metoda) {
    case mkBazant:
    case mkBowles:
    case mkZweck: break;
    case mkLittlejohn: shown[1] = true; break;
    case mkLizzi: shown[0] = help[0] = true; break;
    default: RaiseInternalError("MPZ_VypKoren", 2);
  }
  for (int i = 0; i < 3; ++i) {
    Rows[i].Label->setVisible(shown[i]);
    Rows[i].Edit->setVisible(shown[i]);
    Rows[i].Unit->setVisible(shown[i]);
    Rows[i].Help->setVisible(help[i]);
  }
}

TTLDimenzaceList* TSubForm_MP_VypKoren::Cases() const { return Stage() ? &Stage()->GetKoreny() : nullptr; }
TVeltObject* TSubForm_MP_VypKoren::NewCase() const { return new TMPVypKoren; }

void TSubForm_MP_VypKoren::LoadCase(std::int32_t Index) {
  const TMPVypKoren& c = *Stage()->GetKoreny().GetKoren(Index);
  // The combo box is filled once, at the first case loaded. An item's position serves directly as
  // the method's number, here and in StoreCase, so the methods must run from 0 without gaps.
  if (CX_MetodaVypoctu->count() == 0)
    for (std::int32_t m = mkBazant; m <= mkLizzi; ++m) CX_MetodaVypoctu->addItem(QString::fromStdString(GetMetodaKorenName(m)));
  CX_MetodaVypoctu->setCurrentIndex(c.Metoda);
  Rows[0].Edit->SetValue(c.Parametr1);
  Rows[1].Edit->SetValue(c.Parametr2);
  Rows[2].Edit->SetValue(c.Parametr3);
  ApplyRows(c.Metoda);
}

void TSubForm_MP_VypKoren::ClearCase() {
  for (TRow& row : Rows) row.Edit->setText(QString());
}

// Enabling is separate from visibility, which ApplyRows sets: hidden rows are enabled too, so a
// row that appears after a change of method can be used at once.
void TSubForm_MP_VypKoren::EnableCase(bool Enabled) {
  LA_Metoda->setEnabled(Enabled);
  CX_MetodaVypoctu->setEnabled(Enabled);
  for (TRow& row : Rows)
    for (QWidget* w : {static_cast<QWidget*>(row.Label), static_cast<QWidget*>(row.Edit),
                       static_cast<QWidget*>(row.Unit), static_cast<QWidget*>(row.Help)})
      w->setEnabled(Enabled);
}

// All three parameters are stored whichever method is chosen, so the value of a hidden row
// survives a change of method and back.
void TSubForm_MP_VypKoren::StoreCase(std::int32_t Index) {
  TMPVypKoren& c = *Stage()->GetKoreny().GetKoren(Index);
  c.Metoda = CX_MetodaVypoctu->currentIndex();
  c.Parametr1 = Rows[0].Edit->Value();
  c.Parametr2 = Rows[1].Edit->Value();
  c.Parametr3 = Rows[2].Edit->Value();
}

void TSubForm_MP_VypKoren::Compute(std::int32_t Index, report::IVeltVystup* Output) {
  // The method may have just been changed by StoreCase, so the rows are matched to it before the
  // calculation starts.
  ApplyRows(Stage()->GetKoreny().GetKoren(Index)->Metoda);
  Stage()->VypocetKoren(Index, Output, nullptr);
}

void TSubForm_MP_VypKoren::CasesChanged() { Document->VypKorenChanged(); }
