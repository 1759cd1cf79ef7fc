/*
 * Runs the dialog that creates, inserts or edits an excavation of the current phase, together with
 * the layer that draws the selectable regions. The functions at the end fill or pass on a record,
 * Setup copies it and ties the layer to the dialog, and the destructor unties them. The selection
 * in the region grid is the shared state: the layer draws chosen regions from it, and storing
 * derives the region list, outline and boundary edges from it. An existing excavation is written
 * only through ApplyEdit.
 */
#include "VozevZ_Dlg_1Excavation.h"

#include "Brenzo_Sit.h"
#include "Brenzo_SupportDraw.h"
#include "GDESchem.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "ProgramWindow.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"
#include "StoredBytes.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "Vozev_Base.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace velt::tunnel {

using namespace velt::brenzo;

namespace {

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_OblastiExcavation::StaticClass());
  return true;
}();

// Copies value by value into a new list. A null source gives an empty list, never null, so the
// record's lists can be read without a test.
template <class T>
std::unique_ptr<T> CloneOrEmpty(const T* Source) {
  auto out = std::make_unique<T>();
  if (Source)
    for (std::int32_t i = Source->GetBaseIndex(); i <= Source->GetLastIndex(); ++i) out->Add(Source->GetValue(i));
  return out;
}

// The polygon counterpart of CloneOrEmpty: points are copied one by one, and null becomes an empty
// polygon.
std::unique_ptr<THXPolygon> ClonePolygon(const THXPolygon* Source) {
  auto out = std::make_unique<THXPolygon>();
  if (Source)
    for (std::int32_t i = Source->GetBaseIndex(); i <= Source->GetLastIndex(); ++i) out->Add(Source->GetPoint(i));
  return out;
}

// Null both without a document and when the current stage is not a TVozevFaze.
TVozevFaze* CurrentPhase(const TBrenzoBase* Document) {
  return Document ? dynamic_cast<TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
}

}  // namespace

// --- Record --------------------------------------------------------------------------------------

IO_Excavation_Rec::IO_Excavation_Rec()
    : Regions(std::make_unique<TLongintList>()), BoundaryEdges(std::make_unique<TLongintList>()),
      Outline(std::make_unique<THXPolygon>()) {}
IO_Excavation_Rec::~IO_Excavation_Rec() = default;
// The list pointers are still null here; the assignment only replaces them and does not read them.
IO_Excavation_Rec::IO_Excavation_Rec(const IO_Excavation_Rec& Other) { *this = Other; }
IO_Excavation_Rec& IO_Excavation_Rec::operator=(const IO_Excavation_Rec& Other) {
  // Saves needless cloning. The clones make the two records independent, so a change to one list
  // does not show in the other.
  if (this == &Other) return *this;
  Name = Other.Name;
  Number = Other.Number;
  Fraction = Other.Fraction;
  Regions = CloneOrEmpty(Other.Regions.get());
  BoundaryEdges = CloneOrEmpty(Other.BoundaryEdges.get());
  Outline = ClonePolygon(Other.Outline.get());
  return *this;
}

std::string ProposedExcavationName(const TVozevFaze* Phase) {
  // The number is the count plus one: with two excavations the proposal ends in 3, and without a
  // phase in 1. Names already in use are not looked at.
  return "Exkavace číslo: " + std::to_string((Phase ? Phase->Excavations->GetCount() : 0) + 1);
}

void FillExcavationRec(IO_Excavation_Rec& Record, const TVozev_Excavation* Excavation, const TVozevFaze* Phase) {
  // Supplies the default number, fraction and lists when there is no excavation to copy; only the
  // name is then taken from the proposal instead.
  TVozev_Excavation fresh;
  const TVozev_Excavation& e = Excavation ? *Excavation : fresh;
  Record.Name = Excavation ? e.Name : ProposedExcavationName(Phase);
  Record.Number = e.Number;
  Record.Fraction = e.Fraction;
  Record.Regions = CloneOrEmpty(e.Regions.get());
  Record.BoundaryEdges = CloneOrEmpty(e.BoundaryEdges.get());
  Record.Outline = ClonePolygon(e.Outline.get());
}

// --- Region layer --------------------------------------------------------------------------------

TLayer_OblastiExcavation::TLayer_OblastiExcavation(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniOblastiExcavation>()) {
  (void)unitStarted;
  // Adds the mouse flags to the attributes the base class has set, rather than replacing them.
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

TLayer_OblastiExcavation::~TLayer_OblastiExcavation() = default;

// Zero until Setup has set the document and the dialog, and again once the dialog is destroyed, so
// the layer has nothing to draw outside that time.
std::int32_t TLayer_OblastiExcavation::GetItemCount() {
  if (!Document || !Dialog || !Document->GetSitData()) return 0;
  return Document->GetSitData()->Regions->GetCount();
}

void TLayer_OblastiExcavation::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  // This test also guards the pointers used below: without a document, dialog or mesh data the
  // count is 0 and every item is turned away.
  if (Item < 0 || Item >= GetItemCount()) return;
  const TDisplayedRegion shown = DisplayedRegion(*Document, Item);
  // Fewer than three points enclose no area.
  if (shown.Outline->GetCount() < 3) return;
  // Tag 0 is treated as the screen, where an unchosen region gets a zero-width pen; elsewhere it
  // gets 0.1 mm.
  const bool screen = World->Tag() == 0;
  World->SetPenStyle(psSolid);
  World->SetPenColor(static_cast<TColor>(Settings->BarvaObrysu));
  // Asks the grid at each drawing, so no copy of the selection has to be kept in step. A chosen
  // region is 1 mm wide on every output.
  if (Dialog->RegionChosen(Item))
    World->SetPenWidth(TUnitsValue{1.0, unMM});
  else
    World->SetPenWidth(screen ? TUnitsValue{0, unWorld} : TUnitsValue{0.1, unMM});
  World->PolygonXY(dfPen, *shown.Outline, false);
  World->SetPenStyle(psSolid);
  // Ends the outline's width before the label is drawn.
  World->SetPenWidthWorld(0);
  // The label works from the region's own mesh polygon, while the outline above comes from the
  // displayed shape. Items count from 0 and labels from 1, so item 0 is labelled 1.
  const THXPolygon& polygon = *Document->GetSitData()->Region(Item)->Polygon;
  std::vector<TXYPt> model;
  for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i) model.push_back(polygon.GetPoint(i));
  DrawRegionLabel(*World, model, static_cast<TColor>(Settings->BarvaCisla), nullptr, Item + 1, BarvaPozadi);
  World->SetPenWidthWorld(0);
}

bool TLayer_OblastiExcavation::ItemMouseDblClick(TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt) {
  return true;
}

// --- Dialog --------------------------------------------------------------------------------------

TVozev_Dlg_1_Excavation::TVozev_Dlg_1_Excavation(TSubForm_BrenzoItems* APanel, TLayer_OblastiExcavation* Regions)
    : TBrenzo_Dlg_1_Base(APanel, "TVozev_Dlg_1_Excavation"), FRegions(Regions) {
  setWindowTitle(QStringLiteral("Exkavace"));
  auto* layout = new QVBoxLayout(this);
  PC_Parametry = new QTabWidget(this);
  PC_Parametry->setObjectName(QStringLiteral("PC_Parametry"));
  TS_ParametryExcavation = new QWidget(PC_Parametry);
  TS_ParametryExcavation->setObjectName(QStringLiteral("TS_ParametryExcavation"));
  auto* grid = new QGridLayout(TS_ParametryExcavation);
  grid->addWidget(new QLabel(QStringLiteral("Název :"), TS_ParametryExcavation), 0, 0);
  TE_Nazev = new TTextEdit(TS_ParametryExcavation);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  TE_Nazev->AttrFormat()->SetPlaces(30);
  TE_Nazev->AttrRange()->SetAllowEmpty(true);
  grid->addWidget(TE_Nazev, 0, 1, 1, 2);
  // Receives the row's unit label from AddEditRow, so that its text can be replaced by the per
  // cent sign.
  QLabel* unit = nullptr;
  // A share in per cent: the ratio's bound, its own format (two decimals) and unit.
  FE_Deaktivace = AddEditRow(grid, 1, "Deaktivace :", "FE_Deaktivace", TS_ParametryExcavation, ql_unit::kRatio2,
                             {.KeepFormat = true, .Range = FieldRange(TVozev_Excavation::kFractionRange)}, nullptr,
                             &unit);
  unit->setText(QStringLiteral("[%]"));
  // Stays hidden unless Setup finds a continued excavation; it then lists the regions as text in
  // place of the grid page.
  IL_SeznamOblasti = new QLabel(QStringLiteral("Seznam oblastí:"), TS_ParametryExcavation);
  IL_SeznamOblasti->setObjectName(QStringLiteral("IL_SeznamOblasti"));
  IL_SeznamOblasti->setWordWrap(true);
  IL_SeznamOblasti->hide();
  grid->addWidget(IL_SeznamOblasti, 2, 0, 1, 3);
  grid->setRowStretch(3, 1);
  PC_Parametry->addTab(TS_ParametryExcavation, QStringLiteral("Parametry exkavace"));

  TS_Topologie = new QWidget(PC_Parametry);
  TS_Topologie->setObjectName(QStringLiteral("TS_Topologie"));
  auto* page = new QVBoxLayout(TS_Topologie);
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) { return ReadRegion(Row, Column); };
  // Only the region whose row changed is redrawn. Nothing is done while Updating is set or when
  // the dialog was opened without a layer.
  events.Select = [this](int Row, bool) {
    if (Updating || !FRegions) return;
    FRegions->InvalidateItem(Row);
    FRegions->RefreshItem(Row);
  };
  using C = list_grid::TColumnDef;
  CG_Oblasti = list_grid::CreateGrid(TS_Topologie, QStringLiteral("Č. oblasti"),
                                     {{QStringLiteral("Zemina v oblasti"), QString(), 200, C::kLabel}}, std::move(events));
  list_grid::Widget(CG_Oblasti)->setObjectName(QStringLiteral("CG_Oblasti"));
  page->addWidget(list_grid::Widget(CG_Oblasti));
  PC_Parametry->addTab(TS_Topologie, QStringLiteral("Topologie"));
  layout->addWidget(PC_Parametry, 1);
  layout->addWidget(MakeButtonRow());
  resize(360, 320);
}

// The layer belongs to the caller and must outlive the dialog. Its back pointers are cleared
// first, which makes its item count 0; then it is hidden and the schema is redrawn without the
// regions.
TVozev_Dlg_1_Excavation::~TVozev_Dlg_1_Excavation() {
  if (!FRegions) return;
  FRegions->Document = nullptr;
  FRegions->Dialog = nullptr;
  HideLayer(FRegions);
  if (TCustomGDESchema* schema = FRegions->GetSchema()) schema->Refresh();
}

TVozevFaze* TVozev_Dlg_1_Excavation::Phase() const { return CurrentPhase(Document); }

// Looks the excavation up anew at each call instead of keeping a pointer. Null in any mode but 2,
// without a phase, or when the position is no longer valid. Index() counts from 0, so the list's
// own base is added.
TVozev_Excavation* TVozev_Dlg_1_Excavation::Edited() const {
  TVozevFaze* phase = Phase();
  if (!phase || Mode() != 2 || !phase->Excavations->ValidIndex(phase->Excavations->GetBaseIndex() + Index()))
    return nullptr;
  return phase->Excavations->GetItem(phase->Excavations->GetBaseIndex() + Index());
}

// Also shows what the modes mean: 1 adds, 2 edits, 3 inserts. Any other is internal error 2.
QString TVozev_Dlg_1_Excavation::Caption(std::int32_t M) const {
  switch (M) {
    case 1: return QStringLiteral("Nová exkavace");
    case 2: return QStringLiteral("Editace exkavace");
    case 3: return QStringLiteral("Vsunutá exkavace");
    default: RaiseInternalError(kDlgExcavationUnit, 2);
  }
}

// The record, the document and the number of grid rows are set before the base Setup, because
// LoadControls needs all of them. The limits and texts that depend on the edited excavation follow
// it, since Edited() relies on the mode and index.
void TVozev_Dlg_1_Excavation::Setup(std::int32_t AMode, const IO_Excavation_Rec& ARecord, std::int32_t AIndex) {
  FRec = ARecord;
  Document = Panel ? Panel->GetDocument() : nullptr;
  // A new or inserted excavation gets a proposed name whatever the record holds.
  if (AMode == 1 || AMode == 3) FRec.Name = ProposedExcavationName(Phase());
  const TVozevFaze* phase = Phase();
  // One row per region of the phase, so a row number is also a region number counted from 0.
  list_grid::SetRowCount(CG_Oblasti, phase ? phase->Oblasti->GetCount() : 0);
  if (FRegions) {
    FRegions->Document = Document;
    FRegions->Dialog = this;
    HideLayer(FRegions);
    FRegions->Invalidate();
  }
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  if (AMode == 3) BB_Pridej->setText(QStringLiteral("&Vsuň"));
  if (AMode == 2) {
    const TVozev_Excavation* e = Edited();
    // A continued excavation cannot change its regions, so the grid page is hidden and the list is
    // shown as text in a lower window.
    if (e && e->Prev) {
      PC_Parametry->setTabVisible(PC_Parametry->indexOf(TS_Topologie), false);
      IL_SeznamOblasti->setText(QStringLiteral("Seznam oblastí : ") + QString::fromStdString(e->RegionText(false)));
      IL_SeznamOblasti->show();
      resize(width(), 155);
    }
    // The steps of one excavation may not exceed 100 % together: if the previous ones add up to
    // 60, this one may be at most 40.
    FE_Deaktivace->AttrRange()->SetMax(e && e->Prev ? 100.0 - e->Prev->CumulativeFraction() : 100.0);
  }
}

void TVozev_Dlg_1_Excavation::LoadControls() {
  TE_Nazev->setText(QString::fromStdString(FRec.Name));
  FE_Deaktivace->SetValue(FRec.Fraction);
  const int rows = list_grid::RowCount(CG_Oblasti);
  // Clears every row first, so that no selection from an earlier load remains.
  for (int r = 0; r < rows; ++r) list_grid::SetSelected(CG_Oblasti, r, false);
  for (std::int32_t i = FRec.Regions->GetBaseIndex(); i <= FRec.Regions->GetLastIndex(); ++i) {
    const std::int32_t r = FRec.Regions->GetValue(i);
    // A region number outside the table is skipped: with 4 rows, number 5 selects nothing.
    if (r >= 0 && r < rows) list_grid::SetSelected(CG_Oblasti, r, true);
  }
}

// The range test is needed because the layer counts the regions of the mesh data, while the rows
// come from the phase; a region without a row counts as not chosen.
bool TVozev_Dlg_1_Excavation::RegionChosen(std::int32_t Region) const {
  return Region >= 0 && Region < list_grid::RowCount(CG_Oblasti) && list_grid::Selected(CG_Oblasti, Region);
}

// The grid has the single column 0. A region without a soil name, or a missing phase, reads as not
// assigned.
list_grid::TCellValue TVozev_Dlg_1_Excavation::ReadRegion(int Row, int Column) const {
  if (Column != 0) RaiseInternalError(kDlgExcavationUnit, 3);
  list_grid::TCellValue v;
  const TVozevFaze* phase = Phase();
  const std::string soil = phase ? phase->RegionSoilName(Row) : std::string();
  v.Text = soil.empty() ? QStringLiteral("(nepřiřazeno)") : QString::fromStdString(soil);
  return v;
}

// At least one row has to be selected. The rows of a continued excavation are selected from the
// record too, although their page is hidden.
bool TVozev_Dlg_1_Excavation::ValidateMore() {
  if (list_grid::SelectedCount(CG_Oblasti) > 0) return true;
  AppMessageDlg("Není zadána žádná zemina v exkavaci!\rOpravte zadání!", mkError, mbOK, 0, -1);
  return false;
}

void TVozev_Dlg_1_Excavation::StoreExcavation(TVozev_Excavation& Excavation) const {
  Excavation.Name = TE_Nazev->text().toStdString();
  Excavation.Fraction = FE_Deaktivace->Value();
  // The number has no control in the dialog and comes back from the record.
  Excavation.Number = FRec.Number;
  std::vector<std::int32_t> chosen;
  for (int r = 0; r < list_grid::RowCount(CG_Oblasti); ++r)
    if (list_grid::Selected(CG_Oblasti, r)) chosen.push_back(r);
  std::unique_ptr<THXPolygon> outline;
  std::unique_ptr<TLongintList> edges;
  bool closed = false;
  // Required by the call below; the closed flag, node and count are not used afterwards.
  std::int32_t node = -1, count = 0;
  // Outline and edges are derived from the chosen regions, so all three are stored together.
  // Without mesh data or a selection the pointers stay null, and the clones below turn them into
  // empty lists.
  if (Document && Document->GetSitData() && !chosen.empty())
    Document->GetSitData()->RegionsOutline(chosen, outline, edges, closed, node, count);
  Excavation.Regions = std::make_unique<TLongintList>();
  for (std::int32_t r : chosen) Excavation.Regions->Add(r);
  Excavation.BoundaryEdges = CloneOrEmpty(edges.get());
  Excavation.Outline = ClonePolygon(outline.get());
}

// Returns the position of the new excavation counted from 0, or -1 without a phase.
std::int32_t TVozev_Dlg_1_Excavation::AddNew() {
  TVozevFaze* phase = Phase();
  if (!phase) return -1;
  // Handed to the phase as a raw pointer and not deleted here.
  auto* e = new TVozev_Excavation();
  StoreExcavation(*e);
  const std::int32_t base = phase->Excavations->GetBaseIndex();
  // The insertion place stays: a further insert goes before this one.
  const std::int32_t at = phase->AddExcavation(Mode() == 3 ? base + Index() : -1, e);
  // The name field gets the next proposal under Updating, ready for a further excavation. The
  // count is taken after the addition: if the one just added was proposed as 3, the field now
  // offers 4.
  velt::ScopedFlag updatingGuard(Updating);
  TE_Nazev->setText(QString::fromStdString(ProposedExcavationName(phase)));
  updatingGuard.Release();
  return at - base;
}

void TVozev_Dlg_1_Excavation::StoreEdit(TVozev_Excavation& Excavation) const {
  // A continued excavation keeps its regions: its table was not offered.
  if (Excavation.Prev) {
    // Number, outline and boundary edges stay as they are on this branch too.
    Excavation.Name = TE_Nazev->text().toStdString();
    Excavation.Fraction = FE_Deaktivace->Value();
  } else {
    StoreExcavation(Excavation);
  }
}

// Tries the edit on another object and compares, leaving the real excavation alone. False when
// there is no phase or nothing is being edited.
bool TVozev_Dlg_1_Excavation::EditChangesNothing() const {
  const TVozev_Excavation* e = Edited();
  return Phase() && e && velt::StoringChangesNothing(*e, [this](TVozev_Excavation& Edited, const TVozev_Excavation& Original) {
           // Has to come before StoreEdit, which chooses its branch by Prev; otherwise a continued
           // excavation would be stored as if its regions had been offered.
           Edited.Prev = Original.Prev;
           StoreEdit(Edited);
         });
}

bool TVozev_Dlg_1_Excavation::ApplyEdit() {
  TVozevFaze* phase = Phase();
  TVozev_Excavation* e = Edited();
  // With nothing to edit the call still reports success.
  if (!phase || !e) return true;
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  // Invalidated before the change, while the item still has its old shape, and refreshed after it
  // with the new one.
  if (layer) layer->InvalidateItem(Index());
  StoreEdit(*e);
  // The phase is given the list's own index, with the base added; the layer calls around it take
  // the position counted from 0.
  phase->ExcavationChanged(phase->Excavations->GetBaseIndex() + Index());
  if (layer) layer->RefreshItem(Index());
  if (Panel) Panel->RefreshCells();
  return true;
}

// Null when the name field is disabled or hidden, or when the region page is in front, so the
// focus is not sent to a field the user cannot see.
QWidget* TVozev_Dlg_1_Excavation::FirstEdit() const {
  return TE_Nazev->isEnabled() && TE_Nazev->isVisibleTo(this) && PC_Parametry->currentWidget() == TS_ParametryExcavation
             ? static_cast<QWidget*>(TE_Nazev)
             : nullptr;
}

// Setup leaves the layer hidden; the regions appear only together with the dialog.
void TVozev_Dlg_1_Excavation::showEvent(QShowEvent* Event) {
  TBrenzo_Dlg_1_Base::showEvent(Event);
  if (FRegions) {
    ShowLayer(FRegions);
    FRegions->Refresh();
  }
}

namespace {

bool RunExcavation(TSubForm_BrenzoItems* Panel, TLayer_OblastiExcavation* Regions, std::int32_t Mode,
                   const IO_Excavation_Rec& Record, std::int32_t Index) {
  // A standard exception ends as false, like a failed dialog. Once the dialog is constructed, its
  // destructor unties the layer on this way out as well.
  try {
    TVozev_Dlg_1_Excavation dialog(Panel, Regions);
    dialog.Setup(Mode, Record, Index);
    return RunItemDialog(dialog, Panel);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Passes -1 as there is no position to insert at; in mode 1 AddNew does not use the index.
bool NewExcavationDlg(const IO_Excavation_Rec& Record, TSubForm_BrenzoItems* Panel, TLayer_OblastiExcavation* Regions) {
  return RunExcavation(Panel, Regions, 1, Record, -1);
}

// The position, counted from 0, becomes the dialog's index, and AddNew inserts at that place.
bool InsertExcavationDlg(const IO_Excavation_Rec& Record, TSubForm_BrenzoItems* Panel, std::int32_t Position,
                         TLayer_OblastiExcavation* Regions) {
  return RunExcavation(Panel, Regions, 3, Record, Position);
}

bool EditExcavationDlg(TSubForm_BrenzoItems* Panel, std::int32_t Index, TLayer_OblastiExcavation* Regions) {
  const TBrenzoBase* doc = Panel ? Panel->GetDocument() : nullptr;
  const TVozevFaze* phase = CurrentPhase(doc);
  // Tested before the item is fetched for the record; an invalid position gives false and opens no
  // dialog.
  if (!phase || !phase->Excavations->ValidIndex(phase->Excavations->GetBaseIndex() + Index)) return false;
  IO_Excavation_Rec record;
  FillExcavationRec(record, phase->Excavations->GetItem(phase->Excavations->GetBaseIndex() + Index), phase);
  return RunExcavation(Panel, Regions, 2, record, Index);
}

}  // namespace velt::tunnel
