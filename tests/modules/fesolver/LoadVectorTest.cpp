// The step's load vector of hand-written stage files: nodal forces, element loads through their
// type's routine, and an excavation applying its fraction of the removed elements' unloading; the
// excavation's restart piece; the unit-cell load cases and the periodic pairs of a cell's
// boundary; the crack list of the stage activation.

#include "RunContext.h"
#include "TestFolder.h"
#include "SolverMain.h"
#include "elements/misc/ElemLoad.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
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

// Stands in for the triangle's own routine: unloading gives rho times (j + 1), any other load
// kind 100 times the kind plus j.
void MarkedForces(Element& e) {
  // The position j is part of each value, so a force put into the wrong equation shows in the sum.
  // Kind 2 gives 200 to 205 for a triangle's six entries; unloading with rho 20 gives 20, 40, up
  // to 120.
  for (size_t j = 0; j < e.eq_force.size(); ++j)
    e.eq_force[j] = problem->load_type == 9 ? e.unloading->value * static_cast<double>(j + 1)
                                            : problem->load_type * 100.0 + static_cast<double>(j);
}

// The K0 stage below searches this text for "Edef=10000" and replaces it, and the unit cell refers
// to "Clay1" and "Pevne" by name, so these words must stay as they are.
const char kMaterials[] =
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\nend\n"
    "constrainttypes\n type=Pevne fixed t1=c t2=c\nend\n";
const char kParameters[] =
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";

// Triangle 1 is the stage; triangle 2 shares its edge 2-3 and is excavated with triangle 3,
// which no longer touches the stage.
std::string ExcavationStage(const std::string& excavation_line, const std::string& active_extra = "",
                            const std::string& element_loads = "") {
  // Only element 1 is active, so nodes 1 to 3 carry the equations 0 to 5 and node 4 gets none.
  // active_extra and element_loads are pasted in as whole lines and must end with a newline;
  // excavation_line gets its newline here.
  return std::string("problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n") +
         "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\n 5 x=5 y=0 z=0\n"
         " 6 x=6 y=0 z=0\n 7 x=5 y=1 z=0\nend\n"
         "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\n 3 nodes=[5,6,7] faces=[]\nend\n"
         "elemtypes\n type=T3s_PlaneStrain elements=[1-3]\nend\n" +
         kMaterials + "materials\n \"Clay1\" elements=[1-3]\nend\nconstraints\nend\n" +
         "load-nodes\n concentrated F1=5 nodes=[2]\n concentrated F2=3 nodes=[1]\nend\n"
         "load-elements\n gravity rho=-20 elements=[1]\n" + element_loads + "end\n"
         "load-excavations\n" + excavation_line + "\nend\n"
         "active-fields\n active elements=[1]\n" + active_extra + "end\n" + kParameters;
}

// Each test writes one stage file, reads it into the global problem and auxiliary, and sets the
// stage up itself. Because these globals, the log and the element routines are shared by the whole
// program, TearDown puts them back for the next test.
class StageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps apart the files of test programs that run at the same time.
    path_ = folder_.Path() / ("fesolver_loads_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
    Log().SetEcho(false);
    // The routine is registered for the element type, not for one problem, so it stays in force
    // until TearDown replaces it with an empty set.
    SetElementOperations("T3s_PlaneStrain", {MarkedForces});
  }
  void TearDown() override {
    SetElementOperations("T3s_PlaneStrain", {});
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove(path_);
  }
  void Read(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadCommon opens it.
    std::ofstream(path_) << text;
    ASSERT_NO_THROW(ReadCommon(path_.c_str(), nullptr)) << Log().Errors();
  }
  // The message of a run that stops while the file is read and set up.
  std::string Stops(const std::string& text, const std::function<void()>& setup) {
    // One test may call this several times, so what the previous run left in the globals and in
    // the log goes first. The returned text then holds the messages of this run alone.
    std::ofstream(path_) << text;
    FreeProblem();
    FreeAuxiliary();
    Log().Clear();
    EXPECT_THROW(
        {
          ReadCommon(path_.c_str(), nullptr);
          setup();
        },
        RunStop);
    return Log().Errors();
  }
  TTestFolder folder_;
  fs::path path_;
};

// Follows one excavation from the input line to F: the elements it keeps, their equation numbers,
// the factor applied to their forces, and what a repeated assembly changes.
TEST_F(StageFile, LoadVectorWithAnExcavationFraction) {
  Read(ExcavationStage(" 1 fraction=0.5 rho=20 elements=[2-3] history=[1,0.8]"));
  ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  // The excavation keeps only the triangle that still touches the stage.
  ASSERT_EQ(auxiliary->excavations.size(), 1u);
  // x refers into the excavation list, so it is valid only until that list is cleared further
  // down.
  const Excavation& x = auxiliary->excavations[0];
  ASSERT_EQ(x.elements.size(), 1u);
  EXPECT_EQ(x.elements[0].number, 2);
  // The element's nodes are 2, 4 and 3. Nodes 2 and 3 have the stage's equations 2, 3 and 4, 5;
  // node 4 lies outside the stage, and its negative entries receive no force.
  EXPECT_EQ(GetElementByNumber(2)->LM, (std::vector<int>{2, 3, -2, -2, 4, 5}));

  // No time step is run here, so the history factors are set by hand before the assembly.
  for (LoadHistory& h : auxiliary->load_histories) h.factor = 1;
  auxiliary->load_histories[x.history].factor = 0.8;
  // F starts at 99 to show that the assembly overwrites it. F_ext starts at zero because the
  // assembly adds to it.
  std::vector<double> F(6, 99), F_ext(6, 0);
  GetGlobalForceVector(F.data(), F_ext.data());
  // Factor of the excavation 0.8 * 0.5; gravity 200 + j at the triangle's equations.
  const double f = 0.4 * 20;
  // With f = 8 the third entry is 5 + 202 + 8 = 215: the nodal force on node 2, gravity at j = 2,
  // and the excavation's first value. The multipliers 3 and 4 do not appear because they belong to
  // node 4, which has no equations.
  const std::vector<double> expected{200, 3 + 201, 5 + 202 + f * 1, 203 + f * 2, 204 + f * 5, 205 + f * 6};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(F[i], expected[i], 1e-12) << i;
  // The element keeps its forces unscaled and complete, with the entries of node 4; the factor 0.4
  // enters only on the way into F.
  EXPECT_EQ(x.elements[0].eq_force, (std::vector<double>{20, 40, 60, 80, 100, 120}));

  // A second assembly gives the same F and adds the external part to F_ext again.
  GetGlobalForceVector(F.data(), F_ext.data());
  // An unchanged F shows that the element forces are not piled up from call to call and that
  // assembling alone does not use up any of the excavation's fraction.
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(F[i], expected[i], 1e-12);
    EXPECT_NEAR(F_ext[i], 2 * expected[i], 1e-12);
  }

  // Axisymmetric nodal forces act on the circle 2 pi x: nothing on the axis.
  problem->model = 3;
  // With gravity and the excavation gone, the nodal forces are all that is left in F.
  problem->gravity_elements.clear();
  auxiliary->excavations.clear();
  GetGlobalForceVector(F.data(), F_ext.data());
  // Node 2 lies at x = 1, so its force 5 becomes 10 pi. Node 1 lies at x = 0, so its force 3 in
  // equation 1 vanishes exactly.
  EXPECT_NEAR(F[2], 5 * 2 * M_PI * 1, 1e-12);
  EXPECT_EQ(F[1], 0);
}

// Triangle 3 shares no node with the stage, so it drops out of both the unloading list and the
// excavation, which is left with no elements at all.
TEST_F(StageFile, UnloadedElementsReachOnlyTheStagesNodes) {
  Read(ExcavationStage(" 1 rho=20 elements=[3]", "", " elementunloading rho=18 elements=[2,3]\n"));
  ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  ASSERT_EQ(problem->unloaded_elements.size(), 1u);
  EXPECT_EQ(problem->unloaded_elements[0]->number, 2);
  EXPECT_EQ(GetElementByNumber(2)->LM, (std::vector<int>{2, 3, -2, -2, 4, 5}));
  EXPECT_TRUE(auxiliary->excavations[0].elements.empty());
  for (LoadHistory& h : auxiliary->load_histories) h.factor = 1;
  // Gravity and nodal forces are taken out so that F holds the unloading alone.
  problem->gravity_elements.clear();
  problem->forced_nodes.clear();
  std::vector<double> F(6), F_ext(6);
  GetGlobalForceVector(F.data(), F_ext.data());
  // rho 18 times (j + 1) at the positions 0, 1, 4 and 5 of triangle 2 gives 18, 36, 90 and 108.
  // Positions 2 and 3 belong to node 4 and are dropped; equations 0 and 1 belong to node 1, which
  // the triangle does not have.
  EXPECT_EQ(F, (std::vector<double>{0, 0, 18, 36, 90, 108}));
  EXPECT_EQ(F_ext, F);
}

TEST_F(StageFile, ExcavationRestartPiece) {
  Read(ExcavationStage(" 4 fraction=0.5 rho=20 elements=[2]"));
  ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  for (LoadHistory& h : auxiliary->load_histories) h.factor = 1;
  std::vector<double> F(6), F_ext(6);
  // The assembly fills the element forces that the restart piece has to carry, so it comes before
  // the writing.
  GetGlobalForceVector(F.data(), F_ext.data());

  Excavation& x = auxiliary->excavations[0];
  ByteWriter out;
  WriteExcavation(x, out);
  const std::string bytes = out.Bytes();
  // Returns the position reached, so comparing it with the size shows that the reader consumes
  // exactly what the writer produced.
  auto read = [](Excavation& into, const std::string& b, std::size_t size) {
    std::size_t pos = 0;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(b.data()), size, pos);
    ReadExcavation(into, in);
    return pos;
  };
  Excavation back;
  EXPECT_EQ(read(back, bytes, bytes.size()), bytes.size());
  EXPECT_EQ(back.number, 4);
  // The fraction 0.5 is still unused: the remaining part changes with AdvanceExcavations, which
  // has not been called yet.
  EXPECT_EQ(back.remaining, 1.0);
  EXPECT_EQ(back.restored, 1);
  ASSERT_EQ(back.elements.size(), 1u);
  EXPECT_EQ(back.elements[0].rho, 20);
  EXPECT_EQ(back.elements[0].updated_nodes, (std::vector<int>{2, 4, 3}));
  EXPECT_EQ(back.elements[0].eq_force, x.elements[0].eq_force);

  // A piece cut short, or naming more nodes than its element has, is a reading error.
  EXPECT_THROW(read(back, bytes, bytes.size() - 1), RunStop);
  std::string more = bytes;
  const std::int32_t four = 4;
  // The offset is 28 bytes into the layout that WriteExcavation produces. A field added or resized
  // ahead of the node count moves it, and this sum has to follow.
  std::memcpy(more.data() + 4 + 8 + 4 + 4 + 8, &four, 4);  // the node count of element 2
  EXPECT_THROW(read(back, more, more.size()), RunStop);

  // Two fractions of one half use the excavation up: it is no longer carried on.
  EXPECT_EQ(AdvanceExcavations(), 1);
  // The first call leaves 1 - 0.5 = 0.5, so one excavation is still carried on; the second leaves
  // exactly 0 and none. A used-up excavation then writes no bytes.
  EXPECT_EQ(AdvanceExcavations(), 0);
  ByteWriter none;
  WriteExcavation(x, none);
  EXPECT_TRUE(none.Bytes().empty());
}

// Each line breaks one rule only, so the message found belongs to that rule.
TEST_F(StageFile, ExcavationAndCrackLinesThatStop) {
  const auto assign = [] { AssignStage(); };
  EXPECT_NE(Stops(ExcavationStage(" 1 rho=20 nodes=[2]"), assign)
                .find("Function ReadLoadExcavations() : keyword \"elements\" expected instead of \"nodes\" "),
            std::string::npos);
  // The list holds pairs of a face and a position on it, so five values leave the last face
  // without a position.
  EXPECT_NE(Stops(ExcavationStage(" 1 rho=20 elements=[2]", " crack_faces=[1,0,2,0.5,3]\n"), assign)
                .find("Function ReadSolutionParameters() : num_crack_faces must be even "),
            std::string::npos);
  // The four values form two complete pairs, so the list is accepted and the unknown material name
  // is what stops the run.
  EXPECT_NE(Stops(ExcavationStage(" 1 rho=20 elements=[2]", " crack_faces=[1,0,2,1] materials \"Nothing\"\n"), assign)
                .find("Function GetMaterialByName () : cannot find material \"Nothing\" "),
            std::string::npos);
}

// Positions 0 and 1 are moved just inside the face, to 0.000001 and 0.999999, while 0.25 stays as
// given. Six values make three faces.
TEST_F(StageFile, CrackListPositionsStayInsideTheirFaces) {
  Read(ExcavationStage(" 1 rho=20 elements=[2]", " crack_path=[11,0,12,0.25,13,1]\n"));
  EXPECT_EQ(auxiliary->num_crack_faces, 3);
  EXPECT_EQ(auxiliary->crack_path, 1);
  EXPECT_EQ(auxiliary->icrack_face_ids, (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(auxiliary->icrack_pos, (std::vector<double>{0.000001, 0.25, 0.999999}));
}

// Gives an interface point the node's number in both components.
void NumberTraction(Element&, Node& node, IntPoint& point) {
  // The values are added, not assigned, so the point collects the sum over its nodes, and resizing
  // keeps what an earlier node added. The mean is formed outside this routine.
  point.stress.resize(2);
  point.stress[0] += node.number;
  point.stress[1] += 10.0 * node.number;
}

TEST_F(StageFile, NewInterfacesTakeTheMeanTractionOfTheirNodes) {
  SetInterfaceInitialTractions("C4n2D", NumberTraction);
  // Nodes 2 and 4 coincide at (1, 0), nodes 3 and 5 at (1, 1), and contact element 3 lies between
  // the two triangles. The beams 4 and 5 end on nodes 2 and 4, one on each side of the contact.
  const std::string text =
      "problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
      "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=1 y=1 z=0\n 4 x=1 y=0 z=0\n 5 x=1 y=1 z=0\n"
      " 6 x=2 y=0 z=0\n 7 x=1 y=-1 z=0\n 8 x=1 y=-1 z=0\nend\n"
      "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[4,6,5] faces=[]\n 3 nodes=[2,3,4,5] faces=[]\n"
      " 4 nodes=[2,7] faces=[]\n 5 nodes=[4,8] faces=[]\nend\n"
      "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\n type=C4n2D elements=[3]\n type=B2n2D elements=[4-5]\nend\n"
      "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\n type=Beam E=2e8 G=8e7 A=0.01 Iz=1e-4\nend\n"
      "constrainttypes\nend\n"
      "materials\n \"Clay1\" elements=[1-3]\n \"Beam\" elements=[4-5]\nend\nconstraints\nend\n"
      "active-fields\n active elements=[1-5]\n new_contact_elements=[3]\nend\n" + std::string(kParameters);
  Read(text);
  ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  // The registration belongs to the element type and TearDown does not reset it, so it is taken
  // back here.
  SetInterfaceInitialTractions("C4n2D", nullptr);
  const Element& contact = *GetElementByNumber(3);
  ASSERT_EQ(contact.int_points.size(), 2u);
  // Point 0 belongs to nodes 2 and 4, both on beams: no traction. Point 1: nodes 3 and 5.
  EXPECT_EQ(contact.int_points[0].stress, (std::vector<double>{0, 0}));
  // (3 + 5) / 2 = 4 and (30 + 50) / 2 = 40.
  EXPECT_EQ(contact.int_points[1].stress, (std::vector<double>{4, 40}));
}

TEST_F(StageFile, K0StageSetsTheGeostaticStressesThenWritesTheResults) {
  // Replaces the marked forces of SetUp. Load kinds other than 10 leave the element untouched.
  SetElementOperations("T3s_PlaneStrain", {[](Element& e) {
                         if (problem->load_type != 10) return;
                         // One value per displacement, two for each node: 1/3 at the first of each
                         // pair is the weight of the three nodes at the centroid.
                         const double N[6] = {1.0 / 3, 0, 1.0 / 3, 0, 1.0 / 3, 0};
                         for (IntPoint& point : e.int_points) K0GravityLoading(e, point, N);
                       }});
  std::string text = ExcavationStage(" 1 rho=20 elements=[3]");
  // Each count is the length of the text searched for and has to change with it.
  text.replace(text.find("2d standard"), 11, "2d standard k0_procedure");
  text.replace(text.find("Edef=10000"), 10, "Edef=10000 k0=0.4");
  text.replace(text.find("load-nodes\n"), 11, "load-nodes\n k0gravity stress=-10 nodes=[1,2]\n k0gravity stress=-40 nodes=[3]\n");
  // The file is only written here, not passed through Read, because SolverMain reads it itself.
  std::ofstream(path_) << text;
  std::vector<std::string> steps;
  std::vector<double> stress;
  Drivers().post_process = [&] { steps.push_back("PostProcess"); };
  Drivers().write_output = [&] {
    steps.push_back("WriteResults");
    // The stress is copied while the results are being written, so the checks below need nothing
    // from the problem after SolverMain has returned.
    stress = GetElementByNumber(1)->int_points.at(0).stress;
    EXPECT_EQ(problem->current_time, problem->timestep);
  };
  Drivers().write_restart = [&] { steps.push_back("WriteRestart"); };
  const std::int32_t result = SolverMain(path_.c_str(), nullptr, nullptr, nullptr);
  // The callbacks hold references to this test's local vectors, so they must be removed before the
  // test ends.
  ResetDrivers();
  EXPECT_EQ(result, 0) << Log().Errors();
  EXPECT_EQ(steps, (std::vector<std::string>{"PostProcess", "WriteResults", "WriteRestart"}));
  // sv = (-10 - 10 - 40) / 3 at the centroid, sh = K0 sv.
  ASSERT_EQ(stress.size(), 4u);
  // The components run xx, yy, xy, zz: the vertical stress is at index 1, and 0.4 times -20 gives
  // -8 at indices 0 and 3.
  EXPECT_NEAR(stress[1], -20, 1e-12);
  EXPECT_NEAR(stress[0], -8, 1e-12);
  EXPECT_NEAR(stress[3], -8, 1e-12);
  EXPECT_EQ(stress[2], 0);
}

// A square cell of 2 x 2, its boundary numbered counter-clockwise from the bottom-left corner
// (nodes 1 to 8), node 9 in the middle, eight triangles.
std::string CellStage(const std::string& periodics) {
  // The support on node 1 is the only constraint. The first load line has its own history and the
  // second has none, which covers both ways of giving a load case.
  return "problem description\n 2d unitcell strain periodics=" + periodics +
         " log_file=\"c.log\" avg_strain=\"a.txt\" avg_stress=\"s.txt\" restart_step=\"c.stp\"\nend\n"
         "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=2 y=0 z=0\n 4 x=2 y=1 z=0\n 5 x=2 y=2 z=0\n"
         " 6 x=1 y=2 z=0\n 7 x=0 y=2 z=0\n 8 x=0 y=1 z=0\n 9 x=1 y=1 z=0\nend\n"
         "elements\n 1 nodes=[1,2,9] faces=[]\n 2 nodes=[1,9,8] faces=[]\n 3 nodes=[2,3,4] faces=[]\n"
         " 4 nodes=[2,4,9] faces=[]\n 5 nodes=[9,4,5] faces=[]\n 6 nodes=[9,5,6] faces=[]\n"
         " 7 nodes=[8,9,6] faces=[]\n 8 nodes=[8,6,7] faces=[]\nend\n"
         "elemtypes\n type=T3s_PlaneStrain elements=[1-8]\nend\n" +
         std::string(kMaterials) + "materials\n \"Clay1\" elements=[1-8]\nend\n"
         "constraints\n \"Pevne\" nodes=[1]\nend\n"
         "loads\n exx=0.01 history=[1,1]\n sxy=2\nend\n" + kParameters;
}

TEST_F(StageFile, UnitCellPairsOppositeBoundaryNodes) {
  Read(CellStage("2"));
  ASSERT_NO_THROW(AssignCellStage()) << Log().Errors();
  auto numbers = [](const std::vector<Node*>& group) {
    std::vector<int> n;
    for (const Node* node : group) n.push_back(node->number);
    return n;
  };
  const auto& groups = auxiliary->multi_nodes;
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(numbers(groups[0]), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(numbers(groups[1]), (std::vector<int>{2, 6}));
  EXPECT_EQ(numbers(groups[2]), (std::vector<int>{4, 8}));
  // The corners share the support of node 1; opposite nodes share their unknowns.
  for (int corner : {1, 3, 5, 7}) EXPECT_EQ(GetNodeByNumber(corner)->ID, (std::vector<int>{-1, -1})) << corner;
  EXPECT_EQ(GetNodeByNumber(6)->ID, GetNodeByNumber(2)->ID);
  EXPECT_EQ(GetNodeByNumber(8)->ID, GetNodeByNumber(4)->ID);
  // Two unknowns each for the pair 2 and 6, the pair 4 and 8, and the free middle node 9; the
  // supported corners add none.
  EXPECT_EQ(problem->num_equations, 6);

  // The load cases: prescribed strains (flags 1) with their histories.
  ASSERT_EQ(problem->loadcases.size(), 2u);
  const LoadCase& a = problem->loadcases[0];
  const LoadCase& b = problem->loadcases[1];
  EXPECT_EQ(a.strain[0], 0.01);
  EXPECT_EQ(auxiliary->load_histories[a.history].interval.back(), (std::pair<double, double>{1, 1}));
  EXPECT_EQ(b.stress[2], 2);
  // A load line without a history gets history 0.
  EXPECT_EQ(b.history, 0);
  // The line gives exx alone, yet all six flags are set.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(a.flags[i], 1);
}

// The cell has two edges on each side and accepts the value 2 in the test above; these values must
// stop with a message that repeats the number given.
TEST_F(StageFile, PeriodicsThatDoNotFitTheCellStop) {
  const auto assign = [] { AssignCellStage(); };
  for (const char* count : {"1", "3", "0", "7"})
    EXPECT_NE(Stops(CellStage(count), assign)
                  .find(std::string("AssignMultiNodesBySymmetry() : periodics ") + count +
                        " does not fit the boundary of the cell "),
              std::string::npos)
        << count;
}

TEST(SymmetricPairs, OnlyPlaneCells) {
  Log().Clear();
  Log().SetEcho(false);
  // No stage file is read and the fixture is not used, so the globals are allocated and freed by
  // hand.
  AllocateProblem();
  AllocateAuxiliary();
  problem->model = 6;
  EXPECT_THROW(AssignMultiNodesBySymmetry(), RunStop);
  EXPECT_NE(Log().Errors().find("AssignMultiNodesBySymmetry() : only model 6 supported "), std::string::npos);
  FreeProblem();
  FreeAuxiliary();
  Log().SetEcho(true);
}

}  // namespace
}  // namespace velt::fesolver
