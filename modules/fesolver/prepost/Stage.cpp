#include "Stage.h"

#include "elements/types/A2D.h"
#include "elements/types/Interface.h"

#include "Renumber.h"
#include "share/Crack.h"
#include "RestartFile.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <cmath>
#include <map>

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

}  // namespace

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
  if (p.solution_mode >= 2 && p.solution_mode <= 4 && a.multi_nodes.empty()) AssignMultiNodesBySymmetry();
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
  if (p.options & 1) RenumberEquations();
  for (Element* e : p.elements) AssignElementCodeNumbers(*e);
  // Unloaded elements take the numbers of their nodes that have them.
  for (Element* e : p.unloaded_elements) AssignElementCodeNumbers(*e);
}

void AssignMultiNodesBySymmetry() {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  if (p.model != 5) FE_STOP(Format("AssignMultiNodesBySymmetry() : only model %d supported ", p.model));
  const int periodics = a.num_multi_nodes;
  const auto& nodes = a.nodes;
  const long count = static_cast<long>(nodes.size());
  // The boundary, numbered counter-clockwise from the bottom-left corner, comes first among the
  // nodes; a count of pairs that does not fit it would pair nodes that are not opposite.
  auto misfit = [periodics]() {
    FE_STOP(Format("AssignMultiNodesBySymmetry() : periodics %d does not fit the boundary of the cell ", periodics));
  };
  if (periodics < 0 || periodics >= count) misfit();
  const int M = ++a.num_multi_nodes;
  if (count < 2L * M + 2) misfit();
  int r = -1;
  for (int i = 0; i + 1 < count; ++i)
    if (std::fabs(nodes[i + 1].y - nodes[i].y) >= 0.000001) {
      r = i;
      break;
    }
  if (r < 1 || r > M) misfit();
  auto at = [&](long i) -> Node* { return const_cast<Node*>(&nodes[i]); };
  double size = 0;
  for (long i = 0; i < 2L * M + 2; ++i) size = std::max({size, std::fabs(nodes[i].x - nodes[0].x), std::fabs(nodes[i].y - nodes[0].y)});
  const double tol = 1e-6 * std::max(size, 1.0);
  std::vector<std::vector<Node*>> groups(M);
  groups[0] = {at(0), at(r), at(M + 1), at(M + r + 1)};
  for (int s = 1; s <= r - 1; ++s) {
    groups[s] = {at(s), at(M + r + 1 - s)};
    if (std::fabs(nodes[s].x - nodes[M + r + 1 - s].x) > tol) misfit();
  }
  for (int s = r + 1; s <= M; ++s) {
    groups[s - 1] = {at(s), at(r + 2L * M + 2 - s)};
    if (std::fabs(nodes[s].y - nodes[r + 2L * M + 2 - s].y) > tol) misfit();
  }
  // The corners must be those of a rectangle.
  const Node &c0 = nodes[0], &c1 = nodes[r], &c2 = nodes[M + 1], &c3 = nodes[M + r + 1];
  if (std::fabs(c0.y - c1.y) > tol || std::fabs(c1.x - c2.x) > tol || std::fabs(c2.y - c3.y) > tol ||
      std::fabs(c3.x - c0.x) > tol)
    misfit();
  for (auto& g : groups)
    std::sort(g.begin(), g.end(), [](Node* x, Node* y) { return x->number < y->number; });
  std::sort(groups.begin(), groups.end(), [](const auto& x, const auto& y) {
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
      if (x[i]->number != y[i]->number) return x[i]->number < y[i]->number;
    return false;
  });
  a.multi_nodes = std::move(groups);
}

namespace {
const std::map<std::string, InterfaceTractionOperation>& BuiltinTractionOperations() {
  static const std::map<std::string, InterfaceTractionOperation> builtin = {
      {"C4n2D", InterfaceInitialTractions}, {"C6n2D", InterfaceInitialTractions}};
  return builtin;
}
std::map<std::string, InterfaceTractionOperation>& TractionOperations() {
  static std::map<std::string, InterfaceTractionOperation> operations = BuiltinTractionOperations();
  return operations;
}
}  // namespace

void SetInterfaceInitialTractions(const std::string& type, InterfaceTractionOperation operation) {
  if (operation) {
    TractionOperations()[type] = operation;
    return;
  }
  auto builtin = BuiltinTractionOperations().find(type);
  if (builtin != BuiltinTractionOperations().end())
    TractionOperations()[type] = builtin->second;
  else
    TractionOperations().erase(type);
}

void InitNewContactElements() {
  for (Element* e : problem->new_contact_elements) {
    const std::string& type = e->definition->name;
    static const int kC4[] = {0, 1}, kC6[] = {0, 2, 1};
    const int* point_of = type == "C4n2D" ? kC4 : type == "C6n2D" ? kC6 : nullptr;
    if (!point_of) FE_STOP(Format("Function InitNewContactElements() : unsupported element type %s ", type.c_str()));
    auto op = TractionOperations().find(type);
    if (op == TractionOperations().end() || !op->second)
      FE_STOP(Format("Function InterfaceInitialTractions() : element type %s is not available in this build ", type.c_str()));
    const int h = static_cast<int>(e->node.size()) / 2;
    std::vector<int> contributors(e->int_points.size(), 0);
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < h; ++i) {
        Node& node = *e->node[side * h + i];
        const bool on_beam = std::any_of(node.attached_elements.begin(), node.attached_elements.end(),
                                         [](const Element* a) { return a->definition->mode == kBeam; });
        if (on_beam) continue;
        const int pt = point_of[i];
        if (pt >= static_cast<int>(e->int_points.size())) continue;
        op->second(*e, node, e->int_points[pt]);
        ++contributors[pt];
      }
    for (size_t pt = 0; pt < e->int_points.size(); ++pt) {
      auto& stress = e->int_points[pt].stress;
      // A point that no node could give a traction starts without one.
      for (double& v : stress) v = contributors[pt] ? v / contributors[pt] : 0.0;
    }
  }
}

void AllocatePoreStresses() {
  for (Element* e : problem->pore_elements) {
    const int n = e->definition->num_components;
    for (IntPoint& point : e->int_points) {
      if (point.stress_pore.empty()) point.stress_pore.assign(n, 0.0);
      if (point.dstress_pore.empty()) point.dstress_pore.assign(n, 0.0);
    }
  }
}

void InitElements() {
  for (Element* e : problem->elements) SetupElement(*e);
  // The elements outside the stage carry their points too: the unloaded and excavated ones take
  // their unloading from the stresses they held, and the restart file holds the points of every
  // element of the mesh, so that an element that comes into a later stage (a lining set in after
  // the geostatic stage) finds its own there, as the stage that left it out wrote them.
  for (Element& e : auxiliary->elements)
    if (!(e.flags & kElementActive) && e.material && e.definition) SetupElement(e);
}

void CollectFreeElementLoads() {
  Problem& p = *problem;
  p.istress_freeelements.clear();
  for (FreeElement* fe : p.freeelements)
    if (fe->istress) p.istress_freeelements.push_back(fe);
  p.unloaded_freeelements.clear();
  auto tied_to_stage = [](const FreeNode* f) {
    switch (f->tying_object) {
      case 0: return f->node && (f->node->flags & kNodeActive);
      case 1: return f->face && (f->face->flags & 1);
      case 2: return f->element && (f->element->flags & kElementActive);
      default: return false;
    }
  };
  for (FreeElement& fe : auxiliary->freeelements)
    if (fe.unloading && std::all_of(fe.freenode.begin(), fe.freenode.end(), tied_to_stage))
      p.unloaded_freeelements.push_back(&fe);
}

void AssignFreeNodeCodeNumbers() {
  auto append = [](FreeNode& f, const Node& n) {
    for (int j = 0; j < f.num_dofs; ++j) f.ID.push_back(j < static_cast<int>(n.ID.size()) ? n.ID[j] : -2);
  };
  for (FreeNode* f : problem->freenodes) {
    f->ID.clear();
    switch (f->tying_object) {
      case 0:
        if (f->node) append(*f, *f->node);
        break;
      case 1:
        if (f->face)
          for (const Node* n : f->face->node) append(*f, *n);
        break;
      case 2:
        if (f->element && f->element->definition)
          for (int j = 0; j < f->element->definition->num_dofs && j < static_cast<int>(f->element->LM.size()); ++j)
            f->ID.push_back(f->element->LM[j]);
        break;
      default:
        FE_STOP(Format("Error in Subroutine: AssignFreeNodeCodeNumbers() - unknown tying_object. FreeNode #%d\n", f->number));
    }
  }
}

void SetupExcavations() {
  for (Excavation& excavation : auxiliary->excavations) {
    PruneExcavation(excavation);
    AssignExcavationCodeNumbers(excavation);
  }
}

void SetupLoadsHomogenization() {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  a.load_histories[0].factor = 1.0;
  p.loadcases.resize(static_cast<size_t>(std::max(p.num_loadcases, 0)));
  for (LoadCase& lc : p.loadcases) lc.history = 0;
  AssignNodeDofCounts();
  for (Node* n : p.nodes) n->ID.assign(n->num_dofs, -2);
  InitElements();
  AssignCodeNumbers();
  if (p.problem_type == 1) {
    if (a.temperatures.empty()) a.temperatures.emplace_back();
    a.temperatures[0] = TemperatureLoad{1.0, 0, 0};
    for (Node* n : p.nodes) n->temperature = &a.temperatures[0];
    p.temp_elements = p.elements;
  } else if (p.problem_type == 0) {
    for (size_t k = 0; k < p.loadcases.size() && k < 6; ++k) {
      LoadCase& lc = p.loadcases[k];
      if (p.periodic == 1) {
        lc.stress[k] = 1.0;
      } else if (p.periodic == 2) {
        std::fill(lc.flags, lc.flags + 6, 1);
        lc.strain[k] = 1.0;
      } else {
        FE_STOP(Format("Function SetupLoadsHomogenization () : unsupported periodic %d ", p.periodic));
      }
    }
  } else {
    FE_STOP(Format("Function SetupLoadsHomogenization () : unsupported problem_type %d\n", p.problem_type));
  }
}

void SetUpStageOfMode() {
  switch (problem->solution_mode) {
    case 0:
    case 1:
      AssignStage();
      break;
    case 2:
      SetupLoadsHomogenization();
      break;
    case 3:
      if (problem->model != 2) AssignCellStage();
      break;
    case 4:
      AssignCellStage();
      break;
    default:
      break;
  }
}

void AssignCellStage() {
  Problem& p = *problem;
  AssignNodeDofCounts();
  for (Node* n : p.nodes) n->ID.assign(n->num_dofs, -2);
  InitElements();
  p.materials.clear();
  for (Material& m : auxiliary->materials)
    if (m.flags & 1) p.materials.push_back(&m);
  BuildElementLists();
  AssignCodeNumbers();
  AssignIntervals();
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

void BuildElementLists() {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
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

  AllocatePoreStresses();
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
  InitElements();
  for (FreeNode& f : a.freenodes) InitFreeNode(f);
  for (FreeElement& fe : a.freeelements) InitFreeElement(fe);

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
  BuildElementLists();
  // The state the previous stage left in every node and element.
  ReadRestartFile(2);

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
  p.result_nodes.clear();
  for (Element* e : p.elements)
    if (!IsPlaneBeam(*e) && !IsContact(*e)) p.result_nodes.insert(p.result_nodes.end(), e->node.begin(), e->node.end());
  std::sort(p.result_nodes.begin(), p.result_nodes.end(), by_number);
  p.result_nodes.erase(std::unique(p.result_nodes.begin(), p.result_nodes.end()), p.result_nodes.end());
  std::sort(p.boundary_nodes.begin(), p.boundary_nodes.end(), by_number);
  for (Node* n : p.vertex_nodes)
    if (n->attached_elements.size() == 1) p.singleelement_nodes.push_back(n);

  if (!p.beam_elements.empty()) AssignHingeNodes();
  AssignCodeNumbers();
  AssignIntervals();
  CollectFreeElementLoads();
  AssignFreeNodeCodeNumbers();
  for (FreeElement* fe : p.freeelements) AssignFreeElementCodeNumbers(*fe);
  for (FreeElementSet* set : p.freeelementsets)
    for (FreeElement* fe : set->freeelements) AssignFreeElementCodeNumbers(*fe);
  for (FreeElement* fe : p.unloaded_freeelements) AssignFreeElementCodeNumbers(*fe);
  for (FreeNode* f : p.freenodes)
    if (f->masternode) MasterNodeCouplingSetup(*f);
  SetupExcavations();
  if (p.options & 2) InitCrackData();
  if (!p.new_contact_elements.empty()) InitNewContactElements();
}

namespace {
void ResetPoints(Element& e) {
  const int chains = e.material ? e.material->viscoelastic.num_mu : 0;
  for (IntPoint& point : e.int_points) ResetIntPoint(point, chains, e.definition->num_components);
}
void ZeroDisplacements(Node& n) {
  std::fill(n.u.begin(), n.u.end(), 0.0);
  std::fill(n.du.begin(), n.du.end(), 0.0);
}
}  // namespace

void ResetUnloadedElements() {
  for (Element& e : auxiliary->elements)
    if (e.unloading && e.definition) ResetPoints(e);
  for (Node& n : auxiliary->nodes)
    if (!(n.flags & kNodeActive)) ZeroDisplacements(n);
}

void ResetActiveState() {
  for (Element* e : problem->elements) ResetPoints(*e);
  for (Node* n : problem->nodes) ZeroDisplacements(*n);
}

void ClearInitialStresses() {
  for (Element* e : problem->elements)
    for (IntPoint& point : e->int_points) std::fill(point.stress_in.begin(), point.stress_in.end(), 0.0);
}

void ClearElementDRp() {
  for (Element* e : problem->elements) std::fill(e->dRp.begin(), e->dRp.end(), 0.0);
}

void ClearFixedNodeReactions() {
  for (Node* n : problem->fixed_nodes) std::fill(n->force, n->force + 6, 0.0);
}

void AssignFaceAttachedElements() {
  for (Face* f : problem->faces) {
    if (!f->attached_elements.empty())
      Log().Error(Format("You tried to allocate not NULL variable %s in file %s line %d\n",
                         "problem->faces[ iface ]->attached_elements", SourceName(__FILE__), __LINE__));
    f->attached_elements.clear();
    for (Element* e : problem->elements)
      if (std::find(e->face.begin(), e->face.end(), f) != e->face.end()) f->attached_elements.push_back(e);
  }
}

void AssignAllIntegrationPointCoordinates() {
  for (Element* e : problem->elements) {
    const std::string& type = e->definition->name;
    if (type != "T3s_PlaneStrain" && type != "T3s_PlaneStress")
      FE_STOP(Format("Function AssignIntegrationPointCorrdinates() : unsupported element definition %s ", type.c_str()));
    if (e->int_points.empty() || e->node.size() < 3) continue;
    double x = 0, y = 0;
    for (int k = 0; k < 3; ++k) {
      x += e->node[k]->x;
      y += e->node[k]->y;
    }
    e->int_points[0].x = x / 3;
    e->int_points[0].y = y / 3;
  }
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
