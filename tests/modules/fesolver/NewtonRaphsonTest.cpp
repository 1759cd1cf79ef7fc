// Newton-Raphson load stepping on a laterally confined column of constant-strain triangles
// under its own weight: the vertical stress is the overburden gamma z, the horizontal one
// nu/(1 - nu) of it, and the top settles gamma H^2 / (2 M) with M the constrained modulus. The
// driver's control paths (progress calls, relaxations, stop request, zero pivot, bad step) run
// on the same column.

#include "RecordingProgress.h"
#include "TestFolder.h"
#include "RunContext.h"
#include "analysis/NewtonRaphson.h"
#include "elements/types/T3s.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;
using test::RecordingProgress;

constexpr double E = 30000, nu = 0.25, gamma = 20;
constexpr int H = 6;

// Nodes 2k+1 at (0, k) and 2k+2 at (1, k); two triangles per unit row.
std::string Column(const std::string& general = " timestep=1\n", const std::string& constraints_extra = "",
                   const std::string& history = "") {
  std::string nodes = "nodes\n", elements = "elements\n";
  for (int k = 0; k <= H; ++k) {
    nodes += " " + std::to_string(2 * k + 1) + " x=0 y=" + std::to_string(k) + " z=0\n";
    nodes += " " + std::to_string(2 * k + 2) + " x=1 y=" + std::to_string(k) + " z=0\n";
  }
  for (int k = 0; k < H; ++k) {
    const int a = 2 * k + 1, b = a + 1, c = a + 3, d = a + 2;
    elements += " " + std::to_string(2 * k + 1) + " nodes=[" + std::to_string(a) + "," + std::to_string(b) + "," +
                std::to_string(c) + "] faces=[]\n";
    elements += " " + std::to_string(2 * k + 2) + " nodes=[" + std::to_string(a) + "," + std::to_string(c) + "," +
                std::to_string(d) + "] faces=[]\n";
  }
  const std::string all = "[1-" + std::to_string(2 * H) + "]";
  return "problem description\n 2d standard newtonraphson restart_out=\"s.rst\" restart_step=\"s.stp\" log_file=\"s.log\"\nend\n" + nodes + "end\n" + elements + "end\n" +
         "elemtypes\n type=T3s_PlaneStrain elements=" + all + "\nend\n" +
         "materialtypes\n type=Soil hook isotropic Edef=30000 nu=0.25\nend\n" +
         "constrainttypes\n type=Pevne fixed t1=c t2=c\n type=Bok fixed t1=c\nend\n" +
         "materials\n \"Soil\" elements=" + all + "\nend\n" +
         "constraints\n \"Pevne\" nodes=[1,2]\n" + constraints_extra + "end\n" +
         "load-elements\n gravity rho=-20 elements=" + all + history + "\nend\n" +
         "active-fields\n active elements=" + all + "\nend\n" +
         "solver-general-parameters\n" + general + "end\nsolver-method-parameters\nend\n"
         "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
}

const std::string kSides = " \"Bok\" nodes=[3-" + std::to_string(2 * H + 2) + "]\n";

// What a run leaves at its end, caught where the results would be written.
struct Results {
  int status = -1, steps = 0;
  std::map<int, std::vector<double>> u;          // node number -> u
  std::map<int, std::vector<double>> stress;     // element number -> point stress
  std::map<int, double> centroid_y;
};

class NewtonRaphson : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.Path() / ("fesolver_nr_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
    Log().SetEcho(false);
    // Other tests in the same process may have swapped the triangle's routines for stand-ins.
    SetElementOperations("T3s_PlaneStrain",
                         {T3s_EquivForces, T3s_ElementSetup, T3s_StressSetup, T3s_AverageFieldSetup, T3s_Smoothing});
    Drivers().post_process = [] {};
    Drivers().write_output = [] {};
    Drivers().write_restart = [this] {
      results_.status = problem->status;
      results_.steps = problem->load_step;
      for (const Node* n : problem->nodes) results_.u[n->number] = n->u;
      for (const Element* e : problem->elements) {
        results_.stress[e->number] = e->int_points[0].stress;
        results_.centroid_y[e->number] = e->int_points[0].y;
      }
    };
  }
  void TearDown() override {
    ResetDrivers();
    ResetNewtonRaphsonHooks();
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove(path_);
  }
  void Run(const std::string& text, const BreakFlag* stop = nullptr, IBrenzoProgressInfo* sink = nullptr) {
    std::ofstream(path_) << text;
    if (ReadCommon(path_.c_str(), nullptr) != 1) ADD_FAILURE() << "reading: " << Log().Errors();
    AssignStage();
    NewtonRaphsonAnalysis(stop, Progress(sink));
  }
  TTestFolder folder_;
  fs::path path_;
  Results results_;
};

TEST_F(NewtonRaphson, ConfinedColumnCarriesItsOverburdenAndSettlesByTheConstrainedModulus) {
  ASSERT_NO_THROW(Run(Column(" timestep=1\n", kSides))) << Log().Errors();
  EXPECT_EQ(results_.status, 0);
  const double M = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
  for (const auto& [number, s] : results_.stress) {
    // Gauss-point stress of a constant-strain element: the overburden at its centroid within
    // the error of the element, gamma times a third of its height.
    const double z = H - results_.centroid_y[number];
    EXPECT_NEAR(s[1], -gamma * z, gamma / 3 + 1e-9) << number;
    EXPECT_NEAR(s[0], nu / (1 - nu) * s[1], 1e-6 * gamma * H) << number;
    EXPECT_NEAR(s[3], nu / (1 - nu) * s[1], 1e-6 * gamma * H) << number;
  }
  // The two triangles of a row average to the overburden at mid-row exactly.
  for (int k = 0; k < H; ++k) {
    const double mean = (results_.stress[2 * k + 1][1] + results_.stress[2 * k + 2][1]) / 2;
    EXPECT_NEAR(mean, -gamma * (H - k - 0.5), 1e-6 * gamma * H) << k;
  }
  const double top = (results_.u[2 * H + 1][1] + results_.u[2 * H + 2][1]) / 2;
  EXPECT_NEAR(top, -gamma * H * H / (2 * M), 0.01 * gamma * H * H / (2 * M));
  ::testing::Test::RecordProperty("column_settlement_ratio", std::to_string(top / (-gamma * H * H / (2 * M))));
  EXPECT_NEAR(results_.u[2 * H + 1][0], 0, 1e-15);
}

// Line searches, the nonsymmetric solver and the stiffness-update options reach the same state.
TEST_F(NewtonRaphson, SolutionOptionsGiveTheSameSettlement) {
  const double M = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
  for (const char* option : {" linesearch", " iterlinesearch", " nonsymmetric", " updatenone", " updatestep"}) {
    SCOPED_TRACE(option);
    std::string text = Column(" timestep=0.5\n", kSides, " history=[1,1]");
    text.insert(text.find(" restart_out"), option);
    ASSERT_NO_THROW(Run(text)) << Log().Errors();
    EXPECT_EQ(results_.status, 0);
    const double top = (results_.u[2 * H + 1][1] + results_.u[2 * H + 2][1]) / 2;
    EXPECT_NEAR(top, -gamma * H * H / (2 * M), 0.01 * gamma * H * H / (2 * M));
    FreeProblem();
    FreeAuxiliary();
  }
}

TEST_F(NewtonRaphson, TwoStepRunSendsTheProgressCallsInOrder) {
  com::ComPtr<RecordingProgress> progress(new RecordingProgress);
  ASSERT_NO_THROW(Run(Column(" timestep=0.5\n", kSides, " history=[1,1]"), nullptr, progress.Get()))
      << Log().Errors();
  EXPECT_EQ(results_.status, 0);
  EXPECT_EQ(results_.steps, 2);
  std::vector<std::string> messages;
  for (const std::string& call : progress->calls)
    if (call.rfind("ChangeMessage(", 0) == 0) messages.push_back(call.substr(14, 1));
  // Interval, then per step: start, iterations (two for a linear step), converged.
  EXPECT_EQ(messages, (std::vector<std::string>{"1", "2", "3", "3", "4", "2", "3", "3", "4"}));
  const std::vector<std::string> first_step(progress->calls.begin() + 1, progress->calls.begin() + 6);
  EXPECT_EQ(first_step, (std::vector<std::string>{"ClearProgress(10)", "ProgressTo(2,2,3)", "ProgressTo(2,2,7)",
                                                  "ProgressTo(2,2,10)",
                                                  "ChangeMessage(2,0,1,50,0.5,0,0,0,0,0,0,0,0,0,0,0)"}));
  const std::vector<std::string> end(progress->calls.end() - 5, progress->calls.end());
  EXPECT_EQ(end, (std::vector<std::string>{"ClearProgress(10)", "ProgressTo(2,9,3)", "ProgressTo(2,9,6)",
                                           "ProgressTo(2,9,9)", "ProgressTo(2,9,10)"}));
  // Half the load in each step: the end state equals the one-step run.
  const double M = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
  const double top = (results_.u[2 * H + 1][1] + results_.u[2 * H + 2][1]) / 2;
  EXPECT_NEAR(top, -gamma * H * H / (2 * M), 0.01 * gamma * H * H / (2 * M));
}

TEST_F(NewtonRaphson, EleventhRelaxationEndsTheRunWithStatusOne) {
  // Without iterations to spare no step can converge; the short default interval (1e-6) must not
  // count as done after a failed step either.
  for (const char* history : {" history=[1,1]", ""}) {
    SCOPED_TRACE(history);
    ASSERT_NO_THROW(Run(Column(" timestep=1\n maxstepiterations=0\n", kSides, history))) << Log().Errors();
    EXPECT_EQ(results_.status, 1);
    EXPECT_EQ(problem->relaxation_count, 11);
    EXPECT_EQ(results_.u[2 * H + 1][1], 0);
    EXPECT_EQ(results_.stress[1][1], 0);
    FreeProblem();
    FreeAuxiliary();
  }
}

TEST_F(NewtonRaphson, StopRequestEndsWithStatusSixteenAndTheLastConvergedState) {
  BreakFlag stop{1};
  ASSERT_NO_THROW(Run(Column(" timestep=1\n", kSides), &stop)) << Log().Errors();
  EXPECT_EQ(results_.status, 16);
  EXPECT_EQ(results_.u[2 * H + 1][1], 0);
}

TEST_F(NewtonRaphson, ZeroPivotEndsWithStatusFour) {
  // Without the side supports nothing holds the column sideways above its base... and without
  // the base it floats: no supports at all.
  std::string text = Column(" timestep=1\n");
  text.replace(text.find(" \"Pevne\" nodes=[1,2]\n"), 20, "");
  ASSERT_NO_THROW(Run(text)) << Log().Errors();
  EXPECT_EQ(results_.status, 4);
}

TEST_F(NewtonRaphson, LoadStepThatIsNotPositiveIsRefused) {
  for (const char* step : {" timestep=0\n", " timestep=-0.5\n"}) {
    EXPECT_THROW(Run(Column(step, kSides)), RunStop);
    EXPECT_NE(Log().Errors().find("is not positive"), std::string::npos);
    FreeProblem();
    FreeAuxiliary();
  }
}

TEST_F(NewtonRaphson, HistoryThatCannotBeSteppedToItsEndIsRefused) {
  struct Case {
    const char* general;
    const char* history;
    const char* method;
    const char* message;
  };
  const Case cases[] = {
      // More steps than any run can make, refused before anything is computed.
      {" timestep=1\n", " history=[2e31,1]", "", "load interval 1 ending at 2e+31 needs more than 10000 load steps"},
      {" timestep=1e-300\n", " history=[1,1]", "", "needs more than 10000 load steps of 1e-300"},
      // A million steps of a small model would still take minutes.
      {" timestep=1e-6\n", " history=[1,1]", "", "needs more than 10000 load steps of 1e-06"},
      {" timestep=0.1\n", " history=[1,0.5,3e6,1]", "", "load interval 2 ending at 3e+06 needs more than"},
      // A first time as far before the start, whose step count is beyond every number.
      {" timestep=0.25\n", " history=[-1e308,1]", "", "load interval 1 ending at -1e+308 needs more than 10000"},
      // Values beyond every number, refused where the history is read.
      {" timestep=1\n", " history=[-1e999,1]", "", "ReadLoadHistory() : history #1 : time -inf is not finite"},
      {" timestep=1\n", " history=[1,1e999]", "", "ReadLoadHistory() : history #1 : factor inf is not finite"},
      // Steps that shrink by a quarter after every quick convergence sum to two thirds of the
      // interval: the end is never reached.
      {" timestep=0.5\n", " history=[1,1]", " relaxation=0.25\n minstepiterations=100\n",
       "load interval 1 cannot reach its end time 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.history);
    std::string text = Column(c.general, kSides, c.history);
    text.insert(text.find("solver-method-parameters\n") + 25, c.method);
    Log().Clear();
    EXPECT_THROW(Run(text), RunStop);
    EXPECT_NE(Log().Errors().find(c.message), std::string::npos) << Log().Errors();
    FreeProblem();
    FreeAuxiliary();
  }
}

// Plane-strain biaxial compression of a Mohr-Coulomb triangle: confinement q from a force on its
// free corner, the top pushed down far past the elastic limit through Newton-Raphson with the
// law's tangent. The homogeneous state ends on the strength sigma1 = Nphi sigma3 + 2 c sqrt(Nphi)
// (compression magnitudes).
TEST_F(NewtonRaphson, BiaxialTestPeaksAtTheMohrCoulombStrength) {
  const std::string text =
      "problem description\n 2d standard newtonraphson restart_out=\"s.rst\" restart_step=\"s.stp\" "
      "log_file=\"s.log\"\nend\n"
      "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\nend\n"
      "elements\n 1 nodes=[1,2,3] faces=[]\nend\n"
      "elemtypes\n type=T3s_PlaneStrain elements=[1]\nend\n"
      "materialtypes\n type=Soil mohrcoulomb Edef=30000 nu=0.25 c_in=10 phi_in=30 psi=30\nend\n"
      "constrainttypes\n type=Pevne fixed t1=c t2=c\n type=Svisle fixed t2=c\nend\n"
      "materials\n \"Soil\" elements=[1]\nend\n"
      "constraints\n \"Pevne\" nodes=[1,3]\n \"Svisle\" nodes=[2]\nend\n"
      "load-nodes\n forceddisp u2=-0.02 nodes=[3] history=[1,1]\n concentrated F1=-50 nodes=[2] history=[1,1]\nend\n"
      "active-fields\n active elements=[1]\nend\n"
      "solver-general-parameters\n timestep=0.05\nend\nsolver-method-parameters\nend\n"
      "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  // The limit does not depend on the step size: steps of 0.05 and of 0.25 of the push.
  for (const char* option : {"", " iterlinesearch", "0.25"}) {
    SCOPED_TRACE(option);
    std::string run_text = text;
    if (std::string(option) == "0.25")
      run_text.replace(run_text.find("timestep=0.05"), 13, "timestep=0.25");
    else
      run_text.insert(run_text.find(" restart_out"), option);
    ASSERT_NO_THROW(Run(run_text)) << Log().Errors();
    EXPECT_EQ(results_.status, 0);
    const double Nphi = 3, c = 10, q = 100;
    const std::vector<double>& s = results_.stress[1];
    EXPECT_NEAR(s[0], -q, 0.01 * q);
    EXPECT_NEAR(s[2], 0, 1e-9);
    EXPECT_NEAR(s[1], -(Nphi * q + 2 * c * std::sqrt(Nphi)), 0.01 * (Nphi * q));
    ::testing::Test::RecordProperty(std::string("biaxial_mc_peak_ratio") + option, std::to_string(s[1] / -(Nphi * q + 2 * c * std::sqrt(Nphi))));
    FreeProblem();
    FreeAuxiliary();
  }
}

// A Kelvin chain of the fixed table under a constant vertical stress (a load ramped over the
// first step, then held): the settlement follows the chain's compliance summed unit by unit,
// eps_yy(t) = sigma_yy (1 - nu^2) sum_i (1/C_i) [1 - (tau_i/dt)(e^-(t - dt)/tau_i - e^-t/tau_i)],
// the plane-strain correspondence of a constant Poisson ratio.
TEST_F(NewtonRaphson, KelvinChainCreepsByItsCompliance) {
  const std::string text =
      "problem description\n 2d standard newtonraphson restart_out=\"s.rst\" restart_step=\"s.stp\" "
      "log_file=\"s.log\"\nend\n"
      "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\nend\n"
      "elements\n 1 nodes=[1,2,3] faces=[]\nend\n"
      "elemtypes\n type=T3s_PlaneStrain elements=[1]\nend\n"
      "materialtypes\n type=Clay kelvin isotropic nu=0.25\nend\n"
      "constrainttypes\n type=Pevne fixed t1=c t2=c\n type=Svisle fixed t2=c\n type=Vodorovne fixed t1=c\nend\n"
      "materials\n \"Clay\" elements=[1]\nend\n"
      "constraints\n \"Pevne\" nodes=[1]\n \"Svisle\" nodes=[2]\n \"Vodorovne\" nodes=[3]\nend\n"
      "load-nodes\n concentrated F2=-50 nodes=[3] history=[1,1,40,1]\nend\n"
      "active-fields\n active elements=[1]\nend\n"
      "solver-general-parameters\n timestep=1\nend\nsolver-method-parameters\nend\n"
      "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  ASSERT_NO_THROW(Run(text)) << Log().Errors();
  EXPECT_EQ(results_.status, 0);
  EXPECT_EQ(results_.steps, 40);
  const double C[10] = {3020, 2842512, 314502, 127285, 104520, 91476, 61462, 47708, 34009, 16332};
  const double t = 40, dt = 1, sigma = -100;  // F2 on the top node of a half-unit triangle
  double J = 0;
  for (int i = 0; i < 10; ++i) {
    const double tau = 0.014732466 * std::pow(10.0, i);
    J += (1 - tau / dt * (std::exp(-(t - dt) / tau) - std::exp(-t / tau))) / C[i];
  }
  const double expected = sigma * (1 - nu * nu) * J;
  EXPECT_NEAR(results_.u[3][1], expected, 1e-6 * std::fabs(expected));
  EXPECT_NEAR(results_.stress[1][1], sigma, 1e-6);
}

}  // namespace
}  // namespace velt::fesolver

namespace velt::fesolver {
namespace {

// The same biaxial plane-strain test with the single-step laws: every run converges at the
// confinement with the final stress on the law's surface (to what the equilibrium iterations
// leave), worked out here from the invariants.
// Von Mises also reaches its plane-strain limit: the plastic flow then has no out-of-plane part
// (s_zz = 0), so J = (sigma1 - sigma3) / 2 and the peak is sigma1 - sigma3 = 2 y / sqrt 3.
TEST_F(NewtonRaphson, BiaxialTestEndsOnTheSurfaceOfEachSingleStepLaw) {
  const double q = 100, c = 10, phi = 30 * kDegree, y = 50;
  const double sn = std::sin(phi), dp = 2 * std::sqrt(3.0) * sn / (3 - sn), pa = c / std::tan(phi);
  const double b = std::pow((3 + sn) / (3 - sn), 1 / 0.175), beta = (b - 1) / (b + 1);
  enum { kVonMises, kCone, kRounded };
  struct Case {
    const char* material;
    int kind;
  };
  const Case cases[] = {
      {"mises Edef=30000 nu=0.25 y=50 inscribedmises", kVonMises},
      {"druckerprager Edef=30000 nu=0.25 c_in=10 phi_in=30 psi=0", kCone},
      {"druckerprager Edef=30000 nu=0.25 c_in=10 phi_in=30 psi=30", kCone},
      {"boer Edef=30000 nu=0.25 c_in=10 phi_in=30 psi=0", kRounded},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.material);
    const std::string text =
        "problem description\n 2d standard newtonraphson restart_out=\"s.rst\" restart_step=\"s.stp\" "
        "log_file=\"s.log\"\nend\n"
        "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\nend\n"
        "elements\n 1 nodes=[1,2,3] faces=[]\nend\n"
        "elemtypes\n type=T3s_PlaneStrain elements=[1]\nend\n"
        "materialtypes\n type=Soil " + std::string(k.material) + "\nend\n"
        "constrainttypes\n type=Pevne fixed t1=c t2=c\n type=Svisle fixed t2=c\nend\n"
        "materials\n \"Soil\" elements=[1]\nend\n"
        "constraints\n \"Pevne\" nodes=[1,3]\n \"Svisle\" nodes=[2]\nend\n"
        "load-nodes\n forceddisp u2=-0.04 nodes=[3] history=[1,1]\n concentrated F1=-50 nodes=[2] history=[1,1]\n"
        "end\n"
        "active-fields\n active elements=[1]\nend\n"
        "solver-general-parameters\n timestep=0.05\nend\nsolver-method-parameters\nend\n"
        "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
    ASSERT_NO_THROW(Run(text)) << Log().Errors();
    EXPECT_EQ(results_.status, 0);
    const std::vector<double>& s = results_.stress[1];
    EXPECT_NEAR(s[0], -q, 0.01 * q);
    const double p = (s[0] + s[1] + s[3]) / 3, dx = s[0] - p, dy = s[1] - p, dz = s[3] - p;
    const double J = std::sqrt((dx * dx + dy * dy + dz * dz) / 2 + s[2] * s[2]);
    const double s3 = -1.5 * std::sqrt(3.0) * (dx * dy * dz - s[2] * s[2] * dz) / (J * J * J);
    double F = 0;
    switch (k.kind) {
      case kVonMises:
        F = J - y / std::sqrt(3.0);
        EXPECT_NEAR(s[1], -(q + 2 * y / std::sqrt(3.0)), 0.01 * q);
        break;
      case kCone: F = J + dp * (p - pa); break;
      case kRounded: F = J + dp * std::pow((1 - beta) / (1 - beta * s3), 0.175) * (p - pa); break;
    }
    // Within what the equilibrium iterations leave of the last step.
    EXPECT_NEAR(F, 0, 0.005 * q);
    ::testing::Test::RecordProperty(std::string("biaxial_surface_F_over_q ") + k.material, std::to_string(F / q));
    if (k.kind != kVonMises) {
      EXPECT_GT(J, 2 * q / 3);  // far past the elastic limit
    }
    FreeProblem();
    FreeAuxiliary();
  }
}

}  // namespace
}  // namespace velt::fesolver
