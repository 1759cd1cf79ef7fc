/*
 * Applies the unloading of removed elements to the remaining mesh, a share at a time. A group is
 * found or created in the number-sorted list held by auxiliary, filled with elements, mapped
 * through the node substitution pairs and given equation numbers; its forces then go into the load
 * vectors. A new group computes its element forces, while one read from the restart file reuses
 * the stored ones. The remaining share decides whether a group is still written.
 */
#include "Excavation.h"

#include "Problem.h"
#include "RunContext.h"
#include "prepost/Stage.h"

#include <algorithm>

namespace velt::fesolver {

void InitExcavation(Excavation& excavation) { excavation = Excavation{}; }

Excavation* GetExcavationByNumber(int number) {
  auto& list = auxiliary->excavations;
  auto it = std::lower_bound(list.begin(), list.end(), number,
                             [](const Excavation& e, int n) { return e.number < n; });
  return it != list.end() && it->number == number ? &*it : nullptr;
}

// The searches rely on the list being sorted by number, so a new entry goes before the first
// larger one: 5 lands between 3 and 7. An insert may shift the entries, so look up pointers
// fetched earlier again.
Excavation* GetOrAddExcavation(int number) {
  if (Excavation* found = GetExcavationByNumber(number)) return found;
  auto& list = auxiliary->excavations;
  Excavation made;
  made.number = number;
  auto it = std::upper_bound(list.begin(), list.end(), number,
                             [](int n, const Excavation& e) { return n < e.number; });
  return &*list.insert(it, std::move(made));
}

void AddExcavatedElements(Excavation& excavation, const std::vector<int>& numbers, double rho) {
  for (int number : numbers) {
    ExcavatedElement& removed = excavation.elements.emplace_back();
    removed.number = number;
    removed.rho = rho;
  }
}

void UpdateExcavatedElementNodes(ExcavatedElement& removed) {
  Element& e = *GetElementByNumber(removed.number);
  // The node pointers and the stored numbers go through the same pairs. An empty list is filled
  // from the pointers, which are already substituted; a list from a restart file keeps its own
  // numbers and is mapped here. With the pair 12 to 40, a stored 12 becomes 40.
  for (auto& [replaced, substitute] : auxiliary->subst_nodes)
    std::replace(e.node.begin(), e.node.end(), replaced, substitute);
  if (removed.updated_nodes.empty())
    for (const Node* n : e.node) removed.updated_nodes.push_back(n->number);
  for (int& number : removed.updated_nodes)
    for (auto& [replaced, substitute] : auxiliary->subst_nodes)
      if (replaced->number == number) number = substitute->number;
}

// Looks at the element's node pointers, not at updated_nodes, so the substitution must come first,
// as in PruneExcavation.
bool HasActiveNode(const ExcavatedElement& removed) {
  const Element& e = *GetElementByNumber(removed.number);
  return std::any_of(e.node.begin(), e.node.end(), [](const Node* n) { return n->flags & kNodeActive; });
}

void PruneExcavation(Excavation& excavation) {
  if (excavation.restored) return;
  for (ExcavatedElement& removed : excavation.elements) UpdateExcavatedElementNodes(removed);
  auto& list = excavation.elements;
  list.erase(std::remove_if(list.begin(), list.end(), [](const ExcavatedElement& r) { return !HasActiveNode(r); }),
             list.end());
}

void AssignExcavationCodeNumbers(Excavation& excavation) {
  for (ExcavatedElement& removed : excavation.elements) {
    UpdateExcavatedElementNodes(removed);
    Element& e = *GetElementByNumber(removed.number);
    if (!e.definition) FE_STOP(Format("Function AssignExcavationCodeNumbers() : element #%d has no type ", e.number));
    // A restart piece may hold fewer nodes than the element has; the nodes past the stored list
    // stay as they are.
    const size_t count = std::min(e.node.size(), removed.updated_nodes.size());
    for (size_t k = 0; k < count; ++k) e.node[k] = GetNodeByNumber(removed.updated_nodes[k]);
    AssignElementCodeNumbers(e);
  }
}

void ExcavatedElementForces(ExcavatedElement& removed, double* load, double* load2, double factor,
                            int restored) {
  Element& e = *GetElementByNumber(removed.number);
  if (!restored) {
    // The element is unloaded with the excavation's unit weight for this one call.
    ScalarLoad weight;
    weight.value = removed.rho;
    const ScalarLoad* own = e.unloading;
    // The local weight ends with this block, so the element's own pointer is put back both on the
    // normal path and on a throw; otherwise it would dangle.
    e.unloading = &weight;
    try {
      CallEquivForces(e);
    } catch (...) {
      e.unloading = own;
      throw;
    }
    e.unloading = own;
    removed.eq_force = e.eq_force;
  }
  const size_t n = std::min(e.LM.size(), removed.eq_force.size());
  for (size_t i = 0; i < n; ++i) {
    const int eq = e.LM[i];
    // A negative entry has no equation, so its force is dropped.
    if (eq < 0) continue;
    load[eq] += factor * removed.eq_force[i];
    load2[eq] += factor * removed.eq_force[i];
  }
}

void ExcavationForces(Excavation& excavation, double* load, double* load2) {
  const double factor = auxiliary->load_histories.at(excavation.history).factor * excavation.fraction;
  for (ExcavatedElement& removed : excavation.elements)
    ExcavatedElementForces(removed, load, load2, factor, excavation.restored);
}

int AdvanceExcavations() {
  int left = 0;
  for (Excavation& excavation : auxiliary->excavations) {
    excavation.remaining -= excavation.fraction;
    if (excavation.remaining > 1e-16) ++left;
  }
  return left;
}

void WriteExcavation(const Excavation& excavation, ByteWriter& out) {
  // The same test as in AdvanceExcavations, so its count matches the groups that have something to
  // write. The fraction and history are not stored and are 0 after reading until set again.
  if (!(excavation.remaining > 1e-16)) return;
  out.Int(excavation.number);
  out.Real(excavation.remaining);
  out.Int(static_cast<std::int32_t>(excavation.elements.size()));
  for (const ExcavatedElement& removed : excavation.elements) {
    out.Int(removed.number);
    out.Real(removed.rho);
    out.Int(static_cast<std::int32_t>(removed.updated_nodes.size()));
    for (int n : removed.updated_nodes) out.Int(n);
    out.Int(static_cast<std::int32_t>(removed.eq_force.size()));
    out.Reals(removed.eq_force.data(), static_cast<int>(removed.eq_force.size()));
  }
}

void ReadExcavation(Excavation& excavation, ByteReader& in) {
  InitExcavation(excavation);
  excavation.number = in.Int();
  excavation.remaining = in.Real();
  // An element takes at least 20 bytes: 4 for the number, 8 for rho and 4 for each of two counts.
  const int count = in.Count(4 + 8 + 4 + 4, static_cast<int>(auxiliary->elements.size()));
  excavation.elements.resize(count);
  for (ExcavatedElement& removed : excavation.elements) {
    removed.number = in.Int();
    removed.rho = in.Real();
    const Element& e = *GetElementByNumber(removed.number);
    const int nodes = in.Count(4, static_cast<int>(e.node.size()));
    for (int k = 0; k < nodes; ++k) removed.updated_nodes.push_back(GetNodeByNumber(in.Int())->number);
    const int own = e.definition ? e.definition->num_dofs + auxiliary->num_cell_components : 0;
    const int dofs = in.Count(8, own);
    in.Reals(removed.eq_force, dofs);
  }
  // From here on PruneExcavation keeps all the elements and ExcavatedElementForces uses the stored
  // eq_force.
  excavation.restored = 1;
}

}  // namespace velt::fesolver
