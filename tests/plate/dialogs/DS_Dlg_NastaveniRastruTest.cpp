// The raster dialog's ranges and its hand-back into the model's raster.
#include "DS_Dlg_NastaveniRastru.h"

#include "DS_Rastr.h"
#include "DS_Units.h"
#include "DialogTestUtil.h"
#include "PlateMessageBoxes.h"
#include "RCEdits.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

// Runs the raster dialog once with scripted input. Two OK clicks on out-of-range values must leave
// it open; the third, with values inside the ranges, closes it and writes them to the raster.
TEST(PlateRasterDialog, AStepOfZeroAndAnAngleOf400AreRefusedAndMinus360Accepted) {
  InitPlateUnits();
  {
    MessageBoxes boxes;
    TDSRastr raster;
    bool openAtZeroStep = false, openAt400 = false;
    test::WhenShown(test::Named("TDS_Dlg_NastaveniRastru"), [&](QWidget* w) {
      auto edit = [w](const char* Name) { return w->findChild<TFloatEdit*>(QLatin1String(Name)); };
      edit("FE_DX")->setText(QStringLiteral("0"));
      test::Click(w, "BB_OK");
      // Visibility is noted right after the click, because by the time the assertions run the
      // dialog has closed.
      openAtZeroStep = w->isVisible();
      edit("FE_DX")->setText(QStringLiteral("2"));
      edit("FE_Uhel")->setText(QStringLiteral("400"));
      test::Click(w, "BB_OK");
      openAt400 = w->isVisible();
      // This replaces the refused 400 and sits exactly on the lower limit, so acceptance shows
      // that the limit itself belongs to the range.
      edit("FE_Uhel")->setText(QStringLiteral("-360"));
      edit("FE_X")->setText(QStringLiteral("1.5"));
      test::Click(w, "BB_OK");
    });
    ASSERT_TRUE(ShowRasterDialog(raster));
    EXPECT_TRUE(openAtZeroStep);
    EXPECT_TRUE(openAt400);
    EXPECT_EQ(boxes.texts.size(), 2u);  // each edit reports its own range
    EXPECT_DOUBLE_EQ(raster.Angle, -360);
    EXPECT_DOUBLE_EQ(raster.Spacing.X, 2);
    EXPECT_DOUBLE_EQ(raster.Spacing.Y, 1);
    EXPECT_DOUBLE_EQ(raster.Origin.X, 1.5);
  }
  DonePlateUnits();
}

}  // namespace
