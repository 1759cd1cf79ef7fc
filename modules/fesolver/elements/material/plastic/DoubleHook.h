#pragma once
// Bilinear elasticity: a loading modulus E while the norm of the stress vector grows past the
// largest norm reached, and an unloading-reloading modulus eur below it.

namespace velt::fesolver {

struct Element;
struct IntPoint;

void StressUpdate_DoubleHook(const Element& element, IntPoint& point, double* stress, const double* dstrain);

}  // namespace velt::fesolver
