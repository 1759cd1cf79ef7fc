#pragma once
// The rounded Mohr-Coulomb cone: a Drucker-Prager meridian whose deviatoric section follows the
// Lode angle through (1 - beta s3)^-0.175, so that the compression and extension meridians meet
// the Mohr-Coulomb pyramid; non-associated flow and hardening as the Drucker-Prager cone.
// Plane strain and axisymmetric points.

namespace velt::fesolver {

struct Element;
struct IntPoint;

void StressUpdate_Boer(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// D holds the point's elastic matrix and becomes the tangent.
void TangentOperator_Boer(const Element& element, IntPoint& point, double* D);
// J3 of the deviator and its gradient with respect to the stress components.
double GetI3s_Boer(const Element& element, const double* stress);
void GetDotI3s_Boer(const Element& element, const double* stress, double* out);

// The cone factor alpha / (1 - beta s3)^0.175 of a friction angle, matching option and Lode term
// s3, and its derivative with respect to the angle.
double BoerConeFactor(int option, double phi, double s3);
double BoerConeFactorSlope(int option, double phi, double s3);

}  // namespace velt::fesolver
