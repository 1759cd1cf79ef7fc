/*
 * Fills and runs the dialog for one point of the structure's face, either adding points in a row
 * or editing an existing one. InitDialog has to come first, because it sets Mode, and for editing
 * also Index, on which the later steps rely. An addition goes from the fields into the panel's row
 * through BB_PridejClick; an edit goes through StorePoint, reached from both accept and Step. In
 * both cases the row is changed first and CheckOverhang then judges the result, so a refused point
 * has to be taken out again. After a stored change the panel is told to recompute and to refresh
 * its rows.
 */
#include "VoviZ_Dlg_1_TvarKce.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_RadaBodu.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TL_ReportValues.h"
#include "VoviZ_Supp.h"
#include "VoviZ_TvarKce.h"
#include "Vovi_Base.h"

#include <QPushButton>

#include <memory>

using namespace velt;

namespace {

// Passed with the number to RaiseInternalError: 2 is an unknown mode, 3 a missing row or a point
// index outside it.
constexpr char kUnit[] = "VoviZ_Dlg_1_TvarKce";

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

QString LengthUnitCaption() { return QString::fromStdString(tl::BracketedUnit(tl::kLengthQuantity)); }

}  // namespace

// Panel is initialised only after the base class, so the field setup handed to the base must not
// use it. That setup takes the depth field first and the abscissa field second.
TVoviZ_Dlg_1TvarKce::TVoviZ_Dlg_1TvarKce(TSubForm_Vovi_TvarKce* APanel)
    : TQLZ_Dlg_1Bod(APanel,
                    {QStringLiteral("TVoviZ_Dlg_1TvarKce"), QStringLiteral("Zadání geometrie kontrukce"),
                     QStringLiteral("Hloubka :"), QStringLiteral("Pořadnice X :"), LengthUnitCaption(),
                     LengthUnitCaption(), false,
                     [](TFloatEdit* Y, TFloatEdit* X) {
                       QuantityEntry(Y, ql_unit::kMainLength,
                                     {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TVoviGeometrie::kHloubkaRange)});
                       QuantityEntry(
                           X, ql_unit::kMainLength,
                           {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TVoviGeometrie::kPoradniceRange)});
                     }}),
      Panel(APanel) {}

void TVoviZ_Dlg_1TvarKce::InitDialog(std::int32_t AMode, double Z, double X, std::int32_t AIndex) {
  Mode = AMode;
  if (Mode == 1) {
    setWindowTitle(QString::fromUtf8("Nový bod"));
    FE_X->SetValue(X);
    FE_Y->SetValue(Z);
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->hide();
    BB_Pridej->show();
    BB_Pridej->setDefault(true);
  } else if (Mode == 2) {
    setWindowTitle(QString::fromUtf8("Editace bodu"));
    TQLRadaBodu* row = Panel->Body();
    if (!row || AIndex < 1 || AIndex > row->GetCount()) RaiseInternalError(kUnit, 3);
    Index = AIndex;
    // The row keeps the depth in X and the abscissa in Y, the reverse of the field names. A point
    // {3.00, -0.50} therefore shows 3.00 in FE_Y and -0.50 in FE_X.
    const TBodRady p = row->GetPoint(Index);
    FE_X->SetValue(p.Y);
    FE_Y->SetValue(p.X);
    Panel->HighlightPoint(Index - 1);
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->show();
    BB_Pridej->hide();
    BB_OK->setDefault(true);
    // With a base index of 1, stepping back is possible from point 3 on, so it never reaches the
    // first point. Step tests the same limits again.
    BB_OK_Predchozi->setEnabled(Index >= row->GetBaseIndex() + 2);
    BB_OK_Dalsi->setEnabled(Index < row->GetLastIndex());
  } else {
    RaiseInternalError(kUnit, 2);
  }
  PlaceButtons();
}

void TVoviZ_Dlg_1TvarKce::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_Y->setFocus();
}

// The abscissa must not grow from one point to the next, though equal values (a vertical face)
// pass. Between neighbours at 0.00 and -1.00 a value of -0.50 is accepted, 0.20 fails against the
// point above and -1.20 against the one below. The end points are tested on one side only, and
// without a valid point there is nothing to refuse.
bool TVoviZ_Dlg_1TvarKce::CheckOverhang() {
  TQLRadaBodu* row = Panel->Body();
  if (!row || Index < 1 || Index > row->GetCount()) return true;
  const double x = FE_X->Value();
  const bool above = Index > row->GetBaseIndex() && x > row->GetPoint(Index - 1).Y;
  const bool below = Index < row->GetLastIndex() && x < row->GetPoint(Index + 1).Y;
  if (!above && !below) return true;
  Error("Konstrukce nemůže být zadána s převisem!");
  FE_X->setFocus();
  return false;
}

void TVoviZ_Dlg_1TvarKce::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  TQLRadaBodu* row = Panel->Body();
  if (!row) return;
  const TXYPt p{FE_Y->Value(), FE_X->Value()};
  std::string msg;
  std::int32_t index = -1, err = 0;
  row->InsertPoint(p, 2, msg, index, err);
  if (err == 2) row->InsertPoint(p, 2, msg, index, err);
  if (err != 0) {
    Error(msg);
    FE_Y->setFocus();
    return;
  }
  // CheckOverhang looks up the neighbours through Index, so the inserted position must be set
  // before the call.
  Index = index;
  if (!CheckOverhang()) {
    row->DeletePointUnchecked(index, err, msg);
    return;
  }
  Panel->CG_GeometrieKce->Rows().SetCount(row->GetCount());
  Panel->FocusRow(index - 1);
  Panel->GeometryChanged();
  Panel->RefreshRows();
  FE_Y->setFocus();
}

bool TVoviZ_Dlg_1TvarKce::StorePoint() {
  TQLRadaBodu* row = Panel->Body();
  if (!row || Index < 1 || Index > row->GetCount()) return true;
  const TXYPt p{FE_Y->Value(), FE_X->Value()};
  // This copy is taken before the move, as it is the only source from which a refused edit can be
  // undone.
  const std::unique_ptr<TQLRadaBodu> kept = row->CloneRow();
  const std::uint8_t state = row->GetPoint(Index).Marks;
  TFloatFormatAttr* format = FE_Y->AttrFormat();
  if (row->GetCount() == 2 &&
      FormatFloatByAttr(format, true, p.X) == FormatFloatByAttr(format, true, row->GetPoint(row->GetBaseIndex()).X)) {
    Error("Nelze zadat vodorovnou konstrukci.\rOpravte zadání!");
    return true;
  }
  bool result = true;
  std::int32_t mode = 0;
  for (;;) {
    std::string msg;
    std::int32_t index = Index, err = -1;
    row->MovePoint(index, p, err, mode, msg);
    // The move can change the point's position in the row, so Index is taken from the returned
    // value. The marks read beforehand are written back, which limits the edit to the coordinates.
    if (err == 0) {
      TBodRady moved = row->GetPoint(index);
      moved.Marks = state;
      row->PutPoint(index, moved);
      Index = index;
      if (CheckOverhang()) {
        Panel->FocusRow(index - 1);
      } else {
        row->Clear();
        for (std::int32_t i = kept->GetBaseIndex(); i <= kept->GetLastIndex(); ++i) {
          const TBodRady q = kept->GetPoint(i);
          row->Add(&q);
        }
        result = false;
        if (Index == 1) Index = 2;
      }
      break;
    }
    if (err == 1) {
      Error(msg);
      break;
    }
    if (err != 2) break;
    // Result 2 leaves the side open: the answer becomes mode 1 (left) or 2 (right) and the move is
    // tried again. Any other answer ends the loop.
    const int answer = AskLeftRight(msg);
    if (answer == kAnswerLeft)
      mode = 1;
    else if (answer == kAnswerRight)
      mode = 2;
    else
      break;
  }
  Panel->GeometryChanged();
  Panel->RefreshRows();
  return result;
}

void TVoviZ_Dlg_1TvarKce::accept() {
  if (!CheckControlsValid(this)) return;
  // Mode 1 has nothing left to store here, because BB_PridejClick has already put its points into
  // the row.
  if (Mode == 2 && !StorePoint()) return;
  QDialog::accept();
}

void TVoviZ_Dlg_1TvarKce::Step(std::int32_t Direction) {
  if (!CheckControlsValid(this)) return;
  TQLRadaBodu* row = Panel->Body();
  if (!row || Index < 1 || Index > row->GetCount()) return;
  const TBodRady p = row->GetPoint(Index);
  const bool changed = ShownDiffers(p.X, p.Y);
  if (changed) StorePoint();
  // Evaluated after StorePoint, since the edit may have changed Index.
  const bool move = Direction > 0 ? Index < row->GetLastIndex() : Index >= row->GetBaseIndex() + 2;
  if (!move) return;
  Index += Direction;
  Panel->FocusRow(Index - 1);
  InitDialog(2, 0.0, 0.0, Index);
}

void TVoviZ_Dlg_1TvarKce::BB_OK_DalsiClick() { Step(1); }
void TVoviZ_Dlg_1TvarKce::BB_OK_PredchoziClick() { Step(-1); }
