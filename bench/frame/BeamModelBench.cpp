// One analysis of a 20 m sheeting wall through the straight-beam wrapper: 200 elements, subsoil
// below the excavation level, five supports (a fixed head, three anchors as springs, one strut
// moved by a prescribed displacement) and an earth-pressure row. Reports analyses per second.
#include "QL_MKP.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void Fill(TQLMKP& m) {
  const double L = 20.0;
  auto u = std::make_unique<TQLUsek>();
  u->E = 210000;
  u->G = 81000;
  u->A = 0.0158;
  u->I = 3.9e-4;
  u->B = 1.0;
  u->Delka = L;
  m.Useky->Add(std::unique_ptr<TVeltObject>(std::move(u)));
  const struct {
    double X;
    int Kind;
    double Value;
  } supports[5] = {{0.0, 1, 0}, {2.0, 3, 50}, {4.5, 3, 50}, {6.5, 3, 40}, {8.0, 2, -3.0}};
  for (const auto& s : supports) {
    auto c = std::make_unique<TQLOkrajovaPodminka>();
    c->X = s.X;
    c->TypPosunu = s.Kind;
    if (s.Kind == 3) c->TuhostPosunu = s.Value;
    if (s.Kind == 2) c->Posun = s.Value;
    m.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(c)));
  }
  for (auto [x, y] : {std::pair{0.0, 5.0}, std::pair{9.0, 60.0}, std::pair{20.0, 20.0}}) {
    const TBodRady p = MakeBodRady(true, x, y);
    m.RadaZatizeni->Add(&p);
  }
  for (auto [x, y] : {std::pair{9.0, 10.0}, std::pair{20.0, 40.0}}) {
    const TBodRady p = MakeBodRady(true, x, y);
    m.RadaC1->Add(&p);
  }
  m.MaxDelkaPrvku = L / 200;
}

void BM_SheetingWallAnalysis(benchmark::State& state) {
  TQLMKP m;
  Fill(m);
  std::string msg;
  for (auto _ : state) {
    msg.clear();
    benchmark::DoNotOptimize(m.Compute(msg));
  }
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["nodes"] = static_cast<double>(m.RadaW->GetCount());
}
BENCHMARK(BM_SheetingWallAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
