// Speed of one whole plate analysis after meshing: a simply supported 10 × 10 m plate of 10,000
// quadrilaterals (101 × 101 mesh points) with five load cases and ten combinations. Each run
// carries the loads onto the mesh, writes the exchange file, runs the plate solver on it, reads
// the results back and computes the combinations, envelopes and the reinforcement design. The
// solver's share is reported beside the whole as the counter "solver_s".

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Exchange.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlateSolver.h"
#include "PlateTestMaterials.h"

namespace velt::plate {
namespace {

struct Meshed {
  TDSData model;
  Meshed() {
    RegisterPlateModelClasses();
    const int n = 100;  // elements per side
    const double h = 0.1;
    auto* macro = new TDSMakroprvek(&model);
    macro->Number = 1;
    macro->Thickness = 0.2;
    macro->Material = PlateElasticConcrete(12500);
    model.MacroElements->Add(macro);
    model.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
    model.UseStirrups = false;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) model.MeshPoints.push_back({i * h, j * h});
    auto at = [&](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        macro->MeshElementIndices->Add(static_cast<std::int32_t>(model.MeshElements.size()));
        model.MeshElements.push_back({{at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)},
                                      macro,
                                      {i * h, j * h, (i + 1) * h, (j + 1) * h}});
      }
    // The four edges, each supported in w.
    const int corner[4][2] = {{0, 0}, {n, 0}, {n, n}, {0, n}};
    TDSStycnik* nodes[4];
    for (int k = 0; k < 4; ++k) {
      nodes[k] = new TDSStycnik(&model);
      nodes[k]->Number = k + 1;
      nodes[k]->Point = {corner[k][0] * h, corner[k][1] * h};
      nodes[k]->MeshPoint = at(corner[k][0], corner[k][1]);
      model.Nodes->Add(nodes[k]);
    }
    for (int k = 0; k < 4; ++k) {
      auto* line = new TDSLinie(&model);
      line->Number = k + 1;
      line->StartNode = nodes[k];
      line->EndNode = nodes[(k + 1) % 4];
      line->SupportW.SupportKind = 1;
      const int di = (corner[(k + 1) % 4][0] - corner[k][0]) / n, dj = (corner[(k + 1) % 4][1] - corner[k][1]) / n;
      for (int s = 0; s <= n; ++s) line->MeshPointIndices->Add(at(corner[k][0] + di * s, corner[k][1] + dj * s));
      model.Lines->Add(line);
    }
    model.NewPointTree();
    model.State = 2;
    TDSZatStav* cases[5];
    for (int c = 0; c < 5; ++c) {
      auto* z = new TDSZatStav(&model);
      z->Number = c + 1;
      z->Coef = 1.0 + 0.1 * c;
      model.LoadCases->AddZatStav(z);
      auto* area = new TDSZatMakroprvku();
      area->Macro = macro;
      area->Values[0] = -5.0 * (c + 1);
      z->MacroLoads->Add(area);
      cases[c] = z;
    }
    for (int k = 0; k < 10; ++k) {
      auto* combination = new TDSKombinace(&model);
      combination->Number = k + 1;
      combination->AddTerm(cases[k % 5], 1.0);
      combination->AddTerm(cases[(k + 2) % 5], 0.5 + 0.1 * k);
      model.Combinations->AddKombinace(combination);
    }
  }
};

void PlateAnalysis(benchmark::State& State) {
  Meshed m;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velt-plate-bench";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "exchange.bin").string();
  double solver = 0, total = 0;
  for (auto _ : State) {
    const auto start = std::chrono::steady_clock::now();
    m.model.ClearResults();
    WriteExchangeFile(m.model, file, nullptr);
    const auto before = std::chrono::steady_clock::now();
    if (platesolver::RunPlateFile(file, nullptr) != 0) State.SkipWithError("solver failed");
    const auto after = std::chrono::steady_clock::now();
    ReadExchangeFile(m.model, file);
    SpoctiKombinace(m.model);
    SpoctiObalky(m.model);
    m.model.DesignResults->ComputeAll();
    const auto end = std::chrono::steady_clock::now();
    solver += std::chrono::duration<double>(after - before).count();
    total += std::chrono::duration<double>(end - start).count();
  }
  std::filesystem::remove_all(dir);
  const double runs = static_cast<double>(State.iterations());
  State.counters["solver_s"] = solver / runs;
  State.counters["analysis_s"] = total / runs;
  State.counters["solver_share"] = solver / total;
}
BENCHMARK(PlateAnalysis)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
}  // namespace velt::plate
