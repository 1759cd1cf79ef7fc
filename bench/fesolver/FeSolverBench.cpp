// The skyline LDLᵀ on plane-strain meshes of linear triangles (a strip 50 nodes wide, nodes
// numbered across it, the bottom row held), 10^4 to 2·10^5 equations, beside Eigen's
// SimplicialLDLT of the same matrix; and reading a stage file of 10^5 elements.

#include "RunContext.h"
#include "prepost/Reader.h"
#include "solvers/Skyline.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace velt::fesolver;

constexpr int kWidth = 50;

struct Mesh {
  int n = 0;
  std::vector<std::vector<int>> codes;               // per triangle, 6 entries
  std::vector<std::array<double, 21>> stiffness;      // packed upper triangles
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
        m.stiffness.push_back(TriangleStiffness(x, y));
      }
    }
  return m;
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
  std::vector<Eigen::Triplet<double>> triplets;
  for (size_t e = 0; e < m.codes.size(); ++e) {
    int at = 0;
    for (int a = 0; a < 6; ++a)
      for (int b = a; b < 6; ++b, ++at) {
        int r = m.codes[e][a], c = m.codes[e][b];
        if (r < 0 || c < 0) continue;
        triplets.emplace_back(r, c, m.stiffness[e][at]);
        if (r != c) triplets.emplace_back(c, r, m.stiffness[e][at]);
      }
  }
  Eigen::SparseMatrix<double> A(m.n, m.n);
  A.setFromTriplets(triplets.begin(), triplets.end());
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

}  // namespace
