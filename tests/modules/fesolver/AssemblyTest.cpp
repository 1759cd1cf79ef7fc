// The global operations on a stage of two bars in a row, each standing in for an element whose
// stiffness is EA/L between its first two nodes in x: the tip of the row under P moves 2PL/EA,
// the support reacts with -P, and a spring adds its stiffness to its diagonal only in the
// modes that have springs.

#include "RunContext.h"
#include "TestFolder.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "problem/Assembly.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

// Swaps the operations of a triangle element type for a hand-computable bar, then runs a small
// input deck through reading, assembly, solution and stress recovery. The fixture registers the
// bar callbacks and frees the global problem after each test, since both live in state shared by
// the whole process. The first test follows a load from the global force vector to displacements
// and back to nodal forces, and the second looks only at the assembled stiffness. EA, L and P must
// agree with the numbers written in the deck.
constexpr double EA = 1000, L = 1, P = 10;

// Indices run node by node as x, y pairs, so 0 and 2 are the x directions of the first two nodes.
// Everything in y and at the third node is zero.
double BarStiffness(int i, int j) {
  const double k = EA / L;
  if (i == 0 && j == 0) return k;
  if (i == 2 && j == 2) return k;
  if ((i == 0 && j == 2) || (i == 2 && j == 0)) return -k;
  return 0;
}

// Stores the upper triangle row by row, 21 values for 6 unknowns; the first row is k, 0, -k, 0, 0,
// 0.
void BarSetup(Element& e) {
  e.stiffmat.clear();
  for (int r = 0; r < 6; ++r)
    for (int c = r; c < 6; ++c) e.stiffmat.push_back(BarStiffness(r, c));
}

void BarStresses(Element& e) {
  // A node whose displacement vector is empty or too short counts as unmoved.
  double u[6];
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 2; ++j) u[2 * k + j] = e.node[k]->u.size() > static_cast<size_t>(j) ? e.node[k]->u[j] : 0;
  for (int i = 0; i < 6; ++i) {
    double r = 0;
    for (int j = 0; j < 6; ++j) r += BarStiffness(i, j) * u[j];
    e.R[i] = e.eq_force[i] = r;
  }
}

// The bar has no stiffness in y or at nodes 4 and 5, so the constraints must fix all of these or
// the matrix would be singular. Only the x displacements of nodes 2 and 3 stay free.
const char kBars[] =
    "problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
    "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=2 y=0 z=0\n 4 x=0 y=1 z=0\n 5 x=1 y=1 z=0\nend\n"
    "elements\n 1 nodes=[1,2,4] faces=[]\n 2 nodes=[2,3,5] faces=[]\nend\n"
    "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\nend\n"
    "materialtypes\n type=Bar hook isotropic Edef=1000 nu=0.2\nend\n"
    "constrainttypes\n type=Pevne fixed t1=c t2=c\n type=Svisle fixed t2=c\n type=Pero spring s1=500\nend\n"
    "materials\n \"Bar\" elements=[1-2]\nend\n"
    "constraints\n \"Pevne\" nodes=[1,4,5]\n \"Svisle\" nodes=[2,3]\n \"Pero\" nodes=[2]\nend\n"
    "load-nodes\n concentrated F1=10 nodes=[3]\nend\n"
    "active-fields\n active elements=[1-2]\nend\n"
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";

class Bars : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from sharing an input file.
    path_ = folder_.Path() / ("fesolver_bars_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
    Log().SetEcho(false);
    SetElementOperations("T3s_PlaneStrain", {nullptr, BarSetup, BarStresses});
  }
  void TearDown() override {
    SetElementOperations("T3s_PlaneStrain", {});
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove(path_);
  }
  TTestFolder folder_;
  fs::path path_;
};

TEST_F(Bars, TipMovesTwoPLOverEAAndTheSupportReactsWithMinusP) {
  std::string text = kBars;
  // Drops the spring from node 2; 18 is the exact length of that line with its newline.
  text.replace(text.find(" \"Pero\" nodes=[2]\n"), 18, "");
  std::ofstream(path_) << text;
  ASSERT_NO_THROW({
    ReadCommon(path_.c_str(), nullptr);
    AssignStage();
  }) << Log().Errors();
  Problem& p = *problem;
  ASSERT_EQ(p.num_equations, 2);
  for (LoadHistory& h : auxiliary->load_histories) h.factor = 1;

  std::vector<std::vector<int>> codes;
  for (const Element* e : p.elements) codes.push_back(e->LM);
  const std::vector<int> maxa = SkylineAddresses(2, codes);
  // K holds three values: two diagonals and the coupling between them.
  std::vector<double> K(maxa[2]), F(2), F_ext(2), u(2);
  AssembleStiffness(K.data(), maxa.data());
  GetGlobalForceVector(F.data(), F_ext.data());
  // The system is 2000, -1000; -1000, 1000 against loads 0 and 10, giving 0.01 and 0.02.
  ASSERT_EQ(SolveSymmetric(K.data(), u.data(), F.data(), maxa.data(), kPivotTolerance, 2, 1), 0);

  p.solution_flags |= kFinalUpdate;
  p.eta = 1;
  DistributeIncrement(u.data());
  EXPECT_NEAR(GetNodeByNumber(2)->u[0], P * L / EA, 1e-14);
  EXPECT_NEAR(GetNodeByNumber(3)->u[0], 2 * P * L / EA, 1e-14);

  std::vector<double> back(2);
  GatherDisplacements(back.data());
  EXPECT_EQ(back, u);

  // Must follow DistributeIncrement, because BarStresses reads the nodal displacements.
  UpdateStresses();
  // The first bar gives 1000 * (0 - 0.01) = -10 here.
  EXPECT_NEAR(GetNodeByNumber(1)->force[0], -P, 1e-12);
  std::vector<double> internal(2);
  AssembleInternalForces(internal.data(), back.data(), back.data());
  EXPECT_NEAR(internal[0], 0, 1e-12);  // the free node is in equilibrium
  EXPECT_NEAR(internal[1], P, 1e-12);
}

TEST_F(Bars, SpringsOnlyInTheModesThatHaveThem) {
  std::ofstream(path_) << kBars;
  ASSERT_NO_THROW({
    ReadCommon(path_.c_str(), nullptr);
    AssignStage();
  }) << Log().Errors();
  std::vector<std::vector<int>> codes;
  for (const Element* e : problem->elements) codes.push_back(e->LM);
  const std::vector<int> maxa = SkylineAddresses(2, codes);
  std::vector<double> K(maxa[2]);
  AssembleStiffness(K.data(), maxa.data());
  // Node 2's x: two bar ends and the spring.
  EXPECT_DOUBLE_EQ(K[maxa[0]], 2 * EA / L + 500);
  EXPECT_DOUBLE_EQ(K[maxa[1]], EA / L);
  problem->solution_mode = 3;
  // K still holds the first result, so getting 2000 also shows that assembly does not add to old
  // contents.
  AssembleStiffness(K.data(), maxa.data());
  EXPECT_DOUBLE_EQ(K[maxa[0]], 2 * EA / L);
}

}  // namespace
}  // namespace velt::fesolver
