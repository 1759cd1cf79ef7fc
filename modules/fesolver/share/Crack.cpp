#include "Crack.h"

#include "Problem.h"
#include "RunContext.h"
#include "prepost/OutputFile.h"
#include "prepost/Stage.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace velt::fesolver {

namespace {

constexpr const char* kCrackConstraint = "_pum_crack_default";

CrackData& Crack() {
  if (!auxiliary->crack_data)
    FE_STOP(Format("Function Update2DCrackData : no data provided. You should call function %s first ", "InitCrackData()"));
  return *auxiliary->crack_data;
}

double TriangleArea(double x0, double y0, double x1, double y1, double x2, double y2) {
  return std::fabs((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)) / 2;
}

double ElementArea(const Element& e) {
  return TriangleArea(e.node[0]->x, e.node[0]->y, e.node[1]->x, e.node[1]->y, e.node[2]->x, e.node[2]->y);
}

bool HasNode(const Face& f, const Node* n) { return std::find(f.node.begin(), f.node.end(), n) != f.node.end(); }

const ConstraintType& CrackConstraint() {
  for (const ConstraintType& c : auxiliary->constraints)
    if (c.name == kCrackConstraint) return c;
  // Without it, enrichment unknowns that must not act would be left free.
  FE_STOP(Format("Function AddDefaultCrackConstraint() : constraint %s is not defined in the input ", kCrackConstraint));
}

// The element type's definitions the crack changes elements into, kept as long as the run.
const ElementDefinition* CrackDefinition(const std::string& name) {
  for (const ElementDefinition& d : auxiliary->elemdefs)
    if (d.name == name) return &d;
  static std::deque<ElementDefinition> own;
  for (const ElementDefinition& d : own)
    if (d.name == name) return &d;
  ElementDefinition& d = own.emplace_back();
  FillElementDefinition(d, name, name == "T3sC" ? 4 : 2);
  return &d;
}

void GrowNodeDofs(Element& e) {
  const ElementDefinition& d = *e.definition;
  for (size_t k = 0; k < e.node.size() && k < d.node_dofs.size(); ++k) {
    Node& n = *e.node[k];
    if (n.num_dofs >= d.node_dofs[k]) continue;
    n.num_dofs = d.node_dofs[k];
    // The new positions have no equation in the stage that was numbered before the crack.
    n.ID.resize(n.num_dofs, -2);
    n.u.assign(n.num_dofs, 0.0);
    n.du.assign(n.num_dofs, 0.0);
  }
}

void InsertNewCrackFace(Element& e, double angle) {
  CrackData& c = Crack();
  const auto [px, py] = GetCrackPoint(*c.faces.back());
  for (Face* f : e.face) {
    if (!f || (f->flags & kFaceCracked)) continue;
    if (IntersectCrackWithFace(*f, px, py, angle)) {
      f->flags |= kFaceCracked;
      c.faces.push_back(f);
      return;
    }
  }
  // The crack keeps its faces: a face that was not found is not entered.
  FE_WARN(Format("Function InsertNewCrackFace() : no valid %s selected ", "face"));
}

void GetT3CrackIntegrationPointsPosition(Element& e) {
  if (e.definition->name != "T3sC")
    FE_STOP(Format("Function GetT3CrackIntegrationPointsPosition() : element type %s is invalid ",
                   e.definition->name.c_str()));
  const CrackData& c = Crack();
  if (c.faces.size() < 2) return;
  const Face& newest = *c.faces.back();
  const Face& previous = *c.faces[c.faces.size() - 2];
  const Node* lone = nullptr;
  for (const Node* n : e.node)
    if (HasNode(newest, n) && HasNode(previous, n)) lone = n;
  const Face* uncut = nullptr;
  for (const Face* f : e.face)
    if (f && !(f->flags & kFaceCracked)) uncut = f;
  if (!lone || !uncut || uncut->node.size() < 2) {
    FE_WARN(Format("Function GetT3CrackIntegrationPointsPosition() : invalid properties assinged to %s ", "faces"));
    return;
  }
  const auto [c1x, c1y] = GetCrackPoint(newest);
  const auto [c2x, c2y] = GetCrackPoint(previous);
  const Node &A = *uncut->node[0], &B = *uncut->node[1];
  IntPoint& p1 = e.int_points[0];
  IntPoint& p2 = e.int_points[1];
  p1.x = (lone->x + c1x + c2x) / 3;
  p1.y = (lone->y + c1y + c2y) / 3;
  p1.weight = TriangleArea(lone->x, lone->y, c1x, c1y, c2x, c2y);
  p2.x = (A.x + B.x + c1x + c2x) / 4;
  p2.y = (A.y + B.y + c1y + c2y) / 4;
  p2.weight = ElementArea(e) - p1.weight;
  p1.flags &= ~kPointPositive;
  p2.flags &= ~kPointPositive;
  if ((c1x - p1.x) * (c2y - c1y) - (c1y - p1.y) * (c2x - c1x) > 0)
    p2.flags |= kPointPositive;
  else
    p1.flags |= kPointPositive;
}

void AssingEnhancedNodeTags(int index) {
  const CrackData& c = Crack();
  if (index < 0 || index >= c.num_faces() - 1) {
    FE_WARN(Format("Function AssingEnhancedNodeTags() : index %d is out of bounds ", index));
    return;
  }
  const auto [px, py] = GetCrackPoint(*c.faces[index]);
  const auto [qx, qy] = GetCrackPoint(*c.faces[index + 1]);
  for (Node* n : c.faces[index]->node) {
    n->flags |= kNodeEnhanced;
    if ((qx - px) * (n->y - py) - (qy - py) * (n->x - px) > 0) n->flags |= kNodePositive;
  }
}

void EnrichBlendingElements(Node& node) {
  for (Element* e : node.attached_elements) {
    if (e->flags & kElementCut) continue;
    // Blending elements carry the enrichment without a cut; they stay in the analysis.
    e->flags = kElementBlending | (e->flags & kElementActive);
    if (e->definition->name != "T3sC") ChangeElementType(*e);
    const double half = ElementArea(*e) / 2;
    for (int k = 0; k < 2; ++k) {
      e->int_points[k].weight = half;
      e->int_points[k].flags |= kPointPositive;
    }
    for (Node* n : e->node)
      if (!(n->flags & (kNodeEnhanced | kNodeTip))) AddDefaultCrackConstraint(*n);
  }
}

void Update2DCrackData(Element& e, double angle) {
  CrackData& c = Crack();
  if (c.faces.empty())
    FE_STOP(Format("Function Update2DCrackData : no data provided. You should call function %s first ", "InitCrackData()"));
  const int before = c.num_faces();
  InsertNewCrackFace(e, angle);
  if (c.num_faces() == before) return;
  GetT3CrackIntegrationPointsPosition(e);
  const Face& newest = *c.faces.back();
  const Face& previous = *c.faces[c.faces.size() - 2];
  AssingEnhancedNodeTags(c.num_faces() - 2);
  for (Node* n : newest.node) {
    n->flags &= ~kNodeEnhanced;
    n->flags |= kNodeTip;
  }
  for (Node* n : previous.node)
    if ((n->flags & kNodeEnhanced) && !IsEnrichmentKept(*n)) {
      n->flags &= ~kNodeEnhanced;
      AddDefaultCrackConstraint(*n);
    }
  for (Node* n : previous.node)
    if ((n->flags & kNodeEnhanced) && (n->flags & kNodePositive)) EnrichBlendingElements(*n);
  if (c.front) c.front->flags &= ~kElementCrackFront;
  c.front = nullptr;
  if (newest.attached_elements.size() >= 2) {
    Element* next = newest.attached_elements[0];
    if (next->flags & kElementCut) next = newest.attached_elements[1];
    if (!(next->flags & kElementCut)) {
      c.front = next;
      next->flags |= kElementCrackFront;
    }
  }
  ReleaseFaceNodes(previous);
  ConstrainFaceNodes(newest);
}

// Where segment P-Q crosses the face: s along P-Q, t along the face.
bool IntersectSegments(double px, double py, double qx, double qy, const Face& f, double& s, double& t) {
  const Node &a = *f.node[0], &b = *f.node[1];
  const double det = (qx - px) * (b.y - a.y) - (qy - py) * (b.x - a.x);
  if (std::fabs(det) < 1e-16) return false;
  s = ((a.x - px) * (b.y - a.y) - (a.y - py) * (b.x - a.x)) / det;
  t = ((a.x - px) * (qy - py) - (a.y - py) * (qx - px)) / det;
  return s >= 1e-16 && s <= 1 && t >= 1e-16 && t <= 1;
}

struct PathEntry {
  Face* face;
  double position;
};

void AddCrackFacesToList(std::vector<PathEntry> list, const std::vector<const Material*>& materials, int segment) {
  Auxiliary& a = *auxiliary;
  std::sort(list.begin(), list.end(), [](const PathEntry& x, const PathEntry& y) { return x.position < y.position; });
  for (size_t k = 0; k + 1 < list.size(); ++k)
    if (list[k + 1].position - list[k].position < 1e-16)
      FE_STOP(Format("Function AddCrackFacesToList() : incorrect %s path, exiting ", "crack"));
  // Each segment after the first starts where the previous one ended.
  for (size_t k = segment > 0 ? 1 : 0; k < list.size(); ++k) {
    if (!materials.empty() && !a.icrack_face_ids.empty())
      a.crack_materials.push_back(materials[std::min(static_cast<size_t>(segment), materials.size() - 1)]);
    a.icrack_face_ids.push_back(list[k].face->number);
    a.icrack_pos.push_back(list[k].face->crack_pos);
  }
}

void AddCrackPath() {
  Auxiliary& a = *auxiliary;
  const std::vector<int> ids = std::move(a.icrack_face_ids);
  const std::vector<double> pos = std::move(a.icrack_pos);
  const std::vector<const Material*> materials = std::move(a.crack_materials);
  a.icrack_face_ids.clear();
  a.icrack_pos.clear();
  a.crack_materials.clear();
  if (ids.empty()) return;
  GetFaceByNumber(ids[0])->crack_pos = pos[0];
  for (size_t i = 1; i < ids.size() && i < pos.size(); ++i) {
    Face* from = GetFaceByNumber(ids[i - 1]);
    Face* to = GetFaceByNumber(ids[i]);
    to->crack_pos = pos[i];
    const auto [px, py] = GetCrackPoint(*from);
    const auto [qx, qy] = GetCrackPoint(*to);
    std::vector<PathEntry> list{{from, 0.0}, {to, 1.0}};
    for (Face* f : problem->faces) {
      if (f->node.size() < 2 || std::fabs(f->crack_pos) >= 1e-16) continue;
      double s = 0, t = 0;
      if (IntersectSegments(px, py, qx, qy, *f, s, t)) {
        f->crack_pos = t;
        list.push_back({f, s});
      }
    }
    AddCrackFacesToList(list, materials, static_cast<int>(i - 1));
  }
  a.num_crack_faces = static_cast<int>(a.icrack_face_ids.size());
}

}  // namespace

std::pair<double, double> GetCrackPoint(const Face& f) {
  const Node &a = *f.node[0], &b = *f.node[1];
  return {a.x + f.crack_pos * (b.x - a.x), a.y + f.crack_pos * (b.y - a.y)};
}

std::pair<std::pair<double, double>, std::pair<double, double>> GetCrackSegment(const Element& e) {
  const CrackData& c = Crack();
  std::vector<const Face*> cut;
  for (const Face* f : c.faces)
    if (std::find(e.face.begin(), e.face.end(), f) != e.face.end()) cut.push_back(f);
  if (cut.size() < 2) return {{0, 0}, {0, 0}};
  return {GetCrackPoint(*cut[0]), GetCrackPoint(*cut[1])};
}

bool IntersectCrackWithFace(Face& f, double x, double y, double angle) {
  const Node &a = *f.node[0], &b = *f.node[1];
  const double sa = std::sin(angle), ca = std::cos(angle);
  const double t = (sa * (x - a.x) - ca * (y - a.y)) / (sa * (b.x - a.x) - ca * (b.y - a.y));
  f.crack_pos = t;
  return t >= 0 && t <= 1;
}

bool IsEnrichmentKept(const Node& node) {
  double plus = 0, minus = 0;
  for (const Element* e : node.attached_elements) {
    if (e->int_points.empty()) continue;
    if ((e->flags & kElementCut) && e->int_points.size() >= 2) {
      for (int k = 0; k < 2; ++k) (e->int_points[k].flags & kPointPositive ? plus : minus) += e->int_points[k].weight;
    } else {
      minus += e->int_points[0].weight;
    }
  }
  const double total = plus + minus;
  return total > 0 && std::min(plus, minus) / total > problem->crack_tolerance;
}

void AddDefaultCrackConstraint(Node& node) {
  const ConstraintType* c = &CrackConstraint();
  if (!node.constraints.empty() && node.constraints.back() == c) return;
  node.constraints.push_back(c);
}

void ConstrainFaceNodes(const Face& face) {
  for (Node* n : face.node) AddDefaultCrackConstraint(*n);
}

void ReleaseFaceNodes(const Face& face) {
  for (Node* n : face.node)
    if (!n->constraints.empty() && n->constraints.back()->name == kCrackConstraint) n->constraints.pop_back();
}

void ChangeElementType(Element& e) {
  const std::string old = e.definition->name;
  std::string type;
  if (old == "R1D")
    type = "Rc1D";
  else if (old == "T3s_PlaneStrain" || old == "T3s_PlaneStress")
    type = "T3sC";
  else
    FE_STOP(Format("Function ChangeElementType() : unsupported elem type %s ", old.c_str()));
  const std::vector<IntPoint> points = e.int_points;
  e.definition = CrackDefinition(type);
  e.flags |= kElementTypeChanged;
  // Every new point takes the state of the old element; the cohesive points of a crack triangle
  // start without a jump.
  e.int_points.assign(static_cast<size_t>(e.definition->num_int_points), points.empty() ? IntPoint{} : points[0]);
  for (size_t k = 2; k < e.int_points.size() && type == "T3sC"; ++k) {
    IntPoint& p = e.int_points[k];
    std::fill(p.strain.begin(), p.strain.end(), 0.0);
    std::fill(p.stress.begin(), p.stress.end(), 0.0);
  }
  SetupElement(e);
  GrowNodeDofs(e);
  AssignElementCodeNumbers(e);
}

void CrackElement(Element& e, double angle) {
  CrackData& c = Crack();
  if (!(e.flags & kElementActive)) {
    FE_WARN(Format("Function CrackElement() : element #%d is not active ", e.number));
    return;
  }
  if (e.flags & kElementCut) {
    FE_WARN(Format("Function CrackElement() : element #%d is already cracked ", e.number));
    return;
  }
  if (c.front && c.front != &e) {
    FE_WARN(Format("Function CrackElement() : element #%d is not on the crack front ", e.number));
    return;
  }
  if (problem->model != 5) FE_STOP(Format("Function CrackElement() : unsupported problem dimension %d ", problem->model));
  if (e.definition->name != "T3sC") ChangeElementType(e);
  e.flags |= kElementCut;
  e.flags &= ~kElementBlending;
  Update2DCrackData(e, angle);
  c.updated = 1;
}

void Create2DCrackData() {
  CrackData& c = Crack();
  Auxiliary& a = *auxiliary;
  Face* f = GetFaceByNumber(a.icrack_face_ids.at(0));
  c.faces = {f};
  if (f->attached_elements.size() != 1)
    FE_WARN(Format("Function Create2DCrackData() : face %d is not valid starting face ", f->number));
  f->crack_pos = a.icrack_pos.at(0);
  f->flags |= kFaceCracked;
  c.front = f->attached_elements.empty() ? nullptr : f->attached_elements[0];
  if (c.front) c.front->flags |= kElementCrackFront;
}

void AdvanceCrack(int i) {
  CrackData& c = Crack();
  Auxiliary& a = *auxiliary;
  Face* f = GetFaceByNumber(a.icrack_face_ids.at(static_cast<size_t>(i)));
  f->crack_pos = a.icrack_pos.at(static_cast<size_t>(i));
  const auto [px, py] = GetCrackPoint(*c.faces.back());
  const auto [qx, qy] = GetCrackPoint(*f);
  // The line of the crack, not its orientation.
  const double angle = std::atan((qy - py) / (qx - px));
  if (!c.front) {
    FE_WARN(Format("Function CrackElement() : element #%d is not on the crack front ", 0));
    return;
  }
  if (!a.crack_materials.empty() && static_cast<size_t>(i - 1) < a.crack_materials.size())
    c.front->material = a.crack_materials[static_cast<size_t>(i - 1)];
  CrackElement(*c.front, angle);
}

void InitCrackData() {
  Problem& p = *problem;
  Auxiliary& a = *auxiliary;
  if (a.crack_data) return;
  a.crack_data.emplace();
  if (p.model != 5) FE_STOP(Format("Function InitCrackData() : unsupported problem dimension %d ", p.model));
  AssignAllIntegrationPointCoordinates();
  for (Element* e : p.elements)
    if (e->node.size() >= 3 && !e->int_points.empty()) e->int_points[0].weight = ElementArea(*e);
  for (Face* f : p.faces) f->attached_elements.clear();
  AssignFaceAttachedElements();
  a.crack_data->faces.clear();
  if (!a.icrack_face_ids.empty()) {
    if (a.crack_path) AddCrackPath();
    Create2DCrackData();
    for (int i = 1; i < static_cast<int>(a.icrack_face_ids.size()); ++i) AdvanceCrack(i);
  }
  CrackData& c = *a.crack_data;
  if ((p.options & 4) && !c.faces.empty()) ConstrainFaceNodes(*c.faces.front());
  if (p.options & 8) {
    if (c.front)
      FE_STOP(Format("Function Create2DCrackData() : crack end is not on %s", "boundary"));
    if (!c.faces.empty()) ReleaseFaceNodes(*c.faces.back());
  }
}

// ---------------------------------------------------------------------------------------------

namespace {

void Dashes(std::FILE* f, int n) { std::fprintf(f, "%s\n", std::string(static_cast<size_t>(n), '-').c_str()); }

bool IsCutCrackTriangle(const Element& e) {
  return e.definition->name == "T3sC" && (e.flags & kElementCut) && e.int_points.size() >= 4;
}

double At(const std::vector<double>& v, size_t i) { return i < v.size() ? v[i] : 0.0; }

}  // namespace

void WriteCrackResults() {
  Problem& p = *problem;
  std::FILE* f = OutputStream();
  std::fprintf(f, "\nNODAL DISPLACEMENTS\n");
  Dashes(f, 37);
  std::fprintf(f, "#\tux\t\tuy\n");
  Dashes(f, 37);
  for (const Node* n : p.nodes) {
    std::fprintf(f, "%d", n->number);
    const bool jump = (n->flags & kNodeEnhanced) && (n->flags & kNodePositive);
    for (size_t k = 0; k < 2; ++k) std::fprintf(f, "\t%+e", At(n->u, k) + (jump ? At(n->u, k + 2) : 0.0));
    std::fprintf(f, "\n");
  }
  Dashes(f, 37);

  std::fprintf(f, "\nELEMENT STRESSES\n");
  Dashes(f, 165);
  std::fprintf(f, "#\tx\t\ty\t\tsx\t\tsy\t\tsxy\t\tx\t\ty\t\tsx\t\tsy\t\tsxy\n");
  Dashes(f, 165);
  auto five = [f](const IntPoint& q) {
    std::fprintf(f, "\t%+e\t%+e", q.x, q.y);
    for (size_t k = 0; k < 3; ++k) std::fprintf(f, "\t%+e", At(q.stress, k));
  };
  for (const Element* e : p.elements) {
    if (e->int_points.empty()) continue;
    std::fprintf(f, "%d", e->number);
    five(e->int_points[0]);
    if (IsCutCrackTriangle(*e)) five(e->int_points[1]);
    std::fprintf(f, "\n");
  }
  Dashes(f, 165);

  std::fprintf(f, "\nELEMENT TRACTIONS\n");
  Dashes(f, 133);
  std::fprintf(f, "#\tx\t\ty\t\ttn\t\ttt\t\tx\t\ty\t\ttn\t\ttt\n");
  Dashes(f, 133);
  struct Record {
    double y, t1, t2, j1, j2;
  };
  std::vector<Record> records;
  for (const Element* e : p.elements) {
    if (!IsCutCrackTriangle(*e)) continue;
    std::fprintf(f, "%d", e->number);
    for (int k = 2; k < 4; ++k) {
      const IntPoint& q = e->int_points[k];
      std::fprintf(f, "\t%+e\t%+e\t%+e\t%+e", q.x, q.y, At(q.stress, 0), At(q.stress, 1));
      records.push_back({q.y, At(q.stress, 0), At(q.stress, 1), At(q.strain, 0), At(q.strain, 1)});
    }
    std::fprintf(f, "\n");
  }
  Dashes(f, 133);

  std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.y < b.y; });
  std::fprintf(f, "\nSORTED ELEMENT TRACTIONS\n");
  Dashes(f, 133);
  std::fprintf(f, "#Tau\t\th\n");
  for (const Record& r : records) std::fprintf(f, "%e\t%e\n", 100 * r.t1, 0.1 * r.y);
  std::fprintf(f, "\n#Sigma\t\th\n");
  for (const Record& r : records) std::fprintf(f, "%e\t%e\n", 100 * r.t2, 0.1 * r.y);
  Dashes(f, 133);
  std::fprintf(f, "\nSORTED ELEMENT DISPLACEMENT JUMPS\n");
  Dashes(f, 133);
  std::fprintf(f, "#Gamma\t\th\n");
  for (const Record& r : records) std::fprintf(f, "%e\t%e\n", 10 * r.j1, 0.1 * r.y);
  std::fprintf(f, "\n#Epsilon\t\th\n");
  for (const Record& r : records) std::fprintf(f, "%e\t%e\n", 10 * r.j2, 0.1 * r.y);
  Dashes(f, 133);

  std::fprintf(f, "\n ENERGIES\n");
  std::fprintf(f, " Total energy     = %e\n", p.total_energy);
  std::fprintf(f, " Internal energy  =  %e\n", p.internal_energy);
  std::fprintf(f, " External energy  = %e\n", p.external_work);
  std::fflush(f);
}

}  // namespace velt::fesolver
