// Anchors, props and georeinforcements placed between free nodes: each stage is solved by
// Newton-Raphson and checked against the bar's closed forms (EA/L, PL/EA, a prestress shared
// with a spring), then the restart file carries an active anchor to the next stage.

#include "RunContext.h"
#include "analysis/NewtonRaphson.h"
#include "elements/types/A2D.h"
#include "elements/types/T3s.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "prepost/Stage.h"
#include "share/Binary.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

constexpr double E = 2e8, A = 0.001, EA = E * A, P = 10;

// A square of two very soft triangles; nodes 1 to 3 held, node 4 at (1, 1) free, or held by a
// spring of stiffness EA/L along x. The free element runs from free node 1 (node 1) to free node
// 2 (node 4, or the centroid of element 2 when `tied_to_element`).
std::string Stage(const std::string& kind, const std::string& material, const std::string& loads,
                  const std::string& active, bool spring = false, bool horizontal = false) {
  std::string s =
      "problem description\n 2d mechanical standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
      "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\nend\n"
      "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\nend\n";
  s += horizontal ? "freenodes\n 1 x=0 y=0 node=[1]\n 2 x=1 y=0 node=[2]\nend\n"
                  : "freenodes\n 1 x=0 y=0 node=[1]\n 2 x=1 y=1 node=[4]\nend\n";
  s += "freeelements\n 1 freenodes=[1,2] " + kind + "\nend\n";
  if (kind.find("georeinforcement") != std::string::npos) s += "freeelementsets\n 1 freeelements=[1]\nend\n";
  s += "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\n type=A2D freeelements=[1]\nend\n"
       "materialtypes\n type=Clay1 hook isotropic Edef=1e-6 nu=0.3 t=1\n type=Tyc " + material + "\nend\n"
       "constrainttypes\n type=Kloub fixed t1=c t2=c\n type=Svisle fixed t2=c\n type=Pero spring s1=" +
       std::to_string(EA) + "\nend\n"
       "materials\n \"Clay1\" elements=[1-2]\n \"Tyc\" freeelements=[1]\nend\n";
  if (horizontal)
    s += std::string("constraints\n \"Kloub\" nodes=[1,3,4]\n \"Svisle\" nodes=[2]\n") +
         (spring ? " \"Pero\" nodes=[2]\n" : "") + "end\n";
  else
    s += "constraints\n \"Kloub\" nodes=[1,2,3]\nend\n";
  s += loads;
  s += "active-fields\n active elements=[1,2]\n " + active + "\nend\n"
       "solver-general-parameters\n timestep=1 maxstepiterations=30\nend\nsolver-method-parameters\nend\n"
       "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  return s;
}

std::string NodeLoad(double fx, double fy, int node) {
  return "load-nodes\n concentrated F1=" + std::to_string(fx) + " F2=" + std::to_string(fy) + " nodes=[" +
         std::to_string(node) + "] history=[0,0,1,1]\nend\n";
}

class FreeElements : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("fesolver_free_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Log().Clear();
    Log().SetEcho(false);
    SetElementOperations("T3s_PlaneStrain",
                         {T3s_EquivForces, T3s_ElementSetup, T3s_StressSetup, T3s_AverageFieldSetup, T3s_Smoothing});
    Drivers().post_process = [] {};
    Drivers().write_output = [] {};
    Drivers().write_restart = [] {};
  }
  void TearDown() override {
    ResetDrivers();
    ResetNewtonRaphsonHooks();
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove_all(dir_);
  }
  void Read(const std::string& text) {
    FreeProblem();
    FreeAuxiliary();
    const fs::path input = dir_ / "s.in";
    std::ofstream(input) << text;
    ASSERT_EQ(ReadCommon(input.c_str(), (dir_ / "s.out").c_str()), 1) << Log().Errors();
    ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  }
  void Run(const std::string& text) {
    Read(text);
    ASSERT_NO_THROW(NewtonRaphsonAnalysis(nullptr, Progress(nullptr))) << Log().Errors();
    ASSERT_EQ(problem->status, 0) << Log().Errors();
  }
  static FreeElement& Bar() { return *GetFreeElementByNumber(1); }
  static double Force() { return Bar().int_points.at(0).stress.at(0); }
  static double U(int node, int j) { return GetNodeByNumber(node)->u.at(j); }
  fs::path dir_;
};

TEST_F(FreeElements, HorizontalAnchorTiedToNodesHasTheBarStiffness) {
  Read(Stage("anchor", "E=2e8 A=0.001 Rt=100", NodeLoad(P, 0, 2), "active freeelements=[1]", false, true));
  FreeElement& fe = Bar();
  ASSERT_EQ(fe.LM.size(), 4u);
  FreeElementSetup(fe);
  // c = 1, s = 0: EA/L at both x places, -EA/L between them, nothing else.
  const int n = fe.num_dofs;
  int at = 0;
  for (int j = 0; j < n; ++j)
    for (int i = j; i < n; ++i, ++at) {
      const double expected = (j == i && (j == 0 || j == 2)) ? EA : (j == 0 && i == 2) ? -EA : 0.0;
      EXPECT_NEAR(fe.stiffmat[at], expected, 1e-9 * EA) << j << "," << i;
    }
}

TEST_F(FreeElements, DiagonalAnchorElongatesByPLOverEA) {
  const double L = std::sqrt(2.0), c = 1 / L;
  Run(Stage("anchor", "E=2e8 A=0.001 Rt=100", NodeLoad(P * c, P * c, 4), "active freeelements=[1]"));
  // Across the anchor only the very soft soil holds node 4: the elongation along it is what counts.
  EXPECT_NEAR(c * (U(4, 0) + U(4, 1)), P * L / EA, 1e-6 * P * L / EA);
  EXPECT_NEAR(Force(), P, 1e-6 * P);
  EXPECT_EQ(Bar().flags & (kFreeWorking | kFreeActive), kFreeWorking | kFreeActive);
}

TEST_F(FreeElements, AnchorTiedInsideAnElementFollowsTheInterpolation) {
  // Free node 2 at the centroid of element 2 (nodes 2, 4, 3): a third of node 4's displacement.
  std::string text = Stage("anchor", "E=2e8 A=0.001 Rt=100", NodeLoad(P, P, 4), "active freeelements=[1]");
  text.replace(text.find("2 x=1 y=1 node=[4]"), 18, "2 x=0.666666666666667 y=0.666666666666667 element=[2]");
  Read(text);
  const FreeNode& f = *GetFreeNodeByNumber(2);
  ASSERT_EQ(f.num_tie_dofs, 6);
  for (int d = 0; d < 3; ++d) {
    EXPECT_NEAR(f.L[0][2 * d], 1.0 / 3, 1e-12);
    EXPECT_NEAR(f.L[1][2 * d + 1], 1.0 / 3, 1e-12);
    EXPECT_EQ(f.L[0][2 * d + 1], 0.0);
  }
}

TEST_F(FreeElements, PrestressIsSharedWithASpringAtTheFreeEnd) {
  // The spring (EA/L) and the anchor (EA/L) take half each: N = P/2, the end moves P/(2 EA/L) inwards.
  Run(Stage("anchor", "E=2e8 A=0.001 Rt=100",
            "load-elements\n stress sxx=10 freeelements=[1] history=[0,0,1,1]\nend\n", "active freeelements=[1]", true,
            true));
  EXPECT_NEAR(Force(), P / 2, 1e-6 * P);
  EXPECT_NEAR(U(2, 0), -P / (2 * EA), 1e-6 * P / EA);
}

TEST_F(FreeElements, PropCarriesCompressionAndDropsOutInTension) {
  Run(Stage("prop", "E=2e8 A=0.001", NodeLoad(-P, 0, 2), "active freeelements=[1]", true, true));
  // The prop and the spring share the push.
  EXPECT_NEAR(Force(), -P / 2, 1e-6 * P);
  EXPECT_NEAR(U(2, 0), -P / (2 * EA), 1e-6 * P / EA);
  EXPECT_TRUE(Bar().flags & kFreeWorking);

  Run(Stage("prop", "E=2e8 A=0.001", NodeLoad(P, 0, 2), "active freeelements=[1]", true, true));
  EXPECT_EQ(Force(), 0.0);
  EXPECT_EQ(Bar().flags & (kFreeWorking | kFreeActive), 0);
}

TEST_F(FreeElements, AnchorRupturesJustAboveItsTensileLimit) {
  // With a spring of equal stiffness the anchor carries P/2 = 5.
  Run(Stage("anchor", "E=2e8 A=0.001 Rt=5.001", NodeLoad(P, 0, 2), "active freeelements=[1]", true, true));
  EXPECT_EQ(Bar().flags & (kFreeWorking | kFreeActive), kFreeWorking | kFreeActive);
  EXPECT_NEAR(Force(), P / 2, 1e-6 * P);
  Run(Stage("anchor", "E=2e8 A=0.001 Rt=4.999", NodeLoad(P, 0, 2), "active freeelements=[1]", true, true));
  EXPECT_EQ(Bar().flags & (kFreeWorking | kFreeActive), 0);
  EXPECT_EQ(Force(), 0.0);
}

TEST_F(FreeElements, GeoreinforcementStripInAnActiveSet) {
  Run(Stage("georeinforcement", "EAA=2e5 Rt=100", NodeLoad(P, 0, 2), "active freeelements=[1]\n active freeelementsets=[1]",
            false, true));
  EXPECT_NEAR(U(2, 0), P / EA, 1e-6 * P / EA);
  EXPECT_NEAR(Force(), P, 1e-6 * P);
}

TEST_F(FreeElements, MasterNodeFollowsTheFreeNodeItIsCoupledTo) {
  // Node 4 is held to free node 2 (node 2) by the penalty: pulled by P it drags the anchor's end.
  std::string text = Stage("anchor", "E=2e8 A=0.001 Rt=100", NodeLoad(P, 0, 4), "active freeelements=[1]", false, true);
  text.replace(text.find("2 x=1 y=0 node=[2]"), 18, "2 x=1 y=0 node=[2] masternode=[4]");
  text.replace(text.find("\"Kloub\" nodes=[1,3,4]"), 21, "\"Kloub\" nodes=[1,3]\n \"Svisle\" nodes=[4]");
  Run(text);
  EXPECT_NEAR(U(2, 0), P / EA, 1e-6 * P / EA);
  EXPECT_NEAR(U(4, 0), P / EA, 1e-6 * P / EA);
  EXPECT_NEAR(Force(), P, 1e-6 * P);
}

TEST_F(FreeElements, ASetLosesAllItsMembersOnlyAtTheFinalUpdate) {
  Run(Stage("georeinforcement", "EAA=2e5 Rt=100", NodeLoad(P, 0, 2), "active freeelements=[1]\n active freeelementsets=[1]",
            false, true));
  FreeElementSet& set = *GetFreeElementSetByNumber(1);
  Bar().flags &= ~kFreeActive;  // the member has ruptured
  problem->solution_flags &= ~kFinalUpdate;
  UpdateFreeStresses();
  EXPECT_TRUE(set.flags & kFreeActive);
  EXPECT_NEAR(Force(), P, 1e-6 * P);
  problem->solution_flags |= kFinalUpdate;
  UpdateFreeStresses();
  EXPECT_FALSE(set.flags & kFreeActive);
  EXPECT_EQ(Force(), 0.0);
  EXPECT_EQ(Bar().flags & (kFreeWorking | kFreeActive), 0);
}

TEST_F(FreeElements, MissingMaterialValuesStopTheRun) {
  Read(Stage("anchor", "E=2e8 A=0.001", NodeLoad(P, 0, 2), "active freeelements=[1]", false, true));
  EXPECT_ANY_THROW(FreeElementSetup(Bar()));
  EXPECT_NE(Log().Errors().find("Freeelement 1 has 0.0 for material tensile strength (Rt)"), std::string::npos);
}

std::string RestartBytes() {
  ByteWriter out;
  WriteRestartSections(out);
  return out.Bytes();
}

TEST_F(FreeElements, RestartCarriesAnActiveAnchorAndRefusesDamagedCounts) {
  const std::string text = Stage("anchor", "E=2e8 A=0.001 Rt=100", NodeLoad(P, 0, 2), "active freeelements=[1]", false, true);
  Run(text);
  const std::string bytes = RestartBytes();
  // Writing clears the anchor's active bit: the next stage's active fields set it anew.
  EXPECT_FALSE(Bar().flags & kFreeActive);
  std::size_t pos = 0;
  ByteReader head(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
  head.Int();  // excavations
  EXPECT_EQ(head.Int(), 2);  // free nodes of the active anchor
  head.Int();  // free node 1: number
  for (int k = 0; k < 3; ++k) head.Real();
  EXPECT_EQ(head.Int(), 0);  // no master node
  EXPECT_EQ(head.Int(), 0);  // tied to a node
  EXPECT_EQ(head.Int(), 0);  // node 1 is the first of the array

  auto read = [&](const std::string& file) {
    Read(text);
    std::size_t at = 0;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), at);
    ReadRestartHead(in);
    ReadRestartMesh(in);
  };
  ASSERT_NO_THROW(read(bytes)) << Log().Errors();
  EXPECT_NEAR(Force(), P, 1e-6 * P);
  Bar().flags |= kFreeActive;  // what the next stage's active fields do
  EXPECT_EQ(RestartBytes(), bytes);

  // Counts past the input's free nodes (at byte 4) or free elements (after two 80-byte free-node
  // records), and a file cut short inside a tying matrix, are refused.
  auto with = [&](std::size_t at, std::int32_t v) {
    std::string d = bytes;
    std::memcpy(d.data() + at, &v, 4);
    return d;
  };
  for (const std::string& damaged : {with(4, 3), with(168, 2), bytes.substr(0, 160)}) {
    Log().Clear();
    EXPECT_ANY_THROW(read(damaged)) << damaged.size();
  }
}

}  // namespace
}  // namespace velt::fesolver
