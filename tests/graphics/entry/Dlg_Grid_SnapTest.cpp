// The grid dialog takes no step of the grid below 0, naming the field: 0 is the step of no grid, a
// new schema's.
#include "Dlg_Grid_Snap.h"

#include "RCEdits.h"
#include "TypedRange.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(GridSnapDialog, AStepOfTheGridIsNeverBelowZero) {
  velt::TDlg_GridSnap dialog;
  dialog.FE_Pocatek_X->SetValue(0);
  dialog.FE_Pocatek_Y->SetValue(0);
  dialog.FE_Velikost_X->SetValue(1);
  dialog.FE_Velikost_Y->SetValue(1);
  dialog.show();
  QApplication::processEvents();
  velt::test::ExpectTypedCases({
      {dialog.FE_Velikost_X, "-1", true, "a step is a length"},
      {dialog.FE_Velikost_Y, "-0.5", true, "a step is a length"},
      {dialog.FE_Velikost_X, "0", false, "no grid"},
      {dialog.FE_Velikost_X, "1E90", true, "beyond every number"},
      {dialog.FE_Velikost_X, "0.5", false, "a fine grid"},
      {dialog.FE_Pocatek_X, "-1", false, "an origin left of the world's"},
  });
}

}  // namespace
