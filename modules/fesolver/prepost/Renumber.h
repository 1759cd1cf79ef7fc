#pragma once
// Equation renumbering: the code numbers of the stage are replaced by a reversed breadth-first
// (front) ordering of the nodes, which narrows the skyline of the global matrix. The front starts
// at a pseudo-peripheral node; a renumbering that would lengthen the elements' profile is not
// applied (with a warning). The number of equations does not change; element code vectors are
// filled afterwards.

namespace velt::fesolver {

void RenumberEquations();

}  // namespace velt::fesolver
