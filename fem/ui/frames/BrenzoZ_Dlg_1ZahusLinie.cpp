/*
 * Edits the line a densification runs along together with its R and D. The geometry travels in an
 * IO_Linie_Rec and R and D in a separate pair; Chosen lays the controls' values over both, and
 * storing and checking build on it. Picking the line is delegated to a TLineChoice, whose controls
 * this dialog places in its own layout and whose callback reads them back. Adding or editing a
 * line also updates the document's template, from which ZahusLinieToRecord takes R and D when it
 * is given no line.
 */
#include "BrenzoZ_Dlg_1ZahusLinie.h"

#include "BrenzoZ_Dlg_1ZahusUzlu.h"
#include "BrenzoZ_LineChoice.h"
#include "BrenzoZ_ZahusLinie.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_ZahusLinie.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "StoredBytes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velt::brenzo {

// Without a line the two outputs have different sources: the record describes a fresh line, the
// pair comes from the document's template if there is one. A template with R 2 and D 0.25 gives
// the pair {2, 0.25}, whatever the fresh line's own values are.
void ZahusLinieToRecord(IO_Linie_Rec& Record, TZahusLiniePair& Pair, const TBrenzo_ZahusLinie* Line,
                        TBrenzoBase* Document) {
  if (Line) {
    LineToRecordShort(*Line, Record);
    Pair = TZahusLiniePair{Line->Polomer, Line->Delka};
    return;
  }
  TBrenzo_ZahusLinie fresh(Document);
  fresh.SetDefaults();
  fresh.TopologickyTyp = 1;
  LineToRecordShort(fresh, Record);
  const TBrenzo_ZahusLinie* from = Document && Document->VzorZahusLinie ? Document->VzorZahusLinie.get() : &fresh;
  Pair = TZahusLiniePair{from->Polomer, from->Delka};
}

void RecordToZahusLinie(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair, TBrenzo_ZahusLinie& Line) {
  RecordToLine(Record, Line);
  // Set after RecordToLine so that the type is 1 whatever the record brought along.
  Line.TopologickyTyp = 1;
  Line.Polomer = Pair.Polomer;
  Line.Delka = Pair.Delka;
}

TBrenzo_Dlg_1_ZahusLinie::TBrenzo_Dlg_1_ZahusLinie(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_ZahusLinie") {
  setWindowTitle(QStringLiteral("Zahuštění linie"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  PC_1 = new QTabWidget(this);
  PC_1->setObjectName(QStringLiteral("PC_1"));
  TS_ParametryZahusteni = new QWidget(PC_1);
  TS_ParametryZahusteni->setObjectName(QStringLiteral("TS_ParametryZahusteni"));
  TS_Topologie = new QWidget(PC_1);
  TS_Topologie->setObjectName(QStringLiteral("TS_Topologie"));
  PC_1->addTab(TS_ParametryZahusteni, QStringLiteral("Parametry zahuštění"));
  PC_1->addTab(TS_Topologie, QStringLiteral("Topologie"));
  PC_1->setFixedHeight(236);
  layout->addWidget(PC_1);

  auto* params = new QGridLayout(TS_ParametryZahusteni);
  const TZahusEdits edits = AddZahusEdits(params, TS_ParametryZahusteni);
  FE_PolomerZahus = edits.R;
  FE_DelkaZahus = edits.D;
  IL_U_PolomerZahus = edits.UnitR;
  IL_U_DelkaZahus = edits.UnitD;
  params->setRowStretch(2, 1);

  auto* topo = new QVBoxLayout(TS_Topologie);
  GB_ZacLinie = new QGroupBox(TS_Topologie);
  GB_ZacLinie->setObjectName(QStringLiteral("GB_ZacLinie"));
  topo->addWidget(GB_ZacLinie);
  auto* group = new QVBoxLayout(GB_ZacLinie);
  // The callback first takes the new choice into FRec and FPair, then locks the controls again in
  // mode 5.
  Linie = std::make_unique<TLineChoice>(GB_ZacLinie, kDlgZahusLinieUnit, 5, 3, [this] {
    ReadControls();
    LockLineChoice();
  });
  // These pointers alias controls that TLineChoice created; the dialog just arranges them.
  IL_Linie = Linie->IL_Linie;
  CX_Linie = Linie->CX_Linie;
  CG_Linie = Linie->CG_Linie;
  CG_VolneLinie = Linie->CG_VolneLinie;
  auto* choice = new QHBoxLayout;
  choice->addWidget(IL_Linie);
  choice->addWidget(CX_Linie);
  choice->addStretch(1);
  group->addLayout(choice);
  group->addWidget(list_grid::Widget(CG_Linie), 1);
  group->addWidget(list_grid::Widget(CG_VolneLinie), 1);

  QWidget* row = MakeButtonRow();
  BB_Standard = AddStandardButton(row);
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  layout->addWidget(row);
  resize(428, 275);
}

QString TBrenzo_Dlg_1_ZahusLinie::Caption(std::int32_t M) const {
  if (M == 1 || M == 5) return QStringLiteral("Nové zahuštění linie");
  if (M == 2) return QStringLiteral("Editace zahuštění linie");
  if (M == 4) return QStringLiteral("Editace vybraných zahuštění linií");
  RaiseInternalError(kDlgZahusLinieUnit, 2);
}

// Defined here because the header only forward-declares TLineChoice, and the unique_ptr needs the
// complete type to delete it.
TBrenzo_Dlg_1_ZahusLinie::~TBrenzo_Dlg_1_ZahusLinie() = default;

bool TBrenzo_Dlg_1_ZahusLinie::FreeLinesChosen() const { return Linie->FreeLinesChosen(); }

std::int32_t TBrenzo_Dlg_1_ZahusLinie::GetInterfaceIndex() const { return Linie->GetInterfaceIndex(); }

// The record and pair are stored before the base Setup because LoadControls reads them. The grid
// is filled and the lock applied last, once the base class knows the mode.
void TBrenzo_Dlg_1_ZahusLinie::Setup(std::int32_t AMode, const IO_Linie_Rec& ARecord, const TZahusLiniePair& APair,
                                     std::int32_t AIndex) {
  FRec = ARecord;
  FPair = APair;
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  if (AMode == 4) PC_1->setTabVisible(PC_1->indexOf(TS_Topologie), false);
  FillLineGrid();
  LockLineChoice();
}

void TBrenzo_Dlg_1_ZahusLinie::LoadControls() {
  Linie->SetDocument(Document);
  Linie->Load(FRec);
  FE_PolomerZahus->SetValue(FPair.Polomer);
  FE_DelkaZahus->SetValue(FPair.Delka);
  PC_1->setCurrentWidget(TS_ParametryZahusteni);
}

void TBrenzo_Dlg_1_ZahusLinie::FillLineGrid() { Linie->FillGrid(FRec); }

// Starts from the kept values and overlays the controls, so whatever the controls do not cover
// survives. Without a document the line choice is not read and the record stays as it was. Being
// const, it lets CheckNew read the controls without changing the dialog's state.
void TBrenzo_Dlg_1_ZahusLinie::Chosen(IO_Linie_Rec& Record, TZahusLiniePair& Pair) const {
  Record = FRec;
  Pair = FPair;
  if (Document) Linie->Store(Record);
  Pair.Polomer = FE_PolomerZahus->Value();
  Pair.Delka = FE_DelkaZahus->Value();
}

// The members are both source and target here; the self-assignments at the start of Chosen leave
// them as they are before the controls are laid over them.
void TBrenzo_Dlg_1_ZahusLinie::ReadControls() { Chosen(FRec, FPair); }

// Has an effect in mode 5 alone. It is called again after setup, a changed choice, the standard
// values and showing, so the lock is renewed at each of these points.
void TBrenzo_Dlg_1_ZahusLinie::LockLineChoice() {
  if (Mode() == 5) Linie->Lock();
}

// Reads the controls first, so FRec and FPair are current for the caller afterwards. In mode 4 the
// line keeps its own geometry: with R = 1.5 applied to three selected lines, all three get that R
// and stay where they are.
void TBrenzo_Dlg_1_ZahusLinie::StoreItem(TBrenzo_ZahusLinie& Line) {
  ReadControls();
  if (Mode() != 4) RecordToLine(FRec, Line);
  Line.TopologickyTyp = 1;
  Line.Polomer = FPair.Polomer;
  Line.Delka = FPair.Delka;
}

// Overwrites the existing template in place; a document without one does not get one here.
void TBrenzo_Dlg_1_ZahusLinie::KeepAsTemplate(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair) {
  if (Document && Document->VzorZahusLinie) RecordToZahusLinie(Record, Pair, *Document->VzorZahusLinie);
}

std::string TBrenzo_Dlg_1_ZahusLinie::CheckNew() const {
  std::string text;
  if (!Document) return text;
  IO_Linie_Rec record;
  TZahusLiniePair pair;
  Chosen(record, pair);
  // A temporary line carries the values to the check, so nothing enters the document yet. The
  // index -1 stands for a line not in the list, where ApplyEdit passes the edited line's own
  // index.
  TBrenzo_ZahusLinie probe(Document);
  RecordToZahusLinie(record, pair, probe);
  Document->CheckZahusLinie(probe, -1, text);
  return text;
}

std::int32_t TBrenzo_Dlg_1_ZahusLinie::AddNew() {
  auto* line = new TBrenzo_ZahusLinie(Document);
  StoreItem(*line);
  if (Panel && Panel->Layer) Panel->Layer->Invalidate();
  std::int32_t index = -1;
  Document->AddZahusLinie(index, line);
  // FRec and FPair hold the values just added, because StoreItem above refreshed them from the
  // controls.
  KeepAsTemplate(FRec, FPair);
  return index - Document->ZahusLinie->GetBaseIndex();
}

bool TBrenzo_Dlg_1_ZahusLinie::ApplyEdit() {
  TBrenzo_ZahusLinieList& list = *Document->ZahusLinie;
  const std::int32_t index = list.GetBaseIndex() + Index();
  TBrenzo_ZahusLinie* line = list.GetItem(index);
  ReadControls();
  // The check runs on a temporary line, so a refusal returns false with the document's line still
  // unchanged.
  TBrenzo_ZahusLinie probe(Document);
  RecordToZahusLinie(FRec, FPair, probe);
  // The values become the template's even when the document refuses them: the next line picked
  // starts with them.
  KeepAsTemplate(FRec, FPair);
  std::string text;
  Document->CheckZahusLinie(probe, index, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return false;
  }
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  // Marks the old place for repainting, so it has to precede StoreItem; RefreshItem follows once
  // the document has been told of the change.
  if (layer) layer->InvalidateItem(Index());
  StoreItem(*line);
  Document->ZahusLinieChanged(index);
  if (layer) {
    layer->RefreshItem(Index());
    if (TCustomGDESchema* schema = layer->GetSchema()) schema->Refresh();
  }
  if (Panel) Panel->RefreshCells();
  return true;
}

bool TBrenzo_Dlg_1_ZahusLinie::EditChangesNothing() const {
  const TBrenzo_ZahusLinieList& list = *Document->ZahusLinie;
  const TBrenzo_ZahusLinie* line = list.GetItem(list.GetBaseIndex() + Index());
  // Reading the controls only refreshes the dialog's record of them.
  auto* self = const_cast<TBrenzo_Dlg_1_ZahusLinie*>(this);
  return line && velt::StoringChangesNothing(*line, [self](TBrenzo_ZahusLinie& Edited, const TBrenzo_ZahusLinie&) {
           self->StoreItem(Edited);
         });
}

// StoreItem runs in mode 4 here, so the selected lines receive R and D alone, and the document is
// notified after each one. Rows are shifted by the list's base index.
void TBrenzo_Dlg_1_ZahusLinie::ApplySelected() {
  TBrenzo_ZahusLinieList& list = *Document->ZahusLinie;
  ForEachSelectedRow([&](std::int32_t Row) {
    StoreItem(*list.GetItem(list.GetBaseIndex() + Row));
    Document->ZahusLinieChanged(list.GetBaseIndex() + Row);
  });
}

// The standard values come from a default-constructed line, not from the document's template. They
// go into the dialog only; a line gets them when the dialog is applied.
void TBrenzo_Dlg_1_ZahusLinie::BB_StandardClick() {
  if (!AskStandardValues()) return;
  const TBrenzo_ZahusLinie fresh;
  FPair = TZahusLiniePair{fresh.Polomer, fresh.Delka};
  FE_PolomerZahus->SetValue(fresh.Polomer);
  FE_DelkaZahus->SetValue(fresh.Delka);
  LockLineChoice();
}

QWidget* TBrenzo_Dlg_1_ZahusLinie::FirstEdit() const {
  if (FE_PolomerZahus->isVisible() && FE_PolomerZahus->isEnabled()) return FE_PolomerZahus;
  return nullptr;
}

void TBrenzo_Dlg_1_ZahusLinie::showEvent(QShowEvent* Event) {
  TBrenzo_Dlg_1_Base::showEvent(Event);
  // Comes after the base handler so that the lock has the last word in mode 5.
  LockLineChoice();
}

namespace {

bool RunZahusLinie(TSubForm_BrenzoItems* Panel, std::int32_t Mode, const IO_Linie_Rec& Record,
                   const TZahusLiniePair& Pair, std::int32_t Index) {
  TBrenzo_Dlg_1_ZahusLinie dialog(Panel);
  dialog.Setup(Mode, Record, Pair, Index);
  return RunItemDialog(dialog, Panel);
}

// Serves modes 2 and 4. In mode 4 the line at Index merely supplies the starting R and D for the
// whole selection. The cast requires the panel's layer to be the densification-line layer.
bool RunOnLine(TSubForm_BrenzoItems* Panel, std::int32_t Mode, std::int32_t Index) {
  const auto* layer = Panel ? static_cast<const TLayer_ZahusLinie*>(Panel->Layer) : nullptr;
  const TBrenzo_ZahusLinie* line = layer ? layer->Line(Index) : nullptr;
  if (!line) return false;
  IO_Linie_Rec record;
  TZahusLiniePair pair;
  ZahusLinieToRecord(record, pair, line, Panel->GetDocument());
  return RunZahusLinie(Panel, Mode, record, pair, Index);
}

}  // namespace

bool ExecuteNewZahusLinie(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair, TSubForm_BrenzoItems* Panel) {
  return RunZahusLinie(Panel, 1, Record, Pair, -1);
}

bool ExecuteEditZahusLinie(TSubForm_BrenzoItems* Panel, std::int32_t Index) { return RunOnLine(Panel, 2, Index); }

bool ExecuteEditSelectedZahusLinie(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  return RunOnLine(Panel, 4, Index);
}

bool ExecutePickedZahusLinie(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair, TSubForm_BrenzoItems* Panel) {
  return RunZahusLinie(Panel, 5, Record, Pair, -1);
}

}  // namespace velt::brenzo
