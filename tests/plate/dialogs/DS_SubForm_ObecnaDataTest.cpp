// The panels of the general data and the design data: what they show of the model.
#include "DS_SubForm_ObecnaData.h"

#include "CzechReportTexts.h"
#include "DS_Oblast.h"
#include "DS_TextoveVystupy.h"
#include "DS_VystupyTexts.h"
#include "FZatStav.h"
#include "PlateDialogFixture.h"
#include "PlateTestMaterials.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RichEdit98X.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

// Puts known values into the fixture's model, has a panel refill itself through WriteReport,
// ShowData or ReloadRows, and compares widget texts and cell values with the model. The panels are
// built without being handed a model, so a change to the model has to be followed by the refill
// call before the widgets are read.
class DataPanels : public PlateModelTest<> {};

TEST_F(DataPanels, TheGeneralDataPanelWritesTheModelsReport) {
  // The Czech texts are needed while WriteReport runs; they are removed before the check, so later
  // tests start without them.
  reporttest::InstallCzechTexts({{&DSVystupyTextBase, &DSVystupyCzechTexts()}});
  model.Description = "Základová deska";
  TSubForm_ObecnaData panel;
  panel.WriteReport();
  reporttest::RemoveCzechTexts();
  EXPECT_TRUE(panel.RE_ObecnaData->toPlainText().contains(QStringLiteral("Základová deska")))
      << panel.RE_ObecnaData->toPlainText().toStdString();
}

TEST_F(DataPanels, TheDesignPanelShowsTheCombinationSteelsAndShear) {
  model.UseStirrups = true;
  TSubForm_DimObecnaData panel;
  panel.ShowData();
  EXPECT_EQ(panel.TE_Kombinace->text(), QStringLiteral("(všechny)"));
  EXPECT_EQ(panel.TE_Material->text(), QStringLiteral("(neurčený)"));
  EXPECT_EQ(panel.TE_Smyk1->text(), QStringLiteral("Třmínky"));
  EXPECT_EQ(panel.LA_Smyk2->text(), QStringLiteral("Materiál třmínků:"));

  auto* c = new TFKombinaceBase(model.Combinations.get());
  c->Number = 3;
  c->Name = "Základní";
  model.Combinations->AddKombinace(c);
  model.DesignCombination = c;
  model.UseStirrups = false;
  model.BendAngle = 45;
  // The same panel is filled a second time, so texts left from the stirrup case must be
  // overwritten, the label included.
  panel.ShowData();
  EXPECT_EQ(panel.TE_Kombinace->text(), QStringLiteral("KO 3: Základní"));
  EXPECT_EQ(panel.TE_Smyk1->text(), QStringLiteral("Ohyby"));
  EXPECT_EQ(panel.LA_Smyk2->text(), QStringLiteral("Úhel ohybů:"));
  // Comparing the start alone leaves decimals and unit open.
  EXPECT_TRUE(panel.TE_Smyk2->text().startsWith(QStringLiteral("45"))) << panel.TE_Smyk2->text().toStdString();
}

TEST_F(DataPanels, TheMacroElementDesignTableShowsDirectionTwoAsDirectionOnePlus90) {
  TSubForm_DimMakroprvky table;
  table.ReloadRows();
  EXPECT_FALSE(table.BB_Editovat->isEnabled());
  auto* m = b.Region<TDSMakroprvek>(4, b.Square(1, 0, 0, 10));
  m->ReinfAngle = 30;
  table.ReloadRows();
  EXPECT_EQ(table.LA_Pocet->text(), QStringLiteral("Počet : 1"));
  EXPECT_TRUE(table.BB_Editovat->isEnabled());
  QString caption;
  // The caption is the element's number 4, not its row index 0.
  table.Grid->OnCaptionRow(table.Grid, 0, caption);
  EXPECT_EQ(caption, QStringLiteral("4"));
  // Column 1 holds direction two: 30 + 90 = 120.
  table.Grid->OnDataRead(table.Grid, 0, 1, table.FC[1]);
  EXPECT_DOUBLE_EQ(table.FC[1]->Value(), 120);
}

}  // namespace
