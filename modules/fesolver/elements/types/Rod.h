#pragma once
// The two-node rods of the one-dimensional model on the x axis: R1D, an elastic bar with one
// displacement per node, and Rc1D, a bar whose nodes also carry an enrichment displacement w,
// with a crack spring in the cracked element.

namespace velt::fesolver {

struct Element;

void R1D_EquivForces(Element& element);
void R1D_ElementSetup(Element& element);
void R1D_StressSetup(Element& element);
void Rc1D_EquivForces(Element& element);
void Rc1D_ElementSetup(Element& element);
void Rc1D_StressSetup(Element& element);
// Whether the element carries the crack of the one-dimensional model.
bool Rc1DCrackElement(const Element& element);

}  // namespace velt::fesolver
