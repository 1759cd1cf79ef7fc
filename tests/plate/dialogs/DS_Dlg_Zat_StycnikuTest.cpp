/*
 * Tests the force and deformation loads on nodes through their dialogs, the table of loads and the
 * table's buttons. A load has three values: the force or deflection in Z, then the components
 * about X and Y. Accepted additions go into NodeLoads ordered by node and, for forces, are seen to
 * prefill the next dialog through the prototype; editing changes only the load itself. Messages
 * gather in texts and questions take their reply from answers, so both are set up before the click
 * that needs them.
 */
#include "DS_Dlg_Zat_Stycniku.h"

#include "PlateLoadFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "../../support/TypedRange.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class NodeLoadDialogs : public PlateLoadTest {
 protected:
  // Copies the values out, so a whole load can be compared in one line. The index must exist, as
  // the cast and the access are not checked.
  std::vector<double> Values(std::int32_t Index) {
    auto* l = static_cast<TDSZatStycniku*>(Current().NodeLoads->GetItem(Index));
    return {l->Values[0], l->Values[1], l->Values[2]};
  }
  // A value typed into an edit.
  static void Type(TFloatEdit* Edit, double Value) { Edit->SetValue(Value); }
};

TEST_F(NodeLoadDialogs, ZeroValuesAreRefusedBeforeTheUpwardQuestionAndOnlyYesStoresAnUpwardLoad) {
  TDlg_ZatSilStycniku d;
  // Setup takes a mode and an index. Mode 1 adds a load at the node with that index, so 1 gives
  // node number 2, shown read-only. With -1 the number is typed by the user and BB_Pridej takes
  // the place of OK.
  d.Setup(1, 1);  // at node 2
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Zadání silového zatížení styčníku"));
  EXPECT_EQ(d.IE_Cislo->Value(), 2);
  EXPECT_TRUE(d.IE_Cislo->isReadOnly());
  EXPECT_FALSE(d.BB_Pridej->isVisible());
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Byla zadána nulová hodnota zatížení!"}));
  EXPECT_TRUE(d.isVisible());
  // The refusal puts the focus on the force, the first of the three zero values.
  EXPECT_EQ(d.focusWidget(), d.FE_Fz());
  EXPECT_EQ(Current().NodeLoads->GetCount(), 0);

  texts.clear();
  Type(d.FE_Fz(), 5);
  // A No must keep both the dialog and the typed 5, so that the same input can be confirmed by the
  // second click.
  answers = {mrNo};
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu zadat zatížení, které působí proti vlastní tíze desky?"}));
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.FE_Fz()->Value(), 5);
  EXPECT_EQ(Current().NodeLoads->GetCount(), 0);

  answers = {mrYes};
  d.BB_OK->click();
  EXPECT_FALSE(d.isVisible());
  ASSERT_EQ(Current().NodeLoads->GetCount(), 1);
  EXPECT_EQ(Values(0), (std::vector<double>{5, 0, 0}));
  EXPECT_EQ(ZatPrototypy().NodeForce.Values[0], 5);
}

// A node's force and moments act either way, within what a building brings.
TEST_F(NodeLoadDialogs, AForceOrMomentNoBuildingBringsIsRefusedNamingIt) {
  TDlg_ZatSilStycniku d;
  d.Setup(1, 1);
  d.show();
  using velt::test::TTypedCase;
  // Each row gives an edit, the typed text, whether it must be refused, and the reason. The limit
  // is tried one unit past 10^6, and negative values show that the sign alone is no ground for
  // refusal.
  velt::test::ExpectTypedCases({
      {d.FE[0], "1E90", true, "no building brings it"},
      {d.FE[0], "-1E90", true, "no building brings it"},
      {d.FE[0], "1000001", true, "beyond 10^6 kN"},
      {d.FE[0], "0", false, "refused on OK with its own message, before the upward question"},
      {d.FE[0], "-1", false, "a force of the other sense"},
      {d.FE[1], "1E90", true, "no building brings it"},
      {d.FE[1], "-1", false, "a moment of the other sense"},
      {d.FE[2], "-1E90", true, "no building brings it"},
  });
}

TEST_F(NodeLoadDialogs, ANegativeForceWithZeroMomentsPassesWithoutAQuestion) {
  TDlg_ZatSilStycniku d;
  d.Setup(1, 0);
  d.show();
  // Only a positive force acts against the plate's own weight, and one value other than zero is
  // enough to pass the zero check.
  Type(d.FE_Fz(), -12.5);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(Values(0), (std::vector<double>{-12.5, 0, 0}));
}

TEST_F(NodeLoadDialogs, AnAddSeriesRefusesMissingAndLoadedNodesAndPrefillsTheNextDialog) {
  // Node 3 is loaded beforehand, so the series below can run into an occupied node.
  NodeLoad(n3, -1);
  {
    TDlg_ZatSilStycniku d;
    d.Setup(1, -1);
    d.show();
    EXPECT_FALSE(d.BB_OK->isVisible());
    EXPECT_TRUE(d.BB_Pridej->isVisible());
    EXPECT_FALSE(d.IE_Cislo->isReadOnly());
    Type(d.FE_Fz(), -3);
    Type(d.FE_My(), 1.5);
    d.BB_Pridej->click();  // number 0: the edit's own range refuses it
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Current().NodeLoads->GetCount(), 1);
    struct Case {
      std::int32_t number;
      const char* message;
    } cases[] = {{9, "Styčník číslo 9 neexistuje!"}, {3, "Styčník číslo 3 je již v aktuálním ZS zatížen!"}};
    // Both refusals leave the focus on the number, the one entry to be corrected; the values
    // already typed stay for the add that succeeds.
    for (const Case& c : cases) {
      texts.clear();
      d.IE_Cislo->SetValue(c.number);
      d.BB_Pridej->click();
      EXPECT_EQ(texts, (std::vector<std::string>{c.message}));
      EXPECT_EQ(d.focusWidget(), d.IE_Cislo);
    }
    texts.clear();
    d.IE_Cislo->SetValue(2);
    d.BB_Pridej->click();
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(d.isVisible());
    // The dialog stays open for the next node, with the number back at 0.
    EXPECT_EQ(d.IE_Cislo->Value(), 0);
    ASSERT_EQ(Current().NodeLoads->GetCount(), 2);
    // Added last but stored first: the loads are kept in node order, so an index can shift with
    // each add.
    EXPECT_EQ(Values(0), (std::vector<double>{-3, 0, 1.5}));  // node 2 before node 3
  }
  // Another force case: the next dialog starts from the values just accepted.
  model.CurrentLoadCase = Case(2, kCodeForce);
  TDlg_ZatSilStycniku next;
  next.Setup(1, -1);
  EXPECT_EQ(next.FE_Fz()->Value(), -3);
  EXPECT_EQ(next.FE_My()->Value(), 1.5);
}

TEST_F(NodeLoadDialogs, AnEditChangesOnlyTheLoadAndACancelNothing) {
  NodeLoad(n2, -2, 1, 1);
  // The -9 differs from the load's -2, so an edit that wrote to the prototype would be noticed.
  ZatPrototypy().NodeForce = {{-9, 0, 0}};
  {
    TDlg_ZatSilStycniku d;
    // In mode 2 the index is that of the load, not of the node: load 0 sits at node 2.
    d.Setup(2, 0);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Editace silového zatížení styčníku"));
    EXPECT_EQ(d.IE_Cislo->Value(), 2);
    EXPECT_EQ(d.FE_Mx()->Value(), 1);
    Type(d.FE_Mx(), 4);
    d.BB_Storno->click();
  }
  EXPECT_EQ(Values(0), (std::vector<double>{-2, 1, 1}));
  TDlg_ZatSilStycniku d;
  d.Setup(2, 0);
  d.show();
  Type(d.FE_Mx(), 4);
  d.BB_OK->click();
  EXPECT_EQ(Values(0), (std::vector<double>{-2, 4, 1}));
  EXPECT_EQ(ZatPrototypy().NodeForce.Values[0], -9);
  // Modes other than adding and editing are no valid call: 3 ends in an exception.
  EXPECT_THROW(d.Setup(3, 0), EVeltException);
}

class NodeDeformationDialog : public NodeLoadDialogs {
 protected:
  void SetUp() override {
    NodeLoadDialogs::SetUp();
    // Makes a deformation case current before the test creates a dialog, since the case's code
    // decides which kind of load is handled.
    model.CurrentLoadCase = Case(2, kCodeDeformation);
  }
};

TEST_F(NodeDeformationDialog, OnlyFixedComponentsAreOfferedAndADisabledOneIsStoredAsZero) {
  TDlg_ZatDefStycniku d;
  d.Setup(1, 0);  // node 1: fixed in Z only
  d.show();
  EXPECT_TRUE(d.FE_Wz()->isEnabled());
  EXPECT_FALSE(d.FE_Fix()->isEnabled());
  EXPECT_FALSE(d.FE_Fiy()->isEnabled());
  // A component that is not fixed is left empty instead of showing 0, yet it is stored as 0, as
  // the values {-2, 0, 0} below confirm.
  EXPECT_TRUE(d.FE_Fix()->IsEmpty());
  EXPECT_EQ(d.focusWidget(), d.FE_Wz());
  // The empty, disabled components count as 0: the load is zero.
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Byla zadána nulová hodnota zatížení!"}));
  texts.clear();
  Type(d.FE_Wz(), -2);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(Values(0), (std::vector<double>{-2, 0, 0}));

  // The flag chooses the deformation columns; the force tests pass false.
  TSubForm_ZatStycniku table(nullptr, true);
  table.ReloadRows();
  ASSERT_EQ(table.Grid->Rows().Count(), 1);
  auto text = [&](int Column) {
    TCell* cell = table.Grid->Columns().Items(Column)->Cell();
    table.Grid->OnDataRead(table.Grid, 0, Column, cell);
    return static_cast<TTextEditCell*>(cell)->Text();
  };
  EXPECT_EQ(text(0), QStringLiteral("1"));
  EXPECT_FALSE(text(1).isEmpty());
  // The stored zeros of the free directions must not appear as values in the table.
  EXPECT_TRUE(text(2).isEmpty());
  EXPECT_TRUE(text(3).isEmpty());
  EXPECT_EQ(table.Grid->Columns().Items(1)->Header().Row0()->Caption(), QStringLiteral("Wz [mm]"));
}

TEST_F(NodeDeformationDialog, AnAddSeriesWantsASupportedNodeAndFollowsTheSupportsOfTheNumber) {
  TDlg_ZatDefStycniku d;
  d.Setup(1, -1);
  d.show();
  EXPECT_TRUE(d.FE_Fix()->isEnabled());  // no node yet
  Type(d.FE_Wz(), -1);
  d.IE_Cislo->SetValue(1);
  // The handler is called by hand, as it would run after the user changes the number; it looks up
  // the node and enables the components its support fixes.
  d.IE_Cislo->OnChangedValue(d.IE_Cislo);
  EXPECT_FALSE(d.FE_Fix()->isEnabled());
  d.IE_Cislo->SetValue(3);  // fixed in all three directions
  d.IE_Cislo->OnChangedValue(d.IE_Cislo);
  EXPECT_TRUE(d.FE_Fix()->isEnabled());
  EXPECT_EQ(d.FE_Fix()->Value(), 0);  // was empty, shows 0
  // An elastic support does not count as fixed, so node 4 is refused although it is supported.
  d.IE_Cislo->SetValue(4);  // elastic only
  d.IE_Cislo->OnChangedValue(d.IE_Cislo);
  Type(d.FE_Wz(), -1);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Styčník číslo 4 není podepřen ani v jednom směru!"}));
  EXPECT_EQ(Current().NodeLoads->GetCount(), 0);
  // The element checks come before the values: a missing node is named even for a zero load.
  texts.clear();
  d.IE_Cislo->SetValue(8);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Styčník číslo 8 neexistuje!"}));
}

TEST_F(NodeDeformationDialog, AnUpwardDeflectionAsksAndNoKeepsTheDialog) {
  TDlg_ZatDefStycniku d;
  d.Setup(1, 2);  // node 3
  d.show();
  Type(d.FE_Wz(), 3);
  answers = {mrNo};
  d.BB_OK->click();
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(Current().NodeLoads->GetCount(), 0);
}

TEST_F(NodeLoadDialogs, TheTableFollowsTheLoadsAndItsButtonsTheRows) {
  TSubForm_ZatStycniku t(nullptr, false);
  // The view has to point to this table so that the loads created below show up as rows. The
  // pointer is restored at the end, because t is destroyed with the test.
  view.loadTable = &t;
  t.resize(576, 314);
  t.show();
  EXPECT_EQ(t.LA_CisloZS->text(), QStringLiteral("Číslo ZS: 1"));
  EXPECT_EQ(t.LA_KodZS->text(), QStringLiteral("Kód ZS: Silový"));
  EXPECT_FALSE(t.BB_Editovat->isEnabled());
  EXPECT_FALSE(t.BB_Odstranit->isEnabled());
  ZatPrototypy().NodeForce = {{-1, 0, 0}};
  // Created as node 3 and then node 1, but ordered by node: row 0 is node 1 and row 1 is node 3.
  ZatStycnikuCreate(3);
  ZatStycnikuCreate(1);
  EXPECT_EQ(t.Grid->Rows().Count(), 2);
  EXPECT_TRUE(t.BB_Odstranit->isEnabled());
  // Marking a row marks the load at once.
  t.Grid->Rows().SetLSelected(1, true);
  EXPECT_TRUE(static_cast<TDSZatStycniku*>(Current().NodeLoads->GetItem(1))->Selected);
  // "&Odstranit" with a marked row deletes the marked loads, not the focused one.
  t.FocusRow(0);
  answers = {mrYes};
  t.BB_Odstranit->click();
  EXPECT_EQ(texts.back(), "Opravdu vymazat vybrané styčníkové zatížení?");
  ASSERT_EQ(Current().NodeLoads->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(Current().NodeLoads->GetItem(0))->Node, n1);
  // No row is marked any more, so this click removes the focused one, and the empty table disables
  // the button.
  t.BB_Odstranit->setFocus();
  answers = {mrYes};
  t.BB_Odstranit->click();
  EXPECT_EQ(t.Grid->Rows().Count(), 0);
  EXPECT_FALSE(t.BB_Odstranit->isEnabled());
  view.loadTable = &table;
}

TEST_F(NodeLoadDialogs, TheLoadCaseLabelsMoveToHalfTheGroupWidth) {
  Current().Coef = 1.35;
  TSubForm_ZatStycniku t(nullptr, false);
  t.resize(576, 314);
  t.show();
  EXPECT_EQ(t.LA_SoucinitelZS->text(), QStringLiteral("Součinitel ZS: 1.350"));  // the factor's three decimals
  t.resize(900, 314);
  // Lets the pending layout finish before the positions are read.
  QApplication::processEvents();
  EXPECT_EQ(t.LA_KodZS->x(), t.GB_InfoZS->contentsRect().width() / 2);
  // At the first width of 576 half the group is below 288, so a position past 400 proves that the
  // label moved with the resize.
  EXPECT_GT(t.LA_KodZS->x(), 400);
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

TEST_F(NodeLoadDialogs, EscapeInADockedTableLeavesItShown) {
  TSubForm_ZatStycniku t(nullptr, false);
  t.show();
  // A plain QDialog closes on Escape, which would leave a hole where the table is docked. The
  // event is sent straight to the widget and handled before sendEvent returns.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&t, &escape);
  EXPECT_TRUE(t.isVisible());
}

}  // namespace
