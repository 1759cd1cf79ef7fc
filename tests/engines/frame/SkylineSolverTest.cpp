// The skyline solution against a dense Cholesky factorisation, and the run's error codes.
#include "FrameModel.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace frametest;

namespace {

// A chain of nodes whose members couple every DOF of their two nodes with a random symmetric
// positive definite block; springs at every node keep the whole system positive definite.
class RandomBandSolver : public TOSolQIN3d {
 public:
  RandomBandSolver(int Nodes, std::vector<std::pair<int, int>> Bars, int Rhs, unsigned Seed)
      : TOSolQIN3d(Settings(Nodes, static_cast<int>(Bars.size()), Rhs)), bars(std::move(Bars)), rng(Seed) {
    std::normal_distribution<double> g(0.0, 1.0);
    for (std::size_t m = 0; m < bars.size(); ++m) {
      Eigen::Matrix<double, 12, 12> B;
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) B(i, j) = g(rng);
      blocks.push_back(B * B.transpose() + 12.0 * Eigen::Matrix<double, 12, 12>::Identity());
    }
    std::uniform_real_distribution<double> u(1.0, 2.0);
    for (int n = 0; n < Nodes; ++n) springs.push_back(u(rng));
    const int N = Nodes * 6;
    loads = Eigen::MatrixXd::Random(N, Rhs);
  }

  static TSolverSettings Settings(int Nodes, int Members, int Rhs) {
    TSolverSettings s;
    s.Nodes = Nodes;
    s.Members = Members;
    s.RightHandSides = Rhs;
    return s;
  }

  void GetMemberTopology(std::int32_t m, std::int32_t& a, std::int32_t& b, std::int32_t& type, TDofFlags& sd,
                         TDofFlags& ed) override {
    a = bars[static_cast<std::size_t>(m - 1)].first;
    b = bars[static_cast<std::size_t>(m - 1)].second;
    type = 0;
    sd.fill(true);
    ed.fill(true);
  }
  bool GetNodeSupport(std::int32_t, TDofFlags& f) override {
    f.fill(false);
    return false;
  }
  void GetNodeSprings(std::int32_t n, bool& has, TSix& k) override {
    has = true;
    k.fill(springs[static_cast<std::size_t>(n - 1)]);
  }
  bool GetMemberStiffness(std::int32_t m, TMatice12& K, std::int32_t& e, std::int32_t& s) override {
    s = bars[static_cast<std::size_t>(m - 1)].first;
    e = bars[static_cast<std::size_t>(m - 1)].second;
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) K[static_cast<std::size_t>(i * 12 + j)] = blocks[static_cast<std::size_t>(m - 1)](i, j);
    return true;
  }
  bool BuildRightHandSides() override {
    for (int c = 1; c <= RhsCount; ++c)
      for (int n = 1; n <= NodeCount; ++n)
        for (int d = 1; d <= 6; ++d) Rhs(CodeNumber(n, d), c) = loads((n - 1) * 6 + d - 1, c - 1);
    return true;
  }
  bool StoreDisplacements() override {
    result.resize(NodeCount * 6, RhsCount);
    for (int c = 1; c <= RhsCount; ++c)
      for (int n = 1; n <= NodeCount; ++n)
        for (int d = 1; d <= 6; ++d) result((n - 1) * 6 + d - 1, c - 1) = Rhs(CodeNumber(n, d), c);
    return true;
  }

  // The same system assembled densely.
  Eigen::MatrixXd Dense() const {
    const int N = NodeCount * 6;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(N, N);
    for (std::size_t m = 0; m < bars.size(); ++m) {
      const int o[2] = {(bars[m].first - 1) * 6, (bars[m].second - 1) * 6};
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) K(o[i / 6] + i % 6, o[j / 6] + j % 6) += blocks[m](i, j);
    }
    for (int n = 0; n < NodeCount; ++n)
      for (int d = 0; d < 6; ++d) K(n * 6 + d, n * 6 + d) += springs[static_cast<std::size_t>(n)];
    return K;
  }

  std::vector<std::pair<int, int>> bars;
  std::mt19937 rng;
  std::vector<Eigen::Matrix<double, 12, 12>> blocks;
  std::vector<double> springs;
  Eigen::MatrixXd loads, result;
};

TEST(SkylineSolver, EqualsDenseCholeskyOnRandomBandedSystems) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed);
    const int nodes = 10 + static_cast<int>(seed) * 7;
    std::vector<std::pair<int, int>> bars;
    // A chain plus links that skip up to four nodes: columns of varying height.
    for (int k = 1; k < nodes; ++k) bars.push_back({k, k + 1});
    for (int k = 1; k + 2 <= nodes; k += 2)
      bars.push_back({k, std::min(nodes, k + 2 + std::uniform_int_distribution<int>(0, 2)(rng))});
    bars.push_back({2, 3});  // two members between one pair of nodes add up in one block
    RandomBandSolver solver(nodes, bars, 3, seed);
    ASSERT_TRUE(solver.Run(0)) << solver.MessageText();
    const Eigen::MatrixXd expect = solver.Dense().llt().solve(solver.loads);
    EXPECT_LT((solver.result - expect).norm() / expect.norm(), 1e-10) << seed;
  }
}

// The same system solved by the factorisation in the profile itself, the solver's former route.
struct ProfileSolver : RandomBandSolver {
  using RandomBandSolver::RandomBandSolver;
  bool SolveEquations(int& Code) override { return SolveProfileEquations(Code); }
};

// A grid of side × side nodes, linked to the right and upwards: a band as wide as a row.
std::vector<std::pair<int, int>> GridBars(int side) {
  std::vector<std::pair<int, int>> bars;
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const int n = j * side + i + 1;
      if (i + 1 < side) bars.push_back({n, n + 1});
      if (j + 1 < side) bars.push_back({n, n + side});
    }
  return bars;
}

TEST(SkylineSolver, SparseOrderGivesTheProfileResultsOnAGrid) {
  for (int side : {3, 9}) {
    RandomBandSolver sparse(side * side, GridBars(side), 4, 11);
    ProfileSolver profile(side * side, GridBars(side), 4, 11);
    profile.loads = sparse.loads;  // drawn from the process-wide generator
    ASSERT_TRUE(sparse.Run(0)) << sparse.MessageText();
    ASSERT_TRUE(profile.Run(0)) << profile.MessageText();
    const Eigen::MatrixXd expect = sparse.Dense().llt().solve(sparse.loads);
    EXPECT_LT((sparse.result - profile.result).norm() / profile.result.norm(), 1e-12) << side;
    EXPECT_LT((sparse.result - expect).norm() / expect.norm(), 1e-10) << side;
  }
}

TEST(SkylineSolver, SingularGridNamesTheSameNodeAsTheProfile) {
  // One DOF of an inner node that no member and no spring resists: a mechanism the minimum-degree
  // order meets at another pivot than the profile, yet the run names that node.
  struct Loose : RandomBandSolver {
    Loose(int side, int node) : RandomBandSolver(side * side, GridBars(side), 1, 5), loose(node) {
      for (std::size_t m = 0; m < bars.size(); ++m)
        for (int end = 0; end < 2; ++end)
          if ((end == 0 ? bars[m].first : bars[m].second) == loose) {
            blocks[m].row(end * 6 + 4).setZero();
            blocks[m].col(end * 6 + 4).setZero();
          }
    }
    void GetNodeSprings(std::int32_t n, bool& has, TSix& k) override {
      RandomBandSolver::GetNodeSprings(n, has, k);
      if (n == loose) k[4] = 0.0;
    }
    void SetSingularEquation(std::int32_t Equation) override {
      for (int n = 1; n <= NodeCount; ++n)
        for (int d = 1; d <= 6; ++d)
          if (CodeNumber(n, d) == Equation) ErrorNode = n;
    }
    int loose;
  };
  for (int node : {1, 23, 41}) {
    Loose solver(7, node);
    EXPECT_FALSE(solver.Run(0)) << node;
    EXPECT_EQ(solver.ErrorCode, 8) << node;
    EXPECT_EQ(solver.GetErrorNode(), node);
  }
}

TEST(SkylineSolver, ProfileHoldsOnlyTheCoupledBand) {
  // A member from node 1 to node 3 makes column heights reach back to node 1's first unknown.
  RandomBandSolver solver(3, {{1, 3}}, 1, 7);
  ASSERT_TRUE(solver.Run(0));
  // Node 3's equations 7..12: heights 7..12 (back to equation 1); node 2 (no member) gets none.
  EXPECT_EQ(solver.EquationCount(), 12);
}

struct CodeCase {
  const char* name;
  int code;
  std::function<void(TVysledky&)> spoil;
};

std::unique_ptr<TVysledky> Cantilever() {
  auto s = NewStore(2, 1);
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 3, 0, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  AddCase(*s)->SetNodeLoad(2, {0, 0, -1, 0, 0, 0});
  return s;
}

TEST(SkylineSolver, RunsEndWithTheirCodes) {
  const std::vector<CodeCase> cases = {
      {"no unknown", 2, [](TVysledky& s) { FixNode(s, 2); }},
      {"too many nodes", 100, [](TVysledky& s) { s.PocetUzlu = 100001; }},
      {"no member", 101, [](TVysledky& s) { s.PocetPrutu = 0; }},
      {"no load case", 102, [](TVysledky& s) { s.LoadCase(1)->Stav = 2; }},
      {"node out of range", 201, [](TVysledky& s) { s.Prut(1).Kon = 7; }},
      {"start after end", 208, [](TVysledky& s) { std::swap(s.Prut(1).Zac, s.Prut(1).Kon); }},
      {"too short", 214, [](TVysledky& s) { s.Prut(1).Delka = 5e-5; }},
      {"no modulus: never a NaN success", 8, [](TVysledky& s) { s.Prut(1).E = 0.0; }},
  };
  for (const CodeCase& c : cases) {
    auto s = Cantilever();
    s->LoadCase(1)->CreateResults();
    c.spoil(*s);
    TQin3dS solver(s.get());
    EXPECT_FALSE(solver.Run(0)) << c.name;
    EXPECT_EQ(solver.ErrorCode, c.code) << c.name;
  }
  // The error member and node of 201 and 208.
  auto s = Cantilever();
  s->LoadCase(1)->CreateResults();
  s->Prut(1).Kon = 7;
  TQin3dS solver(s.get());
  solver.Run(0);
  EXPECT_EQ(solver.GetErrorMember(), 1);
  EXPECT_EQ(solver.GetErrorNode(), 7);
  EXPECT_EQ(solver.MessageText(), "Číslo styčníku : 7 mimo předpokládaný rozsah");
}

TEST(SkylineSolver, LoadBeyondTheMemberEndsTheRunWithItsCaseAndMember) {
  auto s = Cantilever();
  s->LoadCase(1)->AddMemberLoad({1, 3, 1, 5, 0, 0, 2.0, 1.5, 90, 0});  // 2.0 .. 3.5 on a 3 m member
  s->LoadCase(1)->CreateResults();
  TQin3dS solver(s.get());
  EXPECT_FALSE(solver.Run(0));
  EXPECT_EQ(solver.ErrorCode, 6);
  EXPECT_EQ(solver.MessageText(), "Chyba při převodu zatížení !\rZat. stav  : 1\rPrut/Dílec : 1\rZatížení zřejmě "
                                  "překračuje délku dílce.");
}

TEST(SkylineSolver, StoreOfMoreThanAThousandLoadCasesIsRefused) {
  auto s = Cantilever();
  s->JePolotuhy = 1;  // one right-hand side, yet the member tables could not hold the cases
  s->AktDruh = 1;
  for (int i = 0; i < 1000; ++i) AddCase(*s)->Stav = 0;
  s->LoadCase(1)->CreateResults();
  TQin3dS solver(s.get());
  EXPECT_FALSE(solver.Run(0));
  EXPECT_EQ(solver.ErrorCode, 102);
  TTabulkaSil table;
  TMatice12 K;
  const std::int32_t cases[2] = {1, 0};
  EXPECT_FALSE(PrepareMember(*s, 1, true, table, K, false, cases));
  EXPECT_EQ(s->ChybaJadra, 102);
  s->ChybaJadra = 0;
  PrepareMemberEndForces(*s, nullptr);
  EXPECT_EQ(s->ChybaJadra, 102);
}

TEST(SkylineSolver, SingularFirstPivotNamesItsNode) {
  // Node 1 keeps one unknown, its torsion, which the member hardly resists: the very first pivot
  // is below the tolerance and the run names node 1 instead of dividing by it.
  auto s = Cantilever();
  s->Uzel(1).Podpora[3] = 0;
  s->Prut(1).IIk = 1e-20;
  s->LoadCase(1)->CreateResults();
  TQin3dS solver(s.get());
  EXPECT_FALSE(solver.Run(0));
  EXPECT_EQ(solver.ErrorCode, 8);
  EXPECT_EQ(solver.GetErrorNode(), 1);
  EXPECT_NE(solver.MessageText().find("(styčník : 1)"), std::string::npos);
}

TEST(SkylineSolver, StopFlagEndsTheRun) {
  auto s = Cantilever();
  s->LoadCase(1)->CreateResults();
  VypStop = 1;
  TQin3dS solver(s.get());
  EXPECT_FALSE(solver.Run(0));
  VypStop = 0;
  EXPECT_EQ(solver.ErrorCode, 6);  // stopped while the right-hand sides were built
  // During the factorisation the same flag gives 300.
  RandomBandSolver band(4, {{1, 2}, {2, 3}, {3, 4}}, 1, 3);
  struct StopOnAssembly : TVypInfo {
    void SetText(const std::string& t) override {
      if (t == "Sestavení matice tuhosti ...") VypStop = 1;
    }
  } info;
  SetVypInfo(&info);
  EXPECT_FALSE(band.Run(0));
  SetVypInfo(nullptr);
  VypStop = 0;
  EXPECT_EQ(band.ErrorCode, 300);
}

TEST(SkylineSolver, EveryCodeHasItsText) {
  struct Probe : RandomBandSolver {
    using RandomBandSolver::RandomBandSolver;
    std::string Text(int code) {
      std::string t;
      GetErrorText(code, t);
      return t;
    }
  } probe(2, {{1, 2}}, 1, 1);
  probe.ErrorNode = 5;
  probe.ErrorMember = 3;
  probe.ErrorLoad = 2;
  EXPECT_EQ(probe.Text(0), "");
  EXPECT_EQ(probe.Text(8), "Singularita při řešení rovnic (styčník : 5) !\rPravděpodobné místo výskytu bude označeno "
                           "\rčerveným kroužkem při vykreslení konstrukce.");
  EXPECT_EQ(probe.Text(6), "Chyba při převodu zatížení !\rZat. stav  : 2\rPrut/Dílec : 3\rZatížení zřejmě překračuje "
                           "délku dílce.");
  EXPECT_EQ(probe.Text(208), "Prut : 3 má větší číslo začátku než konce");
  EXPECT_EQ(probe.Text(300), "Nespecifikovaná chyba v datech pro výpočet č. :300");
  EXPECT_EQ(probe.Text(214), "Nespecifikovaná chyba v datech pro výpočet č. :214");
  for (int code : {1, 2, 3, 4, 5, 7, 9, 100, 101, 102, 103, 104, 200, 201, 202, 204, 205, 206, 207, 209, 210, 211,
                   212, 213, 313})
    EXPECT_EQ(probe.Text(code).rfind("Nespecifikovaná", 0), std::string::npos) << code;
}

}  // namespace
