#pragma once
// A model with its sorter behind a recording view of the input manager, for the dialog tests:
// the units stand, the manager's view is the test's until it ends.

#include "DS_Units.h"
#include "PlateAdminRecorder.h"
#include "PlateMessageBoxes.h"
#include "PlateTestModel.h"

#include <gtest/gtest.h>

namespace velt::plate {

template <class View = RecordingView>
class PlateModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    {
      MessageBoxes quiet;  // the missing solver is reported
      model.AfterConstruction();
    }
    view.model = &model;
    SetDSAdminView(&view);
  }
  void TearDown() override {
    SetDSAdminView(nullptr);
    DonePlateUnits();
  }

  TDSData model;
  PlateBuilder b{model};
  View view;
};

}  // namespace velt::plate
