// A cantilever of beam elements computed by the solver module and read back by the result
// reader: a tip load P across a beam of length L gives N = 0, Q = P all along and M = P·(L − x),
// PL at the fixed end and 0 at the tip, in the record slots that the report table and the
// drawing read (M, N, Q).

#include "OutputFileFuzz.h"
#include "RunContext.h"
#include "SolverMain.h"
#include "analysis/NewtonRaphson.h"
#include "prepost/OutputFile.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The cantilever's stage: its nodes, and every element one piece of the one beam.
class CantileverStage : public velt::fuzz::OutputStage {
 public:
  std::int32_t BeamOfElement(std::int32_t Element) const override {
    return Element >= 0 && Element < Elements ? Nosniky.GetBaseIndex() : -1;
  }
};

class BeamResultsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("beamresults_run_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    velt::fesolver::Log().Clear();
    velt::fesolver::Log().SetEcho(false);
  }
  void TearDown() override {
    velt::fesolver::CloseOutputStreams();
    velt::fesolver::ResetDrivers();
    velt::fesolver::ResetNewtonRaphsonHooks();
    velt::fesolver::FreeProblem();
    velt::fesolver::FreeAuxiliary();
    velt::fesolver::Log().SetEcho(true);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(BeamResultsRun, ACantileverReadsBackNQAndMOfBeamTheory) {
  constexpr int n = 4;
  constexpr double L = 4, P = 10;
  // Fixed at x = 0, the tip loaded downwards; pointing right and pointing left (the same beam
  // numbered from the tip) must give the same forces.
  for (const bool from_tip : {false, true}) {
    SCOPED_TRACE(from_tip);
    auto x_of = [&](int k) { return from_tip ? L - L * k / n : L * k / n; };  // node k + 1
    const int fixed = from_tip ? n + 1 : 1, tip = from_tip ? 1 : n + 1;
    const std::string d = dir_.string() + "/";
    std::ostringstream s;
    s << "problem description\n 2d standard newtonraphson restart_out=\"" << d << "c.rst\" restart_step=\"" << d
      << "c.stp\" log_file=\"" << d << "c.log\" iter_file=\"" << d << "c.itr\"\nend\nnodes\n";
    for (int k = 0; k <= n; ++k) s << " " << k + 1 << " x=" << x_of(k) << " y=0 z=0\n";
    s << "end\nelements\n";
    for (int k = 1; k <= n; ++k) s << " " << k << " nodes=[" << k << "," << k + 1 << "] faces=[]\n";
    s << "end\nelemtypes\n type=B2n2D elements=[1-" << n << "]\nend\n"
      << "materialtypes\n type=Beam E=2e8 G=8e7 A=0.01 Iz=1e-4\nend\n"
      << "constrainttypes\n type=Vetknuti fixed t1=c t2=c t3=c\nend\n"
      << "materials\n \"Beam\" elements=[1-" << n << "]\nend\n"
      << "constraints\n \"Vetknuti\" nodes=[" << fixed << "]\nend\n"
      << "load-nodes\n concentrated F2=" << -P << " nodes=[" << tip << "]\nend\n"
      << "active-fields\n active elements=[1-" << n << "]\nend\n"
      << "solver-general-parameters\n timestep=1\nend\nsolver-method-parameters\nend\n"
      << "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
    const fs::path input = dir_ / "c.in", output = dir_ / "c.out";
    std::ofstream(input) << s.str();
    ASSERT_EQ(velt::fesolver::ReadCommon(input.c_str(), output.c_str()), 1) << velt::fesolver::Log().Errors();
    velt::fesolver::AssignStage();
    velt::fesolver::Drivers().write_restart = [] {};
    velt::fesolver::NewtonRaphsonAnalysis(nullptr, velt::fesolver::Progress(nullptr));
    ASSERT_EQ(velt::fesolver::problem->status, 0) << velt::fesolver::Log().Errors();
    velt::fesolver::CloseOutputStreams();
    velt::fesolver::FreeProblem();
    velt::fesolver::FreeAuxiliary();

    CantileverStage stage;
    stage.Nodes.clear();
    for (int k = 0; k <= n; ++k) stage.Nodes.push_back({x_of(k), 0});
    stage.Elements = n;
    TQMKVysledky results{&stage};
    results.AllocateValues(n + 1);
    ASSERT_TRUE(results.ReadOutputFile(0, output.string(), nullptr));
    const TBrenzo_DediraPrvek& beam = *stage.Nosniky.GetItem(stage.Nosniky.GetBaseIndex());
    ASSERT_TRUE(beam.Vysledky[0]);
    ASSERT_EQ(beam.Vysledky[0]->GetCount(), n);
    // The moment's sign follows the beam's direction; its size and its sign along the beam do not.
    double sign = 0;
    for (int r = 0; r < n; ++r) {
      const auto& e = *static_cast<const TBrenzoVysledekPrvku*>(beam.Vysledky[0]->GetItem(beam.Vysledky[0]->GetBaseIndex() + r));
      for (const auto& [node, values] : {std::pair{e.UzelZac, e.Zacatek}, std::pair{e.UzelKon, e.Konec}}) {
        const double x = stage.Nodes.at(static_cast<std::size_t>(node)).X;
        const double M = values[0], N = values[1], Q = values[2];
        EXPECT_NEAR(std::fabs(M), P * (L - x), 1e-6 * P * L) << "M at x = " << x;
        EXPECT_NEAR(N, 0, 1e-6 * P) << "N at x = " << x;
        EXPECT_NEAR(std::fabs(Q), P, 1e-6 * P) << "Q at x = " << x;
        if (x < L - 1e-9) {
          if (sign == 0) sign = M > 0 ? 1 : -1;
          EXPECT_GT(sign * M, 0) << "x = " << x;
        }
        for (int k = 3; k < 10; ++k) EXPECT_EQ(values[k], 0) << k;  // contact and stability slots
      }
    }
  }
}

}  // namespace
