// The excavation input: the limits of depth and fill thickness, a change in a later stage, the
// fill check box and soil, the canvas dimensions and the fill drawn without a soil.
#include "Dud2Z_Hloubeni.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "SelvanFormHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

using namespace velt;
using namespace selvantest;

namespace {

bool Accepts(TFloatEdit* Edit, const char* Text) {
  Edit->setText(QString::fromLatin1(Text));
  return Edit->PassesChecks(ecFormat | ecRange);
}

// Types a value and leaves the edit, as the user does.
void Enter(TSubForm_Dud2_Hloubeni* Frame, TFloatEdit* Edit, double Value) {
  Edit->SetValue(Value);
  Frame->FE_ChangedValue();
}

TEST(Dud2Hloubeni, TheEditsKeepDepthAndThicknessWithinTheWall) {
  FormHost host;  // a wall of 5 m, the pit 1 m deep
  host.d.stage().GetHloubeni().HloubkaJamy = 3.0;
  TSubForm_Dud2_Hloubeni* frame = host.HloubeniFrame();
  const struct {
    const char* text;
    bool depth, thickness;
  } cases[] = {{"0", false, true}, {"0.01", true, true}, {"2.9", true, true},
               {"3", true, false}, {"4.9", true, false}, {"4.95", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Accepts(frame->FE_HloubkaJamy, c.text), c.depth) << c.text;
    EXPECT_EQ(Accepts(frame->FE_MocnostVrstvy, c.text), c.thickness) << c.text;
  }
  // A deeper pit lets the fill grow at once; the canvas, as the field, takes a pit of 1 cm at the
  // least (what its two decimals show above 0).
  frame->LoadControls();
  Enter(frame, frame->FE_HloubkaJamy, 4.0);
  EXPECT_TRUE(Accepts(frame->FE_MocnostVrstvy, "3.9"));
  TFloatRangeAttr* range = host.Hloubeni->GetDimensionRange(0, 1);
  EXPECT_DOUBLE_EQ(range->Min(), 0.01);
  EXPECT_TRUE(range->IncludeMin());
  EXPECT_DOUBLE_EQ(range->Max(), 4.9);
  // A pit shallower than 0.1 m leaves the fill no thickness but 0.
  host.d.stage().GetHloubeni().HloubkaJamy = 0.05;
  frame->Refresh();
  EXPECT_TRUE(Accepts(frame->FE_MocnostVrstvy, "0"));
  EXPECT_FALSE(Accepts(frame->FE_MocnostVrstvy, "0.01"));
}

TEST(Dud2Hloubeni, AChangeInStageTwoLeavesStageOneAndItsResults) {
  FormHost host;
  TDud2Faze* two = host.d.doc.AddFaze();
  TDud2Faze* three = host.d.doc.AddFaze();
  two->ActivateAndInvalidate();
  TDud2Faze* one = host.d.doc.GetDud2Faze(host.d.doc.GetDud2FazeList().GetBaseIndex());
  for (TDud2Faze* s : {one, two, three}) s->GetVypocet().Stav = TDud2_Vypocet::kSpocteno;
  host.d.doc.SetModified(false);
  TSubForm_Dud2_Hloubeni* frame = host.HloubeniFrame();
  Enter(frame, frame->FE_HloubkaJamy, 2.5);
  EXPECT_DOUBLE_EQ(one->GetHloubeni().HloubkaJamy, 1.0);
  EXPECT_DOUBLE_EQ(two->GetHloubeni().HloubkaJamy, 2.5);
  EXPECT_DOUBLE_EQ(three->GetHloubeni().HloubkaJamy, 1.0);
  EXPECT_EQ(one->GetVypocet().Stav, TDud2_Vypocet::kSpocteno);
  EXPECT_EQ(two->GetVypocet().Stav, TDud2_Vypocet::kNespocteno);
  EXPECT_EQ(three->GetVypocet().Stav, TDud2_Vypocet::kNespocteno);
  EXPECT_TRUE(host.d.doc.GetModified());
}

TEST(Dud2Hloubeni, TheFillKeepsItsSoilWhileUncheckedAndWantsOne) {
  FormHost host;
  TDud2_Hloubeni& pit = host.d.stage().GetHloubeni();
  pit.HloubkaJamy = 3.0;
  pit.MocnostVrstvy = 0.5;
  TSubForm_Dud2_Hloubeni* frame = host.HloubeniFrame();
  EXPECT_FALSE(frame->GB_NavazkaZeminy->isEnabled());
  EXPECT_EQ(frame->CX_SeznamZemin->currentIndex(), -1);
  EXPECT_FALSE(host.Hloubeni->IsDimensionShown(0, 0));
  EXPECT_TRUE(host.Hloubeni->IsDimensionShown(0, 1));

  // Checked without a soil: the band is a yellow outline and the analysis is refused.
  frame->CB_NavazkaZeminy->click();
  EXPECT_TRUE(pit.Navazka);
  EXPECT_TRUE(frame->GB_NavazkaZeminy->isEnabled());
  EXPECT_EQ(frame->CX_SeznamZemin->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(frame->FE_MocnostVrstvy->Value(), 0.5);
  EXPECT_TRUE(host.Hloubeni->IsDimensionShown(0, 0));
  const std::vector<TColor> lines = LineColoursOf(*host.Hloubeni, 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), TColor{0x00FFFF}), lines.end());
  std::string text;
  host.d.stage().CheckData(text);
  EXPECT_EQ(text, "V navážce není přiřazena žádná zemina!");

  // The soil and a thickness chosen, then unchecked and checked again.
  frame->CX_SeznamZemin->setCurrentIndex(1);
  frame->FE_MocnostVrstvy->SetValue(0.8);
  frame->FE_ChangedValue();
  EXPECT_EQ(pit.Zemina, host.d.soil);
  EXPECT_DOUBLE_EQ(pit.MocnostVrstvy, 0.8);
  frame->CB_NavazkaZeminy->click();
  EXPECT_FALSE(pit.Navazka);
  EXPECT_EQ(pit.Zemina, host.d.soil);
  EXPECT_EQ(frame->CX_SeznamZemin->currentIndex(), -1);
  frame->CB_NavazkaZeminy->click();
  EXPECT_EQ(frame->CX_SeznamZemin->currentIndex(), 1);
  EXPECT_DOUBLE_EQ(frame->FE_MocnostVrstvy->Value(), 0.8);
  text.clear();
  host.d.stage().CheckData(text);
  EXPECT_NE(text, "V navážce není přiřazena žádná zemina!");
}

TEST(Dud2Hloubeni, TheCanvasDimensionsWriteTheStageAndAreCutByTheWall) {
  FormHost host;
  TSubForm_Dud2_Hloubeni* frame = host.HloubeniFrame();
  TDud2_Hloubeni& pit = host.d.stage().GetHloubeni();
  EXPECT_EQ(host.Hloubeni->GetDimensionCount(0), 2);
  host.Hloubeni->SetDimensionValue(0, 1, 2.0);
  EXPECT_DOUBLE_EQ(pit.HloubkaJamy, 2.0);
  EXPECT_DOUBLE_EQ(frame->FE_HloubkaJamy->Value(), 2.0);
  EXPECT_TRUE(host.d.doc.GetModified());
  // A thickness beyond what the new depth leaves (0.1 m above the bottom) is cut by the document,
  // and its field takes what it holds.
  host.Hloubeni->SetDimensionValue(0, 0, 1.5);
  host.Hloubeni->SetDimensionValue(0, 1, 1.0);
  EXPECT_DOUBLE_EQ(pit.MocnostVrstvy, 0.9);
  EXPECT_DOUBLE_EQ(host.Hloubeni->GetDimensionValue(0, 0), 0.9);
  EXPECT_DOUBLE_EQ(host.Hloubeni->GetDimensionRange(0, 0)->Max(), 0.9);
  for (std::int32_t bad : {-1, 2}) {
    EXPECT_ANY_THROW(host.Hloubeni->GetDimensionValue(0, bad));
    EXPECT_ANY_THROW(host.Hloubeni->SetDimensionValue(0, bad, 1.0));
    EXPECT_ANY_THROW(host.Hloubeni->GetDimensionRange(0, bad));
  }
}

// The soil under the bottom is drawn also when every interface lies above the bottom.
TEST(Dud2Hloubeni, TheSoilBelowTheBottomIsDrawnUnderTheLastInterface) {
  FormHost host;
  TDud2Faze& stage = host.d.stage();
  const std::int32_t at = stage.AddRozhrani(2.0);
  stage.GetRozhrani().GetRozhrani(at)->Zemina = host.d.soil;
  stage.ProfilFlag = true;  // drawn to the depth of the structure
  host.Hloubeni->SetActive(true);
  auto bands = [&](double Depth) {
    stage.GetHloubeni().HloubkaJamy = Depth;
    const std::vector<TColor> c = LineColoursOf(*host.Hloubeni, 0);
    return std::count(c.begin(), c.end(), TColor{0x0000FF});  // the profile outline
  };
  EXPECT_EQ(bands(1.0), 2);  // from the bottom to 2 m, and below 2 m
  EXPECT_EQ(bands(3.0), 1);  // below the bottom only
}

// The whole profile reaches 1 m below its deepest interface when that lies below the strip.
TEST(Dud2Hloubeni, TheWholeProfileReachesBelowItsDeepestInterface) {
  FormHost host;
  TDud2Faze& stage = host.d.stage();
  const double strip = stage.HloubeniRect().Y2;
  const std::int32_t at = stage.AddRozhrani(strip + 4);
  stage.GetRozhrani().GetRozhrani(at)->Zemina = host.d.soil;
  auto deepest = [&] {
    double y = 0;
    for (const auto& polygon : PolygonsOf(*host.Hloubeni, 0))
      for (const TXYPt& p : polygon) y = std::max(y, p.Y);
    return y;
  };
  stage.ProfilFlag = false;
  EXPECT_NEAR(deepest(), strip + 5, 1e-9);
  stage.ProfilFlag = true;  // to the depth of the structure: the strip's lower edge
  EXPECT_NEAR(deepest(), strip, 1e-9);
}

TEST(Dud2Hloubeni, TheSettingsPageWritesDimensionsAndLineWidth) {
  FormHost host;
  TSubForm_NastaveniHloubeni page;
  page.Setup(host.Hloubeni, &host.d.doc);
  EXPECT_TRUE(page.CB_KreslitKoty->isChecked());
  page.CB_KreslitKoty->click();
  EXPECT_EQ(host.Hloubeni->Settings->Koty, (TDrawFlags{false, true}));
  page.FE_TlCary->SetValue(1.2);
  page.CB_KreslitKotyClick();
  EXPECT_DOUBLE_EQ(host.Hloubeni->Settings->TlCary, 1.2);
  EXPECT_TRUE(host.d.doc.GetModified());
}

}  // namespace
