// The analysis run and what is read back of load cases and combinations, against hand solutions.
#include "FrameModel.h"
#include "QSVyVyhod.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>

using namespace frametest;

namespace {

constexpr double kE = 210000, kIy = 8.356e7;
double EIy() { return kE * kIy * 1e-9; }  // kNm²

TVypKombinace* AddCombination(TVysledky& s, std::initializer_list<std::pair<int, double>> Items, int Kind = 0,
                              int Flags = 1) {
  if (!s.Kombinace) s.CreateCombinations();
  auto k = std::make_unique<TVypKombinace>(&s, Kind, Flags);
  k->CreateItems(static_cast<std::int32_t>(Items.size()));
  int i = 1;
  for (auto [c, f] : Items) {
    TPolozkaKombinace& p = k->Polozka(i++);
    p.CisloZS = c;
    p.ZS = s.LoadCase(c);
    p.Soucinitel = f;
  }
  k->CreateResults();
  TVypKombinace* r = k.get();
  s.Kombinace->AddCombination(std::move(k));
  return r;
}

// A beam along X in n members, pinned at the start and on a roller at the end (or clamped).
std::unique_ptr<TVysledky> Beam(double L, int n, bool Clamped = false) {
  auto s = NewStore(n + 1, n);
  for (int i = 1; i <= n + 1; ++i) SetNode(*s, i, L * (i - 1) / n, 0, 0);
  if (Clamped) {
    FixNode(*s, 1);
  } else {
    FixNode(*s, 1, {1, 1, 1, 1, 0, 1});
    FixNode(*s, n + 1, {0, 1, 1, 1, 0, 1});
  }
  for (int i = 1; i <= n; ++i) SetMember(*s, i, i, i + 1);
  return s;
}

struct TCourses {
  TBodPrubehuList c[6];
  std::array<TExtremPrubehu, 6> ex{};
  std::array<TBodPrubehuList*, 6> Ptrs() { return {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]}; }
};

TEST(Evaluation, SimpleBeamUnderUniformLoadThroughComputeAndCombination) {
  const double L = 6.0, q = 8.0;
  auto s = Beam(L, 2);
  TVypZatStav* z = AddCase(*s);
  for (int m = 1; m <= 2; ++m) AddLoad(*s, *z, {m, 2, 5, -q, 0, 0, 0, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* k = AddCombination(*s, {{1, 2.0}});
  ASSERT_EQ(s->Compute(), 0);
  EXPECT_EQ(s->Stav, 2);
  EXPECT_EQ(z->Stav, 2);
  EXPECT_EQ(k->Stav, 3);
  // Midspan deflection 5qL⁴/384EI, twice in the combination.
  TSix w;
  CombinationNodeDeformation(*k, 2, w);
  EXPECT_NEAR(w[2], -2 * 5 * q * std::pow(L, 4) / (384 * EIy()) * 1000, 1e-8);
  // Reactions equal statics: qL per combination item weight, shared by the two supports.
  TSix r;
  CombinationSupportReaction(*k, 1, r);
  EXPECT_NEAR(r[2], q * L, 1e-8);
  CombinationSupportReaction(*k, 2, r);
  EXPECT_NEAR(r[2], 0.0, 1e-12);  // node 2 carries no support
  // Moment course of member 1: qL²/8 at its end (midspan), zero at the pinned start.
  TCourses c;
  ASSERT_EQ(CombinationForceCourses(*k, 1, 16 | 4, false, c.ex, c.Ptrs(), true, nullptr, 0.0, 30), 0);
  const TBodPrubehuList& M = c.c[4];
  ASSERT_EQ(M.GetCount(), 31);
  EXPECT_NEAR(M.GetPoint(1).Hodnota, 0.0, 1e-8);
  EXPECT_NEAR(std::fabs(M.GetPoint(31).Hodnota), 2 * q * L * L / 8, 1e-8);
  // Parabola: at a quarter of the span (x = 1.5, point 16) M = q·x·(L − x)/2.
  EXPECT_NEAR(std::fabs(M.GetPoint(16).Hodnota), 2 * q * 1.5 * 4.5 / 2, 1e-8);
  EXPECT_NEAR(std::fabs(c.c[2].GetPoint(1).Hodnota), 2 * q * L / 2, 1e-8);
  EXPECT_NEAR(std::fabs(c.ex[4].Max.Hodnota) + std::fabs(c.ex[4].Min.Hodnota), 2 * q * L * L / 8, 1e-8);
  EXPECT_EQ(c.c[0].GetCount(), 0);  // N not asked for
  // Deflection line: superposed with the coefficient alone, midspan value at the member end.
  TBodOhyboveCaryList line;
  CombinationBendingLine(*k, 1, 4, &line, 0.0, false);
  ASSERT_EQ(line.GetCount(), 5);
  EXPECT_NEAR(line.GetPoint(5).U3, w[2], 1e-8);
}

TEST(Evaluation, LoadCaseFactorEntersCombinationByFlag) {
  const double L = 3.0, P = 10.0;
  auto s = Beam(L, 1, true);
  TVypZatStav* z = AddCase(*s, 0, 1.35);
  z->SetNodeLoad(2, {0, 0, -P, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* with = AddCombination(*s, {{1, 2.0}}, 0, 1);
  TVypKombinace* without = AddCombination(*s, {{1, 2.0}}, 0, 0);
  ASSERT_EQ(s->Compute(), 0);
  const double tip = -P * L * L * L / (3 * EIy()) * 1000;
  TSix a, b;
  CombinationNodeDeformation(*with, 2, a);
  CombinationNodeDeformation(*without, 2, b);
  EXPECT_NEAR(a[2], 2 * 1.35 * tip, 1e-9);
  EXPECT_NEAR(b[2], 2 * tip, 1e-9);
  // The deflection line takes the coefficient alone, whatever the flag.
  TBodOhyboveCaryList line;
  CombinationBendingLine(*with, 1, 1, &line, 0.0, false);
  ASSERT_EQ(line.GetCount(), 2);
  EXPECT_NEAR(line.GetPoint(2).U3, 2 * tip, 1e-9);
  // Moment at the clamp PL, times the factor and coefficient.
  TCourses c;
  CombinationForceCourses(*with, 1, 16, false, c.ex, c.Ptrs(), false, nullptr, 0.0, 0);
  ASSERT_EQ(c.c[4].GetCount(), 2);
  EXPECT_NEAR(std::fabs(c.c[4].GetPoint(1).Hodnota), 2 * 1.35 * P * L, 1e-9);
  EXPECT_NEAR(c.c[4].GetPoint(2).Hodnota, 0.0, 1e-9);
}

TEST(Evaluation, BendingLineLimitsReversalAndOffset) {
  auto s = Beam(4.0, 1, true);
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {3, 0, -5, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* k = AddCombination(*s, {{1, 1.0}});
  ASSERT_EQ(s->Compute(), 0);
  TBodOhyboveCaryList line;
  CombinationBendingLine(*k, 1, 499, &line, 0.0, false);
  EXPECT_EQ(line.GetCount(), 500);
  EXPECT_EQ(s->ChybaKod, 0);
  CombinationBendingLine(*k, 1, 500, &line, 0.0, false);
  EXPECT_EQ(line.GetCount(), 0);
  EXPECT_EQ(s->ChybaKod, 402);
  TBodOhyboveCaryList fwd, rev;
  CombinationBendingLine(*k, 1, 2, &fwd, 0.0, false);
  CombinationBendingLine(*k, 1, 2, &rev, 10.0, true);
  ASSERT_EQ(rev.GetCount(), 3);
  // The middle point keeps its place (shifted) with u1 and w2 turned; the ends swap.
  EXPECT_NEAR(rev.GetPoint(2).X, 12.0, 1e-12);
  EXPECT_NEAR(rev.GetPoint(2).U1, -fwd.GetPoint(2).U1, 1e-12);
  EXPECT_NEAR(rev.GetPoint(2).U3, fwd.GetPoint(2).U3, 1e-12);
  EXPECT_NEAR(rev.GetPoint(1).X, 10.0, 1e-12);
  EXPECT_NEAR(rev.GetPoint(1).U3, fwd.GetPoint(3).U3, 1e-12);
  // Axial tip displacement N·L/EA.
  EXPECT_NEAR(fwd.GetPoint(3).U1, 3 * 4.0 / (kE * 5381 * 1e-3) * 1000, 1e-9);
}

// A cantilever of length 4 in one member with a point force at x = 2 given as a member load.
struct TPointLoadBeam {
  std::unique_ptr<TVysledky> s = Beam(4.0, 1, true);
  TVypKombinace* k = nullptr;
  TPointLoadBeam() {
    TVypZatStav* z = AddCase(*s);
    AddLoad(*s, *z, {1, 0, 5, -10, 0, 0, 2.0, 0, 0, 0});
    z->CreateResults();
    k = AddCombination(*s, {{1, 1.5}});
    EXPECT_EQ(s->Compute(), 0);
  }
};

TEST(Evaluation, ForceCourseSubdivisionJumpAndOffset) {
  TPointLoadBeam b;
  TCourses c;
  // The run kept the combination's point table: the load's position, with the jump bit.
  const TDelBodyBlok* kept = b.k->FBody[0].get();
  ASSERT_TRUE(kept);
  bool jump = false;
  for (std::int32_t i = 0; i < kept->Count; ++i) {
    const double x = kept->Items[static_cast<std::size_t>(i)].X;
    const std::int32_t kind = kept->Items[static_cast<std::size_t>(i)].Druh;
    jump = jump || (x == 2.0 && (kind & 1));
  }
  EXPECT_TRUE(jump);
  EXPECT_NEAR(b.k->FExtremy[0][5], 1.5 * 20, 1e-9);  // M2 at the clamp
  // Nodes only: n + 1 equal points, n = 45 counting as 30 and n = 0 as 1.
  b.s->Modus |= kModusJenUzly;
  CombinationForceCourses(*b.k, 1, 63, false, c.ex, c.Ptrs(), false, nullptr, 0.0, 45);
  EXPECT_EQ(c.c[4].GetCount(), 31);
  CombinationForceCourses(*b.k, 1, 63, false, c.ex, c.Ptrs(), false, nullptr, 0.0, 0);
  EXPECT_EQ(c.c[4].GetCount(), 2);
  b.s->Modus = 0;
  // With a table entry at x = 2 carrying the concentrated load: two points there, and the shear
  // of the second differs by −1.5·P (P the local direction-3 component).
  TDelBodyBlok table;
  table.Count = 1;
  table.Capacity = 1;
  table.Items = {TDelBod{2.0, 1 | 4 | 16}};
  CombinationForceCourses(*b.k, 1, 63, false, c.ex, c.Ptrs(), false, &table, 0.0, 2);
  const TBodPrubehuList& Q3 = c.c[2];
  ASSERT_EQ(Q3.GetCount(), 4);
  EXPECT_DOUBLE_EQ(Q3.GetPoint(2).X, 2.0);
  EXPECT_DOUBLE_EQ(Q3.GetPoint(3).X, 2.0);
  const double Pz = -(*b.s->LoadCase(1)->LocalLoads(1))[0].P[2];
  EXPECT_NEAR(Q3.GetPoint(3).Hodnota - Q3.GetPoint(2).Hodnota, 1.5 * Pz, 1e-9);
  // Free half of the cantilever carries no shear; the clamped half carries 1.5·10 kN.
  EXPECT_NEAR(Q3.GetPoint(4).Hodnota, 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(Q3.GetPoint(1).Hodnota), 15.0, 1e-9);
  // Moment at the clamp 1.5·10·2, zero at the free end.
  EXPECT_NEAR(std::fabs(c.c[4].GetPoint(1).Hodnota), 30.0, 1e-9);
  EXPECT_NEAR(c.c[4].GetPoint(4).Hodnota, 0.0, 1e-9);
  // Reversed with offset 10: positions run from 10 to 14 with the former end first.
  b.s->Modus |= kModusJenUzly;
  CombinationForceCourses(*b.k, 1, 16 | 64, false, c.ex, c.Ptrs(), false, nullptr, 10.0, 4);
  b.s->Modus = 0;
  const TBodPrubehuList& M = c.c[4];
  ASSERT_EQ(M.GetCount(), 5);
  EXPECT_NEAR(M.GetPoint(1).X, 10.0, 1e-12);
  EXPECT_NEAR(M.GetPoint(5).X, 14.0, 1e-12);
  EXPECT_NEAR(M.GetPoint(1).Hodnota, 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(M.GetPoint(5).Hodnota), 30.0, 1e-9);
  for (int j : {0, 1, 2, 3, 5}) EXPECT_EQ(c.c[j].GetCount(), 0);
}

TEST(Evaluation, OrientationTurnsQ3AndM3OfMembersAgainstTheAxes) {
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 5);
  SetNode(*s, 2, 1, 0, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {4, 2, 1, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* k = AddCombination(*s, {{1, 1.0}});
  ASSERT_EQ(s->Compute(), 0);
  TCourses a, b;
  CombinationForceCourses(*k, 1, 63, false, a.ex, a.Ptrs(), false, nullptr, 0, 1);
  CombinationForceCourses(*k, 1, 63, true, b.ex, b.Ptrs(), false, nullptr, 0, 1);
  for (int j = 0; j < 6; ++j) {
    const double sign = (j == 2 || j == 5) ? -1.0 : 1.0;
    EXPECT_DOUBLE_EQ(b.c[j].GetPoint(1).Hodnota, sign * a.c[j].GetPoint(1).Hodnota) << j;
  }
}

TEST(Evaluation, ConstantNormalForceGivesTheConsistentGeometricStiffness) {
  // A column along X under an end force: N constant, (2,2) = 1.2·N'/L, (2,6) = 0.1·N'.
  const double L = 5.0, P = 200.0;
  auto s = Beam(L, 1, true);
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {P, 0, 0, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* k = AddCombination(*s, {{1, 1.0}});
  ASSERT_EQ(s->Compute(), 0);
  TBodPrubehuList n;
  ASSERT_EQ(CombinationNormalForceCourse(*k, 1, 30, &n), 0);
  ASSERT_EQ(n.GetCount(), 31);
  for (std::int32_t i = 1; i <= 31; ++i) EXPECT_NEAR(std::fabs(n.GetPoint(i).Hodnota), P, 1e-9);
  const double N = n.GetPoint(1).Hodnota / 1000;
  TMatice12 G;
  ASSERT_TRUE(GeometricStiffness(*k, 1, true, G));
  EXPECT_NEAR(M12(G, 2, 2), 1.2 * N / L, 1e-12);
  EXPECT_NEAR(M12(G, 2, 6), 0.1 * N, 1e-12);
  EXPECT_NEAR(M12(G, 3, 3), 1.2 * N / L, 1e-12);
  EXPECT_NEAR(std::fabs(M12(G, 3, 5)), 0.1 * N, 1e-12);
  EXPECT_NEAR(M12(G, 6, 6), 2 * N * L / 15, 1e-12);
  EXPECT_NEAR(M12(G, 6, 12), -N * L / 30, 1e-12);
  EXPECT_DOUBLE_EQ(M12(G, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(M12(G, 6, 2), M12(G, 2, 6));
}

// Critical load factor of a pinned column in `Elements` members under unit compression:
// det(K − λ·K_G) = 0 with K and K_G assembled from the members in the bending plane X-Z.
double EulerFactor(int Elements) {
  const double L = 5.0, P = 1.0;
  auto s = NewStore(Elements + 1, Elements);
  for (int i = 1; i <= Elements + 1; ++i) SetNode(*s, i, L * (i - 1) / Elements, 0, 0);
  FixNode(*s, 1, {1, 1, 1, 1, 0, 1});
  FixNode(*s, Elements + 1, {0, 1, 1, 1, 0, 1});
  for (int i = 1; i <= Elements; ++i) SetMember(*s, i, i, i + 1);
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(Elements + 1, {-P * 1000, 0, 0, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* k = AddCombination(*s, {{1, 1.0}});
  EXPECT_EQ(s->Compute(), 0);
  // Unknowns per node: w (Z translation) and φ (Y rotation); w at both ends is held.
  const int nodes = Elements + 1, n = 2 * nodes;
  Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n), G = Eigen::MatrixXd::Zero(n, n);
  for (int m = 1; m <= Elements; ++m) {
    TMatice12 Km, Gm;
    TTabulkaSil table;
    PrepareMember(*s, m, false, table, Km, false, nullptr);
    EXPECT_TRUE(GeometricStiffness(*k, m, false, Gm));
    const int dofs[4] = {3, 5, 9, 11};  // w, φy at the start and at the end
    const int at[4] = {2 * (m - 1), 2 * (m - 1) + 1, 2 * m, 2 * m + 1};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        K(at[i], at[j]) += M12(Km, dofs[i], dofs[j]);
        G(at[i], at[j]) += M12(Gm, dofs[i], dofs[j]);
      }
  }
  std::vector<int> keep;
  for (int i = 0; i < n; ++i)
    if (i != 0 && i != n - 2) keep.push_back(i);
  const int r = static_cast<int>(keep.size());
  Eigen::MatrixXd Kr(r, r), Gr(r, r);
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < r; ++j) {
      Kr(i, j) = K(keep[static_cast<std::size_t>(i)], keep[static_cast<std::size_t>(j)]);
      Gr(i, j) = G(keep[static_cast<std::size_t>(i)], keep[static_cast<std::size_t>(j)]);
    }
  // K + λ·K_G(N) = 0 with N negative in compression: K·x = λ·(−K_G)·x, and the global matrix comes
  // back already negated, positive definite for a compressed column.
  Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(Gr, Kr);
  // Solved as Gr·x = μ·Kr·x, μ = 1/λ: the largest μ gives the smallest λ.
  return 1.0 / es.eigenvalues().maxCoeff();
}

TEST(Evaluation, EulerLoadOfAPinnedColumnFromTheGeometricStiffness) {
  const double L = 5.0;
  const double euler = M_PI * M_PI * EIy() / (L * L);
  const double unit = 1000;  // the column carries 1000 kN
  const double l1 = EulerFactor(1) * unit, l4 = EulerFactor(4) * unit, l8 = EulerFactor(8) * unit;
  EXPECT_NEAR(l1, 12 * EIy() / (L * L), 1e-6 * l1);
  EXPECT_NEAR(l4 / euler, 1.0, 0.0006);
  EXPECT_NEAR(l8 / euler, 1.0, 0.00004);
  EXPECT_GT(l4, euler);
}

}  // namespace

namespace {

// A cantilever of length 3 whose clamp is a semi-rigid joint in bending about local 2, 10 kN at
// the tip: the joint moment is PL = 30 kNm whatever the joint does.
std::unique_ptr<TVysledky> SemiRigidCantilever(double K1, double K2, double TH, int Limit) {
  auto s = Beam(3.0, 1, true);
  s->JePolotuhy = 1;
  s->MaxIteraciPolotuhe = Limit;
  TVypPrut& p = s->Prut(1);
  p.ZacPodm[4] = 3;
  p.ZacPolotuhy[0] = K1;
  p.ZacPolotuhy[1] = K2;
  p.ZacPolotuhy[2] = TH;
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  z->CreateResults();
  return s;
}

TEST(Evaluation, SemiRigidJointSettlesOnTheBilinearLaw) {
  const double K1 = 10, K2 = 2, TH = 2, P = 10, L = 3;
  auto s = SemiRigidCantilever(K1, K2, TH, 100);
  ASSERT_EQ(s->Compute(), 0);
  // Joint rotation from M = K1·TH + K2·(θ − TH) with M = PL (mrad).
  const double theta = TH + (P * L - K1 * TH) / K2;
  const TOsm& st = s->LoadCase(1)->Polotuhe(1);
  EXPECT_NEAR(std::fabs(st[0]), theta, 1e-3);
  EXPECT_NEAR(st[4], P * L, 1e-3);
  // The tip: the joint's rigid-body turn plus the elastic cantilever.
  const TSix& u = s->LoadCase(1)->Deformace(2);
  EXPECT_NEAR(std::fabs(u[4]), theta + P * L * L / (2 * EIy()) * 1000, 2e-3);
  EXPECT_NEAR(std::fabs(u[2]), theta * L + P * L * L * L / (3 * EIy()) * 1000, 5e-3);
  EXPECT_NEAR(s->LoadCase(1)->Reakce(1)[2], P, 1e-3);
}

TEST(Evaluation, SemiRigidJointThatNeverSettlesEndsAtTheLimit) {
  // No stiffness beyond TH and K1·TH below PL: the rotation grows without end.
  for (auto [limit, code] : {std::pair{100, 405}, std::pair{200, 404}}) {
    auto s = SemiRigidCantilever(14, 0, 2, limit);
    EXPECT_EQ(s->Compute(), code);
    EXPECT_EQ(s->Stav, 0);
    EXPECT_EQ(s->AktDruh, 1);
  }
}

TEST(Evaluation, FixedStructureTakesThePrescribedDeformations) {
  auto s = Beam(2.0, 1, true);
  FixNode(*s, 2);
  TVypZatStav* z = AddCase(*s, 1);
  z->SetNodeLoad(2, {0, 0, 4, 0, 1, 0});
  z->CreateResults();
  ASSERT_EQ(s->Compute(), 0);
  EXPECT_DOUBLE_EQ(z->Deformace(2)[2], 4.0);
  EXPECT_DOUBLE_EQ(z->Deformace(2)[4], 1.0);
  EXPECT_DOUBLE_EQ(z->Deformace(1)[2], 0.0);
}

TEST(Evaluation, ContactStressOfLoadCasesAndCombinations) {
  // A free beam in 4 members on subsoil C1 in direction 3 under a uniform load: it settles
  // evenly by w = q/(C1·B), and the contact stress is C1·w.
  const double L = 4.0, C1 = 20, B = 1000, q = 50;  // MN/m³, mm, kN/m
  auto s = NewStore(5, 4);
  for (int i = 1; i <= 5; ++i) SetNode(*s, i, L * (i - 1) / 4, 0, 0);
  FixNode(*s, 1, {1, 1, 0, 1, 0, 1});
  for (int m = 1; m <= 4; ++m) {
    SetMember(*s, m, m, m + 1);
    TVypPrut& p = s->Prut(m);
    p.Typ = 1;
    p.Podlozi3[0] = C1;
    p.Podlozi3[2] = B;
  }
  TVypZatStav* z = AddCase(*s, 0, 1.35);
  for (int m = 1; m <= 4; ++m) AddLoad(*s, *z, {m, 2, 5, -q, 0, 0, 0, 0, 0, 0});
  z->CreateResults();
  TVypKombinace* k = AddCombination(*s, {{1, 2.0}});
  ASSERT_EQ(s->Compute(), 0);
  const double w = q / (C1 * 1000 * B / 1000);  // m; the stress C1·w in MN/m² is q/B
  EXPECT_NEAR(z->Deformace(3)[2], -w * 1000, 1e-6);
  TBodPrubehuList c2, c3;
  TExtremPrubehu e2, e3;
  CaseSubsoilCourses(*z, 2, false, e3, e2, &c3, &c2, true, 0.0);
  ASSERT_EQ(c3.GetCount(), 2);
  EXPECT_NEAR(std::fabs(c3.GetPoint(1).Hodnota), 1.35 * C1 * w, 1e-6);
  EXPECT_NEAR(std::fabs(e3.Max.Hodnota - e3.Min.Hodnota), 0.0, 1e-6);
  EXPECT_NEAR(c2.GetPoint(2).Hodnota, 0.0, 1e-12);  // no subsoil in direction 2
  s->Modus |= kModusBezSoucinitelu;
  CaseSubsoilCourses(*z, 2, false, e3, e2, &c3, &c2, true, 0.0);
  EXPECT_NEAR(std::fabs(c3.GetPoint(2).Hodnota), C1 * w, 1e-6);
  s->Modus = 0;
  // The combination superposes with the coefficient and the factor.
  CombinationSubsoilCourses(*k, 2, false, e3, e2, &c3, &c2, false, 5.0);
  EXPECT_NEAR(std::fabs(c3.GetPoint(1).Hodnota), 2 * 1.35 * C1 * w, 1e-6);
  EXPECT_NEAR(c3.GetPoint(2).X, 6.0, 1e-12);
  // Side bit 64 turns the stress in the load case and in the combination alike.
  const double before = c3.GetPoint(1).Hodnota;
  s->Prut(2).Priznaky |= 64;
  CombinationSubsoilCourses(*k, 2, false, e3, e2, &c3, &c2, false, 0.0);
  EXPECT_NEAR(c3.GetPoint(1).Hodnota, -before, 1e-9);
  // A beam member gives empty courses.
  s->Prut(3).Typ = 0;
  CaseSubsoilCourses(*z, 3, false, e3, e2, &c3, &c2, true, 0.0);
  EXPECT_EQ(c3.GetCount(), 0);
  EXPECT_DOUBLE_EQ(e3.Max.Hodnota, 0.0);
}

}  // namespace

namespace {

TEST(CaseExtremes, CantileverWithAPointLoadAndTension) {
  // Cantilever of length 4: a point force of 10 kN (local 3) at x = 2 as a member load, and a
  // tension of 6 kN at the tip, with a load-case factor 1.35.
  auto s = Beam(4.0, 1, true);
  TVypZatStav* z = AddCase(*s, 0, 1.35);
  AddLoad(*s, *z, {1, 0, 5, -10, 0, 0, 2.0, 0, 0, 0});
  z->SetNodeLoad(2, {6, 0, 0, 0, 0, 0});
  TVypZatStav* plain = AddCase(*s);
  plain->SetNodeLoad(2, {0, 0.0009, 0, 0, 0, 0});
  z->CreateResults();
  plain->CreateResults();
  ASSERT_EQ(s->Compute(), 0);
  const TSestnact& x = z->Extremy(1);
  EXPECT_NEAR(x[0], 1.35 * 6, 1e-9);     // Ntah
  EXPECT_DOUBLE_EQ(x[1], 0.0);           // Ntlak: tension everywhere
  EXPECT_NEAR(x[3], 1.35 * 10, 1e-9);    // Q3
  EXPECT_NEAR(x[5], 1.35 * 20, 1e-9);    // M2 at the clamp
  EXPECT_NEAR(x[2], 0.0, 1e-9);          // Q2
  // The point table: the load's position, with the point-load bit and the Q3 jump bits.
  const PDelBody& t = z->Body(1);
  ASSERT_TRUE(t);
  ASSERT_GE(t->Count, 1);
  bool atLoad = false;
  for (std::int32_t i = 0; i < t->Count; ++i) {
    if (i > 0) {
      const double before = t->Items[static_cast<std::size_t>(i - 1)].X, here = t->Items[static_cast<std::size_t>(i)].X;
      EXPECT_LT(before, here);
    }
    if (t->Items[static_cast<std::size_t>(i)].X == 2.0) {
      atLoad = true;
      EXPECT_EQ(t->Items[static_cast<std::size_t>(i)].Druh & (1 | 8), 1 | 8);
    }
  }
  EXPECT_TRUE(atLoad);
  // Without loads on the member: an empty table, and a shear of 0.0009 counts as nothing.
  ASSERT_TRUE(plain->Body(1));
  EXPECT_EQ(plain->Body(1)->Count, 0);
  EXPECT_DOUBLE_EQ(plain->Extremy(1)[2], 0.0);
}

TEST(CaseExtremes, DivisionPointsMergeAndStaySorted) {
  TVysledky s;
  PDelBody list;
  for (auto [x, k] : {std::pair{2.0, 1}, std::pair{1.0, 4}, std::pair{2.0, 8}, std::pair{3.0, 2}, std::pair{0.5, 16}})
    InsertDivisionPoint(s, list, TDelBod{x, k});
  ASSERT_EQ(list->Count, 4);
  const double xs[4] = {0.5, 1.0, 2.0, 3.0};
  for (int i = 0; i < 4; ++i) {
    const double x = list->Items[static_cast<std::size_t>(i)].X;
    EXPECT_DOUBLE_EQ(x, xs[i]);
  }
  const std::int32_t kinds = list->Items[2].Druh;
  EXPECT_EQ(kinds, 1 | 8);
}

}  // namespace
