#include "DS_Admin.h"
#include "DS_Dlg_Zat_Stycniku.h"
#include "DS_Items.h"
#include "DS_ZatStav.h"
#include "RCGrid.h"

#include <QPushButton>
#include "PlateWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class PlateWindowLoads : public velt::plate::test::TPlateWindowTest {};

TEST_F(PlateWindowLoads, ANewModelStartsTheLoadDialogsFromTheirDefaults) {
  ZatPrototypy().LineForce.Kind = 0;
  ZatPrototypy().LineForce.Direction = 2;
  ZatPrototypy().LineForce.Values[0] = -8;
  ZatPrototypy().NodeForce.Values[0] = -3;
  auto model = std::make_unique<TDSData>();
  model->AfterConstruction();
  Window->SetModel(std::move(model));
  EXPECT_EQ(ZatPrototypy().LineForce.Kind, 1);  // "Rovnoměrné na celou"
  EXPECT_EQ(ZatPrototypy().LineForce.Direction, 0);
  EXPECT_EQ(ZatPrototypy().LineForce.Values[0], 0);
  EXPECT_EQ(ZatPrototypy().NodeForce.Values[0], 0);
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

TEST_F(PlateWindowLoads, TheTableWindowShowsTheNodeLoadsOfTheActiveCaseAndFollowsNewOnes) {
  for (std::int32_t code : {kCodeForce, kCodeDeformation}) {
    auto lc = std::make_unique<TDSZatStav>(&Model());
    lc->Number = code;
    lc->Code = code;
    Model().LoadCases->AddZatStav(lc.release());
  }
  Window->RefillLoadCaseCombo();
  Window->SetActiveLoadCase(0);
  Window->SetInputMode(7);
  QApplication::processEvents();
  auto* table = dynamic_cast<TSubForm_ZatStycniku*>(Window->GetTablePanel());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->windowTitle(), QStringLiteral("Silové zatížení styčníků"));
  ZatPrototypy().NodeForce.Values[0] = -4;
  auto* node = new TDSStycnik(&Model());
  node->Number = 7;
  Model().Nodes->Add(node);
  ZatStycnikuCreate(7);
  EXPECT_EQ(table->LoadCount(), 1);
  EXPECT_TRUE(table->BB_Editovat->isEnabled());
  Window->SetActiveLoadCase(1);
  QApplication::processEvents();
  auto* deformation = dynamic_cast<TSubForm_ZatStycniku*>(Window->GetTablePanel());
  ASSERT_NE(deformation, nullptr);
  EXPECT_EQ(deformation->windowTitle(), QStringLiteral("Deformační zatížení styčníků"));
  EXPECT_EQ(deformation->LoadCount(), 0);
}

}  // namespace
