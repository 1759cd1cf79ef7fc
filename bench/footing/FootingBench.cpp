// Speed of one bearing-capacity record of a footing: ten design loads on a 2.4 x 1.8 m footing
// over six layers with the water table within the shear zone, so that every load averages the
// soil along the Prandtl shear surface (ten trial surfaces each). Reported in ms per record.
// Beside it one settlement record over five service loads with twenty surcharges beside the
// footing, and the plan-size search of an eccentric footing under a moment, in ms each.

#include <benchmark/benchmark.h>

#include "QL_Zeminy.h"
#include "String_Common.h"
#include "Vudid_Base.h"
#include "Vudid_Rozmery.h"

#include <string>

namespace {

void Fill(TVudidBase& doc) {
  velt::SetReportTextLookup([](std::int32_t) { return std::string("Text"); });
  TVudidFaze& stage = *doc.GetAktVudidFaze();
  TQLRozhrani1DList& rows = stage.GetRozhrani();
  for (int i = 0; i < 6; ++i) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Zemina " + std::to_string(i + 1);
    soil->fi = 22 + 3 * i;
    soil->c = (i % 2) ? 8 : 0;
    soil->gama = 18 + (i % 3);
    soil->gama_sat = soil->gama + 2;
    soil->SetVztlak10(true);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    const std::int32_t row = i == 0 ? rows.GetBaseIndex() : stage.AddRozhrani(1.0 + 0.8 * i);
    rows.GetRozhrani(row)->Zemina = soil;
  }
  TVudidGeometrie& g = doc.GetGeometrie();
  g.ax = g.bx = 1.0;
  g.ay = g.by = 0.7;
  g.x = 2.4;
  g.y = 1.8;
  g.hz = g.d = 1.5;
  doc.GeometryChanged();
  stage.GetVoda().JeHPV = true;
  stage.GetVoda().HloubkaHPV = 2.7;
  for (int i = 0; i < 10; ++i) {
    auto* load = new TSedZatizeni;
    load->N = 400 + 60 * i;
    load->MxOld = 10 * (i % 4);
    load->MyOld = -8 * (i % 3);
    load->Hx = 5 * (i % 5);
    load->Hy = 3 * (i % 2);
    std::int32_t index = -1;
    stage.SetZatizeni(index, load);
  }
  auto* record = new TVudid_1MS(&stage.Get1MS());
  record->SmykovaPlocha = TVudid_1MS::kPrandtl;
  stage.Get1MS().Add(record);
}

void BM_Vypocet1MS(benchmark::State& state) {
  TVudidBase doc;
  Fill(doc);
  TVudidFaze& stage = *doc.GetAktVudidFaze();
  for (auto _ : state) {
    stage.Vypocet1MS(1, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.Get1MS().Get1MS(1)->Rd);
  }
}
BENCHMARK(BM_Vypocet1MS)->Unit(benchmark::kMillisecond);

void BM_Vypocet2MS(benchmark::State& state) {
  TVudidBase doc;
  Fill(doc);
  TVudidFaze& stage = *doc.GetAktVudidFaze();
  for (std::int32_t i = 1; i <= doc.GetZeminy().GetCount(); ++i) {
    TQLZemina& soil = *doc.GetZeminy().GetZemina(i);
    soil.Edef = 8 + 4 * i;
    soil.ny = 0.3;
    soil.m = 0.1 + 0.02 * i;
  }
  for (int i = 0; i < 5; ++i) {
    auto* load = new TSedZatizeni;
    load->N = 300 + 50 * i;
    load->MxOld = 6 * (i % 3);
    load->MyOld = -5 * (i % 2);
    load->Vypoctove = false;
    std::int32_t index = -1;
    stage.SetZatizeni(index, load);
  }
  for (int i = 0; i < 20; ++i) {
    auto* surcharge = new TSedPritizeni;
    surcharge->Stred = velt::TXYPt{-6.0 + 0.6 * i, 3.0 + (i % 4)};
    surcharge->RozmerX = 1.5;
    surcharge->RozmerY = 2.0;
    surcharge->Natoceni = 15.0 * (i % 5);
    surcharge->Velikost = 20 + i;
    surcharge->Hloubka = 0.2 * (i % 3);
    std::int32_t index = -1;
    stage.SetSedPritizeni(index, surcharge);
  }
  stage.Get2MS().Add(new TVudid_2MS(&stage.Get2MS()));
  for (auto _ : state) {
    stage.Vypocet2MS(1, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.Get2MS().Get2MS(1)->s);
  }
}
BENCHMARK(BM_Vypocet2MS)->Unit(benchmark::kMillisecond);

void BM_PlanSizeSearch(benchmark::State& state) {
  velt::footing::TPlanSizeLoad load;
  load.Excentricka = true;
  load.N = 1200, load.M1 = 180, load.M2 = -60, load.h_eq = 60, load.Rd = 280, load.cx = 40, load.cy = 50;
  for (auto _ : state) {
    velt::footing::TPlanSize size;
    velt::footing::PlanSizeSearch(load, size);
    benchmark::DoNotOptimize(size.x);
  }
}
BENCHMARK(BM_PlanSizeSearch)->Unit(benchmark::kMillisecond);

}  // namespace
