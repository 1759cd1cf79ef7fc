// The analysis frame without the main window: cases added and removed, the polygon entry with its
// ends moved onto the terrain, the circle entry refused while the heights are exaggerated, the
// factor's colours, a polygon generated from an ellipse, and a run through the solver library
// against Culmann's wedge worked by hand.

#include "HestrovTestSupport.h"

#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_RadaBodu.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "Stab_DataVypocet.h"
#include "VerizaZ_Dlg_1Elipsa.h"
#include "VerizaZ_Vypocet.h"
#include "YMGeom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace {

using namespace velt::veriza;
using hestrovtest::Pt;

// Takes over the message boxes for as long as it lives: each text is kept in Texts, and the reply
// comes from the front of Queue or, once that is empty, is the default for the offered buttons.
// The handler holds this, so the object must stay at one address; the destructor takes the handler
// out again.
struct Answers {
  std::vector<std::string> Texts;
  std::deque<int> Queue;
  Answers() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Queue.empty()) return velt::DefaultMessageResult(R.buttons);
      const int a = Queue.front();
      Queue.pop_front();
      return a;
    });
  }
  ~Answers() { velt::SetMessageBoxAnswerer(nullptr); }
};

// The homogeneous slope of the model tests with the analysis frame on its stage.
struct Analysis {
  // With WithCase false the cases are cleared before the frame gets the document, so the frame's
  // first fill already sees a stage without any.
  explicit Analysis(bool WithCase = true) : Doc(hestrovtest::HomogeneousSlope()) {
    if (!WithCase) Stage().GetVypocty().Clear();
    Frame = std::make_unique<TSubForm_Vypocet>();
    Frame->SetDocument(Doc.get());
  }
  TVerizaFaze& Stage() { return *Doc->GetAktVerizaFaze(); }
  // Dereferences the frame's current case, which is null while the stage has none; a test without
  // cases must ask Frame->Case() instead.
  TVerizaDataVypocet& Case() { return *Frame->Case(); }
  void Polygonal() { Frame->CX_TypSmPlochy->setCurrentIndex(1); }
  // The report texts of the result pane, at their test bases.
  hestrovtest::Texts ReportTexts;
  // The main drawing outlives the frame, as in the window.
  velt::TGDESchema Schema;
  // The order of the members matters. Log is ready before the constructor body builds the frame,
  // so messages from SetDocument are caught too. On destruction Log goes first, then the frame,
  // and only then the document and the drawing the frame points to.
  std::unique_ptr<TVerizaBase> Doc;
  std::unique_ptr<TSubForm_Vypocet> Frame;
  Answers Log;
};

TEST(ReinforcedSlopeAnalysisFrame, WithoutCasesThePanesHideAndAddMakesTheFirstCircularCase) {
  Analysis a(false);
  // The frame is never shown here, so isVisible() would be false for every widget; isHidden()
  // tells whether the pane itself was hidden.
  EXPECT_TRUE(a.Frame->PN_Left->isHidden());
  EXPECT_TRUE(a.Frame->PN_Prubeh->isHidden());
  EXPECT_FALSE(a.Frame->CX_TypSmPlochy->isEnabled());
  EXPECT_FALSE(a.Frame->BB_Vypocet_Del->isEnabled());
  EXPECT_EQ(a.Frame->Case(), nullptr);
  a.Frame->BB_Vypocet_AddClick();
  ASSERT_EQ(a.Frame->TC_Vypocet->count(), 1);
  EXPECT_EQ(a.Frame->TC_Vypocet->tabText(0), QStringLiteral("[1]"));
  ASSERT_NE(a.Frame->Case(), nullptr);
  EXPECT_EQ(a.Case().TypSmPlochy, 0);
  EXPECT_TRUE(a.Case().KreslitPriOptimalizaci);
  EXPECT_FALSE(a.Frame->PN_Left->isHidden());
  EXPECT_FALSE(a.Frame->BB_Generuj->isEnabled());
  EXPECT_EQ(a.Frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
  EXPECT_EQ(a.Frame->LA_Fs->text(), QString::fromUtf8("Fs: není spočten"));

  // A second case is a clone; removing the last one selects the new last.
  a.Polygonal();
  // The current case was made polygonal first, so type 1 in the new case proves a copy; a case
  // made afresh starts with type 0, as checked above.
  a.Frame->BB_Vypocet_AddClick();
  ASSERT_EQ(a.Frame->TC_Vypocet->count(), 2);
  EXPECT_EQ(a.Case().TypSmPlochy, 1);
  a.Log.Queue = {velt::mrYes};
  a.Frame->BB_Vypocet_DelClick();
  EXPECT_EQ(a.Log.Texts.back(), "Opravdu odstranit aktuální výpočet?");
  EXPECT_EQ(a.Frame->TC_Vypocet->count(), 1);
  // The current case is numbered from one, like the tab captions: with a single case left it is 1,
  // not 0.
  EXPECT_EQ(a.Stage().GetVypocty().AktualniVypocet, 1);
}

TEST(ReinforcedSlopeAnalysisFrame, ANewPolygonNeedsTwoPointsAndItsEndsGoOntoTheTerrain) {
  Analysis a;
  a.Polygonal();
  EXPECT_TRUE(a.Frame->BB_Generuj->isEnabled());
  a.Frame->TB_Nahradit->setChecked(true);
  EXPECT_TRUE(a.Frame->SetEntryState(1));
  ASSERT_NE(a.Frame->NewRow, nullptr);
  EXPECT_FALSE(a.Frame->BB_Pocitej->isEnabled());
  EXPECT_EQ(a.Frame->LA_Polygon->text(), QString::fromUtf8("Nová smyková plocha"));
  TQLRadaBodu* row = a.Frame->NewRow.get();
  // The first point is entered above the terrain (5 against 2) and the second below it (3 against
  // 10), so the ends are shown to move both down and up.
  const TBodRady first = MakeBodRady(true, 12, 5);
  row->Add(&first);
  // Starts as true so that the refusal must come from the handler. It is not reset before the
  // second call, which therefore has to turn it back to true.
  bool result = true;
  a.Frame->RadaBodu->OnOK(row, result);
  EXPECT_FALSE(result);
  EXPECT_EQ(a.Log.Texts.back(), "Smyková plocha musí mít minimálně dva body!");
  const TBodRady second = MakeBodRady(false, 30, 3);
  row->Add(&second);
  a.Case().Stav = 0;
  // The row belongs to the frame and entry ends with this call, so the pointer is not used
  // afterwards; the checks read the case's own polygon.
  a.Frame->RadaBodu->OnOK(row, result);
  EXPECT_TRUE(result);
  EXPECT_EQ(a.Frame->EntryState(), 0);
  const TQLRadaBodu& polygon = a.Case().GetPolygon();
  ASSERT_EQ(polygon.GetCount(), 2);
  // The face rises from (10, 0) to (20, 10): at x 12 the terrain lies at 2, at x 30 on the crest.
  EXPECT_DOUBLE_EQ(polygon.GetY(polygon.GetBaseIndex()), 2);
  EXPECT_DOUBLE_EQ(polygon.GetY(polygon.GetLastIndex()), 10);
  EXPECT_EQ(a.Case().Stav, veriza_state::kNotComputed);
  EXPECT_EQ(a.Frame->TB_Nahradit->text(), QStringLiteral("Nahradit"));
}

TEST(ReinforcedSlopeAnalysisFrame, CircleEntryNeedsUnexaggeratedHeights) {
  Analysis a;
  a.Case().Kruh = SmPlochaKruh{{12, 25}, 26, 10, 50};
  a.Frame->Refresh();
  velt::SetNasobitelVysky(1.01);
  a.Frame->TB_Nahradit->setChecked(true);
  EXPECT_FALSE(a.Frame->SetEntryState(1));
  // The factor is global, so it is put back before the first ASSERT: a failing ASSERT leaves the
  // test at once and would pass 1.01 on to the tests that follow.
  velt::SetNasobitelVysky(1.0);
  ASSERT_EQ(a.Log.Texts.size(), 1u);
  EXPECT_EQ(a.Log.Texts[0], "Kruhovou smykovou je možno graficky zadat jen při násobiteli výšky rovném 1.00!");
  EXPECT_EQ(a.Frame->EntryState(), 0);
  EXPECT_FALSE(a.Frame->TB_Nahradit->isChecked());
  EXPECT_DOUBLE_EQ(a.Case().Kruh.R, 26);
  EXPECT_DOUBLE_EQ(a.Case().Kruh.Stred.X, 12);
}

TEST(ReinforcedSlopeAnalysisFrame, TheFactorIsGreenFromOneAndRedBelow) {
  Analysis a;
  struct Case {
    double Factor;
    const char* Text;
    QColor Colour;
  };
  // 0.999 prints as 1.00 yet must be red, so the colour has to follow the unrounded factor and not
  // the text. The number is right-aligned in eleven characters, hence seven blanks before "1.00"
  // besides the one after the colon.
  for (const Case c : {Case{1.0, "Fs:        1.00", QColor(0, 128, 0)}, Case{0.999, "Fs:        1.00", QColor(255, 0, 0)},
                       Case{1.456, "Fs:        1.46", QColor(0, 128, 0)}}) {
    a.Case().Stav = veriza_state::kComputed;
    a.Case().StupenKruh = c.Factor;
    a.Frame->ShowFactor();
    EXPECT_EQ(a.Frame->LA_Fs->text(), QString::fromUtf8(c.Text)) << c.Factor;
    EXPECT_EQ(a.Frame->LA_Fs->palette().color(QPalette::WindowText), c.Colour) << c.Factor;
  }
  // Only the state changes and the factor 1.456 stays in the case, so blue must come from the
  // state.
  a.Case().Stav = veriza_state::kNotComputed;
  a.Frame->ShowFactor();
  EXPECT_EQ(a.Frame->LA_Fs->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST(ReinforcedSlopeAnalysisFrame, GenerateFillsThePolygonFromTheEllipseWithItsDivisions) {
  Analysis a;
  a.Polygonal();
  a.Frame->SetSchema(&a.Schema, nullptr, nullptr);
  // Stands in for the modal loop: it fills the fields, accepts and returns the result. The cast
  // holds only because Generate opens the ellipse dialog.
  a.Frame->ExecuteDialog = [](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Elipsa&>(D);
    d.FE_StredX->SetValue(18);
    d.FE_StredZ->SetValue(14);
    d.FE_A->SetValue(12);
    d.FE_B->SetValue(13);
    d.IE_Deleni->SetValue(10);
    d.accept();
    return d.result();
  };
  a.Frame->BB_GenerujClick();
  EXPECT_TRUE(a.Log.Texts.empty());
  EXPECT_EQ(a.Case().ElipsaDeleni, 10);
  const TQLRadaBodu& polygon = a.Case().GetPolygon();
  // Ten divisions give eleven points. The ellipse's lowest point is at 14 - 13 = 1, above the toe,
  // so it meets the terrain on the face near x 12.47 and on the crest near x 29.42.
  ASSERT_EQ(polygon.GetCount(), 11);
  // Every point lies on the ellipse, the two ends on the terrain.
  for (std::int32_t i = polygon.GetBaseIndex(); i <= polygon.GetLastIndex(); ++i) {
    const TBodRady p = polygon.GetPoint(i);
    EXPECT_NEAR(std::pow((p.X - 18) / 12, 2) + std::pow((p.Y - 14) / 13, 2), 1, 1e-6) << i;
  }
  const TQLRadaBodu& terrain = *a.Stage().GetRozhrani().GetItem(a.Stage().GetRozhrani().GetBaseIndex());
  for (std::int32_t i : {polygon.GetBaseIndex(), polygon.GetLastIndex()})
    EXPECT_NEAR(polygon.GetY(i), terrain.YAt(polygon.GetPoint(i).X), 1e-6);

  // An ellipse above the terrain cuts nothing.
  a.Frame->ExecuteDialog = [](QDialog& D) {
    auto& d = static_cast<TVYZ_Dlg_1_Elipsa&>(D);
    // The lowest point is now 40 - 5 = 35, far above the crest at 10.
    d.FE_StredZ->SetValue(40);
    d.FE_B->SetValue(5);
    d.accept();
    return d.result();
  };
  a.Frame->BB_GenerujClick();
  ASSERT_EQ(a.Log.Texts.size(), 1u);
  EXPECT_EQ(a.Log.Texts[0], "Elipsa není správně zadána!\rOpravte zadání!");
  // The refused ellipse leaves the earlier polygon in place.
  EXPECT_EQ(a.Case().GetPolygon().GetCount(), 11);
}

TEST(ReinforcedSlopeAnalysisFrame, ComputeShowsCulmannsFactorAndLeavesNoProgressHandler) {
  // Declared before the analysis so that it is destroyed after the frame that runs it.
  hestrovtest::BoundSolver solver(hestrovtest::RealFolder());
  Analysis a;
  // Without a surface the check refuses the run.
  a.Frame->BB_PocitejClick();
  ASSERT_EQ(a.Log.Texts.size(), 1u);
  EXPECT_NE(a.Log.Texts[0].find("Není zadána smyková plocha."), std::string::npos);
  a.Polygonal();
  a.Case().SetPolygon(hestrovtest::Row({{10, 0}, {30, 10}}));
  // The type and the polygon were set on the case, the latter behind the frame's back, so the
  // frame has to read it again before the run.
  a.Frame->Refresh();
  a.Frame->BB_PocitejClick();
  EXPECT_EQ(a.Log.Texts.size(), 1u);
  ASSERT_EQ(a.Case().Stav, veriza_state::kComputed);
  // The wedge (10, 0), (20, 10), (30, 10): area 50, c 10 kPa, phi 30 degrees, gamma 20.
  const double w = 50 * 20, length = std::hypot(20, 10), alpha = std::atan2(10, 20);
  // Cohesion along the surface plus friction, over the driving force: w is 1000, the length 22.36
  // and alpha 26.57 degrees, so (223.6 + 516.4) / 447.2 = 1.655, shown as 1.65.
  const double culmann = (10 * length + w * std::cos(alpha) * std::tan(M_PI / 6)) / (w * std::sin(alpha));
  EXPECT_NEAR(a.Case().StupenPolygon, culmann, 0.002);
  char expected[32];
  std::snprintf(expected, sizeof expected, "Fs: %11.2f", culmann);
  EXPECT_EQ(a.Frame->LA_Fs->text().toStdString(), expected);
  // The document outlives the frame, so a handler left here could call into a frame that is gone.
  EXPECT_FALSE(a.Doc->OnProgress);
  EXPECT_FALSE(a.Frame->Running());
  EXPECT_EQ(a.Frame->RunPolygon, nullptr);
  EXPECT_FALSE(a.Frame->RE_Vysledky->toPlainText().isEmpty());
}

}  // namespace
