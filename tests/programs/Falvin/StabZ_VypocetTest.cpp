// The analysis frame of the slope-stability program driven headless: the list of analyses and its
// tabs, what counts as a change of a task's input, the factor labels, the run with its progress
// drawing and a failing run.
#include "AnalysisMode.h"

#include "ComUtils.h"
#include "KVSysUtils.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "St_Search.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace stabuitest;

QColor LabelColour(const QLabel* Label) { return Label->palette().color(QPalette::WindowText); }

TEST(AnalysisFrame, WithoutAnalysesThePanelsHideAndAddingStartsANewDefaultTask) {
  AnalysisMode f;
  f.list().Clear();
  f.frame->Refresh();
  EXPECT_TRUE(f.frame->PN_Polygon->isHidden());
  EXPECT_TRUE(f.frame->PN_Nastaveni->isHidden());
  EXPECT_TRUE(f.frame->PN_Prubeh->isHidden());
  EXPECT_FALSE(f.frame->CX_TypSmPlochy->isEnabled());
  EXPECT_FALSE(f.frame->BB_Vypocet->isEnabled());
  EXPECT_FALSE(f.frame->BB_Vypocet_Del->isEnabled());
  EXPECT_EQ(f.frame->TC_Vypocet->count(), 0);
  EXPECT_EQ(f.layer->GetItemCount(), 2);  // the layer itself stays, it has nothing to draw

  f.frame->BB_Vypocet_AddClick();
  ASSERT_EQ(f.list().GetCount(), 1);
  EXPECT_EQ(f.task().Nastaveni.TypSmPlochy, 1);
  EXPECT_FALSE(f.frame->PN_Nastaveni->isHidden());
  EXPECT_TRUE(f.frame->CX_TypSmPlochy->isEnabled());
  EXPECT_TRUE(f.frame->BB_Vypocet->isEnabled());
  EXPECT_TRUE(f.frame->BB_Vypocet_Del->isEnabled());
  EXPECT_EQ(f.frame->CX_TypSmPlochy->currentIndex(), 1);
  EXPECT_EQ(f.frame->TC_Vypocet->tabText(0), QStringLiteral("[1]"));
  EXPECT_TRUE(f.doc->GetModified());
}

TEST(AnalysisFrame, AddingCopiesTheCurrentTaskAndDeletingTheLastShowsTheNewLast) {
  AnalysisMode f;
  f.task().Nastaveni.kh = 0.15;
  f.frame->Refresh();
  f.frame->BB_Vypocet_AddClick();
  f.frame->BB_Vypocet_AddClick();
  ASSERT_EQ(f.list().GetCount(), 3);
  EXPECT_EQ(f.frame->Number(), 3);
  EXPECT_EQ(f.frame->TC_Vypocet->currentIndex(), 2);
  EXPECT_EQ(f.task(3).Nastaveni.TypSmPlochy, 0);
  EXPECT_DOUBLE_EQ(f.task(3).Nastaveni.kh, 0.15);
  EXPECT_DOUBLE_EQ(f.task(3).Kruh.R, 21);
  EXPECT_NE(&f.task(3), &f.task(2));
  EXPECT_EQ(f.task(3).GetOwner(), &f.list());

  // No keeps the analysis.
  f.log.Answer = [](const TMessageRequest&) { return int(mrNo); };
  f.frame->BB_Vypocet_DelClick();
  EXPECT_EQ(f.list().GetCount(), 3);
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Opravdu odstranit aktuální výpočet?");

  // Yes on the last one shows the one before it; on the first one the new first.
  f.log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.task(2).Nastaveni.kh = 0.25;
  f.frame->BB_Vypocet_DelClick();
  EXPECT_EQ(f.list().GetCount(), 2);
  EXPECT_EQ(f.frame->Number(), 2);
  EXPECT_EQ(f.frame->TC_Vypocet->count(), 2);
  EXPECT_EQ(f.frame->TC_Vypocet->currentIndex(), 1);
  EXPECT_EQ(f.frame->FE_Faktor->Value(), 0.25);

  f.frame->TC_Vypocet->setCurrentIndex(0);
  EXPECT_EQ(f.frame->Number(), 1);
  f.frame->BB_Vypocet_DelClick();
  EXPECT_EQ(f.list().GetCount(), 1);
  EXPECT_EQ(f.frame->Number(), 1);
  EXPECT_DOUBLE_EQ(f.task().Nastaveni.kh, 0.25);
}

TEST(AnalysisFrame, OnlyRealChangesOfTheInputsDropTheResults) {
  AnalysisMode f;
  f.task().Nastaveni.kh = 0.1;
  f.stage().ComputeTask(1);
  ASSERT_TRUE(f.task().HasResults());
  f.frame->Refresh();
  ASSERT_TRUE(f.task().HasResults()) << "showing a task is no change";

  // kh typed equal to the stored value, and an option that only touches the drawing.
  f.frame->FE_Faktor->SetValue(0.1);
  f.frame->FE_FaktorChangedValue();
  f.frame->CB_KreslitPriOptimalizaci->click();
  EXPECT_TRUE(f.task().HasResults());
  EXPECT_FALSE(f.task().Nastaveni.KreslitPriOptimalizaci);

  f.frame->FE_Faktor->SetValue(0.2);
  f.frame->FE_FaktorChangedValue();
  EXPECT_DOUBLE_EQ(f.task().Nastaveni.kh, 0.2);
  EXPECT_FALSE(f.task().HasResults());

  f.stage().ComputeTask(1);
  f.frame->CB_Optimalizovat->click();
  EXPECT_TRUE(f.task().Nastaveni.Optimalizovat);
  EXPECT_FALSE(f.task().HasResults());
}

TEST(AnalysisFrame, FactorsReadNotComputedInBlueAndOtherwiseGreenFromOneOn) {
  AnalysisMode f;
  struct Case {
    double Value;
    const char* Text;
    QColor Colour;
  };
  const QColor blue(0, 0, 255), green(0, 128, 0), red(255, 0, 0);
  for (const Case& c : {Case{UnsetDouble(), "není spočten", blue}, Case{1.0, "       1.00", green},
                        Case{2.346, "       2.35", green}, Case{0.999, "       1.00", red},
                        Case{0.5, "       0.50", red}}) {
    f.task().Bishop.StupenBishop = c.Value;
    f.task().Bishop.StupenPetterson = 1.2;
    f.frame->ShowFactors();
    EXPECT_EQ(f.frame->LA_Fs1->text(), QStringLiteral("Fs (Bishop) : ") + QString::fromUtf8(c.Text));
    EXPECT_EQ(LabelColour(f.frame->LA_Fs1), c.Colour) << c.Text;
    EXPECT_EQ(f.frame->LA_Fs2->text(), QStringLiteral("Fs (Petterson) :        1.20"));
  }
  f.task().Nastaveni.TypSmPlochy = 1;
  f.frame->ShowFactors();
  EXPECT_EQ(f.frame->LA_Fs1->text(), QStringLiteral("Fs (Sarma) : není spočten"));
  EXPECT_TRUE(f.frame->LA_Fs2->text().isEmpty());
}

// The search drawn while it runs leaves no pieces of its trial circles behind: after the run the
// view holds what a full redraw of the final state holds.
TEST(AnalysisFrame, TheSearchDrawnWhileRunningLeavesNoTrialCirclesBehind) {
  AnalysisMode f;
  f.task().Nastaveni.Optimalizovat = true;
  f.task().Nastaveni.KreslitPriOptimalizaci = true;
  f.frame->Refresh();
  f.host.Window.show();
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-5, -15, 35, 45});
  QCoreApplication::processEvents();
  f.frame->BB_VypocetClick();
  ASSERT_GT(f.frame->Events, 3);
  QCoreApplication::processEvents();
  f.host.View.Buffer().Flush();
  const QImage after = f.host.View.Buffer().ScreenImage().copy();
  f.host.Schema.InvalidateAll();
  QCoreApplication::processEvents();
  f.host.View.Buffer().Flush();
  const QImage redrawn = f.host.View.Buffer().ScreenImage().copy();
  ASSERT_EQ(after.size(), redrawn.size());
  int differ = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) differ += after.pixel(x, y) != redrawn.pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST(AnalysisFrame, RunShowsTheEnginesFactorsAndRepaintsOncePerProgressEvent) {
  AnalysisMode f;
  f.task().Nastaveni.Optimalizovat = true;
  f.frame->Refresh();
  f.host.Window.show();
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-5, -15, 35, 45});

  int drawnWhileRunning = 0;
  f.layer->OnItemDraw = [&](TCustomGDESchemaLayer*, TWorld*, std::int32_t Item, const TXYRect&) {
    if (Item == 0 && f.frame->Running()) ++drawnWhileRunning;
  };
  f.frame->BB_VypocetClick();
  EXPECT_GT(f.frame->Events, 3);
  // Each event repaints where the last trial lay and where the new one lies: one or two areas.
  EXPECT_GE(drawnWhileRunning, f.frame->Events);
  EXPECT_LE(drawnWhileRunning, 2 * f.frame->Events);
  EXPECT_FALSE(f.frame->Running());
  EXPECT_FALSE(f.doc->OnAnalysisProgress);
  EXPECT_TRUE(f.log.Texts.empty());

  // The same task analysed on its own gives the factors shown.
  auto reference = Slope();
  Task(*reference).Nastaveni.Optimalizovat = true;
  Stage(*reference).ComputeTask(1);
  const VystupBishop& r = Task(*reference).Bishop;
  EXPECT_EQ(f.task().Bishop.StupenBishop, r.StupenBishop);
  EXPECT_EQ(f.task().Bishop.StupenPetterson, r.StupenPetterson);
  EXPECT_EQ(f.task().Kruh.R, Task(*reference).Kruh.R);
  EXPECT_EQ(f.frame->LA_Fs1->text().toStdString(), "Fs (Bishop) : " + stab::FactorText(r.StupenBishop, false));
  EXPECT_EQ(f.frame->LA_Fs2->text().toStdString(), "Fs (Petterson) : " + stab::FactorText(r.StupenPetterson, false));
  EXPECT_FALSE(f.frame->RE_Vysledky->toPlainText().isEmpty());
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) {
    f.host.Panel->setFixedWidth(700);
    f.host.Window.resize(1300, 500);
    QCoreApplication::processEvents();
    f.host.Window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/stab_frame.png"));
  }

  // Without drawing during the optimisation the event is not set at all.
  f.frame->Events = 0;
  f.task().Nastaveni.KreslitPriOptimalizaci = false;
  f.frame->BB_VypocetClick();
  EXPECT_EQ(f.frame->Events, 0);
  EXPECT_TRUE(f.task().HasResults());
  f.layer->OnItemDraw = nullptr;
}

TEST(AnalysisFrame, ACheckFailureRunsNothingAndAnExceptionLeavesTheFrameUsable) {
  AnalysisMode f;
  f.task().Kruh.R = 0;
  f.frame->BB_VypocetClick();
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Chyba zadání : \rNení zadána smyková plocha.");
  EXPECT_EQ(f.frame->Events, 0);

  f.log.Texts.clear();
  f.task().Kruh.R = 21;
  f.frame->Fail = true;
  f.frame->BB_VypocetClick();
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], "Výpočet přerušen");
  EXPECT_FALSE(f.frame->Running());
  EXPECT_FALSE(f.frame->RunKruh.has_value());
  EXPECT_FALSE(f.doc->OnAnalysisProgress);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(f.frame->BB_Vypocet->isEnabled());

  f.frame->Fail = false;
  f.frame->BB_VypocetClick();
  EXPECT_TRUE(f.task().HasResults());
  EXPECT_EQ(f.log.Texts.size(), 1u);
}

// A soil whose unit weight was set to 0: the optimised run keeps the user's circle and says why it
// has no factor, instead of a silent 10000 on a circle moved to (0, 0) with radius 0.
TEST(AnalysisFrame, AWeightlessSoilKeepsTheCircleAndShowsTheError) {
  AnalysisMode f;
  auto* soil = static_cast<TQLZemina*>(f.doc->GetZeminy().GetItem(f.doc->GetZeminy().GetBaseIndex()));
  soil->gama = soil->gama_sat = 0;
  f.task().Nastaveni.Optimalizovat = true;
  f.frame->Refresh();
  f.host.Window.show();
  QTest::mouseClick(f.frame->BB_Vypocet, Qt::LeftButton);
  ASSERT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.log.Texts[0], stab::CircleFactorMessage(stab::kNoDriving));
  EXPECT_EQ(f.task().Kruh.Stred.X, 8);
  EXPECT_EQ(f.task().Kruh.Stred.Y, 20);
  EXPECT_EQ(f.task().Kruh.R, 21);
  EXPECT_FALSE(f.frame->Running());
}

TEST(AnalysisFrame, CountryCodeDecidesTheEarthquakeInputsOfACircle) {
  AnalysisMode f;
  const std::int32_t country = GetAppCountry();
  for (const std::int32_t code : {2852, 15819}) {
    SetAppCountry(code);
    f.frame->Refresh();
    EXPECT_EQ(f.frame->FE_Faktor->isEnabled(), code != 2852);
    EXPECT_EQ(f.frame->FE_Faktor_kv->isHidden(), code == 2852);
    EXPECT_FALSE(f.frame->CB_DeliciRoviny->isEnabled());
  }
  f.task().Nastaveni.TypSmPlochy = 1;
  SetAppCountry(2852);
  f.frame->Refresh();
  EXPECT_TRUE(f.frame->FE_Faktor->isEnabled());
  EXPECT_TRUE(f.frame->CB_DeliciRoviny->isEnabled());
  SetAppCountry(country);
}

TEST(AnalysisFrame, TheDrawingSwitchGoesToTheStageAndTheProgramWideCopy) {
  AnalysisMode f;
  f.list().KreslitVse = true;
  stab::KreslitVse = false;
  f.host.Window.show();
  EXPECT_TRUE(stab::KreslitVse) << "showing the frame takes the stage's switch";

  OnNextDialog<TQLZ_Dlg_KresbaVypoctu>([](TQLZ_Dlg_KresbaVypoctu* Dialog) {
    EXPECT_TRUE(Dialog->CB_KreslitBarevne->isChecked());
    Dialog->CB_KreslitBarevne->setChecked(false);
    Dialog->BB_OK->click();
  });
  f.frame->BB_Kresba->click();
  EXPECT_FALSE(f.list().KreslitVse);
  EXPECT_FALSE(stab::KreslitVse);
  EXPECT_TRUE(f.doc->GetModified());
}

}  // namespace
