// Node and element pieces of the restart and step files, smoothed fields, law codes and edges.

#include "Material.h"
#include "Mesh.h"
#include "RunContext.h"

#include <algorithm>

namespace velt::fesolver {

void InitSmoothed(Node& node, int field_type, int n) {
  Smoothed& s = node.smoothed;
  auto prepare = [n](std::vector<double>& v) { v.assign(n, 0.0); };
  switch (field_type) {
    case 0:
      prepare(s.strain);
      s.strain_princ.assign(3, 0.0);
      break;
    case 1:
      prepare(s.stress);
      s.stress_princ.assign(3, 0.0);
      break;
    case 2:
      prepare(s.strain_pl);
      break;
    case 3:
      prepare(s.strain_cr);
      break;
    default:
      FE_STOP(Format("Function InitSmoothed : unsupported problem field type %d ", field_type));
  }
  s.num_components = n;
}

int MatLawToCode(int law) {
  static const int codes[] = {1, 2, 3, 4, 5, 6, 8, 8, 8, 7, 9, 9};
  if (law < 0 || law > 11) FE_STOP(Format("Function MatLawToCode : unsupported law %d ", law));
  return codes[law];
}

std::vector<std::pair<int, int>> GetElementEdges(const Element& element) {
  const std::string& type = element.definition->name;
  std::vector<std::pair<int, int>> edges{{0, 1}, {1, 2}, {2, 0}};
  if (type == "T3p_PlaneStrain" || type == "T3p_PlaneStress" || type == "T3cp_Contact") return edges;
  if (type == "T4p") {
    edges.insert(edges.end(), {{0, 3}, {1, 3}, {2, 3}});
    return edges;
  }
  FE_STOP(Format("Function GetElementEdges() : unknown element type %s ", type.c_str()));
}

namespace {

// The mesh's nodes hold at most six DOF kinds, its points at most six components.
constexpr int kMostComponents = 6;

void WriteU(const Node& node, ByteWriter& out) {
  for (int j = 0; j < node.num_dofs; ++j) out.Real(j < static_cast<int>(node.u.size()) ? node.u[j] : 0.0);
}

int Chains(const Element& e) { return e.material ? e.material->viscoelastic.num_mu : 0; }

void WritePoints(const Element& e, int code, ByteWriter& out) {
  for (const IntPoint& point : e.int_points)
    WriteBinaryIntPoint(e.definition->num_components, code, Chains(e), point, out);
  for (int j = 0; j < e.definition->num_dofs; ++j) out.Real(j < static_cast<int>(e.Rp.size()) ? e.Rp[j] : 0.0);
}

void ReadPoints(Element& e, int code, ByteReader& in) {
  for (IntPoint& point : e.int_points) ReadBinaryIntPoint(e.definition->num_components, code, point, in);
  std::vector<double> rp(e.Rp);
  in.Reals(rp, e.definition->num_dofs);
  e.Rp = std::move(rp);
}

}  // namespace

void WriteBinaryNode(const Node& node, ByteWriter& out) {
  out.Int(node.num_dofs);
  WriteU(node, out);
  out.Int(node.smoothed.num_components);
  const bool stress = !node.smoothed.stress.empty();
  out.Int(stress ? 1 : 0);
  if (stress) {
    for (int i = 0; i < node.smoothed.num_components; ++i)
      out.Real(i < static_cast<int>(node.smoothed.stress.size()) ? node.smoothed.stress[i] : 0.0);
  }
}

void ReadBinaryNode(Node& node, ByteReader& in) {
  const int stored = in.Count(8, 1 << 20);
  if (node.u.size() < static_cast<size_t>(node.num_dofs)) node.u.resize(node.num_dofs, 0.0);
  for (int j = 0; j < stored; ++j) {
    const double v = in.Real();
    if (j < node.num_dofs) node.u[j] = v;  // values beyond the node's DOFs are dropped
  }
  const int n = in.Count(0, kMostComponents);
  node.smoothed.num_components = n;
  const std::int32_t flag = in.Int();
  if (flag != 0 && flag != 1) FE_STOP(Format("Function ReadBinaryNode() : invalid smoothed stress flag %d ", flag));
  if (flag) in.Reals(node.smoothed.stress, n);
}

void WriteNodeStep(const Node& node, ByteWriter& out) { WriteU(node, out); }

void ReadNodeStep(Node& node, ByteReader& in) { in.Reals(node.u, node.num_dofs); }

void WriteBinaryElement(const Element& element, ByteWriter& out) {
  if (!element.material || !element.definition)
    FE_STOP(Format("Function WriteBinaryElement() : element #%d is not set up ", element.number));
  const int code = MatLawToCode(element.material->law);
  out.Int(code);
  WritePoints(element, code, out);
}

void ReadBinaryElement(Element& element, ByteReader& in) {
  if (!element.definition) FE_STOP(Format("Function ReadBinaryElement() : element #%d has no type ", element.number));
  const int code = in.Int();
  ReadPoints(element, code, in);
}

void WriteElementStep(const Element& element, ByteWriter& out) {
  if (!element.material || !element.definition)
    FE_STOP(Format("Function WriteElementStep() : element #%d is not set up ", element.number));
  WritePoints(element, MatLawToCode(element.material->law), out);
}

void ReadElementStep(Element& element, ByteReader& in) {
  if (!element.material || !element.definition)
    FE_STOP(Format("Function ReadElementStep() : element #%d is not set up ", element.number));
  ReadPoints(element, MatLawToCode(element.material->law), in);
}

}  // namespace velt::fesolver
