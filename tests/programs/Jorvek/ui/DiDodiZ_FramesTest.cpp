// The rock-slope input and analysis frames inside the main window: the slip surface and its
// blocks and dividing planes, the block dialog's rows, the rock wedge's edits and drawing, the
// two analysis frames that re-run their case on every change, and the printout's areas and lines.

#include "DiDodiTisk.h"
#include "DiDodiZ_BlokyParam.h"
#include "DiDodiZ_BlokyTvar.h"
#include "DiDodiZ_SkalniBlok.h"
#include "DiDodiZ_Vypocet.h"
#include "JorvekWindow.h"
#include "MemVystup.h"
#include "QLZ_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace velt;
using namespace velt::didodi;
using namespace jorvektest;

// Multiplying an angle in degrees by this gives radians for the cmath functions, so 30 * kDeg is
// about 0.5236.
constexpr double kDeg = std::numbers::pi / 180;

// The plane slip of one block (0, 0)-(20, 10) under the crest (10, 10): area 50 m2, unit weight 20,
// c 10 kPa and phi 30 degrees on the slip plane, nothing else acting.
double PlaneFactor() {
  // The slip plane falls 10 over 20, so a is about 26.57 degrees and l about 22.36. The weight per
  // metre is area times unit weight, 1000 kN.
  const double a = std::atan2(10.0, 20.0), l = std::sqrt(500.0), w = 50 * 20.0;
  // Resisting over driving force: cohesion gives 223.6 and friction 516.4, against a driving
  // component of 447.2, so the factor is about 1.6547.
  return (10 * l + w * std::cos(a) * std::tan(30 * kDeg)) / (w * std::sin(a));
}

// Copies the lines out through the interface's out-parameters, so that two printouts can be
// compared as plain vectors. Indices run from 0, and a count of 0 gives an empty vector.
std::vector<std::string> ListLines(report::IVeltStringList* Lines) {
  std::vector<std::string> out;
  std::int32_t n = 0;
  Lines->GetCount(&n);
  for (std::int32_t i = 0; i < n; ++i) {
    std::string s;
    Lines->GetLine(i, &s);
    out.push_back(s);
  }
  return out;
}

TEST(DiDodiBlockShape, ASurfaceOfNPointsGivesItsAnglesAndBlocksWithItsEndsOnTheTerrain) {
  Window w(Slope());
  MessageLog log;
  // The state is set by hand, without a run, only so that the reset to 0 after the surface is
  // stored can be seen.
  SlipCase(w.Faze()).Stav = 2;
  auto* f = w.Open<TSubForm_BlokyTvar>(kModeBlokyTvar);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->TB_Nahradit->text(), QStringLiteral("Zadat"));
  f->SetMode(1);
  // This point stays in the row after the refusal below. The three points added later therefore
  // make a surface of four, and the frame stays in entry mode 1 until OK succeeds.
  f->RadaBodu->AddPoint(TXYPt{1, -3});
  f->RadaBodu->OKClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Smyková plocha musí mít minimálně dva body!");
  EXPECT_EQ(f->Mode, 1);
  for (TXYPt p : {TXYPt{7, 2}, TXYPt{13, 6}, TXYPt{19, 0}}) f->RadaBodu->AddPoint(p);
  f->RadaBodu->OKClick();
  EXPECT_EQ(f->Mode, 0);
  const TDiDodiBlokList& blocks = w.Faze().GetBloky();
  const TQLRadaBodu& slip = blocks.GetSmykovaPlocha();
  ASSERT_EQ(slip.GetCount(), 4);
  // The ends lie on the terrain whatever was entered: y = x up to the crest, 10 beyond it.
  EXPECT_DOUBLE_EQ(slip.GetY(slip.GetBaseIndex()), 1);
  // The entered y of 0 at x = 19 is lifted to the crest at 10, just as the first point's -3 at x =
  // 1 became 1. The inner point checked next keeps its entered 2.
  EXPECT_DOUBLE_EQ(slip.GetY(slip.GetLastIndex()), 10);
  EXPECT_DOUBLE_EQ(slip.GetY(slip.GetBaseIndex() + 1), 2);
  // Only inner points carry a dividing plane: four points give two angles and three blocks.
  EXPECT_EQ(f->CG_Uhly->Rows().Count(), 2);
  EXPECT_EQ(blocks.GetUhlySpar().GetCount(), 2);
  EXPECT_EQ(blocks.GetCount(), 3);
  EXPECT_EQ(SlipCase(w.Faze()).Stav, 0);
  EXPECT_EQ(f->TB_Nahradit->text(), QStringLiteral("Nahradit"));
  // The layer draws the surface also while it is inactive; the row in entry only while active.
  EXPECT_EQ(w.Form->LayerBlokyTvar->GetItemCount(), 2);
  w.Form->ModeClick(kModeKotvy);
  EXPECT_EQ(w.Form->LayerBlokyTvar->GetItemCount(), 1);
}

// Checks the angle cell and the recutting separately: the cell's checks are asked directly with
// typed text, while the new angle is stored through SetAngle, without going through the cell.
TEST(DiDodiBlockShape, AnAngleOutsideItsRangeCannotLeaveTheCellAndAValidOneCutsTheBlocksAgain) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{1, 1}, {10, 4}, {19, 10}});
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_BlokyTvar>(kModeBlokyTvar);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->CG_Uhly->Rows().Count(), 1);
  struct Case {
    const char* Text;
    bool Leaves;
  };
  // Both limits, -45 and 45, belong to the allowed range; 45.5 is just outside it. The closing 20
  // shows that a refused text does not block a later valid one.
  for (const Case c : {Case{"-45", true}, Case{"45", true}, Case{"45.5", false}, Case{"-60", false}, Case{"20", true}}) {
    f->FC_Uhel->Data()->setText(QString::fromUtf8(c.Text));
    EXPECT_EQ(f->FC_Uhel->Data()->PassesChecks(ecFormat | ecRange), c.Leaves) << c.Text;
  }
  // Kept by value, because SetAngle below changes the stored block and a reference would show the
  // new length.
  const double before = Block(w.Faze(), 1).DelkaSpary;
  SlipCase(w.Faze()).Stav = 2;
  f->SetAngle(0, 20);
  // The joint from (10, 4) leans 20 degrees to the right: it meets the crest y = 10 beyond x = 10
  // after t cos 20 = 6.
  const double t = 6 / std::cos(20 * kDeg);
  // The joint starts at y = 4 and the crest is at 10, so t = 6 / cos 20, about 6.385. It ends at x
  // = 10 + 6 tan 20, about 12.18, well within the crest.
  EXPECT_NEAR(Block(w.Faze(), 1).DelkaSpary, t, 1e-9);
  EXPECT_NE(Block(w.Faze(), 1).DelkaSpary, before);
  EXPECT_EQ(SlipCase(w.Faze()).Stav, 0);
}

// Which rows the dialog shows depends on the block's place in the slope. The dialogs here are
// never shown on screen, so the test asks isVisibleTo the dialog; isVisible would be false for
// each widget.
TEST(DiDodiBlockParameters, TheDialogShowsTheRowsOfItsBlock) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_BlokyParam>(kModeBlokyParam);
  ASSERT_NE(f, nullptr);
  {
    // One block on a plane surface: the tension crack, no inner surface.
    TDiDodi_Dlg_1_Blok d(f, f, 0);
    // The dialog takes the block's index from 0, while Block counts from 1, so index 0 goes with
    // block 1 and gives the title "Editace bloku 1".
    d.LoadBlokWorkCopy(&Block(w.Faze(), 1));
    d.Setup(2);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Editace bloku 1"));
    EXPECT_TRUE(d.CB_TlakVodyNaTrhline->isVisibleTo(&d));
    EXPECT_FALSE(d.CB_VodaMeziBloky->isVisibleTo(&d));
    EXPECT_FALSE(d.FE_SoudrzNaVnitrni->isVisibleTo(&d));
  }
  // Four points give three blocks. The frame was opened over the single block, so it is refreshed
  // before its grid and dialogs are used with the new ones.
  SetSlipSurface(w.Faze(), {{1, 1}, {7, 3}, {13, 5}, {19, 10}});
  f->Refresh();
  // The first and the last block are the two opposite cases: one has a joint to a next block and
  // no tension crack, the other a tension crack and no such joint.
  for (const int i : {0, 2}) {
    SCOPED_TRACE(i);
    TDiDodi_Dlg_1_Blok d(f, f, i);
    d.LoadBlokWorkCopy(&Block(w.Faze(), i + 1));
    d.Setup(2);
    const bool last = i == 2;
    // The tension crack lies behind the top block, the last one on this rising surface.
    EXPECT_EQ(d.CB_TlakVodyNaTrhline->isVisibleTo(&d), last);
    EXPECT_EQ(d.FE_TlakVodyNaTrhline->isVisibleTo(&d), last);
    // The casts bring the different widget classes to one pointer type, which the braced list
    // needs to be deduced.
    for (QWidget* inner : {static_cast<QWidget*>(d.CB_VodaMeziBloky), static_cast<QWidget*>(d.FE_SoudrzNaVnitrni),
                           static_cast<QWidget*>(d.FE_UhelVnitTreniNaVnitrni),
                           static_cast<QWidget*>(d.FE_TlakVodyNaVnitrni), static_cast<QWidget*>(d.LA_DelkaVnitrni)})
      EXPECT_EQ(inner->isVisibleTo(&d), !last) << inner->objectName().toStdString();
  }
  // The grid leaves the last block's inner columns empty.
  TCell* cell = f->LC_Cells[2];
  // Both reads go to the last block's row and the same cell object. The first leaves a text in it,
  // so the empty caption after the second shows that the handler clears the cell instead of
  // leaving the previous column's value.
  f->CG_Bloky->OnDataRead(f->CG_Bloky, 0, 2, cell);
  EXPECT_FALSE(f->LC_Cells[2]->Caption.isEmpty());
  f->CG_Bloky->OnDataRead(f->CG_Bloky, 2, 2, cell);
  EXPECT_TRUE(f->LC_Cells[2]->Caption.isEmpty());
  EXPECT_TRUE(f->BB_Editovat->isEnabled());
}

// Follows one water force through the dialog: the check box governs whether the force acts, and
// the number behind it survives being switched off, both in the edit and in the stored block.
TEST(DiDodiBlockParameters, AnUncheckedWaterForceEmptiesItsEditAndOkStoresTheBlock) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  Block(Stage(*doc), 1).VodaNaSmykovouPlochu = true;
  Block(Stage(*doc), 1).U = 5;
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_BlokyParam>(kModeBlokyParam);
  ASSERT_NE(f, nullptr);
  SlipCase(w.Faze()).Stav = 2;
  bool shown = false;
  // The hook takes the place of running the dialog modally. It works the controls itself and
  // returns the dialog's result, from which EditBlock tells whether the changes are to be stored.
  f->ExecuteDialog = [&](QDialog& Dialog) {
    auto& d = static_cast<TDiDodi_Dlg_1_Blok&>(Dialog);
    EXPECT_TRUE(d.FE_TlakVodyNaVnejsi->isEnabled());
    EXPECT_DOUBLE_EQ(d.FE_TlakVodyNaVnejsi->Value(), 5);
    d.CB_TlakVodyNaVnejsi->setChecked(false);
    EXPECT_FALSE(d.FE_TlakVodyNaVnejsi->isEnabled());
    EXPECT_TRUE(d.FE_TlakVodyNaVnejsi->text().isEmpty());
    // Checking the box again must bring back 5, although the edit was emptied in between.
    d.CB_TlakVodyNaVnejsi->setChecked(true);
    EXPECT_DOUBLE_EQ(d.FE_TlakVodyNaVnejsi->Value(), 5);
    // The box is left unchecked at the end, so OK has to store a cleared flag while keeping the
    // force's value.
    d.CB_TlakVodyNaVnejsi->setChecked(false);
    d.FE_Tiha->SetValue(25);
    d.accept();
    shown = true;
    return d.result();
  };
  EXPECT_TRUE(f->EditBlock(0));
  // Without this, a hook that was never called would skip the checks inside it unnoticed.
  EXPECT_TRUE(shown);
  EXPECT_EQ(Block(w.Faze(), 1).Gama, 25);
  EXPECT_FALSE(Block(w.Faze(), 1).VodaNaSmykovouPlochu);
  // The emptied edit must not be stored as 0; the block still holds 5 for the next time the force
  // is switched on.
  EXPECT_EQ(Block(w.Faze(), 1).U, 5);
  EXPECT_EQ(SlipCase(w.Faze()).Stav, 0);
}

// The limit itself is excluded, since the tangent of the friction angle has no finite value at 90
// degrees. A refused OK leaves the dialog usable, so one run can try 90, 95 and then 89.99.
TEST(DiDodiBlockParameters, AFrictionOfNinetyDegreesCannotBeStored) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_BlokyParam>(kModeBlokyParam);
  ASSERT_NE(f, nullptr);
  f->ExecuteDialog = [&](QDialog& Dialog) {
    auto& d = static_cast<TDiDodi_Dlg_1_Blok&>(Dialog);
    for (const double phi : {90.0, 95.0}) {
      d.FE_UhelVnitTreniNaVnejsi->SetValue(phi);
      d.accept();
      // accept() does not close the dialog here, so its result must not become Accepted; otherwise
      // EditBlock would take the bad value.
      EXPECT_NE(d.result(), QDialog::Accepted) << phi;
    }
    d.FE_UhelVnitTreniNaVnejsi->SetValue(89.99);
    d.accept();
    return d.result();
  };
  EXPECT_TRUE(f->EditBlock(0));
  EXPECT_DOUBLE_EQ(Block(w.Faze(), 1).Fi, 89.99);
}

// With two blocks, selecting the second row would leave no row unselected, and the first gives
// way. The grid's selection and the flag bit in each block's Stav have to agree afterwards.
TEST(DiDodiBlockParameters, SelectingEveryRowDeselectsTheFirst) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{1, 1}, {7, 3}, {19, 10}});
  Window w(std::move(doc));
  auto* f = w.Open<TSubForm_BlokyParam>(kModeBlokyParam);
  ASSERT_NE(f, nullptr);
  for (int r = 0; r < 2; ++r) {
    // The grid's own mark is set first and SelectBlock is then told, so that it sees the selection
    // as it stands after the row was added.
    f->CG_Bloky->Rows().SetLSelected(r, true);
    f->SelectBlock(r, true);
  }
  EXPECT_FALSE(f->CG_Bloky->Rows().LSelected(0));
  EXPECT_TRUE(f->CG_Bloky->Rows().LSelected(1));
  EXPECT_FALSE(Block(w.Faze(), 1).Stav & kBlokSelected);
  EXPECT_TRUE(Block(w.Faze(), 2).Stav & kBlokSelected);
}

// Fills in only the four points, directly in the stage's wedge; three have 60 as their third
// coordinate and one has 50. The unit weight is left alone, so a test that needs a given one sets
// it itself.
void SetWedge(TDiDodiFaze& Stage) {
  TDiDodiSkalniBlok& k = Stage.GetSkalniBlok();
  k.A = {100, 220, 60};
  k.B = {108, 202, 60};
  k.C = {100, 200, 50};
  k.D = {92, 202, 60};
}

TEST(DiDodiRockWedge, AnEmptyCoordinateLeavesTheWedgeUndrawnAndAChangeDropsEveryCase) {
  Window w(std::make_unique<TDiDodiBase>());
  MessageLog log;
  SetWedge(w.Faze());
  w.Faze().GetSkVypocty().Add(new TSkBlokDataVypocet);
  // A second case was added above so that a change can be seen to reset both, not just the current
  // one.
  for (std::int32_t i = 1; i <= 2; ++i) WedgeCase(w.Faze(), i).Stav = 2;
  // The setup may have marked the document, so the flag is cleared before the frame opens. From
  // here on, a set flag comes from the frame.
  w.Doc().SetModified(false);
  auto* f = w.Open<TSubForm_SkalniBlok>(kModeSkalniBlok);
  ASSERT_NE(f, nullptr);
  // Loading touches nothing.
  EXPECT_FALSE(w.Doc().GetModified());
  EXPECT_EQ(WedgeCase(w.Faze(), 2).Stav, 2);
  EXPECT_EQ(f->FE_Body[1][0]->Value(), 108);
  EXPECT_EQ(w.Form->LayerSkalniBlok->GetItemCount(), 1);
  // Empties the third coordinate of the first point. An empty edit means a missing value, not 0:
  // the geometry then counts as not entered and the layer has nothing to draw.
  f->FE_Body[0][2]->setText(QString());
  f->StoreEdits();
  EXPECT_EQ(w.Form->LayerSkalniBlok->GetItemCount(), 0);
  EXPECT_FALSE(w.Faze().GetSkalniBlok().JeGeometrieZadana());
  EXPECT_EQ(WedgeCase(w.Faze(), 1).Stav, 0);
  EXPECT_EQ(WedgeCase(w.Faze(), 2).Stav, 0);
  EXPECT_TRUE(w.Doc().GetModified());
  // Entering the coordinate again is enough to bring the drawing back; the other eleven were kept.
  f->FE_Body[0][2]->SetValue(60);
  f->FE_MernaTiha->SetValue(25);
  f->StoreEdits();
  EXPECT_EQ(w.Form->LayerSkalniBlok->GetItemCount(), 1);
  EXPECT_EQ(w.Faze().GetSkalniBlok().Gama, 25);
}

TEST(DiDodiSlipAnalysis, WithoutCasesThePanesHideAndAddingCreatesAndRunsTheFirst) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  // The cases are cleared before the window takes the document, so the frame has to open with
  // none.
  Stage(*doc).GetVypocty().Clear();
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->PN_Vysledky->isVisibleTo(f));
  EXPECT_FALSE(f->FE_StupenStability->isEnabled());
  EXPECT_FALSE(f->BB_Vypocet_Del->isEnabled());
  f->BB_Vypocet_Add->click();
  ASSERT_EQ(w.Faze().GetVypocty().GetCount(), 1);
  EXPECT_TRUE(f->PN_Vysledky->isVisibleTo(f));
  EXPECT_EQ(f->TC_Vypocet->count(), 1);
  // The reference can be taken only now, because the case exists only since the click.
  const TDiDodiDataVypocet& c = SlipCase(w.Faze());
  EXPECT_EQ(c.Stav, 2);
  EXPECT_NEAR(c.StupenBezpecnosti, PlaneFactor(), 1e-9);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(DiDodiSlipAnalysis, TheCheckBoxSwapsTheRowsAndRunsTheCaseAgain) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  // 2.5 lies above the slope's own factor of about 1.65, so the anchor force to be found is
  // positive.
  SlipCase(Stage(*doc)).PozadovanyStupen = 2.5;
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->FE_VelikostKotevniSily->isVisibleTo(f));
  EXPECT_FALSE(f->FE_StupenStability->isVisibleTo(f));
  // click() also emits clicked(), as a user's click would; setChecked() alone would not.
  f->CB_DopocitatKotevniSilu->click();
  EXPECT_TRUE(f->FE_StupenStability->isVisibleTo(f));
  EXPECT_FALSE(f->FE_VelikostKotevniSily->isVisibleTo(f));
  const TDiDodiDataVypocet& c = SlipCase(w.Faze());
  EXPECT_TRUE(c.DopocitatKotevniSilu);
  EXPECT_EQ(c.Stav, 2);
  // The anchor force for the required factor 2.5:
  // F (W sin a - T cos(a + b)) = c L + (W cos a + T sin(a + b)) tan phi with b = 0.
  const double a = std::atan2(10.0, 20.0), l = std::sqrt(500.0), wt = 1000, tp = std::tan(30 * kDeg);
  const double fr = c.PozadovanyStupen;
  // The equation above solved for T. The numerator is 601.6 - 223.6 = 378.0 and the denominator
  // about 2.494, which gives an anchor force of about 151.6.
  const double t = (wt * (fr * std::sin(a) - tp * std::cos(a)) - 10 * l) / (tp * std::sin(a) + fr * std::cos(a));
  EXPECT_NEAR(c.NutnaKotevniSila, t, 1e-9);
}

// The switch is stored as on, yet the surface has two blocks. Opening the frame runs the case, and
// that run turns the switch off in the data as well as in the check box.
TEST(DiDodiSlipAnalysis, AThreePointSurfaceDisablesTheSettingsAndTheRunClearsTheSwitch) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{1, 1}, {10, 4}, {19, 10}});
  SlipCase(Stage(*doc)).DopocitatKotevniSilu = true;
  Window w(std::move(doc));
  MessageLog log;
  auto* f = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->GB_Nastaveni->isEnabled());
  EXPECT_FALSE(f->CB_DopocitatKotevniSilu->isChecked());
  EXPECT_TRUE(f->FE_StupenStability->text().isEmpty());
  EXPECT_FALSE(SlipCase(w.Faze()).DopocitatKotevniSilu);
  // Checks only that the case was run on opening, not how the run ended.
  EXPECT_NE(SlipCase(w.Faze()).Stav, 0);
}

// The document has no terrain: the wedge analysis needs only the wedge's points and weight, and
// opening the frame is enough to run it.
TEST(DiDodiWedgeAnalysis, TheFrameRunsItsCaseAndDeletingTheOnlyOneLeavesItEmpty) {
  Window w(std::make_unique<TDiDodiBase>());
  MessageLog log;
  SetWedge(w.Faze());
  w.Faze().GetSkalniBlok().Gama = 25;
  auto* f = w.Open<TSubForm_VypocetSkBlok>(kModeVypocetSkBlok);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(WedgeCase(w.Faze()).Stav, 2);
  // The tolerance is half a unit of the last decimal written in the expected value.
  EXPECT_NEAR(WedgeCase(w.Faze()).StupenBezpecnosti, 2.11096, 5e-6);
  // Deleting asks for confirmation, so the answer has to be queued before the click.
  log.Answers = {mrYes};
  f->BB_Vypocet_Del->click();
  EXPECT_EQ(w.Faze().GetSkVypocty().GetCount(), 0);
  EXPECT_FALSE(f->PN_Vysledky->isVisibleTo(f));
  EXPECT_EQ(f->TC_Vypocet->count(), 0);
}

TEST(DiDodiPrintout, TheDrawingTakesSixTenthsOfThePageAndTheWedgeModePrintsItsOwnCase) {
  const TAnalysisPageAreas a = AnalysisPageAreas(TRect{0, 0, 700, 1000});
  EXPECT_EQ(a.Drawing.Top, 0);
  // The drawing ends at 0.55 of the height and the text starts at 0.6, leaving a gap of 50 between
  // them and another 50 below the text.
  EXPECT_EQ(a.Drawing.Bottom, 550);
  EXPECT_EQ(a.Text.Top, 600);
  EXPECT_EQ(a.Text.Bottom, 950);
  // A page that does not start at 0: its height is again 1000, so the drawing ends at 100 + 550
  // and the text starts at 100 + 600. Fractions of the bottom edge alone would give 605 and 660.
  const TAnalysisPageAreas b = AnalysisPageAreas(TRect{10, 100, 700, 1100});
  EXPECT_EQ(b.Drawing.Bottom, 650);
  EXPECT_EQ(b.Text.Top, 700);

  Texts texts;
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  SetWedge(Stage(*doc));
  Stage(*doc).GetSkVypocty().Add(new TSkBlokDataVypocet);
  Stage(*doc).RunCase(1, KindRovinna);
  // Only the second wedge case is run. The first stays without results, so the two print
  // differently and a printout of the wrong case is noticed.
  Stage(*doc).RunCase(2, KindSkalniBlok);
  Stage(*doc).GetSkVypocty().AktualniVypocet = 2;
  // Each call fills a new list, so lines of an earlier printout cannot mix into the next.
  auto printed = [&](std::int32_t Kind) {
    com::ComPtr<report::IVeltStringList> lines = report::CoVeltStringList::Create();
    WriteAnalysisLines(*doc, Kind, lines.Get());
    return ListLines(lines.Get());
  };
  auto own = [&](const TDiDodiCase& Case) {
    com::ComPtr<report::IVeltStringList> lines = report::CoVeltStringList::Create();
    // The result is written through the list's output interface and read back through its
    // string-list interface; both belong to the same object.
    Case.WriteResult(lines.As<report::IVeltVystup>().Get());
    return ListLines(lines.Get());
  };
  EXPECT_EQ(printed(2), own(WedgeCase(Stage(*doc), 2)));
  EXPECT_NE(printed(2), own(WedgeCase(Stage(*doc), 1)));
  EXPECT_EQ(printed(1), own(SlipCase(Stage(*doc))));
  // Two empty printouts would also compare equal, so the plane one must have lines.
  EXPECT_FALSE(printed(1).empty());
}

}  // namespace
