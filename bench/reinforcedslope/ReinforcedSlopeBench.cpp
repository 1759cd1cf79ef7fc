// Circle searches per second on a slope reinforced by ten layers, with the solver library loaded
// as the program loads it: the analysis frame runs one search when the user asks for it. The
// counter SolverCallsPerSearch tells how many solver calls one search makes.
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Raptel_Import.h"
#include "String_Common.h"
#include "Veriza_Base.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// A 10 m face from a toe at x 10 to a crest at x 20, two soils, ten layers 6 m long from the face.
std::unique_ptr<TVerizaBase> Document() {
  velt::SetReportTextLookup([](std::int32_t) { return std::string(); });
  auto doc = std::make_unique<TVerizaBase>();
  doc->XMin = doc->GetRozhrani().XMin = 0;
  doc->XMax = doc->GetRozhrani().XMax = 40;
  auto soil = [&](double fi, double c, double gama) {
    auto* z = new TQLZemina;
    z->fi = fi;
    z->c = c;
    z->gama = gama;
    z->gama_sat = gama + 1;
    z->VelikostZrn_d50 = 2;
    z->ChemizmusProstredi = 1;
    std::int32_t index = -1;
    doc->SetZemina(index, z);
    return z;
  };
  TQLZemina* fill = soil(30, 2, 19);
  TQLZemina* ground = soil(24, 15, 20);
  for (const auto& [points, z] : {std::pair{std::vector<velt::TXYPt>{{0, 0}, {10, 0}, {20, 10}, {40, 10}}, fill},
                                  std::pair{std::vector<velt::TXYPt>{{0, -3}, {40, -3}}, ground}}) {
    auto row = std::make_unique<TQLRozhrani2D>();
    for (const velt::TXYPt& p : points) {
      const TBodRady r = MakeBodRady(p.X == 0, p.X, p.Y);
      row->Add(&r);
    }
    row->Zemina = z;
    doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  }
  doc->ProfilChanged();
  auto* material = new TVerizaMaterial;
  material->Pevnost = 55;
  doc->AddMaterial(material);
  TVerizaFaze& stage = *doc->GetAktVerizaFaze();
  for (int i = 0; i < 10; ++i) {
    const double z = 0.5 + i;
    auto* layer = new TQLVerizaa;
    layer->Start = {10 + z, z};
    layer->End = {16 + z, z};
    layer->SnapToTerrain = false;
    layer->Material = material;
    std::int32_t index = -1;
    stage.AddVerizaa(layer, index);
  }
  TVerizaDataVypocet& c = *stage.GetVypocty().GetCase(1);
  c.Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  c.Optimalizovat = true;
  stage.RebuildRozhrani();
  return doc;
}

void BM_ReinforcedSlopeCircleSearch(benchmark::State& State) {
  std::string error;
  velt::veriza::LoadSolverLibrary(error, VELT_BIN_DIR);
  if (!error.empty()) {
    State.SkipWithError(error.c_str());
    return;
  }
  auto doc = Document();
  TVerizaFaze& stage = *doc->GetAktVerizaFaze();
  const SmPlochaKruh start = stage.GetVypocty().GetCase(1)->Kruh;
  const std::int64_t calls = velt::veriza::SolverCalls();
  for (auto _ : State) {
    stage.GetVypocty().GetCase(1)->Kruh = start;
    stage.AnalyseCase(1);
    benchmark::DoNotOptimize(stage.GetVypocty().GetCase(1)->StupenKruh);
  }
  State.counters["SolverCallsPerSearch"] =
      static_cast<double>(velt::veriza::SolverCalls() - calls) / static_cast<double>(State.iterations());
  State.counters["SearchesPerSecond"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
  State.counters["Factor"] = stage.GetVypocty().GetCase(1)->StupenKruh;
  velt::veriza::FreeSolverLibrary();
}
BENCHMARK(BM_ReinforcedSlopeCircleSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
