// Where the vertical slice boundaries lie: at every abscissa where a line of the cross-section
// bends, begins, ends or meets another, between the two points where the slip surface leaves the
// ground, with wide gaps divided. The same pass finds where every reinforcement layer crosses the
// slip surface.

#pragma once

#include "SlopeModel.h"

#include <vector>

namespace velt::slopesolver::boundaries {

// The working slip surface: a given surface of 2 to 20 vertices gets extra vertices wherever a
// segment is much longer than a twentieth of its width; a longer one is used as it is.
std::vector<Point> WorkingSlipSurface(Polyline slip);

struct BoundaryList {
  std::vector<double> A;  // increasing boundary abscissas, the ends of the sliding body first and last
  // Per interface, the abscissas of its crossings with the working slip surface in the order found.
  std::vector<std::vector<double>> slipCrossings;
};

// interfaces[0] is the ground surface. Writes the crossing abscissa of every layer into layers.
BoundaryList BOUNDARIES(const std::vector<std::vector<Point>>& interfaces, Polyline water, Polyline slip,
                        std::vector<Layer>& layers);

}  // namespace velt::slopesolver::boundaries
