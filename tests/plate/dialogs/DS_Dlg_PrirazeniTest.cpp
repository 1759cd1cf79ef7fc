// Property assignment from a source item to the selected items, with its upkeep of loads and the
// self-weight case, the refusal without a ticked group, and the before-analysis dialog.
#include "DS_Dlg_Prirazeni.h"

#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "DialogTestUtil.h"
#include "PlateDialogFixture.h"
#include "PlateMessageBoxes.h"
#include "PlateTestMaterials.h"
#include "PlateTestModel.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velt;
using namespace velt::plate;

// Checks how the assign functions copy chosen groups of properties from a source item to the
// selected items of the same kind, and what this does to existing loads and to the model's state.
// The fixture offers two separate squares. A test prepares a source, marks its targets through
// Selected, adds load cases where it needs them, and calls the function with one flag per group.
// The last two tests go through dialogs instead, one to assign line supports and one that precedes
// the analysis.
class Assignment : public PlateModelTest<> {
 protected:
  void SetUp() override {
    PlateModelTest::SetUp();
    // Two squares side by side: macro-elements 1 and 2 on lines 1..4 and 5..8.
    const std::vector<TDSLinie*> a = b.Square(1, 0, 0, 10);
    b.Region<TDSMakroprvek>(1, a);
    // With a side of 10, starting at x = 20 leaves a gap to the first square, so the two regions
    // share no line and a change to one cannot reach the other through a common edge.
    const std::vector<TDSLinie*> c = b.Square(5, 20, 0, 10);
    b.Region<TDSMakroprvek>(2, c);
    model.Update(1);
  }
  // The index counts from zero while the numbers start at 1, so Macro(1) is macro-element 2.
  TDSStycnik* Node(int I) { return static_cast<TDSStycnik*>(model.Nodes->GetItem(I)); }
  TDSLinie* Line(int I) { return static_cast<TDSLinie*>(model.Lines->GetItem(I)); }
  TDSMakroprvek* Macro(int I) { return static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(I)); }
  // Adds a load case to the model and returns a plain pointer for filling it; the fixture does not
  // delete it.
  TDSZatStav* LoadCase(std::int32_t Number, std::int32_t Code) {
    auto* lc = new TDSZatStav(&model);
    lc->Number = Number;
    lc->Code = Code;
    model.LoadCases->AddZatStav(lc);
    return lc;
  }

};

TEST_F(Assignment, FreedSupportsClearTheirPrescribedDeformationsAndTheSourceStays) {
  TDSStycnik* source = Node(0);
  source->Supports[0].SupportKind = 1;  // Wz fixed, the rotations free
  source->Selected = true;
  for (int i : {1, 2}) {
    Node(i)->Selected = true;
    // The targets start fully fixed, so taking over the source's supports frees both rotations and
    // leaves Wz fixed.
    for (auto& s : Node(i)->Supports) s.SupportKind = 1;
  }
  TDSZatStav* lc = LoadCase(1, kCodeDeformation);
  // Values holds the deflection first and then the two rotations, in the order of the supports
  // they belong to. A value counts while its support is fixed.
  auto load = [&](TDSStycnik* N, double W, double Fx, double Fy) {
    auto l = std::make_unique<TDSZatStycniku>();
    l->Node = N;
    l->Values[0] = W;
    l->Values[1] = Fx;
    l->Values[2] = Fy;
    lc->AddNodeLoad(std::move(l));
  };
  load(Node(1), 5, 1, 2);  // keeps its Wz
  load(Node(2), 0, 3, 4);  // left with three zeros: deleted
  load(source, 0, 3, 4);   // the source is not touched
  // The true flag is the supports group. The source is selected too, which tests that it is
  // skipped as a target.
  StycnikAssign(*source, false, true);
  for (int i : {1, 2}) {
    EXPECT_EQ(Node(i)->Supports[0].SupportKind, 1);
    EXPECT_EQ(Node(i)->Supports[1].SupportKind, 0);
  }
  // Three loads went in and one was deleted, as 0, 3, 4 became 0, 0, 0 once the rotations were
  // freed.
  ASSERT_EQ(lc->NodeLoads->GetCount(), 2);  // kept in node order
  // Looks a load up by its node, since a deletion shifts the indexes; null means that the node has
  // no load left.
  auto on = [&](TDSStycnik* N) -> const TDSZatStycniku* {
    for (std::int32_t i = 0; i < lc->NodeLoads->GetCount(); ++i)
      if (auto* l = static_cast<TDSZatStycniku*>(lc->NodeLoads->GetItem(i)); l->Node == N) return l;
    return nullptr;
  };
  const TDSZatStycniku* kept = on(Node(1));
  const TDSZatStycniku* sourceLoad = on(source);
  ASSERT_TRUE(kept && sourceLoad);
  EXPECT_FALSE(on(Node(2)));
  EXPECT_DOUBLE_EQ(kept->Values[0], 5);
  EXPECT_DOUBLE_EQ(kept->Values[1], 0);
  EXPECT_DOUBLE_EQ(kept->Values[2], 0);
  // The source's rotations are free as well, yet its load keeps the 3: the clean-up covers the
  // targets alone.
  EXPECT_DOUBLE_EQ(sourceLoad->Values[1], 3);
  EXPECT_GT(view.all, 0);
}

TEST_F(Assignment, ABeamThatComesRemovesTheLinesTemperatureLoadsAndTwoBeamsKeepThem) {
  TDSZatStav* temperature = LoadCase(1, kCodeTemperature);
  auto load = [&](TDSLinie* L) {
    auto l = std::make_unique<TDSZatLinie>();
    l->Line = L;
    l->Values[0] = 10;
    temperature->AddLineLoad(std::move(l));
  };
  // This line turns from a plain line into a beam and loses its temperature load. The other target
  // is a beam before and after, so its load stays.
  TDSLinie* plain = Line(1);
  TDSLinie* beam = Line(2);
  beam->IsBeam = true;
  beam->CrossSection = std::make_unique<TDSDediraPrurez>();
  beam->CrossSection->Popis = "Žebro";
  Line(0)->IsBeam = true;  // the source
  Line(0)->CrossSection = std::make_unique<TDSDediraPrurez>();
  Line(0)->CrossSection->Popis = "Zdroj";
  Line(0)->CrossSection->A = 0.12;
  load(plain);
  load(beam);
  plain->Selected = beam->Selected = true;
  LinieAssign(*Line(0), false, false, true);
  ASSERT_EQ(temperature->LineLoads->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSZatLinie*>(temperature->LineLoads->GetItem(0))->Line, beam);
  ASSERT_TRUE(plain->IsBeam && plain->CrossSection);
  EXPECT_EQ(plain->CrossSection->Popis, "Zdroj");
  EXPECT_DOUBLE_EQ(plain->CrossSection->A, 0.12);
  // Different pointers show that a later edit of one line's section cannot alter the other's.
  EXPECT_NE(plain->CrossSection.get(), Line(0)->CrossSection.get());  // a copy of its own
}

TEST_F(Assignment, ThicknessDropsOnlyTheResultsAndRebuildsTheSelfWeight) {
  materials::OwnMaterialValues v;
  v.kind = materials::kKindConcrete;
  v.name = "C";
  v.compressive = 11.5;
  v.tensile = 0.9;
  v.modulus = 30000;
  v.unit_weight = 25;
  const auto concrete = PlateOwnMaterial(v);
  Macro(0)->Material = Macro(1)->Material = concrete;
  Macro(0)->Thickness = 0.3;
  Macro(1)->Thickness = 0.2;
  Macro(1)->Selected = true;
  TDSZatStav* self = LoadCase(1, kCodeSelfWeight);
  // Set by hand so that the drop can be measured: a new thickness takes it to 2, a new element
  // side length to 1.
  model.State = 3;  // as if computed
  MakroprvekAssign(*Macro(0), true, false, false, false);
  EXPECT_DOUBLE_EQ(Macro(1)->Thickness, 0.3);
  EXPECT_EQ(model.State, 2);  // the mesh stays
  // One uniform load per macro-element: −γ·t.
  ASSERT_EQ(self->MacroLoads->GetCount(), 2);
  // Both macro-elements are now 0.3 thick, the source included, so each load is -25 * 0.3 = -7.5.
  // The case was empty before; the assignment itself filled it.
  for (std::int32_t i = 0; i < 2; ++i)
    EXPECT_DOUBLE_EQ(static_cast<TDSZatMakroprvku*>(self->MacroLoads->GetItem(i))->Values[0], -25 * 0.3);

  MakroprvekAssign(*Macro(0), false, false, true, false);
  EXPECT_EQ(model.State, 1);  // the element side length drops the mesh
}

TEST_F(Assignment, NoTickedGroupKeepsTheDialogOpen) {
  MessageBoxes boxes;
  Line(1)->Selected = true;
  Line(0)->SupportW.SupportKind = 1;
  bool open = false;
  QString count, supports;
  test::WhenShown(test::Named("TDlg_PrirazeniLinii"), [&](QWidget* w) {
    count = w->findChild<QLabel*>(QStringLiteral("LA_Pocet"))->text();
    // Nothing is ticked yet, so this click must be refused; the same click after ticking the
    // supports goes through.
    test::Click(w, "BB_OK");
    open = w->isVisible();
    w->findChild<QCheckBox*>(QStringLiteral("CB_Podepreni"))->setChecked(true);
    test::Click(w, "BB_OK");
  });
  // The dialog takes the source line by its number, not by its index in the list.
  LinieAssignDialog(Line(0)->Number);
  EXPECT_TRUE(open);
  EXPECT_EQ(count, QStringLiteral("Počet vybraných linií 1"));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Nejsou vybrány žádné vlastnosti k přiřazení!"});
  EXPECT_EQ(Line(1)->SupportW.SupportKind, 1);
}

TEST_F(Assignment, BeforeAnalysisShowsWhyTheDesignCannotRunAndKeepsItsFlag) {
  model.DesignEnabled = false;
  // The expected text comes from the model's own check, so the label is compared with the reason
  // that check gives.
  const std::string reason = model.CheckDesignInput();
  ASSERT_FALSE(reason.empty());  // no steels
  TDlg_PredVypoctem d(model);
  EXPECT_EQ(d.LA_ZS->text(), QStringLiteral("Počet zat.stavů : 0"));
  EXPECT_EQ(d.LA_Dimenzace->text().toStdString(), reason);
  // isVisibleTo is needed because this dialog is not shown: isVisible would be false for its
  // children whatever their own setting.
  EXPECT_TRUE(d.LA_Dimenzace->isVisibleTo(&d));
  EXPECT_FALSE(d.CB_Dimenzace->isVisibleTo(&d));
  test::WhenShown(test::Named("TDlg_PredVypoctem"), [](QWidget* w) { test::Click(w, "BB_OK"); });
  EXPECT_TRUE(PredVypoctemDialog(model));
  // With the checkbox hidden, confirming must leave the flag as it stood.
  EXPECT_FALSE(model.DesignEnabled);
}

}  // namespace
