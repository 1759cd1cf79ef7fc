#pragma once
// The stage set-up: the working lists of the stage, the code numbers of every degree of freedom
// and the pseudo-time grid of the load intervals.

namespace velt::fesolver {

struct Node;

// Standard and safety-factor problems.
void AssignStage();

// Steps that the set-up runs in order (exposed for the drivers that repeat them).
void AssignNodeDofCounts();
void AssignHingeNodes();
void AssignCodeNumbers();
void AssignIntervals();

}  // namespace velt::fesolver
