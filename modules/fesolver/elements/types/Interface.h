#pragma once
// Zero-thickness interface elements between two coincident faces: two 2-node or 3-node lines in
// the plane (and their axisymmetric variants) and two 3-node triangles in space. Their strains
// are the relative displacements of side two against side one in the local frame of side one,
// tangential components first and the normal (opening positive) last; their stresses are the
// tractions.

namespace velt::fesolver {

struct Element;
struct Node;
struct IntPoint;

void Interface_EquivForces(Element& element);
void Interface_ElementSetup(Element& element);
void Interface_StressSetup(Element& element);
// Adds to the point the traction of the node's smoothed stress on side one's normal, in the
// element's local components (plane interfaces).
void InterfaceInitialTractions(Element& element, Node& node, IntPoint& point);

}  // namespace velt::fesolver
