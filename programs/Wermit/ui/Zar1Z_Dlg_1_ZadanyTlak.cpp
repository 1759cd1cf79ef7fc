/*
 * Edits the given pressure diagram point by point, carrying values between the two entry fields
 * and the row that the frame's Body() returns. The axes are crossed: FE_Y shows the depth, which
 * is a point's X, and FE_X the pressure, which is its Y. InitDialog has to run first, because it
 * sets the mode, the index and the depth range that the button handlers rely on. After an
 * insertion or a stored edit the document's zero point is computed again, and then the frame's
 * grid and layer are brought up to date.
 */
#include "Zar1Z_Dlg_1_ZadanyTlak.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_RadaBodu.h"
#include "QL_FormSupp.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Zar1Z_StanoveniTlaku.h"
#include "KVBackstop.h"
#include "QL_EditLimits.h"
#include "Zar1Z_Supp.h"
#include "Zar1_Base.h"

#include <QPushButton>

using namespace velt;

namespace {

constexpr char kUnit[] = "Zar1_Dlg_1_ZadanyTlak";

// Inserts or changes through the row's checks: a refusal is shown, a question about the side of a
// second point at one depth is asked with "Vlevo", "Vpravo" and "Storno". Edit runs one attempt in
// a mode and answers the row's error code.
template <class Edit>
bool WithChecks(Edit&& Attempt) {
  // The first attempt runs in mode 0, with no side chosen. If the row answers 2, the user picks a
  // side and the same edit runs again: "Vlevo" repeats it in mode 1, "Vpravo" in mode 2. Code 0
  // ends the loop with success.
  std::int32_t mode = 0;
  for (;;) {
    std::string msg;
    const std::int32_t result = Attempt(mode, msg);
    if (result == 0) return true;
    if (result == 1) {
      AppMessageDlg(msg, mkError, mbOK, 0, -1);
      return false;
    }
    // Codes other than 0, 1 and 2 end the attempt without a message.
    if (result != 2) return false;
    const int answer = AskLeftRight(msg);
    if (answer == kAnswerLeft)
      mode = 1;
    else if (answer == kAnswerRight)
      mode = 2;
    else
      return false;
  }
}

}  // namespace

TZar1Z_Dlg_1ZadanyTlak::TZar1Z_Dlg_1ZadanyTlak(TSubForm_StanoveniTlaku* AFrame)
    : TQLZ_Dlg_1Bod(
          AFrame, {QStringLiteral("TZar1Z_Dlg_1ZadanyTlak"), QStringLiteral("Zadaný tlak"), QStringLiteral("Hloubka :"),
                   QStringLiteral("Hodnota tlaku :"), wermit::BracketedUnit(wermit::kLength),
                   wermit::BracketedUnit(wermit::kPressure), true,
                   [](TFloatEdit* Y, TFloatEdit* X) {
                     // A depth below the top; the pit's depth bounds it once it opens.
                     QuantityEntry(Y, wermit::kLength,
                                   {.Places = 11, .DecPlaces = 2, .Range = FieldRange(kZar1HloubkaRange)});
                     // Pressures may be negative, as this range is symmetric about 0. It stays as
                     // set here, while InitDialog replaces the depth range.
                     QuantityEntry(
                         X, wermit::kPressure,
                         {.Places = 11, .DecPlaces = 2, .Range = FieldRange(kZar1TlakRange)});
                   }}),
      Frame(AFrame) {}

void TZar1Z_Dlg_1ZadanyTlak::InitDialog(std::int32_t AMode, double Depth, double Pressure, std::int32_t AIndex) {
  TQLRadaBodu* body = Frame->Body();
  if (AMode != 1 && AMode != 2) RaiseInternalError(kUnit, 2);
  if (!body) return;
  Mode = AMode;
  const TZar1Geometrie& g = Frame->Document->GetGeometrie();
  // The deepest point allowed lies at the zero point, h + u: with h = 6.0 m and u = 0.5 m the
  // field takes 0 to 6.5 m. Storing a point computes u again, so the bound is read afresh at each
  // call.
  QuantityEntry(FE_Y, wermit::kLength,
                {.KeepFormat = true, .Range = TFieldRange{0, g.HloubkaJamy + g.HloubkaNulovehoBodu}});
  if (Mode == 1) {
    setWindowTitle(QStringLiteral("Nový bod"));
    FE_X->SetValue(Pressure);
    FE_Y->SetValue(Depth);
    FE_Y->setEnabled(true);
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->hide();
    BB_Pridej->show();
    BB_Pridej->setDefault(true);
  } else {
    setWindowTitle(QStringLiteral("Editace bodu"));
    // Index counts from the row's base index; one outside the row is internal error 3.
    if (AIndex < body->GetBaseIndex() || AIndex > body->GetLastIndex()) RaiseInternalError(kUnit, 3);
    Index = AIndex;
    const TBodRady p = body->GetPoint(Index);
    FE_Y->SetValue(p.X);
    FE_X->SetValue(p.Y);
    // The ends keep their depths.
    FE_Y->setEnabled(Index != body->GetBaseIndex() && Index != body->GetLastIndex());
    for (QPushButton* b : {BB_OK, BB_OK_Dalsi, BB_OK_Predchozi}) b->show();
    BB_Pridej->hide();
    BB_OK->setDefault(true);
    BB_OK_Predchozi->setEnabled(Index > body->GetBaseIndex());
    BB_OK_Dalsi->setEnabled(Index < body->GetLastIndex());
  }
  PlaceButtons();
}

// An end point has its depth field disabled by InitDialog, so the focus then goes to the pressure.
void TZar1Z_Dlg_1ZadanyTlak::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  (FE_Y->isEnabled() && FE_Y->isVisible() ? FE_Y : FE_X)->setFocus();
}

void TZar1Z_Dlg_1ZadanyTlak::BB_PridejClick() {
  TQLRadaBodu* body = Frame->Body();
  if (!body || !CheckControlsValid(this)) return;
  const TXYPt p{FE_Y->Value(), FE_X->Value()};
  std::int32_t index = -1;
  // This Mode is the side chosen in WithChecks and hides the dialog's own Mode. InsertPoint
  // reports the new point's place through index.
  const bool done = WithChecks([&](std::int32_t Mode, std::string& Msg) {
    std::int32_t err = 0;
    body->InsertPoint(p, Mode, Msg, index, err);
    return err;
  });
  Frame->Document->UpdateZeroPoint();
  Frame->CG_Tlak->Rows().SetCount(body->GetCount());
  // Grid rows count from 0 and the row's points from its base index, so with base 1 point 3 is
  // grid row 2. The grid gets its new count first, so that the added row exists when it takes the
  // focus.
  if (done) Frame->CG_Tlak->Cells()->SetFocusedRow(index - body->GetBaseIndex());
  Frame->RedrawLayer();
  Frame->RefreshRows();
  FE_Y->setFocus();
}

bool TZar1Z_Dlg_1ZadanyTlak::StorePoint() {
  TQLRadaBodu* body = Frame->Body();
  if (!body || Index < body->GetBaseIndex() || Index > body->GetLastIndex()) return false;
  const TXYPt p{FE_Y->Value(), FE_X->Value()};
  bool done = true;
  if (Index == body->GetBaseIndex() || Index == body->GetLastIndex()) {
    // An end keeps its depth: only its pressure changes.
    TBodRady point = body->GetPoint(Index);
    point.Y = p.Y;
    body->PutPoint(Index, point);
  } else {
    // The entered point p carries only depth and pressure, so the marks are kept aside and written
    // back after the move.
    const std::uint8_t marks = body->GetPoint(Index).Marks;
    std::int32_t index = Index;
    done = WithChecks([&](std::int32_t Mode, std::string& Msg) {
      std::int32_t err = 0;
      // Each attempt starts from the point's own index, whatever an earlier attempt left in this
      // variable. After success it is where the point now stands, and Index follows it.
      index = Index;
      body->MovePoint(index, p, err, Mode, Msg);
      return err;
    });
    if (done) {
      TBodRady point = body->GetPoint(index);
      point.Marks = marks;
      body->PutPoint(index, point);
      Index = index;
      Frame->CG_Tlak->Cells()->SetFocusedRow(index - body->GetBaseIndex());
    }
  }
  Frame->Document->UpdateZeroPoint();
  Frame->CG_Tlak->Rows().SetCount(body->GetCount());
  Frame->RedrawLayer();
  Frame->RefreshRows();
  return done;
}

void TZar1Z_Dlg_1ZadanyTlak::accept() {
  if (!CheckControlsValid(this)) return;
  // In mode 1 accepting adds nothing; points enter the row through BB_PridejClick.
  if (Mode == 2) StorePoint();
  QDialog::accept();
}

void TZar1Z_Dlg_1ZadanyTlak::Step(std::int32_t Direction) {
  TQLRadaBodu* body = Frame->Body();
  if (!body || !CheckControlsValid(this)) return;
  if (Index < body->GetBaseIndex() || Index > body->GetLastIndex()) return;
  const TBodRady p = body->GetPoint(Index);
  if (ShownDiffers(p.X, p.Y)) StorePoint();
  // Tested after StorePoint, which can change Index. In a row from 1 to 5, a step of +1 at point 5
  // or of -1 at point 1 stays put.
  const bool move = Direction > 0 ? Index < body->GetLastIndex() : Index > body->GetBaseIndex();
  if (!move) return;
  Index += Direction;
  Frame->CG_Tlak->Cells()->SetFocusedRow(Index - body->GetBaseIndex());
  // Mode 2 reads the point from the row and ignores the two zeros. The call also renews the depth
  // range and the state of the step buttons.
  InitDialog(2, 0, 0, Index);
}

void TZar1Z_Dlg_1ZadanyTlak::BB_OK_DalsiClick() { Step(1); }
void TZar1Z_Dlg_1ZadanyTlak::BB_OK_PredchoziClick() { Step(-1); }
