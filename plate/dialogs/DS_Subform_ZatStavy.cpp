/*
 * Shows the load cases of the current model in a grid and lets the user add, edit, delete and
 * activate them. The grid's rows are the positions in the model's list, read afresh through
 * LoadCaseModel. The dialog works on a clone and checks it against that list. An added case comes
 * back through a callback while the dialog stays open, and an edited one through GetResult after
 * OK. The table then changes list, grid and active load case together and informs the main window
 * through the shared LoadCaseHost. References to an old load case are moved before the list gives
 * it up.
 */
#include "DS_Subform_ZatStavy.h"

#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_LineValues.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "FZatStavCommon.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

// Passed to RaiseInternalError together with 1, 2 or 3, which tell a failed add, replace and
// delete apart.
constexpr char kTableUnit[] = "DS_Subform_ZatStavy";

QString Q(const std::string& S) { return QString::fromStdString(S); }

// Another load case of the list (Own excepted) has the name, compared ignoring case.
bool NameTaken(const TFZatStavList& List, const std::string& Name, const TFZatStavBase* Own) {
  // GetLastIndex is inclusive, and the list need not start at 0. With Own null no entry is
  // skipped, which is what a new load case needs.
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (List.GetZatStav(i) != Own && SameNameIgnoringCase(List.GetZatStav(i)->Name, Name)) return true;
  return false;
}

// Calling an empty std::function would throw, so a host that has not filled the member is simply
// passed over.
void Notify(const std::function<void()>& F) {
  if (F) F();
}

}  // namespace

// One instance for the whole program, created at the first call. It is returned by reference so
// that the main window can fill in its members and the tables see them.
TLoadCaseHost& LoadCaseHost() {
  static TLoadCaseHost host;
  return host;
}

TDSData* LoadCaseModel() { return DSAdminView() ? DSAdminView()->Model() : nullptr; }

// Only one replacement is made, so a "%s" inside Value itself stays as it is, and a Text without
// "%s" comes back unchanged.
std::string WithValue(std::string Text, const std::string& Value) {
  const std::size_t at = Text.find("%s");
  if (at != std::string::npos) Text.replace(at, 2, Value);
  return Text;
}

bool SameNameIgnoringCase(const std::string& A, const std::string& B) {
  return QString::compare(Q(A), Q(B), Qt::CaseInsensitive) == 0;
}

// The other bits of the byte are kept in both cases.
void SetSelectedFlag(std::uint8_t& Flags, bool Selected) {
  Flags = Selected ? (Flags | kFZatStavFlagSelected) : (Flags & ~kFZatStavFlagSelected);
}

// Panel, First and Second are set here for the caller, but Qt's parent chain owns them. The panel
// of its own lets SetMode show or hide both buttons with one call.
void AddButtonPanel(QWidget* Owner, QBoxLayout* Layout, QWidget*& Panel, QPushButton*& First, QPushButton*& Second,
                    const char* Name, const char* A, const char* AName, const char* B, const char* BName) {
  Panel = new QWidget(Owner);
  Panel->setObjectName(QLatin1String(Name));
  auto* h = new QHBoxLayout(Panel);
  h->setContentsMargins(0, 0, 0, 0);
  First = new QPushButton(QString::fromUtf8(A), Panel);
  First->setObjectName(QLatin1String(AName));
  Second = new QPushButton(QString::fromUtf8(B), Panel);
  Second->setObjectName(QLatin1String(BName));
  h->addWidget(First);
  h->addWidget(Second);
  Layout->addWidget(Panel);
}

// Uses the widget's present size, so it has to come after resize. At 352 x 176 on a free area of
// 1920 x 1040 starting at 0,0 the centre is 959,519 and the top left corner goes to 783,431.
// Without a primary screen the widget stays where it is.
void CentreOnScreen(QWidget* Widget) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    Widget->move(screen->availableGeometry().center() - QPoint(Widget->width() / 2, Widget->height() / 2));
}

// --- The frame of the tables ----------------------------------------------------------------------------

TDSListTable::TDSListTable(QWidget* Parent, const char* GridName, const char* LastName, const char* LastText)
    : QWidget(Parent) {
  // Items, RowFlags and UpdateButtons are still pure virtual while this constructor runs, so it
  // only wires the handlers. The derived constructor has to call Reload once its columns are set
  // up.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Left = new QVBoxLayout;
  Grid = new TCellGrid(this);
  Grid->setObjectName(QLatin1String(GridName));
  Grid->SetMode(cmListbox);
  Grid->Appereance().SetHeaderRowCount(2);
  Grid->SetScrollbars(ssVertical);
  Grid->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  Grid->OnDataEnabled = [](TCustomCellGrid*, int, int) { return false; };
  // A mark set by the user goes straight into the flag byte of the item. While Reload sets the
  // marks from those bytes, FMarking keeps this handler from writing them back.
  Grid->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (std::uint8_t* flags = FMarking ? nullptr : RowFlags(Row)) SetSelectedFlag(*flags, Selected);
  };
  Grid->OnLFocus = [this](TCustomCellGrid*, int) { UpdateButtons(); };
  Grid->OnLDblClick = [this](TCustomCellGrid*) { EditClicked(); };
  Left->addWidget(Grid, 1);
  layout->addLayout(Left, 1);
  auto* side = new QVBoxLayout;
  // Click is a pointer to a virtual method, so the call through it reaches the override of the
  // derived table.
  auto button = [&](QPushButton*& B, const char* Name, const char* Text, void (TDSListTable::*Click)()) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    connect(B, &QPushButton::clicked, this, [this, Click] { (this->*Click)(); });
    side->addWidget(B);
  };
  button(BB_Buttons_Add, "BB_Buttons_Add", "&Přidat", &TDSListTable::AddClicked);
  button(BB_Buttons_Edit, "BB_Buttons_Edit", "&Upravit", &TDSListTable::EditClicked);
  button(BB_Buttons_Delete, "BB_Buttons_Delete", "&Odstranit", &TDSListTable::DeleteClicked);
  LA_Buttons_Count = new QLabel(this);
  LA_Buttons_Count->setObjectName(QStringLiteral("LA_Buttons_Count"));
  side->addWidget(LA_Buttons_Count);
  side->addStretch(1);
  button(LastButton, LastName, LastText, &TDSListTable::LastClicked);
  layout->addLayout(side);
}

TDSListTable::~TDSListTable() { delete Grid; }

// The grid's focused row may be negative or past the last row, so it counts only when it lies
// below the row count and RowFlags finds an item for it. Otherwise the result is -1.
std::int32_t TDSListTable::FocusedValidRow() const {
  const std::int32_t row = Grid->Cells()->FocusedRow();
  return row < Grid->Rows().Count() && RowFlags(row) ? row : -1;
}

// Call this when the list has changed other than through the table's own methods. Without a model
// the grid gets no rows. The count is set first because the marks are then copied row by row.
void TDSListTable::Reload() {
  TWRCollection* items = Items();
  Grid->Rows().SetCount(items ? items->GetCount() : 0);
  velt::ScopedFlag markingGuard(FMarking);
  for (std::int32_t i = 0; i < Grid->Rows().Count(); ++i)
    if (const std::uint8_t* flags = RowFlags(i)) Grid->Rows().SetLSelected(i, (*flags & kFZatStavFlagSelected) != 0);
  markingGuard.Release();
  Grid->Cells()->RefreshAll();
  UpdateButtons();
}

void TDSListTable::ShowCount(bool Model) {
  LA_Buttons_Count->setVisible(Model);
  LA_Buttons_Count->setText(QStringLiteral("Počet: %1").arg(Grid->Rows().Count()));
}

void TDSListTable::DeleteAfterQuestion(const std::string& One, const std::string& Many,
                                       const std::function<void(std::int32_t)>& Delete) {
  // Marked rows take precedence over the focused one: with rows 1 and 3 marked and the focus on 5,
  // only 1 and 3 are deleted.
  const std::int32_t marked = Grid->Rows().LSelectedCount();
  const std::int32_t row = FocusedValidRow();
  // With neither a mark nor a valid focus there is nothing to ask about. This also keeps an empty
  // One text from being shown.
  if (marked == 0 && row < 0) return;
  if (AppMessageDlg(marked == 0 ? One : Many, mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
  if (marked == 0) {
    Delete(row);
    return;
  }
  // Delete takes the row out of the grid and the list, which moves the later rows up. Going down,
  // deleting row 3 leaves row 1 in place; going up, deleting row 1 would turn row 3 into row 2.
  for (std::int32_t i = Grid->Rows().Count() - 1; i >= 0; --i)
    if (Grid->Rows().LSelected(i)) Delete(i);
}

// The dialog is the QObject parent and deletes the filter, so the creator need not keep the
// pointer.
TEnterMovesOn::TEnterMovesOn(QDialog* Dialog, const std::vector<QWidget*>& Controls)
    : QObject(Dialog), FDialog(Dialog) {
  for (QWidget* c : Controls) c->installEventFilter(this);
}

// Returning true swallows the key, so the dialog never sees it and its default button is not
// pressed. If no other control can take the focus, the event goes on as usual.
bool TEnterMovesOn::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    // Qt reports the main key as Key_Return and the one on the keypad as Key_Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The filter is installed on widgets only, which makes this cast valid. The focus chain is a
      // ring, so the loop ends when it comes back to w. Hidden and disabled controls are passed
      // over: with code 3 the type combo is disabled, and Enter in the code combo goes on past it.
      auto* w = static_cast<QWidget*>(Watched);
      // The next control in the tab order that can take the focus.
      for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if (FDialog->isAncestorOf(next) && next->isVisibleTo(FDialog) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
          next->setFocus(Qt::TabFocusReason);
          return true;
        }
    }
  }
  return QObject::eventFilter(Watched, Event);
}

// --- The load-case dialog ----------------------------------------------------------------------------

TDlg_ZatStav::TDlg_ZatStav(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_ZatStav"));
  resize(352, 176);
  auto* layout = new QVBoxLayout(this);
  GB_ZatStav = new QGroupBox(QStringLiteral("Zatěžovací stav"), this);
  auto* g = new QGridLayout(GB_ZatStav);
  TE_ZatStav_Name = new TTextEdit(GB_ZatStav);
  TE_ZatStav_Name->setObjectName(QStringLiteral("TE_ZatStav_Name"));
  TE_ZatStav_Name->AttrRange()->SetAllowEmpty(false);
  CX_ZatStav_Code = new QComboBox(GB_ZatStav);
  CX_ZatStav_Code->setObjectName(QStringLiteral("CX_ZatStav_Code"));
  CX_ZatStav_Type = new QComboBox(GB_ZatStav);
  CX_ZatStav_Type->setObjectName(QStringLiteral("CX_ZatStav_Type"));
  FE_ZatStav_Coef = new TFloatEdit(GB_ZatStav);
  FE_ZatStav_Coef->setObjectName(QStringLiteral("FE_ZatStav_Coef"));
  LA_ZatStav_CoefUnits = new QLabel(GB_ZatStav);
  LA_ZatStav_CoefUnits->setObjectName(QStringLiteral("LA_ZatStav_CoefUnits"));
  LA_ZatStav_Code = new QLabel(QStringLiteral("Kód:"), GB_ZatStav);
  LA_ZatStav_Type = new QLabel(QStringLiteral("Typ:"), GB_ZatStav);
  g->addWidget(new QLabel(QStringLiteral("Název:"), GB_ZatStav), 0, 0);
  g->addWidget(TE_ZatStav_Name, 0, 1, 1, 2);
  g->addWidget(LA_ZatStav_Code, 1, 0);
  g->addWidget(CX_ZatStav_Code, 1, 1, 1, 2);
  g->addWidget(LA_ZatStav_Type, 2, 0);
  g->addWidget(CX_ZatStav_Type, 2, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Koeficient:"), GB_ZatStav), 3, 0);
  g->addWidget(FE_ZatStav_Coef, 3, 1);
  g->addWidget(LA_ZatStav_CoefUnits, 3, 2);
  layout->addWidget(GB_ZatStav);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Číslo zat. stavu:"), this));
  IE_Number = new TIntEdit(this);
  IE_Number->setObjectName(QStringLiteral("IE_Number"));
  NumberEdit(IE_Number, false);
  IE_Number->setText(QStringLiteral("1"));
  bottom->addWidget(IE_Number);
  bottom->addStretch(1);
  // Both button panels are built here, and SetMode later leaves just one of them visible.
  AddButtonPanel(this, bottom, PA_AddClose, BB_AddClose_Add, BB_AddClose_Close, "PA_AddClose", "&Přidat",
                 "BB_AddClose_Add", "&Zavřít", "BB_AddClose_Close");
  AddButtonPanel(this, bottom, PA_OKCancel, BB_OKCancel_OK, BB_OKCancel_Cancel, "PA_OKCancel", "&OK",
                 "BB_OKCancel_OK", "&Storno", "BB_OKCancel_Cancel");
  layout->addLayout(bottom);
  // Close and Cancel both end in reject, and accept is called only after CheckInput has passed. An
  // Accepted result from exec therefore means checked input, while cases added in add mode have
  // already been handed over one by one.
  connect(BB_AddClose_Add, &QPushButton::clicked, this, [this] { BB_AddClose_AddClicked(); });
  connect(BB_AddClose_Close, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_OKCancel_OK, &QPushButton::clicked, this, [this] { BB_OKCancel_OKClicked(); });
  connect(BB_OKCancel_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(CX_ZatStav_Code, &QComboBox::currentIndexChanged, this, [this] { CX_ZatStav_CodeChanged(); });
  new TEnterMovesOn(this, {TE_ZatStav_Name, CX_ZatStav_Code, CX_ZatStav_Type, FE_ZatStav_Coef, IE_Number});
  CentreOnScreen(this);
}

TDlg_ZatStav::~TDlg_ZatStav() = default;

// The order matters: SetMode fills the combos that ShowWorkingCopy selects from, and InitNewItem
// writes into FWork, which must exist by then. The template is cloned, so the caller's object
// stays unchanged.
std::unique_ptr<TDlg_ZatStav> TDlg_ZatStav::CreateForAdd(const TDSZatStav& Template, TAddCallback Callback) {
  auto d = std::make_unique<TDlg_ZatStav>();
  d->SetMode(0);
  d->FWork = Template.CloneZatStav();
  d->FAddCallback = std::move(Callback);
  d->InitNewItem(0);
  d->ShowWorkingCopy();
  return d;
}

// FEdited has to be set before SetMode, which reads its code and number. It is also compared by
// address in CheckInput, so Stored must be the object in the list, not a copy, and must live as
// long as the dialog is in use.
std::unique_ptr<TDlg_ZatStav> TDlg_ZatStav::CreateForEdit(const TDSZatStav& Stored) {
  auto d = std::make_unique<TDlg_ZatStav>();
  d->FEdited = &Stored;
  d->SetMode(1);
  d->FWork = Stored.CloneZatStav();
  d->ShowWorkingCopy();
  return d;
}

// Mode 0 adds and mode 1 edits. FCodes is kept parallel to the entries of the code combo, so a
// change to one needs the same change to the other.
void TDlg_ZatStav::SetMode(std::int32_t Mode) {
  FMode = Mode;
  FCodes = {1, 2, 3};
  if (TemperatureLoadsEnabled()) FCodes.push_back(4);
  // A stored temperature case keeps showing its type while the switch is off; it cannot change.
  if (Mode == 1 && FEdited && FEdited->Code == 4 && !TemperatureLoadsEnabled()) FCodes.push_back(4);
  // clear and the first addItem change the current index, which would run CX_ZatStav_CodeChanged
  // on a half-filled combo.
  CX_ZatStav_Code->blockSignals(true);
  CX_ZatStav_Code->clear();
  for (std::int32_t c : FCodes) CX_ZatStav_Code->addItem(Q(ZatStavCodeName(c)));
  CX_ZatStav_Code->blockSignals(false);
  LA_ZatStav_Code->setEnabled(Mode == 0);
  CX_ZatStav_Code->setEnabled(Mode == 0);
  // The entries are types 1 to 6 in order, so a type is the combo index plus 1.
  CX_ZatStav_Type->clear();
  for (std::int32_t t = 1; t <= 6; ++t) CX_ZatStav_Type->addItem(Q(ZatStavTypeName(t)));
  QuantityEdit(FE_ZatStav_Coef, CoefficientUnit(), kLoadCaseFactorRange);
  FE_ZatStav_Coef->AttrRange()->SetIncludeZero(true);
  LA_ZatStav_CoefUnits->setText(UnitLabelText(CoefficientUnit()));
  setWindowTitle(Mode == 0 ? QStringLiteral("Nový zatěžovací stav")
                           : QStringLiteral("Vlastnosti zatěžovacího stavu %1").arg(FEdited ? FEdited->Number : 0));
  // Just one panel shows, and the default button must be the one in the visible panel.
  PA_AddClose->setVisible(Mode == 0);
  PA_OKCancel->setVisible(Mode != 0);
  (Mode == 0 ? BB_AddClose_Add : BB_OKCancel_OK)->setDefault(true);
}

// For example, index 2 gives code 3 with FCodes {1, 2, 3}. Index -1, an empty selection, gives 0.
std::int32_t TDlg_ZatStav::ShownCode() const {
  const int i = CX_ZatStav_Code->currentIndex();
  return i >= 0 && i < static_cast<int>(FCodes.size()) ? FCodes[static_cast<std::size_t>(i)] : 0;
}

void TDlg_ZatStav::ShowWorkingCopy() {
  TE_ZatStav_Name->setText(Q(FWork->Name));
  // Stays -1 when the combo does not offer the stored code, which clears the selection.
  int code = -1;
  for (std::size_t i = 0; i < FCodes.size(); ++i)
    if (FCodes[i] == FWork->Code) code = static_cast<int>(i);
  // The handler is held back here because the type is not shown yet; it is called by hand once all
  // the controls are filled.
  CX_ZatStav_Code->blockSignals(true);
  CX_ZatStav_Code->setCurrentIndex(code);
  CX_ZatStav_Code->blockSignals(false);
  // A stored category the dialog does not offer shows as none and is kept.
  CX_ZatStav_Type->setCurrentIndex(FWork->Type >= 1 && FWork->Type <= 6 ? FWork->Type - 1 : -1);
  FE_ZatStav_Coef->SetValue(FWork->Coef);
  IE_Number->SetValue(FWork->Number);
  // Must come after the type is set, so that the rule for code 3 has the last word: a case stored
  // with code 3 and type 4 shows type 1. The call is also needed when the index did not change, to
  // bring the type combo's enabled state up to date.
  CX_ZatStav_CodeChanged();
}

// Checks nothing itself, so CheckInput has to pass first. A combo without a selection leaves the
// value in FWork as it was.
void TDlg_ZatStav::StoreControls() {
  FWork->Name = TE_ZatStav_Name->text().toStdString();
  if (const std::int32_t code = ShownCode(); code != 0) FWork->Code = code;
  if (CX_ZatStav_Type->currentIndex() >= 0) FWork->Type = CX_ZatStav_Type->currentIndex() + 1;
  FWork->Coef = FE_ZatStav_Coef->Value();
  FWork->Number = IE_Number->Value();
}

// Code 3 is self-weight, which is tied to type 1 (index 0). Leaving code 3 enables the type combo
// again but does not bring back the earlier type, so it stays at 1 until the user picks another.
void TDlg_ZatStav::CX_ZatStav_CodeChanged() {
  const bool selfWeight = ShownCode() == 3;
  if (selfWeight) CX_ZatStav_Type->setCurrentIndex(0);
  LA_ZatStav_Type->setEnabled(!selfWeight);
  CX_ZatStav_Type->setEnabled(!selfWeight);
}

// Sets name, code, type and number but leaves Coef alone, so after an add the next case starts
// with the factor just entered. Without a model the working copy keeps all its values.
void TDlg_ZatStav::InitNewItem(std::int32_t Previous) {
  TDSData* model = LoadCaseModel();
  if (!model) return;
  const TFZatStavList& list = *model->LoadCases;
  // Takes the lowest free number for the name: with 1 and 3 in use it proposes 2. The list is
  // finite, so the loop always ends.
  for (std::int32_t n = 1;; ++n) {
    const std::string name = "Zatěžovací stav " + std::to_string(n);
    if (!NameTaken(list, name, nullptr)) {
      FWork->Name = name;
      break;
    }
  }
  // Only one self-weight case may exist. It is proposed, with type 1, as long as the list has
  // none; after that the proposal is code 1 with type 2.
  bool selfWeight = false;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    selfWeight = selfWeight || list.GetZatStav(i)->Code == 3;
  FWork->Code = selfWeight ? 1 : 3;
  FWork->Type = FWork->Code == 3 ? 1 : 2;
  FWork->Number = list.NextFreeNumber(Previous);
}

// The message is modal, so the focus is set only after it has been closed.
void TDlg_ZatStav::Error(const std::string& Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  if (Focus) Focus->setFocus();
}

// Stops at the first failure and puts the focus on the control concerned; FWork is not touched. In
// add mode FEdited is null and each listed case counts as a rival; in edit mode the case itself is
// left out, so unchanged values pass. Without a model only the controls' own checks are made.
bool TDlg_ZatStav::CheckInput() {
  TDSData* model = LoadCaseModel();
  if (!TE_ZatStav_Name->CheckValid()) {
    TE_ZatStav_Name->setFocus();
    return false;
  }
  const std::string name = TE_ZatStav_Name->text().toStdString();
  if (model && NameTaken(*model->LoadCases, name, FEdited)) {
    Error(WithValue("Zadaný název zatěžovacího stavu \"%s\" je již použit.\r\nZadejte jiný název.", name),
          TE_ZatStav_Name);
    return false;
  }
  if (model && ShownCode() == 3) {
    const TFZatStavList& list = *model->LoadCases;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      if (list.GetZatStav(i) != FEdited && list.GetZatStav(i)->Code == 3) {
        Error("Zatěžovací stav s kódem \"Vlastní tíha\" byl již zadán.\r\nZadání více takových zatěžovacích stavů "
              "není přípustné.",
              CX_ZatStav_Code);
        return false;
      }
  }
  if (!FE_ZatStav_Coef->CheckValid()) {
    FE_ZatStav_Coef->setFocus();
    return false;
  }
  // The text as typed is kept for the messages, since an invalid entry may have no usable value.
  const std::string number = IE_Number->text().toStdString();
  if (!IE_Number->CheckValid()) {
    Error(WithValue("Zadané číslo zatěžovacího stavu \"%s\" není platné.\r\nZadejte neprázdnou hodnotu zakončenou "
                   "číslem.",
                   number),
          IE_Number);
    return false;
  }
  if (model) {
    const TFZatStavList& list = *model->LoadCases;
    const std::int32_t value = IE_Number->Value();
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      if (list.GetZatStav(i) != FEdited && list.GetZatStav(i)->Number == value) {
        Error(WithValue("Zadané číslo zatěžovacího stavu \"%s\" je již použito.\r\nZadejte jiné číslo.", number),
              IE_Number);
        return false;
      }
  }
  return true;
}

// Hands out a clone and keeps FWork, because in add mode the dialog goes on working with it for
// the next case.
std::unique_ptr<TDSZatStav> TDlg_ZatStav::GetResult() {
  StoreControls();
  return FWork->CloneZatStav();
}

void TDlg_ZatStav::BB_AddClose_AddClicked() {
  if (FMode != 0 || !CheckInput()) return;
  std::unique_ptr<TDSZatStav> result = GetResult();
  // Read before the move, which leaves result empty.
  const std::int32_t added = result->Number;
  // The callback has to put the case into the list before InitNewItem looks there. Only then does
  // the next proposal avoid its name and, if it was the self-weight case, offer code 1.
  if (FAddCallback) FAddCallback(std::move(result));
  InitNewItem(added);
  ShowWorkingCopy();
  TE_ZatStav_Name->setFocus();
}

void TDlg_ZatStav::BB_OKCancel_OKClicked() {
  if (FMode == 1 && CheckInput()) accept();
}

// --- The table of load cases ----------------------------------------------------------------------------

TSubForm_ZatStavy::TSubForm_ZatStavy(QWidget* Parent)
    : TDSListTable(Parent, "CG_Values", "BB_Buttons_Activate", "&Aktivovat") {
  setObjectName(QStringLiteral("SubForm_ZatStavy"));
  setWindowTitle(QStringLiteral("Zatěžovací stavy"));
  // A second name for the base class's grid, as the next line gives one to its last button; no new
  // widgets are made.
  CG_Values = Grid;
  BB_Buttons_Activate = LastButton;
  auto label = [this](TLabelCell*& Cell, const char* Name) {
    Cell = new TLabelCell(this);
    Cell->setObjectName(QLatin1String(Name));
  };
  label(LC_Name, "LC_Name");
  label(LC_Code, "LC_Code");
  label(LC_Type, "LC_Type");
  FC_Coef = new TFloatEditCell(this);
  FC_Coef->setObjectName(QStringLiteral("FC_Coef"));
  QuantityEdit(FC_Coef->Data(), CoefficientUnit(), kLoadCaseFactorRange);
  // This order fixes the column numbers, and OnDataRead below casts the cell by column number.
  // Moving an entry means changing that switch and the header captions too.
  const std::pair<TCell*, int> columns[] = {{LC_Name, -6}, {LC_Code, -4}, {LC_Type, -6}, {FC_Coef, -3}};
  for (const auto& [cell, width] : columns) {
    TColumn* c = CG_Values->Columns().Add();
    c->SetCell(cell);
    c->SetWidth(width);
  }
  TColumns& cols = CG_Values->Columns();
  cols.Items(0)->Header().Row0()->SetCaption(QStringLiteral("Zatěžovací stav"));
  cols.Items(0)->Header().Row0()->SetSize(3);
  cols.Items(0)->Header().Row0()->SetAlign(taCenter);
  cols.Items(0)->Header().Row1()->SetCaption(QStringLiteral("Název"));
  cols.Items(1)->Header().Row1()->SetCaption(QStringLiteral("Kód"));
  cols.Items(2)->Header().Row1()->SetCaption(QStringLiteral("Typ"));
  cols.Items(2)->SetSeparator(csDouble);
  cols.Items(3)->Header().Row0()->SetCaption(QStringLiteral("Koeficient"));
  cols.Items(3)->Header().Row1()->SetCaption(UnitLabelText(CoefficientUnit()));
  // The row header shows the load case's own number, which can differ from its position in the
  // list.
  CG_Values->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    const TDSZatStav* lc = ItemAt(Row);
    Caption = lc ? QString::number(lc->Number) : QString();
  };
  // Each column has one cell object for all its rows, so its content is set anew for every row
  // that is read.
  CG_Values->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const TDSZatStav* lc = ItemAt(Row);
    if (!lc) return;
    switch (Column) {
      case 0: static_cast<TLabelCell*>(Cell)->Caption = Q(lc->Name); break;
      case 1: static_cast<TLabelCell*>(Cell)->Caption = Q(ZatStavCodeName(lc->Code)); break;
      case 2: static_cast<TLabelCell*>(Cell)->Caption = Q(ZatStavTypeName(lc->Type)); break;
      case 3: static_cast<TFloatEditCell*>(Cell)->SetValue(lc->Coef); break;
      default: break;
    }
  };
  // Comes last because it needs the columns and handlers, and because the overrides it calls can
  // be reached only now that the base class is complete.
  Reload();
}

TWRCollection* TSubForm_ZatStavy::Items() const { return List(); }

// Points into the load case itself, so a write through it changes the model at once. Do not keep
// it beyond a change of the list.
std::uint8_t* TSubForm_ZatStavy::RowFlags(std::int32_t Row) const {
  TDSZatStav* lc = ItemAt(Row);
  return lc ? &lc->Flags : nullptr;
}

// The list is looked up at each call and not stored, so the table follows the input manager when
// its model changes.
TFZatStavList* TSubForm_ZatStavy::List() const {
  TDSData* model = LoadCaseModel();
  return model ? model->LoadCases.get() : nullptr;
}

// Rows count from 0 and list items from GetBaseIndex: with a base index of 1, row 2 is item 3. An
// entry that is not a TDSZatStav gives null as well.
TDSZatStav* TSubForm_ZatStavy::ItemAt(std::int32_t Row) const {
  TFZatStavList* list = List();
  if (!list || Row < 0) return nullptr;
  return dynamic_cast<TDSZatStav*>(list->ItemOrNil(list->GetBaseIndex() + Row));
}

void TSubForm_ZatStavy::UpdateButtons() {
  const bool model = LoadCaseModel() != nullptr;
  // A valid row implies a model, since RowFlags finds no item without one. The use of
  // LoadCaseModel further down relies on this.
  const bool row = FocusedValidRow() >= 0;
  BB_Buttons_Add->setEnabled(model);
  BB_Buttons_Edit->setEnabled(row);
  BB_Buttons_Delete->setEnabled(row);
  // The active load case is active already.
  BB_Buttons_Activate->setEnabled(row && ItemAt(FocusedValidRow()) != LoadCaseModel()->CurrentLoadCase);
  ShowCount(model);
}

// The dialog stays open for several cases, and AddItem runs at each press of its add button while
// exec is still waiting.
void TSubForm_ZatStavy::AddClicked() {
  TDSData* model = LoadCaseModel();
  if (!model) return;
  auto templ = std::make_unique<TDSZatStav>(model);
  std::unique_ptr<TDlg_ZatStav> dialog =
      TDlg_ZatStav::CreateForAdd(*templ, [this](std::unique_ptr<TDSZatStav> LoadCase) { AddItem(std::move(LoadCase)); });
  dialog->exec();
}

void TSubForm_ZatStavy::EditClicked() {
  const std::int32_t row = FocusedValidRow();
  if (row < 0) return;
  // The dialog holds a pointer to the stored item, which is replaced only after exec has returned.
  // Until then Cancel leaves the model as it was.
  std::unique_ptr<TDlg_ZatStav> dialog = TDlg_ZatStav::CreateForEdit(*ItemAt(row));
  if (dialog->exec() == QDialog::Accepted) ReplaceItem(row, dialog->GetResult());
}

void TSubForm_ZatStavy::DeleteClicked() {
  const std::int32_t row = FocusedValidRow();
  // The name can be read only from a valid row. Without one the empty text is never shown, because
  // then either the rows are marked or no question is asked.
  DeleteAfterQuestion(row >= 0 ? WithValue("Opravdu si přejete odstranit zatěžovací stav \"%s\"?", ItemAt(row)->Name)
                               : std::string(),
                      "Opravdu si přejete odstranit vybrané zatěžovací stavy?",
                      [this](std::int32_t Row) { DeleteItem(Row); });
}

void TSubForm_ZatStavy::LastClicked() {
  const std::int32_t row = FocusedValidRow();
  if (row < 0) return;
  // With a host the switch is left to the main window, which gets the row counted from 0;
  // otherwise the model's pointer is set directly.
  if (LoadCaseHost().SetActiveLoadCase) LoadCaseHost().SetActiveLoadCase(row);
  else LoadCaseModel()->CurrentLoadCase = ItemAt(row);
  UpdateButtons();
}

// Takes over the load case, which ends up in the list. Without a model it is dropped and nothing
// changes.
void TSubForm_ZatStavy::AddItem(std::unique_ptr<TDSZatStav> LoadCase) {
  TDSData* model = LoadCaseModel();
  TFZatStavList* list = List();
  if (!model || !list) return;
  const std::int32_t index = list->AddZatStav(LoadCase.get());
  if (index < 0) RaiseInternalError(kTableUnit, 1);
  // Ownership is given up only once the list has accepted the item, so on failure the unique_ptr
  // still deletes it.
  TDSZatStav* added = LoadCase.release();
  // The list returns the position it chose, and the grid row is inserted at that same place to
  // keep rows and items in step.
  const std::int32_t row = index - list->GetBaseIndex();
  CG_Values->Rows().Insert(row);
  CG_Values->Cells()->RefreshAll();
  CG_Values->Cells()->SetFocusedRow(row);
  UpdateButtons();
  // The new load case becomes the active one.
  Notify(LoadCaseHost().RefillLoadCaseCombo);
  // The combo was refilled first, so it already lists the case that the host is now asked to
  // activate.
  model->CurrentLoadCase = added;
  if (LoadCaseHost().SetActiveLoadCase) LoadCaseHost().SetActiveLoadCase(row);
  model->Update(3);
}

void TSubForm_ZatStavy::ReplaceItem(std::int32_t Index, std::unique_ptr<TDSZatStav> LoadCase) {
  TDSData* model = LoadCaseModel();
  TFZatStavList* list = List();
  TDSZatStav* old = ItemAt(Index);
  if (!model || !list || !old) return;
  // The active pointer and the host's references move to the new object while the old one still
  // exists, because after ReplaceZatStav old must not be used.
  if (model->CurrentLoadCase == old) model->CurrentLoadCase = LoadCase.get();
  if (LoadCaseHost().LoadCaseReplaced) LoadCaseHost().LoadCaseReplaced(old, LoadCase.get());
  model->Update(3);
  TDSZatStav* replacing = LoadCase.get();
  const std::int32_t index = list->ReplaceZatStav(old, replacing);
  if (index < 0) RaiseInternalError(kTableUnit, 2);
  LoadCase.release();
  const std::int32_t row = index - list->GetBaseIndex();
  // The list may put the new item at another position. If it kept its row, one row is redrawn;
  // otherwise the rows between have shifted too and all are redrawn.
  if (row == Index) CG_Values->Cells()->RefreshRow(row);
  else CG_Values->Cells()->RefreshAll();
  CG_Values->Cells()->SetFocusedRow(row);
  UpdateButtons();
  Notify(LoadCaseHost().RefillLoadCaseCombo);
  // The host knows the active case by its index, which may have changed, so it is told again. If
  // another case is active, nothing is sent.
  if (model->CurrentLoadCase == replacing && LoadCaseHost().SetActiveLoadCase) LoadCaseHost().SetActiveLoadCase(row);
}

void TSubForm_ZatStavy::DeleteItem(std::int32_t Index) {
  TDSData* model = LoadCaseModel();
  TFZatStavList* list = List();
  TDSZatStav* lc = ItemAt(Index);
  if (!model || !list || !lc) return;
  // An active case is deselected first, in the host and in the model, so that neither keeps
  // pointing to it once it has left the list.
  if (model->CurrentLoadCase == lc) {
    if (LoadCaseHost().SetActiveLoadCase) LoadCaseHost().SetActiveLoadCase(-1);
    model->CurrentLoadCase = nullptr;
  }
  if (LoadCaseHost().LoadCaseReplaced) LoadCaseHost().LoadCaseReplaced(lc, nullptr);
  model->Update(3);
  const std::int32_t index = list->DeleteZatStav(lc);
  if (index < 0) RaiseInternalError(kTableUnit, 3);
  // DeleteZatStav returns the position the item had, from which the grid row follows. Later rows
  // move up by one, so row numbers a caller holds for them are no longer right.
  CG_Values->Rows().Delete(index - list->GetBaseIndex());
  CG_Values->Cells()->RefreshAll();
  UpdateButtons();
  Notify(LoadCaseHost().RefillLoadCaseCombo);
}

}  // namespace velt::plate
