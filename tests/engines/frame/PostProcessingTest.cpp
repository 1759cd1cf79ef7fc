// Right-hand-side weights, end forces and reactions in the special cases the model allows.
#include "FrameModel.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

// A cantilever along X clamped at node 1; node 3 is a separate supported node with no member.
std::unique_ptr<TVysledky> Cantilever() {
  auto s = NewStore(3, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 3, 0, 0);
  SetNode(*s, 3, 9, 9, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  FixNode(*s, 3, {1, 1, 0, 1, 1, 1});
  return s;
}

TVypKombinace* AddCombination(TVysledky& s, int Flags, std::initializer_list<TPolozkaKombinace> Items) {
  if (!s.Kombinace) s.CreateCombinations();
  auto k = std::make_unique<TVypKombinace>(&s, 0, Flags);
  k->CreateItems(static_cast<std::int32_t>(Items.size()));
  int i = 0;
  for (const auto& item : Items) k->Polozka(++i) = item;
  k->CreateResults();
  TVypKombinace* p = k.get();
  s.Kombinace->AddCombination(std::move(k));
  return p;
}

TEST(PostProcessing, LoadCaseFactorScalesEveryReactionPart) {
  auto s = Cantilever();
  TVypZatStav* z = AddCase(*s, 0, 1.5);
  z->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  z->SetNodeLoad(3, {4, 5, 6, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  EXPECT_NEAR(z->Reakce(1)[2], 1.5 * 10, 1e-9);
  // The node without members: minus its load on the fixed DOFs, the free Z left out.
  EXPECT_NEAR(z->Reakce(2)[0], -1.5 * 4, 1e-12);
  EXPECT_NEAR(z->Reakce(2)[1], -1.5 * 5, 1e-12);
  EXPECT_EQ(z->Reakce(2)[2], 0.0);
  // Without load-case factors the same reactions come unscaled.
  auto t = Cantilever();
  t->Modus = kModusBezSoucinitelu;
  TVypZatStav* y = AddCase(*t, 0, 1.5);
  y->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  ASSERT_TRUE(Solve(*t));
  EXPECT_NEAR(y->Reakce(1)[2], 10, 1e-9);
}

TEST(PostProcessing, SpringSupportReactionIsTheMemberEndForceAlone) {
  // A node on springs in all six DOFs: its reaction is what the members bring, not minus its load.
  auto s = Cantilever();
  TVypUzel& u = s->Uzel(2);
  for (int d = 0; d < 6; ++d) {
    u.Podpora[d] = 2;
    u.Pero[d] = 50.0;
  }
  u.CisloPodpory = ++s->PocetPodpor;
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  // At node 2 the member brings what the spring does not carry: 10 + 50·w kN (w < 0) acts on
  // the node from the member, so the member end force there is −(10 + 50·w); the clamp takes the
  // same share.
  const double w = z->Deformace(2)[2];
  EXPECT_NEAR(z->Reakce(3)[2], -10 - 50.0 * w, 1e-9);
  EXPECT_NEAR(z->Reakce(1)[2], 10 + 50.0 * w, 1e-9);
}

TEST(PostProcessing, CombinationWeights) {
  const struct {
    const char* name;
    std::uint16_t modus;
    int flags;
    int caseFlags;
    double expect;  // right-hand-side weight on a case of factor 2 and coefficient 0.5
    double superposed;  // weight of its end forces in the combination
  } table[] = {{"factors apply", 0, 1, 0, 1.0, 1.0},
               {"plain coefficient", 0, 0, 0, 0.5, 0.5},
               {"store without factors", kModusBezSoucinitelu, 1, 0, 0.5, 0.5},
               // A zero load case is left out of the combination's own right-hand side only.
               {"zero load case", 0, 1, 2, 0.0, 1.0}};
  for (const auto& c : table) {
    auto s = Cantilever();
    s->Modus = c.modus;
    s->KombinaceJakoZS = 1;
    TVypZatStav* z = AddCase(*s, 0, 2.0);
    z->Priznaky = c.caseFlags;
    z->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
    TVypKombinace* k = AddCombination(*s, c.flags, {{1, z, 0.5}});
    ASSERT_TRUE(Solve(*s)) << c.name;
    // The superposed end forces, then the combination solved alone with its own right-hand side.
    EXPECT_NEAR(k->KoncoveSily(1)[2], c.superposed * z->KoncoveSily(1)[2], 1e-9) << c.name;
    s->JePolotuhy = 1;
    s->AktDruh = 2;
    s->AktIndex = 1;
    TQin3dS solver(s.get());
    ASSERT_TRUE(solver.Run(0)) << c.name;
    if (c.caseFlags == 0)
      EXPECT_NEAR(k->Deformace(2)[2], c.expect * z->Deformace(2)[2], 1e-9) << c.name;
    else
      EXPECT_EQ(k->Deformace(2)[2], 0.0) << c.name;
  }
}

TEST(PostProcessing, CombinationOfZeroFactorsHasNoEndForces) {
  auto s = Cantilever();
  TVypZatStav* z = AddCase(*s);
  AddLoad(*s, *z, {1, 2, 5, -3, 0, 0, 0, 0, 0, 0});
  TVypKombinace* k = AddCombination(*s, 0, {{1, z, 0.0}});
  ASSERT_TRUE(Solve(*s));
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(k->KoncoveSily(1)[i], 0.0);
    EXPECT_EQ(k->UzloveAkce(1)[i], 0.0);
  }
  EXPECT_EQ(k->Reakce(1)[2], 0.0);
}

TEST(PostProcessing, NodalActionsOnlyWhereTheMemberHasLocalLoads) {
  auto s = Cantilever();
  TVypZatStav* loaded = AddCase(*s);
  AddLoad(*s, *loaded, {1, 2, 5, -3, 0, 0, 0, 0, 0, 0});
  TVypZatStav* nodal = AddCase(*s);
  nodal->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  TVypZatStav* warm = AddCase(*s, 3);
  warm->AddMemberLoad({1, 100, 0, 20, 20, 20, 300, 150, 0, 0});
  TVypZatStav* settle = AddCase(*s, 1);
  settle->SetNodeLoad(3, {0, 0, 0, 0, 0, 0});
  settle->SetLocalLoads(1, {{3, 0, 3, {0, 0, -3, 0, 0, -3}}});
  ASSERT_TRUE(Solve(*s));
  EXPECT_NE(loaded->UzloveAkce(1)[2], 0.0);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(nodal->UzloveAkce(1)[i], 0.0);
    EXPECT_EQ(settle->UzloveAkce(1)[i], 0.0);  // a deformation case: end forces only
  }
  // A temperature case keeps its nodal actions even without local loads: the free end lets the
  // member expand, so the end force D − L vanishes while L itself does not.
  EXPECT_NE(warm->UzloveAkce(1)[0], 0.0);
  EXPECT_NEAR(warm->KoncoveSily(1)[0] - warm->UzloveAkce(1)[0], 0.0, 1e-9);
  EXPECT_NEAR(warm->Deformace(2)[0], 1.2e-5 * 20 * 3 * 1000, 1e-9);
}

TEST(PostProcessing, PlaneStructureFixesTranslationXOnlyWithoutSupports) {
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 0, 3, 0);
  SetMember(*s, 1, 1, 2);
  s->TypKonstrukce = 2;
  TQin3dS solver(s.get());
  TDofFlags fixed;
  EXPECT_TRUE(solver.GetNodeSupport(2, fixed));
  EXPECT_TRUE(fixed[0]);
  EXPECT_FALSE(fixed[1]);
  FixNode(*s, 1);
  TQin3dS again(s.get());
  EXPECT_FALSE(again.GetNodeSupport(2, fixed));
  EXPECT_FALSE(fixed[0]);
}

TEST(PostProcessing, SingleItemModeSolvesTheCurrentItemWhenItIsDue) {
  auto s = Cantilever();
  TVypZatStav* first = AddCase(*s);
  TVypZatStav* second = AddCase(*s);
  second->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  first->CreateResults();
  second->CreateResults();
  first->Stav = 2;  // the first case is done; the current one is due
  s->JePolotuhy = 1;
  s->AktDruh = 1;
  s->AktIndex = 2;
  TQin3dS solver(s.get());
  ASSERT_TRUE(solver.Run(0));
  EXPECT_LT(second->Deformace(2)[2], 0.0);
}

}  // namespace
