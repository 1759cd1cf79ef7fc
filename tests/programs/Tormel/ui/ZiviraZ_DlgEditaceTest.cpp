// The layer-parameter dialog: moving between the layers, the values below the toe, the cohesive
// layer's nh, and storing through the vertical-capacity frame.

#include "FConst.h"
#include "PilotaZ_SvislaUnos.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "TormelWindow.h"
#include "TypedRange.h"
#include "ZiviraZ_DlgEditace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

// The default pile in two clay layers, the second from 5 m: two layers along the pile.
struct TwoLayers {
  // The order counts: the soil must exist before the new layer can point to it, and both layers
  // must exist before SyncPileLayers fills the record's layers, which the tests then reach by
  // At(0). The record is a plain pointer into the stage's list and is not deleted here.
  TwoLayers() {
    w.AssignClay();
    std::int32_t at = w.Stage().AddRozhrani(5.0);
    // Both layers point to the same soil object, so a change to the clay would show in both.
    w.Stage().GetRozhrani().GetRozhrani(at)->Zemina = w.Stage().GetRozhrani().GetRozhrani(0)->Zemina;
    w.AddLoad(1000);
    record = static_cast<TPilota_SvislaUnos*>(w.Stage().GetSvislaUnos().AddVypocet(nullptr));
    w.Doc().SyncPileLayers(record->GetVrstvy());
  }
  Window w;
  MessageLog log;
  TPilota_SvislaUnos* record = nullptr;
};

TEST(ZiviraDlgEditace, TheStepButtonsStopAtTheFirstAndTheLastLayer) {
  TwoLayers t;
  ASSERT_EQ(t.w.Doc().CountLayersAlongPile(), 2);
  // The dialog opens at layer 1 of 2. Its layer numbers count from 1, while the record's At()
  // counts from 0, so layer 1 is At(0).
  TZiviraZ_Dlg_1_Editace d(nullptr, 0, t.w.Doc(), *t.record, 1, 2);
  EXPECT_FALSE(d.BB_OK_Predch->isEnabled());
  EXPECT_TRUE(d.BB_OK_Dalsi->isEnabled());
  EXPECT_EQ(d.LA_Cislo->text(), QStringLiteral("1"));
  EXPECT_EQ(d.LA_Zemina->text(), QString::fromUtf8("Jíl"));
  // The first layer runs from the finished ground (2 m) to 5 m.
  EXPECT_EQ(d.LA_Od->text(), QStringLiteral("0.00 m"));
  d.FE_a->SetValue(55);
  // The change handler is called by hand after SetValue, standing in for the user's typing.
  d.FE_a->OnChangedValue(d.FE_a);
  d.BB_OK_Dalsi->click();
  // Stepping on stores the layer being left: 55 is in the record although BB_OK was not clicked.
  EXPECT_EQ(t.record->GetVrstvy().At(0)->KoefA, 55);
  EXPECT_EQ(d.Layer, 2);
  EXPECT_TRUE(d.BB_OK_Predch->isEnabled());
  EXPECT_FALSE(d.BB_OK_Dalsi->isEnabled());
  // Depths are measured from the finished ground: 5 m less 2 m gives 3.00 m.
  EXPECT_EQ(d.LA_Od->text(), QStringLiteral("3.00 m"));
}

TEST(ZiviraDlgEditace, BelowTheToeNoLayerIsShownAndTheDepthIsTheEmbeddedLength) {
  TwoLayers t;
  // Layer 0 of 0 stands for the ground below the toe, where there is no layer to name or step to.
  TZiviraZ_Dlg_1_Editace d(nullptr, 2, t.w.Doc(), *t.record, 0, 0);
  d.show();
  EXPECT_TRUE(d.LA_Cislo->text().isEmpty());
  EXPECT_TRUE(d.LA_Zemina->text().isEmpty());
  // D = L - h_v = 8 - 1.
  EXPECT_EQ(d.LA_Od->text(), QStringLiteral("7.00 m"));
  // The ground below the toe has no lower end, so a dash stands in place of a depth.
  EXPECT_EQ(d.LA_Do->text(), QStringLiteral("-"));
  EXPECT_TRUE(d.FE_e->isVisible());
  EXPECT_FALSE(d.FE_a->isVisible());
  EXPECT_FALSE(d.BB_OK_Predch->isVisible());
}

TEST(ZiviraDlgEditace, ACohesiveLayerHasNoNhAndKeepsTheStoredOne) {
  TwoLayers t;
  TVrstvaZivira& layer = *t.record->GetVrstvy().At(0);
  // Set before the dialog is built, because the dialog reads the layer then. Starting from a layer
  // that is not cohesive lets a single click on the check box make it cohesive.
  layer.Soudrzna = false;
  layer.Nh = 4.5;
  TZiviraZ_Dlg_1_Editace d(nullptr, 7, t.w.Doc(), *t.record, 1, 2);
  d.show();
  EXPECT_TRUE(d.FE_nh->isEnabled());
  EXPECT_DOUBLE_EQ(d.FE_nh->Value(), 4.5);
  d.CB_Soudrzna->click();
  EXPECT_FALSE(d.FE_nh->isEnabled());
  EXPECT_TRUE(d.FE_nh->text().isEmpty());
  d.BB_OK->click();
  EXPECT_TRUE(layer.Soudrzna);
  // The emptied field is not written back as 0: the layer keeps 4.5, so it is still there if the
  // layer is made non-cohesive again.
  EXPECT_EQ(layer.Nh, 4.5);
}

// A layer's subgrade modulus is one a soil or rock gives: none (a layer that does not support the
// pile) or up to ten times the stiffest rock's.
TEST(ZiviraDlgEditace, ASubgradeModulusIsOneASoilOrRockGives) {
  TwoLayers t;
  TZiviraZ_Dlg_1_Editace k(nullptr, 4, t.w.Doc(), *t.record, 1, 2);
  k.show();
  using velt::test::TTypedCase;
  // The flag is true where the typed text must be refused. Zero is allowed and -1 is not, so the
  // lower limit belongs to the range.
  velt::test::ExpectTypedCases({
      {k.FE_k, "1E90", true, "no rock is so stiff"},
      {k.FE_k, "100001", true, "ten times the stiffest rock's"},
      {k.FE_k, "-1", true, "a modulus is not negative"},
      {k.FE_k, "0", false, "a layer that does not support the pile"},
      {k.FE_k, "50", false, "a firm clay"},
  });
  TVrstvaZivira& layer = *t.record->GetVrstvy().At(0);
  // The nh field is disabled for a cohesive layer, so the layer is changed before the second
  // dialog reads it.
  layer.Soudrzna = false;
  TZiviraZ_Dlg_1_Editace nh(nullptr, 7, t.w.Doc(), *t.record, 1, 2);
  nh.show();
  velt::test::ExpectTypedCases({
      {nh.FE_nh, "1E90", true, "no sand is so stiff"},
      {nh.FE_nh, "-1", true, "a modulus is not negative"},
      {nh.FE_nh, "5", false, "a medium-dense sand"},
  });
}

TEST(ZiviraDlgEditace, TheGuidanceFollowsTheModeAndTheLayer) {
  TwoLayers t;
  // d 1.3 lies 0.6 of the way from the 1.0 to the 1.5 table; the first layer is 3 m thick: R3
  // 105.5 + 0.6 (138.5 - 105.5) = 125.3.
  const QString r3 = QString::fromUtf8("  třída R3         125.3 MPa");
  TZiviraZ_Dlg_1_Editace d(nullptr, 1, t.w.Doc(), *t.record, 1, 2);
  const QString first = d.ME_InfoParametry->toPlainText();
  EXPECT_TRUE(first.startsWith(QString::fromUtf8("Sečnový modul deformace Es"))) << first.toStdString();
  EXPECT_TRUE(first.contains(r3)) << first.toStdString();
  EXPECT_TRUE(d.ME_InfoParametry->isReadOnly());
  // The picture is saved only when the variable names a folder; no check depends on it.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    d.show();
    QApplication::processEvents();
    d.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_vrstva.png"));
  }
  d.BB_OK_Dalsi->click();
  // The second layer runs from 3 m to the toe at 7 m, so it is 4 m thick and not 3 m, and the R3
  // line with 125.3 must be gone.
  EXPECT_FALSE(d.ME_InfoParametry->toPlainText().contains(r3));
  // The mode changes on the open dialog, and the guidance must be rewritten at once, without a new
  // dialog.
  d.SetMode(2);
  EXPECT_TRUE(d.ME_InfoParametry->toPlainText().startsWith(QString::fromUtf8("Regresní součinitele e, f")));
}

// The units shown are those of the values' quantities; k and nh are kept in MN/m3.
TEST(ZiviraDlgEditace, EveryValueShowsTheUnitOfItsQuantity) {
  TwoLayers t;
  const double tolerance = CompareTolerance;
  // The first pass runs without the unit objects, the second with them; the labels must be the
  // same in both.
  for (bool units : {false, true}) {
    SCOPED_TRACE(units);
    if (units) QLUnitsInit();
    // Built inside the loop, after the units are set up, so that each pass gets fresh labels and
    // the dialog is gone before QLUnitsExit.
    TZiviraZ_Dlg_1_Editace d(nullptr, 0, t.w.Doc(), *t.record, 1, 2);
    const std::pair<const char*, const char*> labels[] = {{"FE_a_Unit", "[-]"},     {"FE_Es_Unit", "[MPa]"},
                                                          {"FE_k_Unit", "[MN/m3]"}, {"FE_nh_Unit", "[MN/m3]"},
                                                          {"FE_beta_Unit", "[°]"}};
    for (const auto& [name, unit] : labels) {
      auto* label = d.findChild<QLabel*>(QLatin1String(name));
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->text(), QString::fromUtf8(unit)) << name;
    }
  }
  QLUnitsExit();
  CompareTolerance = tolerance;
}

TEST(ZiviraDlgEditace, TheFramesEditButtonStoresAndRecomputes) {
  TwoLayers t;
  // The frame is opened after TwoLayers has added its record, so it has a calculation to show.
  t.w.Button(kModeSvislaUnos)->click();
  auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(t.w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  // The calculation type is chosen first and ControlChanged passes the choice on, before the Es
  // button is used. That button must open the dialog in mode 3.
  frame->CX_TypVypoctu->setCurrentIndex(TPilota_SvislaUnos::kOprena);
  frame->ControlChanged();
  frame->OnExecuteDialog = [](TZiviraZ_Dlg_1_Editace& D) {
    EXPECT_EQ(D.Mode, 3);
    D.FE_Es->SetValue(33);
    D.FE_Es->OnChangedValue(D.FE_Es);
    // The handler replaces the dialog's own run, so done() closes it as accepted by hand; the
    // returned value tells the frame the same.
    D.done(QDialog::Accepted);
    return static_cast<int>(QDialog::Accepted);
  };
  // Choosing the type may already have marked the document, so the flag is cleared and can only
  // come from the edit.
  t.w.Doc().SetModified(false);
  frame->BB_Editace_Es2->click();
  EXPECT_EQ(frame->CurrentRecord()->GetVrstvy().At(0)->Es, 33);
  EXPECT_TRUE(t.w.Doc().GetModified());
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

}  // namespace
