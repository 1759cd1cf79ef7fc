/*
 * Drives the checks that stand before the analysis and the design, on a tiny model that each test
 * completes or spoils step by step. The analysis check gathers its findings in the model's error
 * list, shows just the first in a message box and returns whether the input passes. The design
 * check returns its first reason as text, empty when nothing is wrong, so the order of its
 * conditions matters to the expected texts. The last test shows that the design run also depends
 * on the model's state and its enabling switch.
 */
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlateMessageBoxes.h"
#include "PlateTestMaterials.h"
#include "ComObject.h"
#include "Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velt::plate {
namespace {

using Boxes = MessageBoxes;

// Copies the list's texts in order, converted from UTF-16 to UTF-8 so that they compare with the
// literals in the tests.
std::vector<std::string> Texts(errorlist::IVeltErrorList* list) {
  std::int32_t n = 0;
  list->get_Count(&n);
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < n; ++i) {
    std::u16string t;
    list->get_Text(i, &t);
    out.push_back(Utf16ToUtf8(t));
  }
  return out;
}

// The check asks only that a solver is there.
struct IdleSolver : com::ComObject<IdleSolver, platesolver::IVeltVavov> {
  std::int32_t VypocetFile(const char16_t*) override { return -9; }
  std::int32_t VypocetStream(com::IUnknown*) override { return -9; }
  platesolver::IVavovVypProgress* get_Progress() override { return nullptr; }
  void put_Progress(platesolver::IVavovVypProgress*) override {}
};

// A model without its components: one concrete macro-element 0.2 m thick, a node, a beam line.
struct Model {
  TDSData m;
  TDSMakroprvek* macro = nullptr;
  TDSStycnik* node = nullptr;
  TDSLinie* beam = nullptr;
  Model() {
    RegisterPlateModelClasses();
    macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    macro->Thickness = 0.2;
    macro->Material = PlateMaterial(materials::kKindConcrete, 25, 2.6, 0);
    m.MacroElements->Add(macro);
    node = new TDSStycnik(&m);
    node->Number = 1;
    m.Nodes->Add(node);
    beam = new TDSLinie(&m);
    beam->Number = 4;
    // Both ends share one node: the checks used here accept a line without length. It counts as a
    // beam only after a test sets IsBeam.
    beam->StartNode = beam->EndNode = node;
    m.Lines->Add(beam);
  }
  TDSZatStav* Case(std::int32_t Number, std::int32_t Code) {
    auto* z = new TDSZatStav(&m);
    z->Number = Number;
    z->Code = Code;
    m.LoadCases->AddZatStav(z);
    return z;
  }
  TDSKombinace* Combination(std::int32_t Number) {
    auto* c = new TDSKombinace(&m);
    c->Number = Number;
    m.Combinations->AddKombinace(c);
    return c;
  }
};

TEST(PlateChecks, AnalysisInputListsEveryMissingPieceAndShowsTheFirst) {
  // Stands before the check so that its message boxes are answered and recorded instead of being
  // shown.
  Boxes boxes;
  Model f;
  // Neither a solver nor a load case exists yet, which gives two entries in the list but one box.
  EXPECT_FALSE(f.m.CheckAnalysisInput());
  EXPECT_EQ(Texts(f.m.AnalysisErrors.Get()),
            (std::vector<std::string>{"Nenalezen VELT výpočtový modul!", "Nejsou zadány žádné zatěžovací stavy!"}));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Nenalezen VELT výpočtový modul!"}));

  // Self weight needs no load; a force case with only a free area load has one; a temperature
  // case takes no node loads, a deformation case no area loads.
  f.Case(1, 3);
  f.Case(2, 1)->FreeAreaLoads->Add(new TDSZatVolnePlosne());
  auto* nodeLoad = new TDSZatStycniku();
  nodeLoad->Node = f.node;
  f.Case(3, 4)->NodeLoads->Add(nodeLoad);
  f.Case(5, 2)->FreeAreaLoads->Add(new TDSZatVolnePlosne());
  // Has no terms, which is an error of its own.
  f.Combination(7);
  f.macro->Material.Reset();
  // The line had no material before either, but was not reported until it became a beam.
  f.beam->IsBeam = true;
  // Drops the box of the first check, so the count below belongs to the second one alone.
  boxes.texts.clear();
  EXPECT_FALSE(f.m.CheckAnalysisInput());
  // The list starts afresh with each check: the entry about missing load cases is gone. The
  // entries follow a fixed order: solver, load cases, combinations, macro-elements, beams. Cases 1
  // and 2 are absent because they pass.
  EXPECT_EQ(Texts(f.m.AnalysisErrors.Get()),
            (std::vector<std::string>{"Nenalezen VELT výpočtový modul!",
                                      "V zatěžovacím stavu č.3 není zadáno žádné zatížení!",
                                      "V zatěžovacím stavu č.5 není zadáno žádné zatížení!",
                                      "Kombinace č.7 neobsahuje žádný zatěžovací stav!",
                                      "Není určen materiál na makroprvku číslo 1!",
                                      "Není určen materiál na nosníku linie číslo 4!"}));
  EXPECT_EQ(boxes.texts.size(), 1u);

  // A load case of an unknown kind is an internal error.
  f.Case(9, 5);
  // A kind outside the known ones throws instead of adding an entry to the list.
  EXPECT_THROW(f.m.CheckAnalysisInput(), std::exception);
}

TEST(PlateChecks, AnalysisInputPassesWithSolverLoadsAndMaterials) {
  Boxes boxes;
  Model f;
  f.m.Solver = new IdleSolver;
  f.Case(1, 3);
  // One self-weight case without loads and one combination holding it are enough for the check to
  // pass.
  f.Combination(1)->AddTerm(f.m.LoadCases->GetZatStav(0), 1.0);
  // The condition in the message keeps it from indexing an empty list if the check fails without
  // an entry.
  EXPECT_TRUE(f.m.CheckAnalysisInput()) << (Texts(f.m.AnalysisErrors.Get()).empty() ? "" : Texts(f.m.AnalysisErrors.Get())[0]);
  EXPECT_TRUE(Texts(f.m.AnalysisErrors.Get()).empty());
  EXPECT_TRUE(boxes.texts.empty());
}

// An own material of older data whose modulus and shear modulus give nu = E / 2G - 1 outside 0 to
// 0.5 (E 45 000 with G 11 250 MPa: 1.0) is named with its macro-element before the solver runs.
TEST(PlateChecks, AMaterialWhosePoissonsRatioIsNoMaterialsIsNamed) {
  Boxes boxes;
  Model f;
  f.m.Solver = new IdleSolver;
  f.Case(1, 3);
  f.Combination(1)->AddTerm(f.m.LoadCases->GetZatStav(0), 1.0);
  materials::OwnMaterialValues v;
  v.name = "Beton";
  v.compressive = 25;
  v.tensile = 2.6;
  v.modulus = 45000;
  v.shear = 11250;
  f.macro->Material = PlateOwnMaterial(v);
  // 45 000 / (2 · 11 250) - 1 = 1, beyond the upper limit of 0.5, and this is the sole entry
  // because the rest of the input is complete.
  EXPECT_FALSE(f.m.CheckAnalysisInput());
  EXPECT_EQ(Texts(f.m.AnalysisErrors.Get()),
            (std::vector<std::string>{
                "Materiál \"Beton\" makroprvku číslo 1: Poissonovo číslo ν = E/2G - 1 = 1.000 leží mimo rozsah 0 až 0.5!"}));
  // E = 3 G is nu 0.5, still a material.
  v.modulus = 3 * v.shear;
  f.macro->Material = PlateOwnMaterial(v);
  // With E 33 750 the ratio is 33 750 / 22 500 - 1 = 0.5, so the upper limit itself is allowed.
  EXPECT_TRUE(f.m.CheckAnalysisInput());
}

TEST(PlateChecks, DesignInputGivesTheFirstReason) {
  Model f;
  const std::string distance = " výztuže od okraje desky ve směru ";
  EXPECT_EQ(f.m.CheckDesignInput(), "Není zadána žádná kombinace pro dimenzování!");
  TDSKombinace* c = f.Combination(1);
  // Extremal evaluation is on by default, so it is switched off to reach this reason.
  c->BuildAsExtremal = false;
  EXPECT_EQ(f.m.CheckDesignInput(), "Vybraná kombinace pro dimenzování nemá zapnut extrémní výpočet!");
  TDSKombinace* extreme = f.Combination(2);
  // With no combination chosen, a single one with extremal evaluation is enough, and the check
  // moves on to the steel.
  EXPECT_EQ(f.m.CheckDesignInput(), "Není zadána podélná ocel výztuže!");
  // A chosen combination decides alone.
  f.m.DesignCombination = c;
  EXPECT_EQ(f.m.CheckDesignInput(), "Vybraná kombinace pro dimenzování nemá zapnut extrémní výpočet!");
  f.m.DesignCombination = extreme;
  f.m.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
  f.m.UseStirrups = true;
  // Stirrup steel is required only while stirrups are in use; switching them off below clears the
  // reason without supplying any steel.
  EXPECT_EQ(f.m.CheckDesignInput(), "Není zadána ocel třmínků výztuže!");
  f.m.UseStirrups = false;
  EXPECT_EQ(f.m.CheckDesignInput(), "");

  // Half of 0.2 m is 100 mm: a cover of 100 mm is too much, 99 mm is not.
  struct Cover {
    // A pointer to member lets one loop spoil the four covers in turn, with the face and direction
    // that the text must name.
    double TDSMakroprvek::* field;
    const char* face;
    char direction;
  };
  for (const Cover& k : {Cover{&TDSMakroprvek::CoverTop1, "horní", '1'}, Cover{&TDSMakroprvek::CoverTop2, "horní", '2'},
                         Cover{&TDSMakroprvek::CoverBottom1, "dolní", '1'},
                         Cover{&TDSMakroprvek::CoverBottom2, "dolní", '2'}}) {
    f.macro->*k.field = 100;
    EXPECT_EQ(f.m.CheckDesignInput(), std::string("Vzdálenost těžiště ") + k.face + distance + k.direction +
                                          " je větší než polovina tloušťky makroprvku!");
    f.macro->*k.field = 99;
    EXPECT_EQ(f.m.CheckDesignInput(), "");
    // Returns to a cover well under half the thickness, so the next round tests its own field
    // alone.
    f.macro->*k.field = 30;
  }

  // The single macro-element becomes steel, so no concrete one is left to design.
  f.macro->Material = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
  // Searching backwards from position 0 matches only at the start, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(f.m.CheckDesignInput().rfind("Ani jeden makroprvek nemá jako materiál beton.", 0), 0u);
}

TEST(PlateChecks, DesignRunsOnlyOnAComputedModel) {
  Model f;
  f.Combination(1);
  f.m.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
  f.m.UseStirrups = false;
  // Establishes that the input itself passes, so the refusals below come from the state and the
  // switch.
  ASSERT_EQ(f.m.CheckDesignInput(), "");
  f.m.State = 2;
  EXPECT_FALSE(f.m.RunDesign());
  EXPECT_FALSE(f.m.DesignResults->Computed);
  // State 3 alone does not start the design either while DesignEnabled is off. In both cases the
  // results must stay marked as not computed.
  f.m.State = 3;
  f.m.DesignEnabled = false;
  EXPECT_FALSE(f.m.RunDesign());
  EXPECT_FALSE(f.m.DesignResults->Computed);
}

}  // namespace
}  // namespace velt::plate
