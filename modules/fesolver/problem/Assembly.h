#pragma once
// The global operations every analysis driver uses: the tangent matrix in skyline form, the
// internal forces, moving displacements between the global vectors and the nodes, the stress
// update of the stage and the lookups of tied and substituted nodes.

#include <string>
#include <vector>

namespace velt::fesolver {

struct Node;
struct ElementDefinition;

// K has addresses[n] entries (twice that when the matrix is nonsymmetric); n is the number of
// equations plus the cell unknowns.
void AssembleStiffness(double* K, const int* addresses);
// F (n entries) receives the internal forces; u and du are the global total displacement and
// the current increment, which load the springs.
void AssembleInternalForces(double* F, const double* u, const double* du);
// Gives the nodes the increment d (and adds it to their totals in the final update).
void DistributeIncrement(const double* d);
// The nodes' total displacements into u.
void GatherDisplacements(double* u);
// Stress update of every active element and its reactions on held DOFs; stops at the first
// element whose material fails (status 3).
void UpdateStresses();
double SumElementEnergy();

// The state at the start of a load step, from which the stress update of every iterate starts:
// kept for each element's points (and the share of the step's initial stresses), until the step
// ends. Restoring gives the points back that state after a step that failed.
void KeepStepStartState();
void RestoreStepStartState();
void DropStepStartState();

// Every active node's and active element's code numbers back to -2.
void ResetNodeCodes();
void ResetElementCodes();

const std::vector<Node*>* GetMultiNodeByFirstNode(int number);
const std::vector<Node*>* GetMultiNodeOfNode(int number);
// The substitute of the node that the stage replaces, or null.
Node* GetSubstituteNode(int number);
// The definition of an element type that the input names; a missing one ends the run.
const ElementDefinition* GetElementDefinitionByName(const std::string& name);

}  // namespace velt::fesolver
