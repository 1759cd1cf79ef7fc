#pragma once
// Equation renumbering: the code numbers of the stage are replaced by a reversed breadth-first
// (front) ordering of the nodes, which narrows the skyline of the global matrix. The number of
// equations does not change; element code vectors are filled afterwards.

namespace velt::fesolver {

void RenumberEquations();

}  // namespace velt::fesolver
