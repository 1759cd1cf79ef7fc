#pragma once
// The constant-strain triangle in plane strain, plane stress and axisymmetry, and the two-node
// line faces that load it.

namespace velt::fesolver {

struct Element;
struct Face;

void T3s_EquivForces(Element& element);
void T3s_ElementSetup(Element& element);
void T3s_StressSetup(Element& element);
void T3s_AverageFieldSetup(Element& element, int field_type, double* values, int length, double* measure);
void T3s_Smoothing(Element& element);
void FL2_FaceEquivForces(Face& face);

}  // namespace velt::fesolver
