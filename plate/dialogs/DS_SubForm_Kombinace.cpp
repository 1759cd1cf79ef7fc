/*
 * Lets the user add, edit, delete and tabulate the load-case combinations of the plate model.
 * TSubForm_Kombinace lists the model's combinations and opens TDlg_Kombinace for one of them or
 * TDlg_KombinaceTable for the whole list. Both dialogs work on copies: EntriesOf turns the terms
 * of a combination into entries indexed by load-case position, the grids edit those entries, and
 * SetTerms builds the terms again for the result. The load-case list must therefore keep its order
 * while a dialog is open. The model's list changes in AddItem, ReplaceItem, DeleteItem and
 * ReplaceAll, which keep the grid rows in step and then have the results recomputed.
 */
#include "DS_SubForm_Kombinace.h"

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_FormProgress.h"
#include "DS_Obalka.h"
#include "DS_Subform_ZatStavy.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "FZatStavCommon.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

// Unit name reported with the internal errors raised here. The numbers tell the places apart: 1
// AddItem, 2 ReplaceItem, 3 DeleteItem, 4 ReplaceAll, 5 CopyOf.
constexpr char kTableUnit[] = "DS_SubForm_Kombinace";
// Shared by both dialogs. WithValue puts the offending name in place of %s, so the placeholder has
// to stay in the text.
constexpr char kNameTaken[] = "Zadaný název kombinace \"%s\" je již použit.\r\nZadejte jiný název.";
constexpr char kNoSwitch[] = "Alespoň jedna z možností \"počítat jako provozní/extrémní\"\r\nmusí být zaškrtnuta.";
constexpr char kNoLoadCase[] =
    "Kombinace musí obsahovat alespoň jeden zatěžovací stav.\r\nZaškrtněte alespoň jeden zatěžovací stav.";

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Own is excluded by address, not by name, so it must be the object stored in List and not a copy
// of it. Null compares the name with the whole list, as a new combination needs.
bool NameTaken(const TFKombinaceList& List, const std::string& Name, const TFKombinaceBase* Own) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (List.GetKombinace(i) != Own && SameNameIgnoringCase(List.GetKombinace(i)->Name, Name)) return true;
  return false;
}

// Grid rows count from 0 while the list counts from its base index, so row 2 of a list based at 1
// is item 3. The result is null without a model, for a negative row, or when the item found is not
// a TFZatStavBase.
TFZatStavBase* LoadCaseAtRow(const TDSData* Model, std::int32_t Row) {
  if (!Model || Row < 0) return nullptr;
  const TFZatStavList& list = *Model->LoadCases;
  return dynamic_cast<TFZatStavBase*>(list.ItemOrNil(list.GetBaseIndex() + Row));
}

// The entries of the load cases of the model (list order) that a combination's terms take.
std::vector<TKombinaceCoef> EntriesOf(const TDSData& Model, const TFKombinaceBase& Combination) {
  const TFZatStavList& list = *Model.LoadCases;
  // One entry per load case, in list order. A load case without a term keeps the default values of
  // TKombinaceCoef.
  std::vector<TKombinaceCoef> entries(static_cast<std::size_t>(list.GetCount()));
  for (std::int32_t t = Combination.GetBaseIndex(); t <= Combination.GetLastIndex(); ++t) {
    const TFZatKombBase* term = Combination.GetTerm(t);
    // The term is matched to its load case by position in the list. If two terms name the same
    // load case, the later one overwrites the coefficient of the earlier, and SetTerms later
    // writes a single term.
    const std::int32_t at = list.IndexOf(term->ZatStav);
    if (at < 0) continue;  // a term whose load case is gone
    TKombinaceCoef& e = entries[static_cast<std::size_t>(at - list.GetBaseIndex())];
    e.Used = true;
    e.Coef = term->Coef;
  }
  return entries;
}

// The terms of Combination rebuilt from the entries, in load-case order.
void SetTerms(const TDSData& Model, TFKombinaceBase& Combination, const std::vector<TKombinaceCoef>& Entries) {
  // The old terms go first, otherwise the rebuilt ones would be added to them. Coefficients of
  // entries that are not used are dropped here: entries (used, 1.35), (unused, 1.5), (used, 0.9)
  // give two terms, for the first and the third load case.
  Combination.Clear();
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (Entries[i].Used)
      if (TFZatStavBase* lc = LoadCaseAtRow(&Model, static_cast<std::int32_t>(i))) Combination.AddTerm(lc, Entries[i].Coef);
}

// Clones through the base class and hands the clone over as a TDSKombinace. The caller owns the
// result, and the source stays untouched.
std::unique_ptr<TDSKombinace> CopyOf(const TFKombinaceBase& Combination) {
  std::unique_ptr<TFKombinaceBase> copy = Combination.CloneKombinace();
  auto* typed = dynamic_cast<TDSKombinace*>(copy.get());
  // Raised while copy still owns the clone, so an exception frees it. Ownership is released from
  // the base pointer after the cast is known to have succeeded.
  if (!typed) RaiseInternalError(kTableUnit, 5);
  copy.release();
  return std::unique_ptr<TDSKombinace>(typed);
}

// Common set-up of the coefficient cells of both dialogs, so that they accept the same range: zero
// is allowed, an empty cell is not.
void CoefCell(TFloatEditCell* Cell) {
  QuantityEdit(Cell->Data(), CoefficientUnit(), kCombinationFactorRange);
  Cell->AttrRange()->SetIncludeZero(true);
  Cell->AttrRange()->SetAllowEmpty(false);
}

// Cells that hold no text, such as the check cells, have nothing to verify and pass. Text cells
// must pass both the format and the range check.
bool CellPasses(TCell* Cell) {
  auto* edit = dynamic_cast<TTextEditCell*>(Cell);
  return !edit || edit->PassesChecks(ecFormat | ecRange);
}

// Row1 is the lower of the two header rows and carries the column's own caption. The upper one is
// left to GroupHeader, which is why the grids filled here with grouped headers need both rows.
TColumn* AddColumn(TCellGrid* Grid, TCell* Cell, int Width, const QString& Row1) {
  TColumn* c = Grid->Columns().Add();
  c->SetCell(Cell);
  c->SetWidth(Width);
  c->Header().Row1()->SetCaption(Row1);
  return c;
}

// Puts one centred caption over Span columns, beginning with Column. With a span of 2 it also
// covers the next column added, so the order in which columns are added matters.
void GroupHeader(TColumn* Column, const QString& Caption, int Span) {
  Column->Header().Row0()->SetCaption(Caption);
  Column->Header().Row0()->SetSize(Span);
  Column->Header().Row0()->SetAlign(taCenter);
}

// The question of a proposed name; true when the user takes it.
bool AcceptProposal(const std::string& Name) {
  return AppMessageDlg(WithValue("Opravdu si přejete použít název kombinace\r\n\"%s\"?", Name), mkConfirmation,
                       mbYesNo, 0, -1) == mrYes;
}

}  // namespace

// Joins the names of the used load cases in list order: with load cases A, B and C of which A and
// C are used, the proposal is "A, C". With nothing used it falls back to a fixed text. The
// proposal is not tested for being taken; the checks on closing the dialogs do that.
std::string ProposedCombinationName(const TFZatStavList& LoadCases, const std::vector<TKombinaceCoef>& Entries) {
  std::string name;
  for (std::size_t i = 0; i < Entries.size(); ++i) {
    if (!Entries[i].Used) continue;
    // Entries are matched to load cases by position, and a position without a load case is passed
    // over.
    const auto* lc = dynamic_cast<const TFZatStavBase*>(LoadCases.ItemOrNil(LoadCases.GetBaseIndex() + static_cast<std::int32_t>(i)));
    if (!lc) continue;
    name = name.empty() ? lc->Name : name + ", " + lc->Name;
  }
  return name.empty() ? std::string("Prázdná kombinace") : name;
}

// Called after a change of the combinations. It does nothing unless State is 3; the progress form
// is held by a local pointer and so lasts until both calculations and the design are done.
void RecomputeCombinations(TDSData& Model) {
  if (Model.State != 3) return;
  std::unique_ptr<TForm_Progress> progress = ShowProgressForm("Dopočítávám kombinace...");
  SpoctiKombinace(Model);
  SpoctiObalky(Model);
  // Design results that cannot be computed again would still hold the combinations they came from.
  if (!Model.RunDesign() && Model.DesignResults) Model.DesignResults->Clear();
}

// --- The one-combination dialog ------------------------------------------------------------------------

TDlg_Kombinace::TDlg_Kombinace(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_Kombinace"));
  resize(408, 320);
  auto* layout = new QVBoxLayout(this);
  GB_Kombinace = new QGroupBox(QStringLiteral("Kombinace"), this);
  auto* g = new QGridLayout(GB_Kombinace);
  TE_Kombinace_Name = new TTextEdit(GB_Kombinace);
  TE_Kombinace_Name->setObjectName(QStringLiteral("TE_Kombinace_Name"));
  // An empty name is refused by CheckValid in CheckInput, before the search for duplicates.
  TE_Kombinace_Name->AttrRange()->SetAllowEmpty(false);
  // The button inside the name field proposes a name made from the load cases ticked in the grid.
  TE_Kombinace_Name->SetEditButton(true);
  TE_Kombinace_Name->OnEditButtonClick = [this](TCustomTextEdit*) { TE_Kombinace_NameEditButtonClicked(); };
  CB_Kombinace_BuildAs_Operational = new QCheckBox(QStringLiteral("provozní (bez uvažování součinitelů ZS)"), GB_Kombinace);
  CB_Kombinace_BuildAs_Operational->setObjectName(QStringLiteral("CB_Kombinace_BuildAs_Operational"));
  CB_Kombinace_BuildAs_Extremal = new QCheckBox(QStringLiteral("extrémní (s uvažováním součinitelů ZS)"), GB_Kombinace);
  CB_Kombinace_BuildAs_Extremal->setObjectName(QStringLiteral("CB_Kombinace_BuildAs_Extremal"));
  CG_Kombinace_Coef = new TCellGrid(GB_Kombinace);
  CG_Kombinace_Coef->setObjectName(QStringLiteral("CG_Kombinace_Coef"));
  CG_Kombinace_Coef->SetMode(cmTable);
  CG_Kombinace_Coef->Rows().SetTSelectableAll(false);
  CG_Kombinace_Coef->Appereance().SetHeaderRowCount(2);
  CG_Kombinace_Coef->SetScrollbars(ssVertical);
  CG_Kombinace_Coef->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  LC_Name = new TLabelCell(this);
  LC_Code = new TLabelCell(this);
  CC_Used = new TCheckCell(this);
  CC_Used->setObjectName(QStringLiteral("CC_Used"));
  FC_Coef = new TFloatEditCell(this);
  FC_Coef->setObjectName(QStringLiteral("FC_Coef"));
  CoefCell(FC_Coef);
  GroupHeader(AddColumn(CG_Kombinace_Coef, LC_Name, -6, QStringLiteral("Název")), QStringLiteral("Zatěžovací stav"), 2);
  AddColumn(CG_Kombinace_Coef, LC_Code, -4, QStringLiteral("Kód"))->SetSeparator(csDouble);
  GroupHeader(AddColumn(CG_Kombinace_Coef, CC_Used, 40, QStringLiteral("Uvaž.")), QStringLiteral("Uplatnění"), 2);
  AddColumn(CG_Kombinace_Coef, FC_Coef, -3, QStringLiteral("Součinitel"));
  // Columns 0 and 1 describe the load case and are not enabled for editing. Columns 2 and 3 are,
  // subject to OnDataEnabled for the single cell.
  for (int c = 2; c < 4; ++c) CG_Kombinace_Coef->Columns().Items(c)->SetEnabled(true);
  CG_Kombinace_Coef->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    const TFZatStavBase* lc = LoadCaseAt(Row);
    Caption = lc ? QString::number(lc->Number) : QString();
  };
  // The grid holds no values of its own: the cell objects are shared by the rows and filled here
  // from the load case and its entry. The row is checked against both, because the load cases come
  // from the model and Entries from this dialog.
  CG_Kombinace_Coef->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TFZatStavBase* lc = LoadCaseAt(Row);
    if (!lc || Row >= static_cast<int>(Entries.size())) return;
    const TKombinaceCoef& e = Entries[static_cast<std::size_t>(Row)];
    switch (Column) {
      case 0: static_cast<TLabelCell*>(Cell)->Caption = Q(lc->Name); break;
      case 1: static_cast<TLabelCell*>(Cell)->Caption = Q(ZatStavCodeName(lc->Code)); break;
      case 2: static_cast<TCheckCell*>(Cell)->SetChecked(e.Used); break;
      case 3: static_cast<TFloatEditCell*>(Cell)->SetValue(e.Coef); break;
      default: break;
    }
  };
  CG_Kombinace_Coef->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Entries.size())) return;
    TKombinaceCoef& e = Entries[static_cast<std::size_t>(Row)];
    if (Column == 2) e.Used = static_cast<TCheckCell*>(Cell)->Checked();
    if (Column == 3) e.Coef = static_cast<TFloatEditCell*>(Cell)->Value();
  };
  // A tick is stored at once, not just on OnDataWrite, because OnDataEnabled looks at Used to
  // decide whether the coefficient beside it may be edited. The neighbouring cell is then redrawn
  // to show its new state.
  CG_Kombinace_Coef->OnDataChanged = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 2 || Row < 0 || Row >= static_cast<int>(Entries.size())) return;
    Entries[static_cast<std::size_t>(Row)].Used = static_cast<TCheckCell*>(Cell)->Checked();
    CG_Kombinace_Coef->Cells()->RefreshCell(Row, 3);
  };
  // The coefficient can be edited only while its load case is ticked. Unticking does not erase the
  // number in Entries, so ticking again brings back the same coefficient.
  CG_Kombinace_Coef->OnDataEnabled = [this](TCustomCellGrid*, int Row, int Column) {
    if (Row < 0 || Row >= static_cast<int>(Entries.size())) return false;
    return Column == 2 || (Column == 3 && Entries[static_cast<std::size_t>(Row)].Used);
  };
  CG_Kombinace_Coef->OnDataQuery = [](TCustomCellGrid*, int, int, TCell* Cell) { return CellPasses(Cell); };
  g->addWidget(new QLabel(QStringLiteral("Název:"), GB_Kombinace), 0, 0);
  g->addWidget(TE_Kombinace_Name, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Počítat jako:"), GB_Kombinace), 1, 0);
  g->addWidget(CB_Kombinace_BuildAs_Operational, 1, 1);
  g->addWidget(CB_Kombinace_BuildAs_Extremal, 2, 1);
  g->addWidget(CG_Kombinace_Coef, 3, 0, 1, 2);
  layout->addWidget(GB_Kombinace, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Číslo kombinace:"), this));
  IE_Number = new TIntEdit(this);
  IE_Number->setObjectName(QStringLiteral("IE_Number"));
  NumberEdit(IE_Number, false);
  bottom->addWidget(IE_Number);
  bottom->addStretch(1);
  // Both button panels are created, and SetMode shows the one that fits the mode.
  AddButtonPanel(this, bottom, PA_AddClose, BB_AddClose_Add, BB_AddClose_Close, "PA_AddClose", "&Přidat",
              "BB_AddClose_Add", "&Zavřít", "BB_AddClose_Close");
  AddButtonPanel(this, bottom, PA_OKCancel, BB_OKCancel_OK, BB_OKCancel_Cancel, "PA_OKCancel", "&OK", "BB_OKCancel_OK",
              "&Storno", "BB_OKCancel_Cancel");
  layout->addLayout(bottom);
  connect(BB_AddClose_Add, &QPushButton::clicked, this, [this] { BB_AddClose_AddClicked(); });
  connect(BB_AddClose_Close, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_OKCancel_OK, &QPushButton::clicked, this, [this] { BB_OKCancel_OKClicked(); });
  connect(BB_OKCancel_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  new TEnterMovesOn(this, {TE_Kombinace_Name, CB_Kombinace_BuildAs_Operational, CB_Kombinace_BuildAs_Extremal,
                           IE_Number});
  CentreOnScreen(this);
}

// The grid goes first: leaving its mode on destruction still asks the dialog for its rows.
TDlg_Kombinace::~TDlg_Kombinace() { delete CG_Kombinace_Coef; }

TFZatStavBase* TDlg_Kombinace::LoadCaseAt(std::int32_t Row) const { return LoadCaseAtRow(LoadCaseModel(), Row); }

// The order matters: the mode has to be set before Take, which gives a free name and number in
// mode 0. Template is copied, so it need not outlive this call.
std::unique_ptr<TDlg_Kombinace> TDlg_Kombinace::CreateForAdd(const TDSKombinace& Template, TAddCallback Callback) {
  auto d = std::make_unique<TDlg_Kombinace>();
  d->SetMode(0);
  d->FAddCallback = std::move(Callback);
  d->Take(Template);
  return d;
}

// FEdited is set before SetMode, which reads its number for the window title. Stored is also kept
// for the duplicate checks, which skip it by address, so it must stay in the list and alive as
// long as the dialog checks input.
std::unique_ptr<TDlg_Kombinace> TDlg_Kombinace::CreateForEdit(const TDSKombinace& Stored) {
  auto d = std::make_unique<TDlg_Kombinace>();
  d->FEdited = &Stored;
  d->SetMode(1);
  d->Take(Stored);
  return d;
}

// Mode 0 adds and leaves the dialog open after each combination; mode 1 edits one and closes. The
// default button follows the panel that is shown.
void TDlg_Kombinace::SetMode(std::int32_t Mode) {
  FMode = Mode;
  setWindowTitle(Mode == 0 ? QStringLiteral("Nová kombinace")
                           : QStringLiteral("Vlastnosti kombinace %1").arg(FEdited ? FEdited->Number : 0));
  PA_AddClose->setVisible(Mode == 0);
  PA_OKCancel->setVisible(Mode != 0);
  (Mode == 0 ? BB_AddClose_Add : BB_OKCancel_OK)->setDefault(true);
}

// Loads a private copy and its entries. Without a model there are no entries and the grid stays
// empty.
void TDlg_Kombinace::Take(const TDSKombinace& Combination) {
  FWork = CopyOf(Combination);
  TDSData* model = LoadCaseModel();
  Entries = model ? EntriesOf(*model, *FWork) : std::vector<TKombinaceCoef>{};
  if (FMode == 0) InitNewItem(0);
  ShowWorkingCopy();
}

// Fills the controls from FWork and the grid from Entries. Edits in the controls reach FWork in
// GetResult, so calling this earlier would overwrite what the user typed.
void TDlg_Kombinace::ShowWorkingCopy() {
  TE_Kombinace_Name->setText(Q(FWork->Name));
  CB_Kombinace_BuildAs_Operational->setChecked(FWork->BuildAsOperational);
  CB_Kombinace_BuildAs_Extremal->setChecked(FWork->BuildAsExtremal);
  IE_Number->SetValue(FWork->Number);
  // The row count follows Entries, so it is set before the refresh asks for the cells.
  CG_Kombinace_Coef->Rows().SetCount(static_cast<std::int32_t>(Entries.size()));
  CG_Kombinace_Coef->Cells()->RefreshAll();
}

// Changes just the name and the number of FWork; the switches and entries stay. Without a model
// there is nothing to compare with, and the name and number are left as they are.
void TDlg_Kombinace::InitNewItem(std::int32_t Previous) {
  TDSData* model = LoadCaseModel();
  if (!model) return;
  const TFKombinaceList& list = *model->Combinations;
  // Takes the lowest free number in the name: if "Kombinace 1" and "Kombinace 3" exist, the result
  // is "Kombinace 2". Case is ignored. The loop ends because the list is finite.
  for (std::int32_t n = 1;; ++n) {
    const std::string name = "Kombinace " + std::to_string(n);
    if (!NameTaken(list, name, nullptr)) {
      FWork->Name = name;
      break;
    }
  }
  FWork->Number = list.NextFreeNumber(Previous);
}

void TDlg_Kombinace::Error(const std::string& Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  if (Focus) Focus->setFocus();
}

// Checks run from the top of the dialog to the bottom and stop at the first failure, with the
// focus moved to the control concerned for the errors reported here. Nothing is written to FWork,
// so a refused input leaves the working copy as it was.
bool TDlg_Kombinace::CheckInput() {
  TDSData* model = LoadCaseModel();
  if (!TE_Kombinace_Name->CheckValid()) return false;
  const std::string name = TE_Kombinace_Name->text().toStdString();
  // In add mode FEdited is null and the name is compared with the whole list. In edit mode the
  // stored combination is skipped, so keeping its own name is allowed.
  if (model && NameTaken(*model->Combinations, name, FEdited)) {
    Error(WithValue(kNameTaken, name), TE_Kombinace_Name);
    return false;
  }
  if (!CB_Kombinace_BuildAs_Operational->isChecked() && !CB_Kombinace_BuildAs_Extremal->isChecked()) {
    Error(kNoSwitch, CB_Kombinace_BuildAs_Operational);
    return false;
  }
  if (!CG_Kombinace_Coef->QueryEdit()) return false;
  bool used = false;
  // Counts ticks, not coefficients: a ticked load case with coefficient 0 is enough here.
  for (const TKombinaceCoef& e : Entries) used = used || e.Used;
  if (!used) {
    AppMessageDlg(kNoLoadCase, mkError, mbOK, 0, -1);
    // Moves to the tick of the first load case. With no load cases there is no such cell to go to.
    if (!Entries.empty()) CG_Kombinace_Coef->Cells()->SetCurrentCell(0, 2, false);
    return false;
  }
  const std::string number = IE_Number->text().toStdString();
  if (!IE_Number->CheckValid()) {
    Error(WithValue("Zadané číslo kombinace \"%s\" není platné.\r\nZadejte neprázdnou hodnotu zakončenou číslem.", number),
          IE_Number);
    return false;
  }
  if (model) {
    const TFKombinaceList& list = *model->Combinations;
    // Numbers must be unique within the list as well as names, again leaving out the combination
    // being edited.
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      if (list.GetKombinace(i) != FEdited && list.GetKombinace(i)->Number == IE_Number->Value()) {
        Error(WithValue("Zadané číslo kombinace \"%s\" je již použito.\r\nZadejte jiné číslo.", number), IE_Number);
        return false;
      }
  }
  return true;
}

// Meant to be called after CheckInput has passed, as it takes the controls as they stand. It
// returns a copy because FWork goes on serving as the base of the next combination in add mode.
std::unique_ptr<TDSKombinace> TDlg_Kombinace::GetResult() {
  FWork->Name = TE_Kombinace_Name->text().toStdString();
  FWork->BuildAsOperational = CB_Kombinace_BuildAs_Operational->isChecked();
  FWork->BuildAsExtremal = CB_Kombinace_BuildAs_Extremal->isChecked();
  FWork->Number = IE_Number->Value();
  if (TDSData* model = LoadCaseModel()) SetTerms(*model, *FWork, Entries);
  return CopyOf(*FWork);
}

void TDlg_Kombinace::BB_AddClose_AddClicked() {
  if (FMode != 0 || !CheckInput()) return;
  std::unique_ptr<TDSKombinace> result = GetResult();
  // The number is read before the result is moved into the callback, since the pointer is empty
  // afterwards.
  const std::int32_t added = result->Number;
  if (FAddCallback) FAddCallback(std::move(result));
  // Runs after the callback, when the stored list already holds the new combination, so its name
  // and number count as taken. If "Kombinace 1" was just added, the next proposal is "Kombinace 2"
  // provided that is free. The ticks and coefficients stay for the next combination.
  InitNewItem(added);
  ShowWorkingCopy();
  TE_Kombinace_Name->setFocus();
}

void TDlg_Kombinace::BB_OKCancel_OKClicked() {
  // Closing does not store anything; the caller fetches GetResult after exec returns Accepted.
  if (FMode == 1 && CheckInput()) accept();
}

void TDlg_Kombinace::TE_Kombinace_NameEditButtonClicked() {
  TDSData* model = LoadCaseModel();
  if (!model) return;
  // Uses the ticks as they are in Entries now, including those not yet confirmed by OK. The name
  // goes into the field only if the user agrees, and can still be changed there.
  const std::string name = ProposedCombinationName(*model->LoadCases, Entries);
  if (AcceptProposal(name)) TE_Kombinace_Name->setText(Q(name));
}

// --- The table dialog -------------------------------------------------------------------------------------

TDlg_KombinaceTable::TDlg_KombinaceTable(const TFKombinaceList& Combinations, std::unique_ptr<TDSKombinace> Template,
                                         QWidget* Parent)
    : QDialog(Parent), FModel(LoadCaseModel()), FTemplate(std::move(Template)) {
  // Builds one row per combination and two columns per load case. The rows are backed by two
  // parallel vectors, Working for name, switches and number and Coefs for the matrix; index r in
  // both means the same combination.
  setObjectName(QStringLiteral("Dlg_KombinaceTable"));
  setWindowTitle(QStringLiteral("Tabulka kombinací"));
  resize(640, 280);
  auto* layout = new QVBoxLayout(this);
  CG_Values = new TCellGrid(this);
  CG_Values->setObjectName(QStringLiteral("CG_Values"));
  CG_Values->SetMode(cmTable);
  CG_Values->Appereance().SetHeaderRowCount(2);
  CG_Values->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  TC_Name = new TTextEditCell(this);
  TC_Name->setObjectName(QStringLiteral("TC_Name"));
  TC_Name->SetEditButton(true);
  TC_Name->AttrRange()->SetAllowEmpty(true);
  CC_Check = new TCheckCell(this);
  CC_Check->setObjectName(QStringLiteral("CC_Check"));
  FC_Coef = new TFloatEditCell(this);
  FC_Coef->setObjectName(QStringLiteral("FC_Coef"));
  CoefCell(FC_Coef);
  GroupHeader(AddColumn(CG_Values, TC_Name, 160, QStringLiteral("Název")), QStringLiteral("Kombinace"), 1);
  CG_Values->Columns().Items(0)->SetSeparator(csDouble);
  GroupHeader(AddColumn(CG_Values, CC_Check, 40, QStringLiteral("Prov.")), QStringLiteral("Počítat jako"), 2);
  // The same check cell serves every tick column and the same coefficient cell every coefficient
  // column. They keep no value between columns, so OnDataRead must fill them for the cell asked
  // for.
  AddColumn(CG_Values, CC_Check, 40, QStringLiteral("Extr."))->SetSeparator(csDouble);

  // The working list: copies without terms, whose terms go into the matrix.
  const TFZatStavList* loadCases = FModel ? FModel->LoadCases.get() : nullptr;
  for (std::int32_t i = Combinations.GetBaseIndex(); i <= Combinations.GetLastIndex(); ++i) {
    std::unique_ptr<TDSKombinace> copy = CopyOf(*Combinations.GetKombinace(i));
    // The entries have to be taken before Clear empties the copy. From here on Coefs is the sole
    // holder of the terms until GetResult.
    Coefs.push_back(FModel ? EntriesOf(*FModel, *copy) : std::vector<TKombinaceCoef>{});
    copy->Clear();
    Working.push_back(std::move(copy));
  }
  const std::int32_t cases = loadCases ? loadCases->GetCount() : 0;
  // Load case k takes columns 3 + 2k (tick) and 4 + 2k (coefficient). Conversely column 6 gives (6
  // - 3) / 2 = 1 with remainder 1, the coefficient of the second load case. The callbacks below
  // rely on this layout, so a new fixed column would change the 3 in all of them.
  for (std::int32_t k = 0; k < cases; ++k) {
    const TFZatStavBase* lc = LoadCaseAtRow(FModel, k);
    TColumn* used = AddColumn(CG_Values, CC_Check, 40, QStringLiteral("Uvaž."));
    used->SetSeparator(csHalf);
    GroupHeader(used, Q(lc->Name), 2);
    used->Header().Row0()->SetSeparator(csHalf);
    AddColumn(CG_Values, FC_Coef, 60, QStringLiteral("Součinitel"))->SetSeparator(csSingle);
  }
  for (int c = 0; c < CG_Values->Columns().Count(); ++c) CG_Values->Columns().Items(c)->SetEnabled(true);
  CG_Values->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (Row >= 0 && Row < static_cast<int>(Working.size())) Caption = QString::number(Working[static_cast<std::size_t>(Row)]->Number);
  };
  CG_Values->OnCaptionColumn = [this](TCustomCellGrid*, int Column, QString& Caption) {
    const TFZatStavBase* lc = LoadCaseOfColumn(Column);
    if (!lc) {
      Caption.clear();
      return;
    }
    // The pair of columns under one load-case name shows its number above the tick and its code
    // above the coefficient.
    Caption = (Column - 3) % 2 == 0 ? QString::number(lc->Number) : Q(ZatStavCodeName(lc->Code));
  };
  CG_Values->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Working.size())) return;
    const TDSKombinace& k = *Working[static_cast<std::size_t>(Row)];
    switch (Column) {
      case 0: static_cast<TTextEditCell*>(Cell)->SetText(Q(k.Name)); return;
      case 1: static_cast<TCheckCell*>(Cell)->SetChecked(k.BuildAsOperational); return;
      case 2: static_cast<TCheckCell*>(Cell)->SetChecked(k.BuildAsExtremal); return;
      default: break;
    }
    if (!LoadCaseOfColumn(Column)) return;
    const TKombinaceCoef& e = Coefs[static_cast<std::size_t>(Row)][static_cast<std::size_t>((Column - 3) / 2)];
    if ((Column - 3) % 2 == 0) static_cast<TCheckCell*>(Cell)->SetChecked(e.Used);
    else static_cast<TFloatEditCell*>(Cell)->SetValue(e.Coef);
  };
  // Writes to the copies in Working and Coefs, so Cancel needs no undo. The number has no column
  // and cannot be changed in this table.
  CG_Values->OnDataWrite = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Working.size())) return;
    TDSKombinace& k = *Working[static_cast<std::size_t>(Row)];
    switch (Column) {
      case 0: k.Name = static_cast<TTextEditCell*>(Cell)->Text().toStdString(); return;
      case 1: k.BuildAsOperational = static_cast<TCheckCell*>(Cell)->Checked(); return;
      case 2: k.BuildAsExtremal = static_cast<TCheckCell*>(Cell)->Checked(); return;
      default: break;
    }
    if (!LoadCaseOfColumn(Column)) return;
    TKombinaceCoef& e = Coefs[static_cast<std::size_t>(Row)][static_cast<std::size_t>((Column - 3) / 2)];
    if ((Column - 3) % 2 == 0) e.Used = static_cast<TCheckCell*>(Cell)->Checked();
    else e.Coef = static_cast<TFloatEditCell*>(Cell)->Value();
  };
  // As in the single dialog, a tick is stored at once so that the coefficient in the next column
  // can be enabled or disabled. Other columns wait for OnDataWrite.
  CG_Values->OnDataChanged = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= static_cast<int>(Working.size()) || !LoadCaseOfColumn(Column) || (Column - 3) % 2 != 0) return;
    Coefs[static_cast<std::size_t>(Row)][static_cast<std::size_t>((Column - 3) / 2)].Used =
        static_cast<TCheckCell*>(Cell)->Checked();
    CG_Values->Cells()->RefreshCell(Row, Column + 1);
  };
  // The name and the two switches are always editable in a valid row. A coefficient is editable
  // only while the tick to its left is set.
  CG_Values->OnDataEnabled = [this](TCustomCellGrid*, int Row, int Column) {
    if (Row < 0 || Row >= static_cast<int>(Working.size())) return false;
    if (Column <= 2) return true;
    if (!LoadCaseOfColumn(Column)) return false;
    return (Column - 3) % 2 == 0 || Coefs[static_cast<std::size_t>(Row)][static_cast<std::size_t>((Column - 3) / 2)].Used;
  };
  CG_Values->OnDataQuery = [](TCustomCellGrid*, int, int, TCell* Cell) { return CellPasses(Cell); };
  // The selection mark goes into the flags of the working copy, not of the stored combination.
  CG_Values->OnTSelectRow = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (Row < 0 || Row >= static_cast<int>(Working.size())) return;
    TDSKombinace& k = *Working[static_cast<std::size_t>(Row)];
    SetSelectedFlag(k.Flags, Selected);
  };
  // Proposes a name from the ticks of the current row. The text is put into the open editor;
  // Working receives it through OnDataWrite.
  TC_Name->SetOnEditButtonClick([this](TCustomTextEdit* Edit) {
    const int row = CG_Values->Cells()->CurrentRow();
    if (!FModel || row < 0 || row >= static_cast<int>(Coefs.size())) return;
    const std::string name = ProposedCombinationName(*FModel->LoadCases, Coefs[static_cast<std::size_t>(row)]);
    if (AcceptProposal(name)) Edit->setText(Q(name));
  });
  // Set once the callbacks and both vectors are ready, because rows make the grid ask for data.
  // The selection is restored afterwards, when the rows exist.
  CG_Values->Rows().SetCount(static_cast<std::int32_t>(Working.size()));
  for (std::size_t i = 0; i < Working.size(); ++i)
    CG_Values->Rows().SetTSelected(static_cast<std::int32_t>(i), (Working[i]->Flags & kFZatStavFlagSelected) != 0);
  layout->addWidget(CG_Values, 1);
  auto* bottom = new QHBoxLayout;
  QPushButton* add = nullptr;
  QPushButton* del = nullptr;
  AddButtonPanel(this, bottom, PA_AddDelete, add, del, "PA_AddDelete", "&Přidat", "BB_AddDelete_Add", "&Odstranit",
              "BB_AddDelete_Delete");
  PA_AddDelete->hide();
  bottom->addStretch(1);
  QWidget* okPanel = nullptr;
  AddButtonPanel(this, bottom, okPanel, BB_OKCancel_OK, BB_OKCancel_Cancel, "PA_OKCancel", "&OK", "BB_OKCancel_OK",
              "&Storno", "BB_OKCancel_Cancel");
  layout->addLayout(bottom);
  BB_OKCancel_OK->setDefault(true);
  connect(BB_OKCancel_OK, &QPushButton::clicked, this, [this] { BB_OKCancel_OKClicked(); });
  connect(BB_OKCancel_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  CentreOnScreen(this);
}

// The grid is deleted while Working and Coefs still exist. Left to the QWidget base destructor it
// would go after those members, and its callbacks read them.
TDlg_KombinaceTable::~TDlg_KombinaceTable() { delete CG_Values; }

TFZatStavBase* TDlg_KombinaceTable::LoadCaseOfColumn(int Column) const {
  // Integer division maps both columns of a pair to the same load case: 3 and 4 to the first, 5
  // and 6 to the second. The three fixed columns have none.
  return Column < 3 ? nullptr : LoadCaseAtRow(FModel, (Column - 3) / 2);
}

bool TDlg_KombinaceTable::Fail(const std::string& Text, int Row, int Column) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  CG_Values->Cells()->SetCurrentCell(Row, Column, false);
  return false;
}

// Checks the rows from the top and stops at the first fault, placing the cursor on the cell to
// correct. Numbers are not checked, since this table cannot change them.
void TDlg_KombinaceTable::BB_OKCancel_OKClicked() {
  if (!CG_Values->QueryEdit()) return;
  for (std::size_t r = 0; r < Working.size(); ++r) {
    const TDSKombinace& k = *Working[r];
    const int row = static_cast<int>(r);
    // Comparing with the rows above is enough to test each pair once, and the lower row is the one
    // reported. With the names "A", "B", "a" the cursor goes to the third row.
    for (std::size_t e = 0; e < r; ++e)
      if (SameNameIgnoringCase(Working[e]->Name, k.Name)) {
        Fail(WithValue(kNameTaken, k.Name), row, 0);
        return;
      }
    if (!k.BuildAsOperational && !k.BuildAsExtremal) {
      Fail(kNoSwitch, row, 1);
      return;
    }
    bool used = false;
    for (const TKombinaceCoef& e : Coefs[r]) used = used || e.Used;
    if (!used) {
      // Column 3 is the tick of the first load case.
      Fail(kNoLoadCase, row, 3);
      return;
    }
  }
  accept();
}

// Builds a new list of fresh copies and puts the terms from Coefs back into them. Working keeps
// its own objects, and the new list receives the copies through release.
std::unique_ptr<TFKombinaceList> TDlg_KombinaceTable::GetResult() const {
  auto list = std::make_unique<TFKombinaceList>(FModel ? FModel->LoadCases.get() : nullptr);
  for (std::size_t r = 0; r < Working.size(); ++r) {
    std::unique_ptr<TDSKombinace> copy = CopyOf(*Working[r]);
    if (FModel) SetTerms(*FModel, *copy, Coefs[r]);
    list->AddKombinace(copy.release());
  }
  return list;
}

// --- The table of combinations ------------------------------------------------------------------------------

TSubForm_Kombinace::TSubForm_Kombinace(QWidget* Parent)
    : TDSListTable(Parent, "CG_Values_Values", "BB_Buttons_Table", "&Tabulka") {
  setObjectName(QStringLiteral("SubForm_Kombinace"));
  setWindowTitle(QStringLiteral("Kombinace zatěžovacích stavů"));
  // The grid and the last button are created by the base class; these names refer to the same
  // objects.
  CG_Values_Values = Grid;
  BB_Buttons_Table = LastButton;
  TC_Name = new TTextEditCell(this);
  TC_Name->setObjectName(QStringLiteral("TC_Name"));
  CC_Operational = new TCheckCell(this);
  CC_Operational->setObjectName(QStringLiteral("CC_Operational"));
  CC_Extremal = new TCheckCell(this);
  CC_Extremal->setObjectName(QStringLiteral("CC_Extremal"));
  GroupHeader(AddColumn(CG_Values_Values, TC_Name, -1, QStringLiteral("Název")), QStringLiteral("Kombinace"), 1);
  CG_Values_Values->Columns().Items(0)->SetSeparator(csDouble);
  GroupHeader(AddColumn(CG_Values_Values, CC_Operational, 40, QStringLiteral("Prov.")), QStringLiteral("Počítat jako"), 2);
  AddColumn(CG_Values_Values, CC_Extremal, 40, QStringLiteral("Extr."));
  CG_Values_Values->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    const TDSKombinace* k = ItemAt(Row);
    Caption = k ? QString::number(k->Number) : QString();
  };
  // There is no write callback here: this table just displays, and changes go through the dialogs.
  CG_Values_Values->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TDSKombinace* k = ItemAt(Row);
    if (!k) return;
    if (Column == 0) static_cast<TTextEditCell*>(Cell)->SetText(Q(k->Name));
    if (Column == 1) static_cast<TCheckCell*>(Cell)->SetChecked(k->BuildAsOperational);
    if (Column == 2) static_cast<TCheckCell*>(Cell)->SetChecked(k->BuildAsExtremal);
  };
  TE_Values_Bottom_Info = new TTextEdit(this);
  TE_Values_Bottom_Info->setObjectName(QStringLiteral("TE_Values_Bottom_Info"));
  TE_Values_Bottom_Info->setReadOnly(true);
  Left->addWidget(TE_Values_Bottom_Info);
  // Comes last, when the columns, the callbacks and the info field exist.
  Reload();
}

TWRCollection* TSubForm_Kombinace::Items() const { return List(); }

// Points into the stored combination itself, so writing through it changes the model. The pointer
// must not be kept across a replacement or deletion of that row.
std::uint8_t* TSubForm_Kombinace::RowFlags(std::int32_t Row) const {
  TDSKombinace* k = ItemAt(Row);
  return k ? &k->Flags : nullptr;
}

TFKombinaceList* TSubForm_Kombinace::List() const {
  TDSData* model = LoadCaseModel();
  return model ? model->Combinations.get() : nullptr;
}

TDSKombinace* TSubForm_Kombinace::ItemAt(std::int32_t Row) const {
  TFKombinaceList* list = List();
  if (!list || Row < 0) return nullptr;
  return dynamic_cast<TDSKombinace*>(list->ItemOrNil(list->GetBaseIndex() + Row));
}

void TSubForm_Kombinace::UpdateButtons() {
  TDSData* model = LoadCaseModel();
  const std::int32_t row = FocusedValidRow();
  // Shows the formula of the focused combination, or clears the field when no valid row has the
  // focus.
  if (TE_Values_Bottom_Info) TE_Values_Bottom_Info->setText(row >= 0 ? Q(KombinaceFormula(*ItemAt(row))) : QString());
  const bool cases = model && model->LoadCases->GetCount() > 0;
  const bool combinations = List() && List()->GetCount() > 0;
  // Adding needs at least one load case, because CheckInput refuses a combination without any. The
  // other buttons need an existing combination.
  BB_Buttons_Add->setEnabled(cases);
  BB_Buttons_Edit->setEnabled(combinations);
  BB_Buttons_Delete->setEnabled(combinations);
  BB_Buttons_Table->setEnabled(combinations);
  ShowCount(model != nullptr);
}

std::unique_ptr<TDSKombinace> TSubForm_Kombinace::CreateTemplate(TDSData& Model) {
  return std::make_unique<TDSKombinace>(&Model);
}

void TSubForm_Kombinace::ItemAdded(TDSData& Model, std::int32_t) {
  RecomputeCombinations(Model);
  Model.Update(0);
}

// Runs before the list is changed, while old can still be found by its index. The host and the
// design combination are moved to the new object so that neither goes on referring to the replaced
// one.
void TSubForm_Kombinace::BeforeItemReplaced(TDSData& Model, std::int32_t Index, TDSKombinace* New) {
  TDSKombinace* old = ItemAt(Index);
  if (LoadCaseHost().CombinationReplaced) LoadCaseHost().CombinationReplaced(old, New);
  if (Model.DesignCombination == old) Model.DesignCombination = New;
}

void TSubForm_Kombinace::ItemReplaced(TDSData& Model, std::int32_t) {
  RecomputeCombinations(Model);
  Model.Update(0);
}

void TSubForm_Kombinace::ItemsReplaced(TDSData& Model) {
  RecomputeCombinations(Model);
  Model.Update(0);
}

void TSubForm_Kombinace::BeforeItemDeleted(TDSData& Model, std::int32_t Index) {
  TDSKombinace* old = ItemAt(Index);
  // A null replacement tells the host that the combination goes away without a successor. A design
  // combination that is being deleted is likewise reset to null.
  if (LoadCaseHost().CombinationReplaced) LoadCaseHost().CombinationReplaced(old, nullptr);
  if (Model.DesignCombination == old) Model.DesignCombination = nullptr;
  Model.Update(0);
}

void TSubForm_Kombinace::ItemDeleted(TDSData& Model) { RecomputeCombinations(Model); }

void TSubForm_Kombinace::AddClicked() {
  TDSData* model = LoadCaseModel();
  if (!model || !BB_Buttons_Add->isEnabled()) return;
  std::unique_ptr<TDSKombinace> templ = CreateTemplate(*model);
  // Each press of the add button in the dialog calls AddItem, so several combinations can be
  // stored in one run. The result of exec is not needed for that reason.
  std::unique_ptr<TDlg_Kombinace> dialog = TDlg_Kombinace::CreateForAdd(
      *templ, [this](std::unique_ptr<TDSKombinace> Combination) { AddItem(std::move(Combination)); });
  dialog->exec();
}

void TSubForm_Kombinace::EditClicked() {
  const std::int32_t row = FocusedValidRow();
  if (row < 0) return;
  // The dialog refers to the stored combination for its duplicate checks and returns a copy, so
  // the model is changed after the dialog has been accepted.
  std::unique_ptr<TDlg_Kombinace> dialog = TDlg_Kombinace::CreateForEdit(*ItemAt(row));
  if (dialog->exec() == QDialog::Accepted) ReplaceItem(row, dialog->GetResult());
}

void TSubForm_Kombinace::DeleteClicked() {
  const std::int32_t row = FocusedValidRow();
  // The question naming the combination is prepared only when a valid row has the focus, since
  // ItemAt would have nothing to give otherwise.
  DeleteAfterQuestion(row >= 0 ? WithValue("Opravdu si přejete odstranit kombinaci \"%s\"?", ItemAt(row)->Name)
                               : std::string(),
                      "Opravdu si přejete odstranit vybrané kombinace?", [this](std::int32_t Row) { DeleteItem(Row); });
}

void TSubForm_Kombinace::LastClicked() {
  TDSData* model = LoadCaseModel();
  if (!model || !BB_Buttons_Table->isEnabled()) return;
  TDlg_KombinaceTable dialog(*model->Combinations, CreateTemplate(*model));
  if (dialog.exec() != QDialog::Accepted) return;
  // The list is independent of the dialog's working copies. ReplaceAll moves its combinations into
  // the model and leaves it empty.
  std::unique_ptr<TFKombinaceList> result = dialog.GetResult();
  ReplaceAll(*result);
}

void TSubForm_Kombinace::AddItem(std::unique_ptr<TDSKombinace> Combination) {
  TDSData* model = LoadCaseModel();
  TFKombinaceList* list = List();
  if (!model || !list) return;
  const std::int32_t index = list->AddKombinace(Combination.get());
  if (index < 0) RaiseInternalError(kTableUnit, 1);
  // Ownership is given up after the list has accepted the combination; until then the pointer
  // frees it if the error is raised.
  Combination.release();
  // The list decides the position, which need not be the end. The grid row is that index less the
  // base index, so index 5 in a list based at 1 is row 4.
  const std::int32_t row = index - list->GetBaseIndex();
  CG_Values_Values->Rows().Insert(row);
  CG_Values_Values->Cells()->RefreshAll();
  CG_Values_Values->Cells()->SetFocusedRow(row);
  UpdateInfo();
  // Recomputing comes last, when the list and the grid agree again.
  ItemAdded(*model, index);
}

void TSubForm_Kombinace::ReplaceItem(std::int32_t Index, std::unique_ptr<TDSKombinace> Combination) {
  TDSData* model = LoadCaseModel();
  TFKombinaceList* list = List();
  TDSKombinace* old = ItemAt(Index);
  if (!model || !list || !old) return;
  // Must precede ReplaceKombinace, as it looks up the old combination by its row.
  BeforeItemReplaced(*model, Index, Combination.get());
  const std::int32_t index = list->ReplaceKombinace(old, Combination.get());
  if (index < 0) RaiseInternalError(kTableUnit, 2);
  Combination.release();
  const std::int32_t row = index - list->GetBaseIndex();
  // The replacement may land at another position, for which the rows between have moved too and
  // the whole grid is redrawn. If the position is the same, one row is enough.
  if (row == Index) CG_Values_Values->Cells()->RefreshRow(row);
  else CG_Values_Values->Cells()->RefreshAll();
  CG_Values_Values->Cells()->SetFocusedRow(row);
  UpdateInfo();
  ItemReplaced(*model, index);
}

void TSubForm_Kombinace::DeleteItem(std::int32_t Index) {
  TDSData* model = LoadCaseModel();
  TFKombinaceList* list = List();
  TDSKombinace* old = ItemAt(Index);
  if (!model || !list || !old) return;
  // References to the combination are cleared while it still exists and its row still leads to it.
  BeforeItemDeleted(*model, Index);
  const std::int32_t index = list->DeleteKombinace(old);
  if (index < 0) RaiseInternalError(kTableUnit, 3);
  // The index returned by the list is turned into a row, and the grid loses that row after the
  // list has lost the item, so both have the same count before the refresh.
  CG_Values_Values->Rows().Delete(index - list->GetBaseIndex());
  CG_Values_Values->Cells()->RefreshAll();
  UpdateInfo();
  ItemDeleted(*model);
}

// Exchanges the whole content of the model's list for that of Result. The list object itself
// stays, so pointers to the list remain usable while pointers to its former combinations do not.
void TSubForm_Kombinace::ReplaceAll(TFKombinaceList& Result) {
  TDSData* model = LoadCaseModel();
  TFKombinaceList* list = List();
  if (!model || !list) return;
  const bool design = model->DesignCombination != nullptr;
  // The number is remembered before the combinations are deleted, as the pointer to the design
  // combination cannot be used after that.
  const std::int32_t designNumber = design ? model->DesignCombination->Number : 0;
  // The grid is emptied first so that it has no rows to ask for while the combinations behind them
  // are removed.
  CG_Values_Values->Rows().SetCount(0);
  while (list->GetCount() > 0) list->DeleteKombinace(list->GetKombinace(list->GetBaseIndex()));
  model->DesignCombination = nullptr;
  for (std::int32_t i = Result.GetBaseIndex(); i <= Result.GetLastIndex(); ++i) {
    TFKombinaceBase* k = Result.GetKombinace(i);
    if (list->AddKombinace(k) < 0) RaiseInternalError(kTableUnit, 4);
    // The design combination is found again by number, which the table dialog does not let the
    // user change. If number 4 was the design combination, the new object with number 4 takes its
    // place; without a match it stays null.
    if (design && k->Number == designNumber) model->DesignCombination = k;
  }
  // The combinations belong to the model now.
  Result.DeleteAll();
  // Restores the rows from the new content before the results are recomputed once for the whole
  // exchange.
  Reload();
  ItemsReplaced(*model);
}

}  // namespace velt::plate
