/*
 * Shows a two-column table of X and Y and returns the row the user picked. The rows come from a
 * polygon if one is given and otherwise from the model's nodes; RowCount and PointAt hide that
 * choice from the grid callbacks. Coordinates are not copied into the grid but read through the
 * callbacks on demand, so the polygon or model must outlive the dialog. VyberStycniku rejects
 * empty sources before the dialog is built.
 */
#include "DS_Dlg_VyberStycniku.h"

#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_DlgSupp.h"
#include "DS_Dlg_1Item.h"
#include "DS_Items.h"
#include "DS_Units.h"
#include "KVMessage.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::plate {

TDlg_DS_VyberStycniku::TDlg_DS_VyberStycniku(QWidget* Parent, const TDSData* Model,
                                             const std::vector<TXYPt>* Polygon)
    : QDialog(Parent), FModel(Model), FPolygon(Polygon) {
  setObjectName(QStringLiteral("Dlg_DS_VyberStycniku"));
  setWindowTitle(Polygon ? QStringLiteral("Výběr bodu polygonu") : QStringLiteral("Výběr styčníku"));
  auto* layout = new QVBoxLayout(this);
  CG_Stycniky = new TCellGrid(this);
  CG_Stycniky->setObjectName(QStringLiteral("CG_Stycniky"));
  CG_Stycniky->SetMode(cmListbox);
  CG_Stycniky->Appereance().SetHeaderRowCount(2);
  CG_Stycniky->SetScrollbars(ssVertical);
  CG_Stycniky->Rows().SetLSelectableAll(false);
  CG_Stycniky->Description().Row0()->SetCaption(QStringLiteral("Číslo"));
  const QString unit = UnitLabelText(LengthUnit());
  // Addresses of the member pointers, so the loop can store each cell it creates: index 0 is X and
  // index 1 is Y.
  TFloatEditCell** cells[2] = {&FC_X, &FC_Y};
  for (int i = 0; i < 2; ++i) {
    auto* c = new TFloatEditCell(CG_Stycniky);
    c->setObjectName(i == 0 ? QStringLiteral("FC_X") : QStringLiteral("FC_Y"));
    QuantityEdit(c->Data(), LengthUnit(), -kHuge, kHuge, false);
    *cells[i] = c;
    TColumn* column = CG_Stycniky->Columns().Add();
    column->SetCell(c);
    column->SetWidth(110);
    // The upper header caption is set once, on the X column with size 2, while the lower header
    // row names each coordinate.
    if (i == 0) {
      column->Header().Row0()->SetCaption(QStringLiteral("Souřadnice"));
      column->Header().Row0()->SetSize(2);
    }
    column->Header().Row1()->SetCaption((i == 0 ? QStringLiteral("X ") : QStringLiteral("Y ")) + unit);
  }
  CG_Stycniky->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Stycniky->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_Stycniky->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    // Guards PointAt, which indexes the source without a check of its own.
    if (Row < 0 || Row >= RowCount()) return;
    const TXYPt p = PointAt(Row);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_Stycniky->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    if (Row < 0 || Row >= RowCount()) return;
    // Polygon points are captioned by their index from 0, nodes by their own Number. A node
    // caption can therefore differ from the row index that VyberStycniku returns.
    if (FPolygon) Caption = QString::number(Row);
    else Caption = QString::number(static_cast<TDSBase*>(FModel->Nodes->GetItem(Row))->Number);
  };
  CG_Stycniky->OnLDblClick = [this](TCustomCellGrid*) { accept(); };
  layout->addWidget(CG_Stycniky, 1);
  QPushButton *ok = nullptr, *cancel = nullptr;
  OkCancelRow(this, layout, ok, cancel, QStringLiteral("&OK"), QStringLiteral("&Storno"));
  // The row count is set after the callbacks are in place, so rows never exist without a source
  // for their data.
  CG_Stycniky->Rows().SetCount(RowCount());
  if (RowCount() > 0) CG_Stycniky->Cells()->SetFocusedRow(0);
  resize(300, 320);
}

// The polygon wins over the model when both are given. With neither, the table is empty.
std::int32_t TDlg_DS_VyberStycniku::RowCount() const {
  if (FPolygon) return static_cast<std::int32_t>(FPolygon->size());
  return FModel ? FModel->Nodes->GetCount() : 0;
}

// Row must be within 0 to RowCount() - 1.
TXYPt TDlg_DS_VyberStycniku::PointAt(std::int32_t Row) const {
  if (FPolygon) return (*FPolygon)[static_cast<std::size_t>(Row)];
  return static_cast<TDSStycnik*>(FModel->Nodes->GetItem(Row))->Point;
}

bool VyberStycniku(std::int32_t& Index, const std::vector<TXYPt>* Polygon) {
  // Set first so that each early return leaves -1 with the caller.
  Index = -1;
  const TDSData* model = DSAdminView() ? DSAdminView()->Model() : nullptr;
  if (Polygon && Polygon->empty()) {
    AppMessageDlg("Polygon není zadán.", mkError, mbOK, 0, -1);
    return false;
  }
  // The model matters only without a polygon; a polygon can be chosen from even when there is no
  // view.
  if (!Polygon && (!model || model->Nodes->GetCount() == 0)) {
    AppMessageDlg("Nejsou zadány žádné styčníky.", mkError, mbOK, 0, -1);
    return false;
  }
  TDlg_DS_VyberStycniku dialog(nullptr, model, Polygon);
  if (dialog.exec() != QDialog::Accepted) return false;
  Index = dialog.CG_Stycniky->Cells()->FocusedRow();
  // OK without a focused row counts as no choice.
  return Index >= 0;
}

}  // namespace velt::plate
