// Whole runs against a table of their results: an elastic stage, a Mohr-Coulomb stage in which
// the ground yields and a slope's factor of safety. The tables were written by the solver before
// its equations went to a sparse factorisation and its loops were reworked; a change of the
// numerics must keep every displacement and stress within 1e-9 of them, the factor to its printed
// digits and the iteration log entry for entry.
//
// With VELT_FESOLVER_WRITE_GOLDEN set to a folder the runs write their tables there instead.

#include "RunContext.h"
#include "SolverMain.h"
#include "StageModels.h"
#include "TestFolder.h"
#include "analysis/NewtonRaphson.h"
#include "prepost/OutputFile.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velt::fesolver {
namespace {

// One run's results: the log's entry kinds in order, the printed factor of safety, every node's
// displacements and every integration point's stresses.
struct Table {
  std::string log, factor;
  int status = 0, yielded = 0;  // the run's status; integration points on the yield surface at the end
  std::vector<double> displacements, stresses;
};

std::string Serialise(const Table& t) {
  std::ostringstream out;
  out.precision(17);
  out << "log " << t.log << "\nfactor " << t.factor << "\nstatus " << t.status << "\nyielded " << t.yielded << "\ndisplacements " << t.displacements.size() << "\n";
  for (double v : t.displacements) out << v << "\n";
  out << "stresses " << t.stresses.size() << "\n";
  for (double v : t.stresses) out << v << "\n";
  return out.str();
}

Table Parse(std::istream& in) {
  Table t;
  std::string word;
  size_t count = 0;
  in >> word >> t.log >> word >> t.factor >> word >> t.status >> word >> t.yielded >> word >> count;
  t.displacements.resize(count);
  for (double& v : t.displacements) in >> v;
  in >> word >> count;
  t.stresses.resize(count);
  for (double& v : t.stresses) in >> v;
  return t;
}

Table RunStage(const std::string& stage) {
  TTestFolder folder;
  const auto input = folder.Path() / "stage.in", output = folder.Path() / "stage.out";
  std::ofstream(input) << stage;
  Table t;
  NewtonRaphsonHooks().write_iter_log = [&](int kind) { t.log += static_cast<char>('0' + kind); };
  Drivers().write_output = [&] {
    for (const Node* node : problem->nodes)
      t.displacements.insert(t.displacements.end(), node->u.begin(), node->u.end());
    for (const Element* e : problem->elements)
      for (const IntPoint& point : e->int_points) {
        t.stresses.insert(t.stresses.end(), point.stress.begin(), point.stress.end());
        t.yielded += (point.state & 2) ? 1 : 0;
      }
    t.status = problem->status;
    if (problem->solution_mode == 1) t.factor = Format("%f", problem->safety_factor);
    WriteResults();
  };
  Log().SetEcho(false);
  Log().Clear();
  const int result = SolverMain(input.c_str(), output.c_str(), nullptr, nullptr);
  Log().SetEcho(true);
  ResetNewtonRaphsonHooks();
  ResetDrivers();
  EXPECT_EQ(result, 0) << Log().Errors();
  if (t.log.empty()) t.log = "-";
  if (t.factor.empty()) t.factor = "-";
  return t;
}

// Within 1e-9 of the table's value; a value that is round-off beside the field's largest is held
// to 1e-9 of a millionth of that.
void ExpectClose(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  double largest = 0;
  for (double v : want) largest = std::max(largest, std::fabs(v));
  int reported = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    const double scale = std::max(std::fabs(want[i]), 1e-6 * largest);
    if (!(std::fabs(got[i] - want[i]) <= 1e-9 * scale) && reported++ < 5)
      ADD_FAILURE() << what << " [" << i << "]: " << got[i] << " against " << want[i];
  }
}

struct GoldenCase {
  const char* name;
  std::string (*stage)();
};

const GoldenCase kCases[] = {
    {"elastic_opening", [] { return test::LinedOpeningStage(8, 4, test::kElasticGround); }},
    {"yielding_slope", [] {
       std::string s = test::SlopeStage(12, 3, true);
       s.replace(s.find("safetyfactor"), 12, "standard");
       s.replace(s.find("c_in=20"), 7, "c_in=4");
       s.replace(s.find("timestep=0.000001"), 17, "timestep=0.00000034");
       return s;
     }},
    {"slope_safety_factor", [] { return test::SlopeStage(12, 3, true); }},
};

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, KeepsItsTable) {
  const GoldenCase& c = GetParam();
  const Table got = RunStage(c.stage());
  const std::string file = std::string(c.name) + ".golden";
  if (const char* dir = std::getenv("VELT_FESOLVER_WRITE_GOLDEN")) {
    std::ofstream(std::string(dir) + "/" + file) << Serialise(got);
    GTEST_SKIP() << "table written";
  }
  std::ifstream in(std::string(VELT_TEST_DATA_DIR) + "/golden/" + file);
  ASSERT_TRUE(in) << file;
  const Table want = Parse(in);
  EXPECT_EQ(got.log, want.log);
  EXPECT_EQ(got.factor, want.factor);
  EXPECT_EQ(got.status, want.status);
  EXPECT_EQ(got.yielded, want.yielded);
  ExpectClose(got.displacements, want.displacements, "displacement");
  ExpectClose(got.stresses, want.stresses, "stress");
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velt::fesolver
