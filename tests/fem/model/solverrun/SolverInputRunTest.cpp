// A solver input file written from a document, read and run by the solver module: the geostatic
// column under its own weight between smooth side walls is in one-dimensional compression, so
// σz = γ·z and σx = K0·σz with K0 = ν / (1 − ν), exactly.
//
// The column's document and its input file are kept under tests/fixtures/solverinput for the
// solver's own tests; VELT_WRITE_SOLVERINPUT_FIXTURES=1 writes them again.

#include "Brenzo_SolverInput.h"
#include "RunContext.h"
#include "SolverInputFixtures.h"
#include "SolverMain.h"
#include "analysis/NewtonRaphson.h"
#include "elements/types/T6s.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "share/Problem.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

struct Sample {
  double x, y;
  std::vector<double> stress;
};

class SolverInputRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("solverinput_run_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    Log().Clear();
    Log().SetEcho(false);
    SetElementOperations("T6s_PlaneStrain",
                         {T6s_EquivForces, T6s_ElementSetup, T6s_StressSetup, T6s_AverageFieldSetup, T6s_Smoothing});
    Drivers().post_process = [] {};
    Drivers().write_output = [] {};
    Drivers().write_restart = [this] {
      status_ = problem->status;
      for (const Element* e : problem->elements)
        for (const IntPoint& p : e->int_points) samples_.push_back({p.x, p.y, p.stress});
    };
  }
  void TearDown() override {
    ResetDrivers();
    ResetNewtonRaphsonHooks();
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove_all(dir_);
  }
  void Run(const std::string& Path) {
    ASSERT_EQ(ReadCommon(Path.c_str(), nullptr), 1) << Log().Errors();
    AssignStage();
    NewtonRaphsonAnalysis(nullptr, Progress(nullptr));
  }

  fs::path dir_;
  int status_ = -1;
  std::vector<Sample> samples_;
};

TEST_F(SolverInputRun, TheGeostaticColumnCarriesItsOwnWeight) {
  constexpr double gamma = 20, nu = 0.3, height = 10;
  solverinput::Column m(2, height, 2, 10, true);
  m.Soil->ny = nu;
  m.Soil->gama = gamma;
  m.Doc.JobName = "Geostatic column";
  m.Doc.PracovniSlozka = dir_.string() + "/";
  const std::string path = (dir_ / "column.in").string();
  m.Stage(1).WriteSolverInput(0, path, nullptr);

  if (const char* write = std::getenv("VELT_WRITE_SOLVERINPUT_FIXTURES"); write && std::string(write) == "1") {
    fs::create_directories(VELT_FIXTURES_DIR);
    m.Doc.PracovniSlozka = "/tmp/work/";
    const std::string kept = std::string(VELT_FIXTURES_DIR) + "/geostatic-column.in";
    m.Stage(1).WriteSolverInput(0, kept, nullptr);
    TMemoryStream s;
    WriteObject(s, &m.Doc, 0);
    std::ofstream(std::string(VELT_FIXTURES_DIR) + "/geostatic-column.doc", std::ios::binary)
        .write(static_cast<const char*>(s.Memory()), static_cast<std::streamsize>(s.GetSize()));
    m.Doc.PracovniSlozka = dir_.string() + "/";
  }

  Run(path);
  ASSERT_EQ(status_, 0) << Log().Errors();
  ASSERT_FALSE(samples_.empty());
  const double k0 = nu / (1 - nu);
  double worst = 0;
  for (const Sample& s : samples_) {
    const double sz = -gamma * -s.y;  // compression negative, depth -y below the terrain at 0
    worst = std::max({worst, std::abs(s.stress[1] - sz), std::abs(s.stress[0] - k0 * sz), std::abs(s.stress[2])});
  }
  EXPECT_LT(worst, 1e-3 * gamma * height);
}

// The same column set up by the K0 procedure in the first stage: the solver's own geostatic step
// gives the same closed form.
TEST_F(SolverInputRun, TheK0ProcedureGivesTheGeostaticStress) {
  constexpr double gamma = 18, nu = 0.25, height = 10;
  solverinput::Column m(2, height, 2, 10, true);
  m.Soil->ny = nu;
  m.Soil->gama = gamma;
  m.Stage(1).DataVypocet->GeostatickaStandardni = false;
  m.Doc.PracovniSlozka = dir_.string() + "/";
  const std::string path = (dir_ / "k0.in").string();
  m.Stage(1).WriteSolverInput(0, path, nullptr);
  ASSERT_EQ(ReadCommon(path.c_str(), nullptr), 1) << Log().Errors();
  AssignStage();
  K0Procedure();
  ASSERT_FALSE(samples_.empty()) << Log().Errors();
  const double k0 = nu / (1 - nu);
  double worst = 0;
  for (const Sample& s : samples_) {
    const double sz = -gamma * -s.y;
    worst = std::max({worst, std::abs(s.stress[1] - sz), std::abs(s.stress[0] - k0 * sz)});
  }
  EXPECT_LT(worst, 1e-3 * gamma * height);
}

// The kept document still writes the kept input file (the file name in its header aside), and
// that file runs.
TEST_F(SolverInputRun, TheKeptColumnDocumentWritesTheKeptInput) {
  std::ifstream in(std::string(VELT_FIXTURES_DIR) + "/geostatic-column.doc", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(bytes.empty());
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  std::unique_ptr<TBrenzoBase> doc = velt::ReadObjectAs<TBrenzoBase>(s, 0);
  ASSERT_TRUE(doc);
  doc->Loaded();
  doc->PracovniSlozka = "/tmp/work/";
  const std::string path = (dir_ / "again.in").string();
  doc->GetFaze(doc->GetStages().GetBaseIndex())->WriteSolverInput(0, path, nullptr);
  auto lines = [](const std::string& Path) {
    std::ifstream f(Path, std::ios::binary);
    std::vector<std::string> all;
    for (std::string l; std::getline(f, l);)
      if (l.rfind("% INPUT_FILE", 0) != 0) all.push_back(l);
    return all;
  };
  EXPECT_EQ(lines(path), lines(std::string(VELT_FIXTURES_DIR) + "/geostatic-column.in"));
}

}  // namespace
}  // namespace velt::fesolver
