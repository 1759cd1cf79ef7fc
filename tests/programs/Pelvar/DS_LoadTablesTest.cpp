// The load-case and combination tables in the plate window's table window: adding load cases
// through the table's dialog fills the window's combo and activates each new case, deleting the
// active one leaves none active.
#include "PlateWindowFixture.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Form_Main.h"
#include "DS_SubForm_Kombinace.h"
#include "DS_Subform_ZatStavy.h"
#include "DS_Color.h"
#include "DS_Items.h"
#include "DS_LoadLayers.h"
#include "DS_Dlg_Zat_Stycniku.h"
#include "DS_Zatizeni.h"
#include "DS_Options.h"
#include "DS_Admin.h"
#include "GDESchem.h"
#include "RCWinGDI.h"
#include "VGLWorld.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>


#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class PlateLoadTables : public velt::plate::test::TPlateWindowTest {};

TEST_F(PlateLoadTables, AddedLoadCasesFillTheComboAndTheLastAddedIsActive) {
  Window->SetInputMode(5);
  auto* table = dynamic_cast<TSubForm_ZatStavy*>(Window->GetTablePanel());
  ASSERT_NE(table, nullptr);
  int shown = 0;
  QTimer::singleShot(0, [&shown] {
    auto* d = qobject_cast<TDlg_ZatStav*>(QApplication::activeModalWidget());
    if (!d) return;
    ++shown;
    d->BB_AddClose_Add->click();
    d->BB_AddClose_Add->click();
    d->BB_AddClose_Close->click();
  });
  table->BB_Buttons_AddClick();
  ASSERT_EQ(shown, 1);
  ASSERT_EQ(Model().LoadCases->GetCount(), 2);
  EXPECT_EQ(Model().CurrentLoadCase, Model().LoadCases->GetZatStav(1));
  EXPECT_EQ(Window->CX_AktZS->count(), 3);
  EXPECT_EQ(Window->CX_AktZS->currentText(), QStringLiteral("ZS 2"));

  table->CG_Values->Cells()->SetFocusedRow(1);
  Answer = mrYes;
  table->BB_Buttons_Delete->click();
  EXPECT_EQ(Model().LoadCases->GetCount(), 1);
  EXPECT_EQ(Model().CurrentLoadCase, nullptr);
  EXPECT_EQ(Window->CX_AktZS->currentText(), QStringLiteral("(neurčený)"));

  Window->SetInputMode(6);
  auto* combinations = dynamic_cast<TSubForm_Kombinace*>(Window->GetTablePanel());
  ASSERT_NE(combinations, nullptr);
  EXPECT_TRUE(combinations->BB_Buttons_Add->isEnabled());
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

using velt::plate::test::ColourNear;

TEST_F(PlateLoadTables, TheViewDrawsTheActiveCasesLoadsInTheirColours) {
  auto node = std::make_unique<TDSStycnik>(&Model());
  node->Number = 900;
  node->Point = {5, 5};
  TDSStycnik* n = node.get();
  StycnikInsert(std::move(node));
  auto* force = new TDSZatStav(&Model());
  force->Number = 1;
  force->Code = kCodeForce;
  Model().LoadCases->AddZatStav(force);
  auto load = std::make_unique<TDSZatStycniku>();
  load->Node = n;
  load->Values[0] = -50;
  force->AddNodeLoad(std::move(load));
  auto free = std::make_unique<TDSZatVolneLiniove>();
  free->Start = {1, 2};
  free->End = {9, 2};
  free->Values[0] = 3;
  force->AddFreeLoad(std::move(free));
  Window->RefillLoadCaseCombo();
  Window->SetActiveLoadCase(0);
  Window->SetInputMode(7);
  auto* view = dynamic_cast<TForm_Child*>(Window->DesktopPre->Items(0)->Form());
  ASSERT_NE(view, nullptr);
  Window->GDESchema->InvalidateAll();
  Window->GDESchema->Update();
  velt::test::SettleDesktops({Window->DesktopPre.get(), Window->DesktopPost.get()});
  const QImage shot = view->SchemaView->grab().toImage();
  TWorld* world = view->SchemaView->GetWorld();
  const QColor own = ColorToQColor(
      static_cast<TColor>(Window->ColorSets->ActiveColorSet().Color(TColorSettings::SiloveZatPrvku)));
  // The 4 mm square's right side 2 mm from the node, the free segment at y = 2.
  EXPECT_TRUE(ColourNear(shot, *world, {5 + world->MMToWorld(2), 5}, own, 2));
  EXPECT_TRUE(ColourNear(shot, *world, {3, 2}, own, 2));
  EXPECT_FALSE(ColourNear(shot, *world, {3, 8}, own, 2));
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

TEST_F(PlateLoadTables, TheLoadSubModesTakeTheNodeAndMacroElementLayersLoadModes) {
  auto* force = new TDSZatStav(&Model());
  force->Number = 1;
  force->Code = kCodeForce;
  Model().LoadCases->AddZatStav(force);
  Window->RefillLoadCaseCombo();
  Window->SetActiveLoadCase(0);
  TCustomGDESchemaLayer* nodes = Window->GDESchema->Layers().GetLayer(kLayerStycniky);
  TCustomGDESchemaLayer* macros = Window->GDESchema->Layers().GetLayer(kLayerMakroprvky);
  ASSERT_GT(Window->GDESchema->Layers().Count(), kLayerZatVolnePlosne);
  EXPECT_EQ(Window->GDESchema->Layers().GetLayer(kLayerZatVolnePlosne)->Name(), "ZatVolnePlosne");
  const char* names[] = {"PridaniZatizeni", "EditaceZatizeni", "OdstraneniZatizeni"};
  for (int sub = 0; sub < 3; ++sub) {
    EXPECT_EQ(nodes->UserModes().Items(kModePridaniZatizeni + sub)->Name(), names[sub]);
    EXPECT_EQ(macros->UserModes().Items(kModePridaniZatizeni + sub)->Name(), names[sub]);
  }
  Window->SetInputMode(7);
  Window->TB_ZatEdit->click();
  EXPECT_TRUE(nodes->IsActive());
  EXPECT_EQ(nodes->CurrentMode(), nodes->UserModes().Items(kModeEditaceZatizeni));
  Window->SetInputMode(9);
  Window->TB_ZatDel->click();
  EXPECT_TRUE(macros->IsActive());
  EXPECT_EQ(macros->CurrentMode(), macros->UserModes().Items(kModeOdstraneniZatizeni));
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

TEST_F(PlateLoadTables, ANodeLoadIsAddedAndDeletedByClicksOnTheNode) {
  auto node = std::make_unique<TDSStycnik>(&Model());
  node->Number = 900;
  node->Point = {5, 5};
  StycnikInsert(std::move(node));
  auto* force = new TDSZatStav(&Model());
  force->Number = 1;
  force->Code = kCodeForce;
  Model().LoadCases->AddZatStav(force);
  Window->RefillLoadCaseCombo();
  Window->SetActiveLoadCase(0);
  Window->SetInputMode(7);
  TCustomGDESchemaLayer* nodes = Window->GDESchema->Layers().GetLayer(kLayerStycniky);
  auto click = [&](std::int32_t Mode) {
    TGDESchemaLayerUserMode* mode = nodes->UserModes().Items(Mode);
    bool again = true;
    mode->OnModeMouseClick(mode, nullptr, Model().Nodes->IndexOf(Model().NodeByNumber(900)), Qt::LeftButton, {}, {5, 5},
                           again);
    EXPECT_FALSE(again);
  };
  int shown = 0;
  QTimer::singleShot(0, [&shown] {
    auto* d = qobject_cast<TDlg_ZatSilStycniku*>(QApplication::activeModalWidget());
    if (!d) return;
    ++shown;
    d->FE_Fz()->setText(QStringLiteral("-40"));
    (d->BB_Pridej->isVisible() ? d->BB_Pridej : d->BB_OK)->click();
    if (d->isVisible()) d->BB_Storno->click();
  });
  click(kModePridaniZatizeni);
  ASSERT_EQ(shown, 1);
  ASSERT_EQ(force->NodeLoads->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(force->NodeLoads->GetItem(0))->Values[0], -40.0);
  // A second load on the node is refused before any dialog.
  Messages.clear();
  click(kModePridaniZatizeni);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Styčník číslo 900 je již v aktuálním ZS zatížen!"}));
  Answer = mrYes;
  click(kModeOdstraneniZatizeni);
  EXPECT_EQ(force->NodeLoads->GetCount(), 0);
}

}  // namespace
