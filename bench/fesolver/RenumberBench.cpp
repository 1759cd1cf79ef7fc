// Equation renumbering on a periodic plane cell of about 10^4 linear homogenization triangles
// whose node numbers are shuffled: the skyline profile, the sparse factor's entries and the time
// of assembling, factorizing and solving one load case, with and without the reversed front
// renumbering.

#include "RunContext.h"
#include "prepost/Stage.h"
#include "problem/Assembly.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"
#include "solvers/SparseSolver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

using namespace velt::fesolver;

// n x n squares of two "T3p_PlaneStrain" triangles over the unit square, node numbers a random
// permutation, opposite boundary nodes tied, the first corner held; numbered by the set-up.
void SetUpShuffledCell(int n, bool renumber) {
  Log().Clear();
  Log().SetEcho(false);
  AllocateProblem();
  AllocateAuxiliary();
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  p.model = 5;
  p.solution_mode = 2;
  p.periodic = 2;
  p.num_loadcases = 1;
  p.solution_flags |= kSymmetric;
  if (renumber) p.options |= 1;
  a.elemdefs.resize(1);
  FillElementDefinition(a.elemdefs[0], "T3p_PlaneStrain", 2);
  a.constraints.push_back(ConstraintType{"held", {'c', 'c', 'u', 'u', 'u', 'u'}});
  Material& m = a.materials.emplace_back();
  m.name = "matrix";
  m.ea = m.eur = 1000;
  m.nua = 0.25;
  m.flags = 1;
  const int count = (n + 1) * (n + 1);
  std::vector<int> number(count);
  std::iota(number.begin(), number.end(), 1);
  std::shuffle(number.begin(), number.end(), std::mt19937(12345));
  // The mesh arrays are sorted by number: grid point g sits at slot number[g] - 1.
  a.nodes.resize(count);
  for (int g = 0; g < count; ++g) {
    Node& node = a.nodes[number[g] - 1];
    node.number = number[g];
    node.x = double(g % (n + 1)) / n, node.y = double(g / (n + 1)) / n;
    node.flags = kNodeActive;
  }
  auto at = [&](int i, int j) { return &a.nodes[number[j * (n + 1) + i] - 1]; };
  a.elements.reserve(2 * n * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      for (auto nodes : {std::vector<Node*>{at(i, j), at(i + 1, j), at(i + 1, j + 1)},
                         std::vector<Node*>{at(i, j), at(i + 1, j + 1), at(i, j + 1)}}) {
        Element& e = a.elements.emplace_back();
        e.number = static_cast<int>(a.elements.size());
        e.node = nodes;
        e.definition = &a.elemdefs[0];
        e.material = &a.materials[0];
        e.flags = kElementActive;
      }
  for (Node& node : a.nodes) p.nodes.push_back(&node);
  for (Element& e : a.elements) p.elements.push_back(&e);
  auto group = [&](std::vector<Node*> g) {
    std::sort(g.begin(), g.end(), [](Node* x, Node* y) { return x->number < y->number; });
    a.multi_nodes.push_back(g);
  };
  group({at(0, 0), at(n, 0), at(0, n), at(n, n)});
  for (int i = 1; i < n; ++i) group({at(i, 0), at(i, n)});
  for (int j = 1; j < n; ++j) group({at(0, j), at(n, j)});
  at(0, 0)->constraints.push_back(&a.constraints[0]);
  SetupLoadsHomogenization();
}

void BM_ShuffledCellSolve(benchmark::State& state) {
  const bool renumber = state.range(1) != 0;
  SetUpShuffledCell(static_cast<int>(state.range(0)), renumber);
  Problem& p = *problem;
  const int neq = p.num_equations;
  std::vector<std::vector<int>> codes;
  for (const Element* e : p.elements) codes.push_back(e->LM);
  GlobalSystem system;
  system.Allocate(neq, codes, true);
  std::vector<double> F(neq), F_ext(neq), u(neq);
  p.current_loadcase = 0;
  for (auto _ : state) {
    AssembleStiffness(system.K.data(), system.maxa.data());
    GetGlobalForceVectorPeriodic(F.data(), F_ext.data());
    system.Solve(u.data(), F.data(), 1);
    benchmark::DoNotOptimize(u.data());
  }
  state.counters["elements"] = static_cast<double>(p.elements.size());
  state.counters["equations"] = neq;
  state.counters["profile"] = system.maxa[neq];
  state.counters["factor_entries"] = system.solver.FactorEntries();
  FreeProblem();
  FreeAuxiliary();
}
// 71 x 71 squares: 10082 triangles, 10082 equations.
BENCHMARK(BM_ShuffledCellSolve)
    ->Args({71, 1})
    ->Args({71, 0})
    ->ArgNames({"n", "renumber"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
