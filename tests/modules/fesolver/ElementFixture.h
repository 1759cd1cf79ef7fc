#pragma once
// A hand-made run for element and material tests: the run records, a material and triangles of
// a chosen type over nodes given by their coordinates.

#include "RunContext.h"
#include "share/Problem.h"

#include <deque>
#include <vector>

namespace velt::fesolver {

class HandRun {
 public:
  explicit HandRun(const char* type = "T3s_PlaneStrain") {
    Log().Clear();
    Log().SetEcho(false);
    AllocateProblem();
    AllocateAuxiliary();
    FillElementDefinition(definition, type, 2);
    material.ea = material.eur = E;
    material.nua = nu;
  }
  ~HandRun() {
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
  }
  Node& AddNode(double x, double y) {
    Node& n = nodes.emplace_back();
    n.number = static_cast<int>(nodes.size());
    n.x = x, n.y = y;
    n.u.assign(2, 0.0), n.du.assign(2, 0.0), n.ID.assign(2, -2);
    return n;
  }
  Element& AddElement(std::vector<int> node_indices) {
    Element& e = elements.emplace_back();
    e.number = static_cast<int>(elements.size());
    for (int i : node_indices) {
      e.node.push_back(&nodes[i]);
      nodes[i].attached_elements.push_back(&e);
    }
    e.definition = &definition;
    e.material = &material;
    SetupElement(e);
    e.LM.assign(definition.num_dofs, 0);
    return e;
  }
  // Plane-strain elastic matrix of the fixture's E and nu, worked out from the Lame constants.
  double Dps(int i, int j) const {
    const double lam = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
    const int normal[4] = {1, 1, 0, 1};
    if (i == 2 || j == 2) return i == j ? mu : 0.0;
    return normal[i] && normal[j] ? (i == j ? lam + 2 * mu : lam) : 0.0;
  }
  double E = 10000, nu = 0.3;
  ElementDefinition definition;
  Material material;
  std::deque<Node> nodes;
  std::deque<Element> elements;
};

}  // namespace velt::fesolver
