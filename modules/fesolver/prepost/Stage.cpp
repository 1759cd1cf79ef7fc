#include "Stage.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>

namespace velt::fesolver {

namespace {

bool IsAttachedMode(int mode) { return mode == kBeam || mode == kPlaneStrain || mode == kPlaneStress || mode == kSolid3D; }
bool IsPlaneBeam(const Element& e) { return e.definition->name == "B2n2D" || e.definition->name == "B3n2D"; }
bool IsContact(const Element& e) {
  const std::string& n = e.definition->name;
  return n == "C4n2D" || n == "C6n2D" || n == "C6n3D";
}

void RequireDefinition(const Element& e) {
  if (!e.definition) FE_STOP(Format("Function AssignStage() : element #%d has no type ", e.number));
}

bool Holds(const Node& node, int i) {
  for (const ConstraintType* c : node.constraints)
    if (i < 6 && c->constraint[i] == 'c') return true;
  return false;
}

const std::vector<Node*>* GroupOfFirstNode(const Node& node) {
  for (const auto& group : auxiliary->multi_nodes)
    if (!group.empty() && group[0] == &node) return &group;
  return nullptr;
}

void AssignCodeNumberToDOF(Node& node, int i) {
  Problem& p = *problem;
  if (p.model == 3 || p.model == 5) {
    if ((node.flags & kNodeVertex) && (node.flags & kNodeMark) && node.ID.size() > 2) node.ID[2] = -3;
  } else if (p.model != 2 && p.model != 6) {
    FE_STOP(Format("Function AssignCodeNumberToDOF : %s  ", "internal error"));
  }
  if (node.ID[i] == -2) node.ID[i] = p.num_equations++;
}

// The first node of a group hands its numbers to its partners; the partners' further positions
// are numbered together.
void ShareWithPartners(const Node& first, const std::vector<Node*>& group) {
  Problem& p = *problem;
  const int a = static_cast<int>(first.ID.size());
  int extra = 0;
  for (size_t g = 1; g < group.size(); ++g) {
    Node& partner = *group[g];
    const int own = static_cast<int>(partner.ID.size());
    for (int i = 0; i < std::min(a, own); ++i)
      if (first.ID[i] != -3) partner.ID[i] = first.ID[i];
    int k = 0;
    if (!(partner.flags & kNodeMark))
      for (int i = a; i < own; ++i)
        if (!Holds(partner, i) && partner.ID[i] == -2) partner.ID[i] = p.num_equations + k++;
    extra = std::max(extra, k);
  }
  p.num_equations += extra;
}

void AssignElementCodeNumbers(Element& e) {
  const ElementDefinition& d = *e.definition;
  e.LM.clear();
  for (int k = 0; k < d.num_nodes && k < static_cast<int>(e.node.size()); ++k) {
    const Node& node = *e.node[k];
    for (int l = 0; l < d.node_dofs[k]; ++l) {
      const int pos = d.dofs_pos[k][l];
      e.LM.push_back(pos >= 0 && pos < static_cast<int>(node.ID.size()) ? node.ID[pos] : -2);
    }
  }
  if (d.mode == kBeam) {
    if ((e.flags & kHingeFirst) && e.LM.size() > 2) e.LM[2] = -3;
    if ((e.flags & kHingeSecond) && e.LM.size() > 5) e.LM[5] = -3;
  }
  for (int c = 0; c < auxiliary->num_cell_components; ++c) e.LM.push_back(problem->num_equations + c);
}

}  // namespace

void AssignNodeDofCounts() {
  for (Node& n : auxiliary->nodes) n.num_dofs = 0;
  // Every node of the mesh first gets the largest count its elements ask of it.
  for (Element& e : auxiliary->elements) {
    RequireDefinition(e);
    for (size_t k = 0; k < e.node.size() && k < e.definition->node_dofs.size(); ++k)
      e.node[k]->num_dofs = std::max(e.node[k]->num_dofs, e.definition->node_dofs[k]);
  }
  // The nodes of the stage keep only what its active elements ask.
  for (Element* e : problem->elements)
    for (Node* n : e->node) n->num_dofs = 0;
  for (Element* e : problem->elements)
    for (size_t k = 0; k < e->node.size() && k < e->definition->node_dofs.size(); ++k)
      e->node[k]->num_dofs = std::max(e->node[k]->num_dofs, e->definition->node_dofs[k]);
}

void AssignHingeNodes() {
  for (Node* node : problem->nodes) {
    if (!(node->flags & kNodeBeam)) continue;
    node->flags &= ~kNodeMark;
    if (!(node->flags & kNodeVertex)) {
      node->flags |= kNodeMark;
      continue;
    }
    bool hinge = true;
    for (const Element* e : node->attached_elements) {
      if (e->definition->num_corner_nodes != 2) {
        hinge = false;
        break;
      }
      const bool first = e->node[0] == node, second = e->node.size() > 1 && e->node[1] == node;
      if (!first && !second && (e->flags & (kHingeFirst | kHingeSecond)))
        FE_STOP(Format("Function AssignHingeNodes() : internal %s", "error"));
      if (!((first && (e->flags & kHingeFirst)) || (second && (e->flags & kHingeSecond)))) {
        hinge = false;
        break;
      }
    }
    if (hinge) node->flags |= kNodeMark;
  }
}

void AssignCodeNumbers() {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  p.num_equations = 0;
  // A group's supports hold all of its nodes.
  for (auto& group : a.multi_nodes) {
    std::vector<const ConstraintType*> all;
    for (Node* n : group)
      for (const ConstraintType* c : n->constraints)
        if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    for (Node* n : group) {
      if (n->constraints.empty() && !all.empty()) p.fixed_nodes.push_back(n);
      n->constraints = all;
    }
  }
  for (Node* node : p.nodes) {
    for (int i = 0; i < static_cast<int>(node->ID.size()); ++i) {
      if (!Holds(*node, i))
        AssignCodeNumberToDOF(*node, i);
      else if (node->ID[i] == -2)
        node->ID[i] = -1;
    }
    if (const auto* group = GroupOfFirstNode(*node)) ShareWithPartners(*node, *group);
  }
  for (auto& [replaced, substitute] : a.subst_nodes)
    if (substitute->ID.size() < replaced->ID.size()) substitute->ID.resize(replaced->ID.size(), -2);
  for (Element* e : p.elements) AssignElementCodeNumbers(*e);
}

void AssignIntervals() {
  Problem& p = *problem;
  auto& histories = auxiliary->load_histories;
  histories[0].interval = {{0.000001, 1.0}};
  for (LoadHistory& h : histories)
    for (size_t i = 0; i < h.interval.size(); ++i) {
      double& t = h.interval[i].first;
      if (i == 0) {
        if (std::fabs(t) < 0.000001) t = 0.000001;
      } else if (t - h.interval[i - 1].first < 0.000001) {
        t = h.interval[i - 1].first + 0.000001;
      }
    }
  bool share;
  if (histories.size() > 1 && auxiliary->default_history_used)
    share = false;
  else if (histories.size() <= 2)
    share = true;
  else {
    share = true;
    for (size_t s = 2; s < histories.size() && share; ++s) {
      const auto& x = histories[1].interval;
      const auto& y = histories[s].interval;
      share = x.size() == y.size();
      for (size_t i = 0; share && i < x.size(); ++i) share = x[i].first == y[i].first;
    }
  }
  p.interval_times.clear();
  if (share) {
    if (histories.size() > 1) histories[0] = histories[1];
    for (const auto& point : histories[0].interval) p.interval_times.push_back(point.first);
    return;
  }
  for (const LoadHistory& h : histories)
    for (const auto& point : h.interval) p.interval_times.push_back(point.first);
  std::sort(p.interval_times.begin(), p.interval_times.end());
  for (size_t i = 0; i + 1 < p.interval_times.size();) {
    if (p.interval_times[i + 1] - p.interval_times[i] < 0.0000005)
      p.interval_times.erase(p.interval_times.begin() + static_cast<long>(i));
    else
      ++i;
  }
  // Every history on the common grid: linear between its points (and from (0, 0) to its first),
  // constant after its last.
  for (LoadHistory& h : histories) {
    std::vector<std::pair<double, double>> resampled;
    for (double t : p.interval_times) {
      double value = h.interval.empty() ? 0.0 : h.interval.back().second;
      double t0 = 0, f0 = 0;
      for (const auto& [t1, f1] : h.interval) {
        if (t <= t1) {
          value = t1 > t0 ? f0 + (f1 - f0) * (t - t0) / (t1 - t0) : f1;
          break;
        }
        t0 = t1;
        f0 = f1;
      }
      resampled.emplace_back(t, value);
    }
    h.interval = std::move(resampled);
  }
}

void AssignStage() {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  for (Element* e : p.elements) RequireDefinition(*e);
  p.nodes.clear();
  for (Node& n : a.nodes)
    if (n.flags & kNodeActive) p.nodes.push_back(&n);
  p.unloaded_elements.clear();
  for (Element& e : a.elements) {
    if (!e.unloading) continue;
    for (auto& [replaced, substitute] : a.subst_nodes)
      std::replace(e.node.begin(), e.node.end(), replaced, substitute);
    if (std::any_of(e.node.begin(), e.node.end(), [](Node* n) { return n->flags & kNodeActive; }))
      p.unloaded_elements.push_back(&e);
  }
  p.faces.clear();
  for (Face& f : a.faces)
    if (f.flags & 1) p.faces.push_back(&f);
  p.freenodes.clear();
  for (FreeNode& f : a.freenodes)
    if (f.flags & 1) p.freenodes.push_back(&f);
  p.materials.clear();
  for (Material& m : a.materials)
    if (m.flags & 1) p.materials.push_back(&m);

  AssignNodeDofCounts();
  for (Node* n : p.nodes) n->ID.assign(n->num_dofs, -2);

  for (Node* n : p.nodes) {
    if (!n->constraints.empty()) p.fixed_nodes.push_back(n);
    if (n->spring) p.spring_nodes.push_back(n);
    if (n->concentrated) p.forced_nodes.push_back(n);
    if (n->forced_disp) p.forceddisp_nodes.push_back(n);
  }
  for (Face* f : p.faces) {
    if (!f->cforces.empty()) p.forced_faces.push_back(f);
    if (f->distributed) p.distrib_faces.push_back(f);
  }
  for (Element* e : p.elements) {
    if (!e->cforces.empty()) p.forced_elements.push_back(e);
    if (e->gravity) p.gravity_elements.push_back(e);
    if (e->istress) p.istress_elements.push_back(e);
    if (e->material && (e->material->law == kKelvin || e->material->law == kMaxwell || e->material->law == kLeonov))
      p.creep_elements.push_back(e);
    auto spread = [&](auto Node::*field, auto& slots, std::vector<Element*>& list) {
      bool loaded = std::any_of(e->node.begin(), e->node.end(),
                                [&](Node* n) { return n->*field && n->*field != &slots[0]; });
      if (!loaded) return;
      list.push_back(e);
      for (Node* n : e->node)
        if (!(n->*field)) n->*field = &slots[0];
    };
    if (!a.temperatures.empty()) spread(&Node::temperature, a.temperatures, p.temp_elements);
    if (!a.porepressures.empty()) spread(&Node::porepressure, a.porepressures, p.pore_elements);
    if (!a.forceddisplacements.empty()) spread(&Node::forced_disp, a.forceddisplacements, p.forceddisp_elements);
    if (!a.k0gravity.empty()) spread(&Node::k0gravity, a.k0gravity, p.k0gravity_elements);
    if (IsPlaneBeam(*e)) {
      p.beam_elements.push_back(e);
      for (size_t k = 0; k < e->node.size(); ++k) {
        e->node[k]->flags |= kNodeBeam;
        if (static_cast<int>(k) < e->definition->num_corner_nodes) e->node[k]->flags |= kNodeVertex;
      }
    }
    if (IsContact(*e)) p.contact_elements.push_back(e);
  }

  for (Node& n : a.nodes) n.attached_elements.clear();
  for (Element* e : p.elements)
    if (IsAttachedMode(e->definition->mode))
      for (Node* n : e->node) n->attached_elements.push_back(e);
  p.vertex_nodes.clear();
  for (Element* e : p.elements) {
    if (IsPlaneBeam(*e) || IsContact(*e)) continue;
    for (int k = 0; k < e->definition->num_corner_nodes && k < static_cast<int>(e->node.size()); ++k) {
      Node* n = e->node[k];
      if (std::find(p.vertex_nodes.begin(), p.vertex_nodes.end(), n) != p.vertex_nodes.end()) continue;
      n->flags |= kNodeVertex;
      p.vertex_nodes.push_back(n);
    }
  }
  auto by_number = [](Node* x, Node* y) { return x->number < y->number; };
  std::sort(p.vertex_nodes.begin(), p.vertex_nodes.end(), by_number);
  std::sort(p.boundary_nodes.begin(), p.boundary_nodes.end(), by_number);
  for (Node* n : p.vertex_nodes)
    if (n->attached_elements.size() == 1) p.singleelement_nodes.push_back(n);

  if (!p.beam_elements.empty()) AssignHingeNodes();
  AssignCodeNumbers();
  AssignIntervals();
}

void GetNewLoadFraction() {
  Problem& p = *problem;
  const int k = p.current_interval;
  for (LoadHistory& h : auxiliary->load_histories) {
    if (p.solution_method != 1) {
      h.factor = 1;
      continue;
    }
    if (k < 0 || k >= h.num_points()) FE_STOP(Format("Error in subroutine: GetNewLoadFraction - interval %d outside the history ", k));
    const auto [ta, fa] = k == 0 ? std::pair<double, double>{0, 0} : h.interval[k - 1];
    const auto [tb, fb] = h.interval[k];
    if (std::fabs(tb - ta) < 1e-10)
      FE_STOP(Format("Error in subroutine: GetNewLoadFraction - zero time increment: time_diff = %f\n", tb - ta));
    h.factor = p.time_increment * (fb - fa) / (tb - ta);
  }
}

}  // namespace velt::fesolver
