#pragma once
// Excavations: groups of removed elements whose unloading forces are applied to the remaining
// mesh, a fraction per stage, until the whole unloading has been applied. The forces of an
// excavated element are computed once and kept, so that a later stage (through the restart file)
// applies the same forces.

#include "Binary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt::fesolver {

struct ExcavatedElement {
  int number = 0;
  double rho = 0;
  std::vector<int> updated_nodes;  // the element's node numbers after node substitution
  std::vector<double> eq_force;
};

struct Excavation {
  int number = 0;
  double fraction = 0;
  double remaining = 1.0;
  int restored = 0;
  std::vector<ExcavatedElement> elements;
  int history = 0;  // slot of its load history (the default one unless the input names one)
};

void InitExcavation(Excavation& excavation);
// The excavation of that number in the auxiliary's list (kept sorted), created when missing.
Excavation* GetOrAddExcavation(int number);
Excavation* GetExcavationByNumber(int number);
void AddExcavatedElements(Excavation& excavation, const std::vector<int>& numbers, double rho);

void UpdateExcavatedElementNodes(ExcavatedElement& removed);
bool HasActiveNode(const ExcavatedElement& removed);
// Drops the removed elements none of whose nodes takes part in the stage (not for a restored
// excavation, whose stored forces stand).
void PruneExcavation(Excavation& excavation);
void AssignExcavationCodeNumbers(Excavation& excavation);

// Adds the excavation's share of this step (history factor times fraction) to both vectors.
void ExcavationForces(Excavation& excavation, double* load, double* load2);
void ExcavatedElementForces(ExcavatedElement& removed, double* load, double* load2, double factor,
                            int restored);

// Takes one fraction off every excavation; returns how many still have some left.
int AdvanceExcavations();

// The excavation's piece of the restart file (nothing once fully applied).
void WriteExcavation(const Excavation& excavation, ByteWriter& out);
// A piece that does not fit the bytes left, or names more nodes or forces than its element has,
// is a reading error that ends the run.
void ReadExcavation(Excavation& excavation, ByteReader& in);

}  // namespace velt::fesolver
