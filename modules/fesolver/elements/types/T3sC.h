#pragma once
// The crack-enriched linear triangle (plane stress): every node carries two enrichment unknowns
// beside its displacements, scaling a step function that is 1 on the crack's positive side; in a
// triangle the crack cuts, the jump across the crack is resisted by a linear cohesive interface.

namespace velt::fesolver {

struct Element;

void T3sC_EquivForces(Element& element);
void T3sC_ElementSetup(Element& element);
void T3sC_StressSetup(Element& element);

}  // namespace velt::fesolver
