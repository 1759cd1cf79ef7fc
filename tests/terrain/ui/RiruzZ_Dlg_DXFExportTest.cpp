// The DXF export options: the parts of a model can be chosen only for a terrain that has its
// model, OK needs one part, and the dialog hands back the ticked parts and the chosen terrain.
#include "RiruzZ_Dlg_DXFExport.h"

#include "Riruz_DXF.h"
#include "TerrainPanelTestSupport.h"
#include "VeltGB.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace velt::riruz;

void Choose(TDlg_DXFExport& D, int Index) {
  const auto buttons = D.FRG_KubaturyData->findChildren<QRadioButton*>();
  ASSERT_GT(buttons.size(), Index);
  buttons[Index]->click();
}

std::vector<bool> Enabled(const TDlg_DXFExport& D) {
  return {D.CB_Vrstevnice->isEnabled(), D.CB_Sit->isEnabled(), D.CB_Plochy->isEnabled()};
}

TEST(DXFExportDialog, WithoutAModelOnlyPointsAndEdgesAndOKNeedsOnePart) {
  AnsweredBoxes boxes;
  std::int32_t flags = kDxfExportVse;
  bool volume = false;
  bool stayedOpen = false;
  const bool ok = DriveModal<TDlg_DXFExport>(
      [&] { return ExportDXFDialog(flags, false, false, volume); },
      [&](TDlg_DXFExport& d) {
        EXPECT_TRUE(d.FRG_KubaturyData->isHidden());
        EXPECT_EQ(Enabled(d), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(d.Volby(), kDxfExportBody | kDxfExportHrany);
        d.CB_Body->setChecked(false);
        d.CB_Hrany->setChecked(false);
        d.BB_OK->click();
        stayedOpen = d.isVisible();
        d.CB_Hrany->setChecked(true);
        d.BB_OK->click();
      });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Musíte zapnout alespoň jednu volbu!"});
  EXPECT_TRUE(ok);
  EXPECT_EQ(flags, kDxfExportHrany);
  EXPECT_FALSE(volume);
}

// Switching the terrain enables the model's parts by that terrain's model; a part stays ticked
// only while it stays enabled.
TEST(DXFExportDialog, TheChosenTerrainDecidesTheModelParts) {
  struct Case {
    bool terrainModel, volumeModel;
    std::vector<bool> entered, modified;
  };
  for (const Case& c : {Case{false, true, {false, false, false}, {true, true, true}},
                        Case{true, false, {true, true, true}, {false, false, false}}}) {
    std::int32_t flags = kDxfExportVse;
    bool volume = true;
    const bool ok = DriveModal<TDlg_DXFExport>(
        [&] { return ExportDXFDialog(flags, c.terrainModel, c.volumeModel, volume); },
        [&](TDlg_DXFExport& d) {
          EXPECT_TRUE(d.FRG_KubaturyData->isVisible());
          EXPECT_EQ(d.FRG_KubaturyData->ItemIndex(), 0);
          EXPECT_EQ(Enabled(d), c.entered);
          EXPECT_EQ(d.Volby(), c.terrainModel ? kDxfExportVse : kDxfExportBody | kDxfExportHrany);
          Choose(d, 1);
          EXPECT_EQ(Enabled(d), c.modified);
          EXPECT_FALSE(d.CB_Plochy->isChecked());  // unticked while disabled, or never ticked
          if (d.CB_Sit->isEnabled()) d.CB_Sit->setChecked(true);
          Choose(d, 0);
          EXPECT_EQ(Enabled(d), c.entered);
          Choose(d, 1);
          d.BB_OK->click();
        });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(volume);
    // The grid ticked for the modified terrain is lost when the entered terrain, without a model,
    // was chosen between.
    EXPECT_EQ(flags, kDxfExportBody | kDxfExportHrany) << c.terrainModel;
  }
}

TEST(DXFExportDialog, StornoLeavesTheArguments) {
  std::int32_t flags = kDxfExportBody;
  bool volume = true;
  const bool ok = DriveModal<TDlg_DXFExport>([&] { return ExportDXFDialog(flags, true, true, volume); },
                                             [&](TDlg_DXFExport& d) {
                                               Choose(d, 1);
                                               d.CB_Plochy->setChecked(true);
                                               d.BB_Storno->click();
                                             });
  EXPECT_FALSE(ok);
  EXPECT_EQ(flags, kDxfExportBody);
  EXPECT_TRUE(volume);
}

}  // namespace
