// Member preparation: refusals, local mode, condensation, prescribed displacements, torsion split,
// and the mass matrix.
#include "FrameModel.h"
#include "HXMaHmot.h"
#include "HXPrubeh.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

std::unique_ptr<TVysledky> OneMember() {
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 3, 0, 0);
  SetMember(*s, 1, 1, 2);
  return s;
}

TEST(MemberPreparation, ShortMemberAndMechanismAreRefused) {
  auto s = OneMember();
  TTabulkaSil table;
  TMatice12 K;
  s->Prut(1).Delka = 5e-5;
  EXPECT_FALSE(PrepareMember(*s, 1, false, table, K, false, nullptr));
  EXPECT_EQ(+s->ChybaJadra, 400);
  EXPECT_EQ(+s->ChybaPrut, 1);
  auto t = OneMember();
  t->Prut(1).ZacPodm[3] = t->Prut(1).KonPodm[3] = 0;  // torsion released at both ends
  EXPECT_FALSE(PrepareMember(*t, 1, false, table, K, false, nullptr));
  EXPECT_EQ(+t->ChybaJadra, 401);
  EXPECT_EQ(+t->ChybaPrut, 1);
}

TEST(MemberPreparation, ReleasedEndMomentIsCondensedExceptInLocalMode) {
  auto s = OneMember();
  s->Prut(1).KonPodm[4] = 0;  // a hinge for M2 at the end
  AddLoad(*s, *AddCase(*s), {1, 2, 2, 6, 0, 0, 0, 0, 90, 0});
  TTabulkaSil table;
  TMatice12 K;
  const std::int32_t cases[2] = {1, 0};
  ASSERT_TRUE(PrepareMember(*s, 1, true, table, K, true, cases));
  EXPECT_NE(M12(K, 11, 11), 0.0);
  EXPECT_NEAR(table.Row(1)[10], 6 * 9.0 / 12, 1e-12);  // local clamped moment kept
  ASSERT_TRUE(PrepareMember(*s, 1, true, table, K, false, cases));
  // Propped cantilever under q: start moment qL²/8, shares 5qL/8 and 3qL/8; member along X so
  // the global rows equal the local ones.
  const double q = 6, L = 3;
  EXPECT_NEAR(M12(K, 11, 11), 0.0, 1e-12);
  EXPECT_NEAR(table.Row(1)[10], 0.0, 1e-12);
  EXPECT_NEAR(table.Row(1)[4], -q * L * L / 8, 1e-12);
  EXPECT_NEAR(table.Row(1)[2], 5 * q * L / 8, 1e-12);
  EXPECT_NEAR(table.Row(1)[8], 3 * q * L / 8, 1e-12);
  // Condensed translational stiffness at the end: 3EI/L³.
  EXPECT_NEAR(M12(K, 9, 9), 3 * 210000 * 8.356e7 * 1e-9 / (L * L * L) * 1e-3, 1e-12);
}

TEST(MemberPreparation, DeformationCaseWithoutValuesGivesAZeroRow) {
  auto s = OneMember();
  AddCase(*s, 1);
  TTabulkaSil table;
  table.Row(1).fill(3.0);
  TMatice12 K;
  const std::int32_t cases[2] = {1, 0};
  ASSERT_TRUE(PrepareMember(*s, 1, true, table, K, false, cases));
  for (double v : table.Row(1)) EXPECT_EQ(v, 0.0);
}

TEST(MemberPreparation, TorsionWithoutWarpingIsAllSaintVenant) {
  auto s = OneMember();
  TBodPrubehuList T, Tt, Tw, B;
  for (int i = 0; i <= 3; ++i) T.AddPoint({i * 1.0, 5.0 - i, 0, 0});
  TExtremPrubehu e1, e2, e3;
  SplitTorsion(*s, 1, false, e1, e2, e3, Tt, Tw, B, T, true, 0.0);
  ASSERT_EQ(Tt.GetCount(), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(+Tt.GetPoint(i).Hodnota, +T.GetPoint(i).Hodnota);
    EXPECT_EQ(+Tw.GetPoint(i).Hodnota, 0.0);
    EXPECT_EQ(+B.GetPoint(i).Hodnota, 0.0);
  }
  EXPECT_EQ(+e1.Max.Hodnota, 5.0);
}

TEST(MemberPreparation, WarpingSplitsTheTorsionAndTheirSumHolds) {
  auto s = OneMember();
  TVypPrut& p = s->Prut(1);
  p.IIomega = 1.26e11;
  p.zacMZDepl = 1.0;
  p.zacduz = 1;
  p.konduz = 2;
  TBodPrubehuList T, Tt, Tw, B;
  for (int i = 0; i <= 6; ++i) T.AddPoint({i * 0.5, 2.0, 0, 0});
  TExtremPrubehu e1, e2, e3;
  SplitTorsion(*s, 1, false, e1, e2, e3, Tt, Tw, B, T, false, 0.0);
  // At a fully restrained start the whole torsion is warping torsion; everywhere Tt + Tω = T.
  EXPECT_NEAR(+Tw.GetPoint(1).Hodnota, 2.0 * 1.0, 1e-9);
  for (int i = 1; i <= 7; ++i) EXPECT_NEAR(+Tt.GetPoint(i).Hodnota + Tw.GetPoint(i).Hodnota, 2.0, 1e-12);
}

TEST(MemberMass, ClassicalConsistentCoefficients) {
  auto s = OneMember();
  TVypPrut& p = s->Prut(1);
  p.IIyh = p.IIzh = 0.0;  // no rotary inertia: the pure consistent matrix
  p.IIk = 0.0;
  TMatice12 M;
  ASSERT_TRUE(MemberMassMatrix(*s, 1, 1, M));
  const double mu = 5381 * 78.5 / 9.81 / 1000, L = 3;
  EXPECT_NEAR(M12(M, 2, 2), mu * L * 13 / 35, 1e-12);
  EXPECT_NEAR(M12(M, 2, 6), mu * L * L * 11 / 210, 1e-12);
  EXPECT_NEAR(M12(M, 2, 8), mu * L * 9 / 70, 1e-12);
  EXPECT_NEAR(M12(M, 2, 12), -mu * L * L * 13 / 420, 1e-12);
  EXPECT_NEAR(M12(M, 6, 6), mu * L * L * L / 105, 1e-12);
  EXPECT_NEAR(M12(M, 6, 12), -mu * L * L * L / 140, 1e-12);
  EXPECT_NEAR(M12(M, 3, 5), -mu * L * L * 11 / 210, 1e-12);
  EXPECT_NEAR(M12(M, 1, 7), mu * L / 6, 1e-12);
  EXPECT_EQ(M12(M, 2, 4), 0.0);  // centred mass: no torsion coupling
  // The global form of a member along X is the local one scaled to the solver's units.
  TMatice12 G;
  ASSERT_TRUE(MemberMassMatrix(*s, 1, 0, G));
  EXPECT_NEAR(M12(G, 2, 2), M12(M, 2, 2) * 1e-6, 1e-15);
}

}  // namespace
