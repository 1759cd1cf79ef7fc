/*
 * Builds the global stiffness matrix and internal force vector from the active elements and moves
 * displacements between global vectors and nodes. Code numbers link the two sides: a value of zero
 * or more in a node's ID or an element's LM is an equation index, a negative one has no equation.
 * AssembleStiffness runs each element's setup and then adds its matrix, while UpdateStresses runs
 * the stress routine and turns the element's R into reactions. AssembleInternalForces runs no
 * element routine and adds the eq_force it finds on the elements. Everything works on the shared
 * problem and auxiliary objects.
 */
#include "Assembly.h"

#include "RunContext.h"
#include "elements/types/A2D.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"

#include <algorithm>

namespace velt::fesolver {

namespace {

// Cell unknowns are numbered after the node equations, so they take indices num_equations to
// Size() - 1.
int Size() { return problem->num_equations + auxiliary->num_cell_components; }

int ElementSize(const Element& e) { return e.definition->num_dofs + auxiliary->num_cell_components; }

// Must run before a call through the slot, because an element type may leave it empty.
void Require(ElementOperation op, const char* slot, const Element& e) {
  if (!op)
    FE_STOP(Format("Function %s() : element type %s is not available in this build. Element #%d ", slot,
                   e.definition->name.c_str(), e.number));
}

// Stiffness and internal forces both ask this, so springs enter both or neither.
bool Springs() { return problem->solution_mode == 0 || problem->solution_mode == 1; }

}  // namespace

void AssembleStiffness(double* K, const int* addresses) {
  Problem& p = *problem;
  const int n = Size();
  const bool symmetric = p.solution_flags & kSymmetric;
  // addresses[n] is the length of one triangle and a nonsymmetric matrix stores two: with
  // addresses[n] = 10, 10 or 20 entries are cleared.
  std::fill(K, K + (symmetric ? 1 : 2) * static_cast<long>(addresses[n]), 0.0);
  const double V = p.volume;
  for (Element* e : p.elements) {
    Require(e->definition->ElementSetup, "ElementSetup", *e);
    e->definition->ElementSetup(*e);
    const int m = ElementSize(*e);
    // A symmetric matrix is kept as one packed triangle: m = 8 needs 36 entries instead of 64.
    const size_t need = symmetric ? static_cast<size_t>(m) * (m + 1) / 2 : static_cast<size_t>(m) * m;
    // The matrix is emptied after each assembly, so a setup that did not fill it again is caught
    // by its size here.
    if (e->stiffmat.size() < need || e->LM.size() < static_cast<size_t>(m))
      FE_STOP(Format("Function AssembleStiffness() : element #%d has no stiffness matrix ", e->number));
    if (symmetric)
      AssembleSymmetric(K, e->stiffmat.data(), e->LM.data(), addresses, m, V);
    else
      AssembleNonsymmetric(K, e->stiffmat.data(), e->LM.data(), addresses, n, m, V);
    // Emptied but keeping its room: the next assembly fills it again without allocating.
    e->stiffmat.clear();
  }
  AssembleFreeStiffness(K, addresses, n);
  // A spring acts on its own degree of freedom alone, so it adds to the single entry at that
  // equation's address. There are at most six spring values per node.
  if (Springs())
    for (Node* node : p.spring_nodes)
      for (size_t j = 0; j < node->ID.size() && j < 6; ++j)
        if (node->ID[j] >= 0) K[addresses[node->ID[j]]] += node->spring->spring[j];
}

void AssembleInternalForces(double* F, const double* u, const double* du) {
  Problem& p = *problem;
  std::fill(F, F + Size(), 0.0);
  const double V = p.volume;
  for (Element* e : p.elements) {
    // The shortest of the three lengths bounds the loop, so an element without forces simply adds
    // nothing.
    const size_t m = std::min({static_cast<size_t>(ElementSize(*e)), e->LM.size(), e->eq_force.size()});
    for (size_t j = 0; j < m; ++j)
      if (e->LM[j] >= 0) F[e->LM[j]] += e->eq_force[j] / V;
  }
  AssembleFreeInternalForces(F, u, du);
  if (Springs())
    for (Node* node : p.spring_nodes)
      for (size_t j = 0; j < node->ID.size() && j < 6; ++j) {
        const int eq = node->ID[j];
        // The spring is loaded by the total displacement plus the eta share of the increment: u =
        // 2, du = 1, eta = 0.5 and a stiffness of 10 give 25.
        if (eq >= 0) F[eq] += (du[eq] * p.eta + u[eq]) * node->spring->spring[j];
      }
}

void DistributeIncrement(const double* d) {
  Problem& p = *problem;
  const bool final_update = p.solution_flags & kFinalUpdate;
  const bool first_iteration = p.solution_flags & kFirstIteration;
  for (Node* node : p.nodes) {
    const size_t k = node->ID.size();
    node->u.resize(std::max(node->u.size(), k), 0.0);
    // Clearing first means that a held degree of freedom gets a zero increment unless a branch
    // below sets one.
    node->du.assign(std::max(node->du.size(), k), 0.0);
    for (size_t j = 0; j < k; ++j) {
      const int eq = node->ID[j];
      if (eq >= 0) {
        node->du[j] = d[eq];
        // The node keeps the full increment in du but its total grows by the eta share: d = 0.4
        // with eta = 0.5 adds 0.2.
        if (final_update) node->u[j] += p.eta * d[eq];
      } else if (first_iteration && node->forced_disp && j < 6) {
        const VectorLoad& load = *node->forced_disp;
        // A prescribed value of 0.01 with a history factor of 2 and a step share of 0.25 gives a
        // step of 0.005.
        const double step = load.value[j] * auxiliary->load_histories.at(load.history).factor * p.forceddisp_factor;
        node->du[j] = step;
        if (final_update) node->u[j] += step;
      }
    }
  }
  if (final_update && p.periodic == 1 && auxiliary->num_cell_components > 0) {
    if (p.current_loadcase < 0 || p.current_loadcase >= static_cast<int>(p.loadcases.size()))
      FE_STOP(Format("Function DistributeIncrement() : no load case #%d ", p.current_loadcase));
    LoadCase& lc = p.loadcases[p.current_loadcase];
    for (int i = 0; i < auxiliary->num_cell_components && i < 6; ++i) lc.strain[i] = d[p.num_equations + i] * p.eta;
  }
}

// Writes only the equations that active nodes carry and does not clear u, so other entries keep
// what the caller put there.
void GatherDisplacements(double* u) {
  Problem& p = *problem;
  for (const Node* node : p.nodes)
    for (size_t j = 0; j < node->ID.size() && j < node->u.size(); ++j)
      if (node->ID[j] >= 0) u[node->ID[j]] = node->u[j];
  if (p.periodic == 1 && auxiliary->num_cell_components > 0) {
    if (p.current_loadcase < 0 || p.current_loadcase >= static_cast<int>(p.loadcases.size()))
      FE_STOP(Format("Function GatherDisplacements() : no load case #%d ", p.current_loadcase));
    const LoadCase& lc = p.loadcases[p.current_loadcase];
    for (int i = 0; i < auxiliary->num_cell_components && i < 6; ++i) u[p.num_equations + i] = lc.strain[i];
  }
}

void UpdateStresses() {
  Problem& p = *problem;
  // Reactions are summed over elements below, so the sums of the previous update have to go first.
  for (Node* node : p.fixed_nodes) std::fill(node->force, node->force + 6, 0.0);
  const double V = p.volume;
  for (Element* e : p.elements) {
    Require(e->definition->StressSetup, "StressSetup", *e);
    e->definition->StressSetup(*e);
    // Leaves at once: later elements are not updated, reactions stay partial and the free stresses
    // are skipped.
    if (p.status == 3) return;
    // The first node's count serves for the whole element when an entry is split into node and
    // component: with k = 2, entry 5 is component 1 of node 2.
    const int k = e->definition->node_dofs.empty() ? 0 : e->definition->node_dofs[0];
    if (k <= 0) continue;
    const size_t m = std::min({static_cast<size_t>(ElementSize(*e)), e->LM.size(), e->R.size()});
    for (size_t i = 0; i < m; ++i) {
      // Only -1 collects a reaction; the reset value -2 is passed over like an equation number.
      if (e->LM[i] != -1) continue;
      const size_t at = i / k, pos = i % k;
      if (at >= e->node.size() || pos >= 6) continue;
      Node* node = e->node[at];
      const double r = e->R[i] / V;
      node->force[pos] += r;
      if (auxiliary->multi_nodes.empty()) continue;
      // Tied nodes share one degree of freedom, so each node of the group is given the same
      // reaction.
      if (const auto* group = GetMultiNodeOfNode(node->number))
        for (Node* other : *group)
          if (other != node) other->force[pos] += r;
    }
  }
  UpdateFreeStresses();
}

void KeepStepStartState() {
  problem->step_initial_share = problem->forceddisp_factor;
  for (Element* e : problem->elements) e->step_points = e->int_points;
}

void RestoreStepStartState() {
  // Once the kept points are dropped the sizes differ, and an element that has points keeps its
  // current ones.
  for (Element* e : problem->elements)
    if (e->step_points.size() == e->int_points.size()) e->int_points = e->step_points;
}

void DropStepStartState() {
  for (Element* e : problem->elements) e->step_points.clear();
}

double SumElementEnergy() {
  double sum = 0;
  for (const Element* e : problem->elements) sum += e->energy;
  return sum;
}

void ResetNodeCodes() {
  // The vectors keep their length. The value -2 is neither an equation nor the -1 that gathers
  // reactions in UpdateStresses.
  for (Node* node : problem->nodes) std::fill(node->ID.begin(), node->ID.end(), -2);
}

void ResetElementCodes() {
  for (Element* e : problem->elements) std::fill(e->LM.begin(), e->LM.end(), -2);
}

const std::vector<Node*>* GetMultiNodeByFirstNode(int number) {
  for (const auto& group : auxiliary->multi_nodes)
    if (!group.empty() && group[0]->number == number) return &group;
  return nullptr;
}

const std::vector<Node*>* GetMultiNodeOfNode(int number) {
  // Groups that start with the node win over groups that hold it further on.
  if (const auto* group = GetMultiNodeByFirstNode(number)) return group;
  const Node* node = GetNodeByNumber(number);
  for (const auto& group : auxiliary->multi_nodes)
    if (group.size() >= 2 && std::find(group.begin() + 1, group.end(), node) != group.end()) return &group;
  return nullptr;
}

Node* GetSubstituteNode(int number) {
  const Node* node = GetNodeByNumber(number);
  for (auto& [replaced, substitute] : auxiliary->subst_nodes)
    if (replaced == node) return substitute;
  return nullptr;
}

const ElementDefinition* GetElementDefinitionByName(const std::string& name) {
  // The result points into the table itself, so it is valid only while that entry stays in place.
  for (const ElementDefinition& d : auxiliary->elemdefs)
    if (d.name == name) return &d;
  FE_STOP(Format("Function GetElementDefinitionByName() : cannot find definition %s ", name.c_str()));
}

}  // namespace velt::fesolver
