/*
 * Runs the contact dialog from a contact, or a given line, to the stored result. KontaktToRecord
 * fills a placement and a value record, Setup copies them into the dialog, LoadRecord shows them,
 * StoreControls reads the controls back and StoreItem writes them into a contact. FTopology and
 * the mode decide which controls show and which way accept goes: adding through the base class, a
 * geometry edit or a stage edit. The Updating flag keeps the handlers quiet while controls are
 * filled, and Setup has to run before the dialog is shown.
 */
#include "BrenzoZ_Dlg_1Kontakt.h"

#include "BrenzoZ_Dlg_1ZahusUzlu.h"
#include "BrenzoZ_Kontakty.h"
#include "BrenzoZ_LineChoice.h"
#include "Brenzo_Base.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_StageRules.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velt::brenzo {

using velt::fem::TTransferChoice;

namespace {

// The placement of a contact the user has not placed yet: a fresh contact's.
void FreshPlacement(IO_Linie_Rec& Placement, TBrenzoBase* Document) {
  TBrenzo_Kontakt fresh(Document);
  LineToRecordShort(fresh, Placement);
}

}  // namespace

void KontaktToRecord(IO_Linie_Rec& Placement, TKontaktRecord& Values, const TBrenzo_Kontakt* Contact,
                     const TBrenzoBase* Document) {
  if (Contact) {
    LineToRecordShort(*Contact, Placement);
    Values.Aktivni = Contact->Aktivni;
    Values.Hodnoty = KontaktToParametry(*Contact);
    Values.Zmena = Contact->Zmena;
    return;
  }
  // The contact's constructor takes a non-const document, hence the cast. The contacts made with
  // it are temporaries that are read and dropped.
  auto* doc = const_cast<TBrenzoBase*>(Document);
  FreshPlacement(Placement, doc);
  const TBrenzo_Kontakt fresh(doc);
  // The template is optional: with no document or no VzorKontakt the values are a fresh contact's.
  // Only values come from the template; its line is left out, so a new contact does not start on
  // the line of the last one.
  const TBrenzo_Kontakt& from = Document && Document->VzorKontakt ? *Document->VzorKontakt : fresh;
  Values.Hodnoty = KontaktToParametry(from);
  // A new contact takes part in the analysis: the stages make their contacts of it as it is.
  Values.Aktivni = true;
  Values.Zmena = false;
}

// The reverse of KontaktToRecord. It writes the line too, whatever the mode, which suits the
// document's template; edited contacts go through StoreItem, which leaves the line alone where it
// must stay.
void RecordToKontakt(const IO_Linie_Rec& Placement, const TKontaktRecord& Values, TBrenzo_Kontakt& Contact) {
  RecordToLine(Placement, Contact);
  Contact.Aktivni = Values.Aktivni;
  ParametryToKontakt(Values.Hodnoty, Contact);
  Contact.Zmena = Values.Zmena;
}

TBrenzo_Dlg_1_Kontakt::TBrenzo_Dlg_1_Kontakt(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_Kontakt") {
  setWindowTitle(QStringLiteral("Kontakt"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  PN_Top = new QWidget(this);
  PN_Top->setObjectName(QStringLiteral("PN_Top"));
  PN_Top->setFixedHeight(50);
  auto* top = new QGridLayout(PN_Top);
  top->setContentsMargins(9, 2, 2, 2);
  CB_ZmenaParametru = new QCheckBox(QStringLiteral("Změna parametrů"), PN_Top);
  CB_ZmenaParametru->setObjectName(QStringLiteral("CB_ZmenaParametru"));
  CB_Aktivita = new QCheckBox(QStringLiteral("&Kontakt uvažovat do výpočtu"), PN_Top);
  CB_Aktivita->setObjectName(QStringLiteral("CB_Aktivita"));
  CB_ZmenitParametry = new QCheckBox(QStringLiteral("Změnit parametry vybraným kontaktům"), PN_Top);
  CB_ZmenitParametry->setObjectName(QStringLiteral("CB_ZmenitParametry"));
  top->addWidget(CB_Aktivita, 0, 0);
  // CB_ZmenaParametru and CB_ZmenitParametry share the grid cell (1, 0). That works because Setup
  // shows at most one of them: the first for a single stage contact, the second for the selected
  // ones.
  top->addWidget(CB_ZmenaParametru, 1, 0);
  top->addWidget(CB_ZmenitParametry, 1, 0);
  for (QWidget* w : {static_cast<QWidget*>(PN_Top), static_cast<QWidget*>(CB_ZmenaParametru),
                     static_cast<QWidget*>(CB_Aktivita), static_cast<QWidget*>(CB_ZmenitParametry)})
    w->hide();
  layout->addWidget(PN_Top);
  connect(CB_ZmenaParametru, &QCheckBox::clicked, this, [this] { CB_ZmenaParametruClick(); });
  connect(CB_ZmenitParametry, &QCheckBox::clicked, this, [this] { CB_ZmenaParametruClick(); });
  // Qt emits clicked for the user's clicks and not for setChecked, so loading a record does not
  // come through here.
  connect(CB_Aktivita, &QCheckBox::clicked, this, [this] {
    if (!Updating) StoreControls();
  });

  PC_1 = new QTabWidget(this);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  TS_ParametryKontaktu = new QWidget(PC_1);
  TS_ParametryKontaktu->setObjectName(QStringLiteral("TS_ParametryKontaktu"));
  TS_Topologie = new QWidget(PC_1);
  TS_Topologie->setObjectName(QStringLiteral("TS_Topologie"));
  PC_1->addTab(TS_ParametryKontaktu, QStringLiteral("P&arametry kontaktu"));
  PC_1->addTab(TS_Topologie, QStringLiteral("&Topologie"));
  layout->addWidget(PC_1, 1);
  auto* params = new QVBoxLayout(TS_ParametryKontaktu);
  params->setContentsMargins(0, 0, 0, 0);
  FRA_Kontakt = new TFRA_Kontakt(TS_ParametryKontaktu);
  params->addWidget(FRA_Kontakt);
  auto* topo = new QVBoxLayout(TS_Topologie);
  Linie = std::make_unique<TLineChoice>(TS_Topologie, kDlgKontaktUnit, 10, 8, [this] { LineChosen(); });
  auto* choice = new QHBoxLayout;
  choice->addWidget(Linie->IL_Linie);
  choice->addWidget(Linie->CX_Linie);
  choice->addStretch(1);
  topo->addLayout(choice);
  topo->addWidget(list_grid::Widget(Linie->CG_Linie), 1);
  topo->addWidget(list_grid::Widget(Linie->CG_VolneLinie), 1);

  QWidget* row = MakeButtonRow();
  BB_Standard = AddStandardButton(row);
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  layout->addWidget(row);
  PC_1->setCurrentWidget(TS_ParametryKontaktu);
  FRA_Kontakt->Init();
  resize(535, 334);
}

TBrenzo_Dlg_1_Kontakt::~TBrenzo_Dlg_1_Kontakt() = default;

// Modes 1 and 5 both create a contact and share a title. A number outside 1, 2, 4 and 5, such as
// 3, ends in an internal error.
QString TBrenzo_Dlg_1_Kontakt::Caption(std::int32_t M) const {
  if (M == 1 || M == 5) return QStringLiteral("Nový kontakt");
  if (M == 2) return QStringLiteral("Editace kontaktu");
  if (M == 4) return QStringLiteral("Editace vybraných kontaktů");
  RaiseInternalError(kDlgKontaktUnit, 2);
}

// The records, FTopology and the document of the line tables are set before the base Setup,
// because LoadControls reads them. Showing the boxes comes next and UpdateControls last, since it
// looks at which boxes are shown.
void TBrenzo_Dlg_1_Kontakt::Setup(std::int32_t AMode, const IO_Linie_Rec& APlacement, const TKontaktRecord& AValues,
                                  std::int32_t AIndex) {
  FPlacement = APlacement;
  FValues = AValues;
  auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel);
  // Panel mode 0 is topology input. No panel, or one of another type, counts as topology input as
  // well.
  FTopology = !panel || panel->Mode() == 0;
  TBrenzoBase* doc = Panel ? Panel->GetDocument() : nullptr;
  Linie->SetDocument(doc);
  // The line tables and the stage checks need the corrected topology.
  if (FTopology && AMode != 5 && doc) doc->SortTopologyShown(true);
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  if (AMode == 2 || AMode == 4) {
    // Just in stage input does one of the two change boxes appear. In topology input both stay
    // hidden, StageBoxShown is false and the material fields are not tied to a tick.
    if (!FTopology && AMode == 4) {
      CB_ZmenitParametry->show();
      CB_Aktivita->setText(QStringLiteral("Vybrané kontakty uvažovat do výpočtu"));
    } else if (!FTopology) {
      CB_ZmenaParametru->show();
    }
    PN_Top->show();
    CB_Aktivita->show();
  }
  // The top panel's room is not needed in topology input.
  if (FTopology) resize(width(), 334 - 50);
  Linie->FillGrid(FPlacement);
  UpdateControls();
}

void TBrenzo_Dlg_1_Kontakt::LoadControls() { LoadRecord(true); }

// With WithPlacement false the line tables keep the user's choice, which is how the standard
// values can be loaded without losing the line. In stage input the placement is skipped in either
// case.
void TBrenzo_Dlg_1_Kontakt::LoadRecord(bool WithPlacement) {
  const velt::ScopedFlag updatingGuard(Updating);
  {
    // The line choice has a flag of its own, so the dialog's Updating alone would not cover it.
    // The inner block drops it before the other controls are filled.
    const velt::ScopedFlag lineGuard(Linie->Updating);
    if (WithPlacement && FTopology) Linie->Load(FPlacement);
  }
  CB_Aktivita->setChecked(FValues.Aktivni);
  FRA_Kontakt->LoadValues(FValues.Hodnoty);
  CB_ZmenaParametru->setChecked(FValues.Zmena);
}

// isHidden tells whether the box itself was hidden, even while the dialog is not on screen yet.
// isVisible would be false during Setup, and the stage rules in UpdateControls would be skipped.
bool TBrenzo_Dlg_1_Kontakt::StageBoxShown() const {
  return !CB_ZmenaParametru->isHidden() || !CB_ZmenitParametry->isHidden();
}

// Meaningful when StageBoxShown is true; with both boxes hidden it simply returns the state of
// CB_ZmenitParametry.
bool TBrenzo_Dlg_1_Kontakt::StageBoxTicked() const {
  return !CB_ZmenaParametru->isHidden() ? CB_ZmenaParametru->isChecked() : CB_ZmenitParametry->isChecked();
}

// Brings tabs and fields in line with mode and input kind. For example, one stage contact with its
// box unticked: the line page is hidden, the activity can be changed, the material fields are
// disabled.
void TBrenzo_Dlg_1_Kontakt::UpdateControls() {
  if (Mode() == 5) Linie->Lock();
  PC_1->setTabVisible(PC_1->indexOf(TS_Topologie), FTopology && Mode() != 4);
  FRA_Kontakt->UpdateModel();
  if (StageBoxShown()) {
    CB_Aktivita->setEnabled(true);
    FRA_Kontakt->SetParamsEnabled(StageBoxTicked());
  }
  BB_Standard->setVisible(FTopology);
}

void TBrenzo_Dlg_1_Kontakt::StoreControls() {
  // The line is chosen on the page "Topologie": a picked line and the selected contacts keep theirs.
  if (FTopology && Mode() != 4 && Mode() != 5) Linie->Store(FPlacement);
  FValues.Aktivni = CB_Aktivita->isChecked();
  FRA_Kontakt->StoreValues(FValues.Hodnoty);
  FValues.Zmena = CB_ZmenaParametru->isChecked();
}

// StoreControls runs first, so the records match the screen before they are copied. In mode 5 the
// line written is the one given to Setup, and in stage input or mode 4 the contact keeps its own
// line.
void TBrenzo_Dlg_1_Kontakt::StoreItem(TBrenzo_Kontakt& Contact) {
  StoreControls();
  Contact.Aktivni = FValues.Aktivni;
  if (FTopology && Mode() != 4) RecordToLine(FPlacement, Contact);
  ParametryToKontakt(FValues.Hodnoty, Contact);
  Contact.Zmena = FValues.Zmena;
}

void TBrenzo_Dlg_1_Kontakt::LineChosen() {
  if (Updating) return;
  // Nothing sets this back to false: choosing another line and then the first one again still
  // counts as a change, so accept asks about the mesh.
  if (FTopology && Mode() == 2) FLineChanged = true;
  StoreControls();
  UpdateControls();
}

// Ticking the box keeps the shown values and just enables the fields. Unticking replaces them with
// the inherited ones, so what the user typed for this stage is gone from the controls.
void TBrenzo_Dlg_1_Kontakt::CB_ZmenaParametruClick() {
  if (Updating) return;
  if (Mode() != 2 && Mode() != 4) RaiseInternalError(kDlgKontaktUnit, 18);
  QCheckBox* box = Mode() == 2 ? CB_ZmenaParametru : CB_ZmenitParametry;
  auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel);
  const TBrenzo_Kontakt* current = panel ? panel->Contact(Index()) : nullptr;
  if (!box->isChecked() && current && Document) {
    // Without its own change the stage contact has what the stage before it hands down, or the
    // contact as entered.
    const TBrenzo_Kontakt* from = current->Predchozi;
    // No contact in a stage before: the source is the contact of the base stage at IndexParent, if
    // that index is valid there. With neither source the shown values stay.
    if (!from) {
      const TBrenzoFaze* first = Document->GetFaze(Document->GetStages().GetBaseIndex());
      if (first && first->Kontakty->ValidIndex(current->IndexParent))
        from = first->Kontakty->GetItem(current->IndexParent);
    }
    if (from) {
      // Only the material is inherited. Mark and activity are read from the boxes before
      // LoadRecord sets the boxes from FValues, otherwise the user's click on either would be
      // undone.
      FValues.Hodnoty = KontaktToParametry(*from);
      FValues.Zmena = box->isChecked();
      FValues.Aktivni = CB_Aktivita->isChecked();
      LoadRecord(true);
    }
  }
  UpdateControls();
}

// The standard values are those of a fresh contact, not of the template, which holds the last
// contact's material. The chosen line stays, and a declined question changes nothing.
void TBrenzo_Dlg_1_Kontakt::BB_StandardClick() {
  if (!AskStandardValues()) return;
  const TBrenzo_Kontakt fresh(Document);
  FValues.Hodnoty = KontaktToParametry(fresh);
  FValues.Aktivni = true;
  FValues.Zmena = false;
  LoadRecord(false);
  UpdateControls();
}

// Tries the input on a temporary contact, so the stage's list is untouched. The index -1 says that
// the contact has no place in the list yet; an empty text means there is nothing to object to,
// which is also the answer without a stage.
std::string TBrenzo_Dlg_1_Kontakt::CheckNew() const {
  std::string text;
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return text;
  auto* self = const_cast<TBrenzo_Dlg_1_Kontakt*>(this);
  TBrenzo_Kontakt probe(Document);
  self->StoreItem(probe);
  stage->CheckKontakt(probe, -1, text);
  return text;
}

// Returns the position counted from 0, or -1 without a stage. AddKontakt gives a list index, so
// the base is taken off: with a base of 1, index 4 gives 3. The layer is invalidated before the
// list changes.
std::int32_t TBrenzo_Dlg_1_Kontakt::AddNew() {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return -1;
  auto* contact = new TBrenzo_Kontakt(Document);
  StoreItem(*contact);
  if (Panel && Panel->Layer) Panel->Layer->Invalidate();
  const std::int32_t index = stage->AddKontakt(contact);
  // The next contact starts with this one's material.
  if (FTopology && Document->VzorKontakt) RecordToKontakt(FPlacement, FValues, *Document->VzorKontakt);
  return index - stage->Kontakty->GetBaseIndex();
}

// Nothing to do here, as accept carries out modes 2 and 4 itself and does not pass them to the
// base class.
bool TBrenzo_Dlg_1_Kontakt::ApplyEdit() { return true; }

// Stores the controls into a copy and compares, so that OK without a change closes the dialog
// without handing anything down. Mode 4 and a changed line always go on to the edit.
bool TBrenzo_Dlg_1_Kontakt::EditChangesNothing() const {
  if (Mode() != 2 || FLineChanged) return false;
  auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel);
  const TBrenzo_KontaktList* list = panel ? panel->GetContactList() : nullptr;
  const TBrenzo_Kontakt* contact = list ? list->GetItem(list->GetBaseIndex() + Index()) : nullptr;
  // Reading the controls only refreshes the dialog's records of them.
  auto* self = const_cast<TBrenzo_Dlg_1_Kontakt*>(this);
  return contact && velt::StoringChangesNothing(*contact, [self](TBrenzo_Kontakt& Edited, const TBrenzo_Kontakt&) {
           self->StoreItem(Edited);
         });
}

// Returns list indices, not grid rows: Index() and r count from 0, so the list's base is added.
// Row 2 in a list with base 1 gives 3. Without a list the result is empty.
std::vector<std::int32_t> TBrenzo_Dlg_1_Kontakt::Rows() const {
  if (Mode() != 2 && Mode() != 4) RaiseInternalError(kDlgKontaktUnit, 13);
  auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel);
  const TBrenzo_KontaktList* list = panel ? panel->GetContactList() : nullptr;
  std::vector<std::int32_t> rows;
  if (!list) return rows;
  if (Mode() == 2) {
    rows.push_back(list->GetBaseIndex() + Index());
    return rows;
  }
  // The loop ends at the shorter of grid and list, so a grid with more rows than contacts yields
  // no index past the list.
  for (std::int32_t r = 0; r < panel->RowCount() && r < list->GetCount(); ++r)
    if (list_grid::Selected(panel->Grid(), r)) rows.push_back(list->GetBaseIndex() + r);
  return rows;
}

// The layer is invalidated before the contacts change and refreshed afterwards, also when the edit
// was not carried out. The question is passed as a function, so it is put to the user if the
// hand-down calls for it. False keeps the dialog open.
bool TBrenzo_Dlg_1_Kontakt::HandDownTopologyEdit() {
  if (!FTopology) RaiseInternalError(kDlgKontaktUnit, 12);
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  if (layer) layer->Invalidate();
  const bool done = velt::fem::HandDownGeometryEdit<TBrenzo_Kontakt>(
      *Document, Rows(), FLineChanged, true, [] { return AskHandOver(true); },
      [this](TBrenzo_Kontakt& Contact) { StoreItem(Contact); });
  if (layer) layer->Refresh();
  if (Panel) Panel->RefreshCells();
  return done;
}

bool TBrenzo_Dlg_1_Kontakt::HandDownStageEdit() {
  if (FTopology) RaiseInternalError(kDlgKontaktUnit, 15);
  // FLineChanged is set in topology input alone, so a set flag here means that the dialog's state
  // is broken.
  if (FLineChanged) RaiseInternalError(kDlgKontaktUnit, 17);
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!stage) return true;
  StoreControls();
  // One contact hands down its values in any case. For the selected contacts the values go along
  // if CB_ZmenitParametry is ticked; otherwise the edit is told to pass on the activity without
  // them.
  const bool values = Mode() == 2 || CB_ZmenitParametry->isChecked();
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  if (layer) layer->Invalidate();
  const bool done = velt::fem::HandDownStageEdit<TBrenzo_Kontakt>(
      *Document, *stage, Rows(), FValues.Aktivni, values, Mode() == 4, [] { return AskHandOver(true); },
      [this](TBrenzo_Kontakt& Contact) { StoreItem(Contact); });
  if (layer) layer->Refresh();
  if (Panel) Panel->RefreshCells();
  return done;
}

// Checks come before changes: validity, then whether anything changed, then the question about the
// mesh and the stage's check of the line. Each refusal leaves the document as it was.
void TBrenzo_Dlg_1_Kontakt::accept() {
  if (Mode() == 1 || Mode() == 5) {
    TBrenzo_Dlg_1_Base::accept();
    return;
  }
  if (!Validate() || !Document) return;
  if (EditChangesNothing()) {
    QDialog::accept();
    return;
  }
  if (!FTopology) {
    if (HandDownStageEdit()) QDialog::accept();
    return;
  }
  if (Mode() == 2) {
    // Another line drops the mesh: a declined question closes the dialog with nothing changed.
    if (FLineChanged && !Document->ConfirmMeshLoss()) {
      done(QDialog::Rejected);
      return;
    }
    TBrenzoFaze* stage = Document->GetCurrentStage();
    const std::int32_t index = Rows().front();
    if (stage && stage->Kontakty->ValidIndex(index)) {
      // The stage judges a copy with the new input, so a refused line never reaches the real
      // contact. The contact's own index goes along, where CheckNew passes -1.
      std::unique_ptr<TVeltObject> copy = stage->Kontakty->GetItem(index)->Clone(0);
      auto& probe = static_cast<TBrenzo_Kontakt&>(*copy);
      StoreItem(probe);
      std::string text;
      stage->CheckKontakt(probe, index, text);
      if (!text.empty()) {
        AppMessageDlg(text, mkError, mbOK, 0, -1);
        return;
      }
    }
  }
  // False means that the edit was not carried out; the dialog stays open with the input kept.
  if (!HandDownTopologyEdit()) return;
  if (Mode() == 2 && Document->VzorKontakt) RecordToKontakt(FPlacement, FValues, *Document->VzorKontakt);
  QDialog::accept();
}

// Returns the first material field that can take input, or null if none can, as when the material
// fields are disabled.
QWidget* TBrenzo_Dlg_1_Kontakt::FirstEdit() const {
  for (QWidget* e : {static_cast<QWidget*>(FRA_Kontakt->FE_c), static_cast<QWidget*>(FRA_Kontakt->FE_RedFaktor_c),
                     static_cast<QWidget*>(FRA_Kontakt->FE_ks)})
    if (e->isVisible() && e->isEnabled()) return e;
  return nullptr;
}

namespace {

bool RunKontakt(TSubForm_BrenzoItems* Panel, std::int32_t Mode, const IO_Linie_Rec& Placement,
                const TKontaktRecord& Values, std::int32_t Index) {
  TBrenzo_Dlg_1_Kontakt dialog(Panel);
  dialog.Setup(Mode, Placement, Values, Index);
  return RunItemDialog(dialog, Panel);
}

// The dialog starts from the values of the contact at Index, in mode 4 too, where they stand for
// the whole selection. Without such a contact no dialog opens and the result is false.
bool RunOnContact(TSubForm_BrenzoItems* Panel, std::int32_t Mode, std::int32_t Index) {
  auto* panel = dynamic_cast<TSubForm_Kontakty*>(Panel);
  const TBrenzo_Kontakt* contact = panel ? panel->Contact(Index) : nullptr;
  if (!contact) return false;
  IO_Linie_Rec placement;
  TKontaktRecord values;
  KontaktToRecord(placement, values, contact, Panel->GetDocument());
  return RunKontakt(Panel, Mode, placement, values, Index);
}

}  // namespace

bool ExecuteNewKontakt(const IO_Linie_Rec& Placement, const TKontaktRecord& Values, TSubForm_BrenzoItems* Panel) {
  return RunKontakt(Panel, 1, Placement, Values, -1);
}

bool ExecuteEditKontakt(TSubForm_BrenzoItems* Panel, std::int32_t Index) { return RunOnContact(Panel, 2, Index); }

bool ExecuteEditVybraneKontakty(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  return RunOnContact(Panel, 4, Index);
}

bool ExecutePickedKontakt(const IO_Linie_Rec& Placement, const TKontaktRecord& Values, TSubForm_BrenzoItems* Panel) {
  return RunKontakt(Panel, 5, Placement, Values, -1);
}

}  // namespace velt::brenzo
