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
#include <numbers>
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
  // Keeps the document and its input under the fixtures folder when asked to.
  static void Keep(solverinput::Column& M, const std::string& Name) {
    const char* write = std::getenv("VELT_WRITE_SOLVERINPUT_FIXTURES");
    if (!write || std::string(write) != "1") return;
    fs::create_directories(VELT_FIXTURES_DIR);
    const std::string folder = M.Doc.PracovniSlozka;
    M.Doc.PracovniSlozka = "/tmp/work/";
    M.Stage(1).WriteSolverInput(0, std::string(VELT_FIXTURES_DIR) + "/" + Name + ".in", nullptr);
    fs::permissions(std::string(VELT_FIXTURES_DIR) + "/" + Name + ".in", fs::perms::owner_read | fs::perms::owner_write |
                    fs::perms::group_read | fs::perms::others_read);
    TMemoryStream s;
    WriteObject(s, &M.Doc, 0);
    std::ofstream(std::string(VELT_FIXTURES_DIR) + "/" + Name + ".doc", std::ios::binary)
        .write(static_cast<const char*>(s.Memory()), static_cast<std::streamsize>(s.GetSize()));
    M.Doc.PracovniSlozka = folder;
  }
  const Sample& Nearest(double X, double Y) const {
    const Sample* best = &samples_.front();
    for (const Sample& s : samples_)
      if (std::hypot(s.x - X, s.y - Y) < std::hypot(best->x - X, best->y - Y)) best = &s;
    return *best;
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

  Keep(m, "geostatic-column");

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

// A strip of q = 100 kPa, 2 m wide, on a weightless elastic layer 10 m deep and 20 m wide: under
// the strip the vertical stress follows the half-space's closed form
// σz = (q/π)(α + sin α cos(θ1 + θ2)), which under the centre is (q/π)(α + sin α).
TEST_F(SolverInputRun, AStripFootingSpreadsItsLoadAsInTheHalfSpace) {
  constexpr double q = 100, b = 1;
  solverinput::Column m(20, 10, 40, 20, true);
  m.Soil->gama = 0;
  m.Doc.JobName = "Strip footing";
  auto* strip = new TBrenzoPritizeni();
  strip->Typ = TBrenzoPritizeni::kPasove;
  strip->Vel1 = q;
  strip->X1 = 10 - b;
  strip->X2 = 10 + b;
  m.Stage(1).AddPritizeni(strip);
  m.Doc.PracovniSlozka = dir_.string() + "/";
  const std::string path = (dir_ / "strip.in").string();
  m.Stage(1).WriteSolverInput(0, path, nullptr);
  Keep(m, "strip-footing");
  Run(path);
  ASSERT_EQ(status_, 0) << Log().Errors();
  for (const double depth : {1.0, 2.0, 3.0}) {
    const Sample& s = Nearest(10, -depth);
    const double x = s.x - 10, z = -s.y;
    const double t1 = std::atan((x - b) / z), t2 = std::atan((x + b) / z), alpha = t2 - t1;
    const double exact = -q / std::numbers::pi * (alpha + std::sin(alpha) * std::cos(t1 + t2));
    // Under the centre at 1 m: α = π/2 and σz = −(q/π)(π/2 + 1) = −81.8 kPa.
    EXPECT_NEAR(s.stress[1], exact, 0.02 * q) << "at depth " << depth << " (" << s.x << ", " << s.y << ")";
  }
}

}  // namespace
}  // namespace velt::fesolver
