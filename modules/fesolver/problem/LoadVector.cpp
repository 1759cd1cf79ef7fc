// The global load vectors of a step, from every load active in the stage.

#include "RunContext.h"
#include "elements/types/A2D.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>

namespace velt::fesolver {

namespace {

int Size() { return problem->num_equations + auxiliary->num_cell_components; }

// The factor comes from at(), so a history number outside the table, a negative one included,
// throws instead of reading past it.
double Factor(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// The element's equivalent forces of one load kind, placed at its equations: sign +1 or -1,
// into F and, when given, F_ext too.
void AddElementForces(Element& e, double sign, double* F, double* F_ext) {
  // The caller sets problem->load_type first, since the element call is given no load kind of its
  // own.
  CallEquivForces(e);
  // Bounding by num_dofs leaves out any cell unknowns at the end of LM.
  const size_t n = std::min({e.LM.size(), e.eq_force.size(), static_cast<size_t>(e.definition->num_dofs)});
  for (size_t j = 0; j < n; ++j) {
    const int eq = e.LM[j];
    if (eq < 0) continue;
    F[eq] += sign * e.eq_force[j];
    if (F_ext) F_ext[eq] += sign * e.eq_force[j];
  }
}

void AddElementList(int load_type, const std::vector<Element*>& list, double sign, double* F, double* F_ext) {
  if (list.empty()) return;
  // The load type is shared state and stays set after the list is done, so each list sets its own.
  problem->load_type = load_type;
  for (Element* e : list) AddElementForces(*e, sign, F, F_ext);
}

// The face routines leave their forces on the face's nodes.
void AddFaceList(int load_type, const std::vector<Face*>& list, double* F, double* F_ext) {
  if (list.empty()) return;
  problem->load_type = load_type;
  for (Face* f : list) {
    // Neighbouring faces share nodes. Without this reset, the forces of one face would be added
    // again with the next.
    for (Node* n : f->node) std::fill(n->face_force, n->face_force + 6, 0.0);
    if (!f->definition || !f->definition->FaceEquivForces)
      FE_STOP(Format("Function FaceEquivForces() : face type %s is not available in this build. Face #%d ",
                     f->definition ? f->definition->name.c_str() : "(null)", f->number));
    f->definition->FaceEquivForces(*f);
    for (Node* n : f->node)
      for (size_t j = 0; j < n->ID.size() && j < 6; ++j) {
        const int eq = n->ID[j];
        if (eq < 0) continue;
        F[eq] += n->face_force[j];
        F_ext[eq] += n->face_force[j];
      }
  }
}

}  // namespace

// F is cleared here, but F_ext is only added to, so its starting values are the caller's business.
// Lists passed with a null F_ext change F alone.
void GetGlobalForceVector(double* F, double* F_ext) {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  std::fill(F, F + Size(), 0.0);

  for (Node* node : p.forced_nodes) {
    double f = Factor(node->concentrated->history);
    // In model 3 a nodal value counts per unit length of the circle of radius x, so it is
    // multiplied by the circumference: x = 0.5 gives a factor of about 3.14.
    if (p.model == 3) f *= 2 * M_PI * node->x;
    for (size_t j = 0; j < node->ID.size() && j < 6; ++j) {
      const int eq = node->ID[j];
      if (eq < 0) continue;
      F[eq] += f * node->concentrated->value[j];
      F_ext[eq] += f * node->concentrated->value[j];
    }
  }
  AddFaceList(7, p.distrib_faces, F, F_ext);
  AddFaceList(6, p.forced_faces, F, F_ext);
  AddElementList(5, p.forced_elements, 1, F, F_ext);
  // A sign of -1 subtracts the element's equivalent forces from F.
  AddElementList(1, p.temp_elements, -1, F, nullptr);
  AddFreeElementLoads(F, F_ext);
  AddElementList(2, p.gravity_elements, 1, F, F_ext);
  AddElementList(4, p.istress_elements, -1, F, nullptr);
  AddElementList(3, p.pore_elements, 1, F, nullptr);
  AddElementList(10, p.k0gravity_elements, -1, F, nullptr);
  AddElementList(8, p.forceddisp_elements, 1, F, nullptr);
  AddElementList(0, p.creep_elements, 1, F, nullptr);

  if (!p.unloaded_elements.empty()) {
    p.load_type = 9;
    for (Element* e : p.unloaded_elements) {
      CallEquivForces(*e);
      // The unloading history scales the whole contribution of the element, in F and F_ext alike.
      const double m = Factor(e->unloading->history);
      for (Node* node : e->node) {
        // An unloaded element may still touch inactive nodes, and those take no load.
        if (!(node->flags & kNodeActive)) continue;
        for (int eq : node->ID) {
          if (eq < 0) continue;
          // The force is found through the equation number: with LM = {4, -1, 7}, equation 7 takes
          // eq_force[2]. An equation that the element does not carry is skipped.
          auto at = std::find(e->LM.begin(), e->LM.end(), eq);
          if (at == e->LM.end()) continue;
          const size_t l = static_cast<size_t>(at - e->LM.begin());
          if (l >= e->eq_force.size()) continue;
          F[eq] += m * e->eq_force[l];
          F_ext[eq] += m * e->eq_force[l];
        }
      }
    }
  }
  if (!a.excavations.empty()) {
    p.load_type = 9;
    for (Excavation& excavation : a.excavations) ExcavationForces(excavation, F, F_ext);
  }
}

void GetGlobalForceVectorPeriodic(double* F, double* F_ext) {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  const double V = p.volume;
  const int neq = p.num_equations, n = Size();
  // Clears the node equations only; in mode 1 the cell entries behind them are assigned, not added
  // to, further down.
  std::fill(F, F + neq, 0.0);
  // Adds an element's forces divided by the cell volume. The count decides whether the cell
  // unknowns at the end of LM take part.
  auto add = [&](Element& e, double sign, int count) {
    CallEquivForces(e);
    const size_t m = std::min({e.LM.size(), e.eq_force.size(), static_cast<size_t>(count)});
    for (size_t j = 0; j < m; ++j)
      if (e.LM[j] >= 0) F[e.LM[j]] += sign * e.eq_force[j] / V;
  };
  const int c = p.current_loadcase;
  // The index is checked here because mode 1 reads the load case right after.
  if (p.periodic == 1 || p.periodic == 2) {
    if (c < 0 || c >= static_cast<int>(p.loadcases.size()))
      FE_STOP(Format("Error in subroutine: GetGlobalForceVectorPeriodic - no load case #%d\n", c));
  }
  if (p.periodic == 1) {
    const LoadCase& lc = p.loadcases[c];
    const double d = Factor(lc.history);
    // Component 0 of the load case goes to equation neq, and so on: a stress of 10 with a history
    // factor of 0.5 puts 5 into both vectors.
    for (int i = neq; i < n; ++i) F[i] = F_ext[i] = d * lc.stress[i - neq];
  } else if (p.periodic == 2) {
    p.load_type = 11;
    // In mode 2 the load acts through every active element, cell unknowns included, and F_ext is
    // left alone.
    for (Element* e : p.elements) add(*e, 1, e->definition->num_dofs + a.num_cell_components);
  }
  if (!p.temp_elements.empty()) {
    p.load_type = 1;
    for (Element* e : p.temp_elements) {
      // Temperature loads are accepted in periodic mode 1 only; an empty list passes in every
      // mode.
      if (p.periodic != 1)
        FE_STOP(Format("Error in subroutine: GetGlobalForceVectorPeriodic - unllowable periodic mode %d\n", p.periodic));
      add(*e, -1, e->definition->num_dofs + a.num_cell_components);
    }
  }
  if (!p.creep_elements.empty()) {
    p.load_type = 0;
    for (Element* e : p.creep_elements) add(*e, 1, e->definition->num_dofs + a.num_cell_components);
  }
  if (!p.istress_elements.empty()) {
    p.load_type = 4;
    // The count stops at the element's own degrees of freedom, so initial stresses give nothing to
    // the cell unknowns.
    for (Element* e : p.istress_elements) add(*e, -1, e->definition->num_dofs);
  }
}

}  // namespace velt::fesolver
