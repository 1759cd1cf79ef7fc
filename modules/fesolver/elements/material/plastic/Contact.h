#pragma once
// The two laws of interface elements: Mohr-Coulomb friction with cohesion and a tension cut-off
// (plane and three-dimensional interfaces), and a cohesionless joint whose friction acts on a
// plane inclined by an asperity angle that wears down with slip (plane interfaces only). Both
// open completely in tension.

namespace velt::fesolver {

struct Element;
struct IntPoint;

void StressUpdate_ContactMC(const Element& element, IntPoint& point, double* stress, const double* dstrain);
void StressUpdate_ContactJoint(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// D holds the point's elastic interface matrix and becomes the tangent.
void TangentOperator_ContactMC(const Element& element, IntPoint& point, double* D);
void TangentOperator_ContactJoint(const Element& element, IntPoint& point, double* D);

}  // namespace velt::fesolver
