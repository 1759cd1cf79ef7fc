#include "DS_Dlg_1Linie.h"

#include "DS_Admin.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Units.h"
#include "KVMessage.h"
#include "PlateAdminRecorder.h"
#include "PlateTestModel.h"
#include "RCEdits.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class LineDialog : public PlateDialogTest {
 protected:
  void SetUp() override {
    PlateDialogTest::SetUp();
    n1 = b.Node(1, {0, 0});
    n2 = b.Node(2, {4, 0});
    n3 = b.Node(3, {0, 4});
    b.Node(4, {4, 0.0000001});  // on node 2 within the length unit
    b.Line(2, n1, n3);
    model.Update(1);
  }
  // Both services outlive the test, while the callbacks a test installs capture its local
  // variables by reference. Left in place, they would refer to variables that no longer exist.
  void TearDown() override {
    PlateDialogTest::TearDown();
    LineBeamServices().BeamType = {};
    LineBeamServices().PlateBeam = {};
  }
  // A value typed into an edit and left.
  static void Type(TFloatEdit* Edit, double Value) {
    // The value goes in before the handler runs, so a handler that reads the edit finds the new
    // one.
    Edit->SetValue(Value);
    if (Edit->OnChangedValue) Edit->OnChangedValue(Edit);
  }
  static void Type(TIntEdit* Edit, std::int32_t Value) {
    Edit->SetValue(Value);
    if (Edit->OnChangedValue) Edit->OnChangedValue(Edit);
  }
  std::vector<std::int32_t> LineNumbers() const {
    std::vector<std::int32_t> numbers;
    // The numbers come in the list's own order and are not sorted here, so comparing with {1, 2,
    // 3} also checks that a new line went to its sorted place.
    for (std::int32_t i = 0; i < model.Lines->GetCount(); ++i)
      numbers.push_back(static_cast<TDSBase*>(model.Lines->GetItem(i))->Number);
    return numbers;
  }

  TDSStycnik *n1 = nullptr, *n2 = nullptr, *n3 = nullptr;
};

TEST_F(LineDialog, NewLinesTakeTheSmallestFreeNumbersOneAfterAnother) {
  TDlg_DS_1Linie d;
  d.Setup(kModeNew, -1);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nová linie"));
  // isHidden tells an explicit hide even though this dialog is never shown; isVisible would be
  // false for both buttons.
  EXPECT_TRUE(d.BT_OK->isHidden());
  EXPECT_FALSE(d.BT_Pridej->isHidden());
  EXPECT_EQ(d.IE_Cislo->Value(), 1);
  // A fresh dialog has no node to name yet.
  EXPECT_EQ(d.LA_Chyba->text().toStdString(), "Styčník není zadán!");
  d.IE_StycZacatek->SetValue(1);
  d.IE_StycKonec->SetValue(2);
  d.AddClick();
  // The part after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_EQ(LineNumbers(), (std::vector<std::int32_t>{1, 2}));
  // 2 is taken: the next number is 3.
  EXPECT_EQ(d.IE_Cislo->Value(), 3);
  d.IE_StycZacatek->SetValue(2);
  d.IE_StycKonec->SetValue(3);
  d.AddClick();
  EXPECT_EQ(LineNumbers(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(d.IE_Cislo->Value(), 4);
  auto* third = static_cast<TDSLinie*>(model.Lines->GetItem(2));
  EXPECT_EQ(third->StartNode, n2);
  EXPECT_EQ(third->EndNode, n3);
}

TEST_F(LineDialog, RefusalsLeaveTheModelAsItWas) {
  struct Case {
    const char* what;
    std::int32_t number, start, end;
    std::string message;
  };
  const Case cases[] = {
      {"same node", 5, 1, 1, "Linie začíná a končí ve stejném bodě."},
      {"two nodes at one place", 5, 2, 4, "Linie začíná a končí ve stejném bodě."},
      {"missing node", 5, 1, 9, "Styčník číslo 9 neexistuje!"},
      {"reversed segment", 5, 3, 1, "Linie má stejnou polohu jako linie číslo: 2"},
      {"number taken", 2, 1, 2, "Linie číslo 2 již existuje!"},
  };
  for (const Case& c : cases) {
    texts.clear();
    TDlg_DS_1Linie d;
    d.Setup(kModeNew, -1);
    d.IE_Cislo->SetValue(c.number);
    d.IE_StycZacatek->SetValue(c.start);
    d.IE_StycKonec->SetValue(c.end);
    d.AddClick();
    // The whole list is compared, so a second message for the same fault would fail too.
    EXPECT_EQ(texts, (std::vector<std::string>{c.message})) << c.what;
    EXPECT_EQ(LineNumbers(), (std::vector<std::int32_t>{2})) << c.what;
  }
}

// The two springs' stiffnesses share the label "K": a refused one names the support it belongs to.
TEST_F(LineDialog, ARefusedStiffnessNamesItsOwnSupport) {
  // Pointers to members let one loop body serve both supports, with a new dialog for each.
  struct Case {
    QComboBox* TDlg_DS_1Linie::*Kind;
    TFloatEdit* TDlg_DS_1Linie::*Stiffness;
    std::string name;
  };
  const Case cases[] = {{&TDlg_DS_1Linie::CX_Wz, &TDlg_DS_1Linie::FE_K_Wz, "Podpora ve směru osy Z, K"},
                        {&TDlg_DS_1Linie::CX_FiT, &TDlg_DS_1Linie::FE_K_FiT, "Podpora okolo tečny T, K"}};
  for (const Case& c : cases) {
    texts.clear();
    TDlg_DS_1Linie d;
    d.Setup(kModeNew, -1);
    d.show();
    // Number 5 and the segment from node 2 to node 3 are both free, which leaves the stiffness as
    // the only thing to refuse.
    d.IE_Cislo->SetValue(5);
    d.IE_StycZacatek->SetValue(2);
    d.IE_StycKonec->SetValue(3);
    (d.*c.Kind)->setCurrentIndex(2);
    d.Pages->setCurrentIndex(2);
    (d.*c.Stiffness)->setText(QStringLiteral("0"));
    d.AddClick();
    // Events queued by the press run before the count, so a message raised late is counted as
    // well.
    QApplication::processEvents();
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].substr(0, c.name.size() + 2), c.name + ": ") << texts[0];
    EXPECT_EQ(LineNumbers(), (std::vector<std::int32_t>{2})) << c.name;
  }
}

// One dialog goes through the steps in order, each starting from the centre and radius the last
// one left. The chord runs from (0, 0) to (4, 0), so its midpoint is (2, 0) and the centre must
// lie on x = 2. A centre at distance h from the chord has the radius sqrt(2^2 + h^2), so no radius
// below 2 can be met.
TEST_F(LineDialog, AnArcFollowsItsCentreAndRadiusOrSaysWhatIsWrong) {
  TDlg_DS_1Linie d;
  d.Setup(kModeNew, -1);
  d.IE_StycZacatek->SetValue(1);
  d.IE_StycKonec->SetValue(2);
  // Switching to an arc whose stored centre does not fit gives the half circle over the chord.
  d.CX_TypLinie->setCurrentIndex(kLineArc);
  EXPECT_DOUBLE_EQ(d.FE_StredX->Value(), 2);
  EXPECT_DOUBLE_EQ(d.FE_StredY->Value(), 0);
  EXPECT_DOUBLE_EQ(d.FE_PolomerR->Value(), 2);
  EXPECT_TRUE(d.LA_Chyba->text().isEmpty());

  // The chord is horizontal: a centre X alone cannot be met.
  Type(d.FE_StredX, 1);
  EXPECT_DOUBLE_EQ(d.FE_StredX->Value(), 1);
  EXPECT_EQ(d.LA_Chyba->text(), QStringLiteral("Chybný střed oblouku!"));
  // Centre Y 3: the centre on the bisector x = 2, radius sqrt(2^2 + 3^2).
  Type(d.FE_StredY, 3);
  // X was 1 and is overwritten: the Y just typed is kept and X moves onto the bisector.
  EXPECT_NEAR(d.FE_StredX->Value(), 2, 1e-9);
  EXPECT_NEAR(d.FE_StredY->Value(), 3, 1e-9);
  EXPECT_NEAR(d.FE_PolomerR->Value(), std::sqrt(13.0), 1e-3);
  EXPECT_TRUE(d.LA_Chyba->text().isEmpty());
  // Below half the chord: the centre stays and the radius is reported.
  Type(d.FE_PolomerR, 1);
  EXPECT_NEAR(d.FE_StredY->Value(), 3, 1e-9);
  EXPECT_EQ(d.LA_Chyba->text(), QStringLiteral("Chybný poloměr oblouku!"));
  // Half the chord: the midpoint.
  Type(d.FE_PolomerR, 2);
  EXPECT_NEAR(d.FE_StredX->Value(), 2, 1e-9);
  // The distance from the chord is sqrt(2^2 - 2^2) = 0.
  EXPECT_NEAR(d.FE_StredY->Value(), 0, 1e-9);
  EXPECT_TRUE(d.LA_Chyba->text().isEmpty());
  // A circle needs no nodes and shows no node rows.
  d.CX_TypLinie->setCurrentIndex(kLineCircle);
  EXPECT_TRUE(d.IE_StycZacatek->isHidden());
  EXPECT_FALSE(d.FE_FiktivniZacatek->isHidden());
  EXPECT_TRUE(d.TestTopology(false));
}

TEST_F(LineDialog, ComputingABeamStartsFromTheDefaultRibAndFillsOnlyZeroParameters) {
  std::vector<double> seen;
  // The callback below holds a reference to this variable, so assigning to it later changes the
  // answer without installing the callback again.
  std::int32_t chosen = 2;
  // The type is asked for first and the section second. seen gathers what each is handed, in call
  // order: the type, then the five parameters.
  LineBeamServices().BeamType = [&](bool, std::int32_t& Type, double, double) {
    seen.push_back(Type);
    Type = chosen;
    return TBeamStep::Next;
  };
  LineBeamServices().PlateBeam = [&](std::string&, TDSDediraPrurez& R, double, double) {
    for (double p : {R.Dim1, R.Dim2, R.Dim3, R.Dim4, R.Dim5}) seen.push_back(p);
    return TBeamStep::Cancel;
  };
  TDlg_DS_1Linie d;
  d.Setup(kModeNew, -1);
  ASSERT_FALSE(d.WorkingCopy()->CrossSection);
  d.ComputeBeam();
  // Type 3 came in; type 2 took P3 0.3 and kept P2 0.4.
  EXPECT_EQ(seen, (std::vector<double>{3, 0.3, 0.4, 0.3, 0.5, 0.5}));
  EXPECT_FALSE(d.WorkingCopy()->CrossSection);  // cancelled: nothing changed

  // A rib of type 0 finished on a line without macro-elements: P3 to P5 are zero.
  chosen = 0;
  // This callback sets no parameter, so the dimensions checked below are the ones the dialog
  // filled in itself.
  LineBeamServices().PlateBeam = [&](std::string& Description, TDSDediraPrurez&, double, double) {
    Description = "Žebro";
    return TBeamStep::Finish;
  };
  d.ComputeBeam();
  ASSERT_TRUE(d.WorkingCopy()->CrossSection);
  const TDSDediraPrurez& s = *d.WorkingCopy()->CrossSection;
  EXPECT_EQ(s.BeamKind, 0);
  EXPECT_EQ(s.Popis, "Žebro");
  EXPECT_DOUBLE_EQ(s.Dim1, 0.3);
  EXPECT_DOUBLE_EQ(s.Dim3, 0);
  EXPECT_DOUBLE_EQ(s.Dim5, 0);
}

// One press reports both faults: the missing material does not stop the check of the section.
TEST_F(LineDialog, ABeamWithoutMaterialOrSectionIsRefusedOnTheBeamPage) {
  TDlg_DS_1Linie d;
  d.Setup(kModeNew, -1);
  d.IE_StycZacatek->SetValue(1);
  d.IE_StycKonec->SetValue(2);
  d.CB_Dedira->setChecked(true);
  d.AddClick();
  EXPECT_EQ(texts, (std::vector<std::string>{"Není zadán materiál nosníku!", "Není zadán průřez nosníku!"}));
  EXPECT_EQ(d.Pages->currentIndex(), 3);
  EXPECT_EQ(LineNumbers(), (std::vector<std::int32_t>{2}));
}

TEST_F(LineDialog, AConnectedLineKeepsItsNodesAndTheEditGoesToTheManager) {
  const std::vector<TDSLinie*> square = b.Square(10, 10, 10, 2);
  b.Region<TDSMakroprvek>(1, square);
  model.Update(1);
  // The list is now 2, 10, 11, 12, 13, and the dialog is opened by index, not by number.
  const std::int32_t index = 1;  // line 10
  ASSERT_EQ(static_cast<TDSBase*>(model.Lines->GetItem(index))->Number, 10);
  TDlg_DS_1Linie d;
  d.Setup(kModeEdit, index);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Editace linie 10"));
  EXPECT_TRUE(d.Connected());
  EXPECT_FALSE(d.IE_StycZacatek->isEnabled());
  EXPECT_EQ(d.CX_TypLinie->count(), 2);  // no circle
  // Renumbered to 20 and supported: the manager stores it at its sorted place.
  d.IE_Cislo->SetValue(20);
  d.CX_Wz->setCurrentIndex(1);
  d.BT_OK->click();
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_EQ(LineNumbers(), (std::vector<std::int32_t>{2, 11, 12, 13, 20}));
  auto* edited = static_cast<TDSLinie*>(model.Lines->GetItem(4));
  EXPECT_EQ(edited->SupportW.SupportKind, 1);
  EXPECT_TRUE(static_cast<TDSOblast*>(model.MacroElements->GetItem(0))->BoundaryLines->IndexOf(edited) >= 0);
}

TEST_F(LineDialog, ThePrototypeHidesTheTopologyAndReplacesTheModelsTemplate) {
  TDlg_DS_1Linie d;
  d.Setup(kModePrototype, -1);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Prototyp linie"));
  EXPECT_FALSE(d.Pages->isTabVisible(0));
  EXPECT_TRUE(d.IE_Cislo->isHidden());
  d.CB_ZahusteniSite->setChecked(true);
  d.FE_DosahSingularity->SetValue(1.5);
  d.FE_DelkaStranyPrvku->SetValue(0.25);
  // No node was entered, yet OK must raise no message, because a prototype has no topology to
  // check. The values go to the template and the list keeps its single line.
  d.BT_OK->click();
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_TRUE(model.LineTemplate->Densify);
  EXPECT_DOUBLE_EQ(model.LineTemplate->DensifyReach, 1.5);
  EXPECT_EQ(model.Lines->GetCount(), 1);
}

TEST_F(LineDialog, EnterWalksThroughTheRowsOfTheKindToTheStoringButton) {
  TDlg_DS_1Linie d;
  d.Setup(kModeNew, -1);
  d.show();
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
  auto enter = [](QWidget* W) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(W, &press);
  };
  enter(d.CX_TypLinie);
  // The dialog's own focusWidget is asked, which does not depend on the window being the active
  // one.
  EXPECT_EQ(d.focusWidget(), d.IE_StycZacatek);
  enter(d.IE_StycKonec);
  EXPECT_EQ(d.focusWidget(), d.BT_Pridej);
  // A circle has no node rows, so Enter must pass over them to the centre.
  d.CX_TypLinie->setCurrentIndex(kLineCircle);
  enter(d.CX_TypLinie);
  EXPECT_EQ(d.focusWidget(), d.FE_StredX);
  enter(d.CX_SmyslOblouku);
  EXPECT_EQ(d.focusWidget(), d.FE_FiktivniZacatek);
}

}  // namespace
