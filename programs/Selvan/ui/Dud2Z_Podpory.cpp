/*
 * Shows the supports of the current stage in three ways: as symbols with depth dimensions beside
 * the wall, as rows of a grid, and singly in a dialog; a settings page holds their colours and
 * switches. The supports belong to the stage, which the layer and the frame look up afresh through
 * the document. Focus and selection live as bits in a support's Flags: grid events write them, the
 * drawing reads them, and SyncFromFlags brings them back into the grid. Items and rows count from
 * 0 while the list counts from its base index, so a row is shifted before it reaches the list. A
 * change invalidates the old picture first, then writes, then refreshes.
 */
#include "Dud2Z_Podpory.h"

#include "Dud2Z_Supp.h"
#include "Dud2_Base.h"
#include "FClasses.h"
#include "QLZ_GrSupp.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace velt;

namespace {

constexpr char kUnit[] = "Dud2Z_Podpory";
constexpr char kDialogUnit[] = "Dud2Z_Dlg_1Podpora";
constexpr TColor kSelectionColour = 0x00FF00;
constexpr TColor kDeletionColour = 0x0000FF;

// Runs while the program's static objects are initialised. The value carries no information; it
// only gives the registration a place to run, and the layer's constructor refers to it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Dud2_Podpory::StaticClass());
  return true;
}();

using dud2z::ThinPen;

// The copy is detached from the stage: without the cleared links it would count as taken over from
// the support before it, and without the cleared Flags it would bring along the original's focus
// and selection marks. The caller owns it.
std::unique_ptr<TDud2_Podpora> ClonePodpora(const TDud2_Podpora& P) {
  std::unique_ptr<TVeltObject> copy = P.Clone(0);
  auto out = std::unique_ptr<TDud2_Podpora>(static_cast<TDud2_Podpora*>(copy.release()));
  out->Flags = 0;
  out->Predchozi = out->Dalsi = nullptr;
  return out;
}

// The deformation as the label shows it: two decimals and the unit.
std::string DeformaceText(double V) { return QString::number(V, 'f', 2).toStdString() + "mm"; }

}  // namespace

// --- TLayer_Dud2_Podpory -------------------------------------------------------------------------

TLayer_Dud2_Podpory::TLayer_Dud2_Podpory(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniDud2_Podpory>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  (void)unitStarted;
  // Adds the flag to the attributes the base class has set instead of replacing them.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Dud2_Podpory::~TLayer_Dud2_Podpory() = default;

TDud2Faze* TLayer_Dud2_Podpory::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }

// Item counts from 0 and is shifted by the list's base index: with a base of 1, item 0 is list
// entry 1. Null without a stage or for an item outside the list, so callers test the result before
// they draw or change anything.
TDud2_Podpora* TLayer_Dud2_Podpory::Podpora(std::int32_t Item) const {
  const TDud2Faze* stage = Stage();
  if (!stage || Item < 0 || Item >= stage->GetPodpory().GetCount()) return nullptr;
  return stage->GetPodpory().GetItem(Item + stage->GetPodpory().GetBaseIndex());
}

std::int32_t TLayer_Dud2_Podpory::GetItemCount() { return Stage() ? Stage()->GetPodpory().GetCount() : 0; }

// When neither holds, the supports are drawn in the sleeping colour and without dimensions.
bool TLayer_Dud2_Podpory::OwnColours() const { return Active() || KreslitZadani; }

void TLayer_Dud2_Podpory::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  const TDud2_Podpora* p = Podpora(Item);
  if (!p || !World) return;
  World->SetPenStyle(psSolid);
  World->SetTextFont(SharedTextFont(kNoteFont));
  // The symbol stands a thirtieth of the wall's length off x = 0, at the support's depth: for a
  // wall of 12 that is x = -0.4. ItemContainsPt computes the same point, so the two have to change
  // together or clicks will miss the symbol.
  const TXYPt at{-Document->GetGeometrie().DelkaSteny / 30, p->Hloubka};
  TUnitsValue pen = ThinPen(*World);
  TColor symbol = ColorSleepZadavani, label = ColorSleepZadavani;
  if (OwnColours()) {
    // Focus, selection and deletion marks are editing aids, so they are left out while
    // KreslitZadani is set, even though the layer's own colours are used then.
    const bool focused = (p->Flags & TDud2_Podpora::c_Dud2PodporaFocus) && !KreslitZadani;
    pen = TUnitsValue{focused ? 0.8 : 0.1, unMM};
    symbol = Settings->BarvaPodpory;
    label = Settings->BarvaPopis;
    // Selection is tested first, so a support that is both selected and marked for deletion shows
    // the selection colour.
    if (!KreslitZadani && (p->Flags & TDud2_Podpora::c_Dud2PodporaSelect))
      symbol = label = kSelectionColour;
    else if (!KreslitZadani && (p->Flags & TDud2_Podpora::c_Dud2PodporaToDelete))
      symbol = label = kDeletionColour;
  }
  World->SetPenWidth(pen);
  World->SetPenColor(symbol);
  World->SetBrushColor(symbol);
  World->SetTextColor(label);
  const std::string text = IsDrawn(Settings->Popis) ? DeformaceText(p->Deformace) : std::string();
  const TUnitsValue size{4, unMM};
  DrawSupportSymbolCore(*World, 0, 1, at, size, size, TUnitsValue{1, unMM}, 90, 0, text, true);
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// A hit is a distance of at most 3 mm from the symbol's point, converted to world units through
// the current World; beyond that the base class decides.
bool TLayer_Dud2_Podpory::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (const TDud2_Podpora* p = Podpora(Item); p && World) {
    const TXYPt at{-Document->GetGeometrie().DelkaSteny / 30, p->Hloubka};
    if (std::hypot(Pt.X - at.X, Pt.Y - at.Y) <= World->MMToWorld(3.0)) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

// The frame moves its focus first, so the grid row and the focus mark already match the clicked
// support when the base class handles the click. The base's result is not passed on.
bool TLayer_Dud2_Podpory::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                         TShiftState Shift, TXYPt Pt) {
  if (Frame) Frame->FocusRow(Item);
  TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
  return false;
}

// True means that nothing was done here: no frame, another button than the left, or no such
// support. After the dialog the result is false, whether it was confirmed or cancelled.
bool TLayer_Dud2_Podpory::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                            TXYPt) {
  if (!Frame || Button != Qt::LeftButton || !Podpora(Item)) return true;
  TDud2Z_Dlg_1_Podpora::ExecuteEdit(Item + Stage()->GetPodpory().GetBaseIndex(), Frame);
  Frame->UpdateButtons();
  return false;
}

void TLayer_Dud2_Podpory::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  dud2z::ItemCursor(Root, Active(), true);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Dud2_Podpory::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  dud2z::ItemCursor(Root, Active(), false);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// The same Range object is refilled and returned on each call, so a caller must not keep the
// pointer as the limits of one particular support. For a wall of 12 the depth 0 is accepted and 12
// is not.
TFloatRangeAttr* TLayer_Dud2_Podpory::GetDimensionRange(std::int32_t, std::int32_t) {
  Range->SetMin(0);
  Range->SetIncludeMin(true);
  // Within the support dialog's depth: above the foot of the wall.
  Range->SetMax(Document ? Document->GetGeometrie().DelkaSteny : 0);
  Range->SetIncludeMax(false);
  return Range.get();
}

QString TLayer_Dud2_Podpory::GetDimensionCaption(std::int32_t, std::int32_t) {
  return QString::fromUtf8("Hloubka podpory");
}

// A support has just one dimension, index 0, its depth; another index is an internal error, while
// a missing support merely gives 0.
double TLayer_Dud2_Podpory::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  if (Index != 0) RaiseInternalError(kUnit, 5);
  const TDud2_Podpora* p = Podpora(Item);
  return p ? p->Hloubka : 0.0;
}

// Invalidate comes before the change so that the old position is repainted too, and Refresh after
// it. The value is written as given, without a check against GetDimensionRange. The stage is told
// by list index, the grid by row, hence the shift by the base in one call and not in the other.
void TLayer_Dud2_Podpory::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  Invalidate();
  if (Index != 0) RaiseInternalError(kUnit, 1);
  TDud2_Podpora* p = Podpora(Item);
  if (!p) return;
  p->Hloubka = Value;
  Stage()->PodporaChanged(Item + Stage()->GetPodpory().GetBaseIndex());
  if (Frame) {
    Frame->DataChanged();
    Frame->CG_Podpory->Cells()->RefreshRow(Item);
  }
  Refresh();
}

std::int32_t TLayer_Dud2_Podpory::GetDimensionCount(std::int32_t) { return Document ? 1 : 0; }
bool TLayer_Dud2_Podpory::IsDimensionShown(std::int32_t, std::int32_t) { return true; }

// The dimension runs from depth 0 down to the support and appears only in the layer's own colours,
// so an inactive layer shows bare symbols. Item 0 is placed at 1, item 1 at 2, and so on.
void TLayer_Dud2_Podpory::DrawItemDimension(std::int32_t Item, std::int32_t) {
  const TDud2_Podpora* p = Podpora(Item);
  if (!p || !IsDrawn(Settings->Koty) || !OwnColours()) return;
  Dimension()->Attr.Color = Dimension()->Attr.Font.Color = Settings->BarvaKoty;
  TDimensionGeometry g;
  // Successive supports stand side by side.
  Dimension()->DrawVertical(TXYPt{0, 0}, TXYPt{0, p->Hloubka}, "", Item + 1.0, 0, true, g);
}

// --- TSubForm_Dud2_Podpory -----------------------------------------------------------------------

TSubForm_Dud2_Podpory::TSubForm_Dud2_Podpory(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dud2_Podpory"));
  setWindowTitle(QStringLiteral("Podpory"));
  setMinimumSize(400, 150);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  CG_Podpory = new TCellGrid(this);
  CG_Podpory->setObjectName(QStringLiteral("CG_Podpory"));
  CG_Podpory->SetMode(cmListbox);
  CG_Podpory->Appereance().SetHeaderRowCount(2);
  LC_Nova = new TLabelCell(this);
  LC_Nova->TextAlign = taCenter;
  // The cells of the numeric columns share one format, two decimals, and differ only in their
  // quantity. A column has a single cell object, which OnDataRead fills for the row in question.
  auto floatCell = [this](int Quantity) {
    auto* c = new TFloatEditCell(this);
    QuantityEntry(c->Data(), Quantity, {.Places = 11, .DecPlaces = 2});
    c->AttrRange()->SetAllowEmpty(false);
    return c;
  };
  FC_Hloubka = floatCell(ql_unit::kMainLength);
  FC_Vzdalenost = floatCell(ql_unit::kMainLength);
  CC_Vynucena = new TCheckCell(this);
  FC_Deformace = floatCell(dud2z::kDeformationUnit);
  const QString m = dud2z::LengthCaption();
  // The order of this table fixes the column numbers that the switch in OnDataRead relies on: a
  // column inserted here shifts the cases after it.
  const struct {
    TCell* cell;
    const char* row0;
    QString row1;
    int width;
  } columns[] = {{LC_Nova, "Nová", QStringLiteral("podpora"), 55},
                 {FC_Hloubka, "Hloubka", m, 80},
                 {FC_Vzdalenost, "Vzdál. podpor", m, 90},
                 {CC_Vynucena, "Vynucená", QStringLiteral("deformace"), 80},
                 {FC_Deformace, "Deformace", dud2z::UnitCaption(dud2z::kDeformationUnit, "mm"), 80}};
  for (const auto& c : columns) dud2z::AddGridColumn(CG_Podpory, c.cell, QString::fromUtf8(c.row0), c.row1, c.width);
  CG_Podpory->SetScrollbars(ssVertical);
  // A negative row is the header; the others are numbered from 1, so row 0 reads "1".
  CG_Podpory->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Č. podp.") : QString::number(Row + 1);
  };
  CG_Podpory->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Podpory->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // A row outside the list leaves the cell untouched, which covers moments when the grid's row
  // count and the stage's list differ.
  CG_Podpory->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    TDud2Faze* stage = Stage();
    if (!stage || Row < 0 || Row >= stage->GetPodpory().GetCount()) return;
    const TDud2_Podpora& p = *stage->GetPodpory().GetItem(Row + stage->GetPodpory().GetBaseIndex());
    switch (Column) {
      // A support without a predecessor was created in this stage and reads "ANO"; one carried
      // over from an earlier stage reads "NE".
      case 0: static_cast<TLabelCell*>(Cell)->Caption = p.Predchozi ? QStringLiteral("NE") : QStringLiteral("ANO"); break;
      case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(p.Hloubka); break;
      case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(p.Vzdalenost); break;
      case 3: static_cast<TCheckCell*>(Cell)->SetChecked(p.VynucenaDeformace); break;
      case 4: static_cast<TFloatEditCell*>(Cell)->SetValue(p.Deformace); break;
      default: RaiseInternalError(kUnit, 2);
    }
  };
  // While the frame itself changes rows or focus, Updating is set and this handler stays out,
  // otherwise the focus mark in the supports would follow intermediate grid states.
  CG_Podpory->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (!Updating) FocusPodpora(Row + 1);
  };
  // Carries the grid's selection into the support's Flags, where ItemDraw reads it. The item is
  // invalidated before the bit changes and redrawn afterwards, so both looks are covered.
  CG_Podpory->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TDud2Faze* stage = Stage();
    if (!stage || Row < 0 || Row >= stage->GetPodpory().GetCount()) return;
    TDud2_Podpora& p = *stage->GetPodpory().GetItem(Row + stage->GetPodpory().GetBaseIndex());
    if (Layer) Layer->InvalidateItem(Row);
    p.Flags = Selected ? (p.Flags | TDud2_Podpora::c_Dud2PodporaSelect) : (p.Flags & ~TDud2_Podpora::c_Dud2PodporaSelect);
    RedrawItem(Row);
  };
  CG_Podpory->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_Podpory, 1);
  auto* buttons = new QVBoxLayout;
  dud2z::AddButtons(this, buttons,
                    {{&BB_Pridat, "&Přidat", "BB_Pridat", [this] { BB_PridatClick(); }},
                     {&BB_Editovat, "&Editovat", "BB_Editovat", [this] { BB_EditovatClick(); }},
                     {&BB_Odstranit, "O&dstranit", "BB_Odstranit", [this] { BB_OdstranitClick(); }}});
  layout->addLayout(buttons);
  UpdateButtons();
}

TDud2Faze* TSubForm_Dud2_Podpory::Stage() const { return Document ? Document->GetAktDud2Faze() : nullptr; }

// A document of another type becomes null through the cast; the grid then has no rows and the
// handlers return early because Stage() is null.
void TSubForm_Dud2_Podpory::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TDud2Base*>(Value);
  UpdateRowCount();
  UpdateButtons();
}

// Recounts the rows for the stage that is current now, then takes the marks from its supports. The
// order matters: SyncFromFlags addresses rows that must already exist.
void TSubForm_Dud2_Podpory::Refresh() {
  SetDocument(Document);
  SyncFromFlags();
}

// The guard keeps OnLFocus from moving the focus mark while the row count changes. Without a stage
// the grid is emptied.
void TSubForm_Dud2_Podpory::UpdateRowCount() {
  const velt::ScopedFlag updatingGuard(Updating);
  CG_Podpory->Rows().SetCount(Stage() ? Stage()->GetPodpory().GetCount() : 0);
  CG_Podpory->Cells()->RefreshAll();
}

// Adding is always offered, even for an empty list; editing and deleting need at least one row.
void TSubForm_Dud2_Podpory::UpdateButtons() {
  const bool rows = CG_Podpory->Rows().Count() >= 1;
  BB_Pridat->setEnabled(true);
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
}

void TSubForm_Dud2_Podpory::DataChanged() {
  if (TDud2Faze* stage = Stage()) stage->NotifyChanged();
  UpdateButtons();
}

void TSubForm_Dud2_Podpory::RedrawItem(std::int32_t Item) {
  if (!Layer) return;
  Layer->InvalidateItem(Item);
  Layer->RefreshItem(Item);
}

void TSubForm_Dud2_Podpory::RefreshDrawing() {
  if (Layer && Layer->GetSchema()) Layer->GetSchema()->Refresh();
}

// Index is a list index and is turned back into an item counted from 0. The accessor returns a
// reference, so the mark is changed in the supports themselves; the grid's own focus is not
// touched here.
void TSubForm_Dud2_Podpory::FocusPodpora(std::int32_t Index) {
  TDud2Faze* stage = Stage();
  if (!stage || stage->GetPodpory().GetCount() == 0) return;
  TDud2_PodporyList& list = stage->GetPodpory();
  const std::int32_t base = list.GetBaseIndex();
  dud2z::MoveFocusMark(
      Layer, list.GetCount(), [&](std::int32_t Item) -> std::uint8_t& { return list.GetItem(Item + base)->Flags; },
      Index - base);
}

// The reverse of the grid events: row focus and selection are restored from the supports' Flags,
// so the marks survive a change of stage or a hidden frame. Should several supports carry the
// focus bit, the last one wins.
void TSubForm_Dud2_Podpory::SyncFromFlags() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  TDud2_PodporyList& list = stage->GetPodpory();
  velt::ScopedFlag updatingGuard(Updating);
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const std::uint8_t flags = list.GetItem(i)->Flags;
    const std::int32_t row = i - list.GetBaseIndex();
    if (flags & TDud2_Podpora::c_Dud2PodporaFocus) CG_Podpory->Cells()->SetFocusedRow(row);
    CG_Podpory->Rows().SetLSelected(row, (flags & TDud2_Podpora::c_Dud2PodporaSelect) != 0);
  }
  updatingGuard.Release();
  // Puts the mark on the row the grid really has focused, which also covers a stage whose supports
  // carried no focus bit.
  FocusPodpora(FocusedRow() + list.GetBaseIndex());
}

std::int32_t TSubForm_Dud2_Podpory::FocusedRow() const { return CG_Podpory->Cells()->FocusedRow(); }

// Sets the mark explicitly instead of leaving it to OnLFocus, which does nothing while Updating is
// set.
void TSubForm_Dud2_Podpory::FocusRow(std::int32_t Row) {
  CG_Podpory->Cells()->SetFocusedRow(Row);
  FocusPodpora(Row + 1);
}

void TSubForm_Dud2_Podpory::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  SyncFromFlags();
  UpdateButtons();
}

// The focused support serves as the pattern for the new one, so its spacing and deformation are
// offered again; with no usable row the pattern is a support with default values. The dialog makes
// its own copy, so the pattern only has to last until ExecuteNew returns.
void TSubForm_Dud2_Podpory::BB_PridatClick() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  const std::int32_t row = FocusedRow();
  std::unique_ptr<TDud2_Podpora> templ;
  if (CG_Podpory->Rows().Count() > 0 && row >= 0 && row < stage->GetPodpory().GetCount())
    templ = ClonePodpora(*stage->GetPodpory().GetItem(row + stage->GetPodpory().GetBaseIndex()));
  else
    templ = std::make_unique<TDud2_Podpora>();
  TDud2Z_Dlg_1_Podpora::ExecuteNew(*templ, this);
  UpdateButtons();
}

void TSubForm_Dud2_Podpory::BB_EditovatClick() {
  TDud2Faze* stage = Stage();
  const std::int32_t row = FocusedRow();
  // The double click on the grid ends up here too, without the enabled state of the button to hold
  // it back, so the row is checked again.
  if (!stage || row < 0 || row >= stage->GetPodpory().GetCount()) return;
  TDud2Z_Dlg_1_Podpora::ExecuteEdit(row + stage->GetPodpory().GetBaseIndex(), this);
  UpdateButtons();
}

// The callbacks translate grid rows into list indexes: with a base of 1, row 0 deletes and names
// support 1. They refer to local variables, which is fine because Run is called before this method
// returns.
void TSubForm_Dud2_Podpory::BB_OdstranitClick() {
  TDud2Faze* stage = Stage();
  if (!stage) return;
  TDud2_PodporyList& list = stage->GetPodpory();
  const std::int32_t base = list.GetBaseIndex();
  dud2z::TRowDeletion deletion;
  deletion.Rows = &CG_Podpory->Rows();
  deletion.FocusedRow = FocusedRow();
  deletion.Flags = [&](std::int32_t Row) -> std::uint8_t& { return list.GetItem(Row + base)->Flags; };
  deletion.Redraw = [this](std::int32_t Row) { RedrawItem(Row); };
  deletion.DeleteItem = [&](std::int32_t Row) { stage->DeletePodpora(Row + base); };
  deletion.NoRowError = "Pozice pro zrušení podpory v řádku není správně nastavena.\rKončím odstranění podpory!";
  deletion.OneQuestion = [base](std::int32_t Row) { return "Chcete odstranit podporu: " + std::to_string(Row + base); };
  deletion.ManyQuestion = "Chcete odstranit všechny vybrané podpory (aktuální počet: %d z %d)";
  // While Run works, grid rows and supports can be out of step, so focus events must not write
  // marks. The guard ends before the focus is set anew below.
  velt::ScopedFlag updatingGuard(Updating);
  const bool deleted = deletion.Run();
  updatingGuard.Release();
  // Nothing was deleted, so the stage is not reported as changed and nothing is redrawn.
  if (!deleted) return;
  if (Layer) Layer->Invalidate();
  stage->NotifyChanged();
  CG_Podpory->Cells()->RefreshAll();
  FocusPodpora(FocusedRow() + base);
  RefreshDrawing();
  UpdateButtons();
}

// --- TDud2Z_Dlg_1_Podpora ------------------------------------------------------------------------

TDud2Z_Dlg_1_Podpora::TDud2Z_Dlg_1_Podpora(TSubForm_Dud2_Podpory* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TDud2Z_Dlg_1_Podpora"));
  setFixedSize(330, 190);
  const QString m = dud2z::LengthCaption();
  auto edit = [](QWidget* Parent, const char* Name, int Y, int Quantity) {
    TFloatEdit* e = dud2z::NewFloatEdit(Parent, Name, Quantity, 2);
    e->setGeometry(160, Y, 90, 22);
    return e;
  };
  LA_Hloubka = new QLabel(QStringLiteral("Hloubka podpory:"), this);
  LA_Hloubka->setGeometry(10, 12, 150, 18);
  FE_HloubkaPodpory = edit(this, "FE_HloubkaPodpory", 10, ql_unit::kMainLength);
  // A provisional range: the wall's length is applied in Setup, which replaces the upper limit.
  QuantityEntry(FE_HloubkaPodpory, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{0, kAnyQuantityLimit}});
  LA_U_Hloubka = new QLabel(m, this);
  LA_U_Hloubka->setGeometry(255, 12, 40, 18);
  LA_Vzdalenost = new QLabel(QStringLiteral("Vzdálenost podpor:"), this);
  LA_Vzdalenost->setGeometry(10, 40, 150, 18);
  FE_VzdalenostPodpor = edit(this, "FE_VzdalenostPodpor", 38, ql_unit::kMainLength);
  QuantityEntry(FE_VzdalenostPodpor, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TDud2_Podpora::kVzdalenostRange});
  LA_U_Vzdalenost = new QLabel(m, this);
  LA_U_Vzdalenost->setGeometry(255, 40, 40, 18);
  CB_Deformace = new QCheckBox(QStringLiteral("&Vynucená deformace"), this);
  CB_Deformace->setObjectName(QStringLiteral("CB_Deformace"));
  CB_Deformace->setGeometry(10, 68, 200, 20);
  GB_Deformace = new QGroupBox(this);
  GB_Deformace->setObjectName(QStringLiteral("GB_Deformace"));
  GB_Deformace->setGeometry(6, 90, 318, 50);
  (new QLabel(QStringLiteral("Velikost deformace:"), GB_Deformace))->setGeometry(4, 18, 150, 18);
  FE_VelikostDeformace = edit(GB_Deformace, "FE_VelikostDeformace", 16, dud2z::kDeformationUnit);
  QuantityEntry(FE_VelikostDeformace, dud2z::kDeformationUnit,
                {.KeepFormat = true, .Range = TDud2_Podpora::kDeformaceRange});
  FE_VelikostDeformace->SetExitChecks(ecFormat | ecRange);
  (new QLabel(dud2z::UnitCaption(dud2z::kDeformationUnit, "mm"), GB_Deformace))->setGeometry(250, 18, 40, 18);
  auto button = [this](const char* Text, const char* Name) {
    auto* b = new QPushButton(QString::fromUtf8(Text), this);
    b->setObjectName(QLatin1String(Name));
    b->resize(80, 25);
    return b;
  };
  BB_Pridej = button("&Přidej", "BB_Pridej");
  BB_OK = button("&OK", "BB_OK");
  BB_Storno = button("&Storno", "BB_Storno");
  // In the window of 330 by 190 the buttons stand at y = 160, "Storno" at x = 245 and the other
  // two both at x = 160. They can share the place because Setup shows just one of them.
  const int y = height() - 5 - 25;
  BB_Storno->move(width() - 85, y);
  BB_OK->move(width() - 170, y);
  BB_Pridej->move(width() - 170, y);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(CB_Deformace, &QCheckBox::clicked, this, [this] { CB_DeformaceClick(); });
  // The depth and the deformation react to a change at once; the spacing has no handler, and its
  // text is picked up by the next StoreControls, at the latest when the dialog is confirmed.
  FE_HloubkaPodpory->OnChangedValue = [this](TCustomTextEdit*) { FE_HloubkaPodporyChangedValue(); };
  FE_VelikostDeformace->OnChangedValue = [this](TCustomTextEdit*) { FE_VelikostDeformaceChangedValue(); };
}

TDud2Z_Dlg_1_Podpora::~TDud2Z_Dlg_1_Podpora() = default;

// Setup runs on the new dialog through the callback. Mode 1 uses Template and ignores Index, mode
// 2 the other way round.
bool TDud2Z_Dlg_1_Podpora::Execute(std::int32_t Mode, const TDud2_Podpora* Template, std::int32_t Index,
                                   TSubForm_Dud2_Podpory* Frame) {
  return dud2z::ExecuteUnder<TDud2Z_Dlg_1_Podpora>(
      Frame, Frame->CG_Podpory, [&](TDud2Z_Dlg_1_Podpora& D) { D.Setup(Mode, Template, Index); });
}

bool TDud2Z_Dlg_1_Podpora::ExecuteNew(const TDud2_Podpora& Template, TSubForm_Dud2_Podpory* Frame) {
  return Execute(1, &Template, 0, Frame);
}

bool TDud2Z_Dlg_1_Podpora::ExecuteEdit(std::int32_t Index, TSubForm_Dud2_Podpory* Frame) {
  return Execute(2, nullptr, Index, Frame);
}

// Decides what working_ points to, and with it where the controls write. In mode 1 it is a private
// copy in owned_; in mode 2 it is the stage's own support, whose four editable values are kept for
// reject. A missing stage or template, or an index outside the list, is internal error 2, an
// unknown mode internal error 1.
void TDud2Z_Dlg_1_Podpora::Setup(std::int32_t AMode, const TDud2_Podpora* Template, std::int32_t AIndex) {
  TDud2Faze* stage = Frame ? Frame->Stage() : nullptr;
  if (!stage) RaiseInternalError(kDialogUnit, 2);
  Mode = AMode;
  QuantityEntry(FE_HloubkaPodpory, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TDud2_Podpora::HloubkaRange(Frame->Document->GetGeometrie().DelkaSteny)});
  if (Mode == 1) {
    if (!Template) RaiseInternalError(kDialogUnit, 2);
    setWindowTitle(QStringLiteral("Nová podpora"));
    // The copy must be in working_ before DefaultDeformace, which reads and writes through that
    // pointer.
    owned_ = ClonePodpora(*Template);
    working_ = owned_.get();
    DefaultDeformace();
  } else if (Mode == 2) {
    TDud2_PodporyList& list = stage->GetPodpory();
    if (AIndex < list.GetBaseIndex() || AIndex > list.GetLastIndex()) RaiseInternalError(kDialogUnit, 2);
    setWindowTitle(QStringLiteral("Editace podpory"));
    Index = AIndex;
    working_ = list.GetItem(Index);
    keptHloubka_ = working_->Hloubka;
    keptVzdalenost_ = working_->Vzdalenost;
    keptDeformace_ = working_->Deformace;
    keptVynucena_ = working_->VynucenaDeformace;
    // Where the support was not created only its forced deformation changes.
    SetControlsEnabled(!working_->Predchozi,
                       {LA_Hloubka, FE_HloubkaPodpory, LA_U_Hloubka, LA_Vzdalenost, FE_VzdalenostPodpor, LA_U_Vzdalenost});
  } else {
    RaiseInternalError(kDialogUnit, 1);
  }
  BB_OK->setVisible(Mode == 2);
  BB_Pridej->setVisible(Mode == 1);
  (Mode == 2 ? BB_OK : BB_Pridej)->setDefault(true);
  LoadControls();
}

// A forced deformation is the user's value and stays. Otherwise the deformation becomes the
// deflection the previous stage computed at this depth, or 0 if there is none: with a course from
// 0 to 12, a depth of 3.5 takes the course's value at 3.5, a depth of 13 gives 0.
void TDud2Z_Dlg_1_Podpora::DefaultDeformace() {
  TDud2_Podpora& p = *working_;
  if (p.VynucenaDeformace) return;
  p.Deformace = 0;
  const TDud2Faze* prev = Frame->Stage()->GetPrevDud2();
  // No previous stage, no results, or results without a deformation course: the 0 set above
  // remains.
  if (!prev || !prev->GetVypocet().VysledkyMKP || !prev->GetVypocet().VysledkyMKP->Deformace) return;
  const TQLRadaBodu& course = *prev->GetVypocet().VysledkyMKP->Deformace;
  // A course that does not reach the depth gives no deflection to carry over.
  if (course.GetCount() < 1 || p.Hloubka < course.FirstX() || p.Hloubka > course.LastX()) return;
  p.Deformace = course.YAt(p.Hloubka);
}

// Loading silences the change handlers while the fields are filled. Otherwise setting the depth
// could trigger StoreControls, which would write the old texts of the remaining fields into the
// support.
void TDud2Z_Dlg_1_Podpora::LoadControls() {
  const TDud2_Podpora& p = *working_;
  velt::ScopedFlag loadingGuard(Loading);
  FE_HloubkaPodpory->SetValue(p.Hloubka);
  FE_VzdalenostPodpor->SetValue(p.Vzdalenost);
  CB_Deformace->setChecked(p.VynucenaDeformace);
  FE_VelikostDeformace->SetValue(p.Deformace);
  loadingGuard.Release();
  UpdateGroup();
}

// A field whose text cannot be read as a number leaves the support's value as it was. Ranges are
// not tested here; the confirming paths call CheckControlsValid beforehand. In mode 2 this changes
// the stage's support directly, before OK is pressed.
void TDud2Z_Dlg_1_Podpora::StoreControls() {
  TDud2_Podpora& p = *working_;
  bool valid = false;
  double v = FE_HloubkaPodpory->TextToValue(FE_HloubkaPodpory->text(), &valid);
  if (valid) p.Hloubka = v;
  v = FE_VzdalenostPodpor->TextToValue(FE_VzdalenostPodpor->text(), &valid);
  if (valid) p.Vzdalenost = v;
  p.VynucenaDeformace = CB_Deformace->isChecked();
  v = FE_VelikostDeformace->TextToValue(FE_VelikostDeformace->text(), &valid);
  if (valid) p.Deformace = v;
}

void TDud2Z_Dlg_1_Podpora::UpdateGroup() {
  SetControlsEnabled(CB_Deformace->isChecked(), {GB_Deformace, FE_VelikostDeformace});
}

// The check box is stored first because DefaultDeformace looks at VynucenaDeformace. Ticking it
// leads the user to the size field; clearing it drops the typed size in favour of the default one.
void TDud2Z_Dlg_1_Podpora::CB_DeformaceClick() {
  if (Loading) return;
  StoreControls();
  UpdateGroup();
  if (CB_Deformace->isChecked()) {
    FE_VelikostDeformace->setFocus();
  } else {
    DefaultDeformace();
    LoadControls();
  }
}

// An unforced deformation depends on the depth, so the new depth is stored first, the deformation
// looked up for it, and the result shown.
void TDud2Z_Dlg_1_Podpora::FE_HloubkaPodporyChangedValue() {
  if (Loading) return;
  StoreControls();
  DefaultDeformace();
  LoadControls();
}

// Stores the typed size without DefaultDeformace or reloading, so the text being entered is not
// overwritten.
void TDud2Z_Dlg_1_Podpora::FE_VelikostDeformaceChangedValue() {
  if (Loading) return;
  StoreControls();
  UpdateGroup();
}

// For a support taken over from an earlier stage the depth field is disabled and is not given the
// focus.
void TDud2Z_Dlg_1_Podpora::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (FE_HloubkaPodpory->isEnabled()) FE_HloubkaPodpory->setFocus();
}

// Adds the support and leaves the dialog open for the next one. The grid gets its row only after
// the stage holds the support, and is refreshed whole because the new one may not be the last; the
// index returned by AddPodpora tells which row to focus.
void TDud2Z_Dlg_1_Podpora::BB_PridejClick() {
  if (Mode != 1 || !CheckControlsValid(this)) return;
  StoreControls();
  TDud2Faze* stage = Frame->Stage();
  // Ownership passes to the stage here; added remains usable as a plain pointer for the copy
  // below.
  TDud2_Podpora* added = owned_.release();
  const std::int32_t index = stage->AddPodpora(added);
  Frame->CG_Podpory->Rows().Add();
  Frame->CG_Podpory->Cells()->RefreshAll();
  Frame->FocusRow(index - stage->GetPodpory().GetBaseIndex());
  // Until now working_ still points to the support just handed over. Without a fresh copy the next
  // depth typed would move that support instead of preparing a new one.
  owned_ = ClonePodpora(*added);
  working_ = owned_.get();
  stage->NotifyChanged();
  Frame->RefreshDrawing();
  FE_HloubkaPodpory->setFocus();
}

// In mode 2 the layer is invalidated before StoreControls so that the old position is repainted.
// PodporaChanged follows once the values are in place, and the drawing and the grid row are
// renewed after it. An invalid field keeps the dialog open.
void TDud2Z_Dlg_1_Podpora::accept() {
  if (Mode == 2) {
    if (!CheckControlsValid(this)) return;
    TDud2Faze* stage = Frame->Stage();
    if (Frame->Layer) Frame->Layer->Invalidate();
    StoreControls();
    stage->PodporaChanged(Index);
    if (Frame->Layer) Frame->Layer->Refresh();
    Frame->CG_Podpory->Cells()->RefreshRow(Index - stage->GetPodpory().GetBaseIndex());
    Frame->FocusPodpora(Index);
  }
  QDialog::accept();
}

void TDud2Z_Dlg_1_Podpora::reject() {
  // In mode 1 there is nothing to take back: the working copy goes with the dialog, and supports
  // already added stay in the stage.
  if (Mode == 2 && working_) {
    // The edits went into the support at once: it gets its values back, like its later copies.
    working_->Hloubka = keptHloubka_;
    working_->Vzdalenost = keptVzdalenost_;
    working_->Deformace = keptDeformace_;
    working_->VynucenaDeformace = keptVynucena_;
  }
  QDialog::reject();
}

// --- TSubForm_NastaveniDud2_Podpory --------------------------------------------------------------

TSubForm_NastaveniDud2_Podpory::TSubForm_NastaveniDud2_Podpory(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDud2_Podpory"));
  GB_KresleniPodpor = new QGroupBox(QStringLiteral("Kreslení podpor"), this);
  GB_KresleniPodpor->setGeometry(4, 4, 300, 110);
  auto* grid = new QGridLayout(GB_KresleniPodpor);
  auto button = [this](const char* Name) {
    auto* b = new QPushButton(GB_KresleniPodpor);
    b->setObjectName(QLatin1String(Name));
    b->setFixedWidth(40);
    return b;
  };
  auto check = [this](const char* Name) {
    auto* c = new QCheckBox(QStringLiteral("Kreslit"), GB_KresleniPodpor);
    c->setObjectName(QLatin1String(Name));
    // The signal is clicked, which Qt emits for a user's click but not for setChecked, so loading
    // the settings does not store them again. Both check boxes share one handler, which stores
    // both switches.
    connect(c, &QCheckBox::clicked, this, [this] { CB_KotyClick(); });
    return c;
  };
  grid->addWidget(new QLabel(QStringLiteral("Podpory:"), GB_KresleniPodpor), 0, 0);
  BB_BarvaPodpory = button("BB_BarvaPodpory");
  grid->addWidget(BB_BarvaPodpory, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Popis:"), GB_KresleniPodpor), 1, 0);
  CB_Popis = check("CB_Popis");
  grid->addWidget(CB_Popis, 1, 1);
  BB_BarvaPopis = button("BB_BarvaPopis");
  grid->addWidget(BB_BarvaPopis, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Kóty:"), GB_KresleniPodpor), 2, 0);
  CB_Koty = check("CB_Koty");
  grid->addWidget(CB_Koty, 2, 1);
  BB_BarvaKoty = button("BB_BarvaKoty");
  grid->addWidget(BB_BarvaKoty, 2, 2);
  // Pairs each button with the settings member it edits. The member pointer is captured by value,
  // while the layer is looked up at the click, so the buttons can be connected before Setup
  // supplies a layer.
  const struct {
    QPushButton* button;
    TColor TNastaveniDud2_Podpory::*colour;
  } colours[] = {{BB_BarvaPodpory, &TNastaveniDud2_Podpory::BarvaPodpory},
                 {BB_BarvaPopis, &TNastaveniDud2_Podpory::BarvaPopis},
                 {BB_BarvaKoty, &TNastaveniDud2_Podpory::BarvaKoty}};
  for (const auto& c : colours)
    connect(c.button, &QPushButton::clicked, this, [this, member = c.colour] {
      if (Layer) dud2z::EditLayerColour(this, Layer, Layer->Settings.get()->*member, Document, [this] { LoadControls(); });
    });
}

void TSubForm_NastaveniDud2_Podpory::Setup(TLayer_Dud2_Podpory* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniDud2_Podpory::LoadControls() {
  if (!Layer) return;
  const TNastaveniDud2_Podpory& s = *Layer->Settings;
  velt::ScopedFlag updatingGuard(Updating);
  CB_Popis->setChecked(s.Popis.Always);
  CB_Koty->setChecked(s.Koty.Always);
  SetColorButtonGlyph(BB_BarvaPodpory, s.BarvaPodpory);
  SetColorButtonGlyph(BB_BarvaPopis, s.BarvaPopis);
  SetColorButtonGlyph(BB_BarvaKoty, s.BarvaKoty);
  updatingGuard.Release();
  UpdateButtons();
}

// A colour can be changed only while the part it belongs to is drawn; the supports' own colour has
// no such switch.
void TSubForm_NastaveniDud2_Podpory::UpdateButtons() {
  BB_BarvaPopis->setEnabled(CB_Popis->isChecked());
  BB_BarvaKoty->setEnabled(CB_Koty->isChecked());
}

// Invalidate precedes the change and Refresh follows it, so labels and dimensions that have just
// been switched off disappear too. The document is marked as modified because of the changed
// settings.
void TSubForm_NastaveniDud2_Podpory::CB_KotyClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  Layer->Settings->Popis.Always = CB_Popis->isChecked();
  Layer->Settings->Koty.Always = CB_Koty->isChecked();
  if (Document) Document->SetModified(true);
  Layer->Refresh();
  UpdateButtons();
}

// Reloads the settings before painting, so the page also shows values that were changed elsewhere.
void TSubForm_NastaveniDud2_Podpory::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDud2_Podpory::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Keeps a margin of 4 on both sides: a page 300 wide gives a group of 292. Below a width of 8
  // the result is held at 0 instead of going negative.
  GB_KresleniPodpor->resize(std::max(0, width() - 8), GB_KresleniPodpor->height());
}
