// The frame solver on a plane grid frame of 50 × 50 nodes (15,000 equations: every node keeps its
// six unknowns, the bottom row stands on springs), beside Eigen's sparse LDLᵀ of the same matrix:
// the solver's whole run (checks, member stiffnesses, assembly, factorisation, substitution,
// stored results) against Eigen's factorisation and solution alone. The reference matrix leaves
// out the entries whose member terms cancel, as the solver does; with them Eigen took about half
// as long again. Release build, one core, on a shared machine, medians of nine interleaved runs:
// with a sparse LDLᵀ in minimum-degree order but the matrix still assembled into the node-major
// profile, 62-69 ms against 24-25 ms (2.6×; the profile factorisation itself had taken 185 ms);
// assembled straight into the members' coupling pattern, 36-46 ms against 31-40 ms (1.0-1.25×,
// load averages 6 to 7). With the allocator's default of handing freed memory back, the solver's
// run faulted its whole heap in again every time (3,600 page faults a run, Eigen's none) and
// came out at 1.3-1.65×, depending on the machine's state more than on its load.
#include "HXMaTuh.h"
#include "QSVyBase.h"
#include "Qin3DS.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

// Both sides run warm: the allocator keeps the memory a run frees instead of handing it back and
// faulting it in again at the next run, which it did for the solver's run (the larger of the two)
// and not for Eigen's.
const bool kWarmHeap = mallopt(M_MMAP_THRESHOLD, 32 << 20) != 0 && mallopt(M_TRIM_THRESHOLD, 256 << 20) != 0;

constexpr int kSide = 50;

int NodeAt(int i, int j) { return j * kSide + i + 1; }

std::unique_ptr<TVysledky> Grid() {
  auto s = std::make_unique<TVysledky>();
  const int members = 2 * kSide * (kSide - 1);
  s->CreateTopology(kSide * kSide, members, 0);
  s->CreateLoadCases();
  s->Presnost = 1e-9;
  s->TypKonstrukce = 1;
  s->RezimVypoctu = 1;
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      TVypUzel& u = s->Uzel(NodeAt(i, j));
      u.X = i * 2.0;
      u.Z = j * 3.0;
      u.PomocnyUzel = -1;
      if (j == 0) {
        for (int d = 0; d < 6; ++d) {
          u.Podpora[d] = 2;
          u.Pero[d] = 1e5;
        }
        u.CisloPodpory = ++s->PocetPodpor;
      }
    }
  int m = 0;
  const auto add = [&](int a, int b) {
    TVypPrut& p = s->Prut(++m);
    p.Zac = a;
    p.Kon = b;
    p.A = 5381;
    p.IIyh = 8.356e7;
    p.IIzh = 6.04e6;
    p.IIk = 2.01e5;
    p.E = 210000;
    p.G = 81000;
    for (int d = 0; d < 6; ++d) p.ZacPodm[d] = p.KonPodm[d] = 1;
    p.Delka = MemberLength(*s, m);
  };
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      if (i + 1 < kSide) add(NodeAt(i, j), NodeAt(i + 1, j));
      if (j + 1 < kSide) add(NodeAt(i, j), NodeAt(i, j + 1));
    }
  auto z = std::make_unique<TVypZatStav>(s.get(), 0, 1.0, 0);
  for (int i = 0; i < kSide; ++i) z->SetNodeLoad(NodeAt(i, kSide - 1), {10, 0, -20, 0, 0, 0});
  z->CreateResults();
  s->ZatStavy->AddCase(std::move(z));
  return s;
}

void BM_FrameSolution(benchmark::State& state) {
  auto s = Grid();
  for (auto _ : state) {
    s->LoadCase(1)->Stav = 1;
    TQin3dS solver(s.get());
    if (!solver.Run(0)) state.SkipWithError(solver.MessageText().c_str());
    benchmark::DoNotOptimize(s->LoadCase(1)->Deformace(kSide * kSide)[0]);
  }
  state.counters["equations"] = 6.0 * kSide * kSide;
  state.counters["equations/s"] = benchmark::Counter(6.0 * kSide * kSide, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FrameSolution)->Unit(benchmark::kMillisecond);

// The same stiffness matrix (node-major numbering) as an Eigen sparse matrix.
Eigen::SparseMatrix<double> Assembled(TVysledky& s) {
  std::vector<Eigen::Triplet<double>> entries;
  TTabulkaSil table;
  TMatice12 K;
  for (int m = 1; m <= s.PocetPrutu; ++m) {
    PrepareMember(s, m, false, table, K, false, nullptr);
    const TVypPrut& p = s.Prut(m);
    const int o[2] = {(p.Zac - 1) * 6, (p.Kon - 1) * 6};
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j)
        if (K[static_cast<std::size_t>(i * 12 + j)] != 0.0)
          entries.emplace_back(o[i / 6] + i % 6, o[j / 6] + j % 6, K[static_cast<std::size_t>(i * 12 + j)]);
  }
  for (int n = 1; n <= s.PocetUzlu; ++n)
    if (s.Uzel(n).CisloPodpory)
      for (int d = 0; d < 6; ++d) entries.emplace_back((n - 1) * 6 + d, (n - 1) * 6 + d, s.Uzel(n).Pero[d]);
  Eigen::SparseMatrix<double> A(s.PocetUzlu * 6, s.PocetUzlu * 6);
  A.setFromTriplets(entries.begin(), entries.end());
  // Entries whose member terms cancel (a rotation and a translation at a node between two equal
  // members) are left out, as the solver leaves them out of the matrix it factorises.
  A.prune([](Eigen::Index r, Eigen::Index c, double v) { return v != 0.0 || r == c; });
  return A;
}

template <class Solver>
void EigenLdlt(benchmark::State& state) {
  auto s = Grid();
  const Eigen::SparseMatrix<double> A = Assembled(*s);
  Eigen::VectorXd b = Eigen::VectorXd::Ones(A.rows());
  for (auto _ : state) {
    Solver solver;
    solver.compute(A);
    Eigen::VectorXd x = solver.solve(b);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["equations/s"] = benchmark::Counter(static_cast<double>(A.rows()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["entries"] = static_cast<double>(A.nonZeros());
}

void BM_EigenSimplicialLDLT_AMD(benchmark::State& state) {
  EigenLdlt<Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>>(state);
}
void BM_EigenSimplicialLDLT_Natural(benchmark::State& state) {
  EigenLdlt<Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::NaturalOrdering<int>>>(state);
}
BENCHMARK(BM_EigenSimplicialLDLT_AMD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSimplicialLDLT_Natural)->Unit(benchmark::kMillisecond);

}  // namespace
