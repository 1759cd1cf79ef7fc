// Code numbers and the load-time grid of hand-written stage files.

#include "RunContext.h"
#include "TestFolder.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "problem/Assembly.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

// A triangle (nodes 1, 2, 3), two plane beams 4-5 and 5-6 hinged at node 5 on both sides, and
// node 4 of the beam tied to node 3 of the triangle.
const char kStage[] =
    "problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
    "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=0 y=1 z=0\n 5 x=0 y=2 z=0\n 6 x=0 y=3 z=0\nend\n"
    "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[4,5] faces=[]\n 3 nodes=[5,6] faces=[]\nend\n"
    "elemtypes\n type=T3s_PlaneStrain elements=[1]\n type=B2n2D elements=[2-3]\nend\n"
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\n type=Beam E=2e8 G=8e7 A=0.01 Iz=1e-4\nend\n"
    "constrainttypes\n type=PosunX fixed t1=c\n type=PosunY fixed t2=c\nend\n"
    "materials\n \"Clay1\" elements=[1]\n \"Beam\" elements=[2-3]\nend\n"
    "constraints\n \"PosunX\" nodes=[1]\n \"PosunY\" nodes=[1]\nend\n"
    "load-nodes\n concentrated F1=1 nodes=[2] history=[1,1]\n concentrated F2=-1 nodes=[6] history=[2,1]\nend\n"
    "active-fields\n active elements=[1-3]\n multi_node=[4,3]\n hinge=[0,1] elements=[2]\n hinge=[1,0] elements=[3]\nend\n"
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";

class Stage : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.Path() / ("fesolver_stage_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
    fs::remove(path_);
  }
  void ReadAndAssign(const std::string& text) {
    std::ofstream(path_) << text;
    ASSERT_NO_THROW(ReadCommon(path_.c_str(), nullptr)) << Log().Errors();
    ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  }
  TTestFolder folder_;
  fs::path path_;
};

TEST_F(Stage, CodeNumbers) {
  ReadAndAssign(kStage);
  // Node 1 is held in x and in y by two support types.
  EXPECT_EQ(GetNodeByNumber(1)->ID, (std::vector<int>{-1, -1}));
  EXPECT_EQ(GetNodeByNumber(2)->ID, (std::vector<int>{0, 1}));
  // Node 3 (two unknowns) hands its numbers to its partner 4 (three); the rotation of 4 is new.
  EXPECT_EQ(GetNodeByNumber(3)->ID, (std::vector<int>{2, 3}));
  EXPECT_EQ(GetNodeByNumber(4)->ID, (std::vector<int>{2, 3, 4}));
  // Node 5 is hinged in both of its beams: no rotation.
  EXPECT_EQ(GetNodeByNumber(5)->ID, (std::vector<int>{5, 6, -3}));
  EXPECT_EQ(GetNodeByNumber(6)->ID, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(problem->num_equations, 10);
  EXPECT_EQ(GetElementByNumber(1)->LM, (std::vector<int>{-1, -1, 0, 1, 2, 3}));
  EXPECT_EQ(GetElementByNumber(2)->LM, (std::vector<int>{2, 3, 4, 5, 6, -3}));
  EXPECT_EQ(GetElementByNumber(3)->LM, (std::vector<int>{5, 6, -3, 7, 8, 9}));
  EXPECT_EQ(problem->fixed_nodes.size(), 1u);
  EXPECT_EQ(problem->forced_nodes.size(), 2u);
  EXPECT_EQ(problem->beam_elements.size(), 2u);
}

TEST_F(Stage, MultiNodeLookups) {
  ReadAndAssign(kStage);
  // The group [3, 4] is found by its first node directly and by its second node in the scan.
  const auto* group = GetMultiNodeByFirstNode(3);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(GetMultiNodeOfNode(3), group);
  EXPECT_EQ(GetMultiNodeOfNode(4), group);
  EXPECT_EQ(GetMultiNodeByFirstNode(4), nullptr);
  EXPECT_EQ(GetMultiNodeOfNode(2), nullptr);
  EXPECT_EQ(GetSubstituteNode(2), nullptr);
}

TEST_F(Stage, HistoriesOnACommonGrid) {
  ReadAndAssign(kStage);
  EXPECT_EQ(problem->interval_times, (std::vector<double>{0.000001, 1, 2}));
  const auto& h = auxiliary->load_histories;
  ASSERT_EQ(h.size(), 3u);
  EXPECT_NEAR(h[1].interval[0].second, 0.000001, 1e-15);
  EXPECT_EQ(h[1].interval[1].second, 1);
  EXPECT_EQ(h[1].interval[2].second, 1);
  EXPECT_EQ(h[2].interval[1].second, 0.5);
  EXPECT_EQ(h[2].interval[2].second, 1);
}

TEST_F(Stage, SharedTimesAndLoadFractions) {
  std::string text = kStage;
  text.replace(text.find("history=[1,1]"), 13, "history=[1,1,3,2]");
  text.replace(text.find("history=[2,1]"), 13, "history=[1,5,3,7]");
  ReadAndAssign(text);
  // Both histories have the same times: their points are the grid, the default copies history 1.
  EXPECT_EQ(problem->interval_times, (std::vector<double>{1, 3}));
  problem->time_increment = 0.25;
  problem->current_interval = 0;
  GetNewLoadFraction();
  EXPECT_DOUBLE_EQ(auxiliary->load_histories[1].factor, 0.25);
  problem->current_interval = 1;
  GetNewLoadFraction();
  EXPECT_DOUBLE_EQ(auxiliary->load_histories[1].factor, 0.125);
  EXPECT_DOUBLE_EQ(auxiliary->load_histories[2].factor, 0.25);
  problem->solution_method = 0;  // arc length scales the whole load instead
  GetNewLoadFraction();
  EXPECT_EQ(auxiliary->load_histories[2].factor, 1);
}

}  // namespace
}  // namespace velt::fesolver
