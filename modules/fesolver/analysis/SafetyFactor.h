#pragma once
// The pieces both safety-factor drivers share: the strength reduction of the integration points,
// the evaluation of the factor of safety, the relaxation of the reduction factor, the elastic
// solution that precedes the reduction and the end of the run.

#include "SolverMain.h"

namespace velt::fesolver {

struct Element;

// The first active element whose law carries a reducible strength (Drucker-Prager, Mohr-Coulomb,
// Boer), or null.
const Element* FirstStrengthElement();
// Stops the run with a message when no active element has such a law: no factor could be read.
void RequireStrengthElement();

// Multiplies (reduce) or divides (restore) the cohesion and the tangents of the friction and
// dilatancy angles of every integration point of the active elements by f, as the reduction kind
// of the solution flags selects. Restoring during the first reduction step marks the unreduced
// model as failed (status 8).
void ReduceStrength(double f);
void RestoreStrength(double f);

// The safety factor from the first strength element's first point; status 6 when that point has
// neither cohesion nor friction, status 7 when the factor is above 5.
void EvaluateSafetyFactor();

// Undoes a failed reduction step and moves f towards 1. The arc-length method gives up at once
// (status 8) when the unreduced model fails. Returns nothing; the outcome is in status.
void RelaxReductionFactor(double& f, bool arc_length);

// The linear solution under the full stage load, written as the output file's first block; the
// state is cleared again afterwards.
void ElasticPreSolution(const Progress& progress, bool newton_raphson);

// The end of a safety-factor run: the last accepted state, its post-processing and the output.
void FinishSafetyFactor(const Progress& progress, double* applied_load, double* displacement, int n);

}  // namespace velt::fesolver
