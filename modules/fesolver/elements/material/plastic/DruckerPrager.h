#pragma once
// The Drucker-Prager cone fitted to the point's Mohr-Coulomb c and phi by the material's matching
// option, with non-associated flow of the dilatancy angle and linear hardening or softening of c
// and phi.

namespace velt::fesolver {

struct Element;
struct IntPoint;

void StressUpdate_DruckerPrager(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// D holds the point's elastic matrix and becomes the tangent.
void TangentOperator_DruckerPrager(const Element& element, IntPoint& point, double* D);

}  // namespace velt::fesolver
