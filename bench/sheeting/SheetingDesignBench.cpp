// Variants designed per second: the analysis frame redesigns the current variant after every
// change. A cantilever (a bisection of about fourteen beam models) and an anchored wall free at
// the toe with three anchors (one beam model per trial of 1/7 m), beside one solve of the beam
// model of a 20 m sheeting wall (BM_SheetingWallAnalysis).
#include "String_Common.h"
#include "Zar1_Base.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string NoText(std::int32_t) { return std::string(); }

// One cohesionless soil (gamma 20, phi 30), classical pressures, an excavation 6 m deep.
std::unique_ptr<TZar1Base> Document(bool Anchored) {
  velt::SetReportTextLookup(NoText);
  auto doc = std::make_unique<TZar1Base>();
  auto* soil = new TQLZemina;
  soil->fi = 30;
  soil->gama = soil->gama_sat = 20;
  soil->c = 0;
  soil->delta_a = soil->delta_p = 0;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  doc->SetZemina(index, soil);
  doc->Loaded();
  TZar1Faze& stage = *doc->GetAktZar1Faze();
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soil;
  stage.OnWarning = [](const std::string&) {};
  doc->GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  doc->GetGeometrie().Kotvena = Anchored;
  if (Anchored)
    for (double depth : {1.0, 2.5, 4.0}) {
      auto* anchor = new TQLKotva;
      anchor->Pocatek = {0, depth};
      anchor->Delka = 8;
      anchor->VzdalMeziKotvami = 2;
      std::int32_t added = -1;
      stage.AddKotva(added, anchor);
    }
  auto* variant = new TZar1Posouzeni(&stage.GetZar1Posouzeni());
  variant->VetknutaPata = false;
  stage.GetZar1Posouzeni().Add(variant);
  return doc;
}

void Design(benchmark::State& state, bool Anchored) {
  std::unique_ptr<TZar1Base> doc = Document(Anchored);
  TZar1Faze& stage = *doc->GetAktZar1Faze();
  TZar1Posouzeni& variant = *stage.GetZar1Posouzeni().GetPosouzeni(1);
  for (auto _ : state) {
    variant.Spocteno = false;
    stage.ComputeEarthPressure(1);
    benchmark::DoNotOptimize(variant.DelkaVetknuti);
  }
  state.counters["variants/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["embedment"] = variant.DelkaVetknuti;
}

void BM_SheetingCantilever(benchmark::State& state) { Design(state, false); }
void BM_SheetingFreeToeThreeAnchors(benchmark::State& state) { Design(state, true); }
BENCHMARK(BM_SheetingCantilever)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetingFreeToeThreeAnchors)->Unit(benchmark::kMillisecond);

}  // namespace
