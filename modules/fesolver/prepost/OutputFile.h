#pragma once
// The solver's text reports: the output file that the finite-element program reads back, the log
// file with the iteration log and the analysis summary, and the iteration file (created empty).
// Each stream is opened on first use by emptying its file and reopening it for appending, and
// stays open until CloseOutputStreams at the end of the run.

#include <cstdio>

namespace velt::fesolver {

struct Element;

// Kinds of iteration-log entries.
enum IterKind : int {
  kIterRelaxation = 0, kIterInterval = 1, kIterLoadStep = 2, kIterIteration = 3, kIterConverged = 4,
  kIterFailed = 5, kIterReduction = 6,
};

// The final results of the analysis (standard and safety-factor modes).
void WriteResults();
void WriteStandardResults();
// current 1: the load-fraction line and the nodal displacements; 0: the elastic displacements of
// a safety analysis and its error lines.
void WriteNodalDisplacements(int current);
void WriteIterProcess(int kind);
void WriteIterProcessStandard(int kind);
// Periodic cells: the homogenization's load-case lines and results (the output file is emptied
// at every call), and the unit cell's iteration log with one line per converged step in each of
// the two average-history files.
void WriteIterProcessHomogenization(int kind);
void WriteIterProcessUnitCell(int kind);
void WriteAnalysisSummary();

// The common values of the multi-node groups for output_fields[index].
void AverageMultiNodeValues(int index);
void AverageMultiNodeValuesSameMaterial(int index);

void WriteBeamForces();
void WriteInterfaceTractions();
void WriteAnchorStresses();
void WritePropStresses();
void WriteGeoreinforcementStresses();
void WriteSafetyFactor();
void WriteSpringForces();
void WriteReactionForces();
void WriteErrorCode();

// T (3n x 3n, row-major, n the element's node count) of a plane beam; variant 0 every node's
// block, 1 the first only. Returns the orientation sign: +1 pointing right (or straight up).
int BeamTransformationMatrix(const Element& element, double* T, int variant);

// The output file's stream of the run (opened on first use).
std::FILE* OutputStream();

// Closes the three streams of the run (the next run empties its files anew).
void CloseOutputStreams();

// Degrees per stored radian, as the output has always printed them.
inline constexpr double kDegreesPerRadian = 57.29577866666166;

}  // namespace velt::fesolver
