/*
 * Edits the points of the table that the water panel's frame gives as its current row. Setup
 * chooses the mode, limits, values and visible buttons; then AddPoint, or StoreEdit by way of Step
 * and done, writes the fields into the table. Both writers repeat the table's own insert or move
 * until it succeeds, is refused, or the user gives up the left-or-right question. They then bring
 * the grid, the stage and the drawn layer up to date, so the frame must outlive the dialog.
 */
#include "TLZ_Dlg_1Voda_Tlak.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_RadaBodu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TLZ_Voda.h"
#include "TL_Base.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

#include <cmath>

using namespace velt;

namespace {

constexpr char kUnit[] = "TLZ_Dlg_1Voda_Tlak";
TVodaTlakDialogHook g_hook;

}  // namespace

void SetVodaTlakDialogHook(TVodaTlakDialogHook Hook) { g_hook = std::move(Hook); }

TQL_Dlg_1VodaTlak::TQL_Dlg_1VodaTlak(TSubForm_Voda* AFrame, QWidget* Parent) : QDialog(Parent), Frame(AFrame) {
  setObjectName(QStringLiteral("QL_Dlg_1VodaTlak"));
  setFixedSize(330, 110);
  auto row = [this](const char* Caption, int Top, int Quantity, TFloatEdit*& Edit) {
    auto* l = new QLabel(QString::fromUtf8(Caption), this);
    l->setGeometry(10, Top + 3, 100, 17);
    Edit = new TFloatEdit(this);
    Edit->setGeometry(112, Top, 80, 21);
    Edit->AttrFormat()->SetPlaces(11);
    Edit->AttrFormat()->SetDecPlaces(2);
    auto* u = new QLabel(this);
    u->setGeometry(196, Top + 3, 40, 17);
    // Pressure gets a lower limit of 0 here and the depth a provisional range, which SetDepthRange
    // replaces at each Setup.
    const TFieldRange range = Quantity == ql_unit::kStress ? AtLeast(0) : TFieldRange{0, kMaxFieldLength};
    QuantityEntry(Edit, Quantity, {.UnitLabel = u, .Range = range});
    Edit->SetExitChecks(ecFormat | ecRange);
  };
  row("Hloubka :", 10, ql_unit::kMainLength, FE_Hloubka);
  row("Hodnota tlaku :", 36, ql_unit::kStress, FE_Tlak);
  auto button = [this](const char* Caption) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), this);
    b->resize(75, 25);
    b->move(0, 76);
    return b;
  };
  BB_Pridej = button("&Přidej");
  BB_OK = button("&OK");
  BB_OK->setDefault(true);
  BB_OK_Dalsi = button("OK +");
  BB_OK_Predchozi = button("OK +");
  // The two step buttons share their caption; the arrow on the right says which way they go.
  BB_OK_Dalsi->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  BB_OK_Predchozi->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  for (QPushButton* b : {BB_OK_Dalsi, BB_OK_Predchozi}) b->setLayoutDirection(Qt::RightToLeft);
  BB_Storno = button("&Storno");
  BB_OK_Predchozi->move(5, 76);
  BB_OK_Dalsi->move(85, 76);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { AddPoint(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { Step(+1); });
  connect(BB_OK_Predchozi, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

TQLRadaBodu& TQL_Dlg_1VodaTlak::Row() const { return Frame->CurrentRow(2); }

// Mode has to be stored first, since SetDepthRange decides by it. Mode 1 takes Depth and Pressure
// and leaves Index alone; mode 2 ignores both and reads the point from the table. Step calls this
// again for the neighbouring point, so everything done here must bear repeating.
void TQL_Dlg_1VodaTlak::Setup(std::int32_t AMode, double Depth, double Pressure, std::int32_t AIndex) {
  Mode = AMode;
  if (Mode != 1 && Mode != 2) RaiseInternalError(kUnit, 12);
  setWindowTitle(QString::fromUtf8(Mode == 1 ? "Nové napětí" : "Editace napětí"));
  SetDepthRange();
  // The right-hand buttons are placed from the window's edge: at a width of 330, Storno lands at
  // 330 - 75 - 5 = 250 and the button beside it at 250 - 5 - 75 = 170.
  BB_Storno->move(width() - BB_Storno->width() - 5, BB_Storno->y());
  if (Mode == 1) {
    FE_Hloubka->SetValue(Depth);
    FE_Tlak->SetValue(Pressure);
    BB_OK_Dalsi->hide();
    BB_OK_Predchozi->hide();
    BB_OK->hide();
    BB_Pridej->show();
    BB_Pridej->move(BB_Storno->x() - 5 - BB_Pridej->width(), BB_Storno->y());
    return;
  }
  Index = AIndex;
  const TQLRadaBodu& row = Row();
  // The end points keep their depths: the table always spans the structure.
  FE_Hloubka->setEnabled(Index != row.GetBaseIndex() && Index != row.GetLastIndex());
  FE_Hloubka->SetValue(row.GetPoint(Index).X);
  FE_Tlak->SetValue(row.GetPoint(Index).Y);
  BB_OK_Dalsi->show();
  BB_OK_Predchozi->show();
  BB_OK->show();
  BB_Pridej->hide();
  BB_OK->move(BB_Storno->x() - BB_OK->width() - 5, BB_Storno->y());
  UpdateStepButtons();
}

// A new point may lie deeper than the last one, up to kMaxFieldLength, while an edited point may
// not pass the last point's depth. An empty table in mode 2 has no such depth and raises an
// internal error.
void TQL_Dlg_1VodaTlak::SetDepthRange() {
  FE_Hloubka->AttrRange()->SetMin(0);
  if (Mode == 1) {
    FE_Hloubka->AttrRange()->SetMax(kMaxFieldLength);
  } else if (Mode == 2) {
    const TQLRadaBodu& row = Row();
    if (row.GetCount() == 0) RaiseInternalError(kUnit, 17);
    FE_Hloubka->AttrRange()->SetMax(row.GetPoint(row.GetLastIndex()).X);
  } else {
    RaiseInternalError(kUnit, 15);
  }
}

void TQL_Dlg_1VodaTlak::UpdateStepButtons() {
  if (Mode != 2) return;
  const TQLRadaBodu& row = Row();
  BB_OK_Predchozi->setEnabled(Index > row.GetBaseIndex());
  BB_OK_Dalsi->setEnabled(Index < row.GetLastIndex());
}

// Each pass reads err from InsertPoint: 0 is stored, 1 is refused with a message, and other values
// ask whether the point goes left or right. An answer sets side to 1 or 2 and leaves msg filled,
// which is what repeats the loop; the other outcomes clear msg and end it. The result is true only
// when err was 0.
bool TQL_Dlg_1VodaTlak::AddPoint() {
  if (!CheckControlsValid(this)) return false;
  const TXYPt point{FE_Hloubka->Value(), FE_Tlak->Value()};
  if (LayerVoda) LayerVoda->Invalidate();
  TQLRadaBodu& row = Row();
  std::int32_t side = 0, index = 0, err = 0;
  std::string msg;
  bool added = false;
  do {
    msg.clear();
    row.InsertPoint(point, side, msg, index, err);
    if (err == 0) {
      added = true;
      msg.clear();
      // The grid gets its new row before the focus moves there. Table indices start at the base
      // index and grid rows at 0, so index 3 with base 1 is grid row 2.
      Frame->CG_VodaTlak->Rows().Add();
      Frame->CG_VodaTlak->Cells()->SetFocusedRow(index - row.GetBaseIndex());
      Frame->Document->StructureChanged();
      Frame->SetRowCount();
    } else if (err == 1) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      msg.clear();
    } else {
      switch (AskLeftRight(msg)) {
        case kAnswerLeft: side = 1; break;
        case kAnswerRight: side = 2; break;
        default: msg.clear(); break;
      }
    }
  } while (!msg.empty());
  Frame->RefreshRows();
  Frame->Document->GetAktFaze()->StructureChanged();
  Frame->SetRowCount();
  if (LayerVoda) LayerVoda->Refresh();
  FE_Hloubka->setFocus();
  return added;
}

void TQL_Dlg_1VodaTlak::StoreEdit() {
  if (LayerVoda) LayerVoda->Invalidate();
  const TXYPt point{FE_Hloubka->Value(), FE_Tlak->Value()};
  TQLRadaBodu& row = Row();
  std::int32_t side = 0, err = 0;
  std::string msg;
  do {
    msg.clear();
    // MovePoint gets a copy, so Index changes only after a successful move and a repeated try
    // starts from the same point.
    std::int32_t index = Index;
    row.MovePoint(index, point, err, side, msg);
    if (err == 0) {
      Index = index;
      msg.clear();
      Frame->CG_VodaTlak->Cells()->SetFocusedRow(index - row.GetBaseIndex());
    } else if (err == 1) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      msg.clear();
    } else {
      switch (AskLeftRight(msg)) {
        case kAnswerLeft: side = 1; break;
        case kAnswerRight: side = 2; break;
        default: msg.clear(); break;
      }
    }
  } while (!msg.empty());
  if (LayerVoda) LayerVoda->Refresh();
  Frame->Document->GetAktFaze()->StructureChanged();
  Frame->SetRowCount();
  Frame->RefreshRows();
}

void TQL_Dlg_1VodaTlak::Step(int Direction) {
  if (!CheckControlsValid(this)) return;
  const TQLRadaBodu& row = Row();
  const TBodRady stored = row.GetPoint(Index);
  // Differences up to 1e-6 count as unchanged: 2.5000001 against a stored 2.5 writes nothing, 2.51
  // does.
  if (std::fabs(FE_Hloubka->Value() - stored.X) > 1e-6 || std::fabs(FE_Tlak->Value() - stored.Y) > 1e-6) StoreEdit();
  // Index is read after StoreEdit, which may have given the moved point a new index.
  const std::int32_t next = Index + Direction;
  if (next < row.GetBaseIndex() || next > row.GetLastIndex()) return;
  Index = next;
  Frame->CG_VodaTlak->Cells()->SetFocusedRow(Index - row.GetBaseIndex());
  Setup(2, 0, 0, Index);
}

// QDialog's accept and reject come through here too, so Esc takes the same path as the buttons.
// Returning before the base call keeps the dialog open while a field is invalid. Accepting in mode
// 1 only checks the fields; storing there is left to AddPoint.
void TQL_Dlg_1VodaTlak::done(int Result) {
  if (Result == QDialog::Accepted) {
    if (!CheckControlsValid(this)) return;
    if (Mode == 2) StoreEdit();
  }
  QDialog::done(Result);
}

namespace {

bool Run(TQL_Dlg_1VodaTlak& Dialog, TSubForm_Voda* Frame) {
  const QWidget* grid = Frame->CG_VodaTlak;
  PlaceFormAtPoint(&Dialog, grid->mapToGlobal(QPoint(0, grid->height())), grid->mapToGlobal(QPoint(0, 0)));
  // The hook has to finish the dialog itself, because result() stays at 0, which is Rejected,
  // until done sets it.
  if (g_hook) {
    g_hook(Dialog);
    return Dialog.result() == QDialog::Accepted;
  }
  return Dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool ShowNewPressureDialog(double Depth, double Pressure, TSubForm_Voda* Frame) {
  TQL_Dlg_1VodaTlak dialog(Frame, Frame);
  dialog.Setup(1, Depth, Pressure, 0);
  return Run(dialog, Frame);
}

bool ShowEditPressureDialog(std::int32_t Index, TSubForm_Voda* Frame) {
  TQL_Dlg_1VodaTlak dialog(Frame, Frame);
  dialog.Index = Index;
  dialog.Setup(2, 0, 0, Index);
  return Run(dialog, Frame);
}
