#pragma once
// The linear triangle (plane strain) and tetrahedron of periodic cell analyses. Their nodal
// displacements are the periodic fluctuation; under prescribed average stress the cell-strain
// components are further unknowns appended to every element's DOF list, so that the strain at a
// point is the fluctuation strain plus the cell strain. The tetrahedron works in the local axes
// of its element.

namespace velt::fesolver {

struct Element;

void T3p_EquivForces(Element& element);
void T3p_ElementSetup(Element& element);
void T3p_StressSetup(Element& element);
void T3p_AverageFieldSetup(Element& element, int field_type, double* values, int length, double* measure);
void T4p_EquivForces(Element& element);
void T4p_ElementSetup(Element& element);
void T4p_StressSetup(Element& element);
void T4p_AverageFieldSetup(Element& element, int field_type, double* values, int length, double* measure);

}  // namespace velt::fesolver
