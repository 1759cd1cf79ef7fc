// Analysis of one stage of the grid document: 100 columns of 100 points under 20 surcharges
// (build the grid, geostatic stress, the excavation and the stage's surcharges, settlement
// against the previous stage). Reported as stages per second. Also the settlement program's
// document of five stages computed through the stages' own analysis, from the first stage on.
#include "Deviru_Base.h"
#include "KVMessage.h"
#include "QL_Rozhrani_2D.h"
#include "QL_SIT_2D.h"

#include "QL_Zeminy.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class TBenchSitFaze : public TQLFazeSit2D {
  VELT_CLASS(TBenchSitFaze)
  explicit TBenchSitFaze(TQLBase2D* base = nullptr) : TQLFazeSit2D(base) {}
  void UpdateVoda() override {}
};
VELT_DEFINE_CLASS(TBenchSitFaze, TQLFazeSit2D)

class TBenchSitBase : public TQLBaseSit2D {
  VELT_CLASS(TBenchSitBase)
  TBenchSitBase() : TQLBaseSit2D(std::make_unique<TQLFazeSit2DList>()) {
    for (int i = 0; i < 2; ++i) GetFazeList().Add(new TBenchSitFaze(this));
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 15; }
};
VELT_DEFINE_CLASS(TBenchSitBase, TQLBaseSit2D)

std::unique_ptr<TQLRozhrani2D> Level(double y, TQLZemina* soil) {
  auto row = std::make_unique<TQLRozhrani2D>(0.0, 99.0);
  row->SetPointY(1, y);
  row->SetPointY(2, y);
  row->Zemina = soil;
  return row;
}

void BM_GridStage(benchmark::State& state) {
  TBenchSitBase doc;
  doc.XMin = doc.GetRozhrani().XMin = 0;
  doc.XMax = doc.GetRozhrani().XMax = 99;
  for (double y : {0.0, -30.0}) {
    auto* soil = new TQLZemina;
    soil->gama = 19;
    soil->Edef = 15;
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(Level(y, soil).release()));
  }
  doc.ProfilChanged();
  doc.GridDepth = 99;  // 99 grid levels below the terrain and the terrain: 100 points
  doc.UpdateGridBottom();
  TQLFazeSit2D& first = *doc.GetFazeList().GetFaze(1);
  TQLFazeSit2D& stage = *doc.GetFazeList().GetFaze(2);
  for (int i = 0; i < 20; ++i) {
    auto* p = new TQLPritizeni;
    p->Typ = i % 4 == 3 ? TQLPritizeni::kBodove : TQLPritizeni::kLichobeznikove;
    p->PoradniceX = 4.0 * i;
    p->Delka = 6;
    p->Sirka = 2;
    p->Velikost = 20 + i;
    p->VelikostVpravo = 40;
    std::int32_t index = -1;
    stage.AddPritizeni(index, p);
  }
  first.BuildGrid(false);
  first.ComputeGeostatic();
  std::string text;
  for (auto _ : state) {
    stage.BuildGrid(false);
    stage.ComputeGeostatic();
    std::unique_ptr<TQLPritizeniList> excavation = stage.CreateExcavationSurcharges();
    stage.AddSurchargeStresses(excavation.get());
    stage.AddSurchargeStresses(&stage.GetPritizeni());
    stage.ComputeSettlement(text);
    benchmark::DoNotOptimize(stage.GetColumn(50)->Settlement);
  }
  if (stage.GetColumns().GetCount() != 100 || stage.GetColumn(1)->PointCount() != 100)
    state.SkipWithError("the grid is not 100 columns of 100 points");
  state.counters["stages/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GridStage)->Unit(benchmark::kMillisecond);

// Five stages over 100 columns of 41 points, each later stage adding two strips; every
// iteration invalidates the results and computes the last stage, which computes the four before
// it first.
void BM_SettlementFiveStages(benchmark::State& state) {
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return 1; });
  TDeviruBase doc;
  auto* soil = new TQLZemina;
  soil->gama = 20;
  soil->Eoed = 10;
  soil->SetZadavatEoed(true);
  soil->m = 0.2;
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  doc.SetWorldRange(0, 99);
  doc.GetRozhrani().XMin = 0;
  doc.GetRozhrani().XMax = 99;
  auto row = std::make_unique<TQLRozhrani2D>(0.0, 99.0);
  row->Zemina = soil;
  doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  doc.GridStep = {1.0, 0.5};
  doc.GridDepth = 20;
  doc.ProfilChanged();
  for (int k = 0; k < 4; ++k) {
    TDeviruFaze* stage = doc.AddFaze();
    doc.SetAktFaze(stage);
    stage->RebuildRozhrani();
    for (int i = 0; i < 2; ++i) {
      auto* p = new TQLPritizeni;
      p->Typ = i == 0 ? TQLPritizeni::kPasove : TQLPritizeni::kLichobeznikove;
      p->PoradniceX = 10.0 + 20 * k + 5 * i;
      p->Delka = 10;
      p->Velikost = 20 + 5 * k;
      p->VelikostVpravo = 40;
      p->SetNaPovrchu(true);
      std::int32_t at = -1;
      stage->AddPritizeni(at, p);
    }
  }
  TDeviruFaze& last = *doc.GetDeviruFaze(5);
  for (auto _ : state) {
    doc.InvalidateAll();
    last.Compute(nullptr, nullptr);
    benchmark::DoNotOptimize(last.GetRadaSednutiCelkem().MaxAbsY());
  }
  if (!last.Spocteno || last.GetColumns().GetCount() != 100) state.SkipWithError("the five stages were not computed");
  state.counters["stages/s"] =
      benchmark::Counter(5.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  velt::SetMessageBoxAnswerer(nullptr);
}
BENCHMARK(BM_SettlementFiveStages)->Unit(benchmark::kMillisecond);

}  // namespace
