// The supports input: a new support's values, the deflection carried over from the previous
// stage, an inherited support, cancel and OK of the edit, deleting, and the canvas depth.
#include "Dud2Z_Podpory.h"
#include "QL_RadaBodu.h"
#include "QL_VystupyMKP.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "SelvanFormHost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velt;
using namespace selvantest;
using velt::test::MessageLog;

namespace {

// A first stage whose analysis left the deflection 10 mm at the top falling linearly to 0 at 5 m,
// and a second stage made the current one.
struct TwoStages {
  // Leaves the second stage current; a test that works in the first has to activate it again. Host
  // is kept by reference and must outlive this object.
  explicit TwoStages(FormHost& Host) : host(Host) {
    // The current stage has to be taken before AddFaze and the activation below, after which the
    // second stage is the current one.
    one = host.d.doc.GetAktDud2Faze();
    TDud2_Vypocet& v = one->GetVypocet();
    v.VysledkyMKP = std::make_unique<TVystupy_MKP>();
    v.VysledkyMKP->Deformace = std::make_unique<TQLRadaBodu>();
    for (double z : {0.0, 5.0}) {
      // 10 - 2 * 0 = 10 at the top and 10 - 2 * 5 = 0 at 5 m; true goes with the first point
      // alone.
      const TBodRady p = MakeBodRady(z == 0.0, z, 10.0 - 2.0 * z);
      v.VysledkyMKP->Deformace->Add(&p);
    }
    two = host.d.doc.AddFaze();
    two->ActivateAndInvalidate();
  }
  FormHost& host;
  TDud2Faze* one = nullptr;
  TDud2Faze* two = nullptr;
};

std::vector<double> Depths(const TDud2Faze& Stage) {
  std::vector<double> out;
  const TDud2_PodporyList& list = Stage.GetPodpory();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) out.push_back(list.GetItem(i)->Hloubka);
  return out;
}

TEST(Dud2Podpory, ANewSupportInTheFirstStage) {
  FormHost host;
  TSubForm_Dud2_Podpory* frame = host.PodporyFrame();
  EXPECT_EQ(frame->CG_Podpory->Rows().Count(), 0);
  EXPECT_FALSE(frame->BB_Editovat->isEnabled());
  EXPECT_FALSE(frame->BB_Odstranit->isEnabled());
  EXPECT_TRUE(frame->BB_Pridat->isEnabled());
  TDud2Z_Dlg_1_Podpora dialog(frame);
  const TDud2_Podpora fresh;
  // Mode 1 adds a support and takes its starting values from the one passed in, here a default
  // one. The dialog stays usable after each "add", so several supports can come from one Setup.
  dialog.Setup(1, &fresh, 0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nová podpora"));
  EXPECT_DOUBLE_EQ(dialog.FE_HloubkaPodpory->Value(), 0.0);
  EXPECT_DOUBLE_EQ(dialog.FE_VzdalenostPodpor->Value(), 1.0);
  EXPECT_DOUBLE_EQ(dialog.FE_VelikostDeformace->Value(), 0.0);
  EXPECT_FALSE(dialog.CB_Deformace->isChecked());
  EXPECT_FALSE(dialog.GB_Deformace->isEnabled());
  // A depth equal to the wall length is a depth the dialog takes.
  dialog.FE_HloubkaPodpory->SetValue(5.0);
  // The handler is called by hand after SetValue, in the place of a user's edit of the field.
  dialog.FE_HloubkaPodporyChangedValue();
  dialog.BB_PridejClick();
  dialog.FE_HloubkaPodpory->SetValue(2.0);
  dialog.FE_HloubkaPodporyChangedValue();
  dialog.BB_PridejClick();
  EXPECT_EQ(Depths(host.d.stage()), (std::vector<double>{5.0, 2.0}));
  // Supports are numbered from 1, so this is the one at 2.0. The first stage has no earlier
  // results to take a deflection from, hence 0.
  EXPECT_DOUBLE_EQ(host.d.stage().GetPodpory().GetItem(2)->Deformace, 0.0);
  EXPECT_EQ(frame->CG_Podpory->Rows().Count(), 2);
  // The focus goes to the support added last, the second, which is row 1 counted from 0.
  EXPECT_EQ(frame->FocusedRow(), 1);
  EXPECT_TRUE(host.d.doc.GetModified());
  // The canvas refuses the wall length itself.
  TFloatRangeAttr* range = host.Podpory->GetDimensionRange(0, 0);
  EXPECT_DOUBLE_EQ(range->Max(), 5.0);
  EXPECT_FALSE(range->IncludeMax());
}

TEST(Dud2Podpory, AStageTwoSupportTakesTheDeflectionUnlessForced) {
  FormHost host;
  TwoStages stages(host);
  TSubForm_Dud2_Podpory* frame = host.PodporyFrame();
  TDud2Z_Dlg_1_Podpora dialog(frame);
  const TDud2_Podpora fresh;
  dialog.Setup(1, &fresh, 0);
  dialog.FE_HloubkaPodpory->SetValue(2.0);
  dialog.FE_HloubkaPodporyChangedValue();
  EXPECT_DOUBLE_EQ(dialog.FE_VelikostDeformace->Value(), 6.0);  // 10 - 2 * 2
  dialog.BB_PridejClick();
  // Ticked after the first support was added, so that one keeps its carried-over 6.0 and stays
  // unforced.
  dialog.CB_Deformace->click();
  EXPECT_TRUE(dialog.GB_Deformace->isEnabled());
  dialog.FE_VelikostDeformace->SetValue(3.3);
  dialog.FE_VelikostDeformaceChangedValue();
  dialog.FE_HloubkaPodpory->SetValue(4.0);
  dialog.FE_HloubkaPodporyChangedValue();
  // A forced value survives the change of depth; the course alone would have given 10 - 2 * 4 = 2.
  EXPECT_DOUBLE_EQ(dialog.FE_VelikostDeformace->Value(), 3.3);
  dialog.BB_PridejClick();
  const TDud2_PodporyList& list = stages.two->GetPodpory();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_DOUBLE_EQ(list.GetItem(1)->Deformace, 6.0);
  EXPECT_FALSE(list.GetItem(1)->VynucenaDeformace);
  EXPECT_DOUBLE_EQ(list.GetItem(2)->Deformace, 3.3);
  EXPECT_TRUE(list.GetItem(2)->VynucenaDeformace);
  // A support added in the second stage doesn't reach back into the first.
  EXPECT_EQ(stages.one->GetPodpory().GetCount(), 0);
  // Unchecking goes back to the carried-over deflection.
  dialog.CB_Deformace->click();
  EXPECT_DOUBLE_EQ(dialog.FE_VelikostDeformace->Value(), 2.0);  // 10 - 2 * 4

  // A course that does not reach the depth carries nothing over.
  stages.one->GetVypocet().VysledkyMKP->Deformace->Clear();
  // One point at depth 0 is left, so a support at 3.0 lies beyond the end of the course. It gets
  // 0, not the last known value 10.
  const TBodRady p = MakeBodRady(true, 0.0, 10.0);
  stages.one->GetVypocet().VysledkyMKP->Deformace->Add(&p);
  dialog.FE_HloubkaPodpory->SetValue(3.0);
  dialog.FE_HloubkaPodporyChangedValue();
  EXPECT_DOUBLE_EQ(dialog.FE_VelikostDeformace->Value(), 0.0);
}

TEST(Dud2Podpory, AnInheritedSupportChangesOnlyItsForcedDeformation) {
  FormHost host;
  TwoStages stages(host);
  // The support has to be added with the first stage current and then looked at from the second,
  // where it arrives as a separate copy.
  stages.one->ActivateAndInvalidate();
  auto* first = new TDud2_Podpora;
  first->Hloubka = 1.5;
  stages.one->AddPodpora(first);
  stages.two->ActivateAndInvalidate();
  TSubForm_Dud2_Podpory* frame = host.PodporyFrame();
  ASSERT_EQ(frame->CG_Podpory->Rows().Count(), 1);
  frame->CG_Podpory->OnDataRead(frame->CG_Podpory, 0, 0, frame->LC_Nova);
  // "NE" means no: the support isn't new in this stage. Having been created earlier is also what
  // locks its depth and spacing in the dialog below.
  EXPECT_EQ(frame->LC_Nova->Caption, QStringLiteral("NE"));

  // Refers to the second stage's own support, so the expectations see what the dialog writes into
  // it before any OK.
  TDud2_Podpora& copy = *stages.two->GetPodpory().GetItem(1);
  {
    TDud2Z_Dlg_1_Podpora dialog(frame);
    // Mode 2 needs no template support; the last argument picks the edited one, counted from 1.
    dialog.Setup(2, nullptr, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editace podpory"));
    EXPECT_FALSE(dialog.FE_HloubkaPodpory->isEnabled());
    EXPECT_FALSE(dialog.FE_VzdalenostPodpor->isEnabled());
    EXPECT_TRUE(dialog.CB_Deformace->isEnabled());
    // Edits go into the support at once; "Storno" gives its values back.
    dialog.CB_Deformace->click();
    dialog.FE_VelikostDeformace->SetValue(7.0);
    dialog.FE_VelikostDeformaceChangedValue();
    EXPECT_DOUBLE_EQ(copy.Deformace, 7.0);
    dialog.reject();
  }
  EXPECT_DOUBLE_EQ(copy.Deformace, 0.0);
  EXPECT_FALSE(copy.VynucenaDeformace);

  // The canvas moves it here and in later stages, not where it was created.
  host.Podpory->SetDimensionValue(0, 0, 2.5);
  // The two copies now differ: 2.5 in the second stage and still 1.5 in the first.
  EXPECT_EQ(Depths(*stages.two), (std::vector<double>{2.5}));
  EXPECT_EQ(Depths(*stages.one), (std::vector<double>{1.5}));
}

TEST(Dud2Podpory, OKCopiesTheEditToLaterStagesAndStornoLeavesThemEqual) {
  FormHost host;
  TwoStages stages(host);
  // Added before the support exists, so a single AddPodpora in the first stage has to reach both
  // later ones.
  TDud2Faze* three = host.d.doc.AddFaze();
  stages.one->ActivateAndInvalidate();
  auto* first = new TDud2_Podpora;
  first->Hloubka = 1.0;
  stages.one->AddPodpora(first);
  TSubForm_Dud2_Podpory* frame = host.PodporyFrame();
  {
    // Kept in its own block so that the cancelled dialog is gone before the next one opens on the
    // same support.
    TDud2Z_Dlg_1_Podpora dialog(frame);
    dialog.Setup(2, nullptr, 1);
    dialog.FE_HloubkaPodpory->SetValue(3.0);
    dialog.FE_HloubkaPodporyChangedValue();
    dialog.reject();
  }
  // The edit had moved the depth to 3.0 before the cancel, and all three stages must be back at
  // 1.0.
  for (const TDud2Faze* s : {stages.one, stages.two, three}) EXPECT_EQ(Depths(*s), (std::vector<double>{1.0}));
  TDud2Z_Dlg_1_Podpora dialog(frame);
  dialog.Setup(2, nullptr, 1);
  // The changed-value handlers are left out here, so accept itself has to take both fields over
  // and pass them on to the later stages.
  dialog.FE_HloubkaPodpory->SetValue(3.0);
  dialog.FE_VzdalenostPodpor->SetValue(2.5);
  dialog.accept();
  for (const TDud2Faze* s : {stages.one, stages.two, three}) {
    EXPECT_EQ(Depths(*s), (std::vector<double>{3.0}));
    EXPECT_DOUBLE_EQ(s->GetPodpory().GetItem(1)->Vzdalenost, 2.5);
  }
  EXPECT_EQ(stages.one->GetVypocet().Stav, TDud2_Vypocet::kNespocteno);
}

TEST(Dud2Podpory, NoToADeletionKeepsSupportsAndMarks) {
  FormHost host;
  TwoStages stages(host);
  stages.one->ActivateAndInvalidate();
  for (double z : {1.0, 2.0, 3.0}) {
    auto* p = new TDud2_Podpora;
    p->Hloubka = z;
    stages.one->AddPodpora(p);
  }
  TSubForm_Dud2_Podpory* frame = host.PodporyFrame();
  TRows& rows = frame->CG_Podpory->Rows();
  // Rows 0 and 2 are supports 1 and 3, which gives the "2 z 3" in the question below.
  rows.SetLSelected(0, true);
  rows.SetLSelected(2, true);
  // Taken after the selection, so the comparison covers the marks of the selected rows as well.
  // The supports count from 1 and this vector from 0, hence before[i - 1] further down.
  const std::vector<std::uint8_t> before = [&] {
    std::vector<std::uint8_t> f;
    for (std::int32_t i = 1; i <= 3; ++i) f.push_back(stages.one->GetPodpory().GetItem(i)->Flags);
    return f;
  }();
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return mrNo; };
  frame->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chcete odstranit všechny vybrané podpory (aktuální počet: 2 z 3)");
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(stages.one->GetPodpory().GetItem(i)->Flags, before[i - 1]);
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  frame->BB_OdstranitClick();
  // The selected supports at 1.0 and 3.0 go, and their copies in the second stage go with them.
  EXPECT_EQ(Depths(*stages.one), (std::vector<double>{2.0}));
  EXPECT_EQ(Depths(*stages.two), (std::vector<double>{2.0}));
  // No selected row is left after the deletion, so the button now works on the focused one and the
  // question names its number instead of a count.
  frame->FocusRow(0);
  frame->BB_OdstranitClick();
  // The log keeps the earlier questions too, so the newest is read from the back.
  EXPECT_EQ(log.Texts.back(), "Chcete odstranit podporu: 1");
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_FALSE(frame->BB_Editovat->isEnabled());
  EXPECT_EQ(stages.two->GetPodpory().GetCount(), 0);
}

TEST(Dud2Podpory, TheLayerLabelsTheDeformationAndThePageSwitchesDimensions) {
  FormHost host;
  auto* p = new TDud2_Podpora;
  p->Hloubka = 2.0;
  p->Deformace = 4.25;
  host.d.stage().AddPodpora(p);
  host.Podpory->SetActive(true);
  std::vector<std::string> texts = TextsOf(*host.Podpory, 0);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "4.25mm"), texts.end());
  TSubForm_NastaveniDud2_Podpory page;
  page.Setup(host.Podpory, &host.d.doc);
  EXPECT_TRUE(page.BB_BarvaKoty->isEnabled());
  // Unticking the dimensions also disables their colour button. In the settings the first flag is
  // cleared and the second stays set.
  page.CB_Koty->click();
  EXPECT_FALSE(page.BB_BarvaKoty->isEnabled());
  EXPECT_EQ(host.Podpory->Settings->Koty, (TDrawFlags{false, true}));
  // Still drawn in the mode itself, not on the desktop.
  EXPECT_TRUE(host.Podpory->IsDrawn(host.Podpory->Settings->Koty));
  // The flags stay the same here; leaving the mode is enough to turn IsDrawn to false.
  host.Podpory->SetActive(false);
  EXPECT_FALSE(host.Podpory->IsDrawn(host.Podpory->Settings->Koty));
}

}  // namespace
