// A solver input file written from a document, read and run by the solver module: the geostatic
// column under its own weight between smooth side walls is in one-dimensional compression, so
// σz = γ·z and σx = K0·σz with K0 = ν / (1 − ν), exactly.
//
// The column's document and its input file are kept under tests/fixtures/solverinput for the
// solver's own tests; VELT_WRITE_SOLVERINPUT_FIXTURES=1 writes them again.

#include "Brenzo_DataVypocet.h"
#include "Brenzo_SolverInput.h"
#include "Brenzo_Vysledky.h"
#include "RunContext.h"
#include "SolverInputFixtures.h"
#include "SolverMain.h"
#include "analysis/NewtonRaphson.h"
#include "elements/misc/ElemMisc.h"
#include "elements/types/T6s.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "prepost/Stage.h"
#include "share/Problem.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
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
  // Keeps the document and the input of each of its stages (Name.in for one stage, Name-1.in,
  // Name-2.in, ... for more) under the fixtures folder when asked to.
  static void Keep(solverinput::HandMesh& M, const std::string& Name, std::int32_t Stages = 1) {
    const char* write = std::getenv("VELT_WRITE_SOLVERINPUT_FIXTURES");
    if (!write || std::string(write) != "1") return;
    fs::create_directories(VELT_FIXTURES_DIR);
    const std::string folder = M.Doc.PracovniSlozka;
    M.Doc.PracovniSlozka = "/tmp/work/";
    // A kept document is a job the program opens: a weightless soil, which no soil entry takes, is
    // kept with the least unit weight its entry takes (its input then differs in that weight alone).
    std::vector<TQLZemina*> weightless;
    const TQLZeminaList& soils = M.Doc.GetZeminy();
    for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
      if (TQLZemina* soil = soils.GetZemina(i); soil->gama == 0) {
        weightless.push_back(soil);
        soil->gama = 0.01;
      }
    for (std::int32_t k = 1; k <= Stages; ++k) {
      const std::string path = std::string(VELT_FIXTURES_DIR) + "/" + Name +
                               (Stages > 1 ? "-" + std::to_string(k) : std::string()) + ".in";
      M.Stage(k).WriteSolverInput(0, path, nullptr);
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    }
    TMemoryStream s;
    WriteObject(s, &M.Doc, 0);
    std::ofstream(std::string(VELT_FIXTURES_DIR) + "/" + Name + ".doc", std::ios::binary)
        .write(static_cast<const char*>(s.Memory()), static_cast<std::streamsize>(s.GetSize()));
    M.Doc.PracovniSlozka = folder;
    for (TQLZemina* soil : weightless) soil->gama = 0;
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

  // Runs a stage whose restart file the next stage starts from, keeping the nodes' displacements.
  void RunKeepingRestart(const std::string& Path) {
    Drivers().write_restart = [this] {
      WriteRestartFile();
      status_ = problem->status;
      for (const Element* e : problem->elements)
        for (const IntPoint& p : e->int_points) samples_.push_back({p.x, p.y, p.stress});
      for (const Node* n : problem->nodes) u_[n->number] = {n->u[0], n->u[1]};
    };
    samples_.clear();
    status_ = -1;
    Run(Path);
    FreeProblem();
    FreeAuxiliary();
  }

  // A strip of q over 10 ± b on the column, its ground weightless: the input file it writes.
  std::string WriteStrip(solverinput::Column& m, double q, double b) {
    m.Soil->gama = 0;
    auto* strip = new TBrenzoPritizeni();
    strip->Typ = TBrenzoPritizeni::kPasove;
    strip->Vel1 = q;
    strip->X1 = 10 - b;
    strip->X2 = 10 + b;
    m.Stage(1).AddPritizeni(strip);
    m.Doc.PracovniSlozka = dir_.string() + "/";
    const std::string path = (dir_ / "strip.in").string();
    m.Stage(1).WriteSolverInput(0, path, nullptr);
    return path;
  }

  fs::path dir_;
  std::map<int, std::array<double, 2>> u_;  // by node number
  int status_ = -1;
  std::vector<Sample> samples_;
};

// A temporary folder named with "." and ".." parts, as the environment may give it: the stage
// files are named to the solver by the document's working folder, and the solver reads them.
TEST_F(SolverInputRun, WorkingFolderUnderADottedTemporaryFolderIsNamedWithoutTheDots) {
  fs::create_directories(dir_ / "sub");
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  setenv("TMPDIR", (dir_.string() + "/sub/./../sub/..").c_str(), 1);
  std::unique_ptr<TBrenzoBase> made;
  try {
    made = std::make_unique<TBrenzoBase>();
  } catch (...) {
  }
  if (old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_TRUE(made);
  const std::string folder = made->PracovniSlozka;
  EXPECT_EQ(fs::path(folder).parent_path().parent_path(), fs::canonical(dir_)) << folder;
  for (const auto& part : fs::path(folder)) EXPECT_TRUE(part != ".." && part != ".") << folder;
  // The column's stage files in that folder, as a document made there names them.
  solverinput::Column m(2, 10, 2, 10, true);
  m.Doc.PracovniSlozka = folder;
  const std::string path = folder + "column.in";
  m.Stage(1).WriteSolverInput(0, path, nullptr);
  Run(path);
  EXPECT_EQ(status_, 0) << Log().Errors();
  fs::remove(path);
}

// A sliver beside a densified wall: its apex 2e-5 above the diagonal of the square. Four decimals
// put it on the diagonal, and the solver stopped on a flat element; the solver now reads every node
// where the mesh has it, and the sliver keeps its turn.
TEST_F(SolverInputRun, ASliverIsReadWhereTheMeshHasIt) {
  solverinput::Column m(1, 1, 1, 1, false);
  velt::fem::TQMKData& mesh = m.Mesh();
  ASSERT_EQ(mesh.MeshNodes.size(), 4u);
  mesh.MeshNodes[1] = {0.50004, -0.49998};  // the corner (1, -1) moved next to the diagonal (0, -1)-(1, 0)
  m.Doc.PracovniSlozka = dir_.string() + "/";
  const std::string path = (dir_ / "sliver.in").string();
  m.Stage(1).WriteSolverInput(0, path, nullptr);
  std::vector<std::string> nodes;
  {
    std::ifstream in(path);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line == "end") inside = false;
      if (inside) nodes.push_back(line);
      if (line == "nodes") inside = true;
    }
  }
  // Tidy coordinates keep their four decimals.
  EXPECT_EQ(nodes, (std::vector<std::string>{" 1 x=0.0000 y=-1.0000 z=0", " 2 x=0.50004 y=-0.49998 z=0",
                                             " 3 x=0.0000 y=0.0000 z=0", " 4 x=1.0000 y=0.0000 z=0"}));
  ASSERT_EQ(ReadCommon(path.c_str(), nullptr), 1) << Log().Errors();
  AssignStage();
  ASSERT_EQ(problem->nodes.size(), mesh.MeshNodes.size()) << Log().Errors();
  for (std::size_t i = 0; i < mesh.MeshNodes.size(); ++i) {
    EXPECT_EQ(problem->nodes[i]->x, mesh.MeshNodes[i].X) << i;
    EXPECT_EQ(problem->nodes[i]->y, mesh.MeshNodes[i].Y) << i;
  }
  ASSERT_EQ(problem->elements.size(), 2u);
  for (const Element* e : problem->elements) {
    const Node &a = *e->node[0], &b = *e->node[1], &c = *e->node[2];
    EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << e->number;
  }
  // Twice the sliver's area: 0.50004 - (1 - 0.49998) = 2e-5.
  const Element& sliver = *problem->elements[0];
  const Node &a = *sliver.node[0], &b = *sliver.node[1], &c = *sliver.node[2];
  EXPECT_NEAR((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 2e-5, 1e-15);
}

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

// A soil whose entered K0 serves for the geostatic stress: the first stage's column carries
// σx = K0·σz (σz = γ·z) by each method that can give that K0, and the check before the run names
// the soil and the method that can where the chosen one cannot. The standard computation turns K0
// into ν = K0 / (1 + K0), which the solver takes up to 0.49, so it reaches K0 = 0.49 / 0.51 at most;
// the K0 procedure takes K0 as entered.
TEST_F(SolverInputRun, AnEnteredK0IsTheStartStressOrTheCheckNamesTheMethodThatGivesIt) {
  constexpr double gamma = 20, height = 10;
  const struct {
    double k0;
    bool standard;
    bool given;
  } cases[] = {{0.5, true, true}, {0.5, false, true}, {1.0, true, false}, {1.0, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.standard ? "standard, K0 " : "K0 procedure, K0 ") + std::to_string(c.k0));
    solverinput::Column m(2, height, 2, 10, true);
    m.Soil->Nazev = "Jíl";
    m.Soil->ny = 0.3;
    m.Soil->gama = gamma;
    m.Soil->KoProVypocetGeostatNapjatosti = true;
    m.Soil->SoucBocnihoTlakuKo = c.k0;
    m.Stage(1).DataVypocet->GeostatickaStandardni = c.standard;
    const std::string finding = velt::fem::GeostaticK0Finding(m.Stage(1));
    if (!c.given) {
      EXPECT_NE(finding.find("\"Jíl\""), std::string::npos) << finding;
      EXPECT_NE(finding.find("Ko = 1.000"), std::string::npos) << finding;
      EXPECT_NE(finding.find("\"Ko procedura\""), std::string::npos) << finding;
      continue;
    }
    EXPECT_EQ(finding, "");
    m.Doc.PracovniSlozka = dir_.string() + "/";
    const std::string path = (dir_ / "k0-entered.in").string();
    m.Stage(1).WriteSolverInput(0, path, nullptr);
    samples_.clear();
    if (c.standard) {
      Run(path);
      ASSERT_EQ(status_, 0) << Log().Errors();
    } else {
      ASSERT_EQ(ReadCommon(path.c_str(), nullptr), 1) << Log().Errors();
      AssignStage();
      K0Procedure();
    }
    ASSERT_FALSE(samples_.empty()) << Log().Errors();
    double worst = 0;
    for (const Sample& s : samples_) {
      const double sz = -gamma * -s.y;
      worst = std::max(worst, std::abs(s.stress[0] - c.k0 * sz) / std::abs(c.k0 * sz));
    }
    EXPECT_LT(worst, 0.005);
    FreeProblem();
    FreeAuxiliary();
  }
}

// The kept documents still write the kept input files (the file name in their headers aside):
// the column's first stage, and the opening's second, whose supports must still know their
// first-stage copies to add no displacement.
TEST_F(SolverInputRun, TheKeptDocumentsWriteTheKeptInputs) {
  const struct {
    const char* doc;
    std::int32_t stage;  // counted from the first
    const char* input;
  } cases[] = {{"geostatic-column.doc", 0, "geostatic-column.in"}, {"circular-opening.doc", 1, "circular-opening-2.in"}};
  auto lines = [](const std::string& Path) {
    std::ifstream f(Path, std::ios::binary);
    std::vector<std::string> all;
    for (std::string l; std::getline(f, l);)
      if (l.rfind("% INPUT_FILE", 0) != 0) all.push_back(l);
    return all;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doc);
    std::ifstream in(std::string(VELT_FIXTURES_DIR) + "/" + c.doc, std::ios::binary);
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
    doc->GetFaze(doc->GetStages().GetBaseIndex() + c.stage)->WriteSolverInput(0, path, nullptr);
    const auto written = lines(path), kept = lines(std::string(VELT_FIXTURES_DIR) + "/" + c.input);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(written, kept);
  }
}

// A strip of q = 100 kPa, 2 m wide, on a weightless elastic layer 10 m deep and 20 m wide: under
// the strip the vertical stress follows the half-space's closed form
// σz = (q/π)(α + sin α cos(θ1 + θ2)), which under the centre is (q/π)(α + sin α).
TEST_F(SolverInputRun, AStripFootingSpreadsItsLoadAsInTheHalfSpace) {
  constexpr double q = 100, b = 1;
  solverinput::Column m(20, 10, 40, 20, true);
  m.Doc.JobName = "Strip footing";
  const std::string path = WriteStrip(m, q, b);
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

// The strip's written edge loads, spread over the nodes as the solver spreads a point load on an
// element (by its shape functions): on the six-node edges under the strip each mid-side node takes
// 2/3 of its edge's share q·h and each corner 1/6 from each edge it ends, the whole sums to q·2b
// and acts at the strip's centre.
TEST_F(SolverInputRun, AStripOnSixNodeEdgesLoadsTheNodesOneSixthTwoThirdsOneSixth) {
  constexpr double q = 100, b = 1, h = 0.5;
  solverinput::Column m(20, 10, 40, 20, true);
  const std::string path = WriteStrip(m, q, b);
  ASSERT_EQ(ReadCommon(path.c_str(), nullptr), 1) << Log().Errors();
  AssignStage();
  std::map<int, double> fy;  // by node number
  double total = 0, moment = 0;
  for (const Element* e : problem->elements)
    for (const PointLoad* load : e->cforces) {
      double N[6];
      GetNodalValues_Element(*e, load->x, load->y, N);
      for (std::size_t j = 0; j < e->node.size(); ++j) {
        const double f = N[j] * load->value[1];
        if (std::fabs(f) < 1e-12) continue;
        fy[e->node[j]->number] += f;
        total += f;
        moment += f * e->node[j]->x;
      }
    }
  EXPECT_NEAR(total, -q * 2 * b, 1e-6 * q);
  EXPECT_NEAR(moment / total, 10, 1e-6);
  ASSERT_FALSE(fy.empty());
  for (const auto& [number, f] : fy) {
    const Node& node = *GetNodeByNumber(number);
    SCOPED_TRACE(node.x);
    ASSERT_NEAR(node.y, 0, 1e-9);
    const double k = (node.x - (10 - b)) / (h / 2);  // quarter cells from the strip's start
    const long i = std::lround(k);
    ASSERT_NEAR(k, static_cast<double>(i), 1e-6);
    const double share = i % 2 != 0 ? 2.0 / 3 : (i == 0 || i == 8 ? 1.0 / 6 : 1.0 / 3);
    // The points of action are written to 0.1 mm, which moves a share by some 1e-4 of q·h.
    EXPECT_NEAR(f, -share * q * h, 1e-3 * q * h);
  }
}

// Kirsch's stresses {xx, yy, xy} around a circular opening of radius a centred at the origin in
// ground whose stress far away is Sx horizontally and Sy vertically (compression negative).
std::array<double, 3> Kirsch(double X, double Y, double A, double Sx, double Sy) {
  const double r = std::hypot(X, Y), t = std::atan2(Y, X), q2 = A * A / (r * r), q4 = q2 * q2;
  const double mean = (Sx + Sy) / 2, dev = (Sx - Sy) / 2, c2 = std::cos(2 * t), s2 = std::sin(2 * t);
  const double srr = mean * (1 - q2) + dev * (1 - 4 * q2 + 3 * q4) * c2;
  const double stt = mean * (1 + q2) - dev * (1 + 3 * q4) * c2;
  const double srt = -dev * (1 + 2 * q2 - 3 * q4) * s2;
  const double c = std::cos(t), n = std::sin(t);
  return {srr * c * c + stt * n * n - 2 * srt * c * n, srr * n * n + stt * c * c + 2 * srt * c * n,
          (srr - stt) * c * n + srt * (c * c - n * n)};
}

// A circular opening (a = 1) dug in stage 2 out of ground that stage 1 strained uniformly by
// moving the block's edges, 20 radii from the centre. In plane strain with E = 10 MPa, ν = 0.25
// the edges moved by 100 mm each give σh = σv = p = E·ε/((1 + ν)(1 − 2ν)) = 80 kPa; the right edge
// moved by 50 mm and the top by 100 mm give σh = 16000·(0.75·0.0025 + 0.25·0.005) = 50 kPa and
// σv = 16000·(0.25·0.0025 + 0.75·0.005) = 70 kPa. At the wall the hoop stress is then 2p, or
// 3σh − σv at the crown and 3σv − σh at the side, and the wall moves in radially by
// a/(4G)·((σh + σv) + (σh − σv)(3 − 4ν)cos 2θ), which for σh = σv is p·a·(1 + ν)/E = 10 mm.
// Tolerances: 2 % of the peak for the stresses at the integration points next to the wall
// (compared with the closed form at the point itself), 2 % for the wall's displacement. The cells
// at the wall are 0.1 a square six-node triangles, and the edges held at 20 a make the all-round
// case's wall displacement 0.75 % smaller than in unbounded ground.
TEST_F(SolverInputRun, AnOpeningDugInStrainedGroundFollowsKirsch) {
  constexpr double a = 1, R = 20, E = 10000, nu = 0.25, G = E / (2 * (1 + nu));
  struct Case {
    double dx, dz;       // the edges' displacements, mm
    double sh, sv;       // the ground's stress before the opening, kPa, compression positive
    double crown, side;  // the hoop stress at the wall
    double u_crown, u_side;
  } cases[] = {{-100, -100, 80, 80, 160, 160, 0.01, 0.01}, {-50, -100, 50, 70, 80, 160, 0.01, 0.005}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sh);
    solverinput::Opening m(a, R, 30, 16, c.dx, c.dz);
    m.Doc.PracovniSlozka = dir_.string() + "/";
    const std::string first = (dir_ / "opening1.in").string(), second = (dir_ / "opening2.in").string();
    m.Stage(1).WriteSolverInput(0, first, nullptr);
    m.Stage(2).WriteSolverInput(0, second, nullptr);
    if (c.sh == c.sv) Keep(m, "circular-opening", 2);

    // Stage 1: one uniform stress everywhere.
    RunKeepingRestart(first);
    ASSERT_EQ(status_, 0) << Log().Errors();
    ASSERT_FALSE(samples_.empty());
    double worst = 0;
    for (const Sample& s : samples_)
      worst = std::max({worst, std::abs(s.stress[0] + c.sh), std::abs(s.stress[1] + c.sv), std::abs(s.stress[2])});
    EXPECT_LT(worst, 1e-3 * c.sv);
    const std::map<int, std::array<double, 2>> before = u_;

    // Stage 2: the opening.
    RunKeepingRestart(second);
    ASSERT_EQ(status_, 0) << Log().Errors();
    const double yc = -R;
    // The closed form's wall values, worked out by hand above.
    ASSERT_NEAR(Kirsch(0, a, a, -c.sh, -c.sv)[0], -c.crown, 1e-9);
    ASSERT_NEAR(Kirsch(a, 0, a, -c.sh, -c.sv)[1], -c.side, 1e-9);
    const double peak = std::max(c.crown, c.side);
    for (const auto& [x, y, component] : {std::tuple{0.0, a, 0}, std::tuple{a, 0.0, 1}}) {
      const Sample& s = Nearest(x, yc + y);
      ASSERT_LT(std::hypot(s.x - x, s.y - yc - y), 0.1 * a);
      const auto exact = Kirsch(s.x, s.y - yc, a, -c.sh, -c.sv);
      EXPECT_NEAR(s.stress[component], exact[component], 0.02 * peak) << "at (" << s.x << ", " << s.y << ")";
    }
    // The wall's radial displacement in this stage, inwards: at the crown and at the side.
    const auto inward = [&](std::int32_t Node, double Nx, double Ny) {
      const auto& u1 = u_.at(Node + 1);
      const auto& u0 = before.at(Node + 1);
      return -((u1[0] - u0[0]) * Nx + (u1[1] - u0[1]) * Ny);
    };
    const double closed_crown = a / (4 * G) * ((c.sh + c.sv) - (c.sh - c.sv) * (3 - 4 * nu));
    const double closed_side = a / (4 * G) * ((c.sh + c.sv) + (c.sh - c.sv) * (3 - 4 * nu));
    ASSERT_NEAR(closed_crown, c.u_crown, 1e-12);
    ASSERT_NEAR(closed_side, c.u_side, 1e-12);
    EXPECT_NEAR(inward(m.Node(0, 2 * m.Nt), 0, 1), c.u_crown, 0.02 * c.u_crown);
    EXPECT_NEAR(inward(m.Node(0, 0), 1, 0), c.u_side, 0.02 * c.u_side);
  }
}

// A strip on clay against its bearing capacity (2 + π) c: at half of it the analysis finishes; at
// a hundred times it cannot converge, and the stage does not count that run as finished, whatever
// state the output file holds.
TEST_F(SolverInputRun, AStripFarPastTheBearingCapacityDoesNotFinishItsRun) {
  constexpr double c = 10;
  for (const auto [times, code] : {std::pair{0.5, 0}, std::pair{100.0, 1}}) {
    SCOPED_TRACE(times);
    solverinput::Column m(20, 10, 10, 5, true);
    m.Soil->MaterModel = 1;
    m.Soil->c = c;
    m.Soil->fi = 0;
    const std::string path = WriteStrip(m, times * (2 + std::numbers::pi) * c, 1);
    const std::string out = (dir_ / "strip.out").string();
    ResetDrivers();
    ASSERT_EQ(SolverMain(path.c_str(), out.c_str(), nullptr, nullptr), 0) << Log().Errors();
    m.Doc.SetCurrentStage(&m.Stage(1));
    TQMKVysledky& results = m.Stage(1).GetVysledky(0);
    results.AllocateValues(static_cast<std::int32_t>(m.Mesh().MeshNodes.size()));
    ASSERT_TRUE(results.ReadOutputFile(0, out, nullptr));
    EXPECT_EQ(m.Stage(1).GetNastaveni(0).KodVysledku, code);
    EXPECT_EQ(m.Stage(1).RunFinished(0), code == 0);
  }
}

}  // namespace
}  // namespace velt::fesolver
