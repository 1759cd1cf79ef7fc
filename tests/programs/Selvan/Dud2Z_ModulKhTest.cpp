// The subgrade-modulus input: the choice of the computing edition, a computed modulus, the fixed
// ends of a given course, a point at an existing depth, stepping with "OK +", deleting, the
// layer and the settings page.
#include "Dud2Z_ModulKh.h"
#include "KVSysUtils.h"
#include "QLZ_RadaBodu.h"
#include "QL_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "SelvanFormHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velt;
using namespace selvantest;
using velt::test::MessageLog;

namespace {

using Points = std::vector<std::pair<double, double>>;

// Turns the course into plain pairs so a whole course can be compared with a literal in one
// expectation. The loop runs between the row's own first and last index, so the tests don't depend
// on where its numbering starts.
Points Course(const TQLRadaBodu& Row) {
  Points out;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i)
    out.emplace_back(Row.GetPoint(i).X, Row.GetPoint(i).Y);
  return out;
}

// Replaces the whole course. Just the point at i == 0 is built with true as its first argument, so
// the points in P have to come in course order.
void SetCourse(TQLRadaBodu& Row, const Points& P) {
  Row.Clear();
  for (std::size_t i = 0; i < P.size(); ++i) {
    const TBodRady b = MakeBodRady(i == 0, P[i].first, P[i].second);
    Row.Add(&b);
  }
}

// Switches the application-wide country for one scope and puts the previous one back in the
// destructor, so a test that returns early on a failed ASSERT doesn't leak its country into the
// next one.
class Country {
 public:
  explicit Country(std::int32_t C) : old_(GetAppCountry()) { SetAppCountry(C); }
  ~Country() { SetAppCountry(old_); }

 private:
  std::int32_t old_;
};

TEST(Dud2ModulKh, OnlyTheComputingEditionOffersTheChoice) {
  FormHost host;
  {
    Country c(2852);
    TSubForm_ModulKh* frame = host.ModulKhFrame();
    EXPECT_TRUE(frame->GB_ModulKh->isVisibleTo(frame));
    EXPECT_TRUE(frame->RB_ModulZadat->isChecked());
  }
  Country c(420);
  // Asked for again after the switch to 420; the pointer from the block above belongs to the other
  // country.
  TSubForm_ModulKh* frame = host.ModulKhFrame();
  EXPECT_FALSE(frame->GB_ModulKh->isVisibleTo(frame));
  // With the choice hidden, the group with the given course moves up to the top edge.
  EXPECT_EQ(frame->GB_ZadaniModulu->y(), 0);
}

TEST(Dud2ModulKh, AComputedModulusEmptiesTheGridAndTheCanvas) {
  Country c(2852);
  FormHost host;
  host.ModulKh->SetActive(true);
  // Counted while the modulus is still given, so the zero at the end shows that the lines went
  // away and not that there were none.
  const std::size_t given = LineColoursOf(*host.ModulKh, 0).size();
  EXPECT_GT(given, 0u);
  TSubForm_ModulKh* frame = host.ModulKhFrame();
  // Marked as computed first, otherwise the fall back to kNespocteno after the click would prove
  // nothing.
  host.d.stage().GetVypocet().Stav = TDud2_Vypocet::kSpocteno;
  frame->RB_ModulPocitat->click();
  EXPECT_FALSE(host.d.stage().GetModulKh().Zadat);
  EXPECT_TRUE(host.d.doc.GetModified());
  EXPECT_EQ(host.d.stage().GetVypocet().Stav, TDud2_Vypocet::kNespocteno);
  EXPECT_EQ(frame->CG_ModulKh->Rows().Count(), host.d.stage().GetModulKh().KhPocitanyPred->GetCount());
  // The read handler is called directly for row 0, column 1, and fills the shared cell FC_Kh. The
  // rows still exist, one for each point of the computed course, but their modulus text is empty.
  frame->CG_ModulKh->OnDataRead(frame->CG_ModulKh, 0, 1, frame->FC_Kh);
  EXPECT_TRUE(frame->FC_Kh->Text().isEmpty());
  for (QWidget* w : std::initializer_list<QWidget*>{frame->BB_Pridat, frame->BB_Editovat, frame->BB_Odstranit,
                                                     frame->CG_ModulKh})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_EQ(LineColoursOf(*host.ModulKh, 0).size(), 0u);
}

TEST(Dud2ModulKh, ACourseKeepsItsEnds) {
  FormHost host;
  TSubForm_ModulKh* frame = host.ModulKhFrame();
  const TQLRadaBodu& pred = *host.d.stage().GetModulKh().KhPred;
  ASSERT_EQ(Course(pred), (Points{{0, 0}, {5, 10}}));
  // With two points both rows are ends: neither may be deleted, and an attempt to select one is
  // refused.
  for (int r : {0, 1}) {
    frame->FocusRow(r);
    EXPECT_FALSE(frame->BB_Odstranit->isEnabled()) << r;
    frame->CG_ModulKh->Rows().SetLSelected(r, true);
    EXPECT_FALSE(frame->CG_ModulKh->Rows().LSelected(r)) << r;
  }
  TDud2_Dlg_1_ModulKh dialog(frame);
  // Mode 2 edits an existing point, and the last argument is its number counted from 1. Point 1
  // has no predecessor, so the step back is disabled; point 2 is the last, so the step forward is.
  dialog.Setup(2, 0, 0, 1);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editace napětí"));
  EXPECT_FALSE(dialog.FE_Hloubka->isEnabled());
  EXPECT_FALSE(dialog.BB_OK_Predchozi->isEnabled());
  EXPECT_TRUE(dialog.BB_OK_Dalsi->isEnabled());
  dialog.Setup(2, 0, 0, 2);
  EXPECT_FALSE(dialog.FE_Hloubka->isEnabled());
  EXPECT_FALSE(dialog.BB_OK_Dalsi->isEnabled());
}

TEST(Dud2ModulKh, APointAtAnExistingDepthAsksAndStornoAddsNothing) {
  FormHost host;
  TSubForm_ModulKh* frame = host.ModulKhFrame();
  TDud2_Dlg_1_ModulKh dialog(frame);
  dialog.Setup(1, 0, 0, 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nové napětí"));
  // Depth 5 is already taken by the end point (5, 10), which is what brings up the question.
  dialog.FE_Hloubka->SetValue(5);
  dialog.FE_Kh->SetValue(20);
  bool asked = false;
  // The answer has to be registered before the click, because the question opens inside
  // BB_PridejClick.
  test::OnNextDialog<TDlg_VlevoVpravoStorno>([&](TDlg_VlevoVpravoStorno* d) {
    asked = true;
    d->BB_Storno->click();
  });
  dialog.BB_PridejClick();
  EXPECT_TRUE(asked);
  const TQLRadaBodu& pred = *host.d.stage().GetModulKh().KhPred;
  EXPECT_EQ(Course(pred), (Points{{0, 0}, {5, 10}}));
  dialog.FE_Hloubka->SetValue(2.5);
  dialog.FE_Kh->SetValue(4);
  dialog.BB_PridejClick();
  // The new point is sorted in by depth: 2.5 falls between 0 and 5, so it becomes row 1 and takes
  // the focus.
  EXPECT_EQ(Course(pred), (Points{{0, 0}, {2.5, 4}, {5, 10}}));
  EXPECT_EQ(frame->CG_ModulKh->Rows().Count(), 3);
  EXPECT_EQ(frame->FocusedRow(), 1);
  // The other tab edits the course behind the wall.
  frame->TC_ModulKh->setCurrentIndex(1);
  EXPECT_EQ(frame->CG_ModulKh->Rows().Count(), 2);
}

TEST(Dud2ModulKh, OKPlusWithoutAChangeLeavesTheRow) {
  FormHost host;
  TQLRadaBodu& pred = *host.d.stage().GetModulKh().KhPred;
  SetCourse(pred, {{0, 0}, {2, 4}, {5, 10}});
  TSubForm_ModulKh* frame = host.ModulKhFrame();
  // Cleared after the course is set up, so a later modified flag can come from the dialog alone.
  host.d.doc.SetModified(false);
  TDud2_Dlg_1_ModulKh dialog(frame);
  dialog.Setup(2, 0, 0, 1);
  dialog.BB_OK_DalsiClick();
  EXPECT_EQ(dialog.Index, 2);
  // Index counts from 1 and grid rows from 0, so point 2 is row 1.
  EXPECT_EQ(frame->FocusedRow(), 1);
  EXPECT_FALSE(host.d.doc.GetModified());
  // The dialog now stands on the second point, so 6 replaces the 4 at depth 2 before the step to
  // point 3.
  dialog.FE_Kh->SetValue(6);
  dialog.BB_OK_DalsiClick();
  EXPECT_EQ(Course(pred), (Points{{0, 0}, {2, 6}, {5, 10}}));
  EXPECT_EQ(dialog.Index, 3);
  EXPECT_TRUE(host.d.doc.GetModified());
}

TEST(Dud2ModulKh, DeletingAMiddlePointAsksForItsDepth) {
  FormHost host;
  TQLRadaBodu& pred = *host.d.stage().GetModulKh().KhPred;
  SetCourse(pred, {{0, 0}, {2.5, 4}, {5, 10}});
  TSubForm_ModulKh* frame = host.ModulKhFrame();
  frame->FocusRow(1);
  EXPECT_TRUE(frame->BB_Odstranit->isEnabled());
  MessageLog log;
  // Has to be in place before the click, which asks and deletes in one call.
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  frame->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chcete odstranit hodnotu v hloubce: 2.50 m");
  EXPECT_EQ(Course(pred), (Points{{0, 0}, {5, 10}}));
  EXPECT_EQ(frame->CG_ModulKh->Rows().Count(), 2);
}

TEST(Dud2ModulKh, UncheckingTheModulusUnchecksAndDisablesItsRows) {
  FormHost host;
  TSubForm_NastaveniModulKh page;
  page.Setup(host.ModulKh, &host.d.doc);
  page.CB_Kreslit[1]->click();  // markers off, then on again below
  page.CB_Kreslit[1]->click();
  page.CB_Kreslit[0]->click();
  // Boxes 1 to 4 hang on box 0. The markers were switched back on just before, so their cleared
  // flag below comes from unchecking the modulus.
  for (int i = 1; i < 5; ++i) {
    EXPECT_FALSE(page.CB_Kreslit[i]->isChecked()) << i;
    EXPECT_FALSE(page.CB_Kreslit[i]->isEnabled()) << i;
  }
  EXPECT_FALSE(host.ModulKh->Settings->ModulKh.Always);
  EXPECT_FALSE(host.ModulKh->Settings->ZnackyBodu.Always);
  EXPECT_TRUE(host.d.doc.GetModified());
}

}  // namespace
