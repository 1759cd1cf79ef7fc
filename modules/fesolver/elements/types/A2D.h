#pragma once
// Free nodes tied into the mesh through a tying matrix, the two-node bar placed between two of
// them (anchors, props and georeinforcements), and the sets that switch georeinforcements off
// together.

#include <vector>

namespace velt::fesolver {

struct FreeNode;
struct FreeElement;
struct FreeElementSet;

// Degrees of freedom and tying matrix of a free node; nothing for one that already has them.
void InitFreeNode(FreeNode& freenode);
void InitMatrixL(FreeNode& freenode);
// Code vector, force vector and the force point of a free element.
void InitFreeElement(FreeElement& element);
// The element's code numbers from its free nodes' tying objects.
void AssignFreeElementCodeNumbers(FreeElement& element);
// Penalty coupling of a free node to its master node.
void MasterNodeCouplingSetup(FreeNode& freenode);

// The bar: stiffness into stiffmat, equivalent forces of the problem's load kind (1, 4, 9) and
// the force update with its internal forces, both into eq_force.
void FreeElementSetup(FreeElement& element);
void FreeElementEquivForces(FreeElement& element);
void FreeElementStressSetup(FreeElement& element);

// Switches a set off, with all its members, once one member has dropped out.
void CheckFreeElementSet(FreeElementSet& set);
// Every listed free element and set works again (before a strength-reduction trial).
void ActivateFreeElements();

// The stage's free elements in the global operations: stiffness (with master-node couplings),
// internal forces, force update, and their loads (prestress and unloading).
void AssembleFreeStiffness(double* K, const int* addresses, int n);
void AssembleFreeInternalForces(double* F, const double* u, const double* du);
void UpdateFreeStresses();
void AddFreeElementLoads(double* F, double* F_ext);
// The code vectors the global matrix profile must hold for the stage's free elements and couplings.
void AppendFreeCodeVectors(std::vector<std::vector<int>>& codes);

}  // namespace velt::fesolver
