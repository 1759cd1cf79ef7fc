// The beam-type dialog's fitting of the types to the plate around the line, and the numeric
// cross-section dialog's hand-back.
#include "DS_Dlg_PrurezCiselne.h"
#include "DS_Dlg_TypDedirau.h"

#include "ComUtils.h"
#include "DialogTestUtil.h"
#include "DS_Units.h"
#include "PlateMessageBoxes.h"
#include "RCEdits.h"
#include "RCPshRad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velt;
using namespace velt::plate;

const double kNone = UnsetDouble();

// Each row drives the dialog through Setup alone, without showing it, and reads back the pressed
// type and the enabled buttons. A starting type that gets disabled gives way to another: type 1
// between 0.2 and 0.25 becomes 2, while between two plates of 0.2 it stays 1.
TEST(PlateBeamType, TypesThatDoNotFitThePlateAreDisabledAndTheTypeMoves) {
  const struct {
    std::int32_t typ;
    bool material;
    double t1, t2;
    std::int32_t pressed;
    std::string enabled;  // the six buttons in type order
  } cases[] = {
      {0, true, kNone, kNone, 5, "000001"},  // no plate on either side
      {1, true, 0.2, 0.25, 2, "001001"},     // two thicknesses
      {1, true, 0.2, 0.2, 1, "111111"},      // equal thicknesses keep the type
      {1, true, 0.2, kNone, 3, "001111"},    // an edge of the plate
      {4, false, kNone, 0.2, 5, "001101"},   // an edge without a material: not type 3
      {4, false, 0.2, 0.2, 5, "111101"},
  };
  for (const auto& c : cases) {
    TDlg_TypDedirau d;
    d.Setup(c.typ, c.material, c.t1, c.t2);
    EXPECT_EQ(d.SelectedBeamType(), c.pressed) << c.typ << " " << c.t1 << " " << c.t2;
    std::string enabled;
    // The position in this list is the type number, so the order has to stay: the third and sixth
    // characters of "001001" stand for types 2 and 5.
    for (TPushRadioButton* b : {d.PB_Sym_Bet, d.PB_Sym_Oc, d.PB_Nesym_Bet, d.PB_Spodni_Bet, d.PB_Spodni_Oc,
                                d.PB_MimoDesku})
      enabled += b->isEnabled() ? '1' : '0';
    EXPECT_EQ(enabled, c.enabled) << c.typ << " " << c.t1 << " " << c.t2;
  }
}

TEST(PlateBeamType, NextTakesThePressedTypeAndCancelLeavesTheCallersType) {
  std::int32_t typ = 1;
  // Registered before the call, because ShowBeamTypeDialog returns only once a click has closed
  // the dialog.
  test::WhenShown(test::Named("TDlg_TypDedirau"), [](QWidget* w) { test::Click(w, "BB_Storno"); });
  EXPECT_NE(ShowBeamTypeDialog(true, typ, 0.2, 0.25), kBeamTypeNext);
  EXPECT_EQ(typ, 1);  // although the dialog had moved it to 2
  test::WhenShown(test::Named("TDlg_TypDedirau"), [](QWidget* w) {
    w->findChild<TPushRadioButton*>(QStringLiteral("PB_MimoDesku"))->click();
    test::Click(w, "BB_OK");
  });
  // typ is still 1 here, so the dialog again opens on 2, and the 5 can come only from the button
  // click.
  EXPECT_EQ(ShowBeamTypeDialog(true, typ, 0.2, 0.25), kBeamTypeNext);
  EXPECT_EQ(typ, 5);
}

TEST(PlateNumericSection, AnEmptyDescriptionRefusesOkAndOkHandsTheValuesBack) {
  InitPlateUnits();
  {
    MessageBoxes boxes;
    DDlg_PrurezCiselne r{"", 1e-4, 2e-4, 0.06, 0.05};
    bool refused = false;
    // One showing covers both attempts: the first OK meets the empty description and must leave
    // the window visible, the second follows after the description and A are filled in. The fields
    // not touched here, It and As, have to come back unchanged.
    test::WhenShown(test::Named("TDlg_PrurezCiselne"), [&](QWidget* w) {
      test::Click(w, "BB_OK");
      refused = w->isVisible();
      w->findChild<TTextEdit*>(QStringLiteral("TE_Prur_Nazev"))->setText(QStringLiteral("Trám"));
      w->findChild<TFloatEdit*>(QStringLiteral("FE_A"))->SetValue(0.08);
      test::Click(w, "BB_OK");
    });
    EXPECT_TRUE(ShowNumericSectionDialog(r));
    EXPECT_TRUE(refused);
    EXPECT_EQ(r.Popis, "Trám");
    EXPECT_DOUBLE_EQ(r.A, 0.08);
    EXPECT_DOUBLE_EQ(r.It, 1e-4);
    EXPECT_DOUBLE_EQ(r.As, 0.05);

    test::WhenShown(test::Named("TDlg_PrurezCiselne"), [](QWidget* w) { test::Click(w, "BB_Storno"); });
    DDlg_PrurezCiselne kept = r;
    EXPECT_FALSE(ShowNumericSectionDialog(r));
    EXPECT_EQ(r.Popis, kept.Popis);
  }
  DonePlateUnits();
}

}  // namespace
