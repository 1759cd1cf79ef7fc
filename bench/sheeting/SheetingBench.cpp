// The sheeting-check stage analysis of a 15 m wall in 100 divisions with two anchors over three
// stages: stage analyses per second with a given subgrade modulus, and seconds per 100 steps of
// the computed, iterated subgrade modulus (each step up to 20 solves of the beam). The binary
// also runs BM_SheetingWallAnalysis, one solve of a wall of the same size, for comparison.
#include "Dud2_Base.h"
#include "QL_Zeminy.h"
#include "String_Common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

TQLKotva* Anchor(TDud2Faze& Stage, double Depth, double Force) {
  auto* a = new TQLKotva;
  a->Pocatek = TXYPt{0, Depth};
  a->Delka = 10;
  a->Sklon = 15;
  a->VzdalMeziKotvami = 2;
  a->Sila = Force;
  a->Modul = 200000;
  a->Prumer = 32;
  a->CalcKonec();
  std::int32_t index = -1;
  Stage.AddKotva(index, a);
  return a;
}

// Three stages: excavation to 3 m with the first anchor, to 6 m with the second, to 9 m.
std::unique_ptr<TDud2Base> Document(bool GivenKh) {
  velt::SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  auto doc = std::make_unique<TDud2Base>();
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 32;
  soil->gama = 19;
  soil->gama_sat = 20;
  soil->ny = 0.3;
  soil->Edef = 25;
  soil->m = 0.2;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  doc->SetZemina(index, soil);
  doc->Loaded();
  TDud2Faze* first = doc->GetAktDud2Faze();
  first->GetRozhrani().GetRozhrani(0)->Zemina = soil;
  first->OnWarning = [](const std::string&) {};
  doc->GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  doc->GetNastaveni().PocetDeleni = 100;
  TDud2_GeometrieUsek& wall = *doc->GetGeometrie().GetItem(1);
  wall.TloustkaSteny = 0.6;
  wall.DelkaUseku = 15;
  doc->InvalidateResults();
  first->GetModulKh().Zadat = GivenKh;
  for (TQLRadaBodu* row : {first->GetModulKh().KhZa.get(), first->GetModulKh().KhPred.get()}) {
    row->Clear();
    const TBodRady a = MakeBodRady(true, 0, 5), b = MakeBodRady(false, 15, 60);
    row->Add(&a);
    row->Add(&b);
  }
  first->GetHloubeni().HloubkaJamy = 3;
  Anchor(*first, 2, 200);
  TDud2Faze* second = doc->AddFaze();
  second->GetHloubeni().HloubkaJamy = 6;
  Anchor(*second, 5, 250);
  TDud2Faze* third = doc->AddFaze();
  third->GetHloubeni().HloubkaJamy = 9;
  doc->IterationDialog = [](std::int32_t&, bool& Finish) { Finish = true; };
  for (TDud2Faze* s : {first, second}) {
    s->OnWarning = [](const std::string&) {};
    doc->AktFaze = s;
    s->ComputeEarthPressure(0);
  }
  third->OnWarning = [](const std::string&) {};
  doc->AktFaze = third;
  return doc;
}

void BM_SheetingStageAnalysis(benchmark::State& state) {
  std::unique_ptr<TDud2Base> doc = Document(true);
  TDud2Faze& stage = *doc->GetAktDud2Faze();
  for (auto _ : state) {
    stage.ComputeEarthPressure(0);
    benchmark::DoNotOptimize(stage.GetVypocet().Stav);
  }
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["state"] = stage.GetVypocet().Stav;
}
BENCHMARK(BM_SheetingStageAnalysis)->Unit(benchmark::kMillisecond);

void BM_SheetingSubgradeModulus100Steps(benchmark::State& state) {
  std::unique_ptr<TDud2Base> doc = Document(false);
  TDud2Faze& stage = *doc->GetAktDud2Faze();
  // One step, then 99 more before the dialog is asked again and finishes.
  doc->IterationDialog = [](std::int32_t& Every, bool& Finish) {
    Finish = Every == 99;
    Every = 99;
  };
  for (auto _ : state) {
    stage.ComputeEarthPressure(0);
    benchmark::DoNotOptimize(stage.GetVypocet().PocetIteraci);
  }
  state.counters["steps"] = stage.GetVypocet().PocetIteraci;
  state.counters["s/100 steps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SheetingSubgradeModulus100Steps)->Unit(benchmark::kMillisecond);

}  // namespace
