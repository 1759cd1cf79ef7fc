// What lies above the base of every slice: the surcharge on its top, the ordinate columns with
// the soil of every layer at its boundaries, its vertical load with the abscissa of that load, and
// the pore pressure on its base.

#pragma once

#include "SlopeModel.h"

#include <optional>
#include <span>
#include <vector>

namespace velt::slopesolver::slices {

// Mean intensity and lever arm of the surcharges on every slice between the boundaries A. A
// concentrated load on a boundary belongs to the slice on its right.
std::vector<Surcharge> SURCHARGES(std::span<const ConcentratedLoad> conc, std::span<const DistributedLoad> dist,
                                  std::span<const double> A);

// The ordinate columns at the boundaries A with their layer and base soils; interfaces[0] is the
// ground surface.
Columns COLUMNS(const std::vector<std::vector<Point>>& interfaces, Polyline water, Polyline slip,
                std::span<const double> A);

struct SliceLoads {
  std::vector<double> W;   // vertical load of every slice, surcharge and water above the ground included
  std::vector<double> xW;  // abscissa of the load of its soil and surcharge (the middle without them)
  std::vector<double> Q;   // horizontal push of the water above the ground on the slice's top, towards +x
};

// The vertical loads, or nothing when a slice carries no load at all (result code 2). Water above
// the ground presses on it: its weight joins the slice's load and the horizontal part of its
// pressure on a sloping top is Q; with the pore pressure on the base that is all the water does to
// the soil, so a submerged slope carries its buoyant weight.
std::optional<SliceLoads> WEIGHTS(std::span<const double> A, const Columns& columns,
                                  const std::vector<SoilVariant>& soils, std::span<const Surcharge> surcharges);

// Pore pressure on the base of every slice, at the abscissa of its load, from the given water
// line (not lowered to the ground) reduced by the water line's inclination.
std::vector<double> POREPRESSURE(std::span<const double> A, const Columns& columns, std::span<const double> xW);

}  // namespace velt::slopesolver::slices
