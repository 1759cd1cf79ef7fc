// Speed of one retaining-wall stage analysis: a cantilever wall 10 m high with a heel in a
// profile of 20 layers, water behind and in front over an impermeable subsoil, passive
// resistance in front and 10 surcharges of every kind; the full stage pressure computation
// (weight, resistance, earth wedge, earth pressure, surcharge pressures, resulting pressure) and
// then the verification of the wall. Reported as analyses per second.

#include <benchmark/benchmark.h>

#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_Base.h"
#include "TL_PritizeniInc.h"
#include "TL_TlakInc.h"
#include "TL_ZedInc.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class TBenchFaze : public TTLFaze {
  VELT_CLASS(TBenchFaze)
  TBenchFaze() = default;
  explicit TBenchFaze(TQLBase* base) : TTLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
};
VELT_DEFINE_CLASS(TBenchFaze, TTLFaze)

class TBenchBase : public TTLBase {
  VELT_CLASS(TBenchBase)
  TBenchBase() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 2; }
};
VELT_DEFINE_CLASS(TBenchBase, TTLBase)

// The texts the computation names its forces with.
std::string BenchText(std::int32_t Id) {
  const auto pick = [Id](std::int32_t Base, const std::vector<std::string>& Texts, std::string& Out) {
    const std::int32_t k = Id - Base;
    if (k < 1 || k > static_cast<std::int32_t>(Texts.size())) return false;
    Out = Texts[static_cast<std::size_t>(k - 1)];
    return true;
  };
  std::string text;
  if (pick(TlakIncTextBase, TlakIncCzechTexts(), text)) return text;
  if (pick(PritizeniIncTextBase, PritizeniIncCzechTexts(), text)) return text;
  return std::string();
}

std::unique_ptr<TBenchBase> Wall() {
  TlakIncTextBase = 10000;
  PritizeniIncTextBase = 20000;
  velt::SetReportTextLookup(BenchText);
  auto doc = std::make_unique<TBenchBase>();
  doc->GetFazeList().Add(new TBenchFaze(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  TTLFaze& stage = *doc->GetAktFaze();
  stage.OnWarning = [](const std::string&) {};
  // 20 layers of 0.6 m, alternating sands and clays.
  for (int i = 0; i < 20; ++i) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Zemina " + std::to_string(i + 1);
    soil->fi = 24 + (i % 5) * 3;
    soil->c = (i % 2) ? 8 : 0;
    soil->gama = 18 + (i % 3);
    soil->gama_sat = soil->gama + 1;
    soil->SetVztlak10(true);
    soil->delta_a = soil->fi / 2;
    soil->delta_p = 0;
    std::int32_t index = -1;
    doc->SetZemina(index, soil);
    if (i > 0) stage.AddRozhrani(0.6 * i);
    stage.GetRozhrani().GetRozhrani(i)->Zemina = soil;
  }
  TTLNastaveni& settings = doc->GetNastaveni();
  settings.SetMethod(TTLNastaveni::kMetodaKlasicka);
  settings.DruhTlaku = TTLNastaveni::kAktivni;
  settings.SetOption1(true);  // earth wedges over the heel

  TTLKonstrukce& wall = stage.GetKonstrukce();
  wall.SetKind(0);
  wall.SetObrys(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 9.2}, {2.5, 9.2}, {2.5, 10}, {-1.5, 10}, {-1.5, 9.2},
                                             {-0.6, 9.2}, {-0.6, 0}}));
  wall.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 9.2}, {2.5, 9.2}, {2.5, 10}}));
  TTLVoda& water = stage.GetVoda();
  water.Typ = TTLVoda::kNepropustne;
  water.HladinaZa = 4;
  water.HladinaPred = 8.5;
  TTLOdporNaLici& odpor = stage.GetOdporNaLici();
  odpor.Typ = TTLOdporNaLici::kPasivni;
  odpor.Zemina = doc->GetZeminy().GetZemina(20);
  odpor.Vyska = 1.2;

  const std::int32_t kinds[10] = {0, 1, 1, 2, 3, 1, 0, 2, 3, 1};
  for (int i = 0; i < 10; ++i) {
    auto* s = new TQLPritizeni;
    s->Typ = kinds[i];
    s->Velikost = 5 + 2 * i;
    s->VelikostVpravo = 3 + i;
    s->PoradniceX = 0.5 + 0.7 * i;
    s->Delka = 1.5;
    s->Sirka = 2;
    s->SetNaPovrchu(true);
    std::int32_t index = 0;
    stage.AddPritizeni(index, s);
  }
  return doc;
}

void StageAnalysis(benchmark::State& state) {
  auto doc = Wall();
  TTLFaze& stage = *doc->GetAktFaze();
  const bool verify = state.range(0) != 0;
  TTLPosouzeni record;
  for (auto _ : state) {
    stage.ComputePressures(stage.GetSpocteneSily(), 0, nullptr, nullptr, TXYPt{0, 0}, 0, stage.GetKonstrukce().H);
    if (verify) velt::tl::VerifyWall(stage, record, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.GetSpocteneSily().CelkovaSilaX);
  }
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["forces"] = stage.GetSpocteneSily().GetCount();
  velt::SetReportTextLookup(nullptr);
}
BENCHMARK(StageAnalysis)->Arg(0)->Arg(1)->ArgName("verify")->Unit(benchmark::kMicrosecond);

}  // namespace
