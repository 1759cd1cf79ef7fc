/*
 * Shows the points of a borrowed TXYPtList in a grid and serves as the host through which the
 * one-point dialog changes them. A button click opens that dialog, which calls back the
 * IPointListHost methods here; these change FList, and RefreshCells brings the grid and the
 * buttons into line. Rows count from 0 while the list counts from GetBaseIndex, so each access to
 * a point adds the base. No copy of the list is kept: a change is in it as soon as it is made.
 * When FCompare is set, the list is held in its order.
 */
#include "Dlg_2D_BodySour.h"
#include "DS_Dlg_1Item.h"

#include "DS_DlgSupp.h"
#include "Dlg_1D_Upravy.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVTypes.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace velt::plate {

namespace {

// Fixed notation for the delete question: 1.5 gives "1.500".
QString ThreeDecimals(double V) { return QString::number(V, 'f', 3); }

}  // namespace

TDlg_2D_BodySour::TDlg_2D_BodySour(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_2D_BodySour"));
  setWindowTitle(QStringLiteral("Souřadnice"));
  GB_Souradnice = new QGroupBox(QStringLiteral("Souřadnice"), this);
  GB_Souradnice->setObjectName(QStringLiteral("GB_Souradnice"));
  CG_2D_Body = new TCellGrid(GB_Souradnice);
  CG_2D_Body->setObjectName(QStringLiteral("CG_2D_Body"));
  CG_2D_Body->SetMode(cmListbox);
  CG_2D_Body->SetScrollbars(ssVertical);
  FC_X = new TFloatEditCell(CG_2D_Body);
  FC_Y = new TFloatEditCell(CG_2D_Body);
  const QString unit = QStringLiteral(" [%1]").arg(QString::fromStdString(UnitNameOf(LengthUnit())));
  const std::pair<TFloatEditCell*, QString> columns[2] = {{FC_X, QStringLiteral("X-ová") + unit},
                                                          {FC_Y, QStringLiteral("Y-ová") + unit}};
  // The order of this array fixes the column numbers: X is 0 and Y is 1, which the reading
  // callback below relies on.
  for (const auto& [cell, caption] : columns) {
    QuantityEdit(cell->Data(), LengthUnit(), -kHuge, kHuge, false);
    TColumn* column = CG_2D_Body->Columns().Add();
    column->SetCell(cell);
    column->SetWidth(80);
    column->Header().Row0()->SetCaption(caption);
  }
  CG_2D_Body->Appereance().SetHeaderRowCount(1);
  CG_2D_Body->setMinimumWidth(260);
  // A negative row is the header; data rows are numbered for the user from 1, so row 0 shows "1".
  CG_2D_Body->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) {
    Caption = Row < 0 ? QStringLiteral("Číslo") : QString::number(Row + 1);
  };
  // No cell is enabled for entry in the grid; points change through the one-point dialog, where
  // they are checked.
  CG_2D_Body->OnDataEnabled = [](TCustomCellGrid*, int, int) { return false; };
  // The grid holds no points of its own, each cell takes its value from the list when asked. The
  // range check covers the time when a point is already deleted but the grid still has its old row
  // count.
  CG_2D_Body->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Row < 0 || Row >= PointCount()) return;
    const TXYPt p = GetPoint(Row);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_2D_Body->OnLDblClick = [this](TCustomCellGrid*) { EditClick(); };

  // Returns the new button so that it can be created and placed in one expression.
  auto button = [this](QPushButton*& B, const char* Name, const char* Text) {
    B = new QPushButton(QString::fromUtf8(Text), this);
    B->setObjectName(QLatin1String(Name));
    return B;
  };
  auto* side = new QVBoxLayout;
  side->addWidget(button(BB_Pridej, "BB_Pridej", "&Přidat"));
  side->addWidget(button(BB_Vlozit, "BB_Vlozit", "&Vsunout"));
  side->addWidget(button(BB_Zrus, "BB_Zrus", "&Odstranit"));
  side->addWidget(button(BB_Edit, "BB_Edit", "&Editovat"));
  side->addWidget(button(BB_Special, "BB_Special", "&Speciál"));
  side->addStretch(1);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(BB_Vlozit, &QPushButton::clicked, this, [this] { VlozitClick(); });
  connect(BB_Zrus, &QPushButton::clicked, this, [this] { ZrusClick(); });
  connect(BB_Edit, &QPushButton::clicked, this, [this] { EditClick(); });
  // "Speciální úpravy" is shown and changes nothing.
  connect(BB_Special, &QPushButton::clicked, this, [this] { TDlg_1D_Spec(this).exec(); });
  auto* inner = new QHBoxLayout(GB_Souradnice);
  inner->addWidget(CG_2D_Body, 1);
  inner->addLayout(side);
  FListRow = new QHBoxLayout;
  FListRow->addWidget(GB_Souradnice, 1);

  FButtons = new QHBoxLayout;
  FButtons->addStretch(1);
  FButtons->addWidget(button(BB_OK, "BB_OK", "&OK"));
  FButtons->addWidget(button(BB_Storno, "BB_Storno", "&Storno"));
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  // The two rows are made without a parent; adding them here gives them to the dialog's layout.
  FLayout = new QVBoxLayout(this);
  FLayout->addLayout(FListRow, 1);
  FLayout->addLayout(FButtons);
  resize(269, 387);
}

TDlg_2D_BodySour::~TDlg_2D_BodySour() = default;

// May come before or after SetSortMode: Resort does nothing until both a list and a comparison are
// there, and both setters call it.
void TDlg_2D_BodySour::SetList(TXYPtList* List) {
  FList = List;
  Resort();
  RefreshCells();
}

// An empty function ends the sorting; the points stay in the order they have by then, and the
// insert button appears again.
void TDlg_2D_BodySour::SetSortMode(std::function<bool(const TXYPt&, const TXYPt&)> Compare) {
  FCompare = std::move(Compare);
  Resort();
  RefreshCells();
}

// Sorts a copy and writes it back over the same indices, so the count never changes. Points that
// compare equal keep their order. FCompare must be a strict ordering, as std::stable_sort
// requires.
void TDlg_2D_BodySour::Resort() {
  if (!FList || !FCompare || FList->GetCount() == 0) return;
  std::vector<TXYPt> points;
  for (std::int32_t i = 0; i < FList->GetCount(); ++i) points.push_back(GetPoint(i));
  std::stable_sort(points.begin(), points.end(), FCompare);
  // Writes to FList directly, because this class's own SetPoint raises an internal error while a
  // comparison is set.
  for (std::int32_t i = 0; i < FList->GetCount(); ++i) FList->SetPoint(FList->GetBaseIndex() + i, points[i]);
}

std::int32_t TDlg_2D_BodySour::PointCount() const { return FList ? FList->GetCount() : 0; }

// Needs a list and a row below PointCount; neither is checked here. With a base index of 1, row 0
// reads list index 1.
TXYPt TDlg_2D_BodySour::GetPoint(std::int32_t Row) const { return FList->GetPoint(FList->GetBaseIndex() + Row); }

// Unsorted, the point goes to the end. Sorted, it goes before the first point it precedes, hence
// after its equals: adding 3 to 1, 3, 3, 5 gives row 3, the same place a stable sort would choose.
// Without a list the result is -1.
std::int32_t TDlg_2D_BodySour::AddPoint(TXYPt Point) {
  if (!FList) return -1;
  std::int32_t row = PointCount();
  if (FCompare)
    for (std::int32_t i = 0; i < PointCount(); ++i)
      if (FCompare(Point, GetPoint(i))) {
        row = i;
        break;
      }
  if (row == PointCount()) FList->Add(Point);
  else FList->InsertPoint(FList->GetBaseIndex() + row, Point);
  return row;
}

void TDlg_2D_BodySour::InsertPoint(std::int32_t Row, TXYPt Point) {
  if (FList) FList->InsertPoint(FList->GetBaseIndex() + Row, Point);
}

void TDlg_2D_BodySour::DeletePoint(std::int32_t Row) {
  if (FList) FList->AtClear(FList->GetBaseIndex() + Row);
}

void TDlg_2D_BodySour::SetPoint(std::int32_t Row, TXYPt Point) {
  if (Sorted()) RaiseInternalError(kDlg2DBodyUnit, 1);
  if (FList) FList->SetPoint(FList->GetBaseIndex() + Row, Point);
}

// The row count comes first, so that the refresh covers the rows the list has now.
void TDlg_2D_BodySour::RefreshCells() {
  CG_2D_Body->Rows().SetCount(PointCount());
  CG_2D_Body->Cells()->RefreshAll();
  UpdateButtons();
}

void TDlg_2D_BodySour::AddGridRow() { RefreshCells(); }
// The row number is not needed: the dialog has put the point into the list before this call, and a
// full refresh reads everything from there.
void TDlg_2D_BodySour::InsertGridRow(std::int32_t) { RefreshCells(); }
void TDlg_2D_BodySour::FocusGridRow(std::int32_t Row) { CG_2D_Body->Cells()->SetFocusedRow(Row); }
QWidget* TDlg_2D_BodySour::GridWidget() const { return CG_2D_Body; }

// Adding stays enabled on an empty list, as it is the way to a first point. Inserting before a
// chosen row is hidden while sorted, since the comparison decides the place.
void TDlg_2D_BodySour::UpdateButtons() {
  const bool points = PointCount() > 0;
  for (QPushButton* b : {BB_Edit, BB_Zrus, BB_Vlozit, BB_Special}) b->setEnabled(points);
  BB_Vlozit->setVisible(!Sorted());
}

// Takes in changes made to the list since SetList.
void TDlg_2D_BodySour::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  RefreshCells();
}

void TDlg_2D_BodySour::PridejClick() {
  ShowNewPointDialog({0, 0}, *this);
  UpdateButtons();
}

// The focused point supplies the starting coordinates, and the new one goes before it. Without a
// valid focused row no dialog opens.
void TDlg_2D_BodySour::VlozitClick() {
  const std::int32_t row = CG_2D_Body->Cells()->FocusedRow();
  if (row >= 0 && row < PointCount()) ShowInsertPointDialog(GetPoint(row), row, *this);
  UpdateButtons();
}

void TDlg_2D_BodySour::EditClick() {
  const std::int32_t row = CG_2D_Body->Cells()->FocusedRow();
  if (row >= 0 && row < PointCount()) ShowEditPointDialog(row, *this);
  UpdateButtons();
}

// Selected rows take precedence; the focused row is used only when none is selected. Either way
// nothing is deleted without a Yes.
void TDlg_2D_BodySour::ZrusClick() {
  if (PointCount() == 0) return;
  if (CG_2D_Body->Rows().LSelectedCount() > 0) {
    if (AppMessageDlg("Odstranit vybrané body?", mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    // From the last, so that the rows still to go keep their numbers.
    for (std::int32_t row = PointCount() - 1; row >= 0; --row)
      if (CG_2D_Body->Rows().LSelected(row)) DeletePoint(row);
  } else {
    const std::int32_t row = CG_2D_Body->Cells()->FocusedRow();
    if (row < 0 || row >= PointCount()) return;
    const TXYPt p = GetPoint(row);
    // One arg call fills both places, X in the first and Y in the second.
    const QString text = QStringLiteral("Odstranit bod: \rX: %1\rY: %2").arg(ThreeDecimals(p.X), ThreeDecimals(p.Y));
    if (AppMessageDlg(text.toStdString(), mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
    DeletePoint(row);
  }
  CG_2D_Body->Rows().SetCount(0);
  RefreshCells();
}

}  // namespace velt::plate
