// The nodal measures of post-processing checked against closed forms, and the output file, log,
// iteration log and restart file of a hand-built small model compared with hand-written text and
// bytes; the K0 stage run end to end, with its horizontal stress K0 times the vertical one in the
// output.

#include "RunContext.h"
#include "SolverMain.h"
#include "elements/misc/ElemLoad.h"
#include "prepost/OutputFile.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "prepost/Stage.h"
#include "problem/PostProcess.h"
#include "share/Binary.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that restart bytes arrive unchanged. A file that cannot be opened gives
// an empty string, so two absent files would compare equal; check existence first where that
// matters.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- Post-processing: the measures of one node ----------------------------------------------

struct MeasureCase {
  // The count n selects the component order: with 4 it is xx, yy, xy, zz, and with 6 the normal
  // stresses come first and the shears last. That is why tau stands at index 2 in the plane case
  // and at index 5 in the solid one.
  const char* name;
  int n;
  std::vector<double> stress;
  double mean, equivalent;
};

TEST(PostProcessMeasures, StressMeasuresMatchClosedForms) {
  const double tau = 10;
  const MeasureCase cases[] = {
      // Uniaxial 3 in xx: mean 1, von Mises 3, in both forms.
      {"uniaxial plane", 4, {3, 0, 0, 0}, 1, 3},
      {"uniaxial solid", 6, {3, 0, 0, 0, 0, 0}, 1, 3},
      // Pure shear: von Mises sqrt(3) tau.
      {"shear plane", 4, {0, 0, tau, 0}, 0, std::sqrt(3.0) * tau},
      {"shear solid", 6, {0, 0, 0, 0, 0, tau}, 0, std::sqrt(3.0) * tau},
      // Principal (-10, -20, -5): sqrt(((10)^2 + (15)^2 + (5)^2) / 2).
      {"triaxial plane", 4, {-10, -20, 0, -5}, -35.0 / 3, std::sqrt(175.0)},
  };
  for (const MeasureCase& c : cases) {
    Node node;
    // InitSmoothed comes first because it prepares the node for field type 1, stress, with n
    // components; the values are then put in place directly, without any smoothing from elements.
    InitSmoothed(node, 1, c.n);
    node.smoothed.stress = c.stress;
    FinishNodalStresses(node, c.n);
    EXPECT_NEAR(node.smoothed.mean_stress, c.mean, 1e-12) << c.name;
    EXPECT_NEAR(node.smoothed.equivalent_stress, c.equivalent, 1e-12) << c.name;
  }
}

TEST(PostProcessMeasures, StrainMeasuresAndPrincipalValues) {
  Node node;
  InitSmoothed(node, 0, 4);
  node.smoothed.strain = {0.009, 0, 0, 0};
  FinishNodalStrains(node, 4);
  EXPECT_NEAR(node.smoothed.volumetric_strain, 0.001, 1e-15);
  // Here 0.009 squared is 8.1e-5, two thirds of it 5.4e-5, and the root 7.348e-3, the number that
  // the output file test expects in its equivalent strain rows.
  EXPECT_NEAR(node.smoothed.equivalent_strain, std::sqrt(2.0 / 3.0 * 0.000081), 1e-15);
  EXPECT_NEAR(node.smoothed.strain_princ[0], 0.009, 1e-15);
  EXPECT_NEAR(node.smoothed.strain_princ[1], 0, 1e-15);

  // Engineering shear gamma: principal strains +-gamma/2 at 45 degrees.
  node.smoothed.strain = {0, 0, 0.004, 0};
  FinishNodalStrains(node, 4);
  EXPECT_NEAR(node.smoothed.strain_princ[0], 0.002, 1e-15);
  EXPECT_NEAR(node.smoothed.strain_princ[1], -0.002, 1e-15);
  // The angle is kept in radians on the node, while the output file lists principal directions in
  // degrees, such as 45 for pure shear.
  EXPECT_NEAR(node.smoothed.strain_angle, M_PI / 4, 1e-12);

  // Plastic strain (0.003, -0.003, 0, 0): sqrt(2/3 (9e-6 + 9e-6)).
  InitSmoothed(node, 2, 4);
  // Field type 2 has its own vector and its own finishing call. The sum of squares is 1.8e-5, two
  // thirds of it 1.2e-5, and the root about 3.464e-3.
  node.smoothed.strain_pl = {0.003, -0.003, 0, 0};
  FinishNodalPlasticStrains(node, 4);
  EXPECT_NEAR(node.smoothed.equivalent_plastic_strain, std::sqrt(2.0 / 3.0 * 18e-6), 1e-15);
}

TEST(PostProcessMeasures, UnknownFieldStopsAndOneDimensionalModelDoesNothing) {
  AllocateProblem();
  AllocateAuxiliary();
  Log().SetEcho(false);
  // SetFieldType takes a position in output_fields, not a type, so index 0 picks the 7 stored here
  // and has to stop the run.
  problem->output_fields = {7};
  EXPECT_THROW(SetFieldType(0), RunStop);
  EXPECT_NE(Log().Errors().find("Error during smoothing: unknown field type 7"), std::string::npos);
  problem->model = 2;
  // The unknown field 7 is still in the list, so PostProcess would stop if it got as far as
  // choosing a field. Not throwing shows that it returns early for this model.
  EXPECT_NO_THROW(PostProcess());
  FreeProblem();
  FreeAuxiliary();
  Log().SetEcho(true);
}

// ---- Multi-node averaging -------------------------------------------------------------------

class MultiNode : public ::testing::Test {
 protected:
  void SetUp() override {
    AllocateProblem();
    AllocateAuxiliary();
    // The single entry makes index 0 mean stress, which is the argument the averaging calls below
    // pass.
    problem->output_fields = {1};
    // The nodes get their final number here, before their addresses are taken for the group;
    // growing the vector later would leave those pointers dangling.
    auxiliary->nodes.resize(2);
    materials_[0].name = "A";
    materials_[1].name = "B";
    for (int i = 0; i < 2; ++i) {
      Node& n = auxiliary->nodes[i];
      n.number = i + 1;
      n.flags = kNodeActive;
      InitSmoothed(n, 1, 4);
      n.smoothed.stress = {10.0 * (i + 1), 0, 0, 0};
      // The mean stresses 2 and 4 are deliberately not a third of the xx stresses 10 and 20, so
      // that averaging them can be told from recomputing them.
      n.smoothed.mean_stress = 2.0 * (i + 1);
      elements_[i].material = &materials_[i];
      // Each node hangs on one element with a material of its own, so the two sides differ in
      // material until a test points both elements to the same one.
      n.attached_elements = {&elements_[i]};
    }
    auxiliary->multi_nodes = {{&auxiliary->nodes[0], &auxiliary->nodes[1]}};
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
  }
  double Sxx(int i) const { return auxiliary->nodes[i].smoothed.stress[0]; }
  Material materials_[2];
  Element elements_[2];
};

TEST_F(MultiNode, CoincidentNodesReportTheirMean) {
  AverageMultiNodeValues(0);
  EXPECT_EQ(Sxx(0), 15);
  EXPECT_EQ(Sxx(1), 15);
  // (2 + 4) / 2 is 3. Recomputing the measure from the averaged stress of 15 would give 5, so the
  // derived measures must be averaged themselves.
  EXPECT_EQ(auxiliary->nodes[1].smoothed.mean_stress, 3);
}

TEST_F(MultiNode, OnlyActiveNodesCountAndAGroupWithoutOneKeepsItsValues) {
  auxiliary->nodes[1].flags = 0;
  // With one active node the sum is 10 and the divisor 1, and the result goes to both members of
  // the group.
  AverageMultiNodeValues(0);
  EXPECT_EQ(Sxx(0), 10);
  EXPECT_EQ(Sxx(1), 10);  // the inactive node takes the active one's value
  auxiliary->nodes[0].flags = 0;
  // The first call left both nodes at 10, so node 2 gets its 20 back; otherwise an unwanted
  // averaging could not be seen in the checks that follow.
  auxiliary->nodes[1].smoothed.stress[0] = 20;
  AverageMultiNodeValues(0);
  EXPECT_EQ(Sxx(0), 10);
  EXPECT_EQ(Sxx(1), 20);
  // With no active member the divisor would be zero and the result NaN, so such a group has to be
  // skipped.
  EXPECT_FALSE(std::isnan(auxiliary->nodes[0].smoothed.mean_stress));
}

TEST_F(MultiNode, SameMaterialAveragingKeepsEachSideApart) {
  AverageMultiNodeValuesSameMaterial(0);
  EXPECT_EQ(Sxx(0), 10);
  EXPECT_EQ(Sxx(1), 20);
  // Now both elements share the first material, so the nodes fall into one material group and take
  // the mean 15 of 10 and 20.
  elements_[1].material = &materials_[0];
  AverageMultiNodeValuesSameMaterial(0);
  EXPECT_EQ(Sxx(0), 15);
  EXPECT_EQ(Sxx(1), 15);
}

// ---- Beam orientation -----------------------------------------------------------------------

TEST(BeamTransformation, OrientationSignAndRotation) {
  // The sign follows the x direction, and y decides for a vertical beam: (1, -1) still gives 1,
  // while (0, -1) gives -1.
  struct Case {
    double x2, y2;
    int sign;
  } cases[] = {{1, 0, 1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, -1}, {1, -1, 1}};
  for (const Case& c : cases) {
    Node a, b;
    // Node a keeps its default coordinates, which the expected values take as the origin, so b
    // alone sets length and direction.
    b.x = c.x2;
    b.y = c.y2;
    Element e;
    e.node = {&a, &b};
    double T[36];
    EXPECT_EQ(BeamTransformationMatrix(e, T, 0), c.sign) << c.x2 << "," << c.y2;
    const double L = std::hypot(c.x2, c.y2);
    // Both node blocks rotate by the beam's direction.
    for (int b0 : {0, 3}) {
      // T is a 6 by 6 matrix stored by rows, with one 3 by 3 block per node at offsets 0 and 3.
      // For (1, -1) the length is 1.4142, so the first row starts 0.7071, -0.7071 and the second
      // 0.7071. The rotational degree of freedom keeps its factor 1.
      EXPECT_NEAR(T[b0 * 6 + b0], c.x2 / L, 1e-15);
      EXPECT_NEAR(T[b0 * 6 + b0 + 1], c.y2 / L, 1e-15);
      EXPECT_NEAR(T[(b0 + 1) * 6 + b0], -c.y2 / L, 1e-15);
      EXPECT_EQ(T[(b0 + 2) * 6 + b0 + 2], 1.0);
    }
  }
}

// ---- The output file of a small model --------------------------------------------------------

class ResultFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number in the name keeps test processes that run side by side out of each
    // other's files. Within one process the tests reuse the directory, since TearDown removes it.
    dir_ = fs::temp_directory_path() / ("fesolver_results_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Log().Clear();
    Log().SetEcho(false);
  }
  void TearDown() override {
    // The streams are closed first, because they belong to files in the directory that is removed
    // at the end.
    CloseOutputStreams();
    FreeProblem();
    FreeAuxiliary();
    ResetDrivers();
    // Takes back the operations that the K0 stage test registers under this name; the registration
    // is not part of the fixture and would otherwise carry over into later tests.
    SetElementOperations("T3s_PlaneStrain", {});
    Log().SetEcho(true);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// Two triangles, a beam along their top edge and an interface under their bottom edge, which
// lies on two supported nodes; a spring at node 4 and an anchor across the square from node 1 to
// node 4.
const char kModel[] =
    "problem description\n 2d standard restart_out=\"m.rst\" restart_step=\"m.stp\" log_file=\"m.log\" "
    "iter_file=\"m.itr\"\nend\n"
    "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\n 5 x=0 y=0 z=0\n 6 x=1 y=0 z=0\nend\n"
    "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\n 3 nodes=[3,4] faces=[]\n"
    " 4 nodes=[5,6,2,1] faces=[]\nend\n"
    "freenodes\n 1 x=0 y=0 node=[1]\n 2 x=1 y=1 node=[4]\nend\nfreeelements\n 1 freenodes=[1,2] anchor\nend\n"
    "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\n type=B2n2D elements=[3]\n type=C4n2D elements=[4]\n"
    " type=A2D freeelements=[1]\nend\n"
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\n type=Beam E=2e8 G=8e7 A=0.01 Iz=1e-4\n"
    " type=Skluz contact_mc tc11=1000 tc22=2000 c_in=10 phi_in=30 psi=0\n type=Tyc E=2e8 A=0.001 Rt=100\nend\n"
    "constrainttypes\n type=Kloub fixed t1=c t2=c\n type=Pero spring s1=100 s2=50\nend\n"
    "materials\n \"Clay1\" elements=[1,2]\n \"Beam\" elements=[3]\n \"Skluz\" elements=[4]\n \"Tyc\" freeelements=[1]\nend\n"
    "constraints\n \"Kloub\" nodes=[5,6]\n \"Pero\" nodes=[4]\nend\n"
    "active-fields\n active elements=[1-4]\n active freeelements=[1]\nend\n"
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
    "output-fields\n stress\n strain\nend\n";

TEST_F(ResultFiles, SmallModelWritesTheHandWrittenOutputAndSummary) {
  const fs::path input = dir_ / "m.in", output = dir_ / "m.out";
  // The temporary stream closes at the end of the statement, so the text is complete on disk
  // before ReadCommon opens it.
  std::ofstream(input) << kModel;
  ASSERT_NO_THROW(ReadCommon(input.c_str(), output.c_str())) << Log().Errors();
  ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  Problem& p = *problem;
  p.current_time = 0.5;
  // Nodes 3 and 4 have a third value, the rotation that the beam gives them. The displacement of
  // node 4 also fixes the spring forces: 100 times 0.005 is 0.5 and 50 times 0.006 is 0.3.
  const std::vector<double> u[] = {{0.001, -0.002}, {0.003, 0}, {0, -0.004, 0.01}, {0.005, 0.006, 0.1}};
  for (int i = 0; i < 4; ++i) GetNodeByNumber(i + 1)->u = u[i];
  for (Node* n : p.nodes) {
    // Both requested fields are prepared and filled by hand for all six nodes. The nodal lists
    // still end at node 4, since nodes 5 and 6 belong to the interface alone.
    InitSmoothed(*n, 1, 4);
    InitSmoothed(*n, 0, 4);
    n->smoothed.stress = n->number == 2 ? std::vector<double>{0, 0, 10, 0} : std::vector<double>{-10, -20, 0, -5};
    n->smoothed.strain = {0.009, 0, 0, 0};
    FinishNodalStresses(*n, 4);
    FinishNodalStrains(*n, 4);
  }
  // Six different values show which signs turn at each end: node 3 is listed with -1, 2, -3 and
  // node 4 with 4, -5, 6.
  GetElementByNumber(3)->R = {1, 2, 3, 4, 5, 6};
  Element& contact = *GetElementByNumber(4);
  // The two interface points are listed against nodes 5 and 6 in this order. The at() call throws
  // if setup made fewer points than the test needs.
  contact.int_points.at(0).stress = {1.5, -2.5};
  contact.int_points.at(1).stress = {3.5, -4.5};
  // A working anchor: its axial stress and both flags go out, the active one is not carried on.
  FreeElement& anchor = *GetFreeElementByNumber(1);
  ASSERT_EQ(anchor.int_points.size(), 1u);
  anchor.int_points[0].stress = {12.5};
  anchor.flags = kFreeAnchor | kFreeWorking | kFreeActive;
  // The forces at the two supported nodes are what the reaction block lists, so they are set
  // directly in place of a solution.
  GetNodeByNumber(5)->force[0] = 7;
  GetNodeByNumber(5)->force[1] = 8;
  GetNodeByNumber(6)->force[0] = -9;
  GetNodeByNumber(6)->force[1] = 0.25;
  ASSERT_NO_THROW(WriteResults()) << Log().Errors();
  // Closing flushes the buffered text; reading the files before this could find them incomplete.
  CloseOutputStreams();

  // Stresses (-10, -20, 0, -5): principal -10, -20, -5 at 0 degrees, mean -35/3, von Mises
  // sqrt(175); node 2 in pure shear 10: principal +-10 at 45 degrees, von Mises sqrt(300).
  // Strain (0.009, 0, 0, 0): volumetric 0.001, equivalent sqrt(2/3 0.000081).
  const char* plain = " -1.000000e+01 -2.000000e+01 -5.000000e+00 0.000000e+00\n";
  // Rows open with a running count and then the node number, which differ in the beam rows 1 3 and
  // 2 4. A principal row holds the two in-plane values, the out-of-plane value and the angle in
  // degrees.
  const std::string expected = std::string(
      "CURRENT LOAD FRACTION = 0.500000\n"
      "NODAL DISPLACEMENTS\n"
      "1 1 1.000000e-03 -2.000000e-03\n"
      "2 2 3.000000e-03 0.000000e+00\n"
      "3 3 0.000000e+00 -4.000000e-03\n"
      "4 4 5.000000e-03 6.000000e-03\n"
      "NODAL STRESSES\n"
      "1 1 -1.000000e+01 -2.000000e+01 0.000000e+00 -5.000000e+00\n"
      "2 2 0.000000e+00 0.000000e+00 1.000000e+01 0.000000e+00\n"
      "3 3 -1.000000e+01 -2.000000e+01 0.000000e+00 -5.000000e+00\n"
      "4 4 -1.000000e+01 -2.000000e+01 0.000000e+00 -5.000000e+00\n"
      "NODAL PRINCIPAL STRESSES\n") +
      "1 1" + plain + "2 2 1.000000e+01 -1.000000e+01 0.000000e+00 4.500000e+01\n" + "3 3" + plain + "4 4" + plain +
      "NODAL MEAN STRESSES\n"
      "1 1 -1.166667e+01\n2 2 0.000000e+00\n3 3 -1.166667e+01\n4 4 -1.166667e+01\n"
      "NODAL EQUIVALENT STRESSES\n"
      "1 1 1.322876e+01\n2 2 1.732051e+01\n3 3 1.322876e+01\n4 4 1.322876e+01\n"
      "NODAL STRAINS\n"
      "1 1 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "2 2 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "3 3 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "4 4 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "NODAL PRINCIPAL STRAINS\n"
      "1 1 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "2 2 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "3 3 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "4 4 9.000000e-03 0.000000e+00 0.000000e+00 0.000000e+00\n"
      "NODAL VOLUMETRIC STRAINS\n"
      "1 1 1.000000e-03\n2 2 1.000000e-03\n3 3 1.000000e-03\n4 4 1.000000e-03\n"
      "NODAL EQUIVALENT STRAINS\n"
      "1 1 7.348469e-03\n2 2 7.348469e-03\n3 3 7.348469e-03\n4 4 7.348469e-03\n"
      // The beam points right: end forces as they stand, signs by end.
      "BEAM EQUIVALENT NODAL FORCES\n"
      "Beam number 3\n"
      "1 3 0.000000e+00 -4.000000e-03 -1.000000e+00 2.000000e+00 -3.000000e+00\n"
      "2 4 5.000000e-03 6.000000e-03 4.000000e+00 -5.000000e+00 6.000000e+00\n"
      "INTERFACE ELEMENT TRACTIONS\n"
      "Interface element number 4\n"
      "1 5 1.500000e+00 -2.500000e+00\n"
      "2 6 3.500000e+00 -4.500000e+00\n"
      "ANCHOR STRESS\n"
      "1 1.250000e+01 1 2\n"
      "PROP STRESS\n"
      "GEOREINFORCEMENT STRESS\n"
      "SPRING FORCES\n"
      "1 4 5.000000e-01 3.000000e-01\n"
      "REACTION FORCES\n"
      "1 5 7.000000e+00 8.000000e+00\n"
      "2 6 -9.000000e+00 2.500000e-01\n"
      "ERROR\n"
      "Error = 0\n";
  // The whole text is compared, so the order of the blocks counts, and so do the bare headings of
  // blocks without entries, such as props and georeinforcements.
  EXPECT_EQ(Slurp(output), expected);
  EXPECT_EQ(Slurp(dir_ / "m.log"),
            "\n\n ===== ANALYSIS SUMMARY ===== \n ****************************\n\n COMPUTATION SUCCESSFULLY COMPLETED \n");

  // The restart file: no excavations, free nodes, free elements or sets; then every node (its
  // DOFs, displacements and smoothed stress) and every element (its law's layout per point, Rp).
  ASSERT_NO_THROW(WriteRestartFile()) << Log().Errors();
  // The expected bytes are put together value by value in file order, so any change to the restart
  // format has to be repeated here, and restart files written before it would no longer match.
  ByteWriter hand;
  hand.Int(0);  // no excavations
  hand.Int(2);  // the anchor's free nodes, each tied to its node by the unit matrix
  // One x serves for both coordinates because the free nodes lie at (0, 0) and (1, 1). The index
  // is the zero-based position of the tied node, so node 4 is stored as 3.
  for (const auto& [number, x, index] : {std::tuple{1, 0.0, 0}, std::tuple{2, 1.0, 3}}) {
    hand.Int(number);
    for (double v : {x, x, 0.0}) hand.Real(v);
    for (int v : {0, 0, index, 2, 2}) hand.Int(v);  // no master, tied to a node, two by two DOFs
    for (double v : {1.0, 0.0, 0.0, 1.0}) hand.Real(v);
  }
  hand.Int(1);  // the anchor: its free nodes, one point of one component, flags, then the point
  for (int v : {1, 2, 1, 2, 1, 1, kFreeAnchor | kFreeWorking, 1}) hand.Int(v);
  // The anchor's point is one strain, still zero, followed by the axial stress set above.
  for (double v : {0.0, 12.5}) hand.Real(v);
  hand.Int(0);
  hand.Int(0);  // no free element sets
  const std::vector<double> node_u[] = {u[0], u[1], u[2], u[3], {0, 0}, {0, 0}};
  for (int k = 0; k < 6; ++k) {
    // The number of values precedes them, 2 for most nodes and 3 for nodes 3 and 4, so a reader
    // with fewer degrees of freedom can step over the rest.
    hand.Int(static_cast<int>(node_u[k].size()));  // the beam's nodes carry a rotation
    for (double v : node_u[k]) hand.Real(v);
    // The smoothed part starts with the component count. The strains filled in above do not go
    // into the file, only the stresses.
    hand.Int(4);
    hand.Int(1);
    for (double v : k == 1 ? std::vector<double>{0, 0, 10, 0} : std::vector<double>{-10, -20, 0, -5}) hand.Real(v);
  }
  // Writes one element of law 1: the law code once, then for each point n strains, n stresses and
  // the state, and last Rp. A triangle takes 4 + 68 + 48 = 120 bytes. The reals are zero because
  // no load step has run, and the beam's end forces R are not among them.
  auto elastic_points = [&hand](int points, int n, int dofs) {
    hand.Int(1);
    for (int ip = 0; ip < points; ++ip) {
      for (int i = 0; i < 2 * n; ++i) hand.Real(0);
      hand.Int(0);
    }
    for (int j = 0; j < dofs; ++j) hand.Real(0);
  };
  elastic_points(1, 4, 6);  // the triangles
  elastic_points(1, 4, 6);
  elastic_points(2, 3, 6);  // the beam: N, M, Q at two points
  hand.Int(9);              // the interface: tractions and its contact state
  for (const std::vector<double>& traction : {std::vector<double>{1.5, -2.5}, std::vector<double>{3.5, -4.5}}) {
    for (double v : {0.0, 0.0, traction[0], traction[1]}) hand.Real(v);
    hand.Int(0);
    for (double v : {0.0, 0.0, 0.0}) hand.Real(v);  // H, λ, opening indicator
    hand.Int(8);                                    // never yielded, on the loading branch
    // The strength values follow the point's state: the cohesion 10 as entered, but the friction
    // angle in radians, so 30 degrees is stored as about 0.5236.
    for (double v : {10.0, 30 * kDegree, 0.0, 0.0, 0.0, 0.0}) hand.Real(v);
  }
  // Rp of the interface has eight entries, two for each of its four nodes.
  for (int j = 0; j < 8; ++j) hand.Real(0);
  const std::string restart = Slurp(dir_ / "m.rst");
  EXPECT_EQ(restart, hand.Bytes());

  // The next stage of the same model starts from it and, changing nothing, writes the same bytes.
  CloseOutputStreams();
  // The reference p and the elements fetched above end with the old problem; everything after this
  // looks its objects up again.
  FreeProblem();
  FreeAuxiliary();
  std::string next = kModel;
  // The 19 characters replaced are the whole restart_out setting. The new stage reads m.rst and
  // writes under another name, so the first file stays as it was.
  next.replace(next.find("restart_out=\"m.rst\""), 19, "restart_in=\"m.rst\" restart_out=\"m2.rst\"");
  std::ofstream(input) << next;
  ASSERT_NO_THROW(ReadCommon(input.c_str(), output.c_str())) << Log().Errors();
  ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  // No stress has been set since the model was read again, so these tractions can come only from
  // the restart file. Reals are stored in binary, which allows an exact comparison.
  EXPECT_EQ(GetElementByNumber(4)->int_points[1].stress, (std::vector<double>{3.5, -4.5}));
  ASSERT_NO_THROW(WriteRestartFile()) << Log().Errors();
  EXPECT_EQ(Slurp(dir_ / "m2.rst"), restart);
}

TEST_F(ResultFiles, StatusDecidesTheSummaryAndFieldBlocks) {
  // The mode chooses between load step and reduction factor wording for status 1. The status is
  // matched as a whole number, not bit by bit: 5, although it is 1 plus 4, gives the text for an
  // unknown error.
  struct Case {
    int mode, method, status;
    const char* summary;
  } cases[] = {
      {0, 1, 1, "\n MAXIMUM NUMBER OF RELAXATIONS OF THE LOAD STEP EXCEEDED \n"},
      {1, 1, 1, "\n MAXIMUM NUMBER OF RELAXATIONS OF THE REDUCTION FACTOR EXCEEDED \n"},
      {0, 1, 4, "\n SINGULAR STIFFNESS MATRIX APPEARD IN THE ANALYSIS \n POSSIBLE PROBLEMS:\n"},
      {1, 1, 8, " ANALYZED STRUCTURE IS UNSTABLE --> THE RESULTING SAFETY FACTOR IS LESS THAN 1\n"},
      {0, 1, 16, "\n UNKNOWEN ERROR\n"},
      {0, 1, 5, "\n UNKNOWEN ERROR\n"},
  };
  const fs::path input = dir_ / "m.in", output = dir_ / "m.out";
  std::ofstream(input) << kModel;
  for (const Case& c : cases) {
    // Freeing at the top of the loop gives each case a fresh problem and leaves the last one to
    // TearDown. In the first pass this test has not allocated anything yet.
    FreeProblem();
    FreeAuxiliary();
    ASSERT_NO_THROW(ReadCommon(input.c_str(), output.c_str())) << Log().Errors();
    ASSERT_NO_THROW(AssignStage()) << Log().Errors();
    for (Node* n : problem->nodes) {
      // No solver has run, so the nodal fields are prepared here before WriteResults lists them;
      // their values do not matter to this test.
      InitSmoothed(*n, 0, 4);
      InitSmoothed(*n, 1, 4);
    }
    problem->solution_mode = c.mode;
    problem->solution_method = c.method;
    problem->status = c.status;
    ASSERT_NO_THROW(WriteResults()) << Log().Errors();
    CloseOutputStreams();
    const std::string out = Slurp(output), log = Slurp(dir_ / "m.log");
    EXPECT_NE(log.find(c.summary), std::string::npos) << c.status << log;
    EXPECT_NE(out.find("Error = " + std::to_string(c.status) + "\n"), std::string::npos) << c.status;
    // Comparing two truth values checks both directions: the stress block is missing for status 5
    // and present for every other status in the table. The cases share one output path, so this
    // also needs the file to be started anew each time.
    EXPECT_EQ(out.find("NODAL STRESSES") == std::string::npos, c.status == 5) << c.status;
    // The safety factor appears exactly in the cases with mode 1, whatever their status.
    EXPECT_EQ(out.find("SAFETY FACTOR\nFS = ") != std::string::npos, c.mode == 1) << c.status;
    EXPECT_NE(out.find("REACTION FORCES\n"), std::string::npos);
  }
}

TEST_F(ResultFiles, NewtonRaphsonIterationLogAndEcho) {
  const fs::path input = dir_ / "m.in", output = dir_ / "m.out";
  std::ofstream(input) << kModel;
  ASSERT_NO_THROW(ReadCommon(input.c_str(), output.c_str())) << Log().Errors();
  Problem& p = *problem;
  // Interval and iteration both count from 0 but are listed from 1, so the zeros set here appear
  // as interval 1 and iteration 1. The closing line on the number of iterations prints the counter
  // as it stands, 0.
  p.current_interval = 0;
  p.load_step = 2;
  p.current_time = 0.25;
  p.time_increment = 0.125;
  p.relaxation_count = 0;
  p.iteration = 0;
  p.eta = 1;
  p.norms.ratio_disp = 0.5;
  p.norms.ratio_force = 0.25;
  p.norms.ratio_energy = 0.125;
  // This norm shows up in the log file's last column, 3.000e+00, and has no column in the echoed
  // text.
  p.norms.norm_force = 3;
  // Clears what reading the input may have put into the log, so that the later comparison of
  // Outputs() sees the iteration text alone.
  Log().Clear();
  // The calls follow the order of a load step: interval, step, iteration, convergence. The
  // expected text depends on it, as each call appends its own part.
  for (int kind : {kIterInterval, kIterLoadStep, kIterIteration, kIterConverged}) WriteIterProcess(kind);
  CloseOutputStreams();
  const std::string h1 =
      "                  \t      IterNo     eta        |ui|/|u|        |gi|/|g|      |ui*gi|/|u*g|       |gi|\n";
  EXPECT_EQ(Slurp(dir_ / "m.log"),
            "\n\n ===== LOAD INTERVAL ===== \nCurrent interval = 1\n"
            "\n ===== LOAD STEP ===== \nLoad_step             = 2\nCurrent time          = 0.250000\n"
            "Current step          = 0.125000\nRelaxation step       = 0\n" +
                h1 +
                "Iteration process:\t\t   1    1.0000      5.000e-01       2.500e-01       1.250e-01       3.000e+00\n"
                "Number of iterations  = 0\n");
  // The echoed text is shorter than the log file: it leaves out the interval, the load step
  // heading, the |gi| column and the closing count of iterations, and its columns are spaced
  // differently.
  EXPECT_EQ(Log().Outputs(),
            "Load_step             = 2\nCurrent time          = 0.250000\nCurrent step          = 0.125000\n"
            "Relaxation step       = 0\n"
            "                  \t      IterNo     eta        |ui|/|u|       |gi|/|g|     |ui*gi|/|u*g|\n"
            "Iteration process:\t\t   1    1.0000      5.000e-01      2.500e-01      1.250e-01\n");
  // The iteration file is created and stays empty.
  EXPECT_TRUE(fs::exists(dir_ / "m.itr"));
  EXPECT_EQ(fs::file_size(dir_ / "m.itr"), 0u);

  // Without an iteration-file name the log is written all the same.
  FreeProblem();
  FreeAuxiliary();
  std::string text = kModel;
  // The 18 characters include the leading blank, so the settings around the removed one stay
  // separated as before.
  text.erase(text.find(" iter_file=\"m.itr\""), 18);
  std::ofstream(input) << text;
  ASSERT_NO_THROW(ReadCommon(input.c_str(), output.c_str())) << Log().Errors();
  EXPECT_NO_THROW(WriteIterProcess(kIterInterval)) << Log().Errors();
}

// The centroid point of a triangle carries the K0 stress of its nodes' mean vertical stress; its
// nodes receive the point's field shared among their attached elements.
void K0Triangle(Element& e) {
  // Under any other load type the points keep the stresses they have.
  if (problem->load_type != 10) return;
  // The three shape functions are each 1/3 at the centroid. The zeros between them are the places
  // of the second degree of freedom, as N holds two entries per node.
  const double N[6] = {1.0 / 3, 0, 1.0 / 3, 0, 1.0 / 3, 0};
  for (IntPoint& point : e.int_points) K0GravityLoading(e, point, N);
}
// Adds the point's values to each node without dividing. Nodes 2 and 3 of the test model belong to
// two triangles and collect -200 from two points at -100, and the expected -100 needs the division
// by the number of elements to follow elsewhere.
void SmoothCentroid(Element& e) {
  const IntPoint& point = e.int_points.at(0);
  const std::vector<double>& field = problem->field_type == 1 ? point.stress : point.strain;
  for (Node* n : e.node) {
    std::vector<double>& target = problem->field_type == 1 ? n->smoothed.stress : n->smoothed.strain;
    // The loop stops at the shorter of the two vectors, so a target that was not sized for this
    // field is left alone.
    for (size_t j = 0; j < target.size() && j < field.size(); ++j) target[j] += field[j];
  }
}

TEST_F(ResultFiles, K0StageWritesItsOutputAndRestartFiles) {
  // The first operation sets the point stresses and the fifth brings them to the nodes; these two
  // are all this test supplies for the triangle.
  SetElementOperations("T3s_PlaneStrain", {K0Triangle, nullptr, nullptr, nullptr, SmoothCentroid});
  // For nu = 0.3 the ratio is 0.3 / 0.7, about 0.428571, which turns a vertical stress of -100
  // into a horizontal one of -42.85714.
  const double nu = 0.3, k0 = nu / (1 - nu);
  char k0_text[64];
  // Seventeen significant digits carry a double through text without loss, so the solver reads the
  // same ratio that the test computed.
  std::snprintf(k0_text, sizeof k0_text, "%.17g", k0);
  const std::string text =
      std::string("problem description\n 2d standard k0_procedure restart_out=\"k.rst\" restart_step=\"k.stp\" log_file=\"k.log\"\nend\n") +
      "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\nend\n"
      "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\nend\n"
      "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\nend\n"
      "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3 k0=" + k0_text + "\nend\n"
      "constrainttypes\n type=Kloub fixed t1=c t2=c\nend\n"
      "materials\n \"Clay1\" elements=[1-2]\nend\nconstraints\n \"Kloub\" nodes=[1,2]\nend\n"
      "load-nodes\n k0gravity stress=-100 nodes=[1-4]\nend\n"
      "active-fields\n active elements=[1-2]\nend\n"
      "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
      "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  const fs::path input = dir_ / "k.in", output = dir_ / "k.out";
  std::ofstream(input) << text;
  // This goes through the complete run from input to closed files, so the test sets up no problem
  // and calls no writer itself.
  ASSERT_EQ(SolverMain(input.c_str(), output.c_str(), nullptr, nullptr), 0) << Log().Errors();
  const std::string out = Slurp(output);
  // sv = -100 at every node, sh = nu / (1 - nu) sv = -42.857143, sz likewise.
  EXPECT_EQ(out.rfind("CURRENT LOAD FRACTION = ", 0), 0u) << out;
  for (int node = 1; node <= 4; ++node) {
    // The running count and the node number agree here because the model lists its four nodes in
    // order. The values are xx, yy, xy, zz.
    const std::string line = std::to_string(node) + " " + std::to_string(node) +
                             " -4.285714e+01 -1.000000e+02 0.000000e+00 -4.285714e+01\n";
    EXPECT_NE(out.find("NODAL STRESSES\n"), std::string::npos);
    EXPECT_NE(out.find(line), std::string::npos) << line << out;
  }
  EXPECT_NE(out.find("Error = 0\n"), std::string::npos);
  EXPECT_NE(Slurp(dir_ / "k.log").find("COMPUTATION SUCCESSFULLY COMPLETED"), std::string::npos);
  // The next stage needs this file. The check also protects the last comparison of the test, where
  // two missing files would read as equal empty strings.
  ASSERT_TRUE(fs::exists(dir_ / "k.rst"));

  // The next stage starts from that file: the points come back with the K0 stresses.
  std::string next = text;
  next.replace(next.find("k0_procedure"), 12, "k0_procedure restart_in=\"k.rst\"");
  next.replace(next.find("restart_out=\"k.rst\""), 19, "restart_out=\"k2.rst\"");
  // The nodal stress of the second stage is set to 0, so the -100 found in its output cannot come
  // from the load and must have been read from the restart file.
  next.replace(next.find("k0gravity stress=-100 nodes=[1-4]"), 33, "k0gravity stress=0 nodes=[1-4]");
  std::ofstream(input) << next;
  // The first operation now does nothing, so the stresses read back stay in the points; smoothing
  // is still needed to bring them to the nodes for the output.
  SetElementOperations("T3s_PlaneStrain", {[](Element&) {}, nullptr, nullptr, nullptr, SmoothCentroid});
  ASSERT_EQ(SolverMain(input.c_str(), output.c_str(), nullptr, nullptr), 0) << Log().Errors();
  EXPECT_NE(Slurp(output).find("1 1 -4.285714e+01 -1.000000e+02 0.000000e+00 -4.285714e+01\n"), std::string::npos);
  // A stage that changes nothing has to reproduce the restart file byte for byte.
  EXPECT_EQ(Slurp(dir_ / "k.rst"), Slurp(dir_ / "k2.rst"));
}

// A soil column of quadratic triangles under the K0 procedure with the vertical stress -γ·depth
// at its nodes: the stress is linear in depth, which the elements hold exactly, so the output
// lists every node, corner and midside, with σy = -γ·depth and σx = σz = K0·σy.
TEST_F(ResultFiles, K0ColumnReportsTheLinearStressAtEveryNode) {
  const double gamma = 20, H = 4, W = 1, k0 = 0.3 / 0.7;
  // The midside nodes double the grid: one by four squares give 3 columns and 9 rows, 27 nodes in
  // all.
  const int nx = 1, ny = 4, cols = 2 * nx + 1, rows = 2 * ny + 1;
  // Numbers run along a row and then upwards from 1, so the lower left node is 1 and the upper
  // right one, (2, 8), is 8 * 3 + 2 + 1 = 27.
  const auto id = [&](int i, int j) { return j * cols + i + 1; };  // grid point (i, j), step half a square
  std::ostringstream in;
  char k0_text[64];
  std::snprintf(k0_text, sizeof k0_text, "%.17g", k0);
  in << "problem description\n 2d standard k0_procedure restart_out=\"c.rst\" restart_step=\"c.stp\" "
        "log_file=\"c.log\"\nend\nnodes\n";
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) in << " " << id(i, j) << " x=" << W * i / (cols - 1) << " y=" << H * j / (rows - 1) << " z=0\n";
  in << "end\nelements\n";
  int count = 0;
  // Steps of two visit the lower left corner of each square, which gives 8 triangles. Corners are
  // listed counterclockwise, then the midsides of edges 1-2, 2-3 and 3-1; the first triangle is 1,
  // 3, 9, 2, 6, 5. Both triangles of a square share the midside node of the diagonal.
  for (int j = 0; j + 2 < rows; j += 2)
    for (int i = 0; i + 2 < cols; i += 2) {
      // Each square in two triangles over its diagonal from lower left to upper right.
      in << " " << ++count << " nodes=[" << id(i, j) << "," << id(i + 2, j) << "," << id(i + 2, j + 2) << ","
         << id(i + 1, j) << "," << id(i + 2, j + 1) << "," << id(i + 1, j + 1) << "] faces=[]\n";
      in << " " << ++count << " nodes=[" << id(i, j) << "," << id(i + 2, j + 2) << "," << id(i, j + 2) << ","
         << id(i + 1, j + 1) << "," << id(i + 1, j + 2) << "," << id(i, j + 1) << "] faces=[]\n";
    }
  const std::string all = "[1-" + std::to_string(count) + "]";
  std::string bottom, sides;
  for (int i = 0; i < cols; ++i) bottom += (i ? "," : "") + std::to_string(id(i, 0));
  // The sides start at row 1 because the corner nodes of row 0 are already held in both directions
  // by the bottom constraint.
  for (int j = 1; j < rows; ++j) sides += (j > 1 ? "," : "") + std::to_string(id(0, j)) + "," + std::to_string(id(cols - 1, j));
  in << "end\nelemtypes\n type=T6s_PlaneStrain elements=" << all << "\nend\n"
     << "materialtypes\n type=Soil hook isotropic Edef=10000 nu=0.3 k0=" << k0_text << "\nend\n"
     << "constrainttypes\n type=XY fixed t1=c t2=c\n type=X fixed t1=c\nend\n"
     << "materials\n \"Soil\" elements=" << all << "\nend\n"
     << "constraints\n \"XY\" nodes=[" << bottom << "]\n \"X\" nodes=[" << sides << "]\nend\nload-nodes\n";
  // Each node gets a load line of its own, since the stress changes with height: -20 * 4 = -80 in
  // the bottom row, -40 in the middle one and 0 at the top.
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i)
      in << " k0gravity stress=" << -gamma * (H - H * j / (rows - 1)) << " nodes=[" << id(i, j) << "]\n";
  in << "end\nactive-fields\n active elements=" << all << "\nend\n"
     << "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
     << "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  const fs::path input = dir_ / "c.in", output = dir_ / "c.out";
  std::ofstream(input) << in.str();
  // No operations are registered in this test, so the run relies on the solver's own code for the
  // six-node triangle.
  ASSERT_EQ(SolverMain(input.c_str(), output.c_str(), nullptr, nullptr), 0) << Log().Errors();

  std::istringstream out(Slurp(output));
  std::string line;
  // The line must equal the heading exactly, so the scan does not stop at another block whose
  // heading merely contains the word STRESSES.
  while (std::getline(out, line) && line != "NODAL STRESSES") {
  }
  std::map<int, std::vector<double>> stresses;
  int i = 0, n = 0;
  double sx, sy, sxy, sz;
  // Reading ends at the first line without six numbers, which is the heading of the next block.
  // Values are stored under the node number n, not the running count i.
  while (std::getline(out, line) && std::sscanf(line.c_str(), "%d %d %lf %lf %lf %lf", &i, &n, &sx, &sy, &sxy, &sz) == 6)
    stresses[n] = {sx, sy, sxy, sz};
  // This has to be an assertion that ends the test: the lookup below would create an empty vector
  // for a missing node, and indexing that would read out of bounds.
  ASSERT_EQ(stresses.size(), static_cast<size_t>(rows * cols));
  for (int j = 0; j < rows; ++j)
    for (int c = 0; c < cols; ++c) {
      const std::vector<double>& v = stresses[id(c, j)];
      // The tolerance is 1e-5 of the largest vertical stress, 8e-4 for 80, which is well above the
      // rounding of the six decimals in the output.
      const double sv = -gamma * (H - H * j / (rows - 1)), tolerance = 1e-5 * gamma * H;
      EXPECT_NEAR(v[1], sv, tolerance) << "node " << id(c, j);
      EXPECT_NEAR(v[0], k0 * sv, tolerance) << "node " << id(c, j);
      EXPECT_NEAR(v[2], 0, tolerance) << "node " << id(c, j);
      EXPECT_NEAR(v[3], k0 * sv, tolerance) << "node " << id(c, j);
    }
}

}  // namespace
}  // namespace velt::fesolver
