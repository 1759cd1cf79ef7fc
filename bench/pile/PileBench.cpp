// Speed of the pile's analyses on a 20 m pile 1.0 m wide in five layers: one horizontal record over
// ten head loads (envelopes, eleven to twenty beam runs) with the check of its reinforced section,
// and the finite-element load-settlement curve with 10 and 100 load increments. Reported as
// the time per record.

#include <benchmark/benchmark.h>

#include "MaterialCatalogue.h"
#include "Pilota_Base.h"
#include "QL_Zeminy.h"
#include "String_Common.h"

#include <memory>
#include <string>
#include <vector>

namespace {

void FillPile(TPilotaBase& doc) {
  TPilotaFaze& stage = *doc.GetAktPilotaFaze();
  std::vector<TQLZemina*> soils;
  for (int i = 0; i < 5; ++i) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Zemina " + std::to_string(i + 1);
    soil->fi = 22 + 3 * i;
    soil->c = i % 2 ? 15 : 0;
    soil->gama = 18 + i % 3;
    soil->Edef = 8 + 6 * i;
    soil->ny = 0.3;
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    soils.push_back(soil);
  }
  doc.Loaded();
  for (int i = 0; i < 5; ++i) {
    if (i > 0) stage.AddRozhrani(4.0 * i);
    stage.GetRozhrani().GetRozhrani(i)->Zemina = soils[static_cast<std::size_t>(i)];
  }
  TPilotaGeometrie& g = doc.GetGeometrie();
  g.DelkaZivira = 20, g.PrumerZivira = 1.0, g.Vysazeni = 0.5, g.hz = 1.0;
  doc.UpdateGeometry();
  velt::materials::OwnMaterialValues concrete;
  concrete.kind = velt::materials::kKindConcrete;
  concrete.compressive = 14.5, concrete.tensile = 1.05, concrete.modulus = 30000, concrete.shear = 12500;
  doc.GetMaterial().Beton = velt::materials::CreateOwnMaterial(concrete);
  velt::materials::OwnMaterialValues steel;
  steel.kind = velt::materials::kKindReinforcement;
  steel.compressive = steel.tensile = 435, steel.modulus = 200000;
  doc.GetMaterial().OcelPodelna = velt::materials::CreateOwnMaterial(steel);
  for (int i = 0; i < 10; ++i) {
    auto* load = new TSedZatizeni;
    load->N = 800 + 100 * i;
    load->Hx = 20 + 5 * i;
    load->Hy = 10 * (i % 3);
    load->Mx = 30 * (i % 4);
    load->My = -15 * (i % 2);
    std::int32_t index = -1;
    stage.SetZatizeni(index, load);
  }
}

void HorizontalRecord(benchmark::State& state) {
  velt::SetReportTextLookup([](std::int32_t) { return std::string("text"); });
  TPilotaBase doc;
  FillPile(doc);
  TPilotaFaze& stage = *doc.GetAktPilotaFaze();
  auto* r = static_cast<TPilota_VodorUnos*>(stage.GetVodorUnos().AddVypocet(nullptr));
  r->TypVypoctu = TPilota_VodorUnos::kKhKonstantni;
  r->Pocet = 12, r->Profil = 20, r->Kryti = 70;
  for (auto _ : state) {
    r->Spocteno = false;
    stage.ComputeVodorUnos(1, nullptr, nullptr);
    benchmark::DoNotOptimize(r->VyuzitiUnosnost);
  }
  velt::SetReportTextLookup(nullptr);
}
BENCHMARK(HorizontalRecord)->Unit(benchmark::kMillisecond);

void FiniteElementCurve(benchmark::State& state) {
  velt::SetReportTextLookup([](std::int32_t) { return std::string("text"); });
  TPilotaBase doc;
  FillPile(doc);
  TPilotaFaze& stage = *doc.GetAktPilotaFaze();
  auto* r = static_cast<TQL_MKP_Pilota_SvislaUnos*>(stage.GetMKPSvislaUnos().AddVypocet(nullptr));
  r->PocetPrirZat = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    r->Spocteno = false;
    stage.ComputeSvislaUnosMKP(1, nullptr, nullptr);
    benchmark::DoNotOptimize(r->Vysledek);
  }
  if (r->Vysledek != 0) state.SkipWithError(("the analysis failed " + std::to_string(r->Vysledek)).c_str());
  velt::SetReportTextLookup(nullptr);
}
BENCHMARK(FiniteElementCurve)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
