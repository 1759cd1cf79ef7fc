#include "Mesh.h"

#include "Problem.h"
#include "RunContext.h"
#include "elements/types/T3s.h"
#include "elements/types/T6s.h"
#include "elements/types/Beam.h"
#include "elements/types/Interface.h"
#include "elements/types/CellElements.h"
#include "elements/types/Rod.h"
#include "elements/types/T4s.h"
#include "elements/types/T3sC.h"

#include <cstring>
#include <map>

namespace velt::fesolver {

namespace {

struct TypeRow {
  const char* name;
  int nodes, faces, dofs, comps, int_points, node_dofs, shape_class, corners, mode;
};

// In the order in which names are compared.
const TypeRow kElementTypes[] = {
    {"T3p_PlaneStrain", 3, 3, 6, 4, 1, 2, 1, 3, kPlaneStrain},
    {"T3s_PlaneStress", 3, 3, 6, 3, 1, 2, 1, 3, kPlaneStress},
    {"T3s_PlaneStrain", 3, 3, 6, 4, 1, 2, 1, 3, kPlaneStrain},
    {"T3s_Axisymmetric", 3, 3, 6, 4, 1, 2, 1, 3, kAxisymmetric},
    {"T6s_PlaneStress", 6, 3, 12, 3, 7, 2, 1, 3, kPlaneStress},
    {"T6s_PlaneStrain", 6, 3, 12, 4, 7, 2, 1, 3, kPlaneStrain},
    {"T6s_Axisymmetric", 6, 3, 12, 4, 7, 2, 1, 3, kAxisymmetric},
    {"T4p", 4, 4, 12, 6, 1, 3, 2, 4, kSolid3D},
    {"T4s", 4, 4, 12, 6, 1, 3, 2, 4, kSolid3D},
    {"B2n2D", 2, 0, 6, 3, 2, 3, 0, 2, kBeam},
    {"B3n2D", 3, 0, 9, 3, 3, 3, 0, 2, kBeam},
    {"B2n2DAxi", 2, 0, 6, 5, 2, 3, 0, 2, kAxiBeam},
    {"B3n2DAxi", 3, 0, 9, 5, 3, 3, 0, 2, kAxiBeam},
    {"R1D", 2, 0, 2, 1, 1, 1, 0, 2, kRod},
    {"Rc1D", 2, 0, 4, 1, 2, 2, 0, 2, kRod},
    {"C4n2D", 4, 2, 8, 2, 2, 2, 0, 2, kPlaneInterface},
    {"C6n2D", 6, 2, 12, 2, 3, 2, 0, 2, kPlaneInterface},
    {"C4n2DAxi", 4, 2, 8, 2, 2, 2, 0, 2, kAxiInterface},
    {"C6n2DAxi", 6, 2, 12, 2, 3, 2, 0, 2, kAxiInterface},
    {"C6n3D", 6, 2, 18, 3, 4, 3, 1, 3, kInterface3D},
    {"T3sC", 3, 3, 12, 3, 4, 4, 1, 3, kPlaneStress},
};

const TypeRow kAnchorType = {"A2D", 2, 0, 4, 1, 1, 2, 0, 2, kAnchor};

// The routines of the types that do not smooth or average their fields.
void SmoothingNotImplemented(Element& e) {
  FE_STOP(Format("Function Smoothing() : Not implemented. Element #%d ", e.number));
}
void SmoothingNotImplementedYet(Element& e) {
  FE_STOP(Format("Function Smoothing() : Not implemented yet, element #%d ", e.number));
}
void RodSmoothingNotImplemented(Element& e) {
  FE_STOP(Format("Function Smoothing() : Not implemented. Element #%d", e.number));
}
void AnchorSmoothingNotImplemented(Element& e) {
  FE_STOP(Format("Function Smoothing() : Not implemented. Anchor #%d ", e.number));
}
void AverageFieldNotImplemented(Element& e, int, double*, int, double*) {
  FE_STOP(Format("Function AverageField() : Not implemented. Element #%d ", e.number));
}
void AnchorAverageFieldNotImplemented(Element& e, int, double*, int, double*) {
  FE_STOP(Format("Function AverageFieldSetup() : Not implemented. Anchor #%d ", e.number));
}
void CrackEquivForces(Element&) { FE_WARN(Format("Function %s : not implemented yet ", "EquivForces()")); }
void CrackAverageField(Element&, int, double*, int, double*) {
  FE_WARN(Format("Function %s : not implemented yet ", "AverageFieldsSetup()"));
}
void NoSmoothing(Element&) {}

ElementOperations PlaceholderOperations(const std::string& name) {
  ElementOperations ops;
  const bool solid_triangle = name.rfind("T3s_", 0) == 0 || name.rfind("T6s_", 0) == 0;
  if (name == "T3p_PlaneStrain" || name == "T4p") {
    ops.Smoothing = SmoothingNotImplemented;
  } else if (name == "T4s") {
    ops.AverageFieldSetup = AverageFieldNotImplemented;
    ops.Smoothing = SmoothingNotImplementedYet;
  } else if (name == "R1D" || name == "Rc1D") {
    ops.AverageFieldSetup = AverageFieldNotImplemented;
    ops.Smoothing = RodSmoothingNotImplemented;
  } else if (name == "T3sC") {
    ops.EquivForces = CrackEquivForces;
    ops.AverageFieldSetup = CrackAverageField;
    ops.Smoothing = NoSmoothing;
  } else if (name == "A2D") {
    ops.AverageFieldSetup = AnchorAverageFieldNotImplemented;
    ops.Smoothing = AnchorSmoothingNotImplemented;
  } else if (!solid_triangle) {
    // Beams and interfaces.
    ops.AverageFieldSetup = AverageFieldNotImplemented;
    ops.Smoothing = SmoothingNotImplemented;
  }
  return ops;
}

// The element types this build implements; a test may replace any of them.
std::map<std::string, ElementOperations>& InstalledOperations() {
  static std::map<std::string, ElementOperations> installed = [] {
    const ElementOperations t3s = {T3s_EquivForces, T3s_ElementSetup, T3s_StressSetup, T3s_AverageFieldSetup,
                                   T3s_Smoothing};
    const ElementOperations t6s = {T6s_EquivForces, T6s_ElementSetup, T6s_StressSetup, T6s_AverageFieldSetup,
                                   T6s_Smoothing};
    // Beams keep the "not implemented" averaging and smoothing of the placeholders.
    const ElementOperations beam = {Beam_EquivForces, Beam_ElementSetup, Beam_StressSetup, nullptr, nullptr};
    // Interfaces likewise; the axisymmetric ones share the plane routines.
    const ElementOperations contact = {Interface_EquivForces, Interface_ElementSetup, Interface_StressSetup, nullptr,
                                       nullptr};
    // Rods, the tetrahedron and the periodic cell elements keep the placeholders' refusals where
    // they have no routine of their own.
    const ElementOperations r1d = {R1D_EquivForces, R1D_ElementSetup, R1D_StressSetup, nullptr, nullptr};
    const ElementOperations rc1d = {Rc1D_EquivForces, Rc1D_ElementSetup, Rc1D_StressSetup, nullptr, nullptr};
    const ElementOperations t4s = {T4s_EquivForces, T4s_ElementSetup, T4s_StressSetup, nullptr, nullptr};
    const ElementOperations t3p = {T3p_EquivForces, T3p_ElementSetup, T3p_StressSetup, T3p_AverageFieldSetup,
                                   nullptr};
    const ElementOperations t4p = {T4p_EquivForces, T4p_ElementSetup, T4p_StressSetup, T4p_AverageFieldSetup,
                                   nullptr};
    const ElementOperations t3sc = {T3sC_EquivForces, T3sC_ElementSetup, T3sC_StressSetup, nullptr, nullptr};
    return std::map<std::string, ElementOperations>{
        {"T3sC", t3sc}, {"R1D", r1d}, {"Rc1D", rc1d}, {"T4s", t4s}, {"T3p_PlaneStrain", t3p}, {"T4p", t4p},
        {"T3s_PlaneStrain", t3s}, {"T3s_PlaneStress", t3s}, {"T3s_Axisymmetric", t3s},
        {"T6s_PlaneStrain", t6s}, {"T6s_PlaneStress", t6s}, {"T6s_Axisymmetric", t6s},
        {"B2n2D", beam}, {"B3n2D", beam}, {"B2n2DAxi", beam}, {"B3n2DAxi", beam},
        {"C4n2D", contact}, {"C6n2D", contact}, {"C4n2DAxi", contact}, {"C6n2DAxi", contact},
        {"C6n3D", contact},
    };
  }();
  return installed;
}
std::map<std::string, FaceOperation>& InstalledFaceOperations() {
  static std::map<std::string, FaceOperation> installed = {
      {"FL2", FL2_FaceEquivForces},
      {"FL3", FL3_FaceEquivForces},
      {"FP3", FP3_FaceEquivForces},
  };
  return installed;
}

void ApplyOperations(ElementDefinition& d) {
  ElementOperations ops = PlaceholderOperations(d.name);
  auto it = InstalledOperations().find(d.name);
  if (it != InstalledOperations().end()) {
    const ElementOperations& own = it->second;
    if (own.EquivForces) ops.EquivForces = own.EquivForces;
    if (own.ElementSetup) ops.ElementSetup = own.ElementSetup;
    if (own.StressSetup) ops.StressSetup = own.StressSetup;
    if (own.AverageFieldSetup) ops.AverageFieldSetup = own.AverageFieldSetup;
    if (own.Smoothing) ops.Smoothing = own.Smoothing;
  }
  d.EquivForces = ops.EquivForces;
  d.ElementSetup = ops.ElementSetup;
  d.StressSetup = ops.StressSetup;
  d.AverageFieldSetup = ops.AverageFieldSetup;
  d.Smoothing = ops.Smoothing;
}

void Fill(ElementDefinition& d, const TypeRow& row, int node_dof_kinds) {
  d = ElementDefinition{};
  d.name = row.name;
  d.num_nodes = row.nodes;
  d.num_faces = row.faces;
  d.num_dofs = row.dofs;
  d.num_components = row.comps;
  d.num_int_points = row.int_points;
  d.node_dofs.assign(row.nodes, row.node_dofs);
  d.dofs_pos.assign(row.nodes, std::vector<int>(node_dof_kinds, -1));
  for (auto& pos : d.dofs_pos)
    for (int j = 0; j < row.node_dofs && j < node_dof_kinds; ++j) pos[j] = j;
  d.shape_class = row.shape_class;
  d.num_corner_nodes = row.corners;
  d.mode = row.mode;
  ApplyOperations(d);
}

}  // namespace

bool IsElementTypeName(const std::string& name) {
  for (const auto& row : kElementTypes)
    if (name == row.name) return true;
  return false;
}

bool FillElementDefinition(ElementDefinition& definition, const std::string& name, int node_dof_kinds) {
  for (const auto& row : kElementTypes)
    if (name == row.name) {
      Fill(definition, row, node_dof_kinds);
      return true;
    }
  return false;
}

void GetFreeElementDefinitionByName(ElementDefinition& definition, const std::string& name,
                                    int node_dof_kinds) {
  if (name != kAnchorType.name)
    FE_STOP(Format("Function GetFreeElementDefinitionByName() : unknown freeelement type %s ", name.c_str()));
  Fill(definition, kAnchorType, node_dof_kinds);
}

FaceDefinition GetFaceDefinitionByName(const std::string& name) {
  static const FaceDefinition kFaces[] = {
      {"FL2", nullptr, 2, 2, 2, 2, 0, 2}, {"FL3", nullptr, 3, 2, 2, 3, 0, 2},
      {"FL2A", nullptr, 2, 2, 2, 2, 0, 2}, {"FL3A", nullptr, 3, 2, 2, 3, 0, 2},
      {"FP3", nullptr, 3, 3, 3, 1, 1, 3}};
  for (FaceDefinition f : kFaces)
    if (name == f.name) {
      // The axisymmetric faces share the plane faces' routine.
      std::string base = name == "FL2A" ? "FL2" : name == "FL3A" ? "FL3" : name;
      auto it = InstalledFaceOperations().find(base);
      if (it != InstalledFaceOperations().end()) f.FaceEquivForces = it->second;
      return f;
    }
  FE_STOP(Format("Uknown face type %s ", name.c_str()));
}

void SetElementOperations(const std::string& name, const ElementOperations& operations) {
  InstalledOperations()[name] = operations;
}

void SetFaceOperation(const std::string& name, FaceOperation operation) {
  InstalledFaceOperations()[name] = operation;
}

void CallEquivForces(Element& element) {
  if (!element.definition || !element.definition->EquivForces)
    FE_STOP(Format("Function EquivForces() : element type %s is not available in this build. Element #%d ",
                   element.definition ? element.definition->name.c_str() : "(null)", element.number));
  element.definition->EquivForces(element);
}

void SetupElement(Element& element) {
  if (!element.material) FE_STOP(Format("Element %d has no material assigned ", element.number));
  if (element.definition) {
    const ElementDefinition& d = *element.definition;
    if (element.int_points.empty()) element.int_points.resize(d.num_int_points);
    for (IntPoint& point : element.int_points)
      InitIntPointState(point, d, *element.material, problem->solution_method == 2);
    const size_t n = static_cast<size_t>(d.num_dofs + auxiliary->num_cell_components);
    for (auto* v : {&element.R, &element.Rp, &element.eq_force})
      if (v->size() != n) v->assign(n, 0.0);
    if ((d.mode == kBeam || d.mode == kAxiBeam) && element.dRp.size() != n) element.dRp.assign(n, 0.0);
  }
}

}  // namespace velt::fesolver
