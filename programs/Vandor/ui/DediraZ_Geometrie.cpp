/*
 * Draws the beam's segments on the canvas and lists them in a grid, both working on the document's
 * segment list. Focus and selection are kept as mark bits in the segments: the grid's handlers set
 * them and the layer reads them to pick colours and pen widths. Grid rows and layer items count
 * from 0, and the list's base index is added to reach a segment. A change of geometry is reported
 * to the document before rows and canvas are refreshed. The Updating flag quiets the handlers
 * while code fills the controls. The settings page works directly on the layer's settings object.
 */
#include "DediraZ_Geometrie.h"

#include "DediraZ_1Geometrie.h"
#include "DediraZ_Supp.h"
#include "Dedira_Base.h"
#include "Dlg_Barvy.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "VGLUtil.h"
#include "VGLWorld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

using namespace velt;

namespace {

constexpr char kUnit[] = "DediraZ_Geometrie";
// The focused segment is outlined eight times as wide as the others, which sets it apart without
// using a colour.
constexpr double kHotWidth = 0.8;   // mm
constexpr double kItemWidth = 0.1;  // mm
constexpr TColor kSelectedColour = 0x00FF00;
constexpr TColor kMarkedColour = 0x0000FF;

// The constant exists to run the registration while the program's statics are initialised, so the
// layer class is registered without an explicit call.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Dedira_Geometrie::StaticClass());
  return true;
}();

// Returns a reference, because the shared row helpers change the marks in place.
std::uint8_t& MarksOf(TDediraUsek& U) { return U.Marks; }

}  // namespace

// The shared note font is copied before its height and colour are changed, so its other users keep
// theirs. Height is in millimetres.
void SetLabelFont(TWorld& World, double Height, TColor Colour) {
  TTextFont font = SharedTextFont(kNoteFont);
  font.Height = TUnitsValue{Height, unMM};
  font.Color = Colour;
  World.SetTextFont(font);
  World.SetTextHeight(TUnitsValue{Height, unMM});
  World.SetTextColor(Colour);
}

// --- TLayer_Dedira_Geometrie ---------------------------------------------------------------------

TLayer_Dedira_Geometrie::TLayer_Dedira_Geometrie(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter),
      Settings(std::make_unique<TNastaveniDedira_Geometrie>()),
      Range(std::make_unique<TFloatRangeAttr>()) {
  // Added to the attributes the base class has set, which stay in force.
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Dedira_Geometrie::~TLayer_Dedira_Geometrie() = default;

std::int32_t TLayer_Dedira_Geometrie::GetItemCount() { return Document ? Document->GetUseky().GetCount() : 0; }

// With KreslitZadani set, an inactive layer is drawn in full too; otherwise ItemDraw falls back to
// the single resting colour.
bool TLayer_Dedira_Geometrie::Shown() const { return Active() || KreslitZadani; }

// Turns an item number counted from 0 into the list's own index; with a base index of 1, item 0
// would be segment 1. The result is null without a document or outside the list, so callers have
// to test it.
TDediraUsek* TLayer_Dedira_Geometrie::Segment(std::int32_t Item) const {
  if (!Document || Item < 0 || Item >= Document->GetUseky().GetCount()) return nullptr;
  return Document->GetUseky().GetUsek(Document->GetUseky().GetBaseIndex() + Item);
}

void TLayer_Dedira_Geometrie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TDediraUsek* u = Segment(Item);
  if (!u || !World) return;
  const TDediraUsekList& list = Document->GetUseky();
  const bool shown = Shown();
  // With a single segment the overall dimension would repeat the segment's own and a number would
  // tell nothing, so both are drawn from two segments on.
  const bool several = list.GetCount() > 1;
  World->SetPenStyle(psSolid);
  // The overall dimension, drawn with the first segment.
  if (Item == 0 && several && shown && IsDrawn(Settings->KreslitCelkoveKoty)) {
    const TColor c = Settings->BarvaCelkoveKoty;
    Dimension()->Attr.Color = c;
    Dimension()->Attr.Font.Color = c;
    TDimensionGeometry g;
    Dimension()->DrawDimension(TXYPt{list.EndX, list.Pocatek.Y}, TXYPt{list.StartX, list.Pocatek.Y},
                               FormatFloatByAttr(Dimension()->AttrFormat(), true, list.Length()), 2, 0, true, g);
  }
  // A tag other than 0 is taken as print output. It matters for the resting look only, whose
  // outline is then 0.1 mm wide instead of 0 world units.
  const bool print = World->Tag() != 0;
  if (shown) {
    // KreslitZadani also hides the focus, selection and deletion marks, so the drawing does not
    // depend on what is marked in the grid.
    const bool hot = (u->Marks & kDediraMarkFocus) && !KreslitZadani;
    World->SetPenWidth(TUnitsValue{hot ? kHotWidth : kItemWidth, unMM});
    // Selection is tested before the deletion mark, so a segment carrying both appears in the
    // selection colour.
    if (!KreslitZadani && (u->Marks & kDediraMarkSelect)) {
      World->SetPenColor(kSelectedColour);
      World->SetBrushStyle(bsClear);
    } else if (!KreslitZadani && (u->Marks & kDediraMarkToDelete)) {
      World->SetPenColor(kMarkedColour);
      World->SetBrushStyle(bsClear);
    } else {
      World->SetPenColor(Settings->BarvaKonstrukce);
      World->SetBrushColor(Settings->BarvaVyplne);
      World->SetBrushStyle(bsDiagCross);
    }
  } else {
    World->SetPenWidth(print ? TUnitsValue{kItemWidth, unMM} : TUnitsValue{0, unWorld});
    World->SetPenColor(ColorSleepZadavani);
    World->SetBrushColor(ColorSleepZadavani);
    World->SetBrushStyle(bsSolid);
  }
  // Corners 0 and 3 lie diagonally opposite each other, so the outline has to be walked as 0, 1,
  // 3, 2. In plain order it would cross itself.
  const std::vector<TXYPt> corners{u->Rohy[0], u->Rohy[1], u->Rohy[3], u->Rohy[2]};
  World->PolygonPts(dfPen | dfBrush, corners, true);
  World->SetBrushStyle(bsClear);
  if (several) {
    // The number takes the pen's colour and so follows the selected, marked or resting look of its
    // segment.
    SetLabelFont(*World, 3, World->GetPenColor());
    World->SetTextAngle(0);
    World->SetTextAlign(TextAlign(0, 4));
    World->TextOutXY(u->Rohy[1], " " + std::to_string(Item + 1), false);
  }
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}

// Tests the box spanned by the opposite corners 0 and 3. The coordinates are sorted first, since
// either corner may have the smaller one, and the border counts as inside. A point outside the box
// is left to the base class.
bool TLayer_Dedira_Geometrie::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (const TDediraUsek* u = Segment(Item)) {
    const double x1 = std::min(u->Rohy[0].X, u->Rohy[3].X), x2 = std::max(u->Rohy[0].X, u->Rohy[3].X);
    const double y1 = std::min(u->Rohy[0].Y, u->Rohy[3].Y), y2 = std::max(u->Rohy[0].Y, u->Rohy[3].Y);
    if (Pt.X >= x1 && Pt.X <= x2 && Pt.Y >= y1 && Pt.Y <= y2) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Dedira_Geometrie::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                             TShiftState Shift, TXYPt Pt) {
  // FocusRow moves the grid's focus together with the highlight; without a frame only the base
  // class sees the click.
  if (Frame) Frame->FocusRow(Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Dedira_Geometrie::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                                TXYPt) {
  if (!Frame || Button != Qt::LeftButton) return false;
  // Mode 2 wants a list index, not a row, hence the base index. The dialog is modal, so the
  // buttons are updated once it has closed.
  Frame->OpenSegmentDialog(2, Document->GetUseky().GetBaseIndex() + Item);
  Frame->UpdateSegmentButtons();
  return true;
}

void TLayer_Dedira_Geometrie::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  // Only an active layer changes the cursor, so the segments of a resting one do not look
  // clickable.
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Dedira_Geometrie::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// A segment has one dimension, its length, which is why the methods below ignore the dimension
// number.
std::int32_t TLayer_Dedira_Geometrie::GetDimensionCount(std::int32_t) { return 1; }
bool TLayer_Dedira_Geometrie::IsDimensionShown(std::int32_t, std::int32_t) { return true; }

// The range object belongs to the layer and is set anew at each call; the caller gets a pointer it
// must not free.
TFloatRangeAttr* TLayer_Dedira_Geometrie::GetDimensionRange(std::int32_t, std::int32_t) {
  // The segment dialog's length.
  SetFieldRange(Range.get(), FieldRange(TDediraUsek::kDelkaRange));
  return Range.get();
}

QString TLayer_Dedira_Geometrie::GetDimensionCaption(std::int32_t, std::int32_t) {
  return QString::fromUtf8("Délka úseku");
}

double TLayer_Dedira_Geometrie::GetDimensionValue(std::int32_t Item, std::int32_t) {
  const TDediraUsek* u = Segment(Item);
  return u ? u->Delka : 0.0;
}

void TLayer_Dedira_Geometrie::SetDimensionValue(std::int32_t Item, std::int32_t, double Value) {
  TDediraUsek* u = Segment(Item);
  // Written as a negated comparison so that NaN is refused along with zero and negative values; a
  // test for Value <= 0 would let it through.
  if (!u || !(Value > 0)) return;
  u->Delka = Value;
  // With a frame its buttons and rows follow the change too; without one the document alone is
  // told. Either way this comes before the layer is redrawn.
  if (Frame) {
    Frame->ApplyGeometryChange();
    Frame->RefreshRows();
  } else {
    Document->GeometryChanged();
  }
  Invalidate();
  Refresh();
}

void TLayer_Dedira_Geometrie::DrawItemDimension(std::int32_t Item, std::int32_t) {
  const TDediraUsek* u = Segment(Item);
  if (!u || !Shown() || !IsDrawn(Settings->KreslitPodrobneKoty)) return;
  const TColor c = Settings->BarvaPodrobneKoty;
  Dimension()->Attr.Color = c;
  Dimension()->Attr.Font.Color = c;
  TDimensionGeometry g;
  // Corners 2 and 0 are neighbours on the outline, so the dimension follows one edge. Its text is
  // the stored length, not the distance between the corners.
  Dimension()->DrawDimension(u->Rohy[2], u->Rohy[0], FormatFloatByAttr(Dimension()->AttrFormat(), true, u->Delka), 1,
                             0, true, g);
}

// --- TSubForm_Dedira_Geometrie -------------------------------------------------------------------

TSubForm_Dedira_Geometrie::TSubForm_Dedira_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Dedira_Geometrie"));
  setWindowTitle(QStringLiteral("Geometrie"));
  setMinimumSize(650, 160);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  CG_Useky = new TCellGrid(this);
  CG_Useky->setObjectName(QStringLiteral("CG_Useky"));
  dedira::SetupListGrid(CG_Useky, 2);
  // The lengths, the area and the second moment in their quantities' formats and units.
  const struct {
    const char* caption;
    int quantity;
    const char* fallback;
  } columns[] = {{"Délka úseku", ql_unit::kMainLength, "m"},
                 {"Šířka průř.", ql_unit::kMainLength, "m"},
                 {"Výška průř.", ql_unit::kMainLength, "m"},
                 {"Plocha", ql_unit::kArea, "m2"},
                 {"Mom. setrv.", ql_unit::kSecondMoment, "m4"}};
  // The order of this table is the column number that OnDataRead switches on: the area stands
  // fourth and is column 3. The material, added after the loop, becomes column 5, so a new column
  // has to be entered in both places.
  for (const auto& c : columns) {
    auto* cell = new TFloatEditCell(this);
    QuantityEntry(cell->Data(), c.quantity, {.Places = 14});
    TColumn* column = CG_Useky->Columns().Add();
    column->SetCell(cell);
    column->SetEnabled(false);
    column->SetWidth(90);
    column->Header().Row0()->SetCaption(QString::fromUtf8(c.caption));
    column->Header().Row1()->SetCaption(QString::fromStdString("[" + RaisedUnit(c.quantity, c.fallback, true) + "]"));
  }
  auto* material = new TTextEditCell(this);
  TColumn* column = CG_Useky->Columns().Add();
  column->SetCell(material);
  column->SetEnabled(false);
  column->SetWidth(150);
  column->Header().Row0()->SetCaption(QStringLiteral("Materiál"));
  // The cells are filled from the document when the grid asks, so refreshing them is enough after
  // a change. The row test matters because grid and list can differ in length for a moment, as
  // during a deletion.
  CG_Useky->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (!Document || Row < 0 || Row >= Document->GetUseky().GetCount()) return;
    const TDediraUsek& u = *Document->GetUseky().GetUsek(Document->GetUseky().GetBaseIndex() + Row);
    auto value = [Cell](double V) { static_cast<TFloatEditCell*>(Cell)->SetValue(V); };
    auto empty = [Cell] { static_cast<TFloatEditCell*>(Cell)->SetText(QString()); };
    switch (Column) {
      case 0: value(u.Delka); break;
      // Width and height apply to a rectangle only; for a section given by its area and second
      // moment the two cells stay blank.
      case 1: u.Obdelnik ? value(u.B) : empty(); break;
      case 2: u.Obdelnik ? value(u.H) : empty(); break;
      case 3: value(u.A); break;
      case 4: value(u.I); break;
      case 5: {
        const std::string name = u.GetMaterialName();
        static_cast<TTextEditCell*>(Cell)->SetText(QString::fromStdString(name.empty() ? "(nepřiřazen)" : name));
        break;
      }
      default: RaiseInternalError(kUnit, 2);
    }
  };
  // Calls SetHotSegment and not FocusRow, which would set the grid's focus again from within the
  // grid's own handler.
  CG_Useky->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (Updating) return;
    SetHotSegment(Row);
  };
  CG_Useky->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!Updating) SelectRow(Row, Selected);
  };
  CG_Useky->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };
  layout->addWidget(CG_Useky, 1);

  auto* buttons = new QVBoxLayout;
  // Fills the four button members through the addresses given, so the connections below have to
  // come after it.
  dedira::AddButtonColumn(this, buttons,
                          {{&BB_Pridat, "BB_Pridat", "&Přidat"}, {&BB_Vsunout, "BB_Vsunout", "&Vsunout"},
                           {&BB_Editovat, "BB_Editovat", "&Editovat"}, {&BB_Odstranit, "BB_Odstranit", "O&dstranit"}});
  layout->addLayout(buttons);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  UpdateSegmentButtons();
}

// A document of another type becomes null through the cast, and the grid is then left without
// rows. Updating is held so that focus or selection events raised by the new row count do not
// change marks in the segments.
void TSubForm_Dedira_Geometrie::SetDocument(TQLBase* Value) {
  velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TDediraBase*>(Value);
  CG_Useky->Rows().SetCount(Document ? Document->GetUseky().GetCount() : 0);
  CG_Useky->Cells()->RefreshAll();
  updatingGuard.Release();
  UpdateSegmentButtons();
}

void TSubForm_Dedira_Geometrie::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Document) return;
  TDediraUsekList& list = Document->GetUseky();
  // The marks stored in the segments are carried back to the grid. Without the flag each restored
  // selection would run through SelectRow, which may take a selection back.
  velt::ScopedFlag updatingGuard(Updating);
  for (std::int32_t r = 0; r < list.GetCount(); ++r) {
    const TDediraUsek& u = *list.GetUsek(list.GetBaseIndex() + r);
    if (u.Marks & kDediraMarkFocus) CG_Useky->Cells()->SetFocusedRow(r);
    CG_Useky->Rows().SetLSelected(r, (u.Marks & kDediraMarkSelect) != 0);
  }
  updatingGuard.Release();
  // Runs after the flag is released and with the row the grid really holds, so the highlight
  // agrees with the grid even if no segment carried the focus mark.
  SetHotSegment(FocusedRow());
  UpdateSegmentButtons();
}

std::int32_t TSubForm_Dedira_Geometrie::FocusedRow() const { return CG_Useky->Cells()->FocusedRow(); }

// The highlight is set here as well, because the grid's focus handler does nothing while Updating
// is up.
void TSubForm_Dedira_Geometrie::FocusRow(std::int32_t Row) {
  CG_Useky->Cells()->SetFocusedRow(Row);
  SetHotSegment(Row);
  UpdateSegmentButtons();
}

// Deleting needs at least two rows, since one segment has to stay. With a single row, inserting
// and editing are enabled and deleting is not.
void TSubForm_Dedira_Geometrie::UpdateSegmentButtons() {
  const std::int32_t rows = CG_Useky->Rows().Count();
  BB_Vsunout->setEnabled(rows > 0);
  BB_Editovat->setEnabled(rows > 0);
  BB_Odstranit->setEnabled(rows > 1);
}

void TSubForm_Dedira_Geometrie::ApplyGeometryChange() {
  if (Document) Document->GeometryChanged();
  UpdateSegmentButtons();
}

// Index counts from 0 like a grid row and does not include the list's base index.
void TSubForm_Dedira_Geometrie::RedrawSegment(std::int32_t Index) {
  if (!Layer) return;
  Layer->InvalidateItem(Index);
  Layer->RefreshItem(Index);
}

void TSubForm_Dedira_Geometrie::RedrawCanvas() {
  if (!Layer) return;
  Layer->Invalidate();
  Layer->Refresh();
}

void TSubForm_Dedira_Geometrie::RefreshRows() { CG_Useky->Cells()->RefreshAll(); }

void TSubForm_Dedira_Geometrie::SetHotSegment(std::int32_t Row) {
  if (!Document) return;
  TDediraUsekList& list = Document->GetUseky();
  // The helper reaches the marks through the first function and repaints through the second, so
  // this form only translates rows into segments.
  dedira::SetHotRow(
      list.GetCount(), Row, [&](std::int32_t r) -> std::uint8_t& { return MarksOf(*list.GetUsek(list.GetBaseIndex() + r)); },
      [this](std::int32_t r) { RedrawSegment(r); });
}

// When every row becomes selected, the row just selected is unselected again, in the grid and in
// its segment, so that one segment always stays and model and grid agree.
void TSubForm_Dedira_Geometrie::SelectRow(std::int32_t Row, bool Selected) {
  if (!Document || Row < 0 || Row >= Document->GetUseky().GetCount()) return;
  TDediraUsekList& list = Document->GetUseky();
  TRows& rows = CG_Useky->Rows();
  // The count already includes the row just picked: with three rows and two selected before,
  // picking the third gives 3 of 3 and is taken back. A single row can therefore not be selected
  // at all.
  if (Selected && rows.LSelectedCount() >= rows.Count()) {
    // Keeps the grid's selection event from calling this method again for the same row.
    velt::ScopedFlag updatingGuard(Updating);
    rows.SetLSelected(Row, false);
    updatingGuard.Release();
    Selected = false;
  }
  std::uint8_t& m = MarksOf(*list.GetUsek(list.GetBaseIndex() + Row));
  // Changes the selection bit alone, so the focus and deletion marks in the same byte survive.
  m = static_cast<std::uint8_t>(Selected ? m | kDediraMarkSelect : m & ~kDediraMarkSelect);
  RedrawSegment(Row);
}

// In mode 2 Index is a list index and is checked here; in mode 3 it is a grid row and is passed on
// as it is. The result is true only when the dialog was accepted.
bool TSubForm_Dedira_Geometrie::OpenSegmentDialog(std::int32_t Mode, std::int32_t Index) {
  if (!Document) return false;
  TQL_Dlg_1_Usek dialog(this);
  TIO_Usek_Rec record;
  TDediraUsekList& list = Document->GetUseky();
  if (Mode == 2) {
    if (!list.ValidIndex(Index)) return false;
    record = UsekRecord(*list.GetUsek(Index));
  } else if (list.GetCount() > 0) {
    // A new segment starts from the values of the last one, even when it is inserted further up;
    // for an empty list the defaults of a fresh segment serve.
    record = UsekRecord(*list.GetUsek(list.GetLastIndex()));
  } else {
    record = UsekRecord(TDediraUsek());
  }
  dialog.Setup(Mode, record, Index);
  // Both points are turned into screen coordinates because the dialog is a window of its own.
  const QPoint above = CG_Useky->mapToGlobal(QPoint(0, 0));
  const QPoint below = CG_Useky->mapToGlobal(QPoint(0, CG_Useky->height()));
  PlaceFormAtPoint(&dialog, below, above);
  return dialog.exec() == QDialog::Accepted;
}

void TSubForm_Dedira_Geometrie::BB_PridatClick() {
  OpenSegmentDialog(1, 0);
  UpdateSegmentButtons();
}

void TSubForm_Dedira_Geometrie::BB_VsunoutClick() {
  // A negative focused row becomes 0, so the segment is then inserted at the top.
  const std::int32_t row = std::max(0, FocusedRow());
  OpenSegmentDialog(3, row);
  UpdateSegmentButtons();
}

void TSubForm_Dedira_Geometrie::BB_EditovatClick() {
  if (!Document) return;
  const std::int32_t row = FocusedRow();
  // A double click on the grid comes here as well, past the state of the button, so the row has to
  // be tested.
  if (row < 0 || row >= Document->GetUseky().GetCount()) return;
  OpenSegmentDialog(2, Document->GetUseky().GetBaseIndex() + row);
  UpdateSegmentButtons();
}

void TSubForm_Dedira_Geometrie::BB_OdstranitClick() {
  if (!Document) return;
  TDediraUsekList& list = Document->GetUseky();
  dedira::TRowDeletion d;
  d.Grid = CG_Useky;
  d.Count = list.GetCount();
  d.Marks = [&](std::int32_t r) -> std::uint8_t& { return MarksOf(*list.GetUsek(list.GetBaseIndex() + r)); };
  d.Redraw = [this](std::int32_t r) { RedrawSegment(r); };
  // The segment goes first and its grid row second. The flag covers the removal of the row, whose
  // focus and selection events would otherwise reach segments that have already moved up by one.
  d.Delete = [&](std::int32_t r) {
    list.AtClear(list.GetBaseIndex() + r);
    const velt::ScopedFlag updatingGuard(Updating);
    CG_Useky->Rows().Delete(r);
  };
  d.PositionError = "Pozice pro zrušení úseku v řádku není správně nastavena.\rKončím odstranění úseku!";
  d.One = "Chcete odstranit úsek: ";
  d.Many = "Chcete odstranit všechny vybrané úseky (aktuální počet: %d z %d)";
  if (!dedira::DeleteRows(d)) return;
  // Called once after the whole deletion and not for each segment, so the document does not work
  // on a list that is still being shortened.
  Document->GeometryChanged();
  RefreshRows();
  // The deleted segment may have been the focused one, so the highlight is given to the row the
  // grid holds now.
  SetHotSegment(FocusedRow());
  RedrawCanvas();
  UpdateSegmentButtons();
}

// --- TSubForm_NastaveniDedira_Geometrie ----------------------------------------------------------

TSubForm_NastaveniDedira_Geometrie::TSubForm_NastaveniDedira_Geometrie(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_NastaveniDedira_Geometrie"));
  GB_KresleniKonstrukce = new QGroupBox(QStringLiteral("Kreslení konstrukce"), this);
  GB_KresleniKonstrukce->setGeometry(4, 4, 300, 140);
  auto* grid = new QGridLayout(GB_KresleniKonstrukce);
  grid->addWidget(new QLabel(QStringLiteral("Konstrukce:"), GB_KresleniKonstrukce), 0, 0);
  BB_BarvaKonstrukce = dedira::ColourButton(GB_KresleniKonstrukce, "BB_BarvaKonstrukce");
  grid->addWidget(BB_BarvaKonstrukce, 0, 2);
  dedira::AddDrawRows(
      GB_KresleniKonstrukce, grid, 1,
      {{"Celkové kóty:", &CB_CelkoveKoty, "CB_CelkoveKoty", &BB_BarvaCelkoveKoty, "BB_BarvaCelkoveKoty"},
       {"Podrobné kóty:", &CB_PodrobneKoty, "CB_PodrobneKoty", &BB_BarvaPodrobneKoty, "BB_BarvaPodrobneKoty"},
       {"Výplň úseků:", &CB_Vypln, "CB_Vypln", &BB_BarvaVyplne, "BB_BarvaVyplne"}},
      [this] {
        // LoadControls sets the check boxes with Updating up. Without this test, loading would
        // write the settings back and mark the document as modified.
        if (Updating || !Layer) return;
        Layer->Invalidate();
        StoreControls();
        Layer->Refresh();
      });
  // The table copies the button pointers, so it can be built only after AddDrawRows has filled
  // them.
  const struct {
    QPushButton* button;
    TColor TNastaveniDedira_Geometrie::*colour;
  } colours[] = {{BB_BarvaKonstrukce, &TNastaveniDedira_Geometrie::BarvaKonstrukce},
                 {BB_BarvaCelkoveKoty, &TNastaveniDedira_Geometrie::BarvaCelkoveKoty},
                 {BB_BarvaPodrobneKoty, &TNastaveniDedira_Geometrie::BarvaPodrobneKoty},
                 {BB_BarvaVyplne, &TNastaveniDedira_Geometrie::BarvaVyplne}};
  for (const auto& c : colours) {
    // The member pointer is copied for the handler, which outlives the loop. The colour is looked
    // up at the click, because no layer is set yet in the constructor and Setup may exchange it
    // later.
    const auto member = c.colour;
    connect(c.button, &QPushButton::clicked, this, [this, member] {
      if (Layer) EditColour(Layer->Settings.get()->*member);
    });
  }
}

// The page keeps the bare pointer to the layer and reads through it at each paint, so the layer
// has to live as long as the page can be painted or be replaced by another Setup.
void TSubForm_NastaveniDedira_Geometrie::Setup(TLayer_Dedira_Geometrie* ALayer, TQLBase* ADocument) {
  Layer = ALayer;
  Document = ADocument;
  LoadControls();
}

void TSubForm_NastaveniDedira_Geometrie::LoadControls() {
  if (!Layer) return;
  const TNastaveniDedira_Geometrie& s = *Layer->Settings;
  const velt::ScopedFlag updatingGuard(Updating);
  // Reading Always is enough for what this page stored, since StoreControls gives both members the
  // same value.
  CB_CelkoveKoty->setChecked(s.KreslitCelkoveKoty.Always);
  CB_PodrobneKoty->setChecked(s.KreslitPodrobneKoty.Always);
  CB_Vypln->setChecked(s.KreslitVypln.Always);
  SetColorButtonGlyph(BB_BarvaKonstrukce, s.BarvaKonstrukce);
  SetColorButtonGlyph(BB_BarvaCelkoveKoty, s.BarvaCelkoveKoty);
  SetColorButtonGlyph(BB_BarvaPodrobneKoty, s.BarvaPodrobneKoty);
  SetColorButtonGlyph(BB_BarvaVyplne, s.BarvaVyplne);
}

void TSubForm_NastaveniDedira_Geometrie::StoreControls() {
  if (!Layer) return;
  TNastaveniDedira_Geometrie& s = *Layer->Settings;
  // The page writes 1 or 0 into both bytes.
  s.KreslitCelkoveKoty = {CB_CelkoveKoty->isChecked(), CB_CelkoveKoty->isChecked()};
  s.KreslitPodrobneKoty = {CB_PodrobneKoty->isChecked(), CB_PodrobneKoty->isChecked()};
  s.KreslitVypln = {CB_Vypln->isChecked(), CB_Vypln->isChecked()};
  if (Document) Document->SetModified(true);
}

// Colour refers into the layer's settings and is changed in place; the buttons are repainted only
// when the helper answers true.
void TSubForm_NastaveniDedira_Geometrie::EditColour(TColor& Colour) {
  if (dedira::EditLayerColour(this, Colour, Layer, Document)) LoadControls();
}

// Reloading before each paint also shows settings that were changed outside this page.
void TSubForm_NastaveniDedira_Geometrie::paintEvent(QPaintEvent* Event) {
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniDedira_Geometrie::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  // Leaves the 4 pixels of the constructor's offset on both sides: a width of 308 gives a box of
  // 300. Below 8 the result is held at 0 instead of going negative.
  GB_KresleniKonstrukce->resize(std::max(0, width() - 8), GB_KresleniKonstrukce->height());
}

// Setting the same document again renews the row count, the cells and the buttons in one go.
void TSubForm_Dedira_Geometrie::Refresh() { SetDocument(Document); }
