// Analyses per second of a polygonal slip case of 20 blocks with 4 anchors and 6 surcharges: the
// slip frame re-runs the shown case after every edit. BM_RockSlopeRunCase is the stage's whole
// run (the copy of the stage, the blocks' geometry and loads, the computation, the results);
// BM_RockSlopePolygonal the computation alone on the same blocks, for comparison.
#include "DiDodi_Base.h"
#include "DiDodi_Vypocet.h"
#include "QL_Rozhrani_2D.h"
#include "String_Common.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kBlocks = 20;

// A slope rising from a toe at x 10 along a face to a crest at height 30 (x 40), the slip surface
// a concave polygon of 21 points from the toe to the crest at x 70, vertical joints.
std::unique_ptr<TDiDodiBase> Document() {
  velt::SetReportTextLookup([](std::int32_t) { return std::string(); });
  auto doc = std::make_unique<TDiDodiBase>();
  doc->XMin = doc->GetRozhrani().XMin = 0;
  doc->XMax = doc->GetRozhrani().XMax = 100;
  auto terrain = std::make_unique<TQLRozhrani2D>();
  for (const velt::TXYPt& p : {velt::TXYPt{0, 0}, velt::TXYPt{10, 0}, velt::TXYPt{40, 30}, velt::TXYPt{100, 30}}) {
    const TBodRady r = MakeBodRady(p.X == 0, p.X, p.Y);
    terrain->Add(&r);
  }
  doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(terrain.release()));
  doc->ProfilChanged();
  TDiDodiFaze& stage = *doc->GetAktDiDodiFaze();
  auto slip = std::make_unique<TQLRadaBodu>();
  for (int i = 0; i <= kBlocks; ++i) {
    const double t = static_cast<double>(i) / kBlocks;
    const TBodRady r = MakeBodRady(i == 0, 10 + 60 * t, 30 * t * t);
    slip->Add(&r);
  }
  stage.GetBloky().SetSmykovaPlocha(std::move(slip));
  for (int j = 1; j < kBlocks; ++j) stage.GetBloky().GetUhlySpar().Add(0);
  stage.GetBloky().SetBlockCount(kBlocks);
  for (int i = 0; i < 4; ++i) {
    auto* a = new TQLKotva;
    a->Pocatek = {15.0 + 6 * i, 5.0 + 6 * i};
    a->Delka = 12;
    a->Sklon = 15;
    a->Sila = 150;
    a->VzdalMeziKotvami = 2;
    a->CalcKonec();
    stage.GetKotvy().Add(a);
  }
  for (int i = 0; i < 6; ++i) {
    auto* q = new TQLPritizeni;
    q->Typ = i % 2 == 0 ? TQLPritizeni::kPasove : TQLPritizeni::kLichobeznikove;
    q->PoradniceX = 42 + 9 * i;
    q->Delka = 5;
    q->Velikost = 10 + i;
    q->VelikostVpravo = 20;
    stage.GetPritizeni().Add(q);
  }
  stage.BuildBlocks();
  return doc;
}

void BM_RockSlopeRunCase(benchmark::State& state) {
  auto doc = Document();
  TDiDodiFaze& stage = *doc->GetAktDiDodiFaze();
  for (auto _ : state) {
    stage.RunCase(1, KindPolygonalni);
    benchmark::DoNotOptimize(stage.GetVypocty().GetCase(1)->StupenBezpecnosti);
  }
  if (stage.GetVypocty().GetCase(1)->Stav != 2) state.SkipWithError("the case did not compute");
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RockSlopeRunCase)->Unit(benchmark::kMicrosecond);

void BM_RockSlopePolygonal(benchmark::State& state) {
  auto doc = Document();
  TDiDodiFaze& stage = *doc->GetAktDiDodiFaze();
  stage.CalcBlockLoads();
  std::vector<std::vector<double>> a(11, std::vector<double>(kBlocks, 0.0));
  for (int k = 0; k < kBlocks; ++k) {
    const TDiDodiBlok& b = *stage.GetBloky().GetBlok(k + 1);
    const double values[11] = {b.SklonSmyku, b.DelkaSmyku * b.C, b.Fi,  b.Plocha * b.Gama, b.P, b.Beta,
                               b.SklonSpary, b.DelkaSpary * b.CSpary, b.FiSpary, 0.0, 0.0};
    for (int v = 0; v < 11; ++v) a[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] = values[v];
  }
  const TPolygonalInput in{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]};
  std::vector<double> forces(kBlocks - 1), angles(kBlocks - 1);
  std::int32_t code = 0;
  for (auto _ : state) {
    double f = 0;
    std::int32_t blokA = -1, blokB = -1, flag = 0;
    code = VypocetPolygonalniSmykovePlochy(kBlocks, in, f, forces, angles, blokA, blokB, flag);
    benchmark::DoNotOptimize(f);
  }
  if (code != 0) state.SkipWithError("the computation did not converge");
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RockSlopePolygonal)->Unit(benchmark::kMicrosecond);

}  // namespace
