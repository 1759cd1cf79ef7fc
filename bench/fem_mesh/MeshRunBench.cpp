// The whole mesh generation run of the finite-element document on a layered model with beams
// on the layer boundaries, a wall into the top layer and a contact down the lowest layer, at element lengths giving about
// 15,000 and near the generator's 64,000 elements. The run is timed whole; the counters give
// the generator call and every phase of the program's own in milliseconds, and the element
// and node counts.

#include "Brenzo_Sit.h"

#include "MeshModuleRegistry.h"

#include <benchmark/benchmark.h>

#include <cfenv>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace velt::fem;
namespace com = velt::com;
namespace meshgen = velt::meshgen;

namespace {

struct NoProgress final : meshgen::I2DGenProgress {
  com::HRESULT QueryInterface(const com::IID&, void** object) override {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT ChangeText(const char*) override { return com::S_OK; }
  com::HRESULT ClearProgress(double) override { return com::S_OK; }
  com::HRESULT ProgressTo(double) override { return com::S_OK; }
};

// Three layers 100 wide and 10 thick, the lowest cut at x = 50 by a contact; beams on both
// layer boundaries over their whole width.
std::unique_ptr<TQMKData> Layered(double Length) {
  auto D = std::make_unique<TQMKData>();
  auto Add = [&](std::vector<TXYPt> P) { D->AddRegion(*NewXYPtList(P)); };
  Add({{0, 0}, {50, 0}, {50, 10}, {0, 10}});
  Add({{50, 0}, {100, 0}, {100, 10}, {50, 10}});
  Add({{0, 10}, {100, 10}, {100, 20}, {0, 20}});
  Add({{0, 20}, {100, 20}, {100, 30}, {0, 30}});
  // A wall from the surface into the top layer: an inner line with nodes on both of its sides.
  D->AddNode({30, 24});
  D->AddNode({30, 30});
  D->AddLine({30, 30}, {30, 24});
  D->Sit_Delka = Length;
  D->QuadraticElements = true;
  D->OptimizeNumbering = true;
  if (!D->Correct(nullptr)) return nullptr;
  for (std::int32_t L = 0; L < D->Lines->GetCount(); ++L) {
    TQMKLinie& Line = *D->Line(L);
    const TXYPt A = Line.StartPoint(), B = Line.EndPoint();
    if ((A.Y == B.Y && (A.Y == 10 || A.Y == 20)) || (A.X == 30 && B.X == 30 && std::min(A.Y, B.Y) >= 24))
      Line.IsBeam = true;
    if (A.X == 50 && B.X == 50) Line.HasTransition1 = true;
  }
  return D;
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point A, Clock::time_point B) { return std::chrono::duration<double, std::milli>(B - A).count(); }

void BM_MeshRun(benchmark::State& State) {
  static velt::bench::MeshModuleRegistry Registry;
  const double Length = static_cast<double>(State.range(0)) / 1000;
  NoProgress Progress;
  double Phase[11] = {};
  std::int64_t Elements = 0, Nodes = 0, Runs = 0;
  bool Valid = true;
  for (auto _ : State) {
    State.PauseTiming();
    auto D = Layered(Length);
    if (!D) {
      State.SkipWithError("correction failed");
      return;
    }
    State.ResumeTiming();
    Valid = D->Generate(&Progress) && D->MeshValid && Valid;
    State.PauseTiming();
    Elements = static_cast<std::int64_t>(D->Elements.size());
    Nodes = static_cast<std::int64_t>(D->MeshNodes.size());
    // The same run again, phase by phase, for the split of the time.
    D->Renumber();
    D->ClearMesh();
    D->TempData = std::make_unique<TQMKTempData>(D.get());
    auto T = Clock::now();
    auto Lap = [&](int K) {
      const auto Now = Clock::now();
      Phase[K] += Ms(T, Now);
      T = Now;
    };
    {
      std::fenv_t Env;
      std::feholdexcept(&Env);
      D->Generator->put_Progress(&Progress);
      D->Generator->Generuj();
      D->Generator->put_Progress(nullptr);
      std::fesetenv(&Env);
    }
    Lap(0);
    D->PlaneFirst = 0;
    D->NumberRegionNodes(&Progress);
    Lap(1);
    D->RebuildPolylines();
    Lap(2);
    D->CreateBeamElements();
    Lap(3);
    D->CreateTransitionElements();
    Lap(4);
    D->CreateEdges();
    Lap(5);
    D->ComputeElementExtents();
    Lap(6);
    D->AddMidsideNodes();
    D->NodePairs.clear();
    Lap(7);
    D->CollectNodePairs();
    Lap(8);
    D->RunOptimizer(&Progress, nullptr);
    D->NodePairs.clear();
    Lap(9);
    D->RebuildQuadTree();
    Lap(10);
    D->TempData.reset();
    ++Runs;
    State.ResumeTiming();
  }
  if (!Valid) State.SkipWithError("the run failed");
  State.counters["elements"] = static_cast<double>(Elements);
  State.counters["nodes"] = static_cast<double>(Nodes);
  static const char* const Names[] = {"ms_generator", "ms_1_nodes",   "ms_2_polylines", "ms_3_beams",
                                      "ms_4_transitions", "ms_5_edges", "ms_6_extents",  "ms_7_midside",
                                      "ms_8_pairs",   "ms_9_renumber", "ms_10_quadtree"};
  for (int K = 0; K < 11; ++K) State.counters[Names[K]] = Runs ? Phase[K] / static_cast<double>(Runs) : 0;
}

}  // namespace

BENCHMARK(BM_MeshRun)->Arg(700)->Arg(345)->Unit(benchmark::kMillisecond)->Iterations(2);
