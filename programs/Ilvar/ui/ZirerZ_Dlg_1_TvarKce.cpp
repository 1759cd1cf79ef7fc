/*
 * Edits single points of the panel's shape row and holds no copy of the row itself. Init fills the
 * fields; BB_PridejClick goes through the panel's InsertPoint, while OK and the two stepping
 * buttons reach ApplyEdit, which moves the current point. Index counts points from 1 and the
 * panel's rows count from 0, so the panel is passed Index - 1. The row keeps the depth in a
 * point's X and the abscissa in its Y, the reverse of the names FE_Y and FE_X. Init comes before
 * the button handlers, as it sets the Mode and Index they work with.
 */
#include "ZirerZ_Dlg_1_TvarKce.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_RadaBodu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TL_ReportValues.h"
#include "ZirerZ_TvarKce.h"
#include "Zirer_Base.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace velt;

namespace {

constexpr char kUnit[] = "ZirerZ_Dlg_1_TvarKce";

QString LengthUnitCaption() { return QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity)); }

}  // namespace

TZirerZ_Dlg_1TvarKce::TZirerZ_Dlg_1TvarKce(TSubForm_Zirer_TvarKce* APanel)
    : TQLZ_Dlg_1Bod(
          APanel,
          {QStringLiteral("TZirerZ_Dlg_1TvarKce"), QStringLiteral("Zadání geometrie kontrukce"),
           QStringLiteral("Hloubka :"), QStringLiteral("Pořadnice X :"), LengthUnitCaption(), LengthUnitCaption(), true,
           [](TFloatEdit* Y, TFloatEdit* X) {
             // A depth below the top, an abscissa either way.
             QuantityEntry(Y, ql_unit::kMainLength, {.DecPlaces = 2, .Range = TZirerBase::kHloubkaRange});
             QuantityEntry(X, ql_unit::kMainLength, {.DecPlaces = 2, .Range = TZirerBase::kPoradniceRange});
             X->AttrRange()->SetAllowEmpty(false);
           }}),
      Panel(APanel) {}

void TZirerZ_Dlg_1TvarKce::Init(std::int32_t AMode, double Z, double X, std::int32_t AIndex) {
  Mode = AMode;
  if (Mode == 1) {
    setWindowTitle(QStringLiteral("Nový bod"));
    FE_X->SetValue(X);
    FE_Y->SetValue(Z);
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->hide();
    BB_Pridej->show();
    BB_Pridej->setDefault(true);
  } else if (Mode == 2) {
    setWindowTitle(QStringLiteral("Editace bodu"));
    TQLRadaBodu* row = Panel->Shape();
    if (!row || AIndex < 1 || AIndex > row->GetCount()) RaiseInternalError(kUnit, 3);
    Index = AIndex;
    const TBodRady p = row->GetPoint(Index);
    FE_X->SetValue(p.Y);
    FE_Y->SetValue(p.X);
    Panel->SetCurrentPoint(Index - 1);
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->show();
    BB_Pridej->hide();
    BB_OK->setDefault(true);
    // Stepping back stops at the point after the base: with base index 1 the button is off at
    // point 2 and on at point 3. Step applies the same limits.
    BB_OK_Predchozi->setEnabled(Index > row->GetBaseIndex() + 1);
    BB_OK_Dalsi->setEnabled(Index < row->GetLastIndex());
  } else {
    RaiseInternalError(kUnit, 2);
  }
  PlaceButtons();
}

void TZirerZ_Dlg_1TvarKce::resizeEvent(QResizeEvent* Event) {
  QDialog::resizeEvent(Event);
  PlaceButtons();
}

void TZirerZ_Dlg_1TvarKce::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_Y->setFocus();
}

void TZirerZ_Dlg_1TvarKce::BB_PridejClick() {
  // InsertPoint returns true only when a document is bound, so Panel->Document needs no test of
  // its own here. The dialog stays open either way, ready for the next depth.
  if (CheckControlsValid(this) && Panel->InsertPoint(FE_Y->Value(), FE_X->Value())) {
    Panel->Document->InvalidateResults();
    Panel->RedrawLayer();
    Panel->RefreshRows();
  }
  FE_Y->setFocus();
}

bool TZirerZ_Dlg_1TvarKce::ApplyEdit() {
  TQLRadaBodu* row = Panel->Shape();
  if (!row || Index < 1 || Index > row->GetCount()) return false;
  const double z = FE_Y->Value(), x = FE_X->Value();
  // MovePoint is given coordinates only, so the point's state is read before the move and put back
  // at the index the point has afterwards.
  const std::uint8_t state = TvarKceState(*row, Index);
  // Two points at one depth would leave a horizontal structure with no height.
  if (row->GetCount() == 2 && FormatFloatByAttr(FE_Y->AttrFormat(), true, z) ==
                                  FormatFloatByAttr(FE_Y->AttrFormat(), true, row->GetPoint(1).X)) {
    AppMessageDlg("Nelze zadat vodorovnou konstrukci.", mkError, mbOK, 0, -1);
    return false;
  }
  if (Panel->Layer) Panel->Layer->Invalidate();
  bool done = false;
  std::int32_t mode = 0;
  // The first try uses mode 0. Result 2 is a question: the answer left tries again with mode 1,
  // right with mode 2, and any other answer leaves the loop with done still false. Each round
  // starts again from the stored Index, which is replaced only on success.
  for (;;) {
    std::string msg;
    std::int32_t index = Index, result = -1;
    row->MovePoint(index, TXYPt{z, x}, result, mode, msg);
    if (result == 0) {
      SetTvarKceState(*row, index, state);
      Index = index;
      Panel->FocusRow(index - 1);
      done = true;
      break;
    }
    if (result == 1) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      break;
    }
    if (result != 2) break;
    const int answer = AskLeftRight(msg);
    if (answer == kAnswerLeft)
      mode = 1;
    else if (answer == kAnswerRight)
      mode = 2;
    else
      break;
  }
  Panel->Document->InvalidateResults();
  Panel->RedrawLayer();
  Panel->RefreshRows();
  return done;
}

void TZirerZ_Dlg_1TvarKce::accept() {
  if (!CheckControlsValid(this)) return;
  if (Mode == 2) ApplyEdit();
  QDialog::accept();
}

void TZirerZ_Dlg_1TvarKce::Step(std::int32_t Direction) {
  if (!CheckControlsValid(this)) return;
  TQLRadaBodu* row = Panel->Shape();
  if (!row || Index < 1 || Index > row->GetCount()) return;
  const TBodRady p = row->GetPoint(Index);
  // An unchanged point skips ApplyEdit, which would drop the results even for the same position.
  // The edit precedes the limit test because it can change Index: if point 3 ends up as point 4,
  // the next one is 5.
  if (ShownDiffers(p.X, p.Y)) ApplyEdit();
  const bool move = Direction > 0 ? Index < row->GetLastIndex() : Index > row->GetBaseIndex() + 1;
  if (!move) return;
  Index += Direction;
  Panel->FocusRow(Index - 1);
  Init(2, 0.0, 0.0, Index);
}

void TZirerZ_Dlg_1TvarKce::BB_OK_DalsiClick() { Step(1); }
void TZirerZ_Dlg_1TvarKce::BB_OK_PredchoziClick() { Step(-1); }
