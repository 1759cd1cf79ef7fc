#pragma once
// A periodic cell set up by hand: a unit square of linear triangles or a unit cube of six
// tetrahedra, each material named by the caller, opposite boundary nodes tied in multi-node
// groups and the first corner held, ready for the homogenization set-up.

#include "RunContext.h"
#include "share/Problem.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velt::fesolver::test {

class PeriodicCell {
 public:
  // model 5: nx x ny squares of two "T3p_PlaneStrain" triangles; model 6: one cube of six "T4p".
  // `phase(x, y)` at an element's centroid names its material.
  PeriodicCell(int model, int periodic, int nx, int ny, const std::function<std::string(double, double)>& phase) {
    Log().Clear();
    Log().SetEcho(false);
    AllocateProblem();
    AllocateAuxiliary();
    Problem& p = *problem;
    Auxiliary& a = *auxiliary;
    p.model = model;
    p.solution_mode = 2;
    p.periodic = periodic;
    p.solution_flags |= kSymmetric;
    const bool solid = model == 6;
    a.num_cell_components = periodic == 1 ? (solid ? 6 : 4) : 0;
    p.num_loadcases = solid ? 6 : 4;
    a.elemdefs.resize(1);
    FillElementDefinition(a.elemdefs[0], solid ? "T4p" : "T3p_PlaneStrain", solid ? 3 : 2);
    a.constraints.push_back(ConstraintType{"held", {'c', 'c', 'c', 'u', 'u', 'u'}});
    if (solid) nx = ny = 1;
    const int nz = solid ? 1 : 0;
    a.nodes.reserve(static_cast<size_t>((nx + 1) * (ny + 1) * (nz + 1)));
    for (int k = 0; k <= nz; ++k)
      for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
          Node& n = a.nodes.emplace_back();
          n.number = static_cast<int>(a.nodes.size());
          n.x = double(i) / nx, n.y = double(j) / ny, n.z = k;
          n.flags = kNodeActive;
        }
    auto at = [&](int i, int j, int k) { return &a.nodes[static_cast<size_t>((k * (ny + 1) + j) * (nx + 1) + i)]; };
    std::vector<std::vector<Node*>> cells;
    if (solid) {
      // The cube split along its main diagonal 0-7 into six tetrahedra of positive volume.
      Node* c[8];
      for (int v = 0; v < 8; ++v) c[v] = at(v & 1, (v >> 1) & 1, (v >> 2) & 1);
      const int tets[6][4] = {{0, 1, 3, 7}, {0, 3, 2, 7}, {0, 2, 6, 7}, {0, 6, 4, 7}, {0, 4, 5, 7}, {0, 5, 1, 7}};
      for (const auto& t : tets) cells.push_back({c[t[0]], c[t[1]], c[t[2]], c[t[3]]});
    } else {
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          cells.push_back({at(i, j, 0), at(i + 1, j, 0), at(i + 1, j + 1, 0)});
          cells.push_back({at(i, j, 0), at(i + 1, j + 1, 0), at(i, j + 1, 0)});
        }
    }
    a.elements.reserve(cells.size());
    for (auto& nodes : cells) {
      Element& e = a.elements.emplace_back();
      e.number = static_cast<int>(a.elements.size());
      e.node = nodes;
      e.definition = &a.elemdefs[0];
      e.flags = kElementActive;
      double x = 0, y = 0;
      for (Node* n : nodes) x += n->x / nodes.size(), y += n->y / nodes.size();
      names_.push_back(phase(x, y));
    }
    a.materials.reserve(names_.size());
    for (size_t k = 0; k < a.elements.size(); ++k) a.elements[k].material = &MaterialNamed(names_[k]);
    for (Node& n : a.nodes) p.nodes.push_back(&n);
    for (Element& e : a.elements) p.elements.push_back(&e);
    // Opposite boundary nodes share their unknowns; all corners form one group.
    if (solid) {
      std::vector<Node*> corners;
      for (Node& n : a.nodes) corners.push_back(&n);
      a.multi_nodes.push_back(corners);
    } else {
      a.multi_nodes.push_back({at(0, 0, 0), at(nx, 0, 0), at(0, ny, 0), at(nx, ny, 0)});
      for (int i = 1; i < nx; ++i) a.multi_nodes.push_back({at(i, 0, 0), at(i, ny, 0)});
      for (int j = 1; j < ny; ++j) a.multi_nodes.push_back({at(0, j, 0), at(nx, j, 0)});
    }
    a.nodes[0].constraints.push_back(&a.constraints[0]);
  }
  ~PeriodicCell() {
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
  }
  // Every material is isotropic with E and nu unless changed before the set-up.
  Material& MaterialNamed(const std::string& name) {
    for (Material& m : auxiliary->materials)
      if (m.name == name) return m;
    Material& m = auxiliary->materials.emplace_back();
    m.name = name;
    m.ea = m.eur = 1000;
    m.nua = 0.25;
    m.flags = 1;
    return m;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace velt::fesolver::test
