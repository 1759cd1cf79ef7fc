// The skyline LDLᵀ on plane-strain meshes of linear triangles (a strip 50 nodes wide, nodes
// numbered across it, the bottom row held), 10^4 to 2·10^5 equations, beside Eigen's
// SimplicialLDLT of the same matrix; reading a stage file of 10^5 elements; and one stage of a
// lined circular opening in Mohr-Coulomb ground (2·10^4 quadratic triangles) by Newton-Raphson;
// the factor of safety of a Mohr-Coulomb slope (5·10^3 quadratic triangles) by strength
// reduction with either stepping method.

#include "RunContext.h"
#include "SolverMain.h"
#include "analysis/ArcLength.h"
#include "analysis/NewtonRaphson.h"
#include "prepost/OutputFile.h"
#include "prepost/Reader.h"
#include "prepost/RestartFile.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"
#include "solvers/SparseSolver.h"
#include "StageModels.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <benchmark/benchmark.h>
#include <cholmod.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace velt::fesolver;
using velt::fesolver::test::LinedOpeningStage;
using velt::fesolver::test::SlopeStage;

constexpr int kWidth = 50;

struct Mesh {
  int n = 0;
  std::vector<std::vector<int>> codes;           // per triangle
  std::vector<std::vector<double>> stiffness;     // packed upper triangles
};

// Plane-strain stiffness of a linear triangle, E = 1, nu = 0.3, unit thickness.
std::array<double, 21> TriangleStiffness(const double x[3], const double y[3]) {
  const double nu = 0.3, f = 1.0 / ((1 + nu) * (1 - 2 * nu));
  const double D[3][3] = {{f * (1 - nu), f * nu, 0}, {f * nu, f * (1 - nu), 0}, {0, 0, f * (1 - 2 * nu) / 2}};
  const double area2 = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  double B[3][6] = {};
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const double b = (y[j] - y[k]) / area2, c = (x[k] - x[j]) / area2;
    B[0][2 * i] = b;
    B[1][2 * i + 1] = c;
    B[2][2 * i] = c;
    B[2][2 * i + 1] = b;
  }
  std::array<double, 21> K{};
  int at = 0;
  for (int a = 0; a < 6; ++a)
    for (int b = a; b < 6; ++b) {
      double s = 0;
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) s += B[p][a] * D[p][q] * B[q][b];
      K[at++] = s * area2 / 2;
    }
  return K;
}

Mesh Strip(int equations) {
  Mesh m;
  const int rows = equations / (2 * kWidth) + 1;  // row 0 is held
  auto eq = [](int i, int j, int d) { return j == 0 ? -1 : 2 * ((j - 1) * kWidth + i) + d; };
  m.n = 2 * kWidth * (rows - 1);
  for (int j = 0; j + 1 < rows; ++j)
    for (int i = 0; i + 1 < kWidth; ++i) {
      const int corners[2][3][2] = {{{i, j}, {i + 1, j}, {i + 1, j + 1}}, {{i, j}, {i + 1, j + 1}, {i, j + 1}}};
      for (const auto& t : corners) {
        double x[3], y[3];
        std::vector<int> codes;
        for (int v = 0; v < 3; ++v) {
          x[v] = t[v][0];
          y[v] = t[v][1];
          codes.push_back(eq(t[v][0], t[v][1], 0));
          codes.push_back(eq(t[v][0], t[v][1], 1));
        }
        m.codes.push_back(codes);
        const std::array<double, 21> k = TriangleStiffness(x, y);
        m.stiffness.emplace_back(k.begin(), k.end());
      }
    }
  return m;
}

// The mesh's matrix for the references: whole, or its upper triangle only.
Eigen::SparseMatrix<double> Assembled(const Mesh& m, bool upper_only) {
  std::vector<Eigen::Triplet<double>> triplets;
  for (size_t e = 0; e < m.codes.size(); ++e) {
    const int size = static_cast<int>(m.codes[e].size());
    int at = 0;
    for (int a = 0; a < size; ++a)
      for (int b = a; b < size; ++b, ++at) {
        int r = m.codes[e][a], c = m.codes[e][b];
        if (r < 0 || c < 0) continue;
        if (r > c) std::swap(r, c);
        triplets.emplace_back(r, c, m.stiffness[e][at]);
        if (r != c && !upper_only) triplets.emplace_back(c, r, m.stiffness[e][at]);
      }
  }
  Eigen::SparseMatrix<double> A(m.n, m.n);
  A.setFromTriplets(triplets.begin(), triplets.end());
  return A;
}

void BM_SkylineLDLT(benchmark::State& state) {
  Mesh m = Strip(static_cast<int>(state.range(0)));
  std::vector<int> maxa = SkylineAddresses(m.n, m.codes);
  std::vector<double> K0(maxa[m.n]);
  for (size_t e = 0; e < m.codes.size(); ++e)
    AssembleSymmetric(K0.data(), m.stiffness[e].data(), m.codes[e].data(), maxa.data(), 6, 1.0);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<double> K = K0, b(m.n, 1e-3), x(m.n);
    state.ResumeTiming();
    SolveSymmetric(K.data(), x.data(), b.data(), maxa.data(), kPivotTolerance, m.n, 1);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["equations"] = m.n;
  state.counters["profile_MB"] = maxa[m.n] * 8.0 / 1e6;
  state.counters["equations_per_s"] = benchmark::Counter(m.n, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EigenSimplicialLDLT(benchmark::State& state) {
  Mesh m = Strip(static_cast<int>(state.range(0)));
  const Eigen::SparseMatrix<double> A = Assembled(m, false);
  Eigen::VectorXd b = Eigen::VectorXd::Constant(m.n, 1e-3);
  for (auto _ : state) {
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(A);
    Eigen::VectorXd x = solver.solve(b);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["equations"] = m.n;
  state.counters["equations_per_s"] = benchmark::Counter(m.n, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_SkylineLDLT)->Arg(10000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSimplicialLDLT)->Arg(10000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A quarter ring of six-node triangles around an opening of radius 3 out to radius 60 (rings
// growing geometrically), its inner arc free, held on the outer arc and sliding on the two axes:
// the kind of matrix a tunnel stage makes. Nodes are numbered ring after ring.
Mesh QuarterRing(int equations) {
  // About two equations per node: (2 rings + 1)(2 sectors + 1) nodes with sectors = rings / 2.
  int rings = 2;
  while (2.0 * (2 * rings + 1) * (rings + 1) < equations) ++rings;
  const int sectors = rings / 2, ni = 2 * rings + 1, nj = 2 * sectors + 1;
  std::vector<double> x(ni * nj), y(ni * nj);
  std::vector<int> eq(2 * ni * nj, -1);
  Mesh m;
  for (int i = 0; i < ni; ++i)
    for (int j = 0; j < nj; ++j) {
      const double r = 3 * std::pow(20.0, 0.5 * i / rings), t = 0.5 * M_PI * j / (nj - 1);
      const int k = i * nj + j;
      x[k] = r * std::cos(t);
      y[k] = r * std::sin(t);
      if (i == ni - 1) continue;                     // the outer arc is held
      if (j != nj - 1) eq[2 * k] = m.n++;             // the vertical axis holds x
      if (j != 0) eq[2 * k + 1] = m.n++;              // the horizontal axis holds y
    }
  // Plane strain, E = 1, nu = 0.3; three-point rule of the quadratic triangle.
  const double nu = 0.3, f = 1.0 / ((1 + nu) * (1 - 2 * nu));
  const double D[3][3] = {{f * (1 - nu), f * nu, 0}, {f * nu, f * (1 - nu), 0}, {0, 0, f * (1 - 2 * nu) / 2}};
  auto add_triangle = [&](const int (&nodes)[6]) {
    std::vector<int> codes;
    for (int a : nodes) codes.push_back(eq[2 * a]), codes.push_back(eq[2 * a + 1]);
    std::vector<double> K(78, 0.0);
    const double points[3][2] = {{1.0 / 6, 1.0 / 6}, {2.0 / 3, 1.0 / 6}, {1.0 / 6, 2.0 / 3}};
    for (const auto& pt : points) {
      const double L2 = pt[0], L3 = pt[1], L1 = 1 - L2 - L3;
      // Derivatives by (L2, L3) of the shape functions: corners 1-3, mid-sides 12, 23, 31.
      const double dN[6][2] = {{1 - 4 * L1, 1 - 4 * L1}, {4 * L2 - 1, 0}, {0, 4 * L3 - 1},
                               {4 * (L1 - L2), -4 * L2}, {4 * L3, 4 * L2}, {-4 * L3, 4 * (L1 - L3)}};
      double J[2][2] = {};
      for (int a = 0; a < 6; ++a) {
        J[0][0] += dN[a][0] * x[nodes[a]], J[0][1] += dN[a][0] * y[nodes[a]];
        J[1][0] += dN[a][1] * x[nodes[a]], J[1][1] += dN[a][1] * y[nodes[a]];
      }
      const double det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
      double B[3][12] = {};
      for (int a = 0; a < 6; ++a) {
        const double dx = (J[1][1] * dN[a][0] - J[0][1] * dN[a][1]) / det;
        const double dy = (-J[1][0] * dN[a][0] + J[0][0] * dN[a][1]) / det;
        B[0][2 * a] = dx, B[1][2 * a + 1] = dy, B[2][2 * a] = dy, B[2][2 * a + 1] = dx;
      }
      int at = 0;
      for (int a = 0; a < 12; ++a)
        for (int b = a; b < 12; ++b, ++at)
          for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) K[at] += B[p][a] * D[p][q] * B[q][b] * det / 6;
    }
    m.codes.push_back(codes);
    m.stiffness.push_back(K);
  };
  auto node = [nj](int i, int j) { return i * nj + j; };
  for (int a = 0; a < rings; ++a)
    for (int b = 0; b < sectors; ++b) {
      const int i = 2 * a, j = 2 * b;
      const int A = node(i, j), B = node(i + 2, j), C = node(i + 2, j + 2), Dn = node(i, j + 2);
      add_triangle({A, B, C, node(i + 1, j), node(i + 2, j + 1), node(i + 1, j + 1)});
      add_triangle({A, C, Dn, node(i + 1, j + 1), node(i + 1, j + 2), node(i, j + 1)});
    }
  return m;
}

// The skyline of the former solver, and the module's sparse factorisation beside CHOLMOD called
// directly on the same matrix (its default ordering and analysis) and Eigen's simplicial LDL^T
// with its AMD ordering, in seconds per factorisation.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + 1e-9 * t.tv_nsec;
}

void BM_QuarterRingFactorisation(benchmark::State& state) {
  const Mesh m = QuarterRing(static_cast<int>(state.range(0)));
  const std::vector<int> maxa = SkylineAddresses(m.n, m.codes);
  std::vector<double> K(maxa[m.n]);
  for (size_t e = 0; e < m.codes.size(); ++e)
    AssembleSymmetric(K.data(), m.stiffness[e].data(), m.codes[e].data(), maxa.data(), 12, 1.0);
  std::vector<double> b(m.n, 1e-3), x(m.n);
  SparseSolver solver;
  solver.Analyse(m.n, m.codes, maxa, true);
  // The same matrix for the references, its upper triangle column by column.
  Eigen::SparseMatrix<double> upper = Assembled(m, true);
  upper.makeCompressed();
  cholmod_common common;
  cholmod_start(&common);
  cholmod_sparse A{};
  A.nrow = A.ncol = static_cast<size_t>(m.n);
  A.nzmax = static_cast<size_t>(upper.nonZeros());
  A.p = upper.outerIndexPtr();
  A.i = upper.innerIndexPtr();
  A.x = upper.valuePtr();
  A.stype = 1;
  A.itype = CHOLMOD_INT;
  A.xtype = CHOLMOD_REAL;
  A.dtype = CHOLMOD_DOUBLE;
  A.sorted = A.packed = 1;
  cholmod_factor* L = cholmod_analyze(&A, &common);
  const double factor_entries = common.lnz;
  // The module and CHOLMOD by turns, each the best of its runs in processor time, so that a
  // shared machine's load weighs on both alike.
  double module_s = 1e300, cholmod_s = 1e300;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (solver.Solve(K.data(), x.data(), b.data(), kPivotTolerance, 2) != 0) state.SkipWithError("singular");
    const double middle = ThreadSeconds();
    cholmod_factorize(&A, L, &common);
    module_s = std::min(module_s, middle - start);
    cholmod_s = std::min(cholmod_s, ThreadSeconds() - middle);
  }
  cholmod_free_factor(&L, &common);
  cholmod_finish(&common);
  Eigen::SparseMatrix<double> full = upper.selfadjointView<Eigen::Upper>();
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> eigen;
  eigen.analyzePattern(full);
  double start = ThreadSeconds();
  eigen.factorize(full);
  const double eigen_s = ThreadSeconds() - start;
  std::vector<double> skyline = K;
  start = ThreadSeconds();
  SolveSymmetric(skyline.data(), x.data(), b.data(), maxa.data(), kPivotTolerance, m.n, 2);
  const double skyline_s = ThreadSeconds() - start;
  state.counters["equations"] = m.n;
  state.counters["factor_entries"] = factor_entries;
  state.counters["profile_entries"] = maxa[m.n];
  state.counters["module_s"] = module_s;
  state.counters["cholmod_s"] = cholmod_s;
  state.counters["module_per_cholmod"] = module_s / cholmod_s;
  state.counters["eigen_amd_ldlt_s"] = eigen_s;
  state.counters["skyline_s"] = skyline_s;
}

BENCHMARK(BM_QuarterRingFactorisation)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);

// A stage file of a triangle strip with 10^5 elements in the program's line formats.
std::string StageFile(int elements) {
  const int columns = 100, rows = elements / (2 * columns);
  std::string text = "% QELO MKP INPUT FILE\n\nproblem description\n title=\"bench\" 2D mechanical standard\n"
                     " restart_out=\"b.rst\" restart_step=\"b.stp\" log_file=\"b.log\"\nend\nnodes\n";
  char line[160];
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      std::snprintf(line, sizeof line, " %d x=%.6f y=%.6f z=0\n", j * (columns + 1) + i + 1, i * 0.5, j * 0.5);
      text += line;
    }
  text += "end\nelements\n";
  int number = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      const int a = j * (columns + 1) + i + 1, b = a + 1, c = a + columns + 2, d = a + columns + 1;
      std::snprintf(line, sizeof line, " %d nodes=[%d,%d,%d] faces=[]\n", ++number, a, b, c);
      text += line;
      std::snprintf(line, sizeof line, " %d nodes=[%d,%d,%d] faces=[]\n", ++number, a, c, d);
      text += line;
    }
  std::snprintf(line, sizeof line, "end\nelemtypes\n type=T3s_PlaneStrain elements=[1-%d]\nend\n", number);
  text += line;
  text += "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3\nend\n"
          "constrainttypes\n type=Pevne fixed t1=c t2=c\nend\n";
  std::snprintf(line, sizeof line, "materials\n \"Clay1\" elements=[1-%d]\nend\n", number);
  text += line;
  std::snprintf(line, sizeof line, "constraints\n \"Pevne\" nodes=[1-%d]\nend\n", columns + 1);
  text += line;
  std::snprintf(line, sizeof line, "active-fields\n active elements=[1-%d]\nend\n", number);
  text += line;
  text += "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
          "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
          "output-fields\n stress\nend\n";
  return text;
}

void BM_ReadStageFile(benchmark::State& state) {
  const std::string text = StageFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int result = ReadInputBuffer(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (result != 0) state.SkipWithError(Log().Errors().c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_ReadStageFile)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LinedOpeningStage(benchmark::State& state) {
  namespace fs = std::filesystem;
  const int rings = static_cast<int>(state.range(0)), sectors = static_cast<int>(state.range(1));
  const fs::path dir = fs::temp_directory_path() / ("fesolver_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path input = dir / "o.in", output = dir / "o.out";
  std::ofstream(input) << LinedOpeningStage(rings, sectors);
  int iterations = 0, steps = 0;
  NewtonRaphsonHooks().write_iter_log = [&](int kind) {
    if (kind == 3) ++iterations;
    if (kind == 4) ++steps;
  };
  // How much of the ground has yielded, counted where the stage's state is written.
  int yielded = 0;
  Drivers().write_restart = [&] {
    yielded = 0;
    for (const Element* e : problem->elements)
      for (const IntPoint& point : e->int_points) yielded += (point.state & 2) ? 1 : 0;
    WriteRestartFile();
  };
  Log().SetEcho(false);
  for (auto _ : state) {
    Log().Clear();
    if (SolverMain(input.c_str(), output.c_str(), nullptr, nullptr) != 0) state.SkipWithError(Log().Errors().c_str());
  }
  ResetNewtonRaphsonHooks();
  ResetDrivers();
  Log().SetEcho(true);
  fs::remove_all(dir);
  state.counters["elements"] = 2.0 * rings * sectors;
  state.counters["nodes"] = (2.0 * rings + 1) * (2 * sectors + 1);
  state.counters["yielded_points"] = yielded;
  state.counters["load_steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
  state.counters["iterations"] = benchmark::Counter(iterations, benchmark::Counter::kAvgIterations);
  state.counters["iterations_per_s"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
  state.counters["s_per_iteration"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LinedOpeningStage)->Args({20, 10})->Args({200, 50})->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Processes that keep every core busy beside a measurement, as an engineer's machine running other
// work: each spins until it is ended, and ends itself after ten minutes whatever happens here.
class BusyMachine {
 public:
  explicit BusyMachine(int processes) {
    for (int i = 0; i < processes; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::alarm(600);
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) children_.push_back(pid);
    }
  }
  ~BusyMachine() {
    for (pid_t pid : children_) ::kill(pid, SIGKILL);
    for (pid_t pid : children_) ::waitpid(pid, nullptr, 0);
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  std::vector<pid_t> children_;
};

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + 1e-9 * t.tv_nsec;
}

// The wall time of one lined-opening stage run by this process.
double StageSeconds(int rings, int sectors) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("fesolver_busy_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path input = dir / "o.in", output = dir / "o.out";
  std::ofstream(input) << LinedOpeningStage(rings, sectors);
  Log().SetEcho(false);
  Log().Clear();
  const double start = WallSeconds();
  const int result = SolverMain(input.c_str(), output.c_str(), nullptr, nullptr);
  const double seconds = WallSeconds() - start;
  Log().SetEcho(true);
  fs::remove_all(dir);
  return result == 0 ? seconds : -1;
}

// The same stage in a child process of this program whose factorisation threads are made to
// sleep when they wait (the policy set before their runtime starts): the reference the busy
// machine is measured against. The child prints its wall time on its standard output.
double PassiveChildStageSeconds(int rings, int sectors) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<std::string> env_text{"OMP_WAIT_POLICY=PASSIVE",
                                    "VELT_BENCH_STAGE=" + std::to_string(rings) + "x" + std::to_string(sectors)};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "OMP_WAIT_POLICY=", 16) != 0 && std::strncmp(*e, "VELT_BENCH_STAGE=", 17) != 0)
      env_text.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  std::string text;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  ::close(pipe_ends[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::atof(text.c_str());
}

// Run as the passive child: the stage alone, before the benchmarks start.
const bool kStageChild = [] {
  const char* stage = std::getenv("VELT_BENCH_STAGE");
  int rings = 0, sectors = 0;
  if (!stage || std::sscanf(stage, "%dx%d", &rings, &sectors) != 2) return false;
  const double seconds = StageSeconds(rings, sectors);
  std::printf("%.6f\n", seconds);
  std::fflush(stdout);
  std::_Exit(seconds < 0 ? 1 : 0);
}();

// The lined opening 20 x 10 with two busy processes per core beside it: the stage as the project
// runs it in this process, against the same stage in a child whose factorisation threads sleep
// when they wait. Each is the best of its runs; the two take turns so the load weighs on both.
void BM_BusyMachineStage(benchmark::State& state) {
  const int per_core = static_cast<int>(state.range(0));
  const int cores = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
  double project_s = 1e300, passive_s = 1e300;
  {
    BusyMachine busy(per_core * cores);
    for (auto _ : state) {
      const double own = StageSeconds(20, 10), passive = PassiveChildStageSeconds(20, 10);
      if (own < 0 || passive < 0) state.SkipWithError("the stage did not run");
      project_s = std::min(project_s, own);
      passive_s = std::min(passive_s, passive);
    }
  }
  double load[3] = {};
  ::getloadavg(load, 3);
  state.counters["busy_processes"] = per_core * cores;
  state.counters["project_s"] = project_s;
  state.counters["passive_s"] = passive_s;
  state.counters["project_per_passive"] = project_s / passive_s;
  state.counters["load_average_1min"] = load[0];
}

BENCHMARK(BM_BusyMachineStage)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_SlopeSafetyFactor(benchmark::State& state) {
  namespace fs = std::filesystem;
  const bool newton_raphson = state.range(0) == 1;
  const int columns = static_cast<int>(state.range(1)), rows = static_cast<int>(state.range(2));
  const fs::path dir = fs::temp_directory_path() / ("fesolver_slope_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path input = dir / "s.in", output = dir / "s.out";
  std::ofstream(input) << SlopeStage(columns, rows, newton_raphson);
  // A reduction step starts with log entry 2 (Newton-Raphson) or 1 (arc length).
  int reductions = 0;
  NewtonRaphsonHooks().write_iter_log = [&](int kind) {
    if (kind == (newton_raphson ? 2 : 1)) ++reductions;
  };
  double factor = 0;
  int status = -1;
  Drivers().write_output = [&] {
    factor = problem->safety_factor;
    status = problem->status;
    WriteResults();
  };
  Log().SetEcho(false);
  for (auto _ : state) {
    Log().Clear();
    if (SolverMain(input.c_str(), output.c_str(), nullptr, nullptr) != 0) state.SkipWithError(Log().Errors().c_str());
  }
  ResetNewtonRaphsonHooks();
  ResetDrivers();
  Log().SetEcho(true);
  fs::remove_all(dir);
  state.SetLabel(newton_raphson ? "newton-raphson" : "arc length");
  state.counters["elements"] = 2.0 * columns * rows;
  state.counters["safety_factor"] = factor;
  state.counters["status"] = status;
  state.counters["reduction_steps"] = benchmark::Counter(reductions, benchmark::Counter::kAvgIterations);
  state.counters["reduction_steps_per_s"] = benchmark::Counter(reductions, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SlopeSafetyFactor)
    ->Args({1, 100, 25})
    ->Args({0, 100, 25})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
