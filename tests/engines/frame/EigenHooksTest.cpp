// The solver's eigenvalue hooks: no frame run calls them, an eigenvalue analysis will.
#include "FrameModel.h"
#include "HXMaHmot.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

// A store that also holds a linear-stability combination list.
class StabilityStore : public TVysledky {
 public:
  TVypKombinaceList* StabilityCombinations() const override { return list.get(); }
  std::unique_ptr<TVypKombinaceList> list = std::make_unique<TVypKombinaceList>();
};

TEST(EigenHooks, MassSettingsIterationsAndPrescribedShapes) {
  StabilityStore s;
  s.CreateTopology(2, 1, 0);
  s.CreateLoadCases();
  s.Presnost = 1e-9;
  s.RezimVypoctu = 3;
  s.Modus = kModusIterace | kModusPodprostor;
  s.MaxIteraciDynamika = 40;
  s.Tolerance = 1e-5;
  SetNode(s, 1, 0, 0, 0);
  SetNode(s, 2, 3, 0, 0);
  FixNode(s, 1);
  SetMember(s, 1, 1, 2);
  TVypZatStav* settle = AddCase(s, 1);
  settle->SetNodeLoad(1, {0, 0, 2, 0, 0, 0});
  auto k = std::make_unique<TVypKombinace>(&s, 1, 0);
  k->CreateItems(1);
  k->Polozka(1) = {1, settle, 1.5};
  k->CreateResults();
  TVypKombinace* kp = k.get();
  s.list->AddCombination(std::move(k));

  TQin3dS solver(&s);
  TMatice12 M, expect;
  std::int32_t end = 0, start = 0;
  ASSERT_TRUE(solver.GetMemberMass(1, M, end, start));
  ASSERT_TRUE(MemberMassMatrix(s, 1, 0, expect));
  EXPECT_EQ(M, expect);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 2);

  solver.PrepareEigenAnalysis();
  EXPECT_EQ(solver.MaxIterations, 40);
  EXPECT_EQ(solver.Subspace, 4);
  EXPECT_EQ(solver.SubspaceTriangle, 10);
  EXPECT_DOUBLE_EQ(solver.EigenTolerance, 1e-5);

  ASSERT_TRUE(solver.SetCombinationIterations(1, 7, 2));
  EXPECT_EQ(kp->PocetIteraci, 7);
  EXPECT_EQ(kp->StavIteraci, 2);
  // Outside a run only the prescribed values reach the second deformation table, with weights.
  ASSERT_TRUE(solver.StoreStabilityDisplacements());
  EXPECT_DOUBLE_EQ(kp->FDeformace2[0][2], 3.0);
  EXPECT_FALSE(solver.CopyModeToRightHandSide(1));
  EXPECT_THROW(solver.GetMemberCombinationForces(3, 1, end, start, M, 1), EVeltException);
}

}  // namespace
