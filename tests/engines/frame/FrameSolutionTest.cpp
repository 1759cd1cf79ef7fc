// Whole solutions through the solver, the end forces and the reactions, against hand solutions.
#include "FrameModel.h"
#include "HXMaTuh.h"

#include <gtest/gtest.h>

#include <random>

using namespace frametest;

namespace {

constexpr double kE = 210000, kIy = 8.356e7, kIz = 6.04e6;

// EI in kNm² from MPa and mm⁴.
double EI(double I) { return kE * I * 1e-9; }

TEST(FrameSolution, CantileverTipDeflectionAndRotation) {
  // A cantilever along X, clamped at node 1, 10 kN downwards at its tip.
  const double L = 3.0, P = 10.0;
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, L, 0, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {0, 0, -P, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  const TSix& u = z->Deformace(2);
  // w = PL³/3EI, φ = PL²/2EI (mm and mrad).
  EXPECT_NEAR(u[2], -P * L * L * L / (3 * EI(kIy)) * 1000, 1e-9);
  EXPECT_NEAR(u[4], P * L * L / (2 * EI(kIy)) * 1000, 1e-9);
  EXPECT_NEAR(u[0], 0.0, 1e-12);
  // Support reactions: the load back, and its moment about the support.
  const TSix& r = z->Reakce(1);
  EXPECT_NEAR(r[2], P, 1e-9);
  EXPECT_NEAR(r[4], -P * L, 1e-9);
  EXPECT_NEAR(r[0], 0.0, 1e-9);
  // End forces at the clamped end: shear P, moment PL about local y.
  const TDvanact& D = z->KoncoveSily(1);
  EXPECT_NEAR(std::fabs(D[2]), P, 1e-9);
  EXPECT_NEAR(std::fabs(D[4]), P * L, 1e-9);
}

TEST(FrameSolution, CantileverUnderUniformMemberLoad) {
  // q over the whole member, given along global Z: w = qL⁴/8EI at the tip, reaction qL and qL²/2.
  const double L = 4.0, q = 5.0;
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, L, 0, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  TVypZatStav* z = AddCase(*s);
  AddLoad(*s, *z, {1, 2, 5, -q, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  EXPECT_NEAR(z->Deformace(2)[2], -q * L * L * L * L / (8 * EI(kIy)) * 1000, 1e-9);
  EXPECT_NEAR(z->Deformace(2)[4], q * L * L * L / (6 * EI(kIy)) * 1000, 1e-9);
  EXPECT_NEAR(z->Reakce(1)[2], q * L, 1e-9);
  EXPECT_NEAR(z->Reakce(1)[4], -q * L * L / 2, 1e-9);
}

TEST(FrameSolution, SimplySupportedBeamMidspanUnderPointLoad) {
  // Two members, pinned and roller supports: midspan deflection PL³/48EI, end rotations PL²/16EI.
  const double L = 6.0, P = 12.0;
  auto s = NewStore(3, 2);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, L / 2, 0, 0);
  SetNode(*s, 3, L, 0, 0);
  FixNode(*s, 1, {1, 1, 1, 1, 0, 1});
  FixNode(*s, 3, {0, 1, 1, 1, 0, 1});
  SetMember(*s, 1, 1, 2);
  SetMember(*s, 2, 2, 3);
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {0, 0, -P, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  EXPECT_NEAR(z->Deformace(2)[2], -P * L * L * L / (48 * EI(kIy)) * 1000, 1e-9);
  EXPECT_NEAR(z->Deformace(1)[4], P * L * L / (16 * EI(kIy)) * 1000, 1e-9);
  EXPECT_NEAR(z->Reakce(1)[2], P / 2, 1e-9);
  EXPECT_NEAR(z->Reakce(2)[2], P / 2, 1e-9);
}

TEST(FrameSolution, PortalFrameSwayAndBaseMomentsMatchSlopeDeflection) {
  // Fixed bases, columns h = 4, beam L = 6, one EI throughout, H at the top. Slope-deflection with
  // θ2 = θ3 = θ: (4kc + 6kb)θ = 6kcψ and 24kcψ − 12kcθ = Hh give Δ = 16H/(3.75 EI), base
  // moments −1.2H and top moments 0.8H. Axial strains are made negligible as the hand method
  // assumes.
  const double h = 4.0, L = 6.0, H = 10.0;
  auto s = NewStore(4, 3);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 0, 0, h);
  SetNode(*s, 3, L, 0, h);
  SetNode(*s, 4, L, 0, 0);
  FixNode(*s, 1);
  FixNode(*s, 4);
  SetMember(*s, 1, 1, 2);
  SetMember(*s, 2, 2, 3);
  SetMember(*s, 3, 3, 4);
  for (int m = 1; m <= 3; ++m) {
    TVypPrut& p = s->Prut(m);
    p.IIzh = p.IIyh = kIy;
    p.A = 1e10;
  }
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {H, 0, 0, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  const double ei = EI(kIy);
  EXPECT_NEAR(z->Deformace(2)[0], 16 * H / (3.75 * ei) * 1000, 1e-6);
  EXPECT_NEAR(z->Deformace(3)[0], 16 * H / (3.75 * ei) * 1000, 1e-6);
  for (int support : {1, 2}) {
    EXPECT_NEAR(z->Reakce(support)[4], -1.2 * H, 1e-5);
    EXPECT_NEAR(z->Reakce(support)[0], -H / 2, 1e-6);
  }
  // Overturning: H·h + 2·(−1.2H) is carried by the vertical pair over L.
  EXPECT_NEAR(z->Reakce(1)[2], -(H * h - 2.4 * H) / L, 1e-5);
  EXPECT_NEAR(z->Reakce(2)[2], (H * h - 2.4 * H) / L, 1e-5);
  // The beam's end moments are the columns' top moments, 0.8H.
  EXPECT_NEAR(std::fabs(z->KoncoveSily(2)[4]), 0.8 * H, 1e-5);
  EXPECT_NEAR(std::fabs(z->KoncoveSily(2)[10]), 0.8 * H, 1e-5);
}

// A cantilever along X whose tip node has its own system turned 90° about Z (F1 = +Y, F2 = −X).
std::unique_ptr<TVysledky> TurnedTip() {
  const double L = 2.0;
  auto s = NewStore(2, 1, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, L, 0, 0);
  FixNode(*s, 1);
  s->Uzel(2).Soustava = 1;
  TVypSoustava& sys = s->Soustava(1);
  sys = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  SetMember(*s, 1, 1, 2);
  return s;
}

TEST(FrameSolution, NodeTurnedAboutZTakesGlobalXOnItsSecondUnknown) {
  const double F = 50.0, L = 2.0;
  const double axial = F * L / (210000 * 5381 * 1e-3) * 1000;  // mm
  auto s = TurnedTip();
  TVypZatStav* z = AddCase(*s);
  z->SetNodeLoad(2, {F, 0, 0, 0, 0, 0});
  ASSERT_TRUE(s->CreateCombinations());
  s->KombinaceJakoZS = 1;
  auto k = std::make_unique<TVypKombinace>(s.get(), 0, 0);
  k->CreateItems(1);
  k->Polozka(1) = {1, z, 1.0};
  ASSERT_TRUE(Solve(*s));
  // The load case: the displacement along global X is −(second unknown).
  EXPECT_NEAR(z->Deformace(2)[0], 0.0, 1e-12);
  EXPECT_NEAR(z->Deformace(2)[1], -axial, 1e-9);
  // The same load through a combination column, solved alone with its own right-hand side.
  k->CreateResults();
  TVypKombinace* kp = k.get();
  s->Kombinace->AddCombination(std::move(k));
  s->JePolotuhy = 1;
  s->AktDruh = 2;
  s->AktIndex = 1;
  TQin3dS solver(s.get());
  ASSERT_TRUE(solver.Run(0)) << solver.MessageText();
  EXPECT_NEAR(kp->Deformace(2)[1], -axial, 1e-9);
  EXPECT_NEAR(kp->Deformace(2)[0], 0.0, 1e-12);
}

TEST(FrameSolution, TwoLoadCasesInOneRunEqualTwoRuns) {
  const auto build = [](bool first, bool second) {
    auto s = NewStore(3, 2);
    SetNode(*s, 1, 0, 0, 0);
    SetNode(*s, 2, 2, 1, 0.5);
    SetNode(*s, 3, 4, 0, 1);
    FixNode(*s, 1);
    FixNode(*s, 3, {1, 1, 1, 0, 0, 0});
    SetMember(*s, 1, 1, 2);
    SetMember(*s, 2, 2, 3);
    if (first) AddCase(*s)->SetNodeLoad(2, {3, -4, 7, 1, 0, 2});
    if (second) AddLoad(*s, *AddCase(*s), {2, 2, 4, -6, 0, 0, 0, 0, 0, 0});
    return s;
  };
  auto both = build(true, true), a = build(true, false), b = build(false, true);
  ASSERT_TRUE(Solve(*both));
  ASSERT_TRUE(Solve(*a));
  ASSERT_TRUE(Solve(*b));
  for (int n = 1; n <= 3; ++n)
    for (int d = 0; d < 6; ++d) {
      EXPECT_DOUBLE_EQ(both->LoadCase(1)->Deformace(n)[static_cast<std::size_t>(d)], a->LoadCase(1)->Deformace(n)[static_cast<std::size_t>(d)]);
      EXPECT_DOUBLE_EQ(both->LoadCase(2)->Deformace(n)[static_cast<std::size_t>(d)], b->LoadCase(1)->Deformace(n)[static_cast<std::size_t>(d)]);
    }
}

// Σ reactions + Σ loads = 0 for forces and for moments about the origin.
TEST(FrameSolution, ReactionsBalanceEveryLoadOnRandomFrames) {
  std::mt19937 rng(60);
  std::uniform_real_distribution<double> coord(-5, 5), load(-20, 20), pos(0.1, 0.9);
  for (int trial = 0; trial < 8; ++trial) {
    const int nodes = 6 + trial;
    std::vector<std::pair<int, int>> bars;
    for (int k = 2; k <= nodes; ++k) bars.push_back({std::uniform_int_distribution<int>(1, k - 1)(rng), k});
    for (int e = 0; e < 3; ++e) {
      int a = std::uniform_int_distribution<int>(1, nodes - 1)(rng);
      int b = std::uniform_int_distribution<int>(a + 1, nodes)(rng);
      bars.push_back({a, b});
    }
    auto s = NewStore(nodes, static_cast<int>(bars.size()));
    for (int n = 1; n <= nodes; ++n) SetNode(*s, n, coord(rng), coord(rng), coord(rng));
    FixNode(*s, 1);
    FixNode(*s, nodes, {1, 1, 1, 0, 0, 0});
    for (std::size_t m = 0; m < bars.size(); ++m) SetMember(*s, static_cast<int>(m + 1), bars[m].first, bars[m].second);
    TVypZatStav* z = AddCase(*s, 0, 1.0);
    double F[3] = {0, 0, 0}, M[3] = {0, 0, 0};
    const auto addForce = [&](const double* r, const double* f) {
      for (int i = 0; i < 3; ++i) F[i] += f[i];
      M[0] += r[1] * f[2] - r[2] * f[1];
      M[1] += r[2] * f[0] - r[0] * f[2];
      M[2] += r[0] * f[1] - r[1] * f[0];
    };
    for (int n = 2; n < nodes; ++n) {
      TSix v = {load(rng), load(rng), load(rng), load(rng), load(rng), load(rng)};
      z->SetNodeLoad(n, v);
      const TVypUzel& u = s->Uzel(n);
      const double r[3] = {u.X, u.Y, u.Z};
      addForce(r, v.data());
      for (int i = 0; i < 3; ++i) M[i] += v[static_cast<std::size_t>(3 + i)];
    }
    for (int m = 1; m <= s->PocetPrutu; ++m) {
      TBod3 a, b;
      MemberEnds(*s, m, a, b);
      TMatice3 R;
      MemberAxes(a, b, R);
      const double L = s->Prut(m).Delka;
      // A uniform global load over the whole member and a local point force.
      const int axis = m % 3;
      const double q = load(rng);
      AddLoad(*s, *z, {m, 2, static_cast<std::uint16_t>(3 + axis), q, 0, 0, 0, 0, 0, 0});
      double f[3] = {0, 0, 0};
      f[axis] = q * L;
      const double mid[3] = {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
      addForce(mid, f);
      const double P = load(rng), at = pos(rng) * L;
      const int dir = 1 + m % 2;  // local y or z, at 90° to the axis
      AddLoad(*s, *z, {m, 0, static_cast<std::uint16_t>(dir), P, 0, 0, at, 0, 90, 0});
      double g[3];
      for (int i = 0; i < 3; ++i) g[i] = P * R[static_cast<std::size_t>(i)][static_cast<std::size_t>(dir)];
      const double pt[3] = {a.X + R[0][0] * at, a.Y + R[1][0] * at, a.Z + R[2][0] * at};
      addForce(pt, g);
    }
    ASSERT_TRUE(Solve(*s)) << trial;
    for (int n : {1, nodes}) {
      const TVypUzel& u = s->Uzel(n);
      const TSix& r = z->Reakce(u.CisloPodpory);
      const double rp[3] = {u.X, u.Y, u.Z};
      addForce(rp, r.data());
      for (int i = 0; i < 3; ++i) M[i] += r[static_cast<std::size_t>(3 + i)];
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(F[i], 0.0, 1e-7) << trial;
      EXPECT_NEAR(M[i], 0.0, 1e-6) << trial;
    }
  }
}

TEST(FrameSolution, CombinationSuperposesItsLoadCasesWithFactors) {
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 3, 0, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  TVypZatStav* a = AddCase(*s, 0, 1.35);
  a->SetNodeLoad(2, {0, 0, -10, 0, 0, 0});
  TVypZatStav* b = AddCase(*s, 0, 1.5);
  AddLoad(*s, *b, {1, 2, 5, -4, 0, 0, 0, 0, 0, 0});
  TVypZatStav* zero = AddCase(*s, 0, 1.0);
  zero->SetNodeLoad(2, {0, 0, -100, 0, 0, 0});
  ASSERT_TRUE(s->CreateCombinations());
  auto k = std::make_unique<TVypKombinace>(s.get(), 0, 1);
  k->CreateItems(3);
  k->Polozka(1) = {1, a, 1.0};
  k->Polozka(2) = {2, b, 0.5};
  k->Polozka(3) = {3, zero, 0.0};
  k->CreateResults();
  TVypKombinace* kp = k.get();
  s->Kombinace->AddCombination(std::move(k));
  ASSERT_TRUE(Solve(*s));
  // Weights 1.35 and 0.75 (load-case factors apply); the load case with weight 0 adds nothing.
  for (int j = 0; j < 6; ++j) {
    const double expect = 1.35 * a->Reakce(1)[static_cast<std::size_t>(j)] / 1.35 +
                           0.75 * b->Reakce(1)[static_cast<std::size_t>(j)] / 1.5;
    EXPECT_NEAR(kp->Reakce(1)[static_cast<std::size_t>(j)], expect, 1e-9);
  }
  EXPECT_NEAR(kp->Reakce(1)[2], 1.35 * 10 + 0.75 * 4 * 3, 1e-9);
}

TEST(FrameSolution, SettledSupportGivesTheClampedBeamMoments) {
  // A beam clamped at both ends whose right support settles by δ: end moments 6EIδ/L², shears
  // 12EIδ/L³. (The prescribed displacement acts through the member's stiffness.)
  const double L = 5.0, delta = -10.0;  // mm
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, L, 0, 0);
  FixNode(*s, 1);
  FixNode(*s, 2, {0, 1, 1, 1, 1, 1});  // free along the axis, so the run has an unknown
  SetMember(*s, 1, 1, 2);
  TVypZatStav* z = AddCase(*s, 1);
  z->SetNodeLoad(2, {0, 0, delta, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  EXPECT_NEAR(z->Deformace(2)[2], delta, 1e-12);
  const double ei = EI(kIy), d = delta / 1000;
  EXPECT_NEAR(std::fabs(z->Reakce(1)[2]), 12 * ei * std::fabs(d) / (L * L * L), 1e-9);
  EXPECT_NEAR(std::fabs(z->Reakce(1)[4]), 6 * ei * std::fabs(d) / (L * L), 1e-9);
  EXPECT_NEAR(z->Reakce(1)[2] + z->Reakce(2)[2], 0.0, 1e-9);
}

TEST(FrameSolution, SettlementOnAPropGivesTheProppedCantileverValues) {
  // Clamped at 1, propped at 3 with a settlement δ there: the free node 2 moves and the prop
  // force is 3EIδ/L³ (a free DOF inside the structure takes the settlement's effect).
  const double L = 4.0, delta = -6.0;
  auto s = NewStore(3, 2);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, L / 2, 0, 0);
  SetNode(*s, 3, L, 0, 0);
  FixNode(*s, 1);
  FixNode(*s, 3, {1, 1, 1, 1, 0, 1});
  SetMember(*s, 1, 1, 2);
  SetMember(*s, 2, 2, 3);
  TVypZatStav* z = AddCase(*s, 1);
  z->SetNodeLoad(3, {0, 0, delta, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  EXPECT_NEAR(std::fabs(z->Reakce(2)[2]), 3 * EI(kIy) * std::fabs(delta / 1000) / (L * L * L), 1e-9);
  // Midspan of a propped cantilever under an end settlement: w(x) = δ(3x²L − x³)/(2L³).
  const double x = L / 2;
  EXPECT_NEAR(z->Deformace(2)[2], delta * (3 * x * x * L - x * x * x) / (2 * L * L * L), 1e-9);
}

TEST(FrameSolution, CombinationFixedDofsCarryTheItemWeights) {
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 5, 0, 0);
  FixNode(*s, 1);
  FixNode(*s, 2, {0, 1, 1, 1, 1, 1});
  SetMember(*s, 1, 1, 2);
  TVypZatStav* z = AddCase(*s, 1);
  z->SetNodeLoad(2, {0, 0, -4, 0, 0, 0});
  ASSERT_TRUE(s->CreateCombinations());
  s->KombinaceJakoZS = 1;
  s->JePolotuhy = 1;  // solve the combination alone
  auto k = std::make_unique<TVypKombinace>(s.get(), 0, 0);
  k->CreateItems(1);
  k->Polozka(1) = {1, z, 2.5};
  k->CreateResults();
  TVypKombinace* kp = k.get();
  s->Kombinace->AddCombination(std::move(k));
  s->AktDruh = 2;
  s->AktIndex = 1;
  TQin3dS solver(s.get());
  ASSERT_TRUE(solver.Run(0)) << solver.MessageText();
  EXPECT_DOUBLE_EQ(kp->Deformace(2)[2], -10.0);
}

TEST(FrameSolution, LongBeamOnWinklerSubsoilMatchesTheInfiniteBeam) {
  // 30 m of beam on a 1 m wide Winkler layer of 10 MN/m³ (k = 10⁴ kN/m²), 100 kN at midspan:
  // w₀ = Pβ/2k and M₀ = P/4β with β = (k/4EI)^¼ (βL ≈ 18, so the ends do not matter).
  const int members = 120;
  const double L = 30.0, P = 100.0, k = 1e4;
  auto s = NewStore(members + 1, members);
  for (int n = 1; n <= members + 1; ++n) SetNode(*s, n, L * (n - 1) / members, 0, 0);
  FixNode(*s, 1, {1, 1, 0, 1, 0, 1});  // only the out-of-plane motion is held
  for (int m = 1; m <= members; ++m) {
    SetMember(*s, m, m, m + 1);
    TVypPrut& p = s->Prut(m);
    p.Typ = 1;
    p.Podlozi3[0] = 10;
    p.Podlozi3[2] = 1000;
  }
  TVypZatStav* z = AddCase(*s);
  const int mid = members / 2 + 1;
  z->SetNodeLoad(mid, {0, 0, -P, 0, 0, 0});
  ASSERT_TRUE(Solve(*s));
  const double beta = std::pow(k / (4 * EI(kIy)), 0.25);
  EXPECT_NEAR(z->Deformace(mid)[2], -P * beta / (2 * k) * 1000, 1e-3 * P * beta / (2 * k) * 1000);
  EXPECT_NEAR(std::fabs(z->KoncoveSily(mid - 1)[10]), P / (4 * beta), 1e-3 * P / (4 * beta));
}

TEST(FrameSolution, MechanismIsFoundInTheStoresUnits) {
  // Two members joined by a hinge (moments released at both sides of node 2) between two pins:
  // the middle node can move freely. Eliminating in node order, the zero pivot appears at the
  // last unknown of the mechanism, the rotation of node 3; the absolute tolerance 1e-9 finds it.
  // A tolerance that is not positive falls back to the same 1e-9.
  for (double precision : {1e-9, 0.0, -1.0}) {
    auto s = NewStore(3, 2);
    s->Presnost = precision;
    SetNode(*s, 1, 0, 0, 0);
    SetNode(*s, 2, 3, 0, 0);
    SetNode(*s, 3, 6, 0, 0);
    FixNode(*s, 1, {1, 1, 1, 1, 0, 0});
    FixNode(*s, 3, {1, 1, 1, 1, 0, 0});
    SetMember(*s, 1, 1, 2);
    SetMember(*s, 2, 2, 3);
    s->Prut(1).KonPodm[4] = s->Prut(1).KonPodm[5] = 0;
    s->Prut(2).ZacPodm[4] = s->Prut(2).ZacPodm[5] = 0;
    AddCase(*s)->SetNodeLoad(2, {0, 0, -1, 0, 0, 0});
    int code = 0, node = 0;
    EXPECT_FALSE(Solve(*s, &code, &node)) << precision;
    EXPECT_EQ(code, 8) << precision;
    EXPECT_EQ(node, 3) << precision;
  }
}

}  // namespace
