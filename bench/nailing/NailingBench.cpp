// Speed of the soil-nailing internal stability: a 10 m face in three soils with water behind and a
// strip surcharge, ten nail rows 6 m long. One trial is one slip surface as the search runs it
// (the layers built, the block weighed, the nails crossed, the soil's resistance summed; the
// broken surface also computes the pressure on its vertical back); the search tries every row at
// the whole angles 10 to 89 degrees, 800 trials, while the user watches the trial surfaces.
// Reported as trials per second and as seconds per search.

#include <benchmark/benchmark.h>

#include "QL_Pritizeni.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "Vovi_Base.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct Slope {
  explicit Slope(std::int32_t Kind) {
    velt::SetReportTextLookup([](std::int32_t) { return std::string("Text"); });
    TVoviFaze& stage = *doc.GetAktVoviFaze();
    stage.OnWarning = [](const std::string&) {};
    std::vector<TQLZemina*> soils;
    for (int i = 0; i < 3; ++i) {
      auto* soil = new TQLZemina;
      soil->Nazev = "Zemina " + std::to_string(i + 1);
      soil->fi = 28 + 2 * i;
      soil->c = i == 1 ? 8 : 0;
      soil->gama = 18 + i;
      soil->gama_sat = soil->gama + 1;
      soil->ny = 0.3;
      soil->SetNesoudrzna(i != 1);
      std::int32_t index = -1;
      doc.SetZemina(index, soil);
      soils.push_back(soil);
    }
    doc.Loaded();
    for (int i = 0; i < 3; ++i) {
      if (i > 0) stage.AddRozhrani(3.5 * i);
      stage.GetRozhrani().GetRozhrani(i)->Zemina = soils[static_cast<std::size_t>(i)];
    }
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    stage.GetVoda().Typ = TTLVoda::kZaKonstrukci;
    stage.GetVoda().HladinaZa = 6.0;
    auto* strip = new TQLPritizeni;
    strip->Typ = TQLPritizeni::kPasove;
    strip->Velikost = 15;
    strip->PoradniceX = 1.0;
    strip->Delka = 4.0;
    std::int32_t index = -1;
    stage.AddPritizeni(index, strip);
    TQLRadaBodu& face = doc.GetGeometrie().GetBody();
    face.Clear();
    for (auto [z, x] : {std::pair{0.0, 0.0}, std::pair{10.0, -1.0}}) {
      const TBodRady p = MakeBodRady(true, z, x);
      face.Add(&p);
    }
    TVoviList& nails = doc.GetHrebiky();
    nails.Clear();
    for (int i = 0; i < 10; ++i) {
      auto* row = new TVovi;
      row->Hloubka = 0.5 + i;
      row->Etaz = 1.0 + i;
      row->Delka = 6.0;
      nails.Add(row);
    }
    nails.Sklon = 10;
    doc.GeometryChanged();
    auto* r = new TVoviVnitrStab;
    r->TypVypoctu = Kind;
    r->Optimalizace = true;
    stage.GetVnitrStab().Add(r);
    record = r;
  }
  TVoviBase doc;
  TVoviVnitrStab* record = nullptr;
};

void BM_SlipPlaneTrial(benchmark::State& state) {
  Slope slope(static_cast<std::int32_t>(state.range(0)));
  // From the lift bottom 8 m down at 40 degrees: the broken surface meets the tips' line 2.5 m
  // below the top, so both kinds run the whole analysis.
  slope.record->HrebikCislo = 8;
  slope.record->Uhel = 40;
  TVoviFaze& stage = *slope.doc.GetAktVoviFaze();
  for (auto _ : state) {
    stage.SlipPlaneAnalysis(*slope.record, nullptr, false);
    stage.RestoreStructureShape();
    benchmark::DoNotOptimize(slope.record->StupenBezpecnosti);
  }
  if (slope.record->StupenBezpecnosti >= 20000) state.SkipWithError("the trial surface cannot be analysed");
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == TVoviVnitrStab::kRovinna ? "planar" : "broken");
}
BENCHMARK(BM_SlipPlaneTrial)->Arg(TVoviVnitrStab::kRovinna)->Arg(TVoviVnitrStab::kLomena);

void BM_FullSearch(benchmark::State& state) {
  Slope slope(static_cast<std::int32_t>(state.range(0)));
  TVoviFaze& stage = *slope.doc.GetAktVoviFaze();
  std::int64_t trials = 0;
  const TVoviTrialCallback count = [&](const TVoviVnitrStab&, bool Done) { trials += Done; };
  for (auto _ : state) {
    slope.record->Optimalizovano = false;
    stage.ComputeInternalStability(1, nullptr, nullptr, count);
    benchmark::DoNotOptimize(slope.record->StupenBezpecnosti);
  }
  state.SetItemsProcessed(trials);
  state.SetLabel(state.range(0) == TVoviVnitrStab::kRovinna ? "planar, 800 trials" : "broken, 800 trials");
}
BENCHMARK(BM_FullSearch)->Arg(TVoviVnitrStab::kRovinna)->Arg(TVoviVnitrStab::kLomena)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
