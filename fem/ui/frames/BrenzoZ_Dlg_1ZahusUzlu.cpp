/*
 * Runs the dialog that gives a model point a denser mesh and writes the result to the document.
 * The Execute functions at the end fill a record, and RunZahusUzel hands it to Setup, which keeps
 * it in FRec before the base class loads the controls. From then on list and table events read the
 * controls back into FRec through Chosen, except while Updating is set. StoreItem carries FRec
 * into an item, and the document is then told through AddZahusUzel or ZahusUzelChanged. New and
 * single edits also renew the document's template, from which later records can start.
 */
#include "BrenzoZ_Dlg_1ZahusUzlu.h"

#include "BrenzoZ_ZahusUzlu.h"
#include "Brenzo_Base.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusUzlu.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "StoredBytes.h"
#include "ScopedFlag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace velt::brenzo {

// Fills rows 0 and 1 of Grid, columns 0 to 2. The widgets belong to Parent, so the returned
// pointers are only for access and must not be deleted by the caller.
TZahusEdits AddZahusEdits(QGridLayout* Grid, QWidget* Parent) {
  const QString shown = BracketedLengthUnit();
  TZahusEdits e;
  e.R = new TFloatEdit(Parent);
  e.R->setObjectName(QStringLiteral("FE_PolomerZahus"));
  e.D = new TFloatEdit(Parent);
  e.D->setObjectName(QStringLiteral("FE_DelkaZahus"));
  // Lengths above 0, never empty.
  QuantityEntry(e.R, ql_unit::kMainLength, {.DecPlaces = 2, .Range = FieldRange(kZahusteniPolomerRange)});
  QuantityEntry(e.D, ql_unit::kMainLength, {.DecPlaces = 3, .Range = FieldRange(kZahusteniDelkaRange)});
  for (TFloatEdit* f : {e.R, e.D}) f->SetCapturedEnter(true);
  e.UnitR = new QLabel(shown, Parent);
  e.UnitD = new QLabel(shown, Parent);
  Grid->addWidget(new QLabel(QStringLiteral("Poloměr :"), Parent), 0, 0);
  Grid->addWidget(e.R, 0, 1);
  Grid->addWidget(e.UnitR, 0, 2);
  Grid->addWidget(new QLabel(QStringLiteral("Délka :"), Parent), 1, 0);
  Grid->addWidget(e.D, 1, 1);
  Grid->addWidget(e.UnitD, 1, 2);
  return e;
}

QPushButton* AddStandardButton(QWidget* ButtonRow) {
  auto* b = new QPushButton(QStringLiteral("Std"), ButtonRow);
  b->setObjectName(QStringLiteral("BB_Standard"));
  b->setToolTip(QStringLiteral("Předá standardní hodnoty do dialogu"));
  b->setFixedSize(46, 29);
  // The row must have a QHBoxLayout, as the one from MakeButtonRow has, because the cast is not
  // checked. Position 0 lies before that row's stretch, so this button stays at the left while the
  // others are pushed to the right.
  static_cast<QHBoxLayout*>(ButtonRow->layout())->insertWidget(0, b);
  return b;
}

bool AskStandardValues() {
  return AppMessageDlg("Předat standardní hodnoty do dialogu?", mkConfirmation, mbYesNo, 0, -1) == mrYes;
}

void ZahusUzelToRecord(TZahusUzluRecord& Record, const TBrenzo_ZahusUzlu* Item, const TBrenzoBase* Document) {
  const TBrenzo_ZahusUzlu fresh;
  // The first source that exists wins: the item, then the document's template, then a default
  // object. The reference may bind to fresh, which therefore has to live until the end of the
  // function.
  const TBrenzo_ZahusUzlu& from = Item ? *Item : Document && Document->VzorZahusUzlu ? *Document->VzorZahusUzlu : fresh;
  Record.NaVolnemBode = from.NaVolnemBode;
  // A free point has no interface, so -1 replaces whatever index the source still holds.
  Record.Rozhrani = from.NaVolnemBode ? -1 : from.IndexRozhrani;
  Record.Bod = from.IndexBodu;
  Record.Polomer = from.Polomer;
  Record.Delka = from.DelkaPrvku;
}

// Unlike ZahusUzelToRecord this also carries the position, so Record.Bod2D has to be current.
// Chosen renews it whenever its source has points.
void RecordToZahusUzel(const TZahusUzluRecord& Record, TBrenzo_ZahusUzlu* Item) {
  if (!Item) RaiseInternalError(kDlgZahusUzluUnit, 5);
  Item->NaVolnemBode = Record.NaVolnemBode;
  Item->IndexRozhrani = Record.NaVolnemBode ? -1 : Record.Rozhrani;
  Item->IndexBodu = Record.Bod;
  Item->Bod = Record.Bod2D;
  Item->Polomer = Record.Polomer;
  Item->DelkaPrvku = Record.Delka;
}

// Copies these fields one by one instead of assigning the object, so anything else Target holds
// stays its own.
void CopyZahusUzel(const TBrenzo_ZahusUzlu& Source, TBrenzo_ZahusUzlu& Target) {
  Target.NaVolnemBode = Source.NaVolnemBode;
  Target.IndexRozhrani = Source.IndexRozhrani;
  Target.IndexBodu = Source.IndexBodu;
  Target.Bod = Source.Bod;
  Target.Polomer = Source.Polomer;
  Target.DelkaPrvku = Source.DelkaPrvku;
}

// Builds the controls without any model data. The list and the table stay unfilled until Setup,
// because the base class looks up Document there.
TBrenzo_Dlg_1_ZahusUzlu::TBrenzo_Dlg_1_ZahusUzlu(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_ZahusUzlu") {
  setWindowTitle(QStringLiteral("Zahuštění uzlu"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  const QString shown = BracketedLengthUnit();

  GB_Bod = new QGroupBox(this);
  GB_Bod->setObjectName(QStringLiteral("GB_Bod"));
  auto* bod = new QVBoxLayout(GB_Bod);
  auto* choice = new QHBoxLayout;
  IL_Body = new QLabel(QStringLiteral("Body :"), GB_Bod);
  CX_Body = new QComboBox(GB_Bod);
  CX_Body->setObjectName(QStringLiteral("CX_Body"));
  CX_Body->setFixedWidth(185);
  choice->addWidget(IL_Body);
  choice->addWidget(CX_Body);
  choice->addStretch(1);
  bod->addLayout(choice);
  list_grid::TEvents events;
  // Cell values are fetched through this callback, so a change of source needs just a new row
  // count and a repaint, as in FillPointGrid.
  events.Read = [this](int Row, int Column) { return ReadPointCell(Row, Column); };
  // FillPointGrid sets the row count before it works out the row from FRec.Bod. Without the
  // Updating test a focus event in between would overwrite FRec.Bod with the wrong row.
  events.Focus = [this](int) {
    if (!Updating) ReadControls();
  };
  const int length = ql_unit::kMainLength;
  CG_Body = list_grid::CreateGrid(GB_Bod, QString(),
                                  {{QStringLiteral("Body rozhraní"), QStringLiteral("X ") + shown, 80,
                                    list_grid::TColumnDef::kFloat, length},
                                   {QString(), QStringLiteral("Z ") + shown, 80, list_grid::TColumnDef::kFloat, length}},
                                  std::move(events));
  list_grid::Widget(CG_Body)->setObjectName(QStringLiteral("CG_Body"));
  bod->addWidget(list_grid::Widget(CG_Body), 1);
  GB_Bod->setFixedHeight(213);
  layout->addWidget(GB_Bod);
  // FillPointGrid still uses the Bod of the previous source and clamps it into the new one;
  // ReadControls then records the new source and row. The reverse order would read a row from a
  // table that still has the old row count.
  connect(CX_Body, &QComboBox::currentIndexChanged, this, [this] {
    if (Updating) return;
    FillPointGrid();
    ReadControls();
    LockPointChoice();
  });

  GB_Zahusteni = new QGroupBox(this);
  GB_Zahusteni->setObjectName(QStringLiteral("GB_Zahusteni"));
  const TZahusEdits edits = AddZahusEdits(new QGridLayout(GB_Zahusteni), GB_Zahusteni);
  FE_PolomerZahus = edits.R;
  FE_DelkaZahus = edits.D;
  IL_U_PolomerZahus = edits.UnitR;
  IL_U_DelkaZahus = edits.UnitD;
  layout->addWidget(GB_Zahusteni);

  // MakeButtonRow also creates BB_OK and BB_Pridej, which the base Setup uses without a null test,
  // so it has to run in the constructor.
  QWidget* row = MakeButtonRow();
  BB_Standard = AddStandardButton(row);
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  layout->addWidget(row);
  resize(276, 327);
}

// The base Setup asks for the caption before it tests the mode, so an unsupported mode such as 3
// already ends here with internal error 2.
QString TBrenzo_Dlg_1_ZahusUzlu::Caption(std::int32_t M) const {
  if (M == 1 || M == 5) return QStringLiteral("Nové zahuštění");
  if (M == 2) return QStringLiteral("Editace zahuštění");
  if (M == 4) return QStringLiteral("Editace vybraných zahuštění uzlů");
  RaiseInternalError(kDlgZahusUzluUnit, 2);
}

bool TBrenzo_Dlg_1_ZahusUzlu::HasFreePoints() const { return Document && Document->GetVolneUzly()->GetCount() > 0; }

// Entry 0 means the free points just when the model has some; otherwise entry 0 is the first
// interface.
bool TBrenzo_Dlg_1_ZahusUzlu::FreePointsChosen() const { return HasFreePoints() && CX_Body->currentIndex() == 0; }

// Undoes the shift that the free points entry causes. With base index 0 and free points present,
// entry 2 gives 0 + (2 - 1) = 1. An empty selection (-1) is raised to 0 and gives the base index.
std::int32_t TBrenzo_Dlg_1_ZahusUzlu::GetInterfaceIndex() const {
  const std::int32_t base = Document ? Document->GetRozhrani()->GetBaseIndex() : 0;
  return base + std::max(0, CX_Body->currentIndex() - (HasFreePoints() ? 1 : 0));
}

std::int32_t TBrenzo_Dlg_1_ZahusUzlu::SourcePointCount() const {
  if (!Document) return 0;
  if (FreePointsChosen()) return Document->GetVolneUzly()->GetCount();
  const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
  const std::int32_t f = GetInterfaceIndex();
  // GetInterfaceIndex returns the base index even when there are no interfaces, so the index has
  // to be tested before the item is fetched.
  return interfaces.ValidIndex(f) ? interfaces.GetItem(f)->GetCount() : 0;
}

// Row counts from 0 and is turned into a list index by adding the list's base index. Neither Row
// nor Document is tested here; callers first compare Row with SourcePointCount, which is 0 without
// a document.
TXYPt TBrenzo_Dlg_1_ZahusUzlu::SourcePoint(std::int32_t Row) const {
  if (FreePointsChosen()) {
    const TBrenzo_VolnyUzelList* list = Document->GetVolneUzly();
    return list->GetItem(list->GetBaseIndex() + Row)->Bod;
  }
  const TQLRozhrani2D* row = Document->GetRozhrani()->GetItem(GetInterfaceIndex());
  const TBodRady p = row->GetPoint(row->GetBaseIndex() + Row);
  return TXYPt{p.X, p.Y};
}

list_grid::TCellValue TBrenzo_Dlg_1_ZahusUzlu::ReadPointCell(int Row, int Column) const {
  if (Column != 0 && Column != 1) RaiseInternalError(kDlgZahusUzluUnit, FreePointsChosen() ? 3 : 4);
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kNumber;
  v.Number = UnsetDouble();
  // A row outside the source shows an unset number and does not reach SourcePoint.
  if (Row < 0 || Row >= SourcePointCount()) return v;
  const TXYPt p = SourcePoint(Row);
  v.Number = Column == 0 ? p.X : p.Y;
  return v;
}

void TBrenzo_Dlg_1_ZahusUzlu::Setup(std::int32_t AMode, const TZahusUzluRecord& ARecord, std::int32_t AIndex) {
  // Must come before the base Setup, which calls LoadControls, and that reads FRec.
  FRec = ARecord;
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  // With many points selected there is no single point to choose, so the point group is hidden and
  // StoreItem leaves the points alone.
  if (AMode == 4) {
    GB_Bod->hide();
    resize(width(), 113);
  }
  // The list's change handler did nothing during the base Setup because Updating was set, so the
  // table is filled here.
  FillPointGrid();
  LockPointChoice();
}

void TBrenzo_Dlg_1_ZahusUzlu::LoadControls() {
  // The sources: the free points first when there are any, then every interface.
  FillInterfaceList(CX_Body, QStringLiteral("volné body"), HasFreePoints());
  // Needs the filled list, because it selects an entry by position. It may also rewrite FRec when
  // the recorded point cannot be offered.
  LoadChoice();
  FE_PolomerZahus->SetValue(FRec.Polomer);
  FE_DelkaZahus->SetValue(FRec.Delka);
}

void TBrenzo_Dlg_1_ZahusUzlu::LoadChoice() {
  if (!Document) return;
  const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
  const std::int32_t shift = HasFreePoints() ? 1 : 0;
  if (FRec.NaVolnemBode && HasFreePoints()) {
    CX_Body->setCurrentIndex(0);
  } else if (!FRec.NaVolnemBode && interfaces.ValidIndex(FRec.Rozhrani)) {
    // With base index 0, interface 2 is entry 2, or entry 3 when the free points take entry 0.
    CX_Body->setCurrentIndex(FRec.Rozhrani - interfaces.GetBaseIndex() + shift);
  } else {
    // A record on a free point when none is left (the template can be), or on an interface that
    // is gone, names nothing the list offers: it starts on the terrain's first point.
    FRec.NaVolnemBode = false;
    FRec.Rozhrani = interfaces.GetBaseIndex();
    FRec.Bod = interfaces.GetCount() > 0 ? interfaces.GetItem(FRec.Rozhrani)->GetBaseIndex() : 1;
    // The shift skips the free points entry, so the terrain is chosen even when free points exist.
    // Without any interface, -1 clears the selection.
    CX_Body->setCurrentIndex(interfaces.GetCount() > 0 ? shift : -1);
  }
  list_grid::SpanHeader(CG_Body, 0, FreePointsChosen() ? QStringLiteral("Volné body") : QStringLiteral("Body rozhraní"), 2);
}

void TBrenzo_Dlg_1_ZahusUzlu::FillPointGrid() {
  const velt::ScopedFlag updatingGuard(Updating);
  const std::int32_t n = SourcePointCount();
  list_grid::SetRowCount(CG_Body, n);
  list_grid::SpanHeader(CG_Body, 0, FreePointsChosen() ? QStringLiteral("Volné body") : QStringLiteral("Body rozhraní"), 2);
  std::int32_t row = 0;
  // The test for n > 0 also protects the clamp below, whose upper bound n - 1 must not fall under
  // 0.
  if (Document && n > 0) {
    if (FreePointsChosen()) {
      row = FRec.Bod - Document->GetVolneUzly()->GetBaseIndex();
    } else {
      row = FRec.Bod - Document->GetRozhrani()->GetItem(GetInterfaceIndex())->GetBaseIndex();
    }
    // The recorded point may lie outside the current source. With base index 1 and 5 points, Bod 9
    // gives row 8 and ends on row 4, and Bod 0 gives -1 and ends on row 0.
    row = std::clamp(row, 0, n - 1);
    list_grid::SetFocusedRow(CG_Body, row);
  }
  list_grid::Repaint(CG_Body);
}

// Starts from FRec and replaces what the controls can supply. If the source has no points, the
// earlier point reference and position stay.
TZahusUzluRecord TBrenzo_Dlg_1_ZahusUzlu::Chosen() const {
  TZahusUzluRecord r = FRec;
  const std::int32_t n = SourcePointCount();
  const std::int32_t row = n > 0 ? std::clamp(list_grid::FocusedRow(CG_Body), 0, n - 1) : -1;
  // This is true only if the free point list has entries, so Document is set and row is at least 0
  // here.
  if (FreePointsChosen()) {
    r.NaVolnemBode = true;
    r.Rozhrani = -1;
    r.Bod = Document->GetVolneUzly()->GetBaseIndex() + row;
  } else if (Document && n > 0) {
    r.NaVolnemBode = false;
    r.Rozhrani = GetInterfaceIndex();
    r.Bod = Document->GetRozhrani()->GetItem(r.Rozhrani)->GetBaseIndex() + row;
  }
  if (row >= 0) r.Bod2D = SourcePoint(row);
  // A disabled edit does not count; the record keeps its earlier value.
  if (FE_PolomerZahus->isEnabled()) r.Polomer = FE_PolomerZahus->Value();
  if (FE_DelkaZahus->isEnabled()) r.Delka = FE_DelkaZahus->Value();
  return r;
}

void TBrenzo_Dlg_1_ZahusUzlu::ReadControls() { FRec = Chosen(); }

void TBrenzo_Dlg_1_ZahusUzlu::LockPointChoice() {
  if (Mode() == 5) DisableControls({IL_Body, CX_Body, list_grid::Widget(CG_Body)});
}

// Reads the controls again, so the item gets what is on screen. Mode 4 must return before the
// point is written, or every selected item would move to the same point.
void TBrenzo_Dlg_1_ZahusUzlu::StoreItem(TBrenzo_ZahusUzlu* Item) {
  ReadControls();
  if (Mode() == 4) {
    Item->Polomer = FRec.Polomer;
    Item->DelkaPrvku = FRec.Delka;
    return;
  }
  RecordToZahusUzel(FRec, Item);
}

// Tries the values on a temporary item that is not in the document's list. The -1 stands where
// ApplyEdit passes the index of the item being edited. An empty text means the new point is
// accepted.
std::string TBrenzo_Dlg_1_ZahusUzlu::CheckNew() const {
  std::string text;
  if (!Document) return text;
  TBrenzo_ZahusUzlu probe(Document);
  RecordToZahusUzel(Chosen(), &probe);
  Document->CheckZahusUzel(probe, -1, text);
  return text;
}

// Needs a document, which BB_PridejClick and accept test first. The item is created on the heap
// and is still read after AddZahusUzel, so that call must leave it alive.
std::int32_t TBrenzo_Dlg_1_ZahusUzlu::AddNew() {
  auto* item = new TBrenzo_ZahusUzlu(Document);
  StoreItem(item);
  if (Panel && Panel->Layer) Panel->Layer->Invalidate();
  std::int32_t index = -1;
  Document->AddZahusUzel(index, item);
  CopyZahusUzel(*item, *Document->VzorZahusUzlu);
  // The panel counts rows from 0: list index 5 with base index 1 is row 4.
  return index - Document->ZahusUzly->GetBaseIndex();
}

// Validate does not call CheckNew in mode 2, so the check is made here. It runs on a probe, which
// leaves the real item untouched on refusal; returning false keeps the dialog open.
bool TBrenzo_Dlg_1_ZahusUzlu::ApplyEdit() {
  TBrenzo_ZahusUzluList& list = *Document->ZahusUzly;
  const std::int32_t index = list.GetBaseIndex() + Index();
  TBrenzo_ZahusUzlu* item = list.GetItem(index);
  ReadControls();
  TBrenzo_ZahusUzlu probe(Document);
  RecordToZahusUzel(FRec, &probe);
  std::string text;
  Document->CheckZahusUzel(probe, index, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return false;
  }
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  // Has to run while the item still has its old place and size; RefreshItem follows once the new
  // values are stored.
  if (layer) layer->InvalidateItem(Index());
  StoreItem(item);
  Document->ZahusUzelChanged(index);
  if (layer) {
    layer->RefreshItem(Index());
    if (TCustomGDESchema* schema = layer->GetSchema()) schema->Refresh();
  }
  if (Panel) Panel->RefreshCells();
  CopyZahusUzel(*item, *Document->VzorZahusUzlu);
  return true;
}

// Lets the helper run StoreItem on an item and tell whether anything differs. On true, accept
// closes the dialog without the mesh question and without ApplyEdit.
bool TBrenzo_Dlg_1_ZahusUzlu::EditChangesNothing() const {
  const TBrenzo_ZahusUzluList& list = *Document->ZahusUzly;
  const TBrenzo_ZahusUzlu* item = list.GetItem(list.GetBaseIndex() + Index());
  // Reading the controls only refreshes the dialog's record of them.
  auto* self = const_cast<TBrenzo_Dlg_1_ZahusUzlu*>(this);
  return item && velt::StoringChangesNothing(*item, [self](TBrenzo_ZahusUzlu& Edited, const TBrenzo_ZahusUzlu&) {
           self->StoreItem(&Edited);
         });
}

// Writes R and D to the selected rows and reports each one to the document. ForEachSelectedRow
// takes care of the redrawing, and the template is left as it was.
void TBrenzo_Dlg_1_ZahusUzlu::ApplySelected() {
  TBrenzo_ZahusUzluList& list = *Document->ZahusUzly;
  ForEachSelectedRow([&](std::int32_t Row) {
    StoreItem(list.GetItem(list.GetBaseIndex() + Row));
    Document->ZahusUzelChanged(list.GetBaseIndex() + Row);
  });
}

void TBrenzo_Dlg_1_ZahusUzlu::BB_StandardClick() {
  if (!AskStandardValues()) return;
  // The standard values are those of a newly constructed item, not those of the document's
  // template. They reach the model only when the dialog stores them.
  const TBrenzo_ZahusUzlu fresh;
  FRec.Polomer = fresh.Polomer;
  FRec.Delka = fresh.DelkaPrvku;
  FE_PolomerZahus->SetValue(fresh.Polomer);
  FE_DelkaZahus->SetValue(fresh.DelkaPrvku);
  LockPointChoice();
}

// A null result tells the base class to leave the focus where it is.
QWidget* TBrenzo_Dlg_1_ZahusUzlu::FirstEdit() const {
  if (FE_PolomerZahus->isVisible() && FE_PolomerZahus->isEnabled()) return FE_PolomerZahus;
  return nullptr;
}

void TBrenzo_Dlg_1_ZahusUzlu::showEvent(QShowEvent* Event) {
  TBrenzo_Dlg_1_Base::showEvent(Event);
  LockPointChoice();
}

namespace {

const TBrenzo_ZahusUzlu* PanelItem(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  // The cast is not checked, so Panel must be one whose Layer really is a TLayer_ZahusUzlu.
  const auto* layer = Panel ? static_cast<const TLayer_ZahusUzlu*>(Panel->Layer) : nullptr;
  return layer ? layer->Point(Index) : nullptr;
}

bool RunZahusUzel(TSubForm_BrenzoItems* Panel, std::int32_t Mode, const TZahusUzluRecord& Record, std::int32_t Index) {
  TBrenzo_Dlg_1_ZahusUzlu dialog(Panel);
  dialog.Setup(Mode, Record, Index);
  return RunItemDialog(dialog, Panel);
}

// In mode 4 too, the item at Index supplies the starting R and D. An index without an item opens
// no dialog and returns false.
bool RunOnItem(TSubForm_BrenzoItems* Panel, std::int32_t Mode, std::int32_t Index) {
  const TBrenzo_ZahusUzlu* item = PanelItem(Panel, Index);
  if (!item) return false;
  TZahusUzluRecord record;
  ZahusUzelToRecord(record, item, Panel->GetDocument());
  // ZahusUzelToRecord does not fill in the position, so it is set separately.
  record.Bod2D = item->GetPoint();
  return RunZahusUzel(Panel, Mode, record, Index);
}

}  // namespace

// Points already added with the button stay in the model even if the dialog is then left with
// Storno.
bool ExecuteNewZahusUzel(const TZahusUzluRecord& Record, TSubForm_BrenzoItems* Panel) {
  return RunZahusUzel(Panel, 1, Record, -1);
}

bool ExecuteEditZahusUzel(TSubForm_BrenzoItems* Panel, std::int32_t Index) { return RunOnItem(Panel, 2, Index); }

// Index only chooses the starting values; the rows that change are those selected in the panel's
// table.
bool ExecuteEditSelectedZahusUzly(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  return RunOnItem(Panel, 4, Index);
}

bool ExecutePickedZahusUzel(const TZahusUzluRecord& Record, TSubForm_BrenzoItems* Panel) {
  return RunZahusUzel(Panel, 5, Record, -1);
}

}  // namespace velt::brenzo
