// Polylines of the reinforced-slope cross-section and the two primitives every later stage is
// built from: where two polylines meet, and the ordinate of a polyline at given abscissas.

#pragma once

#include <span>
#include <vector>

namespace velt::slopesolver {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// The vertices of one polyline in the order given (abscissas not decreasing).
using Polyline = std::span<const Point>;

}  // namespace velt::slopesolver

namespace velt::slopesolver::polyline {

// Appends to out every point where P meets Q, segment of P by segment of P and within it segment
// of Q by segment of Q. A proper crossing counts on the segment whose end it touches (parameter 1),
// so a crossing at a vertex is listed once; overlapping collinear segments give the ends of the
// overlap by a fixed rule. Segments of zero length meet nothing: their neighbours carry the point.
// Returns the number of points appended; out grows as far as it needs.
int CROSSINGS(Polyline p, Polyline q, std::vector<Point>& out);

// The ordinate of the line at x: the end ordinates beyond its ends, the second vertex's ordinate
// on a vertical segment, and where segments share x the later one.
double INTERPOLATE(double x, Polyline line);

// The ordinates at every abscissa of xs into ys (of the same length).
void INTERPOLATE(std::span<const double> xs, Polyline line, std::span<double> ys);

}  // namespace velt::slopesolver::polyline
