#pragma once
// Modified Cam clay: an elliptic yield surface in the (p, J) plane with associated flow, a
// preconsolidation pressure that hardens exponentially with plastic compaction and a
// pressure-dependent bulk modulus. The return is implicit: a local Newton iteration on the
// preconsolidation pressure and the plastic multiplier.

namespace velt::fesolver {

struct Element;
struct IntPoint;

void StressUpdate_CamClay(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// D holds the point's elastic matrix and becomes the continuum elasto-plastic tangent.
void TangentOperator_CamClay(const Element& element, IntPoint& point, double* D);

}  // namespace velt::fesolver
