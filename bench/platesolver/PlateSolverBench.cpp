// A square foundation plate of n × n quadrilaterals on a two-parameter subsoil with three load
// cases: the whole run from exchange file to exchange file (with the seconds of each phase), and
// the factorisation with three solutions of its assembled system, beside Eigen's
// SimplicialLLT (its own ordering) on the same matrix.

#include "PlateSolver.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace velt::platesolver;

PlateModel Foundation(int n) {
  PlateModel m;
  const double a = 20.0;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) m.nodes.push_back({a * i / n, a * j / n});
  auto node = [n](int i, int j) { return i + j * (n + 1) + 1; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      m.elements.push_back({{node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)}, 1});
  m.macros.push_back({0, 0.5, 3e7, 1.25e7, 1e-5});
  m.subsoils.push_back({0, 2e4, 5e3});
  m.load_case_codes = {1, 1, 1};
  const double share = -10.0 * (a / n) * (a / n);
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const double f = share * ((i == 0 || i == n) ? 0.5 : 1) * ((j == 0 || j == n) ? 0.5 : 1);
      m.nodal_loads.push_back({node(i, j), 0, f, 0, 0});
    }
  m.nodal_loads.push_back({node(n / 2, n / 2), 1, -500, 0, 0});
  m.point_loads.push_back({a / 3 + 0.01, a / 4 + 0.02, (n / 4) * n + n / 3, 2, -300, 20, -10});
  return m;
}

void Put(std::vector<unsigned char>& b, const void* p, std::size_t n) {
  auto* c = static_cast<const unsigned char*>(p);
  b.insert(b.end(), c, c + n);
}
void Int(std::vector<unsigned char>& b, std::int32_t v) { Put(b, &v, 4); }
void Dbl(std::vector<unsigned char>& b, double v) { Put(b, &v, 8); }

// The input part as the plate program writes it (the model above has no line, support or beam).
std::vector<unsigned char> ExchangeFile(const PlateModel& m) {
  std::vector<unsigned char> b;
  const std::int32_t counts[13] = {static_cast<std::int32_t>(m.nodes.size()),
                                   static_cast<std::int32_t>(m.elements.size()), 0,
                                   static_cast<std::int32_t>(m.macros.size()), 0, 0,
                                   static_cast<std::int32_t>(m.subsoils.size()), 0,
                                   static_cast<std::int32_t>(m.load_case_codes.size()),
                                   static_cast<std::int32_t>(m.nodal_loads.size()),
                                   static_cast<std::int32_t>(m.point_loads.size()), 0, 0};
  Int(b, 0);
  for (auto c : counts) Int(b, c);
  for (const auto& p : m.nodes) {
    Dbl(b, p.x);
    Dbl(b, p.y);
  }
  for (const auto& e : m.elements) {
    for (int i = 0; i < 4; ++i) Int(b, e.n[i] - 1);
    Int(b, e.macro - 1);
  }
  for (const auto& p : m.macros) {
    Int(b, p.index);
    for (double v : {p.thickness, p.e, p.g, p.alfa}) Dbl(b, v);
  }
  for (const auto& s : m.subsoils) {
    Int(b, s.macro);
    Dbl(b, s.c1);
    Dbl(b, s.c2);
  }
  for (auto c : m.load_case_codes) Int(b, c);
  for (const auto& l : m.nodal_loads) {
    Int(b, l.node - 1);
    Int(b, l.lc);
    for (double v : {l.pz, l.mx, l.my}) Dbl(b, v);
  }
  for (const auto& l : m.point_loads) {
    Dbl(b, l.x);
    Dbl(b, l.y);
    Int(b, l.element);
    Int(b, l.lc);
    for (double v : {l.pz, l.mx, l.my}) Dbl(b, v);
  }
  const auto size = static_cast<std::int32_t>(b.size());
  std::memcpy(b.data(), &size, 4);
  return b;
}

// Times the phases by their opening calls.
class PhaseClock final : public IVavovVypProgress {
 public:
  using clock = std::chrono::steady_clock;
  HRESULT QueryInterface(const velt::com::IID&, void** o) override {
    if (o) *o = nullptr;
    return velt::com::E_NOINTERFACE;
  }
  velt::com::ULONG AddRef() override { return 1; }
  velt::com::ULONG Release() override { return 1; }
  HRESULT ChangeText(const char16_t* text) override {
    Stop();
    phase_ = text[0] - u'1';
    start_ = clock::now();
    return velt::com::S_OK;
  }
  HRESULT ChangeInt(std::int32_t) override { return velt::com::S_OK; }
  HRESULT ClearProgress(double) override { return velt::com::S_OK; }
  HRESULT ProgressTo(double) override { return velt::com::S_OK; }
  void Stop() {
    if (phase_ >= 0 && phase_ < 4)
      seconds[phase_] += std::chrono::duration<double>(clock::now() - start_).count();
    phase_ = -1;
  }
  double seconds[4] = {0, 0, 0, 0};

 private:
  int phase_ = -1;
  clock::time_point start_;
};

void BM_PlatvikFile(benchmark::State& state) {
  const auto bytes = ExchangeFile(Foundation(static_cast<int>(state.range(0))));
  std::string dir = (std::filesystem::temp_directory_path() / "platvik-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = dir + "/~FD.tmp";
  PhaseClock clock;
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    state.ResumeTiming();
    if (RunPlateFile(path, &clock) != kRunOk) state.SkipWithError("run failed");
    clock.Stop();
  }
  const char* names[4] = {"read", "assemble", "solve", "results"};
  for (int i = 0; i < 4; ++i)
    state.counters[names[i]] = benchmark::Counter(clock.seconds[i], benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlatvikFile)->Arg(100)->Unit(benchmark::kSecond);

struct Assembled {
  PlateSystem system;
  PlateSkyline matrix{std::vector<std::int32_t>{}};
  explicit Assembled(int n) {
    PlateModel m = Foundation(n);
    ProgressReporter none(nullptr);
    AssemblePlateSystem(m, none, system);
    matrix = *system.matrix;
  }
};

void BM_SkylineFactorSolve(benchmark::State& state) {
  Assembled a(static_cast<int>(state.range(0)));
  const int n = a.system.n_free;
  for (auto _ : state) {
    state.PauseTiming();
    PlateSkyline k = a.matrix;
    std::vector<double> b = a.system.loads;
    state.ResumeTiming();
    if (!k.Factorise()) state.SkipWithError("not positive definite");
    for (int lc = 0; lc < 3; ++lc) k.Solve(b.data() + static_cast<std::size_t>(lc) * n);
    benchmark::DoNotOptimize(b.data());
  }
  state.counters["equations"] = n;
  state.counters["stored"] = static_cast<double>(a.matrix.Stored());
}
BENCHMARK(BM_SkylineFactorSolve)->Arg(100)->Unit(benchmark::kSecond);

void BM_EigenSimplicialLLT(benchmark::State& state) {
  Assembled a(static_cast<int>(state.range(0)));
  const int n = a.system.n_free;
  std::vector<Eigen::Triplet<double>> t;
  for (int c = 1; c <= n; ++c) {
    t.emplace_back(c - 1, c - 1, a.matrix.Diagonal(c));
    for (int r = c - a.matrix.Height(c); r < c; ++r)
      if (a.matrix.Entry(r, c) != 0) t.emplace_back(r - 1, c - 1, a.matrix.Entry(r, c));
  }
  Eigen::SparseMatrix<double> upper(n, n);
  upper.setFromTriplets(t.begin(), t.end());
  Eigen::SparseMatrix<double> full = upper.selfadjointView<Eigen::Upper>();
  for (auto _ : state) {
    Eigen::SimplicialLLT<Eigen::SparseMatrix<double>> llt(full);
    if (llt.info() != Eigen::Success) state.SkipWithError("not positive definite");
    for (int lc = 0; lc < 3; ++lc) {
      Eigen::Map<const Eigen::VectorXd> b(a.system.loads.data() + static_cast<std::size_t>(lc) * n, n);
      Eigen::VectorXd x = llt.solve(b);
      benchmark::DoNotOptimize(x.data());
    }
  }
  state.counters["equations"] = n;
}
BENCHMARK(BM_EigenSimplicialLLT)->Arg(100)->Unit(benchmark::kSecond);

}  // namespace
