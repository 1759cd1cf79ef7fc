#pragma once
// The von Mises law: a J2 surface that starts at the material's yield stress y (first yield at
// J = y / sqrt 3) and hardens linearly with the plastic multiplier, associated flow, a single-step
// return and its algorithmic tangent. Every continuum mode that has stress projections.

namespace velt::fesolver {

struct Element;
struct IntPoint;
struct Material;

void StressUpdate_Mises(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// D holds the point's elastic matrix and becomes the tangent.
void TangentOperator_Mises(const Element& element, IntPoint& point, double* D);
// The factor b of the material's matching option (bestfit when none is set).
double MisesFactor(const Material& material);

}  // namespace velt::fesolver
