// The general data's edit (what a change of the texts and of the standard does to the model), the
// general design data dialog's checks and storing, and the macro-element design dialog.
#include "DS_Dlg_ObecnaData.h"

#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DialogTestUtil.h"
#include "PlateDialogFixture.h"
#include "PlateMessageBoxes.h"
#include "PlateTestMaterials.h"
#include "PlateTestModel.h"
#include "RCEdits.h"
#include "../../support/TypedRange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velt;
using namespace velt::plate;

// Tests the edit of a model's general data and two design dialogs on a model with one square
// macro-element. SetUp builds the square and then hands out the materials, so a test starts with
// nothing missing and takes away what it wants to see refused. The modal dialogs are driven by a
// callback registered before the call that opens them; the others are built as objects and closed
// through done(). In both cases the outcome is read back from the model.
class GeneralData : public PlateModelTest<> {
 protected:
  void SetUp() override {
    PlateModelTest::SetUp();
    const std::vector<TDSLinie*> lines = b.Square(1, 0, 0, 10);
    b.Region<TDSMakroprvek>(1, lines);
    model.Update(1);
    // One steel object serves the line and both steel slots of the model, so the later checks can
    // compare pointers.
    steel = PlateMaterial(materials::kKindReinforcement, 375, 375, 420);
    lines[0]->Material = steel;
    Macro()->Material = PlateMaterial(materials::kKindConcrete, 11.5, 0.9, 0);
    model.LongitudinalSteel = steel;
    model.StirrupSteel = steel;
  }
  void TearDown() override {
    // A test may install a chooser that captures the fixture, so it must be dropped before the
    // fixture is destroyed, or a later call would reach a dead object.
    DesignSteelChooser() = nullptr;
    PlateModelTest::TearDown();
  }
  // The cast is unchecked and relies on the list holding the region that SetUp built at index 0.
  TDSMakroprvek* Macro() { return static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(0)); }
  TDSLinie* Line(int I) { return static_cast<TDSLinie*>(model.Lines->GetItem(I)); }

  com::ComPtr<materials::IMaterialBase> steel;
};

TEST_F(GeneralData, ChangingTheStandardClearsEveryMaterialOnceWithItsMessage) {
  MessageBoxes boxes;
  model.DesignStandard = 0;
  // Starts as false so that the true expected at the end can be put down to the change of
  // standard.
  model.UseStirrups = false;
  test::WhenShown(test::Named("TDlg_DS_ObecnaData"), [](QWidget* w) {
    auto* norma = w->findChild<QComboBox*>(QStringLiteral("CX_NormaVypoctu"));
    // The entry is found by its stored value 2, not by its position, so the order of the list does
    // not matter.
    norma->setCurrentIndex(norma->findData(2));
    test::Click(w, "BB_OK");
  });
  ASSERT_TRUE(EditObecnaData(model));
  // Four material holders are checked as emptied below, yet the user gets a single message.
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0],
            "V důsledku změny normy byly zrušeny materiály v celých datech a je potřeba je znovu zadat!");
  EXPECT_EQ(model.DesignStandard, 2);
  EXPECT_FALSE(Line(0)->Material);
  EXPECT_FALSE(Macro()->Material);
  EXPECT_FALSE(model.LongitudinalSteel);
  EXPECT_FALSE(model.StirrupSteel);
  EXPECT_TRUE(model.UseStirrups);  // a standard other than 0
}

TEST_F(GeneralData, ChangingOnlyTheNoteKeepsTheMaterialsAndRefreshesTheDrawing) {
  MessageBoxes boxes;
  // The count is taken after SetUp, so refreshes caused by building the model do not count towards
  // the increase.
  const int before = view.all;
  model.Modified = false;
  test::WhenShown(test::Named("TDlg_DS_ObecnaData"), [](QWidget* w) {
    w->findChild<TTextEdit*>(QStringLiteral("TE_Poznamka"))->setText(QStringLiteral("Poznámka"));
    test::Click(w, "BB_OK");
  });
  ASSERT_TRUE(EditObecnaData(model));
  EXPECT_EQ(model.Note, "Poznámka");
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(Macro()->Material);
  EXPECT_GT(view.all, before);
  EXPECT_TRUE(model.Modified);

  // Cancel changes nothing.
  test::WhenShown(test::Named("TDlg_DS_ObecnaData"), [](QWidget* w) {
    w->findChild<TTextEdit*>(QStringLiteral("TE_Popis"))->setText(QStringLiteral("jiný"));
    test::Click(w, "BB_Storno");
  });
  EXPECT_FALSE(EditObecnaData(model));
  EXPECT_EQ(model.Description, "");
}

TEST_F(GeneralData, DesignDataRefuseABendAngleOutsideItsRangeAndMissingSteels) {
  MessageBoxes boxes;
  model.DesignStandard = 0;
  // With the longitudinal steel gone, an angle inside the range is still not enough for OK, which
  // leads to the second refusal.
  model.LongitudinalSteel.Reset();
  const auto kept = model.StirrupSteel;
  // Replaces the choice of a material: whatever it is asked with, it hands back the fixture's
  // steel.
  DesignSteelChooser() = [this](materials::IMaterialBase*, std::int32_t) { return steel; };
  bool openAt25 = false, openWithoutSteel = false;
  test::WhenShown(test::Named("TDlg_DimObecnaData"), [&](QWidget* w) {
    w->findChild<QComboBox*>(QStringLiteral("CX_SmykovaVyztuz"))->setCurrentIndex(1);  // bends
    auto* angle = w->findChild<TFloatEdit*>(QStringLiteral("FE_UhelOhybu"));
    angle->setText(QStringLiteral("25"));
    test::Click(w, "BB_OK");
    openAt25 = w->isVisible();
    // 40 passes the angle check, so this click gets as far as the missing steel. The material
    // button then supplies it and the last OK closes the dialog.
    angle->setText(QStringLiteral("40"));
    test::Click(w, "BB_OK");
    openWithoutSteel = w->isVisible();
    test::Click(w, "BT_Material");
    test::Click(w, "BB_OK");
  });
  ASSERT_TRUE(DimObecnaDataDialog(model));
  EXPECT_TRUE(openAt25);
  EXPECT_TRUE(openWithoutSteel);
  ASSERT_FALSE(boxes.texts.empty());
  // The last text is compared because the refusal of 25 may have left a message of its own before
  // it.
  EXPECT_EQ(boxes.texts.back(), "Není zadán materiál podélné výztuže!");
  EXPECT_FALSE(model.UseStirrups);
  EXPECT_DOUBLE_EQ(model.BendAngle, 40);
  EXPECT_EQ(model.LongitudinalSteel.Get(), steel.Get());
  EXPECT_EQ(model.StirrupSteel.Get(), kept.Get());  // bends keep the stirrup steel
}

TEST_F(GeneralData, OutsideTheFirstStandardTheShearChoiceIsFixed) {
  model.DesignStandard = 1;
  TDlg_DimObecnaData d(model);
  EXPECT_FALSE(d.CX_SmykovaVyztuz->isEnabled());
  model.DesignStandard = 0;
  // A second dialog is built after the standard changes, so the check covers the state a dialog
  // gets on construction.
  TDlg_DimObecnaData e(model);
  EXPECT_TRUE(e.CX_SmykovaVyztuz->isEnabled());
}

TEST_F(GeneralData, MacroElementDesignDirectionTwoFollowsDirectionOne) {
  Macro()->ReinfAngle = 10;
  TDlg_DimMakroprvky d(model, 0);
  // Direction two is direction one plus 90 degrees: 10 gives 100, and below 120 gives 210, with no
  // wrap at 180.
  EXPECT_DOUBLE_EQ(d.FE_Alfa2->Value(), 100);
  d.FE_Alfa1->SetValue(120);
  // The change handler is called by hand, as the dialog is not shown and nobody types into it.
  d.FE_Alfa1->OnChangedValue(d.FE_Alfa1);
  EXPECT_DOUBLE_EQ(d.FE_Alfa2->Value(), 210);
  d.FE_H1->SetValue(45);
  d.done(QDialog::Accepted);
  EXPECT_DOUBLE_EQ(Macro()->ReinfAngle, 120);
  EXPECT_DOUBLE_EQ(Macro()->CoverTop1, 45);

  // Outside −360 to 360 the dialog keeps its input.
  MessageBoxes boxes;
  // This dialog opens on the 120 stored above, so finding 120 again means that the 400 was not
  // written.
  TDlg_DimMakroprvky e(model, 0);
  e.FE_Alfa1->setText(QStringLiteral("400"));
  e.done(QDialog::Accepted);
  EXPECT_DOUBLE_EQ(Macro()->ReinfAngle, 120);
}

// A reinforcement's cover lies within the slab: none, a negative one or one of more than a metre
// is refused naming its row and direction.
TEST_F(GeneralData, ACoverIsOneASlabCanHave) {
  TDlg_DimMakroprvky d(model, 0);
  d.show();
  using velt::test::TTypedCase;
  // The third value of a row tells whether the typed text must be refused. Covers are in
  // millimetres: 1001 is just over a metre, and 0 is refused as well as -1, so the lower limit is
  // exclusive.
  velt::test::ExpectTypedCases({
      {d.FE_H1, "1E90", true, "no slab is so thick"},
      {d.FE_H1, "1001", true, "more than a metre"},
      {d.FE_H1, "0", true, "the bars' centre lies inside the slab"},
      {d.FE_H1, "-1", true, "outside the slab"},
      {d.FE_H1, "45", false, "a usual cover"},
      {d.FE_D2, "1E90", true, "no slab is so thick"},
      {d.FE_D2, "30", false, "a usual cover"},
  });
  EXPECT_EQ(velt::FieldCaption(d.FE_D2).toStdString(), "Dolní výztuž, směr 2");
}

}  // namespace
