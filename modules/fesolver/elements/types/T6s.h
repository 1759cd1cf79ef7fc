#pragma once
// The six-node quadratic triangle in plane strain, plane stress and axisymmetry, and the
// three-node line faces that load it.

namespace velt::fesolver {

struct Element;
struct Face;

void T6s_EquivForces(Element& element);
void T6s_ElementSetup(Element& element);
void T6s_StressSetup(Element& element);
void T6s_AverageFieldSetup(Element& element, int field_type, double* values, int length, double* measure);
void T6s_Smoothing(Element& element);
void FL3_FaceEquivForces(Face& face);

}  // namespace velt::fesolver
