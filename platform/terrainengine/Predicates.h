#pragma once
// Robust geometric predicates of the plane: a floating-point evaluation with a forward error
// bound, and where the bound cannot decide the sign, the exact value in expansion arithmetic
// (sums of non-overlapping doubles), so that every answer is the sign of the exact determinant
// of the given doubles.

namespace velt::terrain {

// > 0 when a, b, c turn counter-clockwise, < 0 clockwise, 0 on one line.
double Orient2D(double ax, double ay, double bx, double by, double cx, double cy);
// > 0 when d lies inside the circle through the counter-clockwise a, b, c; 0 on it.
double InCircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

}  // namespace velt::terrain
