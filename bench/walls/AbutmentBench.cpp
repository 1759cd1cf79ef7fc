// Speed of the bridge abutment's stage work: the default abutment (type 3, suspended wings) over
// one sandy layer with three foundation steps and bridge loads, three verification records (the
// three construction states) and seven design records (every place; a wing runs eight pressure
// computations). One iteration is what a report does per stage. Reported as stage analyses per
// second.

#include <benchmark/benchmark.h>

#include "QL_Zeminy.h"
#include "String_Common.h"
#include "Viziv_Base.h"

#include <string>

namespace {

void AbutmentStage(benchmark::State& state) {
  velt::SetReportTextLookup([](std::int32_t) { return std::string("Síla"); });
  TVizivBase doc;
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 32;
  soil->gama = 19;
  soil->gama_sat = 20;
  soil->delta = 10;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  TVizivFaze& stage = *doc.GetAktVizivFaze();
  stage.OnWarning = [](const std::string&) {};
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soil;
  doc.Loaded();
  doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  for (int i = 0; i < 3; ++i) doc.GetStupneZakl().Add(new TViziv_StupneZakl);
  doc.GetZatizeni().Stale_Svis = 3000;
  doc.GetZatizeni().NahodKratkod_Svis = 1200;
  doc.GetZatizeni().NahodKratkod_Vodor = 150;
  doc.StructureChanged();
  for (std::int32_t s : {0, 1, 2}) {
    auto* r = new TVizivPosouzeni;
    r->StavebniStav = s;
    stage.GetVizivPosouzeni().Add(r);
  }
  for (std::int32_t place = 0; place <= 6; ++place) {
    auto* r = new TVizivDimenzace;
    r->Misto = place;
    r->StavebniStav = 2;
    r->Hloubka = 2.0;
    stage.GetDimenzace().Add(r);
  }
  for (auto _ : state) {
    for (std::int32_t i = 1; i <= 3; ++i) stage.AnalyseStage(i, nullptr, nullptr);
    for (std::int32_t j = 1; j <= 7; ++j) stage.CheckSection(j, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.GetSpocteneSily().CelkovaSilaX);
  }
  state.counters["stage analyses/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  velt::SetReportTextLookup(nullptr);
}
BENCHMARK(AbutmentStage)->Unit(benchmark::kMillisecond);

}  // namespace
