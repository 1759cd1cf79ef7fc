// Speed of what follows a plate analysis on a 10,000-node mesh (100 × 100 nodes, quadrilaterals)
// with five load cases and ten combinations of them: the superposition of the combinations, the
// four envelopes and the reinforcement design of every node.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Oblast.h"
#include "DS_Obalka.h"
#include "DS_Texts.h"
#include "PlateTestMaterials.h"

namespace velt::plate {
namespace {

struct Computed {
  TDSData model;
  Computed() {
    RegisterPlateModelClasses();
    const int n = 100;
    auto* macro = new TDSMakroprvek(&model);
    macro->Number = 1;
    macro->Thickness = 0.25;
    macro->Material = PlateMaterial(materials::kKindConcrete, 25, 2.6, 0);
    model.MacroElements->Add(macro);
    model.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) model.MeshPoints.push_back({i * 0.1, j * 0.1});
    for (int j = 0; j + 1 < n; ++j)
      for (int i = 0; i + 1 < n; ++i) {
        const std::int32_t a = j * n + i;
        model.MeshElements.push_back({{a, a + 1, a + n + 1, a + n}, macro, {i * 0.1, j * 0.1, (i + 1) * 0.1, (j + 1) * 0.1}});
      }
    model.NewPointTree();
    const std::size_t nodes = model.MeshPoints.size();
    TDSZatStav* cases[5];
    for (int c = 0; c < 5; ++c) {
      auto* z = new TDSZatStav(&model);
      z->Number = c + 1;
      z->Coef = 1.0 + 0.1 * c;
      z->NodeDeformations.resize(nodes);
      z->NodeForces.resize(nodes);
      z->ContactStress.resize(nodes);
      for (std::size_t i = 0; i < nodes; ++i) {
        const double x = model.MeshPoints[i].X, y = model.MeshPoints[i].Y;
        z->NodeDeformations[i].V[0] = -0.001 * (c + 1) * std::sin(x + c) * std::cos(y);
        for (int k = 0; k < 5; ++k) z->NodeForces[i].V[k] = 10 * std::sin(x * (k + 1) + c) * std::cos(y - k);
        DeriveForceComponents(z->NodeForces[i]);
        z->ContactStress[i] = -50 - c * std::cos(x * y);
      }
      z->ResultState = 1;
      model.LoadCases->AddZatStav(z);
      cases[c] = z;
    }
    for (int k = 0; k < 10; ++k) {
      auto* comb = new TDSKombinace(&model);
      comb->Number = k + 1;
      for (int c = 0; c < 5; ++c)
        if ((k + c) % 3 != 0) comb->AddTerm(cases[c], 1.0 + 0.05 * ((k * c) % 7) - (c == k % 5 ? 2.0 : 0.0));
      model.Combinations->AddKombinace(comb);
    }
    model.State = 3;
    SpoctiKombinace(model);
    SpoctiObalky(model);
  }
};

Computed& Model() {
  static Computed computed;
  return computed;
}

void Combinations(benchmark::State& State) {
  TDSData& m = Model().model;
  for (auto _ : State) {
    SpoctiKombinace(m);
    benchmark::DoNotOptimize(m.Combinations->GetCount());
  }
}
BENCHMARK(Combinations)->Unit(benchmark::kMillisecond);

void Envelopes(benchmark::State& State) {
  TDSData& m = Model().model;
  for (auto _ : State) {
    SpoctiObalky(m);
    benchmark::DoNotOptimize(m.Envelopes[1]->Values.Extremes[0].Max);
  }
}
BENCHMARK(Envelopes)->Unit(benchmark::kMillisecond);

void Design(benchmark::State& State) {
  TDSData& m = Model().model;
  for (auto _ : State) {
    m.DesignResults->ComputeAll();
    benchmark::DoNotOptimize(m.DesignResults->Pairs[5].Max);
  }
  State.counters["AsBottom1 max"] = m.DesignResults->Pairs[5].Max;
}
BENCHMARK(Design)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velt::plate
