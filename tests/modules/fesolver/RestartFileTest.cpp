// The restart and step files of a small stage: the bytes as laid out by hand, the state read back
// into a fresh run and written again to the same bytes, excavations carried only while some of
// them is left, and every file cut short, too long or damaged refused with a message.

#include "RunContext.h"
#include "SolverMain.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "prepost/Stage.h"
#include "share/Binary.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

// Two plane-strain triangles on two supported nodes (the stage of the fuzz target's state mode).
const char kStage[] =
    "problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
    "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\nend\n"
    "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\nend\n"
    "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\nend\n"
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\nend\n"
    "constrainttypes\n type=Kloub fixed t1=c t2=c\nend\n"
    "materials\n \"Clay1\" elements=[1-2]\nend\nconstraints\n \"Kloub\" nodes=[1,2]\nend\n"
    "active-fields\n active elements=[1-2]\nend\n"
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RestartFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("fesolver_restart_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Log().Clear();
    Log().SetEcho(false);
  }
  void TearDown() override {
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove_all(dir_);
  }
  // A fresh run of the stage, set up.
  void Stage(const std::string& text = kStage) {
    FreeProblem();
    FreeAuxiliary();
    const fs::path input = dir_ / "s.in";
    std::ofstream(input) << text;
    ASSERT_NO_THROW(ReadCommon(input.c_str(), (dir_ / "s.out").c_str())) << Log().Errors();
    ASSERT_NO_THROW(AssignStage()) << Log().Errors();
  }
  // Node k: u = (k/1000, -k/500); element e: strain (e, -2e) 1e-4, stress (-10e, -20e, 0, -5e), Rp 0.5 j e.
  void SetState() {
    for (Node& n : auxiliary->nodes) n.u = {0.001 * n.number, -0.002 * n.number};
    for (Element& e : auxiliary->elements) {
      const double k = e.number;
      e.int_points.at(0).strain = {1e-4 * k, -2e-4 * k, 0, 0};
      e.int_points.at(0).stress = {-10 * k, -20 * k, 0, -5 * k};
      e.Rp.assign(6, 0.0);
      for (int j = 0; j < 6; ++j) e.Rp[j] = 0.5 * j * k;
    }
  }
  std::string Restart() {
    ByteWriter out;
    WriteRestartSections(out);
    return out.Bytes();
  }
  fs::path dir_;
};

TEST_F(RestartFiles, BytesAsLaidOutByHandAndReadBackToTheSameBytes) {
  Stage();
  SetState();
  const std::string bytes = Restart();
  ByteWriter hand;
  for (int section = 0; section < 4; ++section) hand.Int(0);  // excavations, free nodes, elements, sets
  for (int k = 1; k <= 4; ++k) {
    hand.Int(2);  // DOFs, displacements, no smoothed components, no stress
    hand.Real(0.001 * k);
    hand.Real(-0.002 * k);
    hand.Int(0);
    hand.Int(0);
  }
  for (int e = 1; e <= 2; ++e) {
    hand.Int(1);  // elastic: strain, stress, no pore stress, then Rp
    for (double v : {1e-4 * e, -2e-4 * e, 0.0, 0.0, -10.0 * e, -20.0 * e, 0.0, -5.0 * e}) hand.Real(v);
    hand.Int(0);
    for (int j = 0; j < 6; ++j) hand.Real(0.5 * j * e);
  }
  ASSERT_EQ(bytes, hand.Bytes());

  Stage();
  std::size_t pos = 0;
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
  ASSERT_NO_THROW(ReadRestartHead(in)) << Log().Errors();
  ASSERT_NO_THROW(ReadRestartMesh(in)) << Log().Errors();
  EXPECT_EQ(GetNodeByNumber(3)->u[0], 0.003);
  EXPECT_EQ(GetNodeByNumber(3)->u[1], -0.006);
  EXPECT_EQ(GetElementByNumber(2)->int_points[0].stress, (std::vector<double>{-20, -40, 0, -10}));
  EXPECT_EQ(Restart(), bytes);
}

TEST_F(RestartFiles, FilesCutShortTooLongOrDamagedAreRefused) {
  Stage();
  SetState();
  const std::string restart = Restart();
  std::vector<double> F{1, 2, 3, 4}, U{5, 6, 7, 8};
  ASSERT_EQ(problem->num_equations, 4);
  ByteWriter step_out;
  WriteStepSections(step_out, F.data(), U.data());
  const std::string step = step_out.Bytes();
  FreeProblem();
  FreeAuxiliary();
  ASSERT_EQ(ReadStateBuffers(kStage, restart, step), 0) << Log().Errors();

  for (std::size_t cut = 0; cut < restart.size(); ++cut)
    ASSERT_EQ(ReadStateBuffers(kStage, restart.substr(0, cut), step), 1) << "restart cut at " << cut;
  for (std::size_t cut = 0; cut < step.size(); ++cut)
    ASSERT_EQ(ReadStateBuffers(kStage, restart, step.substr(0, cut)), 1) << "step cut at " << cut;
  EXPECT_EQ(ReadStateBuffers(kStage, restart + '\0', step), 1);
  EXPECT_EQ(ReadStateBuffers(kStage, restart, step + '\0'), 1);
  EXPECT_NE(Log().Errors().find("bytes more than the mesh"), std::string::npos) << Log().Errors();

  auto damaged = [&](std::size_t at, std::int32_t value) {
    std::string bytes = restart;
    std::memcpy(bytes.data() + at, &value, 4);
    return ReadStateBuffers(kStage, bytes, step);
  };
  struct Case {
    const char* what;
    std::size_t at;
    std::int32_t value;
  } cases[] = {
      {"excavation count", 0, 1000000000}, {"negative excavation count", 0, -1},
      {"free nodes", 4, 1},                {"free elements", 8, 1},
      {"sets", 12, 1},                     {"node DOF count", 16, 1 << 28},
      {"node components", 16 + 20, 7},     {"node stress flag", 16 + 24, 2},
      {"element law code", 16 + 4 * 28, 42},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(damaged(c.at, c.value), 1) << c.what;
    EXPECT_FALSE(Log().Errors().empty()) << c.what;
  }
}

// An element left out of one stage and taken into the next (a lining set in after the geostatic
// stage), or the other way round: the file holds every element's points either way, and the
// element comes in with the fresh state the stage without it wrote, or keeps its own.
TEST_F(RestartFiles, AnElementOutsideOneStageAndInsideTheNextFindsItsOwnPoints) {
  std::string one = kStage;
  one.replace(one.find("active elements=[1-2]"), 21, "active elements=[1]");
  struct Case {
    const char* what;
    const std::string& before;
    const std::string& after;
    std::vector<double> second;  // element 2's stress in the stage after
  } cases[] = {{"comes in", one, kStage, {0, 0, 0, 0}}, {"goes out", kStage, one, {-20, -40, 0, -10}}};
  for (const Case& c : cases) {
    Stage(c.before);
    for (Element* e : problem->elements) {
      const double k = e->number;
      e->int_points.at(0).stress = {-10 * k, -20 * k, 0, -5 * k};
    }
    const std::string bytes = Restart();
    Stage(c.after);
    std::size_t pos = 0;
    ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
    ASSERT_NO_THROW(ReadRestartHead(in)) << c.what << Log().Errors();
    ASSERT_NO_THROW(ReadRestartMesh(in)) << c.what << Log().Errors();
    EXPECT_EQ(GetElementByNumber(1)->int_points.at(0).stress, (std::vector<double>{-10, -20, 0, -5})) << c.what;
    ASSERT_EQ(GetElementByNumber(2)->int_points.size(), 1u) << c.what;
    EXPECT_EQ(GetElementByNumber(2)->int_points[0].stress, c.second) << c.what;
    // And what this stage leaves reads into the stage before again.
    const std::string again = Restart();
    Stage(c.before);
    pos = 0;
    ByteReader back(reinterpret_cast<const std::uint8_t*>(again.data()), again.size(), pos);
    ASSERT_NO_THROW(ReadRestartHead(back)) << c.what << Log().Errors();
    EXPECT_NO_THROW(ReadRestartMesh(back)) << c.what << Log().Errors();
  }
}

TEST_F(RestartFiles, ARunRefusesARestartFileThatDoesNotFitItsMesh) {
  Stage();
  SetState();
  const std::string restart = Restart();
  std::string text = kStage;
  text.replace(text.find("restart_out"), 11, "restart_in=\"in.rst\" restart_out");
  const fs::path input = dir_ / "run.in";
  std::ofstream(input) << text;
  FreeProblem();
  FreeAuxiliary();
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut in its head", restart.substr(0, 10)},
      {"cut in its elements", restart.substr(0, restart.size() - 3)},
      // One node piece more than the mesh holds.
      {"longer than the mesh", restart + restart.substr(16, 28)},
  };
  for (const Case& c : cases) {
    std::ofstream(dir_ / "in.rst", std::ios::binary) << c.bytes;
    EXPECT_EQ(SolverMain(input.c_str(), (dir_ / "run.out").c_str(), nullptr, nullptr), 1) << c.what;
    EXPECT_NE(Log().Errors().find("Function Read"), std::string::npos) << c.what << Log().Errors();
  }
  fs::remove(dir_ / "in.rst");
  EXPECT_EQ(SolverMain(input.c_str(), (dir_ / "run.out").c_str(), nullptr, nullptr), 1);
  EXPECT_NE(Log().Errors().find("Cannot open file"), std::string::npos) << Log().Errors();
}

TEST_F(RestartFiles, OnlyExcavationsWithSomethingLeftAreCarried) {
  Stage();
  SetState();
  Excavation half, whole;
  half.number = 1;
  half.fraction = 0.5;
  whole.number = 2;
  whole.fraction = 1.0;
  auxiliary->excavations = {half, whole};
  const std::string bytes = Restart();
  ByteWriter head;
  head.Int(1);
  head.Int(1);
  head.Real(0.5);
  head.Int(0);
  ASSERT_EQ(bytes.substr(0, 20), head.Bytes());

  Stage();
  std::size_t pos = 0;
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
  ASSERT_NO_THROW(ReadRestartHead(in)) << Log().Errors();
  ASSERT_EQ(auxiliary->excavations.size(), 1u);
  EXPECT_EQ(auxiliary->excavations[0].number, 1);
  EXPECT_EQ(auxiliary->excavations[0].remaining, 0.5);
  EXPECT_EQ(auxiliary->excavations[0].restored, 1);
}

TEST_F(RestartFiles, StepFileUndoesTheStateOfAFailedStep) {
  Stage();
  SetState();
  const std::vector<double> F{1, 2, 3, 4}, U{5, 6, 7, 8};
  ASSERT_NO_THROW(WriteRestartFileStep(F.data(), U.data())) << Log().Errors();
  const auto full = fs::file_size(dir_ / "s.stp");
  for (Node* n : problem->nodes) n->u = {9, 9};
  problem->elements[0]->int_points[0].stress = {1, 1, 1, 1};
  std::vector<double> F2(4), U2(4);
  ASSERT_NO_THROW(ReadRestartFileStep(F2.data(), U2.data())) << Log().Errors();
  EXPECT_EQ(F2, F);
  EXPECT_EQ(U2, U);
  EXPECT_EQ(GetNodeByNumber(4)->u[1], -0.008);
  EXPECT_EQ(GetElementByNumber(1)->int_points[0].stress, (std::vector<double>{-10, -20, 0, -5}));

  // Without the vectors only the objects are saved and restored.
  ASSERT_NO_THROW(WriteRestartFileStep(nullptr, nullptr));
  EXPECT_EQ(fs::file_size(dir_ / "s.stp"), full - 2 * 4 * sizeof(double));
  for (Node* n : problem->nodes) n->u = {9, 9};
  ASSERT_NO_THROW(ReadRestartFileStep(nullptr, nullptr)) << Log().Errors();
  EXPECT_EQ(GetNodeByNumber(4)->u[0], 0.004);
  // The vectors asked of a file saved without them: it is too short.
  EXPECT_THROW(ReadRestartFileStep(F2.data(), U2.data()), RunStop);

  auxiliary->restart_step.reset();
  EXPECT_THROW(WriteRestartFileStep(nullptr, nullptr), RunStop);
  EXPECT_NE(Log().Errors().find("Function ReadRestartFileStep() : file name"), std::string::npos);
  problem->restart_out.reset();
  EXPECT_THROW(WriteRestartFile(), RunStop);
  EXPECT_NE(Log().Errors().find("Function WriteRestartFile() : file name is set to"), std::string::npos);
}

// The two triangles on a Mohr-Coulomb interface over two held nodes.
const char kInterfaceStage[] =
    "problem description\n 2d standard restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n"
    "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\n 5 x=0 y=0 z=0\n 6 x=1 y=0 z=0\nend\n"
    "elements\n 1 nodes=[1,2,3] faces=[]\n 2 nodes=[2,4,3] faces=[]\n 3 nodes=[5,6,1,2] faces=[]\nend\n"
    "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\n type=C4n2D elements=[3]\nend\n"
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\n"
    " type=Skluz contact_mc tc11=1000 tc22=2000 c_in=10 phi_in=30 psi=5 rt=1\nend\n"
    "constrainttypes\n type=Kloub fixed t1=c t2=c\nend\n"
    "materials\n \"Clay1\" elements=[1-2]\n \"Skluz\" elements=[3]\nend\nconstraints\n \"Kloub\" nodes=[5,6]\nend\n"
    "active-fields\n active elements=[1-3]\nend\n"
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";

TEST_F(RestartFiles, InterfaceStateIsCarriedAndReadBackToTheSameBytes) {
  Stage(kInterfaceStage);
  Element& contact = *GetElementByNumber(3);
  // Point 0 has slid, point 1 has failed in tension and stands open.
  const int states[2] = {0x2 | 0x8, 0x2 | 0x8 | 0x4};
  for (int ip = 0; ip < 2; ++ip) {
    IntPoint& p = contact.int_points.at(ip);
    p.strain = {0.01 * (ip + 1), -0.002};
    p.stress = ip == 0 ? std::vector<double>{67.5, -100} : std::vector<double>{0, 0};
    p.state = states[ip];
    p.plastic_state[1] = 0.03 * (ip + 1);
    p.plastic_state[2] = ip;
  }
  contact.Rp.assign(8, 0.0);
  contact.Rp[3] = -4;
  const std::string bytes = Restart();
  ByteWriter piece;
  piece.Int(9);  // the contact laws' layout
  for (int ip = 0; ip < 2; ++ip) {
    const IntPoint& p = contact.int_points[ip];
    for (double v : {p.strain[0], p.strain[1], p.stress[0], p.stress[1]}) piece.Real(v);
    piece.Int(0);  // no pore stress
    piece.Real(0);  // H
    piece.Real(0.03 * (ip + 1));  // λ
    piece.Real(ip);  // opening indicator
    piece.Int(states[ip]);
    piece.Real(10);  // cohesion, friction and dilatancy angles as the material gives them, no joint angle
    piece.Real(30 * kDegree);
    piece.Real(5 * kDegree);
    piece.Real(0);
    piece.Real(0);  // plastic strain
    piece.Real(0);
  }
  for (int j = 0; j < 8; ++j) piece.Real(j == 3 ? -4 : 0);
  ASSERT_GE(bytes.size(), piece.Bytes().size());
  EXPECT_EQ(bytes.substr(bytes.size() - piece.Bytes().size()), piece.Bytes());

  Stage(kInterfaceStage);
  std::size_t pos = 0;
  ByteReader in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), pos);
  ASSERT_NO_THROW(ReadRestartHead(in)) << Log().Errors();
  ASSERT_NO_THROW(ReadRestartMesh(in)) << Log().Errors();
  const IntPoint& open = GetElementByNumber(3)->int_points.at(1);
  EXPECT_EQ(open.state, 0x2 | 0x8 | 0x4);
  EXPECT_EQ(open.plastic_state[2], 1.0);
  EXPECT_EQ(Restart(), bytes);

  // Every cut of the file is a reading error.
  std::vector<double> F(problem->num_equations, 1.0), U(problem->num_equations, 2.0);
  ByteWriter step_out;
  WriteStepSections(step_out, F.data(), U.data());
  const std::string step = step_out.Bytes();
  FreeProblem();
  FreeAuxiliary();
  ASSERT_EQ(ReadStateBuffers(kInterfaceStage, bytes, step), 0) << Log().Errors();
  for (std::size_t cut = bytes.size() - piece.Bytes().size(); cut < bytes.size(); ++cut)
    ASSERT_EQ(ReadStateBuffers(kInterfaceStage, bytes.substr(0, cut), step), 1) << "restart cut at " << cut;
}

TEST(RestartFuzzSeed, TheStateSeedIsAReadableStage) {
  const fs::path seed = fs::path(VELT_TEST_DATA_DIR) / "fuzz" / "state.seed";
  const std::string bytes = Slurp(seed);
  const std::string mark = "#state\n";
  ASSERT_EQ(bytes.compare(0, mark.size(), mark), 0);
  std::uint32_t length;
  std::memcpy(&length, bytes.data() + mark.size(), 4);
  const std::string rest = bytes.substr(mark.size() + 4);
  ASSERT_LE(length, rest.size());
  EXPECT_EQ(ReadStateBuffers(kStage, rest.substr(0, length), rest.substr(length)), 0) << Log().Errors();
}

}  // namespace
}  // namespace velt::fesolver
