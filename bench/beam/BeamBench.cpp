// One analysis of a 30 m beam of five segments in 100 divisions: C1 and C2 iterated three times
// from a profile of three layers, then six combinations (service and extreme runs) solved with
// tension exclusion. Reported in milliseconds per AnalyseBeam.
#include "Dedira_Base.h"
#include "Dedira_Vypocet.h"
#include "KVMessage.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "String_Common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

TQLZemina* Soil(TDediraBase& Doc, double Edef, double Nu) {
  auto* soil = new TQLZemina;
  soil->gama = 19;
  soil->Edef = Edef;
  soil->ny = Nu;
  soil->m = 0.2;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  return soil;
}

void Level(TDediraBase& Doc, double Y, TQLZemina* Soil) {
  auto row = std::make_unique<TQLRozhrani2D>(Doc.XMin, Doc.XMax);
  row->SetPointY(1, Y);
  row->SetPointY(2, Y);
  row->Zemina = Soil;
  Doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
}

std::unique_ptr<TDediraBase> Document() {
  velt::SetReportTextLookup([](std::int32_t Id) { return "text " + std::to_string(Id); });
  auto doc = std::make_unique<TDediraBase>();
  TDediraUsekList& segments = doc->GetUseky();
  segments.GetUsek(1)->Delka = 6;
  for (int i = 0; i < 4; ++i) {
    auto u = std::make_unique<TDediraUsek>();
    u->Delka = 6;
    u->B = 1.0 + 0.2 * i;
    u->H = 0.6;
    segments.Add(std::unique_ptr<TVeltObject>(std::move(u)));
  }
  doc->XMin = doc->GetRozhrani().XMin = -10;
  doc->XMax = doc->GetRozhrani().XMax = 40;
  Level(*doc, 0, Soil(*doc, 8, 0.35));
  Level(*doc, -3, Soil(*doc, 15, 0.3));
  Level(*doc, -8, Soil(*doc, 40, 0.25));
  doc->ProfilChanged();
  TDediraReakcePodl& subsoil = doc->GetReakcePodl();
  subsoil.Mode = TDediraReakcePodl::kPocitat;
  subsoil.Iterace = 3;
  subsoil.Deleni = 100;
  subsoil.VylouceniTahu = true;
  doc->GeometryChanged();
  for (int c = 0; c < 3; ++c) {
    auto zs = std::make_unique<TDediraZatStav>();
    zs->Soucinitel = 1.2 + 0.1 * c;
    const std::int32_t p = doc->AddLoadCase(std::move(zs));
    TDediraZatStav& z = *doc->GetZatStavy().GetZatStav(p);
    doc->CopyLoadCaseEntry(z, *doc->GetZatStavEntries().GetZatStav(p));
    auto force = std::make_unique<TDediraPritizeni>();
    force->Druh = TDediraPritizeni::kSila;
    force->X = 3 + 12 * c;
    force->Hodnota1 = 150;
    z.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(force)));
    auto uniform = std::make_unique<TDediraPritizeni>();
    uniform->Druh = TDediraPritizeni::kSpojite;
    uniform->X = 0;
    uniform->Delka = 30;
    uniform->Hodnota1 = 20;
    z.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(uniform)));
  }
  // Three combinations, each solved as a service and as an extreme one: six computed.
  for (int k = 0; k < 3; ++k) {
    auto* combination = new TFKombinaceBase(&doc->GetKombinace());
    combination->Number = k + 1;
    doc->GetKombinace().AddKombinace(combination);
    for (int c = 0; c <= k; ++c) combination->AddTerm(doc->GetZatStavEntries().GetZatStav(c), 1.0);
  }
  doc->RozhodujiciKombinace = doc->GetKombinace().GetKombinace(2);
  return doc;
}

void BM_BeamAnalysisWithIteratedSubsoil(benchmark::State& State) {
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return 1; });
  std::unique_ptr<TDediraBase> doc = Document();
  for (auto _ : State) {
    doc->InvalidateResults();
    AnalyseBeam(*doc, nullptr, nullptr);
    if (!doc->VypocetOK) State.SkipWithError("the analysis failed");
  }
  velt::SetMessageBoxAnswerer(nullptr);
}
BENCHMARK(BM_BeamAnalysisWithIteratedSubsoil)->Unit(benchmark::kMillisecond);

}  // namespace
