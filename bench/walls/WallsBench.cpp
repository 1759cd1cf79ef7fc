// Speed of the two wall programs' stage work: a gravity-wall stage (type 7) and a cantilever-wall
// stage (type 5) over five layers with water behind and five surcharges, each with three
// verification records and three design records (stem, joint, toe). One iteration is what a
// report does per stage: every verification and every section check. The floor beside it is the
// engine's bare stage analysis (pressures and one verification) on the same stage, as the
// engine's own benchmark measures it. Reported as stage analyses per second.
//
// The block walls (ten zaruro blocks, ten prefabricated blocks) on the same ground: one iteration
// verifies the whole wall and checks all nine joints; reported as joint checks per second.

#include <benchmark/benchmark.h>

#include "DUvu_Base.h"
#include "QL_Pritizeni.h"
#include "QL_Zeminy.h"
#include "RIvo_Base.h"
#include "String_Common.h"
#include "TL_ZedInc.h"
#include "VAda_Base.h"
#include "Zaruro_Base.h"

#include <memory>
#include <string>

namespace {

// Gives a new document the same ground, water and loads whatever its wall kind, so that the
// figures can be compared. It also installs the report text lookup, which the Run functions take
// away at their end, so each benchmark call must fill its own document first. Shape or blocks are
// the caller's part, followed by StructureChanged.
template <class Document>
void Fill(Document& doc) {
  velt::SetReportTextLookup([](std::int32_t) { return std::string("Síla"); });
  TTLFaze& stage = *doc.GetAktFaze();
  stage.OnWarning = [](const std::string&) {};
  for (int i = 0; i < 5; ++i) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Zemina " + std::to_string(i + 1);
    // fi runs 26, 28, 30, 32, 34 and c alternates 0, 6, 0, 6, 0; the layers with a c of 0 are
    // those SetNesoudrzna marks true.
    soil->fi = 26 + 2 * i;
    soil->c = (i % 2) ? 6 : 0;
    soil->gama = 18 + (i % 3);
    soil->gama_sat = soil->gama + 1;
    soil->delta = soil->fi / 3;
    soil->SetNesoudrzna(i % 2 == 0);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    // Interface 0 is there without being added, so five layers need four calls, at 1.1, 2.2, 3.3
    // and 4.4.
    if (i > 0) stage.AddRozhrani(1.1 * i);
    stage.GetRozhrani().GetRozhrani(i)->Zemina = soil;
  }
  doc.Loaded();
  doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  stage.GetVoda().Typ = TTLVoda::kNepropustne;
  stage.GetVoda().HladinaZa = 2.0;
  stage.GetVoda().HladinaPred = 10;
  for (int i = 0; i < 5; ++i) {
    auto* s = new TQLPritizeni;
    s->Typ = i % 4;
    s->Velikost = 5 + 3 * i;
    s->VelikostVpravo = 4 + i;
    s->PoradniceX = 0.5 + 0.8 * i;
    s->Delka = 1.5;
    s->Sirka = 2;
    s->SetNaPovrchu(true);
    std::int32_t index = 0;
    stage.AddPritizeni(index, s);
  }
  // RunStage asks for verification records 1 to 3, so this number and its loop must change
  // together.
  for (int i = 0; i < 3; ++i) stage.GetPosouzeni().Add(new TTLPosouzeni);
}

// The three places become the records RunStage checks as 1 to 3; Joint is stored in each,
// whichever place it is.
template <class Stage, class Record>
void AddDesigns(Stage& stage, double Joint) {
  for (std::int32_t place : {0, 1, 2}) {
    auto* r = new Record;
    r->Misto = place;
    r->Hloubka = Joint;
    stage.GetDimenzace().Add(r);
  }
}

template <class Stage>
void RunStage(benchmark::State& state, Stage& stage) {
  for (auto _ : state) {
    for (std::int32_t i = 1; i <= 3; ++i) stage.AnalyseStage(i, nullptr, nullptr);
    for (std::int32_t j = 1; j <= 3; ++j) stage.CheckSection(j, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.GetSpocteneSily().CelkovaSilaX);
  }
  // kIsRate divides the count by the measured time: 2000 iterations in 4 s show as 500 per second.
  state.counters["stage analyses/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Undoes the lookup set in Fill, which runs again when the library repeats the benchmark
  // function with another iteration count.
  velt::SetReportTextLookup(nullptr);
}

// Runs on the same documents as RunStage but with a record of its own, leaving the section checks
// out of the loop. Pressures are computed afresh before each verification.
template <class Stage>
void RunFloor(benchmark::State& state, Stage& stage) {
  TTLPosouzeni record;
  for (auto _ : state) {
    stage.ComputePressures(stage.GetSpocteneSily(), 0, nullptr, nullptr, TXYPt{0, 0}, 0, stage.GetKonstrukce().H);
    velt::tl::VerifyWall(stage, record, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.GetSpocteneSily().CelkovaSilaX);
  }
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  velt::SetReportTextLookup(nullptr);
}

std::unique_ptr<TTZedBase> Gravity() {
  auto doc = std::make_unique<TTZedBase>();
  Fill(*doc);
  RIvoTvarSetType(7, doc->TvarZdi);
  // Set after RIvoTvarSetType, so that the shape call cannot replace it, and before
  // StructureChanged, so that the document is told of the final shape.
  doc->TvarZdi.k2 = 4.5;
  doc->StructureChanged();
  AddDesigns<TTZedFaze, TTZedDimenzace>(*doc->GetAktZedFaze(), 2.0);
  return doc;
}

std::unique_ptr<TUZedBase> Cantilever() {
  auto doc = std::make_unique<TUZedBase>();
  Fill(*doc);
  DUvuTvarSetType(5, doc->TvarZdi);
  doc->StructureChanged();
  AddDesigns<TUZedFaze, TUZedDimenzace>(*doc->GetAktZedFaze(), 2.5);
  return doc;
}

void GravityStage(benchmark::State& state) {
  auto doc = Gravity();
  RunStage(state, *doc->GetAktZedFaze());
}
void GravityFloor(benchmark::State& state) {
  auto doc = Gravity();
  RunFloor(state, *doc->GetAktZedFaze());
}
void CantileverStage(benchmark::State& state) {
  auto doc = Cantilever();
  RunStage(state, *doc->GetAktZedFaze());
}
void CantileverFloor(benchmark::State& state) {
  auto doc = Cantilever();
  RunFloor(state, *doc->GetAktZedFaze());
}
// The stage needs the verification records Fill adds and one design record per joint. The joint
// count is taken before the loop and stays out of the timing.
template <class Stage>
void RunJoints(benchmark::State& state, Stage& stage) {
  const std::int32_t joints = stage.GetDimenzace().GetCount();
  for (auto _ : state) {
    stage.AnalyseStage(1, nullptr, nullptr);
    for (std::int32_t j = 1; j <= joints; ++j) stage.VerifyJoint(j, nullptr, nullptr);
    benchmark::DoNotOptimize(stage.GetSpocteneSily().CelkovaSilaX);
  }
  // Counts joints, not passes: 1000 iterations over 9 joints make 9000 checks.
  state.counters["joint checks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * joints), benchmark::Counter::kIsRate);
  velt::SetReportTextLookup(nullptr);
}

void ZaruroWall(benchmark::State& state) {
  auto doc = std::make_unique<TZaruroBase>();
  Fill(*doc);
  auto* material = new TZaruroMaterial;
  doc->GetMaterialy().Add(material);
  TZaruroBlokList& blocks = doc->GetBloky();
  // Removes whatever blocks the new document starts with, so that the wall has just the ten added
  // below.
  blocks.Clear();
  for (int i = 0; i < 10; ++i) {
    auto* b = new TZaruroBlok;
    // Widths fall from 3.0 to 1.2 in steps of 0.2, the value Odstup has in each block after the
    // first. PresahSite is true for i = 1, 4 and 7.
    b->Sirka = 3.0 - 0.2 * i;
    b->Vyska = 0.5;
    b->Odstup = i == 0 ? 0.0 : 0.2;
    b->PresahSite = i % 3 == 1;
    b->Kotveni = 2.0;
    b->Unosnost = 4.0;
    b->Material = material;
    blocks.Add(b);
  }
  doc->StructureChanged();
  // Ten blocks have nine joints between them, numbered from 1.
  for (std::int32_t j = 1; j <= 9; ++j) {
    auto* r = new TZaruroDimenzace;
    r->Spara = j;
    doc->GetAktZaruroFaze()->GetDimenzace().Add(r);
  }
  RunJoints(state, *doc->GetAktZaruroFaze());
}

void PrefabricatedWall(benchmark::State& state) {
  auto doc = std::make_unique<TPZedBase>();
  Fill(*doc);
  TPZedBlokList& blocks = doc->GetBloky();
  blocks.Clear();
  for (int i = 0; i < 10; ++i) {
    auto* b = new TPZedBlok;
    b->b = 2.5 - 0.15 * i;
    b->h = 0.5;
    b->k = i == 0 ? 0.0 : 0.15;
    blocks.Add(b);
  }
  doc->StructureChanged();
  for (std::int32_t j = 1; j <= 9; ++j) {
    auto* r = new TPZedDimenzace;
    r->Spara = j;
    doc->GetAktPZedFaze()->GetDimenzace().Add(r);
  }
  RunJoints(state, *doc->GetAktPZedFaze());
}

BENCHMARK(GravityStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(GravityFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(CantileverStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(CantileverFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZaruroWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrefabricatedWall)->Unit(benchmark::kMicrosecond);

}  // namespace
