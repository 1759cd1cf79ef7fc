// Homogenization of periodic cells against closed forms: a one-material cell returns its own
// stiffness and compliance, a laminate of "fiber" and matrix layers (nu = 0) the Voigt average
// along its layers and the Reuss average across, exactly; the failure envelope of a homogeneous
// cell lies where the failure law is first reached; a unit cell's history files take one line
// per converged step.

#include "CellFixture.h"
#include "analysis/ArcLength.h"
#include "analysis/Homogenization.h"
#include "analysis/NewtonRaphson.h"
#include "prepost/OutputFile.h"
#include "prepost/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;

std::string Temp(const std::string& name) {
  return (fs::temp_directory_path() / ("velt_cell_" + std::to_string(::getpid()) + "_" + name)).string();
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string One(double, double) { return "matrix"; }

// The isotropic stiffness in the cell's component order from the Lame constants: plane strain
// (xx, yy, xy, zz) or solid (xx, yy, zz, yz, xz, xy).
double Iso(int model, int i, int j, double E, double nu) {
  const double lam = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
  const bool shear_i = model == 5 ? i == 2 : i >= 3, shear_j = model == 5 ? j == 2 : j >= 3;
  if (shear_i || shear_j) return i == j ? mu : 0.0;
  return i == j ? lam + 2 * mu : lam;
}
// Its inverse: 1/E and -nu/E on the normal components, 1/G on the shears.
double IsoCompliance(int model, int i, int j, double E, double nu) {
  const bool shear_i = model == 5 ? i == 2 : i >= 3, shear_j = model == 5 ? j == 2 : j >= 3;
  if (shear_i || shear_j) return i == j ? 2 * (1 + nu) / E : 0.0;
  return i == j ? 1 / E : -nu / E;
}

void Homogenize(test::PeriodicCell&) {
  problem->output_file = Temp("out.txt");
  SetupLoadsHomogenization();
  HomogenizationAnalysis();
  ASSERT_EQ(problem->status, 0) << Log().Errors();
}

TEST(Homogenization, OneMaterialCellReturnsItsStiffnessAndCompliance) {
  for (int model : {5, 6}) {
    const int n = model == 5 ? 4 : 6;
    {
      test::PeriodicCell cell(model, 2, 3, 2, One);
      Homogenize(cell);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          EXPECT_NEAR(problem->L_eff[i][j], Iso(model, i, j, 1000, 0.25), 1e-9) << model << " L " << i << j;
      EXPECT_DOUBLE_EQ(problem->matrix_fraction, 1.0);
      EXPECT_EQ(problem->fiber_fraction, 0.0);
      for (int i = 0; i < n; ++i) EXPECT_EQ(problem->A_f[i][i], 0.0) << "no fiber phase: zero column";
      // Zero angles keep L_eff; M_eff becomes its inverse.
      problem->global_rotation = 1;
      RotateEffectiveStiffness();
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          EXPECT_NEAR(problem->L_eff[i][j], Iso(model, i, j, 1000, 0.25), 1e-9);
          EXPECT_NEAR(problem->M_eff[i][j], IsoCompliance(model, i, j, 1000, 0.25), 1e-12);
        }
      fs::remove(*problem->output_file);
    }
    {
      test::PeriodicCell cell(model, 1, 2, 3, One);
      Homogenize(cell);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          EXPECT_NEAR(problem->M_eff[i][j], IsoCompliance(model, i, j, 1000, 0.25), 1e-12) << model << " M " << i << j;
      fs::remove(*problem->output_file);
    }
  }
}

TEST(Homogenization, LaminateGivesVoigtAlongAndReussAcrossItsLayers) {
  // Layers normal to y: the lowest quarter "fiber".
  test::PeriodicCell cell(5, 2, 2, 4, [](double, double y) { return y < 0.25 ? "fiber" : "matrix"; });
  for (const char* name : {"fiber", "matrix"}) {
    Material& m = cell.MaterialNamed(name);
    m.ea = m.eur = name[0] == 'f' ? 5000 : 1000;
    m.nua = 0;
  }
  Homogenize(cell);
  const Problem& p = *problem;
  const double f = 0.25, Ef = 5000, Em = 1000;
  const double voigt = f * Ef + (1 - f) * Em, reuss = 1 / (f / Ef + (1 - f) / Em);
  const double reuss_shear = 1 / (f / (Ef / 2) + (1 - f) / (Em / 2));
  const double expected[4] = {voigt, reuss, reuss_shear, voigt};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(p.L_eff[i][j], i == j ? expected[i] : 0.0, 1e-9) << i << j;
  EXPECT_DOUBLE_EQ(p.fiber_fraction, 0.25);
  EXPECT_DOUBLE_EQ(p.matrix_fraction, 0.75);
  // Across the layers each phase strains by the common stress over its modulus; along them alike.
  EXPECT_NEAR(p.A_f[1][1], reuss / Ef, 1e-12);
  EXPECT_NEAR(p.A_m[1][1], reuss / Em, 1e-12);
  EXPECT_NEAR(p.A_f[0][0], 1.0, 1e-12);
  EXPECT_NEAR(p.A_m[0][0], 1.0, 1e-12);
  EXPECT_NEAR(p.loadcases[1].avg_stress[1], reuss, 1e-9);

  // The results block: volume fractions, four average lines per load case, then the matrices.
  const std::string out = Slurp(*p.output_file);
  EXPECT_EQ(out.rfind("Volume fractions:\n=================\nMatrix:\t0.750000\nFiber:\t0.250000\n", 0), 0u) << out;
  EXPECT_NE(out.find(Format("\nL_eff:\n%e\t%e\t%e\t%e\t\n", voigt, 0.0, 0.0, 0.0)), std::string::npos) << out;
  EXPECT_NE(out.find("\nA_f:\n"), std::string::npos);
  // No log file in this mode: the load-case line goes to standard output only.
  EXPECT_NE(Log().Outputs().find("Unbalanced forces:\t\t "), std::string::npos);
  fs::remove(*p.output_file);
}

// The principal stresses of (a, b, 0, 0, 0, c) in solid order: the in-plane pair and zero.
double LargestPrincipalMagnitude(double a, double b, double c) {
  const double m = (a + b) / 2, r = std::sqrt((a - b) * (a - b) / 4 + c * c);
  return std::max({std::fabs(m + r), std::fabs(m - r), 0.0});
}

std::vector<std::vector<std::array<double, 3>>> Envelope(const std::string& text) {
  std::vector<std::vector<std::array<double, 3>>> blocks(1);
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) {
      blocks.emplace_back();
      continue;
    }
    std::array<double, 3> v{};
    EXPECT_EQ(std::sscanf(line.c_str(), "%lf\t%lf\t%lf", &v[0], &v[1], &v[2]), 3) << line;
    blocks.back().push_back(v);
  }
  blocks.pop_back();
  return blocks;
}

TEST(FailureEnvelope, HomogeneousCellFailsWhereItsLawIsFirstReached) {
  for (int law : {1, 2}) {
    test::PeriodicCell cell(6, 1, 1, 1, One);
    problem->num_loadcases = 1;
    problem->num_fail_combinations = 4;
    problem->solution_mode = 4;
    Material& m = cell.MaterialNamed("matrix");
    m.criterion = law;
    m.max_sigma = 2;
    m.hill_f = m.hill_g = m.hill_h = 0.5, m.hill_l = m.hill_m = m.hill_n = 1.5;
    problem->output_file = Temp("envelope.txt");
    SetupLoadsHomogenization();
    ASSERT_EQ(FailureStressAnalysis(), 0) << Log().Errors();
    const auto blocks = Envelope(Slurp(*problem->output_file));
    ASSERT_EQ(blocks.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(blocks[i].size(), 5u);
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(blocks[i][0][k], blocks[i][4][k], 1e-3) << "a full turn";
      const double phi = i * M_PI / 2;
      for (int j = 0; j < 5; ++j) {
        const double theta = j * M_PI / 2;
        const double a = std::sin(phi) * std::cos(theta), b = std::sin(phi) * std::sin(theta), c = std::cos(theta);
        const auto& v = blocks[i][j];
        // A direction whose stress vanishes (sin and cos at their zeros) has no defined point.
        if (std::sqrt(a * a + b * b + c * c) < 1e-6) continue;
        if (law == 1) {
          const double F = 2 / LargestPrincipalMagnitude(a, b, c);
          EXPECT_NEAR(v[0], 1000 * F * a, 1e-3);
          EXPECT_NEAR(v[1], 1000 * F * b, 1e-3);
          EXPECT_NEAR(v[2], 1000 * F * c, 1e-3);
        } else {
          // On the Hill surface: Q(point / 1000) = 1 with the point's stress (x, y, 0, 0, 0, xy).
          const double x = v[0] / 1000, y = v[1] / 1000, s = v[2] / 1000;
          const double Q = 0.5 * y * y + 0.5 * x * x + 0.5 * (x - y) * (x - y) + 2 * 1.5 * s * s;
          EXPECT_NEAR(Q, 1.0, 1e-5) << i << " " << j;
        }
      }
    }
    fs::remove(*problem->output_file);
  }
}

TEST(FailureEnvelope, NoDirectionsWriteAnEmptyFile) {
  test::PeriodicCell cell(6, 1, 1, 1, One);
  problem->num_loadcases = 1;
  problem->output_file = Temp("empty.txt");
  SetupLoadsHomogenization();
  ASSERT_EQ(FailureStressAnalysis(), 0);
  EXPECT_TRUE(fs::exists(*problem->output_file));
  EXPECT_EQ(Slurp(*problem->output_file), "");
  fs::remove(*problem->output_file);
}

TEST(FailureEnvelope, HillWithoutStressChangeSetsNoLimitAndBeyondTheSurfaceGivesZero) {
  test::PeriodicCell cell(6, 1, 1, 1, One);
  Material& m = cell.MaterialNamed("matrix");
  m.criterion = 2;
  m.hill_f = m.hill_g = m.hill_h = 0.5, m.hill_l = m.hill_m = m.hill_n = 1.5;
  Element& e = *problem->elements[0];
  e.int_points.resize(1);
  e.int_points[0].stress.assign(6, 0.0);
  EXPECT_TRUE(std::isinf(GetElementFailFactor(e)));
  // An initial stress already outside the surface and a stress change: no positive root.
  VectorLoad initial{{3, 0, 0, 0, 0, 0}, 0};
  e.istress = &initial;
  e.int_points[0].stress = {3, 0, 0, 0, 0, 1};
  EXPECT_EQ(GetElementFailFactor(e), 0.0);
}

TEST(UnitCell, EachConvergedStepAddsOneLineToEachHistoryFile) {
  test::PeriodicCell cell(5, 2, 1, 1, One);
  problem->solution_mode = 3;
  problem->log_file = Temp("log.txt");
  problem->output_file = Temp("cell_out.txt");
  auxiliary->avg_stress = Temp("avg_stress.txt");
  auxiliary->avg_strain = Temp("avg_strain.txt");
  SetupLoadsHomogenization();
  const int k = 3;
  for (int step = 1; step <= k; ++step) {
    problem->current_time = 0.5 * step;
    problem->loadcases[0].avg_stress[0] = 10.0 * step;
    problem->loadcases[0].avg_strain[0] = 0.01 * step;
    WriteIterProcessUnitCell(kIterConverged);
  }
  CloseOutputStreams();
  std::string expected_strain, expected_stress;
  for (int step = 1; step <= k; ++step) {
    expected_strain += Format("%e,\t %e,\t %e,\t %e\n", 0.5 * step, 0.01 * step, 0.0, 0.0);
    expected_stress += Format("%e,\t %e,\t %e,\t %e\n", 0.5 * step, 10.0 * step, 0.0, 0.0);
  }
  EXPECT_EQ(Slurp(*auxiliary->avg_strain), expected_strain);
  EXPECT_EQ(Slurp(*auxiliary->avg_stress), expected_stress);
  for (const Name& name : {problem->log_file, problem->output_file, auxiliary->avg_stress, auxiliary->avg_strain})
    fs::remove(*name);
}

TEST(UnitCell, AveragesOfAStrainedCellSplitByPhase) {
  // A laminate under the unit average strain across its layers: the phase stresses are equal,
  // the phase strains differ by the moduli.
  test::PeriodicCell cell(5, 2, 1, 2, [](double, double y) { return y < 0.5 ? "fiber" : "matrix"; });
  for (const char* name : {"fiber", "matrix"}) {
    Material& m = cell.MaterialNamed(name);
    m.ea = m.eur = name[0] == 'f' ? 3000 : 1000;
    m.nua = 0;
  }
  problem->num_loadcases = 2;  // the state left is that of load case 1
  Homogenize(cell);
  problem->current_loadcase = 1;
  problem->solution_mode = 3;
  GetAverageFields();
  const double reuss = 1 / (0.5 / 3000 + 0.5 / 1000);
  EXPECT_NEAR(problem->B_f[1][1], reuss, 1e-9);
  EXPECT_NEAR(problem->B_m[1][1], reuss, 1e-9);
  EXPECT_NEAR(problem->A_f[1][1], reuss / 3000, 1e-12);
  EXPECT_NEAR(problem->A_m[1][1], reuss / 1000, 1e-12);
  fs::remove(*problem->output_file);
}

}  // namespace
}  // namespace velt::fesolver

namespace velt::fesolver {
namespace {

// A cell loaded by average stress through the arc-length stepping of unit cells.
TEST(UnitCell, ArcLengthRunLeavesOneHistoryLinePerConvergedStep) {
  test::PeriodicCell cell(5, 1, 2, 2, One);
  Problem& p = *problem;
  p.solution_mode = 3;
  p.solution_method = 0;
  p.num_loadcases = 1;
  p.loadcases.resize(1);
  p.loadcases[0].stress[0] = 10;
  p.timestep = 0.25;
  p.maxarclengthsteps = 40;
  p.log_file = Temp("uc_log.txt");
  p.output_file = Temp("uc_out.txt");
  auxiliary->avg_stress = Temp("uc_stress.txt");
  auxiliary->avg_strain = Temp("uc_strain.txt");
  p.restart_out = Temp("uc_restart.bin");
  AssignCellStage();
  int converged = 0;
  NewtonRaphsonHooks().write_iter_log = [&converged](int kind) {
    if (kind == kIterConverged) ++converged;
    WriteIterProcess(kind);
  };
  try {
    ArcLengthAnalysisQuiet();
  } catch (const RunStop&) {
    ADD_FAILURE() << Log().Errors();
  }
  ResetNewtonRaphsonHooks();
  CloseOutputStreams();
  EXPECT_GT(converged, 1) << Log().Errors() << Log().Outputs();
  for (const Name& name : {auxiliary->avg_stress, auxiliary->avg_strain}) {
    const std::string text = Slurp(*name);
    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), converged) << text;
  }
  // The cell's average stress follows the load factor up to the prescribed 10, all in the matrix.
  const std::string stress = Slurp(*auxiliary->avg_stress);
  const std::string last = stress.substr(stress.rfind('\n', stress.size() - 2) + 1);
  double t = 0, s = -1, f = -1, m = -1;
  ASSERT_EQ(std::sscanf(last.c_str(), "%lf,\t %lf,\t %lf,\t %lf", &t, &s, &f, &m), 4) << stress;
  EXPECT_NEAR(s, 10 * p.lambda, 1e-9);
  EXPECT_NEAR(p.lambda, 1.0, 1e-9);
  EXPECT_EQ(f, 0.0);
  EXPECT_NEAR(m, s, 1e-9);
  for (const Name& name : {p.log_file, p.output_file, auxiliary->avg_stress, auxiliary->avg_strain, p.restart_out})
    fs::remove(*name);
}

}  // namespace
}  // namespace velt::fesolver
