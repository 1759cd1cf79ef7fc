#pragma once
// Load stepping by the arc-length method: the stage load is a reference load scaled by a load
// factor, and each step advances by a prescribed length in the joint space of displacements and
// load factor, so that the path can pass limit points. The same stepping carries each reduction
// step of a safety-factor analysis run by arc length.

#include "SolverMain.h"

namespace velt::fesolver {

// A standard stress analysis, with progress calls and the stop flag.
void ArcLengthAnalysis(const BreakFlag* break_flag, const Progress& progress);
// The same stepping without progress calls and stop test (periodic cell analyses); it allows one
// relaxation more before it gives up.
void ArcLengthAnalysisQuiet();
// The factor of safety by strength reduction, each reduction step a sequence of arc-length steps
// that must carry the load factor above 1.
void SafetyFactorArcLength(const BreakFlag* break_flag, const Progress& progress);

}  // namespace velt::fesolver
