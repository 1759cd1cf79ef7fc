// The regions mode: painting soils onto the meshed regions by clicking with a soil button down
// (none down clears), handing a change on to later stages as the engineer decides, the hatch of an
// assigned region and its hint.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Oblasti.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_StageItems.h"
#include "BrenzoZ_Vypocet.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_Prirazeni_1D.h"
#include "VGLViewD.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace brenzotest;

TQLZemina* Soil(TBrenzoBase& Doc, int I) {
  return static_cast<TQLZemina*>(Doc.GetZeminy().GetItem(Doc.GetZeminy().GetBaseIndex() + I));
}

// The window in the regions mode of stage Stage (from 1) of a meshed two-layer document with
// Stages stages.
struct RegionsWindow : StageWindow {
  RegionsWindow(int Stages, int Stage) : StageWindow(1, Stages, Stage, kModeOblasti) {
    Panel = dynamic_cast<TSubForm_Oblasti*>(Form->CurrentFrame());
  }
  ~RegionsWindow() { velt::fem::SetTransferQuestionHandler(nullptr); }
  TLayer_Oblasti* Layer() const { return Form->LayerOblasti; }
  TQLZemina* RegionSoil(int Stage, int Region) const {
    return Doc()->GetFaze(Doc()->GetStages().GetBaseIndex() + Stage - 1)->Oblasti->GetItem(Region)->Zemina;
  }
  void Click(int Region) { Layer()->ItemMouseClick(nullptr, Region, Qt::LeftButton, {}, TXYPt{0, 0}); }
  TSubForm_Oblasti* Panel = nullptr;
};

TEST(BrenzoRegions, AClickPaintsTheChosenSoilOrClearsWithNoButtonDown) {
  RegionsWindow w(1, 1);
  ASSERT_NE(w.Panel, nullptr);
  ASSERT_EQ(w.Form->CurrentMode(), kModeOblasti);
  ASSERT_EQ(w.Layer()->GetItemCount(), 2);
  EXPECT_EQ(list_grid::RowCount(w.Panel->CG_PrirazeniZemin), 2);
  // Two soils, no rigid bodies: two buttons, the first down.
  ASSERT_EQ(w.Panel->Buttons.size(), 2u);
  EXPECT_TRUE(w.Panel->Buttons[0]->isChecked());
  EXPECT_EQ(w.Panel->Buttons[0]->size(), QSize(81, 22));
  EXPECT_EQ(w.Panel->Buttons[0]->iconSize().height(), 16);
  TQLZemina* second = Soil(*w.Doc(), 1);
  w.Panel->Buttons[1]->click();
  EXPECT_EQ(w.Panel->GetChosenSoil(), second);
  w.Click(0);
  EXPECT_EQ(w.RegionSoil(1, 0), second);
  EXPECT_EQ(list_grid::FocusedRow(w.Panel->CG_PrirazeniZemin), 0);
  // The hint names the region and its soil.
  w.Layer()->ItemMouseEnter(w.Form->SchemaView, 0);
  EXPECT_EQ(w.Form->SchemaView->toolTip(), QString::fromStdString("(1):" + second->Nazev));
  w.Layer()->ItemMouseLeave(w.Form->SchemaView, 0);
  EXPECT_TRUE(w.Form->SchemaView->toolTip().isEmpty());
  w.Panel->Buttons[1]->click();  // up again: none down
  EXPECT_EQ(w.Panel->GetChosenSoil(), nullptr);
  w.Click(0);
  EXPECT_EQ(w.RegionSoil(1, 0), nullptr);
  w.Layer()->ItemMouseEnter(w.Form->SchemaView, 0);
  EXPECT_EQ(w.Form->SchemaView->toolTip(), QString::fromUtf8("(1):(nepřiřazeno)"));
  // Outside the layer's regions nothing is hit; inside, only while the layer is active.
  TWorld* world = w.Form->SchemaView->GetWorld();
  EXPECT_TRUE(w.Layer()->ItemContainsPt(world, 0, XYPtToDisplay(TXYPt{0, -1})) !=
              w.Layer()->ItemContainsPt(world, 1, XYPtToDisplay(TXYPt{0, -1})));
  w.Layer()->SetActive(false);
  EXPECT_FALSE(w.Layer()->ItemContainsPt(world, 0, XYPtToDisplay(TXYPt{0, -1})));
  EXPECT_FALSE(w.Layer()->ItemContainsPt(world, 1, XYPtToDisplay(TXYPt{0, -1})));
}

TEST(BrenzoRegions, AChangeInStageTwoReachesTheLaterStagesThatHeldTheOldSoil) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all);
    RegionsWindow w(4, 2);
    ASSERT_NE(w.Panel, nullptr);
    TQLZemina* old = w.RegionSoil(2, 0);
    TQLZemina* other = Soil(*w.Doc(), 0) == old ? Soil(*w.Doc(), 1) : Soil(*w.Doc(), 0);
    ASSERT_NE(old, nullptr);
    // Stage 3 keeps the old soil, stage 4 has another one; stage 2 takes none.
    w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex() + 3)->Oblasti->GetItem(0)->Zemina = other;
    int asked = 0;
    velt::fem::SetTransferQuestionHandler([&] {
      ++asked;
      return all ? velt::fem::TTransferChoice::All : velt::fem::TTransferChoice::Unchanged;
    });
    for (QAbstractButton* b : w.Panel->Buttons) b->setChecked(false);
    w.Click(0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.RegionSoil(1, 0), old);
    EXPECT_EQ(w.RegionSoil(2, 0), nullptr);
    EXPECT_EQ(w.RegionSoil(3, 0), nullptr);
    EXPECT_EQ(w.RegionSoil(4, 0), all ? nullptr : other);
  }
  // Storno changes nothing.
  RegionsWindow w(2, 1);
  w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex() + 1)->Oblasti->GetItem(0)->Zemina = Soil(*w.Doc(), 1);
  TQLZemina* before = w.RegionSoil(1, 0);
  velt::fem::SetTransferQuestionHandler([] { return velt::fem::TTransferChoice::Cancel; });
  for (QAbstractButton* b : w.Panel->Buttons) b->setChecked(false);
  w.Click(0);
  EXPECT_EQ(w.RegionSoil(1, 0), before);
}

TEST(BrenzoRegions, AnAssignedRegionIsHatchedInItsSoilsColour) {
  RegionsWindow w(1, 1);
  ASSERT_NE(w.Panel, nullptr);
  TQLZemina* soil = Soil(*w.Doc(), 0);
  soil->Barva = 0x0000FF;  // red
  w.Panel->Buttons[0]->setChecked(true);
  w.Click(0);
  w.Click(1);
  ASSERT_NE(w.Layer()->Sit, nullptr);
  w.Layer()->Sit->BarvaOblastiKorig = 0x00FF80;  // the outlines in a colour nothing else draws with
  const auto pixels = [&](const QColor& Colour) {
    return CanvasPixels(*w.Form, [&](const QColor& c) { return c == Colour; });
  };
  const QColor red(255, 0, 0), outline(0x80, 0xFF, 0x00);
  EXPECT_GT(pixels(red), 100);
  const int outlined = pixels(outline);
  EXPECT_GT(outlined, 50);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_oblasti.png"));
  // While the view is dragged with the moving tool the regions keep their outlines and leave the
  // hatch out, until the button goes up (the press and the release are at one point).
  TCustomGDEAdmin& admin = *w.Form->GDEAdmin;
  admin.SetZoomMoveKind(3);
  admin.SetMode(0);
  admin.SchemaMouseDown(w.Form->SchemaView, Qt::LeftButton, {}, TXYPt{0, -2});
  ASSERT_TRUE(w.Form->SchemaView->GetWorld()->Simplified());
  EXPECT_EQ(pixels(red), 0);
  EXPECT_EQ(pixels(outline), outlined);
  admin.SchemaMouseUp(w.Form->SchemaView, Qt::LeftButton, {}, TXYPt{0, -2});
  EXPECT_GT(pixels(red), 100);
  admin.SetZoomMoveKind(0);
  admin.ResetMode();
}

}  // namespace
