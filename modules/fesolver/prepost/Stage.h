#pragma once
// The stage set-up: the working lists of the stage, the code numbers of every degree of freedom
// and the pseudo-time grid of the load intervals.

#include <string>

namespace velt::fesolver {

struct Node;
struct Element;
struct IntPoint;

// Standard and safety-factor problems.
void AssignStage();

// Steps that the set-up runs in order (exposed for the drivers that repeat them).
void AssignNodeDofCounts();
void AssignHingeNodes();
void AssignCodeNumbers();
void AssignIntervals();
void BuildElementLists();
void AllocatePoreStresses();
// Integration points and force vectors of the stage's elements (and of the others that have a
// material, for their unloading).
void InitElements();
void AssignElementCodeNumbers(Element& element);
// The pairs of opposite boundary nodes of a rectangular plane cell; a "periodics" count that does
// not fit the cell's boundary ends the run.
void AssignMultiNodesBySymmetry();
// The free elements with initial stress among the stage's, and those unloaded whose free nodes
// are all tied to the stage.
void CollectFreeElementLoads();
// A free node's code numbers are those of the node, face nodes or element it is tied to.
void AssignFreeNodeCodeNumbers();
// Drops the removed elements no longer attached to the stage and numbers the rest.
void SetupExcavations();

// The set-up that a run of the problem's solution mode does after reading its file (none for a
// one-dimensional unit cell, which the run refuses first).
void SetUpStageOfMode();

// Unit-cell and failure problems.
void AssignCellStage();
// Homogenization: the set-up and the unit load cases.
void SetupLoadsHomogenization();

// The initial traction of a new interface at one of its nodes, given by the interface type; a
// null operation puts the type's own routine back.
using InterfaceTractionOperation = void (*)(Element& element, Node& node, IntPoint& point);
void SetInterfaceInitialTractions(const std::string& type, InterfaceTractionOperation operation);
// Between stages and steps: integration points of unloaded elements and displacements of inactive
// nodes back to zero; the same for the whole active state; initial stresses, beam load increments
// and support reactions cleared.
void ResetUnloadedElements();
void ResetActiveState();
void ClearInitialStresses();
void ClearElementDRp();
void ClearFixedNodeReactions();
// Every active face's elements, and the centroid points of the stage's triangles.
void AssignFaceAttachedElements();
void AssignAllIntegrationPointCoordinates();

// New interfaces start with the mean of the tractions their nodes give them.
void InitNewContactElements();

}  // namespace velt::fesolver
