// Speed of the slope-stability engine on a three-layer slope with a water table, two surcharges and
// an anchor: single circles through the one-circle API, circle searches, Kc evaluations of a
// polygon, and whole polygonal analyses.
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Zeminy.h"
#include "St_SarmaInc.h"
#include "St_Search.h"
#include "Stab_Base.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Pt = velt::TXYPt;

// Only the first point's record gets true as the first argument of MakeBodRady; all later ones get
// false. TRow lets the same loop fill an interface (TQLRozhrani2D) or a plain row such as the
// water line.
template <class TRow = TQLRadaBodu>
std::unique_ptr<TRow> Row(const std::vector<Pt>& Points) {
  auto row = std::make_unique<TRow>();
  bool first = true;
  for (const Pt& p : Points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

// The pointer stays in use after Add: Section stores it as the Zemina of an interface.
TQLZemina* Soil(TStabBase& Doc, double Fi, double C, double Gama, double GamaSat) {
  auto* soil = new TQLZemina;
  soil->fi = Fi;
  soil->c = C;
  soil->gama = Gama;
  soil->gama_sat = GamaSat;
  Doc.GetZeminy().Add(soil);
  return soil;
}

std::unique_ptr<TStabBase> Section() {
  auto doc = std::make_unique<TStabBase>();
  doc->XMin = doc->GetRozhrani().XMin = 0;
  doc->XMax = doc->GetRozhrani().XMax = 40;
  auto add = [&](std::vector<Pt> points, TQLZemina* soil) {
    auto row = Row<TQLRozhrani2D>(points);
    row->Zemina = soil;
    doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  };
  // The ground surface has to be added first, because StartCircle takes item 0 as the terrain. The
  // face rises 10 over 16, from x = 12 to the crest at x = 28.
  add({{0, 0}, {12, 0}, {28, 10}, {40, 10}}, Soil(*doc, 24, 8, 18, 20));
  add({{0, -2}, {40, 4}}, Soil(*doc, 28, 5, 19, 21));
  add({{0, -8}, {40, -6}}, Soil(*doc, 34, 2, 20, 22));
  // Called once all three interfaces are in, and before the stage is fetched and given its water,
  // loads and anchor.
  doc->ProfilChanged();
  TStabFaze& stage = *doc->GetStabFaze(1);
  stage.GetVoda().TypVody = 1;
  stage.GetVoda().HPV = Row({{0, -1}, {12, -0.5}, {28, 5}, {40, 6}});
  // Both positions lie beyond the crest, on the flat top at height 10.
  for (double x : {30.0, 34.0}) {
    auto* load = new TQLPritizeni;
    load->Typ = TQLPritizeni::kPasove;
    load->Velikost = 15;
    load->PoradniceX = x;
    load->Delka = 3;
    stage.GetPritizeni().Add(load);
  }
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {20, 5};
  anchor->Konec2 = {32, -1};
  // The head (20, 5) is on the face, as (20 - 12) * 10 / 16 = 5. The length repeats the
  // differences of the two points, 12 and 6, giving about 13.42, so moving either point means
  // changing it too.
  anchor->Delka = std::hypot(12, 6);
  anchor->SetSlopeFromPoints();
  anchor->Sila = 120;
  stage.GetKotvy().Add(anchor);
  return doc;
}

// The angles start at zero and are filled in from the ground surface. The circle's lowest point is
// (18, 2), 1.75 below the face there, and it meets the flat top near x = 35.
SmPlochaKruh StartCircle(const TStabFaze& Stage) {
  SmPlochaKruh k{{18, 24}, 22, 0, 0};
  std::string message;
  velt::stab::SlipCircleTerrainAngles(k.Stred, *Stage.GetRozhrani().GetItem(0), k.R, k.Alfa1, k.Alfa2, message);
  return k;
}

void BM_Circle(benchmark::State& state) {
  auto doc = Section();
  TStabFaze& stage = *doc->GetStabFaze(1);
  // The limits 0 and 40 repeat XMin and XMax from Section. The slope is built before the loop, so
  // its setup is not timed.
  velt::stab::TStabSlope slope(stage, *stage.GetVypocty().GetVypocet(1), 0, 40);
  const SmPlochaKruh k = StartCircle(stage);
  VystupBishop result{};
  for (auto _ : state) {
    velt::stab::ComputeCircle(slope, k, result);
    benchmark::DoNotOptimize(result.StupenBishop);
  }
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Circle);

void BM_CircleSearch(benchmark::State& state) {
  auto doc = Section();
  TStabFaze& stage = *doc->GetStabFaze(1);
  velt::stab::TStabSlope slope(stage, *stage.GetVypocty().GetVypocet(1), 0, 40);
  std::int64_t trials = 0;
  for (auto _ : state) {
    // Each pass starts again from the same circle, so no search begins at the result of the one
    // before.
    SmPlochaKruh k = StartCircle(stage);
    VystupBishop result{};
    trials += velt::stab::SearchCircle(slope, k, result, true, nullptr, nullptr).Trials;
    benchmark::DoNotOptimize(result.StupenBishop);
  }
  state.counters["searches/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["trials/search"] = static_cast<double>(trials) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CircleSearch)->Unit(benchmark::kMillisecond);

// The end points lie on the ground surface, at heights 0 and 10; the three between lie below it.
const std::vector<Pt> kPolygon{{6, 0}, {14, -3}, {22, -1}, {28, 5}, {33, 10}};

void BM_Kc(benchmark::State& state) {
  auto doc = Section();
  TStabFaze& stage = *doc->GetStabFaze(1);
  velt::stab::TStabSlope slope(stage, *stage.GetVypocty().GetVypocet(1), 0, 40);
  velt::stab::TSarmaPolygon polygon(slope);
  // Prepared once outside the loop, so that only Kc is timed.
  polygon.Prepare(kPolygon);
  double f = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(polygon.Kc(f));
    // Steps the factor from 1 to about 3 and then restarts, so consecutive calls never get the
    // same value.
    f = f < 3 ? f + 0.01 : 1.0;
  }
  state.counters["Kc/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Kc);

void BM_PolygonAnalysis(benchmark::State& state) {
  auto doc = Section();
  TStabFaze& stage = *doc->GetStabFaze(1);
  velt::stab::TStabSlope slope(stage, *stage.GetVypocty().GetVypocet(1), 0, 40);
  const bool search = state.range(0) != 0;
  for (auto _ : state) {
    // Unlike in BM_Kc, the polygon is built in every pass and its construction counts in the time.
    velt::stab::TSarmaPolygon polygon(slope);
    double f = 0;
    benchmark::DoNotOptimize(polygon.Analyse(kPolygon, search, nullptr, f));
    benchmark::DoNotOptimize(f);
  }
  state.counters["analyses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Argument 0 runs the analysis with the search flag off, 1 with it on.
BENCHMARK(BM_PolygonAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
