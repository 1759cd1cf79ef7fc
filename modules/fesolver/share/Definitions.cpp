#include "Mesh.h"

#include "RunContext.h"

#include <cstring>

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
      {"FL2", 2, 2, 2, 2, 0, 2}, {"FL3", 3, 2, 2, 3, 0, 2}, {"FL2A", 2, 2, 2, 2, 0, 2},
      {"FL3A", 3, 2, 2, 3, 0, 2}, {"FP3", 3, 3, 3, 1, 1, 3}};
  for (const auto& f : kFaces)
    if (name == f.name) return f;
  FE_STOP(Format("Uknown face type %s ", name.c_str()));
}

}  // namespace velt::fesolver
