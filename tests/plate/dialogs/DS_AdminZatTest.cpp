/*
 * Checks how loads on nodes and macro-elements are entered, edited, deleted and found in the
 * current load case. The type of that case decides which dialog opens and which values apply, so
 * several tests switch model.CurrentLoadCase and repeat a call. Recorders stand in for the user
 * interface: runs lists the dialogs opened, texts the messages shown, and changes counts the
 * reported changes. Loads placed with NodeLoad and MacroLoad bypass the manager and are not
 * counted. Add, edit and delete take list positions, whereas create takes the item's number.
 */
#include "DS_Admin.h"
#include "FClasses.h"
#include "PlateLoadFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class ElementLoads : public PlateLoadTest {
 protected:
  // Every dialog answers with the test's lambda and writes down which one ran.
  void RecordDialogs(bool Result = true) {
    // Each dialog gets its own runner, and d is captured by value so that each one writes down its
    // own kind.
    for (int d = 0; d < kLoadDialogCount; ++d)
      SetLoadDialogRunner(static_cast<TDSLoadDialog>(d), [this, d, Result](std::int32_t Mode, std::int32_t Index,
                                                                            QWidget*, const std::vector<TXYPt>&) {
        runs.push_back({d, Mode, Index});
        // The hook runs before the dialog answers, which lets a test look at the state while the
        // dialog is open.
        if (during) during();
        return Result;
      });
  }
  // The comparison lets whole lists of runs be compared, so number, order and arguments of the
  // dialogs are checked at once.
  struct Run {
    int dialog, mode, index;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  std::function<void()> during;
};

TEST_F(ElementLoads, PrototypesStartAtTheirDefaultsAndANewModelResetsThem) {
  ZatPrototypy().LineForce.Kind = 4;
  ZatPrototypy().LineForce.Direction = 2;
  ZatPrototypy().LineForce.Values[0] = -7;
  ZatPrototypy().NodeForce.Values[1] = 3;
  ZatPrototypy().MacroForce.Kind = 1;
  ZatPrototypyReset();
  EXPECT_EQ(ZatPrototypy().LineForce.Kind, 1);  // uniform on the whole line
  EXPECT_EQ(ZatPrototypy().LineForce.Direction, 0);
  EXPECT_EQ(ZatPrototypy().LineForce.Values[0], 0);
  EXPECT_EQ(ZatPrototypy().NodeForce.Values[1], 0);
  EXPECT_EQ(ZatPrototypy().MacroForce.Kind, 0);
}

TEST_F(ElementLoads, AddOpensTheDialogOfTheCaseTypeUnlessTheNodeIsLoadedAlready) {
  RecordDialogs();
  ZatStycnikuAdd(1, nullptr);
  // The -1 reaches the dialog unchanged, so a dialog can be opened without a node picked
  // beforehand.
  ZatStycnikuAdd(-1, nullptr);
  NodeLoad(n3, -5);
  ZatStycnikuAdd(2, nullptr);  // n3 carries a load already
  EXPECT_EQ(runs, (std::vector<Run>{{ldNodeForce, 1, 1}, {ldNodeForce, 1, -1}}));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Styčník číslo 3 je již v aktuálním ZS zatížen!");

  // Only the current case counts for the check: n3 is loaded in the first case but not in this
  // one.
  model.CurrentLoadCase = Case(2, kCodeDeformation);
  runs.clear();
  ZatStycnikuAdd(2, nullptr);  // not loaded in this case
  EXPECT_EQ(runs, (std::vector<Run>{{ldNodeDeformation, 1, 2}}));

  model.CurrentLoadCase = Case(3, kCodeTemperature);
  try {
    ZatStycnikuAdd(0, nullptr);
    FAIL() << "a temperature case has no node loads";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_Admin"), std::string::npos);
  }
}

TEST_F(ElementLoads, MacroElementsTakeManyForceLoadsButOneTemperatureLoad) {
  RecordDialogs();
  MacroLoad(-1);
  ZatMakroprvkuAdd(0, nullptr);
  EXPECT_EQ(runs.size(), 1u);
  model.CurrentLoadCase = Case(2, kCodeTemperature);
  MacroLoad(20);
  // The count stays at 1 because the second temperature load is stopped before its dialog, while
  // the second force load above was let through.
  ZatMakroprvkuAdd(0, nullptr);
  EXPECT_EQ(runs.size(), 1u);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Makroprvek číslo 1 je již v aktuálním ZS zatížen!");
}

TEST_F(ElementLoads, CreateBuildsTheLoadFromThePrototypeOfTheCaseType) {
  table.kind = 1;
  ZatPrototypy().NodeForce = {{-10, 2, 3}};
  // The two prototypes hold different values, so taking the wrong one for the case type would
  // show.
  ZatPrototypy().NodeDeformation = {{-4, 0, 0}};
  NodeLoad(n3, -1);
  // The argument is the node number: 2 is n2 here, while the position 2 given to ZatStycnikuAdd is
  // n3. The new load goes in front of the one on n3 although it came later.
  ZatStycnikuCreate(2);
  ASSERT_EQ(Current().NodeLoads->GetCount(), 2);
  auto* load = static_cast<TDSZatStycniku*>(Current().NodeLoads->GetItem(0));  // kept in node order
  EXPECT_EQ(load->Node, n2);
  EXPECT_EQ(load->Owner, &Current());
  EXPECT_EQ(load->Values[0], -10);
  EXPECT_EQ(load->Values[2], 3);
  EXPECT_EQ(table.focused, 0);
  EXPECT_EQ(table.rows, 2);
  EXPECT_EQ(changes, 1);

  model.CurrentLoadCase = Case(2, kCodeDeformation);
  ZatStycnikuCreate(1);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(Current().NodeLoads->GetItem(0))->Values[0], -4);

  ZatPrototypy().MacroForce.Kind = 1;
  ZatPrototypy().MacroForce.Points[2] = {1, 2};
  ZatPrototypy().MacroForce.Values[2] = -6;
  model.CurrentLoadCase = static_cast<TDSZatStav*>(model.LoadCases->GetItem(0));
  ZatMakroprvkuCreate(1);
  auto* macroLoad = static_cast<TDSZatMakroprvku*>(Current().MacroLoads->GetItem(0));
  EXPECT_EQ(macroLoad->Kind, 1);
  EXPECT_EQ(macroLoad->Points[2].Y, 2);
  EXPECT_EQ(macroLoad->Values[2], -6);
  EXPECT_THROW(ZatMakroprvkuCreate(9), EVeltException);  // no such macro-element
}

TEST_F(ElementLoads, AnEditHighlightsTheLoadWhileItsDialogRunsAndACancelTakesTheHighlightBack) {
  RecordDialogs(false);
  TDSZatStycniku* load = NodeLoad(n2, -3);
  bool marked = false;
  // Read while the dialog is open; once the edit returns, the mark has been taken back.
  during = [&] { marked = load->Marked; };
  EXPECT_FALSE(ZatStycnikuEdit(0, nullptr));
  EXPECT_TRUE(marked);
  EXPECT_FALSE(load->Marked);
  EXPECT_EQ(runs, (std::vector<Run>{{ldNodeForce, 2, 0}}));
  EXPECT_EQ(changes, 0);
}

TEST_F(ElementLoads, ApplyCopiesTheValuesOfTheCaseTypeAndLeavesThePrototypesAlone) {
  model.CurrentLoadCase = Case(2, kCodeTemperature);
  TDSZatMakroprvku* load = MacroLoad(10);
  load->Marked = true;
  view.loadKind = 4;
  TDSZatMakroprvku values;
  values.Kind = 1;  // not a value of a temperature load
  values.Values[0] = 25;
  values.Values[1] = 0.3;
  // Only the first two values belong to a temperature load, so the 99 must not arrive in the load.
  values.Values[2] = 99;
  ZatMakroprvkuApply(0, values);
  EXPECT_EQ(load->Kind, 0);
  EXPECT_EQ(load->Values[0], 25);
  EXPECT_EQ(load->Values[1], 0.3);
  EXPECT_EQ(load->Values[2], 0);
  EXPECT_FALSE(load->Marked);
  EXPECT_EQ(table.refreshed, 1);
  EXPECT_EQ(changes, 1);
  // Applying values to an existing load must not change what the next new load starts from.
  EXPECT_EQ(ZatPrototypy().MacroTemperature.DeltaT, 0);
}

TEST_F(ElementLoads, DeletingOneLoadAsksWithTheNodeNumberAndRestoresTheSelection) {
  TDSZatStycniku* a = NodeLoad(n2, -3);
  TDSZatStycniku* c = NodeLoad(n3, -4);
  // A load and a node are selected beforehand, so both sorts of selection must come back after the
  // question.
  c->Selected = true;
  n1->Selected = true;
  answers = {mrNo};
  ZatStycnikuDelete(0);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Opravdu vymazat zatížení styčníku číslo 2?");
  EXPECT_EQ(Current().NodeLoads->GetCount(), 2);
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(a->Marked);
  EXPECT_TRUE(c->Selected);
  EXPECT_TRUE(n1->Selected);
  EXPECT_EQ(changes, 1);  // the results go also after "&Ne"

  answers = {mrYes};
  ZatStycnikuDelete(0);
  ASSERT_EQ(Current().NodeLoads->GetCount(), 1);
  // Comparing the pointer shows that the remaining load is the same object and not a rebuilt one.
  EXPECT_EQ(Current().NodeLoads->GetItem(0), c);
  EXPECT_TRUE(c->Selected);
  EXPECT_EQ(table.rows, 1);
}

TEST_F(ElementLoads, DeletingTheSelectedLoadsTakesOnlyThoseOfTheKind) {
  NodeLoad(n1, -1)->Selected = true;
  TDSZatStycniku* kept = NodeLoad(n2, -2);
  NodeLoad(n3, -3)->Selected = true;
  TDSZatMakroprvku* other = MacroLoad(-1);
  other->Selected = true;
  answers = {mrYes};
  ZatStycnikuDeleteSelected();
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu vymazat vybrané styčníkové zatížení?"}));
  ASSERT_EQ(Current().NodeLoads->GetCount(), 1);
  EXPECT_EQ(Current().NodeLoads->GetItem(0), kept);
  EXPECT_TRUE(other->Selected);  // given back with the snapshot
  EXPECT_EQ(Current().MacroLoads->GetCount(), 1);
}

TEST_F(ElementLoads, FindingAMacroElementLoadAsksOnlyAmongSeveralForceLoads) {
  int asked = 0;
  // The runner refers to this variable, so a later assignment changes what it chooses.
  std::int32_t answer = -1;
  SetLoadChoiceRunner(true, [&](std::int32_t Mode, const TWRCollection& Loads) {
    ++asked;
    EXPECT_EQ(Mode, 5);
    EXPECT_EQ(Loads.GetCount(), 3);
    return answer;
  });
  EXPECT_EQ(ZatMakroprvkuFind(0, 5), -1);
  MacroLoad(-1);
  EXPECT_EQ(ZatMakroprvkuFind(0, 5), 0);
  EXPECT_EQ(asked, 0);
  MacroLoad(-2);
  MacroLoad(-3);
  // The runner's -1 comes out as -2, because -1 already means that there is no load to find.
  EXPECT_EQ(ZatMakroprvkuFind(0, 5), -2);  // cancelled
  answer = 2;
  EXPECT_EQ(ZatMakroprvkuFind(0, 5), 2);
  EXPECT_EQ(asked, 2);
  // Searching in a self-weight case is an error, while a temperature case without loads simply
  // answers -1.
  model.CurrentLoadCase = Case(2, kCodeSelfWeight);
  EXPECT_THROW(ZatMakroprvkuFind(0, 2), EVeltException);
  model.CurrentLoadCase = Case(3, kCodeTemperature);
  EXPECT_EQ(ZatMakroprvkuFind(0, 2), -1);
}

TEST_F(ElementLoads, ASelectionChangeReloadsTheTableOfTheKindOnlyInCaseTypesThatHaveIt) {
  StycnikZatSelChanged();
  EXPECT_EQ(table.reloads, 1);
  model.CurrentLoadCase = Case(2, kCodeTemperature);
  // Neither call may raise the count, so it still stands at 1 from the first case.
  StycnikZatSelChanged();
  OtvorZatSelChanged();
  EXPECT_EQ(table.reloads, 1);
}

}  // namespace
