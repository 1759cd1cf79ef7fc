// The load-case and combination tables in the plate window's table window: adding load cases
// through the table's dialog fills the window's combo and activates each new case, deleting the
// active one leaves none active.
#include "PlateWindowFixture.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Form_Main.h"
#include "DS_SubForm_Kombinace.h"
#include "DS_Subform_ZatStavy.h"
#include "KVMessage.h"
#include "RCGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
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
